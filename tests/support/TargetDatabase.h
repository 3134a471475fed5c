#pragma once
// Where a test's fresh database lives on each target, and whether the test runs there:
// for fixtures over the targets that build their own tables (see OracleFixture.h).

#include "platform/oracle/Engine.h"
#include "tests/support/PgTestServer.h"

#include <gtest/gtest.h>

#include <string>

namespace talvo::test {

// Points `options` at a fresh database on `target`: the file `file` on the embedded target,
// a copy of the template on the PostgreSQL test server. False when the test is not to run
// there: no server (skipped, or failed under TALVO_PG_REQUIRED) or the test is pending on
// PostgreSQL. Called from SetUp, which returns at once on false.
inline bool freshDatabaseOn(oracle::Target target, bool pendingOnPostgres, const std::string& file,
                            oracle::Options& options)
{
    options.target = target;
    if (target != oracle::Target::Postgres) {
        options.path = file;
        return true;
    }
    // FAIL() and GTEST_SKIP() return from the lambda; the test's result keeps them.
    if (!pgTestAvailable()) {
        if (pgTestRequired())
            [] { FAIL() << "PostgreSQL test server: " << pgTestUnavailableReason(); }();
        else
            [] { GTEST_SKIP() << "PostgreSQL test server: " << pgTestUnavailableReason(); }();
        return false;
    }
    if (pendingOnPostgres) {
        [] { GTEST_SKIP() << "pending on PostgreSQL (named in the issue's note)"; }();
        return false;
    }
    options.connection = pgTestDatabase();
    return true;
}

} // namespace talvo::test
