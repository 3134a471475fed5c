// TALVO_MAT.GERAR_NUMERO_CTE(codigo_empresa): the next CT-e number of a company in
// production, over the company's own freight bills (1 for the first).

#include "database/packages/PackageSupport.h"

namespace talvo::database {

void registerGerarNumeroCte(oracle::Registry& registry)
{
    registry.addFunction("TALVO_MAT.GERAR_NUMERO_CTE", [](oracle::CallContext& c, const QVariantList& a) -> QVariant {
        return scalar(c.connection,
                      "SELECT NVL(MAX(NUMERO_CTRC), 0) + 1 FROM TALVO_PEC.FRETE_CTRC WHERE CODIGO_EMPRESA = ?1",
                      {a.value(0)});
    });
}

} // namespace talvo::database
