// What a value is, seen from the statement (for Oracle's implicit conversions), and
// comparisons between values of different kinds.

#include "platform/oracle/SqlTranslator.h"

#include <QString>

#include <algorithm>

namespace talvo::oracle::sql {

// The kind of the expression written as tokens [b, e); Unknown when the statement
// does not tell (binds, routines, columns of subqueries).
// A bind the statement also hands a date routine (LAST_DAY(:b) - :b): a date.
bool Translator::dateBind(int b, int e) const
{
    if (e - b != 1 || t_[b].type != TokType::Param)
        return false;
    for (int i = 2; i < int(t_.size()); ++i)
        if (t_[i].type == TokType::Param && t_[i].text == t_[b].text && t_[i - 1].type == TokType::LParen
            && t_[i - 2].type == TokType::Word
            && (t_[i - 2].upper == "LAST_DAY" || t_[i - 2].upper == "ADD_MONTHS" || t_[i - 2].upper == "NEXT_DAY"
                || t_[i - 2].upper == "MONTHS_BETWEEN"))
            return true;
    return false;
}

ValueType Translator::typeOf(int b, int e) const
{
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
    for (int i = b; i < e; i = next(i)) {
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
        if (onlyAddSub && terms.size() == 2 && kinds[0].kind == ValueKind::Date)
            return {ops[0] == "-" && (kinds[1].kind == ValueKind::Date || dateBind(terms[1].first, terms[1].second))
                        ? ValueKind::Number
                        : ValueKind::Date,
                    0};
        if (onlyAddSub && kinds[0].kind == ValueKind::Date)
            return {};
        // n + date is a date; x - date is a number, x being a date (a bind, a routine)
        if (onlyAddSub && kinds.size() == 2 && kinds[1].kind == ValueKind::Date)
            return {ops[0] == "-" ? ValueKind::Number : ValueKind::Date, 0};
        bool allInt = true;
        for (const ValueType& k : kinds) {
            if (k.kind == ValueKind::Date)
                return {};
            // a bind or a routine may be a date: date + n is a date
            if (k.kind == ValueKind::Unknown && !onlyMulDiv(ops))
                return {};
            allInt = allInt && k.kind == ValueKind::Integer;
        }
        const bool divides = std::find(ops.begin(), ops.end(), "/") != ops.end();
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

bool Translator::onlyMulDiv(const std::vector<std::string>& ops)
{
    return std::all_of(ops.begin(), ops.end(), [](const std::string& o) { return o == "*" || o == "/"; });
}

// The kind of a column by its declared Oracle type ("NUMBER(15,2)", "VARCHAR2(40)" ...).
ValueType Translator::declType(const std::string& decl)
{
    if (decl.empty())
        return {};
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
ValueType Translator::columnType(const std::vector<std::string>& parts, const std::vector<int>& at) const
{
    if (!cat_.columnType || parts.size() > 3)
        return {};
    const std::string& column = parts.back();
    if (t_[at.back()].type == TokType::Quoted && column != upper(column))
        return {};
    for (auto scope = scopes_.rbegin(); scope != scopes_.rend(); ++scope) {
        if (parts.size() >= 2) {
            const std::string& qualifier = parts[parts.size() - 2];
            for (const FromItem& it : *scope)
                if (it.alias == qualifier) {
                    if (it.derived.known) {
                        const ValueType* t = it.derived.find(column);
                        return t ? *t : ValueType{};
                    }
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
ValueType Translator::callType(const std::string& f, int lp) const
{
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
    if (f == "DECODE")
        return decodeFirstResultNull(lp) ? ValueType{ValueKind::Text, 0} : arg(2);
    return {};
}

// Comparisons: Oracle turns the text side into the other side's kind with the
// session's NLS (ORA-01722, ORA-01858 ... when it cannot); dates and numbers never
// compare (ORA-00932). Sides of the same kind compare as they stand.

// The two sides of a comparison, converted where their kinds meet.
void Translator::convertPair(Side& l, Side& r, bool& runtime) const
{
    runtime = false;
    if (inTableDdl_)
        return;  // constraints and defaults stay plain SQL the file keeps
    if (rowValue(l) || rowValue(r))
        return;
    const ValueType lt = typeOf(l.tb, l.te), rt = typeOf(r.tb, r.te);
    const ValueKind lk = lt.kind, rk = rt.kind;
    auto cls = [](ValueKind k) { return numeric(k) ? 1 : k == ValueKind::Text ? 2 : k == ValueKind::Date ? 3 : 0; };
    const int lc = cls(lk), rc = cls(rk);
    if (lc == rc && lc != 0)
        return;
    if ((lc == 1 && rc == 3) || (lc == 3 && rc == 1))
        fail(932, std::string("inconsistent datatypes: expected ") + (lc == 3 ? "DATE got NUMBER" : "NUMBER got DATE"),
             text_);
    auto isBind = [&](const Side& s) { return s.te - s.tb == 1 && t_[s.tb].type == TokType::Param; };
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
    if (lc == 2 && rt.kind == ValueKind::Unknown && t_[r.tb].type == TokType::String)
        return;
    runtime = true;
}

// (a, b): several values compared together, column by column, as SQLite does
bool Translator::rowValue(const Side& x) const
{
    if (x.te - x.tb < 2 || t_[x.tb].type != TokType::LParen || match_[x.tb] != x.te - 1)
        return false;
    if (word(x.tb + 1, x.te, "SELECT") || word(x.tb + 1, x.te, "WITH"))
        return false;
    for (int i = x.tb + 1; i < x.te - 1; i = next(i))
        if (t_[i].type == TokType::Comma)
            return true;
    return false;
}

// A value written as tokens [b, e) in the kind Oracle turns it into where a function's
// rule gives its arguments or result one kind (NVL, NVL2, DECODE): text by its default
// format, a number or a date read from text with the session's NLS. Unknown kinds
// (binds, routines) are left to the runtime's rules.
std::string Translator::convertedTo(ValueKind target, int b, int e, const std::string& written) const
{
    const ValueKind kind = typeOf(b, e).kind;
    if (target == ValueKind::Text && (numeric(kind) || kind == ValueKind::Date))
        return fn(Helper::ToChar, written);
    if (numeric(target) && kind == ValueKind::Text)
        return fn(Helper::ToNumberKind, written);
    if (target == ValueKind::Date && kind == ValueKind::Text)
        return fn(Helper::ToDateKind, written);
    return written;
}

namespace {

// A kind as Oracle names it in ORA-00932; 0 where the statement does not tell.
int kindClass(ValueKind k)
{
    return k == ValueKind::Integer || k == ValueKind::Number ? 1 : k == ValueKind::Text ? 2 : k == ValueKind::Date ? 3 : 0;
}

const char* kindName(int c) { return c == 1 ? "NUMBER" : c == 2 ? "CHAR" : "DATE"; }

} // namespace

// CASE at `b`, its END at `end`: every result of one kind, and in a simple CASE the
// value and its comparands of one kind, as Oracle has it (ORA-00932 before any row).
void Translator::checkCaseKinds(int b, int end) const
{
    // the places of its own WHEN, THEN and ELSE (a CASE inside keeps its own)
    std::vector<int> marks;
    for (int i = b + 1; i < end; i = next(i)) {
        if (word(i, end, "CASE")) {
            for (int depth = 0; i < end; i = next(i))
                if (word(i, end, "CASE"))
                    ++depth;
                else if (word(i, end, "END") && --depth == 0)
                    break;
            continue;
        }
        if (word(i, end, "WHEN") || word(i, end, "THEN") || word(i, end, "ELSE"))
            marks.push_back(i);
    }
    marks.push_back(end);
    const bool simple = marks.front() > b + 1;
    std::vector<std::pair<int, int>> results, compared;
    if (simple)
        compared.push_back({b + 1, marks.front()});
    for (std::size_t k = 0; k + 1 < marks.size(); ++k) {
        const int m = marks[k];
        if (word(m, end, "WHEN") && simple)
            compared.push_back({m + 1, marks[k + 1]});
        else if (word(m, end, "THEN") || word(m, end, "ELSE"))
            results.push_back({m + 1, marks[k + 1]});
    }
    for (const auto* group : {&compared, &results}) {
        int expected = 0;
        for (auto [rb, re] : *group) {
            const int c = kindClass(typeOf(rb, re).kind);
            if (c == 0)
                continue;
            if (expected == 0)
                expected = c;
            else if (c != expected)
                fail(932, std::string("inconsistent datatypes: expected ") + kindName(expected) + " got " + kindName(c),
                     text_);
        }
    }
}

// A text value compared or sorted by its bytes where the engine's database orders text
// otherwise. A column keeps its own declaration, which orders so already, and its index.
std::string Translator::bytewise(int b, int e, const std::string& written) const
{
    const std::string clause = d_.byteOrder();
    if (clause.empty() || b >= e || typeOf(b, e).kind != ValueKind::Text)
        return written;
    bool name = true;
    for (int i = b; i < e && name; ++i)
        name = (i - b) % 2 == 0 ? t_[i].type == TokType::Word || t_[i].type == TokType::Quoted : isOp(i, e, ".");
    if (name && (e - b) % 2 == 1)
        return written;
    return "(" + written + ")" + clause;
}

std::string Translator::comparison(Side l, const std::string& op, Side r) const
{
    bool runtime;
    const std::string written = l.text + r.text;
    convertPair(l, r, runtime);
    if (runtime)
        return fn(Helper::Compare, l.text + ", " + r.text) + " " + op + " 0";
    if (op != "=" && op != "<>" && op != "!=" && op != "^=" && l.text + r.text == written) {
        const std::string lt = bytewise(l.tb, l.te, l.text);
        return lt + " " + op + " " + (lt == l.text ? bytewise(r.tb, r.te, r.text) : r.text);
    }
    return l.text + " " + op + " " + r.text;
}

// x [NOT] IN (subquery): the text side turned into the other side's kind.
std::string Translator::inSubquery(Side l, bool negated, const std::string& subquery, const ValueType& column) const
{
    const ValueKind lk = typeOf(l.tb, l.te).kind, ck = column.kind;
    std::string sub = subquery;
    auto wrap = [&](Helper h) {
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
std::string Translator::inList(const Side& l, bool negated, const Piece& list) const
{
    std::vector<Side> members;
    for (size_t k = 0; k < list.list.size(); ++k)
        members.push_back({list.list[k], list.listRanges[k].first, list.listRanges[k].second});
    std::string left = l.text;
    bool runtime = false, leftConverted = false;
    for (Side& m : members) {
        Side lc = l;
        bool rt;
        convertPair(lc, m, rt);
        runtime = runtime || rt;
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
bool Translator::scalarPlace(int i) const
{
    if (i == 0 || t_[i - 1].type != TokType::Word)
        return true;
    const std::string& w = t_[i - 1].upper;
    return !(w == "IN" || w == "EXISTS" || w == "ANY" || w == "SOME" || w == "ALL");
}

// A query that cannot give more than one row: an aggregate without GROUP BY, a
// select from DUAL alone, or one limited by ROWNUM (its limit is its own affair).
bool Translator::singleRow(int b, int e) const
{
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
    if (word(k, e, "SYS") || word(k, e, "TALVO") || word(k, e, "PUBLIC"))
        k += isOp(k + 1, e, ".") ? 2 : 0;
    return word(k, e, "DUAL") && (k + 1 == e || word(k + 1, e, "WHERE") || t_[k + 1].type == TokType::Word);
}

} // namespace talvo::oracle::sql
