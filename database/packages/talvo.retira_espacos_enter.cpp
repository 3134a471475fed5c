// TALVO.RETIRA_ESPACOS_ENTER(texto): the text without blanks, tabs and line breaks;
// null when nothing else is left (so a text of blanks and line breaks counts as none).

#include "database/packages/PackageSupport.h"

namespace talvo::database {

void registerRetiraEspacosEnter(oracle::Registry& registry)
{
    registry.addFunction("TALVO.RETIRA_ESPACOS_ENTER", [](oracle::CallContext&, const QVariantList& a) -> QVariant {
        if (a.value(0).isNull())
            return QVariant();
        QString t = a.value(0).toString();
        t.remove(QLatin1Char(' ')).remove(QLatin1Char('\t')).remove(QLatin1Char('\r')).remove(QLatin1Char('\n'));
        return t.isEmpty() ? QVariant() : QVariant(t);
    });
}

} // namespace talvo::database
