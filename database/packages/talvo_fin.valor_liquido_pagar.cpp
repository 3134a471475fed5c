// TALVO_FIN.VALOR_LIQUIDO_PAGAR(sequencial_titulo_pagar): the net amount of a payable
// title: what its payments (TALVO_FIN.PAGAMENTO_TITULO, net or else face value) and
// its invoice payments (TALVO_FIN.PAGAMENTO_FATURA) add up to; a title without any
// payment answers its VALOR. Null for a title not stored. TALVO_FIN.V_TITULO_PAGAR
// shows the same value as VALOR_LIQUIDO.

#include "database/packages/PackageSupport.h"

namespace talvo::database {

void registerValorLiquidoPagar(oracle::Registry& registry)
{
    registry.addFunction("TALVO_FIN.VALOR_LIQUIDO_PAGAR", [](oracle::CallContext& c, const QVariantList& a) -> QVariant {
        return scalar(c.connection,
                      "SELECT NVL((SELECT SUM(X.VALOR) FROM (SELECT NVL(P.VALOR_LIQUIDO, P.VALOR) VALOR "
                      "FROM TALVO_FIN.PAGAMENTO_TITULO P WHERE P.SEQUENCIAL_TITULO_PAGAR = ?1 "
                      "UNION ALL SELECT NVL(F.VALOR_LIQUIDO, 0) VALOR FROM TALVO_FIN.PAGAMENTO_FATURA F "
                      "WHERE F.SEQUENCIAL_TITULO_PAGAR = ?1) X), T.VALOR) "
                      "FROM TALVO_FIN.TITULO_PAGAR T WHERE T.SEQUENCIAL_TITULO_PAGAR = ?1",
                      {a.value(0)});
    });
    registry.setParameterNames("TALVO_FIN.VALOR_LIQUIDO_PAGAR", {"P_SEQUENCIAL_TITULO_PAGAR"});
}

} // namespace talvo::database
