// TALVO_FIS.VALOR_ICMS_SUBSTITUICAO_ENTR(sequencial_nota_entrada): the ICMS substitution credited on an incoming note, its tax lines of type 9 (0 without any).

#include "database/packages/PackageSupport.h"

namespace talvo::database {

void registerValorIcmsSubstituicaoEntr(oracle::Registry& registry)
{
    registry.addFunction("TALVO_FIS.VALOR_ICMS_SUBSTITUICAO_ENTR", [](oracle::CallContext& c, const QVariantList& a) -> QVariant {
        return scalar(c.connection, "SELECT NVL(SUM(IMPOSTO_CREDITADO), 0) FROM TALVO_MAT.TRIBUTACAO_ENTRADA WHERE SEQUENCIAL_NOTA_ENTRADA = ?1 AND CODIGO_TIPO_IMPOSTO = 9", {a.value(0)});
    });
    registry.setParameterNames("TALVO_FIS.VALOR_ICMS_SUBSTITUICAO_ENTR", {"P_SEQUENCIAL_NOTA_ENTRADA"});
}

} // namespace talvo::database
