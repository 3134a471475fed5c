#include "platform/oracle/Dialect.h"

#include <cctype>
#include <cstdio>
#include <set>

namespace talvo::oracle::sql {

namespace {

std::string quoteIdent(const std::string& name) { return quoted(name, '"'); }
std::string sqlString(const std::string& s) { return quoted(s, '\''); }

class SqliteDialect final : public Dialect {
public:
    bool reserved(const std::string& w) const override
    {
        static const std::set<std::string> k = {"LIMIT", "ISNULL", "NOTNULL", "GLOB", "REGEXP", "MATCH",
                                                 "RETURNING", "WINDOW", "FILTER", "INDEXED", "NOTHING",
                                                 "AUTOINCREMENT", "OFFSET", "TRANSACTION", "TEMP", "VACUUM",
                                                 "ABORT", "PRAGMA"};
        return k.count(w) > 0;
    }

    std::string call(Helper h, const std::string& args) const override
    {
        return std::string(name(h)) + "(" + args + ")";
    }

    // the searches are matched by the runtime, which names the result: CASE computes that one alone
    std::string decode(const std::string& written, const std::string& value,
                       const std::vector<std::string>& rest) const override
    {
        // results that cannot fail (names, binds, literals) go to the runtime's DECODE, which
        // nests as shallow as any call
        bool plain = true;
        for (std::size_t i = 1; i < rest.size() && plain; i += 2)
            plain = cannotFail(rest[i]);
        if (plain && rest.size() % 2 == 1)
            plain = cannotFail(rest.back());
        if (plain) {
            std::string args = value;
            for (const std::string& a : rest)
                args += ", " + a;
            return written + "(" + args + ")";
        }
        std::string index = "talvo_decode_index(" + value;
        for (std::size_t i = 0; i + 1 < rest.size(); i += 2)
            index += ", " + rest[i];
        // CASE ... END needs no parentheses: each costs the engine's parser a level
        std::string out = "CASE " + index + ")";
        for (std::size_t i = 0; i + 1 < rest.size(); i += 2)
            out += " WHEN " + std::to_string(i / 2 + 1) + " THEN " + rest[i + 1];
        if (rest.size() % 2 == 1)
            out += " ELSE " + rest.back();
        return out + " END";
    }

    std::string rowid() const override { return "rowid"; }

    // A column, a bind, NULL or a literal: computing it raises nothing.
    static bool cannotFail(const std::string& v)
    {
        if (v.size() >= 2 && v.front() == '\'' && v.back() == '\'' && v.find('\'', 1) == v.size() - 1)
            return true;
        if (v.empty())
            return false;
        for (char c : v)
            if (!(std::isalnum(static_cast<unsigned char>(c)) || c == '_' || c == '.' || c == '"' || c == '$' || c == '?'))
                return false;
        return true;
    }
    std::string rownumInView() const override { return "row_number() OVER ()"; }
    std::string unflattened() const override { return "LIMIT -1"; }
    std::string dateLiteral(const std::string& literal) const override
    {
        return "to_date(" + literal + ", 'YYYY-MM-DD HH24:MI:SS')";
    }

    std::vector<std::string> createTable(const std::string& table, const std::string& body,
                                         const std::vector<ColumnDecl>& columns) const override
    {
        std::vector<std::string> out{"CREATE TABLE " + quoteIdent(table) + " (" + body + ")"};
        for (std::string& tr : valueTriggers(table, columns, false))
            out.push_back(std::move(tr));
        return out;
    }

    std::vector<std::string> createTemporaryTable(const std::string& table, const std::string& body,
                                                  const std::vector<ColumnDecl>& columns, bool) const override
    {
        // Kept as text and created in each session's temp schema, so rows are private to it.
        std::string create = "CREATE TEMP TABLE IF NOT EXISTS " + quoteIdent(table) + " (" + body + ")";
        for (const std::string& tr : valueTriggers(table, columns, true))
            create += "; " + tr;
        return {"INSERT OR REPLACE INTO \"TALVO$TEMP_TABLES\" (NAME, DDL) VALUES (" + sqlString(table) + ", "
                    + sqlString(create) + ")",
                create};
    }

    std::vector<std::string> createTableAs(const std::string& table, const std::string& query) const override
    {
        return {"CREATE TABLE " + quoteIdent(table) + " AS " + query};
    }

    std::vector<std::string> createView(const std::string& view, const std::string& columns,
                                        const std::string& query) const override
    {
        return {"DROP VIEW IF EXISTS " + quoteIdent(view), "CREATE VIEW " + quoteIdent(view) + columns + " AS " + query};
    }

