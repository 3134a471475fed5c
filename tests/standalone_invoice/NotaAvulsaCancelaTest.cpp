// The cancellation of a stand-alone invoice outside the electronic emitter: who is sent
// to the emitter, the destination company's incoming note read over its database link
// (only a link the server knows), the invoice, its assets and its titles in one
// transaction.

#include "database/demo/Demo.h"
#include "database/packages/Packages.h"
#include "platform/db/Database.h"
#include "platform/db/Field.h"
#include "platform/db/Query.h"
#include "platform/oracle/Engine.h"
#include "platform/plsql/Block.h"
#include "platform/ui/Guard.h"
#include "platform/ui/testing/ScriptedAnswerer.h"
#include "standalone_invoice/U_Nota_Avulsa_Cancela.h"
#include "tests/support/TestPaths.h"

#include <QFile>

#include <gtest/gtest.h>

#include <memory>

inline void PrintTo(const QString& text, std::ostream* os)
{
    *os << '"' << text.toStdString() << '"';
}

using namespace talvo;
using namespace talvo::standalone_invoice;

namespace {

const QString kRecusaDestino =
    QStringLiteral("Não é possível cancelar a Nota de Saída porque já existe uma Nota de Entrada de mesmo número ligada à ela! ");

// Company 1 issues invoice 300 (note 30, category 10 with asset control) to customer 5,
// which at company 2 is supplier 900; the goods go to company 2's warehouse 30, whose
// database is behind the link DESTINO. There company 2 entered note 300 of supplier 900
// of another day, and note 301 of the same day. Titles of invoice 30: 71 (100, with an
// instruction), 72 (60 open of 100, with an instruction), 73 (without any instruction);
// title 74 of another invoice has an instruction too.
class NotaAvulsaCancela : public ::testing::Test {
protected:
    static void SetUpTestSuite()
    {
        database::registerPackages();
        plsql::install();
        const std::string pasta = talvo::test::tempDir();
        modeloLocal() = pasta + "/cancela_avulsa_local.db";
        modeloDestino() = pasta + "/cancela_avulsa_destino.db";
        for (const std::string& p : {modeloLocal(), modeloDestino()}) {
            QFile::remove(QString::fromStdString(p));
            oracle::Options o;
            o.path = p;
            auto c = oracle::Connection::open(o);
            database::applySchema(*c);
        }
    }

