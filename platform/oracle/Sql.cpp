/*
 * Rewrites one Oracle statement as SQL for the target engine and cuts scripts into statements.
 * tokenize reads the text, checkNesting bounds its depth, and a Translator then walks index ranges
 * [b, e) over the tokens by recursive descent, writing text directly instead of building a tree.
 * Names, helper calls and DDL are phrased by the catalog's Dialect, or SQLite's when it gives
 * none. A query level reads its FROM list before its expressions, because the scope filled there
 * supplies column types. What a finished query selects stays in the lastSelect fields until the
 * next query is written, so callers copy it at once.
 */
#include "platform/oracle/Sql.h"

#include "platform/oracle/Engine.h"
#include "platform/oracle/SqlSetJoin.h"

#include <algorithm>
#include <cmath>
#include <cctype>
#include <map>

namespace talvo::oracle::sql {

namespace {

// Works byte by byte, so the bytes of a multi-byte UTF-8 letter are not folded as one character.
// The cast to unsigned char is needed because toupper is undefined for negative char values.
std::string upper(std::string s)
{
    for (char& c : s)
        c = char(std::toupper(static_cast<unsigned char>(c)));
    return s;
}

// Formats the prefix with five digits: code 904 gives "ORA-00904: ", eleven characters and the
// terminator, which fits the buffer. Being noreturn, it may end a function that has to return a
// value, and callers may use what they have just tested without an else.
[[noreturn]] void fail(int code, const std::string& msg, const std::string& statement)
{
    char buf[16];
    std::snprintf(buf, sizeof buf, "ORA-%05d: ", code);
    throw OracleError(code, buf + msg, statement);
}

// Bytes with the high bit set count as letters here and in wordChar, so names with accented UTF-8
// letters stay one token. Digits, $ and # may follow but not start a name.
bool wordStart(char c) { return std::isalpha(static_cast<unsigned char>(c)) || c == '_' || (c & 0x80); }
bool wordChar(char c)
{
    return std::isalnum(static_cast<unsigned char>(c)) || c == '_' || c == '$' || c == '#' || (c & 0x80);
}

// Words that are never names in an expression.
const std::set<std::string>& keywords()
{
    // NULL is left out on purpose: name writes it as an operand, while selectExpressionEnd tests
    // for it separately. A word listed here is passed on as a bare word rather than looked up as a
    // column or routine.
    static const std::set<std::string> k = {
        "AND", "OR", "NOT", "IS", "IN", "LIKE", "BETWEEN", "ESCAPE", "EXISTS", "CASE", "WHEN", "THEN", "ELSE",
        "END", "DISTINCT", "UNIQUE", "ALL", "ANY", "SOME", "AS", "ASC", "DESC", "NULLS", "FIRST", "LAST", "OVER",
        "PARTITION", "BY", "ORDER", "ROWS", "RANGE", "UNBOUNDED", "PRECEDING", "FOLLOWING", "CURRENT", "ROW",
        "PRIOR", "SELECT", "FROM", "WHERE", "GROUP", "HAVING", "UNION", "INTERSECT", "MINUS", "EXCEPT", "ON",
        "USING", "JOIN", "INNER", "LEFT", "RIGHT", "FULL", "OUTER", "CROSS", "NATURAL", "SET", "VALUES", "INTO",
        "WITH", "FOR", "UPDATE", "WITHIN", "KEEP", "START", "CONNECT"};
    return k;
}

// Words that end a FROM item (so they are not its alias).
const std::set<std::string>& fromStops()
{
    // fromItem takes any other word after a table as its alias, so a clause word missing here
    // would be swallowed: in "FROM item WHERE" the table would be called WHERE and the condition
    // lost.
    static const std::set<std::string> k = {"WHERE", "JOIN", "ON", "USING", "LEFT", "RIGHT", "INNER", "FULL",
                                             "CROSS", "NATURAL", "GROUP", "ORDER", "HAVING", "START", "CONNECT",
                                             "UNION", "MINUS", "INTERSECT", "EXCEPT", "FOR", "OUTER", "SET",
                                             "VALUES", "WITH", "SELECT", "LOG", "RETURNING", "PARTITION"};
    return k;
}

// A column as a table declares it: an unquoted name is kept in upper case, as
// Oracle's dictionary has it, so that a quoted name finds it only written so.
std::string columnIdent(const Dialect& d, const Token& t)
{
    // A Quoted token's text already carries its quotes, so it goes out as it is. Of unquoted
    // names, codigo becomes CODIGO, while num$1 becomes "NUM$1" because of its $. Table DDL uses
    // this form and references use ident.
    if (t.type == TokType::Quoted)
        return t.text;
    if (d.quotesEveryName() || t.text.find_first_of("$#") != std::string::npos || d.reserved(t.upper))
        return '"' + t.upper + '"';
    return t.upper;
}

// Writes a name where it is referred to. An ordinary word keeps the case it was written in; one
// that needs quotes is put in upper case first, so that it agrees with the form columnIdent
// declared.
std::string ident(const Dialect& d, const Token& t)
{
    if (t.type == TokType::Quoted)
        return t.text;
    if (t.text.find_first_of("$#") != std::string::npos
        || (t.type == TokType::Word && (d.quotesEveryName() || d.reserved(t.upper))))
        return '"' + t.upper + '"';
    return t.text;
}

} // namespace

// Doubles the quote character inside the text, so it can't end the literal early: l'eau with a
// single quote gives 'l''eau'. The same rule serves string literals and identifiers.
std::string quoted(const std::string& text, char quote)
{
    std::string out(1, quote);
    for (char c : text) {
        if (c == quote)
            out += quote;
        out += c;
    }
    return out + quote;
}

namespace {

std::string quoteIdent(const std::string& name)
{
    return quoted(name, '"');
}

// Used to hand names such as a sequence, routine or link to a helper as a string argument.
std::string sqlString(const std::string& s)
{
    return quoted(s, '\'');
}

// Expects the name in upper case. The grouping checks rest on this list: the arguments of a
// function that is not in it are examined like any other expression, so their columns count as
// ungrouped.
bool isAggregateName(const std::string& u)
{
    return u == "COUNT" || u == "SUM" || u == "AVG" || u == "MIN" || u == "MAX" || u == "LISTAGG"
        || u == "WM_CONCAT" || u == "STDDEV" || u == "VARIANCE";
}

// Oracle's dictionary views that the engine keeps as temporary views under these names.
const std::map<std::string, std::string>& dictionaryViews()
{
    // The values are single names that contain a dot. tableName puts them through quoteIdent,
    // giving "SYS.ALL_TABLES" as one identifier and not a table inside a schema, the same
    // convention mangle follows for stored tables.
    static const std::map<std::string, std::string> v = {
        {"DUAL", "DUAL"},
        {"ALL_TAB_COLUMNS", "SYS.ALL_TAB_COLUMNS"},
        {"USER_TAB_COLUMNS", "SYS.USER_TAB_COLUMNS"},
        {"ALL_TABLES", "SYS.ALL_TABLES"},
        {"USER_TABLES", "SYS.USER_TABLES"},
        {"ALL_SEQUENCES", "SYS.ALL_SEQUENCES"},
        {"USER_SEQUENCES", "SYS.USER_SEQUENCES"},
    };
    return v;
}

// One result of the expression rewriter, before operators are folded.
struct Piece {
    // Operand is a value already written out, Arith one of + - * / and ||, and Other a comparison,
    // keyword or comma. fold relies on this split to tell where an operand starts and ends.
    enum Kind { Operand, Arith, Other } kind;
    std::string text;
    // The source tokens stay attached because text is already rewritten when fold needs the
    // value's kind; typeOf works from the tokens. expr fills both once the piece is complete.
    int tb = -1, te = -1;             // the tokens it was written as
    std::vector<std::string> list;    // a parenthesised list after IN: its members
    // Runs parallel to list: entry k holds the tokens that list[k] was written from, so inList can
    // find the kind of each member.
    std::vector<std::pair<int, int>> listRanges;
};

// One object translates one statement and is then discarded: its slots, scopes and collected
// constraints are not reset. It keeps references to the catalog and dialect, which must outlive
// it. Methods taking b and e read the half-open token range and may look past nested groups with
// next.
class Translator {
public:
    // Pairs the parentheses first and records both directions in match_, so the rest of the class
    // can jump from either one to its partner without testing for a missing one. A stray ")" is
    // ORA-00933, and an unclosed "(" is ORA-00907.
    Translator(std::vector<Token> tokens, const Catalog& catalog, std::string text)
        : t_(std::move(tokens)), cat_(catalog), d_(catalog.dialect ? *catalog.dialect : sqliteDialect()),
          text_(std::move(text)), nextSlot_(catalog.firstRownumSlot)
    {
        // -1 marks tokens that are no parenthesis; only entries of LParen and RParen tokens are
        // meaningful as indexes.
        match_.assign(t_.size(), -1);
        std::vector<int> stack;
        for (int i = 0; i < int(t_.size()); ++i) {
            if (t_[i].type == TokType::LParen)
                stack.push_back(i);
            else if (t_[i].type == TokType::RParen) {
                if (stack.empty())
                    fail(933, "SQL command not properly ended", text_);
                match_[stack.back()] = i;
                match_[i] = stack.back();
                stack.pop_back();
            }
        }
        if (!stack.empty())
            fail(907, "missing right parenthesis", text_);
        for (const Token& tok : t_)
            if (tok.type == TokType::Quoted)
                out_.quotedNames.insert(tok.upper);
        // The statement's own parameters must be numbered before any text is written, because
        // nextClientParameter hands out numbers beyond the largest of them.
        if (d_.clientCalls())
            numberParameters();
        // How often each sequence is named: a row takes one NEXTVAL however many times
        // it names the sequence, and its CURRVAL is that value too.
        for (int i = 2; i < int(t_.size()); ++i) {
            // A use needs at least a name and a dot before it, hence the start at 2. From
            // "talvo.sq.nextval" the inner loop walks back two tokens at a time and builds "SQ",
            // then "TALVO.SQ".
            if (t_[i].type != TokType::Word || (t_[i].upper != "NEXTVAL" && t_[i].upper != "CURRVAL")
                || !isOp(i - 1, int(t_.size()), "."))
                continue;
            std::string name;
            for (int k = i - 2; k >= 0 && (t_[k].type == TokType::Word || t_[k].type == TokType::Quoted); k -= 2) {
                name = t_[k].upper + (name.empty() ? "" : "." + name);
                if (k < 2 || !isOp(k - 1, int(t_.size()), "."))
                    break;
            }
            // The link becomes part of the key, "SQ@PLANTA2", in the same form name looks it up
            // later. A sequence here and one of the same name behind a link are thus counted
            // apart.
            if (isOp(i + 1, int(t_.size()), "@")) {
                std::vector<std::string> link;
                dottedName(i + 2, int(t_.size()), link);
                name += "@" + joinParts(link);
            }
            // names counts NEXTVAL and CURRVAL together, and next records whether at least one is
            // NEXTVAL. Both must be complete before the first expression is written, since the
            // total goes into every shared call.
            SequenceUse& use = sequences_[name];
            ++use.names;
            use.next = use.next || t_[i].upper == "NEXTVAL";
        }
    }

    std::string ident(const Token& t) const { return sql::ident(d_, t); }
    std::string columnIdent(const Token& t) const { return sql::columnIdent(d_, t); }
    std::string fn(Helper h, const std::string& args) const { return d_.call(h, args); }
    // Dialect calls return a list because one Oracle statement may need several on the target;
    // their order is kept.
    void addStatements(std::vector<std::string> statements)
    {
        for (std::string& st : statements)
            out_.sql.push_back(std::move(st));
    }

    // Strips trailing semicolons, refuses one in the middle, and picks the writer by the first
    // word. The kind is set before the writer runs, since tableFunction and routineCall read it to
    // decide whether the caller may evaluate a call in advance.
    Translation run()
    {
        int e = int(t_.size());
        while (e > 0 && t_[e - 1].type == TokType::Semicolon)
            --e;
        if (e == 0)
            fail(900, "invalid SQL statement", text_);
        for (int i = 0; i < e; ++i)
            if (t_[i].type == TokType::Semicolon)
                fail(911, "invalid character", text_);
        // A statement opening with "(" has an empty upper text here, so that case is recognised by
        // the token type instead.
        const std::string& w = t_[0].upper;
        std::string sql;
        if (w == "SELECT" || w == "WITH" || t_[0].type == TokType::LParen) {
            out_.kind = Kind::Query;
            sql = query(0, e, true);
        } else if (w == "INSERT") {
            out_.kind = Kind::Dml;
            sql = insert(0, e);
        } else if (w == "UPDATE") {
            out_.kind = Kind::Dml;
            sql = update(0, e);
        } else if (w == "DELETE") {
            out_.kind = Kind::Dml;
            sql = del(0, e);
        } else if (w == "BEGIN" || w == "DECLARE") {
            out_.kind = Kind::Block;
            sql = text_;
        } else if (w == "COMMIT") {
            out_.kind = Kind::Commit;
        } else if (w == "ROLLBACK") {
            if (e > 1 && t_[1].upper == "TO")
                fail(900, "invalid SQL statement: ROLLBACK TO SAVEPOINT is not supported", text_);
            out_.kind = Kind::Rollback;
        } else if (w == "LOCK") {
            // LOCK, DDL and ALTER SESSION put their results into out_ themselves and return at
            // once; falling through to the common end would serve no purpose for them.
            lock(0, e);
            return out_;
        } else if (w == "CREATE" || w == "DROP" || w == "TRUNCATE" || w == "ALTER") {
            if (w == "ALTER" && e > 1 && t_[1].upper == "SESSION") {
                alterSession(2, e);
                return out_;
            }
            ddl(0, e);
            return out_;
        } else if (w == "COMMENT" || w == "GRANT" || w == "REVOKE" || w == "ANALYZE"
                   || (w == "SET" && e > 1 && t_[1].upper == "TRANSACTION")) {
            out_.kind = Kind::Noop;
            return out_;
        } else {
            fail(900, "invalid SQL statement", text_);
        }
        // COMMIT and ROLLBACK leave the text empty: their kind is the whole message, and no
        // statement is added.
        if (!sql.empty())
            out_.sql.push_back(sql);
        // The number of row counters the statement used, not the next free one: starting at 5 and
        // ending at 7 gives 2. Sequence slots come out of the same counter and are included.
        out_.rownumSlots = nextSlot_ - cat_.firstRownumSlot;
        return out_;
    }

private:
    // ---- token helpers
    bool word(int i, int e, const char* w) const { return i < e && t_[i].type == TokType::Word && t_[i].upper == w; }
    // Answers false at or beyond e, which lets callers look ahead without testing the range first.
    bool isOp(int i, int e, const char* op) const { return i < e && t_[i].type == TokType::Op && t_[i].text == op; }
    // Steps over a whole parenthesised group: from "(" it goes to the token after the matching
    // ")". In "f(a, b), c" a walk with next therefore sees f, the group and then the comma between
    // the items, but not the one inside.
    int next(int i) const { return t_[i].type == TokType::LParen ? match_[i] + 1 : i + 1; }

    // First top-level index in [b, e) of the word w (optionally followed by w2), or e.
    int findTop(int b, int e, const char* w, const char* w2 = nullptr) const
    {
        // Returning e for "not found" lets the result serve directly as the end of the preceding
        // range, and lets a later search that starts from it find nothing as well.
        for (int i = b; i < e; i = next(i))
            if (word(i, e, w) && (!w2 || word(i + 1, e, w2)))
                return i;
        return e;
    }

    // "a, f(b, c), d" gives three ranges. An empty range gives no parts, as in a call without
    // arguments, whereas a comma at either end gives a part with equal bounds, which is how
    // callers notice a missing expression.
    std::vector<std::pair<int, int>> splitCommas(int b, int e) const
    {
        std::vector<std::pair<int, int>> parts;
        int s = b;
        for (int i = b; i < e; i = next(i))
            if (t_[i].type == TokType::Comma) {
                parts.push_back({s, i});
                s = i + 1;
            }
        if (s < e || !parts.empty())
            parts.push_back({s, e});
        return parts;
    }

    // Top-level AND terms of a condition; a single term when an OR sits at the top.
    std::vector<std::pair<int, int>> splitAnd(int b, int e) const
    {
        // With an OR at the top the ANDs bind tighter than it, so cutting at them would change the
        // meaning; the whole condition stays one term.
        for (int i = b; i < e; i = next(i))
            if (word(i, e, "OR"))
                return {{b, e}};
        std::vector<std::pair<int, int>> terms;
        int s = b;
        // Counts the BETWEENs still waiting for their own AND. In "x BETWEEN 1 AND 2 AND y = 3"
        // the first AND lowers the count and only the second cuts, giving two terms.
        int betweens = 0;
        // An AND inside CASE ... END belongs to one of its WHEN conditions and must not cut the
        // term.
        int caseDepth = 0;
        for (int i = b; i < e; i = next(i)) {
            if (word(i, e, "CASE"))
                ++caseDepth;
            else if (word(i, e, "END"))
                --caseDepth;
            else if (word(i, e, "BETWEEN"))
                ++betweens;
            else if (word(i, e, "AND") && caseDepth == 0) {
                if (betweens > 0) {
                    --betweens;
                    continue;
                }
                terms.push_back({s, i});
                s = i + 1;
            }
        }
        terms.push_back({s, e});
        return terms;
    }

    // Scans all tokens and does not jump over groups, because the mark may stand inside a call, as
    // in NVL(b.qty(+), 0).
    bool hasOuterMark(int b, int e) const
    {
        for (int i = b; i + 2 < e + 0 && i + 2 < int(t_.size()); ++i)
            if (t_[i].type == TokType::LParen && isOp(i + 1, e, "+") && t_[i + 2].type == TokType::RParen)
                return true;
        return false;
    }

    // Joins the tokens without blanks, words in upper case: "sum( qty ) + 1" gives SUM(QTY)+1.
    // String literals keep their case and quotes, while quoted names lose their quotes.
    std::string normalizedName(int b, int e) const
    {
        std::string s;
        for (int i = b; i < e; ++i)
            s += t_[i].type == TokType::Word ? t_[i].upper : t_[i].type == TokType::Quoted ? t_[i].upper : t_[i].text;
        return s;
    }

    // ---- queries
    std::string query(int b, int e, bool top)
    {
        // Writes a query with its WITH clause, if any. top is true when the columns are the result
        // somebody sees, so selectItem gives them Oracle's names and core records their types;
        // subqueries pass false.
        if (b >= e)
            fail(936, "missing expression", text_);
        std::string prefix;
        if (word(b, e, "WITH")) {
            int i = b + 1;
            // The frame of names lives until the body is written and is removed then, so a nested
            // WITH hides outer names only for its own query.
            cte_.emplace_back();
            prefix = "WITH ";
            while (i < e) {
                if (t_[i].type != TokType::Word && t_[i].type != TokType::Quoted)
                    fail(900, "invalid SQL statement", text_);
                // Added before the subquery is written, so that a reference to the name inside it,
                // or in a later member of the same WITH, is taken as this query and not as a
                // stored table.
                cte_.back().insert(t_[i].upper);
                const std::string cteName = t_[i].upper;
                prefix += ident(t_[i]);
                ++i;
                std::vector<std::string> renamed;
                if (i < e && t_[i].type == TokType::LParen) {
                    prefix += " (" + identList(i + 1, match_[i]) + ")";
                    // Collected beside the written list because the columns' kinds must be filed
                    // under the new names: in WITH q(a, b) AS (SELECT x, y ...), A takes the type
                    // of x and B that of y.
                    for (auto [cb, ce] : splitCommas(i + 1, match_[i]))
                        renamed.push_back(ce > cb ? t_[ce - 1].upper : std::string());
                    i = match_[i] + 1;
                }
                if (!word(i, e, "AS") || i + 1 >= e || t_[i + 1].type != TokType::LParen)
                    fail(905, "missing keyword", text_);
                const int lp = i + 1;
                prefix += " AS (" + query(lp + 1, match_[lp], false) + ")";
                // Copied straight after query returns, since the next query written overwrites the
                // lastSelect fields.
                Derived d{lastSelectColumns_, lastSelectKnown_};
                // The new names are applied by position, which makes sense only if there are as
                // many as columns. With a different count the columns are marked unknown, so no
                // wrong type is used later.
                if (d.known && !renamed.empty()) {
                    d.known = renamed.size() == d.columns.size();
                    for (size_t k = 0; d.known && k < renamed.size(); ++k)
                        d.columns[k].first = renamed[k];
                }
                cteColumns_[cteName] = d;
                i = match_[lp] + 1;
                if (i < e && t_[i].type == TokType::Comma) {
                    prefix += ", ";
                    ++i;
                    continue;
                }
                break;
            }
            std::string body = compound(i, e, top);
            cte_.pop_back();
            return prefix + " " + body;
        }
        return compound(b, e, top);
    }

    std::string compound(int b, int e, bool top)
    {
        // Cuts the query at the set operators outside parentheses and writes the members in turn;
        // a query without such an operator is a compound of one member. The members vector ends up
        // one longer than ops, and ops[m - 1] stands before member m.
        std::vector<std::pair<int, int>> members;
        std::vector<std::string> ops;
        int s = b;
        for (int i = b; i < e; i = next(i)) {
            std::string op;
            int skip = 1;
            if (word(i, e, "UNION")) {
                op = word(i + 1, e, "ALL") ? "UNION ALL" : "UNION";
                // UNION ALL takes two tokens. The next member starts after both, and i is moved
                // onto ALL so that next then leaves it.
                skip = op == "UNION ALL" ? 2 : 1;
            } else if (word(i, e, "MINUS") || word(i, e, "EXCEPT"))
                op = "EXCEPT";
            else if (word(i, e, "INTERSECT"))
                op = "INTERSECT";
            if (op.empty())
                continue;
            members.push_back({s, i});
            ops.push_back(op);
            s = i + skip;
            i += skip - 1;
        }
        members.push_back({s, e});
        const bool isCompound = members.size() > 1;
        std::string out;
        std::vector<std::pair<std::string, ValueType>> firstColumns;
        bool firstKnown = false;
        std::vector<std::string> firstStarTables;
        ValueType firstType;
        for (size_t m = 0; m < members.size(); ++m) {
            auto [mb, me] = members[m];
            if (m > 0)
                out += " " + ops[m - 1] + " ";
            // A member that is one parenthesised query is rewritten as a SELECT from it, because
            // SQLite takes no parentheses round a member of a compound. Alone, it simply loses its
            // parentheses. derived_ numbers the aliases, so two of them in one statement differ.
            if (mb < me && t_[mb].type == TokType::LParen && match_[mb] == me - 1) {
                std::string inner = query(mb + 1, me - 1, top && !isCompound);
                out += isCompound ? "SELECT * FROM (" + inner + ")" + d_.derivedAlias(++derived_) : inner;
            } else if (mb < me && t_[mb].type == TokType::LParen && isCompound) {
                // "(select ...) order by 1" as the last member
                const int close = match_[mb];
                out += "SELECT * FROM (" + query(mb + 1, close, false) + ")" + d_.derivedAlias(++derived_) + " "
                    + orderBy(close + 1, me, true);
            } else if (word(mb, me, "SELECT")) {
                // Whether the member is the last one matters for ORDER BY: there it sorts the
                // whole result, while on an earlier member it concerns that member alone.
                out += core(mb, me, top, isCompound, m + 1 == members.size());
            } else {
                fail(928, "missing SELECT keyword", text_);
            }
            // Members are compared with the first, and only when both sides' columns are known.
            // The check has to come here, while the lastSelect fields still describe member m.
            if (m > 0 && firstKnown && lastSelectKnown_)
                sameKinds(firstColumns, lastSelectColumns_);
            if (m == 0) {
                firstColumns = lastSelectColumns_;
                firstKnown = lastSelectKnown_;
                firstStarTables = lastSelectStarTables_;
                firstType = lastSelectType_;
            }
        }
        // A compound takes its column names and kinds from its first member, so the saved values
        // are put back over those of the last member.
        lastSelectColumns_ = firstColumns;
        lastSelectKnown_ = firstKnown;
        lastSelectStarTables_ = firstStarTables;
        lastSelectType_ = firstType;
        return out;
    }

