// The move of dispatched boxes between orders over a local and a master database:
// moves on one side and across the link, boxes that find no item, the control rows,
// the checks and a failure on the master side that must leave both sides as they were.

#include "database/demo/Demo.h"
#include "database/packages/Packages.h"
#include "database/packages/server/ServerForms.h"
#include "invoicing/TransferenciaCaixas.h"
#include "edoc/U_eDocCancelamento.h"
#include "invoicing/U_ExportacaoProdutosExpedidos.h"
#include "platform/db/Database.h"
#include "platform/db/Query.h"
#include "platform/oracle/Engine.h"
#include "platform/plsql/Block.h"
#include "platform/ui/Guard.h"
#include "platform/ui/testing/ScriptedAnswerer.h"
#include "tests/platform/oracle/OracleFixture.h"
#include "tests/support/PgTestServer.h"
#include "tests/support/TestPaths.h"

#include <libpq-fe.h>

#include <QFile>

#include <gtest/gtest.h>

#include <memory>
#include <ostream>

// Runs box transfers against a local database linked to a master one and compares the stored rows
// with expected strings. SetUp seeds both sides, move() builds a request from the window's own
// list query, TransfereCaixas executes it, and rows() and controles() read back the result on
// either side. The later tests reach the same transfer through the window and through the
// cancellation interface. Dialog answers come from a ScriptedAnswerer and must be queued before
// the call that asks for them. The seeded ids are shared by the tests, so changing one seed row
// changes expected strings in several of them.
inline void PrintTo(const QString& text, std::ostream* os)
{
    *os << '"' << text.toStdString() << '"';
}

