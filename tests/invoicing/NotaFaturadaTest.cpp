// The invoiced-notes window over two small loads: a meat plant's (load 7, company 1,
// "FRIG") and an agribusiness one (load 8, company 2, "AGRI"), with a note of
// another load and a stand-alone note the list must leave out.

#include "database/demo/Demo.h"
#include "database/packages/Packages.h"
#include "invoicing/NFeGerador.h"
#include "invoicing/U_Nota_Faturada_NFe.h"
#include "edoc/U_NFe.h"
#include "tests/edoc/FonteGravada.h"
#include "invoicing/U_Faturamento_Nota_Saida.h"
#include "invoicing/U_Nota_Faturada.h"
#include "invoicing/U_AtualizaObservacaoNota.h"
#include "invoicing/U_Nota_Fiscal_Cancela.h"
#include "invoicing/U_Nota_Faturada_Dialogos.h"
#include "invoicing/U_Nota_Faturada_CTRC.h"
#include "invoicing/U_GerarFrete.h"
#include "invoicing/U_Receituarios.h"
#include "platform/plugin/ExportMacros.h"
#include "platform/plugin/ExportTable.h"
#include "platform/db/Database.h"
#include "platform/db/Query.h"
#include "platform/plsql/Block.h"
#include "platform/plugin/HostContexts.h"
#include "platform/plugin/PrintForm.h"
#include "platform/ui/Guard.h"
#include "framework/C_PesquisaGlobal.h"
#include "framework/U_Preview.h"
#include "platform/textprint/Sink.h"
#include "platform/textprint/TRDprint.h"
#include "platform/ui/testing/ScriptedAnswerer.h"
#include "tests/platform/oracle/OracleFixture.h"
#include "tests/support/TargetDatabase.h"
#include "tests/support/TestPaths.h"

#include <QDir>
#include <QFile>

#include "tests/support/PaginaEsperada.h"

#include <gtest/gtest.h>

#include <memory>

namespace {

// A small note layout of the test's own: it reads the print context as the plants'
// layouts do (the base SQL, the selection, the form number) and writes one line a note.
QStringList impressas;

void layoutTeste(void* formVariable)
{
    auto* forma = *static_cast<talvo::plugin::PrintForm**>(formVariable);
    auto* q = forma->query(QStringLiteral("Q_Imprime_Nota"));
    const QString clausula = forma->field(QStringLiteral("clausula_in")).toString();
    const bool controla = forma->field(QStringLiteral("controla_formulario")).toDouble() > 0;
    q->Close();
    q->SQL().setLines({forma->field(QStringLiteral("sql_impressao")).toString()});
    q->SQL().Add(clausula.isEmpty()
                     ? QStringLiteral(" AND N.SEQUENCIAL_NOTA_SAIDA IN (SELECT NUMERO FROM TALVO.CLAUSULA_IN WHERE CHAVE = 0)")
                     : QStringLiteral(" AND N.SEQUENCIAL_NOTA_SAIDA IN (") + clausula + u')');
    q->SQL().Add(QStringLiteral(" ORDER BY N.NOTA_SAIDA"));
    auto* janela = dynamic_cast<talvo::invoicing::TF_Nota_Faturada*>(forma);
    for (q->Open(); !q->Eof(); q->Next()) {
        const double numero = controla ? forma->field(QStringLiteral("numero_nota_inicial")).toDouble()
                                       : q->FieldByName(QStringLiteral("NOTA_SAIDA"))->AsFloat();
        impressas << janela->RetZero(QString::number(numero), 6) + u' '
                + janela->RetSpace(q->FieldByName(QStringLiteral("RAZAO_SOCIAL_CLIENTE"))->AsString(), 10) + u'|'
                + janela->RetRec(q->FieldByName(QStringLiteral("VALOR_TOTAL"))->AsString(), 8);
        if (controla)
            forma->setField(QStringLiteral("numero_nota_inicial"), numero + 1);
    }
    q->Close();
}

} // namespace

TALVO_PRINT_EXPORT_A(ex_impressao_nota_saida_teste, layoutTeste)

namespace talvo::plugin {

const ExportTable& ownExports()
{
    static const ExportTable table({TALVO_PRINT_ENTRY(ex_impressao_nota_saida_teste, PrintA, layoutTeste)});
    return table;
}

} // namespace talvo::plugin

namespace talvo::test {
namespace {

using invoicing::TF_Nota_Faturada;

// The electronic generator as the window calls it.
struct NFeGravada : invoicing::NFeGerador {
    static inline QStringList chamadas;
    void show() override {}
    void gerarNFe(int (&nronf)[200], int count, const QString& tpnf, double nfini, int funcaoEmissor) override
    {
        QStringList ids;
        for (int i = 0; i < count; ++i)
            ids << QString::number(nronf[i]);
        chamadas << ids.join(u',') + QStringLiteral(" %1 %2 %3").arg(tpnf).arg(nfini).arg(funcaoEmissor);
    }
};
using ui::testing::ScriptedAnswerer;

// The first-form-number dialog: checks it offers the expected number, types one and
// confirms or cancels.
std::function<void(invoicing::TF_Numero_Nota&)> numero(const QString& digitado, bool confirma)
{
    return [digitado, confirma](invoicing::TF_Numero_Nota& d) {
        EXPECT_EQ(d.windowTitle(), "Formulário Inicial");
        EXPECT_EQ(d.CurrencyEdit1->text(), "902");
        d.CurrencyEdit1->setText(digitado);
        (confirma ? d.B_OK : d.B_Cancela)->Click();
    };
}

class JanelaNotasFaturadas : public ::testing::Test {
protected:
    void SetUp() override
    {
        database::registerPackages();
        plsql::install();
        static int n = 0;
        const QString path = QString::fromStdString(tempDir()) + QStringLiteral("/faturadas_%1.db").arg(++n);
        QFile::remove(path);
        db = std::make_unique<db::Database>();
        db->SetDatabaseName(QStringLiteral("Data_Base"));
        db->Params() << QStringLiteral("SERVER NAME=") + path << QStringLiteral("USER NAME=VENDAS");
        db->Open();
        database::applySchema(db->connection());
        for (const char* sql : {
                 "INSERT INTO talvo.config_talvo (ativa_log_auditoria, controla_formulario, faturamento_manual, "
                 "forma_faturamento, exportacao_frete) VALUES (0, 1, 1, 'P', 0)",
                 "INSERT INTO talvo_fis.pais (id_pais, codigo_pais, nome) VALUES (1058, '55', 'BRASIL')",
                 "INSERT INTO talvo_fis.empresa (codigo_empresa, razao_social, ramo_atividade, cgc, id_pais, ativa) "
                 "VALUES (1, 'FRIGORIFICO TESTE', 'FRIG', '12.345.678/0001-95', 1058, 1)",
                 "INSERT INTO talvo_fis.empresa (codigo_empresa, razao_social, ramo_atividade, id_pais, ativa) "
                 "VALUES (2, 'AGRO TESTE', 'AGRI', 1058, 1)",
                 "INSERT INTO talvo_ven.parametros (codigo_empresa, serie, especie, utiliza_nfe, tipo_emissor, "
                 "utiliza_selo_fiscal) VALUES (1, '1', 'NF', 0, 1, 0)",
                 "INSERT INTO talvo_rh.funcionario (codigo_funcionario, nome, username, alterar_nota_saida, "
                 "cancelar_pedido) VALUES (1, 'VENDEDOR', 'VENDAS', 1, 1)",
                 "INSERT INTO talvo_ven.entidade (id_entidade, codigo_entidade, nome, cpf_cnpj) VALUES (1, 11, 'CLIENTE UM', '11.222.333/0001-81')",
                 "INSERT INTO talvo_ven.entidade (id_entidade, codigo_entidade, nome) VALUES (2, 12, 'CLIENTE DOIS')",
                 "INSERT INTO talvo_fin.cliente (codigo_cliente, id_entidade, razao_social, nome_fantazia) VALUES (1, 1, 'CLIENTE UM LTDA', 'UM')",
                 "INSERT INTO talvo_fin.cliente (codigo_cliente, id_entidade, razao_social, nome_fantazia) VALUES (2, 2, 'CLIENTE DOIS SA', 'DOIS')",
                 "INSERT INTO talvo_fin.representante (codigo_representante, razao_social) VALUES (3, 'REPRESENTANTE TRES')",
                 "INSERT INTO talvo_fin.especie_cobranca (id_especie_cobranca, descricao, tipo) VALUES (1, 'CARTEIRA', 'CA')",
                 "INSERT INTO talvo_ven.categoria_pedido (sequencial_categoria_pedido, descricao, operacao, serie, especie, ativa) "
                 "VALUES (1, 'VENDA', 'V', '1', 'NF', 1)",
                 "INSERT INTO talvo_ven.romaneio (sequencial_romaneio, codigo_empresa, marchant, distribuir) VALUES (7, 1, 0, 'N')",
                 "INSERT INTO talvo_ven.romaneio (sequencial_romaneio, codigo_empresa, marchant, distribuir) VALUES (8, 2, 0, 'N')",
                 "INSERT INTO talvo_ven.pedido (sequencial_pedido, numero_pedido, codigo_empresa, codigo_cliente, "
                 "sequencial_romaneio, id_especie_cobranca, codigo_representante) VALUES (50, 5001, 1, 1, 7, 1, 3)",
                 "INSERT INTO talvo_ven.pedido (sequencial_pedido, numero_pedido, codigo_empresa, codigo_cliente, "
                 "sequencial_romaneio, id_especie_cobranca, codigo_representante) VALUES (51, 5002, 1, 2, 7, 1, 3)",
                 "INSERT INTO talvo_ven.pedido (sequencial_pedido, numero_pedido, codigo_empresa, codigo_cliente, "
                 "sequencial_romaneio) VALUES (60, 6001, 2, 1, 8)",
             })
            db->Execute(QString::fromUtf8(sql));
        nota(1, 123, 50, 1, 7, "I", 1000);
        nota(2, 124, 51, 2, 7, "G", 250.5);
        nota(3, 120, 50, 1, 7, "C", 999);
        nota(4, 900, 50, 1, 99, "G", 1);   // another load
        nota(5, 901, 50, 1, 7, "G", 1);    // stand-alone
        db->Execute(QStringLiteral("UPDATE talvo_mat.nota_saida SET origem = 'M' WHERE sequencial_nota_saida = 5"));
        nota(6, 300, 60, 1, 8, "I", 80, 2);
        db->Execute(QStringLiteral("INSERT INTO talvo_fin.titulo_receber (sequencial_titulo_receber, codigo_empresa, "
                                   "sequencial_nota_saida, valor) VALUES (10, 1, 2, 250.5)"));
        db->Execute(QStringLiteral("INSERT INTO talvo_fin.relacionamento_titulo_receber (id_relacionamento_titulo_receb, "
                                   "sequencial_titulo_receber, sequencial_nota_saida, sequencial_pedido) VALUES (1, 10, 2, 51)"));
        contexto.database = db.get();
        previousHandler = ui::setExceptionHandler([this](std::exception_ptr e) {
            try {
                std::rethrow_exception(e);
            } catch (const std::exception& ex) {
                errors << QString::fromUtf8(ex.what());
            }
        });
    }

    void TearDown() override
    {
        ui::setExceptionHandler(previousHandler);
        EXPECT_FALSE(db->InTransaction()) << "a transaction was left open";
    }

    void nota(int seq, int numero, int pedido, int cliente, int romaneio, const char* situacao, double valor,
              int empresa = 1)
    {
        db->Execute(QStringLiteral("INSERT INTO talvo_mat.nota_saida (sequencial_nota_saida, nota_saida, "
                                   "sequencial_pedido, codigo_cliente, codigo_empresa, serie, situacao, "
                                   "sequencial_romaneio, sequencial_categoria_pedido, valor_total) "
                                   "VALUES (%1, %2, %3, %4, %5, '1', '%6', %7, 1, %8)")
                        .arg(seq)
                        .arg(numero)
                        .arg(pedido)
                        .arg(cliente)
                        .arg(empresa)
                        .arg(QLatin1String(situacao))
                        .arg(romaneio)
                        .arg(valor));
    }

    void carga(int romaneio, int empresa)
    {
        contexto.romaneio = {{QStringLiteral("sequencial_romaneio"), romaneio},
                             {QStringLiteral("marchant"), 0},
                             {QStringLiteral("distribuir"), QStringLiteral("N")},
                             {QStringLiteral("codigo_empresa"), empresa}};
        contexto.empresa = {{QStringLiteral("codigo_empresa"), empresa}};
    }

    QString rows(const QString& sql)
    {
        db::Query q;
        q.SetDatabase(db.get());
        q.SQL().Add(sql);
        q.Open();
        QStringList out;
        for (q.First(); !q.Eof(); q.Next()) {
            QStringList cols;
            for (int i = 0; i < q.FieldCount(); ++i)
                cols << (q.Fields()[i]->IsNull() ? QStringLiteral("NULL") : q.Fields()[i]->AsString());
            out << cols.join(u'|');
        }
        return out.join(u';');
    }

    static QString column(db::DataSet& ds, const QString& field)
    {
        QStringList out;
        for (ds.First(); !ds.Eof(); ds.Next())
            out << ds.FieldByName(field)->AsString();
        return out.join(u',');
    }

