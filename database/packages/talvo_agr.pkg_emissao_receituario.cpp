// TALVO_AGR.PKG_EMISSAO_RECEITUARIO.IMPRIME_RECEITUARIO(id_agronomo, sequencial_nota_saida):
// issues the prescriptions of a note: one per outgoing item whose base product (the
// product of the same material with box quantity 1) has a rule for the culture of the
// order item, numbered on from the highest, under the agronomist's open record. Items
// already prescribed and items without culture or rule are left alone. Runs in the
// caller's transaction (outside one, in its own), under the prescriptions' table lock.

#include "database/packages/PackageSupport.h"

namespace talvo::database {

void registerPkgEmissaoReceituario(oracle::Registry& registry)
{
    registry.addProcedure("TALVO_AGR.PKG_EMISSAO_RECEITUARIO.IMPRIME_RECEITUARIO", [](oracle::CallContext& c,
                                                                                     QVariantList& a) {
        naTransacao(c.connection, [&] {
            const QVariant art = scalar(c.connection,
                                        "SELECT MIN(ID_AGRONOMO_ART) FROM TALVO_AGR.AGRONOMO_ART WHERE ID_AGRONOMO = ?1 "
                                        "AND NVL(ENCERRADO, 0) = 0",
                                        {a.value(0)});
            if (art.isNull())
                throw oracle::makeError(20001, "IMPRIME_RECEITUARIO: agrônomo sem ART aberta");
            // Held to the caller's commit: a desktop issuing at the same time waits, then finds
            // the items prescribed here and numbers past these prescriptions.
            executa(c.connection, "LOCK TABLE TALVO_AGR.EMISSAO_RECEITUARIO IN EXCLUSIVE MODE", {});
            auto itens = c.connection.prepare(
                "SELECT I.ID_ITEM_SAIDA_PRODUTO, R.ID_RECEITUARIO"
                "  FROM TALVO_VEN.ITEM_SAIDA_PRODUTO I, TALVO_VEN.PRODUTO P, TALVO_VEN.PRODUTO PB,"
                "       TALVO_VEN.ITEM_PEDIDO IP, TALVO_AGR.RECEITUARIO R"
                " WHERE I.SEQUENCIAL_NOTA_SAIDA = ?1 AND I.SEQUENCIAL_PRODUTO = P.SEQUENCIAL_PRODUTO"
                "   AND PB.CODIGO_MATERIAL = P.CODIGO_MATERIAL AND PB.QUANTIDADE_CAIXA = 1"
                "   AND IP.SEQUENCIAL_ITEM_PEDIDO = I.SEQUENCIAL_ITEM_PEDIDO AND IP.ID_CULTURA IS NOT NULL"
                "   AND R.SEQUENCIAL_PRODUTO = PB.SEQUENCIAL_PRODUTO AND R.ID_CULTURA = IP.ID_CULTURA"
                "   AND NOT EXISTS (SELECT 1 FROM TALVO_AGR.EMISSAO_RECEITUARIO E"
                "                    WHERE E.ID_ITEM_SAIDA_PRODUTO = I.ID_ITEM_SAIDA_PRODUTO)"
                " ORDER BY I.ID_ITEM_SAIDA_PRODUTO");
            itens->bind(1, a.value(1));
            QList<QVariantList> novos;
            while (itens->step())
                novos << QVariantList{itens->value(0), itens->value(1)};
            for (const QVariantList& n : novos) {
                const QVariant id = scalar(c.connection, "SELECT NVL(MAX(ID_EMISSAO_RECEITUARIO), 0) + 1 FROM TALVO_AGR.EMISSAO_RECEITUARIO");
                const QVariant numero = scalar(c.connection, "SELECT NVL(MAX(NUMERO_RECEITA), 0) + 1 FROM TALVO_AGR.EMISSAO_RECEITUARIO");
                auto ins = c.connection.prepare("INSERT INTO TALVO_AGR.EMISSAO_RECEITUARIO (ID_EMISSAO_RECEITUARIO, NUMERO_RECEITA, "
                                                "ID_ITEM_SAIDA_PRODUTO, ID_AGRONOMO_ART, ID_RECEITUARIO) VALUES (?1, ?2, ?3, ?4, ?5)");
                ins->bind(1, id);
                ins->bind(2, numero);
                ins->bind(3, n.value(0));
                ins->bind(4, art);
                ins->bind(5, n.value(1));
                while (ins->step()) {
                }
            }
        });
    });
}

} // namespace talvo::database
