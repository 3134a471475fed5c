// CREATE, DROP, TRUNCATE and ALTER of tables, views, sequences and indexes.

#include "platform/oracle/SqlTranslator.h"

#include <algorithm>
#include <cctype>
#include <string>

namespace talvo::oracle::sql {

// Turns one schema statement, held as the tokens [b, e), into the statements the dialect object d_
// supplies for it. The verb and optional words are read first, then the object kind and its name,
// and a builder for that kind parses the rest. Column and key parsing leaves side statements in
// constraints_ and afterTable_; createTable and createIndex move them to the output around their
// own statement. Synonyms translate to nothing and are marked as a no-op.
void Translator::ddl(int b, int e)
{
    out_.kind = Kind::Ddl;
    int i = b + 1;
    const std::string verb = t_[b].upper;
    // TRUNCATE goes first because its table name is resolved by tableName, not built by mangle
    // like the names further down; this path returns without setting ddlObject.
    if (verb == "TRUNCATE") {
        if (!word(i, e, "TABLE"))
            fail(900, "invalid SQL statement", text_);
        std::vector<std::string> parts;
        dottedName(i + 1, e, parts);
        bool base;
        addStatements(d_.truncate(tableName(parts, {}, base, nullptr)));
        return;
    }
    // The optional words are consumed in a fixed order: OR REPLACE, GLOBAL TEMPORARY, FORCE or
    // NOFORCE, UNIQUE. Whatever token follows them is taken as the object kind.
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
    // A bare name belongs to the current user, so from here on parts[0] is the schema and parts[1]
    // the object, which mangle and createIndex rely on.
    if (parts.size() == 1)
        parts.insert(parts.begin(), cat_.user);
    const std::string mangled = mangle(parts[0], parts[1]);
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
        inTableDdl_ = true;
        alterTable(mangled, i, e);
        inTableDdl_ = false;
        return;
    }
    if (object == "TABLE") {
        // With AS the body is a query rather than column definitions, so the flag stays down for
        // CREATE TABLE ... AS.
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
std::string Translator::typeName(int& i, int e)
{
    // The index i is both input and output: it is left on the first token after the type, where
    // the caller starts reading constraints. Two-word names such as LONG RAW are joined before the
    // parentheses are looked at.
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
        // Only numbers, commas and * survive, so VARCHAR2(20 CHAR) becomes VARCHAR2(20), and
        // NUMBER(*,2) becomes NUMBER(38,2), 38 being Oracle's largest declared precision.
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
    // The zone words are skipped and not kept in the returned type: three tokens for WITH TIME
    // ZONE, four for WITH LOCAL TIME ZONE below. Left in place, they would reach
    // columnConstraints, which refuses them.
    if (word(i, e, "WITH") && word(i + 1, e, "TIME"))  // TIMESTAMP WITH [LOCAL] TIME ZONE
        i = word(i + 2, e, "ZONE") ? i + 3 : i + 2;
    if (word(i, e, "WITH") && word(i + 1, e, "LOCAL"))
        i += 4;
    return ty;
}

void Translator::createTable(const std::string& mangled, int i, int e, bool temporary)
{
    // The new table takes its columns from the query, so no column list, constraint or null-rule
    // index is handled on this path.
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
        // An element is a table constraint if its first word is one of these; anything else is
        // read as a column name followed by its type.
        if (word(cb, ce, "CONSTRAINT") || word(cb, ce, "PRIMARY") || word(cb, ce, "UNIQUE")
            || word(cb, ce, "FOREIGN") || word(cb, ce, "CHECK")) {
            def = tableConstraint(mangled, cb, ce);
        } else {
            ColumnDecl c;
            c.name = t_[cb].upper;
            int k = cb + 1;
            c.type = typeName(k, ce);
            def = columnIdent(t_[cb]) + " " + columnDefinition(c.type) + columnConstraints(mangled, c.name, k, ce);
            cols.push_back(c);
        }
        // A foreign key gives an empty definition, which must add no comma to the body.
        if (!def.empty())
            body += (body.empty() ? "" : ", ") + def;
    }
    for (const std::string& c : constraints_)
        out_.sql.push_back(c);
    // Without PRESERVE this is false, matching Oracle's default for temporary tables, ON COMMIT
    // DELETE ROWS. Only the temporary branch reads it.
    const bool preserveRows = word(close + 1, e, "ON") && word(close + 2, e, "COMMIT") && word(close + 3, e, "PRESERVE");
    addStatements(temporary ? d_.createTemporaryTable(mangled, body, cols, preserveRows)
                            : d_.createTable(mangled, body, cols));
    // These are the CREATE UNIQUE INDEX statements nullsInKey queued. They name the new table, so
    // they must come after the statement that creates it; a temporary table gets none.
    if (!temporary)
        addStatements(std::move(afterTable_));
}

// A column's type as the engine declares it; text keeps Oracle's byte order, in
// comparisons, sorts, MIN and MAX and the column's indexes alike.
std::string Translator::columnDefinition(const std::string& oracleType) const
{
    const std::string type = d_.columnType(oracleType);
    // RAW and LONG RAW are kept out by name, so they get no byte-order clause whatever kind
    // declType gives them.
    const bool text = declType(oracleType).kind == ValueKind::Text && oracleType.find("RAW") == std::string::npos;
    return text ? type + d_.byteOrder() : type;
}

// Reads what follows a column's type, one clause per turn, and returns the text to append to its
// definition. Each branch must move k forward or the loop would not end, and a word no branch
// knows is an error rather than being dropped.
std::string Translator::columnConstraints(const std::string& table, const std::string& column, int k, int e)
{
    std::string out;
    while (k < e) {
        if (word(k, e, "CONSTRAINT")) {
            // Only the word and the name are consumed; the constraint itself is handled on the
            // next turn. The name is recorded for PRIMARY and UNIQUE alone, so a named NOT NULL or
            // CHECK loses its name.
            const std::string cname = k + 1 < e ? t_[k + 1].upper : std::string();
            k += 2;
            if (word(k, e, "PRIMARY") || word(k, e, "UNIQUE"))
                recordConstraint(table, cname, column);
            continue;
        }
        if (word(k, e, "DEFAULT")) {
            // The default expression has no closing mark, so it runs to the first word that can
            // begin another clause: in DEFAULT 0 NOT NULL it is just the 0, and NOT NULL is left
            // for the next turn.
            int s = k + 1, j = s;
            while (j < e && !(t_[j].type == TokType::Word
                              && (t_[j].upper == "NOT" || t_[j].upper == "NULL" || t_[j].upper == "CONSTRAINT"
                                  || t_[j].upper == "PRIMARY" || t_[j].upper == "UNIQUE" || t_[j].upper == "CHECK"
                                  || t_[j].upper == "REFERENCES")))
                j = next(j);
            const std::string d = expr(s, j);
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
        // A lone NULL states what a column allows anyway, so it is accepted and writes nothing.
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
            if (k < e && t_[k].type == TokType::LParen)
                k = match_[k] + 1;
            continue;  // not enforced; see createTable
        }
        // Constraint states are accepted for the sake of Oracle scripts but have no effect on the
        // output.
        if (word(k, e, "ENABLE") || word(k, e, "DISABLE") || word(k, e, "VALIDATE") || word(k, e, "NOVALIDATE")) {
            ++k;
            continue;
        }
        fail(907, "missing right parenthesis", text_);
    }
    return out;
}

// Returns the constraint's text for the table body, or an empty string when there is nothing to
// declare. Names go to recordConstraint and are not written in the returned text.
std::string Translator::tableConstraint(const std::string& table, int b, int e)
{
    int k = b;
    std::string cname;
    if (word(k, e, "CONSTRAINT")) {
        cname = t_[k + 1].upper;
        k += 2;
    }
    // Takes the index where the column list's left parenthesis must stand and returns the listed
    // names as identifiers.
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
        // Only UNIQUE needs this: Oracle allows no NULL in a primary key's columns. The range
        // passed is the inside of the parentheses, k + 1 being the left one.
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
void Translator::nullsInKey(const std::string& table, const std::string& cname, int b, int e)
{
    std::vector<std::string> columns;
    std::vector<bool> notNull;  // known so of a table that stands: never NULL, no index for it
    for (auto [cb, ce] : splitCommas(b, e))
        if (ce - cb == 1) {
            columns.push_back(columnIdent(t_[cb]));
            notNull.push_back(cat_.columnNotNull && cat_.columnNotNull(quoteIdent(table), t_[cb].upper));
        }
    const int n = int(columns.size());
    // One column needs no extra index, and more than four would need over 14. The last test
    // catches elements of more than one token, such as UPPER(A) or A DESC, which were not
    // collected above: the whole key is then left alone.
    if (n < 2 || n > 4 || n != int(splitCommas(b, e).size()))
        return;
    const auto dot = table.find('.');
    const std::string schema = dot == std::string::npos ? cat_.user : table.substr(0, dot);
    const std::string base = cname.empty() ? table : schema + "." + cname;
    // Four columns give masks 1 to 14, hence 14 indexes. Raising the limit above without the
    // dialect's constant stops the build here.
    static_assert(Dialect::kNullRuleIndexes == (1 << 4) - 2, "one index per set of a key's columns NULL together");
    // Each set bit marks a column that is NULL. Mask 0 is left out because the key itself covers
    // it, and the full mask because Oracle lets rows NULL in all columns repeat. For UNIQUE (A,
    // B), mask 1 indexes B where A IS NULL and mask 2 indexes A where B IS NULL.
    for (int mask = 1; mask + 1 < (1 << n); ++mask) {
        bool never = false;
        for (int c = 0; c < n; ++c)
            never = never || ((mask & (1 << c)) && notNull[c]);
        // No row can be NULL in a NOT NULL column, so an index for this set would stay empty.
        if (never)
            continue;
        std::string rest, where;
        for (int c = 0; c < n; ++c) {
            if (mask & (1 << c))
                where += (where.empty() ? "" : " AND ") + columns[c] + " IS NULL";
            else
                rest += (rest.empty() ? "" : ", ") + columns[c];
        }
        afterTable_.push_back("CREATE UNIQUE INDEX " + quoteIdent(base + "$" + std::to_string(mask)) + " ON "
                              + quoteIdent(table) + " (" + rest + ") WHERE " + where);
        // The key's name is recorded for the shorter column list too, as a clash in this index
        // concerns only those columns. An unnamed key records nothing.
        recordConstraint(table, cname, rest);
    }
}

// Queues the statements that tie a column list to its constraint name; the caller emits them.
// Spaces and quotes are dropped and letters raised, so "CODE", "year" is stored as CODE,YEAR. The
// name is qualified with the table's schema, or the current user when the table has none.
void Translator::recordConstraint(const std::string& table, const std::string& name, const std::string& columns)
{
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

void Translator::createView(const std::string& mangled, int i, int e)
{
    std::string cols;
    if (i < e && t_[i].type == TokType::LParen) {
        cols = " (" + identList(i + 1, match_[i]) + ")";
        i = match_[i] + 1;
    }
    if (!word(i, e, "AS"))
        fail(905, "missing keyword", text_);
    int qe = e;
    // WITH READ ONLY is cut off before the query is translated, since it belongs to the view and
    // not to the SELECT.
    if (findTop(i + 1, e, "WITH", "READ") < e)
        qe = findTop(i + 1, e, "WITH", "READ");
    // The flag covers just the translation of the view's own query and is lowered again before the
    // statement is built.
    inView_ = true;
    const std::string q = query(i + 1, qe, true);
    inView_ = false;
    addStatements(d_.createView(mangled, cols, q));
}

void Translator::createSequence(const std::string& mangled, int i, int e)
{
    long long start = 1, inc = 1, minv = 1, maxv = 999999999999999999LL;
    bool cycle = false, minSet = false;
    // A negative number is two tokens, the sign and the digits. num reads the value and skipNum
    // steps over the same tokens, so for INCREMENT BY -1 both start at the minus and the scan
    // resumes two tokens later.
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
            // The cache size is skipped, not passed on.
            i = skipNum(i + 1);
        } else if (word(i, e, "CYCLE")) {
            cycle = true;
            ++i;
        } else if (t_[i].type == TokType::Word) {  // NOCACHE NOCYCLE ORDER NOORDER NOMINVALUE NOMAXVALUE
            ++i;
        } else
            fail(933, "SQL command not properly ended", text_);
    }
    // With no MINVALUE the lower bound is 1, or the start if that is less: START WITH -5 gives -5,
    // START WITH 10 gives 1. It waits until the loop ends because START may come after other
    // options.
    if (!minSet)
        minv = std::min(start, 1LL);
    addStatements(d_.createSequence(mangled, start, inc, minv, maxv, cycle));
}

void Translator::createIndex(std::vector<std::string> parts, int i, int e, bool unique)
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
    // For user U, CREATE INDEX IX ON S.T (A) makes S.IX, because ddl had filled in U as the
    // index's schema. The result replaces the ddlObject set there.
    const std::string iname = mangle(parts[0] == cat_.user && tparts.size() == 2 ? schema : parts[0], parts[1]);
    out_.ddlObject = iname;
    std::string cols;
    for (auto [cb, ce] : splitCommas(k + 1, match_[k])) {
        int xe = ce;
        std::string dir;
        // The direction is taken off before translation, so that expr sees only the column or
        // expression, and is put back after it.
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
        // tableName returned the name in quotes; the stored form is without them, and nullsInKey
        // adds its own.
        const std::string stored = table.substr(1, table.size() - 2);
        addStatements(d_.recordConstraint(stored, plain, iname));
        // the index's own name, schema-qualified, stands for the key's name
        const auto dot = iname.find('.');
        // The schema is removed from the index name because nullsInKey and recordConstraint put
        // the table's schema in front again.
        nullsInKey(stored, dot == std::string::npos ? iname : iname.substr(dot + 1), k + 1, match_[k]);
        // The main index statement is already out, so the queued ones follow it: null-rule indexes
        // first, then constraint names. Both lists are emptied after being moved from.
        for (std::string& st : afterTable_)
            out_.sql.push_back(std::move(st));
        afterTable_.clear();
        for (std::string& st : constraints_)
            out_.sql.push_back(std::move(st));
        constraints_.clear();
    }
}

