// TALVO_FIS.VALOR_ICMS(sequencial_nota_saida): the ICMS of an outgoing note, the tax debited on its ICMS tax lines (0 without any).

#include "database/packages/PackageSupport.h"

namespace talvo::database {

void registerValorIcms(oracle::Registry& registry)
{
    registry.addFunction("TALVO_FIS.VALOR_ICMS", [](oracle::CallContext& c, const QVariantList& a) -> QVariant {
        return scalar(c.connection, "SELECT NVL(SUM(IMPOSTO_DEBITADO), 0) FROM TALVO_FIS.TRIBUTACAO_SAIDA WHERE SEQUENCIAL_NOTA_SAIDA = ?1 AND CODIGO_TIPO_IMPOSTO = 1", {a.value(0)});
    });
    registry.setParameterNames("TALVO_FIS.VALOR_ICMS", {"P_SEQUENCIAL_NOTA_SAIDA"});
}

} // namespace talvo::database
