#pragma once
// The host's certificate window as the layouts see it, over a small database: company 1
// (SIF 1234) and company 2 (SIF 5555); order 500 of edible goods, 501 inedible, 502 with
// no invoiced product, 503 a second order of company 1 and 504 one of company 2; the
// batches of orders 500, 503 and 504, some of another SIF. The item rows of the window
// are added per test.

#include "database/demo/Demo.h"
#include "database/packages/Packages.h"
#include "platform/db/Database.h"
#include "platform/db/Query.h"
#include "platform/plsql/Block.h"
#include "platform/plugin/PrintForm.h"
#include "platform/textprint/Sink.h"
#include "platform/textprint/TRDprint.h"
#include "platform/ui/Guard.h"
#include "platform/ui/testing/ScriptedAnswerer.h"
#include "tests/support/TestPaths.h"

#include <QFile>
#include <QList>
#include <QVariantMap>

#include <gtest/gtest.h>

#include <functional>
#include <map>
#include <memory>

namespace talvo::test {

// Answers the host interface from plain maps that a test may fill or change at will. Names are
// looked up exactly, case included; an unknown field gives an invalid QVariant and an unknown
// query or printer a null pointer.
class JanelaTeste : public plugin::PrintForm {
public:
    // Open to change, for a test that needs the window to pass for another form.
    QString nome = QStringLiteral("F_CertificadoInspecao");
    QVariantMap campos;
    // The pointers in this map and the next are borrowed: the objects belong to the fixture and
    // have to outlive their use through the window.
    std::map<QString, db::Query*> consultas;
    std::map<QString, textprint::TRDprint*> impressoras;

