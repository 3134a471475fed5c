// TALVO_FIN.CARTEIRA_ATUAL(titulo): the collection wallet a receivable title is in
// now, the CODIGO_CARTEIRA of its collection species; null without one.

#include "database/packages/PackageSupport.h"

namespace talvo::database {

void registerCarteiraAtual(oracle::Registry& registry)
{
    registry.addFunction("TALVO_FIN.CARTEIRA_ATUAL", [](oracle::CallContext& c, const QVariantList& a) -> QVariant {
        if (a.value(0).isNull())
            return QVariant();
        return scalar(c.connection,
                      "SELECT E.CODIGO_CARTEIRA FROM TALVO_FIN.TITULO_RECEBER T, TALVO_FIN.ESPECIE_COBRANCA E "
                      "WHERE E.ID_ESPECIE_COBRANCA = T.ID_ESPECIE_COBRANCA AND T.SEQUENCIAL_TITULO_RECEBER = ?1",
                      {a.value(0)});
    });
}

} // namespace talvo::database