    // The members of UNION, INTERSECT and MINUS give each column one kind: a text where
    // another gives a number or a date is ORA-01790, as Oracle has it, on every target.
    void sameKinds(const std::vector<std::pair<std::string, ValueType>>& first,
                   const std::vector<std::pair<std::string, ValueType>>& other) const
    {
        // Integers and decimals count as one kind, so SELECT 1 with SELECT 2.5 passes, while
        // SELECT 1 with SELECT 'a' is refused. A column of unknown kind is let through, and
        // differing column counts are left to the engine.
        auto group = [](ValueKind k) { return numeric(k) ? ValueKind::Number : k; };
        for (size_t k = 0; k < first.size() && k < other.size(); ++k) {
            const ValueKind a = group(first[k].second.kind), b = group(other[k].second.kind);
            if (a != ValueKind::Unknown && b != ValueKind::Unknown && a != b)
                fail(1790, "expression must have same datatype as corresponding expression", text_);
        }
    }

    // The columns a subquery gives, by name, when its select list has no *.
    struct Derived {
        std::vector<std::pair<std::string, ValueType>> columns;
        bool known = false;
        // Not known as a whole, but typed: "t.*" of these stored tables besides `columns`.
        std::vector<std::string> starTables;
        // Returns the first column of that name, or null when there is none. The pointer refers
        // into columns and is good only while that vector is left unchanged.
        const ValueType* find(const std::string& name) const
        {
            for (const auto& c : columns)
                if (c.first == name)
                    return &c.second;
            return nullptr;
        }
    };

    // Collects the parts of a FROM item separately instead of one finished text, because core may
    // still move the item into a LEFT JOIN, or put it with its WHERE into a subquery that applies
    // a row limit.
    struct FromItem {
        std::string source;     // the SQLite text of the table or subquery, without alias
        // Compared with the qualifiers of column references. A WITH query or a subquery written
        // without an alias leaves it empty.
        std::string alias;      // upper case; the bare table name when none was written
        std::string aliasText;  // as emitted
        // Only such an item can be addressed by row id, which the ROWNUM handling in core needs
        // when several tables are joined.
        bool base = false;      // a stored table with a rowid
        std::string join;       // ", " or " LEFT JOIN " ...
        std::string on;         // " ON ..." / " USING (...)"
        bool columnsKnown = false;  // a stored table or view: its columns' types can be read
        Derived derived;            // a subquery's or WITH query's columns
    };

    // The FROM items a query level sees while its expressions are written.
    struct ScopeGuard {
        // Pushes a level when built and removes it when destroyed, so the stack is right on each
        // way out, also when fail throws. The outer levels stay beneath it, which is how a
        // correlated subquery finds the columns of the query around it.
        std::vector<std::vector<FromItem>>& scopes;
        explicit ScopeGuard(std::vector<std::vector<FromItem>>& s) : scopes(s) { scopes.emplace_back(); }
        ~ScopeGuard() { scopes.pop_back(); }
    };

    // Writes one SELECT block. The parts are translated in another order than they are printed:
    // FROM first, for the scope, then WHERE and the select list, which may add set joins, and only
    // then the FROM text that has to contain those joins.
    std::string core(int b, int e, bool top, bool inCompound, bool lastMember)
    {
        int i = b + 1;
        std::string distinct;
        if (word(i, e, "DISTINCT") || word(i, e, "UNIQUE")) {
            distinct = "DISTINCT ";
            ++i;
        } else if (word(i, e, "ALL"))
            ++i;
        // Without a FROM this is e, and the clause searches that start from it find nothing, so a
        // plain "SELECT 1" passes through the rest with every clause absent.
        const int fromPos = findTop(i, e, "FROM");
        auto clause = [&](const char* w, const char* w2) { return findTop(fromPos, e, w, w2); };
        const int wherePos = clause("WHERE", nullptr);
        const int groupPos = clause("GROUP", "BY");
        const int havingPos = clause("HAVING", nullptr);
        const int orderPos = clause("ORDER", "BY");
        const int forPos = clause("FOR", "UPDATE");
        if (clause("CONNECT", "BY") < e || clause("START", "WITH") < e)
            fail(900, "invalid SQL statement: CONNECT BY is not supported by the embedded database", text_);
        // A clause ends where the nearest later one starts. With WHERE at 10, ORDER at 20 and e at
        // 30, endOf(10) is 20 and endOf(20) is 30. Positions equal to e stand for absent clauses
        // and never win.
        auto endOf = [&](int pos) {
            int best = e;
            for (int p : {wherePos, groupPos, havingPos, orderPos, forPos})
                if (p > pos && p < best)
                    best = p;
            return best;
        };
        // FOR UPDATE is not written into the SQL text; it reaches the caller through this flag
        // alone.
        if (forPos < e)
            out_.writeLock = true;
        // Opened before fromList, which fills the level with the items that the following checks
        // and expressions look up.
        ScopeGuard scope(scopes_);
        SetJoins::Level setLevel(sets_);

        // FROM items
        std::vector<FromItem> items;
        bool explicitJoins = false;
        if (fromPos < e)
            items = fromList(fromPos + 1, endOf(fromPos), explicitJoins);

        // Runs after the FROM list, because it decides through the scope whether a name is a
        // column of this level, and before any expression is written.
        checkGrouping(i, fromPos, wherePos, groupPos, havingPos, orderPos, endOf, !distinct.empty(), inCompound, e);

        // WHERE: pull out ROWNUM limits and (+) join conditions
        std::vector<std::string> whereTerms;
        std::string limit;
        // The conditions marked (+), already written, under the alias of the table whose rows may
        // be missing; outerJoinedFrom makes its ON clause of them.
        std::map<std::string, std::vector<std::string>> outerOn;
        // For each outer-joined table, the other names its conditions mention. Tables among them
        // must come earlier in the join chain.
        std::map<std::string, std::set<std::string>> outerDeps;
        // the routines its rows call may be joined as sets (SqlSetJoin.h): a level whose rows
        // stay its FROM's (no grouping, no DISTINCT) and whose list names no bare "*"
        const auto selectItems = splitCommas(i, fromPos);
        const bool wholeRows = fromPos < e && groupPos == e && havingPos == e && distinct.empty()
            && !hasAggregate(i, fromPos) && std::none_of(selectItems.begin(), selectItems.end(), [&](auto r) {
                   return r.second - r.first == 1 && isOp(r.first, r.second, "*");
               });
        if (wherePos < e) {
            const int we = endOf(wherePos);
            // not in a condition a ROWNUM bound takes with the level's one item into a subquery
            bool counted = false;
            for (int k = wherePos + 1; k < we; ++k)
                counted = counted || word(k, we, "ROWNUM");
            const bool setsInWhere = wholeRows
                && !(counted && items.size() == 1 && (orderPos < e || hasAnalytic(i, fromPos)));
            for (auto [tb, te] : splitAnd(wherePos + 1, we)) {
                if (tb >= te)
                    fail(936, "missing expression", text_);
                // The first usable ROWNUM bound is taken out of the conditions and becomes a row
                // limit. A second one goes on as an ordinary condition over the ROWNUM counter.
                if (limit.empty()) {
                    std::string l = rownumLimit(tb, te);
                    if (!l.empty()) {
                        limit = l;
                        continue;
                    }
                }
                // Such a condition has to leave WHERE for the join's ON: tested after the join, it
                // would throw away the very rows that the outer join filled with NULLs.
                if (!explicitJoins && hasOuterMark(tb, te)) {
                    std::string alias = outerAlias(tb, te, items);
                    outerOn[alias].push_back(expr(tb, te));
                    // From "a.id = b.id(+)" the entry for B gets A. Any name before a dot is
                    // taken, be it a package or a table of an outer query; outerJoinedFrom later
                    // ignores those that are not waiting to be joined.
                    for (int k = tb; k + 1 < te; ++k)
                        if ((t_[k].type == TokType::Word || t_[k].type == TokType::Quoted) && isOp(k + 1, te, ".")
                            && t_[k].upper != alias)
                            outerDeps[alias].insert(t_[k].upper);
                    continue;
                }
                // Routine calls may be joined as sets only while this is open; it is closed again
                // after each term, so clauses written later are not affected.
                sets_.open(setsInWhere);
                whereTerms.push_back(expr(tb, te));
                sets_.open(false);
            }
        }

        // select list
        const int slotsBefore = nextSlot_;
        std::string list;
        bool aggregate = false;
        std::vector<std::string> itemsText;
        std::vector<ValueType> types;
        std::vector<std::string> names;
        bool typed = true;
        // The columns as an enclosing query sees them: "alias.*" of a subquery whose
        // columns are known gives those columns, so a join on them keeps its kind.
        std::vector<std::pair<std::string, ValueType>> outerColumns;
        std::vector<std::string> starTables;
        bool outerTyped = true;
        sets_.open(wholeRows);
        for (auto [sb, se] : selectItems) {
            if (sb >= se)
                fail(936, "missing expression", text_);
            aggregate = aggregate || hasAggregate(sb, se);
            ValueType type;
            std::string name;
            itemsText.push_back(selectItem(sb, se, top, &type, &name));
            // For "*" and "t.*" the first star is also the last character. In "count(*)" a
            // parenthesis follows, so it is not mistaken for a list of columns.
            const bool star = itemsText.back().find('*') == itemsText.back().size() - 1;
            typed = typed && !star;
            types.push_back(type);
            names.push_back(name);
            if (!star) {
                outerColumns.push_back({name, type});
                continue;
            }
            // Looks up the item that "t.*" refers to. A bare "*" is one token and finds none,
            // which leaves the columns of this query unknown to the query around it.
            const FromItem* source = nullptr;
            if (se - sb == 3 && (t_[sb].type == TokType::Word || t_[sb].type == TokType::Quoted))
                for (const FromItem& it : items)
                    if (it.alias == t_[sb].upper)
                        source = &it;
            // A subquery with known columns is spliced in here column by column. For a stored
            // table just its name is noted, since its columns' types can be asked from the catalog
            // when one is needed.
            if (source && source->derived.known)
                outerColumns.insert(outerColumns.end(), source->derived.columns.begin(), source->derived.columns.end());
            else if (source && source->columnsKnown && source->derived.starTables.empty())
                starTables.push_back(source->source);
            else
                outerTyped = false;
        }
        // Set only for a single column, because it is read where a subquery stands as one value or
        // after IN.
        lastSelectType_ = types.size() == 1 ? types.front() : ValueType{};
        lastSelectColumns_.clear();
        lastSelectStarTables_.clear();
        // One stored "t.*" is enough to make the column list incomplete, so it is not "known", yet
        // the typed columns and table names are still kept for columnType.
        lastSelectKnown_ = outerTyped && starTables.empty();
        if (outerTyped) {
            lastSelectColumns_ = std::move(outerColumns);
            lastSelectStarTables_ = std::move(starTables);
        }
        // The first block written for the visible result decides the column types, as with a
        // UNION's names; later members must not replace them. With a star in the list the types
        // stay empty, because the number of columns isn't known here.
        if (top && !typesTaken_) {
            typesTaken_ = true;
            if (typed)
                out_.columnTypes = types;
        }
        sets_.open(false);
        for (size_t k = 0; k < itemsText.size(); ++k)
            list += (k ? ", " : "") + itemsText[k];

        // FROM text, with (+) conditions turned into LEFT JOINs; the routines' sets joined
        // after its items (one chain: a comma would bind looser than their joins)
        const std::string sets = sets_.joins();
        std::string from;
        if (!outerOn.empty())
            from = outerJoinedFrom(items, outerOn, outerDeps);
        else
            for (const FromItem& it : items)
                from += (sets.empty() || it.join != ", " ? it.join : std::string(" CROSS JOIN ")) + it.source
                    + (it.aliasText.empty() ? "" : " AS " + it.aliasText) + it.on;
        from += sets;

        // Each term gets its own parentheses: a WHERE with an OR at the top arrives as one term,
        // and joining it bare to another with AND would change what it means.
        std::string where;
        for (size_t k = 0; k < whereTerms.size(); ++k)
            where += (k ? " AND " : "") + std::string("(") + whereTerms[k] + ")";

        std::string tail;
        if (groupPos < e)
            tail += " GROUP BY " + expr(groupPos + 2, endOf(groupPos));
        if (havingPos < e)
            tail += " HAVING " + expr(havingPos + 1, endOf(havingPos));
        // The outer-join conditions go along so that neverNull can tell which tables may have been
        // filled with NULLs.
        std::string order;
        if (orderPos < e)
            order = " " + orderBy(orderPos, endOf(orderPos), false, &outerOn);
        // A ROWNUM counter in the select list must run once per row, before any sort:
        // the dialect's fence keeps the engine from flattening the query or pushing outer terms into it
        const bool counted = nextSlot_ != slotsBefore;

        // Oracle counts ROWNUM while rows are fetched, before grouping, DISTINCT and ORDER BY,
        // whereas LIMIT applies to the finished result. The branches below put the limit where it
        // cuts the same rows.
        if (!limit.empty()) {
            // analytic functions are computed over the rows the limit keeps, so it goes first
            const bool simple = !aggregate && groupPos == e && havingPos == e && distinct.empty() && orderPos == e
                && !hasAnalytic(i, fromPos);
            // Nothing here reorders or merges rows, so a LIMIT at the end is equivalent. In a
            // compound the block is wrapped, since a LIMIT written after a member would count for
            // the whole compound.
            if (simple) {
                std::string s = "SELECT " + list + (from.empty() ? "" : " FROM " + from)
                    + (where.empty() ? "" : " WHERE " + where) + d_.limit(limit);
                return inCompound ? "SELECT * FROM (" + s + ")" + d_.derivedAlias(++derived_) : s;
            }
            // The one table is replaced by a limited subquery under the same alias, so references
            // in the list and ORDER BY still resolve. "SELECT MAX(x) FROM t WHERE y = 1 AND ROWNUM
            // <= 5" takes the maximum of five matching rows, with the y condition moved inside.
            if (items.size() == 1 && outerOn.empty()) {
                const FromItem& it = items.front();
                // An item without a name still needs one here, both to qualify the row id and
                // because the subquery takes it over.
                const std::string a = it.aliasText.empty() ? std::string("\"T$RN\"") : it.aliasText;
                // ORDER BY rowid: the rows Oracle's heap scan would meet first, and
                // no flattening that would move the limit after the outer sort
                from = "(SELECT * FROM " + it.source + " AS " + a + (where.empty() ? "" : " WHERE " + where)
                    + (it.base ? " ORDER BY " + a + "." + d_.rowid() : std::string()) + d_.limit(limit) + ") AS " + a
                    + sets;
                where.clear();
            } else {
                // With several stored tables, the limited join is run once to find the tuples of
                // row ids it keeps, and the outer query keeps the rows whose tuple is among them.
                // That works only if each item has both a row id and an alias to qualify it with.
                bool allBase = true;
                std::string keys;
                for (const FromItem& it : items) {
                    allBase = allBase && it.base && !it.aliasText.empty();
                    keys += (keys.empty() ? "" : ", ") + it.aliasText + "." + d_.rowid();
                }
                if (allBase) {
                    const std::string sub = "(" + keys + ") IN (SELECT " + keys + " FROM " + from
                        + (where.empty() ? "" : " WHERE " + where) + d_.limit(limit) + ")";
                    where = where.empty() ? sub : where + " AND " + sub;
                } else {
                    // Rows of views joined with other rows: the limit falls after the sort here.
                    order += d_.limit(limit);
                }
            }
        }
        std::string s = "SELECT " + distinct + list + (from.empty() ? "" : " FROM " + from)
            + (where.empty() ? "" : " WHERE " + where) + tail;
        // The fence is left out when the limit was appended to the order text just above, since
        // the text then carries a LIMIT already.
        if (counted && order.find(" LIMIT ") == std::string::npos)
            order += " " + d_.unflattened();
        // An ORDER BY inside a compound is accepted only at its very end, so a member that has its
        // own, or that carries the row counter's fence, becomes a subquery.
        if (inCompound && ((!lastMember && !order.empty()) || counted))
            return "SELECT * FROM (" + s + order + ")" + d_.derivedAlias(++derived_);
        return s + order;
    }

    // Looks into ordinary parentheses, so NVL(SUM(x), 0) counts, but jumps over a nested SELECT,
    // whose aggregates are its own. A call followed by OVER is analytic and doesn't count, and
    // neither does a name after a dot, which belongs to a package or object.
    bool hasAggregate(int b, int e) const
    {
        for (int i = b; i < e; ++i) {
            if (t_[i].type == TokType::LParen && word(i + 1, e, "SELECT")) {
                i = match_[i];
                continue;
            }
            if (t_[i].type == TokType::Word && isAggregateName(t_[i].upper) && i + 1 < e
                && t_[i + 1].type == TokType::LParen && (i == 0 || !isOp(i - 1, e, ".")))
                if (!word(match_[i + 1] + 1, e, "OVER"))
                    return true;
        }
        return false;
    }

    // ---- what Oracle refuses in a query block, refused here on every target before the
    // engine sees it (SQLite would pick any row for a bare column beside an aggregate)

    // The end of the column reference of this query level that starts at i, or -1: a
    // name, maybe qualified, that a FROM item of the level has and that no call follows.
    int levelColumn(int i, int e) const
    {
        // For "a.qty + 1" with a table A that has QTY, this returns the index after qty. Whatever
        // can't be proved to be a column gives -1, so the grouping checks refuse nothing on a mere
        // suspicion. An index that follows a dot is refused, being the middle of a name.
        if (scopes_.empty() || (t_[i].type != TokType::Word && t_[i].type != TokType::Quoted)
            || (i > 0 && isOp(i - 1, e, ".")))
            return -1;
        if (t_[i].type == TokType::Word && (keywords().count(t_[i].upper) || pseudoColumn(t_[i].upper)))
            return -1;
        std::vector<std::string> parts{t_[i].upper};
        int k = i + 1;
        while (isOp(k, e, ".") && k + 1 < e && (t_[k + 1].type == TokType::Word || t_[k + 1].type == TokType::Quoted)) {
            parts.push_back(t_[k + 1].upper);
            k += 2;
        }
        // What follows rules out a column: "(" makes it a call, a string makes it a literal such
        // as DATE '...', and "@" points to another database.
        if (parts.size() > 3 || (k < e && (t_[k].type == TokType::LParen || t_[k].type == TokType::String))
            || isOp(k, e, "@"))
            return -1;
        const std::string& column = parts.back();
        // The part before the column is compared with the alias, so for schema.table.column the
        // table name counts. Once a qualified name has met its item, the answer is final and no
        // further item is tried.
        for (const FromItem& it : scopes_.back()) {
            if (parts.size() >= 2 && it.alias != parts[parts.size() - 2])
                continue;
            bool has = false;
            if (it.derived.known)
                has = it.derived.find(column) != nullptr;
            else if (it.columnsKnown && cat_.columnExists)
                has = cat_.columnExists(it.source, column);
            if (has)
                return k;
            if (parts.size() >= 2)
                return -1;
        }
        return -1;
    }

    // Tokens as the statement compares them: words in upper case, the rest as written.
    bool sameTokens(int a, int b, int n) const
    {
        // The caller makes sure that n tokens exist from both positions. SUM(qty) and sum(QTY) are
        // equal, but string literals and quoted names must match exactly.
        for (int k = 0; k < n; ++k) {
            const Token &x = t_[a + k], &y = t_[b + k];
            if (x.type != y.type || (x.type == TokType::Word ? x.upper != y.upper : x.text != y.text))
                return false;
        }
        return true;
    }

    // Whether [b, e) leaves a column of this level outside the group expressions `groups`
    // and outside aggregates; the first such column's index, or -1.
    int ungroupedColumn(int b, int e, const std::vector<std::pair<int, int>>& groups) const
    {
        // Walks the expression and jumps over what is allowed: a piece equal to a group
        // expression, a subquery, or an aggregate with its arguments. The first column of the
        // level met outside these is the answer.
        for (int i = b; i < e;) {
            if (!(i > b && isOp(i - 1, e, "."))) {
                int matched = -1;
                for (auto [gb, ge] : groups) {
                    // The token after the match is tested too: a group expression a must not match
                    // the start of a.b, nor of a call a(...).
                    const int n = ge - gb;
                    if (n > 0 && i + n <= e && i + n > matched && sameTokens(i, gb, n) && !isOp(i + n, e, ".")
                        && !(i + n < e && t_[i + n].type == TokType::LParen))
                        matched = i + n;  // the longest: "a || b" before "a"
                }
                // a column grouped under its qualifier matches it written without, and back
                if (matched < 0) {
                    // Handles GROUP BY t.cod with plain cod in the list, and the reverse. ce is
                    // the index after the column, so t_[ce - 1] is its name and t_[ce - 3] its
                    // qualifier.
                    const int ce = levelColumn(i, e);
                    if (ce > 0) {
                        for (auto [gb, ge] : groups) {
                            if (levelColumn(gb, ge) != ge || t_[ge - 1].upper != t_[ce - 1].upper)
                                continue;
                            const bool qualified = ce - i > 1, gQualified = ge - gb > 1;
                            // Only two qualified names with different qualifiers are told apart;
                            // if either side leaves the qualifier out, the equal column name is
                            // enough.
                            if (!qualified || !gQualified || t_[ce - 3].upper == t_[ge - 3].upper)
                                matched = ce;
                        }
                        if (matched < 0)
                            return i;
                    }
                }
                if (matched > 0) {
                    i = matched;
                    continue;
                }
            }
            if (t_[i].type == TokType::LParen && (word(i + 1, e, "SELECT") || word(i + 1, e, "WITH"))) {
                i = match_[i] + 1;
                continue;
            }
            if (t_[i].type == TokType::Word && isAggregateName(t_[i].upper) && i + 1 < e
                && t_[i + 1].type == TokType::LParen && !(i > b && isOp(i - 1, e, "."))
                && !word(match_[i + 1] + 1, e, "OVER")) {
                i = match_[i + 1] + 1;
                // The parentheses after WITHIN GROUP or KEEP belong to the aggregate. Without this
                // jump the sort column in LISTAGG(n, ',') WITHIN GROUP (ORDER BY d) would be
                // reported as ungrouped.
                if (word(i, e, "WITHIN") && word(i + 1, e, "GROUP") && i + 2 < e && t_[i + 2].type == TokType::LParen)
                    i = match_[i + 2] + 1;
                else if (word(i, e, "KEEP") && i + 1 < e && t_[i + 1].type == TokType::LParen)
                    i = match_[i + 1] + 1;
                continue;
            }
            ++i;
        }
        return -1;
    }

    // An aggregate in [b, e) whose arguments hold another.
    bool nestedAggregate(int b, int e) const
    {
        // True for SUM(MAX(x)): the range searched starts behind the outer "(", at i + 2. The
        // caller asks this only without GROUP BY, where Oracle has no groups for the inner
        // aggregate to run over.
        for (int i = b; i + 1 < e; ++i) {
            if (t_[i].type == TokType::LParen && word(i + 1, e, "SELECT")) {
                i = match_[i];
                continue;
            }
            if (t_[i].type == TokType::Word && isAggregateName(t_[i].upper) && t_[i + 1].type == TokType::LParen
                && !word(match_[i + 1] + 1, e, "OVER") && hasAggregate(i + 2, match_[i + 1]))
                return true;
        }
        return false;
    }

    bool hasSequenceValue(int b, int e) const
    {
        // Starts one token in, since a sequence name and a dot must come first. Unlike the
        // aggregate searches it also looks into subqueries.
        for (int i = b + 1; i < e; ++i)
            if (word(i, e, "NEXTVAL") && isOp(i - 1, e, "."))
                return true;
        return false;
    }

