// TALVO_PCP.NUMERO_CONTRATO(sequencial_nota_saida): the export contract number of the
// note's order; null when the order has none.

#include "database/packages/PackageSupport.h"

namespace talvo::database {

void registerNumeroContrato(oracle::Registry& registry)
{
    registry.addFunction("TALVO_PCP.NUMERO_CONTRATO", [](oracle::CallContext& c, const QVariantList& a) -> QVariant {
        return scalar(c.connection,
                      "SELECT C.NUMERO_CONTRATO FROM TALVO_PCP.CONTRATO_PEDIDO C, TALVO_MAT.NOTA_SAIDA N"
                      " WHERE C.SEQUENCIAL_PEDIDO = N.SEQUENCIAL_PEDIDO AND N.SEQUENCIAL_NOTA_SAIDA = ?1",
                      {a.value(0)});
    });
    registry.setParameterNames("TALVO_PCP.NUMERO_CONTRATO", {"P_SEQUENCIAL_NOTA_SAIDA"});
}

} // namespace talvo::database