void Translator::alterTable(const std::string& mangled, int i, int e)
{
    if (!word(i, e, "ADD"))
        fail(940, "invalid ALTER command: only ADD of columns is supported", text_);
    ++i;
    std::vector<std::pair<int, int>> defs;
    // ADD takes either a parenthesised list or a single bare column; the latter becomes a list of
    // one, so both share the loop.
    if (i < e && t_[i].type == TokType::LParen) {
        defs = splitCommas(i + 1, match_[i]);
    } else
        defs.push_back({i, e});
    std::vector<ColumnDecl> cols;
    for (auto [cb, ce] : defs) {
        if (word(cb, ce, "CONSTRAINT") || word(cb, ce, "PRIMARY") || word(cb, ce, "UNIQUE")
            || word(cb, ce, "FOREIGN")) {
            // This refuses an element that is itself a constraint. Constraints written after a
            // column's type are still read by columnConstraints.
            fail(940, "invalid ALTER command: constraints cannot be added", text_);
        }
        ColumnDecl c;
        c.name = t_[cb].upper;
        int k = cb + 1;
        c.type = typeName(k, ce);
        // One call per column, since SQLite's ALTER TABLE adds a single column at a time.
        addStatements(d_.addColumn(
            mangled, columnIdent(t_[cb]) + " " + columnDefinition(c.type) + columnConstraints(mangled, c.name, k, ce), c));
        cols.push_back(c);
    }
}

} // namespace talvo::oracle::sql