    // A template so that core can pass its local lambda directly. A clause position equal to e
    // means the clause is absent. The routine only reads the tokens and the scope, and either
    // returns or throws.
    template <class EndOf>
    void checkGrouping(int listBegin, int fromPos, int wherePos, int groupPos, int havingPos, int orderPos,
                       const EndOf& endOf, bool distinct, bool inCompound, int e) const
    {
        // WHERE picks single rows before any group or window exists, so neither aggregates nor
        // analytic functions have a value there. NEXTVAL is refused as well.
        if (wherePos < e) {
            const int we = endOf(wherePos);
            if (hasAnalytic(wherePos + 1, we))
                fail(30483, "window  functions are not allowed here", text_);
            if (hasAggregate(wherePos + 1, we))
                fail(934, "group function is not allowed here", text_);
            if (hasSequenceValue(wherePos + 1, we))
                fail(2287, "sequence number not allowed here", text_);
        }
        std::vector<std::pair<int, int>> groups;
        if (groupPos < e) {
            const int ge = endOf(groupPos);
            if (hasAnalytic(groupPos + 2, ge))
                fail(30483, "window  functions are not allowed here", text_);
            if (hasAggregate(groupPos + 2, ge))
                fail(934, "group function is not allowed here", text_);
            groups = splitCommas(groupPos + 2, ge);
        }
        if (havingPos < e && hasAnalytic(havingPos + 1, endOf(havingPos)))
            fail(30483, "window  functions are not allowed here", text_);
        // With DISTINCT, grouping, sorting or a set operator, result rows are no longer the rows
        // for which numbers would be drawn, and Oracle refuses NEXTVAL in the list.
        if (hasSequenceValue(listBegin, fromPos) && (distinct || groupPos < e || orderPos < e || inCompound))
            fail(2287, "sequence number not allowed here", text_);
        const auto items = splitCommas(listBegin, fromPos);
        bool star = false;
        // Recognises both "*" and "t.*" by the last token of the item. What a star stands for is
        // not spelled out in the statement, which limits the checks that follow.
        for (auto [sb, se] : items)
            star = star || isOp(se - 1, se, "*");
        const bool aggregate = hasAggregate(listBegin, fromPos);
        if (groupPos == e && aggregate && nestedAggregate(listBegin, fromPos))
            fail(978, "nested group function without GROUP BY", text_);
        // ORDER BY may name a column of the select list by its alias, its place or its text
        auto orderItems = [&] {
            std::vector<std::pair<int, int>> out;
            if (orderPos >= e || inCompound)  // a compound's ORDER BY names the columns of all its members
                return out;
            // Trims the item from its end: "total DESC NULLS LAST" loses two tokens, then one,
            // leaving "total". A lone number is a position in the select list and needs no check.
            for (auto [ob, oe] : splitCommas(orderPos + 2, endOf(orderPos))) {
                if (oe - ob >= 2 && word(oe - 2, oe, "NULLS"))
                    oe -= 2;
                if (word(oe - 1, oe, "DESC") || word(oe - 1, oe, "ASC"))
                    --oe;
                if (oe - ob == 1 && t_[ob].type == TokType::Number)
                    continue;
                bool listed = false;
                const bool column = levelColumn(ob, oe) == oe;
                for (auto [sb, se] : items) {
                    const int xe = selectExpressionEnd(sb, se);
                    // Three ways to be listed: the same tokens as an item's expression, the same
                    // column written with or without its qualifier, or the item's alias. "SELECT
                    // SUM(q) total ... ORDER BY total" is settled by the third.
                    listed = listed || (xe - sb == oe - ob && sameTokens(sb, ob, oe - ob))
                        || (column && levelColumn(sb, xe) == xe && t_[xe - 1].upper == t_[oe - 1].upper)
                        || (xe < se && oe - ob == 1 && (t_[ob].type == TokType::Word || t_[ob].type == TokType::Quoted)
                            && t_[ob].upper == t_[se - 1].upper);
                }
                if (!listed)
                    out.push_back({ob, oe});
            }
            return out;
        };
        // Entered with GROUP BY or HAVING, or when the list has an aggregate and no star. Without
        // GROUP BY the groups vector is empty, so any bare column of the level is refused, under
        // code 937 instead of 979.
        if (groupPos < e || (aggregate && !star) || havingPos < e) {
            const int code = groupPos < e ? 979 : 937;
            const char* message = groupPos < e ? "not a GROUP BY expression" : "not a single-group group function";
            for (auto [sb, se] : items)
                if (ungroupedColumn(sb, selectExpressionEnd(sb, se), groups) >= 0)
                    fail(code, message, text_);
            if (havingPos < e && ungroupedColumn(havingPos + 1, endOf(havingPos), groups) >= 0)
                fail(code, message, text_);
            if (groupPos < e)
                for (auto [ob, oe] : orderItems())
                    if (ungroupedColumn(ob, oe, groups) >= 0)
                        fail(979, "not a GROUP BY expression", text_);
        }
        // After DISTINCT a row stands for several, so a sort column outside the list has no single
        // value: SELECT DISTINCT a ... ORDER BY b is refused once b is known to be a column of the
        // level.
        if (distinct && !star && !inCompound)
            for (auto [ob, oe] : orderItems())
                for (int k = ob; k < oe; ++k)
                    if (levelColumn(k, oe) > 0)
                        fail(1791, "not a SELECTed expression", text_);
    }

    // The end of a select item's expression, before its alias.
    int selectExpressionEnd(int b, int e) const
    {
        // Decides from the last two tokens. In "qty * 2 total" a number precedes total, so total
        // is an alias; in "t.total" a dot does, so it belongs to the expression. An END before the
        // last word closes a CASE and may be followed by an alias, although it is a keyword.
        const int last = e - 1;
        if (last > b && (t_[last].type == TokType::Word || t_[last].type == TokType::Quoted)) {
            const Token& prev = t_[last - 1];
            if (prev.type == TokType::Word && prev.upper == "AS")
                return last - 1;
            if (t_[last].type == TokType::Quoted || (!keywords().count(t_[last].upper) && t_[last].upper != "NULL")) {
                const bool endsOperand = prev.type == TokType::Quoted || prev.type == TokType::String
                    || prev.type == TokType::Number || prev.type == TokType::RParen || prev.type == TokType::Param
                    || (prev.type == TokType::Word && (!keywords().count(prev.upper) || prev.upper == "END"));
                if (endsOperand)
                    return last;
            }
        }
        return e;
    }

    // An analytic function (a call followed by OVER) in [b, e), outside subqueries.
    bool hasAnalytic(int b, int e) const
    {
        // Finds ")" followed by OVER and "(", which covers any analytic function without a list of
        // names. Nested SELECTs are jumped over, as their windows are computed inside them.
        for (int i = b; i < e; ++i) {
            if (t_[i].type == TokType::LParen && word(i + 1, e, "SELECT")) {
                i = match_[i];
                continue;
            }
            if (t_[i].type == TokType::RParen && word(i + 1, e, "OVER") && i + 2 < e
                && t_[i + 2].type == TokType::LParen)
                return true;
        }
        return false;
    }

    // Writes one item of the list and reports its kind and the name Oracle would give the column.
    // For the two star forms, kind and name stay as the caller initialised them.
    std::string selectItem(int b, int e, bool top, ValueType* type, std::string* name)
    {
        // t.* and *
        if (e - b == 1 && isOp(b, e, "*"))
            return "*";
        // Only the last name before the star is kept, so schema.item.* becomes item.*: in the FROM
        // list the table carries its bare name as alias.
        if (e - b >= 3 && isOp(e - 1, e, "*") && isOp(e - 2, e, ".")) {
            const Token& t = t_[e - 3];
            return ident(t) + ".*";
        }
        const int exprEnd = selectExpressionEnd(b, e);
        const int last = e - 1;
        const std::string alias = exprEnd < e ? ident(t_[last]) : std::string();
        // expr has to run before typeOf, because it is expr that records the kinds of subqueries
        // which typeOf then reads.
        std::string text = expr(b, exprEnd);
        *type = typeOf(b, exprEnd);
        if (!alias.empty()) {
            *name = t_[last].upper;
            return text + " AS " + alias;
        }
        // An unnamed expression is named the way Oracle names it: a column by its own
        // name however it is qualified (schema.table.column, alias.ROWID, seq.NEXTVAL),
        // anything else by its text.
        bool chain = (exprEnd - b) % 2 == 1;
        // An odd number of tokens with names at the even places and dots between them:
        // "talvo.item.cod" has five and passes. A call or an operator breaks the pattern.
        for (int k = b; chain && k < exprEnd; ++k)
            chain = (k - b) % 2 == 0 ? (t_[k].type == TokType::Word || t_[k].type == TokType::Quoted)
                                     : isOp(k, exprEnd, ".");
        const Token& lastPart = t_[exprEnd - 1];
        *name = chain && !(exprEnd - b == 1 && pseudoColumn(lastPart.upper) && lastPart.upper != "ROWID")
            ? lastPart.upper
            : normalizedName(b, exprEnd);
        // These are written as something other than a bare name, so without an alias the engine
        // would name the column after that text; t.ROWID gets ROWID.
        if (top && chain && exprEnd - b > 1 && lastPart.type == TokType::Word
            && (lastPart.upper == "ROWID" || lastPart.upper == "NEXTVAL" || lastPart.upper == "CURRVAL"))
            return text + " AS " + lastPart.upper;
        // A "(" in the written text means that the name became a call, for example a routine
        // without arguments, so it can't be left to name itself.
        const bool plainColumn = chain && text.find('(') == std::string::npos
            && !(exprEnd - b == 1 && pseudoColumn(lastPart.upper));
        // Gives the column the text Oracle would show: "SELECT qty * 2" is named "QTY*2". The name
        // is also noted in quotedNames, together with those the statement quoted itself.
        if (top && !plainColumn) {
            std::string name = normalizedName(b, exprEnd);
            out_.quotedNames.insert(name);
            return text + " AS " + quoteIdent(name);
        }
        return text;
    }

    // Names with a meaning of their own when they stand alone. NULL is among them so that
    // levelColumn doesn't search the tables for it.
    static bool pseudoColumn(const std::string& u)
    {
        return u == "SYSDATE" || u == "USER" || u == "UID" || u == "ROWNUM" || u == "ROWID" || u == "CURRENT_DATE"
            || u == "CURRENT_TIMESTAMP" || u == "SYSTIMESTAMP" || u == "SESSIONTIMEZONE" || u == "NULL"
            || u == "LOCALTIMESTAMP" || u == "DBTIMEZONE";
    }

    // A quoted name is exact: "codigo" is no column CODIGO. Checked where the tables in
    // scope are stored ones; a subquery's columns are its own affair.
    void checkQuotedColumn(const std::vector<std::string>& parts, const std::string& column) const
    {
        // Searches from the innermost level outwards, as name resolution does. It raises an error
        // only when the columns are known and the name is missing, so an item whose columns can't
        // be read ends the search for an unqualified name without complaint.
        if (!cat_.columnNamed || parts.size() > 3)
            return;
        for (auto scope = scopes_.rbegin(); scope != scopes_.rend(); ++scope) {
            if (parts.size() >= 2) {
                // The first item with the qualifier's alias settles the matter; an outer item of
                // the same alias is hidden by it.
                for (const FromItem& it : *scope)
                    if (it.alias == parts[parts.size() - 2]) {
                        const bool missing = it.derived.known ? !it.derived.find(column)
                                                              : it.columnsKnown && !cat_.columnNamed(it.source, column);
                        if (missing)
                            fail(904, "\"" + parts[parts.size() - 2] + "\".\"" + column + "\": invalid identifier",
                                 text_);
                        return;
                    }
                continue;
            }
            for (const FromItem& it : *scope) {
                if (it.derived.known) {
                    if (it.derived.find(column))
                        return;
                    continue;
                }
                if (!it.columnsKnown || cat_.columnNamed(it.source, column))
                    return;
            }
        }
        // Reached when every item in view has known columns and none has the name. For a qualified
        // name whose alias was not found here nothing is decided.
        if (parts.size() == 1 && !scopes_.empty())
            fail(904, "\"" + column + "\": invalid identifier", text_);
    }

    // A stored NOT NULL column of a table this query level never null-extends (no
    // outer join on it): its NULLS clause changes no order, and left out it lets the
    // engine read the rows in an index's order instead of sorting them.
    bool neverNull(int b, int e, const std::map<std::string, std::vector<std::string>>& outerOn) const
    {
        // Accepts exactly "alias.column" in unquoted words and answers false in any doubtful case,
        // which merely keeps the NULLS clause.
        if (!cat_.columnNotNull || scopes_.empty() || e - b != 3 || t_[b].type != TokType::Word
            || t_[b + 2].type != TokType::Word || !isOp(b + 1, e, "."))
            return false;
        const std::vector<FromItem>& items = scopes_.back();
        const auto at = std::find_if(items.begin(), items.end(), [&](const FromItem& it) { return it.alias == t_[b].upper; });
        if (at == items.end() || !at->columnsKnown || at->derived.known || !at->derived.starTables.empty()
            || outerOn.count(at->alias))
            return false;
        auto outer = [](const std::string& join, const char* kind) { return upper(join).find(kind) != std::string::npos; };
        // Two ways to be filled with NULLs: standing on the right of a LEFT or FULL join, tested
        // here, or standing anywhere before a RIGHT or FULL join, tested in the loop below.
        if (outer(at->join, "LEFT") || outer(at->join, "FULL"))
            return false;
        for (auto it = at + 1; it != items.end(); ++it)
            if (outer(it->join, "RIGHT") || outer(it->join, "FULL"))
                return false;
        return cat_.columnNotNull(at->source, t_[b + 2].upper);
    }

    std::string orderBy(int b, int e, bool compoundTail,
                        const std::map<std::string, std::vector<std::string>>* outerOn = nullptr)
    {
        // b at ORDER
        ++inOrderBy_;
        // Lowers the counter even when fail throws. It is a counter because an ORDER BY can
        // contain a subquery or window with another; while it is above zero, quoted names are not
        // checked, since they may be aliases of the select list.
        struct Leave {
            int& depth;
            ~Leave() { --depth; }
        } leave{inOrderBy_};
        int i = b + 2;
        std::string out = "ORDER BY ";
        bool first = true;
        for (auto [ib, ie] : splitCommas(i, e)) {
            if (ib >= ie)
                fail(936, "missing expression", text_);
            std::string nulls;
            int xe = ie;
            // Reads the item from its end, first NULLS FIRST or LAST and then the direction. Where
            // the statement names no place for NULLs, "qty" becomes "qty NULLS LAST" and "qty
            // DESC" becomes "qty DESC NULLS FIRST", as SQLite on its own sorts NULL lowest.
            if (ie - ib >= 2 && word(ie - 2, ie, "NULLS")) {
                nulls = " NULLS " + t_[ie - 1].upper;
                xe = ie - 2;
            }
            std::string dir;
            if (word(xe - 1, xe, "DESC") || word(xe - 1, xe, "ASC")) {
                dir = " " + t_[xe - 1].upper;
                --xe;
            }
            // Oracle sorts NULL as the largest value.
            if (outerOn && neverNull(ib, xe, *outerOn))
                nulls.clear();
            else if (nulls.empty())
                nulls = dir == " DESC" ? " NULLS FIRST" : " NULLS LAST";
            out += (first ? "" : ", ") + expr(ib, xe) + dir + nulls;
            first = false;
        }
        (void)compoundTail;
        return out;
    }

    // "ROWNUM <= n" and its mirror forms give a LIMIT expression; anything else: "".
    std::string rownumLimit(int b, int e)
    {
        // Both ways of writing the bound are brought to "ROWNUM op value". An empty result means
        // that the term is no plain bound, and the caller keeps it as a condition.
        std::string op;
        int vb, ve;
        if (word(b, e, "ROWNUM") && b + 2 <= e && t_[b + 1].type == TokType::Op) {
            op = t_[b + 1].text;
            vb = b + 2;
            ve = e;
        } else if (word(e - 1, e, "ROWNUM") && e - 2 > b && t_[e - 2].type == TokType::Op) {
            op = t_[e - 2].text;
            // For a bound written the other way round the operator is turned: "10 >= ROWNUM"
            // becomes ROWNUM <= 10.
            static const std::map<std::string, std::string> mirror = {
                {"<", ">"}, {">", "<"}, {"<=", ">="}, {">=", "<="}, {"=", "="}};
            auto it = mirror.find(op);
            if (it == mirror.end())
                return {};
            op = it->second;
            vb = b;
            ve = e - 2;
        } else
            return {};
        if (vb >= ve)
            return {};
        // If the other side depends on ROWNUM too, it is no fixed number of rows and can't be a
        // limit.
        for (int k = vb; k < ve; ++k)
            if (word(k, ve, "ROWNUM"))
                return {};
        const std::string v = "(" + expr(vb, ve) + ")";
        if (op == "<=")
            return v;
        // For ROWNUM < 10 the limit is ((10) - 1), nine rows. The inner parentheses keep an
        // expression such as :n + 1 whole before the subtraction.
        if (op == "<")
            return "(" + v + " - 1)";
        // The first row gets number 1, and the number advances only when a row is accepted. So
        // ROWNUM = 1 gives one row, while ROWNUM = 2 rejects every row, a limit of 0.
        if (op == "=")
            return "(CASE WHEN " + v + " = 1 THEN 1 ELSE 0 END)";
        // ROWNUM >= 1 is true for all rows, which becomes -1, SQLite's way of saying no limit;
        // with a larger value the first row already fails and nothing comes back.
        if (op == ">=")
            return "(CASE WHEN " + v + " <= 1 THEN -1 ELSE 0 END)";
        // By the same reasoning ROWNUM > 0 keeps everything and ROWNUM > 1 keeps nothing.
        if (op == ">")
            return "(CASE WHEN " + v + " < 1 THEN -1 ELSE 0 END)";
        return {};
    }

    // The alias of the table a (+) marks in one condition.
    std::string outerAlias(int b, int e, const std::vector<FromItem>& items)
    {
        // Finds the table for each (+) in the term and insists that they agree. Two different
        // tables marked in one condition are ORA-01468.
        std::string alias;
        for (int i = b; i + 2 < e + 1 && i + 2 < int(t_.size()); ++i) {
            if (!(t_[i].type == TokType::LParen && isOp(i + 1, e, "+") && t_[i + 2].type == TokType::RParen))
                continue;
            std::string a;
            // Counted back from the "(" at i: in "b.id(+)" the column is at i - 1, the dot at i -
            // 2 and the table at i - 3.
            if (i >= b + 3 && isOp(i - 2, e, "."))
                a = t_[i - 3].upper;
            else if (i > b && cat_.columnExists) {
                // A column without qualifier is looked up in the stored tables of the FROM list.
                // If none has it, the name stays unresolved and ORA-00904 follows.
                for (const FromItem& it : items)
                    if (it.base && cat_.columnExists(it.source, t_[i - 1].upper))
                        a = it.alias;
            }
            if (a.empty())
                fail(904, "\"" + (i > b ? t_[i - 1].upper : std::string()) + "\": invalid identifier", text_);
            if (!alias.empty() && alias != a)
                fail(1468, "a predicate may reference only one outer-joined table", text_);
            alias = a;
        }
        return alias;
    }

    std::string outerJoinedFrom(const std::vector<FromItem>& items,
                                const std::map<std::string, std::vector<std::string>>& on,
                                std::map<std::string, std::set<std::string>> deps)
    {
        // Writes the tables without a mark first and then appends the marked ones as LEFT JOINs,
        // in an order where each comes after those its conditions mention. deps is taken by value
        // because the [] lookup below adds empty entries.
        std::string out;
        std::set<std::string> placed;
        std::vector<const FromItem*> pending;
        // The dialect chooses the separator: a comma binds looser than JOIN, so in some engines an
        // ON clause could not see tables listed before it.
        const std::string comma = on.empty() ? std::string(", ") : d_.joinBeforeOuterJoins();
        for (const FromItem& it : items) {
            if (!on.count(it.alias)) {
                out += (out.empty() ? "" : comma) + it.source + (it.aliasText.empty() ? "" : " AS " + it.aliasText);
                placed.insert(it.alias);
            } else
                pending.push_back(&it);
        }
        // Guards against a mark on a name that is not in this FROM list; its conditions would
        // otherwise be dropped silently.
        for (const auto& entry : on) {
            const std::string& alias = entry.first;
            if (std::none_of(items.begin(), items.end(), [&](const FromItem& it) { return it.alias == alias; }))
                fail(904, "\"" + alias + "\": invalid identifier", text_);
        }
        // Each round places one table, so the loop ends. With "a.x = b.x(+)" and "b.y = c.y(+)", C
        // waits while B is pending: first A LEFT JOIN B, then LEFT JOIN C. If nobody is ready, the
        // tables wait for each other, which is ORA-01416.
        while (!pending.empty()) {
            auto ready = std::find_if(pending.begin(), pending.end(), [&](const FromItem* it) {
                for (const std::string& d : deps[it->alias])
                    if (!placed.count(d) && std::any_of(pending.begin(), pending.end(),
                                                        [&](const FromItem* p) { return p->alias == d; }))
                        return false;
                return true;
            });
            if (ready == pending.end())
                fail(1416, "two tables cannot be outer-joined to each other", text_);
            const FromItem* it = *ready;
            std::string cond;
            for (const std::string& c : on.at(it->alias))
                cond += (cond.empty() ? "" : " AND ") + std::string("(") + c + ")";
            out += " LEFT JOIN " + it->source + (it->aliasText.empty() ? "" : " AS " + it->aliasText) + " ON " + cond;
            placed.insert(it->alias);
            pending.erase(ready);
        }
        return out;
    }

    // Reads the items with the join words between them and, on the way, fills the current scope.
    // explicitJoins is set once a JOIN keyword appears; core then leaves (+) conditions out of its
    // own join building.
    std::vector<FromItem> fromList(int b, int e, bool& explicitJoins)
    {
        std::vector<FromItem> items;
        int i = b;
        std::string join;
        while (i < e) {
            // join words
            if (t_[i].type == TokType::Comma) {
                join = ", ";
                ++i;
                continue;
            }
            if (t_[i].type == TokType::Word
                && (t_[i].upper == "JOIN" || t_[i].upper == "LEFT" || t_[i].upper == "RIGHT" || t_[i].upper == "INNER"
                    || t_[i].upper == "FULL" || t_[i].upper == "CROSS" || t_[i].upper == "NATURAL"
                    || t_[i].upper == "OUTER")) {
                std::string j;
                // Collects the words in front of JOIN, so "LEFT OUTER JOIN" ends up as " LEFT
                // OUTER JOIN ". fromList and neverNull compare or search this text, hence the
                // fixed blanks and upper case.
                while (i < e && t_[i].type == TokType::Word && t_[i].upper != "JOIN") {
                    j += " " + t_[i].upper;
                    ++i;
                }
                if (!word(i, e, "JOIN"))
                    fail(905, "missing keyword", text_);
                ++i;
                join = j + " JOIN ";
                explicitJoins = true;
                continue;
            }
            FromItem it;
            // The first item carries no join text, whatever stood before it; later ones carry the
            // comma or join that introduced them.
            it.join = items.empty() ? "" : join;
            i = fromItem(i, e, it);
            // Entered into the scope before ON is translated, because that condition refers to
            // this item as well as to the earlier ones. The copy in the scope therefore has no ON
            // text.
            if (!scopes_.empty())
                scopes_.back().push_back(it);
            if (word(i, e, "ON")) {
                int s = i + 1;
                int k = s;
                // The condition runs up to a comma or join word outside parentheses. Since next
                // skips groups, joins inside a subquery in the condition don't end it.
                while (k < e && t_[k].type != TokType::Comma
                       && !(t_[k].type == TokType::Word
                            && (t_[k].upper == "JOIN" || t_[k].upper == "LEFT" || t_[k].upper == "RIGHT"
                                || t_[k].upper == "INNER" || t_[k].upper == "FULL" || t_[k].upper == "CROSS"
                                || t_[k].upper == "NATURAL")))
                    k = next(k);
                it.on = " ON " + expr(s, k);
                // Handed to the dialect with the finished ON text, and for LEFT joins alone.
                if (it.join == " LEFT JOIN " || it.join == " LEFT OUTER JOIN ")
                    d_.outerJoinRewritten(it.source, it.aliasText, it.on);
                i = k;
            } else if (word(i, e, "USING") && i + 1 < e && t_[i + 1].type == TokType::LParen) {
                it.on = " USING (" + identList(i + 2, match_[i + 1]) + ")";
                i = match_[i + 1] + 1;
            }
            items.push_back(std::move(it));
        }
        if (items.empty())
            fail(903, "invalid table name", text_);
        return items;
    }

