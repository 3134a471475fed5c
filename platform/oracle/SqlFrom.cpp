// FROM lists: tables, views, links, subqueries and table functions, joins and the
// (+) outer joins.

#include "platform/oracle/SqlTranslator.h"

#include <algorithm>
#include <string>

namespace talvo::oracle::sql {

namespace {

// Words that end a FROM item (so they are not its alias).
const std::set<std::string>& fromStops()
{
    // A bare word after a FROM item is read as its alias unless it is listed here. Without LEFT,
    // "FROM EMP LEFT JOIN DEPT" would give EMP the alias LEFT and then meet a lone JOIN. Quoted
    // tokens are not looked up, so a quoted name is an alias whatever it spells.
    static const std::set<std::string> k = {"WHERE", "JOIN", "ON", "USING", "LEFT", "RIGHT", "INNER", "FULL",
                                             "CROSS", "NATURAL", "GROUP", "ORDER", "HAVING", "START", "CONNECT",
                                             "UNION", "MINUS", "INTERSECT", "EXCEPT", "FOR", "OUTER", "SET",
                                             "VALUES", "WITH", "SELECT", "LOG", "RETURNING", "PARTITION"};
    return k;
}

// Oracle's dictionary views that the engine keeps as temporary views under these names.
const std::map<std::string, std::string>& dictionaryViews()
{
    // Each value is one identifier with the dot inside it: tableName() quotes the whole string, so
    // SYS.ALL_TABLES is a single name, not a table within a schema.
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

} // namespace

// The alias of the table a (+) marks in one condition.
std::string Translator::outerAlias(int b, int e, const std::vector<FromItem>& items)
{
    // Stays empty when the range holds no mark, so core() asks hasOuterMark() before it calls
    // this.
    std::string alias;
    for (int i = b; i + 2 < e + 1 && i + 2 < int(t_.size()); ++i) {
        if (!(t_[i].type == TokType::LParen && isOp(i + 1, e, "+") && t_[i + 2].type == TokType::RParen))
            continue;
        std::string a;
        // In D.ID(+) the parenthesis is at i, ID at i - 1, the dot at i - 2 and D at i - 3. A
        // longer chain such as HR.DEPT.ID(+) gives DEPT by the same offsets.
        if (i >= b + 3 && isOp(i - 2, e, "."))
            a = t_[i - 3].upper;
        else if (i > b && cat_.columnExists) {
            // An unqualified column is looked up through the catalog, and among base tables alone.
            // A marked column that no base table of the list has leaves the alias empty and ends
            // in ORA-00904 below.
            for (const FromItem& it : items)
                if (it.base && cat_.columnExists(it.source, t_[i - 1].upper))
                    a = it.alias;
        }
        if (a.empty())
            fail(904, "\"" + (i > b ? t_[i - 1].upper : std::string()) + "\": invalid identifier", text_);
        // A.X(+) = B.X(+) would make both tables the optional side of one join. The same table
        // marked twice in a condition passes.
        if (!alias.empty() && alias != a)
            fail(1468, "a predicate may reference only one outer-joined table", text_);
        alias = a;
    }
    return alias;
}

// Writes the unmarked items first, in the statement's order, then appends each marked item as a
// LEFT JOIN once the tables its conditions name are placed. FROM D, E with E.ID = D.ID(+) becomes
// E LEFT JOIN D ON (E.ID = D.ID), although D was listed first.
std::string Translator::outerJoinedFrom(const std::vector<FromItem>& items,
                            const std::map<std::string, std::vector<std::string>>& on,
                            std::map<std::string, std::set<std::string>> deps)
{
    std::string out;
    std::set<std::string> placed;
    std::vector<const FromItem*> pending;
    // In standard SQL a comma binds looser than JOIN, so the ON of a later LEFT JOIN could not see
    // items standing before a comma. The dialect therefore picks the separator when outer joins
    // follow.
    const std::string comma = on.empty() ? std::string(", ") : d_.joinBeforeOuterJoins();
    for (const FromItem& it : items) {
        if (!on.count(it.alias)) {
            out += (out.empty() ? "" : comma) + it.source + (it.aliasText.empty() ? "" : " AS " + it.aliasText);
            placed.insert(it.alias);
        } else
            pending.push_back(&it);
    }
    // outerAlias() takes a written qualifier without comparing it with the items. An alias that
    // matches none must fail here, because the loops over the items would otherwise drop its
    // conditions without a word.
    for (const auto& entry : on) {
        const std::string& alias = entry.first;
        if (std::none_of(items.begin(), items.end(), [&](const FromItem& it) { return it.alias == alias; }))
            fail(904, "\"" + alias + "\": invalid identifier", text_);
    }
    // Each turn places one table or fails, so the loop ends. With A.X = B.X(+) and B.Y = C.Y(+), C
    // depends on B: B is placed first, then C, whatever their order in the list.
    while (!pending.empty()) {
        auto ready = std::find_if(pending.begin(), pending.end(), [&](const FromItem* it) {
            // A dependency holds a table back only while it is itself pending. The names were
            // gathered from anything written before a dot, so a schema, a package or an enclosing
            // query's alias may be among them and must not block.
            for (const std::string& d : deps[it->alias])
                if (!placed.count(d) && std::any_of(pending.begin(), pending.end(),
                                                    [&](const FromItem* p) { return p->alias == d; }))
                    return false;
            return true;
        });
        // Nothing is ready when the pending tables wait for each other, as in A.X = B.X(+) AND B.Y
        // = A.Y(+).
        if (ready == pending.end())
            fail(1416, "two tables cannot be outer-joined to each other", text_);
        // The pointer is taken out of the list before erase() below invalidates the iterator. It
        // points into the caller's items, which stay in place during the call.
        const FromItem* it = *ready;
        std::string cond;
        // The parentheses keep an OR inside one condition from splitting the AND chain.
        for (const std::string& c : on.at(it->alias))
            cond += (cond.empty() ? "" : " AND ") + std::string("(") + c + ")";
        out += " LEFT JOIN " + it->source + (it->aliasText.empty() ? "" : " AS " + it->aliasText) + " ON " + cond;
        placed.insert(it->alias);
        pending.erase(ready);
    }
    return out;
}

std::vector<Translator::FromItem> Translator::fromList(int b, int e, bool& explicitJoins)
{
    std::vector<FromItem> items;
    int i = b;
    // Holds the separator read last until the next item takes it, with its spaces included so that
    // core() can put the pieces together as they are.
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
            // Gathers the words before JOIN: LEFT OUTER JOIN gives " LEFT OUTER JOIN ", a plain
            // JOIN gives " JOIN ". The scan stops at the first token that is not a word, and if
            // that leaves it anywhere but at JOIN the statement fails with ORA-00905.
            while (i < e && t_[i].type == TokType::Word && t_[i].upper != "JOIN") {
                j += " " + t_[i].upper;
                ++i;
            }
            if (!word(i, e, "JOIN"))
                fail(905, "missing keyword", text_);
            ++i;
            join = j + " JOIN ";
            // Tells core() not to turn (+) conditions into LEFT JOINs: outerJoinedFrom() writes
            // its own joins and would lose the ones written here.
            explicitJoins = true;
            continue;
        }
        FromItem it;
        it.join = items.empty() ? "" : join;
        i = fromItem(i, e, it);
        // The item enters the current scope before its ON condition is translated, so the
        // condition finds this table there as well as those to its left.
        if (!scopes_.empty())
            scopes_.back().push_back(it);
        if (word(i, e, "ON")) {
            int s = i + 1;
            int k = s;
            while (k < e && t_[k].type != TokType::Comma
                   && !(t_[k].type == TokType::Word
                        && (t_[k].upper == "JOIN" || t_[k].upper == "LEFT" || t_[k].upper == "RIGHT"
                            || t_[k].upper == "INNER" || t_[k].upper == "FULL" || t_[k].upper == "CROSS"
                            || t_[k].upper == "NATURAL")))
                k = next(k);
            it.on = " ON " + expr(s, k);
            // These strings must match the text built from the join words above, spaces included.
            // A change in how that text is put together has to be made here too.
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
void Translator::rowsAlias(int i, int e, FromItem& it)
{
    // tableFunction() returns text that starts with a parenthesis only when the rows come from the
    // caller; a plain call starts with the routine's name. An alias the statement wrote is left
    // for fromItem() to read, so the item never gets two.
    if (it.source.front() == '(' && !(word(i, e, "AS") || (i < e && (t_[i].type == TokType::Quoted
                                        || (t_[i].type == TokType::Word && !fromStops().count(t_[i].upper))))))
        it.source += d_.derivedAlias(++derived_);
}

int Translator::fromItem(int i, int e, FromItem& it)
{
    if (t_[i].type == TokType::LParen) {
        const int close = match_[i];
        // A parenthesis in FROM must open a query, directly or through further parentheses. A
        // parenthesised table name or join such as (A JOIN B ON ...) is refused.
        if (!(word(i + 1, close, "SELECT") || word(i + 1, close, "WITH") || t_[i + 1].type == TokType::LParen))
            fail(903, "invalid table name", text_);
        it.source = "(" + query(i + 1, close, false) + ")";
        // query() leaves its column list in these members, and the next query translated
        // overwrites them, so they are copied right after the call.
        it.derived = {lastSelectColumns_, lastSelectKnown_, lastSelectStarTables_};
        it.ordered = findTop(i + 1, close, "ORDER", "BY") < close;
        it.grouped = groupedRows(i + 1, close);
        i = close + 1;
        if (!(word(i, e, "AS") || (i < e && (t_[i].type == TokType::Quoted
                                             || (t_[i].type == TokType::Word && !fromStops().count(t_[i].upper)))))) {
            // The made-up alias is kept on its own as well as at the end of the source, because
            // the ROWNUM rewrite in core() has to cut it off again and reuse the name.
            it.generatedAlias = d_.derivedAlias(++derived_);
            it.source += it.generatedAlias;
        }
    } else if (word(i, e, "TABLE") && i + 1 < e && t_[i + 1].type == TokType::LParen) {
        const int close = match_[i + 1];
        int k = i + 2;
        std::vector<std::string> parts;
        k = dottedName(k, close, parts);
        // Inside TABLE(...) the routine name must be followed by its own parenthesis, even when it
        // takes no arguments.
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
            // tableName() clears the default alias for a WITH query and sets it for tables, views
            // and dictionary views. An empty alias is thus the sign that the columns are not the
            // catalog's but those query() stored for the WITH name.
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
        // The source is the name the engine knows, which is not the one the statement uses. FROM
        // EMP therefore becomes the engine's name with AS "EMP", so that EMP.ID elsewhere still
        // finds it.
        it.aliasText = quoteIdent(it.alias);
    }
    return i;
}

// The link after '@' at i: a name, dotted when it carries a domain ("PLANTA2.WORLD").
// Returns the index after it.
int Translator::linkName(int i, int e, std::string& link) const
{
    std::vector<std::string> parts;
    const int k = dottedName(i + 1, e, parts);
    if (parts.empty())
        fail(2019, "connection description for remote database not found", text_);
    link = joinParts(parts);
    return k;
}

// The attached file behind a link, for table names; ORA-02019 when it is not configured.
std::string Translator::linkPrefix(const std::string& link) const
{
    // A missing callback and an empty answer both mean the link is not configured.
    const std::string a = cat_.linkAlias ? cat_.linkAlias(link) : std::string();
    if (a.empty())
        fail(2019, "connection description for remote database not found", text_);
    return a + ".";
}

// Reads name(.name)* from i; returns the index after it. Parts are upper case.
int Translator::dottedName(int i, int e, std::vector<std::string>& parts) const
{
    // A dot is consumed only when a name follows it: A.B stops after B, while T.* stops at the
    // dot. Names are appended to whatever the caller's vector holds, and a start that is no name
    // adds nothing and returns i unchanged.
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

std::string Translator::tableName(const std::vector<std::string>& parts, const std::string& link, bool& base,
                      std::string* defaultAlias)
{
    // The early returns below leave this false, so WITH queries and dictionary views do not count
    // as base tables and get no rowid treatment. The list of parts must not be empty.
    base = false;
    if (parts.size() > 2)
        fail(903, "invalid table name", text_);
    const std::string& name = parts.back();
    if (defaultAlias)
        *defaultAlias = name;
    if (parts.size() == 1) {
        // A WITH name hides a dictionary view or a table of the same name, but only when it is
        // written without a schema.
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
    // A link written in the statement wins over the catalog's default link. With neither, the name
    // is local.
    const std::string& through = link.empty() ? cat_.defaultLink : link;
    const std::string prefix = through.empty() ? std::string() : linkPrefix(through);
    std::string mangled;
    if (parts.size() == 2)
        mangled = mangle(parts[0], name);
    else {
        mangled = mangle(cat_.user, name);
        // The user's own schema comes first. The fixed fallback schema is taken only when the
        // user's lacks the table and the fallback has it; if neither does, the user's name stays
        // in the text.
        if (through.empty() && cat_.tableExists && !cat_.tableExists(mangled)
            && cat_.tableExists(mangle("TALVO", name)))
            mangled = mangle("TALVO", name);
    }
    // Without an isView callback each local name that gets here counts as a base table. A name
    // reached through a link does not.
    base = through.empty() && !(cat_.isView && cat_.isView(mangled));
    return prefix + quoteIdent(mangled);
}

std::string Translator::tableFunction(const std::vector<std::string>& parts, int lp)
{
    std::string q = joinParts(parts);
    // The name is tried as written first, then in the qualified form the catalog offers. Both must
    // be confirmed as table routines.
    std::string resolved = cat_.tableRoutineExists && cat_.tableRoutineExists(q) ? q : std::string();
    if (resolved.empty() && cat_.routineQualified) {
        std::string r = cat_.routineQualified(q);
        if (!r.empty() && cat_.tableRoutineExists && cat_.tableRoutineExists(r))
            resolved = r;
    }
    if (resolved.empty())
        fail(904, "\"" + q + "\": invalid identifier", text_);
    // run() sets the statement's kind before it translates the query, and this test relies on that
    // order. An INSERT or UPDATE keeps the plain call.
    if (d_.clientCalls() && cat_.tableRoutineColumns && out_.kind == Kind::Query) {
        // its rows come from the caller, one array of values per column
        std::vector<std::pair<int, int>> ranges;
        const std::string args = routineArgs(resolved, lp + 1, match_[lp], &ranges);
        ClientCall call{resolved, "", {}, nextClientParameter()};
        bool known = true;
        // Stops at the first argument the caller could not be given. The text then falls back to
        // the ordinary call, and nothing has been added to the client calls yet.
        for (size_t a = 0; known && a < ranges.size(); ++a) {
            ClientArg arg;
            known = clientArg(ranges[a], arg);
            call.args.push_back(arg);
        }
        const std::vector<std::string> columns = cat_.tableRoutineColumns(resolved);
        if (known && !columns.empty()) {
            // A call takes one parameter per column: three columns starting at parameter 4 give
            // ?4, ?5, ?6. The count must be set before the call is stored, since
            // nextClientParameter() adds it up for the next one.
            call.columns = int(columns.size());
            std::string values, names;
            for (int c = 0; c < call.columns; ++c) {
                values += (c ? ", ?" : "?") + std::to_string(call.parameter + c);
                names += (c ? ", " : "") + quoteIdent(columns[size_t(c)]);
            }
            out_.clientCalls.push_back(call);
            return "(SELECT * FROM unnest(" + values + ") AS \"T$ROWS\"(" + names + "))";
        }
        return quoteIdent(resolved) + "(" + args + ")";
    }
    const std::string args = expr(lp + 1, match_[lp]);
    return quoteIdent(resolved) + "(" + args + ")";
}

// The first parameter free for a call the caller evaluates.
int Translator::nextClientParameter() const
{
    // Counts on from the statement's own parameters. With 2 of those, a call without columns (1
    // place) and a call with 3 columns, n reaches 6 and the next free number is 7. It changes
    // nothing: two requests without a stored call between them get the same number.
    int n = parameters_;
    for (const ClientCall& c : out_.clientCalls)
        n += std::max(c.columns, 1);
    return n + 1;
}

std::string Translator::joinParts(const std::vector<std::string>& parts)
{
    std::string q;
    for (const auto& p : parts)
        q += (q.empty() ? "" : ".") + p;
    return q;
}

std::string Translator::identList(int b, int e)
{
    std::string out;
    for (auto [ib, ie] : splitCommas(b, e)) {
        if (ib >= ie)
            fail(904, "invalid identifier", text_);
        // Keeps the last token of each entry, so a qualified T.ID comes out as ID alone.
        out += (out.empty() ? "" : ", ") + ident(t_[ie - 1]);
    }
    return out;
}

} // namespace talvo::oracle::sql
