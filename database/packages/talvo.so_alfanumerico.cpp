// TALVO.SO_ALFANUMERICO: the digits and letters of a tax number, upper case, the rest left
// out ("12.abc.345/01de-35" -> "12ABC34501DE35"), so an alphanumeric CNPJ keeps its letters
// where the digits alone would make it another party's number. With a width, a number of
// digits only is left-padded with zeros to it; a text with letters is never padded. A text
// without digits or letters gives null, as Oracle's empty text.

#include "database/packages/PackageSupport.h"

namespace talvo::database {

QString soAlfanumerico(const QString& text, int width)
{
    QString kept;
    bool letters = false;
    for (QChar c : text) {
        if (c >= '0' && c <= '9') {
            kept += c;
        } else if ((c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z')) {
            kept += c.toUpper();
            letters = true;
        }
    }
    if (!kept.isEmpty() && !letters && width > kept.size())
        kept = kept.rightJustified(width, QLatin1Char('0'));
    return kept;
}

void registerSoAlfanumerico(oracle::Registry& registry)
{
    registry.addFunction("TALVO.SO_ALFANUMERICO", [](oracle::CallContext&, const QVariantList& args) -> QVariant {
        const QVariant v = args.value(0);
        if (v.isNull())
            return {};
        const QVariant w = args.value(1);
        const QString kept = soAlfanumerico(v.toString(), w.isNull() ? 0 : w.toInt());
        return kept.isEmpty() ? QVariant() : QVariant(kept);
    });
    registry.setParameterNames("TALVO.SO_ALFANUMERICO", {"P_TEXTO", "P_LARGURA"});
}

} // namespace talvo::database
