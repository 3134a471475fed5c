// TALVO_FIN.DESCRICAO_TITULO(titulo): the favoured party of a payable title as the
// lists show it: the favoured supplier when the title names one, else the customer
// when the title pays a customer, else the supplier; null for a title not stored.

#include "database/packages/PackageSupport.h"

namespace talvo::database {

void registerDescricaoTitulo(oracle::Registry& registry)
{
    registry.addFunction("TALVO_FIN.DESCRICAO_TITULO", [](oracle::CallContext& c, const QVariantList& a) -> QVariant {
        return scalar(c.connection,
                      "SELECT CASE WHEN NVL(T.CODIGO_FAVORECIDO, 0) > 0 THEN FAV.RAZAO_SOCIAL "
                      "WHEN T.CODIGO_CLIENTE IS NOT NULL THEN L.RAZAO_SOCIAL ELSE F.RAZAO_SOCIAL END "
                      "FROM TALVO_FIN.TITULO_PAGAR T "
                      "LEFT JOIN TALVO_MAT.FORNECEDOR FAV ON FAV.CODIGO_FORNECEDOR = T.CODIGO_FAVORECIDO "
                      "LEFT JOIN TALVO_FIN.CLIENTE L ON L.CODIGO_CLIENTE = T.CODIGO_CLIENTE "
                      "LEFT JOIN TALVO_MAT.FORNECEDOR F ON F.CODIGO_FORNECEDOR = T.CODIGO_FORNECEDOR "
                      "WHERE T.SEQUENCIAL_TITULO_PAGAR = ?1",
                      {a.value(0)});
    });
}

} // namespace talvo::database
