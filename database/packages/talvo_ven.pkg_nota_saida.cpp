// TALVO_VEN.PKG_NOTA_SAIDA.DESFAZER_FATURAMENTO(seq_romaneio, sequencial_pedido): undoes
// the invoicing of an order of a load: its notes of the load that were not printed go,
// with their items and receivable titles, and the order is approved again ("A").
// A printed note stops it with ORA-20001. Runs in the caller's transaction.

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

void registerPkgNotaSaidaVendas(oracle::Registry& registry)
{
    registry.addProcedure("TALVO_VEN.PKG_NOTA_SAIDA.DESFAZER_FATURAMENTO", [](oracle::CallContext& c, QVariantList& a) {
        const QVariantList chaves{a.value(0), a.value(1)};
        if (scalar(c.connection,
                   "SELECT COUNT(1) FROM TALVO_MAT.NOTA_SAIDA WHERE SEQUENCIAL_ROMANEIO = ?1 "
                   "AND SEQUENCIAL_PEDIDO = ?2 AND SITUACAO = 'I'",
                   chaves)
                .toInt()
            > 0)
            throw oracle::makeError(20001, "DESFAZER_FATURAMENTO: o pedido possui nota impressa");
        const std::string notas = "SELECT SEQUENCIAL_NOTA_SAIDA FROM TALVO_MAT.NOTA_SAIDA WHERE SEQUENCIAL_ROMANEIO = ?1 "
                                  "AND SEQUENCIAL_PEDIDO = ?2 AND SITUACAO = 'G'";
        executa(c.connection,
                "DELETE FROM TALVO_FIN.TITULO_RECEBER WHERE SEQUENCIAL_TITULO_RECEBER IN (SELECT "
                "SEQUENCIAL_TITULO_RECEBER FROM TALVO_FIN.RELACIONAMENTO_TITULO_RECEBER WHERE SEQUENCIAL_NOTA_SAIDA IN ("
                    + notas + "))",
                chaves);
        executa(c.connection,
                "DELETE FROM TALVO_FIN.RELACIONAMENTO_TITULO_RECEBER WHERE SEQUENCIAL_NOTA_SAIDA IN (" + notas + ")",
                chaves);
        executa(c.connection, "DELETE FROM TALVO_VEN.ITEM_SAIDA_PRODUTO WHERE SEQUENCIAL_NOTA_SAIDA IN (" + notas + ")",
                chaves);
        executa(c.connection,
                "DELETE FROM TALVO_MAT.NOTA_SAIDA WHERE SEQUENCIAL_ROMANEIO = ?1 AND SEQUENCIAL_PEDIDO = ?2 "
                "AND SITUACAO = 'G'",
                chaves);
        executa(c.connection, "UPDATE TALVO_VEN.PEDIDO SET SITUACAO = 'A' WHERE SEQUENCIAL_PEDIDO = ?1", {a.value(1)});
    });
}

} // namespace talvo::database
