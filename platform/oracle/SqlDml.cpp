// INSERT, UPDATE, DELETE, LOCK TABLE and ALTER SESSION.

#include "platform/oracle/SqlTranslator.h"

#include <algorithm>

namespace talvo::oracle::sql {

// The table an UPDATE or DELETE changes, as its conditions see it.
Translator::FromItem Translator::targetItem(const std::string& table, const std::string& link, const std::string& alias) const
{
    FromItem it;
    it.source = table;
    it.alias = alias;
    it.columnsKnown = true;
    (void)link;
    return it;
}

// b is the index of the INSERT token and e lies one past the last token of the statement. i moves
// over the tokens while out grows, so a part has to be consumed before the next one is tested.
// What follows the optional column list picks the branch: VALUES, a query, or error 926 when
// nothing is left.
std::string Translator::insert(int b, int e)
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
    // A plain word here is an alias unless it opens the VALUES list or the query. It is stepped
    // over and does not reach the output.
    if (i < e && (t_[i].type == TokType::Word && !word(i, e, "VALUES") && !word(i, e, "SELECT")
                  && !word(i, e, "WITH")))
        ++i;  // alias
    std::string out = "INSERT INTO " + table;
    std::vector<std::pair<int, int>> columns;
    // A parenthesis after the table holds the column list, unless it opens with SELECT or WITH.
    // Then it is a parenthesised query, and i stays on it for the branch further down.
    if (i < e && t_[i].type == TokType::LParen && !word(i + 1, e, "SELECT") && !word(i + 1, e, "WITH")) {
        out += " (" + identList(i + 1, match_[i]) + ")";
        columns = splitCommas(i + 1, match_[i]);
        i = match_[i] + 1;
    }
    if (word(i, e, "VALUES")) {
        if (i + 1 >= e || t_[i + 1].type != TokType::LParen)
            fail(917, "missing comma", text_);
        const auto values = splitCommas(i + 2, match_[i + 1]);
        // Values are converted one by one only when a column list of the same length names the
        // target of each value. Without that pairing the list is translated as a whole and no
        // value is converted.
        if (d_.convertsStoredValues() && !columns.empty() && values.size() == columns.size()) {
            std::string list;
            for (size_t k = 0; k < values.size(); ++k) {
                const auto [vb, ve] = values[k];
                // second is one past the column's range, so second - 1 is the token of its name.
                list += (k ? ", " : "") + stored(table, t_[columns[k].second - 1], vb, ve, expr(vb, ve));
            }
            out += " VALUES (" + list + ")";
        } else
            out += " VALUES (" + expr(i + 2, match_[i + 1]) + ")";
        // The closing parenthesis must be the last token, so anything after a single row of values
        // is refused.
        if (match_[i + 1] + 1 != e)
            fail(933, "SQL command not properly ended", text_);
    } else if (i < e) {
        // insertQueryAt_ marks the token where the inserted query starts and insertTypes_ runs
        // parallel to columns. Both must be set before query() is called, and the mark goes back
        // to -1 afterwards so that later queries do not match it.
        insertQueryAt_ = i;
        insertTypes_.clear();
        std::string decl;
        // An entry stays empty when the engine converts by itself, when there is no catalog lookup
        // or when the column is not found, which keeps the positions in step with the columns.
        // decl is filled by the lookup before d_.columnType() reads it.
        for (auto [cb, ce] : columns)
            insertTypes_.push_back(d_.convertsStoredValues() && cat_.columnType
                                           && cat_.columnType(table, t_[ce - 1].upper, decl)
                                       ? d_.columnType(decl)
                                       : std::string());
        out += " " + query(i, e, false);
        insertQueryAt_ = -1;
    } else
        fail(926, "missing VALUES keyword", text_);
    return out;
}

