// Expressions: operands, names and pseudo columns, and the operators folded into the
// target's calls.

#include "platform/oracle/SqlTranslator.h"

#include <algorithm>
#include <string>

namespace talvo::oracle::sql {

// Translates the tokens from b up to but not including e. The loop turns them into pieces
// (operands, arithmetic operators, everything else), and fold() then joins the pieces into calls
// and conditions. Parentheses, CASE bodies and IN members come back here recursively, so an
// operand is already finished text when fold() sees it.
std::string Translator::expr(int b, int e)
{
    std::vector<Piece> p;
    int i = b;
    while (i < e) {
        const Token& t = t_[i];
        // before and from remember where this turn started, so that the loop at the bottom can
        // give the new pieces their source range.
        const size_t before = p.size();
        const int from = i;
        switch (t.type) {
        case TokType::LParen: {
            const int close = match_[i];
            if (close == i + 2 && isOp(i + 1, e, "+")) {  // (+): the join is built from the FROM list
                i = close + 1;
                continue;
            }
            if (word(i + 1, close, "SELECT") || word(i + 1, close, "WITH")) {
                const std::string inner = query(i + 1, close, false);
                // The key is the index of the opening parenthesis, which also becomes tb of the
                // piece; fold() finds the type of an IN subquery through it. The lastSelect
                // members describe the latest query, so they are read right after query() returns.
                subqueryTypes_[i] = lastSelectType_;
                const bool severalColumns = lastSelectKnown_ && lastSelectColumns_.size() > 1;
                // A one-column subquery in a scalar place is first offered to subquerySet(), and
                // an empty answer means that it did not apply. The ScalarOne wrapper is used next,
                // but not where the engine itself fails on several rows or singleRow() already
                // holds. It names exactly one column, which is why known multi-column subqueries
                // stay out.
                std::string joined = scalarPlace(i) && !severalColumns ? subquerySet(i + 1, close, inner) : std::string();
                if (!joined.empty())
                    p.push_back({Piece::Operand, joined});
                else if (scalarPlace(i) && !severalColumns && !d_.failsSeveralRowSubqueries() && !singleRow(i + 1, close))
                    // a scalar subquery gives one row or fails (ORA-01427)
                    p.push_back({Piece::Operand, "(WITH \"T$ONE\"(\"V$ONE\") AS (" + inner
                                                     + ") SELECT " + fn(Helper::ScalarOne, "\"V$ONE\"") + " FROM \"T$ONE\")"});
                else
                    p.push_back({Piece::Operand, "(" + inner + ")"});
            } else if (word(i - 1, e, "IN") && i > b) {
                // an IN list: its members are compared one by one
                Piece list{Piece::Operand, {}};
                // list and listRanges share their index: the translated member and the tokens it
                // came from. An empty member, as in IN (1, , 2), is an error.
                for (auto [mb, me] : splitCommas(i + 1, close)) {
                    if (mb >= me)
                        fail(936, "missing expression", text_);
                    list.list.push_back(expr(mb, me));
                    list.listRanges.push_back({mb, me});
                }
                // The joined text serves when fold() does not hand the piece to inList() and
                // writes it as it stands.
                std::string joined;
                for (const std::string& m : list.list)
                    joined += (joined.empty() ? "" : ", ") + m;
                list.text = "(" + joined + ")";
                p.push_back(std::move(list));
            } else {
                // parentheses right inside parentheses group nothing more: one pair is
                // written, so the engine's parser never sees the criterion's depth
                int open = i, end = close;
                while (open + 1 < end && t_[open + 1].type == TokType::LParen && match_[open + 1] == end - 1
                       && !word(open + 2, end, "SELECT") && !word(open + 2, end, "WITH"))
                    ++open, --end;
                p.push_back({Piece::Operand, "(" + expr(open + 1, end) + ")"});
            }
            i = close + 1;
            break;
        }
        case TokType::String:
            // Oracle reads '' as NULL, so the literal is written that way; other strings keep
            // their source text.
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
            // || counts as arithmetic here because Oracle gives it the same rank as + and -, and
            // fold() works through the three from left to right.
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
        // An opening parenthesis jumps past its partner, so a closing one met here has no partner
        // inside the range.
        case TokType::RParen:
        case TokType::Semicolon:
            fail(933, "SQL command not properly ended", text_);
        case TokType::Word:
        case TokType::Quoted:
            i = name(i, e, p);
            break;
        }
        // The ranges let fold() ask typeOf() for the kind of an operand from its source tokens. A
        // name can span several tokens, so te is taken after the whole item was consumed.
        for (size_t k = before; k < p.size(); ++k) {
            p[k].tb = from;
            p[k].te = i;
        }
    }
    return fold(p);
}

// A word or dotted name in an expression: keyword, pseudo-column, column, call.
int Translator::name(int i, int e, std::vector<Piece>& p)
{
    const Token& t = t_[i];
    if (t.type == TokType::Word) {
        const std::string& u = t.upper;
        if (u == "CASE") {
            // depth finds the END of this CASE: a nested CASE raises it to 2, the inner END brings
            // it back to 1 and the outer END to 0.
            int depth = 0, k = i;
            for (; k < e; k = next(k)) {
                if (word(k, e, "CASE"))
                    ++depth;
                else if (word(k, e, "END") && --depth == 0)
                    break;
            }
            if (k >= e)
                fail(905, "missing keyword", text_);
            if (!inTableDdl_)
                checkCaseKinds(i, k);
            p.push_back({Piece::Operand, "CASE " + expr(i + 1, k) + " END"});
            return k + 1;
        }
        if (u == "NULL") {
            p.push_back({Piece::Operand, "NULL"});
            return i + 1;
        }
        // Without a string after it, DATE or TIMESTAMP is not a literal and goes on to the tests
        // below.
        if ((u == "DATE" || u == "TIMESTAMP") && i + 1 < e && t_[i + 1].type == TokType::String) {
            p.push_back({Piece::Operand, d_.dateLiteral(t_[i + 1].text)});
            return i + 2;
        }
        // A word right after a dot is part of a name, even when it is spelled like a keyword.
        if (keywords().count(u) && !(i > 0 && isOp(i - 1, e, "."))) {
            if (u == "MINUS")
                p.push_back({Piece::Other, "EXCEPT"});
            else if (u == "UNIQUE")
                p.push_back({Piece::Other, "DISTINCT"});
            else
                p.push_back({Piece::Other, u});
            return i + 1;
        }
        // A name followed by (+) is a column with the outer join mark, not a call. Pseudo columns
        // are tried just for bare names, so T.USER remains a column of T.
        const bool call = i + 1 < e && t_[i + 1].type == TokType::LParen
            && !(match_[i + 1] == i + 3 && isOp(i + 2, e, "+"));
        const bool dotted = isOp(i + 1, e, ".");
        if (!call && !dotted) {
            std::string r = pseudo(u);
            if (!r.empty()) {
                p.push_back({Piece::Operand, r});
                return i + 1;
            }
        }
    }
    std::vector<std::string> parts;
    // partIdx runs parallel to parts: the strings serve lookups and messages, the indexes lead
    // back to the tokens, which still tell quoted names from plain ones.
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
        linkPrefix(link);
    }
    // A link written in the statement wins over the catalog's default link; both may be empty, and
    // then no link argument is passed.
    const std::string& through = link.empty() ? cat_.defaultLink : link;
    const std::string last = parts.back();
    if (parts.size() >= 2 && (last == "NEXTVAL" || last == "CURRVAL")) {
        std::vector<std::string> seq(parts.begin(), parts.end() - 1);
        const std::string seqName = joinParts(seq);
        const std::string linkArg = through.empty() ? "" : ", " + sqlString(through);
        // The key carries the link only when one was written, so SQ.NEXTVAL and SQ.NEXTVAL@LINK
        // are separate entries.
        auto use = sequences_.find(link.empty() ? seqName : seqName + "@" + link);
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
        p.push_back({Piece::Operand,
                     fn(last == "NEXTVAL" ? Helper::NextVal : Helper::CurrVal, sqlString(seqName) + linkArg)});
        return k;
    }
    const bool call = k < e && t_[k].type == TokType::LParen && !(match_[k] == k + 2 && isOp(k + 1, e, "+"));
    if (call)
        return function(parts, k, e, p, link);
    // a routine without arguments
    if ((parts.size() >= 2 || !link.empty()) && cat_.routineExists) {
        std::string q = joinParts(parts);
        std::string r = cat_.routineExists(q) ? q : (cat_.routineQualified ? cat_.routineQualified(q) : "");
        if (!r.empty()) {
            p.push_back({Piece::Operand, routineCall(r, through, {})});
            return k;
        }
    }
    // With a link, only a sequence, a call or a known routine is accepted; a column cannot be
    // reached this way.
    if (!link.empty())
        fail(904, "\"" + joinParts(parts) + "\": invalid identifier", text_);
    const Token& lastToken = t_[partIdx.back()];
    // A quoted token keeps its own case in upper, so this picks names such as "Sal" and passes
    // over "SAL", which equals the plain name.
    if (lastToken.type == TokType::Quoted && lastToken.upper != upper(lastToken.upper) && inOrderBy_ == 0)
        checkQuotedColumn(parts, lastToken.upper);
    // schema.table.column: the table is in the FROM list under its bare name
    std::vector<int> use = partIdx;
    // HR.EMP.SAL becomes EMP.SAL; four or more parts are refused.
    if (use.size() == 3)
        use.erase(use.begin());
    if (use.size() > 3)
        fail(904, "\"" + joinParts(parts) + "\": invalid identifier", text_);
    std::string s;
    bool rowid = false;
    for (size_t n = 0; n < use.size(); ++n) {
        const Token& pt = t_[use[n]];
        // rowid is set anew for each part, so after the loop it tells about the last one: E.ROWID
        // goes through rowidValue(), while a quoted "ROWID" is an ordinary column.
        rowid = pt.upper == "ROWID" && pt.type == TokType::Word;
        s += (n ? "." : "") + (rowid ? d_.rowid() : ident(pt));
    }
    p.push_back({Piece::Operand, rowid ? d_.rowidValue(s) : s});
    return k;
}

