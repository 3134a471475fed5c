// The NF-e rebuilt from its source note by the EPEC list's regeneration, on each target:
// the header and the lines each origin gives, the rows of other notes and of an NF-e typed
// in itself left as they were, the links from the items to their lines, and the failures.

#include "database/demo/Demo.h"
#include "database/packages/Packages.h"
#include "database/packages/server/ServerForms.h"
#include "edoc/U_eDocContingenciaEPEC.h"
#include "platform/db/Database.h"
#include "platform/db/Query.h"
#include "platform/oracle/Engine.h"
#include "platform/plsql/Block.h"
#include "tests/platform/oracle/OracleFixture.h"
#include "tests/support/PgTestServer.h"
#include "tests/support/TestPaths.h"

#include <libpq-fe.h>

#include <QFile>

#include <gtest/gtest.h>

#include <memory>

namespace talvo::test {
namespace {

// Sources of every origin, each NF-e with a header and a line left from before.
// Outgoing note 902 and incoming note 902 share their key: only the origin tells them apart.
const char* const kFontes = R"(
    INSERT INTO talvo_ven.entidade (id_entidade, codigo_entidade, nome) VALUES (50, 500, 'FRIGORIFICO DESTINO LTDA');
    INSERT INTO talvo_ven.entidade (id_entidade, codigo_entidade, nome) VALUES (60, 600, 'PECUARIA BOA VISTA');
    INSERT INTO talvo_fin.cliente (codigo_cliente, id_entidade, razao_social) VALUES (1, 50, 'FRIGORIFICO DESTINO LTDA');
    INSERT INTO talvo_mat.fornecedor (codigo_fornecedor, id_entidade, razao_social) VALUES (7, 60, 'PECUARIA BOA VISTA');
    INSERT INTO talvo_fis.classificacao_fiscal (id_classificacao_fiscal, codigo_ncm) VALUES (1, '02013000');
    INSERT INTO talvo_ven.produto (sequencial_produto, codigo_produto, descricao, descricao_faturamento, codigo_unidade_medida, id_classificacao_fiscal) VALUES (1, '12', 'PICANHA', 'PICANHA BOVINA RESFRIADA', 'KG', 1);
    INSERT INTO talvo_mat.material (codigo_material, descricao, id_classificacao_fiscal) VALUES (5, 'SAL MINERAL', 1);
    INSERT INTO talvo_pec.especie_gado (id_especie_gado, descricao, unidade) VALUES (3, 'BOI GORDO', NULL);

    INSERT INTO talvo_mat.nota_saida (sequencial_nota_saida, nota_saida, codigo_empresa, codigo_cliente, valor_total, sequencial_transportadora, sequencial_categoria_pedido, data_saida) VALUES (901, 30, 1, 1, 350.00, 3, 2, TO_DATE('16/12/2026 11:00', 'DD/MM/YYYY HH24:MI'));
    INSERT INTO talvo_ven.item_saida_produto (id_item_saida_produto, sequencial_nota_saida, sequencial_produto, tipo_unidade_medida, peso, quantidade, valor_unitario, codigo_natureza_operacao, codigo_situacao_tributaria, aliquota_icms, base_calculo, valor_icms) VALUES (91, 901, 1, 'P', 10, 1, 20, 5101, '000', 12, 200, 24);
    INSERT INTO talvo_ven.item_saida_produto (id_item_saida_produto, sequencial_nota_saida, sequencial_produto, tipo_unidade_medida, peso, quantidade, valor_unitario, codigo_natureza_operacao, codigo_situacao_tributaria, id_item_nota) VALUES (92, 901, 1, 'U', 99, 5, 30, 5101, '040', 5001);
    INSERT INTO talvo_mat.nota_saida (sequencial_nota_saida, nota_saida, codigo_empresa, codigo_cliente, valor_total) VALUES (902, 31, 1, 1, 60.00);
    INSERT INTO talvo_ven.item_saida_produto (id_item_saida_produto, sequencial_nota_saida, sequencial_produto, tipo_unidade_medida, quantidade, valor_unitario) VALUES (93, 902, 1, 'U', 2, 30);

