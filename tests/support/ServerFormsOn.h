#pragma once
// The routines' server forms put on a fresh database of the PostgreSQL test server, as
// setup-server puts them on a plant's: statements that call a routine with column
// arguments reach these forms, not the embedded ones.

#include "database/packages/server/ServerForms.h"

#include <libpq-fe.h>

#include <memory>
#include <string>

namespace talvo::test {

// The server's error message; empty when the forms went in.
inline std::string installServerForms(const std::string& connection)
{
    std::unique_ptr<PGconn, decltype(&PQfinish)> pg(PQconnectdb(connection.c_str()), &PQfinish);
    PQsetNoticeProcessor(pg.get(), [](void*, const char*) {}, nullptr);
    std::unique_ptr<PGresult, decltype(&PQclear)> r(PQexec(pg.get(), database::serverRoutineForms().c_str()),
                                                    &PQclear);
    if (PQresultStatus(r.get()) == PGRES_COMMAND_OK || PQresultStatus(r.get()) == PGRES_TUPLES_OK)
        return {};
    return PQresultErrorMessage(r.get());
}

} // namespace talvo::test
