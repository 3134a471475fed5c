/*
 * Turns work repeated for each row of a query, a routine call or a correlated subquery, into a
 * LEFT JOIN against a set worked once and grouped or keyed by the value compared. call() and
 * subquery() check the source tokens first, then cut up the already translated text, and on
 * success record a join on the innermost level and return the expression that reads its V$ column.
 * An empty string means the form was not accepted; the level's joins and the alias counter are
 * then untouched, so the caller can keep the original text. joins() renders what the innermost
 * level has gathered, so it has to run after that level's expressions have been translated.
 */
#include "platform/oracle/SqlSetJoin.h"

#include <algorithm>
#include <set>

namespace talvo::oracle::sql {

namespace {

std::string quoteIdent(const std::string& name)
{
    return quoted(name, '"');
}

// The name a stored table has on the server: "SCHEMA.TABLE" in upper case.
std::string stored(std::string schema, std::string table)
{
    // Only ASCII a to z is changed, so hr and emp give HR.EMP while digits, _ and $ stay as they
    // are.
    std::string out = schema + "." + table;
    for (char& c : out)
        if (c >= 'a' && c <= 'z')
            c = char(c - 'a' + 'A');
    return out;
}

// Written arguments split at their top-level commas (quotes and parentheses kept whole).
std::vector<std::string> writtenArgs(const std::string& args)
{
    // Starts with one empty argument, so an empty text yields one empty entry, not none. An empty
    // vector is kept for an unclosed quote.
    std::vector<std::string> out(1);
    int depth = 0;
    for (std::size_t i = 0; i < args.size(); ++i) {
        const char c = args[i];
        if (c == '\'' || c == '"') {
            const auto close = args.find(c, i + 1);
            if (close == std::string::npos)
                return {};
            out.back() += args.substr(i, close - i + 1);
            i = close;  // a doubled quote reads as two quoted runs side by side
            continue;
        }
        // A comma inside parentheses is at depth 1 or more and stays in its argument: "a, f(b, c)"
        // gives "a" and "f(b, c)".
        depth += c == '(' ? 1 : c == ')' ? -1 : 0;
        if (c == ',' && depth == 0) {
            out.emplace_back();
            continue;
        }
        out.back() += c;
    }
    for (std::string& a : out) {
        // Blanks around an argument are dropped so that call() can compare keys by their text and
        // find an equal join.
        const auto f = a.find_first_not_of(' ');
        a = f == std::string::npos ? std::string() : a.substr(f, a.find_last_not_of(' ') - f + 1);
    }
    return out;
}

} // namespace

// Whether an argument is the same for every row of the statement: binds, literals,
// SYSDATE and the day of one.
bool SetJoins::statementConstant(std::pair<int, int> range) const
{
    // Any other word counts as a possible column or function and is refused. TRUNC(SYSDATE)
    // passes, while a.ID fails at its first word.
    static const std::set<std::string> words = {"SYSDATE", "NULL", "TRUNC", "DATE", "TIMESTAMP", "TO_DATE"};
    // A missing or empty range is refused here, whereas plainValue() accepts a negative start: a
    // value the set depends on has to be known, a dropped one does not.
    if (range.first < 0 || range.first >= range.second)
        return false;
    for (int k = range.first; k < range.second; ++k) {
        const Token& t = t_[std::size_t(k)];
        if (t.type == TokType::Word ? !words.count(t.upper)
                                    : t.type == TokType::Quoted || (t.type == TokType::Op && t.text == "."))
            return false;
    }
    return true;
}

// Whether an argument only names values of the row (columns, binds, literals): one the
// routine does not read may be left out without anything else changing.
bool SetJoins::plainValue(std::pair<int, int> range) const
{
    if (range.first < 0)
        return true;
    // A parenthesis may belong to a function call, and leaving that out could drop an effect or an
    // error, so it is refused even around a simple value.
    for (int k = range.first; k < range.second; ++k) {
        const Token& t = t_[std::size_t(k)];
        if (t.type == TokType::LParen || (t.type == TokType::Word && t.upper == "SELECT"))
            return false;
    }
    return true;
}

// Replaces a routine call by a column of a joined set. The first argument is the key matched per
// row, the next `taken` arguments go into the set itself, and the rest are dropped. An empty
// result means the call stays a call.
std::string SetJoins::call(const std::string& qualified, const std::string& args,
                           const std::vector<std::pair<int, int>>& ranges, const FindItem& find)
{
    if (levels_.empty() || !levels_.back().open || !routineSet_ || ranges.empty())
        return {};
    std::size_t taken = 0;
    std::string keys;
    // Indexes 1 to taken are read below, so with three arguments taken can be 2 at most; the key
    // at index 0 is not counted in it.
    if (!routineSet_(qualified, ranges.size(), taken, keys) || taken >= ranges.size())
        return {};
    // the key: a column of the level, alias.column
    const auto [kb, ke] = ranges[0];
    auto name = [&](int k) { return t_[std::size_t(k)].type == TokType::Word || t_[std::size_t(k)].type == TokType::Quoted; };
    // Exactly three tokens: name, dot, name. An expression, a bare column or schema.table.column
    // is refused here.
    if (kb < 0 || ke - kb != 3 || !name(kb) || t_[std::size_t(kb + 1)].type != TokType::Op
        || t_[std::size_t(kb + 1)].text != "." || !name(kb + 2))
        return {};
    Item item;
    if (!find(t_[std::size_t(kb)].upper, item))
        return {};
    if (!keys.empty()) {
        // a set of one stored table's keys: the call's key must be that column
        const auto dot = keys.rfind('.');
        // keys reads schema.table.column, so its first and last dots must differ. With hr.emp.ID
        // the call's column must be ID and the item's source must be the quoted form of HR.EMP.
        const auto schemaDot = keys.find('.');
        if (dot == std::string::npos || schemaDot == dot || !item.base
            || t_[std::size_t(kb + 2)].upper != keys.substr(dot + 1)
            || item.source != quoteIdent(stored(keys.substr(0, schemaDot), keys.substr(schemaDot + 1, dot - schemaDot - 1))))
            return {};
    }
    // Arguments up to taken are written inside the set, which cannot see the level's row, so they
    // must be constant. Later ones vanish from the statement and so must be plain values.
    for (std::size_t a = 1; a < ranges.size(); ++a)
        if (a <= taken ? !statementConstant(ranges[a]) : !plainValue(ranges[a]))
            return {};
    // The text must split into as many arguments as there are token ranges, or written[a] would
    // not belong to ranges[a]. An unclosed quote gives no arguments and also ends here.
    const std::vector<std::string> written = writtenArgs(args);
    if (written.size() != ranges.size())
        return {};
    std::string taking;
    for (std::size_t a = 1; a <= taken; ++a)
        taking += (a > 1 ? ", " : "") + written[a];
    const std::string source = d_.routineSet(qualified, ranges.size(), taking);
    if (source.empty())
        return {};
    // Two calls with the same set and the same key text share one join. The same set under another
    // key gets a join of its own, since it matches other rows.
    LevelJoins& level = levels_.back();
    for (const Join& j : level.joins)
        if (j.source == source && j.key == written[0])
            return j.alias + ".\"V$\"";
    // The `on` part is left empty, which makes joins() build the condition from the key column and
    // the key. The number comes from a counter shared with subquery(), so it is not handed out
    // twice.
    level.joins.push_back({source, written[0], quoteIdent("S$" + std::to_string(++aliases_)),
                           quoteIdent(keys.empty() ? std::string("K$") : keys)});
    return level.joins.back().alias + ".\"V$\"";
}

// Translated text split at the top-level occurrences of `sep` (quotes and parentheses
// kept whole).
static std::vector<std::string> topLevelSplit(const std::string& text, const std::string& sep)
{
    // A text without the separator comes back whole as one piece; an unclosed quote gives none.
    // Callers therefore compare the number of pieces before using them.
    std::vector<std::string> out;
    int depth = 0;
    std::size_t start = 0;
    for (std::size_t i = 0; i < text.size(); ++i) {
        const char c = text[i];
        if (c == '\'' || c == '"') {
            const auto close = text.find(c, i + 1);
            if (close == std::string::npos)
                return {};
            i = close;
            continue;
        }
        depth += c == '(' ? 1 : c == ')' ? -1 : 0;
        if (depth == 0 && text.compare(i, sep.size(), sep) == 0) {
            out.push_back(text.substr(start, i - start));
            start = i + sep.size();
            // Steps to the last character of the separator; the loop's own increment then lands on
            // the first one after it.
            i = start - 1;
        }
    }
    out.push_back(text.substr(start));
    return out;
}

// Replaces a correlated subquery by a column of a grouped set. Tokens b (the SELECT) up to but not
// including e decide whether the form fits and which conditions link to the outer row; the
// matching pieces are then taken from `written`, the translated text. Both must therefore show the
// same conditions in the same order.
std::string SetJoins::subquery(int b, int e, const std::string& written, const FindItem& find)
{
    if (levels_.empty() || !levels_.back().open || !d_.subqueriesJoined())
        return {};
    auto tok = [&](int k) -> const Token& { return t_[std::size_t(k)]; };
    auto isWord = [&](int k, const char* w) { return tok(k).type == TokType::Word && tok(k).upper == w; };
    auto isName = [&](int k) { return tok(k).type == TokType::Word || tok(k).type == TokType::Quoted; };
    auto isDot = [&](int k) { return tok(k).type == TokType::Op && tok(k).text == "."; };
    // Gives the index of the parenthesis that matches the one at `open`, or -1 when it is not
    // closed before e.
    auto closing = [&](int open) {
        int depth = 0;
        for (int k = open; k < e; ++k) {
            depth += tok(k).type == TokType::LParen ? 1 : tok(k).type == TokType::RParen ? -1 : 0;
            if (depth == 0)
                return k;
        }
        return -1;
    };
    // the top-level words of the subquery: SELECT item FROM schema.table alias WHERE terms
    int fromAt = -1, whereAt = -1;
    std::vector<int> ands;
    // Parenthesised parts are jumped over, so an AND or FROM inside them does not count as the
    // subquery's own.
    for (int k = b + 1; k < e; ++k) {
        if (tok(k).type == TokType::LParen) {
            k = closing(k);
            if (k < 0)
                return {};
            continue;
        }
        if (tok(k).type != TokType::Word)
            continue;
        // A second FROM or WHERE falls through to the refused words. BETWEEN is among them because
        // its AND would be taken for the start of a new condition.
        const std::string& w = tok(k).upper;
        if (w == "FROM" && fromAt < 0)
            fromAt = k;
        else if (w == "WHERE" && fromAt >= 0 && whereAt < 0)
            whereAt = k;
        else if (w == "AND" && whereAt >= 0)
            ands.push_back(k);
        else if (w == "OR" || w == "BETWEEN" || w == "GROUP" || w == "HAVING" || w == "ORDER" || w == "UNION"
                 || w == "MINUS" || w == "INTERSECT" || w == "CONNECT" || w == "START" || w == "FOR" || w == "WHERE"
                 || w == "FROM" || w == "JOIN" || w == "ROWNUM" || w == "DISTINCT" || w == "OVER" || w == "PRIOR")
            return {};
    }
    // With FROM at 10, the schema, dot, table and alias take 11 to 14 and WHERE must be at 15. A
    // missing alias or a second table breaks this distance or the tests beside it.
    if (fromAt < 0 || whereAt < 0 || whereAt - fromAt != 5 || !isName(fromAt + 1) || !isDot(fromAt + 2)
        || !isName(fromAt + 3) || tok(whereAt - 1).type != TokType::Word)
        return {};
    const std::string alias = tok(whereAt - 1).upper;
    // a column of the table, or a value worked from aggregates of its rows alone
    enum class Value { Column, Count, Aggregate } value = Value::Aggregate;
    const int ib = b + 1, ie = fromAt;
    static const std::set<std::string> aggregates = {"COUNT", "MAX", "MIN", "SUM", "AVG"};
    static const std::set<std::string> plainWords = {"NULL", "IS", "NOT", "LIKE", "ESCAPE", "IN", "SYSDATE"};
    if (ie - ib == 3 && isName(ib) && tok(ib).upper == alias && isDot(ib + 1) && isName(ib + 2)) {
        value = Value::Column;
    } else {
        // Only a lone COUNT(*) gets the short form with 0 for no rows; COUNT(*) + 1 stays a
        // general aggregate.
        if (ie - ib == 4 && isWord(ib, "COUNT") && tok(ib + 1).type == TokType::LParen && tok(ib + 2).type == TokType::Op
            && tok(ib + 2).text == "*" && tok(ib + 3).type == TokType::RParen)
            value = Value::Count;
        int calls = 0;
        for (int k = ib; k < ie; ++k) {
            const Token& t = tok(k);
            if (t.type == TokType::Word && aggregates.count(t.upper) && k + 1 < ie && tok(k + 1).type == TokType::LParen) {
                const int close = closing(k + 1);
                // With OVER the function gives a value per row rather than one per group, so it
                // cannot be worked in the grouped set.
                if (close < 0 || (close + 1 < ie && isWord(close + 1, "OVER")))
                    return {};
                // the table's columns only, no aggregate inside another
                for (int a = k + 2; a < close; ++a) {
                    if (isWord(a, "SELECT") || (tok(a).type == TokType::Word && aggregates.count(tok(a).upper)))
                        return {};
                    if (isName(a) && a + 1 < close && isDot(a + 1)) {
                        if (tok(a).upper != alias)
                            return {};
                        ++a;
                    }
                }
                ++calls;
                // Continues after the aggregate's closing parenthesis, so its column names do not
                // reach the test that refuses columns outside an aggregate.
                k = close;
                continue;
            }
            if (t.type == TokType::LParen && k + 1 < ie && isWord(k + 1, "SELECT"))
                return {};
            if (isName(k) && k + 1 < ie && isDot(k + 1))
                return {};  // a column outside an aggregate
            if (t.type == TokType::Word && k + 1 < ie && tok(k + 1).type == TokType::LParen)
                continue;  // a function
            if (t.type == TokType::Quoted || (t.type == TokType::Word && !plainWords.count(t.upper)))
                return {};
        }
        // Without an aggregate the item would have a value per table row, not one per group.
        if (calls == 0)
            return {};
    }
    // each condition: of the table's rows alone, or one of its columns equal to a value
    // of the level's row
    struct Term {
        bool key = false;
        bool innerLeft = false;
    };
    std::vector<Term> terms;
    // The end of the subquery closes the last condition just as an AND closes the ones before it.
    ands.push_back(e);
    int tb = whereAt + 1;
    for (int te : ands) {
        if (tb >= te)
            return {};
        bool inner = false, outer = false;
        int equals = -1, depth = 0;
        for (int k = tb; k < te; ++k) {
            const Token& t = tok(k);
            if (t.type == TokType::LParen) {
                if (k + 1 < te && isWord(k + 1, "SELECT"))
                    return {};
                ++depth;
                continue;
            }
            if (t.type == TokType::RParen) {
                --depth;
                continue;
            }
            if (t.type == TokType::Op && t.text == "=" && depth == 0) {
                // Two top-level equals signs leave no single pair of sides to split.
                if (equals >= 0)
                    return {};
                equals = k;
                continue;
            }
            if (isName(k) && k + 2 < te && isDot(k + 1) && isName(k + 2)) {
                if (t.upper == alias) {
                    inner = true;
                } else {
                    Item item;
                    if (k + 3 < te && isDot(k + 3))  // schema.table.column
                        return {};
                    // A name that is not the table's alias must be found among the items outside,
                    // or the condition cannot be moved into the join.
                    if (!find(t.upper, item))
                        return {};
                    outer = true;
                }
                k += 2;
                continue;
            }
            if (t.type == TokType::Word && k + 1 < te && tok(k + 1).type == TokType::LParen)
                continue;  // a function
            if (t.type == TokType::Quoted || (t.type == TokType::Word && !plainWords.count(t.upper)))
                return {};  // a column without its table's name
        }
        Term term;
        // For alias a in the subquery, a.OWNER = t.ID becomes a key, while a.KIND = 'X' names no
        // outer row and stays a filter inside the set.
        if (outer) {
            // alias.column = value of the row, or the other way round
            if (!inner || equals < 0)
                return {};
            auto innerColumn = [&](int from, int to) {
                return to - from == 3 && isName(from) && tok(from).upper == alias && isDot(from + 1) && isName(from + 2);
            };
            // The outer side moves out to the ON condition, where the inner table is out of reach,
            // so a.X = t.Y + a.Z is refused.
            auto innerFree = [&](int from, int to) {
                for (int k = from; k + 1 < to; ++k)
                    if (isName(k) && isDot(k + 1) && tok(k).upper == alias)
                        return false;
                return true;
            };
            if (innerColumn(tb, equals) && innerFree(equals + 1, te))
                term.innerLeft = true;
            else if (innerColumn(equals + 1, te) && innerFree(tb, equals))
                term.innerLeft = false;
            else
                return {};
            term.key = true;
        }
        terms.push_back(term);
        tb = te + 1;
    }
    // Without a key there is nothing to group by or join on, so an uncorrelated subquery is left
    // alone.
    if (std::none_of(terms.begin(), terms.end(), [](const Term& t) { return t.key; }))
        return {};

    // the same parts as translated: SELECT item FROM source AS alias WHERE (t1) AND (t2) ...
    if (written.compare(0, 7, "SELECT ") != 0)
        return {};
    const std::vector<std::string> fromSplit = topLevelSplit(written, " FROM ");
    if (fromSplit.size() != 2)
        return {};
    const std::vector<std::string> whereSplit = topLevelSplit(fromSplit[1], " WHERE ");
    if (whereSplit.size() != 2)
        return {};
    const std::string item = fromSplit[0].substr(7);
    const std::string& source = whereSplit[0];
    const auto as = source.rfind(" AS ");
    if (as == std::string::npos)
        return {};
    // The dot is kept in the prefix, so an alias that merely begins with the same letters is not
    // matched.
    const std::string innerAlias = source.substr(as + 4) + ".";
    // the table's column as written: alias."COLUMN"
    auto innerColumn = [&](const std::string& c) {
        // At least one character between the quotes, and the next quote after the opening one must
        // be the last character: a single column and no expression around it.
        return c.size() > innerAlias.size() + 2 && c.compare(0, innerAlias.size(), innerAlias) == 0
            && c[innerAlias.size()] == '"' && c.back() == '"'
            && c.find('"', innerAlias.size() + 1) == c.size() - 1;
    };
    const std::vector<std::string> pieces = topLevelSplit(whereSplit[1], " AND ");
    // terms[k] describes pieces[k] from here on, which holds only while both lists have the same
    // length and order.
    if (pieces.size() != terms.size())
        return {};
    std::vector<std::string> columns, values, filters;
    for (std::size_t k = 0; k < terms.size(); ++k) {
        std::string piece = pieces[k];
        if (piece.size() < 2 || piece.front() != '(' || piece.back() != ')')
            return {};
        if (!terms[k].key) {
            filters.push_back(piece);
            continue;
        }
        // The outer parentheses come off first, otherwise " = " would lie at depth 1 and not be
        // found.
        piece = piece.substr(1, piece.size() - 2);
        const std::vector<std::string> sides = topLevelSplit(piece, " = ");
        if (sides.size() != 2)
            return {};
        const std::string& column = terms[k].innerLeft ? sides[0] : sides[1];
        const std::string& row = terms[k].innerLeft ? sides[1] : sides[0];
        // a comparison the runtime settles (kinds the statement does not know) stays a subquery
        if (!innerColumn(column) || row.empty() || row.find(innerAlias) != std::string::npos)
            return {};
        columns.push_back(column);
        values.push_back(row);
    }
    // Two keys give K$1 and K$2 in the select list and both columns in GROUP BY. The set thus has
    // at most one row per key combination, and the LEFT JOIN cannot multiply the level's rows.
    std::string list, group;
    for (std::size_t k = 0; k < columns.size(); ++k) {
        list += columns[k] + " AS " + quoteIdent("K$" + std::to_string(k + 1)) + ", ";
        group += (k ? ", " : "") + columns[k];
    }
    // A plain column may have several values per group: V$ takes one of them and N$ counts the
    // rows, so the returned expression can tell when one value is not enough.
    list += value == Value::Column ? "(array_agg(" + item + "))[1] AS \"V$\", count(*) AS \"N$\"" : item + " AS \"V$\"";
    std::string where;
    for (const std::string& f : filters)
        where += (where.empty() ? " WHERE " : " AND ") + f;
    const std::string set = "(SELECT " + list + " FROM " + source + where + " GROUP BY " + group + ")";
    std::string key;
    for (const std::string& v : values)
        key += (key.empty() ? "" : ", ") + v;
    // Both the set and the outer values must agree for a join to be shared; the same set compared
    // with other values needs another alias.
    LevelJoins& level = levels_.back();
    const Join* join = nullptr;
    for (const Join& j : level.joins)
        if (j.source == set && j.key == key)
            join = &j;
    if (!join) {
        const std::string name = quoteIdent("Q$" + std::to_string(++aliases_));
        std::string on;
        // K$1 pairs with values[0], K$2 with values[1], in the order used for the select list. A
        // NULL on either side matches nothing, as in the subquery's own comparison.
        for (std::size_t k = 0; k < values.size(); ++k)
            on += (k ? " AND " : "") + name + "." + quoteIdent("K$" + std::to_string(k + 1)) + " = " + values[k];
        level.joins.push_back({set, key, name, {}, on});
        join = &level.joins.back();
    }
    switch (value) {
    // An unmatched row has NULL in V$, but a count over no rows is 0.
    case Value::Count:
        return "COALESCE(" + join->alias + ".\"V$\", 0)";
    // K$1 is NULL only when no group matched, since a matched key passed an equality.
    // NVL(MAX(a.X), 0) over no rows is 0, so a plain NULL from the join would be wrong.
    case Value::Aggregate:
        // a row the table has none for: the value over no rows, worked once
        return "(CASE WHEN " + join->alias + ".\"K$1\" IS NULL THEN (SELECT " + item + " FROM " + source
            + " WHERE false) ELSE " + join->alias + ".\"V$\" END)";
    // With no match N$ is NULL, the test is not true, and V$ gives the NULL an empty subquery has.
    case Value::Column:
        // several rows: the subquery itself, which fails as it would
        return "(CASE WHEN " + join->alias + ".\"N$\" > 1 THEN (" + written + ") ELSE " + join->alias + ".\"V$\" END)";
    }
    return {};
}

// Renders the innermost level's joins in the order they were added, or nothing if there are none.
// A join from call() reads: LEFT JOIN set AS "S$1" ON "S$1"."K$" = key; one from subquery() brings
// its finished condition in `on`.
std::string SetJoins::joins() const
{
    std::string out;
    if (levels_.empty())
        return out;
    for (const Join& j : levels_.back().joins)
        out += " LEFT JOIN " + j.source + " AS " + j.alias + " ON "
            + (j.on.empty() ? j.alias + "." + j.keyColumn + " = " + j.key : j.on);
    return out;
}

} // namespace talvo::oracle::sql
