/*
 * Gives each test a filled database, a window with typed-in data and a sink that catches what is
 * printed, so that a test can compare the captured job instead of paper. SetUp has to run before
 * the helpers, since nota, item and configura write through the connection it opens. A test then
 * usually adds items to invoice 10, sets the configuration if the default does not suit, opens the
 * window with janela and prints. The captured jobs collect in captura for the life of the fixture
 * object.
 */
#pragma once
// A small database for the certificate window and its layouts: company 1 (a plant with
// its SIF and establishment) with stand-alone invoice 10 (number 500, issued), a
// second company's invoice with the same number and inedible goods, a cancelled
// invoice of company 1, company 3 (the Vorlena group's head office) and a company
// named CORVELINA. Items are added per test.

#include "database/demo/Demo.h"
#include "database/packages/Packages.h"
#include "layouts/certificates/U_Rel_Nota_Avulsa_Certificado_Inspecao.h"
#include "platform/db/Database.h"
#include "platform/plsql/Block.h"
#include "platform/textprint/Sink.h"
#include "platform/textprint/TRDprint.h"
#include "platform/ui/Guard.h"
#include "platform/ui/testing/ScriptedAnswerer.h"
#include "platform/dataaware/StdCtrls.h"
#include "tests/support/PgTestServer.h"
#include "tests/support/TestPaths.h"

#include <QFile>

#include <gtest/gtest.h>

#include <memory>

namespace talvo::test {

// GoogleTest makes a new object for each test, so captura, respostas and db start afresh, while
// the static counters in SetUp and item run on for the whole process.
class Certificados : public ::testing::Test {
protected:
    void SetUp() override
    {
        database::registerPackages();
        plsql::install();
        // The counter gives each SetUp in the process its own file name (certificados_1.db,
        // certificados_2.db), and the remove below clears a file of that name left by an earlier
        // run. A missing file is no error, because the result is ignored.
        static int n = 0;
        const QString path = QString::fromStdString(tempDir()) + QStringLiteral("/certificados_%1.db").arg(++n);
        QFile::remove(path);
        db = std::make_unique<db::Database>();
        db->SetDatabaseName(QStringLiteral("Data_Base"));
        // servidor is read here and not again, so a derived fixture must set it before this SetUp
        // runs.
        if (servidor)
            db->Params() << QStringLiteral("TARGET=POSTGRES")
                         << QStringLiteral("CONNECTION=") + QString::fromStdString(pgTestDatabase());
        else
            db->Params() << QStringLiteral("SERVER NAME=") + path;
        db->Params() << QStringLiteral("USER NAME=VENDAS");
        db->Open();
        // The tables must exist before the inserts below.
        database::applySchema(db->connection());
        // One statement per string, run in this order. Company 1 has imprime_dados_certificado 0
        // and company 4 has 1; product 2 is the inedible one, and product 3 carries a certificate
        // description that differs from its own, so a test can tell which of the two was printed.
        for (const char* sql : {
                 "INSERT INTO talvo.config_talvo (ativa_log_auditoria, calculo_faturamento, imprime_certificado_inspecao, "
                 "imprime_guia_transito) VALUES (0, 'METODO_A', 'ex_impressao_certificado_sanitario_monteiva', NULL)",
                 "INSERT INTO talvo_fis.empresa (codigo_empresa, razao_social, cidade, uf, endereco, sif, "
                 "estabelecimento_origem, ativa) VALUES (1, 'FRIGORIFICO SERRA AZUL LTDA', 'CAMPO GRANDE', 'MS', "
                 "'RODOVIA BR 163 KM 12', 1234, 'ABATEDOURO SERRA AZUL', 1)",
                 "INSERT INTO talvo_fis.empresa (codigo_empresa, razao_social, cidade, uf, ativa) "
                 "VALUES (2, 'SERRA AZUL AGRO LTDA', 'DOURADOS', 'MS', 1)",
                 "INSERT INTO talvo_fis.empresa (codigo_empresa, razao_social, cidade, uf, ativa) "
                 "VALUES (3, 'VORLENA ALIMENTOS SA', 'CUIABA', 'MT', 1)",
                 "INSERT INTO talvo_fis.empresa (codigo_empresa, razao_social, cidade, uf, sif, ativa) "
                 "VALUES (4, 'CORVELINA', 'RONDONOPOLIS', 'MT', 4455, 1)",
                 "INSERT INTO talvo_ven.parametros (codigo_empresa, imprime_dados_certificado, serie_certificado, "
                 "graus_certificado, vias_certificado, informar_numero_sif) VALUES (1, 0, 'A', '-18', 2, 1)",
                 "INSERT INTO talvo_ven.parametros (codigo_empresa, imprime_dados_certificado) VALUES (4, 1)",
                 "INSERT INTO talvo_fin.cliente (codigo_cliente, razao_social, endereco, numero, cidade, uf) "
                 "VALUES (1, 'MERCADO CENTRAL LTDA', 'RUA DAS FLORES', '10', 'SAO PAULO', 'SP')",
                 "INSERT INTO talvo_fin.cliente (codigo_cliente, razao_social, endereco, numero, cidade, uf) "
                 "VALUES (2, 'ATACADO NORTE SA', 'AV BRASIL', '200', 'MANAUS', 'AM')",
                 "INSERT INTO talvo_ven.produto (sequencial_produto, codigo_produto, descricao, comestivel, especie_volume) "
                 "VALUES (1, 'BOV', 'CARNE BOVINA', 1, 'CAIXA')",
                 "INSERT INTO talvo_ven.produto (sequencial_produto, codigo_produto, descricao, comestivel, especie_volume) "
                 "VALUES (2, 'SEBO', 'SEBO INDUSTRIAL', 0, 'FARDO')",
                 "INSERT INTO talvo_ven.produto (sequencial_produto, codigo_produto, descricao, comestivel, especie_volume, "
                 "descricao_certificado) VALUES (3, 'MIU', 'MIUDOS', 1, 'CAIXA', 'MIUDOS BOVINOS CONGELADOS')",
             })
            db->Execute(QString::fromUtf8(sql));
        // Invoices 10 and 11 share number 500 but differ in sequence and company, so a lookup by
        // number alone would find both.
        nota(10, 500, 1, 1, "I", "SERRA AZUL");
        nota(11, 500, 2, 2, "I", "");
        nota(12, 501, 1, 1, "C", "");
        item(11, "SEBO", "SEBO BOVINO", 1, 100);
        item(12, "BOV", "CARNE CANCELADA", 1, 10);
    }

