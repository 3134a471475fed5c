// Blocks that cross the database link MASTER, with the product's replication-mode
// package: the box moves of the transfer window between the local and the master
// database, and what their transactions do on both sides.

#include "database/packages/Packages.h"
#include "platform/oracle/Engine.h"
#include "platform/oracle/Registry.h"
#include "platform/plsql/Block.h"
#include "tests/platform/oracle/OracleFixture.h"
#include "tests/support/PgTestServer.h"
#include "tests/support/TestPaths.h"

#include <gtest/gtest.h>

#include <libpq-fe.h>

#include <QStringList>

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

namespace talvo::plsql::test {
namespace {

std::string query(oracle::Connection& c, const std::string& sql)
{
    auto st = c.prepare(sql);
    QStringList rows;
    while (st->step()) {
        QStringList cols;
        for (int i = 0; i < st->columnCount(); ++i)
            cols << (st->value(i).isNull() ? QStringLiteral("NULL") : st->value(i).toString());
        rows << cols.join('|');
    }
    return rows.join(';').toStdString();
}

// What the sides' replication flags were when the probe ran: "local/master" as 0 and 1.
std::vector<std::string>& probes()
{
    static std::vector<std::string> p;
    return p;
}

const char* const kTables = R"(
    CREATE TABLE talvo_ven.item_pedido (sequencial_item_pedido NUMBER(12) PRIMARY KEY, expedido NUMBER(1));
    CREATE TABLE talvo_ven.item_pedido_lote (
      id_item_pedido_lote NUMBER(12) PRIMARY KEY, sequencial_item_pedido NUMBER(12) NOT NULL,
      id_lote NUMBER(12), peso NUMBER(15,3), numero_caixa VARCHAR2(20), liberado NUMBER(1),
      usuario_criacao VARCHAR2(30));
)";

// A move between the two databases as the transfer window runs it: `body` with both
// sides in replication mode, switched off again on any error.
QString inReplicationModeOnBothSides(const QString& body)
{
    return "BEGIN\n"
           "  BEGIN\n"
           "    TALVO.PKG_RPL.ENABLE_REPLICATION_MODE;\n"
           "    TALVO.PKG_RPL.ENABLE_REPLICATION_MODE@MASTER;\n"
        + body
        + "    TALVO.PKG_RPL.DISABLE_REPLICATION_MODE;\n"
          "    TALVO.PKG_RPL.DISABLE_REPLICATION_MODE@MASTER;\n"
          "  EXCEPTION WHEN OTHERS THEN\n"
          "    TALVO.PKG_RPL.DISABLE_REPLICATION_MODE;\n"
          "    TALVO.PKG_RPL.DISABLE_REPLICATION_MODE@MASTER;\n"
          "    RAISE;\n"
          "  END;\n"
          "END;";
}

// LOCAL -> REMOTO: copy the local box to the master's target item, delete it here.
const QString kLocalToMaster = inReplicationModeOnBothSides(
    "    TALVO.PKG_TESTE_RPL.ANOTA;\n"
    "    INSERT INTO talvo_ven.item_pedido_lote@MASTER (id_item_pedido_lote, sequencial_item_pedido, id_lote, peso,\n"
    "      numero_caixa, liberado, usuario_criacao)\n"
    "    SELECT talvo_ven.sq_item_pedido_lote.nextval@MASTER, :seq_item_pedido_destino, id_lote, peso, numero_caixa, 1, USER\n"
    "      FROM talvo_ven.item_pedido_lote WHERE id_item_pedido_lote = :id_item_pedido_lote;\n"
    "    DELETE FROM talvo_ven.item_pedido_lote WHERE id_item_pedido_lote = :id_item_pedido_lote;\n");

// REMOTO -> LOCAL: copy the master's box to the local target item with the local
// sequence, delete it there.
const QString kMasterToLocal = inReplicationModeOnBothSides(
    "    INSERT INTO talvo_ven.item_pedido_lote (id_item_pedido_lote, sequencial_item_pedido, id_lote, peso,\n"
    "      numero_caixa, liberado, usuario_criacao)\n"
    "    SELECT talvo_ven.sq_item_pedido_lote.nextval, :seq_item_pedido_destino, id_lote, peso, numero_caixa, 1, USER\n"
    "      FROM talvo_ven.item_pedido_lote@MASTER WHERE id_item_pedido_lote = :id_item_pedido_lote;\n"
    "    DELETE FROM talvo_ven.item_pedido_lote@MASTER WHERE id_item_pedido_lote = :id_item_pedido_lote;\n");

// The local and the master database on one target: two files, or two databases of the
// PostgreSQL test server.
class LinkBlockFixture : public ::testing::TestWithParam<oracle::Target> {
protected:
    void SetUp() override
    {
        if (GetParam() == oracle::Target::Postgres)
            TALVO_REQUIRE_PG_TEST();
        database::registerPackages();
        auto& r = oracle::Registry::instance();
        // Records both sides' flags; called on either side, it finds the other one.
        r.addProcedure("TALVO.PKG_TESTE_RPL.ANOTA", [this](oracle::CallContext&, QVariantList&) {
            probes().push_back(std::to_string(int(db->session().replicationMode)) + "/"
                               + std::to_string(int(db->link("MASTER")->session().replicationMode)));
        });
        // Marks the items of a box as dispatched on the side it is called on.
        r.addProcedure("TALVO_VEN.PKG_TESTE_LOTE.MARCA_EXPEDIDO", [](oracle::CallContext& c, QVariantList& a) {
            auto st = c.connection.prepare("update talvo_ven.item_pedido set expedido = 1 where sequencial_item_pedido = "
                                           "(select sequencial_item_pedido from talvo_ven.item_pedido_lote "
                                           "where id_item_pedido_lote = ?1)");
            st->bind(1, a.value(0));
            while (st->step()) {
            }
        });
        probes().clear();

        dir = talvo::test::tempDir();
        masterOptions = optionsFor("master");
        {
            auto master = oracle::Connection::open(masterOptions);
            master->executeScript(kTables);
            master->executeScript(R"(
                CREATE SEQUENCE talvo_ven.sq_item_pedido_lote START WITH 5000;
                INSERT INTO talvo_ven.item_pedido VALUES (20, 0);
                INSERT INTO talvo_ven.item_pedido_lote VALUES (40, 20, 7, 8.5, 'CX40', 1, 'TALVO');
            )");
        }
        oracle::Options o = optionsFor("local");
        o.masterPath = address(masterOptions);
        if (onPostgres())
            talvo::test::pgTestLinkAsOwner(o.connection, "MASTER", o.masterPath);
        o.busyTimeoutMs = 200;
        localOptions = o;
        db = oracle::Connection::open(o);
        db->executeScript(kTables);
        db->executeScript(R"(
            CREATE SEQUENCE talvo_ven.sq_item_pedido_lote START WITH 1000;
            INSERT INTO talvo_ven.item_pedido VALUES (10, 1);
            INSERT INTO talvo_ven.item_pedido_lote VALUES (1, 10, 3, 12.345, 'CX1', 1, 'TALVO');
        )");
        db->session().user = "ANA";
    }

