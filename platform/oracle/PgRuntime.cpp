#include "platform/oracle/Dialect.h"

namespace talvo::oracle::sql {

const char* postgresRuntimeSchema() { return "CREATE SCHEMA IF NOT EXISTS talvo_rt;"; }

} // namespace talvo::oracle::sql
