// TALVO_FIN.PKG_CHEQUE_PRE: received post-dated cheques.
//
// EXCLUIR(cheque): removes the cheque with the title settlements it paid (linked
// through LINK_RECEBIMENTO_CHEQUE or naming the cheque), so the titles open again and
// their settlement columns are cleared.

#include "database/packages/PackageSupport.h"

namespace talvo::database {

void registerPkgChequePre(oracle::Registry& registry)
{
    registry.addProcedure("TALVO_FIN.PKG_CHEQUE_PRE.EXCLUIR", [](oracle::CallContext& c, QVariantList& a) {
        for (const char* sql : {"UPDATE TALVO_FIN.TITULO_RECEBER SET VALOR_RECEBIDO = 0, CODIGO_TIPO_BAIXA = NULL, "
                                "DATA_BAIXA = NULL, USUARIO_BAIXA = NULL WHERE SEQUENCIAL_TITULO_RECEBER IN "
                                "(SELECT R.SEQUENCIAL_TITULO_RECEBER FROM TALVO_FIN.RECEBIMENTO_TITULO_CHEQUE R "
                                "WHERE R.SEQUENCIAL_CHEQUE_PRE = ?1 OR R.ID_RECEBIMENTO_TITULO_CHEQUE IN "
                                "(SELECT L.ID_RECEBIMENTO_TITULO_CHEQUE FROM TALVO_FIN.LINK_RECEBIMENTO_CHEQUE L "
                                "WHERE L.SEQUENCIAL_CHEQUE_PRE = ?1))",
                                "DELETE FROM TALVO_FIN.RECEBIMENTO_TITULO_CHEQUE WHERE SEQUENCIAL_CHEQUE_PRE = ?1 "
                                "OR ID_RECEBIMENTO_TITULO_CHEQUE IN (SELECT L.ID_RECEBIMENTO_TITULO_CHEQUE "
                                "FROM TALVO_FIN.LINK_RECEBIMENTO_CHEQUE L WHERE L.SEQUENCIAL_CHEQUE_PRE = ?1)",
                                "DELETE FROM TALVO_FIN.LINK_RECEBIMENTO_CHEQUE WHERE SEQUENCIAL_CHEQUE_PRE = ?1",
                                "DELETE FROM TALVO_FIN.CHEQUE_PRE WHERE SEQUENCIAL_CHEQUE_PRE = ?1"}) {
            auto st = c.connection.prepare(sql);
            st->bind(1, a.value(0));
            st->step();
        }
    });
    registry.setParameterNames("TALVO_FIN.PKG_CHEQUE_PRE.EXCLUIR", {"P_SEQUENCIAL_CHEQUE_PRE"});
}

} // namespace talvo::database
