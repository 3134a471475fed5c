// TALVO_FIN.PKG_OCORRENCIA_PAGAR: who may use an occurrence kind of payable titles.
//
// PERMISSAO_USUARIO(id_ocorrencia_pagar): 1 when the connected user may record and
// delete occurrences of the kind, else 0. A kind listed in
// TALVO_FIN.OCORRENCIA_PAGAR_USUARIO is for the users listed there only; a kind not
// listed is open to everyone. An unknown kind answers 0.

#include "database/packages/PackageSupport.h"

namespace talvo::database {

void registerPkgOcorrenciaPagar(oracle::Registry& registry)
{
    registry.addFunction("TALVO_FIN.PKG_OCORRENCIA_PAGAR.PERMISSAO_USUARIO",
                         [](oracle::CallContext& c, const QVariantList& a) -> QVariant {
                             return scalar(c.connection,
                                           "SELECT CASE WHEN NOT EXISTS (SELECT 1 FROM TALVO_FIN.OCORRENCIA_PAGAR "
                                           "WHERE ID_OCORRENCIA_PAGAR = ?1) THEN 0 "
                                           "WHEN NOT EXISTS (SELECT 1 FROM TALVO_FIN.OCORRENCIA_PAGAR_USUARIO "
                                           "WHERE ID_OCORRENCIA_PAGAR = ?1) THEN 1 "
                                           "WHEN EXISTS (SELECT 1 FROM TALVO_FIN.OCORRENCIA_PAGAR_USUARIO "
                                           "WHERE ID_OCORRENCIA_PAGAR = ?1 AND UPPER(USERNAME) = UPPER(TRIM(USER))) "
                                           "THEN 1 ELSE 0 END FROM DUAL",
                                           {a.value(0)});
                         });
}

} // namespace talvo::database