    // A new, empty database of the test's target.
    oracle::Options optionsFor(const std::string& name) const
    {
        oracle::Options o;
        o.target = GetParam();
        if (o.target == oracle::Target::Postgres)
            o.connection = talvo::test::pgTestDatabase();
        else
            o.path = dir + "/" + name + ".db";
        return o;
    }
    static std::string address(const oracle::Options& o)
    {
        return o.target == oracle::Target::Postgres ? o.connection : o.path;
    }
    bool onPostgres() const { return GetParam() == oracle::Target::Postgres; }

    std::int64_t move(std::int64_t lote, std::int64_t destino, const QString& block = kLocalToMaster)
    {
        Binds b;
        b.set("id_item_pedido_lote", qlonglong(lote));
        b.set("seq_item_pedido_destino", qlonglong(destino));
        return runBlock(*db, block, b);
    }

    // The boxes of each side, as "local ; master".
    std::string boxes()
    {
        const std::string sql = "select id_item_pedido_lote, sequencial_item_pedido, peso, numero_caixa, usuario_criacao "
                                "from talvo_ven.item_pedido_lote%1 order by 1";
        return query(*db, QString::fromStdString(sql).arg("").toStdString()) + " ; "
            + query(*db, QString::fromStdString(sql).arg("@MASTER").toStdString());
    }

    // The master file as another session sees it: only what was committed.
    std::string committedOnMaster()
    {
        auto master = oracle::Connection::open(masterOptions);
        return query(*master, "select id_item_pedido_lote from talvo_ven.item_pedido_lote order by 1");
    }

