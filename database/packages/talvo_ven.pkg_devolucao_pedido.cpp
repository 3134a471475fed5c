// TALVO_VEN.PKG_DEVOLUCAO_PEDIDO: recording a return of goods.
// INCLUI_DEVOLUCAO(p_sequencial_pedido, p_sequencial_nota_saida,
// p_codigo_motivo_devolucao, p_sequencial_pedido_abatimento, p_tipo_devolucao,
// p_id_devolucao_pedido OUT): the return row of an order, with its invoice, reason,
// abatement order and letter; gives back its id.
// ATUALIZA_PEDIDO(id_devolucao_pedido, sequencial_pedido, codigo_motivo_devolucao,
// sequencial_produto, tipo_devolucao, desconto, quantidade_devolvida,
// sequencial_pedido_abatimento): one returned product: its row under the return and
// the returned quantity added to the order's item of that product.
// RELACIONA_INSTRUCAO(id_devolucao_pedido, sequencial_instrucao_receber): links a
// collection instruction to the return.
// All run in the caller's transaction; the caller commits.

#include "database/packages/PackageSupport.h"

namespace talvo::database {

namespace {


std::string texto(const QVariant& v)
{
    return v.toString().toStdString();
}

} // namespace

void registerPkgDevolucaoPedido(oracle::Registry& registry)
{
    const std::string pkg = "TALVO_VEN.PKG_DEVOLUCAO_PEDIDO.";
    registry.addProcedure(pkg + "INCLUI_DEVOLUCAO", [](oracle::CallContext& c, QVariantList& a) {
        a.resize(6);
        const QVariant pedido = a[0];
        if (scalar(c.connection, "SELECT COUNT(1) FROM TALVO_VEN.PEDIDO WHERE SEQUENCIAL_PEDIDO = ?1", {pedido}).toInt() == 0)
            throw oracle::makeError(20001, "INCLUI_DEVOLUCAO: pedido " + texto(pedido) + " não encontrado");
        if (a[2].isNull()
            || scalar(c.connection,
                      "SELECT COUNT(1) FROM TALVO_VEN.MOTIVO_DEVOLUCAO_VENDA WHERE CODIGO_MOTIVO_DEVOLUCAO_VENDA = ?1", {a[2]})
                       .toInt()
                == 0)
            throw oracle::makeError(20002, "INCLUI_DEVOLUCAO: motivo de devolução " + texto(a[2]) + " não cadastrado");
        const QVariant id = scalar(c.connection, "SELECT TALVO_VEN.SQ_DEVOLUCAO_PEDIDO.NEXTVAL FROM DUAL");
        executa(c.connection,
                "INSERT INTO TALVO_VEN.DEVOLUCAO_PEDIDO (ID_DEVOLUCAO_PEDIDO, SEQUENCIAL_PEDIDO, SEQUENCIAL_NOTA_SAIDA, "
                "CODIGO_MOTIVO_DEVOLUCAO, SEQUENCIAL_PEDIDO_ABATIMENTO, TIPO_DEVOLUCAO, DATA_DEVOLUCAO, USUARIO_DEVOLUCAO) "
                "VALUES (?1, ?2, ?3, ?4, ?5, ?6, SYSDATE, USER)",
                {id, pedido, a[1], a[2], a[3], a[4]});
        a[5] = id;
    });
    registry.setParameterNames(pkg + "INCLUI_DEVOLUCAO",
                               {"P_SEQUENCIAL_PEDIDO", "P_SEQUENCIAL_NOTA_SAIDA", "P_CODIGO_MOTIVO_DEVOLUCAO",
                                "P_SEQUENCIAL_PEDIDO_ABATIMENTO", "P_TIPO_DEVOLUCAO", "P_ID_DEVOLUCAO_PEDIDO"});

    registry.addProcedure(pkg + "ATUALIZA_PEDIDO", [](oracle::CallContext& c, QVariantList& a) {
        a.resize(8);
        const QVariant id = a[0], pedido = a[1], produto = a[3];
        if (scalar(c.connection, "SELECT COUNT(1) FROM TALVO_VEN.DEVOLUCAO_PEDIDO WHERE ID_DEVOLUCAO_PEDIDO = ?1", {id})
                .toInt()
            == 0)
            throw oracle::makeError(20003, "ATUALIZA_PEDIDO: devolução " + texto(id) + " não encontrada");
        const QVariant item = scalar(c.connection,
                                     "SELECT MIN(SEQUENCIAL_ITEM_PEDIDO) FROM TALVO_VEN.ITEM_PEDIDO "
                                     "WHERE SEQUENCIAL_PEDIDO = ?1 AND SEQUENCIAL_PRODUTO = ?2",
                                     {pedido, produto});
        if (item.isNull())
            throw oracle::makeError(20004, "ATUALIZA_PEDIDO: produto " + texto(produto) + " não pertence ao pedido "
                                               + texto(pedido));
        executa(c.connection,
                "INSERT INTO TALVO_VEN.ITEM_DEVOLUCAO_PEDIDO (ID_ITEM_DEVOLUCAO_PEDIDO, ID_DEVOLUCAO_PEDIDO, "
                "SEQUENCIAL_PRODUTO, QUANTIDADE_DEVOLVIDA, DESCONTO) "
                "VALUES (TALVO_VEN.SQ_ITEM_DEVOLUCAO_PEDIDO.NEXTVAL, ?1, ?2, ?3, ?4)",
                {id, produto, a[6], a[5]});
        executa(c.connection,
                "UPDATE TALVO_VEN.ITEM_PEDIDO SET QUANTIDADE_DEVOLVIDA = NVL(QUANTIDADE_DEVOLVIDA, 0) + NVL(?1, 0) "
                "WHERE SEQUENCIAL_ITEM_PEDIDO = ?2",
                {a[6], item});
    });
    registry.setParameterNames(pkg + "ATUALIZA_PEDIDO",
                               {"ID_DEVOLUCAO_PEDIDO", "SEQUENCIAL_PEDIDO", "CODIGO_MOTIVO_DEVOLUCAO",
                                "SEQUENCIAL_PRODUTO", "TIPO_DEVOLUCAO", "DESCONTO", "QUANTIDADE_DEVOLVIDA",
                                "SEQUENCIAL_PEDIDO_ABATIMENTO"});

    registry.addProcedure(pkg + "RELACIONA_INSTRUCAO", [](oracle::CallContext& c, QVariantList& a) {
        executa(c.connection,
                "INSERT INTO TALVO_VEN.DEVOLUCAO_PEDIDO_INSTRUCAO (ID_DEVOLUCAO_PEDIDO, SEQUENCIAL_INSTRUCAO_RECEBER) "
                "VALUES (?1, ?2)",
                {a.value(0), a.value(1)});
    });
    registry.setParameterNames(pkg + "RELACIONA_INSTRUCAO", {"ID_DEVOLUCAO_PEDIDO", "SEQUENCIAL_INSTRUCAO_RECEBER"});
}

} // namespace talvo::database
