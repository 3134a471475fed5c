// TALVO_VEN.PKG_PEDIDO.CANCELAR_NOTA_SAIDA(sequencial_pedido, sequencial_nota_saida,
// reimprimir_nota): cancels an outgoing note of an order: state "C" with the date and
// the session user. Its receivable titles are removed unless the note is cancelled to
// be printed again (reimprimir_nota 1), when the titles wait for the new note.
// Runs in the caller's transaction; the caller commits.
//
// Card checkout of an order: ATUALIZA_PERC_PRE_AUTORIZACAO(sequencial_pedido) takes the
// extra percentage of the order's collection species; BUSCA_VALOR_PRE_AUTORIZACAO
// (sequencial_pedido) is the items' value plus that percentage, in reais;
// INSERIR_NOTIFICACAO_LINK_PGTO(sequencial_pedido) queues the e-mail with the payment
// link to the customer, from the species' message template.

#include "database/packages/PackageSupport.h"

namespace talvo::database {

void registerPkgPedido(oracle::Registry& registry)
{
    registry.addProcedure("TALVO_VEN.PKG_PEDIDO.CANCELAR_NOTA_SAIDA", [](oracle::CallContext& c, QVariantList& a) {
        const QVariant nota = a.value(1);
        if (scalar(c.connection, "SELECT COUNT(1) FROM TALVO_MAT.NOTA_SAIDA WHERE SEQUENCIAL_NOTA_SAIDA = ?1", {nota})
                .toInt()
            == 0)
            throw oracle::makeError(20001, "CANCELAR_NOTA_SAIDA: nota " + nota.toString().toStdString()
                                               + " não encontrada");
        executa(c.connection,
                "UPDATE TALVO_MAT.NOTA_SAIDA SET SITUACAO = 'C', DATA_CANCELAMENTO = SYSDATE, "
                "USUARIO_CANCELAMENTO = USER WHERE SEQUENCIAL_NOTA_SAIDA = ?1",
                {nota});
        if (a.value(2).toInt() != 1) {
            executa(c.connection,
                    "DELETE FROM TALVO_FIN.TITULO_RECEBER WHERE SEQUENCIAL_TITULO_RECEBER IN "
                    "(SELECT SEQUENCIAL_TITULO_RECEBER FROM TALVO_FIN.RELACIONAMENTO_TITULO_RECEBER "
                    "WHERE SEQUENCIAL_NOTA_SAIDA = ?1)",
                    {nota});
            executa(c.connection, "DELETE FROM TALVO_FIN.RELACIONAMENTO_TITULO_RECEBER WHERE SEQUENCIAL_NOTA_SAIDA = ?1",
                    {nota});
        }
    });

    registry.addProcedure("TALVO_VEN.PKG_PEDIDO.ATUALIZA_PERC_PRE_AUTORIZACAO", [](oracle::CallContext& c, QVariantList& a) {
        executa(c.connection,
                "UPDATE TALVO_VEN.PEDIDO P SET PERC_PRE_AUTORIZACAO = (SELECT NVL(EC.PREC_ACRESC_PRE_AUTORIZADO, 0) "
                "FROM TALVO_FIN.ESPECIE_COBRANCA EC WHERE EC.ID_ESPECIE_COBRANCA = P.ID_ESPECIE_COBRANCA) "
                "WHERE P.SEQUENCIAL_PEDIDO = ?1",
                {a.value(0)});
    });
    registry.addFunction("TALVO_VEN.PKG_PEDIDO.BUSCA_VALOR_PRE_AUTORIZACAO", [](oracle::CallContext& c, const QVariantList& a) {
        return scalar(c.connection,
                      "SELECT ROUND(SUM(ROUND(NVL(I.QUANTIDADE, 0) * NVL(I.VALOR_UNITARIO, 0), 2)) "
                      "* (1 + NVL(MAX(P.PERC_PRE_AUTORIZACAO), 0) / 100), 2) "
                      "FROM TALVO_VEN.PEDIDO P, TALVO_VEN.ITEM_PEDIDO I "
                      "WHERE I.SEQUENCIAL_PEDIDO = P.SEQUENCIAL_PEDIDO AND P.SEQUENCIAL_PEDIDO = ?1",
                      {a.value(0)});
    });
    registry.addProcedure("TALVO_VEN.PKG_PEDIDO.INSERIR_NOTIFICACAO_LINK_PGTO", [](oracle::CallContext& c, QVariantList& a) {
        executa(c.connection,
                "INSERT INTO TALVO.NOTIFICACAO (ID_NOTIFICACAO, ID_PROCESSO_NOTIFICACAO, DATA_CRIACAO, USUARIO_CRIACAO, "
                "TIPO, DESTINATARIO, ASSUNTO, MENSAGEM, ENVIADO, TABELA, CHAVE, CODIGO_EMPRESA) "
                "SELECT TALVO.SQ_NOTIFICACAO.NEXTVAL, T.ID_PROCESSO_NOTIFICACAO, SYSDATE, USER, 'E', NULL, "
                "NVL(T.ASSUNTO, 'Link de pagamento do pedido ' || P.NUMERO_PEDIDO), "
                "NVL(T.MENSAGEM, 'Link de pagamento: ') || P.URL_LINK, 0, 'TALVO_VEN.PEDIDO', "
                "TO_CHAR(P.SEQUENCIAL_PEDIDO), P.CODIGO_EMPRESA "
                "FROM TALVO_VEN.PEDIDO P, TALVO_FIN.ESPECIE_COBRANCA EC, TALVO.AUTO_TEXTO T "
                "WHERE P.SEQUENCIAL_PEDIDO = ?1 AND EC.ID_ESPECIE_COBRANCA (+) = P.ID_ESPECIE_COBRANCA "
                "AND T.ID_AUTO_TEXTO (+) = EC.ID_AUTO_TEXTO_INTEGRACAO",
                {a.value(0)});
    });
}

} // namespace talvo::database