    bool flag(const char* side) { return side ? db->link(side)->session().replicationMode : db->session().replicationMode; }

    std::string dir;
    oracle::Options masterOptions, localOptions;
    std::unique_ptr<oracle::Connection> db;
};

INSTANTIATE_TEST_SUITE_P(Targets, LinkBlockFixture, oracle::test::allTargets(), oracle::test::TargetNames());

TEST_P(LinkBlockFixture, LocalBoxMovesToTheMasterInReplicationModeOnBothSides)
{
    EXPECT_EQ(move(1, 20), 1);
    EXPECT_EQ(probes(), std::vector<std::string>{"1/1"});
    EXPECT_FALSE(flag(nullptr));
    EXPECT_FALSE(flag("MASTER"));
    EXPECT_EQ(boxes(), " ; 40|20|8.5|CX40|TALVO;5000|20|12.345|CX1|ANA");
    EXPECT_EQ(committedOnMaster(), "40;5000");
}

TEST_P(LinkBlockFixture, AFailureAfterWritingOnBothSidesUndoesBoth)
{
    // the client's transaction, opened before the move as the transfer window does
    db->startTransaction();
    db->execute("update talvo_ven.item_pedido set expedido = 0 where sequencial_item_pedido = 10");
    QString failing = kLocalToMaster;
    failing.replace("    TALVO.PKG_RPL.DISABLE_REPLICATION_MODE;\n    TALVO.PKG_RPL.DISABLE_REPLICATION_MODE@MASTER;\n  EXCEPTION",
                    "    RAISE_APPLICATION_ERROR(-20010, 'Caixa bloqueada');\n  EXCEPTION");
    ASSERT_NE(failing, kLocalToMaster);
    try {
        move(1, 20, failing);
        FAIL() << "the move should fail";
    } catch (const oracle::OracleError& e) {
        EXPECT_STREQ(e.what(), "ORA-20010: Caixa bloqueada");
    }
    EXPECT_EQ(probes(), std::vector<std::string>{"1/1"});
    EXPECT_FALSE(flag(nullptr));
    EXPECT_FALSE(flag("MASTER"));
    EXPECT_EQ(boxes(), "1|10|12.345|CX1|TALVO ; 40|20|8.5|CX40|TALVO");
    // the client's own work before the block stays in its transaction
    EXPECT_TRUE(db->inTransaction());
    EXPECT_EQ(query(*db, "select expedido from talvo_ven.item_pedido"), "0");
    db->commit();
    EXPECT_EQ(committedOnMaster(), "40");

    // outside a client transaction: a statement failing on the master side after
    // writes on both sides
    Binds none;
    try {
        runBlock(*db,
                 "BEGIN UPDATE talvo_ven.item_pedido_lote SET peso = 1;"
                 " UPDATE talvo_ven.item_pedido_lote@MASTER SET peso = 2;"
                 " UPDATE talvo_ven.item_pedido_lote@MASTER SET sequencial_item_pedido = NULL; END;",
                 none);
        FAIL() << "the update should fail";
    } catch (const oracle::OracleError& e) {
        EXPECT_EQ(e.code(), 1407) << e.what();
    }
    EXPECT_FALSE(db->inTransaction());
    EXPECT_EQ(boxes(), "1|10|12.345|CX1|TALVO ; 40|20|8.5|CX40|TALVO");
}

TEST_P(LinkBlockFixture, TheClientsCommitAndRollbackCoverBothSides)
{
    db->startTransaction();
    move(1, 20);
    EXPECT_EQ(committedOnMaster(), "40");
    db->rollback();
    EXPECT_EQ(boxes(), "1|10|12.345|CX1|TALVO ; 40|20|8.5|CX40|TALVO");

    db->startTransaction();
    move(1, 20);
    db->commit();
    // a number drawn by a transaction rolled back is not drawn again, on either side
    const std::string id = "5001";
    EXPECT_EQ(committedOnMaster(), "40;" + id);
    EXPECT_EQ(boxes(), " ; 40|20|8.5|CX40|TALVO;" + id + "|20|12.345|CX1|ANA");
}

// SQL of the server's own (what Oracle's dialect has no words for) on a database of the
// PostgreSQL test server, statement by statement in one session: the first column of the
// rows of the last one that gave rows.
std::string onServer(const std::string& conninfo, const std::vector<std::string>& statements)
{
    PGconn* c = PQconnectdb(conninfo.c_str());
    PQsetNoticeProcessor(c, [](void*, const char*) {}, nullptr);
    QStringList rows;
    for (const std::string& sql : statements) {
        PGresult* r = PQexec(c, sql.c_str());
        const ExecStatusType st = PQresultStatus(r);
        if (st == PGRES_TUPLES_OK) {
            rows.clear();
            for (int i = 0; i < PQntuples(r); ++i)
                rows << QString::fromUtf8(PQgetvalue(r, i, 0));
        } else if (st != PGRES_COMMAND_OK) {
            ADD_FAILURE() << sql << ": " << PQerrorMessage(c);
        }
        PQclear(r);
    }
    PQfinish(c);
    return rows.join(';').toStdString();
}

std::string onServer(const std::string& conninfo, const std::string& sql)
{
    return onServer(conninfo, std::vector<std::string>{sql});
}

// A check the server makes only at the commit (a deferred unique key) refuses one side's
// change: the other side's goes too, and nothing is left prepared on the master.
TEST_P(LinkBlockFixture, ACommitRefusedOnEitherSideLeavesBothAsTheyWere)
{
    if (!onPostgres())
        GTEST_SKIP() << "one transaction of the embedded file covers both sides: its commit cannot stop half-way";
    struct Case {
        const char* what;
        bool onMaster;                 // the side whose commit refuses
        const char* masterBox;
        const char* localBox;
    };
    const Case cases[] = {
        {"the master refuses to prepare", true, "CX41", "CX9"},
        {"the local commit refuses after the master prepared", false, "CX49", "CX2"},
    };
    db->execute("insert into talvo_ven.item_pedido_lote values (2, 10, 3, 1, 'CX2', 1, 'TALVO')");
    db->link("MASTER")->execute("insert into talvo_ven.item_pedido_lote values (41, 20, 7, 1, 'CX41', 1, 'TALVO')");
    const std::string before = boxes();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const std::string table = "public.\"TALVO_VEN.ITEM_PEDIDO_LOTE\"";
        onServer(c.onMaster ? masterOptions.connection : localOptions.connection,
                 "ALTER TABLE " + table + " DROP CONSTRAINT IF EXISTS caixa_unica; ALTER TABLE " + table
                     + " ADD CONSTRAINT caixa_unica UNIQUE (\"NUMERO_CAIXA\") DEFERRABLE INITIALLY DEFERRED");
        onServer(c.onMaster ? localOptions.connection : masterOptions.connection,
                 "ALTER TABLE " + table + " DROP CONSTRAINT IF EXISTS caixa_unica");
        db->startTransaction();
        Binds b;
        b.set("caixa_master", QString(c.masterBox));
        b.set("caixa_local", QString(c.localBox));
        runBlock(*db,
                 "BEGIN UPDATE talvo_ven.item_pedido_lote@MASTER SET numero_caixa = :caixa_master"
                 " WHERE id_item_pedido_lote = 40;"
                 " UPDATE talvo_ven.item_pedido_lote SET numero_caixa = :caixa_local WHERE id_item_pedido_lote = 1; END;",
                 b);
        try {
            db->commit();
            ADD_FAILURE() << "the commit should be refused";
        } catch (const oracle::OracleError& e) {
            EXPECT_STREQ(e.what(), "ORA-00001: unique constraint (TALVO_VEN.CAIXA_UNICA) violated");
        }
        EXPECT_FALSE(db->inTransaction());
        EXPECT_EQ(boxes(), before);
        EXPECT_EQ(onServer(masterOptions.connection, "SELECT count(*) FROM pg_prepared_xacts WHERE database = current_database()"), "0");
    }
    // the link goes on working: a move commits on both sides
    move(1, 20);
    EXPECT_EQ(committedOnMaster(), "40;41;5000");
}