    // A table function whose rows the caller gives is a subquery: it needs an alias
    // where the statement gives it none.
    void rowsAlias(int i, int e, FromItem& it)
    {
        // tableFunction returns text starting with "(" only for rows the caller supplies; a call
        // of an engine function starts with a quoted name and needs nothing here.
        if (it.source.front() == '(' && !(word(i, e, "AS") || (i < e && (t_[i].type == TokType::Quoted
                                            || (t_[i].type == TokType::Word && !fromStops().count(t_[i].upper))))))
            it.source += d_.derivedAlias(++derived_);
    }

    // Fills the item and returns the index after its alias. Three forms are read: a parenthesised
    // query, TABLE(routine(...)), and a name that may be a table, a WITH query or a table
    // function.
    int fromItem(int i, int e, FromItem& it)
    {
        if (t_[i].type == TokType::LParen) {
            const int close = match_[i];
            if (!(word(i + 1, close, "SELECT") || word(i + 1, close, "WITH") || t_[i + 1].type == TokType::LParen))
                fail(903, "invalid table name", text_);
            it.source = "(" + query(i + 1, close, false) + ")";
            // Taken immediately after the subquery is written, before another query replaces the
            // lastSelect fields.
            it.derived = {lastSelectColumns_, lastSelectKnown_, lastSelectStarTables_};
            i = close + 1;
            if (!(word(i, e, "AS") || (i < e && (t_[i].type == TokType::Quoted
                                                 || (t_[i].type == TokType::Word && !fromStops().count(t_[i].upper))))))
                it.source += d_.derivedAlias(++derived_);
        } else if (word(i, e, "TABLE") && i + 1 < e && t_[i + 1].type == TokType::LParen) {
            const int close = match_[i + 1];
            int k = i + 2;
            std::vector<std::string> parts;
            k = dottedName(k, close, parts);
            if (k >= close || t_[k].type != TokType::LParen)
                fail(903, "invalid table name", text_);
            it.source = tableFunction(parts, k);
            i = close + 1;
            rowsAlias(i, e, it);
        } else if (t_[i].type == TokType::Word || t_[i].type == TokType::Quoted) {
            std::vector<std::string> parts;
            int k = dottedName(i, e, parts);
            std::string link;
            if (isOp(k, e, "@"))
                k = linkName(k, e, link);
            if (k < e && t_[k].type == TokType::LParen) {
                it.source = tableFunction(parts, k);
                i = match_[k] + 1;
                rowsAlias(i, e, it);
            } else {
                it.source = tableName(parts, link, it.base, &it.alias);
                // tableName clears the alias when the name is a WITH query, so an empty alias here
                // means that the catalog knows no columns for it. Its columns then come from what
                // query noted under that name.
                it.columnsKnown = !it.alias.empty();
                if (!it.columnsKnown && parts.size() == 1) {  // a WITH query
                    const auto cte = cteColumns_.find(parts[0]);
                    if (cte != cteColumns_.end())
                        it.derived = cte->second;
                }
                i = k;
            }
        } else {
            fail(903, "invalid table name", text_);
        }
        if (word(i, e, "AS"))
            ++i;
        if (i < e && (t_[i].type == TokType::Quoted || (t_[i].type == TokType::Word && !fromStops().count(t_[i].upper)))) {
            it.alias = t_[i].upper;
            it.aliasText = ident(t_[i]);
            ++i;
        } else if (!it.alias.empty()) {
            // The stored name contains its schema and a dot, so it goes out as "TALVO.ITEM" AS
            // "ITEM"; without the alias, a reference such as item.cod would find no table of that
            // name.
            it.aliasText = quoteIdent(it.alias);
        }
        return i;
    }

    // The link after '@' at i: a name, dotted when it carries a domain ("PLANTA2.WORLD").
    // Returns the index after it.
    int linkName(int i, int e, std::string& link) const
    {
        std::vector<std::string> parts;
        const int k = dottedName(i + 1, e, parts);
        if (parts.empty())
            fail(2019, "connection description for remote database not found", text_);
        link = joinParts(parts);
        return k;
    }

    // The attached file behind a link, for table names; ORA-02019 when it is not configured.
    std::string linkPrefix(const std::string& link) const
    {
        // With no lookup function in the catalog, a link counts as unconfigured, the same as when
        // the lookup returns an empty name.
        const std::string a = cat_.linkAlias ? cat_.linkAlias(link) : std::string();
        if (a.empty())
            fail(2019, "connection description for remote database not found", text_);
        return a + ".";
    }

    // Reads name(.name)* from i; returns the index after it. Parts are upper case.
    int dottedName(int i, int e, std::vector<std::string>& parts) const
    {
        // Leaves i where it was and parts empty when no name starts there, which callers test. A
        // dot that no name follows is not consumed, so "t.*" stops at the dot.
        while (i < e && (t_[i].type == TokType::Word || t_[i].type == TokType::Quoted)) {
            parts.push_back(t_[i].upper);
            if (isOp(i + 1, e, ".") && i + 2 < e && (t_[i + 2].type == TokType::Word || t_[i + 2].type == TokType::Quoted)) {
                i += 2;
                continue;
            }
            return i + 1;
        }
        return i;
    }

    std::string tableName(const std::vector<std::string>& parts, const std::string& link, bool& base,
                          std::string* defaultAlias)
    {
        // Resolves a name in fixed order: WITH queries, dictionary views, then stored tables. base
        // and defaultAlias report what was found, and defaultAlias may be null for callers that
        // need no alias.
        base = false;
        if (parts.size() > 2)
            fail(903, "invalid table name", text_);
        const std::string& name = parts.back();
        if (defaultAlias)
            *defaultAlias = name;
        if (parts.size() == 1) {
            // Only a name without schema can mean a WITH query, and the innermost WITH is asked
            // first.
            for (auto s = cte_.rbegin(); s != cte_.rend(); ++s)
                if (s->count(name)) {
                    if (defaultAlias)
                        defaultAlias->clear();
                    return quoteIdent(name);
                }
        }
        auto dict = dictionaryViews().find(name);
        if (dict != dictionaryViews().end()
            && (parts.size() == 1 || parts[0] == "SYS" || parts[0] == "PUBLIC" || name == "DUAL"))
            return quoteIdent(dict->second);
        // A catalog with a default link sends unmarked names through it as well; a link written in
        // the statement has priority.
        const std::string& through = link.empty() ? cat_.defaultLink : link;
        const std::string prefix = through.empty() ? std::string() : linkPrefix(through);
        std::string mangled;
        if (parts.size() == 2)
            mangled = mangle(parts[0], name);
        else {
            // An unqualified name belongs to the user's schema, with TALVO as fallback. For user
            // U1, ITEM is U1.ITEM if that exists, otherwise TALVO.ITEM if that does, and otherwise
            // U1.ITEM again, so that an error names the user's own table. Across a link no
            // fallback is tried.
            mangled = mangle(cat_.user, name);
            if (through.empty() && cat_.tableExists && !cat_.tableExists(mangled)
                && cat_.tableExists(mangle("TALVO", name)))
                mangled = mangle("TALVO", name);
        }
        // Row ids are relied on only for tables on this side that are not views.
        base = through.empty() && !(cat_.isView && cat_.isView(mangled));
        // The prefix stays outside the quotes: the attached database is one identifier, and schema
        // and table together are the second.
        return prefix + quoteIdent(mangled);
    }

    std::string tableFunction(const std::vector<std::string>& parts, int lp)
    {
        std::string q = joinParts(parts);
        // The name is tried as written first, then as the catalog completes it, and either way it
        // must be a routine that returns rows.
        std::string resolved = cat_.tableRoutineExists && cat_.tableRoutineExists(q) ? q : std::string();
        if (resolved.empty() && cat_.routineQualified) {
            std::string r = cat_.routineQualified(q);
            if (!r.empty() && cat_.tableRoutineExists && cat_.tableRoutineExists(r))
                resolved = r;
        }
        if (resolved.empty())
            fail(904, "\"" + q + "\": invalid identifier", text_);
        if (d_.clientCalls() && cat_.tableRoutineColumns && out_.kind == Kind::Query) {
            // its rows come from the caller, one array of values per column
            std::vector<std::pair<int, int>> ranges;
            const std::string args = routineArgs(resolved, lp + 1, match_[lp], &ranges);
            // If every argument is a bind or a literal, the caller can fetch the rows beforehand
            // and pass them in. With two parameters of its own and a routine giving columns A and
            // B, the statement reads unnest(?3, ?4) AS "T$ROWS"("A", "B").
            ClientCall call{resolved, "", {}, nextClientParameter()};
            bool known = true;
            for (size_t a = 0; known && a < ranges.size(); ++a) {
                ClientArg arg;
                known = clientArg(ranges[a], arg);
                call.args.push_back(arg);
            }
            const std::vector<std::string> columns = cat_.tableRoutineColumns(resolved);
            if (known && !columns.empty()) {
                call.columns = int(columns.size());
                std::string values, names;
                for (int c = 0; c < call.columns; ++c) {
                    values += (c ? ", ?" : "?") + std::to_string(call.parameter + c);
                    names += (c ? ", " : "") + quoteIdent(columns[size_t(c)]);
                }
                out_.clientCalls.push_back(call);
                return "(SELECT * FROM unnest(" + values + ") AS \"T$ROWS\"(" + names + "))";
            }
            // An argument that depends on the statement's rows, or a routine with no known
            // columns, leaves the call to the engine.
            return quoteIdent(resolved) + "(" + args + ")";
        }
        const std::string args = expr(lp + 1, match_[lp]);
        return quoteIdent(resolved) + "(" + args + ")";
    }

    // The first parameter free for a call the caller evaluates.
    int nextClientParameter() const
    {
        // Counts one number for a routine giving one value and one per column for a routine giving
        // rows. Two own parameters, a single value and a three-column routine occupy 1 to 6, so 7
        // is next.
        int n = parameters_;
        for (const ClientCall& c : out_.clientCalls)
            n += std::max(c.columns, 1);
        return n + 1;
    }

    static std::string joinParts(const std::vector<std::string>& parts)
    {
        std::string q;
        for (const auto& p : parts)
            q += (q.empty() ? "" : ".") + p;
        return q;
    }

    // Takes the last token of each entry, so a qualified name is reduced to its column.
    std::string identList(int b, int e)
    {
        std::string out;
        for (auto [ib, ie] : splitCommas(b, e)) {
            if (ib >= ie)
                fail(904, "invalid identifier", text_);
            out += (out.empty() ? "" : ", ") + ident(t_[ie - 1]);
        }
        return out;
    }

    // ---- expressions
    std::string expr(int b, int e)
    {
        // Turns the range into pieces and lets fold combine them. It is used for single values as
        // well as conditions, argument lists, GROUP BY lists and window frames, which is why
        // commas and keywords are valid pieces too.
        std::vector<Piece> p;
        int i = b;
        while (i < e) {
            const Token& t = t_[i];
            const size_t before = p.size();
            const int from = i;
            switch (t.type) {
            case TokType::LParen: {
                const int close = match_[i];
                // The mark is dropped from the text; a (+) condition has by then been assigned to
                // its table by core.
                if (close == i + 2 && isOp(i + 1, e, "+")) {  // (+): the join is built from the FROM list
                    i = close + 1;
                    continue;
                }
                if (word(i + 1, close, "SELECT") || word(i + 1, close, "WITH")) {
                    const std::string inner = query(i + 1, close, false);
                    // Filed under the index of "(", the key by which typeOf and fold recognise a
                    // subquery and learn its kind.
                    subqueryTypes_[i] = lastSelectType_;
                    const bool severalColumns = lastSelectKnown_ && lastSelectColumns_.size() > 1;
                    // SQLite takes the first row of a scalar subquery and ignores the rest, so the
                    // value is passed through a helper that objects to a second row. The wrapper
                    // is skipped when the engine checks this itself, when one row is certain, or
                    // when there are several columns.
                    if (scalarPlace(i) && !severalColumns && !d_.failsSeveralRowSubqueries() && !singleRow(i + 1, close))
                        // a scalar subquery gives one row or fails (ORA-01427)
                        p.push_back({Piece::Operand, "(WITH \"T$ONE\"(\"V$ONE\") AS (" + inner
                                                         + ") SELECT " + fn(Helper::ScalarOne, "\"V$ONE\"") + " FROM \"T$ONE\")"});
                    else
                        p.push_back({Piece::Operand, "(" + inner + ")"});
                } else if (word(i - 1, e, "IN") && i > b) {
                    // an IN list: its members are compared one by one
                    Piece list{Piece::Operand, {}};
                    // Members are translated one at a time instead of as one comma list, so that
                    // inList can convert each of them to the kind of the left side.
                    for (auto [mb, me] : splitCommas(i + 1, close)) {
                        if (mb >= me)
                            fail(936, "missing expression", text_);
                        list.list.push_back(expr(mb, me));
                        list.listRanges.push_back({mb, me});
                    }
                    std::string joined;
                    for (const std::string& m : list.list)
                        joined += (joined.empty() ? "" : ", ") + m;
                    list.text = "(" + joined + ")";
                    p.push_back(std::move(list));
                } else {
                    // parentheses right inside parentheses group nothing more: one pair is
                    // written, so the engine's parser never sees the criterion's depth
                    int open = i, end = close;
                    // Moves both ends inwards while a pair directly encloses another: (((a = 1)))
                    // is written (a = 1). It stops before a subquery, whose own parentheses are
                    // needed.
                    while (open + 1 < end && t_[open + 1].type == TokType::LParen && match_[open + 1] == end - 1
                           && !word(open + 2, end, "SELECT") && !word(open + 2, end, "WITH"))
                        ++open, --end;
                    p.push_back({Piece::Operand, "(" + expr(open + 1, end) + ")"});
                }
                i = close + 1;
                break;
            }
            case TokType::String:
                // The empty string is NULL in Oracle, so it has to become NULL here; an engine
                // that tells them apart would otherwise find rows for = ''.
                p.push_back({Piece::Operand, t.text == "''" ? "NULL" : t.text});
                ++i;
                break;
            case TokType::Number:
            case TokType::Param:
                p.push_back({Piece::Operand, t.text});
                ++i;
                break;
            case TokType::Comma:
                p.push_back({Piece::Other, ","});
                ++i;
                break;
            case TokType::Op:
                // Kept apart from the comparison signs because fold gives these operators
                // precedence and turns them into helper calls. Characters that tokenize accepts
                // but that mean nothing in an expression, such as %, end as ORA-00911.
                if (t.text == "+" || t.text == "-" || t.text == "*" || t.text == "/" || t.text == "||")
                    p.push_back({Piece::Arith, t.text});
                else if (t.text == "^=" || t.text == "~=" || t.text == "!=")
                    p.push_back({Piece::Other, "<>"});
                else if (t.text == "=" || t.text == "<>" || t.text == "<" || t.text == ">" || t.text == "<="
                         || t.text == ">=")
                    p.push_back({Piece::Other, t.text});
                else
                    fail(911, "invalid character", text_);
                ++i;
                break;
            case TokType::RParen:
            case TokType::Semicolon:
                fail(933, "SQL command not properly ended", text_);
            case TokType::Word:
            case TokType::Quoted:
                // Consumes the whole name with its arguments and whatever belongs to it, such as
                // WITHIN GROUP or OVER, and returns the index after it.
                i = name(i, e, p);
                break;
            }
            // All pieces added in this step share the tokens just consumed. typeOf later sees the
            // complete source of an operand, arguments included.
            for (size_t k = before; k < p.size(); ++k) {
                p[k].tb = from;
                p[k].te = i;
            }
        }
        return fold(p);
    }

    // ---- what a value is, seen from the statement (for Oracle's implicit conversions)

    static bool numeric(ValueKind k) { return k == ValueKind::Integer || k == ValueKind::Number; }

    // The kind of the expression written as tokens [b, e); Unknown when the statement
    // does not tell (binds, routines, columns of subqueries).
    ValueType typeOf(int b, int e) const
    {
        // Reads the tokens, not the written text, and returns Unknown rather than guess, since a
        // wrong kind would add a wrong conversion. A subquery has a kind only after expr has
        // written it.
        if (b >= e)
            return {};
        if (t_[b].type == TokType::LParen && match_[b] == e - 1) {
            if (word(b + 1, e, "SELECT") || word(b + 1, e, "WITH")) {
                auto it = subqueryTypes_.find(b);
                return it == subqueryTypes_.end() ? ValueType{} : it->second;
            }
            return typeOf(b + 1, e - 1);
        }
        // operators at the top: || gives text; + and - keep dates; * and / give numbers
        std::vector<std::pair<int, int>> terms;
        std::vector<std::string> ops;
        int s = b;
        // Splits the range at operators of any precedence; for finding the kind, it is enough to
        // know which operators occur and what stands between them.
        for (int i = b; i < e; i = next(i)) {
            // A CASE is stepped over as one operand. Without that, its WHEN or THEN would meet the
            // keyword test below and make the whole value look like a condition.
            if (word(i, e, "CASE")) {  // its WHEN and THEN are its own
                int depth = 0;
                for (; i < e; i = next(i)) {
                    if (word(i, e, "CASE"))
                        ++depth;
                    else if (word(i, e, "END") && --depth == 0)
                        break;
                }
                if (i >= e)
                    return {};
                continue;
            }
            if (t_[i].type == TokType::Op && (t_[i].text == "||" || t_[i].text == "+" || t_[i].text == "-"
                                               || t_[i].text == "*" || t_[i].text == "/")) {
                // An operator at the very start of a term is a sign, as in "a * -b", and stays
                // part of that term.
                if (i == s) {  // a sign
                    continue;
                }
                terms.push_back({s, i});
                ops.push_back(t_[i].text);
                s = i + 1;
            } else if (t_[i].type == TokType::Word && keywords().count(t_[i].upper) && t_[i].upper != "CASE"
                       && t_[i].upper != "END" && t_[i].upper != "DISTINCT" && t_[i].upper != "OVER"
                       && !isOp(i - 1, e, ".")) {
                return {};  // a condition, not a value
            }
        }
        if (!ops.empty()) {
            terms.push_back({s, e});
            if (std::find(ops.begin(), ops.end(), "||") != ops.end())
                return {ValueKind::Text, 0};
            std::vector<ValueType> kinds;
            for (auto [tb, te] : terms)
                kinds.push_back(typeOf(tb, te));
            const bool onlyAddSub
                = std::all_of(ops.begin(), ops.end(), [](const std::string& o) { return o == "+" || o == "-"; });
            // SYSDATE - 7 is a date, and the difference of two dates is a number of days. With
            // more than two terms and a date in front, nothing is claimed.
            if (onlyAddSub && terms.size() == 2 && kinds[0].kind == ValueKind::Date)
                return {ops[0] == "-" && kinds[1].kind == ValueKind::Date ? ValueKind::Number : ValueKind::Date, 0};
            if (onlyAddSub && kinds[0].kind == ValueKind::Date)
                return {};
            // n + date is a date; x - date is a number, x being a date (a bind, a routine)
            if (onlyAddSub && kinds.size() == 2 && kinds[1].kind == ValueKind::Date)
                return {ops[0] == "-" ? ValueKind::Number : ValueKind::Date, 0};
            bool allInt = true;
            // With only * and / an operand of unknown kind still leads to a number, as neither
            // works on dates. With + or - it might be a date, so the result stays unknown.
            for (const ValueType& k : kinds) {
                if (k.kind == ValueKind::Date)
                    return {};
                // a bind or a routine may be a date: date + n is a date
                if (k.kind == ValueKind::Unknown && !onlyMulDiv(ops))
                    return {};
                allInt = allInt && k.kind == ValueKind::Integer;
            }
            const bool divides = std::find(ops.begin(), ops.end(), "/") != ops.end();
            // 3 * 2 stays an integer, while 6 / 4 is a decimal even though both sides are
            // integers.
            return {allInt && !divides ? ValueKind::Integer : ValueKind::Number, 0};
        }
        int i = b;
        while (i < e && (isOp(i, e, "-") || isOp(i, e, "+")))
            ++i;
        if (i >= e)
            return {};
        const Token& t = t_[i];
        if (i + 1 == e && t.type == TokType::Number)
            return {t.text.find_first_of(".eE") == std::string::npos ? ValueKind::Integer : ValueKind::Number, 0};
        // The length is that of the content after '' is undoubled, so 'l''eau' counts five. The
        // empty string gets no kind, because it is NULL.
        if (i + 1 == e && t.type == TokType::String) {
            if (t.text == "''")
                return {};
            const QString inner = QString::fromUtf8(t.text.data() + 1, int(t.text.size()) - 2).replace("''", "'");
            return {ValueKind::Text, int(inner.size())};
        }
        if (t.type == TokType::Param || t.type == TokType::Number || t.type == TokType::String)
            return {};
        if (t.type != TokType::Word && t.type != TokType::Quoted)
            return {};
        if (t.type == TokType::Word && (t.upper == "DATE" || t.upper == "TIMESTAMP") && i + 1 < e
            && t_[i + 1].type == TokType::String)
            return {ValueKind::Date, 0};
        // Oracle takes the type of a CASE from its results, and the first THEN is the one
        // examined: CASE WHEN a THEN 1 ELSE 2 END is an integer.
        if (word(i, e, "CASE")) {
            // the kind of its first result
            for (int k = i + 1; k < e; k = next(k))
                if (word(k, e, "THEN")) {
                    int r = k + 1;
                    while (r < e && !word(r, e, "WHEN") && !word(r, e, "ELSE") && !word(r, e, "END"))
                        r = next(r);
                    return typeOf(k + 1, r);
                }
            return {};
        }
        std::vector<std::string> parts;
        std::vector<int> at;
        int k = i;
        while (k < e && (t_[k].type == TokType::Word || t_[k].type == TokType::Quoted)) {
            parts.push_back(t_[k].upper);
            at.push_back(k);
            if (isOp(k + 1, e, ".") && k + 2 < e) {
                k += 2;
                continue;
            }
            ++k;
            break;
        }
        // The name must be a call that fills the rest of the range, with or without an OVER clause
        // after it. A qualified call is a registered routine and remains unknown.
        if (k < e && t_[k].type == TokType::LParen
            && (match_[k] == e - 1
                || (word(match_[k] + 1, e, "OVER") && match_[k] + 2 < e && t_[match_[k] + 2].type == TokType::LParen
                    && match_[match_[k] + 2] == e - 1)))
            return parts.size() == 1 ? callType(parts[0], k) : ValueType{};
        if (k != e)
            return {};
        if (parts.size() == 1 && t.type == TokType::Word) {
            const std::string& u = parts[0];
            if (u == "SYSDATE" || u == "CURRENT_DATE" || u == "CURRENT_TIMESTAMP" || u == "SYSTIMESTAMP"
                || u == "LOCALTIMESTAMP")
                return {ValueKind::Date, 0};
            if (u == "ROWNUM" || u == "UID")
                return {ValueKind::Integer, 0};
            if (u == "USER")
                return {ValueKind::Text, 30};
            if (u == "NULL")
                return {};
        }
        if (parts.back() == "NEXTVAL" || parts.back() == "CURRVAL")
            return parts.size() >= 2 ? ValueType{ValueKind::Integer, 0} : ValueType{};
        return columnType(parts, at);
    }

    static bool onlyMulDiv(const std::vector<std::string>& ops)
    {
        return std::all_of(ops.begin(), ops.end(), [](const std::string& o) { return o == "*" || o == "/"; });
    }