// A value written into a column: converted by Oracle's rules where the engine's
// tables do not convert it themselves (text in the session's formats into a number or
// a date, a number or a date into text).
std::string Translator::stored(const std::string& table, const Token& column, int vb, int ve, std::string value) const
{
    std::string decl;
    if (!d_.convertsStoredValues() || !cat_.columnType || !cat_.columnType(table, column.upper, decl))
        return value;
    const ValueKind target = declType(decl).kind, kind = typeOf(vb, ve).kind;
    if (kind == ValueKind::Text && numeric(target))
        return fn(Helper::ToNumberKind, value);
    if (kind == ValueKind::Text && target == ValueKind::Date)
        return fn(Helper::ToDateKind, value);
    if (target == ValueKind::Text && (numeric(kind) || kind == ValueKind::Date))
        return d_.textOperand(value);
    // NVL of a bind takes the kind of the value bound: a text one is read as the column's kind
    if (kind == ValueKind::Unknown && ve - vb > 3 && t_[vb].type == TokType::Word && t_[vb].upper == "NVL"
        && t_[vb + 1].type == TokType::LParen && match_[vb + 1] == ve - 1 && t_[vb + 2].type == TokType::Param) {
        if (numeric(target))
            return fn(Helper::ToNumberKind, value);
        if (target == ValueKind::Date)
            return fn(Helper::ToDateKind, value);
    }
    return value;
}

std::string Translator::update(int b, int e)
{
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
    // A word other than SET is the alias, and it replaces the default that tableName() supplied.
    if (i < e && !word(i, e, "SET")) {
        aliasText = ident(t_[i]);
        ++i;
    }
    if (!word(i, e, "SET"))
        fail(971, "missing SET keyword", text_);
    ScopeGuard scope(scopes_);
    // When an alias was written, i has just passed it, so t_[i - 1] is that token. The target must
    // be in scope before the SET values and the condition are translated, because their names are
    // looked up against it.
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
        while (eq < se && !isOp(eq, se, "="))
            eq = next(eq);
        if (eq >= se || eq == s)
            fail(927, "missing equal sign", text_);
        // (a, b) = (SELECT x, y ...): one row of several columns
        const bool rowOfColumns = t_[s].type == TokType::LParen && t_[eq + 1].type == TokType::LParen
            && match_[eq + 1] == se - 1 && word(eq + 2, se, "SELECT");
        // The row form goes straight to query(); a single value is checked first and then
        // translated as an expression.
        if (!rowOfColumns)
            checkChange(eq + 1, se);
        std::string value = rowOfColumns ? "(" + query(eq + 2, se - 1, false) + ")" : expr(eq + 1, se);
        // eq == s + 1 means that the left side is one token, so t_[s] is the column whose type
        // steers the conversion.
        if (!rowOfColumns && eq == s + 1)
            value = stored(table, t_[s], eq + 1, se, std::move(value));
        sets += (sets.empty() ? "" : ", ") + expr(s, eq) + " = " + value;
    }
    std::string out = "UPDATE " + table + " AS " + aliasText + " SET " + sets;
    if (wherePos < e) {
        checkChange(wherePos + 1, e);
        out += " WHERE " + expr(wherePos + 1, e);
    }
    return out;
}

// FROM is optional. One token other than WHERE after the table is taken as the alias, so DELETE
// emp e WHERE ... is accepted, while a second stray token ends in error 933.
std::string Translator::del(int b, int e)
{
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
    if (word(i, e, "WHERE")) {
        checkChange(i + 1, e);
        out += " WHERE " + expr(i + 1, e);
    } else if (i < e)
        fail(933, "SQL command not properly ended", text_);
    return out;
}

// Returns no text: the outcome is the kind and wait time in out_, plus the probe statements added
// for each listed table.
void Translator::lock(int b, int e)
{
    if (!word(b + 1, e, "TABLE"))
        fail(900, "invalid SQL statement", text_);
    const int inAt = findTop(b + 2, e, "IN");
    if (inAt >= e || (!word(e - 1, e, "MODE") && !word(e - 1, e, "NOWAIT") && !word(e - 2, e, "WAIT")))
        fail(905, "missing keyword", text_);
    out_.kind = Kind::Lock;
    // Plain MODE leaves lockWaitSeconds untouched. NOWAIT sets 0 and WAIT 5 sets 5.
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
        // k != ne refuses an entry that has anything left after its dotted name.
        if (parts.empty() || k != ne)
            fail(903, "invalid table name", text_);
        bool base;
        addStatements(d_.lockProbe(tableName(parts, {}, base, nullptr)));
    }
}

// The statement becomes a no-op for the target, and its settings are handed over as NAME=value
// entries. With SET NLS_DATE_FORMAT = 'YYYY-MM-DD' the entry is NLS_DATE_FORMAT=YYYY-MM-DD, the
// outer quotes removed. Forms other than SET leave no entry.
void Translator::alterSession(int b, int e)
{
    out_.kind = Kind::Noop;
    if (!word(b, e, "SET"))
        return;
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

} // namespace talvo::oracle::sql