// A session that ended between the two phases of its commit left its master side
// prepared: the next session that opens the link commits it when the local transaction
// committed and rolls it back when it did not. Halves another database left there (a
// second plant linked to the same master, or one whose database has the same name on its
// own server, numbering its transactions apart) carry that database's identity: each
// database settles only its own, by its own decisions, whatever the others' numbers.
TEST_P(LinkBlockFixture, ACommitCutBetweenItsPhasesIsSettledByTheNextSession)
{
    if (!onPostgres())
        GTEST_SKIP() << "one transaction of the embedded file covers both sides: its commit has one phase";
    oracle::Options plantB = optionsFor("plant_b");
    plantB.masterPath = address(masterOptions);
    talvo::test::pgTestLinkAsOwner(plantB.connection, "MASTER", plantB.masterPath);
    oracle::Connection::open(plantB);
    const std::string local = onServer(localOptions.connection, "SELECT talvo_rt.database_identity()");
    const std::string other = onServer(plantB.connection, "SELECT talvo_rt.database_identity()");
    const std::string name = onServer(localOptions.connection, "SELECT current_database()");
    ASSERT_EQ(local.find(name), std::string::npos);
    ASSERT_NE(local, other);
    auto prepareOnMaster = [&](const std::string& box, const std::string& gid) {
        onServer(masterOptions.connection,
                 "BEGIN; INSERT INTO public.\"TALVO_VEN.ITEM_PEDIDO_LOTE\" VALUES (" + box + ", 20, 7, 1, 'CX" + box
                     + "', 1, 'TALVO'); PREPARE TRANSACTION '" + gid + "'");
    };
    // each plant's session cut between the phases, once after its local commit, once before
    struct Cut {
        const char* box;
        const oracle::Options* plant;
        const std::string* identity;
        const char* outcome;
    };
    std::string committed;
    for (const Cut& cut : {Cut{"42", &localOptions, &local, "COMMIT"}, Cut{"43", &localOptions, &local, "ROLLBACK"},
                           Cut{"44", &plantB, &other, "COMMIT"}, Cut{"45", &plantB, &other, "ROLLBACK"}}) {
        const std::string xid = onServer(cut.plant->connection, {"BEGIN", "SELECT txid_current()", cut.outcome});
        if (cut.plant == &localOptions && std::string(cut.outcome) == "COMMIT")
            committed = xid;
        prepareOnMaster(cut.box, "talvo_link:" + *cut.identity + ":" + xid + ":MASTER");
    }
    // a plant on a server of its own: one numbered past this server's counter, one by a
    // number this server committed; and one named as before, by the database's name
    const std::vector<std::string> strangers = {"talvo_link:outra" + local + ":999999999:MASTER",
                                                "talvo_link:outra" + local + ":" + committed + ":MASTER",
                                                "talvo_link:" + name + ":" + committed + ":MASTER"};
    for (std::size_t i = 0; i < strangers.size(); ++i)
        prepareOnMaster(std::to_string(50 + i), strangers[i]);
    // whose halves are still prepared on the master: their databases' identities
    const std::string prepared = "SELECT string_agg(split_part(gid, ':', 2), ',' ORDER BY split_part(gid, ':', 2) "
                                 "COLLATE \"C\") FROM pg_prepared_xacts WHERE database = current_database()";
    const auto identities = [](std::vector<std::string> gids) {
        std::vector<std::string> ids;
        for (const std::string& gid : gids)
            ids.push_back(gid.substr(11, gid.find(':', 11) - 11));
        std::sort(ids.begin(), ids.end());
        std::string out;
        for (const std::string& id : ids)
            out += (out.empty() ? "" : ",") + id;
        return out;
    };
    // this plant's two, and the strangers'
    std::vector<std::string> left = strangers;
    left.insert(left.end(), 2, "talvo_link:" + local + ":");
    const std::string boxes = "select id_item_pedido_lote from talvo_ven.item_pedido_lote@master order by 1";
    // plant B first: its own halves only
    auto b = oracle::Connection::open(plantB);
    EXPECT_EQ(query(*b, boxes), "40;44");
    EXPECT_EQ(onServer(masterOptions.connection, prepared), identities(left));
    // then this plant, by its own decisions
    auto next = oracle::Connection::open(localOptions);
    EXPECT_EQ(query(*next, boxes), "40;42;44");
    EXPECT_EQ(onServer(masterOptions.connection, prepared), identities(strangers));
    for (const std::string& gid : strangers)
        onServer(masterOptions.connection, "ROLLBACK PREPARED '" + gid + "'");
}

