// TALVO.CODIGO_UF_IBGE(uf): the IBGE code of a state (TALVO_MAT.ESTADO), two digits
// as the NF-e writes it; null for a state not registered.

#include "database/packages/PackageSupport.h"

namespace talvo::database {

void registerCodigoUfIbge(oracle::Registry& registry)
{
    registry.addFunction("TALVO.CODIGO_UF_IBGE", [](oracle::CallContext& c, const QVariantList& a) -> QVariant {
        const QVariant codigo = scalar(c.connection, "SELECT CODIGO_IBGE FROM TALVO_MAT.ESTADO WHERE UF = UPPER(TRIM(?1))",
                                       {a.value(0)});
        if (codigo.isNull())
            return {};
        return QString::number(codigo.toLongLong()).rightJustified(2, '0');
    });
    registry.setParameterNames("TALVO.CODIGO_UF_IBGE", {"P_UF"});
}

} // namespace talvo::database