    void SetUp() override
    {
        static int n = 0;
        ++n;
        const std::string pasta = talvo::test::tempDir();
        const std::string local = pasta + "/cancela_avulsa_local_" + std::to_string(n) + ".db";
        destino = pasta + "/cancela_avulsa_destino_" + std::to_string(n) + ".db";
        for (auto [de, para] : {std::pair{modeloLocal(), local}, std::pair{modeloDestino(), destino}}) {
            QFile::remove(QString::fromStdString(para));
            ASSERT_TRUE(QFile::copy(QString::fromStdString(de), QString::fromStdString(para)));
        }
        {
            oracle::Options o;
            o.path = destino;
            auto c = oracle::Connection::open(o);
            c->execute("INSERT INTO talvo_mat.nota_entrada (sequencial_nota_entrada, nota_entrada, codigo_empresa, codigo_fornecedor, "
                       "data_emissao) VALUES (1, 300, 2, 900, TO_DATE('02/03/2026', 'DD/MM/YYYY'))");
            c->execute("INSERT INTO talvo_mat.nota_entrada (sequencial_nota_entrada, nota_entrada, codigo_empresa, codigo_fornecedor, "
                       "data_emissao) VALUES (2, 301, 2, 900, TO_DATE('01/03/2026', 'DD/MM/YYYY'))");
        }
        oracle::Options o;
        o.path = local;
        o.user = "VENDAS";
        o.links["DESTINO"] = destino;
        conexao = oracle::Connection::open(o);
        db = std::make_unique<db::Database>();
        db->SetDatabaseName(QStringLiteral("Data_Base"));
        db->adopt(conexao.get());
        for (const char* sql : {
                 "INSERT INTO talvo_fis.empresa (codigo_empresa, razao_social) VALUES (1, 'EMISSORA')",
                 "INSERT INTO talvo_fis.empresa (codigo_empresa, razao_social, dblink) VALUES (2, 'DESTINO', 'destino')",
                 "INSERT INTO talvo_mat.almoxarifado (codigo_almoxarifado, nome, codigo_empresa) VALUES (30, 'CD DESTINO', 2)",
                 "INSERT INTO talvo_fin.cliente (codigo_cliente, razao_social, id_entidade) VALUES (5, 'FILIAL', 55)",
                 "INSERT INTO talvo_mat.fornecedor (codigo_fornecedor, razao_social, id_entidade) VALUES (900, 'MATRIZ', 55)",
                 "INSERT INTO talvo_mat.fornecedor (codigo_fornecedor, razao_social, id_entidade) VALUES (901, 'OUTRO', 56)",
                 "INSERT INTO talvo_ven.categoria_pedido (sequencial_categoria_pedido, descricao, controle_patrimonial) "
                 "VALUES (10, 'TRANSFERENCIA DE BENS', 1)",
                 "INSERT INTO talvo_ven.categoria_pedido (sequencial_categoria_pedido, descricao, controle_patrimonial) "
                 "VALUES (11, 'SEM PATRIMONIO', 0)",
                 "INSERT INTO talvo_ven.parametros (codigo_empresa, utiliza_nfe, identificacao_ambiente_nfe, tipo_emissor, "
                 "modo_cancelamento_titulo, codigo_baixa_cancelamento_nota, codigo_instrucao_cancelamento) "
                 "VALUES (1, 1, 1, 1, 1, 9, 12)",
                 "INSERT INTO talvo_fin.tipo_baixa (codigo_tipo_baixa, descricao, tipo) VALUES (9, 'CANCELAMENTO NOTA', 'X')",
                 "INSERT INTO talvo_mat.nota_saida (sequencial_nota_saida, nota_saida, codigo_empresa, codigo_cliente, situacao, "
                 "data_emissao, sequencial_categoria_pedido, origem, nota_manual) "
                 "VALUES (30, 300, 1, 5, 'A', TO_DATE('01/03/2026', 'DD/MM/YYYY'), 10, 'M', 1)",
                 "INSERT INTO talvo_mat.transferencia (id_transferencia, sequencial_nota_saida, codigo_almoxarifado_destino) "
                 "VALUES (1, 30, 30)",
                 "INSERT INTO talvo_mat.item_nota_servico (sequencial_item_nota_servico, sequencial_nota_saida, id_bem, "
                 "objeto_custo_bem_anterior, id_local_bem_anterior, responsavel_bem_anterior, situacao_anterior, "
                 "observacao_local_bem_anterior) VALUES (1, 30, 77, 15, 3, 'JOAO', 'A', 'SALA 2')",
                 "INSERT INTO talvo_mat.item_nota_servico (sequencial_item_nota_servico, sequencial_nota_saida) VALUES (2, 30)",
                 "INSERT INTO talvo_fis.bem (id_bem, descricao, codigo_objeto_custo, id_local, responsavel, situacao, "
                 "observacao_local) VALUES (77, 'EMPILHADEIRA', 40, 8, 'MARIA', 'T', 'EM TRANSITO')",
             })
            exec(sql);
        titulo(71, 30, 100, true);
        titulo(72, 30, 100, true);
        exec("INSERT INTO talvo_fin.recebimento_titulo (sequencial_recebimento_titulo, sequencial_titulo_receber, data, valor) "
             "VALUES (500, 72, TO_DATE('01/03/2026', 'DD/MM/YYYY'), 40)");
        titulo(73, 30, 80, false);
        titulo(74, 31, 50, true);
    }

    void TearDown() override { EXPECT_FALSE(db->InTransaction()) << "a transaction was left open"; }

    void titulo(int id, int nota, double valor, bool instrucao)
    {
        exec(QStringLiteral("INSERT INTO talvo_fin.titulo_receber (sequencial_titulo_receber, codigo_empresa, valor) "
                            "VALUES (%1, 1, %2)")
                 .arg(id)
                 .arg(valor));
        exec(QStringLiteral("INSERT INTO talvo_fin.relacionamento_titulo_receber (id_relacionamento_titulo_receb, "
                            "sequencial_titulo_receber, sequencial_nota_saida) VALUES (%1, %1, %2)")
                 .arg(id)
                 .arg(nota));
        if (instrucao)
            exec(QStringLiteral("INSERT INTO talvo_fin.instrucao_titulo (sequencial_instrucao_receber, sequencial_titulo_receber, "
                                "codigo_instrucao_cobranca) VALUES (%1, %1, 1)")
                     .arg(id));
    }

    static std::string& modeloLocal()
    {
        static std::string s;
        return s;
    }
    static std::string& modeloDestino()
    {
        static std::string s;
        return s;
    }