    INSERT INTO talvo_mat.nota_entrada (sequencial_nota_entrada, codigo_empresa, codigo_fornecedor, valor_total, data_entrada, sequencial_categoria_entrada) VALUES (902, 1, 7, 80.00, TO_DATE('15/12/2026', 'DD/MM/YYYY'), 4);
    INSERT INTO talvo_mat.item_entrada (sequencial_item_entrada, sequencial_nota_entrada, codigo_material, codigo_unidade_medida, quantidade, valor_unitario, valor_total, codigo_natureza_operacao, codigo_situacao_tributaria) VALUES (81, 902, 5, 'SC', 4, 20, 80, 1102, '090');

    INSERT INTO talvo_mat.nota_saida (sequencial_nota_saida, nota_saida, codigo_empresa, codigo_fornecedor, valor_total) VALUES (906, 32, 1, 7, 30.00);
    INSERT INTO talvo_mat.nota_devolucao (sequencial_nota_devolucao, sequencial_nota_saida, codigo_fornecedor) VALUES (61, 906, 7);
    INSERT INTO talvo_mat.entrada_nota_devolucao (sequencial_nota_devolucao, sequencial_nota_entrada) VALUES (61, 62);
    INSERT INTO talvo_pec.item_nota_devolucao (id_item, sequencial_nota_devolucao, sequencial_nota_entrada, descricao, unidade, quantidade, valor_unitario, valor_total, codigo_natureza_operacao, codigo_situacao_tributaria) VALUES (71, 61, 62, 'COURO SALGADO', 'UN', 2, 15, 30, 5202, '000');

    INSERT INTO talvo_mat.nota_entrada (sequencial_nota_entrada, codigo_empresa, codigo_fornecedor, valor_total) VALUES (907, 1, 7, 9150.00);
    INSERT INTO talvo_pec.item_especie_nota (id_item_especie_nota, sequencial_nota_entrada, id_especie_gado, quantidade, valor_unitario, valor_total, codigo_situacao_tributaria) VALUES (41, 907, 3, 3, 3000, 9000, '041');
    INSERT INTO talvo_pec.item_descricao_nota (id_item_descricao_nota, sequencial_nota_entrada, descricao, quantidade, valor_unitario, valor_total) VALUES (42, 907, 'GTA 123456', 1, 150, 150);

    INSERT INTO talvo_mat.nota_entrada (sequencial_nota_entrada, codigo_empresa, codigo_cliente, valor_total) VALUES (909, 1, 1, 50.00);
    INSERT INTO talvo_ven.devolucao_cliente (id_devolucao_cliente, sequencial_nota_entrada, codigo_cliente) VALUES (11, 909, 1);
    INSERT INTO talvo_ven.devolucao_cliente_nota (id_devolucao_cliente_nota, id_devolucao_cliente, sequencial_nota_saida) VALUES (12, 11, 901);
    INSERT INTO talvo_ven.devolucao_cliente_item (id_devolucao_cliente_item, id_devolucao_cliente_nota, sequencial_produto, peso, valor_unitario, codigo_natureza_operacao, codigo_situacao_tributaria) VALUES (13, 12, 1, 2, 25, 1202, '000');