// An empty result means that u is no pseudo column, and name() then goes on to read it as an
// ordinary name.
std::string Translator::pseudo(const std::string& u)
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
    if (u == "ROWNUM") {
        if (inView_)
            return d_.rownumInView();
        // Each ROWNUM in the text draws a slot of its own, from the same counter that the
        // sequences use.
        return fn(Helper::Rownum, std::to_string(nextSlot_++));
    }
    if (u == "ROWID")
        return d_.rowidValue(d_.rowid());
    return {};
}

// One call joining every operand; a long run goes in calls of calls, since every
// engine caps a call's arguments (the shared server at 100).
std::string Translator::concatenation(std::vector<std::string> args)
{
    constexpr std::size_t kPerCall = 50;
    // With 120 operands the first round makes calls of 50, 50 and 20, and the final call joins
    // those three. The order of the operands is kept, so the grouping does not alter the text. The
    // loop ends because each round shrinks the list, which needs kPerCall to be above 1.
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
std::string Translator::fold(const std::vector<Piece>& p)
{
    // operands joined by arithmetic become one unit; then comparisons between units
    struct Unit {
        bool operand;
        std::string text;
        int tb, te;
        // Points into p, so the units must not outlive the caller's vector.
        const Piece* piece;  // a lone operand piece (an IN list)
    };
    std::vector<Unit> units;
    size_t i = 0;
    auto startsOperand = [&](size_t k) {
        while (k < p.size() && p[k].kind == Piece::Arith && (p[k].text == "-" || p[k].text == "+"))
            ++k;
        return k < p.size() && p[k].kind == Piece::Operand;
    };
    // Call this only where startsOperand(k) holds: the sign loop has no bound of its own and
    // relies on an operand coming after the signs. k ends up behind the operand. A leading + is
    // dropped, and two minus signs before 5 give "- -5".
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
        // An operator is binary only if an operand follows it, signs included: in a - -b the first
        // minus joins the terms and the second belongs to b.
        while (i + 1 < p.size() && p[i].kind == Piece::Arith && startsOperand(i + 1)) {
            ops.push_back(p[i].text);
            ++i;
            terms.push_back(operand(i));
        }
        // * and / first
        std::vector<std::string> t2{terms[0]};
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
        for (size_t k = 0; k < o2.size(); ++k) {
            if (o2[k] == "||") {
                if (concatArgs.empty())
                    concatArgs.push_back(acc);
                concatArgs.push_back(t2[k + 1]);
                continue;
            }
            if (!concatArgs.empty()) {
                acc = concatenation(std::move(concatArgs));
                concatArgs.clear();
            }
            acc = fn(o2[k] == "+" ? Helper::Add : Helper::Sub, acc + ", " + t2[k + 1]);
        }
        if (!concatArgs.empty())
            acc = concatenation(std::move(concatArgs));
        // piece is set only for a single unsigned operand; an IN list that takes part in
        // arithmetic is no longer a plain list.
        units.push_back({true, acc, p[first].tb, p[i - 1].te, i - first == 1 ? &p[first] : nullptr});
    }

    std::string out;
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
    size_t k = 0;
    // A recognised pattern is consumed whole by moving k past its last unit. That way the AND
    // inside a BETWEEN is not written out separately.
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
        // listAt is the unit after IN: k + 2 for x IN (...), k + 3 for x NOT IN (...). Testing it
        // against the size first also covers the access to units[k + 1].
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
        const size_t lowAt = negBetween ? k + 3 : k + 2;
        if (u.operand && u.tb >= 0 && lowAt + 2 < units.size() && (negBetween || isWord(units[k + 1], "BETWEEN"))
            && units[lowAt].operand && isWord(units[lowAt + 1], "AND") && units[lowAt + 2].operand) {
            Side x{u.text, u.tb, u.te};
            Side lo{units[lowAt].text, units[lowAt].tb, units[lowAt].te};
            Side hi{units[lowAt + 2].text, units[lowAt + 2].tb, units[lowAt + 2].te};
            // Each bound gets its own copy of x, because convertPair() may change x differently
            // for the low and the high one.
            Side x1 = x, x2 = x;
            bool rt1, rt2;
            convertPair(x1, lo, rt1);
            convertPair(x2, hi, rt2);
            std::string cond;
            // BETWEEN can name x just once, so differing copies, like a flag from either pair,
            // lead to two Compare calls on the unconverted texts. The parentheses let a NOT in
            // front cover both halves.
            if (rt1 || rt2 || x1.text != x2.text)
                cond = "(" + fn(Helper::Compare, x.text + ", " + lo.text) + " >= 0 AND "
                    + fn(Helper::Compare, x.text + ", " + hi.text) + " <= 0)";
            else if (x1.text == x.text && typeOf(lo.tb, lo.te).kind != ValueKind::Date)
                cond = bytewise(x.tb, x.te, x.text) + " BETWEEN " + lo.text + " AND " + hi.text;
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
        if (u.operand && u.tb >= 0 && (likeLeft || likeRight)) {
            const ValueKind kind = typeOf(u.tb, u.te).kind;
            put(numeric(kind) || kind == ValueKind::Date ? d_.textOperand(u.text) : u.text);
            ++k;
            continue;
        }
        // Keywords, commas and operands outside the patterns above are written as they stand.
        put(u.text);
        ++k;
    }
    return out;
}

} // namespace talvo::oracle::sql
