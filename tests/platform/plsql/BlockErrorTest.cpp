// Bad blocks and failing blocks: errors in Oracle's form, the session usable
// afterwards and nothing half-written.

#include "PlsqlFixture.h"

namespace talvo::plsql::test {
namespace {

std::string situacoes(oracle::Connection& c)
{
    return query(c, "select situacao from talvo_mat.nota_saida order by sequencial_nota_saida");
}

TEST_P(PlsqlFixture, BlocksThatDoNotCompileRunNothing)
{
    const struct {
        const char* block;
        const char* error;
    } cases[] = {
        {"BEGIN\n  UPDATE talvo_mat.nota_saida SET situacao = 'X';\n  NULL\nEND;",
         "6550: ORA-06550: line 4, column 1:\nPLS-00103: Encountered the symbol \"END\" when expecting one of the following: ;"},
        {"BEGIN UPDATE talvo_mat.nota_saida SET situacao = 'X'; TALVO.PKG_NAO_EXISTE.RODAR(1); END;",
         "6550: ORA-06550: line 1, column 55:\nPLS-00201: identifier 'TALVO.PKG_NAO_EXISTE.RODAR' must be declared"},
        {"BEGIN UPDATE talvo_mat.nota_saida SET situacao = 'X'; TALVO.PKG_TALVO.GET_EMPRESA; END;",
         "6550: ORA-06550: line 1, column 55:\nPLS-00221: 'TALVO.PKG_TALVO.GET_EMPRESA' is not a procedure or is undefined"},
        {"BEGIN UPDATE talvo_mat.nota_saida SET situacao = 'X'; v := 1; END;",
         "6550: ORA-06550: line 1, column 55:\nPLS-00201: identifier 'V' must be declared"},
        {"DECLARE c CONSTANT NUMBER := 1; BEGIN c := 2; END;",
         "6550: ORA-06550: line 1, column 39:\nPLS-00363: expression 'C' cannot be used as an assignment target"},
        {"BEGIN WHILE 1 = 1 LOOP NULL; END LOOP; END;",
         "6550: ORA-06550: line 1, column 7:\nPLS-00999: implementation restriction (may be temporary) WHILE loop is not supported"},
        {"BEGIN FOR i IN 1..3 LOOP NULL; END LOOP; END;",
         "6550: ORA-06550: line 1, column 7:\nPLS-00999: implementation restriction (may be temporary) numeric FOR loop is not supported"},
        {"DECLARE e EXCEPTION; BEGIN NULL; END;",
         "6550: ORA-06550: line 1, column 9:\nPLS-00999: implementation restriction (may be temporary) a user-defined exception is not supported"},
        {"BEGIN RAISE; END;",
         "6550: ORA-06550: line 1, column 7:\nPLS-00367: a RAISE statement with no exception name must be inside an exception handler"},
        {"BEGIN :x := 'abc; END;",
         "6550: ORA-06550: line 1, column 13:\nPLS-00103: Encountered the symbol \"end-of-file\": quoted string not properly terminated"},
        {"BEGIN END;",
         "6550: ORA-06550: line 1, column 7:\nPLS-00103: Encountered the symbol \"END\" when expecting one of the following: a statement"},
        {"DECLARE v talvo_mat.nao_existe.coluna%TYPE; BEGIN NULL; END;",
         "6550: ORA-06550: line 1, column 11:\nPLS-00201: identifier 'TALVO_MAT.NAO_EXISTE.COLUNA' must be declared"},
        {"BEGIN TALVO_FIN.PKG_TITULO.BAIXAR(p_nada => 1); END;",
         "6550: ORA-06550: line 1, column 7:\nPLS-00306: wrong number or types of arguments in call to 'TALVO_FIN.PKG_TITULO.BAIXAR'"},
    };
    for (const auto& c : cases) {
        Binds b;
        b.set("x", QVariant());
        EXPECT_EQ(errorOf([&] { run(c.block, b); }), c.error) << c.block;
    }
    EXPECT_EQ(situacoes(*db), "G;G");
    EXPECT_FALSE(db->inTransaction());
}

TEST_P(PlsqlFixture, DeepNestingIsACompileErrorNotACrash)
{
    const auto repete = [](const char* s, int n) { return QString::fromLatin1(s).repeated(n); };
    const struct {
        QString block;
        const char* error;
    } cases[] = {
        {repete("BEGIN ", 5675) + "NULL;" + repete(" END;", 5675),
         "6550: ORA-06550: line 1, column 1207:\nPLS-00999: implementation restriction (may be temporary) nesting "
         "deeper than 200 levels is not supported"},
        {"BEGIN :x := " + repete("(", 6649) + "1" + repete(")", 6649) + "; END;",
         "6550: ORA-06550: line 1, column 212:\nPLS-00999: implementation restriction (may be temporary) nesting "
         "deeper than 200 levels is not supported"},
        {"BEGIN :x := " + repete("- ", 50000) + "1; END;",
         "6550: ORA-06550: line 1, column 409:\nPLS-00999: implementation restriction (may be temporary) nesting "
         "deeper than 200 levels is not supported"},
    };
    for (const auto& c : cases) {
        Binds b;
        b.set("x", QVariant());
        EXPECT_EQ(errorOf([&] { run(c.block, b); }), c.error) << c.block.left(40).toStdString();
    }
    Binds b;
    b.set("x", QVariant());
    run("BEGIN :x := " + repete("(", 150) + "7" + repete(")", 150) + "; END;", b);
    EXPECT_EQ(lastBinds.value("x").toString(), "7");
    EXPECT_EQ(situacoes(*db), "G;G");
}

TEST_P(PlsqlFixture, UnboundVariableIsRefused)
{
    EXPECT_EQ(errorOf([&] { run("BEGIN TALVO.PKG_TALVO.SET_EMPRESA(:empresa); END;"); }),
              "1008: ORA-01008: not all variables bound");
    std::vector<QVariant> none;
    EXPECT_EQ(errorOf([&] { runPositional(*db, "BEGIN TALVO.PKG_TALVO.SET_EMPRESA(?1); END;", none); }),
              "1008: ORA-01008: not all variables bound");
}

TEST_P(PlsqlFixture, ApplicationErrorUndoesTheBlockAndKeepsTheSession)
{
    const QString block = "BEGIN\n"
                          "  UPDATE talvo_mat.nota_saida SET situacao = 'I' WHERE sequencial_nota_saida = 10;\n"
                          "  IF :valor > 100 THEN\n"
                          "    RAISE_APPLICATION_ERROR(-20001, 'Valor acima do limite: ' || :valor);\n"
                          "  END IF;\n"
                          "END;";
    Binds b;
    b.set("valor", 150);
    EXPECT_EQ(errorOf([&] { run(block, b); }), "20001: ORA-20001: Valor acima do limite: 150");
    EXPECT_EQ(situacoes(*db), "G;G");
    EXPECT_FALSE(db->inTransaction());

    // Inside the client's transaction only the block's own work goes.
    db->startTransaction();
    db->execute("update talvo_mat.nota_saida set situacao = 'C' where sequencial_nota_saida = 11");
    EXPECT_THROW(run(block, b), oracle::OracleError);
    EXPECT_TRUE(db->inTransaction());
    EXPECT_EQ(situacoes(*db), "G;C");
    db->commit();

    b.set("valor", 50);
    run(block, b);
    EXPECT_EQ(situacoes(*second()), "I;C");
}

TEST_P(PlsqlFixture, ApplicationErrorNumbersOutsideTheRangeAreRefused)
{
    EXPECT_EQ(errorOf([&] { run("BEGIN RAISE_APPLICATION_ERROR(-1, 'x'); END;"); }),
              "21000: ORA-21000: error number argument to raise_application_error of -1 is out of range");
}

TEST_P(PlsqlFixture, ReplicationBlockCallsThePackageAndRaisesAgain)
{
    const QString block = "BEGIN BEGIN TALVO.PKG_RPL.ENABLE_REPLICATION_MODE;"
                          " UPDATE talvo_mat.nota_saida SET valor_total = :valor WHERE sequencial_nota_saida = 10;"
                          " COMMIT; TALVO.PKG_RPL.DISABLE_REPLICATION_MODE;"
                          " EXCEPTION WHEN OTHERS THEN talvo.pkg_rpl.disable_replication_mode; RAISE; END; END;";
    Binds b;
    b.set("valor", QVariant());   // NOT NULL column: the update fails
    const std::string error = errorOf([&] { run(block, b); });
    EXPECT_EQ(error.substr(0, 15), "1407: ORA-01407") << error;
    EXPECT_FALSE(db->session().replicationMode);
    EXPECT_EQ(query(*db, "select valor_total from talvo_mat.nota_saida where sequencial_nota_saida = 10"), "150.5");

    b.set("valor", 99.9);
    run(block, b);
    EXPECT_FALSE(db->session().replicationMode);
    EXPECT_EQ(query(*second(), "select valor_total from talvo_mat.nota_saida where sequencial_nota_saida = 10"), "99.9");
}

TEST_P(PlsqlFixture, WorkAfterTheBlocksCommitIsUndoneWhenItFails)
{
    EXPECT_EQ(errorOf([&] {
                  run("BEGIN UPDATE talvo_mat.nota_saida SET situacao = 'I' WHERE sequencial_nota_saida = 10; COMMIT;"
                      " UPDATE talvo_mat.nota_saida SET situacao = 'I' WHERE sequencial_nota_saida = 11;"
                      " TALVO.PKG_TESTE.FALHA; END;");
              }),
              "20050: ORA-20050: Falha na rotina");
    EXPECT_EQ(situacoes(*second()), "I;G");
    EXPECT_EQ(situacoes(*db), "I;G");
    EXPECT_FALSE(db->inTransaction());

    // The same inside the client's transaction: its earlier work was committed by the
    // block, the block's later work is undone, and the transaction goes on.
    db->startTransaction();
    db->execute("update talvo_fin.saldo_cliente set saldo = 1");
    EXPECT_THROW(run("BEGIN COMMIT; UPDATE talvo_mat.nota_saida SET situacao = 'C'; TALVO.PKG_TESTE.FALHA; END;"),
                 oracle::OracleError);
    EXPECT_TRUE(db->inTransaction());
    EXPECT_EQ(situacoes(*db), "I;G");
    db->rollback();
    EXPECT_EQ(query(*db, "select saldo from talvo_fin.saldo_cliente"), "1");
}

TEST_P(PlsqlFixture, ARoutineRunningABlockOfItsOwn)
{
    // The inner block commits the session; the outer block fails afterwards.
    oracle::Registry::instance().addProcedure("TALVO.PKG_TESTE.FECHAR_NOTA", [](oracle::CallContext& c, QVariantList& a) {
        Binds b;
        b.set("nota", a.value(0));
        runBlock(c.connection,
                 "BEGIN UPDATE talvo_mat.nota_saida SET situacao = 'F' WHERE sequencial_nota_saida = :nota; COMMIT; END;", b);
    });
    EXPECT_THROW(run("BEGIN UPDATE talvo_fin.saldo_cliente SET saldo = 0; TALVO.PKG_TESTE.FECHAR_NOTA(10);"
                     " UPDATE talvo_mat.nota_saida SET situacao = 'C' WHERE sequencial_nota_saida = 11;"
                     " TALVO.PKG_TESTE.FALHA; END;"),
                 oracle::OracleError);
    EXPECT_EQ(situacoes(*second()), "F;G");
    EXPECT_EQ(query(*second(), "select saldo from talvo_fin.saldo_cliente"), "0");
    EXPECT_FALSE(db->inTransaction());
}

TEST_P(PlsqlFixture, RollbackInsideTheBlockEndsTheClientsTransaction)
{
    db->startTransaction();
    db->execute("update talvo_mat.nota_saida set situacao = 'C' where sequencial_nota_saida = 11");
    run("BEGIN UPDATE talvo_mat.nota_saida SET situacao = 'I' WHERE sequencial_nota_saida = 10; ROLLBACK;"
        " UPDATE talvo_fin.saldo_cliente SET saldo = 0; END;");
    EXPECT_TRUE(db->inTransaction());
    db->commit();
    EXPECT_EQ(situacoes(*second()), "G;G");
    EXPECT_EQ(query(*second(), "select saldo from talvo_fin.saldo_cliente"), "0");
}

TEST_P(PlsqlFixture, RuntimeErrorsInOracleForm)
{
    const struct {
        const char* block;
        const char* error;
    } cases[] = {
        {"DECLARE v VARCHAR2(3); BEGIN v := 'abcd'; END;",
         "6502: ORA-06502: PL/SQL: numeric or value error: character string buffer too small"},
        {"DECLARE v NUMBER; BEGIN v := 'doze'; END;",
         "6502: ORA-06502: PL/SQL: numeric or value error: character to number conversion error"},
        {"DECLARE v NUMBER; BEGIN v := TO_NUMBER('doze'); END;",
         "6502: ORA-06502: PL/SQL: numeric or value error: character to number conversion error"},
        {"DECLARE v NUMBER; BEGIN IF TO_NUMBER(:x || 'doze') > 1 THEN v := 1; END IF; END;",
         "6502: ORA-06502: PL/SQL: numeric or value error: character to number conversion error"},
        {"DECLARE v NUMBER; BEGIN SELECT TO_NUMBER('doze') INTO v FROM dual; END;", "1722: ORA-01722: invalid number"},
        {"DECLARE v NUMBER; BEGIN v := 1 / 0; END;", "1476: ORA-01476: divisor is equal to zero"},
        {"DECLARE v NUMBER; BEGIN SELECT valor INTO v FROM talvo_fin.titulo_receber WHERE 1 = 0; END;",
         "1403: ORA-01403: no data found"},
        {"BEGIN FOR r IN (SELECT valor FROM talvo_fin.titulo_receber) LOOP :x := r.nada; END LOOP; END;",
         "6550: ORA-06550: PLS-00302: component 'NADA' must be declared"},
    };
    for (const auto& c : cases) {
        Binds b;
        b.set("x", QVariant());
        EXPECT_EQ(errorOf([&] { run(c.block, b); }), c.error) << c.block;
    }
    // The session is still usable.
    run("BEGIN UPDATE talvo_mat.nota_saida SET situacao = 'I' WHERE sequencial_nota_saida = 11; END;");
    EXPECT_EQ(situacoes(*second()), "G;I");
}

TEST_P(PlsqlFixture, OutBindsAreLeftAloneWhenTheBlockFails)
{
    Binds b;
    b.set("saida", "antes");
    EXPECT_THROW(runBlock(*db, "BEGIN :saida := 'depois'; TALVO.PKG_TESTE.FALHA; END;", b), oracle::OracleError);
    EXPECT_EQ(show(b.value("saida")), "antes");
    EXPECT_FALSE(b.assigned("saida"));
}

} // namespace
} // namespace talvo::plsql::test
