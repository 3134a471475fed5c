#pragma once
// Installs the product on a new PostgreSQL database (the shared server of a plant): the
// runtime schema, the product's schema files, the server-side forms of the package
// routines and the product's login role. Only on an empty database; a failure takes back what
// the run installed, so the database is left as it was. On a database it set up before, it
// brings the runtime schema, its rights and the role's log settings up to date and leaves
// everything else alone.

#include "platform/oracle/Engine.h"

#include <functional>
#include <string>

namespace talvo::oracle {

struct ServerSetup {
    // The libpq connection string; the password comes from ~/.pgpass or is typed
    // (see withLogin), never from here.
    std::string connection;
    // The install script of the routines' server-side forms; empty: none.
    std::string serverForms;
    // Applies the product's schema files to a connection on the new database.
    std::function<void(Connection&)> applySchema;
    // Loads the demo's data once the schema and the forms are in; empty: a plant's
    // database starts without rows.
    std::function<void(Connection&)> applyData;
    // The role password the product's login role of the database takes; empty: the
    // deployment's (deployedRolePassword). A new database's set-up fails without one.
    std::string rolePassword;
    // Progress, one line each.
    std::function<void(const std::string&)> say;
};

// applySchemaFiles (defined here): every "*.sql" file of a folder in name order, objects
// already there left alone; a statement naming a table or view that a later file makes is
// run again once the files are through, since the server checks a view's tables when the
// view is made. Throws OracleError naming the file that failed.
void applyServerSchema(Connection& connection, const std::string& folder);

// Runs the set-up; throws std::runtime_error with the reason (the database was not
// empty, could not be reached, or a step failed).
void setupServer(const ServerSetup& setup);

// Gives a database set up by setupServer an identity of its own, bound to the cluster
// and the database it is on now: for a database restored from another's dump or backup
// (or a physical copy), before its first link to the master. `say`: progress, one line.
// Throws std::runtime_error with the reason.
void reidentifyServer(const std::string& connection, const std::function<void(const std::string&)>& say);

// The product's rights belong to a login role of each database ("talvo_" and the start of
// the database's identity, named in talvo_rt.installation), whose password is the role
// password; a clerk's own login is a member of nothing and reads nothing of the product.

} // namespace talvo::oracle
