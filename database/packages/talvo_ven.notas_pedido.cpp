// TALVO_VEN.NOTAS_PEDIDO(sequencial_pedido): the invoice numbers of an order as text,
// the distinct numbers of its outgoing notes in ascending order joined by ", ". Null
// for an order without notes.

#include "database/packages/PackageSupport.h"

namespace talvo::database {

void registerNotasPedido(oracle::Registry& registry)
{
    registry.addFunction("TALVO_VEN.NOTAS_PEDIDO", [](oracle::CallContext& c, const QVariantList& a) -> QVariant {
        auto st = c.connection.prepare("SELECT DISTINCT NOTA_SAIDA FROM TALVO_MAT.NOTA_SAIDA "
                                       "WHERE SEQUENCIAL_PEDIDO = ?1 AND NOTA_SAIDA IS NOT NULL ORDER BY 1");
        st->bind(1, a.value(0));
        QStringList notas;
        while (st->step())
            notas << QString::number(qint64(st->value(0).toDouble()));
        if (notas.isEmpty())
            return {};
        return notas.join(QStringLiteral(", "));
    });
    registry.setParameterNames("TALVO_VEN.NOTAS_PEDIDO", {"P_SEQUENCIAL_PEDIDO"});
}

} // namespace talvo::database