    void exec(const QString& sql) { db->Execute(sql); }
    void exec(const char* sql) { db->Execute(QString::fromUtf8(sql)); }

    QString rows(const QString& sql)
    {
        db::Query q;
        q.SetDatabase(db.get());
        q.SQL().Add(sql);
        q.Open();
        QStringList out;
        for (q.First(); !q.Eof(); q.Next()) {
            QStringList campos;
            for (int i = 0; i < q.FieldCount(); ++i)
                campos << (q.Fields()[i]->IsNull() ? QStringLiteral("NULL") : q.Fields()[i]->AsString());
            out << campos.join(QLatin1Char('|'));
        }
        return out.join(QLatin1Char(';'));
    }

    // What a cancellation changes: the invoice, its transfer, the asset, the titles' receipts.
    QString estado()
    {
        return rows(QStringLiteral("SELECT situacao || '|' || NVL(observacoes_livros_fiscais, '-') FROM talvo_mat.nota_saida "
                                   "WHERE sequencial_nota_saida = 30"))
            + QStringLiteral(" T") + rows(QStringLiteral("SELECT COUNT(*) FROM talvo_mat.transferencia"))
            + QStringLiteral(" B") + rows(QStringLiteral("SELECT codigo_objeto_custo, id_local, responsavel, situacao, observacao_local "
                                                         "FROM talvo_fis.bem"))
            + QStringLiteral(" R") + rows(QStringLiteral("SELECT sequencial_titulo_receber, valor, codigo_tipo_baixa FROM "
                                                         "talvo_fin.recebimento_titulo ORDER BY 1, 2"));
    }

    QString cancelar(const QString& motivo = QStringLiteral("ERRO DE DIGITACAO"))
    {
        try {
            CancelamentoNotaAvulsa c(*db);
            c.cancelar(30, motivo, 1);
        } catch (const ui::SilentAbort&) {
            return QStringLiteral("abort");
        } catch (const std::exception& e) {
            return QString::fromUtf8(e.what());
        }
        return {};
    }

