// TALVO_MAT.NATUREZA_DEVOLUCAO(sequencial_nota_entrada): the nature of operation of
// an incoming note's tax lines (the highest code), by which the texts of its ICMS
// group are found. Null for a note without tax lines.

#include "database/packages/PackageSupport.h"

namespace talvo::database {

void registerNaturezaDevolucao(oracle::Registry& registry)
{
    registry.addFunction("TALVO_MAT.NATUREZA_DEVOLUCAO", [](oracle::CallContext& c, const QVariantList& a) -> QVariant {
        return scalar(c.connection, "SELECT MAX(CODIGO_NATUREZA_OPERACAO) FROM TALVO_MAT.TRIBUTACAO_ENTRADA WHERE SEQUENCIAL_NOTA_ENTRADA = ?1",
                      {a.value(0)});
    });
    registry.setParameterNames("TALVO_MAT.NATUREZA_DEVOLUCAO", {"P_SEQUENCIAL_NOTA_ENTRADA"});
}

} // namespace talvo::database
