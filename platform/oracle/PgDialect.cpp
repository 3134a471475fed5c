// The shared-server target: PostgreSQL with the runtime schema talvo_rt (PgRuntime.cpp).
// Names are written quoted in upper case, so a table's columns are stored as Oracle's
// dictionary has them and "CODIGO" finds CODIGO. Oracle's functions become functions of
// the runtime schema, named with it, so PostgreSQL's own functions of the same names
// (to_char, substr, trunc ...) are never taken by mistake; aggregates and window
// functions keep the engine's.

#include "platform/oracle/Dialect.h"

#include <algorithm>
#include <cstdio>
#include <regex>
#include <set>

namespace talvo::oracle::sql {

namespace {

std::string quoteIdent(const std::string& name) { return quoted(name, '"'); }
std::string sqlString(const std::string& s) { return quoted(s, '\''); }

std::string lower(std::string s)
{
    for (char& c : s)
        if (c >= 'A' && c <= 'Z')
            c = char(c - 'A' + 'a');
    return s;
}

// Splits written arguments at their top-level commas (quotes and parentheses kept whole).
std::vector<std::string> splitArgs(const std::string& args)
{
    std::vector<std::string> out;
    std::string cur;
    int depth = 0;
    for (size_t i = 0; i < args.size(); ++i) {
        const char c = args[i];
        if (c == '\'' || c == '"') {
            const size_t start = i;
            for (++i; i < args.size(); ++i)
                if (args[i] == c) {
                    if (i + 1 < args.size() && args[i + 1] == c) {
                        ++i;
                        continue;
                    }
                    break;
                }
            cur += args.substr(start, i - start + 1);
            continue;
        }
        if (c == '(')
            ++depth;
        else if (c == ')')
            --depth;
        if (c == ',' && depth == 0) {
            out.push_back(cur);
            cur.clear();
            continue;
        }
        cur += c;
    }
    const auto b = cur.find_first_not_of(' ');
    if (b != std::string::npos || !out.empty())
        out.push_back(cur);
    for (std::string& a : out) {
        const auto f = a.find_first_not_of(' ');
        const auto l = a.find_last_not_of(' ');
        a = f == std::string::npos ? std::string() : a.substr(f, l - f + 1);
    }
    return out;
}

std::string join(const std::vector<std::string>& parts, size_t from = 0, size_t to = std::string::npos)
{
    std::string out;
    for (size_t i = from; i < parts.size() && i < to; ++i)
        out += (i > from ? ", " : "") + parts[i];
    return out;
}

// The text between the quotes of a written string literal.
std::string unquote(const std::string& literal)
{
    if (literal.size() < 2 || literal.front() != '\'')
        return literal;
    std::string out;
    for (size_t i = 1; i + 1 < literal.size(); ++i) {
        out += literal[i];
        if (literal[i] == '\'' && literal[i + 1] == '\'')
            ++i;
    }
    return out;
}

std::string rt(const char* name, const std::string& args) { return std::string("talvo_rt.") + name + "(" + args + ")"; }

class PostgresDialect final : public Dialect {
public:
    // `firstRows`: the statement's first rows are read before the rest are known (a
    // cursor's screen), which the left joins to grouped rows rewrite for
    explicit PostgresDialect(bool firstRows) : firstRows_(firstRows) {}
    bool reserved(const std::string&) const override { return false; }
    bool quotesEveryName() const override { return true; }

    std::string columnType(const std::string& t) const override
    {
        const auto lp = t.find('(');
        const std::string base = t.substr(0, lp);
        const std::string args = lp == std::string::npos ? std::string() : t.substr(lp);
        int a1 = -1;
        if (lp != std::string::npos)
            std::sscanf(t.c_str() + lp + 1, "%d", &a1);
        if (base == "NUMBER" || base == "NUMERIC" || base == "DECIMAL")
            return "numeric" + args;
        if (base == "INTEGER" || base == "INT" || base == "SMALLINT")
            return "numeric(38)";
        if (base == "FLOAT" || base == "DOUBLE PRECISION" || base == "REAL" || base == "BINARY_DOUBLE"
            || base == "BINARY_FLOAT")
            return "numeric";
        // lengths are checked by the table's rule trigger, which names the column as Oracle does
        if (base == "VARCHAR2" || base == "VARCHAR" || base == "CHAR" || base == "NVARCHAR2" || base == "NCHAR")
            return "varchar";
        if (base == "DATE")
            return "timestamp(0)";
        if (base == "TIMESTAMP")
            return "timestamp";
        if (base == "CLOB" || base == "NCLOB" || base == "LONG")
            return "text";
        if (base == "BLOB" || base == "RAW" || base == "LONG RAW")
            return "bytea";
        return t;
    }