    INSERT INTO talvo_nfe.nota_fiscal (id_nota_fiscal, codigo_empresa, origem, sequencial_nota, tipo_documento, serie, numero_documento, situacao, forma_emissao, nome_dest, valor_total, chave_acesso, data_emissao) VALUES (701, 1, 'F', 901, 1, '1', 30, 'R', '4', 'ANTIGO', 100, '35261212345678000195550010000000304000000708', TO_DATE('16/12/2026 10:00', 'DD/MM/YYYY HH24:MI'));
    INSERT INTO talvo_nfe.nota_fiscal (id_nota_fiscal, codigo_empresa, origem, sequencial_nota, tipo_documento, serie, numero_documento, situacao, forma_emissao, valor_total) VALUES (702, 1, 'ES', 902, 0, '1', 31, 'P', '4', 1);
    INSERT INTO talvo_nfe.nota_fiscal (id_nota_fiscal, codigo_empresa, origem, sequencial_nota, tipo_documento, serie, numero_documento, situacao, forma_emissao, valor_total) VALUES (703, 1, 'F', 902, 1, '1', 31, 'P', '4', 60);
    INSERT INTO talvo_nfe.nota_fiscal (id_nota_fiscal, codigo_empresa, origem, sequencial_nota, tipo_documento, serie, numero_documento, situacao, forma_emissao, valor_total) VALUES (706, 1, 'DE', 906, 1, '1', 32, 'P', '4', 1);
    INSERT INTO talvo_nfe.nota_fiscal (id_nota_fiscal, codigo_empresa, origem, sequencial_nota, tipo_documento, serie, numero_documento, situacao, forma_emissao, valor_total) VALUES (707, 1, 'FE', 907, 0, '1', 33, 'P', '4', 1);
    INSERT INTO talvo_nfe.nota_fiscal (id_nota_fiscal, codigo_empresa, origem, sequencial_nota, tipo_documento, serie, numero_documento, situacao, forma_emissao, nome_dest, valor_total) VALUES (708, 1, 'NS', NULL, 1, '1', 34, 'R', '4', 'DIGITADA', 75);
    INSERT INTO talvo_nfe.nota_fiscal (id_nota_fiscal, codigo_empresa, origem, sequencial_nota, tipo_documento, serie, numero_documento, situacao, forma_emissao, valor_total) VALUES (709, 1, 'DS', 909, 0, '1', 35, 'P', '4', 1);
    INSERT INTO talvo_nfe.nota_fiscal (id_nota_fiscal, codigo_empresa, origem, sequencial_nota, tipo_documento, serie, numero_documento, situacao, forma_emissao, valor_total) VALUES (710, 1, 'F', 910, 1, '1', 36, 'P', '4', 1);
    INSERT INTO talvo_mat.nota_saida (sequencial_nota_saida, nota_saida, codigo_empresa, codigo_cliente, valor_total) VALUES (911, 37, 1, 1, 40.00);
    INSERT INTO talvo_ven.item_saida_produto (id_item_saida_produto, sequencial_nota_saida, sequencial_produto, tipo_unidade_medida, quantidade, valor_unitario) VALUES (94, 911, 999, 'U', 1, 40);
    INSERT INTO talvo_nfe.nota_fiscal (id_nota_fiscal, codigo_empresa, origem, sequencial_nota, tipo_documento, serie, numero_documento, situacao, forma_emissao, valor_total) VALUES (711, 1, 'F', 911, 1, '1', 37, 'P', '4', 1);
    INSERT INTO talvo_nfe.item_nota (id_item_nota, id_nota_fiscal, codigo_produto, quantidade, valor_total) VALUES (5005, 711, '99', 1, 40);
    INSERT INTO talvo_mat.nota_saida (sequencial_nota_saida, nota_saida, codigo_empresa, codigo_cliente, valor_total) VALUES (913, 38, 1, 1, 45.00);
    INSERT INTO talvo_ven.item_saida_produto (id_item_saida_produto, sequencial_nota_saida, sequencial_produto, tipo_unidade_medida, quantidade, valor_unitario) VALUES (95, 913, 1, 'U', 3, 15);
    INSERT INTO talvo_nfe.nota_fiscal (id_nota_fiscal, codigo_empresa, origem, sequencial_nota, tipo_documento, serie, numero_documento, situacao, forma_emissao, valor_total) VALUES (712, 1, 'NS', 913, 1, '1', 38, 'R', '4', 1);
    INSERT INTO talvo_mat.nota_entrada (sequencial_nota_entrada, codigo_empresa, codigo_fornecedor, valor_total) VALUES (914, 1, 7, 40.00);
    INSERT INTO talvo_mat.item_entrada (sequencial_item_entrada, sequencial_nota_entrada, codigo_material, codigo_unidade_medida, quantidade, valor_unitario, valor_total, codigo_natureza_operacao, codigo_situacao_tributaria) VALUES (82, 914, 5, 'SC', 2, 20, 40, 1102, '090');
    INSERT INTO talvo_nfe.nota_fiscal (id_nota_fiscal, codigo_empresa, origem, sequencial_nota, tipo_documento, serie, numero_documento, situacao, forma_emissao, valor_total) VALUES (713, 1, 'NE', 914, 0, '1', 39, 'P', '4', 1);
    INSERT INTO talvo_nfe.item_nota (id_item_nota, id_nota_fiscal, codigo_produto, quantidade, valor_total) VALUES (5007, 713, 'VELHO', 1, 1);
    INSERT INTO talvo_nfe.item_nota (id_item_nota, id_nota_fiscal, codigo_produto, quantidade, valor_total) VALUES (5006, 712, '55', 1, 40);
    INSERT INTO talvo_nfe.item_nota (id_item_nota, id_nota_fiscal, codigo_produto, quantidade, valor_total) VALUES (5001, 701, '12', 1, 100);
    INSERT INTO talvo_nfe.item_nota (id_item_nota, id_nota_fiscal, codigo_produto, quantidade, valor_total) VALUES (5002, 703, '12', 2, 60);
    INSERT INTO talvo_nfe.item_nota (id_item_nota, id_nota_fiscal, codigo_produto, quantidade, valor_total) VALUES (5003, 708, '77', 1, 75);
    INSERT INTO talvo_nfe.item_nota (id_item_nota, id_nota_fiscal, codigo_produto, quantidade, valor_total) VALUES (5004, 702, 'VELHO', 1, 1);
)";

// Parameterised by database target. SetUp builds a fresh set of sources and commits it, a test
// then runs either lista->regeraNFe or a PL/SQL block straight on conexao, and rows, linhas and
// cabecalho turn the tables into text to compare. The window's database object and these helpers
// share one connection, so a test sees uncommitted work too, and a rollback on conexao takes it
// back for both sides.
class RegeneracaoNFe : public ::testing::TestWithParam<oracle::Target> {
protected:
    // The order matters: packages and the PL/SQL runner are registered before the connection
    // opens, the schema goes in before the server routines and the sources that need its tables,
    // and the list is made last, when a database named Data_Base exists.
    void SetUp() override
    {
        if (GetParam() == oracle::Target::Postgres) {
            TALVO_REQUIRE_PG_TEST();
        }
        database::registerPackages();
        plsql::install();
        // Counts the databases made in this process, so two tests in one run never open the same
        // file.
        static int n = 0;
        oracle::Options o;
        o.target = GetParam();
        if (o.target == oracle::Target::Postgres) {
            o.connection = pgTestDatabase();
        } else {
            // The counter starts again at 1 in each process, so a file of the same name may remain
            // from an earlier run. It is removed before the open, or the schema and the fixed ids
            // of kFontes would meet rows already there.
            o.path = tempDir() + "/regeneracao_nfe_" + std::to_string(++n) + ".db";
            QFile::remove(QString::fromStdString(o.path));
        }
        conexao = oracle::Connection::open(o);
        database::applySchema(*conexao);
        if (o.target == oracle::Target::Postgres) {
            // A second, plain libpq connection used just to load the server routines; PQfinish
            // closes it at the end of this block, after the result declared below it has been
            // cleared.
            std::unique_ptr<PGconn, decltype(&PQfinish)> pg(PQconnectdb(o.connection.c_str()), &PQfinish);
            // libpq prints notices to stderr by default; the empty processor keeps them out of the
            // test output.
            PQsetNoticeProcessor(pg.get(), [](void*, const char*) {}, nullptr);
            // PQexec takes the whole text of several statements at once, stops at the first one
            // that fails and returns the last result, so a single status stands for the entire
            // load.
            std::unique_ptr<PGresult, decltype(&PQclear)> r(PQexec(pg.get(), database::serverRoutineForms().c_str()),
                                                            &PQclear);
            // A failed connection ends here too, since PQresultStatus reads a null result as a
            // fatal error. The assertion leaves SetUp at this point with db still null; the test
            // body is then skipped, but TearDown still runs.
            ASSERT_EQ(PQresultStatus(r.get()), PGRES_COMMAND_OK) << PQresultErrorMessage(r.get());
        }
        conexao->executeScript(kFontes);
        // Makes the sources the state that later rollbacks return to. Without the commit, the
        // rollback at the end of a failure case would take the sources away with it.
        conexao->commit();
        db = std::make_unique<db::Database>();
        db->SetDatabaseName(QStringLiteral("Data_Base"));
        // Only a raw pointer is handed over: conexao stays the owner and has to outlive db.
        db->adopt(conexao.get());
        lista = std::make_unique<edoc::TF_eDocContingenciaEPEC>();
    }