namespace talvo::test {
namespace {

using invoicing::CaixaTransferencia;
using invoicing::kLinkLocal;
using invoicing::kLinkRemoto;
using invoicing::TransferenciaCaixas;
using ui::testing::ScriptedAnswerer;

// Products 1 to 3 are cuts; 10 is a kit holding product 3 and 20 a box holding kit 10.
const char* const kDados = R"(
    INSERT INTO talvo_ven.produto (sequencial_produto, codigo_produto, descricao) VALUES (1, '12', 'PICANHA');
    INSERT INTO talvo_ven.produto (sequencial_produto, codigo_produto, descricao) VALUES (2, '13', 'ALCATRA');
    INSERT INTO talvo_ven.produto (sequencial_produto, codigo_produto, descricao) VALUES (3, '14', 'CONTRA FILE');
    INSERT INTO talvo_ven.produto (sequencial_produto, codigo_produto, descricao) VALUES (10, '90', 'KIT CHURRASCO');
    INSERT INTO talvo_ven.produto (sequencial_produto, codigo_produto, descricao) VALUES (20, '91', 'CAIXA MISTA');
    INSERT INTO talvo_ven.composicao (sequencial_produto, sequencial_produto_filho, quantidade) VALUES (10, 3, 1);
    INSERT INTO talvo_ven.composicao (sequencial_produto, sequencial_produto_filho, quantidade) VALUES (20, 10, 1);
    INSERT INTO talvo_ven.categoria_pedido (sequencial_categoria_pedido, descricao, gera_consistencia_entrada) VALUES (1, 'VENDA', 1);
    INSERT INTO talvo_fin.cliente (codigo_cliente, razao_social) VALUES (1, 'MERCADO BOM PRECO LTDA');
)";

// The local and the master database on one target: two files, or two databases of the
// PostgreSQL test server set up as setup-server sets up a plant's (with the routines'
// server forms, which the statements call with column arguments).
class TransferenciaCaixasTeste : public ::testing::TestWithParam<oracle::Target> {
protected:
    // The master is built first because the local options need its path or connection string. The
    // reference rows of kDados go into both sides, so products and their compositions have the
    // same ids across the link.
    void SetUp() override
    {
        // The requirement applies to the PostgreSQL runs alone; the file-based runs do not depend
        // on a test server.
        if (GetParam() == oracle::Target::Postgres)
            TALVO_REQUIRE_PG_TEST();
        database::registerPackages();
        plsql::install();
        const oracle::Options m = novoBanco("master");
        {
            // The block drops this direct connection before the local one is opened. From then on
            // the tests reach the master only through conexao->link.
            auto master = oracle::Connection::open(m);
            database::applySchema(*master);
            instalaFormasServidor(m);
            master->executeScript(kDados);
            // Order 500 exists on this side alone and has items for products 1 and 2, none for
            // product 3. Box CX090 is there beforehand, so a test can tell the master's own boxes
            // from the copies that arrive.
            master->executeScript(R"(
                CREATE SEQUENCE talvo_ven.sq_teste_master START WITH 1;
                INSERT INTO talvo_ven.pedido (sequencial_pedido, codigo_empresa, codigo_cliente, situacao) VALUES (500, 1, 1, 'A');
                INSERT INTO talvo_ven.item_pedido (sequencial_item_pedido, sequencial_pedido, sequencial_produto) VALUES (5001, 500, 1);
                INSERT INTO talvo_ven.item_pedido (sequencial_item_pedido, sequencial_pedido, sequencial_produto) VALUES (5002, 500, 2);
                INSERT INTO talvo_ven.item_pedido_lote (id_item_pedido_lote, sequencial_item_pedido, numero_caixa, sequencial_produto, quantidade, peso) VALUES (90, 5002, 'CX090', 2, 1, 20);
            )");
        }
        oracle::Options o = novoBanco("local");
        // One field carries both forms of address: a connection string on PostgreSQL, a file path
        // otherwise.
        o.masterPath = m.target == oracle::Target::Postgres ? m.connection : m.path;
        // On PostgreSQL the link named MASTER is put in place before the local connection opens;
        // the tests later ask for it by that same name.
        if (m.target == oracle::Target::Postgres)
            talvo::test::pgTestLinkAsOwner(o.connection, "MASTER", o.masterPath);
        // This user name is written into the control rows and into the boxes created on the
        // master, so the expected strings contain VENDAS.
        o.user = "VENDAS";
        conexao = oracle::Connection::open(o);
        database::applySchema(*conexao);
        instalaFormasServidor(o);
        conexao->executeScript(kDados);
        // Order 100 is the usual source with four boxes, order 200 the destination and order 300
        // an invoiced order (situation F) with box CX005. Order 200 has items for product 1 and
        // for box 20 but nothing for product 2, so CX003 is the box that cannot move. The source
        // items start as dispatched and the destination ones do not, which makes the change of
        // expedido visible on both.
        conexao->executeScript(R"(
            INSERT INTO talvo_ven.pedido (sequencial_pedido, codigo_empresa, codigo_cliente, situacao, sequencial_categoria_pedido) VALUES (100, 1, 1, 'A', 1);
            INSERT INTO talvo_ven.pedido (sequencial_pedido, codigo_empresa, codigo_cliente, situacao) VALUES (200, 1, 1, 'A');
            INSERT INTO talvo_ven.pedido (sequencial_pedido, codigo_empresa, codigo_cliente, situacao) VALUES (300, 1, 1, 'F');
            INSERT INTO talvo_ven.item_pedido (sequencial_item_pedido, sequencial_pedido, sequencial_produto, expedido) VALUES (1001, 100, 1, 1);
            INSERT INTO talvo_ven.item_pedido (sequencial_item_pedido, sequencial_pedido, sequencial_produto, expedido) VALUES (1002, 100, 2, 1);
            INSERT INTO talvo_ven.item_pedido (sequencial_item_pedido, sequencial_pedido, sequencial_produto, expedido) VALUES (1003, 100, 3, 1);
            INSERT INTO talvo_ven.item_pedido (sequencial_item_pedido, sequencial_pedido, sequencial_produto) VALUES (2001, 200, 1);
            INSERT INTO talvo_ven.item_pedido (sequencial_item_pedido, sequencial_pedido, sequencial_produto) VALUES (2002, 200, 20);
            INSERT INTO talvo_ven.item_pedido (sequencial_item_pedido, sequencial_pedido, sequencial_produto) VALUES (3001, 300, 1);
            INSERT INTO talvo_ven.item_pedido_lote (id_item_pedido_lote, sequencial_item_pedido, numero_caixa, sequencial_produto, quantidade, peso) VALUES (1, 1001, 'CX001', 1, 1, 10.5);
            INSERT INTO talvo_ven.item_pedido_lote (id_item_pedido_lote, sequencial_item_pedido, numero_caixa, sequencial_produto, quantidade, peso) VALUES (2, 1001, 'CX002', 1, 1, 11);
            INSERT INTO talvo_ven.item_pedido_lote (id_item_pedido_lote, sequencial_item_pedido, numero_caixa, sequencial_produto, quantidade, peso) VALUES (3, 1002, 'CX003', 2, 1, 12);
            INSERT INTO talvo_ven.item_pedido_lote (id_item_pedido_lote, sequencial_item_pedido, numero_caixa, sequencial_produto, quantidade, peso) VALUES (4, 1003, 'CX004', 3, 1, 13);
            INSERT INTO talvo_ven.item_pedido_lote (id_item_pedido_lote, sequencial_item_pedido, numero_caixa, sequencial_produto, quantidade, peso) VALUES (5, 3001, 'CX005', 1, 1, 14);
            INSERT INTO talvo_ven.consistencia_item_recepcao (id_consistencia_item_recepcao, sequencial_pedido, numero_caixa, id_item_pedido_lote) VALUES (1, 100, 'CX001', 1);
            INSERT INTO talvo_ven.consistencia_item_recepcao (id_consistencia_item_recepcao, sequencial_pedido, numero_caixa, id_item_pedido_lote) VALUES (2, 100, 'CX003', 3);
        )");
        db = std::make_unique<db::Database>();
        db->SetDatabaseName(QStringLiteral("Data_Base"));
        // The database object works on the connection that conexao still owns; it receives a plain
        // pointer, so conexao has to outlive it.
        db->adopt(conexao.get());
    }

