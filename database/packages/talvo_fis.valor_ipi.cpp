// TALVO_FIS.VALOR_IPI(sequencial_nota_saida): the IPI of an outgoing note, summed over its items (0 without any).
// TALVO_FIS.ALIQUOTA_ICMS(sequencial_nota_saida): the ICMS rate of an outgoing note, the highest of its ICMS tax lines (0 without any).

#include "database/packages/PackageSupport.h"

namespace talvo::database {

void registerValorIpi(oracle::Registry& registry)
{
    registry.addFunction("TALVO_FIS.VALOR_IPI", [](oracle::CallContext& c, const QVariantList& a) -> QVariant {
        return scalar(c.connection, "SELECT NVL(SUM(VALOR_IPI), 0) FROM TALVO_VEN.ITEM_SAIDA_PRODUTO WHERE SEQUENCIAL_NOTA_SAIDA = ?1", {a.value(0)});
    });
    registry.setParameterNames("TALVO_FIS.VALOR_IPI", {"P_SEQUENCIAL_NOTA_SAIDA"});
    registry.addFunction("TALVO_FIS.ALIQUOTA_ICMS", [](oracle::CallContext& c, const QVariantList& a) -> QVariant {
        return scalar(c.connection, "SELECT NVL(MAX(ALIQUOTA), 0) FROM TALVO_FIS.TRIBUTACAO_SAIDA WHERE SEQUENCIAL_NOTA_SAIDA = ?1 AND CODIGO_TIPO_IMPOSTO = 1", {a.value(0)});
    });
    registry.setParameterNames("TALVO_FIS.ALIQUOTA_ICMS", {"P_SEQUENCIAL_NOTA_SAIDA"});
}

} // namespace talvo::database
