// TALVO_MAT.F_ALIQUOTA_ICMS(sequencial_nota_entrada): the ICMS rate of an incoming note, the highest of its ICMS tax lines (0 without any).
// TALVO_MAT.F_VALOR_IPI(sequencial_nota_entrada): the IPI credited on an incoming note, summed over its IPI tax lines (0 without any).

#include "database/packages/PackageSupport.h"

namespace talvo::database {

void registerFAliquotaIcms(oracle::Registry& registry)
{
    registry.addFunction("TALVO_MAT.F_ALIQUOTA_ICMS", [](oracle::CallContext& c, const QVariantList& a) -> QVariant {
        return scalar(c.connection, "SELECT NVL(MAX(ALIQUOTA), 0) FROM TALVO_MAT.TRIBUTACAO_ENTRADA WHERE SEQUENCIAL_NOTA_ENTRADA = ?1 AND CODIGO_TIPO_IMPOSTO = 1", {a.value(0)});
    });
    registry.setParameterNames("TALVO_MAT.F_ALIQUOTA_ICMS", {"P_SEQUENCIAL_NOTA_ENTRADA"});
    registry.addFunction("TALVO_MAT.F_VALOR_IPI", [](oracle::CallContext& c, const QVariantList& a) -> QVariant {
        return scalar(c.connection, "SELECT NVL(SUM(IMPOSTO_CREDITADO), 0) FROM TALVO_MAT.TRIBUTACAO_ENTRADA WHERE SEQUENCIAL_NOTA_ENTRADA = ?1 AND CODIGO_TIPO_IMPOSTO = 2", {a.value(0)});
    });
    registry.setParameterNames("TALVO_MAT.F_VALOR_IPI", {"P_SEQUENCIAL_NOTA_ENTRADA"});
}

} // namespace talvo::database
