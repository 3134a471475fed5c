// What an error leaving a block undoes inside the client's transaction: exactly the
// block's own writes, whatever wrote them, while the transaction's earlier writes stay.
// Some blocks run there without a savepoint of their own; these cases hold either way.

#include "PlsqlFixture.h"

namespace talvo::plsql::test {
namespace {

// Joins the four tables the blocks write to into one line, so that a single comparison shows a
// leftover write in any of them. Columns are parted by '|' and rows by ';'. The notes are sorted
// by a key that is not printed: the first pair is note 10 and the second is note 11. The log is
// given as a count because its rows are new.
std::string state(oracle::Connection& c)
{
    return query(c, "select situacao, valor_total from talvo_mat.nota_saida order by sequencial_nota_saida") +
        " titulos=" + query(c, "select valor from talvo_fin.titulo_receber order by sequencial_titulo_receber") +
        " saldo=" + query(c, "select saldo from talvo_fin.saldo_cliente") +
        " log=" + query(c, "select count(*) from talvo.log_talvo");
}

// Must run before the cases, whose blocks call these routines by name. Both write through the
// connection of the call context, so their rows belong to the client's transaction and have to
// vanish with the failing block that called them.
void registerWriters()
{
    auto& r = oracle::Registry::instance();
    // Writes, then fails.
    r.addProcedure("TALVO.PKG_TESTE.GRAVA_E_FALHA", [](oracle::CallContext& c, QVariantList&) {
        c.connection.execute("insert into talvo.log_talvo (usuario, action) values ('TALVO', 'GRAVA')");
        // Thrown after the insert has succeeded, so a log row exists that only the undo of the
        // block can remove. The error is reported as "20051: ORA-20051: Falha depois de gravar".
        throw oracle::makeError(20051, "Falha depois de gravar");
    });
    // Writes a log row and gives NULL.
    r.addFunction("TALVO.PKG_TESTE.REGISTRA", [](oracle::CallContext& c, const QVariantList&) -> QVariant {
        c.connection.execute("insert into talvo.log_talvo (usuario, action) values ('TALVO', 'REGISTRA')");
        // The NULL is what makes the calling statement fail, since VALOR_TOTAL does not accept it.
        // By then the log row has been written from within that statement.
        return {};
    });
}

// Untouched by the block, not by the client: saldo=77 is the client's own write made just before
// the block, and it must survive. The other values are the ones each case starts with, and log=0
// means no routine left a row behind.
const char* const kUntouched = "G|150.5;G|80 titulos=100.25;50.25;80 saldo=77 log=0";

// For a failing block, after equals kUntouched. For a block that ends well it carries the block's
// change next to the client's 77.
struct UndoCase {
    const char* name;
    const char* block;
    const char* error;   // "code: message"; "" when the block ends well
    const char* after;   // state() inside the transaction right after the block
    bool localFunction = false;   // calls a routine of this process from SQL: the embedded file only
};

// The cases vary where the error arises relative to the write: in the same statement, later in the
// block, in a called routine, in a handler or in a nested block. In the first, DECODE gives NULL
// for note 11 only, so note 10's change must go as well. NUMBER(1) cannot hold 10, which makes a
// plain assignment or a declaration fail. A caught error keeps the writes made before it, as in
// the case that ends with "X|150.5". In the last case 10 + a is 11, so the second note changes.
const UndoCase kCases[] = {
    {"one write that fails on its second row",
     "BEGIN UPDATE talvo_mat.nota_saida SET situacao = 'X',"
     " valor_total = DECODE(sequencial_nota_saida, 11, NULL, valor_total); END;",
     "1407: ORA-01407: cannot update (\"TALVO_MAT\".\"NOTA_SAIDA\".\"VALOR_TOTAL\") to NULL", kUntouched},
    {"one write that succeeds",
     "BEGIN UPDATE talvo_mat.nota_saida SET situacao = 'X' WHERE sequencial_nota_saida = 10; END;", "",
     "X|150.5;G|80 titulos=100.25;50.25;80 saldo=77 log=0"},
    {"one write, then an application error",
     "BEGIN UPDATE talvo_mat.nota_saida SET situacao = 'X' WHERE sequencial_nota_saida = 10;"
     " RAISE_APPLICATION_ERROR(-20001, 'Depois da escrita'); END;",
     "20001: ORA-20001: Depois da escrita", kUntouched},
    {"one write, then no data found",
     "DECLARE v NUMBER; BEGIN UPDATE talvo_mat.nota_saida SET situacao = 'X' WHERE sequencial_nota_saida = 10;"
     " SELECT saldo INTO v FROM talvo_fin.saldo_cliente WHERE codigo_cliente = 2; END;",
     "1403: ORA-01403: no data found", kUntouched},
    {"one write, then an assignment that does not fit",
     "DECLARE v NUMBER(1); BEGIN UPDATE talvo_mat.nota_saida SET situacao = 'X' WHERE sequencial_nota_saida = 10;"
     " v := 10; END;",
     "6502: ORA-06502: PL/SQL: numeric or value error: number precision too large", kUntouched},
    {"a write in an IF branch, then an application error",
     "BEGIN IF 1 = 1 THEN UPDATE talvo_mat.nota_saida SET situacao = 'X' WHERE sequencial_nota_saida = 10; END IF;"
     " RAISE_APPLICATION_ERROR(-20002, 'Depois do IF'); END;",
     "20002: ORA-20002: Depois do IF", kUntouched},
    {"one write, then an IF whose condition fails",
     "BEGIN UPDATE talvo_mat.nota_saida SET situacao = 'X' WHERE sequencial_nota_saida = 10;"
     " IF 1 / 0 = 1 THEN NULL; END IF; END;",
     "1476: ORA-01476: divisor is equal to zero", kUntouched},
    {"two writes, the second fails",
     "BEGIN UPDATE talvo_mat.nota_saida SET situacao = 'X' WHERE sequencial_nota_saida = 10;"
     " INSERT INTO talvo_mat.nota_saida VALUES (12, 'G', NULL, NULL); END;",
     "1400: ORA-01400: cannot insert NULL into (\"TALVO_MAT\".\"NOTA_SAIDA\".\"VALOR_TOTAL\")", kUntouched},
    {"a write in a called routine, then a raise",
     "BEGIN TALVO_FIN.PKG_TITULO.BAIXAR(1, 10); TALVO.PKG_TESTE.FALHA; END;", "20050: ORA-20050: Falha na rotina",
     kUntouched},
    {"a routine that writes and then fails",
     "BEGIN TALVO.PKG_TESTE.GRAVA_E_FALHA; END;", "20051: ORA-20051: Falha depois de gravar", kUntouched},
    {"one write, then a routine that fails",
     "BEGIN UPDATE talvo_mat.nota_saida SET situacao = 'X' WHERE sequencial_nota_saida = 10;"
     " TALVO.PKG_TESTE.FALHA; END;",
     "20050: ORA-20050: Falha na rotina", kUntouched},
    {"one write whose statement calls a function that writes, and fails",
     "BEGIN UPDATE talvo_mat.nota_saida SET valor_total = TALVO.PKG_TESTE.REGISTRA(sequencial_nota_saida)"
     " WHERE sequencial_nota_saida = 10; END;",
     "1407: ORA-01407: cannot update (\"TALVO_MAT\".\"NOTA_SAIDA\".\"VALOR_TOTAL\") to NULL", kUntouched, true},
    {"one insert of a row whose value a function that writes gives, and fails",
     "BEGIN INSERT INTO talvo_mat.nota_saida VALUES (12, 'G', NULL, TALVO.PKG_TESTE.REGISTRA(12)); END;",
     "1400: ORA-01400: cannot insert NULL into (\"TALVO_MAT\".\"NOTA_SAIDA\".\"VALOR_TOTAL\")", kUntouched, true},
    {"a handler catches a failure and the block goes on to fail",
     "BEGIN UPDATE talvo_mat.nota_saida SET situacao = 'X' WHERE sequencial_nota_saida = 10;"
     " BEGIN INSERT INTO talvo_mat.nota_saida VALUES (12, 'G', NULL, NULL); EXCEPTION WHEN OTHERS THEN NULL; END;"
     " RAISE_APPLICATION_ERROR(-20003, 'Depois do tratamento'); END;",
     "20003: ORA-20003: Depois do tratamento", kUntouched},
    {"a handler catches a failure after a write and the block ends well",
     "BEGIN BEGIN UPDATE talvo_mat.nota_saida SET situacao = 'X' WHERE sequencial_nota_saida = 10;"
     " RAISE NO_DATA_FOUND; EXCEPTION WHEN NO_DATA_FOUND THEN NULL; END; END;",
     "", "X|150.5;G|80 titulos=100.25;50.25;80 saldo=77 log=0"},
    {"a handler writes after the failure it caught, then raises it again",
     "BEGIN UPDATE talvo_mat.nota_saida SET situacao = 'X' WHERE sequencial_nota_saida = 10;"
     " RAISE NO_DATA_FOUND; EXCEPTION WHEN NO_DATA_FOUND THEN"
     " UPDATE talvo_fin.titulo_receber SET valor = 0 WHERE sequencial_titulo_receber = 1; RAISE; END;",
     "1403: ORA-01403: no data found", kUntouched},
    {"a handler that writes twice, the second write failing",
     "BEGIN RAISE NO_DATA_FOUND; EXCEPTION WHEN NO_DATA_FOUND THEN"
     " UPDATE talvo_mat.nota_saida SET situacao = 'X' WHERE sequencial_nota_saida = 10;"
     " INSERT INTO talvo_mat.nota_saida VALUES (12, 'G', NULL, NULL); END;",
     "1400: ORA-01400: cannot insert NULL into (\"TALVO_MAT\".\"NOTA_SAIDA\".\"VALOR_TOTAL\")", kUntouched},
    {"a write in a nested block, then an application error outside it",
     "BEGIN BEGIN UPDATE talvo_mat.nota_saida SET situacao = 'X' WHERE sequencial_nota_saida = 10; END;"
     " RAISE_APPLICATION_ERROR(-20004, 'Fora do bloco'); END;",
     "20004: ORA-20004: Fora do bloco", kUntouched},
    {"one write, then a nested block whose declaration fails",
     "BEGIN UPDATE talvo_mat.nota_saida SET situacao = 'X' WHERE sequencial_nota_saida = 10;"
     " DECLARE v NUMBER(1) := 10; BEGIN NULL; END; END;",
     "6502: ORA-06502: PL/SQL: numeric or value error: number precision too large", kUntouched},
    {"nested blocks with one write that ends them",
     "DECLARE a NUMBER := 1; BEGIN BEGIN NULL; END;"
     " BEGIN UPDATE talvo_mat.nota_saida SET situacao = 'X' WHERE sequencial_nota_saida = 10 + a; END; END;",
     "", "G|150.5;X|80 titulos=100.25;50.25;80 saldo=77 log=0"},
};

TEST_P(PlsqlFixture, AFailingBlockUndoesItsOwnWritesAndNothingElse)
{
    // One registration serves all cases, as the loop below looks the routines up by name on each
    // run.
    registerWriters();
    for (const UndoCase& c : kCases) {
        // Only cases in which an SQL statement calls a registered function are passed over.
        // GRAVA_E_FALHA is called by the block itself, so that case runs on PostgreSQL too.
        if (c.localFunction && onPostgres())
            continue;
        // Adds the case's name to the messages of failed checks, since all cases share the same
        // lines.
        SCOPED_TRACE(c.name);
        db->startTransaction();
        // A pending write of the client, made before the block. Undoing the whole transaction
        // instead of the block's part would bring saldo back to 10 and fail the comparison with
        // 77.
        db->execute("update talvo_fin.saldo_cliente set saldo = 77");
        // errorOf returns "code: message", or an empty string when the block ends well, so one
        // comparison covers both kinds of case.
        const std::string error = errorOf([&] { run(QString::fromUtf8(c.block)); });
        EXPECT_EQ(error, c.error);
        // Holds for blocks that succeed as well as for those that fail: neither outcome may end
        // the client's transaction.
        EXPECT_TRUE(db->inTransaction());
        EXPECT_EQ(state(*db), c.after);
        db->rollback();
        // The starting state is back, with saldo at 10, even after a block that succeeded, so such
        // a block did not commit. This also gives the next case the same data to start from.
        EXPECT_EQ(state(*db), "G|150.5;G|80 titulos=100.25;50.25;80 saldo=10 log=0");
    }
}

} // namespace
} // namespace talvo::plsql::test
