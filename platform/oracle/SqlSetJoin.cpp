#include "platform/oracle/SqlSetJoin.h"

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
    std::string out = schema + "." + table;
    for (char& c : out)
        if (c >= 'a' && c <= 'z')
            c = char(c - 'a' + 'A');
    return out;
}

// Written arguments split at their top-level commas (quotes and parentheses kept whole).
std::vector<std::string> writtenArgs(const std::string& args)
{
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
        depth += c == '(' ? 1 : c == ')' ? -1 : 0;
        if (c == ',' && depth == 0) {
            out.emplace_back();
            continue;
        }
        out.back() += c;
    }
    for (std::string& a : out) {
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
    static const std::set<std::string> words = {"SYSDATE", "NULL", "TRUNC", "DATE", "TIMESTAMP", "TO_DATE"};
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
    for (int k = range.first; k < range.second; ++k) {
        const Token& t = t_[std::size_t(k)];
        if (t.type == TokType::LParen || (t.type == TokType::Word && t.upper == "SELECT"))
            return false;
    }
    return true;
}

std::string SetJoins::call(const std::string& qualified, const std::string& args,
                           const std::vector<std::pair<int, int>>& ranges, const FindItem& find)
{
    if (levels_.empty() || !levels_.back().open || !routineSet_ || ranges.empty())
        return {};
    std::size_t taken = 0;
    std::string keys;
    if (!routineSet_(qualified, ranges.size(), taken, keys) || taken >= ranges.size())
        return {};
    // the key: a column of the level, alias.column
    const auto [kb, ke] = ranges[0];
    auto name = [&](int k) { return t_[std::size_t(k)].type == TokType::Word || t_[std::size_t(k)].type == TokType::Quoted; };
    if (kb < 0 || ke - kb != 3 || !name(kb) || t_[std::size_t(kb + 1)].type != TokType::Op
        || t_[std::size_t(kb + 1)].text != "." || !name(kb + 2))
        return {};
    Item item;
    if (!find(t_[std::size_t(kb)].upper, item))
        return {};
    if (!keys.empty()) {
        // a set of one stored table's keys: the call's key must be that column
        const auto dot = keys.rfind('.');
        const auto schemaDot = keys.find('.');
        if (dot == std::string::npos || schemaDot == dot || !item.base
            || t_[std::size_t(kb + 2)].upper != keys.substr(dot + 1)
            || item.source != quoteIdent(stored(keys.substr(0, schemaDot), keys.substr(schemaDot + 1, dot - schemaDot - 1))))
            return {};
    }
    for (std::size_t a = 1; a < ranges.size(); ++a)
        if (a <= taken ? !statementConstant(ranges[a]) : !plainValue(ranges[a]))
            return {};
    const std::vector<std::string> written = writtenArgs(args);
    if (written.size() != ranges.size())
        return {};
    std::string taking;
    for (std::size_t a = 1; a <= taken; ++a)
        taking += (a > 1 ? ", " : "") + written[a];
    const std::string source = d_.routineSet(qualified, ranges.size(), taking);
    if (source.empty())
        return {};
    LevelJoins& level = levels_.back();
    for (const Join& j : level.joins)
        if (j.source == source && j.key == written[0])
            return j.alias + ".\"V$\"";
    level.joins.push_back({source, written[0], quoteIdent("S$" + std::to_string(++aliases_)),
                           quoteIdent(keys.empty() ? std::string("K$") : keys)});
    return level.joins.back().alias + ".\"V$\"";
}

std::string SetJoins::joins() const
{
    std::string out;
    if (levels_.empty())
        return out;
    for (const Join& j : levels_.back().joins)
        out += " LEFT JOIN " + j.source + " AS " + j.alias + " ON " + j.alias + "." + j.keyColumn + " = " + j.key;
    return out;
}

} // namespace talvo::oracle::sql