    plugin::BillingContext contexto;
    std::unique_ptr<db::Database> db;
    QStringList errors;
    ui::ExceptionHandler previousHandler;
};

TEST_F(JanelaNotasFaturadas, AMeatPlantLoadListsItsNotesWithTheFantasyName)
{
    carga(7, 1);
    TF_Nota_Faturada janela(nullptr, &contexto);
    janela.show();
    EXPECT_TRUE(errors.isEmpty()) << errors.join(u'\n').toStdString();
    EXPECT_EQ(janela.windowTitle(), "Notas Faturadas  -  Romaneio: 7");
    EXPECT_EQ(column(*janela.Q_Nota_Fiscal, "NOTA_SAIDA"), "120,123,124");
    EXPECT_EQ(column(*janela.Q_Nota_Fiscal, "DESCRICAO_SITUACAO"), "Cancelada,Impressa,Gerada");
    EXPECT_EQ(column(*janela.Q_Nota_Fiscal, "EXISTE_TITULO"), "0,0,1");
    EXPECT_EQ(janela.Label3->text(), "3");
    EXPECT_EQ(janela.Label4->text(), "1.251,50"); // the total counts the load's stand-alone note too
    EXPECT_EQ(janela.ramo(), "FRIG");
    EXPECT_EQ(janela.DBGrid1->columnWidth(4), 0);
    EXPECT_EQ(janela.DBGrid1->columnWidth(5), 225);
    EXPECT_TRUE(janela.SpeedButton1->Visible());
    EXPECT_FALSE(janela.b_receituario->Visible());
    EXPECT_TRUE(janela.B_Desfazer->Visible());
    // The printed note: released for a new print, not changed; form numbers are controlled.
    janela.Q_Nota_Fiscal->Locate(QStringLiteral("NOTA_SAIDA"), 123);
    EXPECT_TRUE(janela.SpeedButton1->Enabled());
    EXPECT_FALSE(janela.b_modifica->Enabled());
    EXPECT_FALSE(janela.b_imprime_nota->Enabled());
    EXPECT_TRUE(janela.b_Cancelar->Enabled());
    // The generated note with the highest number may be undone and deleted.
    janela.Q_Nota_Fiscal->Locate(QStringLiteral("NOTA_SAIDA"), 124);
    EXPECT_TRUE(janela.B_Desfazer->Enabled());
    EXPECT_TRUE(janela.b_excluir->Enabled());
    EXPECT_TRUE(janela.b_imprime_nota->Enabled());
}

TEST_F(JanelaNotasFaturadas, AnAgribusinessLoadShowsThePrescriptionsOnPrintedNotes)
{
    carga(8, 2);
    TF_Nota_Faturada janela(nullptr, &contexto);
    janela.show();
    EXPECT_TRUE(errors.isEmpty()) << errors.join(u'\n').toStdString();
    EXPECT_EQ(column(*janela.Q_Nota_Fiscal, "NOTA_SAIDA"), "300");
    EXPECT_EQ(janela.DBGrid1->columnWidth(4), 225);
    EXPECT_TRUE(janela.b_receituario->Visible());
    EXPECT_TRUE(janela.b_ordem_entrega->Visible());
    EXPECT_FALSE(janela.SpeedButton1->Visible());
}

TEST_F(JanelaNotasFaturadas, ReleaseForReprintThroughTheWindow)
{
    carga(7, 1);
    TF_Nota_Faturada janela(nullptr, &contexto);
    janela.show();
    janela.Q_Nota_Fiscal->Locate(QStringLiteral("NOTA_SAIDA"), 123);
    {
        ScriptedAnswerer respostas;
        respostas.answerMessage(ui::mrOk);
        janela.SpeedButton1->Click();
        ASSERT_EQ(respostas.messages().size(), 1u);
        EXPECT_EQ(respostas.messages()[0],
                  ui::dialogMessage(QStringLiteral("ATENÇÃO: É necessário selecionar a(s) nota(s) !"),
                                    ui::mtInformation, {ui::mbOK}));
    }
    nota(7, 1123, 50, 1, 99, "I", 5); // 123 + 1000 is taken
    janela.DBGrid1->SelectedRows().SetCurrentRowSelected(true);
    ASSERT_TRUE(janela.SpeedButton1->Enabled()) << errors.join(u'\n').toStdString();
    {
        ScriptedAnswerer respostas;
        respostas.answerMessage(ui::mrYes).answerMessage(ui::mrOk);
        janela.SpeedButton1->Click();
        ASSERT_EQ(respostas.messages().size(), 2u) << errors.join(u'\n').toStdString();
        EXPECT_EQ(respostas.messages()[1],
                  ui::dialogMessage(QStringLiteral("A Nota de Saída 123 não pode ser liberada: o número 1123 já "
                                                   "pertence a outra nota!"),
                                    ui::mtError, {ui::mbOK}));
    }
    EXPECT_EQ(rows(QStringLiteral("SELECT nota_saida, situacao FROM talvo_mat.nota_saida WHERE sequencial_nota_saida = 1")),
              "123|I");
    db->Execute(QStringLiteral("DELETE FROM talvo_mat.nota_saida WHERE sequencial_nota_saida = 7"));
    {
        ScriptedAnswerer respostas;
        respostas.answerMessage(ui::mrYes).answerMessage(ui::mrOk);
        janela.SpeedButton1->Click();
        ASSERT_EQ(respostas.messages().size(), 2u);
        EXPECT_EQ(respostas.messages()[1],
                  ui::dialogMessage(QStringLiteral("Processo concluído com sucesso!"), ui::mtInformation, {ui::mbOK}));
    }
    EXPECT_EQ(rows(QStringLiteral("SELECT nota_saida, situacao FROM talvo_mat.nota_saida WHERE sequencial_nota_saida = 1")),
              "1123|G");
    EXPECT_TRUE(errors.isEmpty()) << errors.join(u'\n').toStdString();
}

TEST_F(JanelaNotasFaturadas, AddAndChangeOpenTheOutgoingInvoiceEditorOnTheList)
{
    carga(7, 1);
    TF_Nota_Faturada janela(nullptr, &contexto);
    janela.show();
    janela.Q_Nota_Fiscal->Locate(QStringLiteral("NOTA_SAIDA"), 124);
    struct Visto {
        bool aberto = false;
        QString nota, situacao;
        bool inserindo = false;
    };
    auto olha = [](Visto& v) {
        return [&v](invoicing::TF_Faturamento_Nota_Saida& e) {
            db::Query& q = *e.MainTable;
            v.aberto = true;
            v.nota = q.FieldByName(QStringLiteral("NOTA_SAIDA"))->AsString();
            v.situacao = q.FieldByName(QStringLiteral("SITUACAO"))->AsString();
            v.inserindo = q.State() == db::dsInsert;
            q.Cancel();
            e.close();
        };
    };
    Visto altera, adiciona;
    {
        ScriptedAnswerer respostas;
        respostas.driveModal<invoicing::TF_Faturamento_Nota_Saida>(olha(altera));
        janela.b_modifica->Click();
    }
    {
        ScriptedAnswerer respostas;
        respostas.driveModal<invoicing::TF_Faturamento_Nota_Saida>(olha(adiciona));
        janela.b_Adiciona->Click();
    }
    EXPECT_TRUE(errors.isEmpty()) << errors.join(u'\n').toStdString();
    EXPECT_TRUE(altera.aberto);
    EXPECT_EQ(altera.nota, "124");
    EXPECT_FALSE(altera.inserindo);
    // A new meat-plant note takes the next number of its series (after the other loads'
    // 900 and 901) and starts as generated.
    EXPECT_TRUE(adiciona.aberto);
    EXPECT_TRUE(adiciona.inserindo);
    EXPECT_EQ(adiciona.nota, "902");
    EXPECT_EQ(adiciona.situacao, "G");
    // Nothing was written by the cancelled editors.
    EXPECT_EQ(column(*janela.Q_Nota_Fiscal, "NOTA_SAIDA"), "120,123,124");
}

TEST_F(JanelaNotasFaturadas, DeletingAMeatPlantNoteTakesItsTitles)
{
    carga(7, 1);
    TF_Nota_Faturada janela(nullptr, &contexto);
    janela.show();
    janela.Q_Nota_Fiscal->Locate(QStringLiteral("NOTA_SAIDA"), 124);
    ScriptedAnswerer respostas;
    respostas.answerMessage(ui::mrYes);
    janela.b_excluir->Click();
    EXPECT_TRUE(errors.isEmpty()) << errors.join(u'\n').toStdString();
    ASSERT_EQ(respostas.messages().size(), 1u);
    EXPECT_EQ(respostas.messages()[0].text, "Deseja excluir registro?");
    EXPECT_EQ(column(*janela.Q_Nota_Fiscal, "NOTA_SAIDA"), "120,123");
    EXPECT_EQ(rows(QStringLiteral("SELECT COUNT(1) FROM talvo_fin.titulo_receber")), "0");
}

TEST_F(JanelaNotasFaturadas, TheFreightButtonFollowsTheCarrierAndTheLoadsFreightBills)
{
    // Company 3 is a transport company; company 1 (a meat plant) shares its tax number
    // with carrier 2, which must not count.
    for (const char* sql : {
             "INSERT INTO talvo_fis.empresa (codigo_empresa, razao_social, ramo_atividade, cgc, id_pais, ativa) "
             "VALUES (3, 'TRANSPORTES TESTE', 'TRAN', '98.765.432/0001-98', 1058, 1)",
             "INSERT INTO talvo_ven.transportadora (sequencial_transportadora, razao_social, cgc) VALUES (1, 'TRANSPORTES TESTE', '98.765.432/0001-98')",
             "INSERT INTO talvo_ven.transportadora (sequencial_transportadora, razao_social, cgc) VALUES (2, 'FROTA PROPRIA', '12.345.678/0001-95')",
             "UPDATE talvo_ven.romaneio SET sequencial_transportadora = 2, frete = 'E' WHERE sequencial_romaneio = 7",
         })
        db->Execute(QString::fromUtf8(sql));
    carga(7, 1);
    {
        TF_Nota_Faturada janela(nullptr, &contexto);
        janela.show();
        EXPECT_FALSE(janela.b_Exportacao_Frete->Visible());
    }

    db->Execute(QStringLiteral("UPDATE talvo_ven.romaneio SET sequencial_transportadora = 1 WHERE sequencial_romaneio = 7"));
    TF_Nota_Faturada janela(nullptr, &contexto);
    janela.show();
    EXPECT_TRUE(errors.isEmpty()) << errors.join(u'\n').toStdString();
    ASSERT_TRUE(janela.b_Exportacao_Frete->Visible());
    EXPECT_EQ(janela.b_Exportacao_Frete->Caption(), "Gerar CTRC");
    janela.Q_Nota_Fiscal->Locate(QStringLiteral("NOTA_SAIDA"), 120);
    EXPECT_FALSE(janela.b_Exportacao_Frete->Enabled()) << "cancelled note";

    // Without a selection nothing opens.
    janela.Q_Nota_Fiscal->Locate(QStringLiteral("NOTA_SAIDA"), 124);
    EXPECT_TRUE(janela.b_Exportacao_Frete->Enabled());
    {
        ScriptedAnswerer respostas;
        respostas.answerMessage(ui::mrOk);
        janela.b_Exportacao_Frete->Click();
        ASSERT_EQ(respostas.messages().size(), 1u);
        EXPECT_EQ(respostas.messages()[0].text, QStringLiteral("ATENÇÃO: É necessário selecionar a(s) nota(s) !"));
        EXPECT_TRUE(respostas.modalWindows().empty());
    }

    // "Gerar CTRC" opens the generation window on the chosen notes, in the list's order;
    // once every note in force of the load has its bill (the cancelled one and another
    // load's note do not count) the caption becomes "CTRC".
    janela.DBGrid1->SelectedRows().SetCurrentRowSelected(true);
    janela.Q_Nota_Fiscal->Locate(QStringLiteral("NOTA_SAIDA"), 123);
    janela.DBGrid1->SelectedRows().SetCurrentRowSelected(true);
    {
        ScriptedAnswerer respostas;
        respostas.driveModal<invoicing::TF_GerarFrete>([this](invoicing::TF_GerarFrete& g) {
            EXPECT_EQ(g.sequencial_romaneio.toInt(), 7);
            EXPECT_EQ(g.frete_romaneio, "E");
            ASSERT_EQ(g.Notas.size(), 2);
            EXPECT_EQ(g.Notas[0].sequencial_nota_saida.toInt(), 1);
            EXPECT_EQ(g.Notas[0].sequencial_pedido.toInt(), 50);
            EXPECT_EQ(g.Notas[1].sequencial_nota_saida.toInt(), 2);
            for (int nota : {1, 2, 5})
                // each bill its own number: the company's number is unique as on Oracle, a NULL series no series
                db->Execute(QStringLiteral("INSERT INTO talvo_pec.frete_ctrc (id_frete_ctrc, codigo_empresa, numero_ctrc, sequencial_nota_saida) VALUES (%1, 1, %1, %1)")
                                .arg(nota));
            g.setModalResult(ui::mrCancel);
        });
        janela.b_Exportacao_Frete->Click();
        EXPECT_EQ(respostas.pendingSteps(), 0u);
        EXPECT_TRUE(errors.isEmpty()) << errors.join(u'\n').toStdString();
    }
    EXPECT_EQ(janela.b_Exportacao_Frete->Caption(), "CTRC");

    // "CTRC" opens the load's freight options.
    {
        ScriptedAnswerer respostas;
        respostas.driveModal<invoicing::TF_Nota_Faturada_CTRC>([](invoicing::TF_Nota_Faturada_CTRC& o) {
            EXPECT_EQ(o.sequencial_romaneio.toInt(), 7);
            EXPECT_EQ(o.Notas.size(), 2);
            o.setModalResult(ui::mrCancel);
        });
        janela.b_Exportacao_Frete->Click();
        EXPECT_EQ(respostas.pendingSteps(), 0u);
    }
    EXPECT_EQ(janela.b_Exportacao_Frete->Caption(), "CTRC");
}

TEST_F(JanelaNotasFaturadas, CancellingAPrintedNoteThroughTheDialog)
{
    carga(7, 1);
    TF_Nota_Faturada janela(nullptr, &contexto);
    janela.show();
    janela.Q_Nota_Fiscal->Locate(QStringLiteral("NOTA_SAIDA"), 123);
    ASSERT_TRUE(janela.b_Cancelar->Enabled());
    ScriptedAnswerer respostas;
    respostas
        .driveModal<invoicing::TF_Nota_Fiscal_Cancela>([](invoicing::TF_Nota_Fiscal_Cancela& d) {
            EXPECT_EQ(d.windowTitle(), "Cancelamento de Nota Fiscal de Saída");
            EXPECT_TRUE(d.CheckBox1->isEnabled());
            d.Edit1->setText(QStringLiteral("MERCADORIA AVARIADA NO CARREGAMENTO DO CAMINHAO"));
            d.CheckBox1->setChecked(true);
            d.B_OK->Click();
        })
        .answerMessage(ui::mrYes)
        .answerMessage(ui::mrOk);
    janela.b_Cancelar->Click();
    EXPECT_TRUE(errors.isEmpty()) << errors.join(u'\n').toStdString();
    ASSERT_EQ(respostas.messages().size(), 2u);
    EXPECT_EQ(respostas.messages()[1],
              ui::dialogMessage(QStringLiteral("Cancelamento Concluído!"), ui::mtInformation, {ui::mbOK}));
    // The reason is cut to 40 characters; the order keeps its state while it has valid
    // notes (those of another load and the stand-alone one).
    EXPECT_EQ(rows(QStringLiteral("SELECT situacao, observacoes_livros_fiscais FROM talvo_mat.nota_saida "
                                  "WHERE sequencial_nota_saida = 1")),
              "C|MERCADORIA AVARIADA NO CARREGAMENTO DO C");
    EXPECT_EQ(rows(QStringLiteral("SELECT situacao, reimprimir_nota FROM talvo_ven.pedido WHERE sequencial_pedido = 50")),
              "NULL|0");
    EXPECT_EQ(column(*janela.Q_Nota_Fiscal, "DESCRICAO_SITUACAO"), "Cancelada,Cancelada,Gerada");
}

TEST_F(JanelaNotasFaturadas, UndoingTheInvoicingOfTheLastNote)
{
    carga(7, 1);
    TF_Nota_Faturada janela(nullptr, &contexto);
    janela.show();
    janela.Q_Nota_Fiscal->Locate(QStringLiteral("NOTA_SAIDA"), 124);
    ASSERT_TRUE(janela.B_Desfazer->Enabled());
    ScriptedAnswerer respostas;
    respostas.answerMessage(ui::mrYes).answerMessage(ui::mrOk);
    janela.B_Desfazer->Click();
    EXPECT_TRUE(errors.isEmpty()) << errors.join(u'\n').toStdString();
    ASSERT_EQ(respostas.messages().size(), 2u);
    EXPECT_EQ(respostas.messages()[1],
              ui::dialogMessage(QStringLiteral("Processamento Concluído!"), ui::mtInformation, {ui::mbOK}));
    EXPECT_EQ(column(*janela.Q_Nota_Fiscal, "NOTA_SAIDA"), "120,123");
    EXPECT_EQ(rows(QStringLiteral("SELECT situacao FROM talvo_ven.pedido WHERE sequencial_pedido = 51")), "A");
    EXPECT_EQ(rows(QStringLiteral("SELECT COUNT(1) FROM talvo_fin.titulo_receber")), "0");
    EXPECT_EQ(janela.Label3->text(), "2");
    EXPECT_EQ(janela.Label4->text(), "1.001,00");
}

TEST_F(JanelaNotasFaturadas, AFailedUndoRollsBackAndReachesTheErrorWindow)
{
    carga(7, 1);
    TF_Nota_Faturada janela(nullptr, &contexto);
    janela.show();
    janela.Q_Nota_Fiscal->Locate(QStringLiteral("NOTA_SAIDA"), 123); // a printed note of order 50
    ScriptedAnswerer respostas;
    respostas.answerMessage(ui::mrYes);
    janela.B_Desfazer->Click();
    ASSERT_EQ(errors.size(), 1);
    EXPECT_TRUE(errors[0].contains("DESFAZER_FATURAMENTO: o pedido possui nota impressa")) << errors[0].toStdString();
    EXPECT_EQ(rows(QStringLiteral("SELECT COUNT(1) FROM talvo_mat.nota_saida")), "6");
}

TEST_F(JanelaNotasFaturadas, TradeBillsOfTheSelectedNotesThroughTheConfiguredRoutine)
{
    db->Execute(QStringLiteral("UPDATE talvo.config_talvo SET imprime_duplicata = 'ex_impressao_duplicata_ausente'"));
    carga(7, 1);
    TF_Nota_Faturada janela(nullptr, &contexto);
    janela.show();
    {
        ScriptedAnswerer respostas;
        respostas.answerMessage(ui::mrOk);
        janela.b_imprime_duplicata->Click();
        ASSERT_EQ(respostas.messages().size(), 1u);
        EXPECT_EQ(respostas.messages()[0],
                  ui::dialogMessage(QStringLiteral("ATENÇÃO: É necessário selecionar a(s) duplicata(s) !"),
                                    ui::mtInformation, {ui::mbOK}));
    }
    janela.b_Selecionar->Click();
    {
        // The routine's name finds no export: the family's own message.
        ScriptedAnswerer respostas;
        respostas.answerMessage(ui::mrOk);
        janela.b_imprime_duplicata->Click();
        ASSERT_EQ(respostas.messages().size(), 1u);
        EXPECT_EQ(respostas.messages()[0].text, "Não foi possível executar a impressão da(s) duplicata(s)!");
    }
    EXPECT_EQ(rows(QStringLiteral("SELECT chave, numero FROM talvo.clausula_in WHERE chave IN (0, 1) ORDER BY 1, 2")),
              "0|1;0|2;0|3;1|1;1|2;1|3");
    EXPECT_FALSE(janela.VerificouCondEspeciais);
    EXPECT_TRUE(errors.isEmpty()) << errors.join(u'\n').toStdString();
}

TEST_F(JanelaNotasFaturadas, BodyObservationOnlyOnGeneratedNotes)
{
    db->Execute(QStringLiteral("UPDATE talvo_mat.nota_saida SET observacoes_corpo = 'LOTE 7' WHERE sequencial_nota_saida = 1"));
    carga(7, 1);
    for (bool acrescenta : {false, true}) {
        TF_Nota_Faturada janela(nullptr, &contexto);
        janela.show();
        janela.b_Selecionar->Click();
        ScriptedAnswerer respostas;
        respostas.driveModal<invoicing::TF_AtualizaObservacaoNota>([acrescenta](invoicing::TF_AtualizaObservacaoNota& d) {
            d.VuvoduRadioButton2->setChecked(acrescenta);
            d.Memo1->setPlainText(QStringLiteral("ENTREGAR\nPELA MANHA"));
            d.B_OK->Click();
        });
        janela.SpeedButton2->Click();
        EXPECT_TRUE(errors.isEmpty()) << errors.join(u'\n').toStdString();
    }
    // The printed note keeps its text; the generated one was replaced, then appended to.
    EXPECT_EQ(rows(QStringLiteral("SELECT sequencial_nota_saida, observacoes_corpo FROM talvo_mat.nota_saida "
                                  "WHERE sequencial_nota_saida IN (1, 2) ORDER BY 1")),
              "1|LOTE 7;2|ENTREGAR\nPELA MANHA ENTREGAR\nPELA MANHA");
}

TEST_F(JanelaNotasFaturadas, PrintingThePreprintedFormSkipsCancelledNotesAndFillsKeyZero)
{
    db->Execute(QStringLiteral("UPDATE talvo.config_talvo SET controla_formulario = 0, "
                               "imprime_nota_saida = 'ex_impressao_nota_saida_teste'"));
    carga(7, 1);
    impressas.clear();
    TF_Nota_Faturada janela(nullptr, &contexto);
    janela.show();
    janela.b_Selecionar->Click();
    janela.b_imprime_nota->Click();
    EXPECT_TRUE(errors.isEmpty()) << errors.join(u'\n').toStdString();
    EXPECT_EQ(rows(QStringLiteral("SELECT numero FROM talvo.clausula_in WHERE chave = 0 ORDER BY 1")), "1;2");
    EXPECT_EQ(janela.clausula_in, "");
    EXPECT_EQ(impressas, (QStringList{"000123 CLIENTE UM|    1000", "000124 CLIENTE DO|   250,5"}));
}

TEST_F(JanelaNotasFaturadas, ControlledFormNumbersAskForTheFirstNumberAndRefuseATakenOne)
{
    db->Execute(QStringLiteral("UPDATE talvo.config_talvo SET controla_formulario = 1, "
                               "imprime_nota_saida = 'ex_impressao_nota_saida_teste'"));
    db->Execute(QStringLiteral("UPDATE talvo_mat.nota_saida SET especie = 'NF'"));
    carga(7, 1);
    impressas.clear();
    TF_Nota_Faturada janela(nullptr, &contexto);
    janela.show();
    // Each print reopens the list, which drops the selection.
    auto seleciona124 = [&janela] {
        janela.Q_Nota_Fiscal->Locate(QStringLiteral("NOTA_SAIDA"), 124);
        janela.DBGrid1->SelectedRows().SetCurrentRowSelected(true);
    };
    seleciona124();
    {
        // The expected number is the highest of the series + 1 (901 of the stand-alone note).
        ScriptedAnswerer respostas;
        respostas.driveModal<invoicing::TF_Numero_Nota>(numero(QStringLiteral("902"), true));
        janela.b_imprime_nota->Click();
        EXPECT_TRUE(respostas.messages().empty());
        EXPECT_EQ(impressas, QStringList{"000902 CLIENTE DO|   250,5"});
    }
    {
        ScriptedAnswerer respostas;
        respostas.driveModal<invoicing::TF_Numero_Nota>(numero(QStringLiteral("123"), true))
            .answerMessage(ui::mrYes)
            .answerMessage(ui::mrOk);
        seleciona124();
        janela.b_imprime_nota->Click();
        ASSERT_EQ(respostas.messages().size(), 2u);
        EXPECT_EQ(respostas.messages()[0],
                  ui::dialogMessage(QStringLiteral("A última Nota de Saída impressa foi a 902\rConfirma a Impressão da "
                                                   "Nota de número: 123?"),
                                    ui::mtInformation, ui::mbYesNo));
        EXPECT_EQ(respostas.messages()[1],
                  ui::dialogMessage(QStringLiteral(" Já existe uma Nota impressa com este mesmo número!"), ui::mtError,
                                    {ui::mbOK}));
    }
    {
        ScriptedAnswerer respostas;
        respostas.driveModal<invoicing::TF_Numero_Nota>(numero(QStringLiteral("124"), false));
        impressas.clear();
        seleciona124();
        janela.b_imprime_nota->Click();
        EXPECT_TRUE(respostas.messages().empty());
        EXPECT_TRUE(impressas.isEmpty());
    }
    EXPECT_TRUE(errors.isEmpty()) << errors.join(u'\n').toStdString();
}

TEST_F(JanelaNotasFaturadas, HomologationSendsTheElectronicNotesAndPrintsTheForm)
{
    db->Execute(QStringLiteral("UPDATE talvo.config_talvo SET controla_formulario = 0, "
                               "imprime_nota_saida = 'ex_impressao_nota_saida_teste'"));
    db->Execute(QStringLiteral("UPDATE talvo_ven.parametros SET utiliza_nfe = 1, identificacao_ambiente_nfe = 2"));
    db->Execute(QStringLiteral("BEGIN TALVO.PKG_TALVO.SET_EMPRESA(1); END;"));
    invoicing::fabricaNFe() = [](QWidget*) { return std::make_unique<NFeGravada>(); };
    NFeGravada::chamadas.clear();
    carga(7, 1);
    impressas.clear();
    TF_Nota_Faturada janela(nullptr, &contexto);
    janela.show();
    janela.b_Selecionar->Click();
    janela.b_imprime_nota->Click();
    invoicing::fabricaNFe() = [](QWidget* dono) { return std::make_unique<invoicing::GeradorTF_NFe>(dono); };
    EXPECT_TRUE(errors.isEmpty()) << errors.join(u'\n').toStdString();
    EXPECT_EQ(NFeGravada::chamadas, QStringList{"1,2 F -1 1"});
    EXPECT_EQ(impressas.size(), 2);
}

namespace talvo::test {
namespace {

using invoicing::TF_Nota_Faturada;
using ui::testing::ScriptedAnswerer;

// The print context as a routine of another library sees it: every query the routines
// name runs against the schema, the components keep their design geometry, the fields
// read and write by name.
TEST_F(JanelaNotasFaturadas, ThePrintContextOffersItsFieldsComponentsAndQueriesByName)
{
    carga(7, 1);
    TF_Nota_Faturada janela(nullptr, &contexto);
    janela.show();
    plugin::PrintForm& forma = janela;
    EXPECT_EQ(forma.formName(), "F_Nota_Faturada");
    for (const char* nome : {"Q_Nota_Fiscal", "Q_Parametros", "Q_VerificaMarchant", "Q_VerificaDistribuicao",
                             "Q_Imprime_Nota", "Q_Item_Nota", "Q_Item_Nota_Frig", "Q_Item_Nota_Geral", "Q_Item_Nota_MetodoC",
                             "Q_Nota_Farinha", "Q_VerificaPauta", "Q_Impressao_Duplicata_Quebral", "Q_Fatura", "Q_TituloNota", "Q_Observacao", "Q_Resumo",
                             "Q_PesoNota", "Q_PesquisaEmpresa", "Q_Impressao_Duplicata", "Q_Impressao_Duplicata_MetodoC",
                             "Q_Duplicata_Marchant", "Q_DuplicataSemTitulo", "Q_Receituario", "Q_Ordem_Carregamento",
                             "Q_Doc", "Q_Tit", "Q_Item", "Q_Item_Nota_Ferraldo", "Q_Observacao_MetodoC",
                             "Q_ObservacaoMarchant", "Q_Obs_Quebral", "Q_Frete", "Q_VerificaReducao",
                             "Q_Item_Nota_Zoltara", "Q_Item_Pedido"}) {
        SCOPED_TRACE(nome);
        db::Query* q = forma.query(QString::fromLatin1(nome));
        ASSERT_NE(q, nullptr);
        if (q == janela.Q_Nota_Fiscal)
            continue;
        q->Close();
        for (int i = 0; i < q->ParamCount(); ++i)
            q->Params()[i]->SetAsFloat(0);
        EXPECT_NO_THROW(q->Open());
        q->Close();
    }
    EXPECT_EQ(forma.query(QStringLiteral("Q_Titulo_Observacao"))->SQL().Text().trimmed(), "");
    EXPECT_EQ(forma.query(QStringLiteral("Q_Inexistente")), nullptr);
    const struct {
        const char* nome;
        int linhas, colunas;
        textprint::TFonteTamanho passo;
        textprint::TLPP lpp;
    } componentes[] = {
        {"RDprint", 72, 170, textprint::S20cpp, textprint::Seis},   {"RDprint1", 64, 80, textprint::S17cpp, textprint::Oito},
        {"RDprint2", 66, 80, textprint::S12cpp, textprint::Seis},   {"RDprint3", 66, 80, textprint::S12cpp, textprint::Seis},
        {"RDprint4", 66, 80, textprint::S10cpp, textprint::Seis},   {"RDPrintDup", 36, 80, textprint::S10cpp, textprint::Seis},
    };
    for (const auto& c : componentes) {
        SCOPED_TRACE(c.nome);
        textprint::TRDprint* rd = forma.printer(QString::fromLatin1(c.nome));
        ASSERT_NE(rd, nullptr);
        EXPECT_EQ(rd->TamanhoQteLinhas, c.linhas);
        EXPECT_EQ(rd->TamanhoQteColunas, c.colunas);
        EXPECT_EQ(rd->FonteTamanhoPadrao, c.passo);
        EXPECT_EQ(rd->TamanhoQteLPP, c.lpp);
        EXPECT_FALSE(rd->OpcoesPreview.Preview);
    }
    EXPECT_EQ(forma.field(QStringLiteral("sql_impressao")).toString(), janela.Q_Imprime_Nota->SQL().Text());
    EXPECT_EQ(forma.field(QStringLiteral("controla_formulario")).toDouble(), 1.0);
    EXPECT_TRUE(forma.setField(QStringLiteral("VerificouCondEspeciais"), true));
    EXPECT_TRUE(janela.VerificouCondEspeciais);
    EXPECT_FALSE(forma.setField(QStringLiteral("inexistente"), 1));
    EXPECT_FALSE(forma.field(QStringLiteral("inexistente")).isValid());
    // The amount in words and its three lines of 90 characters.
    forma.setField(QStringLiteral("extenso"), 1234567.89);
    EXPECT_EQ(janela.extenso, janela.texto1 + janela.texto2 + janela.texto3);
    EXPECT_EQ(janela.texto1.size(), 90);
    EXPECT_TRUE(janela.extenso.startsWith(QStringLiteral("um milhão"))) << janela.extenso.toStdString();
    // pula_linha writes `num` empty lines to the trade-bill file.
    const QString arquivo = QString::fromStdString(tempDir()) + QStringLiteral("/duplicata.txt");
    forma.setField(QStringLiteral("F"), arquivo);
    EXPECT_EQ(forma.field(QStringLiteral("F")).toString(), arquivo);
    janela.F.writeLine(QStringLiteral("DUPLICATA"));
    forma.setField(QStringLiteral("num"), 3);
    janela.pula_linha(nullptr);
    janela.F.writeLine(QStringLiteral("FIM"));
    forma.setField(QStringLiteral("F"), QVariant());
    QFile f(arquivo);
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    EXPECT_EQ(f.readAll(), QByteArray("DUPLICATA\r\n\r\n\r\n\r\nFIM\r\n"));
}

// The after-print block of the pre-printed form: the note printed with its form number,
// the order's titles renumbered, the company's last form number.
TEST_F(JanelaNotasFaturadas, TheAfterPrintBlockMarksTheNoteAndRenumbersItsTitles)
{
    db->Execute(QStringLiteral("INSERT INTO talvo_mat.nota_saida_sequencia (codigo_empresa, sequencia_nota) VALUES (1, 10)"));
    db->Execute(QStringLiteral("UPDATE talvo_fin.titulo_receber SET numero_titulo = '124-1' WHERE sequencial_titulo_receber = 10"));
    db->Execute(QStringLiteral("INSERT INTO talvo_fin.titulo_receber (sequencial_titulo_receber, codigo_empresa, numero_titulo, "
                               "valor) VALUES (11, 1, '124-2', 10)"));
    db->Execute(QStringLiteral("INSERT INTO talvo_fin.relacionamento_titulo_receber (id_relacionamento_titulo_receb, "
                               "sequencial_titulo_receber, sequencial_pedido) VALUES (2, 11, 51)"));
    // A title of another note of the order stays as it is.
    db->Execute(QStringLiteral("INSERT INTO talvo_fin.titulo_receber (sequencial_titulo_receber, codigo_empresa, numero_titulo, "
                               "valor) VALUES (12, 1, '777-1', 10)"));
    db->Execute(QStringLiteral("INSERT INTO talvo_fin.relacionamento_titulo_receber (id_relacionamento_titulo_receb, "
                               "sequencial_titulo_receber, sequencial_nota_saida, sequencial_pedido) VALUES (3, 12, 99, 51)"));
    carga(7, 1);
    TF_Nota_Faturada janela(nullptr, &contexto);
    db::Query* bloco = janela.query(QStringLiteral("Q_Atualiza_NotaC"));
    bloco->ParamByName(QStringLiteral("serie"))->SetValue(QStringLiteral("2"));
    bloco->ParamByName(QStringLiteral("especie"))->SetValue(QStringLiteral("NFE"));
    bloco->ParamByName(QStringLiteral("nota"))->SetValue(905);
    bloco->ParamByName(QStringLiteral("sequencial_nota_saida"))->SetValue(2);
    bloco->ParamByName(QStringLiteral("sequencial_pedido"))->SetValue(51);
    bloco->ParamByName(QStringLiteral("empresa"))->SetValue(1);
    bloco->ExecSQL();
    EXPECT_EQ(rows(QStringLiteral("SELECT nota_saida, serie, especie, situacao FROM talvo_mat.nota_saida "
                                  "WHERE sequencial_nota_saida = 2")),
              "905|2|NFE|I");
    EXPECT_EQ(rows(QStringLiteral("SELECT numero_titulo FROM talvo_fin.titulo_receber ORDER BY 1")), "777-1;905-1;905-2");
    EXPECT_EQ(rows(QStringLiteral("SELECT sequencia_nota FROM talvo_mat.nota_saida_sequencia")), "905");
    EXPECT_EQ(rows(QStringLiteral("SELECT COUNT(1) FROM talvo_ven.pedido WHERE data_impressao_nota IS NOT NULL")), "1");
}

// The plain form's after-print block: series '1', and an advance title of the order keeps
// its number.
TEST_F(JanelaNotasFaturadas, ThePlainAfterPrintBlockLeavesAdvanceTitlesAlone)
{
    db->Execute(QStringLiteral("INSERT INTO talvo_mat.nota_saida_sequencia (codigo_empresa, sequencia_nota) VALUES (1, 10)"));
    db->Execute(QStringLiteral("UPDATE talvo_fin.titulo_receber SET numero_titulo = '124-1' WHERE sequencial_titulo_receber = 10"));
    db->Execute(QStringLiteral("INSERT INTO talvo_fin.titulo_receber (sequencial_titulo_receber, codigo_empresa, numero_titulo, "
                               "valor) VALUES (11, 1, 'ADT-1', 10)"));
    db->Execute(QStringLiteral("INSERT INTO talvo_fin.relacionamento_titulo_receber (id_relacionamento_titulo_receb, "
                               "sequencial_titulo_receber, sequencial_pedido, titulo_adiantamento) VALUES (2, 11, 51, 1)"));
    carga(7, 1);
    TF_Nota_Faturada janela(nullptr, &contexto);
    db::Query* bloco = janela.query(QStringLiteral("Q_Atualiza_Nota"));
    bloco->ParamByName(QStringLiteral("nota"))->SetValue(906);
    bloco->ParamByName(QStringLiteral("sequencial_nota_saida"))->SetValue(2);
    bloco->ParamByName(QStringLiteral("sequencial_pedido"))->SetValue(51);
    bloco->ParamByName(QStringLiteral("empresa"))->SetValue(1);
    bloco->ExecSQL();
    EXPECT_EQ(rows(QStringLiteral("SELECT nota_saida, serie, situacao FROM talvo_mat.nota_saida WHERE sequencial_nota_saida = 2")),
              "906|1|I");
    EXPECT_EQ(rows(QStringLiteral("SELECT numero_titulo FROM talvo_fin.titulo_receber ORDER BY 1")), "906-1;ADT-1");
    EXPECT_EQ(rows(QStringLiteral("SELECT sequencia_nota FROM talvo_mat.nota_saida_sequencia")), "906");
}

// A meat-plant note whose order value differs from its titles asks before printing;
// with the company's lock the user can only leave.
TEST_F(JanelaNotasFaturadas, AnOrderValueThatDiffersFromItsTitlesAsksBeforePrinting)
{
    db->Execute(QStringLiteral("UPDATE talvo.config_talvo SET controla_formulario = 0, "
                               "imprime_nota_saida = 'ex_impressao_nota_saida_teste'"));
    db->Execute(QStringLiteral("UPDATE talvo_fin.titulo_receber SET valor = 200 WHERE sequencial_titulo_receber = 10"));
    carga(7, 1);
    for (int travar : {0, 1}) {
        SCOPED_TRACE(travar);
        db->Execute(QStringLiteral("UPDATE talvo_ven.parametros SET travar_fat_valor_divergente = %1").arg(travar));
        for (bool confirma : {false, true}) {
            if (travar == 1 && confirma)
                continue;
            impressas.clear();
            TF_Nota_Faturada janela(nullptr, &contexto);
            janela.show();
            janela.Q_Nota_Fiscal->Locate(QStringLiteral("NOTA_SAIDA"), 124);
            janela.DBGrid1->SelectedRows().SetCurrentRowSelected(true);
            ScriptedAnswerer respostas;
            respostas.driveModal<invoicing::TF_Faturamento_Mensagem>([&](invoicing::TF_Faturamento_Mensagem& m) {
                EXPECT_EQ(m.Label1->text(), "O Valor do Pedido 51 (R$ 250,50) não confere ");
                if (travar == 1) {
                    EXPECT_EQ(m.Label2->text(), "com o valor do Título (R$ 200,00)!");
                    EXPECT_FALSE(m.BitBtn3->Visible());
                    EXPECT_EQ(m.BitBtn2->text(), "&Sair");
                    EXPECT_EQ(m.BitBtn2->x(), 240);
                } else {
                    EXPECT_EQ(m.Label2->text(), "com o valor do Título (R$ 200,00)! Deseja continuar?");
                    EXPECT_TRUE(m.BitBtn3->Visible());
                    EXPECT_EQ(m.BitBtn2->text(), "&Não");
                }
                (confirma ? m.BitBtn3 : m.BitBtn2)->Click();
            });
            janela.b_imprime_nota->Click();
            EXPECT_TRUE(errors.isEmpty()) << errors.join(u'\n').toStdString();
            EXPECT_EQ(impressas.size(), confirma ? 1 : 0);
        }
    }
}

// The agronomy of one agribusiness note: a product sold in boxes of 5 whose base
// product has a rule for soy, and a product whose order item has no culture.
class ReceituariosFixture : public JanelaNotasFaturadas {
protected:
    void SetUp() override
    {
        JanelaNotasFaturadas::SetUp();
        for (const char* sql : {
                 "UPDATE talvo_mat.nota_saida SET data_emissao = TO_DATE('15/03/2024', 'DD/MM/YYYY'), "
                 "id_propriedade_rural = 1 WHERE sequencial_nota_saida = 6",
                 "INSERT INTO talvo_agr.propriedade_rural (id_propriedade_rural, nome, endereco, cidade) "
                 "VALUES (1, 'FAZENDA BOA VISTA', 'ROD GO 174 KM 5', 'RIO VERDE')",
                 "INSERT INTO talvo_ven.produto (sequencial_produto, codigo_produto, codigo_material, descricao, "
                 "codigo_unidade_medida, quantidade_caixa, metodo_conversao) VALUES (100, '123', 10, 'HERBICIDA X 1L', 'LT', 1, 'M')",
                 "INSERT INTO talvo_ven.produto (sequencial_produto, codigo_produto, codigo_material, descricao, "
                 "codigo_unidade_medida, quantidade_caixa, metodo_conversao) VALUES (101, '124', 10, 'HERBICIDA X CX 5L', 'CX', 5, 'M')",
                 "INSERT INTO talvo_ven.produto (sequencial_produto, codigo_produto, codigo_material, descricao, "
                 "codigo_unidade_medida, quantidade_caixa) VALUES (102, '200', 11, 'ADUBO NPK', 'SC', 1)",
                 "INSERT INTO talvo_ven.produto (sequencial_produto, codigo_produto, codigo_material, descricao, "
                 "codigo_unidade_medida, quantidade_caixa) VALUES (103, '201', 12, 'CALCARIO', 'TN', 1)",
                 "INSERT INTO talvo_ven.item_pedido (sequencial_item_pedido, sequencial_pedido, sequencial_produto, id_cultura) "
                 "VALUES (600, 60, 101, 1)",
                 "INSERT INTO talvo_ven.item_pedido (sequencial_item_pedido, sequencial_pedido, sequencial_produto) "
                 "VALUES (601, 60, 102)",
                 "INSERT INTO talvo_ven.item_pedido (sequencial_item_pedido, sequencial_pedido, sequencial_produto) "
                 "VALUES (602, 60, 103)",
                 "INSERT INTO talvo_ven.item_saida_produto (id_item_saida_produto, sequencial_nota_saida, sequencial_produto, "
                 "sequencial_item_pedido, quantidade) VALUES (700, 6, 101, 600, 4)",
                 "INSERT INTO talvo_ven.item_saida_produto (id_item_saida_produto, sequencial_nota_saida, sequencial_produto, "
                 "sequencial_item_pedido, quantidade) VALUES (701, 6, 102, 601, 2)",
                 "INSERT INTO talvo_ven.item_saida_produto (id_item_saida_produto, sequencial_nota_saida, sequencial_produto, "
                 "sequencial_item_pedido, quantidade) VALUES (702, 6, 103, 602, 1)",
                 "INSERT INTO talvo_agr.cultura (id_cultura, descricao) VALUES (1, 'SOJA')",
                 "INSERT INTO talvo_agr.praga (id_praga, nome_vulgar) VALUES (1, 'BUVA')",
                 "INSERT INTO talvo_agr.forma_aplicacao (id_forma_aplicacao, descricao) VALUES (1, 'TERRESTRE')",
                 "INSERT INTO talvo_agr.receituario (id_receituario, sequencial_produto, id_cultura, id_praga, "
                 "id_forma_aplicacao, dose, codigo_unidade_medida, unidade_medida_area, numero_aplicacao, formulacao, "
                 "concentracao, epoca_aplicacao, intervalo_seguranca, manejo, recomendacao) VALUES (1, 100, 1, 1, 1, 2, "
                 "'LT', 'HA', 1, 'SL', '480 G/L', 'PRE-PLANTIO', '30 DIAS', 'Aplicar com solo úmido.' || CHR(10) || "
                 "'Não aplicar com vento.', 'Usar EPI.')",
                 "INSERT INTO talvo_agr.agronomo (id_agronomo, nome, endereco, bairro, cidade, uf, cpf, crea, visto) "
                 "VALUES (1, 'JOAO AGRONOMO', 'RUA A', 'CENTRO', 'RIO VERDE', 'GO', '111.222.333-44', 'CREA-1234', 'V-9')",
                 "INSERT INTO talvo_agr.agronomo (id_agronomo, nome) VALUES (2, 'ART ENCERRADA')",
                 "INSERT INTO talvo_agr.agronomo_art (id_agronomo_art, id_agronomo, numero, encerrado) VALUES (1, 1, 2024001, 0)",
                 "INSERT INTO talvo_agr.agronomo_art (id_agronomo_art, id_agronomo, numero, encerrado) VALUES (2, 2, 2023001, 1)",
             })
            db->Execute(QString::fromUtf8(sql));
    }
};

TEST_F(ReceituariosFixture, PrescriptionsAreGeneratedOnceListedAndPrintedOnTheForm)
{
    carga(8, 2);
    TF_Nota_Faturada janela(nullptr, &contexto);
    janela.show();
    ASSERT_TRUE(janela.b_receituario->Visible());
    janela.b_Selecionar->Click();
    textprint::CaptureSink sink;
    textprint::ScopedPrintSink instalado(sink);
    int pesquisas = 0;
    ScriptedAnswerer respostas;
    respostas.answerMessage(ui::mrOk)
        .driveModal<framework::TF_PesquisaGlobal>([&](framework::TF_PesquisaGlobal& w) {
            ++pesquisas;
            // Only agronomists with an open record.
            EXPECT_EQ(w.Query->RecordCount(), 1);
            w.B_OK->Click();
        })
        .driveModal<invoicing::TF_Receituarios>([](invoicing::TF_Receituarios& r) {
            EXPECT_EQ(r.windowTitle(), "Receituarios");
            EXPECT_EQ(column(*r.Q_ReceituarioB, "PRODUTO"), "      123 - HERBICIDA X 1L");
            r.btSelecionaTodos->Click();
            r.b_imprimir->Click();
            r.Close();
        });
    janela.b_receituario->Click();
    EXPECT_TRUE(errors.isEmpty()) << errors.join(u'\n').toStdString();
    ASSERT_EQ(respostas.messages().size(), 1u);
    EXPECT_EQ(respostas.messages()[0],
              ui::dialogMessage(QStringLiteral("As receitas para os produtos 200,201 não foram geradas porque não possuem "
                                               "culturas no cadastro de pedidos !"),
                                ui::mtInformation, {ui::mbOK}));
    EXPECT_EQ(pesquisas, 1);
    EXPECT_EQ(rows(QStringLiteral("SELECT numero_receita, id_item_saida_produto, id_agronomo_art "
                                  "FROM talvo_agr.emissao_receituario")),
              "1|700|1");
    ASSERT_EQ(sink.deliveries.size(), 1u);
    // The golden page from the form's positions (a later cell wins the columns it covers).
    PaginaEsperada p(66);
    p.em(5, 49, QStringLiteral("       1")).em(5, 70, QStringLiteral("     2024001"));
    p.em(8, 5, QStringLiteral("CLIENTE UM LTDA"));
    p.em(10, 60, QStringLiteral("Nota Fiscal Nr. 300"));
    p.em(11, 5, QStringLiteral("FAZENDA BOA VISTA / ROD GO 174 KM 5 - RIO VERDE"));
    p.em(14, 5, QStringLiteral("SOJA")).em(14, 30, QStringLiteral("BUVA"));
    p.em(18, 5, QStringLiteral("HERBICIDA X CX 5L")).em(18, 30, QStringLiteral("       10,00"));
    p.em(18, 40, QStringLiteral("HA")).em(18, 50, QStringLiteral("2.000 LT/HA")).em(18, 78, QStringLiteral("  1"));
    p.em(21, 5, QStringLiteral("SL")).em(21, 30, QStringLiteral("TERRESTRE")).em(21, 71, QStringLiteral("20,0000"));
    p.em(21, 90, QStringLiteral("LT"));
    p.em(24, 5, QStringLiteral("480 G/L")).em(24, 30, QStringLiteral("PRE-PLANTIO")).em(24, 71, QStringLiteral("30 DIAS"));
    p.em(26, 5, QStringLiteral("Aplicar com solo umido.")).em(27, 5, QStringLiteral("Nao aplicar com vento."));
    p.em(37, 5, QStringLiteral("Usar EPI."));
    p.em(52, 26, QStringLiteral("JOAO AGRONOMO"));
    p.em(54, 12, QStringLiteral("RUA A CENTRO - RIO VERDE/GO"));
    p.em(56, 7, QStringLiteral("15/03/2024")).em(56, 32, QStringLiteral("111.222.333-44"));
    p.em(56, 60, QStringLiteral("CREA-1234")).em(56, 82, QStringLiteral("V-9"));
    confere(sink.lines(0, 0), p);

    // A second run finds the prescription and asks for no agronomist.
    ScriptedAnswerer segunda;
    segunda.answerMessage(ui::mrOk).driveModal<invoicing::TF_Receituarios>([](invoicing::TF_Receituarios& r) {
        EXPECT_EQ(r.Q_ReceituarioB->RecordCount(), 1);
        r.Close();
    });
    janela.b_Selecionar->Click();
    janela.b_receituario->Click();
    EXPECT_EQ(pesquisas, 1);
    EXPECT_EQ(rows(QStringLiteral("SELECT COUNT(1) FROM talvo_agr.emissao_receituario")), "1");
}

TEST(Receituario, TextBlocksKeepTheirLineLimitsAndTwoPiecesOfALongLine)
{
    QStringList doze;
    for (int i = 0; i < 12; ++i)
        doze << QString(200, QChar(u'a' + i));
    const QStringList manejo = invoicing::linhasBlocoReceituario(doze.join(u'\n'), 11);
    ASSERT_EQ(manejo.size(), 22);
    EXPECT_EQ(manejo[0], QString(125, u'a'));
    EXPECT_EQ(manejo[1], QString(75, u'a'));
    EXPECT_EQ(manejo[21], QString(75, u'k'));
    const QStringList longa = invoicing::linhasBlocoReceituario(QString(300, u'x') + QStringLiteral("\r\nfim"), 13);
    EXPECT_EQ(longa, (QStringList{QString(125, u'x'), QString(125, u'x'), QStringLiteral("fim")}));
}

} // namespace
} // namespace talvo::test

namespace talvo::test {
namespace {

// The electronic branch through the electronic documents area's own window, for both
// emitters: the web emitter fills key 2 and hands its page to the desktop opener; the
// file emitter writes its file.
TEST_F(JanelaNotasFaturadas, TheElectronicRunGoesThroughTheNFeWindowForBothEmitters)
{
    db->Execute(QStringLiteral("UPDATE talvo.config_talvo SET controla_formulario = 0"));
    db->Execute(QStringLiteral("UPDATE talvo_ven.parametros SET utiliza_nfe = 1, identificacao_ambiente_nfe = 1"));
    db->Execute(QStringLiteral("BEGIN TALVO.PKG_TALVO.SET_EMPRESA(1); END;"));
    nota(11, 130, 51, 2, 7, "G", 10);
    nota(12, 131, 51, 2, 7, "G", 20);
    carga(7, 1);
    const QString pasta = QString::fromStdString(tempDir()) + QStringLiteral("/nfe_faturadas");
    QDir(pasta).removeRecursively();
    QDir().mkpath(pasta);
    for (int emissor : {1, 2}) {
        SCOPED_TRACE(emissor);
        FonteGravada* fonte = nullptr;
        QStringList abertas, chaveAoAbrir;
        invoicing::fabricaNFe() = [&](QWidget* dono) {
            auto gerador = std::make_unique<invoicing::GeradorTF_NFe>(dono);
            auto f = std::make_unique<FonteGravada>();
            f->par.tipoEmissor = emissor;
            f->par.imprimeDanfe = 1;
            f->par.ip = QStringLiteral("emissor.local");
            f->par.porta = QStringLiteral("8080");
            f->par.ambiente = 1;
            f->par.pastaDestino = pasta;
            fonte = f.get();
            gerador->janela().fonte = std::move(f);
            gerador->janela().abridorUrl = [&](const QString& url) {
                abertas << url;
                chaveAoAbrir = fonte->chaves[2];
                return true;
            };
            return gerador;
        };
        TF_Nota_Faturada janela(nullptr, &contexto);
        janela.show();
        for (int numero : {130, 131}) {
            janela.Q_Nota_Fiscal->Locate(QStringLiteral("NOTA_SAIDA"), numero);
            janela.DBGrid1->SelectedRows().SetCurrentRowSelected(true);
        }
        ScriptedAnswerer respostas;
        respostas.answerMessage(emissor == 1 ? ui::mrYes : ui::mrOk);
        janela.b_imprime_nota->Click();
        EXPECT_TRUE(errors.isEmpty()) << errors.join(u'\n').toStdString();
        ASSERT_NE(fonte, nullptr);
        if (emissor == 1) {
            EXPECT_EQ(abertas, QStringList{QStringLiteral("http://emissor.local:8080/talvo-nfe/")});
            EXPECT_EQ(chaveAoAbrir, QStringList({"911", "912"}));
        } else {
            EXPECT_TRUE(abertas.isEmpty());
            EXPECT_EQ(QDir(pasta).entryList(QDir::Files).size(), 1) << QDir(pasta).entryList(QDir::Files).join(u' ').toStdString();
        }
        invoicing::fabricaNFe() = [](QWidget* dono) { return std::make_unique<invoicing::GeradorTF_NFe>(dono); };
    }
}

} // namespace
} // namespace talvo::test

namespace talvo::test {
namespace {

// In production a note whose category issues a document without fiscal validity stays
// out of the electronic run; its document is previewed and the note keeps its state
// until the document is really printed.
TEST_F(JanelaNotasFaturadas, ANoteWithoutFiscalValidityIsPreviewedInsteadOfSent)
{
    db->Execute(QStringLiteral("UPDATE talvo.config_talvo SET controla_formulario = 0"));
    db->Execute(QStringLiteral("UPDATE talvo_ven.parametros SET utiliza_nfe = 1, identificacao_ambiente_nfe = 1"));
    db->Execute(QStringLiteral("BEGIN TALVO.PKG_TALVO.SET_EMPRESA(1); END;"));
    db->Execute(QStringLiteral("INSERT INTO talvo_ven.categoria_pedido (sequencial_categoria_pedido, descricao, operacao, serie, "
                               "especie, ativa, gera_doc_sem_validade_fiscal) VALUES (2, 'REMESSA', 'V', '1', 'NF', 1, 1)"));
    db->Execute(QStringLiteral("UPDATE talvo_mat.nota_saida SET sequencial_categoria_pedido = 2 WHERE sequencial_nota_saida = 2"));
    invoicing::fabricaNFe() = [](QWidget*) { return std::make_unique<NFeGravada>(); };
    NFeGravada::chamadas.clear();
    carga(7, 1);
    TF_Nota_Faturada janela(nullptr, &contexto);
    janela.show();
    janela.b_Selecionar->Click();
    int previas = 0;
    ScriptedAnswerer respostas;
    respostas.driveModal<framework::TF_Preview>([&](framework::TF_Preview& p) {
        ++previas;
        EXPECT_EQ(janela.Q_Doc->RecordCount(), 1);
        EXPECT_EQ(janela.Q_Doc->FieldByName(QStringLiteral("NOTA_SAIDA"))->AsString(), "00000124");
        p.B_Sair->Click();
    });
    janela.b_imprime_nota->Click();
    invoicing::fabricaNFe() = [](QWidget* dono) { return std::make_unique<invoicing::GeradorTF_NFe>(dono); };
    EXPECT_TRUE(errors.isEmpty()) << errors.join(u'\n').toStdString();
    EXPECT_EQ(NFeGravada::chamadas, QStringList{"1 F -1 1"});
    EXPECT_EQ(previas, 1);
    EXPECT_EQ(rows(QStringLiteral("SELECT situacao FROM talvo_mat.nota_saida WHERE sequencial_nota_saida = 2")), "G");
}

TEST_F(JanelaNotasFaturadas, TheDeliveryOrderListsTheLoadsPrintableNotesOrSaysThereAreNone)
{
    carga(8, 2);
    {
        TF_Nota_Faturada janela(nullptr, &contexto);
        janela.show();
        int previas = 0;
        ScriptedAnswerer respostas;
        respostas.driveModal<framework::TF_Preview>([&](framework::TF_Preview& p) {
            ++previas;
            p.B_Sair->Click();
        });
        janela.b_ordem_entrega->Click();
        EXPECT_TRUE(errors.isEmpty()) << errors.join(u'\n').toStdString();
        EXPECT_EQ(previas, 1);
        EXPECT_EQ(rows(QStringLiteral("SELECT numero FROM talvo.clausula_in WHERE chave = 0")), "6");
    }
    db->Execute(QStringLiteral("UPDATE talvo_mat.nota_saida SET situacao = 'C' WHERE sequencial_nota_saida = 6"));
    TF_Nota_Faturada janela(nullptr, &contexto);
    janela.show();
    ScriptedAnswerer respostas;
    respostas.answerMessage(ui::mrOk);
    janela.b_ordem_entrega->Click();
    ASSERT_EQ(respostas.messages().size(), 1u);
    EXPECT_EQ(respostas.messages()[0],
              ui::dialogMessage(QStringLiteral("Não há ordens de entrega a serem impressas !"), ui::mtInformation, {ui::mbOK}));
}

// The bank-slip dialog of the receivables area as the window drives it.
struct BoletosGravados : invoicing::DialogoBoletos {
    static inline QStringList passos;
    void setEmpresa(double empresa) override { passos << QStringLiteral("empresa %1").arg(empresa); }
    void usaNotasMarchant() override { passos << QStringLiteral("marchant"); }
    bool abreNotas(double romaneio) override
    {
        passos << QStringLiteral("romaneio %1").arg(romaneio);
        return true;
    }
    bool abreNotaAvulsa(double nota) override
    {
        passos << QStringLiteral("avulsa %1").arg(nota);
        return true;
    }
    void habilitaData(bool habilita, const QDate& data) override
    {
        passos << QStringLiteral("data %1 %2").arg(habilita).arg(data.isValid());
    }
    void showModal() override { passos << QStringLiteral("modal"); }
};

TEST_F(JanelaNotasFaturadas, BankSlipsOpenTheReceivablesDialogForTheLoad)
{
    invoicing::fabricaBoletos() = [] { return std::make_unique<BoletosGravados>(); };
    BoletosGravados::passos.clear();
    for (const char* distribuir : {"N", "C"}) {
        carga(7, 1);
        contexto.romaneio[QStringLiteral("distribuir")] = QString::fromLatin1(distribuir);
        TF_Nota_Faturada janela(nullptr, &contexto);
        janela.show();
        janela.clausula_in = QStringLiteral("1,2");
        janela.b_imprime_boleto->Click();
        EXPECT_TRUE(janela.clausula_in.isEmpty());
    }
    invoicing::fabricaBoletos() = nullptr;
    EXPECT_TRUE(errors.isEmpty()) << errors.join(u'\n').toStdString();
    EXPECT_EQ(BoletosGravados::passos, (QStringList{"empresa 1", "romaneio 7", "data 1 1", "modal", "empresa 1", "marchant",
                                                    "romaneio 7", "data 1 1", "modal"}));
}

TEST_F(JanelaNotasFaturadas, TheVolumesEditorSavesThroughTheListsUpdateObject)
{
    carga(7, 1);
    TF_Nota_Faturada janela(nullptr, &contexto);
    janela.show();
    janela.Q_Nota_Fiscal->Locate(QStringLiteral("NOTA_SAIDA"), 124);
    ScriptedAnswerer respostas;
    respostas.driveModal<invoicing::TF_Nota_Faturada_Volumes>([&](invoicing::TF_Nota_Faturada_Volumes& v) {
        EXPECT_EQ(v.windowTitle(), "Alterar Volumes Nota Fiscal Saída");
        EXPECT_FALSE(v.B_Novo->Visible());
        janela.Q_Nota_Fiscal->FieldByName(QStringLiteral("QUANTIDADE_VOLUMES"))->SetAsInteger(12);
        v.B_Grava->Click();
        v.B_Sair->Click();
    });
    janela.b_volumes->Click();
    EXPECT_TRUE(errors.isEmpty()) << errors.join(u'\n').toStdString();
    EXPECT_EQ(rows(QStringLiteral("SELECT quantidade_volumes FROM talvo_mat.nota_saida WHERE sequencial_nota_saida = 2")), "12");
}

} // namespace
} // namespace talvo::test

namespace talvo::test {
namespace {

// The item blocks of a note: its items, the load's seal and the body observation in
// pieces of 130 characters; totals over all rows.
TEST_F(JanelaNotasFaturadas, TheItemBlocksCarryTheSealAndTheBodyObservationInPieces)
{
    db->Execute(QStringLiteral("INSERT INTO talvo_ven.produto (sequencial_produto, codigo_produto, descricao_faturamento, "
                               "codigo_unidade_peso, quantidade_caixa) VALUES (1, '0101', 'PICANHA BOVINA', 'KG', 1)"));
    db->Execute(QStringLiteral("INSERT INTO talvo_ven.item_saida_produto (id_item_saida_produto, sequencial_nota_saida, "
                               "sequencial_produto, quantidade, peso, valor_unitario, desconto, tipo_unidade_medida) "
                               "VALUES (1, 2, 1, 10, 12.5, 20, 10, 'P')"));
    db->Execute(QStringLiteral("UPDATE talvo_ven.romaneio SET numero_lacre = '778899' WHERE sequencial_romaneio = 7"));
    db->Execute(QStringLiteral("UPDATE talvo_mat.nota_saida SET observacoes_corpo = RPAD('A', 130, 'A') || RPAD('B', 130, 'B') "
                               "|| RPAD('C', 40, 'C') WHERE sequencial_nota_saida = 2"));
    carga(7, 1);
    TF_Nota_Faturada janela(nullptr, &contexto);
    db::Query* q = janela.query(QStringLiteral("Q_Item_Nota_Frig"));
    q->ParamByName(QStringLiteral("SEQUENCIAL_NOTA_SAIDA"))->SetAsFloat(2);
    q->Open();
    QStringList linhas;
    for (; !q->Eof(); q->Next())
        linhas << q->FieldByName(QStringLiteral("TIPO"))->AsString() + u'|' + q->FieldByName(QStringLiteral("DESCRICAO"))->AsString()
                + u'|' + q->FieldByName(QStringLiteral("CODIGO_UNIDADE_MEDIDA"))->AsString() + u'|'
                + q->FieldByName(QStringLiteral("TOTAL_ITEM"))->AsString() + u'|'
                + QString::number(q->FieldByName(QStringLiteral("OBSERVACAO_CORPO"))->AsString().size()) + u'|'
                + q->FieldByName(QStringLiteral("QUANTIDADE_REGISTROS"))->AsString() + u'|'
                + q->FieldByName(QStringLiteral("TOTAL_PRODUTOS"))->AsString();
    // 12.5 kg at 20 less 10%: 225.
    EXPECT_EQ(linhas, (QStringList{"1|PICANHA BOVINA|KG|225|0|5|225", "3|NUMERO DO LACRE..........:  778899||0|0|5|225",
                                   "4|||0|130|5|225", "5|||0|130|5|225", "6|||0|40|5|225"}));
    // The items alone, as the method-C layouts read them.
    db::Query* itens = janela.query(QStringLiteral("Q_Item_Nota_MetodoC"));
    itens->ParamByName(QStringLiteral("SEQUENCIAL_NOTA_SAIDA"))->SetAsFloat(2);
    itens->Open();
    EXPECT_EQ(itens->RecordCount(), 1);
    EXPECT_EQ(itens->FieldByName(QStringLiteral("TOTAL_ITEM"))->AsString(), "225");
    EXPECT_EQ(itens->FieldByName(QStringLiteral("QUANTIDADE_REGISTROS"))->AsString(), "1");
}

} // namespace
} // namespace talvo::test

namespace talvo::test {
namespace {

TEST_F(ReceituariosFixture, CancellingThePrinterSetupPrintsNoPage)
{
    db->Execute(QStringLiteral("INSERT INTO talvo_agr.emissao_receituario (id_emissao_receituario, numero_receita, "
                               "id_item_saida_produto, id_agronomo_art, id_receituario) VALUES (1, 1, 700, 1, 1)"));
    db->Execute(QStringLiteral("INSERT INTO talvo.clausula_in (chave, numero) VALUES (0, 1)"));
    carga(8, 2);
    TF_Nota_Faturada janela(nullptr, &contexto);
    textprint::CaptureSink sink;
    sink.onSetup = [](textprint::TRDprint&) { return false; };
    textprint::ScopedPrintSink instalado(sink);
    EXPECT_THROW(janela.Imprime_Receituario(), ui::SilentAbort);
    EXPECT_EQ(sink.setupCount, 1);
    EXPECT_TRUE(sink.deliveries.empty());
    EXPECT_FALSE(janela.Q_Receituario->Active());
}

} // namespace
} // namespace talvo::test

namespace talvo::test {
namespace {

// The grid's menu follows its buttons: an item clicks its button only while the button
// is enabled.
TEST_F(JanelaNotasFaturadas, TheGridMenuClicksOnlyEnabledButtons)
{
    carga(7, 1);
    TF_Nota_Faturada janela(nullptr, &contexto);
    janela.show();
    janela.Q_Nota_Fiscal->Locate(QStringLiteral("NOTA_SAIDA"), 123);
    // A printed note under form control: the menu item stays enabled, its button does not.
    EXPECT_TRUE(janela.NotaFiscal1->Enabled());
    EXPECT_FALSE(janela.b_imprime_nota->Enabled());
    ScriptedAnswerer respostas;
    janela.NotaFiscal1->Click();
    EXPECT_TRUE(respostas.messages().empty());
    janela.Q_Nota_Fiscal->Locate(QStringLiteral("NOTA_SAIDA"), 120);
    EXPECT_FALSE(janela.NotaFiscal1->Enabled());
    janela.findChild<dataaware::TMenuItem*>(QStringLiteral("SelecionarTodos1"))->Click();
    EXPECT_EQ(janela.DBGrid1->SelectedRows().Count(), 3);
    EXPECT_EQ(janela.PopupMenu2->Count(), 9);
    EXPECT_TRUE(errors.isEmpty()) << errors.join(u'\n').toStdString();
}

} // namespace
} // namespace talvo::test

namespace talvo::test {
namespace {

TEST_F(JanelaNotasFaturadas, FiscalSealsAreTypedInTheGridOnNotesNotPrinted)
{
    db->Execute(QStringLiteral("UPDATE talvo_ven.parametros SET utiliza_selo_fiscal = 1"));
    carga(7, 1);
    TF_Nota_Faturada janela(nullptr, &contexto);
    janela.show();
    EXPECT_EQ(janela.DBGrid1->columnWidth(5), 192);
    janela.Q_Nota_Fiscal->Locate(QStringLiteral("NOTA_SAIDA"), 123);
    EXPECT_TRUE(janela.DBGrid1->ReadOnly());
    janela.Q_Nota_Fiscal->Locate(QStringLiteral("NOTA_SAIDA"), 124);
    EXPECT_FALSE(janela.DBGrid1->ReadOnly());
    EXPECT_EQ(janela.Q_Nota_Fiscal->FieldByName(QStringLiteral("SELO_FISCAL_NUMERO"))->EditMask(), "0000000 0");
    EXPECT_TRUE(errors.isEmpty()) << errors.join(u'\n').toStdString();
}

} // namespace
} // namespace talvo::test

namespace talvo::test {
namespace {

// Outside the meat-packing branches the selection travels only in clausula_in.
TEST_F(JanelaNotasFaturadas, OtherBranchesSendTheSelectionInTheClauseText)
{
    db->Execute(QStringLiteral("UPDATE talvo.config_talvo SET controla_formulario = 0, "
                               "imprime_nota_saida = 'ex_impressao_nota_saida_teste'"));
    db->Execute(QStringLiteral("UPDATE talvo_ven.pedido SET codigo_representante = 3, id_especie_cobranca = 1 "
                               "WHERE sequencial_pedido = 60"));
    carga(8, 2);
    impressas.clear();
    TF_Nota_Faturada janela(nullptr, &contexto);
    janela.show();
    janela.b_Selecionar->Click();
    janela.b_imprime_nota->Click();
    EXPECT_TRUE(errors.isEmpty()) << errors.join(u'\n').toStdString();
    EXPECT_EQ(janela.clausula_in, "6");
    EXPECT_EQ(rows(QStringLiteral("SELECT COUNT(1) FROM talvo.clausula_in WHERE chave = 0")), "0");
    EXPECT_EQ(impressas, QStringList{"000300 CLIENTE UM|      80"});
}

} // namespace
} // namespace talvo::test

namespace talvo::test {
namespace {

// The trade-bill routines' base query follows the branch and the kind of load.
TEST_F(JanelaNotasFaturadas, TheTradeBillBaseFollowsTheBranchAndTheLoad)
{
    const struct {
        int romaneio, empresa;
        const char* distribuir;
        bool comissaoMarchant;
        const char* consulta;
    } casos[] = {
        {8, 2, "N", false, "Q_Impressao_Duplicata"},
        {7, 1, "N", false, "Q_Impressao_Duplicata_MetodoC"},
        {7, 1, "N", true, "Q_DuplicataSemTitulo"},
        {7, 1, "C", false, "Q_Duplicata_Marchant"},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.consulta);
        db->Execute(QStringLiteral("DELETE FROM talvo_fin.representante_comissao"));
        if (c.comissaoMarchant)
            db->Execute(QStringLiteral("INSERT INTO talvo_fin.representante_comissao (codigo_representante, "
                                       "codigo_tipo_comissao) VALUES (3, 3)"));
        carga(c.romaneio, c.empresa);
        contexto.romaneio[QStringLiteral("distribuir")] = QString::fromLatin1(c.distribuir);
        TF_Nota_Faturada janela(nullptr, &contexto);
        janela.show();
        EXPECT_EQ(janela.sql_impressao_duplicata, janela.query(QString::fromLatin1(c.consulta))->SQL().Text());
        EXPECT_EQ(janela.Q_VerificaMarchant->FieldByName(QStringLiteral("QUANTIDADE"))->AsInteger(),
                  c.comissaoMarchant ? 2 : 0);
    }
    EXPECT_TRUE(errors.isEmpty()) << errors.join(u'\n').toStdString();
}

} // namespace
} // namespace talvo::test

TEST_F(JanelaNotasFaturadas, ARepresentativeBuyingForHimselfPaysByTheConditionTypedInTheEditor)
{
    // The representative of both orders is customer 2's entity, under a resale commission.
    for (const char* sql : {"UPDATE talvo_fin.representante SET id_entidade = 2 WHERE codigo_representante = 3",
                            "INSERT INTO talvo_fin.tipo_comissao (codigo_tipo_comissao, composicao) VALUES (9, 'R')",
                            "INSERT INTO talvo_fin.representante_comissao (codigo_representante, codigo_tipo_comissao) "
                            "VALUES (3, 9)",
                            "INSERT INTO talvo_ven.condicao_pagamento (sequencial_condicao_pagamento, "
                            "codigo_condicao_pagamento, descricao) VALUES (40, '30D', '30 DIAS')"})
        db->Execute(QString::fromUtf8(sql));
    struct Caso {
        int nota;
        const char* codigo;
        const char* condicao;
    } casos[] = {
        {124, "30D", "40"},   // customer 2 buys through himself
        {123, "30D", "NULL"}, // customer 1 is not the representative
        {124, "0", "NULL"},   // "0": no condition typed
    };
    for (const Caso& c : casos) {
        db->Execute(QStringLiteral("UPDATE talvo_mat.nota_saida SET sequencial_condicao_pagamento = NULL"));
        carga(7, 1);
        TF_Nota_Faturada janela(nullptr, &contexto);
        janela.show();
        ASSERT_TRUE(janela.Q_Nota_Fiscal->Locate(QStringLiteral("NOTA_SAIDA"), c.nota));
        ScriptedAnswerer respostas;
        respostas.driveModal<invoicing::TF_Faturamento_Nota_Saida>([&c](invoicing::TF_Faturamento_Nota_Saida& e) {
            e.Edit3->setText(QString::fromLatin1(c.codigo));
            e.Grava();
            e.close();
        });
        janela.b_modifica->Click();
        EXPECT_TRUE(errors.isEmpty()) << errors.join(u'\n').toStdString();
        EXPECT_FALSE(janela.condicaoDigitada) << "the closed editor is still read";
        EXPECT_EQ(rows(QStringLiteral("SELECT sequencial_condicao_pagamento FROM talvo_mat.nota_saida WHERE nota_saida = %1")
                           .arg(c.nota)),
                  QString::fromLatin1(c.condicao))
            << c.nota << ' ' << c.codigo;
    }
}

TEST_F(JanelaNotasFaturadas, AnAddedNoteSavedWithoutANumberIsNotKept)
{
    const QString antes = rows(QStringLiteral("SELECT COUNT(*) FROM talvo_mat.nota_saida"));
    struct Caso {
        QVariant numero;
        const char* notas;
    } casos[] = {{QVariant(), "300"}, {QVariant(777), "300,777"}};
    for (const Caso& c : casos) {
        carga(8, 2);
        TF_Nota_Faturada janela(nullptr, &contexto);
        janela.show();
        ScriptedAnswerer respostas;
        respostas.driveModal<invoicing::TF_Faturamento_Nota_Saida>([&c](invoicing::TF_Faturamento_Nota_Saida& e) {
            // Keys of their own: the fixture's notes did not take theirs from the sequence.
            e.MainTable->FieldByName(QStringLiteral("SEQUENCIAL_NOTA_SAIDA"))->SetAsFloat(9000 + c.numero.toInt());
            e.MainTable->FieldByName(QStringLiteral("NOTA_SAIDA"))->SetValue(c.numero);
            e.MainTable->FieldByName(QStringLiteral("CODIGO_CLIENTE"))->SetAsFloat(1);
            e.Grava();
            e.close();
        });
        janela.b_Adiciona->Click();
        EXPECT_TRUE(errors.isEmpty()) << errors.join(u'\n').toStdString();
        EXPECT_EQ(rows(QStringLiteral("SELECT nota_saida FROM talvo_mat.nota_saida WHERE sequencial_romaneio = 8 "
                                      "ORDER BY nota_saida")),
                  QString::fromLatin1(c.notas).replace(u',', u';'));
    }
    EXPECT_EQ(rows(QStringLiteral("SELECT COUNT(*) FROM talvo_mat.nota_saida")).toInt(), antes.toInt() + 1);
}

// The texts the layouts print under the items: the note's discounts, its order's delivery
// place, the SUFRAMA benefit of a customer in the free-trade zone and the observations of
// the items' ICMS group for the customer's region. Note 1 (customer 1, in another
// region, with a discount of its own) and the other group row must stay out.
TEST_F(JanelaNotasFaturadas, TheBlocksAndObservationsReadDiscountsDeliveryPlaceSuframaAndIcmsGroups)
{
    for (const char* sql : {
             "INSERT INTO talvo_mat.estado (uf, nome, codigo_regiao_uf) VALUES ('AM', 'AMAZONAS', 'NO')",
             "INSERT INTO talvo_mat.estado (uf, nome, codigo_regiao_uf) VALUES ('SP', 'SAO PAULO', 'SE')",
             "UPDATE talvo_fin.cliente SET uf = 'SP' WHERE codigo_cliente = 1",
             "UPDATE talvo_fin.cliente SET uf = 'AM', cep = '69000-000', suframa = 'S123', "
             "data_validade_suframa = DATE '2027-01-31' WHERE codigo_cliente = 2",
             "UPDATE talvo_ven.categoria_pedido SET valida_suframa = 1",
             "UPDATE talvo_ven.pedido SET sequencial_categoria_pedido = 1, sequencial_local_entrega = 4",
             "UPDATE talvo_mat.nota_saida SET data_emissao = DATE '2026-12-01', observacoes = 'OBS DA NOTA'",
             "INSERT INTO talvo_fin.local_entrega (sequencial_local_entrega, codigo_cliente, nome, endereco, numero, "
             "bairro, cidade, cep, uf) VALUES (4, 2, 'FILIAL NORTE', 'RUA A', '10', 'CENTRO', 'MANAUS', '69000-000', 'AM')",
             "UPDATE talvo_ven.parametros SET observacao_local_entrega = 'ENTREGAR PELA MANHA'",
             "INSERT INTO talvo_ven.grupo_icms (sequencial_grupo_icms, codigo_grupo_icms) VALUES (5, 'G5')",
             "INSERT INTO talvo_ven.item_grupo_icms (sequencial_item_grupo_icms, sequencial_grupo_icms, destino, "
             "sequencial_categoria_pedido, codigo_natureza_operacao, codigo_situacao_tributaria, aliquota, reducao, "
             "observacao) VALUES (1, 5, 'NO', 1, 6109, '040', 12, 20, 'ISENTO ART 1' || CHR(13) || 'OK')",
             "INSERT INTO talvo_ven.item_grupo_icms (sequencial_item_grupo_icms, sequencial_grupo_icms, destino, "
             "sequencial_categoria_pedido, codigo_natureza_operacao, codigo_situacao_tributaria, aliquota, observacao) "
             "VALUES (2, 5, 'SE', 1, 5102, '000', 18, 'SUDESTE')",
             "INSERT INTO talvo_ven.produto (sequencial_produto, codigo_produto, descricao_faturamento, codigo_unidade_peso, "
             "codigo_material, quantidade_caixa, sequencial_grupo_icms, substituicao_pis_cofins) "
             "VALUES (1, '0101', 'PICANHA BOVINA', 'KG', 1, 1, 5, 1)",
             "INSERT INTO talvo_ven.item_saida_produto (id_item_saida_produto, sequencial_nota_saida, sequencial_produto, "
             "quantidade, peso, valor_unitario, desconto, tipo_unidade_medida) VALUES (1, 2, 1, 10, 12.5, 20, 10, 'P')",
             "INSERT INTO talvo_ven.item_pedido (sequencial_item_pedido, sequencial_pedido, sequencial_produto) "
             "VALUES (1, 51, 1)",
             "INSERT INTO talvo_fin.cep (cep, codigo_cidade) VALUES ('69000-000', 77)",
             "INSERT INTO talvo_pec.preco_frete (id_preco_frete, codigo_empresa, codigo_cidade, tipo_frete) VALUES (1, 1, 77, 2)",
             "INSERT INTO talvo_pec.preco_frete (id_preco_frete, codigo_empresa, codigo_cidade, tipo_frete) VALUES (2, 1, 78, 2)",
             "INSERT INTO talvo_pec.preco_frete (id_preco_frete, codigo_empresa, codigo_cidade, tipo_frete) VALUES (3, 2, 77, 2)",
         })
        db->Execute(QString::fromUtf8(sql));
    const struct {
        int id;
        int nota;
        const char* tipo;
        double percentual, valor;
    } descontos[] = {{1, 2, "PR", 5, 10}, {2, 2, "CO", 2, 4},     {3, 2, "SF", 3, 6},  {4, 2, "IC", 0, 7},
                     {5, 2, "SP", 1.65, 3.3}, {6, 2, "SC", 7.6, 15.2}, {7, 2, "ES", 1, 1}, {8, 1, "PR", 9, 99}};
    for (const auto& d : descontos)
        db->Execute(QStringLiteral("INSERT INTO talvo_mat.nota_saida_desconto (id_nota_saida_desconto, sequencial_nota_saida, "
                                   "tipo, percentual, valor) VALUES (%1, %2, '%3', %4, %5)")
                        .arg(d.id)
                        .arg(d.nota)
                        .arg(QLatin1String(d.tipo))
                        .arg(d.percentual)
                        .arg(d.valor));
    carga(7, 1);
    TF_Nota_Faturada janela(nullptr, &contexto);
    auto linhas = [&janela](const char* consulta, std::initializer_list<std::pair<const char*, double>> parametros,
                            std::initializer_list<const char*> colunas) {
        db::Query* q = janela.query(QString::fromLatin1(consulta));
        q->Close();
        for (const auto& [nome, valor] : parametros)
            q->ParamByName(QString::fromLatin1(nome))->SetAsFloat(valor);
        q->Open();
        QStringList out;
        for (; !q->Eof(); q->Next()) {
            QStringList cols;
            for (const char* c : colunas)
                cols << q->FieldByName(QString::fromLatin1(c))->AsString();
            out << cols.join(u'|');
        }
        out.sort();
        return out.join(u'\n');
    };
    const std::initializer_list<const char*> blocos{"TIPO",          "DESCRICAO",        "TOTAL_ITEM",
                                                    "DESCONTO_SUFRAMA", "ALIQUOTA_ICMS", "CODIGO_SITUACAO_TRIBUTARIA",
                                                    "OBSERVACAO_CORPO"};
    const QStringList entrega{"7||0|0|0||ENTREGAR PELA MANHA", "8||0|0|0||Local de Entrega: FILIAL NORTE Endereco: RUA A 10",
                              "9||0|0|0||Bairro: CENTRO Cidade: MANAUS Cep: 69000-000 UF: AM"};
    // First variant: situation and rate of the group row; the SUFRAMA kinds as their own blocks.
    QStringList frig{"1|PICANHA BOVINA|225|0|12|040|", "2|DESCONTO CONCEDIDO.......:  2.00%|4|0|0||",
                     "2|DESCONTO PROMOCIONAL.....:  5.00%|10|0|0||",
                     "10||0|6|0||Desconto Referente ICMS Suframa", "11||0|7|0||ICMS DISPENSADO",
                     "12||0|3,3|0||Desconto Referente PIS Suframa: 1,65%",
                     "13||0|15,2|0||Desconto Referente Cofins Suframa: 7,60%"};
    frig << entrega;
    frig.sort();
    EXPECT_EQ(linhas("Q_Item_Nota_Frig", {{"SEQUENCIAL_NOTA_SAIDA", 2}}, blocos), frig.join(u'\n'));
    // Second variant: the item's own situation and rate, the group's nature, every discount
    // kind but "ES" and "SF" in block 2, the SUFRAMA texts and the group observation.
    QStringList ferraldo{"1|PICANHA BOVINA|225|0|0||", "2|DESCONTO CONCEDIDO.......:  2.00%|4|0|0||",
                         "2|DESCONTO PROMOCIONAL.....:  5.00%|10|0|0||", "2|0.00%|7|0|0||", "2|1.65%|3,3|0|0||",
                         "2|7.60%|15,2|0|0||", "10||0|6|0||Desconto de 12% (Art. 84 do anexo I do RICMS)",
                         "11||0|0|0||Cod. Suframa: S123"};
    ferraldo << entrega;
    ferraldo.sort();
    EXPECT_EQ(linhas("Q_Item_Nota_Ferraldo", {{"SEQUENCIAL_NOTA_SAIDA", 2}}, blocos), ferraldo.join(u'\n'));
    QStringList geral = ferraldo;
    geral << "12||0|0|0||ISENTO ART 1OK";
    geral.sort();
    EXPECT_EQ(linhas("Q_Item_Nota_Geral", {{"SEQUENCIAL_NOTA_SAIDA", 2}}, blocos), geral.join(u'\n'));
    EXPECT_TRUE(linhas("Q_Item_Nota_Geral", {{"SEQUENCIAL_NOTA_SAIDA", 2}}, {"TIPO", "CODIGO_NATUREZA_OPERACAO"})
                    .contains(QStringLiteral("\n1|6109\n")));
    EXPECT_EQ(linhas("Q_Item_Nota", {{"SEQUENCIAL_NOTA_SAIDA", 2}}, {"CODIGO_PRODUTO", "ALIQUOTA_ICMS"}),
              QStringLiteral("0101|12"));
    // The header names the order's delivery place.
    db::Query* cabecalho = janela.query(QStringLiteral("Q_Imprime_Nota"));
    cabecalho->SQL().Add(QStringLiteral(" AND N.SEQUENCIAL_NOTA_SAIDA = 2"));
    cabecalho->Open();
    EXPECT_EQ(cabecalho->FieldByName(QStringLiteral("FILIAL_LOCAL_ENTREGA"))->AsString(), "FILIAL NORTE");
    // Observations: the group's, then the note's; note 1 has no items, so only its own.
    EXPECT_EQ(linhas("Q_Observacao", {{"SEQUENCIAL_NOTA_SAIDA", 2}}, {"OBSERVACAO"}),
              QStringLiteral("ISENTO ART 1OK\nOBS DA NOTA"));
    EXPECT_EQ(linhas("Q_Observacao", {{"SEQUENCIAL_NOTA_SAIDA", 1}}, {"OBSERVACAO"}), QStringLiteral("OBS DA NOTA"));
    EXPECT_EQ(linhas("Q_Observacao_MetodoC", {{"SEQUENCIAL_NOTA_SAIDA", 2}}, {"OBSERVACAO"}),
              QStringLiteral("ISENTO ART 1OK"));
    EXPECT_EQ(linhas("Q_ObservacaoMarchant", {{"SEQUENCIAL_NOTA_SAIDA", 2}}, {"OBSERVACAO"}),
              QStringLiteral("ISENTO ART 1OK"));
    EXPECT_EQ(linhas("Q_Obs_Quebral", {{"SEQ_NOTA", 2}}, {"OBSERVACAO"}),
              QStringLiteral("(G5) ISENTO ART 1\rOK\n* Pis e Cofins recolhido antecipado conf. Lei 10.147/00\n"
                             "OBS DA NOTA"));
    // Freight price of the company for the customer's city, by type.
    EXPECT_EQ(linhas("Q_Frete", {{"SEQUENCIAL_NOTA_SAIDA", 2}, {"tipo_frete", 2}}, {"CODIGO_CLIENTE", "TIPO_FRETE"}),
              QStringLiteral("2|2"));
    EXPECT_TRUE(linhas("Q_Frete", {{"SEQUENCIAL_NOTA_SAIDA", 2}, {"tipo_frete", 1}}, {"CODIGO_CLIENTE"}).isEmpty());
    EXPECT_EQ(linhas("Q_VerificaReducao", {{"sequencial_pedido", 51}, {"sequencial_produto", 1}}, {"ALIQUOTA", "REDUCAO"}),
              QStringLiteral("12|20"));
    // A SUFRAMA number that expired before the issue gives neither SUFRAMA text.
    db->Execute(QStringLiteral("UPDATE talvo_fin.cliente SET data_validade_suframa = DATE '2026-11-30'"));
    ferraldo.removeIf([](const QString& l) { return l.startsWith(QLatin1String("10|")) || l.startsWith(QLatin1String("11|")); });
    EXPECT_EQ(linhas("Q_Item_Nota_Ferraldo", {{"SEQUENCIAL_NOTA_SAIDA", 2}}, blocos), ferraldo.join(u'\n'));
    // By batch weight: the items in their order, then the discounts and the group
    // observations; a group under the decree regime only for a customer under it.
    for (const char* sql : {
             "INSERT INTO talvo_ven.grupo_icms (sequencial_grupo_icms, codigo_grupo_icms, regime_ricms_decreto_49113) "
             "VALUES (6, 'G6', 1)",
             "INSERT INTO talvo_ven.item_grupo_icms (sequencial_item_grupo_icms, sequencial_grupo_icms, destino, "
             "sequencial_categoria_pedido, aliquota, observacao) VALUES (3, 6, 'NO', 1, 7, 'DECRETO')",
             "INSERT INTO talvo_ven.produto (sequencial_produto, codigo_produto, descricao_faturamento, sequencial_grupo_icms) "
             "VALUES (2, '0102', 'FRALDINHA', 6)",
             "INSERT INTO talvo_ven.item_saida_produto (id_item_saida_produto, sequencial_nota_saida, sequencial_produto, "
             "sequencial_item_pedido, quantidade, valor_unitario) VALUES (2, 2, 2, 2, 1, 10)",
             "UPDATE talvo_ven.item_saida_produto SET sequencial_item_pedido = 1 WHERE id_item_saida_produto = 1",
             "INSERT INTO talvo_ven.item_pedido_lote (id_item_pedido_lote, id_item_saida_produto, peso) VALUES (1, 1, 5)",
             "INSERT INTO talvo_ven.item_pedido_lote (id_item_pedido_lote, id_item_saida_produto, peso) VALUES (2, 1, 6.5)",
             "INSERT INTO talvo_ven.item_pedido_lote (id_item_pedido_lote, id_item_saida_produto, peso) VALUES (3, 99, 40)",
         })
        db->Execute(QString::fromUtf8(sql));
    const std::initializer_list<const char*> zoltara{"CODIGO_PRODUTO", "CODIGO_GRUPO", "NOME_PRODUTO", "VALOR_UNITARIO",
                                                     "PESO_LIQUIDO", "VALOR_TOTAL_PRODUTO", "OBSERVACAO"};
    QStringList porLote{"0101|(G5)|PICANHA BOVINA|18|11,5|207|", "0102|(G6)|FRALDINHA|10|0|0|",
                        "||DESCONTO PROMOCIONAL|5|0|10|", "||DESCONTO CONCEDIDO|2|0|4|", "||DESCONTO ESPECIAL|1|0|1|",
                        "|||3|0|6|", "|||0|0|7|", "|||1,65|0|3,3|", "|||7,6|0|15,2|", "|||0|0|0|(G5) ISENTO ART 1\rOK"};
    porLote.sort();
    EXPECT_EQ(linhas("Q_Item_Nota_Zoltara", {{"SEQ_NOTA", 2}}, zoltara), porLote.join(u'\n'));
    db->Execute(QStringLiteral("UPDATE talvo_fin.cliente SET regime_ricms_decreto_49113 = 1 WHERE codigo_cliente = 2"));
    porLote << "|||0|0|0|(G6) DECRETO";
    porLote.sort();
    EXPECT_EQ(linhas("Q_Item_Nota_Zoltara", {{"SEQ_NOTA", 2}}, zoltara), porLote.join(u'\n'));
    db::Query* ordem = janela.query(QStringLiteral("Q_Item_Nota_Zoltara"));
    ordem->First();
    EXPECT_EQ(ordem->FieldByName(QStringLiteral("CODIGO_PRODUTO"))->AsString(), "0101");
    ordem->Next();
    EXPECT_EQ(ordem->FieldByName(QStringLiteral("CODIGO_PRODUTO"))->AsString(), "0102");
    EXPECT_TRUE(errors.isEmpty()) << errors.join(u'\n').toStdString();
}

// The item queries' classification is the code of the product's classification (none
// for a product without one), not its key; the billing unit of the first variant is the
// item's own, none for an item billed by weight, whatever the product's unit.
TEST_F(JanelaNotasFaturadas, TheItemRowsCarryTheClassificationCodeAndTheItemsOwnBillingUnit)
{
    for (const char* sql : {
             "INSERT INTO talvo_fis.classificacao_fiscal (id_classificacao_fiscal, codigo_classificacao, codigo_ncm) "
             "VALUES (7001, 'A', '02013000')",
             "INSERT INTO talvo_fis.classificacao_fiscal (id_classificacao_fiscal, codigo_classificacao, codigo_ncm) "
             "VALUES (7002, 'B', '02062000')",
             // Used by no item of the note.
             "INSERT INTO talvo_fis.classificacao_fiscal (id_classificacao_fiscal, codigo_classificacao, codigo_ncm) "
             "VALUES (7003, 'C', '02069000')",
             "INSERT INTO talvo_ven.produto (sequencial_produto, codigo_produto, descricao_faturamento, "
             "id_classificacao_fiscal, codigo_unidade_medida, codigo_unidade_peso) VALUES (1, '0101', 'PICANHA', 7001, 'KG', 'KG')",
             "INSERT INTO talvo_ven.produto (sequencial_produto, codigo_produto, descricao_faturamento, "
             "id_classificacao_fiscal, codigo_unidade_medida) VALUES (2, '0102', 'FIGADO', 7002, 'CX')",
             "INSERT INTO talvo_ven.produto (sequencial_produto, codigo_produto, descricao_faturamento, "
             "codigo_unidade_medida) VALUES (3, '0103', 'SEBO', 'KG')",
             // 500 kg of 25 boxes billed by weight; 12 boxes of 96 kg billed by the box; 40 kg billed by weight.
             "INSERT INTO talvo_ven.item_saida_produto (id_item_saida_produto, sequencial_nota_saida, sequencial_produto, "
             "quantidade, peso, valor_unitario, tipo_unidade_medida, codigo_unidade_medida) VALUES (1, 2, 1, 25, 500, 48.5, 'P', NULL)",
             "INSERT INTO talvo_ven.item_saida_produto (id_item_saida_produto, sequencial_nota_saida, sequencial_produto, "
             "quantidade, peso, valor_unitario, tipo_unidade_medida, codigo_unidade_medida) VALUES (2, 2, 2, 12, 96, 30, 'U', 'CX')",
             "INSERT INTO talvo_ven.item_saida_produto (id_item_saida_produto, sequencial_nota_saida, sequencial_produto, "
             "quantidade, peso, valor_unitario, tipo_unidade_medida, codigo_unidade_medida) VALUES (3, 2, 3, 2, 40, 1, 'P', NULL)",
             // Another note's item.
             "INSERT INTO talvo_ven.item_saida_produto (id_item_saida_produto, sequencial_nota_saida, sequencial_produto, "
             "quantidade, peso, valor_unitario, tipo_unidade_medida, codigo_unidade_medida) VALUES (4, 1, 1, 1, 9, 9, 'P', NULL)",
         })
        db->Execute(QString::fromUtf8(sql));
    carga(7, 1);
    TF_Nota_Faturada janela(nullptr, &contexto);
    auto linhas = [&janela](const char* consulta, std::initializer_list<const char*> colunas) {
        db::Query* q = janela.query(QString::fromLatin1(consulta));
        q->Close();
        q->ParamByName(QStringLiteral("SEQUENCIAL_NOTA_SAIDA"))->SetAsInteger(2);
        q->Open();
        QStringList out;
        for (; !q->Eof(); q->Next()) {
            if (q->FieldByName(QStringLiteral("CODIGO_PRODUTO"))->IsNull())
                continue;
            QStringList cols;
            for (const char* c : colunas) {
                const db::Field* f = q->FieldByName(QString::fromLatin1(c));
                cols << (f->IsNull() ? QStringLiteral("NULL") : f->AsString());
            }
            out << cols.join(u'|');
        }
        return out.join(u';');
    };
    const QString classificacao = QStringLiteral("0101|A;0102|B;0103|NULL");
    for (const char* consulta : {"Q_Item_Nota", "Q_Item_Nota_MetodoC", "Q_Item_Nota_Frig", "Q_Item_Nota_Geral",
                                 "Q_Item_Nota_Ferraldo"}) {
        SCOPED_TRACE(consulta);
        EXPECT_EQ(linhas(consulta, {"CODIGO_PRODUTO", "CODIGO_CLASSIFICACAO"}), classificacao);
    }
    EXPECT_EQ(linhas("Q_Item_Nota_Frig", {"CODIGO_PRODUTO", "CODIGO_UNIDADE_MEDIDA", "CODIGO_UNIDADE_MEDIDA_FATURAM",
                                          "QUANTIDADE", "PESO_LIQUIDO", "TOTAL_ITEM"}),
              QStringLiteral("0101|KG|NULL|25|500|24250;0102|CX|CX|12|96|360;0103|KG|NULL|2|40|40"));
    EXPECT_TRUE(errors.isEmpty()) << errors.join(u'\n').toStdString();
}

} // namespace
} // namespace talvo::test