    // The kind of a column by its declared Oracle type ("NUMBER(15,2)", "VARCHAR2(40)" ...).
    static ValueType declType(const std::string& decl)
    {
        if (decl.empty())
            return {};
        // Follows the declared precision: NUMBER(5) has no scale and is an integer, NUMBER(15,2)
        // is a decimal, and plain NUMBER counts as a decimal because it may hold fractions.
        // VARCHAR2(40) is text of size 40.
        std::string d = upper(decl);
        int a1 = 0, a2 = 0;
        const auto lp = d.find('(');
        if (lp != std::string::npos)
            std::sscanf(d.c_str() + lp + 1, "%d,%d", &a1, &a2);
        if (d.rfind("DATE", 0) == 0 || d.rfind("TIMESTAMP", 0) == 0)
            return {ValueKind::Date, 0};
        if (d.find("CHAR") != std::string::npos || d.rfind("CLOB", 0) == 0 || d.rfind("LONG", 0) == 0)
            return {ValueKind::Text, d.find("CHAR") != std::string::npos ? a1 : 0};
        if (d.rfind("NUMBER", 0) == 0 || d.rfind("NUMERIC", 0) == 0 || d.rfind("DECIMAL", 0) == 0)
            return {lp != std::string::npos && a2 == 0 ? ValueKind::Integer : ValueKind::Number, 0};
        if (d.find("INT") != std::string::npos)
            return {ValueKind::Integer, 0};
        if (d.rfind("FLOAT", 0) == 0 || d.rfind("REAL", 0) == 0 || d.rfind("DOUBLE", 0) == 0)
            return {ValueKind::Number, 0};
        return {};
    }

    // The declared kind of a column reference, from the tables in scope.
    ValueType columnType(const std::vector<std::string>& parts, const std::vector<int>& at) const
    {
        if (!cat_.columnType || parts.size() > 3)
            return {};
        const std::string& column = parts.back();
        // The catalog is asked for upper-case columns, so a quoted name with small letters in it
        // is not one of them and gets no kind.
        if (t_[at.back()].type == TokType::Quoted && column != upper(column))
            return {};
        // From the innermost level outwards, so that a column of the subquery hides one of the
        // same name in the query around it.
        for (auto scope = scopes_.rbegin(); scope != scopes_.rend(); ++scope) {
            if (parts.size() >= 2) {
                const std::string& qualifier = parts[parts.size() - 2];
                for (const FromItem& it : *scope)
                    if (it.alias == qualifier) {
                        if (it.derived.known) {
                            const ValueType* t = it.derived.find(column);
                            return t ? *t : ValueType{};
                        }
                        // A subquery such as "SELECT t.*, 1 n" is typed in part: its named columns
                        // are searched first, then the tables whose stars it passed through.
                        if (!it.derived.starTables.empty()) {
                            if (const ValueType* t = it.derived.find(column))
                                return *t;
                            std::string decl;
                            for (const std::string& table : it.derived.starTables)
                                if (cat_.columnType(table, column, decl))
                                    return declType(decl);
                            return {};
                        }
                        if (!it.columnsKnown)
                            return {};
                        std::string decl;
                        return cat_.columnType(it.source, column, decl) ? declType(decl) : ValueType{};
                    }
                continue;
            }
            // An earlier item whose columns can't be read might have the same column. From then on
            // a match in this level is not trusted, and a level that ends with such an item in it
            // also stops the search outwards.
            bool unknownColumns = false;
            for (const FromItem& it : *scope) {
                if (it.derived.known) {
                    if (const ValueType* t = it.derived.find(column))
                        return unknownColumns ? ValueType{} : *t;
                    continue;
                }
                if (!it.columnsKnown) {
                    unknownColumns = true;
                    continue;
                }
                std::string decl;
                if (cat_.columnType(it.source, column, decl))
                    return unknownColumns ? ValueType{} : declType(decl);
            }
            if (unknownColumns)
                return {};
        }
        return {};
    }

    // The kind of a call of Oracle's functions; registered routines are Unknown.
    ValueType callType(const std::string& f, int lp) const
    {
        // arg returns Unknown for an argument that isn't there, so the rules below need no count
        // checks.
        const int close = match_[lp];
        auto args = splitCommas(lp + 1, close);
        auto arg = [&](size_t n) { return n < args.size() ? typeOf(args[n].first, args[n].second) : ValueType{}; };
        static const std::set<std::string> texts = {"TO_CHAR", "SUBSTR", "SUBSTRB", "LPAD", "RPAD", "UPPER", "LOWER",
                                                    "INITCAP", "TRIM", "LTRIM", "RTRIM", "REPLACE", "TRANSLATE",
                                                    "CHR", "CONCAT", "LISTAGG", "WM_CONCAT", "TO_CLOB"};
        static const std::set<std::string> integers = {"LENGTH", "LENGTHB", "INSTR", "ASCII", "COUNT", "ROW_NUMBER",
                                                       "RANK", "DENSE_RANK", "NTILE", "SIGN"};
        static const std::set<std::string> numbers = {"TO_NUMBER", "MOD", "ABS", "CEIL", "FLOOR", "POWER", "SQRT",
                                                      "SUM", "AVG", "MONTHS_BETWEEN", "EXP", "LN", "LOG", "STDDEV",
                                                      "VARIANCE", "EXTRACT", "CUME_DIST", "PERCENT_RANK"};
        static const std::set<std::string> dates = {"TO_DATE", "ADD_MONTHS", "LAST_DAY", "NEXT_DAY"};
        if (texts.count(f))
            return {ValueKind::Text, 0};
        if (integers.count(f))
            return {ValueKind::Integer, 0};
        if (numbers.count(f)) {
            // ABS and SUM keep integers as integers. CEIL and FLOOR give a whole number whatever
            // they are given.
            if (f == "ABS" || f == "SUM" || f == "CEIL" || f == "FLOOR") {
                const ValueType a = arg(0);
                if (f == "CEIL" || f == "FLOOR")
                    return {ValueKind::Integer, 0};
                return {a.kind == ValueKind::Integer ? ValueKind::Integer : ValueKind::Number, 0};
            }
            return {ValueKind::Number, 0};
        }
        if (dates.count(f))
            return {ValueKind::Date, 0};
        // Both exist for dates and numbers. TRUNC(SYSDATE) is a date, ROUND(2.5) an integer and
        // ROUND(2.5, 1) a decimal; with an argument of unknown kind the result is unknown too.
        if (f == "TRUNC" || f == "ROUND") {
            const ValueType a = arg(0);
            if (a.kind == ValueKind::Date)
                return a;
            if (args.size() < 2 && (numeric(a.kind) || a.kind == ValueKind::Unknown))
                return a.kind == ValueKind::Unknown ? ValueType{} : ValueType{ValueKind::Integer, 0};
            return numeric(a.kind) ? ValueType{ValueKind::Number, 0} : ValueType{};
        }
        if (f == "NVL" || f == "COALESCE" || f == "GREATEST" || f == "LEAST" || f == "MIN" || f == "MAX"
            || f == "NULLIF" || f == "FIRST_VALUE" || f == "LAST_VALUE" || f == "LAG" || f == "LEAD") {
            // These take the kind of their first argument. NVL and COALESCE widen it: an integer
            // column with a default of 1.5 must count as a decimal.
            ValueType a = arg(0);
            if (f == "NVL" || f == "COALESCE") {
                // the first argument's kind (a bind's is not known)
                const ValueType b2 = arg(1);
                if (a.kind == ValueKind::Integer && b2.kind == ValueKind::Number)
                    a.kind = ValueKind::Number;
            }
            return a;
        }
        if (f == "NVL2")
            return arg(1);
        // Argument 2 is the first result, after the value and the first search. A literal NULL
        // there makes the whole DECODE text, matching the conversion function adds.
        if (f == "DECODE")
            return decodeFirstResultNull(lp) ? ValueType{ValueKind::Text, 0} : arg(2);
        return {};
    }

    // ---- comparisons: Oracle turns the text side into the other side's kind with the
    // session's NLS (ORA-01722, ORA-01858 ... when it cannot); dates and numbers never
    // compare (ORA-00932). Sides of the same kind compare as they stand.

    struct Side {
        // The written form of one side with the tokens it came from: conversions change text, and
        // kinds are read from tb and te.
        std::string text;
        int tb, te;
    };

    // The two sides of a comparison, converted where their kinds meet.
    void convertPair(Side& l, Side& r, bool& runtime) const
    {
        // Changes at most one side. runtime comes back true when the statement can't tell how to
        // compare the two, and the caller then uses the Compare or InList helper.
        runtime = false;
        if (inTableDdl_)
            return;  // constraints and defaults stay plain SQL the file keeps
        if (rowValue(l) || rowValue(r))
            return;
        const ValueType lt = typeOf(l.tb, l.te), rt = typeOf(r.tb, r.te);
        const ValueKind lk = lt.kind, rk = rt.kind;
        // Integers and decimals fall into one class and 0 means unknown. Two equal known classes
        // are left alone, so an index on either column stays usable.
        auto cls = [](ValueKind k) { return numeric(k) ? 1 : k == ValueKind::Text ? 2 : k == ValueKind::Date ? 3 : 0; };
        const int lc = cls(lk), rc = cls(rk);
        if (lc == rc && lc != 0)
            return;
        if ((lc == 1 && rc == 3) || (lc == 3 && rc == 1))
            fail(932, std::string("inconsistent datatypes: expected ") + (lc == 3 ? "DATE got NUMBER" : "NUMBER got DATE"),
                 text_);
        auto isBind = [&](const Side& s) { return s.te - s.tb == 1 && t_[s.tb].type == TokType::Param; };
        // A number on one side makes Oracle convert the other. For "qty = '5'" it is the literal
        // that gets wrapped and the column stays bare, while for a text column in "cod = 5" the
        // column itself is wrapped. A side of unknown kind is treated the same way.
        if (lc == 1 || rc == 1) {
            Side& other = lc == 1 ? r : l;
            other.text = fn(Helper::ToNumberKind, other.text);
            return;
        }
        if (lc == 3 || rc == 3) {
            Side& other = lc == 3 ? r : l;
            other.text = fn(Helper::ToDateKind, other.text);
            return;
        }
        // text against something the statement does not type: a bind keeps the text
        // column's comparison (and its index); anything else is settled row by row
        if ((lc == 2 && isBind(r)) || (rc == 2 && isBind(l)))
            return;
        // The right side here is the literal '', the one string without a kind, which expr has
        // already written as NULL. The comparison can stay as it stands.
        if (lc == 2 && rt.kind == ValueKind::Unknown && t_[r.tb].type == TokType::String)
            return;
        // What remains is text against a column or routine of unknown kind, or two sides both
        // unknown.
        runtime = true;
    }

    // (a, b): several values compared together, column by column, as SQLite does
    bool rowValue(const Side& x) const
    {
        // A parenthesised subquery is excluded, and only a comma outside inner groups counts, so
        // (f(a, b)) is a single value.
        if (x.te - x.tb < 2 || t_[x.tb].type != TokType::LParen || match_[x.tb] != x.te - 1)
            return false;
        if (word(x.tb + 1, x.te, "SELECT") || word(x.tb + 1, x.te, "WITH"))
            return false;
        for (int i = x.tb + 1; i < x.te - 1; i = next(i))
            if (t_[i].type == TokType::Comma)
                return true;
        return false;
    }

    // Takes copies of the sides because convertPair rewrites them. The helper's answer is compared
    // with zero under the original operator: a < b becomes Compare(a, b) < 0.
    std::string comparison(Side l, const std::string& op, Side r) const
    {
        bool runtime;
        convertPair(l, r, runtime);
        if (runtime)
            return fn(Helper::Compare, l.text + ", " + r.text) + " " + op + " 0";
        return l.text + " " + op + " " + r.text;
    }

    // x [NOT] IN (subquery): the text side turned into the other side's kind.
    std::string inSubquery(Side l, bool negated, const std::string& subquery, const ValueType& column) const
    {
        // Converts the subquery's column when it is the text side, and otherwise the left value.
        // If either kind is unknown, both are left as they stand.
        const ValueKind lk = typeOf(l.tb, l.te).kind, ck = column.kind;
        std::string sub = subquery;
        auto wrap = [&](Helper h) {
            // The subquery is wrapped as a WITH query whose column is renamed, because its own
            // column may be unnamed or called anything. The conversion is then applied to that
            // fixed name.
            sub = "(WITH \"T$IN\"(\"V$IN\") AS " + subquery + " SELECT " + fn(h, "\"V$IN\"") + " FROM \"T$IN\")";
        };
        if (!inTableDdl_ && lk != ValueKind::Unknown && ck != ValueKind::Unknown) {
            if ((numeric(lk) && ck == ValueKind::Date) || (lk == ValueKind::Date && numeric(ck)))
                fail(932, "inconsistent datatypes", text_);
            if (numeric(lk) && ck == ValueKind::Text)
                wrap(Helper::ToNumberKind);
            else if (lk == ValueKind::Date && ck == ValueKind::Text)
                wrap(Helper::ToDateKind);
            else if (lk == ValueKind::Text && numeric(ck))
                l.text = fn(Helper::ToNumberKind, l.text);
            else if (lk == ValueKind::Text && ck == ValueKind::Date)
                l.text = fn(Helper::ToDateKind, l.text);
        }
        return l.text + (negated ? " NOT IN " : " IN ") + sub;
    }

    // x [NOT] IN (a, b, ...): each member against x.
    std::string inList(const Side& l, bool negated, const Piece& list) const
    {
        std::vector<Side> members;
        for (size_t k = 0; k < list.list.size(); ++k)
            members.push_back({list.list[k], list.listRanges[k].first, list.listRanges[k].second});
        std::string left = l.text;
        bool runtime = false, leftConverted = false;
        for (Side& m : members) {
            // A fresh copy for each member, so that one member's conversion of the left side isn't
            // applied again on top by the next.
            Side lc = l;
            bool rt;
            convertPair(lc, m, rt);
            runtime = runtime || rt;
            // An IN has one left side for all its members. If two members ask for different
            // conversions of it, no single text will do, and the whole test goes to the row-by-row
            // helper.
            if (lc.text != l.text) {
                if (leftConverted && left != lc.text)
                    runtime = true;
                left = lc.text;
                leftConverted = true;
            }
        }
        if (runtime) {
            std::string args = l.text;
            for (size_t k = 0; k < list.list.size(); ++k)
                args += ", " + list.list[k];
            return std::string(negated ? "NOT " : "") + fn(Helper::InList, args);
        }
        std::string out;
        for (const Side& m : members)
            out += (out.empty() ? "" : ", ") + m.text;
        return left + (negated ? " NOT IN (" : " IN (") + out + ")";
    }

    // A subquery at i stands for one value unless IN, EXISTS, ANY, SOME or ALL takes it.
    bool scalarPlace(int i) const
    {
        // The word just before "(" decides; at the very start of the statement, or after an
        // operator or parenthesis, the subquery stands for a value.
        if (i == 0 || t_[i - 1].type != TokType::Word)
            return true;
        const std::string& w = t_[i - 1].upper;
        return !(w == "IN" || w == "EXISTS" || w == "ANY" || w == "SOME" || w == "ALL");
    }

    // A query that cannot give more than one row: an aggregate without GROUP BY, a
    // select from DUAL alone, or one limited by ROWNUM (its limit is its own affair).
    bool singleRow(int b, int e) const
    {
        // A false answer costs no more than the check that expr puts round the subquery. Set
        // operators are looked for first because they can add rows to an otherwise single-row
        // SELECT.
        if (!word(b, e, "SELECT"))
            return false;
        for (int i = b; i < e; i = next(i))
            if (word(i, e, "UNION") || word(i, e, "MINUS") || word(i, e, "INTERSECT") || word(i, e, "EXCEPT"))
                return false;
        for (int i = b; i < e; ++i)
            if (word(i, e, "ROWNUM"))
                return true;
        const int fromPos = findTop(b, e, "FROM");
        if (findTop(fromPos, e, "GROUP", "BY") < e)
            return false;
        if (hasAggregate(b + 1, fromPos))
            return true;
        int k = fromPos + 1;
        // DUAL may be written with one of these schemas in front; the name and its dot are stepped
        // over.
        if (word(k, e, "SYS") || word(k, e, "TALVO") || word(k, e, "PUBLIC"))
            k += isOp(k + 1, e, ".") ? 2 : 0;
        return word(k, e, "DUAL") && (k + 1 == e || word(k + 1, e, "WHERE") || t_[k + 1].type == TokType::Word);
    }

    // A word or dotted name in an expression: keyword, pseudo-column, column, call.
    int name(int i, int e, std::vector<Piece>& p)
    {
        // Returns the index after everything it consumed. The tests go from most to least
        // specific: CASE, NULL, date literals and keywords, then pseudo-columns, sequences and
        // calls, with a plain column as the last possibility.
        const Token& t = t_[i];
        if (t.type == TokType::Word) {
            const std::string& u = t.upper;
            if (u == "CASE") {
                // Counts nested CASEs, so the END found is the matching one. What lies between
                // goes back through expr, where WHEN, THEN and ELSE pass as keywords and the
                // comparisons among them are converted as usual.
                int depth = 0, k = i;
                for (; k < e; k = next(k)) {
                    if (word(k, e, "CASE"))
                        ++depth;
                    else if (word(k, e, "END") && --depth == 0)
                        break;
                }
                if (k >= e)
                    fail(905, "missing keyword", text_);
                p.push_back({Piece::Operand, "CASE " + expr(i + 1, k) + " END"});
                return k + 1;
            }
            if (u == "NULL") {
                p.push_back({Piece::Operand, "NULL"});
                return i + 1;
            }
            if ((u == "DATE" || u == "TIMESTAMP") && i + 1 < e && t_[i + 1].type == TokType::String) {
                p.push_back({Piece::Operand, d_.dateLiteral(t_[i + 1].text)});
                return i + 2;
            }
            if (keywords().count(u) && !(i > 0 && isOp(i - 1, e, "."))) {
                if (u == "MINUS")
                    p.push_back({Piece::Other, "EXCEPT"});
                else if (u == "UNIQUE")
                    p.push_back({Piece::Other, "DISTINCT"});
                else
                    p.push_back({Piece::Other, u});
                return i + 1;
            }
            // "col(+)" looks like a call at first sight; a group holding just a plus sign is the
            // outer-join mark and leaves the name a column.
            const bool call = i + 1 < e && t_[i + 1].type == TokType::LParen
                && !(match_[i + 1] == i + 3 && isOp(i + 2, e, "+"));
            const bool dotted = isOp(i + 1, e, ".");
            if (!call && !dotted) {
                // pseudo answers with an empty text for an ordinary word, which then continues as
                // a column or routine name.
                std::string r = pseudo(u);
                if (!r.empty()) {
                    p.push_back({Piece::Operand, r});
                    return i + 1;
                }
            }
        }
        std::vector<std::string> parts;
        std::vector<int> partIdx;
        int k = i;
        while (k < e && (t_[k].type == TokType::Word || t_[k].type == TokType::Quoted)) {
            parts.push_back(t_[k].upper);
            partIdx.push_back(k);
            if (isOp(k + 1, e, ".") && k + 2 < e) {
                if (isOp(k + 2, e, "*")) {  // alias.* inside an expression (count(t.*) is not Oracle)
                    fail(936, "missing expression", text_);
                }
                k += 2;
                continue;
            }
            ++k;
            break;
        }
        // pkg.routine@LINK, sq.NEXTVAL@LINK: on the far side of the link
        std::string link;
        if (isOp(k, e, "@")) {
            k = linkName(k, e, link);
            // Called for its check alone: a link that isn't configured stops here with ORA-02019,
            // even though the prefix isn't used.
            linkPrefix(link);
        }
        const std::string& through = link.empty() ? cat_.defaultLink : link;
        const std::string last = parts.back();
        if (parts.size() >= 2 && (last == "NEXTVAL" || last == "CURRVAL")) {
            std::vector<std::string> seq(parts.begin(), parts.end() - 1);
            const std::string seqName = joinParts(seq);
            const std::string linkArg = through.empty() ? "" : ", " + sqlString(through);
            auto use = sequences_.find(link.empty() ? seqName : seqName + "@" + link);
            // With a NEXTVAL somewhere in the statement, CURRVAL is written as the same NextVal
            // call. In VALUES (sq.NEXTVAL, sq.CURRVAL) both become calls with one slot number and
            // the count 2, whichever of them the engine evaluates first.
            if (use != sequences_.end() && use->second.next && !inView_) {
                // every naming of the sequence in the row shares one slot: the first
                // one the row evaluates draws the number, the others repeat it
                if (use->second.slot == 0)
                    use->second.slot = nextSlot_++;
                p.push_back({Piece::Operand, fn(Helper::NextVal, sqlString(seqName) + ", "
                                                                     + std::to_string(use->second.slot) + ", "
                                                                     + std::to_string(use->second.names) + linkArg)});
                return k;
            }
            // Either the statement names CURRVAL alone, which asks for the session's last number,
            // or the text is for a view, where no slots are used.
            p.push_back({Piece::Operand,
                         fn(last == "NEXTVAL" ? Helper::NextVal : Helper::CurrVal, sqlString(seqName) + linkArg)});
            return k;
        }
        const bool call = k < e && t_[k].type == TokType::LParen && !(match_[k] == k + 2 && isOp(k + 1, e, "+"));
        if (call)
            return function(parts, k, e, p, link);
        // a routine without arguments
        if ((parts.size() >= 2 || !link.empty()) && cat_.routineExists) {
            // A package function may be called without parentheses, and then looks just like
            // alias.column. The catalog decides, so this comes before the name is written as a
            // column.
            std::string q = joinParts(parts);
            std::string r = cat_.routineExists(q) ? q : (cat_.routineQualified ? cat_.routineQualified(q) : "");
            if (!r.empty()) {
                p.push_back({Piece::Operand, routineCall(r, through, {})});
                return k;
            }
        }
        if (!link.empty())
            fail(904, "\"" + joinParts(parts) + "\": invalid identifier", text_);
        // Only a quoted name containing small letters is checked; one entirely in upper case means
        // the same as the unquoted name. Inside ORDER BY it may be an alias of the select list,
        // which the tables don't know.
        const Token& lastToken = t_[partIdx.back()];
        if (lastToken.type == TokType::Quoted && lastToken.upper != upper(lastToken.upper) && inOrderBy_ == 0)
            checkQuotedColumn(parts, lastToken.upper);
        // schema.table.column: the table is in the FROM list under its bare name
        std::vector<int> use = partIdx;
        if (use.size() == 3)
            use.erase(use.begin());
        if (use.size() > 3)
            fail(904, "\"" + joinParts(parts) + "\": invalid identifier", text_);
        std::string s;
        bool rowid = false;
        // An unquoted ROWID is replaced by the name the dialect uses, and the finished reference
        // then goes through rowidValue as a whole, qualifier included.
        for (size_t n = 0; n < use.size(); ++n) {
            const Token& pt = t_[use[n]];
            rowid = pt.upper == "ROWID" && pt.type == TokType::Word;
            s += (n ? "." : "") + (rowid ? d_.rowid() : ident(pt));
        }
        p.push_back({Piece::Operand, rowid ? d_.rowidValue(s) : s});
        return k;
    }

    // An empty return means that the word is no pseudo-column. The several forms of current date
    // and time all go to one helper.
    std::string pseudo(const std::string& u)
    {
        if (u == "SYSDATE" || u == "CURRENT_DATE" || u == "CURRENT_TIMESTAMP" || u == "SYSTIMESTAMP"
            || u == "LOCALTIMESTAMP")
            return fn(Helper::Sysdate, "");
        if (u == "SESSIONTIMEZONE" || u == "DBTIMEZONE")
            return fn(Helper::SessionTimeZone, "");
        if (u == "USER")
            return fn(Helper::User, "");
        if (u == "UID")
            return fn(Helper::Uid, "");
        // Each mention of ROWNUM takes its own counter. A view's text is stored and run by other
        // statements, so it can't use slot numbers handed out for this one and gets the dialect's
        // form for views.
        if (u == "ROWNUM") {
            if (inView_)
                return d_.rownumInView();
            return fn(Helper::Rownum, std::to_string(nextSlot_++));
        }
        if (u == "ROWID")
            return d_.rowidValue(d_.rowid());
        return {};
    }