    QString formName() const override { return nome; }
    QVariant field(const QString& n) const override
    {
        // Calling an empty std::function throws, hence the test. The hook runs ahead of the
        // lookup, so an exception from it leaves field() before a value is returned; reading
        // campos directly does not trigger it.
        if (aoLer)
            aoLer(n);
        return campos.value(n);
    }
    // Runs before every field read: a test makes the window fail with it.
    std::function<void(const QString&)> aoLer;
    // Accepts any name and creates the field if it is new, so a write is never refused here.
    bool setField(const QString& n, const QVariant& v) override
    {
        campos[n] = v;
        return true;
    }
    db::Query* query(const QString& n) const override
    {
        // find leaves the map as it is, where operator[] would add a null entry and could not be
        // used in a const method.
        auto it = consultas.find(n);
        return it == consultas.end() ? nullptr : it->second;
    }
    textprint::TRDprint* printer(const QString& n) const override
    {
        auto it = impressoras.find(n);
        return it == impressoras.end() ? nullptr : it->second;
    }
    // DBGrid2's selected rows: orders of Q_Pedidos by SEQUENCIAL_PEDIDO.
    QList<int> selecao;
    // Independent of the QuantidadeSelecao field: a test that relies on both has to keep the list
    // and the field in step.
    int selectedRows(const QString& grade) const override
    {
        return grade == QLatin1String("DBGrid2") ? int(selecao.size()) : 0;
    }
    // Moves the cursor of Q_Pedidos to the order at position i, counted from 0. SetUp does not
    // register that query, so a test with selected rows must add it to consultas, or the answer is
    // false.
    bool gotoSelectedRow(const QString& grade, int i) override
    {
        db::Query* pedidos = query(QStringLiteral("Q_Pedidos"));
        if (grade != QLatin1String("DBGrid2") || !pedidos || i < 0 || i >= selecao.size())
            return false;
        return pedidos->Locate(QStringLiteral("SEQUENCIAL_PEDIDO"), selecao[i]);
    }
};

// Owns the database, the queries, the printers, the window and the capture, so everything the
// window points to lives exactly as long as the test.
class CertificadoJanela : public ::testing::Test {
protected:
    void SetUp() override
    {
        database::registerPackages();
        plsql::install();
        // The counter gives each test of a process its own file. It starts again at 1 in the next
        // process, so a file of the same name may remain from an earlier run and is removed before
        // opening.
        static int n = 0;
        const QString path = QString::fromStdString(tempDir()) + QStringLiteral("/certificados2_%1.db").arg(++n);
        QFile::remove(path);
        db = std::make_unique<db::Database>();
        db->SetDatabaseName(QStringLiteral("Data_Base"));
        db->Params() << QStringLiteral("SERVER NAME=") + path << QStringLiteral("USER NAME=VENDAS");
        db->Open();
        // The tables have to exist before the inserts below, which run in the order listed.
        database::applySchema(db->connection());
        for (const char* sql : {
                 "INSERT INTO talvo.config_talvo (ativa_log_auditoria, calculo_faturamento) VALUES (0, 'METODO_A')",
                 "INSERT INTO talvo_fis.empresa (codigo_empresa, razao_social, cidade, uf, sif, ativa) "
                 "VALUES (1, 'FRIGORIFICO SERRA AZUL LTDA', 'CAMPO GRANDE', 'MS', 1234, 1)",
                 "INSERT INTO talvo_fis.empresa (codigo_empresa, razao_social, cidade, uf, sif, ativa) "
                 "VALUES (2, 'SERRA AZUL NORTE LTDA', 'CUIABA', 'MT', 5555, 1)",
                 "INSERT INTO talvo_ven.parametros (codigo_empresa, imprime_dados_certificado) VALUES (1, 0)",
                 "INSERT INTO talvo_ven.produto (sequencial_produto, codigo_produto, descricao, comestivel) "
                 "VALUES (1, 'BOV', 'CARNE BOVINA', 1)",
                 "INSERT INTO talvo_ven.produto (sequencial_produto, codigo_produto, descricao, comestivel) "
                 "VALUES (2, 'SEBO', 'SEBO INDUSTRIAL', 0)",
                 "INSERT INTO talvo_ven.produto (sequencial_produto, codigo_produto, descricao, comestivel) "
                 "VALUES (3, 'MIU', 'MIUDOS', NULL)",
                 "CREATE TABLE talvo.certificado_itens_teste (ordem NUMBER(4), sequencial_pedido NUMBER(12), "
                 "sequencial_produto NUMBER(10), codigo_empresa NUMBER(4), descricao VARCHAR2(100), peso NUMBER(15,3), "
                 "quantidade NUMBER(15,4), natureza_volume VARCHAR2(30), consignatario VARCHAR2(100), "
                 "embarcador VARCHAR2(100), remetente VARCHAR2(100), data_emissao DATE, destino VARCHAR2(100), "
                 "observacao_certificado VARCHAR2(4000), notas VARCHAR2(40), ponto_embarque VARCHAR2(60), "
                 "marca VARCHAR2(60), estabelecimento_origem VARCHAR2(60), sif VARCHAR2(10), placas VARCHAR2(40), "
                 "placa_veiculo VARCHAR2(10), numero_lacre VARCHAR2(20), meio_transporte VARCHAR2(40))",
                 "CREATE TABLE talvo.certificado_sif_teste (sif NUMBER(6))",
             })
            db->Execute(QString::fromUtf8(sql));
        pedido(500, 1, 900, 1);
        pedido(501, 1, 901, 2);
        // Written by hand because pedido() would also create the invoice and the order item, which
        // this order must not have.
        db->Execute(QStringLiteral("INSERT INTO talvo_ven.pedido (sequencial_pedido, codigo_empresa, codigo_cliente) VALUES (502, 1, 1)"));
        pedido(503, 1, 903, 1);
        pedido(504, 2, 904, 1);
        // Batches: of order 500 product 1, two of the company's SIF and one of another;
        // of order 503 and of order 504 (company 2's SIF) one each.
        lote(1, 500, 1, 1234);
        lote(2, 500, 1, 1234);
        lote(3, 500, 1, 9999);
        lote(4, 503, 1, 1234);
        lote(5, 504, 1, 5555);

        // The queries only get their database and text here; opening them now would miss the rows
        // that the test is about to add.
        itens.SetDatabase(db.get());
        itens.SQL().setLines({QStringLiteral("SELECT * FROM talvo.certificado_itens_teste ORDER BY ordem")});
        empresa.SetDatabase(db.get());
        // A constant row, not a read of the company table: changing talvo_fis.empresa in a test
        // does not change what this query gives.
        empresa.SQL().setLines({QStringLiteral("SELECT 'CAMPO GRANDE - MS' CIDADE, 'FRIGORIFICO SERRA AZUL LTDA' NOME_EMPRESA FROM talvo.dual")});
        verifica.SetDatabase(db.get());
        // Tied to company 1, whichever company the item rows name.
        verifica.SQL().setLines({QStringLiteral("SELECT imprime_dados_certificado FROM talvo_ven.parametros WHERE codigo_empresa = 1")});
        sif.SetDatabase(db.get());
        sif.SQL().setLines({QStringLiteral("SELECT sif FROM talvo.certificado_sif_teste ORDER BY sif")});
        // The maps take addresses of fixture members, so a test can change a query's text or a
        // printer's size and the window sees it at once.
        janela.consultas = {{QStringLiteral("Q_ItensCertificado"), &itens}, {QStringLiteral("Q_Empresa"), &empresa},
                            {QStringLiteral("Q_Verifica_Imprime_Dados"), &verifica}, {QStringLiteral("Q_SIF"), &sif}};
        janela.impressoras = {{QStringLiteral("RDprint1"), &rd1}, {QStringLiteral("RDprint2"), &rd2}};
        rd1.TamanhoQteLinhas = 66;
        rd1.TamanhoQteColunas = 160;
        // Replaces the whole map with the defaults. Tests override single entries afterwards, and
        // a field not listed reads as an invalid QVariant until it is set.
        janela.campos = {
            {QStringLiteral("VuvoduRadioGroup1"), 1},
            {QStringLiteral("edSerie"), QStringLiteral("A")},
            {QStringLiteral("edGrau1"), QStringLiteral("-18")},
            {QStringLiteral("edGrau2"), QStringLiteral("GRAUS")},
            {QStringLiteral("edVias"), 3},
            {QStringLiteral("VuvoduDateTimeEdit3"), QTime(14, 30)},
            {QStringLiteral("CheckBox2"), false},
            {QStringLiteral("NumeroCertificado"), 777},
            {QStringLiteral("QuantidadeSelecao"), 1},
            {QStringLiteral("ColunaBase"), 0},
        };
    }

