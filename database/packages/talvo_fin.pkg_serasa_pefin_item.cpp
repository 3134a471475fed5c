// TALVO_FIN.PKG_SERASA_PEFIN_ITEM.GERA_BOLETO_PEFIN(item, out titulo): the temporary
// receivable title a PEFIN item's slip is generated from: the item's company,
// number, collection species, due date and slip value, the customer, species of
// title, account item and bank of the first title the item stands for. The item
// keeps the new key in SEQUENCIAL_TITULO_GERADO; the caller deletes the title once
// the slip is stored on the item.

#include "database/packages/PackageSupport.h"

namespace talvo::database {

void registerPkgSerasaPefinItem(oracle::Registry& registry)
{
    registry.addProcedure("TALVO_FIN.PKG_SERASA_PEFIN_ITEM.GERA_BOLETO_PEFIN", [](oracle::CallContext& c, QVariantList& a) {
        const QVariant item = a.value(0);
        const QVariant documento = scalar(c.connection,
                                          "SELECT MIN(SEQUENCIAL_TITULO_RECEBER) FROM TALVO_FIN.SERASA_PEFIN_ITEM_DOCUMENTO "
                                          "WHERE ID_SERASA_PEFIN_ITEM = ?1",
                                          {item});
        if (documento.isNull())
            throw oracle::OracleError(20001, "Item PEFIN " + item.toString().toStdString() + " sem títulos.");
        const QVariant novo = scalar(c.connection, "SELECT TALVO_FIN.SQ_TITULO_RECEBER.NEXTVAL FROM DUAL");
        auto insere = c.connection.prepare(
            "INSERT INTO TALVO_FIN.TITULO_RECEBER (SEQUENCIAL_TITULO_RECEBER, CODIGO_EMPRESA, CODIGO_EMPRESA_LOCAL, "
            "NUMERO_TITULO, NUMERO_TITULO_BANCO, CODIGO_CLIENTE, SEQUENCIAL_ESPECIE_TITULO, ID_ESPECIE_COBRANCA, "
            "CODIGO_BANCO, SEQUENCIAL_CONTA_CORRENTE, CODIGO_INDICE, CODIGO_EMPENHO, ORIGEM, MANUAL, DATA_EMISSAO, "
            "DATA_VENCIMENTO, DATA_VENCIMENTO_ORIGINAL, VALOR, SITUACAO_APROVACAO, USUARIO_CRIACAO, DATA_CRIACAO) "
            "SELECT ?1, NVL(I.CODIGO_EMPRESA, T.CODIGO_EMPRESA), T.CODIGO_EMPRESA_LOCAL, NVL(I.NUMERO_TITULO, T.NUMERO_TITULO), "
            "NVL(I.NUMERO_TITULO_BANCO, '.'), T.CODIGO_CLIENTE, T.SEQUENCIAL_ESPECIE_TITULO, "
            "NVL(I.ID_ESPECIE_COBRANCA, T.ID_ESPECIE_COBRANCA), T.CODIGO_BANCO, T.SEQUENCIAL_CONTA_CORRENTE, T.CODIGO_INDICE, "
            "T.CODIGO_EMPENHO, 'D', 1, NVL(I.DATA_EMISSAO, TRUNC(SYSDATE)), I.DATA_VENCIMENTO, I.DATA_VENCIMENTO, "
            "I.VALOR_BOLETO, 'A', USER, SYSDATE "
            "FROM TALVO_FIN.SERASA_PEFIN_ITEM I, TALVO_FIN.TITULO_RECEBER T "
            "WHERE I.ID_SERASA_PEFIN_ITEM = ?2 AND T.SEQUENCIAL_TITULO_RECEBER = ?3");
        insere->bind(1, novo);
        insere->bind(2, item);
        insere->bind(3, documento);
        insere->step();
        auto marca = c.connection.prepare(
            "UPDATE TALVO_FIN.SERASA_PEFIN_ITEM SET SEQUENCIAL_TITULO_GERADO = ?1 WHERE ID_SERASA_PEFIN_ITEM = ?2");
        marca->bind(1, novo);
        marca->bind(2, item);
        marca->step();
        if (a.size() < 2)
            a.resize(2);
        a[1] = novo;
    });
    registry.setParameterNames("TALVO_FIN.PKG_SERASA_PEFIN_ITEM.GERA_BOLETO_PEFIN",
                               {"P_ID_SERASA_PEFIN_ITEM", "P_SEQUENCIAL_TITULO_GERADO"});
}

} // namespace talvo::database