    std::string limit(const std::string& count) const override
    {
        return " LIMIT NULLIF(CAST(" + count + " AS bigint), -1)";
    }

    std::string derivedAlias(int n) const override { return " AS \"T$" + std::to_string(n) + "\""; }

    std::string builtin(const std::string& written, const std::string& u, const std::string& args) const override
    {
        static const std::set<std::string> native = {"COUNT", "SUM", "AVG", "MIN", "MAX", "ROW_NUMBER", "RANK",
                                                     "DENSE_RANK", "LAG", "LEAD", "FIRST_VALUE", "LAST_VALUE",
                                                     "NTILE", "CUME_DIST", "PERCENT_RANK", "COALESCE", "NULLIF"};
        if (native.count(u)) {
            if (u == "STDDEV" || u == "VARIANCE")
                return lower(u) + "(" + args + ")";
            return written + "(" + args + ")";
        }
        if (u == "STDDEV" || u == "VARIANCE")
            return lower(u) + "(" + args + ")";
        const std::vector<std::string> a = splitArgs(args);
        // a NULL literal has no type of its own here: NVL takes the other argument's, as Oracle does
        if (u == "NVL" && a.size() == 2 && (a[0] == "NULL" || a[1] == "NULL"))
            return "(" + (a[0] == "NULL" ? a[1] : a[0]) + ")";
        // a bind matched against a text is the varchar a column of the statement takes it for
        static const std::regex bind(R"([?$]\d+)");
        // a value for NULL read as a number or a date is read on every row, as Oracle's NVL does
        if (u == "NVL" && a.size() == 2 && (a[1].rfind("talvo_rt.num(", 0) == 0 || a[1].rfind("talvo_rt.dt(", 0) == 0))
            return rt("nvl_all", args);
        if (u == "NVL" && a.size() == 2)
            return rt("nvl", args);
        if (u == "NVL2" && a.size() == 3)
            return "(CASE WHEN (" + a[0] + ") IS NOT NULL THEN " + a[1] + " ELSE " + a[2] + " END)";
        if (u == "DECODE" && a.size() >= 3) {
            // a NULL search value finds a NULL; the value is compared by Oracle's rules
            std::string out = "(CASE";
            const std::string subject = std::regex_match(a[0], bind) && a[1].size() > 1 && a[1].front() == '\''
                ? "CAST(" + a[0] + " AS varchar)"
                : a[0];
            size_t i = 1;
            for (; i + 1 < a.size(); i += 2)
                out += " WHEN " + rt("same", subject + ", " + a[i]) + " THEN " + a[i + 1];
            out += i < a.size() ? " ELSE " + a[i] : std::string();
            return out + " END)";
        }
        if (u == "REGEXP_LIKE")
            return rt("regexp_like", args);
        return "talvo_rt." + lower(u) + "(" + args + ")";
    }

