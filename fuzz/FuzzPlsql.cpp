// The PL/SQL interpreter: any block is either run or refused with an Oracle error, and a
// refused block that commits nothing leaves the data as it was.

#include "fuzz/FuzzDatabase.h"

#include <QRegularExpression>

#include <cstdint>
#include <cstdlib>

using namespace talvo;

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    if (size > 4096)
        return 0;
    const QString text = QString::fromUtf8(reinterpret_cast<const char*>(data), qsizetype(size));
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
        plsql::Binds binds;
        binds.set("empresa", 1);
        binds.set("nome", "ANA");
        try {
            plsql::runBlock(c, text, binds);
        } catch (const oracle::OracleError&) {
            failed = true;
        }
    }
    static const QRegularExpression endsTransaction("COMMIT|ROLLBACK", QRegularExpression::CaseInsensitiveOption);
    if (failed && !text.contains(endsTransaction) && c.inTransaction() && fuzz::snapshot(c) != before)
        std::abort(); // a refused block changed the data
    if (c.inTransaction())
        c.rollback();
    return 0;
}
