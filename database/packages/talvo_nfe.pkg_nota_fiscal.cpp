// TALVO_NFE.PKG_NOTA_FISCAL.CANCELAR_NFE(id_nota_fiscal, reimprime_nota, justificativa,
// data_cancelamento, motivo_cancelamento, id_recepcao_fisica, sequencia_pedido_destino):
// cancels an authorised electronic document and the outgoing note that carries it.
// The document becomes 'C' with the justification, date and the session's user; the
// note 'C' with the date and the user. The native window puts the document in processing before
// it asks the authority, so 'P' is taken as well; a document already 'C' is left as it is,
// so a second call after the authority's answer reverses nothing twice. Any other status
// is refused. The note's open receivable titles are cancelled with it; a title already paid
// in part or in whole, or already cancelled, is left as it is.
//
// GERA_CANCELAMENTO_TITULO(sequencial_titulo_receber, codigo_empresa, valor_atualizado,
// valor_baixa): closes a receivable title of a cancelled note: a settlement of
// valor_baixa under the company's cancelling settlement type (CODIGO_BAIXA_CANCELAMENTO_NOTA
// of its sales parameters) and, when the parameters name one, the instruction that
// withdraws the title from the bank. Nothing for a value of 0.

#include "database/packages/PackageSupport.h"

