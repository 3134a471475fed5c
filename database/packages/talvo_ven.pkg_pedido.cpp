// TALVO_VEN.PKG_PEDIDO.CANCELAR_NOTA_SAIDA(sequencial_pedido, sequencial_nota_saida,
// reimprimir_nota): cancels an outgoing note of an order: state "C" with the date and
// the session user. Its receivable titles are removed unless the note is cancelled to
// be printed again (reimprimir_nota 1), when the titles wait for the new note.
// Runs in the caller's transaction; the caller commits.

#include "database/packages/PackageSupport.h"

namespace talvo::database {

namespace {

void executa(oracle::Connection& conn, const std::string& sql, const QVariantList& binds)
{
    auto st = conn.prepare(sql);
    for (int i = 0; i < binds.size(); ++i)
        st->bind(i + 1, binds[i]);
    while (st->step()) {
    }
}

} // namespace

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
}

} // namespace talvo::database
