// TALVO.SO_NUMERO: the digits of a text, the rest left out ("12.345.678/0001-90" ->
// "12345678000190"); callers compare tax numbers and codes written with and without
// their punctuation. A text without digits gives null, as Oracle's empty text.

#include "database/packages/PackageSupport.h"

namespace talvo::database {

QString soNumero(const QString& text)
{
    QString digits;
    for (QChar c : text)
        if (c >= '0' && c <= '9')
            digits += c;
    return digits;
}

void registerSoNumero(oracle::Registry& registry)
{
    registry.addFunction("TALVO.SO_NUMERO", [](oracle::CallContext&, const QVariantList& args) -> QVariant {
        const QVariant v = args.value(0);
        if (v.isNull())
            return {};
        const QString digits = soNumero(v.toString());
        return digits.isEmpty() ? QVariant() : QVariant(digits);
    });
    registry.setParameterNames("TALVO.SO_NUMERO", {"P_TEXTO"});
}

} // namespace talvo::database
