// TALVO_FIS.PKG_CTE: the CT-e's status words and its cancellation on the server.
//
// DESCRICAO_SITUACAO(situacao): D typing, P processing, A authorised, C cancelled, G denied.
// DESCRICAO_FORMA_EMISSAO(forma): 1 Normal, 5 FS-DA, 7 SVC-RS, 8 SVC-SP.
// CANCELAR_CTE(id_cte, data, tipo): the CT-e takes the status tipo ('C' cancelled, 'G'
// denied); a cancellation keeps a date already recorded, else takes the given one.

#include "database/packages/PackageSupport.h"

namespace talvo::database {

void registerPkgCte(oracle::Registry& registry)
{
    registry.addFunction("TALVO_FIS.PKG_CTE.DESCRICAO_SITUACAO", [](oracle::CallContext&, const QVariantList& a) -> QVariant {
        const QString s = a.value(0).isNull() ? QString() : a.value(0).toString().trimmed().toUpper();
        if (s == "D") return QStringLiteral("Digitação");
        if (s == "P") return QStringLiteral("Processamento");
        if (s == "A") return QStringLiteral("Autorizado");
        if (s == "C") return QStringLiteral("Cancelado");
        if (s == "G") return QStringLiteral("Denegado");
        return QVariant();
    });
    registry.addFunction("TALVO_FIS.PKG_CTE.DESCRICAO_FORMA_EMISSAO", [](oracle::CallContext&, const QVariantList& a) -> QVariant {
        switch (a.value(0).isNull() ? 1 : int(a.value(0).toDouble())) {
        case 5: return QStringLiteral("FS-DA");
        case 7: return QStringLiteral("SVC-RS");
        case 8: return QStringLiteral("SVC-SP");
        default: return QStringLiteral("Normal");
        }
    });
    registry.addProcedure("TALVO_FIS.PKG_CTE.CANCELAR_CTE", [](oracle::CallContext& c, QVariantList& a) {
        const QVariant id = a.value(0);
        if (scalar(c.connection, "SELECT 1 FROM TALVO_FIS.CTE WHERE ID_CTE = ?1", {id}).isNull())
            throw oracle::makeError(20001, "CTe " + id.toString().toStdString() + " não encontrado.");
        const QString tipo = a.value(2).toString().trimmed().toUpper();
        if (tipo != QLatin1String("C") && tipo != QLatin1String("G"))
            throw oracle::makeError(20001, "Tipo de cancelamento do CTe inválido: " + tipo.toStdString());
        auto st = c.connection.prepare(
            "UPDATE TALVO_FIS.CTE SET SITUACAO = ?2, DATA_CANCELAMENTO = CASE WHEN ?2 = 'C' THEN "
            "NVL(DATA_CANCELAMENTO, ?3) ELSE DATA_CANCELAMENTO END WHERE ID_CTE = ?1");
        st->bind(1, id);
        st->bind(2, tipo);
        st->bind(3, a.value(1));
        while (st->step()) {
        }
    });
}

} // namespace talvo::database
