// TALVO_VEN.CODIGO_NATUREZA(sequencial_nota_saida) and
// TALVO_VEN.DESCRICAO_NATUREZA(sequencial_nota_saida): the nature of operation a
// stand-alone note is printed under, the one of its first item (by item order), and
// its name; null when the note has no item with a nature.

#include "database/packages/PackageSupport.h"

namespace talvo::database {

namespace {

const char* const kPrimeiraNatureza =
    "SELECT I.CODIGO_NATUREZA_OPERACAO FROM TALVO_MAT.ITEM_NOTA_SERVICO I WHERE I.SEQUENCIAL_NOTA_SAIDA = ?1 "
    "AND I.CODIGO_NATUREZA_OPERACAO IS NOT NULL ORDER BY I.CONTADOR, I.SEQUENCIAL_ITEM_NOTA_SERVICO";

} // namespace

void registerNaturezaNota(oracle::Registry& registry)
{
    registry.addFunction("TALVO_VEN.CODIGO_NATUREZA", [](oracle::CallContext& c, const QVariantList& a) -> QVariant {
        return scalar(c.connection, kPrimeiraNatureza, {a.value(0)});
    });
    registry.addFunction("TALVO_VEN.DESCRICAO_NATUREZA", [](oracle::CallContext& c, const QVariantList& a) -> QVariant {
        const QVariant natureza = scalar(c.connection, kPrimeiraNatureza, {a.value(0)});
        if (natureza.isNull())
            return QVariant();
        return scalar(c.connection, "SELECT NOME FROM TALVO_MAT.NATUREZA_OPERACAO WHERE CODIGO_NATUREZA_OPERACAO = ?1",
                      {natureza});
    });
}

} // namespace talvo::database
