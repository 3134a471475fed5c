// TALVO.POS: where a text first holds another (1 for the first character), 0 when it
// does not, as the client's own Pos answers; null for a null text. The invoice
// numbering keeps a title number's part from its first "-" on with it.

#include "database/packages/PackageSupport.h"

namespace talvo::database {

void registerPos(oracle::Registry& registry)
{
    registry.addFunction("TALVO.POS", [](oracle::CallContext&, const QVariantList& args) -> QVariant {
        const QVariant text = args.value(0), part = args.value(1);
        if (text.isNull() || part.isNull())
            return {};
        // in characters, as SUBSTR and LENGTH count them, not UTF-16 units
        const QString t = text.toString();
        const qsizetype at = t.indexOf(part.toString());
        return at < 0 ? qlonglong(0) : qlonglong(QStringView(t).left(at).toUcs4().size() + 1);
    });
    registry.setParameterNames("TALVO.POS", {"P_TEXTO", "P_PARTE"});
}

} // namespace talvo::database
