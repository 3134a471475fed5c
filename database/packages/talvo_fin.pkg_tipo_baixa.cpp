// TALVO_FIN.PKG_TIPO_BAIXA.PERMISSAO_USUARIO(codigo_tipo_baixa): 1 when the session's
// user may settle with the type, else 0. The users of a type are its rows of
// TALVO_FIN.TIPO_BAIXA_USUARIO; a type without rows is open to everybody. An unknown
// type is refused.
//
// TALVO_FIN.PKG_TIPO_BAIXA.PERMISSAO_CONTA_CORRENTE(codigo_tipo_baixa, conta): 1 when
// the type may be received in the current account: the type lists it in
// TALVO_FIN.TIPO_BAIXA_CONTA_CORRENTE, or lists no account at all; else 0.
//
// TALVO_FIN.DESCRICAO_TITULO_RECEBER(titulo): the payer of a receivable title, its
// customer's company name; null for a title not stored.
//
// TALVO_FIN.DESCRICAO_REPRESENTANTE(codigo): an agent's company name; null when
// there is no such agent.

#include "database/packages/PackageSupport.h"

namespace talvo::database {

void registerPkgTipoBaixa(oracle::Registry& registry)
{
    registry.addFunction("TALVO_FIN.PKG_TIPO_BAIXA.PERMISSAO_USUARIO",
                         [](oracle::CallContext& c, const QVariantList& a) -> QVariant {
                             return scalar(c.connection,
                                           "SELECT CASE WHEN NOT EXISTS (SELECT 1 FROM TALVO_FIN.TIPO_BAIXA B "
                                           "WHERE B.CODIGO_TIPO_BAIXA = ?1) THEN 0 "
                                           "WHEN NOT EXISTS (SELECT 1 FROM TALVO_FIN.TIPO_BAIXA_USUARIO U "
                                           "WHERE U.CODIGO_TIPO_BAIXA = ?1) THEN 1 "
                                           "WHEN EXISTS (SELECT 1 FROM TALVO_FIN.TIPO_BAIXA_USUARIO U "
                                           "WHERE U.CODIGO_TIPO_BAIXA = ?1 AND U.USUARIO = USER) THEN 1 ELSE 0 END FROM DUAL",
                                           {a.value(0)})
                                 .toLongLong();
                         });
    registry.setParameterNames("TALVO_FIN.PKG_TIPO_BAIXA.PERMISSAO_USUARIO", {"P_CODIGO_TIPO_BAIXA"});
    registry.addFunction("TALVO_FIN.PKG_TIPO_BAIXA.PERMISSAO_CONTA_CORRENTE",
                         [](oracle::CallContext& c, const QVariantList& a) -> QVariant {
                             return scalar(c.connection,
                                           "SELECT CASE WHEN NOT EXISTS (SELECT 1 FROM TALVO_FIN.TIPO_BAIXA_CONTA_CORRENTE T "
                                           "WHERE T.CODIGO_TIPO_BAIXA = ?1) THEN 1 "
                                           "WHEN EXISTS (SELECT 1 FROM TALVO_FIN.TIPO_BAIXA_CONTA_CORRENTE T "
                                           "WHERE T.CODIGO_TIPO_BAIXA = ?1 AND T.SEQUENCIAL_CONTA_CORRENTE = ?2) THEN 1 "
                                           "ELSE 0 END FROM DUAL",
                                           {a.value(0), a.value(1)})
                                 .toLongLong();
                         });
    registry.setParameterNames("TALVO_FIN.PKG_TIPO_BAIXA.PERMISSAO_CONTA_CORRENTE",
                               {"P_CODIGO_TIPO_BAIXA", "P_SEQUENCIAL_CONTA_CORRENTE"});
    registry.addFunction("TALVO_FIN.DESCRICAO_TITULO_RECEBER", [](oracle::CallContext& c, const QVariantList& a) -> QVariant {
        return scalar(c.connection,
                      "SELECT C.RAZAO_SOCIAL FROM TALVO_FIN.TITULO_RECEBER T, TALVO_FIN.CLIENTE C "
                      "WHERE C.CODIGO_CLIENTE(+) = T.CODIGO_CLIENTE AND T.SEQUENCIAL_TITULO_RECEBER = ?1",
                      {a.value(0)});
    });
    registry.addFunction("TALVO_FIN.DESCRICAO_REPRESENTANTE", [](oracle::CallContext& c, const QVariantList& a) -> QVariant {
        return scalar(c.connection, "SELECT RAZAO_SOCIAL FROM TALVO_FIN.REPRESENTANTE WHERE CODIGO_REPRESENTANTE = ?1",
                      {a.value(0)});
    });
}

} // namespace talvo::database
