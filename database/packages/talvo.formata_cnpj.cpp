// TALVO.FORMATA_CNPJ: a tax number as printed on documents. Fourteen digits (or
// twelve or thirteen, a CNPJ that lost its leading zeros) give "99.999.999/9999-99";
// up to eleven give a CPF, "999.999.999-99". A text without digits comes back as
// written, null as null.

#include "database/packages/PackageSupport.h"

namespace talvo::database {

QString formataCnpj(const QString& number)
{
    const QString d = soNumero(number);
    if (d.isEmpty() || d.size() > 14)
        return number;
    if (d.size() > 11) {
        const QString c = d.rightJustified(14, '0');
        return c.left(2) + '.' + c.mid(2, 3) + '.' + c.mid(5, 3) + '/' + c.mid(8, 4) + '-' + c.mid(12, 2);
    }
    const QString c = d.rightJustified(11, '0');
    return c.left(3) + '.' + c.mid(3, 3) + '.' + c.mid(6, 3) + '-' + c.mid(9, 2);
}

void registerFormataCnpj(oracle::Registry& registry)
{
    registry.addFunction("TALVO.FORMATA_CNPJ", [](oracle::CallContext&, const QVariantList& args) -> QVariant {
        const QVariant v = args.value(0);
        if (v.isNull())
            return {};
        return formataCnpj(v.toString().trimmed());
    });
    registry.setParameterNames("TALVO.FORMATA_CNPJ", {"P_CNPJ"});
}

} // namespace talvo::database