namespace talvo::database {

namespace {

void cancelaTitulos(oracle::Connection& conexao, const QVariant& id)
{
    auto st = conexao.prepare(
        "UPDATE TALVO_FIN.TITULO_RECEBER SET SITUACAO = 'C' "
        " WHERE NVL(SITUACAO, 'A') <> 'C' AND NVL(VALOR_RECEBIDO, 0) = 0 AND DATA_BAIXA IS NULL "
        "   AND SEQUENCIAL_TITULO_RECEBER IN ("
        "       SELECT T.SEQUENCIAL_TITULO_RECEBER FROM TALVO_FIN.TITULO_RECEBER T, TALVO_MAT.NOTA_SAIDA N"
        "        WHERE N.ID_NOTA_FISCAL = ?1 AND T.SEQUENCIAL_NOTA_SAIDA = N.SEQUENCIAL_NOTA_SAIDA"
        "       UNION"
        "       SELECT R.SEQUENCIAL_TITULO_RECEBER FROM TALVO_FIN.RELACIONAMENTO_TITULO_RECEBER R, TALVO_MAT.NOTA_SAIDA N"
        "        WHERE N.ID_NOTA_FISCAL = ?1 AND R.SEQUENCIAL_NOTA_SAIDA = N.SEQUENCIAL_NOTA_SAIDA)");
    st->bind(1, id);
    while (st->step()) {
    }
}

} // namespace

void registerPkgNotaFiscal(oracle::Registry& registry)
{
    registry.addProcedure("TALVO_NFE.PKG_NOTA_FISCAL.CANCELAR_NFE", [](oracle::CallContext& c, QVariantList& a) {
        const QVariant id = a.value(0);
        const QVariant situacao =
            scalar(c.connection, "SELECT NVL(SITUACAO, 'D') FROM TALVO_NFE.NOTA_FISCAL WHERE ID_NOTA_FISCAL = ?1", {id});
        if (situacao.isNull())
            throw oracle::makeError(20001, "Nota fiscal eletrônica " + id.toString().toStdString() + " não encontrada.");
        if (situacao.toString() == QLatin1String("C"))
            return;
        if (situacao.toString() != QLatin1String("A") && situacao.toString() != QLatin1String("P"))
            throw oracle::makeError(20001, "Somente uma NF-e autorizada pode ser cancelada.");
        auto executa = [&](const char* sql, const QVariantList& binds) {
            auto st = c.connection.prepare(sql);
            for (int i = 0; i < binds.size(); ++i)
                st->bind(i + 1, binds[i]);
            while (st->step()) {
            }
        };
        executa("UPDATE TALVO_NFE.NOTA_FISCAL SET SITUACAO = 'C', JUSTIFICATIVA_CANCELAMENTO = ?2, "
                "DATA_CANCELAMENTO = ?3, USUARIO_CANCELAMENTO = USER WHERE ID_NOTA_FISCAL = ?1",
                {id, a.value(2), a.value(3)});
        executa("UPDATE TALVO_MAT.NOTA_SAIDA SET SITUACAO = 'C', DATA_CANCELAMENTO = ?2, USUARIO_CANCELAMENTO = USER "
                "WHERE ID_NOTA_FISCAL = ?1",
                {id, a.value(3)});
           cancelaTitulos(c.connection, id);
    });
    registry.addProcedure("TALVO_NFE.PKG_NOTA_FISCAL.GERA_CANCELAMENTO_TITULO", [](oracle::CallContext& c, QVariantList& a) {
        const QVariant titulo = a.value(0), empresa = a.value(1);
        if (scalar(c.connection, "SELECT COUNT(1) FROM TALVO_FIN.TITULO_RECEBER WHERE SEQUENCIAL_TITULO_RECEBER = ?1", {titulo})
                .toInt()
            == 0)
            throw oracle::makeError(20001, "Título " + titulo.toString().toStdString() + " não encontrado.");
        if (a.value(3).toDouble() <= 0)
            return;
        auto executa = [&](const char* sql, const QVariantList& binds) {
            auto st = c.connection.prepare(sql);
            for (int i = 0; i < binds.size(); ++i)
                st->bind(i + 1, binds[i]);
            while (st->step()) {
            }
        };
        const QVariant baixa =
            scalar(c.connection, "SELECT CODIGO_BAIXA_CANCELAMENTO_NOTA FROM TALVO_VEN.PARAMETROS WHERE CODIGO_EMPRESA = ?1", {empresa});
        executa("INSERT INTO TALVO_FIN.RECEBIMENTO_TITULO (SEQUENCIAL_RECEBIMENTO_TITULO, SEQUENCIAL_TITULO_RECEBER, DATA, VALOR, "
                "CODIGO_TIPO_BAIXA, CANCELADO) VALUES (TALVO_FIN.SQ_RECEBIMENTO_TITULO.NEXTVAL, ?1, SYSDATE, ?2, ?3, 0)",
                {titulo, a.value(3), baixa});
        const QVariant instrucao =
            scalar(c.connection, "SELECT CODIGO_INSTRUCAO_CANCELAMENTO FROM TALVO_VEN.PARAMETROS WHERE CODIGO_EMPRESA = ?1", {empresa});
        if (!instrucao.isNull())
            executa("INSERT INTO TALVO_FIN.INSTRUCAO_TITULO (SEQUENCIAL_INSTRUCAO_RECEBER, SEQUENCIAL_TITULO_RECEBER, "
                    "CODIGO_INSTRUCAO_COBRANCA, ORIGEM, DATA, USUARIO_CRIACAO, DATA_CRIACAO) "
                    "VALUES (TALVO_FIN.SQ_INSTRUCAO_TITULO.NEXTVAL, ?1, ?2, 'C', SYSDATE, USER, SYSDATE)",
                    {titulo, instrucao});
    });
    registry.setParameterNames("TALVO_NFE.PKG_NOTA_FISCAL.GERA_CANCELAMENTO_TITULO",
                               {"SEQUENCIAL_TITULO_RECEBER", "CODIGO_EMPRESA", "VALOR_ATUALIZADO", "VALOR_BAIXA"});
    registry.setParameterNames("TALVO_NFE.PKG_NOTA_FISCAL.CANCELAR_NFE",
                               {"ID_NOTA_FISCAL", "REIMPRIME_NOTA", "JUSTIFICATIVA", "DATA_CANCELAMENTO",
                                "MOTIVO_CANCELAMENTO", "ID_RECEPCAO_FISICA", "SEQUENCIA_PEDIDO_DESTINO"});
}

} // namespace talvo::database
