// TALVO_MAT.SITUACAO_FORNECEDOR(fornecedor): the supplier's state as the payables
// see it: "B" when it is blocked (BLOQUEADO = 1), else its own SITUACAO; null for an
// unknown supplier.

#include "database/packages/PackageSupport.h"

namespace talvo::database {

void registerSituacaoFornecedor(oracle::Registry& registry)
{
    registry.addFunction("TALVO_MAT.SITUACAO_FORNECEDOR", [](oracle::CallContext& c, const QVariantList& a) -> QVariant {
        return scalar(c.connection,
                      "SELECT CASE WHEN NVL(F.BLOQUEADO, 0) = 1 THEN 'B' ELSE F.SITUACAO END "
                      "FROM TALVO_MAT.FORNECEDOR F WHERE F.CODIGO_FORNECEDOR = ?1",
                      {a.value(0)});
    });
}

} // namespace talvo::database