    std::string call(Helper h, const std::string& args) const override
    {
        switch (h) {
        case Helper::Add: return rt("add", args);
        case Helper::Sub: return rt("sub", args);
        case Helper::Mul: return rt("mul", args);
        case Helper::Div: return rt("div", args);
        case Helper::Concat: {
            std::string parts;
            for (const std::string& a : splitArgs(args))
                parts += (parts.empty() ? "" : ", ") + (a.size() > 1 && a.front() == '\'' && a.find('\'', 1) == a.size() - 1
                                                            ? a + "::text"
                                                            : rt("txt", a));
            // pg_catalog's: the runtime's concat(text, text) would be the closer match
            return "NULLIF(pg_catalog.concat(" + parts + ")::talvo_rt.sql_text::text, '')";
        }
        case Helper::Compare: return rt("cmp", args);
        case Helper::ToNumberKind: return rt("num", args);
        case Helper::ToDateKind: return rt("dt", args);
        case Helper::InList: {
            // three-valued as Oracle's IN: true on a match, NULL when a member is NULL
            const std::vector<std::string> a = splitArgs(args);
            std::string out;
            for (size_t i = 1; i < a.size(); ++i)
                out += (out.empty() ? "" : " OR ") + rt("cmp", a[0] + ", " + a[i]) + " = 0";
            return "(" + out + ")";
        }
        case Helper::ScalarOne: return rt("one", args);
        case Helper::Sysdate: return rt("sysdate", args);
        case Helper::SessionTimeZone: return rt("sessiontimezone", args);
        case Helper::User: return rt("oracle_user", args);
        case Helper::Uid: return rt("oracle_uid", args);
        case Helper::Rownum: return rt("rownum", args);
        case Helper::NextVal: return rt("nextval", args);
        case Helper::CurrVal: return rt("currval", args);
        case Helper::Call:
        case Helper::LinkCall: {
            // the routine's server-side form; one without it fails as an unknown function
            const std::vector<std::string> a = splitArgs(args);
            const size_t at = h == Helper::LinkCall ? 1 : 0;
            const std::string name = unquote(a.at(at)) + (h == Helper::LinkCall ? "@" + unquote(a[0]) : "");
            return "talvo_pkg." + quoteIdent(name) + "(" + join(a, at + 1) + ")";
        }
        case Helper::RowsCall: {
            // the set form inlined into the statement's plan: no row is NULL, as the call's
            const std::vector<std::string> a = splitArgs(args);
            return "(SELECT \"ROWS$\".\"V$\" FROM talvo_pkg." + quoteIdent(unquote(a.at(0)) + "#rows") + "("
                + join(a, 1) + ") AS \"ROWS$\"(\"V$\"))";
        }
        case Helper::Extract: return rt("extract", args);
        case Helper::Greatest:
        case Helper::Least: {
            // Oracle's: NULL when any argument is NULL
            const std::vector<std::string> a = splitArgs(args);
            std::string nulls;
            for (const std::string& x : a)
                nulls += (nulls.empty() ? "" : " OR ") + ("(" + x + ") IS NULL");
            return "(CASE WHEN " + nulls + " THEN NULL ELSE " + (h == Helper::Greatest ? "GREATEST(" : "LEAST(") + args
                + ") END)";
        }
        case Helper::Trim: return rt("trim", args);
        case Helper::LTrim: return rt("ltrim", args);
        case Helper::RTrim: return rt("rtrim", args);
        case Helper::ListAgg: {
            // (value, separator[, key, descending]*)
            const std::vector<std::string> a = splitArgs(args);
            std::string order;
            for (size_t i = 2; i + 1 < a.size(); i += 2)
                order += (order.empty() ? " ORDER BY " : ", ") + a[i] + (a[i + 1] == "1" ? " DESC NULLS FIRST" : " NULLS LAST");
            return "NULLIF(string_agg(" + rt("txt", a.at(0)) + ", COALESCE(" + rt("txt", a.size() > 1 ? a[1] : "NULL")
                + ", '')" + order + "), '')";
        }
        case Helper::WmConcat: return "NULLIF(string_agg(" + rt("txt", args) + ", ','), '')";
        case Helper::ToDate: return rt("to_date", args);
        case Helper::ToNumber: return rt("to_number", args);
        case Helper::ToChar: return rt("to_char", args);
        }
        return {};
    }

    // ctid names a row version: stable while the row is not updated, which is all a
    // statement's own ROWNUM bound needs; a ROWID kept across an update is not found again.
    std::string rowid() const override { return "ctid"; }
    // PostgreSQL binds JOIN tighter than a comma: an ON naming an earlier table needs one chain.
    std::string joinBeforeOuterJoins() const override { return " CROSS JOIN "; }
    std::string rowidValue(const std::string& identity) const override { return rt("rowid", identity); }
    std::string textOperand(const std::string& value) const override { return rt("txt", value); }
    std::string byteOrder() const override { return " COLLATE \"C\""; }
    bool convertsStoredValues() const override { return true; }
    // "more than one row returned by a subquery used as an expression" (21000)
    bool failsSeveralRowSubqueries() const override { return true; }
    bool outerJoinRewritten(std::string& source, const std::string& alias, std::string& on) const override;
    bool subqueriesJoined() const override { return !firstRows_; }
    // The product's statements run on both targets: one nested deeper than the embedded
    // engine's parser takes (about 90 parentheses) is refused here as well.
    int nestingLimit() const override { return 100; }
    std::string rownumInView() const override { return "row_number() OVER ()"; }
    // OFFSET 0 keeps PostgreSQL from pulling the query up or pushing outer terms into it.
    std::string unflattened() const override { return "OFFSET 0"; }
    std::string dateLiteral(const std::string& literal) const override
    {
        return rt("literal_date", literal);
    }