    std::string destino;
    std::unique_ptr<oracle::Connection> conexao;
    std::unique_ptr<db::Database> db;
    ui::testing::ScriptedAnswerer respostas;
};

const QString kAntes = QStringLiteral("A|- T1 B40|8|MARIA|T|EM TRANSITO R72|40|NULL");

TEST_F(NotaAvulsaCancela, OnlyAnElectronicInvoiceOfAnNFeProductionCompanyGoesToTheEmitter)
{
    struct Caso {
        int nfe, ambiente, emissor;
        const char* manual;
        int parametrosNfe;
        bool emissorCancela;
    };
    const std::vector<Caso> casos{
        {1, 1, 1, "0", 1, true},   // electronic invoice of the production company
        {1, 1, 1, "1", 1, false},  // typed on paper
        {1, 1, 1, "0", 0, false},  // the company's parameters issue no NF-e
        {1, 2, 1, "0", 1, false},  // homologation
        {0, 1, 1, "0", 1, false},
        {1, 1, 2, "0", 1, false},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(QStringLiteral("%1 %2 %3 %4 %5").arg(c.nfe).arg(c.ambiente).arg(c.emissor).arg(QString::fromLatin1(c.manual)).arg(c.parametrosNfe).toStdString());
        exec(QStringLiteral("UPDATE talvo_mat.nota_saida SET nota_manual = %1").arg(QString::fromLatin1(c.manual)));
        exec(QStringLiteral("UPDATE talvo_ven.parametros SET utiliza_nfe = %1, identificacao_ambiente_nfe = %2")
                 .arg(c.parametrosNfe)
                 .arg(c.ambiente));
        EXPECT_EQ(cancelaNoEmissor(c.nfe, c.ambiente, c.emissor, imprimeNotaAvulsaPapel(*db, 30)), c.emissorCancela);
    }
    EXPECT_EQ(imprimeNotaAvulsaPapel(*db, 999), 0) << "a note not stored";
}

TEST_F(NotaAvulsaCancela, TheInvoiceItsAssetAndItsInstructedTitlesAreCancelledTogether)
{
    EXPECT_EQ(cancelar(), QString());
    EXPECT_EQ(estado(), QStringLiteral("C|ERRO DE DIGITACAO T0 B15|3|JOAO|A|SALA 2 R71|100|9;72|40|NULL;72|60|9"));
    // the title without an instruction stays open; the other invoice's title is left alone
    EXPECT_EQ(rows(QStringLiteral("SELECT t.sequencial_titulo_receber, talvo_fin.pkg_titulo_receber.valor_aberto("
                                  "t.sequencial_titulo_receber, SYSDATE) FROM talvo_fin.titulo_receber t ORDER BY 1")),
              QStringLiteral("71|0;72|0;73|80;74|50"));
    EXPECT_EQ(rows(QStringLiteral("SELECT sequencial_titulo_receber, codigo_instrucao_cobranca FROM talvo_fin.instrucao_titulo "
                                  "WHERE codigo_instrucao_cobranca = 12 ORDER BY 1")),
              QStringLiteral("71|12;72|12"));
    EXPECT_TRUE(respostas.messages().empty());
}

TEST_F(NotaAvulsaCancela, AnEmptyReasonAndNoAssetControlAndNoLink)
{
    exec("UPDATE talvo_mat.nota_saida SET sequencial_categoria_pedido = 11");
    exec("UPDATE talvo_fis.empresa SET dblink = NULL WHERE codigo_empresa = 2");
    // with the link gone nobody looks at the destination: its note 300 does not refuse
    exec("UPDATE talvo_mat.nota_saida SET data_emissao = TO_DATE('02/03/2026', 'DD/MM/YYYY')");
    EXPECT_EQ(cancelar(QString()), QString());
    EXPECT_EQ(estado(), QStringLiteral("C|- T0 B40|8|MARIA|T|EM TRANSITO R71|100|9;72|40|NULL;72|60|9"));
}

// The cancellation above already met the destination's note 300 of another day and its
// note 301 of the same day; here the invoice is of the day note 300 was entered.
TEST_F(NotaAvulsaCancela, TheDestinationsIncomingNoteOfTheSameNumberSupplierAndDayRefuses)
{
    exec("UPDATE talvo_mat.nota_saida SET data_emissao = TO_DATE('02/03/2026', 'DD/MM/YYYY')");
    respostas.answerMessage(ui::mrOk);
    EXPECT_EQ(cancelar(), QStringLiteral("abort"));
    ASSERT_EQ(respostas.messages().size(), 1u);
    EXPECT_EQ(respostas.messages()[0].text, kRecusaDestino);
    EXPECT_EQ(respostas.messages()[0].icon, ui::MessageIcon::Error);
    EXPECT_EQ(estado(), kAntes);
    // the same note under another supplier does not refuse
    exec("UPDATE talvo_fin.cliente SET id_entidade = 56");
    EXPECT_EQ(cancelar(), QString());
    EXPECT_TRUE(estado().startsWith(QStringLiteral("C|ERRO DE DIGITACAO T0")));
}

TEST_F(NotaAvulsaCancela, ALinkNameThatIsNotAPlainKnownLinkIsRefusedBeforeAnyStatement)
{
    for (const char* nome : {"outro", "destino n, talvo_fin.cliente", "destino--", "destino@master"}) {
        SCOPED_TRACE(nome);
        exec(QStringLiteral("UPDATE talvo_fis.empresa SET dblink = '%1' WHERE codigo_empresa = 2").arg(QString::fromLatin1(nome)));
        EXPECT_EQ(cancelar(),
                  QStringLiteral("O link de banco de dados \"%1\" da empresa de destino não está configurado.")
                      .arg(QString::fromLatin1(nome)));
        EXPECT_EQ(estado(), kAntes);
    }
}

TEST_F(NotaAvulsaCancela, AFailureMidwayLeavesNothing)
{
    // an instructed title related to the invoice that is not stored fails the last step
    exec("INSERT INTO talvo_fin.relacionamento_titulo_receber (id_relacionamento_titulo_receb, sequencial_titulo_receber, "
         "sequencial_nota_saida) VALUES (99, 99, 30)");
    exec("INSERT INTO talvo_fin.instrucao_titulo (sequencial_instrucao_receber, sequencial_titulo_receber, "
         "codigo_instrucao_cobranca) VALUES (99, 99, 1)");
    EXPECT_TRUE(cancelar().contains(QStringLiteral("Título 99 não encontrado.")));
    EXPECT_EQ(estado(), kAntes);
    EXPECT_EQ(rows(QStringLiteral("SELECT COUNT(*) FROM talvo_fin.instrucao_titulo WHERE codigo_instrucao_cobranca = 12")),
              QStringLiteral("0"));
}

} // namespace