    std::vector<std::string> createIndex(const std::string& index, bool unique, const std::string& table,
                                         const std::string& columns) const override
    {
        return {std::string("CREATE ") + (unique ? "UNIQUE " : "") + "INDEX " + quoteIdent(index) + " ON " + table
                + " (" + columns + ")"};
    }

    std::vector<std::string> createSequence(const std::string& sequence, long long start, long long inc,
                                            long long minv, long long maxv, bool cycle) const override
    {
        return {"INSERT INTO \"TALVO$SEQUENCES\" (NAME, LAST_NUMBER, INCREMENT_BY, MIN_VALUE, MAX_VALUE, "
                "CYCLE_FLAG) VALUES (" + sqlString(sequence) + ", " + std::to_string(start - inc) + ", "
                + std::to_string(inc) + ", " + std::to_string(minv) + ", " + std::to_string(maxv) + ", "
                + (cycle ? "1" : "0") + ")"};
    }

    std::vector<std::string> addColumn(const std::string& table, const std::string& definition,
                                       const ColumnDecl&) const override
    {
        return {"ALTER TABLE " + quoteIdent(table) + " ADD COLUMN " + definition};
    }

    std::vector<std::string> drop(const std::string& object, const std::string& name) const override
    {
        if (object == "SEQUENCE")
            return {"DELETE FROM \"TALVO$SEQUENCES\" WHERE NAME = " + sqlString(name)};
        std::vector<std::string> out{"DROP " + object + " " + quoteIdent(name)};
        if (object == "INDEX") {
            for (int k = 1; k <= kNullRuleIndexes; ++k)
                out.push_back("DROP INDEX IF EXISTS " + quoteIdent(name + "$" + std::to_string(k)));
            out.push_back("DELETE FROM \"TALVO$CONSTRAINTS\" WHERE NAME = " + sqlString(name));
        }
        return out;
    }

    std::vector<std::string> truncate(const std::string& table) const override { return {"DELETE FROM " + table}; }
    // the engine's parser takes about a hundred levels: deeper is refused before it
    int nestingLimit() const override { return 100; }
    std::vector<std::string> lockProbe(const std::string& table) const override
    {
        return {"DELETE FROM " + table + " WHERE 0"};
    }

    std::vector<std::string> recordConstraint(const std::string& table, const std::string& columns,
                                              const std::string& name) const override
    {
        return {"INSERT OR REPLACE INTO \"TALVO$CONSTRAINTS\" (TABLE_NAME, COLUMNS, NAME) VALUES (" + sqlString(table)
                + ", " + sqlString(columns) + ", " + sqlString(name) + ")"};
    }

private:
    static const char* name(Helper h)
    {
        switch (h) {
        case Helper::Add: return "talvo_add";
        case Helper::Sub: return "talvo_sub";
        case Helper::Mul: return "talvo_mul";
        case Helper::Div: return "talvo_div";
        case Helper::Concat: return "talvo_concat";
        case Helper::Compare: return "talvo_cmp";
        case Helper::ToNumberKind: return "talvo_num";
        case Helper::ToDateKind: return "talvo_date";
        case Helper::InList: return "talvo_in";
        case Helper::ScalarOne: return "talvo_one";
        case Helper::Sysdate: return "talvo_sysdate";
        case Helper::SessionTimeZone: return "talvo_sessiontimezone";
        case Helper::User: return "talvo_user";
        case Helper::Uid: return "talvo_uid";
        case Helper::Rownum: return "talvo_rownum";
        case Helper::NextVal: return "talvo_nextval";
        case Helper::CurrVal: return "talvo_currval";
        case Helper::Call: return "talvo_call";
        case Helper::LinkCall: return "talvo_rcall";
        case Helper::RowsCall: return "talvo_call";  // no such form on the embedded file
        case Helper::Extract: return "talvo_extract";
        case Helper::Greatest: return "talvo_greatest";
        case Helper::Least: return "talvo_least";
        case Helper::Trim: return "talvo_trim";
        case Helper::LTrim: return "talvo_ltrim";
        case Helper::RTrim: return "talvo_rtrim";
        case Helper::ListAgg: return "talvo_listagg";
        case Helper::WmConcat: return "group_concat";
        case Helper::ToDate: return "to_date";
        case Helper::ToNumber: return "to_number";
        case Helper::ToChar: return "to_char";
        }
        return "";
    }

    static std::string escapeQuote(const std::string& s)
    {
        std::string out;
        for (char c : s) {
            if (c == '\'')
                out += "''";
            else
                out += c;
        }
        return out;
    }

