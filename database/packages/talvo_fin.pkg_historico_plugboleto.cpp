// TALVO_FIN.PKG_HISTORICO_PLUGBOLETO.INSERIR_LOG(titulo, json, json_retorno, resultado,
// mensagem): one row of the exchange log of the bank-slip registration service, with
// the session's user and time. The message is cut to the column's width.

#include "database/packages/PackageSupport.h"

namespace talvo::database {

void registerPkgHistoricoPlugBoleto(oracle::Registry& registry)
{
    registry.addProcedure("TALVO_FIN.PKG_HISTORICO_PLUGBOLETO.INSERIR_LOG", [](oracle::CallContext& c, QVariantList& a) {
        const QVariant id = scalar(c.connection, "SELECT TALVO_FIN.SQ_HISTORICO_PLUGBOLETO.NEXTVAL FROM DUAL");
        auto st = c.connection.prepare(
            "INSERT INTO TALVO_FIN.HISTORICO_PLUGBOLETO (ID_HISTORICO_PLUGBOLETO, SEQUENCIAL_TITULO_RECEBER, JSON_ENVIO, "
            "JSON_RETORNO, RESULTADO, MENSAGEM, USUARIO_CRIACAO, DATA_CRIACAO) VALUES (?1, ?2, ?3, ?4, ?5, ?6, USER, SYSDATE)");
        st->bind(1, id);
        st->bind(2, a.value(0));
        st->bind(3, a.value(1));
        st->bind(4, a.value(2));
        st->bind(5, a.value(3));
        st->bind(6, a.value(4).isNull() ? QVariant() : QVariant(a.value(4).toString().left(4000)));
        st->step();
    });
    registry.setParameterNames("TALVO_FIN.PKG_HISTORICO_PLUGBOLETO.INSERIR_LOG",
                               {"P_SEQUENCIAL_TITULO_RECEBER", "P_JSON", "P_JSON_RETORNO", "P_RESULTADO", "P_MENSAGEM"});
}

} // namespace talvo::database