namespace talvo::test {
namespace {

// Order lines of note 2: items ordered by unit, line and code with the base product's group
// row for the region (the rural property's state once the note has one), its discounts, the
// group observation, its observation and the retained ICMS of the products whose base product
// retains. Note 1's item, batch, discount and observation, the group row of another region
// and the product without retention must stay out.
TEST_F(JanelaNotasFaturadas, TheOrderLinesCarryBatchesGroupsObservationsAndRetainedIcms)
{
    for (const char* sql : {
             "INSERT INTO talvo_mat.estado (uf, nome, codigo_regiao_uf) VALUES ('AM', 'AMAZONAS', 'NO')",
             "INSERT INTO talvo_mat.estado (uf, nome, codigo_regiao_uf) VALUES ('SP', 'SAO PAULO', 'SE')",
             "INSERT INTO talvo_mat.estado (uf, nome, codigo_regiao_uf) VALUES ('PR', 'PARANA', 'SU')",
             "UPDATE talvo_fin.cliente SET uf = 'SP' WHERE codigo_cliente = 1",
             "UPDATE talvo_fin.cliente SET uf = 'AM' WHERE codigo_cliente = 2",
             "UPDATE talvo_mat.nota_saida SET observacoes = 'OBS DA NOTA' WHERE sequencial_nota_saida = 2",
             "UPDATE talvo_mat.nota_saida SET observacoes = 'OUTRA NOTA' WHERE sequencial_nota_saida = 1",
             "INSERT INTO talvo_fis.situacao_tributaria (codigo_situacao_tributaria, substituicao_tributaria) VALUES ('S10', 1)",
             "INSERT INTO talvo_fis.situacao_tributaria (codigo_situacao_tributaria, substituicao_tributaria) VALUES ('S00', 0)",
             "INSERT INTO talvo_ven.grupo_icms (sequencial_grupo_icms, codigo_grupo_icms) VALUES (5, 'G5')",
             "INSERT INTO talvo_ven.item_grupo_icms (sequencial_item_grupo_icms, sequencial_grupo_icms, destino, "
             "sequencial_categoria_pedido, aliquota, margem_lucro, reducao_substituicao, anulacao_proporcional, "
             "icms_interno, observacao) VALUES (1, 5, 'NO', 1, 12, 30, 10, 5, 17, 'OBS NORTE')",
             "INSERT INTO talvo_ven.item_grupo_icms (sequencial_item_grupo_icms, sequencial_grupo_icms, destino, "
             "sequencial_categoria_pedido, aliquota, observacao) VALUES (2, 5, 'SE', 1, 18, 'OBS SUDESTE')",
             "INSERT INTO talvo_ven.item_grupo_icms (sequencial_item_grupo_icms, sequencial_grupo_icms, destino, "
             "sequencial_categoria_pedido, aliquota, margem_lucro, reducao_substituicao, anulacao_proporcional, "
             "icms_interno, observacao) VALUES (3, 5, 'SU', 1, 7, 30, 10, 5, 17, 'OBS SUL')",
             "INSERT INTO talvo_mat.grupo_material (codigo_grupo_material, descricao) VALUES (7, 'CARNES')",
             "INSERT INTO talvo_mat.material (codigo_material, descricao, codigo_grupo_material) VALUES (1, 'PICANHA', 7)",
             "INSERT INTO talvo_mat.material (codigo_material, descricao, codigo_grupo_material) VALUES (2, 'FILE', 7)",
             "INSERT INTO talvo_ven.linha (sequencial_linha, descricao) VALUES (3, 'BOVINOS')",
             "INSERT INTO talvo_ven.linha (sequencial_linha, descricao) VALUES (4, 'AVES')",
             "INSERT INTO talvo_ven.produto (sequencial_produto, codigo_produto, descricao, descricao_faturamento, "
             "codigo_material, quantidade_caixa, sequencial_grupo_icms, sequencial_linha, observacao, "
             "substituicao_retencao, valor_unitario_retencao, aliquota_retencao) "
             "VALUES (1, '0101', 'PICANHA', 'PICANHA BOVINA', 1, 1, 5, 3, 'RESFRIADO ', 1, 2.5, 12)",
             "INSERT INTO talvo_ven.produto (sequencial_produto, codigo_produto, descricao, descricao_faturamento, "
             "codigo_material, quantidade_caixa, sequencial_linha) VALUES (2, '0102', 'PICANHA CAIXA', 'PICANHA CX', 1, 10, 3)",
             "INSERT INTO talvo_ven.produto (sequencial_produto, codigo_produto, descricao, descricao_faturamento, "
             "codigo_material, quantidade_caixa, sequencial_grupo_icms, sequencial_linha) "
             "VALUES (3, '0201', 'FILE', 'FILE FRANGO', 2, 1, 5, 4)",
             "INSERT INTO talvo_ven.item_saida_produto (id_item_saida_produto, sequencial_nota_saida, sequencial_produto, "
             "quantidade, valor_unitario, desconto, codigo_unidade_medida, codigo_situacao_tributaria) "
             "VALUES (11, 2, 1, 10, 20, 10, 'KG', 'S10')",
             "INSERT INTO talvo_ven.item_saida_produto (id_item_saida_produto, sequencial_nota_saida, sequencial_produto, "
             "quantidade, valor_unitario, codigo_unidade_medida, codigo_situacao_tributaria) VALUES (12, 2, 2, 2, 100, 'CX', 'S00')",
             "INSERT INTO talvo_ven.item_saida_produto (id_item_saida_produto, sequencial_nota_saida, sequencial_produto, "
             "quantidade, valor_unitario, codigo_unidade_medida, codigo_situacao_tributaria) VALUES (13, 2, 3, 1, 50, 'KG', 'S10')",
             "INSERT INTO talvo_ven.item_saida_produto (id_item_saida_produto, sequencial_nota_saida, sequencial_produto, "
             "quantidade, valor_unitario, codigo_unidade_medida) VALUES (14, 1, 1, 3, 20, 'KG')",
             "INSERT INTO talvo_ven.item_saida_produto_lote (id_item_saida_produto_lote, id_item_saida_produto, lote) "
             "VALUES (1, 11, 'L2')",
             "INSERT INTO talvo_ven.item_saida_produto_lote (id_item_saida_produto_lote, id_item_saida_produto, lote) "
             "VALUES (2, 11, 'L1')",
             "INSERT INTO talvo_ven.item_saida_produto_lote (id_item_saida_produto_lote, id_item_saida_produto, lote) "
             "VALUES (3, 11, 'L2')",
             "INSERT INTO talvo_ven.item_saida_produto_lote (id_item_saida_produto_lote, id_item_saida_produto, lote) "
             "VALUES (4, 14, 'LX')",
             "INSERT INTO talvo_mat.nota_saida_desconto (id_nota_saida_desconto, sequencial_nota_saida, tipo, percentual, "
             "valor) VALUES (1, 2, 'PR', 5, 10)",
             "INSERT INTO talvo_mat.nota_saida_desconto (id_nota_saida_desconto, sequencial_nota_saida, tipo, percentual, "
             "valor) VALUES (2, 2, 'ES', 1, 2)",
             "INSERT INTO talvo_mat.nota_saida_desconto (id_nota_saida_desconto, sequencial_nota_saida, tipo, percentual, "
             "valor) VALUES (3, 1, 'CO', 9, 99)",
             "INSERT INTO talvo_pec.propriedade_rural (id_propriedade_rural, id_entidade, descricao, uf) "
             "VALUES (1, 1, 'SITIO', 'PR')",
         })
        db->Execute(QString::fromUtf8(sql));
    carga(7, 1);
    TF_Nota_Faturada janela(nullptr, &contexto);
    plugin::PrintForm& forma = janela;
    auto linhas = [&forma]() {
        db::Query* q = forma.query(QStringLiteral("Q_Item_Pedido"));
        q->Close();
        q->ParamByName(QStringLiteral("SEQ_NOTA"))->SetAsFloat(2);
        q->Open();
        QStringList out;
        for (; !q->Eof(); q->Next()) {
            QStringList cols;
            for (const char* c : {"ID_ITEM_SAIDA_PRODUTO", "CODIGO_PRODUTO", "NOME_PRODUTO", "NOME_GRUPO", "NOME_LINHA",
                                  "CODIGO_ICMS", "ALIQUOTA_ICMS", "VALOR_UNITARIO", "VALOR_TOTAL_PRODUTO",
                                  "OBSERVACAO_PRODUTO", "VALOR_SUBSTITUICAO", "OBSERVACAO"})
                cols << q->FieldByName(QString::fromLatin1(c))->AsString();
            out << cols.join(u'|');
        }
        return out;
    };
    // Base units: 10 of the base product and 2 boxes of 10; base 2.5 a unit, 12% retained.
    const QString retencao = QStringLiteral("0||||||0|0|0||0|PRODUTO %1%2  B.C.S.T.: %3    ICMS ST RETIDO: %4");
    // 180 x 1.3 x 0.9 x 0.95 x 17% - 180 x 12% = 12.41; 50 likewise gives 3.45.
    const QStringList norte{
        "12|0102|PICANHA CX|CARNES|BOVINOS|(G5)|12|100|200||0|",
        "13|0201|FILE FRANGO|CARNES|AVES|(G5)|12|50|50||3,45|",
        "11|0101|PICANHA BOVINA|CARNES|BOVINOS|(G5)|12|20|180|RESFRIADO L1, L2|12,41|",
        "0||DESCONTO PROMOCIONAL||||0|5|10||0|",
        "0||(#) DESCONTO ESPECIAL||||0|1|2||0|",
        "0||||||0|0|0||0|(G5) OBS NORTE",
        "0||||||0|0|0||0|OBS DA NOTA",
        retencao.arg(QStringLiteral("0101"), QStringLiteral("(PICANHA)").leftJustified(35), QStringLiteral("    25,00"),
                     QStringLiteral("     3,00")),
        retencao.arg(QStringLiteral("0102"), QStringLiteral("(PICANHA CAIXA)").leftJustified(35),
                     QStringLiteral("    50,00"), QStringLiteral("     6,00")),
    };
    EXPECT_EQ(linhas().join(u'\n'), norte.join(u'\n'));
    // On a rural property the group row of the property's state.
    db->Execute(QStringLiteral("UPDATE talvo_mat.nota_saida SET id_propriedade_rural = 1 WHERE sequencial_nota_saida = 2"));
    const QStringList sul = linhas();
    ASSERT_EQ(sul.size(), norte.size());
    EXPECT_EQ(sul[2], "11|0101|PICANHA BOVINA|CARNES|BOVINOS|(G5)|7|20|180|RESFRIADO L1, L2|21,41|");
    EXPECT_EQ(sul[5], "0||||||0|0|0||0|(G5) OBS SUL");
    EXPECT_TRUE(errors.isEmpty()) << errors.join(u'\n').toStdString();
}


// The prescription's conversion by the product's box quantity: a product of no box
// (QUANTIDADE_CAIXA 0) converted by multiplying is never divided by it, on either target.
class ReceituarioNosAlvos : public ::testing::TestWithParam<oracle::Target> {};

INSTANTIATE_TEST_SUITE_P(Alvos, ReceituarioNosAlvos, oracle::test::allTargets(), oracle::test::TargetNames());

TEST_P(ReceituarioNosAlvos, ABoxQuantityOfZeroIsNeverADivisorTheConversionDoesNotChoose)
{
    database::registerPackages();
    oracle::Options o;
    static int n = 0;
    if (!freshDatabaseOn(GetParam(), false, tempDir() + "/receituario_alvos_" + std::to_string(++n) + ".db", o))
        return;
    if (!o.path.empty())
        QFile::remove(QString::fromStdString(o.path));
    auto c = oracle::Connection::open(o);
    database::applySchema(*c);
    c->executeScript(R"(
        INSERT INTO talvo_fin.cliente (codigo_cliente, razao_social) VALUES (1, 'CLIENTE UM LTDA');
        INSERT INTO talvo_mat.nota_saida (sequencial_nota_saida, codigo_empresa, nota_saida, codigo_cliente) VALUES (1, 1, 10, 1);
        INSERT INTO talvo_ven.produto (sequencial_produto, codigo_produto, descricao, codigo_unidade_medida,
          quantidade_caixa, metodo_conversao) VALUES (1, '124', 'HERBICIDA A GRANEL', 'LT', 0, 'M');
        INSERT INTO talvo_ven.produto (sequencial_produto, codigo_produto, descricao, codigo_unidade_medida,
          quantidade_caixa, metodo_conversao) VALUES (2, '125', 'HERBICIDA POR CAIXA', 'CX', 0, 'E');
        INSERT INTO talvo_ven.produto (sequencial_produto, codigo_produto, descricao, codigo_unidade_medida,
          quantidade_caixa) VALUES (3, '123', 'HERBICIDA X 1L', 'LT', 1);
        INSERT INTO talvo_ven.item_saida_produto (id_item_saida_produto, sequencial_nota_saida, sequencial_produto,
          quantidade) VALUES (1, 1, 1, 4);
        INSERT INTO talvo_ven.item_saida_produto (id_item_saida_produto, sequencial_nota_saida, sequencial_produto,
          quantidade) VALUES (2, 1, 2, 4);
        INSERT INTO talvo_agr.cultura (id_cultura, descricao) VALUES (1, 'SOJA');
        INSERT INTO talvo_agr.receituario (id_receituario, sequencial_produto, id_cultura, dose, codigo_unidade_medida,
          unidade_medida_area) VALUES (1, 3, 1, 2, 'LT', 'HA');
        INSERT INTO talvo_agr.agronomo (id_agronomo, nome) VALUES (1, 'JOAO AGRONOMO');
        INSERT INTO talvo_agr.agronomo_art (id_agronomo_art, id_agronomo, numero, encerrado) VALUES (1, 1, 2024001, 0);
        INSERT INTO talvo_agr.emissao_receituario (id_emissao_receituario, numero_receita, id_item_saida_produto,
          id_agronomo_art, id_receituario) VALUES (1, 5, 1, 1, 1);
        INSERT INTO talvo_agr.emissao_receituario (id_emissao_receituario, numero_receita, id_item_saida_produto,
          id_agronomo_art, id_receituario) VALUES (2, 6, 2, 1, 1);
        INSERT INTO talvo.clausula_in (chave, numero) VALUES (0, 1);
    )");
    auto st = c->prepare(invoicing::sqlReceituario(false).join(u'\n').toStdString());
    int area = -1, total = -1;
    for (int i = 0; i < st->columnCount(); ++i) {
        if (st->column(i).name == "AREA")
            area = i;
        if (st->column(i).name == "TOTAL_ADQUIRIR")
            total = i;
    }
    ASSERT_TRUE(st->step());
    EXPECT_EQ(oracle::test::show(st->value(area)) + "|" + oracle::test::show(st->value(total)), "0|0");
    EXPECT_FALSE(st->step());
    // by the box, its quantity is the divisor: Oracle's division by zero on both targets
    c->execute("DELETE FROM talvo.clausula_in");
    c->execute("INSERT INTO talvo.clausula_in (chave, numero) VALUES (0, 2)");
    auto porCaixa = c->prepare(invoicing::sqlReceituario(false).join(u'\n').toStdString());
    try {
        porCaixa->step();
        ADD_FAILURE() << "a box of no quantity divides";
    } catch (const oracle::OracleError& e) {
        EXPECT_EQ(e.code(), 1476);
    }
}

} // namespace
} // namespace talvo::test