    // The index the engine gives each parameter token (SQLite's rule: ?NNN is NNN, a bare
    // ? the next after the largest so far, a name the next on its first use).
    void numberParameters()
    {
        // "?, :a, ?, :a" is numbered 1, 2, 3, 2, and after ?5 a bare ? is 6. The numbers are kept
        // by token index, since clientArg has to name the bind it found at a given place.
        std::map<std::string, int> named;
        for (int i = 0; i < int(t_.size()); ++i) {
            if (t_[i].type != TokType::Param)
                continue;
            const std::string& p = t_[i].text;
            int n;
            if (p == "?")
                n = parameters_ + 1;
            else if (p[0] == '?')
                n = std::atoi(p.c_str() + 1);
            else {
                auto it = named.find(p);
                n = it != named.end() ? it->second : (named[p] = parameters_ + 1);
            }
            parameterAt_[i] = n;
            parameters_ = std::max(parameters_, n);
        }
    }

    // An argument the caller can evaluate before the statement runs: a bind or a literal.
    bool clientArg(std::pair<int, int> range, ClientArg& arg) const
    {
        auto [b, e] = range;
        if (b < 0) {  // left out: its default
            arg.literal = "NULL";
            return true;
        }
        // Removes parentheses that enclose the whole argument, so ((:a)) is still recognised as a
        // bind.
        while (e - b > 2 && t_[b].type == TokType::LParen && match_[b] == e - 1) {
            ++b;
            --e;
        }
        if (e - b == 1) {
            const Token& t = t_[b];
            if (t.type == TokType::Param) {
                arg.bind = parameterAt_.at(b);
                return true;
            }
            if (t.type == TokType::String || t.type == TokType::Number) {
                arg.literal = t.text == "''" ? "NULL" : t.text;
                return true;
            }
            if (word(b, e, "NULL")) {
                arg.literal = "NULL";
                return true;
            }
            return false;
        }
        // A sign and its number are two tokens: -5 is accepted as "-5" and +5 as "5". Anything
        // longer, or a column, can't be evaluated in advance.
        if (e - b == 2 && (isOp(b, e, "-") || isOp(b, e, "+")) && t_[b + 1].type == TokType::Number) {
            arg.literal = (t_[b].text == "-" ? "-" : "") + t_[b + 1].text;
            return true;
        }
        return false;
    }

    // A registered routine: a call on this side, or one naming the link on the other.
    // A dialect may take it as a parameter the caller fills when every argument is known
    // before the statement runs.
    std::string routineCall(const std::string& qualified, const std::string& link, const std::string& args,
                            const std::vector<std::pair<int, int>>& ranges = {})
    {
        // Tries the cheapest way first: one evaluation by the caller, then a join with the
        // routine's rows as a set, and last a helper call run by the engine. Views and table DDL
        // are stored, so neither of the first two is offered to them.
        if (d_.clientCalls() && !inView_ && !inTableDdl_ && (out_.kind == Kind::Query || out_.kind == Kind::Dml)) {
            ClientCall call{qualified, link, {}, 0};
            bool known = true;
            for (size_t a = 0; known && a < ranges.size(); ++a) {
                ClientArg arg;
                known = clientArg(ranges[a], arg);
                call.args.push_back(arg);
            }
            if (known) {
                // The number is taken before the call is added to the list, because
                // nextClientParameter counts the calls already there.
                call.parameter = nextClientParameter();
                out_.clientCalls.push_back(call);
                return "?" + std::to_string(call.parameter);
            }
        }
        // Only tables of the current query level are offered to the set join, since the join is
        // appended to this level's FROM. An empty answer means that the call can't be written that
        // way.
        if (link.empty() && !inView_ && !inTableDdl_ && !scopes_.empty())
            if (std::string joined = sets_.call(qualified, args, ranges, [&](const std::string& alias, SetJoins::Item& item) {
                    bool found = false;
                    for (const FromItem& it : scopes_.back())
                        if (it.alias == alias)
                            item = {it.base, it.source}, found = true;
                    return found;
                });
                !joined.empty())
                return joined;
        // The helpers take the routine's name as a string and then its arguments, so a call
        // without any must not leave a comma behind.
        const std::string tail = sqlString(qualified) + (args.empty() ? "" : ", " + args);
        if (!link.empty())
            return fn(Helper::LinkCall, sqlString(link) + ", " + tail);
        // a table's DDL takes no subquery (a default, a check)
        const bool rows = !inTableDdl_ && cat_.routineRows && cat_.routineRows(qualified, ranges.size());
        return fn(rows ? Helper::RowsCall : Helper::Call, tail);
    }

    // DECODE(x, search, NULL, ...): its first result the NULL literal.
    bool decodeFirstResultNull(int lp) const
    {
        const auto ranges = splitCommas(lp + 1, match_[lp]);
        return ranges.size() >= 3 && ranges[2].second - ranges[2].first == 1
            && word(ranges[2].first, ranges[2].second, "NULL");
    }

    // DECODE takes up to 255 arguments, as Oracle's: past the engine's own limit on a
    // call's arguments, the searches that do not fit go to a DECODE in its default.
    std::string decode(const std::string& written, int lp, int close)
    {
        constexpr std::size_t kOracleArgs = 255;
        constexpr std::size_t kPairsPerCall = 60;  // 1 + 2 * 60 + 1 arguments: within every engine's limit
        const auto ranges = splitCommas(lp + 1, close);
        if (ranges.size() > kOracleArgs)
            throw makeError(939, "too many arguments for function");
        // Up to 122 arguments fit in one call: the value, sixty pairs and a default.
        if (ranges.size() <= 2 * kPairsPerCall + 2)
            return d_.builtin(written, "DECODE", expr(lp + 1, close));
        const std::string value = expr(ranges[0].first, ranges[0].second);
        std::vector<std::string> rest;
        for (std::size_t i = 1; i < ranges.size(); ++i)
            rest.push_back(expr(ranges[i].first, ranges[i].second));
        // innermost first: the last searches and the default
        std::size_t from = (rest.size() - 1) / (2 * kPairsPerCall) * (2 * kPairsPerCall);
        std::string inner;
        for (;; from -= 2 * kPairsPerCall) {
            // The value is repeated at the head of each nested call, as every DECODE compares its
            // own searches with it.
            std::string args = value;
            const std::size_t to = std::min(rest.size(), from + 2 * kPairsPerCall);
            for (std::size_t i = from; i < to; ++i)
                args += ", " + rest[i];
            if (!inner.empty())
                args += ", " + inner;
            inner = d_.builtin(written, "DECODE", args);
            if (from == 0)
                break;
        }
        return inner;
    }

    // Appends the finished call to p and returns the index behind it, including a WITHIN GROUP or
    // OVER clause. Names without schema or package are tried as Oracle's own functions first;
    // qualified ones have to be registered routines.
    int function(const std::vector<std::string>& parts, int lp, int e, std::vector<Piece>& p, const std::string& link)
    {
        const int close = match_[lp];
        int after = close + 1;
        const std::string q = joinParts(parts);
        const std::string& through = link.empty() ? cat_.defaultLink : link;
        if (parts.size() == 1 && link.empty()) {
            const std::string& f = parts[0];
            std::string text;
            if (f == "TRIM") {
                text = trimCall(lp + 1, close);
            } else if (f == "EXTRACT") {
                // The form is EXTRACT(field FROM value) with a field of one word, so FROM must be
                // the second token inside the parentheses.
                const int fromAt = findTop(lp + 1, close, "FROM");
                if (fromAt != lp + 2)
                    fail(907, "missing right parenthesis", text_);
                text = fn(Helper::Extract, sqlString(t_[lp + 1].upper) + ", " + expr(fromAt + 1, close));
            } else if (f == "CAST") {
                const int asAt = findTop(lp + 1, close, "AS");
                if (asAt >= close)
                    fail(905, "missing keyword", text_);
                // The target type only selects a helper; a size or precision after it isn't passed
                // on. Types other than dates and numbers are converted to text.
                const std::string v = expr(lp + 1, asAt);
                const std::string ty = asAt + 1 < close ? t_[asAt + 1].upper : std::string();
                if (ty == "DATE" || ty == "TIMESTAMP")
                    text = fn(Helper::ToDate, v);
                else if (ty == "NUMBER" || ty == "INTEGER" || ty == "INT" || ty == "FLOAT" || ty == "DECIMAL")
                    text = fn(Helper::ToNumber, v);
                else
                    text = fn(Helper::ToChar, v);
            } else if (f == "LISTAGG") {
                text = listagg(lp, close, after, e);
            } else if (f == "WM_CONCAT") {
                text = fn(Helper::WmConcat, expr(lp + 1, close));
            } else if (f == "GREATEST" || f == "LEAST") {
                text = fn(f == "GREATEST" ? Helper::Greatest : Helper::Least, expr(lp + 1, close));
            } else if (f == "DECODE") {
                text = decode(t_[lp - 1].text, lp, close);
                // Oracle's DECODE whose first result is NULL gives a VARCHAR2, whatever the others are
                if (decodeFirstResultNull(lp))
                    text = fn(Helper::ToChar, text);
            } else if (f == "CONCAT") {
                // the same rules as ||: NULL is the empty text
                const auto ranges = splitCommas(lp + 1, close);
                if (ranges.size() != 2)
                    fail(909, "invalid number of arguments", text_);
                text = concatenation({expr(ranges[0].first, ranges[0].second), expr(ranges[1].first, ranges[1].second)});
            } else if (f == "COUNT" && close == lp + 2 && isOp(lp + 1, close, "*")) {
                text = "count(*)";
            } else if (f == "COUNT" && !cat_.dialect && word(lp + 1, close, "DISTINCT") && lp + 2 < close
                       && !word(after, e, "OVER")) {
                // the embedded file's own form opens a work table each time it runs
                text = "talvo_count_distinct(" + expr(lp + 2, close) + ")";
            } else {
                // A built-in name wins over a registered routine of the same name. A name that is
                // neither goes to the engine as it was written, which reports it if it has no such
                // function.
                std::string r;
                if (!knownFunction(f) && cat_.routineQualified)
                    r = cat_.routineQualified(f);
                if (!r.empty()) {
                    std::vector<std::pair<int, int>> ranges;
                    const std::string args = routineArgs(r, lp + 1, close, &ranges);
                    text = routineCall(r, through, args, ranges);
                } else if (knownFunction(f)) {
                    text = d_.builtin(t_[lp - 1].text, f, expr(lp + 1, close));
                } else {
                    text = t_[lp - 1].text + "(" + expr(lp + 1, close) + ")";
                }
            }
            if (word(after, e, "OVER") && after + 1 < e && t_[after + 1].type == TokType::LParen) {
                const int wc = match_[after + 1];
                static const std::set<std::string> ordered = {"ROW_NUMBER", "RANK", "DENSE_RANK", "NTILE", "LAG",
                                                              "LEAD", "PERCENT_RANK", "CUME_DIST"};
                // Oracle insists on an order for these functions, as ranks and neighbours mean
                // nothing without one, while an engine might accept the window and number the rows
                // arbitrarily.
                if (ordered.count(f) && findTop(after + 2, wc, "ORDER", "BY") == wc)
                    fail(30485, "missing ORDER BY expression in the window specification", text_);
                std::string win = window(after + 2, wc);
                text += " OVER (" + win + ")";
                after = wc + 1;
            }
            p.push_back({Piece::Operand, text});
            return after;
        }
        // The exact name is tried first and then the catalog's completion of it; if neither
        // exists, the call is refused here and doesn't reach the engine.
        std::string r = cat_.routineExists && cat_.routineExists(q) ? q : std::string();
        if (r.empty() && cat_.routineQualified)
            r = cat_.routineQualified(q);
        if (r.empty())
            fail(904, "\"" + q + "\": invalid identifier", text_);
        std::vector<std::pair<int, int>> ranges;
        const std::string args = routineArgs(r, lp + 1, close, &ranges);
        p.push_back({Piece::Operand, routineCall(r, through, args, ranges)});
        return after;
    }

    // The arguments of a registered routine, named ones (p_nota => 1) put in their
    // places by the routine's parameter names; one left out is NULL (its default).
    // `ranges` gets each argument's tokens in its place ({-1, -1} for one left out).
    std::string routineArgs(const std::string& qualified, int b, int e, std::vector<std::pair<int, int>>* ranges)
    {
        // Without named arguments the list is translated in one go and the ranges are simply its
        // parts. The slower path below runs only when at least one "=>" is present.
        const auto parts = splitCommas(b, e);
        auto named = [&](std::pair<int, int> a) {
            return a.second - a.first > 2 && (t_[a.first].type == TokType::Word || t_[a.first].type == TokType::Quoted)
                && isOp(a.first + 1, a.second, "=>");
        };
        if (std::none_of(parts.begin(), parts.end(), named)) {
            *ranges = parts;
            return expr(b, e);
        }
        std::vector<std::string> names;
        if (cat_.parameterNames)
            names = cat_.parameterNames(qualified);
        auto wrong = [&] {
            fail(6553, "PLS-306: wrong number or types of arguments in call to '" + qualified + "'", text_);
        };
        // With parameters P_A, P_B and P_C, the call f(1, p_c => 3) fills places 0 and 2 and is
        // written "1, NULL, 3". The range of P_B stays {-1, -1}, which clientArg reads as a NULL.
        std::vector<std::string> placed(names.size());
        ranges->assign(names.size(), {-1, -1});
        int position = 0;
        for (auto a : parts) {
            int k = position++;
            if (named(a)) {
                const auto it = std::find(names.begin(), names.end(), t_[a.first].upper);
                if (it == names.end())
                    wrong();
                k = int(it - names.begin());
                a.first += 2;
            }
            // Too many arguments, or the same parameter given twice, by place and by name, are the
            // same error as an unknown parameter name.
            if (k >= int(placed.size()) || !placed[std::size_t(k)].empty())
                wrong();
            placed[std::size_t(k)] = expr(a.first, a.second);
            (*ranges)[std::size_t(k)] = a;
        }
        // Places left empty at the end are cut off instead of being written as NULL, so the
        // routine sees fewer arguments. ranges is shortened with them to stay parallel.
        while (!placed.empty() && placed.back().empty()) {
            placed.pop_back();
            ranges->pop_back();
        }
        std::string out;
        for (const std::string& arg : placed)
            out += (out.empty() ? "" : ", ") + (arg.empty() ? std::string("NULL") : arg);
        return out;
    }

    std::string window(int b, int e)
    {
        // Rewrites PARTITION BY, ORDER BY and the frame separately, because only the sort items
        // need the NULLS treatment of orderBy.
        const int orderAt = findTop(b, e, "ORDER", "BY");
        std::string out;
        if (word(b, e, "PARTITION"))
            out = "PARTITION BY " + expr(b + 2, orderAt);
        if (orderAt < e) {
            int frame = e;
            // The earlier of ROWS and RANGE ends the sort items. The frame is written through
            // expr, where its words pass as keywords.
            for (const char* w : {"ROWS", "RANGE"})
                frame = std::min(frame, findTop(orderAt, e, w));
            out += (out.empty() ? "" : " ") + orderBy(orderAt, frame, false);
            if (frame < e)
                out += " " + expr(frame, e);
        }
        return out;
    }

    static bool knownFunction(const std::string& f)
    {
        // The names that go to the dialect's builtin; function asks this before it looks for a
        // registered routine, so adding a name here hides a routine called the same.
        static const std::set<std::string> k = {
            "NVL", "NVL2", "DECODE", "TO_CHAR", "TO_DATE", "TO_NUMBER", "TRUNC", "ROUND", "ADD_MONTHS", "INSTR",
            "SUBSTR", "LPAD", "RPAD", "TRANSLATE", "REPLACE", "CHR", "LENGTH", "LTRIM", "RTRIM", "UPPER", "LOWER",
            "INITCAP", "MOD", "ABS", "CEIL", "FLOOR", "POWER", "SQRT", "SIGN", "COALESCE", "NULLIF", "COUNT", "SUM",
            "AVG", "MIN", "MAX", "LAST_DAY", "MONTHS_BETWEEN", "ROW_NUMBER", "RANK", "DENSE_RANK", "LAG", "LEAD",
            "FIRST_VALUE", "LAST_VALUE", "NTILE", "ASCII", "TO_CLOB", "LENGTHB", "SUBSTRB", "NEXT_DAY", "EXP",
            "LN", "LOG", "CONCAT", "REGEXP_LIKE", "STDDEV", "VARIANCE", "CUME_DIST", "PERCENT_RANK"};
        return k.count(f) > 0;
    }

    std::string trimCall(int b, int e)
    {
        // TRIM(LEADING '0' FROM cod) becomes the left trim of cod with '0' as the set; the order
        // of the two is reversed. Without a set, as in TRIM(BOTH FROM cod), a blank is used.
        const int fromAt = findTop(b, e, "FROM");
        if (fromAt >= e)
            return fn(Helper::Trim, expr(b, e));
        int i = b;
        Helper h = Helper::Trim;
        if (word(i, e, "LEADING")) {
            h = Helper::LTrim;
            ++i;
        } else if (word(i, e, "TRAILING")) {
            h = Helper::RTrim;
            ++i;
        } else if (word(i, e, "BOTH"))
            ++i;
        const std::string set = i < fromAt ? expr(i, fromAt) : std::string("' '");
        return fn(h, expr(fromAt + 1, e) + ", " + set);
    }

    std::string listagg(int lp, int close, int& after, int e)
    {
        // Flattens the call into one argument list: the value, the separator or NULL, then a sort
        // key and a 1 for descending or 0 for ascending per item. LISTAGG(n, ',') WITHIN GROUP
        // (ORDER BY d DESC) passes n, ',', d, 1.
        std::string out = expr(lp + 1, close);
        if (splitCommas(lp + 1, close).size() == 1)
            out += ", NULL";
        if (word(after, e, "WITHIN") && word(after + 1, e, "GROUP") && after + 2 < e
            && t_[after + 2].type == TokType::LParen) {
            const int g = after + 2, gc = match_[g];
            if (word(g + 1, gc, "ORDER") && word(g + 2, gc, "BY")) {
                for (auto [ib, ie] : splitCommas(g + 3, gc)) {
                    int xe = ie;
                    bool desc = false;
                    if (word(xe - 1, xe, "DESC") || word(xe - 1, xe, "ASC")) {
                        desc = t_[xe - 1].upper == "DESC";
                        --xe;
                    }
                    out += ", " + expr(ib, xe) + (desc ? ", 1" : ", 0");
                }
            }
            // Moves the caller's position behind the group, so that an OVER clause after it is
            // still found.
            after = gc + 1;
        }
        return fn(Helper::ListAgg, out);
    }

    // One call joining every operand; a long run goes in calls of calls, since every
    // engine caps a call's arguments (the shared server at 100).
    std::string concatenation(std::vector<std::string> args)
    {
        // 120 operands first become three calls of 50, 50 and 20, and those three are joined by
        // one more. Joining in groups gives the same text, since NULL counts as empty at each
        // step.
        constexpr std::size_t kPerCall = 50;
        while (args.size() > kPerCall) {
            std::vector<std::string> calls;
            for (std::size_t from = 0; from < args.size(); from += kPerCall) {
                std::string joined;
                for (std::size_t i = from; i < std::min(args.size(), from + kPerCall); ++i)
                    joined += (joined.empty() ? "" : ", ") + args[i];
                calls.push_back(fn(Helper::Concat, joined));
            }
            args = std::move(calls);
        }
        std::string joined;
        for (const std::string& a : args)
            joined += (joined.empty() ? "" : ", ") + a;
        return fn(Helper::Concat, joined);
    }

    // Folds operators into calls that follow Oracle: exact decimals for + - * /
    // (SQLite's / of two integers would drop the fraction), dates plus days, NULL as
    // the empty text in ||.
    std::string fold(const std::vector<Piece>& p)
    {
        // operands joined by arithmetic become one unit; then comparisons between units
        struct Unit {
            // A unit is one complete value or one keyword, sign of comparison or comma. tb and te
            // span all tokens of the value, which lets typeOf judge the whole calculation.
            bool operand;
            std::string text;
            int tb, te;
            // Points into p and is set only when the value is a single piece without sign or
            // operator; it is how an IN list reaches the second pass.
            const Piece* piece;  // a lone operand piece (an IN list)
        };
        std::vector<Unit> units;
        size_t i = 0;
        // Looks past any number of plus and minus signs, so a minus counts as a sign where an
        // operand follows it.
        auto startsOperand = [&](size_t k) {
            while (k < p.size() && p[k].kind == Piece::Arith && (p[k].text == "-" || p[k].text == "+"))
                ++k;
            return k < p.size() && p[k].kind == Piece::Operand;
        };
        // Consumes the signs and the operand after them, moving k. Plus signs vanish; two minus
        // signs before x give "- -x".
        auto operand = [&](size_t& k) {
            int minus = 0;
            while (p[k].kind == Piece::Arith) {
                if (p[k].text == "-")
                    ++minus;
                ++k;
            }
            // one sign a blank apart from the next: "--" would start a comment
            std::string s = p[k].text;
            while (minus-- > 0)
                s = (!s.empty() && s.front() == '-' ? "- " : "-") + s;
            ++k;
            return s;
        };
        while (i < p.size()) {
            if (!startsOperand(i)) {
                units.push_back({false, p[i].text, p[i].tb, p[i].te, nullptr});
                ++i;
                continue;
            }
            const size_t first = i;
            std::vector<std::string> terms{operand(i)};
            std::vector<std::string> ops;
            // A chain goes on as long as an operator is followed by another operand. An operator
            // with nothing usable behind it is left as a unit of its own.
            while (i + 1 < p.size() && p[i].kind == Piece::Arith && startsOperand(i + 1)) {
                ops.push_back(p[i].text);
                ++i;
                terms.push_back(operand(i));
            }
            // * and / first
            std::vector<std::string> t2{terms[0]};
            // What is left after multiplication and division: a + b * c - d leaves the values a,
            // Mul(b, c) and d with the operators + and -, and ends as Sub(Add(a, Mul(b, c)), d).
            std::vector<std::string> o2;
            for (size_t k = 0; k < ops.size(); ++k) {
                if (ops[k] == "*" || ops[k] == "/")
                    t2.back() = fn(ops[k] == "*" ? Helper::Mul : Helper::Div, t2.back() + ", " + terms[k + 1]);
                else {
                    o2.push_back(ops[k]);
                    t2.push_back(terms[k + 1]);
                }
            }
            // a run of || is one call with every operand
            std::string acc = t2[0];
            std::vector<std::string> concatArgs;
            // + - and || have equal rank and are applied from left to right. a || b + c therefore
            // concatenates first and adds c to the result.
            for (size_t k = 0; k < o2.size(); ++k) {
                if (o2[k] == "||") {
                    if (concatArgs.empty())
                        concatArgs.push_back(acc);
                    concatArgs.push_back(t2[k + 1]);
                    continue;
                }
                // A different operator ends the run of ||, and its result becomes the left
                // operand. The vector is cleared because a moved-from one has no guaranteed
                // content.
                if (!concatArgs.empty()) {
                    acc = concatenation(std::move(concatArgs));
                    concatArgs.clear();
                }
                acc = fn(o2[k] == "+" ? Helper::Add : Helper::Sub, acc + ", " + t2[k + 1]);
            }
            if (!concatArgs.empty())
                acc = concatenation(std::move(concatArgs));
            units.push_back({true, acc, p[first].tb, p[i - 1].te, i - first == 1 ? &p[first] : nullptr});
        }

        std::string out;
        // Puts one blank between parts, except before a comma and after an opening parenthesis.
        auto put = [&](const std::string& s) {
            if (!out.empty() && s != "," && out.back() != '(')
                out += ' ';
            out += s;
        };
        auto isCmp = [](const Unit& u) {
            return !u.operand && (u.text == "=" || u.text == "<>" || u.text == "<" || u.text == ">" || u.text == "<="
                                  || u.text == ">=");
        };
        auto isWord = [](const Unit& u, const char* w) { return !u.operand && u.text == w; };
        // The second pass tries the patterns in turn from unit k: comparison, IN list, IN
        // subquery, BETWEEN and LIKE. What fits none is printed as it is; "= ANY (...)" does so,
        // because a keyword and not an operand follows the sign.
        size_t k = 0;
        while (k < units.size()) {
            const Unit& u = units[k];
            if (u.operand && u.tb >= 0 && k + 2 < units.size() + 0 && isCmp(units[k + 1]) && units[k + 2].operand
                && units[k + 2].tb >= 0) {
                put(comparison({u.text, u.tb, u.te}, units[k + 1].text,
                               {units[k + 2].text, units[k + 2].tb, units[k + 2].te}));
                k += 3;
                continue;
            }
            // x [NOT] IN (list)
            const bool negIn = k + 3 < units.size() && isWord(units[k + 1], "NOT") && isWord(units[k + 2], "IN");
            // The place of the list depends on the NOT in between: x IN (...) has it two units on,
            // x NOT IN (...) three.
            const size_t listAt = negIn ? k + 3 : k + 2;
            if (u.operand && u.tb >= 0 && listAt < units.size() && (negIn || isWord(units[k + 1], "IN"))
                && units[listAt].piece && !units[listAt].piece->list.empty()) {
                put(inList({u.text, u.tb, u.te}, negIn, *units[listAt].piece));
                k = listAt + 1;
                continue;
            }
            // x [NOT] IN (subquery): its column against x
            if (u.operand && u.tb >= 0 && listAt < units.size() && (negIn || isWord(units[k + 1], "IN"))
                && units[listAt].operand && subqueryTypes_.count(units[listAt].tb)) {
                put(inSubquery({u.text, u.tb, u.te}, negIn, units[listAt].text, subqueryTypes_.at(units[listAt].tb)));
                k = listAt + 1;
                continue;
            }
            // x [NOT] BETWEEN a AND b
            const bool negBetween = k + 5 < units.size() && isWord(units[k + 1], "NOT") && isWord(units[k + 2], "BETWEEN");
            // Index of the lower bound; the AND must be the next unit and the upper bound the one
            // after it.
            const size_t lowAt = negBetween ? k + 3 : k + 2;
            if (u.operand && u.tb >= 0 && lowAt + 2 < units.size() && (negBetween || isWord(units[k + 1], "BETWEEN"))
                && units[lowAt].operand && isWord(units[lowAt + 1], "AND") && units[lowAt + 2].operand) {
                Side x{u.text, u.tb, u.te};
                Side lo{units[lowAt].text, units[lowAt].tb, units[lowAt].te};
                Side hi{units[lowAt + 2].text, units[lowAt + 2].tb, units[lowAt + 2].te};
                // x meets each bound separately, so each meeting gets its own copy. For a number
                // column, BETWEEN '1' AND '5' converts both literals and leaves x alike, so one
                // BETWEEN remains.
                Side x1 = x, x2 = x;
                bool rt1, rt2;
                convertPair(x1, lo, rt1);
                convertPair(x2, hi, rt2);
                std::string cond;
                // If a bound can be settled only row by row, or if the bounds convert x
                // differently, the test is written as two comparisons that include both ends.
                if (rt1 || rt2 || x1.text != x2.text)
                    cond = "(" + fn(Helper::Compare, x.text + ", " + lo.text) + " >= 0 AND "
                        + fn(Helper::Compare, x.text + ", " + hi.text) + " <= 0)";
                else
                    cond = x1.text + " BETWEEN " + lo.text + " AND " + hi.text;
                put(negBetween ? "NOT " + cond : cond);
                k = lowAt + 3;
                continue;
            }
            // x [NOT] LIKE pattern: a number or a date is matched as its text
            const bool likeLeft = k + 1 < units.size()
                && (isWord(units[k + 1], "LIKE") || (isWord(units[k + 1], "NOT") && k + 2 < units.size()
                                                     && isWord(units[k + 2], "LIKE")));
            const bool likeRight = k > 0 && isWord(units[k - 1], "LIKE");
            // Covers the value before LIKE and the pattern after it. Only operands known to be a
            // number or date are turned into text by the dialect's rules.
            if (u.operand && u.tb >= 0 && (likeLeft || likeRight)) {
                const ValueKind kind = typeOf(u.tb, u.te).kind;
                put(numeric(kind) || kind == ValueKind::Date ? d_.textOperand(u.text) : u.text);
                ++k;
                continue;
            }
            put(u.text);
            ++k;
        }
        return out;
    }

