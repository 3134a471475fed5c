// TALVO_VEN.CONCATENA_CFOP_SAIDA(sequencial_nota_saida): the nature of operation of
// an outgoing note as the NF-e names it: the distinct nature codes of its tax lines
// (else of its items), in order, joined by "/", then " - " and the name of the
// first. Null for a note without any.

#include "database/packages/PackageSupport.h"

namespace talvo::database {

void registerConcatenaCfopSaida(oracle::Registry& registry)
{
    registry.addFunction("TALVO_VEN.CONCATENA_CFOP_SAIDA", [](oracle::CallContext& c, const QVariantList& a) -> QVariant {
        QStringList codigos;
        for (const char* sql : {"SELECT DISTINCT CODIGO_NATUREZA_OPERACAO FROM TALVO_FIS.TRIBUTACAO_SAIDA "
                                "WHERE SEQUENCIAL_NOTA_SAIDA = ?1 AND CODIGO_NATUREZA_OPERACAO IS NOT NULL ORDER BY 1",
                                "SELECT DISTINCT CODIGO_NATUREZA_OPERACAO FROM TALVO_VEN.ITEM_SAIDA_PRODUTO "
                                "WHERE SEQUENCIAL_NOTA_SAIDA = ?1 AND CODIGO_NATUREZA_OPERACAO IS NOT NULL ORDER BY 1"}) {
            auto st = c.connection.prepare(sql);
            st->bind(1, a.value(0));
            while (st->step())
                codigos << QString::number(st->value(0).toDouble(), 'f', st->value(0).toDouble() == qint64(st->value(0).toDouble()) ? 0 : 1);
            if (!codigos.isEmpty())
                break;
        }
        if (codigos.isEmpty())
            return {};
        const QVariant nome = scalar(c.connection, "SELECT NOME FROM TALVO_MAT.NATUREZA_OPERACAO WHERE CODIGO_NATUREZA_OPERACAO = ?1",
                                     {codigos.first().toDouble()});
        return codigos.join(u'/') + (nome.isNull() ? QString() : QStringLiteral(" - ") + nome.toString());
    });
    registry.setParameterNames("TALVO_VEN.CONCATENA_CFOP_SAIDA", {"P_SEQUENCIAL_NOTA_SAIDA"});
}

} // namespace talvo::database
