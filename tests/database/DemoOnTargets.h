#pragma once
// The demo database on each target, made once for the test program: the embedded file
// createDemoDatabase makes, and a fresh database of the PostgreSQL test server set up as
// setup-server sets up a plant's (schema files, the routines' server forms), with the
// same demo data.

#include "database/demo/Demo.h"
#include "database/packages/server/ServerForms.h"
#include "platform/oracle/Engine.h"
#include "tests/support/PgTestServer.h"
#include "tests/support/TestPaths.h"

#include <QFile>

#include <libpq-fe.h>

#include <map>
#include <memory>
#include <set>
#include <stdexcept>
#include <string>

namespace talvo::test {

// Tests of the demo and the set-up that wait for the PostgreSQL dialect: skipped there.
inline bool demoPendingOnPostgres(const std::string& test)
{
    static const std::set<std::string> pending = {
#include "tests/database/PgPending.inc"
    };
    return pending.count(test) > 0;
}

struct DemoOnTarget {
    oracle::Options options;
    std::string error; // why it could not be made; empty when it was
};

inline const DemoOnTarget& demoOn(oracle::Target target, const std::string& fileName)
{
    static std::map<std::pair<oracle::Target, std::string>, DemoOnTarget> made;
    auto [it, fresh] = made.try_emplace({target, fileName});
    DemoOnTarget& demo = it->second;
    if (!fresh)
        return demo;
    try {
        demo.options.target = target;
        if (target == oracle::Target::Postgres) {
            demo.options.connection = pgTestDatabase();
            auto c = oracle::Connection::open(demo.options);
            database::applySchema(*c);
            std::unique_ptr<PGconn, decltype(&PQfinish)> pg(PQconnectdb(demo.options.connection.c_str()), &PQfinish);
            PQsetNoticeProcessor(pg.get(), [](void*, const char*) {}, nullptr);
            std::unique_ptr<PGresult, decltype(&PQclear)> r(PQexec(pg.get(), database::serverRoutineForms().c_str()),
                                                            &PQclear);
            if (PQresultStatus(r.get()) != PGRES_COMMAND_OK && PQresultStatus(r.get()) != PGRES_TUPLES_OK)
                throw std::runtime_error(std::string("the routines' server forms: ") + PQresultErrorMessage(r.get()));
            database::applyDemoData(*c);
        } else {
            demo.options.path = tempDir() + "/" + fileName;
            QFile::remove(QString::fromStdString(demo.options.path));
            database::createDemoDatabase(demo.options.path);
        }
    } catch (const std::exception& e) {
        demo.error = e.what();
    }
    return demo;
}

} // namespace talvo::test
