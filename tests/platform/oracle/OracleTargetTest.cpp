// The rewriter's output for an engine other than the embedded one goes through that
// engine's dialect, every part of it; without one the embedded target's is written.

#include "platform/oracle/Dialect.h"
#include "platform/oracle/Sql.h"

#include <gtest/gtest.h>

namespace talvo::oracle::sql {
namespace {

// Spells everything its own way, so a piece written past the dialect shows.
class MarkedDialect final : public Dialect {
public:
    bool reserved(const std::string& w) const override { return w == "RESERVED_HERE"; }
    std::string call(Helper h, const std::string& args) const override
    {
        const char* name = h == Helper::Add ? "add"
            : h == Helper::Concat           ? "concat"
            : h == Helper::Sysdate          ? "sysdate"
            : h == Helper::NextVal          ? "nextval"
                                            : "other";
        return std::string("rt.") + name + "(" + args + ")";
    }
    std::string rowid() const override { return "ctid"; }
    std::string rownumInView() const override { return "rn()"; }
    std::string dateLiteral(const std::string& literal) const override { return "ts " + literal; }
    std::string unflattened() const override { return "OFFSET 0"; }
    std::vector<std::string> createTable(const std::string& t, const std::string& body,
                                         const std::vector<ColumnDecl>& cols) const override
    {
        return {"table " + t + " [" + body + "] " + std::to_string(cols.size())};
    }
    std::vector<std::string> createTemporaryTable(const std::string& t, const std::string& body,
                                                  const std::vector<ColumnDecl>&, bool preserve) const override
    {
        return {"temp " + t + " [" + body + "]" + (preserve ? " preserve" : "")};
    }
    std::vector<std::string> createTableAs(const std::string& t, const std::string& q) const override
    {
        return {"table " + t + " as " + q};
    }
    std::vector<std::string> createView(const std::string& v, const std::string& cols,
                                        const std::string& q) const override
    {
        return {"view " + v + cols + " as " + q};
    }
    std::vector<std::string> createIndex(const std::string& i, bool unique, const std::string& t,
                                         const std::string& cols) const override
    {
        return {std::string(unique ? "unique " : "") + "index " + i + " on " + t + " " + cols};
    }
    std::vector<std::string> createSequence(const std::string& s, long long start, long long inc, long long,
                                            long long, bool) const override
    {
        return {"sequence " + s + " " + std::to_string(start) + " " + std::to_string(inc)};
    }
    std::vector<std::string> addColumn(const std::string& t, const std::string& def, const ColumnDecl& c) const override
    {
        return {"add " + t + " " + def + " " + c.type};
    }
    std::vector<std::string> drop(const std::string& object, const std::string& name) const override
    {
        return {"drop " + object + " " + name};
    }
    std::vector<std::string> truncate(const std::string& t) const override { return {"truncate " + t}; }
    std::vector<std::string> lockProbe(const std::string& t) const override { return {"lock " + t}; }
    std::vector<std::string> recordConstraint(const std::string& t, const std::string& cols,
                                              const std::string& name) const override
    {
        return {"constraint " + name + " " + t + " " + cols};
    }
};

Catalog catalogFor(const Dialect* dialect)
{
    Catalog c;
    c.user = "TALVO";
    c.tableExists = [](const std::string&) { return true; };
    c.isView = [](const std::string&) { return false; };
    c.columnExists = [](const std::string&, const std::string&) { return true; };
    c.columnType = [](const std::string&, const std::string&, std::string&) { return false; };
    c.columnNamed = [](const std::string&, const std::string&) { return true; };
    c.linkAlias = [](const std::string&) { return std::string(); };
    c.dialect = dialect;
    return c;
}

std::string joined(const Translation& t)
{
    std::string out;
    for (const std::string& s : t.sql)
        out += (out.empty() ? "" : "\n") + s;
    return out;
}

TEST(OracleTarget, EveryEngineSpecificPieceGoesThroughTheDialect)
{
    struct Case {
        const char* oracle;
        const char* marked;    // written for MarkedDialect
        const char* embedded;  // written without a dialect
    };
    const Case cases[] = {
        {"SELECT A + 1 || 'x' || B, SYSDATE, ROWID, DATE '2024-01-02' FROM T",
         "SELECT rt.concat(rt.add(A, 1), 'x', B) AS \"A+1||'x'||B\", rt.sysdate() AS \"SYSDATE\", ctid AS \"ROWID\", "
         "ts '2024-01-02' AS \"DATE'2024-01-02'\" FROM \"TALVO.T\" AS \"T\"",
         "SELECT talvo_concat(talvo_add(A, 1), 'x', B) AS \"A+1||'x'||B\", talvo_sysdate() AS \"SYSDATE\", "
         "rowid AS \"ROWID\", to_date('2024-01-02', 'YYYY-MM-DD HH24:MI:SS') AS \"DATE'2024-01-02'\" "
         "FROM \"TALVO.T\" AS \"T\""},
        {"SELECT S.NEXTVAL, reserved_here FROM DUAL",
         "SELECT rt.nextval('S', 0, 1) AS NEXTVAL, \"RESERVED_HERE\" FROM \"DUAL\" AS \"DUAL\" OFFSET 0",
         "SELECT talvo_nextval('S', 0, 1) AS NEXTVAL, reserved_here FROM \"DUAL\" AS \"DUAL\" LIMIT -1"},
        {"CREATE TABLE T (A NUMBER(5,2) NOT NULL, B VARCHAR2(3), CONSTRAINT PK_T PRIMARY KEY (A))",
         "constraint TALVO.PK_T TALVO.T A\ntable TALVO.T [A NUMBER(5,2) NOT NULL, B VARCHAR2(3), PRIMARY KEY (A)] 2",
         nullptr},
        {"CREATE GLOBAL TEMPORARY TABLE W (A DATE) ON COMMIT DELETE ROWS", "temp TALVO.W [A DATE]", nullptr},
        {"CREATE UNIQUE INDEX I ON T (A, B DESC)",
         "unique index TALVO.I on \"TALVO.T\" A, B DESC\nconstraint TALVO.I TALVO.T A,BDESC", nullptr},
        {"CREATE SEQUENCE S START WITH 10 INCREMENT BY 5", "sequence TALVO.S 10 5", nullptr},
        {"ALTER TABLE T ADD C NUMBER(3)", "add TALVO.T C NUMBER(3) NUMBER(3)", nullptr},
        {"DROP SEQUENCE S", "drop SEQUENCE TALVO.S", "DELETE FROM \"TALVO$SEQUENCES\" WHERE NAME = 'TALVO.S'"},
        {"TRUNCATE TABLE T", "truncate \"TALVO.T\"", "DELETE FROM \"TALVO.T\""},
        {"LOCK TABLE T IN EXCLUSIVE MODE NOWAIT", "lock \"TALVO.T\"", "DELETE FROM \"TALVO.T\" WHERE 0"},
    };
    const MarkedDialect marked;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.oracle);
        EXPECT_EQ(joined(translate(c.oracle, catalogFor(&marked))), c.marked);
        if (c.embedded)
            EXPECT_EQ(joined(translate(c.oracle, catalogFor(nullptr))), c.embedded);
    }
}

