#pragma once
// The demo database: the product's schemas with the demo data of a meat-packing
// company, in one embedded database file. The schema and demo scripts are built
// into the library, so a program finds them wherever it runs.

#include <string>

namespace talvo::oracle {
class Connection;
}

namespace talvo::database {

// Applies every schema file (database/schema/*.sql, in name order) to a connection.
// Objects the database already has are left as they are.
void applySchema(oracle::Connection& connection);

// Applies the demo data script to a connection whose schema is in place. Meant for
// an empty database: the demo's fixed ids collide with rows already there.
void applyDemoData(oracle::Connection& connection);

// Creates the database file `path` with the schemas and the demo data. The file is
// built beside `path` under a temporary name and moved into place only when
// complete, so a failure leaves no half-made database. Throws std::runtime_error
// when `path` already exists, oracle::OracleError when a script fails.
void createDemoDatabase(const std::string& path);

// createDemoDatabase when `path` does not exist yet; true when it created it.
// An existing file is left untouched, whatever it holds.
bool ensureDemoDatabase(const std::string& path);

// The demo's master (the head office's database a plant reaches through the link
// MASTER): the demo data and, over it, the head office's own rows
// (database/demo/master/*.sql). applyDemoMasterData adds those rows to a database
// that holds the demo already; the other two are createDemoDatabase and
// ensureDemoDatabase for the master.
void applyDemoMasterData(oracle::Connection& connection);
void createDemoMasterDatabase(const std::string& path);
bool ensureDemoMasterDatabase(const std::string& path);

} // namespace talvo::database
