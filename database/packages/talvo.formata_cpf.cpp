// TALVO.FORMATA_CPF: a person's tax number as printed, "999.999.999-99": up to eleven
// digits, filled with zeros on the left. A text without digits or with more than
// eleven comes back as written, null as null.

#include "database/packages/PackageSupport.h"

namespace talvo::database {

QString formataCpf(const QString& number)
{
    const QString d = soNumero(number);
    if (d.isEmpty() || d.size() > 11)
        return number;
    const QString c = d.rightJustified(11, '0');
    return c.left(3) + '.' + c.mid(3, 3) + '.' + c.mid(6, 3) + '-' + c.mid(9, 2);
}

void registerFormataCpf(oracle::Registry& registry)
{
    registry.addFunction("TALVO.FORMATA_CPF", [](oracle::CallContext&, const QVariantList& args) -> QVariant {
        const QVariant v = args.value(0);
        if (v.isNull())
            return {};
        const QString texto = v.toString().trimmed();
        if (texto.isEmpty())
            return {};
        return formataCpf(texto);
    });
    registry.setParameterNames("TALVO.FORMATA_CPF", {"P_CPF"});
}

} // namespace talvo::database