// A dialect that leaves routine calls with known arguments to the caller.
class ClientCallDialect final : public Dialect {
public:
    bool reserved(const std::string&) const override { return false; }
    std::string call(Helper h, const std::string& args) const override
    {
        return std::string(h == Helper::Call ? "call" : h == Helper::LinkCall ? "rcall" : "fn") + "(" + args + ")";
    }
    std::string rowid() const override { return "ctid"; }
    std::string rownumInView() const override { return "rn()"; }
    std::string dateLiteral(const std::string& literal) const override { return literal; }
    std::string unflattened() const override { return "OFFSET 0"; }
    std::vector<std::string> createTable(const std::string&, const std::string&,
                                         const std::vector<ColumnDecl>&) const override { return {}; }
    std::vector<std::string> createTemporaryTable(const std::string&, const std::string&,
                                                  const std::vector<ColumnDecl>&, bool) const override { return {}; }
    std::vector<std::string> createTableAs(const std::string&, const std::string&) const override { return {}; }
    std::vector<std::string> createView(const std::string& v, const std::string&, const std::string& q) const override
    {
        return {"view " + v + " as " + q};
    }
    std::vector<std::string> createIndex(const std::string&, bool, const std::string&,
                                         const std::string&) const override { return {}; }
    std::vector<std::string> createSequence(const std::string&, long long, long long, long long, long long,
                                            bool) const override { return {}; }
    std::vector<std::string> addColumn(const std::string&, const std::string&, const ColumnDecl&) const override
    {
        return {};
    }
    std::vector<std::string> drop(const std::string&, const std::string&) const override { return {}; }
    std::vector<std::string> truncate(const std::string&) const override { return {}; }
    std::vector<std::string> lockProbe(const std::string&) const override { return {}; }
    std::vector<std::string> recordConstraint(const std::string&, const std::string&,
                                              const std::string&) const override { return {}; }
    bool clientCalls() const override { return true; }
};

std::string described(const std::vector<ClientCall>& calls)
{
    std::string out;
    for (const ClientCall& c : calls) {
        out += (out.empty() ? "" : "; ") + std::string("?") + std::to_string(c.parameter)
            + (c.columns > 1 ? "..?" + std::to_string(c.parameter + c.columns - 1) : "") + "=" + c.routine
            + (c.link.empty() ? "" : "@" + c.link) + "(";
        for (size_t a = 0; a < c.args.size(); ++a)
            out += (a ? "," : "") + (c.args[a].bind ? "?" + std::to_string(c.args[a].bind) : c.args[a].literal);
        out += ")";
    }
    return out;
}

