// TALVO_MAT.F_BASE_ICMS(sequencial_nota_entrada): the ICMS base of an incoming note, the sum of its ICMS tax lines (0 without any).

#include "database/packages/PackageSupport.h"

namespace talvo::database {

void registerFBaseIcms(oracle::Registry& registry)
{
    registry.addFunction("TALVO_MAT.F_BASE_ICMS", [](oracle::CallContext& c, const QVariantList& a) -> QVariant {
        return scalar(c.connection, "SELECT NVL(SUM(BASE_CALCULO), 0) FROM TALVO_MAT.TRIBUTACAO_ENTRADA WHERE SEQUENCIAL_NOTA_ENTRADA = ?1 AND CODIGO_TIPO_IMPOSTO = 1", {a.value(0)});
    });
    registry.setParameterNames("TALVO_MAT.F_BASE_ICMS", {"P_SEQUENCIAL_NOTA_ENTRADA"});
}

} // namespace talvo::database
