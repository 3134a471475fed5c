// TALVO_FIS.BASE_ICMS_SUBSTITUICAO(sequencial_nota_saida): the ICMS substitution base of an outgoing note, summed over its items (0 without any).

#include "database/packages/PackageSupport.h"

namespace talvo::database {

void registerBaseIcmsSubstituicao(oracle::Registry& registry)
{
    registry.addFunction("TALVO_FIS.BASE_ICMS_SUBSTITUICAO", [](oracle::CallContext& c, const QVariantList& a) -> QVariant {
        return scalar(c.connection, "SELECT NVL(SUM(BASE_CALCULO_ST), 0) FROM TALVO_VEN.ITEM_SAIDA_PRODUTO WHERE SEQUENCIAL_NOTA_SAIDA = ?1", {a.value(0)});
    });
    registry.setParameterNames("TALVO_FIS.BASE_ICMS_SUBSTITUICAO", {"P_SEQUENCIAL_NOTA_SAIDA"});
}

} // namespace talvo::database
