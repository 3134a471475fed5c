#include "database/packages/PackageSupport.h"

namespace talvo::database {

void executa(oracle::Connection& connection, const std::string& sql, const QVariantList& binds)
{
    auto st = connection.prepare(sql);
    for (int i = 0; i < binds.size(); ++i)
        st->bind(i + 1, binds[i]);
    while (st->step()) {
    }
}

} // namespace talvo::database
