#pragma once
// A routine a query level calls on each of its rows with a key column of its own, where
// the server has the routine also as a set over every key (Catalog::routineSet): the set
// joined to the level once by the key (LEFT JOIN, so a key it has no row for reads null,
// as the call answers it), the call its value there. One join however often the level
// names the call.

#include "platform/oracle/Dialect.h"
#include "platform/oracle/SqlTokens.h"

#include <functional>
#include <string>
#include <utility>
#include <vector>

namespace talvo::oracle::sql {

class SetJoins {
public:
    // Catalog::routineSet: whether the server has the routine as a set, how many of the
    // arguments after the key it takes, the keys it answers for
    using RoutineSet = std::function<bool(const std::string& qualified, std::size_t arguments, std::size_t& taken,
                                          std::string& keys)>;
    SetJoins(const std::vector<Token>& tokens, RoutineSet routineSet, const Dialect& dialect)
        : t_(tokens), routineSet_(std::move(routineSet)), d_(dialect)
    {
    }

    // A query level: its joins while it is written (one guard a level, innermost last).
    struct Level {
        SetJoins& sets;
        explicit Level(SetJoins& s) : sets(s) { sets.levels_.emplace_back(); }
        ~Level() { sets.levels_.pop_back(); }
        Level(const Level&) = delete;
        Level& operator=(const Level&) = delete;
    };
    // Whether the calls the innermost level writes now may be joined: its select list or
    // its conditions, where its rows stay those of its FROM.
    void open(bool on)
    {
        if (!levels_.empty())
            levels_.back().open = on;
    }

    // The FROM item a call's key names, as the level has it.
    struct Item {
        bool base = false;   // a stored table
        std::string source;  // as written in FROM
    };
    using FindItem = std::function<bool(const std::string& alias, Item& item)>;

    // The call of `qualified` with its written `args` (token ranges `ranges`) as the value
    // of the level's join of the set; "" when it stays a call.
    std::string call(const std::string& qualified, const std::string& args,
                     const std::vector<std::pair<int, int>>& ranges, const FindItem& find);

    // A scalar subquery the innermost level writes (tokens `b` SELECT to `e` its closing
    // parenthesis; `written` as translated) over one stored table whose rows are those
    // with columns equal to the level's, giving a column of them or a value worked from
    // aggregates of them: as the value of the level's join of the table grouped by those
    // columns (where the dialect reads subqueries so); "" when it stays a subquery.
    std::string subquery(int b, int e, const std::string& written, const FindItem& find);

    // Whether tokens b..e are the same for every row of the statement (binds, literals,
    // SYSDATE and the day of one).
    bool constant(int b, int e) const { return statementConstant({b, e}); }

    // The FROM text of the innermost level's joins, after its own items.
    std::string joins() const;

private:
    struct Join {
        std::string source, key, alias, keyColumn;
        std::string on;  // a subquery's set: its whole condition (`key` its values, as written)
    };
    struct LevelJoins {
        bool open = false;
        std::vector<Join> joins;
    };

    bool statementConstant(std::pair<int, int> range) const;
    bool plainValue(std::pair<int, int> range) const;

    const std::vector<Token>& t_;
    RoutineSet routineSet_;
    const Dialect& d_;
    std::vector<LevelJoins> levels_;
    int aliases_ = 0;
};

} // namespace talvo::oracle::sql
