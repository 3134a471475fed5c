// Blocks as the product writes them: session set-up calls, the audit log, loops
// with update-or-insert, declarations, SELECT INTO and handlers.

#include "PlsqlFixture.h"

namespace talvo::plsql::test {
namespace {

Binds binds(std::initializer_list<std::pair<QString, QVariant>> values)
{
    Binds b;
    for (const auto& [name, value] : values)
        b.set(name, value);
    return b;
}

TEST_P(PlsqlFixture, SessionBlocksOfTheDataModule)
{
    // The session starts with a format that differs from the expected one, so DD/MM/RRRR can only
    // come from the call itself.
    db->session().nlsDateFormat = "YYYY-MM-DD";
    run("BEGIN TALVO.SET_NLS_PARAMETERS; END;");
    EXPECT_EQ(db->session().nlsDateFormat, "DD/MM/RRRR");

    // The company code is passed as the double 7.0 and must reach the session as the whole number
    // 7. It is session state, not table data, so the call must not leave a transaction open.
    run("BEGIN TALVO.PKG_TALVO.SET_EMPRESA(:empresa); END;", binds({{"empresa", 7.0}}));
    EXPECT_EQ(db->session().companyCode, 7);
    EXPECT_FALSE(db->inTransaction());
}

TEST_P(PlsqlFixture, BlocksThroughTheEngineWithPositionalBinds)
{
    install();
    auto set = db->prepare("BEGIN TALVO.PKG_TALVO.SET_EMPRESA(?1); END;");
    set->bind(1, 3.0);
    set->step();
    auto get = db->prepare("BEGIN ?1 := TALVO.PKG_TALVO.GET_EMPRESA; END;");
    // Position 1 is an out value here, the target of the assignment. It is bound as NULL before
    // the step, and the result is read through outValue after it.
    get->bind(1, QVariant());
    get->step();
    EXPECT_EQ(show(get->outValue(1)), "3");

    // Written with names, the values go by the order the names first appear.
    std::vector<QVariant> values{QVariant(), 10};
    // Index 0 belongs to :nota and index 1 to :total, by first appearance. With a NULL nota the
    // call must leave that input NULL.
    runPositional(*db, "BEGIN TALVO_MAT.PKG_NOTA_SAIDA.TOTAL_NOTA(:nota, :total); END;", values);
    EXPECT_EQ(show(values[0]), "NULL");
    // Both elements are set anew because the vector carries values in and out, and the previous
    // call may have written to it. Note 10 has the total 150.5, which comes back at index 1.
    values = {10, QVariant()};
    runPositional(*db, "BEGIN TALVO_MAT.PKG_NOTA_SAIDA.TOTAL_NOTA(:nota, :total); END;", values);
    EXPECT_EQ(show(values[1]), "150.5");
}

TEST_P(PlsqlFixture, AccountingInconsistencyBlocks)
{
    // The spacing is deliberate input: two blanks after BEGIN and no blank between the last
    // semicolon and END.
    run("BEGIN  TALVO_FIS.PKG_INCONSISTENCIA_CONTABIL.grava_inconsistencia;END;");
    EXPECT_EQ(query(*db, "select count(*) from talvo_fis.inconsistencia_contabilizacao"), "1");
    // DELETE stands without FROM, which Oracle accepts. The zero below holds for the routine and
    // the DELETE together, so it does not tell which of them removed the row.
    run("BEGIN  TALVO_FIS.PKG_INCONSISTENCIA_CONTABIL.zera_inconsistencia;  DELETE TALVO_FIS.INCONSISTENCIA_CONTABILIZACAO;END;");
    EXPECT_EQ(query(*db, "select count(*) from talvo_fis.inconsistencia_contabilizacao"), "0");
}

// The handler belongs to the inner block, so a failure of the insert or the commit ends there and
// the outer block finishes normally. The commit comes after the insert in the same block, so a
// failed insert jumps to the handler and skips it. USER and sysdate are filled in when the block
// runs; the other three values are binds.
const char* const kAuditBlock = "begin\n"
                                " begin\n"
                                "  insert into TALVO.LOG_TALVO (USUARIO, DATA, FORM, ACTION, OBSERVACAO)\n"
                                "    values (USER, sysdate, :form, :action, :log ); \n"
                                "  commit;\n"
                                " EXCEPTION WHEN others THEN\n"
                                "   null;\n"
                                " end;\n"
                                "end;";

TEST_P(PlsqlFixture, AuditLogBlockCommitsTheWholeSession)
{
    // The update stays pending in the client's transaction when the audit block runs, so the
    // block's commit has something besides its own log row to make permanent.
    db->startTransaction();
    db->execute("update talvo_mat.nota_saida set situacao = 'I' where sequencial_nota_saida = 10");
    run(kAuditBlock, binds({{"form", "F_Nota_Faturada"}, {"action", "update"}, {"log", "nota 10"}}));

    // A second session sees committed data only. Finding both the log row and situacao 'I' there
    // proves that the commit covered the client's earlier update too.
    auto other = second();
    EXPECT_EQ(query(*other, "select usuario, data, form, action, observacao from talvo.log_talvo"),
              "TALVO|2024-03-15 14:30:00|F_Nota_Faturada|update|nota 10");
    EXPECT_EQ(query(*other, "select situacao from talvo_mat.nota_saida where sequencial_nota_saida = 10"), "I");
    // The client's transaction goes on: what it does next is still its to undo.
    EXPECT_TRUE(db->inTransaction());
    // The rollback must return to 'I', the value the block committed, and not to the 'G' the row
    // began with. That shows the transaction after the commit starts from the committed state.
    db->execute("update talvo_mat.nota_saida set situacao = 'C' where sequencial_nota_saida = 10");
    db->rollback();
    EXPECT_EQ(query(*db, "select situacao from talvo_mat.nota_saida where sequencial_nota_saida = 10"), "I");
}

TEST_P(PlsqlFixture, AuditLogBlockSwallowsAFailedInsertAndLeavesNoEntry)
{
    db->startTransaction();
    db->execute("update talvo_mat.nota_saida set situacao = 'I' where sequencial_nota_saida = 10");
    // 101 characters are more than OBSERVACAO takes, so the insert raises an error inside the
    // inner block. The handler swallows it, which is why errorOf gives an empty string.
    const QString tooLong(101, 'x');
    EXPECT_EQ(errorOf([&] { run(kAuditBlock, binds({{"form", "F"}, {"action", "insert"}, {"log", tooLong}})); }), "");
    EXPECT_EQ(query(*db, "select count(*) from talvo.log_talvo"), "0");
    // No commit ran: the client's pending change is still its own.
    db->rollback();
    // The rollback brings back 'G'. Had the block committed despite the failed insert, the pending
    // 'I' would have survived here.
    EXPECT_EQ(query(*db, "select situacao from talvo_mat.nota_saida where sequencial_nota_saida = 10"), "G");
}

TEST_P(PlsqlFixture, NumberingLoopRenumbersTheTitles)
{
    // Both binds are used several times but supplied once, in the UPDATE, in the cursor query and
    // in its select list. INSTR finds the hyphen and SUBSTR keeps the text from there on, so a
    // number ending in '-1' becomes '4711-1'. The length given to SUBSTR may exceed what is left,
    // which just takes the rest. The loop updates the same table its query reads from.
    run(" BEGIN  "
        " UPDATE /*PRG #6418*/ TALVO_MAT.NOTA_SAIDA  "
        "        SET SITUACAO = 'I', "
        "        NOTA_SAIDA = :nota "
        "  WHERE SEQUENCIAL_NOTA_SAIDA = :sequencial_nota_saida; "
        "  FOR REG IN (SELECT /*PRG #6418*/ R.SEQUENCIAL_TITULO_RECEBER,  "
        "                     TO_CHAR(:nota)||SUBSTR(R.NUMERO_TITULO,INSTR(R.NUMERO_TITULO,'-'),LENGTH(R.NUMERO_TITULO)) NUMERO_TITULO "
        "                FROM TALVO_FIN.TITULO_RECEBER R "
        "               WHERE R.SEQUENCIAL_NOTA_SAIDA = :sequencial_nota_saida) LOOP "
        "              UPDATE TALVO_FIN.TITULO_RECEBER "
        "                 SET NUMERO_TITULO = REG.NUMERO_TITULO "
        "               WHERE SEQUENCIAL_TITULO_RECEBER = REG.SEQUENCIAL_TITULO_RECEBER; "
        "   END LOOP;  "
        " END;          ",
        binds({{"nota", 4711.0}, {"sequencial_nota_saida", 10.0}}));
    // The binds were doubles, yet the number must be stored and turned into text as 4711, without
    // a decimal part.
    EXPECT_EQ(query(*db, "select situacao, nota_saida from talvo_mat.nota_saida where sequencial_nota_saida = 10"), "I|4711");
    // The title that belongs to note 11 keeps its number '0-1', as the cursor selects by note 10.
    // Ordering is by text, so it comes first.
    EXPECT_EQ(query(*db, "select numero_titulo from talvo_fin.titulo_receber order by 1"), "0-1;4711-1;4711-2");
}

// After the preparing update the titles form two groups: key 1 with 80, and key 10 with 100.25 +
// 50.25 = 150.5. Customer 1 already has a balance of 10, so its UPDATE hits a row, while customer
// 10 has none and takes the INSERT path. SQL%ROWCOUNT has to be read straight after the UPDATE,
// since it tells of the latest SQL statement. The COMMIT on each pass must not end the loop over
// the open cursor.
TEST_P(PlsqlFixture, LoopWithUpdateOrInsertAndCommit)
{
    // Balances per customer from the titles: existing rows are updated, missing ones inserted.
    db->execute("update talvo_fin.titulo_receber set sequencial_nota_saida = 1 where sequencial_titulo_receber = 3");
    run("DECLARE\n"
        "  v_linhas NUMBER := 0;\n"
        "BEGIN\n"
        "  FOR r IN (SELECT sequencial_nota_saida cliente, SUM(valor) total\n"
        "              FROM talvo_fin.titulo_receber GROUP BY sequencial_nota_saida ORDER BY 1) LOOP\n"
        "    UPDATE talvo_fin.saldo_cliente SET saldo = saldo + r.total WHERE codigo_cliente = r.cliente;\n"
        "    IF SQL%ROWCOUNT = 0 THEN\n"
        "      INSERT INTO talvo_fin.saldo_cliente (codigo_cliente, saldo) VALUES (r.cliente, r.total);\n"
        "    END IF;\n"
        "    v_linhas := v_linhas + 1;\n"
        "    COMMIT;\n"
        "  END LOOP;\n"
        "  :linhas := v_linhas;\n"
        "END;",
        binds({{"linhas", QVariant()}}));
    // Read from a second session, so the rows must have been committed: 10 + 80 = 90 for the
    // updated customer and 150.5 for the inserted one.
    EXPECT_EQ(query(*second(), "select codigo_cliente, saldo from talvo_fin.saldo_cliente order by 1"), "1|90;10|150.5");
    // The bind was set as "linhas" but is looked up in upper case here and with a colon below, so
    // names match regardless of case and of a leading colon. The value 2 counts the passes of the
    // loop.
    EXPECT_EQ(show(lastBinds.value("LINHAS")), "2");
    EXPECT_TRUE(lastBinds.assigned(":linhas"));
    EXPECT_FALSE(db->inTransaction());
}

// With v_total at 150.5, the first test (above 200) fails and the ELSIF holds, as 'nota' matches
// 'no%' and 150.5 is above 100, giving 'media'. v_copia takes its type through v_total from the
// column, so 150.5 / 3 is rounded when assigned. SELECT INTO fills a variable and a bind in one
// statement.
TEST_P(PlsqlFixture, DeclarationsSelectIntoAndConditions)
{
    run("DECLARE\n"
        "  v_total  talvo_mat.nota_saida.valor_total%TYPE;\n"
        "  v_copia  v_total%TYPE;\n"
        "  v_texto  VARCHAR2(40) := 'nota';\n"
        "  v_faixa  VARCHAR2(10);\n"
        "  c_limite CONSTANT NUMBER(5,2) := 100;\n"
        "  v_data   DATE := SYSDATE;\n"
        "BEGIN\n"
        "  SELECT valor_total, situacao INTO v_total, :situacao\n"
        "    FROM talvo_mat.nota_saida WHERE sequencial_nota_saida = :nota;\n"
        "  v_copia := v_total / 3;\n"
        "  IF v_total > c_limite * 2 THEN v_faixa := 'alta';\n"
        "  ELSIF v_texto LIKE 'no%' AND v_total > c_limite THEN v_faixa := 'media';\n"
        "  ELSE v_faixa := 'baixa';\n"
        "  END IF;\n"
        "  :faixa := v_texto || ' ' || :nota || ': ' || v_faixa;\n"
        "  :copia := v_copia;\n"
        "  :data := v_data + 1;\n"
        "  :nvl := NVL(:nada, 0) + LENGTH(v_texto);\n"
        "END;",
        binds({{"nota", 10}, {"situacao", QVariant()}, {"faixa", QVariant()}, {"copia", QVariant()},
               {"data", QVariant()}, {"nvl", QVariant()}, {"nada", QVariant()}}));
    EXPECT_EQ(show(lastBinds.value("situacao")), "G");
    EXPECT_EQ(show(lastBinds.value("faixa")), "nota 10: media");
    EXPECT_EQ(show(lastBinds.value("copia")), "50.17");   // kept at the column's scale
    // Adding 1 to a DATE moves it by one day and keeps the time of day.
    EXPECT_EQ(show(lastBinds.value("data")), "2024-03-16 14:30:00");
    // :nada is bound as NULL, so NVL gives 0, and the length of 'nota' adds 4.
    EXPECT_EQ(show(lastBinds.value("nvl")), "4");
}

// A block run again is not parsed again, yet each run takes its own binds, and once
// DDL changes a column the block's %TYPE variable is of the column's new type.
TEST_P(PlsqlFixture, BlockRunAgainTakesItsBindsAndTheSchemaAsTheyAreNow)
{
    // The same text is passed on each run, which is what lets the parsed block be found again. The
    // value goes through v before it reaches :copia, so the length of the %TYPE column is enforced
    // on the way.
    const QString block = "DECLARE v talvo_fin.titulo_receber.numero_titulo%TYPE;\n"
                          "BEGIN v := :numero; :copia := v; END;";
    const QString longNumber = QStringLiteral("2024-000123-PARCELA-01");  // 22 characters
    Binds b;
    // The out bind is set once for all the runs. Results are read from lastBinds, and b serves as
    // input only.
    b.set("copia", QVariant());
    for (const QString& numero : {QStringLiteral("0-1"), QStringLiteral("0-2")}) {
        b.set("numero", numero);
        run(block, b);
        EXPECT_EQ(show(lastBinds.value("copia")), numero);
    }
    b.set("numero", longNumber);
    // 22 characters do not fit the column as first created, so the assignment to v fails with
    // 6502. Only the code is compared, not the message.
    EXPECT_EQ(errorOf([&] { run(block, b); }).substr(0, 6), "6502: ");
    db->executeScript(R"(
        DROP TABLE talvo_fin.titulo_receber;
        CREATE TABLE talvo_fin.titulo_receber (sequencial_titulo_receber NUMBER(10), numero_titulo VARCHAR2(40));
    )");
    // Neither text nor binds have changed since the failing run. If the variable's type were kept
    // from the first parse, this run would fail with 6502 again.
    run(block, b);
    EXPECT_EQ(show(lastBinds.value("copia")), longNumber);
}

// One block is run for one, no and several matching titles. Note 11 has a single title of 80, note
// 99 has none, and note 10 has two, so SELECT INTO raises TOO_MANY_ROWS. A handler that catches
// the error lets the block end normally, and so :saida still reaches the caller.
TEST_P(PlsqlFixture, HandlersSeeTheErrorAndNamedExceptions)
{
    const QString block = "DECLARE v NUMBER;\n"
                          "BEGIN\n"
                          "  SELECT valor INTO v FROM talvo_fin.titulo_receber WHERE sequencial_nota_saida = :nota;\n"
                          "  :saida := 'um: ' || v;\n"
                          "EXCEPTION\n"
                          "  WHEN NO_DATA_FOUND THEN :saida := 'nenhum ' || SQLCODE;\n"
                          "  WHEN TOO_MANY_ROWS OR DUP_VAL_ON_INDEX THEN :saida := SQLCODE || ' ' || SQLERRM;\n"
                          "END;";
    const struct {
        int nota;
        const char* saida;
    } cases[] = {
        {11, "um: 80"},
        {99, "nenhum 100"},
        {10, "-1422 ORA-01422: exact fetch returns more than requested number of rows"},
    };
    for (const auto& c : cases) {
        run(block, binds({{"nota", c.nota}, {"saida", QVariant()}}));
        EXPECT_EQ(show(lastBinds.value("saida")), c.saida) << c.nota;
    }
}

TEST_P(PlsqlFixture, OutArgumentsAndNamedArguments)
{
    // The named arguments come in the reverse of their declared order, and must still take 0.25
    // off title 1: 100.25 becomes 100. The positional call passes a local variable as the out
    // argument, which then goes to :total.
    run("DECLARE v_total NUMBER; BEGIN\n"
        "  TALVO_MAT.PKG_NOTA_SAIDA.TOTAL_NOTA(:nota, v_total);\n"
        "  TALVO_FIN.PKG_TITULO.BAIXAR(p_valor => 0.25, p_titulo => 1);\n"
        "  :total := v_total;\n"
        "END;",
        binds({{"nota", 11}, {"total", QVariant()}}));
    EXPECT_EQ(show(lastBinds.value("total")), "80");
    EXPECT_EQ(query(*db, "select valor from talvo_fin.titulo_receber where sequencial_titulo_receber = 1"), "100");

    // a function's parameter names come from the registry too
    auto& r = oracle::Registry::instance();
    // The function reads its arguments by position, so named ones must be put in registered order
    // before the call. 20 * 100 / 80 gives 25; in the order written it would be 80 * 100 / 20 =
    // 400.
    r.addFunction("TALVO.PKG_TESTE.PERCENTUAL", [](oracle::CallContext&, const QVariantList& a) -> QVariant {
        return a.value(0).toDouble() * 100 / a.value(1).toDouble();
    });
    r.setParameterNames("TALVO.PKG_TESTE.PERCENTUAL", {"p_valor", "p_total"});
    // The second call mixes styles: 30 goes to the first parameter by position and 120 to p_total
    // by name, giving 25 as well.
    run("BEGIN :p := talvo.pkg_teste.percentual(p_total => 80, p_valor => 20);"
        " :q := talvo.pkg_teste.percentual(30, p_total => 120); END;",
        binds({{"p", QVariant()}, {"q", QVariant()}}));
    EXPECT_EQ(show(lastBinds.value("p")), "25");
    EXPECT_EQ(show(lastBinds.value("q")), "25");
    // A name that is not among the registered ones must fail with 6550 and not be taken by
    // position.
    EXPECT_EQ(errorOf([&] { run("BEGIN :p := talvo.pkg_teste.percentual(p_nada => 1); END;", binds({{"p", 1}})); })
                  .substr(0, 15),
              "6550: ORA-06550");
}

TEST_P(PlsqlFixture, VariablesNamedLikeColumnsAndAliases)
{
    // Column lists, SET targets, qualified names and aliases stay SQL; values become binds.
    run("DECLARE codigo_cliente NUMBER := 5; saldo NUMBER := 7; total NUMBER; r NUMBER := 1;\n"
        "BEGIN\n"
        "  INSERT INTO talvo_fin.saldo_cliente (codigo_cliente, saldo) VALUES (codigo_cliente, saldo * 2);\n"
        "  UPDATE talvo_fin.saldo_cliente r SET saldo = r.saldo + 1, r.codigo_cliente = 6 WHERE r.codigo_cliente = codigo_cliente;\n"
        "  SELECT COUNT(*) total, SUM(s.saldo) INTO total, :soma FROM talvo_fin.saldo_cliente s;\n"
        "  :total := total;\n"
        "END;",
        binds({{"soma", QVariant()}, {"total", QVariant()}}));
    // The insert stores 5 and 7 * 2 = 14. The update then matches that row alone and makes it 6
    // and 15. Had the bare codigo_cliente in the WHERE been read as the column, customer 1 would
    // have matched too and lost its 10.
    EXPECT_EQ(query(*db, "select codigo_cliente, saldo from talvo_fin.saldo_cliente order by 1"), "1|10;6|15");
    EXPECT_EQ(show(lastBinds.value("total")), "2");
    // The sum of both balances, 10 + 15.
    EXPECT_EQ(show(lastBinds.value("soma")), "25");
}

TEST_P(PlsqlFixture, LockTableInsideABlockIsHeldToItsEnd)
{
    // No client transaction is open, so the lock lasts as long as the block. The second session's
    // update of the same row succeeds only if the lock has been released by then.
    run("BEGIN LOCK TABLE talvo_mat.nota_saida IN EXCLUSIVE MODE;"
        " UPDATE talvo_mat.nota_saida SET situacao = 'I' WHERE sequencial_nota_saida = 11; END;");
    EXPECT_FALSE(db->inTransaction());
    auto other = second();
    other->execute("update talvo_mat.nota_saida set situacao = 'C' where sequencial_nota_saida = 11");
    EXPECT_EQ(query(*db, "select situacao from talvo_mat.nota_saida where sequencial_nota_saida = 11"), "C");
}

// A block's LOCK TABLE waits for the session holding the table; the block's own work
// is still undone on its error, and the client's transaction goes on.
TEST_P(PlsqlFixture, LockTableInsideABlockWaitsAndTheBlockStillUndoesItsWork)
{
    auto holder = second();
    holder->execute("LOCK TABLE talvo_mat.nota_saida IN EXCLUSIVE MODE");
    holder->execute("update talvo_mat.nota_saida set nota_saida = 500 where sequencial_nota_saida = 10");
    db->startTransaction();
    // The count works while the other session holds its exclusive lock, as reading does not wait
    // for it. It also makes this transaction read the table before the holder commits.
    EXPECT_EQ(query(*db, "select count(*) from talvo_mat.nota_saida"), "2");
    int waits = 0;
    // The handler is called while the block waits, and returning true keeps it waiting. The holder
    // commits from inside the second call, so one thread is enough to play both sessions and the
    // lock is free at the next try.
    oracle::setLockWaitHandler([&](const std::string&, int) {
        if (++waits == 2)
            holder->commit();
        return true;
    });
    const std::string error = errorOf([&] {
        run("BEGIN LOCK TABLE talvo_mat.nota_saida IN EXCLUSIVE MODE;"
            " UPDATE talvo_mat.nota_saida SET situacao = 'I' WHERE sequencial_nota_saida = 11;"
            " TALVO.PKG_TESTE.FALHA; END;");
    });
    // The handler captures waits and holder by reference, so it must be removed before they go out
    // of scope.
    oracle::setLockWaitHandler({});
    EXPECT_EQ(waits, 2);
    EXPECT_EQ(error.substr(0, 7), "20050: ");
    EXPECT_TRUE(db->inTransaction());
    // The transaction has to remain usable after the failed block, and it now writes to the row
    // the holder changed.
    db->execute("update talvo_mat.nota_saida set situacao = 'C' where sequencial_nota_saida = 10");
    db->commit();
    // Row 10 keeps the holder's 500 next to this session's 'C', so neither write was lost. Row 11
    // is back at 'G', since the block's own update was undone.
    EXPECT_EQ(query(*db, "select sequencial_nota_saida, situacao, nota_saida from talvo_mat.nota_saida order by 1"),
              "10|C|500;11|G|NULL");
}

// GoogleTest gathers parameterized tests by suite name across the program, so this line also runs
// the PlsqlFixture cases of other source files linked with it. Repeating it there under the same
// prefix would clash.
INSTANTIATE_TEST_SUITE_P(Targets, PlsqlFixture, allTargets(), TargetNames());

} // namespace
} // namespace talvo::plsql::test