    // ---- DML

    // The table an UPDATE or DELETE changes, as its conditions see it.
    FromItem targetItem(const std::string& table, const std::string& link, const std::string& alias) const
    {
        // columnsKnown lets the checks and typeOf read the table's columns; the item is used for
        // the scope alone and never printed.
        FromItem it;
        it.source = table;
        it.alias = alias;
        it.columnsKnown = true;
        (void)link;
        return it;
    }
    // Reads the target, an optional column list, and then either VALUES or a query. VALUES is
    // written without any scope open, so names in it have no table to refer to.
    std::string insert(int b, int e)
    {
        if (!word(b + 1, e, "INTO"))
            fail(925, "missing INTO keyword", text_);
        std::vector<std::string> parts;
        int i = dottedName(b + 2, e, parts);
        if (parts.empty())
            fail(903, "invalid table name", text_);
        std::string link;
        if (isOp(i, e, "@"))
            i = linkName(i, e, link);
        bool base;
        const std::string table = tableName(parts, link, base, nullptr);
        // Any word other than those that may follow the table is taken as an alias and skipped; it
        // is not needed in the written statement.
        if (i < e && (t_[i].type == TokType::Word && !word(i, e, "VALUES") && !word(i, e, "SELECT")
                      && !word(i, e, "WITH")))
            ++i;  // alias
        std::string out = "INSERT INTO " + table;
        std::vector<std::pair<int, int>> columns;
        // A "(" can open the column list or a parenthesised query, so the word after it decides.
        if (i < e && t_[i].type == TokType::LParen && !word(i + 1, e, "SELECT") && !word(i + 1, e, "WITH")) {
            out += " (" + identList(i + 1, match_[i]) + ")";
            columns = splitCommas(i + 1, match_[i]);
            i = match_[i] + 1;
        }
        if (word(i, e, "VALUES")) {
            if (i + 1 >= e || t_[i + 1].type != TokType::LParen)
                fail(917, "missing comma", text_);
            const auto values = splitCommas(i + 2, match_[i + 1]);
            // Values are paired with columns by position, which requires an explicit list of the
            // same length. Otherwise the values go out unconverted and the engine judges their
            // number.
            if (d_.convertsStoredValues() && !columns.empty() && values.size() == columns.size()) {
                std::string list;
                for (size_t k = 0; k < values.size(); ++k) {
                    const auto [vb, ve] = values[k];
                    list += (k ? ", " : "") + stored(table, t_[columns[k].second - 1], vb, ve, expr(vb, ve));
                }
                out += " VALUES (" + list + ")";
            } else
                out += " VALUES (" + expr(i + 2, match_[i + 1]) + ")";
            // Nothing may follow the closing parenthesis of the values, so a second group of them
            // is refused.
            if (match_[i + 1] + 1 != e)
                fail(933, "SQL command not properly ended", text_);
        } else if (i < e) {
            out += " " + query(i, e, false);
        } else
            fail(926, "missing VALUES keyword", text_);
        return out;
    }

    // A value written into a column: converted by Oracle's rules where the engine's
    // tables do not convert it themselves (text in the session's formats into a number or
    // a date, a number or a date into text).
    std::string stored(const std::string& table, const Token& column, int vb, int ve, std::string value) const
    {
        std::string decl;
        if (!d_.convertsStoredValues() || !cat_.columnType || !cat_.columnType(table, column.upper, decl))
            return value;
        // '5' stored into a NUMBER column is converted to a number and a date stored into a text
        // column is written as text. A bind has no known kind and passes unchanged.
        const ValueKind target = declType(decl).kind, kind = typeOf(vb, ve).kind;
        if (kind == ValueKind::Text && numeric(target))
            return fn(Helper::ToNumberKind, value);
        if (kind == ValueKind::Text && target == ValueKind::Date)
            return fn(Helper::ToDateKind, value);
        if (target == ValueKind::Text && (numeric(kind) || kind == ValueKind::Date))
            return d_.textOperand(value);
        return value;
    }

    std::string update(int b, int e)
    {
        // Writes the table with an alias in every case, the bare table name when none was given,
        // so that qualified references in SET and WHERE keep working although the stored name
        // contains the schema.
        std::vector<std::string> parts;
        int i = dottedName(b + 1, e, parts);
        if (parts.empty())
            fail(903, "invalid table name", text_);
        std::string link;
        if (isOp(i, e, "@"))
            i = linkName(i, e, link);
        bool base;
        std::string alias;
        const std::string table = tableName(parts, link, base, &alias);
        std::string aliasText = quoteIdent(alias);
        if (i < e && t_[i].type != TokType::Word)
            fail(971, "missing SET keyword", text_);
        if (i < e && !word(i, e, "SET")) {
            aliasText = ident(t_[i]);
            ++i;
        }
        if (!word(i, e, "SET"))
            fail(971, "missing SET keyword", text_);
        ScopeGuard scope(scopes_);
        // The scope must exist before SET and WHERE are translated, as conversions there depend on
        // the table's column types. With a written alias, t_[i - 1] is that alias, since i has
        // just moved past it.
        scopes_.back().push_back(targetItem(table, link, aliasText == quoteIdent(alias) ? alias : t_[i - 1].upper));
        const int wherePos = findTop(i + 1, e, "WHERE");
        std::string sets;
        for (auto [sb, se] : splitCommas(i + 1, wherePos)) {
            int s = sb;
            // SQLite takes bare names on the left of SET: alias.column and schema.table.column
            while (se - s >= 3 && (t_[s].type == TokType::Word || t_[s].type == TokType::Quoted) && isOp(s + 1, se, ".")
                   && (t_[s + 2].type == TokType::Word || t_[s + 2].type == TokType::Quoted))
                s += 2;
            // column = value is an assignment, not a comparison
            int eq = s;
            // Looks for the assignment's "=" outside parentheses. Passing the whole item to expr
            // would treat it as a comparison and might wrap the column in a conversion.
            while (eq < se && !isOp(eq, se, "="))
                eq = next(eq);
            if (eq >= se || eq == s)
                fail(927, "missing equal sign", text_);
            // (a, b) = (SELECT x, y ...): one row of several columns
            const bool rowOfColumns = t_[s].type == TokType::LParen && t_[eq + 1].type == TokType::LParen
                && match_[eq + 1] == se - 1 && word(eq + 2, se, "SELECT");
            std::string value = rowOfColumns ? "(" + query(eq + 2, se - 1, false) + ")" : expr(eq + 1, se);
            if (!rowOfColumns && eq == s + 1)
                value = stored(table, t_[s], eq + 1, se, std::move(value));
            sets += (sets.empty() ? "" : ", ") + expr(s, eq) + " = " + value;
        }
        std::string out = "UPDATE " + table + " AS " + aliasText + " SET " + sets;
        if (wherePos < e)
            out += " WHERE " + expr(wherePos + 1, e);
        return out;
    }

    std::string del(int b, int e)
    {
        // Oracle allows DELETE without FROM. As in update, the alias is always written and the
        // scope is opened before the condition is translated.
        int i = b + 1;
        if (word(i, e, "FROM"))
            ++i;
        std::vector<std::string> parts;
        i = dottedName(i, e, parts);
        if (parts.empty())
            fail(903, "invalid table name", text_);
        std::string link;
        if (isOp(i, e, "@"))
            i = linkName(i, e, link);
        bool base;
        std::string alias;
        const std::string table = tableName(parts, link, base, &alias);
        std::string aliasText = quoteIdent(alias);
        if (i < e && !word(i, e, "WHERE")) {
            aliasText = ident(t_[i]);
            ++i;
        }
        ScopeGuard scope(scopes_);
        scopes_.back().push_back(targetItem(table, link, aliasText == quoteIdent(alias) ? alias : t_[i - 1].upper));
        std::string out = "DELETE FROM " + table + " AS " + aliasText;
        if (word(i, e, "WHERE"))
            out += " WHERE " + expr(i + 1, e);
        else if (i < e)
            fail(933, "SQL command not properly ended", text_);
        return out;
    }

    void lock(int b, int e)
    {
        // Handles LOCK TABLE a, b IN ... MODE with NOWAIT or WAIT n. The lock mode isn't passed
        // on; the dialect supplies its own statements for each table.
        if (!word(b + 1, e, "TABLE"))
            fail(900, "invalid SQL statement", text_);
        const int inAt = findTop(b + 2, e, "IN");
        if (inAt >= e || (!word(e - 1, e, "MODE") && !word(e - 1, e, "NOWAIT") && !word(e - 2, e, "WAIT")))
            fail(905, "missing keyword", text_);
        out_.kind = Kind::Lock;
        // NOWAIT is a wait of 0 seconds and WAIT 5 one of 5. With neither, the field keeps its
        // default.
        if (word(e - 1, e, "NOWAIT"))
            out_.lockWaitSeconds = 0;
        else if (word(e - 2, e, "WAIT")) {
            if (t_[e - 1].type != TokType::Number)
                fail(933, "SQL command not properly ended", text_);
            out_.lockWaitSeconds = std::max(0, std::atoi(t_[e - 1].text.c_str()));
        }
        for (auto [nb, ne] : splitCommas(b + 2, inAt)) {
            std::vector<std::string> parts;
            int k = dottedName(nb, ne, parts);
            if (parts.empty() || k != ne)
                fail(903, "invalid table name", text_);
            bool base;
            addStatements(d_.lockProbe(tableName(parts, {}, base, nullptr)));
        }
    }

    void alterSession(int b, int e)
    {
        // The engine gets nothing to run. The settings are returned as "NAME=value" texts for the
        // caller: NLS_DATE_FORMAT = 'DD/MM/YYYY' gives NLS_DATE_FORMAT=DD/MM/YYYY, without the
        // quotes.
        out_.kind = Kind::Noop;
        if (!word(b, e, "SET"))
            return;
        // Reads groups of three tokens, a name, "=" and a value, and stops at the first that
        // doesn't have this form.
        for (int i = b + 1; i + 2 < e + 1; ) {
            if (i + 2 >= e + 1 || t_[i].type != TokType::Word || !isOp(i + 1, e, "="))
                break;
            std::string v = t_[i + 2].text;
            if (t_[i + 2].type == TokType::String)
                v = v.substr(1, v.size() - 2);
            out_.alterSession.push_back(t_[i].upper + "=" + v);
            i += 3;
        }
    }

    // ---- DDL
    void ddl(int b, int e)
    {
        // Skips the optional words in the order Oracle's grammar has them, then reads the object
        // type and its name, and leaves the rest to the method for that object. Most of the
        // wording comes from the dialect.
        out_.kind = Kind::Ddl;
        int i = b + 1;
        const std::string verb = t_[b].upper;
        if (verb == "TRUNCATE") {
            if (!word(i, e, "TABLE"))
                fail(900, "invalid SQL statement", text_);
            std::vector<std::string> parts;
            dottedName(i + 1, e, parts);
            bool base;
            addStatements(d_.truncate(tableName(parts, {}, base, nullptr)));
            return;
        }
        if (verb == "CREATE" && word(i, e, "OR") && word(i + 1, e, "REPLACE"))
            i += 2;
        bool temporary = false;
        if (word(i, e, "GLOBAL") && word(i + 1, e, "TEMPORARY")) {
            temporary = true;
            i += 2;
        }
        if (word(i, e, "FORCE") || word(i, e, "NOFORCE"))
            ++i;
        bool unique = false;
        if (word(i, e, "UNIQUE")) {
            unique = true;
            ++i;
        }
        const std::string object = i < e ? t_[i].upper : std::string();
        ++i;
        std::vector<std::string> parts;
        i = dottedName(i, e, parts);
        if (parts.empty())
            fail(903, "invalid table name", text_);
        // From here on there is a schema in parts[0] and a name in parts[1], which mangle and
        // createIndex rely on.
        if (parts.size() == 1)
            parts.insert(parts.begin(), cat_.user);
        const std::string mangled = mangle(parts[0], parts[1]);
        // Reported to the caller as the object changed; createIndex replaces it once it knows the
        // index's final schema.
        out_.ddlObject = mangled;
        if (verb == "DROP") {
            if (object == "TABLE" || object == "VIEW" || object == "INDEX" || object == "SEQUENCE")
                addStatements(d_.drop(object, mangled));
            else if (object == "SYNONYM" || object == "PUBLIC")
                out_.kind = Kind::Noop;
            else
                fail(950, "invalid DROP option", text_);
            return;
        }
        if (verb == "ALTER") {
            if (object != "TABLE")
                fail(940, "invalid ALTER command", text_);
            // While this is set, values are not converted and calls are not handed to the caller,
            // because the text of a default or check is stored with the table and must stand on
            // its own.
            inTableDdl_ = true;
            alterTable(mangled, i, e);
            inTableDdl_ = false;
            return;
        }
        if (object == "TABLE") {
            // CREATE TABLE ... AS SELECT runs its query at once, so ordinary translation with all
            // conversions applies to it.
            inTableDdl_ = !word(i, e, "AS");
            createTable(mangled, i, e, temporary);
            inTableDdl_ = false;
        } else if (object == "INDEX") {
            inTableDdl_ = true;
            createIndex(parts, i, e, unique);
            inTableDdl_ = false;
        }
        else if (object == "VIEW")
            createView(mangled, i, e);
        else if (object == "SEQUENCE")
            createSequence(mangled, i, e);
        else if (object == "SYNONYM" || object == "PUBLIC")
            out_.kind = Kind::Noop;
        else
            fail(901, "invalid CREATE command", text_);
    }

    // The column's Oracle type as SQLite keeps it (its declared type, which the
    // engine reads back to type values and to check sizes).
    std::string typeName(int& i, int e)
    {
        // Moves i behind the type. Words inside the parentheses are dropped and "*" becomes 38:
        // VARCHAR2(10 CHAR) gives VARCHAR2(10), and NUMBER(*,0) gives NUMBER(38,0). declType later
        // reads this form back.
        if (i >= e || t_[i].type != TokType::Word)
            fail(902, "invalid datatype", text_);
        std::string ty = t_[i].upper;
        ++i;
        if (ty == "LONG" && word(i, e, "RAW")) {
            ty = "LONG RAW";
            ++i;
        }
        if (ty == "DOUBLE" && word(i, e, "PRECISION")) {
            ty = "DOUBLE PRECISION";
            ++i;
        }
        if (i < e && t_[i].type == TokType::LParen) {
            std::string args;
            for (int k = i + 1; k < match_[i]; ++k) {
                if (t_[k].type == TokType::Number)
                    args += t_[k].text;
                else if (isOp(k, e, "*"))
                    args += "38";
                else if (t_[k].type == TokType::Comma)
                    args += ",";
            }
            ty += "(" + args + ")";
            i = match_[i] + 1;
        }
        if (word(i, e, "WITH") && word(i + 1, e, "TIME"))  // TIMESTAMP WITH [LOCAL] TIME ZONE
            i = word(i + 2, e, "ZONE") ? i + 3 : i + 2;
        if (word(i, e, "WITH") && word(i + 1, e, "LOCAL"))
            i += 4;
        return ty;
    }


    void createTable(const std::string& mangled, int i, int e, bool temporary)
    {
        // Sorts the entries of the parentheses into constraints and columns by their first word.
        // While doing so it fills constraints_ and afterTable_, which are written out at the end.
        if (word(i, e, "AS")) {
            addStatements(d_.createTableAs(mangled, query(i + 1, e, false)));
            return;
        }
        if (i >= e || t_[i].type != TokType::LParen)
            fail(906, "missing left parenthesis", text_);
        const int close = match_[i];
        std::string body;
        std::vector<ColumnDecl> cols;
        for (auto [cb, ce] : splitCommas(i + 1, close)) {
            if (cb >= ce)
                fail(904, "invalid identifier", text_);
            std::string def;
            if (word(cb, ce, "CONSTRAINT") || word(cb, ce, "PRIMARY") || word(cb, ce, "UNIQUE")
                || word(cb, ce, "FOREIGN") || word(cb, ce, "CHECK")) {
                def = tableConstraint(mangled, cb, ce);
            } else {
                // Kept besides the written definition because the dialect's createTable also wants
                // the columns with their Oracle types.
                ColumnDecl c;
                c.name = t_[cb].upper;
                int k = cb + 1;
                c.type = typeName(k, ce);
                def = columnIdent(t_[cb]) + " " + d_.columnType(c.type) + columnConstraints(mangled, c.name, k, ce);
                cols.push_back(c);
            }
            // An empty definition comes from a foreign key; skipping it keeps a stray comma out of
            // the body.
            if (!def.empty())
                body += (body.empty() ? "" : ", ") + def;
        }
        for (const std::string& c : constraints_)
            out_.sql.push_back(c);
        // Without PRESERVE the rows of a temporary table go at commit, Oracle's default.
        const bool preserveRows = word(close + 1, e, "ON") && word(close + 2, e, "COMMIT") && word(close + 3, e, "PRESERVE");
        addStatements(temporary ? d_.createTemporaryTable(mangled, body, cols, preserveRows)
                                : d_.createTable(mangled, body, cols));
        // The extra unique indexes need the table to exist, so they come after it.
        if (!temporary)
            addStatements(std::move(afterTable_));
    }

    // Reads the constraints behind a column's type in any order, until the range is used up. A
    // word it doesn't know ends in an error rather than being skipped.
    std::string columnConstraints(const std::string& table, const std::string& column, int k, int e)
    {
        std::string out;
        while (k < e) {
            if (word(k, e, "CONSTRAINT")) {
                const std::string cname = k + 1 < e ? t_[k + 1].upper : std::string();
                k += 2;
                // Only key constraints have their names recorded. The constraint itself is not
                // consumed here, so the next round of the loop reads it.
                if (word(k, e, "PRIMARY") || word(k, e, "UNIQUE"))
                    recordConstraint(table, cname, column);
                continue;
            }
            if (word(k, e, "DEFAULT")) {
                // The default runs up to the next word that starts a constraint, outside
                // parentheses. It is written in parentheses because SQLite demands them for
                // anything beyond a plain literal.
                int s = k + 1, j = s;
                while (j < e && !(t_[j].type == TokType::Word
                                  && (t_[j].upper == "NOT" || t_[j].upper == "NULL" || t_[j].upper == "CONSTRAINT"
                                      || t_[j].upper == "PRIMARY" || t_[j].upper == "UNIQUE" || t_[j].upper == "CHECK"
                                      || t_[j].upper == "REFERENCES")))
                    j = next(j);
                const std::string d = expr(s, j);
                // DEFAULT NULL, and DEFAULT '' which becomes the same, change nothing for the
                // column and are left out.
                if (d != "NULL")
                    out += " DEFAULT (" + d + ")";
                k = j;
                continue;
            }
            if (word(k, e, "NOT") && word(k + 1, e, "NULL")) {
                out += " NOT NULL";
                k += 2;
                continue;
            }
            if (word(k, e, "NULL")) {
                ++k;
                continue;
            }
            if (word(k, e, "PRIMARY") && word(k + 1, e, "KEY")) {
                out += " PRIMARY KEY";
                k += 2;
                continue;
            }
            if (word(k, e, "UNIQUE")) {
                out += " UNIQUE";
                ++k;
                continue;
            }
            if (word(k, e, "CHECK") && k + 1 < e && t_[k + 1].type == TokType::LParen) {
                out += " CHECK (" + expr(k + 2, match_[k + 1]) + ")";
                k = match_[k + 1] + 1;
                continue;
            }
            if (word(k, e, "REFERENCES")) {
                std::vector<std::string> parts;
                k = dottedName(k + 1, e, parts);
                // The referenced column list may be missing, in which case the table name ends the
                // clause.
                if (k < e && t_[k].type == TokType::LParen)
                    k = match_[k] + 1;
                continue;  // not enforced; see createTable
            }
            if (word(k, e, "ENABLE") || word(k, e, "DISABLE") || word(k, e, "VALIDATE") || word(k, e, "NOVALIDATE")) {
                ++k;
                continue;
            }
            fail(907, "missing right parenthesis", text_);
        }
        return out;
    }

