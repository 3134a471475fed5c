// TALVO_FRO.DESCRICAO_EQUIPAMENTO(codigo_equipamento): the description of a vehicle
// of the fleet register; null for an unknown code.

#include "database/packages/PackageSupport.h"

namespace talvo::database {

void registerDescricaoEquipamento(oracle::Registry& registry)
{
    registry.addFunction("TALVO_FRO.DESCRICAO_EQUIPAMENTO", [](oracle::CallContext& c, const QVariantList& a) -> QVariant {
        return scalar(c.connection, "SELECT DESCRICAO FROM TALVO_FRO.EQUIPAMENTO WHERE CODIGO_EQUIPAMENTO = ?1",
                      {a.value(0)});
    });
}

} // namespace talvo::database