    void pedido(int seq, int empresa, int nota, int produto)
    {
        db->Execute(QStringLiteral("INSERT INTO talvo_ven.pedido (sequencial_pedido, codigo_empresa, codigo_cliente) "
                                   "VALUES (%1, %2, 1)").arg(seq).arg(empresa));
        db->Execute(QStringLiteral("INSERT INTO talvo_mat.nota_saida (sequencial_nota_saida, nota_saida, codigo_empresa, "
                                   "codigo_cliente, serie, situacao, sequencial_pedido) VALUES (%1, %1, %2, 1, '1', 'I', %3)")
                        .arg(nota).arg(empresa).arg(seq));
        db->Execute(QStringLiteral("INSERT INTO talvo_ven.item_saida_produto (id_item_saida_produto, sequencial_nota_saida, "
                                   "sequencial_produto) VALUES (%1, %1, %2)").arg(nota).arg(produto));
        db->Execute(QStringLiteral("INSERT INTO talvo_ven.item_pedido (sequencial_item_pedido, sequencial_pedido, "
                                   "sequencial_produto) VALUES (%1, %1, %2)").arg(seq).arg(produto));
    }

    // Adds a batch to the single item of an order, so pedido must have run for it. The id serves
    // both tables: lote(3, 500, 1, 9999) makes link 3 on item 500 and entry 3 with SIF 9999
    // pointing back to link 3.
    void lote(int id, int pedido, int produto, int sif)
    {
        db->Execute(QStringLiteral("INSERT INTO talvo_ven.item_pedido_lote (id_item_pedido_lote, sequencial_item_pedido, "
                                   "sequencial_pedido, sequencial_produto) VALUES (%1, %2, %2, %3)").arg(id).arg(pedido).arg(produto));
        db->Execute(QStringLiteral("INSERT INTO talvo_pcp.lote_entrada (id_lote_entrada, codigo_sif, id_item_pedido_lote) "
                                   "VALUES (%1, %2, %1)").arg(id).arg(sif));
    }

