// Function and routine calls: Oracle's functions, stored routines (named arguments,
// links, client calls), DECODE, analytic windows, TRIM and LISTAGG.

#include "platform/oracle/SqlTranslator.h"

#include <set>

#include "platform/oracle/Engine.h"

#include <algorithm>
#include <string>

namespace talvo::oracle::sql {

// The index the engine gives each parameter token (SQLite's rule: ?NNN is NNN, a bare
// ? the next after the largest so far, a name the next on its first use).
void Translator::numberParameters()
{
    // Holds the number a name got at its first use. Counting from 0, the tokens :a, :b, :a get 1,
    // 2, 1, while ?5, ?, :a get 5, 6, 7, because a bare ? and a new name both follow the largest
    // number so far.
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
        // Keyed by token position. clientArg reads it with at(), so the numbering has to be done
        // before any routine call is rewritten.
        parameterAt_[i] = n;
        parameters_ = std::max(parameters_, n);
    }
}

// An argument the caller can evaluate before the statement runs: a bind or a literal.
bool Translator::clientArg(std::pair<int, int> range, ClientArg& arg) const
{
    auto [b, e] = range;
    if (b < 0) {  // left out: its default
        arg.literal = "NULL";
        return true;
    }
    // A pair of parentheses comes off only when the first one closes at the very end: ((5))
    // becomes 5, but (1)+(2) stays whole. The length test keeps an empty () from becoming an empty
    // range.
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
            // Oracle takes '' as NULL, so the caller is given NULL and not an empty text.
            arg.literal = t.text == "''" ? "NULL" : t.text;
            return true;
        }
        if (word(b, e, "NULL")) {
            arg.literal = "NULL";
            return true;
        }
        return false;
    }
    // The sign is a token of its own: - and 3 are joined to "-3", while + is dropped, leaving "3".
    if (e - b == 2 && (isOp(b, e, "-") || isOp(b, e, "+")) && t_[b + 1].type == TokType::Number) {
        arg.literal = (t_[b].text == "-" ? "-" : "") + t_[b + 1].text;
        return true;
    }
    // A column, an operator or a nested call has no value before the statement runs. routineCall
    // then falls back to a call inside the SQL.
    return false;
}

// A registered routine: a call on this side, or one naming the link on the other.
// A dialect may take it as a parameter the caller fills when every argument is known
// before the statement runs.
std::string Translator::routineCall(const std::string& qualified, const std::string& link, const std::string& args,
                        const std::vector<std::pair<int, int>>& ranges)
{
    // Three ways are tried in turn: a parameter filled by the caller, a set joined to the query
    // level, and a call in the SQL text. The first is kept out of views and table DDL, whose text
    // has no execution of its own to bind a value for. out_.kind must be settled before this
    // point.
    if (d_.clientCalls() && !inView_ && !inTableDdl_ && (out_.kind == Kind::Query || out_.kind == Kind::Dml)) {
        ClientCall call{qualified, link, {}, 0};
        bool known = true;
        // Stops at the first argument that is not known, and the half-filled call is dropped. A
        // routine without arguments counts as known at once. When the call is taken, the
        // translated text in args goes unused, since the caller works from the binds and literals.
        for (size_t a = 0; known && a < ranges.size(); ++a) {
            ClientArg arg;
            known = clientArg(ranges[a], arg);
            call.args.push_back(arg);
        }
        if (known) {
            call.parameter = nextClientParameter();
            out_.clientCalls.push_back(call);
            return "?" + std::to_string(call.parameter);
        }
    }
    // Joining needs a FROM to join to, hence the test on scopes_, and it is tried only for a
    // routine on this side. The callback resolves an alias among the tables of the innermost query
    // level only. An empty answer means no join was made and the ordinary call follows.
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
    // The routine's name travels as a text literal ahead of its arguments: S.F(1, 2) gives 'S.F',
    // 1, 2, and a link's name goes in front of that.
    const std::string tail = sqlString(qualified) + (args.empty() ? "" : ", " + args);
    if (!link.empty())
        return fn(Helper::LinkCall, sqlString(link) + ", " + tail);
    // a table's DDL takes no subquery (a default, a check)
    const bool rows = !inTableDdl_ && cat_.routineRows && cat_.routineRows(qualified, ranges.size());
    // ranges.size() is the number of arguments really passed: routineArgs has already cut off
    // trailing ones that a named call left out.
    return fn(rows ? Helper::RowsCall : Helper::Call, tail);
}

