// The database link: a second database reached as schema.table@LINK, pkg.routine@LINK
// and seq.NEXTVAL@LINK, with a session state of its own and one transaction over both.

#include "tests/platform/oracle/OracleFixture.h"

#include "platform/oracle/Registry.h"

namespace talvo::oracle::test {
namespace {

// The master is another database of the same target: a file attached to the embedded
// one, another database of the server (a foreign schema and a second session) on the
// shared one.
class LinkFixture : public ::testing::TestWithParam<Target>, public OracleDatabase {
protected:
    void SetUp() override
    {
        open(GetParam(), currentTestName());
        if (!db)
            return;
        masterOptions = freshOptions("master");
        {
            auto master = Connection::open(masterOptions);
            master->executeScript(R"(
                CREATE TABLE talvo_fis.empresa (codigo NUMBER(4), nome VARCHAR2(40), dblink VARCHAR2(30));
                CREATE TABLE talvo_mat.produto (codigo NUMBER(10) PRIMARY KEY, descricao VARCHAR2(40), preco NUMBER(15,2));
                CREATE SEQUENCE talvo_mat.sq_produto START WITH 500;
                INSERT INTO talvo_fis.empresa VALUES (1, 'Matriz', NULL);
                INSERT INTO talvo_mat.produto VALUES (1, 'Carne da matriz', 20);
            )");
        }
        Options o = options;
        o.masterPath = address(masterOptions);
        if (onPostgres())
            talvo::test::pgTestLinkAsOwner(o.connection, "MASTER", o.masterPath);
        linked = Connection::open(o);
        linked->session().fixedNow = db->session().fixedNow;
    }

    // What names a database in Options::masterPath and Options::links.
    static std::string address(const Options& o) { return o.target == Target::Postgres ? o.connection : o.path; }

    // What the master holds, seen by a connection of its own.
    std::string onMaster(const std::string& sql)
    {
        auto master = Connection::open(masterOptions);
        return query(*master, sql);
    }