    // An empty marca is stored as NULL; it must not be a null pointer, because its first character
    // is read. The values go into the SQL text as given, so they may not contain an apostrophe.
    // The issue date is the same for each invoice, 10 March 2025.
    void nota(int seq, int numero, int empresa, int cliente, const char* situacao, const char* marca)
    {
        db->Execute(QStringLiteral("INSERT INTO talvo_mat.nota_saida (sequencial_nota_saida, nota_saida, codigo_empresa, "
                                   "codigo_cliente, serie, situacao, marca, data_emissao) VALUES (%1, %2, %3, %4, '1', "
                                   "'%5', %6, TO_DATE('10/03/2025', 'DD/MM/YYYY'))")
                        .arg(seq)
                        .arg(numero)
                        .arg(empresa)
                        .arg(cliente)
                        .arg(QLatin1String(situacao))
                        .arg(*marca ? QStringLiteral("'%1'").arg(QLatin1String(marca)) : QStringLiteral("NULL")));
    }

    void item(int notaSeq, const char* produto, const QString& descricao, double quantidade, double peso,
              const char* unidade = "KG")
    {
        // Runs on across tests, so the numbers stay unique but do not restart at 1: a test must
        // not count on a certain item number.
        static int seq = 0;
        // Each arg call fills the lowest marker left, so a description containing text such as %5
        // would be changed by the later calls. The plain markers format numbers with a decimal
        // point whatever the locale; 2.5 written as 2,5 would read as two SQL values.
        db->Execute(QStringLiteral("INSERT INTO talvo_mat.item_nota_servico (sequencial_item_nota_servico, "
                                   "sequencial_nota_saida, codigo_produto, descricao, codigo_unidade_medida, quantidade, "
                                   "peso) VALUES (%1, %2, %3, '%4', '%5', %6, %7)")
                        .arg(++seq)
                        .arg(notaSeq)
                        .arg(*produto ? QStringLiteral("'%1'").arg(QLatin1String(produto)) : QStringLiteral("NULL"))
                        .arg(descricao)
                        .arg(QLatin1String(unidade))
                        .arg(quantidade)
                        .arg(peso));
    }

