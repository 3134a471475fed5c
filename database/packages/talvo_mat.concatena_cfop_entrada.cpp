// TALVO_MAT.CONCATENA_CFOP_ENTRADA(sequencial_nota_entrada): the nature of operation
// of an incoming note as the NF-e names it: the distinct nature codes of its tax
// lines, in order, joined by "/", then " - " and the name of the first. Null for a
// note without tax lines.

#include "database/packages/PackageSupport.h"

namespace talvo::database {

void registerConcatenaCfopEntrada(oracle::Registry& registry)
{
    registry.addFunction("TALVO_MAT.CONCATENA_CFOP_ENTRADA", [](oracle::CallContext& c, const QVariantList& a) -> QVariant {
        QStringList codigos;
        auto st = c.connection.prepare("SELECT DISTINCT CODIGO_NATUREZA_OPERACAO FROM TALVO_MAT.TRIBUTACAO_ENTRADA "
                                       "WHERE SEQUENCIAL_NOTA_ENTRADA = ?1 AND CODIGO_NATUREZA_OPERACAO IS NOT NULL ORDER BY 1");
        st->bind(1, a.value(0));
        while (st->step()) {
            const double n = st->value(0).toDouble();
            codigos << QString::number(n, 'f', n == qint64(n) ? 0 : 1);
        }
        if (codigos.isEmpty())
            return {};
        const QVariant nome = scalar(c.connection, "SELECT NOME FROM TALVO_MAT.NATUREZA_OPERACAO WHERE CODIGO_NATUREZA_OPERACAO = ?1",
                                     {codigos.first().toDouble()});
        return codigos.join(u'/') + (nome.isNull() ? QString() : QStringLiteral(" - ") + nome.toString());
    });
    registry.setParameterNames("TALVO_MAT.CONCATENA_CFOP_ENTRADA", {"P_SEQUENCIAL_NOTA_ENTRADA"});
}

} // namespace talvo::database