    // The stamps of the batches 1 to 5 as "type/number" ("-" for none).
    QStringList carimbos()
    {
        // A query of its own leaves the cursors of the window's datasets alone and sees the stamps
        // as they are now.
        db::Query q;
        q.SetDatabase(db.get());
        q.SQL().setLines({QStringLiteral("SELECT tipo_documento, numero_documento FROM talvo_pcp.lote_entrada ORDER BY id_lote_entrada")});
        q.Open();
        QStringList r;
        // Ordered by id, so position i of the result is batch i + 1. A null type alone decides for
        // "-"; the number is not looked at then.
        for (; !q.Eof(); q.Next())
            r << (q.FieldByName(QStringLiteral("TIPO_DOCUMENTO"))->IsNull()
                      ? QStringLiteral("-")
                      : q.FieldByName(QStringLiteral("TIPO_DOCUMENTO"))->AsString() + u'/'
                            + q.FieldByName(QStringLiteral("NUMERO_DOCUMENTO"))->AsString());
        return r;
    }

    // The defaults form a complete row of order 500, so a test names only the values it is about.
    // Nothing ties empresa to the order: a row for order 504 needs its 2 set by hand.
    struct Linha {
        int pedido = 500;
        int produto = 1;
        QString descricao;
        double peso = 10;
        double quantidade = 1;
        QString consignatario = QStringLiteral("MERCADO CENTRAL LTDA");
        QString destino = QStringLiteral("SAO PAULO - SP");
        QString observacao;
        int empresa = 1;
    };

    void linha(const Linha& l)
    {
        // Keeps growing over the tests of a process. Only the relative order counts: the window's
        // query sorts by it, so rows come back in the order they were inserted.
        static int ordem = 0;
        db::Query q;
        q.SetDatabase(db.get());
        // The values that vary are bound as parameters, so quotes or percent signs in a test's
        // text need no escaping. The others are constants which the expected pages repeat, such as
        // the notes 5500 a 5502 and the date 10/03/2025.
        q.SQL().setLines({QStringLiteral(
            "INSERT INTO talvo.certificado_itens_teste (ordem, sequencial_pedido, sequencial_produto, codigo_empresa, "
            "descricao, peso, quantidade, natureza_volume, consignatario, embarcador, remetente, data_emissao, destino, "
            "observacao_certificado, notas, ponto_embarque, marca, estabelecimento_origem, sif, placas, placa_veiculo, "
            "numero_lacre, meio_transporte) VALUES (:ORDEM, :PEDIDO, :PRODUTO, :EMPRESA, :DESCRICAO, :PESO, :QTD, 'CAIXAS', "
            ":CONSIGNATARIO, 'FRIGORIFICO SERRA AZUL LTDA', 'SERRA AZUL MATRIZ', TO_DATE('10/03/2025', 'DD/MM/YYYY'), "
            ":DESTINO, :OBS, '5500 a 5502', 'CAMPO GRANDE - MS', 'SERRA AZUL', NULL, '1234', 'ABC1234/DEF5678', "
            "'ABC1234', '778899', 'CAMINHAO')")});
        q.ParamByName(QStringLiteral("ORDEM"))->SetAsInteger(++ordem);
        q.ParamByName(QStringLiteral("PEDIDO"))->SetAsInteger(l.pedido);
        q.ParamByName(QStringLiteral("PRODUTO"))->SetAsInteger(l.produto);
        q.ParamByName(QStringLiteral("EMPRESA"))->SetAsInteger(l.empresa);
        q.ParamByName(QStringLiteral("DESCRICAO"))->SetAsString(l.descricao);
        q.ParamByName(QStringLiteral("PESO"))->SetAsFloat(l.peso);
        q.ParamByName(QStringLiteral("QTD"))->SetAsFloat(l.quantidade);
        q.ParamByName(QStringLiteral("CONSIGNATARIO"))->SetAsString(l.consignatario);
        q.ParamByName(QStringLiteral("DESTINO"))->SetAsString(l.destino);
        q.ParamByName(QStringLiteral("OBS"))->SetAsString(l.observacao);
        q.ExecSQL();
    }

