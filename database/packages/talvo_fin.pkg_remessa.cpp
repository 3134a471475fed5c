// TALVO_FIN.PKG_REMESSA: the collection remittance's formatting of the beneficiary
// code, which the bank-slip statements also show.
//
// FORMATA_CODIGO_CEDENTE(banco, codigo): the digits of the code (beneficiary code and
// its digit) zero-filled to the width the bank's remittance uses: 7 for Bradesco and
// the banks laid out as it, 8 for Santander, 9 for the others; Caixa's code of six
// digits is written with its digit apart ("123456-7"). Null stays null.

#include "database/packages/PackageSupport.h"

namespace talvo::database {

void registerPkgRemessa(oracle::Registry& registry)
{
    registry.addFunction("TALVO_FIN.PKG_REMESSA.FORMATA_CODIGO_CEDENTE",
                         [](oracle::CallContext&, const QVariantList& a) -> QVariant {
                             if (a.value(1).isNull())
                                 return QVariant();
                             QString digitos;
                             for (QChar ch : a.value(1).toString())
                                 if (ch.isDigit())
                                     digitos += ch;
                             const int banco = int(a.value(0).toDouble());
                             if (banco == 104 && digitos.size() >= 2)
                                 return digitos.left(digitos.size() - 1).rightJustified(6, QLatin1Char('0'))
                                     + QLatin1Char('-') + digitos.right(1);
                             const int largura = (banco == 237 || banco == 107 || banco == 741) ? 7 : banco == 33 ? 8 : 9;
                             return digitos.rightJustified(largura, QLatin1Char('0'));
                         });
}

} // namespace talvo::database
