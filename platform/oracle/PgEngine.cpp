#include "platform/oracle/Internal.h"

#include <libpq-fe.h>

namespace talvo::oracle::detail {

std::unique_ptr<Connection> openPostgres(const Options&)
{
    throw makeError(12154, "TNS:could not resolve the connect identifier specified");
}

} // namespace talvo::oracle::detail