    // `n` rows "CORTE 01" .. of order `pedido`, 10 kg and one box each.
    void cortes(int n, int pedido = 500, int produto = 1, const QString& observacao = {})
    {
        for (int i = 1; i <= n; ++i) {
            Linha l;
            l.pedido = pedido;
            l.produto = produto;
            // Padded with zeros to two digits: 1 gives CORTE 01 and 12 gives CORTE 12. The company
            // stays 1 whatever the order, as it is not passed on to linha.
            l.descricao = QStringLiteral("CORTE %1").arg(i, 2, 10, QLatin1Char('0'));
            l.observacao = observacao;
            linha(l);
        }
    }

    // Runs a layout as the host does: datasets open, job open on RDprint1, the layout
    // called with the address of the window variable, job closed. True when it stopped
    // silently.
    bool imprime(void (*layout)(void*))
    {
        // Closing first matters on a second run in the same test: Open then reads the rows again
        // and starts from the first one.
        itens.Close();
        itens.Open();
        empresa.Close();
        empresa.Open();
        verifica.Close();
        verifica.Open();
        rd1.Abrir();
        // The layout gets the address of this pointer as void*, so the variable has to be declared
        // as PrintForm* and not as JanelaTeste*.
        plugin::PrintForm* variavel = &janela;
        bool silencioso = false;
        erro.clear();
        // A silent stop returns true and leaves erro empty; another standard exception returns
        // false and puts its text in erro. A false result alone therefore does not mean that the
        // layout ran through: erro has to be empty as well.
        try {
            layout(&variavel);
        } catch (const ui::SilentAbort&) {
            silencioso = true;
        } catch (const std::exception& e) {
            erro = QString::fromUtf8(e.what());
        }
        // Reached after a caught exception too, so the job is not left open when a layout stops
        // halfway.
        rd1.Fechar();
        return silencioso;
    }

    // Every page of the job blank.
    bool nadaImpresso()
    {
        // Looks at the jobs of the whole test so far, not just the last one. Without any delivery
        // the loops do not run and the answer is true.
        for (const auto& d : captura.deliveries)
            for (const auto& p : d.job.pages)
                if (!textprint::pageLines(p).join(QString()).trimmed().isEmpty())
                    return false;
        return true;
    }

    // Meant for after a run that delivered a job: the EXPECT records a wrong count but does not
    // stop, and back() needs an element. The reference holds until the deliveries change.
    const textprint::Job& trabalho()
    {
        EXPECT_EQ(captura.deliveries.size(), 1u);
        return captura.deliveries.back().job;
    }

    QString erro; // the error the last run ended with
    // Declared ahead of the queries, so that they are destroyed first, while their database still
    // exists.
    std::unique_ptr<db::Database> db;
    db::Query itens, empresa, verifica, sif;
    textprint::TRDprint rd1, rd2;
    JanelaTeste janela;
    textprint::CaptureSink captura;
    // Comes after captura, to which it refers, and is therefore destroyed before it.
    textprint::ScopedPrintSink sink{captura};
    ui::testing::ScriptedAnswerer respostas;
};

} // namespace talvo::test