    // Runs after each test, so a transfer that returns or throws with its transaction open fails
    // here even when the test's own checks pass.
    void TearDown() override
    {
        // db is still null when SetUp ended before creating it.
        if (db)
            EXPECT_FALSE(db->InTransaction()) << "a transaction was left open";
        // Released here while the connection it adopted still exists.
        db.reset();
    }

    // A new, empty database of the test's target.
    oracle::Options novoBanco(const std::string& nome) const
    {
        // The counter is shared by the tests of one process, so no two file databases get the same
        // name. The first file-based test gets caixas_master_1.db and caixas_local_2.db.
        static int n = 0;
        oracle::Options o;
        o.target = GetParam();
        if (o.target == oracle::Target::Postgres) {
            o.connection = pgTestDatabase();
        } else {
            o.path = tempDir() + "/caixas_" + nome + "_" + std::to_string(++n) + ".db";
            // The counter restarts with the process, so a file of the same name may remain from an
            // earlier run; without the removal the schema would be applied over old tables.
            QFile::remove(QString::fromStdString(o.path));
        }
        return o;
    }

    // Does nothing for the file target. It uses its own libpq connection because the routines are
    // sent as one script of native PostgreSQL. The return type must stay void, since ASSERT_EQ
    // leaves the function with a bare return.
    static void instalaFormasServidor(const oracle::Options& o)
    {
        if (o.target != oracle::Target::Postgres)
            return;
        std::unique_ptr<PGconn, decltype(&PQfinish)> pg(PQconnectdb(o.connection.c_str()), &PQfinish);
        // An empty processor keeps the server's notices out of the test output, where libpq would
        // print them to stderr by default.
        PQsetNoticeProcessor(pg.get(), [](void*, const char*) {}, nullptr);
        // PQexec stops at the first failing statement and returns the last result, so the one
        // status check below covers the whole script. The result is declared after the connection
        // and is therefore cleared before PQfinish runs.
        std::unique_ptr<PGresult, decltype(&PQclear)> r(PQexec(pg.get(), database::serverRoutineForms().c_str()),
                                                        &PQclear);
        ASSERT_EQ(PQresultStatus(r.get()), PGRES_COMMAND_OK) << PQresultErrorMessage(r.get());
    }

    // Rows of a statement as "a|b;c|d", on the local side or the master one.
    QString rows(const QString& sql, bool master = false)
    {
        // The link belongs to the local connection, so nothing is closed here.
        oracle::Connection* c = master ? conexao->link("MASTER") : conexao.get();
        auto st = c->prepare(sql.toStdString());
        QStringList out;
        while (st->step()) {
            QStringList cols;
            // A null column is spelled NULL to keep it apart from an empty text. A statement
            // without rows gives an empty string, which is what the checks for no control rows
            // compare with.
            for (int i = 0; i < st->columnCount(); ++i)
                cols << (st->value(i).isNull() ? QStringLiteral("NULL") : st->value(i).toString());
            out << cols.join(u'|');
        }
        return out.join(u';');
    }

    // The box list of an order as the window reads it, in its CaixaTransferencia form.
    QList<CaixaTransferencia> caixas(double pedido, bool remoto = false, QList<int> ids = {})
    {
        db::Query q;
        q.SetDatabase(db.get());
        q.SQL().Add(invoicing::SqlListaCaixas(remoto));
        q.ParamByName(QStringLiteral("sequencial_pedido"))->SetAsFloat(pedido);
        // With the code 0 the list is not narrowed to one product: order 100 gives boxes of
        // products 1, 2 and 3.
        q.ParamByName(QStringLiteral("codigo_produto"))->SetAsString(QStringLiteral("0"));
        QList<CaixaTransferencia> out;
        for (q.Open(); !q.Eof(); q.Next()) {
            CaixaTransferencia c;
            c.idItemPedidoLote = q.FieldByName(QStringLiteral("ID_ITEM_PEDIDO_LOTE"))->AsFloat();
            // An empty id list means no filter, so the whole order is taken; with {1, 3, 4} box 2
            // of order 100 is skipped.
            if (!ids.isEmpty() && !ids.contains(int(c.idItemPedidoLote)))
                continue;
            c.sequencialItemPedido = q.FieldByName(QStringLiteral("SEQUENCIAL_ITEM_PEDIDO"))->AsFloat();
            c.sequencialProdutoExpedido = q.FieldByName(QStringLiteral("PRODUTO_EXPEDIDO"))->AsFloat();
            c.numeroCaixa = q.FieldByName(QStringLiteral("NUMERO_CAIXA"))->AsString();
            c.produto = q.FieldByName(QStringLiteral("PRODUTO"))->AsString();
            out << c;
        }
        return out;
    }

