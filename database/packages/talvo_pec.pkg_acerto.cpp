// TALVO_PEC.PKG_ACERTO.NUMERO_MAPA_INCENTIVO_PRECOCE(id_acerto): the number of the early
// slaughter incentive map (Mato Grosso do Sul) the settlement's cattle went on; null when
// the settlement is on no map.

#include "database/packages/PackageSupport.h"

namespace talvo::database {

void registerPkgAcerto(oracle::Registry& registry)
{
    registry.addFunction("TALVO_PEC.PKG_ACERTO.NUMERO_MAPA_INCENTIVO_PRECOCE",
                         [](oracle::CallContext& c, const QVariantList& a) -> QVariant {
                             return scalar(c.connection,
                                           "SELECT MAX(NUMERO_MAPA) FROM TALVO_PEC.ACERTO_MAPA_PRECOCE WHERE ID_ACERTO = ?1",
                                           {a.value(0)});
                         });
}

} // namespace talvo::database
