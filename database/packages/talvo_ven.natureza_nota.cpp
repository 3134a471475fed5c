// TALVO_VEN.CODIGO_NATUREZA(sequencial_nota_saida) and
// TALVO_VEN.DESCRICAO_NATUREZA(sequencial_nota_saida): the nature of operation a
// note is printed under, the one of its first item (by item order; service items of a
// stand-alone note, else invoiced items), and its name; null when no item has a nature.

#include "database/packages/PackageSupport.h"

namespace talvo::database {

namespace {

const char* const kPrimeiraNatureza =
    "SELECT I.CODIGO_NATUREZA_OPERACAO FROM TALVO_MAT.ITEM_NOTA_SERVICO I WHERE I.SEQUENCIAL_NOTA_SAIDA = ?1 "
    "AND I.CODIGO_NATUREZA_OPERACAO IS NOT NULL ORDER BY I.CONTADOR, I.SEQUENCIAL_ITEM_NOTA_SERVICO";
const char* const kPrimeiraNaturezaFaturada =
    "SELECT I.CODIGO_NATUREZA_OPERACAO FROM TALVO_VEN.ITEM_SAIDA_PRODUTO I WHERE I.SEQUENCIAL_NOTA_SAIDA = ?1 "
    "AND I.CODIGO_NATUREZA_OPERACAO IS NOT NULL ORDER BY I.ID_ITEM_SAIDA_PRODUTO";

QVariant primeiraNatureza(oracle::Connection& connection, const QVariant& nota)
{
    const QVariant servico = scalar(connection, kPrimeiraNatureza, {nota});
    return servico.isNull() ? scalar(connection, kPrimeiraNaturezaFaturada, {nota}) : servico;
}

} // namespace

void registerNaturezaNota(oracle::Registry& registry)
{
    registry.addFunction("TALVO_VEN.CODIGO_NATUREZA", [](oracle::CallContext& c, const QVariantList& a) -> QVariant {
        return primeiraNatureza(c.connection, a.value(0));
    });
    registry.addFunction("TALVO_VEN.DESCRICAO_NATUREZA", [](oracle::CallContext& c, const QVariantList& a) -> QVariant {
        const QVariant natureza = primeiraNatureza(c.connection, a.value(0));
        if (natureza.isNull())
            return QVariant();
        return scalar(c.connection, "SELECT NOME FROM TALVO_MAT.NATUREZA_OPERACAO WHERE CODIGO_NATUREZA_OPERACAO = ?1",
                      {natureza});
    });
}

} // namespace talvo::database
