#pragma once
// SQLite's plan of a statement a list prepared, for the tests that check a list's
// lookups are served by indexes.

#include <sqlite3.h>

#include <cctype>
#include <map>
#include <string>
#include <utility>
#include <vector>

namespace talvo::test {

struct SqlitePlan {
    std::map<int, std::pair<int, std::string>> steps; // id: parent, step
    std::string text;                                  // every step, one a line

    // Table scans under a correlated subquery: a scan made once per row.
    std::vector<std::string> perRowScans() const
    {
        std::vector<std::string> out;
        for (const auto& [id, step] : steps) {
            if (step.second.rfind("SCAN ", 0) != 0 || step.second.rfind("SCAN (", 0) == 0)
                continue;
            bool perRow = false;
            for (int up = step.first; up && steps.count(up); up = steps.at(up).first)
                perRow = perRow || steps.at(up).second.rfind("CORRELATED ", 0) == 0;
            if (perRow)
                out.push_back(step.second);
        }
        return out;
    }
    // Joined tables scanned whole for each row of the tables before them: every
    // top-level scan but the outermost loop's.
    std::vector<std::string> joinScans() const
    {
        std::vector<std::string> out;
        bool outer = true;
        for (const auto& [id, step] : steps) {
            if (step.first != 0 || (step.second.rfind("SCAN ", 0) != 0 && step.second.rfind("SEARCH ", 0) != 0))
                continue;
            if (!outer && step.second.rfind("SCAN ", 0) == 0 && step.second.rfind("SCAN (", 0) != 0)
                out.push_back(step.second);
            outer = false;
        }
        return out;
    }
    // The top-level steps holding `word` ("TEMP B-TREE FOR", "AUTOMATIC", "SCAN NS").
    std::vector<std::string> topSteps(const std::string& word) const
    {
        std::vector<std::string> out;
        for (const auto& [id, step] : steps)
            if (step.first == 0 && step.second.find(word) != std::string::npos)
                out.push_back(step.second);
        return out;
    }
    // Any step holding `word`.
    std::vector<std::string> stepsWith(const std::string& word) const
    {
        std::vector<std::string> out;
        for (const auto& [id, step] : steps)
            if (step.second.find(word) != std::string::npos)
                out.push_back(step.second);
        return out;
    }
};

// The longest statement prepared on the connection: a list's own among its helpers'.
inline std::string longestPrepared(sqlite3* h)
{
    std::string longest;
    for (sqlite3_stmt* st = sqlite3_next_stmt(h, nullptr); st; st = sqlite3_next_stmt(h, st))
        if (std::string text = sqlite3_sql(st); text.size() > longest.size())
            longest = text;
    return longest;
}

// The last statement prepared on the connection whose text, in capitals, holds `word`
// (given in capitals); empty when there is none.
inline std::string preparedWith(sqlite3* h, const std::string& word)
{
    std::string found;
    for (sqlite3_stmt* st = sqlite3_next_stmt(h, nullptr); st; st = sqlite3_next_stmt(h, st)) {
        std::string text = sqlite3_sql(st);
        for (char& c : text)
            c = char(std::toupper(static_cast<unsigned char>(c)));
        if (text.find(word) != std::string::npos)
            found = sqlite3_sql(st);
    }
    return found;
}

// The plan of `sql`; empty steps when it does not prepare.
inline SqlitePlan planOf(sqlite3* h, const std::string& sql)
{
    SqlitePlan plan;
    sqlite3_stmt* st = nullptr;
    if (sqlite3_prepare_v2(h, ("EXPLAIN QUERY PLAN " + sql).c_str(), -1, &st, nullptr) != SQLITE_OK)
        return plan;
    while (sqlite3_step(st) == SQLITE_ROW) {
        const std::string step = reinterpret_cast<const char*>(sqlite3_column_text(st, 3));
        plan.steps[sqlite3_column_int(st, 0)] = {sqlite3_column_int(st, 1), step};
        plan.text += step + "\n";
    }
    sqlite3_finalize(st);
    return plan;
}

} // namespace talvo::test