    // Triggers that give stored values Oracle's rules: NUMBER(p,s) rounded to its scale
    // and bounded by its precision, VARCHAR2(n) bounded by its length, DATE kept as
    // "YYYY-MM-DD HH24:MI:SS" text (other text is read with the session's date format).
    static std::vector<std::string> valueTriggers(const std::string& table, const std::vector<ColumnDecl>& cols,
                                                  bool temp)
    {
        std::vector<std::string> out;
        const std::string create = temp ? "CREATE TEMP TRIGGER IF NOT EXISTS " : "CREATE TRIGGER ";
        std::string checks, fixes, fixWhen;
        const auto dot = table.find('.');
        const std::string owner = table.substr(0, dot), tname = table.substr(dot + 1);
        for (const ColumnDecl& c : cols) {
            const std::string col = "new." + quoteIdent(c.name);
            const std::string qualified = "\"" + owner + "\".\"" + tname + "\".\"" + c.name + "\"";
            const auto lp = c.type.find('(');
            const std::string base = c.type.substr(0, lp);
            int a1 = -1, a2 = -1;
            if (lp != std::string::npos) {
                std::sscanf(c.type.c_str() + lp + 1, "%d,%d", &a1, &a2);
            }
            if ((base == "VARCHAR2" || base == "VARCHAR" || base == "CHAR" || base == "NVARCHAR2" || base == "NCHAR")
                && a1 > 0) {
                checks += "SELECT talvo_raise('ORA-12899: value too large for column " + escapeQuote(qualified)
                    + " (actual: ' || length(" + col + ") || ', maximum: " + std::to_string(a1) + ")') WHERE length("
                    + col + ") > " + std::to_string(a1) + ";";
            } else if ((base == "NUMBER" || base == "NUMERIC" || base == "DECIMAL") && a1 > 0) {
                const int scale = a2 < 0 ? 0 : a2;
                const std::string rounded = "talvo_round(" + col + ", " + std::to_string(scale) + ")";
                if (a1 - scale < 38)
                    checks += "SELECT talvo_raise('ORA-01438: value larger than specified precision allowed for this "
                              "column') WHERE typeof(" + col + ") IN ('integer','real') AND abs(" + rounded + ") >= 1e"
                        + std::to_string(a1 - scale) + ";";
                fixes += std::string(fixes.empty() ? "" : ", ") + quoteIdent(c.name) + " = talvo_round("
                    + "talvo_number_value(" + quoteIdent(c.name) + "), " + std::to_string(scale) + ")";
                fixWhen += std::string(fixWhen.empty() ? "" : " OR ") + "typeof(" + col + ") = 'text' OR (typeof("
                    + col + ") = 'real' AND " + col + " <> " + rounded + ")";
            } else if (base == "NUMBER" || base == "NUMERIC" || base == "DECIMAL" || base == "INTEGER"
                       || base == "FLOAT") {
                // text bound for a number is read with the session's NLS, as Oracle does
                fixes += std::string(fixes.empty() ? "" : ", ") + quoteIdent(c.name) + " = talvo_number_value("
                    + quoteIdent(c.name) + ")";
                fixWhen += std::string(fixWhen.empty() ? "" : " OR ") + "typeof(" + col + ") = 'text'";
            } else if (base == "DATE" || base == "TIMESTAMP") {
                fixes += std::string(fixes.empty() ? "" : ", ") + quoteIdent(c.name) + " = talvo_date_value("
                    + quoteIdent(c.name) + ")";
                fixWhen += std::string(fixWhen.empty() ? "" : " OR ") + "(" + col + " IS NOT NULL AND " + col
                    + " IS NOT talvo_date_value(" + col + "))";
            }
        }
        const std::string qt = quoteIdent(table);
        for (const char* ev : {"INSERT", "UPDATE"}) {
            const std::string suffix = std::string("$") + ev;
            if (!checks.empty())
                out.push_back(create + quoteIdent(table + "$CHECK" + suffix) + " BEFORE " + ev + " ON " + qt
                              + " BEGIN " + checks + " END");
            if (!fixes.empty())
                out.push_back(create + quoteIdent(table + "$FIX" + suffix) + " AFTER " + ev + " ON " + qt
                              + " WHEN " + fixWhen + " BEGIN UPDATE " + qt + " SET " + fixes
                              + " WHERE rowid = new.rowid; END");
        }
        return out;
    }
};

} // namespace

const Dialect& sqliteDialect()
{
    static const SqliteDialect d;
    return d;
}

} // namespace talvo::oracle::sql
