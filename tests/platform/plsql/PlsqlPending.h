#pragma once
// Tests of the blocks not run on PostgreSQL yet (PgPending.inc, each with its reason in
// the note): skipped there until the connection or the dialect takes them.

#include <set>
#include <string>

namespace talvo::plsql::test {

inline bool pendingOnPostgres(const std::string& test)
{
    static const std::set<std::string> pending = {
#include "tests/platform/plsql/PgPending.inc"
    };
    return pending.count(test) > 0;
}

} // namespace talvo::plsql::test
