// TALVO_FIS.VALOR_ICMS_SUBSTITUICAO(sequencial_nota_saida): the ICMS withheld by substitution on an outgoing note, summed over its items (0 without any).

#include "database/packages/PackageSupport.h"

namespace talvo::database {

void registerValorIcmsSubstituicao(oracle::Registry& registry)
{
    registry.addFunction("TALVO_FIS.VALOR_ICMS_SUBSTITUICAO", [](oracle::CallContext& c, const QVariantList& a) -> QVariant {
        return scalar(c.connection, "SELECT NVL(SUM(VALOR_ICMS_ST), 0) FROM TALVO_VEN.ITEM_SAIDA_PRODUTO WHERE SEQUENCIAL_NOTA_SAIDA = ?1", {a.value(0)});
    });
    registry.setParameterNames("TALVO_FIS.VALOR_ICMS_SUBSTITUICAO", {"P_SEQUENCIAL_NOTA_SAIDA"});
}

} // namespace talvo::database
