#pragma once
// The PostgreSQL test server (scripts/pg-test-server), as the tests of the shared-server
// target see it. TALVO_PG_TEST holds its libpq connection string; unset, the tests of that
// target are skipped, unless TALVO_PG_REQUIRED=1 (CI), where a missing or unreachable
// server is a failure. A test that needs a second server (a database copied to another
// cluster) reads its connection string from TALVO_PG_TEST_OTHER, and runs on one without.

#include <gtest/gtest.h>

#include <string>

namespace talvo::test {

// Whether TALVO_PG_TEST names a server that answers.
bool pgTestAvailable();
// Whether a missing server fails the test instead of skipping it.
bool pgTestRequired();
// Why the server is not available (empty when it is).
std::string pgTestUnavailableReason();
// A fresh database, copied from a template of this process that holds the runtime
// schema: its libpq connection string. Dropped when the process ends.
std::string pgTestDatabase();
// The database link `name` to the database `link` (a libpq connection string) as the owner
// sets it up in psql on the database `local`: the foreign server of the link's connection
// string, its schema and the user mapping of `local`'s login (the link's user and password,
// when it names them). Sessions make no mapping of their own.
// The log of the server (DIR/server.log of scripts/pg-test-server) from byte `from` on,
// read through the server; its size now.
std::string pgTestServerLog(long long from = 0);
long long pgTestServerLogSize();
void pgTestLinkAsOwner(const std::string& local, const std::string& name, const std::string& link);

} // namespace talvo::test

// At the top of a test body that needs the server: skip (or fail in CI) without it.
#define TALVO_REQUIRE_PG_TEST()                                                                            \
    do {                                                                                                   \
        if (!::talvo::test::pgTestAvailable()) {                                                           \
            if (::talvo::test::pgTestRequired())                                                           \
                FAIL() << "PostgreSQL test server: " << ::talvo::test::pgTestUnavailableReason();          \
            else                                                                                           \
                GTEST_SKIP() << "PostgreSQL test server: " << ::talvo::test::pgTestUnavailableReason();    \
        }                                                                                                  \
    } while (0)