// The counterpart of the join in routineCall, for a subquery in tokens b to e whose translation is
// already in `written`. It looks aliases up in the innermost level alone, and gives an empty text
// in a view, in table DDL or outside any query level.
std::string Translator::subquerySet(int b, int e, const std::string& written)
{
    if (inView_ || inTableDdl_ || scopes_.empty())
        return {};
    return sets_.subquery(b, e, written, [&](const std::string& alias, SetJoins::Item& item) {
        for (const FromItem& it : scopes_.back())
            if (it.alias == alias) {
                item = {it.base, it.source};
                return true;
            }
        return false;
    });
}

// DECODE(x, search, NULL, ...): its first result the NULL literal.
bool Translator::decodeFirstResultNull(int lp) const
{
    // The arguments are x, the search and then the result, so the first result is at index 2. Only
    // the bare word NULL counts, not '' or a NULL in parentheses.
    const auto ranges = splitCommas(lp + 1, match_[lp]);
    return ranges.size() >= 3 && ranges[2].second - ranges[2].first == 1
        && word(ranges[2].first, ranges[2].second, "NULL");
}

// DECODE takes up to 255 arguments, as Oracle's: past the engine's own limit on a
// call's arguments, the searches that do not fit go to a DECODE in its default.
std::string Translator::decode(const std::string& written, int lp, int close)
{
    constexpr std::size_t kOracleArgs = 255;
    constexpr std::size_t kPairsPerCall = 60;  // 1 + 2 * 60 + 1 arguments: within every engine's limit
    const auto ranges = splitCommas(lp + 1, close);
    if (ranges.size() > kOracleArgs)
        throw makeError(939, "too many arguments for function");
    if (ranges.size() < 3)
        fail(938, "not enough arguments for function", text_);
    // the value and each search in the kind of the first search, each result in the kind
    // of the first result (a text where that is NULL), as Oracle turns them
    const ValueKind searched = typeOf(ranges[1].first, ranges[1].second).kind;
    const ValueKind given = decodeFirstResultNull(lp) ? ValueKind::Text : typeOf(ranges[2].first, ranges[2].second).kind;
    auto argument = [&](std::size_t i) {
        const auto [ab, ae] = ranges[i];
        // Searches sit at odd places, but an odd place at the very end is the default. In
        // DECODE(x, 1, 'a', 'b') index 1 is a search and index 3 the default, so 'b' is converted
        // like the result 'a'.
        const bool search = i % 2 == 1 && i + 1 < ranges.size();
        return convertedTo(i == 0 || search ? searched : given, ab, ae, expr(ab, ae));
    };
    // Translated once, but its text is repeated in each nested DECODE, since every level compares
    // the same value.
    const std::string value = argument(0);
    std::vector<std::string> rest;
    for (std::size_t i = 1; i < ranges.size(); ++i)
        rest.push_back(argument(i));
    // `rest` is all but the value: up to 60 pairs and a default, 121 entries, fit in one call.
    if (rest.size() <= 2 * kPairsPerCall + 1)
        return d_.decode(written, value, rest);
    // innermost first: the last searches and the default
    std::size_t from = (rest.size() - 1) / (2 * kPairsPerCall) * (2 * kPairsPerCall);
    std::string inner;
    // Blocks start at multiples of 120, so a search is never parted from its result. With 250
    // arguments, rest has 249 entries and the blocks run 240 to 248, 120 to 239 and 0 to 119. The
    // start is reckoned from the size less one, so that exactly 240 entries do not open an empty
    // block at the end.
    for (;; from -= 2 * kPairsPerCall) {
        const std::size_t to = std::min(rest.size(), from + 2 * kPairsPerCall);
        std::vector<std::string> part(rest.begin() + from, rest.begin() + to);
        // The block built before becomes this one's default, reached only when none of its
        // searches match. The innermost block has the statement's own default, if there is one.
        if (!inner.empty())
            part.push_back(inner);
        inner = d_.decode(written, value, part);
        // `from` is unsigned, so the loop must leave here before the step would take it below zero
        // and wrap round.
        if (from == 0)
            break;
    }
    return inner;
}

