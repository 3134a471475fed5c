// Stored procedure and function calls with input, output and result parameters.

#include "DbFixture.h"

#include "platform/db/StoredProc.h"
#include "platform/oracle/Registry.h"

using namespace talvo::db;
using talvo::db::test::allTargets;
using talvo::db::test::DbFixture;
using talvo::db::test::TargetNames;

namespace {

// Calls stored routines by name through a StoredProc and reads what they return from its
// parameters, once for each target of allTargets(). SetUpTestSuite puts C++ lambdas in the shared
// Registry under the routine names before the first test runs. A test then sets the database, the
// routine name and the parameters, and calls ExecProc.
class Procedures : public DbFixture {
protected:
    static void SetUpTestSuite()
    {
        auto& reg = talvo::oracle::Registry::instance();
        // IN OUT situation code -> its caption; OUT colour.
        reg.addProcedure("TALVO.TESTE_DB.DESCRICAO_SITUACAO", [](talvo::oracle::CallContext&, QVariantList& args) {
            // Copied out before args[0] is overwritten, because the colour in args[1] is still
            // chosen from it.
            const QString code = args.value(0).toString();
            // Both slots must already be in the list, the output one included: operator[] does not
            // grow it.
            args[0] = code == "A" ? QStringLiteral("Autorizada") : QStringLiteral("Desconhecida");
            args[1] = code == "A" ? QStringLiteral("clGreen") : QStringLiteral("clRed");
        });
        reg.addFunction("TALVO.TESTE_DB.DOBRO", [](talvo::oracle::CallContext&, const QVariantList& args) {
            return QVariant(args.value(0).toDouble() * 2);
        });
    }

    StoredProc proc;
};

TEST_P(Procedures, OutputParametersComeBack)
{
    proc.setObjectName("SP_DESCRICAO");
    proc.SetDatabase(db.get());
    proc.SetStoredProcName("TALVO.TESTE_DB.DESCRICAO_SITUACAO");
    proc.Params().CreateParam(ftString, "SITUACAO", ptInputOutput)->SetAsString("A");
    proc.Params().CreateParam(ftString, "COR_LABEL", ptOutput);
    EXPECT_EQ(proc.callText(), "BEGIN TALVO.TESTE_DB.DESCRICAO_SITUACAO(?1, ?2); END;");
    proc.ExecProc();
    // Found although the parameter was created as SITUACAO: the case of the name does not count.
    EXPECT_EQ(proc.ParamByName("situacao")->AsString(), "Autorizada");
    EXPECT_EQ(proc.ParamByName("COR_LABEL")->AsString(), "clGreen");
}

TEST_P(Procedures, AFunctionFillsItsResult)
{
    proc.SetDatabase(db.get());
    proc.SetStoredProcName("TESTE_DB.DOBRO");
    proc.Params().CreateParam(ftFloat, "VALOR", ptInput)->SetAsFloat(10.25);
    // Created second, yet bound as ?1: the result comes before the arguments in the call text.
    proc.Params().CreateParam(ftFloat, "Result", ptResult);
    EXPECT_EQ(proc.callText(), "BEGIN ?1 := TESTE_DB.DOBRO(?2); END;");
    proc.ExecProc();
    EXPECT_EQ(proc.ParamByName("RESULT")->AsFloat(), 20.5);
}

TEST_P(Procedures, BadNamesAndUnknownRoutinesFailClearly)
{
    proc.setObjectName("SP_X");
    proc.SetDatabase(db.get());
    proc.SetStoredProcName("TALVO.X; DROP TABLE cliente");
    try {
        proc.ExecProc();
        FAIL();
    } catch (const DatabaseError& e) {
        EXPECT_EQ(e.message(), "SP_X: Invalid stored procedure name 'TALVO.X; DROP TABLE cliente'");
    }
    proc.SetStoredProcName("TALVO.NAO_EXISTE");
    try {
        proc.ExecProc();
        FAIL();
    } catch (const DatabaseError& e) {
        EXPECT_EQ(e.code(), 6550) << e.message().toStdString();
        EXPECT_EQ(e.statement(), "BEGIN TALVO.NAO_EXISTE; END;");
    }
    // The four rows are still there, so no part of the refused name ran as SQL.
    EXPECT_EQ(scalar("select count(*) from cliente").toInt(), 4);
}

INSTANTIATE_TEST_SUITE_P(Targets, Procedures, allTargets(), TargetNames());

} // namespace
