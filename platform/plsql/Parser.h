#pragma once
// Compiles block text into a Program. Everything a block names is resolved here, as
// the server does before running a block: variables, %TYPE columns, routines.

#include "platform/oracle/Engine.h"
#include "platform/plsql/Ast.h"

#include <QString>

namespace talvo::plsql {

// Throws oracle::OracleError (ORA-06550) for a block that does not compile.
Program compile(oracle::Connection& connection, const QString& text);

// The text of a predefined exception ("ORA-01403: no data found").
QString predefinedMessage(int code);

} // namespace talvo::plsql
