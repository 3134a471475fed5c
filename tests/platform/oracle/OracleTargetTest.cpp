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
                                                  const std::vector<ColumnDecl>&) const override
    {
        return {"temp " + t + " [" + body + "]"};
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

} // namespace
} // namespace talvo::oracle::sql
