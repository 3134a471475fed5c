// TALVO_VEN.PKG_ENTIDADE.TELEFONE_ENTIDADE(id_entidade): the phone of an entity as it was
// typed; null for an unknown entity or one without a phone.

#include "database/packages/PackageSupport.h"

namespace talvo::database {

void registerPkgEntidade(oracle::Registry& registry)
{
    registry.addFunction("TALVO_VEN.PKG_ENTIDADE.TELEFONE_ENTIDADE",
                         [](oracle::CallContext& c, const QVariantList& a) -> QVariant {
                             return scalar(c.connection, "SELECT FONE FROM TALVO_VEN.ENTIDADE WHERE ID_ENTIDADE = ?1",
                                           {a.value(0)});
                         });
}

} // namespace talvo::database