    std::vector<std::string> createTable(const std::string& table, const std::string& body,
                                         const std::vector<ColumnDecl>& columns) const override
    {
        std::vector<std::string> out{"CREATE TABLE " + quoteIdent(table) + " (" + body + ")"};
        append(out, declarations(table, columns));
        if (std::string trigger = rulesTrigger(table, columns, false); !trigger.empty())
            out.push_back(trigger);
        out.push_back("SELECT talvo_rt.name_constraints(" + sqlString(table) + ")");
        return out;
    }

    std::vector<std::string> createTemporaryTable(const std::string& table, const std::string& body,
                                                  const std::vector<ColumnDecl>& columns,
                                                  bool preserveRows) const override
    {
        const std::string onCommit = preserveRows ? "PRESERVE ROWS" : "DELETE ROWS";
        std::vector<std::string> out{
            "INSERT INTO talvo_rt.temp_table (table_name, body, on_commit) VALUES (" + sqlString(table) + ", "
            + sqlString(body) + ", " + sqlString(onCommit) + ") ON CONFLICT (table_name) DO UPDATE SET body = "
            "excluded.body, on_commit = excluded.on_commit"};
        append(out, declarations(table, columns));
        out.push_back("SELECT talvo_rt.temp_table_create(" + sqlString(table) + ")");
        return out;
    }

    std::vector<std::string> createTableAs(const std::string& table, const std::string& query) const override
    {
        return {"CREATE TABLE " + quoteIdent(table) + " AS " + query};
    }

    std::vector<std::string> createView(const std::string& view, const std::string& columns,
                                        const std::string& query) const override
    {
        // OR REPLACE keeps the views built on this one; a view whose columns change is made anew
        const std::string create = "VIEW " + quoteIdent(view) + columns + " AS " + query;
        return {"DO $talvo$BEGIN EXECUTE " + sqlString("CREATE OR REPLACE " + create)
                + "; EXCEPTION WHEN invalid_table_definition OR wrong_object_type OR feature_not_supported THEN "
                  "EXECUTE " + sqlString("DROP VIEW IF EXISTS " + quoteIdent(view)) + "; EXECUTE "
                + sqlString("CREATE " + create) + "; END$talvo$"};
    }

    std::vector<std::string> createIndex(const std::string& index, bool unique, const std::string& table,
                                         const std::string& columns) const override
    {
        std::string cols;
        for (const std::string& c : splitArgs(columns)) {
            std::string e = c, dir;
            for (const char* d : {" DESC", " ASC"})
                if (e.size() > std::string(d).size() && e.compare(e.size() - std::string(d).size(), std::string::npos, d) == 0) {
                    dir = d;
                    e.erase(e.size() - dir.size());
                }
            const bool plain = e.size() > 1 && e.front() == '"' && e.back() == '"' && e.find('"', 1) == e.size() - 1;
            cols += (cols.empty() ? "" : ", ") + (plain ? e : "(" + e + ")") + dir;
        }
        return {std::string("CREATE ") + (unique ? "UNIQUE " : "") + "INDEX " + quoteIdent(index) + " ON " + table
                + " (" + cols + ")"};
    }

    std::vector<std::string> createSequence(const std::string& sequence, long long start, long long inc,
                                            long long minv, long long maxv, bool cycle) const override
    {
        return {"CREATE SEQUENCE " + quoteIdent(sequence) + " INCREMENT BY " + std::to_string(inc) + " MINVALUE "
                + std::to_string(minv) + " MAXVALUE " + std::to_string(maxv) + " START WITH " + std::to_string(start)
                + (cycle ? " CYCLE" : " NO CYCLE")};
    }

    std::vector<std::string> addColumn(const std::string& table, const std::string& definition,
                                       const ColumnDecl& column) const override
    {
        std::vector<std::string> out{"ALTER TABLE " + quoteIdent(table) + " ADD COLUMN " + definition};
        append(out, declarations(table, {column}));
        out.push_back("SELECT talvo_rt.rules_trigger(" + sqlString(table) + ")");
        return out;
    }