    // Items "CORTE 01" .. of invoice 10, one box of 10 kg each.
    void cortes(int quantos, const char* produto = "BOV")
    {
        // Two digits keep text order and number order the same up to 99. The totals follow from
        // the count: cortes(3) gives 3 boxes and 30 kg, and cortes(0) adds nothing.
        for (int i = 1; i <= quantos; ++i)
            item(10, produto, QStringLiteral("CORTE %1").arg(i, 2, 10, QLatin1Char('0')), 1, 10);
    }

    // Overwrites both settings in the configuration row that SetUp inserted, so leaving out guia
    // sets it to NULL even if an earlier call had given it a value.
    void configura(const char* certificado, const char* guia = nullptr)
    {
        db->Execute(QStringLiteral("UPDATE talvo.config_talvo SET imprime_certificado_inspecao = %1, imprime_guia_transito = %2")
                        .arg(certificado ? QStringLiteral("'%1'").arg(QLatin1String(certificado)) : QStringLiteral("NULL"),
                             guia ? QStringLiteral("'%1'").arg(QLatin1String(guia)) : QStringLiteral("NULL")));
    }

    // The window over an invoice, shown, with the transport data typed in.
    std::unique_ptr<layouts::certificates::TF_Rel_Nota_Avulsa_Certificado_Inspecao> janela(
        double sequencial = 10, double empresa = 1)
    {
        // Filled by hand and not read from the database: the number stays 500 whatever sequencial
        // is passed. The company name differs from the document's by its " - UNIDADE CAMPO
        // GRANDE", which shows on the page which of the two was used.
        layouts::certificates::NotaCertificado nota;
        nota.sequencialNotaSaida = sequencial;
        nota.notaSaida = 500;
        nota.codigoEmpresa = empresa;
        nota.cidadeDocumento = QStringLiteral("CAMPO GRANDE - MS");
        nota.nomeEmpresaDocumento = QStringLiteral("FRIGORIFICO SERRA AZUL LTDA");
        nota.cidadeEmpresa = QStringLiteral("CAMPO GRANDE - MS");
        nota.nomeEmpresa = QStringLiteral("FRIGORIFICO SERRA AZUL LTDA - UNIDADE CAMPO GRANDE");
        auto j = std::make_unique<layouts::certificates::TF_Rel_Nota_Avulsa_Certificado_Inspecao>(nota);
        // The handler is called directly, with the form as its own sender. The edits are set after
        // it, so nothing it does on showing can replace the typed values.
        j->FormShow(j.get());
        j->edMeioTransporte->SetText(QStringLiteral("CAMINHAO"));
        j->edPlaca->SetText(QStringLiteral("ABC1234"));
        j->edNumeroLacre->SetText(QStringLiteral("778899"));
        j->VuvoduDateTimeEdit3->SetTime(QTime(14, 30));
        return j;
    }

    // Clicks a report button as the user does; true when the print was stopped silently.
    static bool clica(dataaware::TSpeedButton* botao)
    {
        // Just the silent abort becomes a result; another exception goes on to the test and fails
        // it there.
        try {
            botao->Click();
        } catch (const ui::SilentAbort&) {
            return true;
        }
        return false;
    }

    // Prints the certificate through the window; the captured job.
    const textprint::Job& imprimeCertificado(layouts::certificates::TF_Rel_Nota_Avulsa_Certificado_Inspecao& j)
    {
        j.rgTipoDocumento->SetItemIndex(1);
        EXPECT_FALSE(clica(j.B_Imprime));
        // Exactly one delivery is expected, so a test that prints twice must clear
        // captura.deliveries in between. The returned reference points into that list and ends
        // with the clearing.
        EXPECT_EQ(captura.deliveries.size(), 1u);
        return captura.deliveries.back().job;
    }

    bool servidor = false; // the shared-server target instead of the embedded file
    std::unique_ptr<db::Database> db;
    // Declared before sink because members are destroyed in reverse order: the redirection must
    // end while the sink it points to still exists.
    textprint::CaptureSink captura;
    textprint::ScopedPrintSink sink{captura};
    ui::testing::ScriptedAnswerer respostas;
};

} // namespace talvo::test
