// TALVO_FIN.PKG_TITULO_PAGAR.LIBERACAOVENCIMENTOPAGAR(empresa, fornecedor, titulo,
// usuario, vencimento): 1 when a payable title may keep that due date. A due date
// from today on needs no release; an earlier one is released when TALVO_FIN.
// LIBERACAO_VENCIMENTO_PAGAR holds a row for the title, the user and that date.

#include "database/packages/PackageSupport.h"

namespace talvo::database {

void registerPkgTituloPagar(oracle::Registry& registry)
{
    registry.addFunction("TALVO_FIN.PKG_TITULO_PAGAR.LIBERACAOVENCIMENTOPAGAR",
                         [](oracle::CallContext& c, const QVariantList& a) -> QVariant {
                             const QVariant vencimento = a.value(4);
                             if (vencimento.isNull())
                                 return qlonglong(0);
                             const QVariant hoje = scalar(c.connection, "SELECT TRUNC(SYSDATE) FROM DUAL");
                             if (vencimento.toDateTime().date() >= hoje.toDateTime().date())
                                 return qlonglong(1);
                             const QVariant liberado = scalar(
                                 c.connection,
                                 "SELECT COUNT(*) FROM TALVO_FIN.LIBERACAO_VENCIMENTO_PAGAR "
                                 "WHERE CODIGO_EMPRESA = ?1 AND CODIGO_FORNECEDOR = ?2 AND NUMERO_TITULO = ?3 "
                                 "AND UPPER(USUARIO_LIBERADO) = UPPER(?4) AND TRUNC(DATA_VENCIMENTO) = TRUNC(?5)",
                                 {a.value(0), a.value(1), a.value(2), a.value(3), vencimento});
                             return qlonglong(liberado.toLongLong() > 0 ? 1 : 0);
                         });
}

} // namespace talvo::database