    std::vector<std::string> drop(const std::string& object, const std::string& name) const override
    {
        std::vector<std::string> out{"DROP " + object + " " + quoteIdent(name)};
        if (object == "INDEX") {
            std::string helpers;
            for (int k = 1; k <= kNullRuleIndexes; ++k)
                helpers += (k > 1 ? ", " : "") + quoteIdent(name + "$" + std::to_string(k));
            out.push_back("DROP INDEX IF EXISTS " + helpers);
            out.push_back("DELETE FROM talvo_rt.constraint_name WHERE name = " + sqlString(name));
        }
        if (object == "TABLE") {
            out.push_back("DELETE FROM talvo_rt.column_decl WHERE table_name = " + sqlString(name));
            out.push_back("DELETE FROM talvo_rt.constraint_name WHERE table_name = " + sqlString(name));
            out.push_back("DELETE FROM talvo_rt.temp_table WHERE table_name = " + sqlString(name));
        }
        return out;
    }

    std::vector<std::string> truncate(const std::string& table) const override { return {"TRUNCATE TABLE " + table}; }
    // The connection adds NOWAIT or its lock_timeout from Translation::lockWaitSeconds.
    std::vector<std::string> lockProbe(const std::string& table) const override
    {
        return {"LOCK TABLE " + table + " IN EXCLUSIVE MODE"};
    }

    std::vector<std::string> recordConstraint(const std::string& table, const std::string& columns,
                                              const std::string& name) const override
    {
        return {"INSERT INTO talvo_rt.constraint_name (table_name, columns, name) VALUES (" + sqlString(table) + ", "
                    + sqlString(columns) + ", " + sqlString(name) + ") ON CONFLICT (table_name, columns) DO UPDATE "
                    "SET name = excluded.name",
                "SELECT talvo_rt.name_constraints(" + sqlString(table) + ")"};
    }

    // WAIT n is the connection's watched wait (Translation::lockWaitSeconds).
    std::string rowLock(const std::vector<std::string>& of, const std::string& wait) const override
    {
        std::string out = " FOR UPDATE";
        for (std::size_t k = 0; k < of.size(); ++k)
            out += (k ? ", " : " OF ") + of[k];
        return wait.empty() ? out : out + " " + wait;
    }

    bool clientCalls() const override { return true; }
    std::string routineSet(const std::string& qualified, std::size_t arguments, const std::string& args) const override
    {
        return "talvo_pkg." + quoteIdent(qualified + "#set" + std::to_string(arguments)) + "(" + args + ")";
    }

private:
    bool firstRows_;
    static void append(std::vector<std::string>& out, std::vector<std::string> more)
    {
        for (std::string& s : more)
            out.push_back(std::move(s));
    }

    // The declared Oracle types, which the connection reads back to type values.
    static std::vector<std::string> declarations(const std::string& table, const std::vector<ColumnDecl>& columns)
    {
        if (columns.empty())
            return {};
        std::string values;
        for (const ColumnDecl& c : columns)
            values += (values.empty() ? "" : ", ") + ("(" + sqlString(table) + ", " + sqlString(c.name) + ", "
                                                      + sqlString(c.type) + ")");
        return {"INSERT INTO talvo_rt.column_decl (table_name, column_name, decl) VALUES " + values
                + " ON CONFLICT (table_name, column_name) DO UPDATE SET decl = excluded.decl"};
    }

