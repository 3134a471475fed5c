// TALVO.SET_NLS_PARAMETERS: the session settings every client of the product works
// with (dates "dd/mm/yyyy", decimal comma, the real as currency).

#include "database/packages/PackageSupport.h"

namespace talvo::database {

void registerSetNlsParameters(oracle::Registry& registry)
{
    registry.addProcedure("TALVO.SET_NLS_PARAMETERS", [](oracle::CallContext& c, QVariantList&) {
        c.session.nlsDateFormat = QStringLiteral("DD/MM/RRRR");
        c.session.nlsNumericCharacters = QStringLiteral(",.");
        c.session.nlsCurrency = QStringLiteral("R$");
    });
}

} // namespace talvo::database
