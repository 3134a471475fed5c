// What Oracle refuses in a query block, refused here on every target before the
// engine sees it (SQLite would pick any row for a bare column beside an aggregate).

#include "platform/oracle/SqlTranslator.h"

#include <algorithm>

namespace talvo::oracle::sql {

namespace {

bool isAggregateName(const std::string& u)
{
    return u == "COUNT" || u == "SUM" || u == "AVG" || u == "MIN" || u == "MAX" || u == "LISTAGG"
        || u == "WM_CONCAT" || u == "STDDEV" || u == "VARIANCE";
}

} // namespace

// The end of an aggregate's call at i: its arguments and its WITHIN GROUP (...) or
// KEEP (...); OVER there makes it analytic.
int Translator::aggregateEnd(int i, int e) const
{
    int k = match_[i + 1] + 1;
    if (word(k, e, "WITHIN") && word(k + 1, e, "GROUP") && k + 2 < e && t_[k + 2].type == TokType::LParen)
        k = match_[k + 2] + 1;
    else if (word(k, e, "KEEP") && k + 1 < e && t_[k + 1].type == TokType::LParen)
        k = match_[k + 1] + 1;
    return k;
}

// Whether the query [b, e) gives rows that are not one table's: DISTINCT, GROUP BY, an
// aggregate or a set operator, which FOR UPDATE cannot lock through.
bool Translator::groupedRows(int b, int e) const
{
    for (int i = b; i < e; i = next(i))
        if (word(i, e, "UNION") || word(i, e, "MINUS") || word(i, e, "INTERSECT") || word(i, e, "EXCEPT"))
            return true;
    if (b < e && t_[b].type == TokType::LParen && match_[b] == e - 1)
        return groupedRows(b + 1, e - 1);
    if (!word(b, e, "SELECT"))
        return false;
    if (word(b + 1, e, "DISTINCT") || word(b + 1, e, "UNIQUE") || findTop(b, e, "GROUP", "BY") < e)
        return true;
    return hasAggregate(b + 1, findTop(b, e, "FROM"));
}

bool Translator::hasAggregate(int b, int e) const
{
    for (int i = b; i < e; ++i) {
        if (t_[i].type == TokType::LParen && word(i + 1, e, "SELECT")) {
            i = match_[i];
            continue;
        }
        if (t_[i].type == TokType::Word && isAggregateName(t_[i].upper) && i + 1 < e
            && t_[i + 1].type == TokType::LParen && (i == 0 || !isOp(i - 1, e, ".")))
            if (!word(aggregateEnd(i, e), e, "OVER"))
                return true;
    }
    return false;
}

// An analytic function among the arguments of an aggregate (ORA-30483).
bool Translator::analyticInAggregate(int b, int e) const
{
    for (int i = b; i + 1 < e; ++i) {
        if (t_[i].type == TokType::LParen && word(i + 1, e, "SELECT")) {
            i = match_[i];
            continue;
        }
        if (t_[i].type == TokType::Word && isAggregateName(t_[i].upper) && t_[i + 1].type == TokType::LParen
            && !(i > b && isOp(i - 1, e, ".")) && hasAnalytic(i + 2, match_[i + 1]))
            return true;
    }
    return false;
}

// What Oracle refuses in an UPDATE's SET or an UPDATE's or DELETE's WHERE: analytic
// and group functions, outside the subqueries there.
void Translator::checkChange(int b, int e) const
{
    if (hasAnalytic(b, e))
        fail(30483, "window  functions are not allowed here", text_);
    if (hasAggregate(b, e))
        fail(934, "group function is not allowed here", text_);
}

// A subquery in [b, e) naming a column of this level, qualified by the level's alias
// (which the subquery does not declare again), that is not grouped.
bool Translator::ungroupedOuterReference(int b, int e, const std::vector<std::pair<int, int>>& groups) const
{
    if (scopes_.empty())
        return false;
    for (int i = b; i < e; ++i) {
        // a grouped expression is grouped whatever its subqueries name
        int grouped = 0;
        for (auto [gb, ge] : groups)
            if (ge - gb > grouped && i + (ge - gb) <= e && sameTokens(i, gb, ge - gb))
                grouped = ge - gb;
        if (grouped > 0) {
            i += grouped - 1;
            continue;
        }
        // what an aggregate's arguments name is aggregated
        if (t_[i].type == TokType::Word && isAggregateName(t_[i].upper) && i + 1 < e
            && t_[i + 1].type == TokType::LParen && !word(aggregateEnd(i, e), e, "OVER")) {
            i = aggregateEnd(i, e) - 1;
            continue;
        }
        if (!(t_[i].type == TokType::LParen && (word(i + 1, e, "SELECT") || word(i + 1, e, "WITH"))))
            continue;
        const int close = match_[i];
        for (int k = i + 1; k + 2 < close; ++k) {
            if (!(t_[k].type == TokType::Word || t_[k].type == TokType::Quoted) || !isOp(k + 1, close, ".")
                || (k > i + 1 && isOp(k - 1, close, ".")))
                continue;
            const std::string& alias = t_[k].upper;
            bool ours = false;
            for (const FromItem& it : scopes_.back())
                ours = ours || it.alias == alias;
            bool redeclared = false;
            for (int j = i + 1; j < close && ours && !redeclared; ++j)
                redeclared = t_[j].upper == alias && t_[j].type == t_[k].type && !isOp(j + 1, close, ".");
            if (ours && !redeclared && levelColumn(k, k + 3) == k + 3 && ungroupedColumn(k, k + 3, groups) >= 0)
                return true;
        }
        i = close;
    }
    return false;
}

// The end of the column reference of this query level that starts at i, or -1: a
// name, maybe qualified, that a FROM item of the level has and that no call follows.
int Translator::levelColumn(int i, int e) const
{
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
    if (parts.size() > 3 || (k < e && (t_[k].type == TokType::LParen || t_[k].type == TokType::String))
        || isOp(k, e, "@"))
        return -1;
    const std::string& column = parts.back();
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
bool Translator::sameTokens(int a, int b, int n) const
{
    for (int k = 0; k < n; ++k) {
        const Token &x = t_[a + k], &y = t_[b + k];
        if (x.type != y.type || (x.type == TokType::Word ? x.upper != y.upper : x.text != y.text))
            return false;
    }
    return true;
}

// Whether [b, e) leaves a column of this level outside the group expressions `groups`
// and outside aggregates; the first such column's index, or -1.
int Translator::ungroupedColumn(int b, int e, const std::vector<std::pair<int, int>>& groups) const
{
    for (int i = b; i < e;) {
        if (!(i > b && isOp(i - 1, e, "."))) {
            int matched = -1;
            for (auto [gb, ge] : groups) {
                const int n = ge - gb;
                if (n > 0 && i + n <= e && i + n > matched && sameTokens(i, gb, n) && !isOp(i + n, e, ".")
                    && !(i + n < e && t_[i + n].type == TokType::LParen))
                    matched = i + n;  // the longest: "a || b" before "a"
            }
            // a column grouped under its qualifier matches it written without, and back
            if (matched < 0) {
                const int ce = levelColumn(i, e);
                if (ce > 0) {
                    for (auto [gb, ge] : groups) {
                        if (levelColumn(gb, ge) != ge || t_[ge - 1].upper != t_[ce - 1].upper)
                            continue;
                        const bool qualified = ce - i > 1, gQualified = ge - gb > 1;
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
            && !word(aggregateEnd(i, e), e, "OVER")) {
            i = aggregateEnd(i, e);
            continue;
        }
        ++i;
    }
    return -1;
}

// An aggregate in [b, e) whose arguments hold another.
bool Translator::nestedAggregate(int b, int e) const
{
    for (int i = b; i + 1 < e; ++i) {
        if (t_[i].type == TokType::LParen && word(i + 1, e, "SELECT")) {
            i = match_[i];
            continue;
        }
        if (t_[i].type == TokType::Word && isAggregateName(t_[i].upper) && t_[i + 1].type == TokType::LParen
            && !word(aggregateEnd(i, e), e, "OVER") && hasAggregate(i + 2, match_[i + 1]))
            return true;
    }
    return false;
}

bool Translator::hasSequenceValue(int b, int e) const
{
    for (int i = b + 1; i < e; ++i)
        if ((word(i, e, "NEXTVAL") || word(i, e, "CURRVAL")) && isOp(i - 1, e, "."))
            return true;
    return false;
}

// The end of a select item's expression, before its alias.
int Translator::selectExpressionEnd(int b, int e) const
{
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
bool Translator::hasAnalytic(int b, int e) const
{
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

bool Translator::pseudoColumn(const std::string& u)
{
    return u == "SYSDATE" || u == "USER" || u == "UID" || u == "ROWNUM" || u == "ROWID" || u == "CURRENT_DATE"
        || u == "CURRENT_TIMESTAMP" || u == "SYSTIMESTAMP" || u == "SESSIONTIMEZONE" || u == "NULL"
        || u == "LOCALTIMESTAMP" || u == "DBTIMEZONE";
}

// A quoted name is exact: "codigo" is no column CODIGO. Checked where the tables in
// scope are stored ones; a subquery's columns are its own affair.
void Translator::checkQuotedColumn(const std::vector<std::string>& parts, const std::string& column) const
{
    if (!cat_.columnNamed || parts.size() > 3)
        return;
    for (auto scope = scopes_.rbegin(); scope != scopes_.rend(); ++scope) {
        if (parts.size() >= 2) {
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
    if (parts.size() == 1 && !scopes_.empty())
        fail(904, "\"" + column + "\": invalid identifier", text_);
}

// A stored NOT NULL column of a table this query level never null-extends (no
// outer join on it): its NULLS clause changes no order, and left out it lets the
// engine read the rows in an index's order instead of sorting them.
bool Translator::neverNull(int b, int e, const std::map<std::string, std::vector<std::string>>& outerOn) const
{
    if (!cat_.columnNotNull || scopes_.empty() || e - b != 3 || t_[b].type != TokType::Word
        || t_[b + 2].type != TokType::Word || !isOp(b + 1, e, "."))
        return false;
    const std::vector<FromItem>& items = scopes_.back();
    const auto at = std::find_if(items.begin(), items.end(), [&](const FromItem& it) { return it.alias == t_[b].upper; });
    if (at == items.end() || !at->columnsKnown || at->derived.known || !at->derived.starTables.empty()
        || outerOn.count(at->alias))
        return false;
    auto outer = [](const std::string& join, const char* kind) { return upper(join).find(kind) != std::string::npos; };
    if (outer(at->join, "LEFT") || outer(at->join, "FULL"))
        return false;
    for (auto it = at + 1; it != items.end(); ++it)
        if (outer(it->join, "RIGHT") || outer(it->join, "FULL"))
            return false;
    return cat_.columnNotNull(at->source, t_[b + 2].upper);
}

} // namespace talvo::oracle::sql
