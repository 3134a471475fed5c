// TALVO_FIN.PKG_TITULO_RECEBER.FORMATANUMEROTITULORECEBER(empresa, numero, parcela,
// separador, formato): the title number as printed, "<numero><separador><parcela>",
// the instalment zero-filled to the length of a format made of zeros ("00" -> "03").
// Without an instalment the number stands alone.

#include "database/packages/PackageSupport.h"

namespace talvo::database {

void registerPkgTituloReceber(oracle::Registry& registry)
{
    registry.addFunction("TALVO_FIN.PKG_TITULO_RECEBER.FORMATANUMEROTITULORECEBER",
                         [](oracle::CallContext&, const QVariantList& a) -> QVariant {
                             const QString numero = a.value(1).toString().trimmed();
                             if (a.value(2).isNull())
                                 return numero.isEmpty() ? QVariant() : QVariant(numero);
                             QString parcela = a.value(2).typeId() == QMetaType::Double
                                 ? QString::number(qlonglong(a.value(2).toDouble()))
                                 : a.value(2).toString().trimmed();
                             const QString formato = a.value(4).toString();
                             if (!formato.isEmpty() && formato.count(QLatin1Char('0')) == formato.size())
                                 parcela = parcela.rightJustified(formato.size(), QLatin1Char('0'));
                             return numero + a.value(3).toString() + parcela;
                         });
}

} // namespace talvo::database