    // Returns the clause for the table body, or an empty text where nothing should be written.
    // Names of primary and unique keys are recorded as in columnConstraints.
    std::string tableConstraint(const std::string& table, int b, int e)
    {
        int k = b;
        std::string cname;
        if (word(k, e, "CONSTRAINT")) {
            cname = t_[k + 1].upper;
            k += 2;
        }
        auto cols = [&](int lp) {
            if (lp >= e || t_[lp].type != TokType::LParen)
                fail(906, "missing left parenthesis", text_);
            return identList(lp + 1, match_[lp]);
        };
        if (word(k, e, "PRIMARY") && word(k + 1, e, "KEY")) {
            const std::string c = cols(k + 2);
            recordConstraint(table, cname, c);
            return "PRIMARY KEY (" + c + ")";
        }
        if (word(k, e, "UNIQUE")) {
            const std::string c = cols(k + 1);
            recordConstraint(table, cname, c);
            // k is at UNIQUE, so the column tokens lie between k + 2 and the matching parenthesis.
            nullsInKey(table, cname, k + 2, match_[k + 1]);
            return "UNIQUE (" + c + ")";
        }
        if (word(k, e, "CHECK") && k + 1 < e && t_[k + 1].type == TokType::LParen)
            return "CHECK (" + expr(k + 2, match_[k + 1]) + ")";
        if (word(k, e, "FOREIGN"))
            return {};  // foreign keys are documentation here: the engine does not enforce them
        fail(902, "invalid datatype", text_);
    }

    // Oracle checks a unique key of several columns on every row not NULL in all of them:
    // two rows with the same values where the others are NULL clash, which the engines'
    // own keys let pass (NULL differs from NULL there). A unique index for each set of
    // columns that may be NULL together, on the rest, over the rows NULL there. Its name is
    // the key's (or the table's) with "$n", which an error names without.
    void nullsInKey(const std::string& table, const std::string& cname, int b, int e)
    {
        // For UNIQUE (A, B) two indexes result: mask 1 makes one on B for rows where A is NULL,
        // and mask 2 one on A where B is NULL. Keys of one column need none, and above four
        // columns none are made, since their number nearly doubles with each column.
        std::vector<std::string> columns;
        for (auto [cb, ce] : splitCommas(b, e))
            if (ce - cb == 1)
                columns.push_back(columnIdent(t_[cb]));
        const int n = int(columns.size());
        if (n < 2 || n > 4 || n != int(splitCommas(b, e).size()))
            return;
        const auto dot = table.find('.');
        const std::string schema = dot == std::string::npos ? cat_.user : table.substr(0, dot);
        // Key UK1 of TALVO.ITEM gives the names TALVO.UK1$1 and TALVO.UK1$2; an unnamed key uses
        // the table's name instead.
        const std::string base = cname.empty() ? table : schema + "." + cname;
        // Mask 0, no column NULL, is what the key itself covers. The highest mask, every column
        // NULL, is left out because Oracle lets such rows repeat.
        for (int mask = 1; mask + 1 < (1 << n); ++mask) {
            std::string rest, where;
            for (int c = 0; c < n; ++c) {
                if (mask & (1 << c))
                    where += (where.empty() ? "" : " AND ") + columns[c] + " IS NULL";
                else
                    rest += (rest.empty() ? "" : ", ") + columns[c];
            }
            afterTable_.push_back("CREATE UNIQUE INDEX " + quoteIdent(base + "$" + std::to_string(mask)) + " ON "
                                  + quoteIdent(table) + " (" + rest + ") WHERE " + where);
            // The index covers other columns than the key, so they are recorded under the key's
            // name as well.
            recordConstraint(table, cname, rest);
        }
    }

    void recordConstraint(const std::string& table, const std::string& name, const std::string& columns)
    {
        // Stores which constraint name belongs to which columns of the table, in the form
        // "COD,TIPO" without blanks or quotes and in upper case. Unnamed constraints have nothing
        // to record.
        if (name.empty())
            return;
        std::string cols;
        for (char c : columns)
            if (c != ' ' && c != '"')
                cols += char(std::toupper(static_cast<unsigned char>(c)));
        const auto dot = table.find('.');
        const std::string schema = dot == std::string::npos ? cat_.user : table.substr(0, dot);
        for (std::string& st : d_.recordConstraint(table, cols, schema + "." + name))
            constraints_.push_back(std::move(st));
    }

    void createView(const std::string& mangled, int i, int e)
    {
        // Writes the query as a top-level one, so that unnamed columns get Oracle's names, which
        // become the view's column names.
        std::string cols;
        if (i < e && t_[i].type == TokType::LParen) {
            cols = " (" + identList(i + 1, match_[i]) + ")";
            i = match_[i] + 1;
        }
        if (!word(i, e, "AS"))
            fail(905, "missing keyword", text_);
        int qe = e;
        // WITH READ ONLY is cut off before the query is translated; it is no part of the SELECT.
        if (findTop(i + 1, e, "WITH", "READ") < e)
            qe = findTop(i + 1, e, "WITH", "READ");
        // Keeps row counters, caller-filled parameters and set joins out of the text, as a stored
        // view runs long after this statement.
        inView_ = true;
        const std::string q = query(i + 1, qe, true);
        inView_ = false;
        addStatements(d_.createView(mangled, cols, q));
    }

    void createSequence(const std::string& mangled, int i, int e)
    {
        long long start = 1, inc = 1, minv = 1, maxv = 999999999999999999LL;
        bool cycle = false, minSet = false;
        // A negative number is two tokens, so both the reading and the stepping over, in skipNum,
        // have to allow for the minus sign.
        auto num = [&](int k) {
            long long sign = 1;
            if (isOp(k, e, "-")) {
                sign = -1;
                ++k;
            }
            if (k >= e || t_[k].type != TokType::Number)
                fail(936, "missing expression", text_);
            return sign * std::stoll(t_[k].text);
        };
        auto skipNum = [&](int k) { return isOp(k, e, "-") ? k + 2 : k + 1; };
        // Clauses may come in any order. CACHE and its number are read and dropped, and single
        // words such as NOCACHE or ORDER are passed over.
        while (i < e) {
            if (word(i, e, "START") && word(i + 1, e, "WITH")) {
                start = num(i + 2);
                i = skipNum(i + 2);
            } else if (word(i, e, "INCREMENT") && word(i + 1, e, "BY")) {
                inc = num(i + 2);
                i = skipNum(i + 2);
            } else if (word(i, e, "MINVALUE")) {
                minv = num(i + 1);
                minSet = true;
                i = skipNum(i + 1);
            } else if (word(i, e, "MAXVALUE")) {
                maxv = num(i + 1);
                i = skipNum(i + 1);
            } else if (word(i, e, "CACHE")) {
                i = skipNum(i + 1);
            } else if (word(i, e, "CYCLE")) {
                cycle = true;
                ++i;
            } else if (t_[i].type == TokType::Word) {  // NOCACHE NOCYCLE ORDER NOORDER NOMINVALUE NOMAXVALUE
                ++i;
            } else
                fail(933, "SQL command not properly ended", text_);
        }
        // Without MINVALUE the minimum is 1 or the start value, whichever is smaller: START WITH
        // 100 gives 1, START WITH -5 gives -5, so the start is never below the minimum.
        if (!minSet)
            minv = std::min(start, 1LL);
        addStatements(d_.createSequence(mangled, start, inc, minv, maxv, cycle));
    }

    // parts already has its schema, which ddl added where none was written. A schema equal to the
    // user's is therefore taken as "not written" when the table names one.
    void createIndex(std::vector<std::string> parts, int i, int e, bool unique)
    {
        if (!word(i, e, "ON"))
            fail(969, "missing ON keyword", text_);
        std::vector<std::string> tparts;
        int k = dottedName(i + 1, e, tparts);
        if (tparts.empty() || k >= e || t_[k].type != TokType::LParen)
            fail(906, "missing left parenthesis", text_);
        bool base;
        const std::string table = tableName(tparts, {}, base, nullptr);
        // an index lives in its table's schema unless it names its own
        const std::string schema = tparts.size() == 2 ? tparts[0] : cat_.user;
        const std::string iname = mangle(parts[0] == cat_.user && tparts.size() == 2 ? schema : parts[0], parts[1]);
        out_.ddlObject = iname;
        std::string cols;
        for (auto [cb, ce] : splitCommas(k + 1, match_[k])) {
            int xe = ce;
            std::string dir;
            // The direction is cut off and put back after the expression, since ASC and DESC are
            // no part of it.
            if (word(xe - 1, xe, "DESC") || word(xe - 1, xe, "ASC")) {
                dir = " " + t_[xe - 1].upper;
                --xe;
            }
            cols += (cols.empty() ? "" : ", ") + expr(cb, xe) + dir;
        }
        addStatements(d_.createIndex(iname, unique, table, cols));
        if (unique) {
            std::string plain;
            for (char c : cols)
                if (c != ' ' && c != '"')
                    plain += char(std::toupper(static_cast<unsigned char>(c)));
            // tableName returned the table in quotes, and the record wants the bare name, so the
            // first and last characters are removed.
            addStatements(d_.recordConstraint(table.substr(1, table.size() - 2), plain, iname));
        }
    }

    void alterTable(const std::string& mangled, int i, int e)
    {
        // Accepts ADD with one column or a parenthesised list. Each column becomes a separate
        // statement, because SQLite's ALTER TABLE adds one at a time.
        if (!word(i, e, "ADD"))
            fail(940, "invalid ALTER command: only ADD of columns is supported", text_);
        ++i;
        std::vector<std::pair<int, int>> defs;
        if (i < e && t_[i].type == TokType::LParen) {
            defs = splitCommas(i + 1, match_[i]);
        } else
            defs.push_back({i, e});
        std::vector<ColumnDecl> cols;
        for (auto [cb, ce] : defs) {
            if (word(cb, ce, "CONSTRAINT") || word(cb, ce, "PRIMARY") || word(cb, ce, "UNIQUE")
                || word(cb, ce, "FOREIGN")) {
                fail(940, "invalid ALTER command: constraints cannot be added", text_);
            }
            ColumnDecl c;
            c.name = t_[cb].upper;
            int k = cb + 1;
            c.type = typeName(k, ce);
            addStatements(d_.addColumn(
                mangled, columnIdent(t_[cb]) + " " + d_.columnType(c.type) + columnConstraints(mangled, c.name, k, ce), c));
            cols.push_back(c);
        }
    }

    std::vector<Token> t_;
    // The index of the partner for each parenthesis, in both directions; -1 for any other token.
    std::vector<int> match_;
    const Catalog& cat_;
    const Dialect& d_;
    std::string text_;
    Translation out_;
    // One set of names for each WITH being written, the innermost last.
    std::vector<std::set<std::string>> cte_;
    std::vector<std::string> constraints_;
    std::vector<std::string> afterTable_;   // run once the table stands
    // The next free number for ROWNUM counters and shared sequence draws; it only grows.
    int nextSlot_;
    int derived_ = 0;                   // subqueries given an alias by the dialect
    int parameters_ = 0;                // the statement's own parameters (client calls only)
    std::map<int, int> parameterAt_;    // by token index
    bool inView_ = false;
    // Gathered for each sequence by the constructor. The slot is assigned when the first naming is
    // written and reused by the others.
    struct SequenceUse {
        int names = 0;     // NEXTVAL and CURRVAL of the sequence in the statement
        bool next = false; // one of them is NEXTVAL
        int slot = 0;      // the row counter the namings share
    };
    std::map<std::string, SequenceUse> sequences_;
    // The query levels being written, the innermost last. A subquery looks through them from the
    // end and so sees the tables around it.
    std::vector<std::vector<FromItem>> scopes_;
    std::map<int, ValueType> subqueryTypes_;  // by the index of the subquery's '('
    // This and the following lastSelect fields describe whichever query was written last, nested
    // ones included, so they have to be read or saved before another starts.
    ValueType lastSelectType_;                // of the query written last, when it has one column
    std::vector<std::pair<std::string, ValueType>> lastSelectColumns_;  // its columns by name
    bool lastSelectKnown_ = false;
    std::vector<std::string> lastSelectStarTables_;   // "t.*" of stored tables in it (see Derived)
    std::map<std::string, Derived> cteColumns_;
    // Set by the first block of the visible result, so that later members of a UNION leave the
    // column types alone.
    bool typesTaken_ = false;
    int inOrderBy_ = 0;  // select-list aliases may be named there
    bool inTableDdl_ = false;
    // Built last, from the tokens, the catalog and the dialect, which are declared above it and
    // are therefore ready.
    SetJoins sets_{t_, cat_.routineSet, d_};  // the routines' set forms each query level joins
};

} // namespace

// Makes one name out of two, TALVO.ITEM, which callers quote as a single identifier; the dot is
// just a character in it. Names that differ in case alone end up the same.
std::string mangle(const std::string& schema, const std::string& name)
{
    return upper(schema) + "." + upper(name);
}

// The bytes of a blank other than ASCII's at s[i] (UTF-8: no-break space, the
// typographic spaces, line and paragraph separators, ideographic space); 0 when none.
// A criterion typed or pasted with them reads as with plain spaces.
std::size_t unicodeBlank(std::string_view s, std::size_t i)
{
    // Positions past the end read as 0, so a sequence cut off at the end of the text matches
    // nothing and no separate length test is needed.
    const auto at = [&](std::size_t k) { return k < s.size() ? static_cast<unsigned char>(s[k]) : 0u; };
    const unsigned b0 = at(i), b1 = at(i + 1), b2 = at(i + 2);
    if (b0 == 0xC2 && (b1 == 0x85 || b1 == 0xA0))
        return 2;
    if (b0 == 0xE1 && b1 == 0x9A && b2 == 0x80)
        return 3;
    if (b0 == 0xE2 && b1 == 0x80 && ((b2 >= 0x80 && b2 <= 0x8A) || b2 == 0xA8 || b2 == 0xA9 || b2 == 0xAF))
        return 3;
    if (b0 == 0xE2 && b1 == 0x81 && b2 == 0x9F)
        return 3;
    if (b0 == 0xE3 && b1 == 0x80 && b2 == 0x80)
        return 3;
    return 0;
}

// The order of the tests matters: comments before the signs - and /, the N prefix before words,
// and digits before the dot. Only Word and Quoted tokens have their upper text filled. statement
// is used for error messages alone.
std::vector<Token> tokenize(std::string_view s, const std::string& statement)
{
    std::vector<Token> out;
    size_t i = 0;
    const size_t n = s.size();
    while (i < n) {
        const char c = s[i];
        if (std::isspace(static_cast<unsigned char>(c))) {
            ++i;
            continue;
        }
        if (const std::size_t blank = unicodeBlank(s, i)) {
            i += blank;
            continue;
        }
        if (c == '-' && i + 1 < n && s[i + 1] == '-') {
            while (i < n && s[i] != '\n')
                ++i;
            continue;
        }
        // A comment that isn't closed takes the rest of the text.
        if (c == '/' && i + 1 < n && s[i + 1] == '*') {
            const size_t end = s.find("*/", i + 2);
            i = end == std::string_view::npos ? n : end + 2;
            continue;
        }
        // N'...' is read as an ordinary string, without its prefix. The token keeps its quotes and
        // doubled quotes, so it can be written out again unchanged.
        if (c == '\'' || ((c == 'N' || c == 'n') && i + 1 < n && s[i + 1] == '\'')) {
            size_t j = c == '\'' ? i + 1 : i + 2;
            std::string text = "'";
            for (;;) {
                if (j >= n)
                    fail(1756, "quoted string not properly terminated", statement);
                if (s[j] == '\'') {
                    if (j + 1 < n && s[j + 1] == '\'') {
                        text += "''";
                        j += 2;
                        continue;
                    }
                    break;
                }
                text += s[j++];
            }
            text += '\'';
            out.push_back({TokType::String, text, {}});
            i = j + 1;
            continue;
        }
        if (c == '"') {
            // A quoted name ends at the next double quote. Its upper field holds the exact name
            // without quotes and is not put in upper case, despite the field's name.
            const size_t end = s.find('"', i + 1);
            if (end == std::string_view::npos)
                fail(1740, "missing double quote in identifier", statement);
            std::string inner(s.substr(i + 1, end - i - 1));
            out.push_back({TokType::Quoted, quoteIdent(inner), inner});
            i = end + 1;
            continue;
        }
        // Also accepts numbers starting with a dot, such as .5, which is why the digit after it is
        // tested.
        if (std::isdigit(static_cast<unsigned char>(c)) || (c == '.' && i + 1 < n && std::isdigit(static_cast<unsigned char>(s[i + 1])))) {
            size_t j = i;
            while (j < n && std::isdigit(static_cast<unsigned char>(s[j])))
                ++j;
            // A dot followed by another belongs to a range like 1..10 and isn't taken as a decimal
            // point.
            if (j < n && s[j] == '.' && !(j + 1 < n && s[j + 1] == '.')) {
                ++j;
                while (j < n && std::isdigit(static_cast<unsigned char>(s[j])))
                    ++j;
            }
            if (j < n && (s[j] == 'e' || s[j] == 'E')) {
                // The e counts as an exponent only if a digit follows, perhaps after a sign: 1e5
                // is one number, while 2e is the number 2 and the word e.
                size_t k = j + 1;
                if (k < n && (s[k] == '+' || s[k] == '-'))
                    ++k;
                if (k < n && std::isdigit(static_cast<unsigned char>(s[k]))) {
                    j = k;
                    while (j < n && std::isdigit(static_cast<unsigned char>(s[j])))
                        ++j;
                }
            }
            std::string number(s.substr(i, j - i));
            // past Oracle's NUMBER range (under 1E126): an overflow, as Oracle answers
            if (const double v = std::strtod(number.c_str(), nullptr); !std::isfinite(v) || v >= 1e126)
                fail(1426, "numeric overflow", statement);
            out.push_back({TokType::Number, std::move(number), {}});
            i = j;
            continue;
        }
        if (wordStart(c)) {
            size_t j = i + 1;
            // Typographic blanks start with a byte that wordChar would accept as a letter, so they
            // are tested separately; otherwise a pasted blank would glue two words together.
            while (j < n && wordChar(s[j]) && !unicodeBlank(s, j))
                ++j;
            std::string w(s.substr(i, j - i));
            out.push_back({TokType::Word, w, upper(w)});
            i = j;
            continue;
        }
        // Covers ?, ?1 and :name. In ":=" no word character follows the colon, so it stays an
        // operator.
        if (c == '?' || (c == ':' && i + 1 < n && (wordChar(s[i + 1])))) {
            size_t j = i + 1;
            while (j < n && wordChar(s[j]) && !unicodeBlank(s, j))
                ++j;
            out.push_back({TokType::Param, std::string(s.substr(i, j - i)), {}});
            i = j;
            continue;
        }
        switch (c) {
        case '(':
            out.push_back({TokType::LParen, "(", {}});
            ++i;
            continue;
        case ')':
            out.push_back({TokType::RParen, ")", {}});
            ++i;
            continue;
        case ',':
            out.push_back({TokType::Comma, ",", {}});
            ++i;
            continue;
        case ';':
            out.push_back({TokType::Semicolon, ";", {}});
            ++i;
            continue;
        default:
            break;
        }
        // Tried before the single characters, as "<=" would otherwise be read as "<" and "=".
        static const char* const two[] = {"||", "<=", ">=", "<>", "!=", "^=", "~=", ":=", "=>"};
        bool matched = false;
        for (const char* op : two)
            if (s.substr(i, 2) == op) {
                out.push_back({TokType::Op, op, {}});
                i += 2;
                matched = true;
                break;
            }
        if (matched)
            continue;
        if (std::string_view("+-*/=<>.@%").find(c) != std::string_view::npos) {
            out.push_back({TokType::Op, std::string(1, c), {}});
            ++i;
            continue;
        }
        fail(911, "invalid character", statement);
    }
    return out;
}

namespace {

// Parentheses and CASE ... END may nest this deep: far above any statement the product
// writes, far below what the rewriter's recursion can take on any thread's stack.
constexpr int kMaxNesting = 250;

// Must run before a Translator is used, because that recurses once or more per level. It doesn't
// look for unbalanced parentheses; the Translator's constructor does.
void checkNesting(const std::vector<Token>& tokens, const std::string& text, int limit)
{
    int depth = 0;
    for (const Token& t : tokens) {
        if (t.type == TokType::LParen || (t.type == TokType::Word && t.upper == "CASE"))
            ++depth;
        else if (t.type == TokType::RParen || (t.type == TokType::Word && t.upper == "END"))
            --depth;
        if (depth > limit)
            fail(900, "invalid SQL statement: nested deeper than " + std::to_string(limit) + " levels", text);
    }
}

} // namespace

// A PL/SQL block is returned unchanged, before the nesting check, which would not suit its BEGIN
// and END. It has still been through tokenize, so an unterminated string in it is reported.
Translation translate(std::string_view oracleSql, const Catalog& catalog)
{
    const std::string text(oracleSql);
    auto tokens = tokenize(oracleSql, text);
    if (!tokens.empty() && tokens.front().type == TokType::Word
        && (tokens.front().upper == "BEGIN" || tokens.front().upper == "DECLARE")) {
        Translation t;
        t.kind = Kind::Block;
        t.sql.push_back(text);
        return t;
    }
    // The stricter of the two limits applies: an engine limit of 100 gives 100, while 0, meaning
    // none, or 1000 gives 250.
    const int own = (catalog.dialect ? *catalog.dialect : sqliteDialect()).nestingLimit();
    checkNesting(tokens, text, own > 0 && own < kMaxNesting ? own : kMaxNesting);
    Translator tr(std::move(tokens), catalog, text);
    return tr.run();
}

// Cuts a script at ";" or at a line holding just "/". It reads characters, not tokens, so the text
// of the statements stays as written apart from the comments, which are removed.
std::vector<std::string> splitScript(std::string_view s)
{
    std::vector<std::string> out;
    std::string cur;
    bool block = false;  // inside a PL/SQL block: only "/" on its own line ends it
    // Trims the collected text and drops it when empty, so ";" followed by "/" doesn't add an
    // empty statement. It also ends the block state.
    auto flush = [&]() {
        size_t b = cur.find_first_not_of(" \t\r\n");
        if (b != std::string::npos) {
            size_t e = cur.find_last_not_of(" \t\r\n");
            out.push_back(cur.substr(b, e - b + 1));
        }
        cur.clear();
        block = false;
    };
    size_t i = 0;
    const size_t n = s.size();
    bool lineStart = true;
    while (i < n) {
        const char c = s[i];
        // Tests for the lone slash only at the start of a line, with blanks allowed before it. A
        // division sign within a line is therefore no terminator.
        if (lineStart) {
            size_t j = i;
            while (j < n && (s[j] == ' ' || s[j] == '\t'))
                ++j;
            if (j < n && s[j] == '/' && (j + 1 == n || s[j + 1] == '\n' || s[j + 1] == '\r')) {
                flush();
                i = j + 1;
                continue;
            }
        }
        lineStart = false;
        // The line break is left in place, so the words of two lines stay apart and the next line
        // is still seen as a line start.
        if (c == '-' && i + 1 < n && s[i + 1] == '-') {
            while (i < n && s[i] != '\n')
                ++i;
            continue;
        }
        if (c == '/' && i + 1 < n && s[i + 1] == '*') {
            const size_t end = s.find("*/", i + 2);
            i = end == std::string_view::npos ? n : end + 2;
            cur += ' ';
            continue;
        }
        // Copies the quoted text whole, so a semicolon or "--" inside it has no effect. A doubled
        // quote ends one piece and starts the next at once, which copies the same characters.
        if (c == '\'' || c == '"') {
            size_t j = i + 1;
            while (j < n && s[j] != c)
                ++j;
            cur.append(s.substr(i, std::min(n, j + 1) - i));
            i = j + 1;
            continue;
        }
        // Only the first word of a statement decides whether it is a block, hence the test that
        // nothing but blanks has been collected.
        if (!block && std::isalpha(static_cast<unsigned char>(c)) && cur.find_first_not_of(" \t\r\n") == std::string::npos) {
            size_t j = i;
            while (j < n && std::isalpha(static_cast<unsigned char>(s[j])))
                ++j;
            const std::string w = upper(std::string(s.substr(i, j - i)));
            block = w == "BEGIN" || w == "DECLARE";
        }
        if (c == ';' && !block) {
            flush();
            ++i;
            continue;
        }
        if (c == '\n')
            lineStart = true;
        cur += c;
        ++i;
    }
    // The last statement may come without a terminator.
    flush();
    return out;
}

} // namespace talvo::oracle::sql
