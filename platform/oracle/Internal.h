#pragma once
// Shared between the engine and the SQL functions it registers; not for callers.

#include "platform/oracle/Engine.h"

#include <QDateTime>
#include <QString>

#include <cstdint>
#include <memory>
#include <string>
#include <unordered_map>

struct sqlite3;

namespace talvo::oracle::detail {

// The per-connection state the SQL functions read and write.
struct Core {
    Connection* connection = nullptr;
    sqlite3* db = nullptr;
    SessionState* session = nullptr;
    std::unordered_map<int, std::int64_t> rownum;          // ROWNUM counters by slot
    std::unordered_map<std::string, std::int64_t> currval; // last NEXTVAL per sequence (and link)
    // The database links by upper-case name: the attached file's alias and the link's side.
    struct Link {
        std::string alias;
        Connection* side = nullptr;
    };
    std::unordered_map<std::string, Link> links;
};

// The shared-server target's connection (PgEngine.cpp).
std::unique_ptr<Connection> openPostgres(const Options& options);

void registerFunctions(sqlite3* db, Core* core);
// Makes a registered table function selectable on this connection.
void ensureTableFunctionModule(sqlite3* db, Core* core, const std::string& qualifiedName);

// "YYYY-MM-DD HH24:MI:SS", the form DATE values are stored in.
bool isDateText(const char* s, int n);
QDateTime parseDateText(const QString& s);
QString dateText(const QDateTime& d);

// Oracle's conversions, with the session's NLS settings.
QString formatDate(const QDateTime& d, const QString& format);
// Throws OracleError on a value the format cannot read.
QDateTime parseDate(const QString& text, const QString& format, const SessionState& s);
QString formatNumber(double v, bool isInteger, std::int64_t i, const QString& format, const SessionState& s);

} // namespace talvo::oracle::detail
