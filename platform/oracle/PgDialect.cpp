#include "platform/oracle/Dialect.h"

namespace talvo::oracle::sql {

const Dialect& postgresDialect() { return sqliteDialect(); }

} // namespace talvo::oracle::sql