// The status blocks of the fiscal documents: the master's row changes in replication
// mode and the block commits, whatever the client does afterwards.
TEST_P(LinkBlockFixture, ACommitInsideTheBlockCommitsBothSides)
{
    db->startTransaction();
    Binds none;
    runBlock(*db,
             "BEGIN BEGIN TALVO.PKG_RPL.ENABLE_REPLICATION_MODE@MASTER;"
             " UPDATE talvo_ven.item_pedido_lote@MASTER SET peso = 9 WHERE id_item_pedido_lote = 40;"
             " UPDATE talvo_ven.item_pedido SET expedido = 0 WHERE sequencial_item_pedido = 10;"
             " COMMIT; TALVO.PKG_RPL.DISABLE_REPLICATION_MODE@MASTER;"
             " EXCEPTION WHEN OTHERS THEN talvo.pkg_rpl.disable_replication_mode@master; RAISE; END; END;",
             none);
    db->rollback();
    EXPECT_EQ(query(*db, "select peso from talvo_ven.item_pedido_lote@master where id_item_pedido_lote = 40"), "9");
    EXPECT_EQ(query(*db, "select expedido from talvo_ven.item_pedido where sequencial_item_pedido = 10"), "0");
}

// REMOTO -> REMOTO: only the master side is in replication mode, and the routine
// called through the link works on the master's tables.
TEST_P(LinkBlockFixture, AMoveInsideTheMasterCallsItsRoutineThroughTheLink)
{
    db->link("MASTER")->execute("insert into talvo_ven.item_pedido values (21, 0)");
    move(40, 21,
         "BEGIN BEGIN TALVO.PKG_RPL.ENABLE_REPLICATION_MODE@MASTER; TALVO.PKG_TESTE_RPL.ANOTA@MASTER;"
         " UPDATE talvo_ven.item_pedido_lote@MASTER SET sequencial_item_pedido = :seq_item_pedido_destino"
         " WHERE id_item_pedido_lote = :id_item_pedido_lote;"
         " TALVO_VEN.PKG_TESTE_LOTE.MARCA_EXPEDIDO@MASTER(:id_item_pedido_lote);"
         " TALVO.PKG_RPL.DISABLE_REPLICATION_MODE@MASTER;"
         " EXCEPTION WHEN OTHERS THEN TALVO.PKG_RPL.DISABLE_REPLICATION_MODE@MASTER; RAISE; END; END;");
    EXPECT_EQ(probes(), std::vector<std::string>{"0/1"});
    EXPECT_FALSE(flag("MASTER"));
    EXPECT_EQ(query(*db, "select sequencial_item_pedido, expedido from talvo_ven.item_pedido@master order by 1"),
              "20|0;21|1");
    EXPECT_EQ(query(*db, "select expedido from talvo_ven.item_pedido"), "1");
}