    // Only builds the request; the caller hands it to TransfereCaixas. The boxes are read when
    // this is called, so a request for the way back must be built after the first transfer has
    // run. The flags not set here keep their defaults, and the tests that need them set them on
    // the returned value.
    TransferenciaCaixas move(double de, double para, QList<int> ids = {}, const QString& linkDe = kLinkLocal,
                             const QString& linkPara = kLinkLocal)
    {
        TransferenciaCaixas t;
        // The origin's link picks the query form. Both forms run on the local database object, the
        // remote one reading the master's boxes across the link.
        t.caixas = caixas(de, linkDe == kLinkRemoto, ids);
        t.pedidoOrigem = de;
        t.pedidoDestino = para;
        t.linkOrigem = linkDe;
        t.linkDestino = linkPara;
        return t;
    }

    // Moves the data set's cursor and leaves it at the end. The values keep the order of the data
    // set, so the expected lists depend on the window's own sorting.
    static QString column(db::DataSet& ds, const char* field)
    {
        QStringList out;
        for (ds.First(); !ds.Eof(); ds.Next())
            out << ds.FieldByName(QString::fromLatin1(field))->AsString();
        return out.join(u',');
    }

    // Gives box, origin order, destination order and user, as in CX001|100|200|VENDAS, sorted by
    // box number so that the order of insertion does not matter.
    QString controles()
    {
        return rows(QStringLiteral("SELECT numero_caixa, sequencial_pedido_origem, sequencial_pedido_destino, "
                                   "usuario_transferencia FROM talvo_ven.controle_etiqueta ORDER BY 1"));
    }