    Options masterOptions;
    std::unique_ptr<Connection> linked;
};

INSTANTIATE_TEST_SUITE_P(Targets, LinkFixture, allTargets(), TargetNames());

TEST_P(LinkFixture, TablesAndSequencesThroughTheLink)
{
    Connection& c = *linked;
    EXPECT_EQ(query(c, "select p.descricao, l.descricao from talvo_mat.produto p, talvo_mat.produto@MASTER l "
                       "where p.codigo = l.codigo"),
              "Carne|Carne da matriz");
    EXPECT_EQ(c.execute("insert into talvo_mat.produto@master (codigo, descricao, preco) "
                        "select talvo_mat.sq_produto.nextval@master, descricao, 10.555 from talvo_mat.produto where codigo = 2"),
              1);
    EXPECT_EQ(c.execute("update talvo_mat.produto@master p set p.preco = p.preco + 1 where codigo = 500"), 1);
    // each side has its own sequence and CURRVAL
    EXPECT_EQ(query(c, "select talvo_mat.sq_produto.currval@master, talvo_mat.sq_produto.nextval from dual"), "500|100");
    EXPECT_EQ(onMaster("select codigo, descricao, preco from talvo_mat.produto where codigo = 500"), "500|Osso|11.56");
    EXPECT_EQ(c.execute("delete from talvo_mat.produto@master where codigo = 500"), 1);
    EXPECT_EQ(query(c, "select count(*) from talvo_mat.produto"), "3");

    // statements of the far side name its tables plainly
    Connection* master = c.link("master");
    ASSERT_NE(master, nullptr);
    EXPECT_EQ(query(*master, "select descricao, talvo_mat.sq_produto.nextval from talvo_mat.produto"),
              "Carne da matriz|501");
    EXPECT_EQ(c.link("outro"), nullptr);
    EXPECT_EQ(db->link("master"), nullptr);

    for (const char* sql : {"select * from talvo_mat.produto@outro", "select talvo_mat.sq_produto.nextval@outro from dual",
                            "update talvo_mat.produto@outro set preco = 1"}) {
        try {
            c.execute(sql);
            ADD_FAILURE() << sql;
        } catch (const OracleError& e) {
            EXPECT_STREQ(e.what(), "ORA-02019: connection description for remote database not found (this desktop's "
                                   "settings name no database link OUTRO: the setting links/OUTRO of talvo.ini, or "
                                   "--link OUTRO=...)")
                << sql;
        }
    }
}

// Routines called through the link run on its side: their statements read that side's
// tables and they see that side's session.
TEST_P(LinkFixture, RoutinesThroughTheLinkRunOnItsSide)
{
    Registry& r = Registry::instance();
    r.addFunction("TALVO.TESTE_LINK.EMPRESA", [](CallContext& c, const QVariantList&) {
        return QVariant(qlonglong(c.session.companyCode));
    });
    r.addFunction("TALVO.TESTE_LINK.DESCRICAO", [](CallContext& c, const QVariantList& a) {
        auto st = c.connection.prepare("select descricao from talvo_mat.produto where codigo = ?1");
        st->bind(1, a.value(0));
        return st->step() ? st->value(0) : QVariant();
    });
    r.addProcedure("TALVO.TESTE_LINK.SET_EMPRESA",
                   [](CallContext& c, QVariantList& a) { c.session.companyCode = a.value(0).toInt(); });
    Connection& c = *linked;
    c.link("MASTER")->session().companyCode = 5;
    EXPECT_EQ(query(c, "select talvo.teste_link.empresa, talvo.teste_link.empresa@master, "
                       "teste_link.descricao(1), teste_link.descricao@master(1) from dual"),
              "1|5|Carne|Carne da matriz");
    // a routine's own SQL on the far side calls routines there too
    EXPECT_EQ(query(*c.link("MASTER"), "select talvo.teste_link.empresa from dual"), "5");
    // a local call leaves the far side's company alone
    c.execute("BEGIN TALVO.TESTE_LINK.SET_EMPRESA(3); END;");
    EXPECT_EQ(query(c, "select talvo.teste_link.empresa, talvo.teste_link.empresa@master from dual"), "3|5");
    EXPECT_THROW(query(c, "select talvo.teste_link.nada@master from dual"), OracleError);
}

// One transaction covers both files: the client's commit and rollback and a failure
// after writing on both sides act on both.
TEST_P(LinkFixture, AChangeOnBothSidesCommitsOrRollsBackAsOne)
{
    Connection& c = *linked;
    c.startTransaction();
    c.execute("update talvo_mat.produto set preco = 1 where codigo = 1");
    c.execute("update talvo_mat.produto@master set preco = 2 where codigo = 1");
    c.rollback();
    EXPECT_EQ(query(c, "select p.preco, m.preco from talvo_mat.produto p, talvo_mat.produto@master m "
                       "where p.codigo = 1 and m.codigo = 1"),
              "10.1|20");

    c.startTransaction();
    c.execute("update talvo_mat.produto set preco = 1 where codigo = 1");
    c.execute("update talvo_mat.produto@master set preco = 2 where codigo = 1");
    // a failing statement leaves the earlier work of both sides to the transaction
    const std::string duplicate = "insert into talvo_mat.produto@master (codigo) values (1)";
    try {
        c.execute(duplicate);
        ADD_FAILURE() << duplicate;
    } catch (const OracleError& e) {
        // the error names the statement as written, link and all
        EXPECT_EQ(e.code(), 1) << e.what();
        EXPECT_EQ(e.statement(), duplicate);
    }
    c.commit();
    EXPECT_EQ(query(*second(), "select preco from talvo_mat.produto where codigo = 1"), "1");
    EXPECT_EQ(onMaster("select preco from talvo_mat.produto where codigo = 1"), "2");

    // autocommit: each statement through the link commits on its own
    c.execute("update talvo_mat.produto@master set preco = 3 where codigo = 1");
    EXPECT_EQ(onMaster("select preco from talvo_mat.produto where codigo = 1"), "3");
}

// A table made on the master while the session is open is reached through the link at once.
TEST_P(LinkFixture, ATableMadeOnTheMasterLaterIsReachedAtOnce)
{
    Connection& c = *linked;
    EXPECT_EQ(query(c, "select nome from talvo_fis.empresa@master"), "Matriz");
    {
        auto master = Connection::open(masterOptions);
        master->execute("create table talvo_ven.rota (codigo NUMBER(4), nome VARCHAR2(20))");
        master->execute("insert into talvo_ven.rota values (7, 'Norte')");
    }
    EXPECT_EQ(query(c, "select r.nome, p.descricao from talvo_ven.rota@master r, talvo_mat.produto p "
                       "where p.codigo = 1"),
              "Norte|Carne");
}

// A savepoint covers both sides, also a side the session reaches only after it.
TEST_P(LinkFixture, ASavepointCoversBothSidesEvenOneReachedAfterIt)
{
    Connection& c = *linked;
    c.startTransaction();
    c.execute("update talvo_mat.produto set preco = 1 where codigo = 1");
    c.savepoint("antes");
    c.execute("update talvo_mat.produto set preco = 2 where codigo = 1");
    c.execute("update talvo_mat.produto@master set preco = 2 where codigo = 1");
    c.savepoint("meio");
    c.execute("update talvo_mat.produto@master set preco = 4 where codigo = 1");
    c.rollbackTo("meio");
    EXPECT_EQ(query(*c.link("MASTER"), "select preco from talvo_mat.produto where codigo = 1"), "2");
    c.rollbackTo("antes");
    c.execute("update talvo_mat.produto@master set descricao = 'Matriz' where codigo = 1");
    c.commit();
    EXPECT_EQ(query(*second(), "select preco from talvo_mat.produto where codigo = 1"), "1");
    EXPECT_EQ(onMaster("select descricao, preco from talvo_mat.produto where codigo = 1"), "Matriz|20");
}

// DDL commits what the transaction did, on both sides, as Oracle does before it.
TEST_P(LinkFixture, DdlCommitsTheWorkOfBothSides)
{
    Connection& c = *linked;
    c.startTransaction();
    c.execute("update talvo_mat.produto set preco = 1 where codigo = 1");
    c.execute("update talvo_mat.produto@master set preco = 2 where codigo = 1");
    c.execute("create table talvo_mat.marca (codigo NUMBER(4))");
    EXPECT_FALSE(c.inTransaction());
    c.rollback();
    EXPECT_EQ(query(*second(), "select preco from talvo_mat.produto where codigo = 1"), "1");
    EXPECT_EQ(onMaster("select preco from talvo_mat.produto where codigo = 1"), "2");
}

// The product keeps the link to a company's or a plant's database in a table
// (TALVO_FIS.EMPRESA.DBLINK, TALVO.UNIDADE.DBLINK); the name is one of the
// connection's links, written in any case and with a domain when it has one.
TEST_P(LinkFixture, ALinkNamedInATableResolvesThroughTheOptions)
{
    const Options p = freshOptions("planta2");
    {
        auto planta = Connection::open(p);
        planta->execute("create table talvo_mat.nota_entrada (nota_entrada NUMBER(10), data_entrada DATE)");
        planta->execute("insert into talvo_mat.nota_entrada values (77, to_date('20/03/2024', 'DD/MM/YYYY'))");
    }
    Options o = options;
    o.links["planta2.frig"] = address(p);
    if (onPostgres())
        talvo::test::pgTestLinkAsOwner(o.connection, "PLANTA2.FRIG", address(p));
    auto c = Connection::open(o);
    c->execute("create table talvo_fis.empresa (codigo NUMBER(4), dblink VARCHAR2(30))");
    c->execute("insert into talvo_fis.empresa values (2, 'PLANTA2.FRIG')");
    const QString link = QString::fromStdString(query(*c, "select dblink from talvo_fis.empresa where codigo = 2"));
    QString sql = "SELECT /*PRG# 4487*/ n.Data_Entrada from talvo_mat.nota_entrada@MASTER n where n.nota_entrada = 77";
    sql.replace("@MASTER", "@" + link);
    EXPECT_EQ(query(*c, sql.toStdString()), "2024-03-20 00:00:00");
    EXPECT_NE(c->link("Planta2.Frig"), nullptr);
    EXPECT_THROW(query(*c, "select * from talvo_mat.nota_entrada@planta3 n"), OracleError);
}

TEST_P(OracleFixture, SavepointsUndoPartOfATransaction)
{
    db->execute("update talvo_mat.produto set preco = 1 where codigo = 1");
    db->savepoint("antes_do_osso");
    EXPECT_TRUE(db->inTransaction());
    db->execute("update talvo_mat.produto set preco = 2 where codigo = 2");
    db->rollbackTo("antes_do_osso");
    db->execute("update talvo_mat.produto set preco = 3 where codigo = 3");
    db->release("antes_do_osso");
    db->commit();
    EXPECT_EQ(query(*second(), "select preco from talvo_mat.produto order by codigo"), "1;0.2;3");
    for (const char* name : {"nada", "x\"; drop table t; --", ""}) {
        try {
            db->rollbackTo(name);
            ADD_FAILURE() << name;
        } catch (const OracleError& e) {
            EXPECT_EQ(e.code(), 1086) << name;
        }
    }
}

} // namespace
} // namespace talvo::oracle::test