TEST(OracleTarget, RoutineCallsWithKnownArgumentsAreLeftToTheCaller)
{
    struct Case {
        const char* oracle;
        const char* sql;
        const char* calls;  // ?parameter=ROUTINE(arguments); ...
    };
    const Case cases[] = {
        // binds and literals of every form; the parameter follows the statement's own
        {"SELECT PKG.F(?1, 'a', -2.5, NULL, '') FROM T WHERE B = ?2",
         "SELECT ?3 AS \"PKG.F(?1,'a',-2.5,NULL,'')\" FROM \"TALVO.T\" AS \"T\" WHERE (fn(B, ?2) = 0)",
         "?3=PKG.F(?1,'a',-2.5,NULL,NULL)"},
        // bare ? and named binds numbered as the engine numbers them
        {"SELECT A FROM T WHERE B = ? AND C = PKG.F(:x, ?, :x)",
         "SELECT A FROM \"TALVO.T\" AS \"T\" WHERE (fn(B, ?) = 0) AND (fn(C, ?4) = 0)", "?4=PKG.F(?2,?3,?2)"},
        // a column argument keeps the call in the statement; its known inner call does not
        {"UPDATE T SET A = PKG.F(B, PKG.G(?1)) WHERE PKG.G(7) = 1",
         "UPDATE \"TALVO.T\" AS \"T\" SET A = call('PKG.F', B, ?2) WHERE fn(?3) = 1", "?2=PKG.G(?1); ?3=PKG.G(7)"},
        // named arguments in their places, the ones left out as their defaults
        {"SELECT PKG.F(P_B => 1, P_A => ?1) FROM DUAL",
         "SELECT ?2 AS \"PKG.F(P_B=>1,P_A=>?1)\" FROM \"DUAL\" AS \"DUAL\"", "?2=PKG.F(?1,1)"},
        {"SELECT PKG.F(P_C => 'x') FROM DUAL", "SELECT ?1 AS \"PKG.F(P_C=>'x')\" FROM \"DUAL\" AS \"DUAL\"",
         "?1=PKG.F(NULL,NULL,'x')"},
        // without arguments, and through a link
        {"SELECT PKG.H, PKG.F@MASTER(1) FROM DUAL",
         "SELECT ?1, ?2 AS \"PKG.F@MASTER(1)\" FROM \"DUAL\" AS \"DUAL\"", "?1=PKG.H(); ?2=PKG.F@MASTER(1)"},
        // a table function's rows: one parameter per column, the calls after it numbered past them
        {"SELECT X.A FROM TABLE(PKG.ROWS(?1, 2)) X, T WHERE T.B = X.B AND PKG.F(?2) = 1",
         "SELECT X.A FROM (SELECT * FROM unnest(?3, ?4) AS \"T$ROWS\"(\"A\", \"B\")) AS X, \"TALVO.T\" AS \"T\" "
         "WHERE (fn(T.B, X.B) = 0) AND (fn(?5) = 1)",
         "?3..?4=PKG.ROWS(?1,2); ?5=PKG.F(?2)"},
        {"SELECT * FROM PKG.ROWS(?1)", "SELECT * FROM (SELECT * FROM unnest(?2, ?3) AS \"T$ROWS\"(\"A\", \"B\"))",
         "?2..?3=PKG.ROWS(?1)"},
        // a view has no parameters: its calls stay in it
        {"CREATE VIEW V AS SELECT PKG.F(1) X FROM DUAL",
         "view TALVO.V as SELECT call('PKG.F', 1) AS X FROM \"DUAL\" AS \"DUAL\"", ""},
    };
    const ClientCallDialect dialect;
    Catalog catalog = catalogFor(&dialect);
    catalog.linkAlias = [](const std::string& link) { return link == "MASTER" ? std::string("master") : std::string(); };
    catalog.routineExists = [](const std::string& q) { return q == "PKG.F" || q == "PKG.G" || q == "PKG.H"; };
    catalog.routineQualified = [](const std::string&) { return std::string(); };
    catalog.parameterNames = [](const std::string&) { return std::vector<std::string>{"P_A", "P_B", "P_C"}; };
    catalog.tableRoutineExists = [](const std::string& q) { return q == "PKG.ROWS"; };
    catalog.tableRoutineColumns = [](const std::string&) { return std::vector<std::string>{"A", "B"}; };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.oracle);
        const Translation t = translate(c.oracle, catalog);
        EXPECT_EQ(joined(t), c.sql);
        EXPECT_EQ(described(t.clientCalls), c.calls);
    }
    // the embedded target keeps every call in the statement
    catalog.dialect = nullptr;
    const Translation embedded = translate("SELECT PKG.F(?1) FROM DUAL", catalog);
    EXPECT_EQ(joined(embedded), "SELECT talvo_call('PKG.F', ?1) AS \"PKG.F(?1)\" FROM \"DUAL\" AS \"DUAL\"");
    EXPECT_TRUE(embedded.clientCalls.empty());
}

} // namespace
} // namespace talvo::oracle::sql
