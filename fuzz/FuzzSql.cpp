// The SQL dialect rewriter and the engine: any text is either run or refused with an
// Oracle error, and a refused statement leaves the data as it was.

#include "fuzz/FuzzDatabase.h"

#include <cstdint>
#include <cstdlib>

using namespace talvo;

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    if (size > 4096)
        return 0;
    const std::string sql(reinterpret_cast<const char*>(data), size);
    if (plsql::isBlock(QString::fromStdString(sql)))
        return 0; // blocks are the other target's
    auto& db = fuzz::Database::instance();
    db.ensureFixture();
    oracle::Connection& c = db.connection();
    if (c.inTransaction())
        c.rollback();
    c.startTransaction();
    const std::string before = fuzz::snapshot(c);
    bool failed = false;
    {
        fuzz::OneSecond limit(c);
        try {
            auto st = c.prepare(sql);
            for (int rows = 0; rows < 200 && st->step(); ++rows)
                for (int i = 0; i < st->columnCount(); ++i)
                    (void)st->value(i);
        } catch (const oracle::OracleError&) {
            failed = true;
        }
    }
    if (failed && c.inTransaction() && fuzz::snapshot(c) != before)
        std::abort(); // a refused statement changed the data
    if (c.inTransaction())
        c.rollback();
    return 0;
}