TEST_P(LinkBlockFixture, EachSideKeepsItsOwnSessionState)
{
    Binds b;
    b.set("empresas", QVariant());
    runBlock(*db,
             "DECLARE v_local NUMBER; v_master NUMBER; BEGIN TALVO.PKG_TALVO.SET_EMPRESA(2);"
             " TALVO.PKG_TALVO.SET_EMPRESA@MASTER(4);"
             " v_local := talvo.pkg_talvo.get_empresa; v_master := talvo.pkg_talvo.get_empresa@MASTER;"
             " :empresas := v_local || '/' || v_master; END;",
             b);
    EXPECT_EQ(b.value("empresas").toString().toStdString(), "2/4");
    EXPECT_EQ(query(*db, "select user, talvo.pkg_talvo.get_empresa@master from dual"), "ANA|4");
}

TEST_P(LinkBlockFixture, AnUnknownLinkDoesNotCompile)
{
    try {
        move(1, 20,
             "BEGIN DELETE FROM talvo_ven.item_pedido_lote WHERE id_item_pedido_lote = :id_item_pedido_lote;"
             " TALVO.PKG_RPL.ENABLE_REPLICATION_MODE@FILIAL; :seq_item_pedido_destino := 1; END;");
        FAIL();
    } catch (const oracle::OracleError& e) {
        EXPECT_EQ(e.code(), 6550);
        EXPECT_NE(std::string(e.what()).find("ORA-02019"), std::string::npos) << e.what();
    }
    EXPECT_EQ(boxes(), "1|10|12.345|CX1|TALVO ; 40|20|8.5|CX40|TALVO");
}

} // namespace
} // namespace talvo::plsql::test