    // Runs even when SetUp stopped early, hence the test for a null db. The list is released
    // before the database it works on, and the connection goes last, with the fixture.
    void TearDown() override
    {
        lista.reset();
        if (db) {
            // Every test must end with its work committed or rolled back. Those that run blocks
            // directly on conexao roll back themselves; after regeraNFe this shows whether the
            // regeneration closed its own transaction.
            EXPECT_FALSE(db->InTransaction()) << "a transaction was left open";
        }
        db.reset();
    }

    // Joins the columns with | and the rows with ;, so two rows of two columns read as
    // 91|200;92|150. A query without rows gives an empty string, and a null column shows as NULL,
    // which keeps it apart from an empty text or a zero.
    QString rows(const QString& sql)
    {
        auto st = conexao->prepare(sql.toStdString());
        QStringList out;
        while (st->step()) {
            QStringList cols;
            for (int i = 0; i < st->columnCount(); ++i)
                cols << oracle::test::show(st->value(i));
            out << cols.join(u'|');
        }
        return out.join(u';');
    }

    // Line ids are left out because a rebuilt line gets a new one. The order comes from
    // valor_total instead, so the lines of one note need different totals for a stable text: 200
    // and 150 for note 701, 9000 and 150 for note 707.
    QString linhas(int idNota)
    {
        return rows(QStringLiteral("SELECT codigo_produto, codigo_material, descricao, unidade_medida, quantidade, valor_unitario,"
                                   " valor_total, cfop, cst_icms, aliquota_icms, base_calculo_icms, valor_icms, codigo_ncm"
                                   " FROM talvo_nfe.item_nota WHERE id_nota_fiscal = %1 ORDER BY valor_total DESC")
                        .arg(idNota));
    }

