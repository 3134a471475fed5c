// TALVO_MAT.F_NATUREZA_OPERACAO(sequencial_nota_entrada): the nature code of an
// incoming note as a whole number (the highest of its tax lines); null without any.

#include "database/packages/PackageSupport.h"

namespace talvo::database {

void registerFNaturezaOperacao(oracle::Registry& registry)
{
    registry.addFunction("TALVO_MAT.F_NATUREZA_OPERACAO", [](oracle::CallContext& c, const QVariantList& a) -> QVariant {
        const QVariant v = scalar(c.connection,
                                  "SELECT MAX(CODIGO_NATUREZA_OPERACAO) FROM TALVO_MAT.TRIBUTACAO_ENTRADA WHERE SEQUENCIAL_NOTA_ENTRADA = ?1",
                                  {a.value(0)});
        return v.isNull() ? QVariant() : QVariant(qlonglong(v.toDouble()));
    });
    registry.setParameterNames("TALVO_MAT.F_NATUREZA_OPERACAO", {"P_SEQUENCIAL_NOTA_ENTRADA"});
}

} // namespace talvo::database