    // Declared before db, so that even without TearDown it would be destroyed after the object
    // that points at it.
    std::unique_ptr<oracle::Connection> conexao;
    std::unique_ptr<db::Database> db;
};

// Each test below runs once per target, with a fresh pair of databases from SetUp every time.
INSTANTIATE_TEST_SUITE_P(Alvos, TransferenciaCaixasTeste, oracle::test::allTargets(), oracle::test::TargetNames());

// Asks for boxes 1, 3 and 4 of order 100. Box 1 finds item 2001 directly, box 4 finds item 2002
// through kit 10 inside box 20, and box 3 finds nothing and stays. A box without an item does not
// stop the others.
TEST_P(TransferenciaCaixasTeste, LocalMoveFindsItemsThroughCompositionsAndListsTheBoxesLeftBehind)
{
    // The product code 13 is padded with zeros to eight digits, and a carriage return alone
    // separates the heading from the product line.
    const QString aviso = QStringLiteral("Os seguintes produtos não estão cadastrados no pedido destino e não puderam "
                                         "ser transferidos.\r00000013 - ALCATRA");
    ScriptedAnswerer respostas;
    // The notice is shown inside TransfereCaixas, so its answer has to be waiting before the call.
    respostas.answerMessage(ui::mrOk);
    // Item 1001 keeps box 2 and is recounted to 1, while item 1003 loses its only box and drops to
    // 0 and not dispatched. Item 1002 gave up nothing, so its quantity stays NULL as seeded.
    const auto r = invoicing::TransfereCaixas(move(100, 200, {1, 3, 4}));
    EXPECT_EQ(r.movidas, 2);
    EXPECT_EQ(r.naoMovidas, aviso);
    // Stops the test here when no message came, before the index below would read past the end.
    ASSERT_EQ(respostas.messages().size(), 1u);
    EXPECT_EQ(respostas.messages()[0].text, aviso);
    EXPECT_EQ(respostas.messages()[0].icon, ui::MessageIcon::Information);
    // Box 4 (product 3) lands on the item of box 20, two levels up its compositions.
    EXPECT_EQ(rows("SELECT id_item_pedido_lote, sequencial_item_pedido FROM talvo_ven.item_pedido_lote ORDER BY 1"),
              "1|2001;2|1001;3|1002;4|2002;5|3001");
    // Target items are dispatched; the source items are recalculated from the boxes left.
    EXPECT_EQ(rows("SELECT sequencial_item_pedido, expedido, quantidade_expedido FROM talvo_ven.item_pedido "
                   "WHERE sequencial_pedido IN (100, 200) ORDER BY 1"),
              "1001|1|1;1002|1|NULL;1003|0|0;2001|1|1;2002|1|1");
    // The consistency row of a moved box follows it; box 3 did not move.
    EXPECT_EQ(rows("SELECT numero_caixa, sequencial_pedido FROM talvo_ven.consistencia_item_recepcao ORDER BY 1"),
              "CX001|200;CX003|100");
    // Control rows for every box that moved, although one could not.
    EXPECT_EQ(controles(), "CX001|100|200|VENDAS;CX004|100|200|VENDAS");
}

// A control row records a box that is away from its original order. The return trip cancels the
// 100 to 200 row instead of adding a 200 to 100 one, and the third move shows that a new row can
// be written afterwards.
TEST_P(TransferenciaCaixasTeste, MovingABoxBackDeletesItsControlRowInsteadOfAddingOne)
{
    invoicing::TransfereCaixas(move(100, 200, {1}));
    EXPECT_EQ(controles(), "CX001|100|200|VENDAS");
    // The list is read from order 200 at this point, where box 1 now sits on item 2001; product 1
    // leads it back to item 1001.
    invoicing::TransfereCaixas(move(200, 100, {1}));
    EXPECT_EQ(controles(), "");
    invoicing::TransfereCaixas(move(100, 200, {1}));
    EXPECT_EQ(controles(), "CX001|100|200|VENDAS");
    EXPECT_EQ(rows("SELECT sequencial_item_pedido FROM talvo_ven.item_pedido_lote WHERE id_item_pedido_lote = 1"), "2001");
}

// Across the link a move is an insert on one side and a delete on the other, not an update of the
// item number as between two local orders.
TEST_P(TransferenciaCaixasTeste, MoveToTheMasterCopiesTheBoxesThereAndRemovesThemHere)
{
    invoicing::TransfereCaixas(move(100, 500, {1, 2}, kLinkLocal, kLinkRemoto));
    EXPECT_EQ(rows("SELECT COUNT(1) FROM talvo_ven.item_pedido_lote WHERE id_item_pedido_lote IN (1, 2)"), "0");
    // The copies are compared by box number because the master gives them ids of its own. The
    // release flag and the creation user are filled in on the copies, while CX090, seeded without
    // them, still shows NULL.
    EXPECT_EQ(rows("SELECT numero_caixa, sequencial_item_pedido, sequencial_produto, peso, liberado, usuario_criacao "
                   "FROM talvo_ven.item_pedido_lote ORDER BY numero_caixa",
                   true),
              "CX001|5001|1|10.5|1|VENDAS;CX002|5001|1|11|1|VENDAS;CX090|5002|2|20|NULL|NULL");
    // Item 5001 counts the two boxes that arrived; item 5002 received nothing and keeps its seeded
    // state, although CX090 hangs on it.
    EXPECT_EQ(rows("SELECT sequencial_item_pedido, expedido, quantidade_expedido FROM talvo_ven.item_pedido ORDER BY 1",
                   true),
              "5001|1|2;5002|0|NULL");
    // Boxes 1 and 2 were the only ones on item 1001, so the recalculation leaves it at zero and
    // not dispatched.
    EXPECT_EQ(rows("SELECT expedido, quantidade_expedido FROM talvo_ven.item_pedido WHERE sequencial_item_pedido = 1001"),
              "0|0");
    // Both connections stay in use after the transfer, so neither session may be left in
    // replication mode.
    EXPECT_FALSE(conexao->session().replicationMode);
    EXPECT_FALSE(conexao->link("MASTER")->session().replicationMode);
    EXPECT_EQ(controles(), "CX001|100|500|VENDAS;CX002|100|500|VENDAS");

    // And back from the master to a local order; the master's own box of product 2 stays.
    ScriptedAnswerer respostas;
    // Answers the notice for CX090: the empty id list takes that box along too, and order 200 has
    // no item for product 2.
    respostas.answerMessage(ui::mrOk);
    invoicing::TransfereCaixas(move(500, 200, {}, kLinkRemoto, kLinkLocal));
    EXPECT_EQ(rows("SELECT numero_caixa FROM talvo_ven.item_pedido_lote ORDER BY 1", true), "CX090");
    // Both boxes hold product 1 and land on its own item. Item 2002 gets none, as its compositions
    // lead to product 3 only.
    EXPECT_EQ(rows("SELECT numero_caixa, sequencial_item_pedido FROM talvo_ven.item_pedido_lote "
                   "WHERE sequencial_item_pedido IN (2001, 2002) ORDER BY 1"),
              "CX001|2001;CX002|2001");
}

// The first box is already copied when the second one hits the taken id, so there is work to undo
// on the master as well as here.
TEST_P(TransferenciaCaixasTeste, FailureOnTheMasterSideRollsBackBothDatabases)
{
    // The master's next box id is already taken: the second box's copy fails there.
    conexao->link("MASTER")->execute("INSERT INTO talvo_ven.item_pedido_lote (id_item_pedido_lote, sequencial_item_pedido, "
                                     "numero_caixa) VALUES (2, 5002, 'CX-OCUPA')");
    // Taken after the blocking row was inserted, so that row is part of the state the master must
    // return to.
    const QString antesLocal = rows("SELECT id_item_pedido_lote, sequencial_item_pedido FROM talvo_ven.item_pedido_lote ORDER BY 1");
    const QString antesMaster = rows("SELECT id_item_pedido_lote, numero_caixa FROM talvo_ven.item_pedido_lote ORDER BY 1", true);
    EXPECT_THROW(invoicing::TransfereCaixas(move(100, 500, {1, 2}, kLinkLocal, kLinkRemoto)), std::runtime_error);
    EXPECT_EQ(rows("SELECT id_item_pedido_lote, sequencial_item_pedido FROM talvo_ven.item_pedido_lote ORDER BY 1"),
              antesLocal);
    EXPECT_EQ(rows("SELECT id_item_pedido_lote, numero_caixa FROM talvo_ven.item_pedido_lote ORDER BY 1", true),
              antesMaster);
    EXPECT_EQ(controles(), "");
    // The replication mode has to be switched off on the error path too, on both sessions.
    EXPECT_FALSE(conexao->session().replicationMode);
    EXPECT_FALSE(conexao->link("MASTER")->session().replicationMode);
}

// Each case starts from a valid request and changes one field, so the refusal can only come from
// that field. A refusal is one error message followed by SilentAbort, before a box is touched.
TEST_P(TransferenciaCaixasTeste, ChecksRefuseWithTheirMessagesAndChangeNothing)
{
    struct Caso {
        const char* nome;
        std::function<void(TransferenciaCaixas&)> ajusta;
        QString mensagem;
    };
    // In the case of the invoiced source order the boxes still come from order 100: the number 300
    // in pedidoOrigem is enough to be refused.
    const std::vector<Caso> casos = {
        {"origin item without destination item", [](TransferenciaCaixas& t) { t.itemOrigemJanela = 1001; },
         QStringLiteral("Selecione o item de destino!")},
        {"nothing selected", [](TransferenciaCaixas& t) { t.caixas.clear(); },
         QStringLiteral("Selecione a(s) etiqueta(s) mantendo a tecla CTRL pressionada e clicando na linha desejada !")},
        {"no source order", [](TransferenciaCaixas& t) { t.pedidoOrigem = 0; },
         QStringLiteral("É necessário selecionar o pedido onde se encontram as etiquetas !")},
        {"no target order", [](TransferenciaCaixas& t) { t.pedidoDestino = 0; },
         QStringLiteral("É necessário selecionar o pedido para onde serão movidas as etiquetas !")},
        {"invoiced source order", [](TransferenciaCaixas& t) { t.pedidoOrigem = 300; },
         QStringLiteral("Não é permitido exportar caixas de Pedidos já Faturados!")},
        {"empty source list", [](TransferenciaCaixas& t) { t.listaVazia = true; },
         QStringLiteral("Nenhum Registro encontrado para transferir !")},
    };
    for (const Caso& caso : casos) {
        SCOPED_TRACE(caso.nome);
        // Built anew for each case, so the field changed by one does not carry over to the next.
        TransferenciaCaixas t = move(100, 200, {1});
        caso.ajusta(t);
        // A new answerer per case makes the message count below that of this case alone.
        ScriptedAnswerer respostas;
        respostas.answerMessage(ui::mrOk);
        EXPECT_THROW(invoicing::TransfereCaixas(t), ui::SilentAbort);
        ASSERT_EQ(respostas.messages().size(), 1u);
        EXPECT_EQ(respostas.messages()[0].text, caso.mensagem);
        EXPECT_EQ(respostas.messages()[0].icon, ui::MessageIcon::Error);
    }
    // Box 1 was in most of the refused requests and must still be on its first item.
    EXPECT_EQ(rows("SELECT sequencial_item_pedido FROM talvo_ven.item_pedido_lote WHERE id_item_pedido_lote = 1"), "1001");

    // Returns and invoice cancellations may take boxes of an invoiced order; undoing
    // with an empty list ends without a word.
    TransferenciaCaixas faturado = move(300, 200);
    // Without this flag order 300 would be refused as in the table above. With it CX005 moves to
    // item 2001, which counts as one.
    faturado.devolucao = true;
    EXPECT_EQ(invoicing::TransfereCaixas(faturado).movidas, 1);
    TransferenciaCaixas desfaz = move(100, 200, {1});
    desfaz.listaVazia = true;
    // listaVazia alone gave an error message in the table above; with this flag the same abort
    // comes without one, so no answer is queued.
    desfaz.desfazendo = true;
    EXPECT_THROW(invoicing::TransfereCaixas(desfaz), ui::SilentAbort);
}

// Drives the window without showing it, by calling the handlers that run when a field is left.
// Both orders must be accepted before the item handlers can load the box lists, and the buttons
// follow from those lists.
TEST_P(TransferenciaCaixasTeste, WindowLooksTheOrdersUpOnEitherSideAndMovesAllBoxes)
{
    invoicing::TF_ExportacaoProdutosExpedidos janela;
    // Stands for typing an order number and leaving the field; true means the origin side, false
    // the destination.
    auto sai = [&](bool origem, const char* pedido) {
        (origem ? janela.nedtPedOrigem : janela.nedtPedDestino)->setText(QString::fromLatin1(pedido));
        janela.PedidoExit(origem);
    };
    {
        ScriptedAnswerer respostas;
        // Two refusals follow, so two answers are queued. The sides word them differently: the
        // destination's text also names cancelled orders.
        respostas.answerMessage(ui::mrOk).answerMessage(ui::mrOk);
        EXPECT_THROW(sai(true, "300"), ui::SilentAbort); // invoiced
        EXPECT_THROW(sai(false, "300"), ui::SilentAbort);
        EXPECT_EQ(respostas.messages()[0].text, "Pedido Inexistente ou já Faturado!");
        EXPECT_EQ(respostas.messages()[1].text, "Pedido Inexistente, Cancelado ou já Faturado!");
    }
    // Order 500 is found only on the master, so the origin switches to the remote link. Entering
    // 100 next brings it back, which shows that the link is set again on each lookup.
    sai(true, "500");
    EXPECT_EQ(janela.Origem.link, kLinkRemoto);
    EXPECT_EQ(janela.Origem.cliente->text(), "MERCADO BOM PRECO LTDA");
    sai(true, "100");
    EXPECT_EQ(janela.Origem.link, kLinkLocal);
    {
        ScriptedAnswerer respostas;
        respostas.answerMessage(ui::mrOk);
        // The origin already holds order 100, so the same number is refused on the other side.
        EXPECT_THROW(sai(false, "100"), ui::SilentAbort);
        EXPECT_EQ(respostas.messages()[0].text, "Pedido de Origem e Destino iguais, verifique!");
    }
    sai(false, "200");
    // No item is entered, so the lists cover the whole orders: four boxes on 100 and none on 200.
    janela.ItemExit(true);
    janela.ItemExit(false);
    EXPECT_EQ(janela.Origem.caixas->RecordCount(), 4);
    EXPECT_EQ(janela.Destino.caixas->RecordCount(), 0);
    // A button that moves everything is enabled only when the list it takes from has boxes.
    EXPECT_TRUE(janela.btnOrigemDestinoTodos->isEnabled());
    EXPECT_FALSE(janela.btnDestinoOrigemTodos->isEnabled());

    ScriptedAnswerer respostas;
    // The answers are used in this order: yes to the confirmation, then OK to the notice about
    // CX003.
    respostas.answerMessage(ui::mrYes).answerMessage(ui::mrOk);
    janela.btnOrigemDestinoTodos->Click();
    EXPECT_EQ(respostas.messages()[0].text,
              "Deseja transferir todas caixas e atualizar as quantidades dos itens de pedido origem/destino ?");
    EXPECT_EQ(respostas.messages()[0].caption, ".:: Confirmação ::.");
    EXPECT_EQ(respostas.messages()[1].text, "Os seguintes produtos não estão cadastrados no pedido destino e não "
                                            "puderam ser transferidos.\r00000013 - ALCATRA");
    // Both lists were read again after the move, so the window shows the stored state without the
    // fields being left once more.
    EXPECT_EQ(column(*janela.Origem.caixas, "NUMERO_CAIXA"), "CX003");
    EXPECT_EQ(column(*janela.Destino.caixas, "NUMERO_CAIXA"), "CX001,CX002,CX004");
    EXPECT_TRUE(janela.btnDestinoOrigem->isEnabled());
}

TEST_P(TransferenciaCaixasTeste, InvoiceCancellationMovesEverythingAtOnceAndTheUndoMovesItBack)
{
    invoicing::TF_ExportacaoProdutosExpedidos janela;
    ScriptedAnswerer respostas;
    // Registered before the call below, because that call opens the window modally and returns
    // only after it is closed.
    respostas.driveModal<invoicing::TF_ExportacaoProdutosExpedidos>([&](invoicing::TF_ExportacaoProdutosExpedidos& w) {
        // Shown read-only, the invoiced order's box already moved.
        EXPECT_FALSE(w.nedtPedOrigem->isEnabled());
        // Disabled although the destination list has a box, unlike in the normal use of the
        // window.
        EXPECT_FALSE(w.btnDestinoOrigemTodos->isEnabled());
        EXPECT_EQ(column(*w.Destino.caixas, "NUMERO_CAIXA"), "CX005");
        w.close();
    });
    // Order 300 is invoiced, yet this path moves its box without a message, and does so before the
    // window appears.
    janela.SetarPedidoOrigemDestino(300, 200);
    EXPECT_TRUE(janela.vFinalizadaTransferencia);
    EXPECT_EQ(respostas.messages().size(), 0u);
    EXPECT_EQ(rows("SELECT sequencial_item_pedido FROM talvo_ven.item_pedido_lote WHERE id_item_pedido_lote = 5"), "2001");
    EXPECT_EQ(controles(), "CX005|300|200|VENDAS");

    invoicing::TF_ExportacaoProdutosExpedidos desfaz;
    // The orders are given in the same sequence as for the transfer; the boxes travel from the
    // second back to the first.
    EXPECT_TRUE(desfaz.DesfazerTransferenciaPedidoOrigemDestino(300, 200));
    EXPECT_EQ(rows("SELECT sequencial_item_pedido FROM talvo_ven.item_pedido_lote WHERE id_item_pedido_lote = 5"), "3001");
    // The way back removed the control row, as it does for an ordinary move.
    EXPECT_EQ(controles(), "");
    // Nothing left on the destination: the undo has nothing to do and says nothing.
    invoicing::TF_ExportacaoProdutosExpedidos outra;
    EXPECT_TRUE(outra.DesfazerTransferenciaPedidoOrigemDestino(300, 200));
    EXPECT_EQ(respostas.messages().size(), 0u);
}

// The electronic-document cancellation reaches the same window through the interface
// this unit registers, the window held in the unit's global while it lives.
TEST_P(TransferenciaCaixasTeste, CancellationDialogReachesTheWindowThroughItsInterface)
{
    // The factory is called below, so the test stops here if nothing has been registered.
    ASSERT_TRUE(edoc::criarTransferenciaExpedicao());
    ScriptedAnswerer respostas;
    respostas.driveModal<invoicing::TF_ExportacaoProdutosExpedidos>([&](invoicing::TF_ExportacaoProdutosExpedidos& w) {
        EXPECT_EQ(invoicing::F_ExportacaoProdutosExpedidos, &w);
        w.close();
    });
    {
        // The block ends the object's life, and with it the window's; the check after it expects
        // the global to be null again.
        auto t = edoc::criarTransferenciaExpedicao()(nullptr);
        t->SetarPedidoOrigemDestino(300, 200);
        EXPECT_TRUE(t->vFinalizadaTransferencia());
        EXPECT_EQ(controles(), "CX005|300|200|VENDAS");
    }
    EXPECT_EQ(invoicing::F_ExportacaoProdutosExpedidos, nullptr);
    // A second object undoes what the first one did, so the undo works from the stored rows and
    // not from anything kept in the window.
    auto desfaz = edoc::criarTransferenciaExpedicao()(nullptr);
    EXPECT_TRUE(desfaz->DesfazerTransferenciaPedidoOrigemDestino(300, 200));
    EXPECT_EQ(controles(), "");
}

// This refusal is a false return with one message, not a SilentAbort as in the checks of
// TransfereCaixas, and the box stays where it is.
TEST_P(TransferenciaCaixasTeste, UndoRefusesWhileACompositeOrderStillHasBoxesOnTheDestination)
{
    // The flag on product 1 is what sets this case apart from the undo that succeeds above; the
    // transfer itself still goes through with it.
    conexao->execute("UPDATE talvo_ven.produto SET romaneio_composicao = 1 WHERE sequencial_produto = 1");
    invoicing::TransfereCaixas(move(100, 200, {1}));
    invoicing::TF_ExportacaoProdutosExpedidos janela;
    ScriptedAnswerer respostas;
    respostas.answerMessage(ui::mrOk);
    EXPECT_FALSE(janela.DesfazerTransferenciaPedidoOrigemDestino(100, 200));
    ASSERT_EQ(respostas.messages().size(), 1u);
    EXPECT_EQ(respostas.messages()[0].text,
              "Não é possível prosseguir com o Cancelamento porque restaram itens da expedição pra serem transferidos "
              "para o Pedido de Destino! Por favor, clique novamente em \"Transferência Expedição\" de todos os "
              "Pedidos de Destino");
    EXPECT_EQ(rows("SELECT sequencial_item_pedido FROM talvo_ven.item_pedido_lote WHERE id_item_pedido_lote = 1"), "2001");
}

} // namespace
} // namespace talvo::test