    // The trigger that checks text lengths with Oracle's message (ORA-12899 names the column).
    static std::string rulesTrigger(const std::string& table, const std::vector<ColumnDecl>& columns, bool)
    {
        for (const ColumnDecl& c : columns) {
            const std::string base = c.type.substr(0, c.type.find('('));
            if ((base == "VARCHAR2" || base == "VARCHAR" || base == "CHAR" || base == "NVARCHAR2" || base == "NCHAR")
                && c.type.find('(') != std::string::npos)
                return "SELECT talvo_rt.rules_trigger(" + sqlString(table) + ")";
        }
        return {};
    }
};

// The places of `word` in `text` outside parentheses and quotes.
std::vector<std::size_t> topLevel(const std::string& text, const std::string& word)
{
    std::vector<std::size_t> at;
    int depth = 0;
    for (std::size_t i = 0; i < text.size(); ++i) {
        const char c = text[i];
        if (c == '\'' || c == '"') {
            const auto close = text.find(c, i + 1);
            if (close == std::string::npos)
                return {std::string::npos};
            i = close;  // a doubled quote reads as two quoted runs side by side
        } else if (c == '(') {
            ++depth;
        } else if (c == ')') {
            --depth;
        } else if (depth == 0 && text.compare(i, word.size(), word) == 0) {
            at.push_back(i);
        }
    }
    return at;
}

// "LEFT JOIN (SELECT k, ... GROUP BY k) A ON A.k = t.c" reads the groups of each row's key
// alone, LATERAL with the condition inside the subquery: the same rows, but the server
// no longer builds every group first, nor joins each row against all of them when it
// underestimates how many there are.
bool PostgresDialect::outerJoinRewritten(std::string& source, const std::string& alias, std::string& on) const
{
    // read to the last row, every group is read anyway: once, as the server joins them
    if (!firstRows_ || alias.empty() || source.size() < 2 || source.front() != '(' || source.back() != ')' || on.compare(0, 4, " ON ") != 0)
        return false;
    const std::string q = alias + ".";
    const std::string cond = on.substr(4);
    const auto eq = cond.find(" = ");
    if (eq == std::string::npos)
        return false;
    // "A"."K" of the joined item; "T"."C" of a table before it
    auto columnOf = [&q](const std::string& side) {
        return side.size() > q.size() + 2 && side.compare(0, q.size(), q) == 0 && side[q.size()] == '"'
                && side.back() == '"' && side.find('"', q.size() + 1) == side.size() - 1
            ? side.substr(q.size())
            : std::string();
    };
    auto plainColumn = [](const std::string& side) {
        return side.size() > 5 && side.front() == '"' && side.back() == '"'
            && std::count(side.begin(), side.end(), '"') == 4 && side.find("\".\"") != std::string::npos;
    };
    const std::string left = cond.substr(0, eq), right = cond.substr(eq + 3);
    std::string column, outer;
    if (!(column = columnOf(left)).empty() && plainColumn(right) && columnOf(right).empty())
        outer = right;
    else if (!(column = columnOf(right)).empty() && plainColumn(left) && columnOf(left).empty())
        outer = left;
    else
        return false;
    const std::string inner = source.substr(1, source.size() - 2);
    if (inner.compare(0, 7, "SELECT ") != 0 || inner.compare(0, 16, "SELECT DISTINCT ") == 0)
        return false;
    const auto from = topLevel(inner, " FROM "), group = topLevel(inner, " GROUP BY "),
               where = topLevel(inner, " WHERE ");
    if (from.empty() || from[0] == std::string::npos || group.size() != 1 || where.size() > 1 || from[0] > group[0]
        || (where.size() == 1 && (where[0] < from[0] || where[0] > group[0])))
        return false;
    // one SELECT; a bound on the groups, or numbers and windows over them, count every key's groups
    for (const char* w : {" UNION ", " INTERSECT ", " EXCEPT ", " LIMIT ", " OFFSET ", " FETCH ", " OVER "})
        if (!topLevel(inner, w).empty())
            return false;
    if (inner.find("talvo_rt.rownum(") != std::string::npos)
        return false;
    std::size_t groupEnd = inner.size();
    for (const char* w : {" HAVING ", " ORDER BY "})
        for (std::size_t p : topLevel(inner, w))
            if (p > group[0])
                groupEnd = std::min(groupEnd, p);
    const std::vector<std::string> selected = splitArgs(inner.substr(7, from[0] - 7));
    std::string key;
    for (const std::string& g : splitArgs(inner.substr(group[0] + 10, groupEnd - group[0] - 10))) {
        const bool named = g.size() > column.size() && g.compare(g.size() - column.size(), column.size(), column) == 0
            && g[g.size() - column.size() - 1] == '.';
        if (named && (std::count(selected.begin(), selected.end(), g) > 0
                      || std::count(selected.begin(), selected.end(), g + " AS " + column) > 0))
            key = g;
    }
    if (key.empty())
        return false;
    const std::string condition = key + " = " + outer;
    source = "LATERAL ("
        + (where.empty() ? inner.substr(0, group[0]) + " WHERE " + condition
                         : inner.substr(0, where[0]) + " WHERE (" + inner.substr(where[0] + 7, group[0] - where[0] - 7)
                               + ") AND " + condition)
        + inner.substr(group[0]) + ")";
    on = " ON true";
    return true;
}

} // namespace

const Dialect& postgresDialect()
{
    static const PostgresDialect d(true);
    return d;
}

const Dialect& postgresAllRowsDialect()
{
    static const PostgresDialect d(false);
    return d;
}

} // namespace talvo::oracle::sql