// Rewrites one call whose opening parenthesis is at lp, pushes the result as a single operand, and
// returns the index of the first token not consumed. That lies beyond the closing parenthesis when
// WITHIN GROUP or OVER belongs to the call.
int Translator::function(const std::vector<std::string>& parts, int lp, int e, std::vector<Piece>& p, const std::string& link)
{
    const int close = match_[lp];
    int after = close + 1;
    const std::string q = joinParts(parts);
    // A link written in the call wins over the catalog's default one. Only stored routines go
    // through it; Oracle's own functions are written without a link.
    const std::string& through = link.empty() ? cat_.defaultLink : link;
    // Only a bare name can be one of Oracle's functions here. A name with a dot or a link goes
    // straight to the routine lookup at the end.
    if (parts.size() == 1 && link.empty()) {
        const std::string& f = parts[0];
        std::string text;
        if (f == "TRIM") {
            text = trimCall(lp + 1, close);
        } else if (f == "EXTRACT") {
            // The field is the single token before FROM and is handed on as a text: EXTRACT(YEAR
            // FROM d) passes 'YEAR' and d.
            const int fromAt = findTop(lp + 1, close, "FROM");
            if (fromAt != lp + 2)
                fail(907, "missing right parenthesis", text_);
            text = fn(Helper::Extract, sqlString(t_[lp + 1].upper) + ", " + expr(fromAt + 1, close));
        } else if (f == "CAST") {
            const int asAt = findTop(lp + 1, close, "AS");
            if (asAt >= close)
                fail(905, "missing keyword", text_);
            const std::string v = expr(lp + 1, asAt);
            // The first word of the type picks the conversion: the date types share one, the
            // listed number types another, and every other type is turned into text.
            const std::string ty = asAt + 1 < close ? t_[asAt + 1].upper : std::string();
            if (ty == "DATE" || ty == "TIMESTAMP")
                text = fn(Helper::ToDate, v);
            else if (ty == "NUMBER" || ty == "INTEGER" || ty == "INT" || ty == "FLOAT" || ty == "DECIMAL")
                text = fn(Helper::ToNumber, v);
            else
                text = fn(Helper::ToChar, v);
        } else if (f == "LISTAGG") {
            // `after` is passed by reference: listagg moves it past WITHIN GROUP, and past OVER
            // when it writes the window itself, so the OVER step below does not add a second one.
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
        } else if ((f == "NVL" && splitCommas(lp + 1, close).size() == 2)
                   || (f == "NVL2" && splitCommas(lp + 1, close).size() == 3)) {
            // the value given for NULL in the kind of the first argument (NVL) or of the
            // value for one not NULL (NVL2), as Oracle turns it
            const auto ranges = splitCommas(lp + 1, close);
            // With a numeric n, NVL(n, '0') has its '0' converted to a number; in NVL2(a, b, c) it
            // is c that follows the kind of b. Other argument counts do not come here and are
            // passed on as an ordinary built-in.
            const auto [kb, ke] = ranges[f == "NVL" ? 0 : 1];
            const ValueKind kind = typeOf(kb, ke).kind;
            std::string args;
            for (std::size_t k = 0; k < ranges.size(); ++k) {
                const auto [ab, ae] = ranges[k];
                const std::string a = expr(ab, ae);
                args += (k ? ", " : "") + (k + 1 == ranges.size() ? convertedTo(kind, ab, ae, a) : a);
            }
            text = d_.builtin(t_[lp - 1].text, f, args);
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
            // Oracle's functions come first: a stored routine is looked up only for a name
            // knownFunction does not list. A name that is neither is written through as it stands,
            // with its arguments translated.
            std::string r;
            if (!knownFunction(f) && cat_.routineQualified)
                r = cat_.routineQualified(f);
            if (!r.empty()) {
                // routineArgs fills these in the order of the parameters, matching the text it
                // returns; routineCall needs both to agree.
                std::vector<std::pair<int, int>> ranges;
                const std::string args = routineArgs(r, lp + 1, close, &ranges);
                text = routineCall(r, through, args, ranges);
            } else if (knownFunction(f)) {
                // the least and greatest text by its bytes
                const bool byBytes = (f == "MIN" || f == "MAX") && !word(lp + 1, close, "DISTINCT");
                const std::string args = expr(lp + 1, close);
                text = d_.builtin(t_[lp - 1].text, f, byBytes ? bytewise(lp + 1, close, args) : args);
                // the same for every row: worked once for a plan of every row
                static const std::set<std::string> once = {"TO_CHAR", "TO_DATE", "TO_NUMBER", "TRUNC", "ADD_MONTHS",
                                                           "LAST_DAY", "NVL", "UPPER", "LOWER", "SUBSTR", "ROUND"};
                // A scalar subquery without outer columns can be worked out once and reused for
                // every row. A call followed by OVER is left alone, because the window must attach
                // to the call itself.
                if (d_.subqueriesJoined() && once.count(f) && !word(after, e, "OVER") && sets_.constant(lp + 1, close))
                    text = "(SELECT " + text + ")";
            } else {
                text = t_[lp - 1].text + "(" + expr(lp + 1, close) + ")";
            }
        }
        if (word(after, e, "OVER") && after + 1 < e && t_[after + 1].type == TokType::LParen) {
            const int wc = match_[after + 1];
            static const std::set<std::string> ordered = {"ROW_NUMBER", "RANK", "DENSE_RANK", "NTILE", "LAG",
                                                          "LEAD", "PERCENT_RANK", "CUME_DIST"};
            // findTop gives the end of its range when it finds nothing, so a result of wc means
            // the window has no ORDER BY: RANK() OVER (PARTITION BY x) is refused.
            if (ordered.count(f) && findTop(after + 2, wc, "ORDER", "BY") == wc)
                fail(30485, "missing ORDER BY expression in the window specification", text_);
            std::string win = window(after + 2, wc);
            text += " OVER (" + win + ")";
            after = wc + 1;
        }
        p.push_back({Piece::Operand, text});
        return after;
    }
    // The name exactly as written is tried first, then the catalog's own resolution. A name
    // neither knows is reported as an invalid identifier.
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
std::string Translator::routineArgs(const std::string& qualified, int b, int e, std::vector<std::pair<int, int>>* ranges)
{
    const auto parts = splitCommas(b, e);
    auto named = [&](std::pair<int, int> a) {
        // A named argument is a name, the arrow and at least one token of value.
        return a.second - a.first > 2 && (t_[a.first].type == TokType::Word || t_[a.first].type == TokType::Quoted)
            && isOp(a.first + 1, a.second, "=>");
    };
    // Purely positional calls are translated in one go, and their number is not checked here.
    if (std::none_of(parts.begin(), parts.end(), named)) {
        *ranges = parts;
        return expr(b, e);
    }
    std::vector<std::string> names;
    if (cat_.parameterNames)
        names = cat_.parameterNames(qualified);
    // The code after each use relies on this throwing: an unknown name would otherwise give a
    // place past the end of `placed`.
    auto wrong = [&] {
        fail(6553, "PLS-306: wrong number or types of arguments in call to '" + qualified + "'", text_);
    };
    // An empty entry means the parameter has not been given yet. When the parameter names are
    // unknown there are no places at all, so a call with named arguments fails.
    std::vector<std::string> placed(names.size());
    ranges->assign(names.size(), {-1, -1});
    // Counts named arguments too. With parameters a, b, c, the call f(1, c => 3) fills places 0
    // and 2 and comes out as 1, NULL, 3, while f(b => 1, 2) fails because 2 falls on b's place
    // again.
    int position = 0;
    for (auto a : parts) {
        int k = position++;
        if (named(a)) {
            const auto it = std::find(names.begin(), names.end(), t_[a.first].upper);
            if (it == names.end())
                wrong();
            k = int(it - names.begin());
            // Skips the name and the arrow, so the range kept for the caller covers the value
            // alone.
            a.first += 2;
        }
        if (k >= int(placed.size()) || !placed[std::size_t(k)].empty())
            wrong();
        placed[std::size_t(k)] = expr(a.first, a.second);
        (*ranges)[std::size_t(k)] = a;
    }
    // Trailing parameters left out are not passed at all; only gaps before a given one become
    // NULL. Both lists shrink together, since the length of `ranges` is later taken as the
    // argument count.
    while (!placed.empty() && placed.back().empty()) {
        placed.pop_back();
        ranges->pop_back();
    }
    std::string out;
    for (const std::string& arg : placed)
        out += (out.empty() ? "" : ", ") + (arg.empty() ? std::string("NULL") : arg);
    return out;
}

std::string Translator::window(int b, int e)
{
    // Equals e when there is no ORDER BY, so the partition list below runs either up to it or to
    // the end of the window.
    const int orderAt = findTop(b, e, "ORDER", "BY");
    std::string out;
    if (word(b, e, "PARTITION"))
        out = "PARTITION BY " + expr(b + 2, orderAt);
    if (orderAt < e) {
        // The frame begins at ROWS or RANGE, whichever comes first, and stays at e when neither is
        // there. It has to be split off so that orderBy sees sort keys only.
        int frame = e;
        for (const char* w : {"ROWS", "RANGE"})
            frame = std::min(frame, findTop(orderAt, e, w));
        out += (out.empty() ? "" : " ") + orderBy(orderAt, frame, false);
        if (frame < e)
            out += " " + expr(frame, e);
    }
    return out;
}

// Expects the name in upper case. Adding one sends it to the dialect's built-ins and hides a
// stored routine called by the same bare name. TRIM, CAST, LISTAGG and a few others are absent
// because function() handles them before asking here.
bool Translator::knownFunction(const std::string& f)
{
    static const std::set<std::string> k = {
        "NVL", "NVL2", "DECODE", "TO_CHAR", "TO_DATE", "TO_NUMBER", "TRUNC", "ROUND", "ADD_MONTHS", "INSTR",
        "SUBSTR", "LPAD", "RPAD", "TRANSLATE", "REPLACE", "CHR", "LENGTH", "LTRIM", "RTRIM", "UPPER", "LOWER",
        "INITCAP", "MOD", "ABS", "CEIL", "FLOOR", "POWER", "SQRT", "SIGN", "COALESCE", "NULLIF", "COUNT", "SUM",
        "AVG", "MIN", "MAX", "LAST_DAY", "MONTHS_BETWEEN", "ROW_NUMBER", "RANK", "DENSE_RANK", "LAG", "LEAD",
        "FIRST_VALUE", "LAST_VALUE", "NTILE", "ASCII", "TO_CLOB", "LENGTHB", "SUBSTRB", "NEXT_DAY", "EXP",
        "LN", "LOG", "CONCAT", "REGEXP_LIKE", "STDDEV", "VARIANCE", "CUME_DIST", "PERCENT_RANK"};
    return k.count(f) > 0;
}

std::string Translator::trimCall(int b, int e)
{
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
    // TRIM(LEADING '0' FROM x) becomes a left trim of x by '0': the text goes first and the set
    // second. With no set, as in TRIM(BOTH FROM x), a blank is trimmed.
    const std::string set = i < fromAt ? expr(i, fromAt) : std::string("' '");
    return fn(h, expr(fromAt + 1, e) + ", " + set);
}

// Writes an engine window function when both WITHIN GROUP and OVER follow, and otherwise a call of
// the ListAgg helper. On entry `after` is the token behind the closing parenthesis; on return it
// is behind whatever was consumed.
std::string Translator::listagg(int lp, int close, int& after, int e)
{
    // LISTAGG(...) WITHIN GROUP (ORDER BY ...) OVER (PARTITION BY ...): the engines' own
    // concatenation over the whole partition, read in the group's order
    if (word(after, e, "WITHIN") && word(after + 1, e, "GROUP") && after + 2 < e && t_[after + 2].type == TokType::LParen
        && word(match_[after + 2] + 1, e, "OVER") && match_[after + 2] + 2 < e
        && t_[match_[after + 2] + 2].type == TokType::LParen) {
        const auto args = splitCommas(lp + 1, close);
        const std::string value = fn(Helper::ToChar, expr(args[0].first, args[0].second));
        const std::string separator = args.size() > 1 ? expr(args[1].first, args[1].second) : std::string("''");
        // g and gc are the parentheses of the WITHIN GROUP clause; gc + 1 is the word OVER, and w
        // and wc are the parentheses of its window.
        const int g = after + 2, gc = match_[g], w = gc + 2, wc = match_[w];
        std::string order;
        if (word(g + 1, gc, "ORDER") && word(g + 2, gc, "BY"))
            for (auto [ib, ie] : splitCommas(g + 3, gc)) {
                int xe = ie;
                const bool desc = word(xe - 1, xe, "DESC");
                if (desc || word(xe - 1, xe, "ASC"))
                    --xe;
                // Oracle puts NULL last in ascending order and first in descending order. SQLite
                // does the reverse by default, so the placement is spelled out.
                order += (order.empty() ? " ORDER BY " : ", ") + bytewise(ib, xe, expr(ib, xe))
                    + (desc ? " DESC NULLS FIRST" : " NULLS LAST");
            }
        const std::string partition = window(w + 1, wc);
        after = wc + 1;
        // With an ORDER BY, a window's default frame ends at the current row and its peers, which
        // would give a growing list. The explicit frame gives every row of the partition the full
        // text.
        const std::string call = std::string(cat_.dialect ? "string_agg(" : "group_concat(") + value + ", COALESCE("
            + separator + ", '')) OVER (" + partition + order + " ROWS BETWEEN UNBOUNDED PRECEDING AND UNBOUNDED FOLLOWING)";
        // Oracle has no empty text apart from NULL, so for a dialect an empty result is turned
        // back into NULL.
        return cat_.dialect ? "NULLIF(" + call + ", '')" : call;
    }
    // The helper takes a flat list: value, separator, then each sort key followed by 1 for
    // descending or 0 for ascending. LISTAGG(n, ',') WITHIN GROUP (ORDER BY a DESC) passes n, ',',
    // a, 1. A missing separator is filled with NULL so that the keys still start in third place.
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
                out += ", " + bytewise(ib, xe, expr(ib, xe)) + (desc ? ", 1" : ", 0");
            }
        }
        after = gc + 1;
    }
    return fn(Helper::ListAgg, out);
}

} // namespace talvo::oracle::sql
