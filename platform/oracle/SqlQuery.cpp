// The rewriter's entry: the statement's dispatch, query blocks and compound queries,
// select lists, ORDER BY and ROWNUM limits.

#include "platform/oracle/SqlTranslator.h"

#include <algorithm>
#include <cstdlib>
#include <string>

namespace talvo::oracle::sql {

// Prepares what the rewriting methods take for granted: the partner of each parenthesis, the
// quoted names and how often each sequence is used. ROWNUM slots are numbered from the catalog's
// first free one, so several statements can share one numbering.
Translator::Translator(std::vector<Token> tokens, const Catalog& catalog, std::string text)
    : t_(std::move(tokens)), cat_(catalog), d_(catalog.dialect ? *catalog.dialect : sqliteDialect()),
      text_(std::move(text)), nextSlot_(catalog.firstRownumSlot)
{
    // Holds for each parenthesis the index of its partner, in both directions, and -1 for other
    // tokens. As the constructor fails on an unbalanced statement, later code may use the partner
    // of a parenthesis without testing it.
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
    if (d_.clientCalls())
        numberParameters();
    // How often each sequence is named: a row takes one NEXTVAL however many times
    // it names the sequence, and its CURRVAL is that value too.
    for (int i = 2; i < int(t_.size()); ++i) {
        // NEXTVAL and CURRVAL count as sequence uses only after a dot. A column that happens to
        // carry one of these names without a qualifier is passed over.
        if (t_[i].type != TokType::Word || (t_[i].upper != "NEXTVAL" && t_[i].upper != "CURRVAL")
            || !isOp(i - 1, int(t_.size()), "."))
            continue;
        std::string name;
        // Walks left in steps of two, from name to name over the dots. For HR.SEQ.NEXTVAL it takes
        // SEQ, then puts HR in front, which gives HR.SEQ.
        for (int k = i - 2; k >= 0 && (t_[k].type == TokType::Word || t_[k].type == TokType::Quoted); k -= 2) {
            name = t_[k].upper + (name.empty() ? "" : "." + name);
            if (k < 2 || !isOp(k - 1, int(t_.size()), "."))
                break;
        }
        // The link becomes part of the key, so SEQ and SEQ@REMOTE are counted as two sequences.
        if (isOp(i + 1, int(t_.size()), "@")) {
            std::vector<std::string> link;
            dottedName(i + 2, int(t_.size()), link);
            name += "@" + joinParts(link);
        }
        // Both words add to the count, while next records that at least one of them was NEXTVAL. A
        // statement with CURRVAL alone leaves it false.
        SequenceUse& use = sequences_[name];
        ++use.names;
        use.next = use.next || t_[i].upper == "NEXTVAL";
    }
}

void Translator::addStatements(std::vector<std::string> statements)
{
    // Appends after whatever the translation already holds, in the given order.
    for (std::string& st : statements)
        out_.sql.push_back(std::move(st));
}

Translation Translator::run()
{
    int e = int(t_.size());
    // Semicolons at the end are cut off by moving the bound; the tokens remain. One before the
    // bound would mean a second statement and gives ORA-00911.
    while (e > 0 && t_[e - 1].type == TokType::Semicolon)
        --e;
    if (e == 0)
        fail(900, "invalid SQL statement", text_);
    for (int i = 0; i < e; ++i)
        if (t_[i].type == TokType::Semicolon)
            fail(911, "invalid character", text_);
    const std::string& w = t_[0].upper;
    std::string sql;
    if (w == "SELECT" || w == "WITH" || t_[0].type == TokType::LParen) {
        // The kind must be set before the query is translated, because tableFunction() reads it to
        // decide whether the caller may supply the rows.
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
        // A plain rollback would undo the whole transaction, far more than a savepoint asks for,
        // so this form is refused and not run as one.
        if (e > 1 && t_[1].upper == "TO")
            fail(900, "invalid SQL statement: ROLLBACK TO SAVEPOINT is not supported", text_);
        out_.kind = Kind::Rollback;
    } else if (w == "LOCK") {
        lock(0, e);
        return out_;
    } else if (w == "CREATE" || w == "DROP" || w == "TRUNCATE" || w == "ALTER") {
        // ALTER SESSION has to be caught before ddl(), which takes the other ALTER statements.
        // These branches return at once, so what they produce has to be in the result already.
        if (w == "ALTER" && e > 1 && t_[1].upper == "SESSION") {
            alterSession(2, e);
            return out_;
        }
        ddl(0, e);
        return out_;
    } else if (w == "COMMENT" || w == "GRANT" || w == "REVOKE" || w == "ANALYZE"
               || (w == "SET" && e > 1 && t_[1].upper == "TRANSACTION")) {
        // Accepted without an error but with no SQL to run.
        out_.kind = Kind::Noop;
        return out_;
    } else {
        fail(900, "invalid SQL statement", text_);
    }
    // COMMIT and ROLLBACK arrive here with empty text: the caller learns from the kind what to do.
    if (!sql.empty())
        out_.sql.push_back(sql);
    // Reports how many slots were used, not the last number: a first slot of 4 and a next one of 6
    // give 2.
    out_.rownumSlots = nextSlot_ - cat_.firstRownumSlot;
    return out_;
}

// Translates a query with its WITH list, if it has one. `top` marks the statement's outermost
// query, which alone fixes the result's column types and names, may draw from a sequence outside
// an INSERT and may carry FOR UPDATE.
std::string Translator::query(int b, int e, bool top)
{
    if (b >= e)
        fail(936, "missing expression", text_);
    std::string prefix;
    if (word(b, e, "WITH")) {
        int i = b + 1;
        // Opens a level of WITH names that tableName() searches. It has to stay until the body is
        // translated, for the body is what reads those names.
        cte_.emplace_back();
        prefix = "WITH ";
        while (i < e) {
            if (t_[i].type != TokType::Word && t_[i].type != TokType::Quoted)
                fail(900, "invalid SQL statement", text_);
            // The name is registered before its own query is translated, so a query that refers to
            // itself finds the WITH name and not a table.
            cte_.back().insert(t_[i].upper);
            const std::string cteName = t_[i].upper;
            prefix += ident(t_[i]);
            ++i;
            std::vector<std::string> renamed;
            if (i < e && t_[i].type == TokType::LParen) {
                prefix += " (" + identList(i + 1, match_[i]) + ")";
                for (auto [cb, ce] : splitCommas(i + 1, match_[i]))
                    renamed.push_back(ce > cb ? t_[ce - 1].upper : std::string());
                i = match_[i] + 1;
            }
            if (!word(i, e, "AS") || i + 1 >= e || t_[i + 1].type != TokType::LParen)
                fail(905, "missing keyword", text_);
            const int lp = i + 1;
            prefix += " AS (" + query(lp + 1, match_[lp], false) + ")";
            // Copied straight after query(), before the next WITH entry overwrites the members.
            Derived d{lastSelectColumns_, lastSelectKnown_};
            // WITH X (A, B) AS ... renames the columns by position and keeps their types: columns
            // ID and NAME become A and B. When the two counts differ the columns are treated as
            // unknown.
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
        // Closed only now that the body is done; a query translated after this one must not see
        // these names.
        cte_.pop_back();
        return prefix + " " + body;
    }
    return compound(b, e, top);
}

// Cuts the query at its set operators, translates each member in turn and joins the texts with the
// target's operators. A query without an operator passes through as a single member.
std::string Translator::compound(int b, int e, bool top)
{
    std::vector<std::pair<int, int>> members;
    std::vector<std::string> ops;
    int s = b;
    // Moves on with next() so that a UNION inside a parenthesised subquery does not split the
    // outer query.
    for (int i = b; i < e; i = next(i)) {
        std::string op;
        int skip = 1;
        if (word(i, e, "UNION")) {
            op = word(i + 1, e, "ALL") ? "UNION ALL" : "UNION";
            skip = op == "UNION ALL" ? 2 : 1;
        } else if (word(i, e, "MINUS") || word(i, e, "EXCEPT"))
            op = "EXCEPT";
        else if (word(i, e, "INTERSECT"))
            op = "INTERSECT";
        if (op.empty())
            continue;
        members.push_back({s, i});
        ops.push_back(op);
        // With UNION at 7 and ALL at 8, the member ends at 7 and the next one starts at 9. i is
        // left on 8, the operator's last word, and the loop's step takes it to 9.
        s = i + skip;
        i += skip - 1;
    }
    members.push_back({s, e});
    const bool isCompound = members.size() > 1;
    // the members of an INSERT's query: its column types, and NEXTVAL allowed
    const bool ofInsert = b == insertQueryAt_;
    // The column types are taken, and the mark below is cleared, on first use. Queries nested in
    // the INSERT's query are then not mistaken for it.
    const std::vector<std::string> insertTypes = ofInsert ? std::move(insertTypes_) : std::vector<std::string>{};
    if (ofInsert)
        insertQueryAt_ = -1;
    std::string out;
    std::vector<std::pair<std::string, ValueType>> firstColumns;
    bool firstKnown = false;
    std::vector<std::string> firstStarTables;
    ValueType firstType;
    for (size_t m = 0; m < members.size(); ++m) {
        auto [mb, me] = members[m];
        if (m > 0)
            out += " " + ops[m - 1] + " ";
        // Applies when one pair of parentheses spans the whole member. SQLite takes no
        // parenthesised member in a compound, so it becomes a SELECT from a subquery; a query that
        // stands alone just loses its parentheses and stays the top one.
        if (mb < me && t_[mb].type == TokType::LParen && match_[mb] == me - 1) {
            std::string inner = query(mb + 1, me - 1, top && !isCompound);
            out += isCompound ? "SELECT * FROM (" + inner + ")" + d_.derivedAlias(++derived_) : inner;
        } else if (mb < me && t_[mb].type == TokType::LParen && isCompound) {
            // "(select ...) order by 1" as the last member
            const int close = match_[mb];
            out += "SELECT * FROM (" + query(mb + 1, close, false) + ")" + d_.derivedAlias(++derived_) + " "
                + orderBy(close + 1, me, true);
        } else if (word(mb, me, "SELECT")) {
            // Set anew for each member because core() takes and clears both values as it starts.
            insertMember_ = ofInsert;
            memberTypes_ = insertTypes;
            out += core(mb, me, top, isCompound, m + 1 == members.size());
        } else {
            fail(928, "missing SELECT keyword", text_);
        }
        // Members are compared with the first one, and only where both column lists are known.
        if (m > 0 && firstKnown && lastSelectKnown_)
            sameKinds(firstColumns, lastSelectColumns_);
        if (m == 0) {
            firstColumns = lastSelectColumns_;
            firstKnown = lastSelectKnown_;
            firstStarTables = lastSelectStarTables_;
            firstType = lastSelectType_;
        }
    }
    // The later members have overwritten these. A compound's columns take their names and types
    // from its first member, so the first member's values are put back for the enclosing query.
    lastSelectColumns_ = firstColumns;
    lastSelectKnown_ = firstKnown;
    lastSelectStarTables_ = firstStarTables;
    lastSelectType_ = firstType;
    return out;
}

// The members of UNION, INTERSECT and MINUS give each column one kind: a text where
// another gives a number or a date is ORA-01790, as Oracle has it, on every target.
void Translator::sameKinds(const std::vector<std::pair<std::string, ValueType>>& first,
               const std::vector<std::pair<std::string, ValueType>>& other) const
{
    // All numeric kinds count as one, so an integer beside a decimal is accepted. An unknown kind
    // agrees with anything, and columns beyond the shorter list are not compared.
    auto group = [](ValueKind k) { return numeric(k) ? ValueKind::Number : k; };
    for (size_t k = 0; k < first.size() && k < other.size(); ++k) {
        const ValueKind a = group(first[k].second.kind), b = group(other[k].second.kind);
        if (a != ValueKind::Unknown && b != ValueKind::Unknown && a != b)
            fail(1790, "expression must have same datatype as corresponding expression", text_);
    }
}

// Translates one SELECT block. It finds the clauses, translates FROM first so that the other parts
// can look up its tables, then WHERE and the select list, and puts the text together last, because
// ROWNUM bounds, (+) conditions and joined routine sets change its shape.
std::string Translator::core(int b, int e, bool top, bool inCompound, bool lastMember)
{
    // Taken and cleared before anything else is translated; otherwise the subqueries of this block
    // would pass for members of the INSERT's query.
    const bool insertMember = std::exchange(insertMember_, false);
    const std::vector<std::string> memberTypes = std::exchange(memberTypes_, {});
    int i = b + 1;
    std::string distinct;
    if (word(i, e, "DISTINCT") || word(i, e, "UNIQUE")) {
        distinct = "DISTINCT ";
        ++i;
    } else if (word(i, e, "ALL"))
        ++i;
    const int fromPos = findTop(i, e, "FROM");
    // The search starts at FROM and sees only this level. A clause that is missing gives e, which
    // is why the tests below read "position < e".
    auto clause = [&](const char* w, const char* w2) { return findTop(fromPos, e, w, w2); };
    const int wherePos = clause("WHERE", nullptr);
    const int groupPos = clause("GROUP", "BY");
    const int havingPos = clause("HAVING", nullptr);
    const int orderPos = clause("ORDER", "BY");
    const int forPos = clause("FOR", "UPDATE");
    if (clause("CONNECT", "BY") < e || clause("START", "WITH") < e)
        fail(900, "invalid SQL statement: CONNECT BY is not supported by the embedded database", text_);
    // A clause ends where the nearest following one starts, whatever their order. With WHERE at
    // 10, GROUP BY at 20 and ORDER BY at 30, endOf(10) is 20, endOf(20) is 30 and endOf(30) is e.
    auto endOf = [&](int pos) {
        int best = e;
        for (int p : {wherePos, groupPos, havingPos, orderPos, forPos})
            if (p > pos && p < best)
                best = p;
        return best;
    };
    // Must stand before fromList(), which adds each item to the innermost scope.
    ScopeGuard scope(scopes_);
    SetJoins::Level setLevel(sets_);

    // FROM items
    std::vector<FromItem> items;
    bool explicitJoins = false;
    if (fromPos < e)
        items = fromList(fromPos + 1, endOf(fromPos), explicitJoins);

    checkGrouping(i, fromPos, wherePos, groupPos, havingPos, orderPos, endOf, !distinct.empty(), inCompound, e);
    // Worked out early because it can refuse the statement. The text is put at the very end of the
    // block, after ORDER BY and any limit.
    const std::string rowLock = forPos < e
        ? forUpdate(forPos, e, items, top, inCompound || !distinct.empty() || groupPos < e || havingPos < e
                        || hasAggregate(i, fromPos))
        : std::string();
    // a sequence is drawn in the statement's own query (or an INSERT's), never in a subquery
    if (!top && !insertMember && hasSequenceValue(i, fromPos))
        fail(2287, "sequence number not allowed here", text_);

    // WHERE: pull out ROWNUM limits and (+) join conditions
    std::vector<std::string> whereTerms;
    std::string limit;
    std::map<std::string, std::vector<std::string>> outerOn;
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
        // Looks at every token of the clause, nested ones too. A ROWNUM inside a subquery can thus
        // also rule out the joined form; the routine is then not joined as a set, which costs no
        // correctness.
        for (int k = wherePos + 1; k < we; ++k)
            counted = counted || word(k, we, "ROWNUM");
        const bool setsInWhere = wholeRows
            && !(counted && items.size() == 1 && (orderPos < e || hasAnalytic(i, fromPos)));
        for (auto [tb, te] : splitAnd(wherePos + 1, we)) {
            if (tb >= te)
                fail(936, "missing expression", text_);
            // The first condition that can be written as a limit leaves the WHERE. Any later
            // ROWNUM condition is translated like other terms.
            if (limit.empty()) {
                std::string l = rownumLimit(tb, te);
                if (!l.empty()) {
                    limit = l;
                    continue;
                }
            }
            // A (+) condition has to move into the ON of a LEFT JOIN: left in WHERE it would drop
            // the very rows the outer join adds.
            if (!explicitJoins && hasOuterMark(tb, te)) {
                std::string alias = outerAlias(tb, te, items);
                outerOn[alias].push_back(expr(tb, te));
                // Collects what stands before a dot, apart from the marked alias. For E.DEPT_ID =
                // D.ID(+) the alias is D and its dependency E, so E is placed before D.
                for (int k = tb; k + 1 < te; ++k)
                    if ((t_[k].type == TokType::Word || t_[k].type == TokType::Quoted) && isOp(k + 1, te, ".")
                        && t_[k].upper != alias)
                        outerDeps[alias].insert(t_[k].upper);
                continue;
            }
            // Open just for this one term, so that calls within ROWNUM bounds and (+) conditions
            // are not collected as joined sets.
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
        // a bare NULL of an INSERT's member takes its column's type: the engine would make
        // a column of NULLs only a text
        if (const std::size_t k = itemsText.size() - 1;
            k < memberTypes.size() && !memberTypes[k].empty() && se - sb == 1 && word(sb, se, "NULL"))
            itemsText.back() = "CAST(NULL AS " + memberTypes[k] + ")";
        // True when the first asterisk is also the last character. T.* passes; in COUNT(*) the
        // asterisk is at 6 and the last character at 7, so it is an ordinary column, as is a
        // product.
        const bool star = itemsText.back().find('*') == itemsText.back().size() - 1;
        typed = typed && !star;
        types.push_back(type);
        names.push_back(name);
        if (!star) {
            outerColumns.push_back({name, type});
            continue;
        }
        const FromItem* source = nullptr;
        // Three tokens are alias, dot and asterisk. A bare asterisk finds no source here and
        // leaves the block's columns unknown.
        if (se - sb == 3 && (t_[sb].type == TokType::Word || t_[sb].type == TokType::Quoted))
            for (const FromItem& it : items)
                if (it.alias == t_[sb].upper)
                    source = &it;
        if (source && source->derived.known)
            outerColumns.insert(outerColumns.end(), source->derived.columns.begin(), source->derived.columns.end());
        else if (source && source->columnsKnown && source->derived.starTables.empty())
            starTables.push_back(source->source);
        else
            outerTyped = false;
    }
    // The type of a block with a single column, for use as a scalar subquery. These members are
    // filled after the list because subqueries in the list write to them too.
    lastSelectType_ = types.size() == 1 ? types.front() : ValueType{};
    lastSelectColumns_.clear();
    lastSelectStarTables_.clear();
    lastSelectKnown_ = outerTyped && starTables.empty();
    if (outerTyped) {
        lastSelectColumns_ = std::move(outerColumns);
        lastSelectStarTables_ = std::move(starTables);
    }
    // The first block translated at the top level fixes the result's types, so a compound takes
    // those of its first member. With a star in the list the positions are uncertain and no types
    // are given.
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
    // outerJoinedFrom() ignores the written separators. That loses nothing, because (+) conditions
    // are collected only when the statement has no JOIN words.
    if (!outerOn.empty())
        from = outerJoinedFrom(items, outerOn, outerDeps);
    else
        for (const FromItem& it : items)
            from += (sets.empty() || it.join != ", " ? it.join : std::string(" CROSS JOIN ")) + it.source
                + (it.aliasText.empty() ? "" : " AS " + it.aliasText) + it.on;
    from += sets;

    std::string where;
    for (size_t k = 0; k < whereTerms.size(); ++k)
        where += (k ? " AND " : "") + std::string("(") + whereTerms[k] + ")";

    std::string tail;
    if (groupPos < e)
        tail += " GROUP BY " + expr(groupPos + 2, endOf(groupPos));
    if (havingPos < e)
        tail += " HAVING " + expr(havingPos + 1, endOf(havingPos));
    std::string order;
    // The (+) conditions go along because a column of an outer-joined table can be NULL even where
    // the table itself forbids it.
    if (orderPos < e)
        order = " " + orderBy(orderPos, endOf(orderPos), inCompound || !distinct.empty(), &outerOn);
    // A ROWNUM counter in the select list must run once per row, before any sort:
    // the dialect's fence keeps the engine from flattening the query or pushing outer terms into it
    const bool counted = nextSlot_ != slotsBefore;

    // aggregates of the groups' aggregates (MAX(COUNT(*)) ... GROUP BY): one row over the groups
    if (groupPos < e && limit.empty() && nestedAggregate(i, fromPos)) {
        // SELECT MAX(COUNT(*)) FROM T GROUP BY D becomes an inner query giving COUNT(*) AS "N$1"
        // for each D and an outer MAX over "N$1".
        std::string inner, outer;
        bool fits = true;
        for (size_t k = 0; k < selectItems.size() && fits; ++k) {
            const auto [sb, se] = selectItems[k];
            const int xe = selectExpressionEnd(sb, se);
            // The item must be one call from its first token to its last, with an aggregate as its
            // argument and no deeper nesting. MAX(COUNT(*)) fits; MAX(COUNT(*)) + 1 does not, and
            // then the whole block keeps its ordinary form.
            fits = sb + 1 < xe && t_[sb].type == TokType::Word && t_[sb + 1].type == TokType::LParen
                && match_[sb + 1] == xe - 1 && nestedAggregate(sb, xe) && !nestedAggregate(sb + 2, xe - 1);
            if (!fits)
                break;
            const std::string column = quoteIdent("N$" + std::to_string(k + 1));
            inner += (k ? ", " : "") + expr(sb + 2, xe - 1) + " AS " + column;
            outer += (k ? ", " : "") + d_.builtin(t_[sb].text, t_[sb].upper, column) + " AS "
                + (xe < se ? ident(t_[se - 1]) : quoteIdent(names[k]));
        }
        if (fits) {
            // ORDER BY is left out, as the outer query gives a single row.
            const std::string s = "SELECT " + outer + " FROM (SELECT " + inner + (from.empty() ? "" : " FROM " + from)
                + (where.empty() ? "" : " WHERE " + where) + tail + ")" + d_.derivedAlias(++derived_);
            return inCompound ? "SELECT * FROM (" + s + ")" + d_.derivedAlias(++derived_) : s;
        }
    }
    if (!limit.empty()) {
        // analytic functions are computed over the rows the limit keeps, so it goes first
        const bool simple = !aggregate && groupPos == e && havingPos == e && distinct.empty() && orderPos == e
            && !hasAnalytic(i, fromPos);
        // With nothing sorted, grouped or computed over the rows afterwards, the limit can simply
        // follow the WHERE. Within a compound it needs a subquery of its own, or it would cut the
        // combined rows.
        if (simple) {
            std::string s = "SELECT " + list + (from.empty() ? "" : " FROM " + from)
                + (where.empty() ? "" : " WHERE " + where) + d_.limit(limit);
            return inCompound ? "SELECT * FROM (" + s + ")" + d_.derivedAlias(++derived_) : s + rowLock;
        }
        // One table: the limit and the WHERE go into a subquery that takes the table's place and
        // alias. ROWNUM <= 5 with ORDER BY NAME thus picks five rows first and sorts those five,
        // where a limit after the sort would pick the first five names.
        if (items.size() == 1 && outerOn.empty()) {
            const FromItem& it = items.front();
            std::string source = it.source, a = it.aliasText;
            // a subquery the dialect named keeps its name
            const std::string& named = it.generatedAlias;
            // The source still ends with the alias added by fromItem(). It is cut off and its
            // quoted name kept, because the rewritten source gets that name again and other parts
            // of the statement may depend on it.
            if (a.empty() && !named.empty() && source.size() > named.size()
                && source.compare(source.size() - named.size(), named.size(), named) == 0) {
                source.erase(source.size() - named.size());
                a = named.substr(named.find('"'));
            }
            if (a.empty())
                a = "\"T$RN\"";
            // it.ordered comes from the tokens and says that the subquery sorts at its own level;
            // the text search then makes sure that no LIMIT follows that sort. Both rely on the
            // keywords being written with single spaces around them.
            const auto lastOrder = source.rfind(" ORDER BY ");
            const bool ownOrder = it.ordered && source.back() == ')' && lastOrder != std::string::npos
                && source.find(" LIMIT ", lastOrder) == std::string::npos;
            if (ownOrder && where.empty()) {
                // the first rows of the subquery's own order: the limit goes beside its ORDER BY,
                // which an enclosing query would not keep
                from = source.substr(0, source.size() - 1) + d_.limit(limit) + ") AS " + a + sets;
            } else if (ownOrder) {
                // the rows of its order that pass the outer condition: fenced, the subquery keeps
                // its ORDER BY; with an OFFSET the limit is never merged into the outer sort
                from = "(SELECT * FROM " + source.substr(0, source.size() - 1) + " " + d_.unflattened() + ") AS " + a
                    + " WHERE " + where + d_.limit(limit) + " OFFSET 0) AS " + a + sets;
            } else {
                // ORDER BY rowid: the rows Oracle's heap scan would meet first, and
                // no flattening that would move the limit after the outer sort
                from = "(SELECT * FROM " + source + " AS " + a + (where.empty() ? "" : " WHERE " + where)
                    + (it.base ? " ORDER BY " + a + "." + d_.rowid() : std::string()) + d_.limit(limit) + ") AS " + a
                    + sets;
            }
            where.clear();
        } else {
            bool allBase = true;
            std::string keys;
            for (const FromItem& it : items) {
                // The row identities work only if each item is a base table with an alias to
                // qualify its rowid. One view or subquery among them is enough for the other
                // branch.
                allBase = allBase && it.base && !it.aliasText.empty();
                keys += (keys.empty() ? "" : ", ") + it.aliasText + "." + d_.rowid();
            }
            if (allBase) {
                // Several tables keep their places and aliases; the limit goes into a subquery
                // that picks row combinations. For A and B the test reads (A.rowid, B.rowid) IN
                // (SELECT A.rowid, B.rowid ... LIMIT n), with "rowid" as the dialect spells it.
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
    // An order text that holds a LIMIT got it from the branch above and is left as it is.
    if (counted && order.find(" LIMIT ") == std::string::npos)
        order += " " + d_.unflattened();
    // An ORDER BY written directly after the last member sorts the whole compound, while before a
    // set operator it is not allowed. Earlier members with an order therefore become subqueries,
    // as do counted ones.
    if (inCompound && ((!lastMember && !order.empty()) || counted))
        return "SELECT * FROM (" + s + order + ")" + d_.derivedAlias(++derived_);
    return s + order + rowLock;
}

// FOR UPDATE [OF column, ...] [NOWAIT | WAIT n | SKIP LOCKED] of a top-level query: the
// rows locked as Oracle locks them where the engine locks rows, the write lock otherwise.
// `grouped`: the rows are not one table's (DISTINCT, GROUP BY, aggregates, set operators).
std::string Translator::forUpdate(int b, int e, const std::vector<FromItem>& items, bool top, bool grouped)
{
    if (!top)
        fail(907, "missing right parenthesis", text_);
    if (grouped)
        fail(1786, "FOR UPDATE of this query expression is not allowed", text_);
    // rows of a view that are not one table's cannot be locked through it
    auto ofView = [&](const FromItem& it) {
        // True for a subquery whose rows are grouped, or for a view the catalog reports as
        // grouped. The view's name is the source without its quotes, so a source in any other form
        // is not asked about.
        if (it.grouped)
            return true;
        const std::string& s = it.source;
        return !it.base && it.columnsKnown && cat_.viewGrouped && s.size() > 2 && s.front() == '"' && s.back() == '"'
            && cat_.viewGrouped(s.substr(1, s.size() - 2));
    };
    auto refuse = [&] { fail(2014, "cannot select FOR UPDATE from view with DISTINCT, GROUP BY, etc.", text_); };
    int i = b + 2;
    std::vector<std::string> of;
    if (word(i, e, "OF")) {
        // The OF list runs up to the first wait option or the end of the clause.
        int end = i + 1;
        while (end < e && !word(end, e, "NOWAIT") && !word(end, e, "WAIT") && !word(end, e, "SKIP"))
            ++end;
        for (auto [cb, ce] : splitCommas(i + 1, end)) {
            std::vector<std::string> parts;
            if (cb >= ce || dottedName(cb, ce, parts) != ce || parts.empty())
                fail(904, "invalid identifier", text_);
            // A bare column belongs to the one table if there is just one. A qualified one is
            // matched by the part before the column: in HR.EMP.SAL that is EMP.
            const FromItem* owner = items.size() == 1 && parts.size() == 1 ? &items.front() : nullptr;
            for (const FromItem& it : items)
                if (parts.size() > 1 && it.alias == parts[parts.size() - 2])
                    owner = &it;
            if (parts.size() > 1 && !owner)
                fail(904, "invalid identifier", text_);
            // a column of the rows read, never an alias of the select list
            bool found = false, unknown = false;
            // A table whose columns cannot be looked up makes the answer uncertain, so ORA-00904
            // is raised only when every table asked could be checked and none has the column.
            for (const FromItem& it : items) {
                if (owner && &it != owner)
                    continue;
                std::string decl;
                if (it.derived.known)
                    found = found || it.derived.find(parts.back());
                else if (it.columnsKnown && cat_.columnType)
                    found = found || cat_.columnType(it.source, parts.back(), decl);
                else
                    unknown = true;
            }
            if (!found && !unknown)
                fail(904, "\"" + parts.back() + "\": invalid identifier", text_);
            // a bare column among several tables: all of them locked
            if (!owner) {
                for (const FromItem& it : items)
                    if (ofView(it))
                        refuse();
                // An empty list stands for all tables. Names gathered so far are dropped and the
                // rest of the list is not read, since nothing in it could add to that.
                of.clear();
                break;
            }
            if (ofView(*owner))
                refuse();
            const std::string name = owner->aliasText.empty() ? quoted(owner->alias, '"') : owner->aliasText;
            // Two columns of one table name it once.
            if (std::find(of.begin(), of.end(), name) == of.end())
                of.push_back(name);
        }
        i = end;
    } else {
        for (const FromItem& it : items)
            if (ofView(it))
                refuse();
    }
    std::string wait;
    // -1 means that no time was given and also stays for SKIP LOCKED; 0 means do not wait; a
    // positive number is the seconds of WAIT n.
    out_.lockWaitSeconds = -1;
    if (word(i, e, "NOWAIT")) {
        wait = "NOWAIT";
        out_.lockWaitSeconds = 0;
        ++i;
    } else if (word(i, e, "WAIT")) {
        if (i + 1 >= e || t_[i + 1].type != TokType::Number)
            fail(933, "SQL command not properly ended", text_);
        out_.lockWaitSeconds = std::max(0, std::atoi(t_[i + 1].text.c_str()));
        // WAIT 0 is the same as NOWAIT. For WAIT 5 the lock text stays empty and the 5 travels in
        // lockWaitSeconds for the caller to apply.
        wait = out_.lockWaitSeconds == 0 ? "NOWAIT" : "";
        i += 2;
    } else if (word(i, e, "SKIP") && word(i + 1, e, "LOCKED")) {
        wait = "SKIP LOCKED";
        i += 2;
    }
    // Whatever is left after the options is an error, not silently ignored.
    if (i != e)
        fail(933, "SQL command not properly ended", text_);
    out_.writeLock = true;
    return d_.rowLock(of, wait);
}

// Raises Oracle's errors for misplaced aggregates, window functions, sequences and ungrouped
// columns, which an engine such as SQLite would partly accept. It changes nothing. The order of
// the checks decides which code a statement with several mistakes gets.
template <class EndOf>
void Translator::checkGrouping(int listBegin, int fromPos, int wherePos, int groupPos, int havingPos, int orderPos,
                   const EndOf& endOf, bool distinct, bool inCompound, int e) const
{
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
        // Token ranges of the GROUP BY keys, against which list items, HAVING and ORDER BY are
        // compared below.
        groups = splitCommas(groupPos + 2, ge);
    }
    if (havingPos < e && hasAnalytic(havingPos + 1, endOf(havingPos)))
        fail(30483, "window  functions are not allowed here", text_);
    if (hasSequenceValue(listBegin, fromPos) && (distinct || groupPos < e || orderPos < e || inCompound))
        fail(2287, "sequence number not allowed here", text_);
    const auto items = splitCommas(listBegin, fromPos);
    bool star = false;
    for (auto [sb, se] : items)
        star = star || isOp(se - 1, se, "*");
    const bool aggregate = hasAggregate(listBegin, fromPos);
    if (analyticInAggregate(listBegin, fromPos) || (havingPos < e && analyticInAggregate(havingPos + 1, endOf(havingPos)))
        || (orderPos < e && analyticInAggregate(orderPos + 2, endOf(orderPos))))
        fail(30483, "window  functions are not allowed here", text_);
    const bool nested = aggregate && nestedAggregate(listBegin, fromPos);
    if (groupPos == e && nested)
        fail(978, "nested group function without GROUP BY", text_);
    // aggregates of the groups' aggregates make one row: nothing beside them but constants
    if (nested)
        for (auto [sb, se] : items)
            if (ungroupedColumn(sb, selectExpressionEnd(sb, se), {}) >= 0)
                fail(937, "not a single-group group function", text_);
    // ORDER BY may name a column of the select list by its alias, its place or its text
    auto orderItems = [&] {
        // Returns the ORDER BY keys that do not match the select list, without their direction and
        // NULLS words. Keys given as a plain number are positions and are skipped.
        std::vector<std::pair<int, int>> out;
        if (orderPos >= e || inCompound)  // a compound's ORDER BY names the columns of all its members
            return out;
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
                // A key is listed if its tokens equal an item's expression, if both are columns
                // with the same last name (E.NAME and NAME), or if it is the item's alias.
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
    // The check runs under GROUP BY or HAVING, or when the list has an aggregate and no star.
    // SELECT DEPT, NAME ... GROUP BY DEPT fails on NAME with ORA-00979; SELECT NAME, COUNT(*)
    // without GROUP BY fails with ORA-00937.
    if (groupPos < e || (aggregate && !star) || havingPos < e) {
        const int code = groupPos < e ? 979 : 937;
        const char* message = groupPos < e ? "not a GROUP BY expression" : "not a single-group group function";
        for (auto [sb, se] : items)
            if (ungroupedColumn(sb, selectExpressionEnd(sb, se), groups) >= 0
                || ungroupedOuterReference(sb, selectExpressionEnd(sb, se), groups))
                fail(code, message, text_);
        if (havingPos < e && ungroupedColumn(havingPos + 1, endOf(havingPos), groups) >= 0)
            fail(code, message, text_);
        if (groupPos < e)
            for (auto [ob, oe] : orderItems())
                if (ungroupedColumn(ob, oe, groups) >= 0)
                    fail(979, "not a GROUP BY expression", text_);
    }
    // After DISTINCT the rows hold just the listed values, so a key outside the list may not read
    // a column. One made of constants passes.
    if (distinct && !star && !inCompound)
        for (auto [ob, oe] : orderItems())
            for (int k = ob; k < oe; ++k)
                if (levelColumn(k, oe) > 0)
                    fail(1791, "not a SELECTed expression", text_);
}

// Returns the item's text and gives its type and its upper-case name through the pointers. For the
// star forms both are left untouched, and core() keeps its defaults.
std::string Translator::selectItem(int b, int e, bool top, ValueType* type, std::string* name)
{
    // t.* and *
    if (e - b == 1 && isOp(b, e, "*"))
        return "*";
    // Only the qualifier next to the star is kept: HR.EMP.* becomes EMP.*, since the FROM item is
    // known by that name.
    if (e - b >= 3 && isOp(e - 1, e, "*") && isOp(e - 2, e, ".")) {
        const Token& t = t_[e - 3];
        return ident(t) + ".*";
    }
    const int exprEnd = selectExpressionEnd(b, e);
    const int last = e - 1;
    // When the expression ends before the item does, the last token is the alias, with or without
    // AS.
    const std::string alias = exprEnd < e ? ident(t_[last]) : std::string();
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
    // A column chain has names at even places and dots at odd ones, as in E.NAME with its three
    // tokens.
    for (int k = b; chain && k < exprEnd; ++k)
        chain = (k - b) % 2 == 0 ? (t_[k].type == TokType::Word || t_[k].type == TokType::Quoted)
                                 : isOp(k, exprEnd, ".");
    const Token& lastPart = t_[exprEnd - 1];
    *name = chain && !(exprEnd - b == 1 && pseudoColumn(lastPart.upper) && lastPart.upper != "ROWID")
        ? lastPart.upper
        : normalizedName(b, exprEnd);
    // These words may be translated into something else, whose name the result would then show, so
    // the column is given Oracle's name explicitly.
    if (top && chain && exprEnd - b > 1 && lastPart.type == TokType::Word
        && (lastPart.upper == "ROWID" || lastPart.upper == "NEXTVAL" || lastPart.upper == "CURRVAL"))
        return text + " AS " + lastPart.upper;
    // A parenthesis in the text shows that the column was rewritten into an expression, and it
    // then needs an alias like any other expression.
    const bool plainColumn = chain && text.find('(') == std::string::npos
        && !(exprEnd - b == 1 && pseudoColumn(lastPart.upper));
    if (top && !plainColumn) {
        std::string name = normalizedName(b, exprEnd);
        // Recorded with the names quoted in the statement, as this alias is written in quotes too.
        out_.quotedNames.insert(name);
        return text + " AS " + quoteIdent(name);
    }
    return text;
}

// `keysAsWritten`: keys the engine matches to the select list (a compound's, a DISTINCT
// level's), so none is wrapped for its order.
std::string Translator::orderBy(int b, int e, bool keysAsWritten,
                    const std::map<std::string, std::vector<std::string>>* outerOn)
{
    // b at ORDER
    ++inOrderBy_;
    // Lowers the depth on every way out, including an exception thrown while a key is translated.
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
        // NULLS FIRST or NULLS LAST stands last and is taken off before the direction in front of
        // it. ORDER BY A DESC, B then gets NULLS FIRST for A and NULLS LAST for B, unless a key is
        // known never to be NULL and needs neither.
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
        const std::string key = expr(ib, xe);
        out += (first ? "" : ", ") + (keysAsWritten ? key : bytewise(ib, xe, key)) + dir + nulls;
        first = false;
    }
    return out;
}

// "ROWNUM <= n" and its mirror forms give a LIMIT expression; anything else: "".
std::string Translator::rownumLimit(int b, int e)
{
    std::string op;
    int vb, ve;
    // Accepts ROWNUM alone on one side of the operator. In ROWNUM + 1 <= 5 the token after ROWNUM
    // is "+", which matches no comparison below, so the condition gives no limit.
    if (word(b, e, "ROWNUM") && b + 2 <= e && t_[b + 1].type == TokType::Op) {
        op = t_[b + 1].text;
        vb = b + 2;
        ve = e;
    } else if (word(e - 1, e, "ROWNUM") && e - 2 > b && t_[e - 2].type == TokType::Op) {
        op = t_[e - 2].text;
        // With ROWNUM on the right the comparison is turned round: 10 >= ROWNUM is handled as
        // ROWNUM <= 10.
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
    // A bound that itself mentions ROWNUM changes from row to row and cannot be a limit.
    for (int k = vb; k < ve; ++k)
        if (word(k, ve, "ROWNUM"))
            return {};
    const std::string v = "(" + expr(vb, ve) + ")";
    if (op == "<=")
        return v;
    // ROWNUM < 11 gives ((11) - 1), ten rows.
    if (op == "<")
        return "(" + v + " - 1)";
    // Oracle raises ROWNUM only after a row is accepted, so no row can be the second without a
    // first. ROWNUM = 1 keeps one row and any other number none.
    if (op == "=")
        return "(CASE WHEN " + v + " = 1 THEN 1 ELSE 0 END)";
    // For the same reason ROWNUM >= 1 keeps everything and ROWNUM >= 2 nothing. -1 stands for no
    // limit, as a negative LIMIT does in SQLite.
    if (op == ">=")
        return "(CASE WHEN " + v + " <= 1 THEN -1 ELSE 0 END)";
    // ROWNUM > 0 gives -1, all rows; ROWNUM > 1 gives 0, none.
    if (op == ">")
        return "(CASE WHEN " + v + " < 1 THEN -1 ELSE 0 END)";
    return {};
}

namespace {

// Parentheses and CASE ... END may nest this deep: far above any statement the product
// writes, far below what the rewriter's recursion can take on any thread's stack.
constexpr int kMaxNesting = 250;

void checkNesting(const std::vector<Token>& tokens, const std::string& text, int limit)
{
    // Counts open levels without testing whether they match; the Translator's constructor does
    // that for parentheses. With a limit of 2, the third parenthesis in a row fails.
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

// Entry point for one statement: tokenizes it, checks its depth and hands it to a Translator made
// for this statement alone, so no state passes from one call to the next.
Translation translate(std::string_view oracleSql, const Catalog& catalog)
{
    const std::string text(oracleSql);
    auto tokens = tokenize(oracleSql, text);
    // PL/SQL blocks leave here with their text unchanged. Their inner semicolons would be refused
    // by run(), and the depth check is for statements that get rewritten.
    if (!tokens.empty() && tokens.front().type == TokType::Word
        && (tokens.front().upper == "BEGIN" || tokens.front().upper == "DECLARE")) {
        Translation t;
        t.kind = Kind::Block;
        t.sql.push_back(text);
        return t;
    }
    // A dialect can lower the depth limit but not raise it: 100 gives 100, while 0 or 400 gives
    // 250.
    const int own = (catalog.dialect ? *catalog.dialect : sqliteDialect()).nestingLimit();
    // Must come before the Translator is used, whose methods call themselves for each nested level
    // and would use up the stack.
    checkNesting(tokens, text, own > 0 && own < kMaxNesting ? own : kMaxNesting);
    Translator tr(std::move(tokens), catalog, text);
    return tr.run();
}

} // namespace talvo::oracle::sql