    // Mixes columns the regeneration fills from the source (addressee, carrier, category, total,
    // date) with ones it has to keep (number, series, form of emission, situation). TO_CHAR fixes
    // the date's format, so one expected text serves each target.
    QString cabecalho(int idNota)
    {
        return rows(QStringLiteral("SELECT id_entidade_dest, nome_dest, sequencial_transportadora, categoria, valor_total,"
                                   " TO_CHAR(data_saida_entrada, 'DD/MM/YYYY HH24:MI'), numero_documento, serie, forma_emissao,"
                                   " situacao FROM talvo_nfe.nota_fiscal WHERE id_nota_fiscal = %1")
                        .arg(idNota));
    }

    // The session's replication flag. The tests want it off after a regeneration, whether that
    // ended normally or with an exception, because the session lives on and later work would run
    // under a flag left on.
    bool replicacao() { return conexao->session().replicationMode; }

    // Members are destroyed in reverse order, so conexao has to stay declared first: db holds a
    // pointer to it, and lista works through db.
    std::unique_ptr<oracle::Connection> conexao;
    std::unique_ptr<db::Database> db;
    std::unique_ptr<edoc::TF_eDocContingenciaEPEC> lista;
};

// Runs each test once per target against the same literal texts, so numbers must come out alike
// everywhere: 350.00 is expected as 350 and tax code '040' as 40.
INSTANTIATE_TEST_SUITE_P(Alvos, RegeneracaoNFe, oracle::test::allTargets(), oracle::test::TargetNames());

TEST_P(RegeneracaoNFe, CadaOrigemRefazCabecalhoELinhasDaSuaNotaDeOrigem)
{
    // One case per origin, plus notes 712 (NS) and 713 (NE), which have a source note of their
    // own. Case 702 also proves the choice by origin: its key 902 exists as an outgoing note of 60
    // and an incoming one of 80, and ES must give 80 and the supplier's entity.
    const struct {
        int nota;
        // In the order of cabecalho's columns. For 701 the old addressee and the total of 100 give
        // way to the source's name and 350, while number 30, series 1, form 4 and situation R
        // remain. The addressee comes through the customer or the supplier of the source note:
        // customer 1 leads to entity 50, supplier 7 to entity 60.
        const char* cabecalho;
        // The quantity depends on the item's unit type. Item 91 is of type P and takes its weight,
        // 10 x 20 = 200; item 92 is of type U and takes its count, 5 x 30 = 150, ignoring the
        // weight of 99. The customer's return behind 709 also goes by weight, 2 x 25 = 50. A
        // cattle species with no unit, as in 707, gets CB.
        const char* linhas;
    } casos[] = {
        {701, "50|FRIGORIFICO DESTINO LTDA|3|2|350|16/12/2026 11:00|30|1|4|R",
         "12|NULL|PICANHA BOVINA RESFRIADA|KG|10|20|200|5101|0|12|200|24|02013000;"
         "12|NULL|PICANHA BOVINA RESFRIADA|KG|5|30|150|5101|40|NULL|NULL|NULL|02013000"},
        {702, "60|PECUARIA BOA VISTA|NULL|4|80|15/12/2026 00:00|31|1|4|P",
         "NULL|5|SAL MINERAL|SC|4|20|80|1102|90|NULL|NULL|NULL|02013000"},
        {706, "60|PECUARIA BOA VISTA|NULL|NULL|30|NULL|32|1|4|P",
         "NULL|NULL|COURO SALGADO|UN|2|15|30|5202|0|NULL|NULL|NULL|NULL"},
        {707, "60|PECUARIA BOA VISTA|NULL|NULL|9150|NULL|33|1|4|P",
         "3|NULL|BOI GORDO|CB|3|3000|9000|NULL|41|NULL|NULL|NULL|NULL;"
         "NULL|NULL|GTA 123456|NULL|1|150|150|NULL|NULL|NULL|NULL|NULL|NULL"},
        {709, "50|FRIGORIFICO DESTINO LTDA|NULL|NULL|50|NULL|35|1|4|P",
         "12|NULL|PICANHA BOVINA RESFRIADA|KG|2|25|50|1202|0|NULL|NULL|NULL|02013000"},
        // Kept as an outgoing and an incoming NF-e: their lines from the sources of that side.
        {712, "50|FRIGORIFICO DESTINO LTDA|NULL|NULL|45|NULL|38|1|4|R",
         "12|NULL|PICANHA BOVINA RESFRIADA|KG|3|15|45|NULL|NULL|NULL|NULL|NULL|02013000"},
        {713, "60|PECUARIA BOA VISTA|NULL|NULL|40|NULL|39|1|4|P", "NULL|5|SAL MINERAL|SC|2|20|40|1102|90|NULL|NULL|NULL|02013000"},
    };
    // All cases run on the same database with no reset between them, so the checks after the loop
    // see the combined effect of seven regenerations.
    for (const auto& caso : casos) {
        SCOPED_TRACE(caso.nota);
        lista->regeraNFe(caso.nota);
        EXPECT_EQ(cabecalho(caso.nota), QString::fromUtf8(caso.cabecalho));
        EXPECT_EQ(linhas(caso.nota), QString::fromUtf8(caso.linhas));
        // Checked inside the loop, so that the trace names the note that left the flag on.
        EXPECT_FALSE(replicacao());
    }
    // The key, and the lines of the other notes, stay as they were.
    EXPECT_EQ(rows(QStringLiteral("SELECT chave_acesso FROM talvo_nfe.nota_fiscal WHERE id_nota_fiscal = 701")),
              QStringLiteral("35261212345678000195550010000000304000000708"));
    EXPECT_EQ(rows(QStringLiteral("SELECT id_item_nota, id_nota_fiscal FROM talvo_nfe.item_nota"
                                  " WHERE id_item_nota < 10000 ORDER BY 1")),
              QStringLiteral("5002|703;5003|708;5005|711"));
    // The outgoing items name their new lines; the item of the other note names none.
    EXPECT_EQ(rows(QStringLiteral("SELECT i.id_item_saida_produto, n.valor_total FROM talvo_ven.item_saida_produto i"
                                  " LEFT JOIN talvo_nfe.item_nota n ON n.id_item_nota = i.id_item_nota ORDER BY 1")),
              QStringLiteral("91|200;92|150;93|NULL;94|NULL;95|45"));
}

// Regenerating has to replace, not add: the second run must find and remove the lines the first
// one made, whose ids are no longer those of kFontes.
TEST_P(RegeneracaoNFe, DuasRegeneracoesDeixamAsMesmasLinhas)
{
    lista->regeraNFe(701);
    // Taken after the first run, so it holds rebuilt lines and not the line of 100 that kFontes
    // left.
    const QString primeira = linhas(701);
    lista->regeraNFe(701);
    EXPECT_EQ(linhas(701), primeira);
    EXPECT_EQ(rows(QStringLiteral("SELECT COUNT(*) FROM talvo_nfe.item_nota WHERE id_nota_fiscal = 701")), QStringLiteral("2"));
}

// Note 708 has origin NS like note 712, but its sequencial_nota is null, so there is no source to
// rebuild from. The regeneration must then pass over it without an exception, instead of deleting
// lines it could not make again.
TEST_P(RegeneracaoNFe, NFeDigitadaNelaMesmaFicaComoEstava)
{
    const QString antes = cabecalho(708);
    lista->regeraNFe(708);
    EXPECT_EQ(cabecalho(708), antes);
    EXPECT_EQ(linhas(708), QStringLiteral("77|NULL|NULL|NULL|1|NULL|75|NULL|NULL|NULL|NULL|NULL|NULL"));
}

TEST_P(RegeneracaoNFe, UmItemSozinhoTrocaSuaLinhaEmVezDeSomarOutra)
{
    conexao->executeScript("BEGIN talvo_nfe.pkg_item_nota.gerar_item_nfe(92, 'F', 1); END;");
    EXPECT_EQ(rows(QStringLiteral("SELECT COUNT(*) FROM talvo_nfe.item_nota WHERE id_item_nota = 5001")), QStringLiteral("0"));
    // A single line is right here: item 91 belongs to the same note but was not asked for, so its
    // line of 200 does not appear. With the old line kept there would be two, of 150 and 100.
    EXPECT_EQ(linhas(701), QStringLiteral("12|NULL|PICANHA BOVINA RESFRIADA|KG|5|30|150|5101|40|NULL|NULL|NULL|02013000"));
    // Nothing here commits the block's work, and TearDown rejects an open transaction.
    conexao->rollback();
}

// Covers the two ways a note can fail to be found, which have different messages: 910 has an NF-e
// but no source note, while 907 has a source note but no NF-e of origin ES, since its own is kept
// under FE. Unknown origins and unmatched items follow.
TEST_P(RegeneracaoNFe, FalhasDizemOQueFaltouENadaMuda)
{
    const struct {
        const char* bloco;
        const char* mensagem;
    } casos[] = {
        {"BEGIN talvo_nfe.pkg_nota_fiscal.gerar_nfe(910, 'F', 1); END;", "Nota de origem 910 (origem F) não encontrada."},
        {"BEGIN talvo_nfe.pkg_nota_fiscal.gerar_nfe(907, 'ES', 1); END;",
         "Nota fiscal eletrônica da nota 907 (origem ES) não encontrada."},
        {"BEGIN talvo_nfe.pkg_nota_fiscal.gerar_nfe(901, 'XX', 1); END;", "Origem de nota fiscal desconhecida: XX."},
        {"BEGIN talvo_nfe.pkg_item_nota.gerar_item_nfe(999, 'F', 1); END;", "Item 999 da origem F não encontrado."},
        // item 91 is of a note without an NF-e kept as an outgoing note
        {"BEGIN talvo_nfe.pkg_item_nota.gerar_item_nfe(91, 'NS', 1); END;", "Item 91 da origem NS não encontrado."},
        {"BEGIN talvo_nfe.pkg_item_nota.gerar_item_nfe(91, 'XX', 1); END;", "Origem de nota fiscal desconhecida: XX."},
    };
    for (const auto& caso : casos) {
        SCOPED_TRACE(caso.bloco);
        try {
            conexao->executeScript(caso.bloco);
            // ADD_FAILURE records the failure without throwing, so the catch below cannot swallow
            // it.
            ADD_FAILURE() << "no failure";
        } catch (const std::exception& e) {
            // Searches for the message inside the error text instead of comparing the whole, so
            // text around it does not matter.
            EXPECT_NE(QString::fromUtf8(e.what()).indexOf(QString::fromUtf8(caso.mensagem)), -1) << e.what();
        }
        // Each case starts from the committed sources. On PostgreSQL a failed statement also
        // blocks the transaction until it is rolled back, so the next block would otherwise fail
        // with the wrong error.
        conexao->rollback();
    }
    // Through the list: the note without its source stops the run, its NF-e untouched.
    try {
        lista->regeraNFe(710);
        ADD_FAILURE() << "no failure";
    } catch (const std::exception& e) {
        EXPECT_NE(QString::fromUtf8(e.what()).indexOf(QStringLiteral("Nota de origem 910 (origem F) não encontrada.")), -1)
            << e.what();
    }
    conexao->rollback();
    EXPECT_FALSE(replicacao());
    // The values kFontes gave note 710: no addressee and a total of 1.
    EXPECT_EQ(cabecalho(710), QStringLiteral("NULL|NULL|NULL|NULL|1|NULL|36|1|4|P"));
}

// Unlike note 710, note 711 does have its source note, 911, so the failure comes from an item and
// not from the search for the source. Header and lines must still stand or fall together.
TEST_P(RegeneracaoNFe, ItemQueFalhaNoMeioNaoLevaAsLinhasDaNota)
{
    // Item 94 names a product that is not registered: its line cannot be made.
    try {
        lista->regeraNFe(711);
        ADD_FAILURE() << "no failure";
    } catch (const std::exception& e) {
        EXPECT_NE(QString::fromUtf8(e.what()).indexOf(QStringLiteral("Item 94 da origem F não encontrado.")), -1) << e.what();
    }
    EXPECT_FALSE(replicacao());
    EXPECT_EQ(rows(QStringLiteral("SELECT id_item_nota, valor_total FROM talvo_nfe.item_nota WHERE id_nota_fiscal = 711")),
              QStringLiteral("5005|40"));
    // A header rebuilt on its own would show entity 50 and the source's total of 40 in place of
    // NULL and 1.
    EXPECT_EQ(cabecalho(711), QStringLiteral("NULL|NULL|NULL|NULL|1|NULL|37|1|4|P"));
}

} // namespace
} // namespace talvo::test
