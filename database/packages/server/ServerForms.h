#pragma once
// The shared server's forms of the routines statements call with column arguments
// (schema talvo_pkg on PostgreSQL), so the server evaluates them row by row.

#include <string>

namespace talvo::database {

// The script that installs them: several statements, for one simple-protocol run
// after the runtime schema and the schema files. Running it again replaces them.
std::string serverRoutineForms();

} // namespace talvo::database
