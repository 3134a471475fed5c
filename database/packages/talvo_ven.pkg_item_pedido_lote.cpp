// TALVO_VEN.PKG_ITEM_PEDIDO_LOTE: the order items' dispatched boxes.
// ATUALIZA_ITEM_PEDIDO(sequencial_item_pedido): the item's dispatched quantity is
// the sum of its boxes' quantities; an item left without boxes is no longer
// dispatched. ATUALIZA_CONSIST_ITEM_RECEPCAO(id_item_pedido_lote): the box's
// reception-consistency rows follow the box to the order it now belongs to.
// TALVO_MAT.COMPOSICAO_VIRTUAL(codigo_material): 1 when the material is made of
// others (it has a composition), else 0.
// All run in the caller's transaction, on the side they are called on.

#include "database/packages/PackageSupport.h"

namespace talvo::database {

void registerPkgItemPedidoLote(oracle::Registry& registry)
{
    registry.addProcedure("TALVO_VEN.PKG_ITEM_PEDIDO_LOTE.ATUALIZA_ITEM_PEDIDO",
                          [](oracle::CallContext& c, QVariantList& a) {
                              executa(c.connection,
                                      "UPDATE TALVO_VEN.ITEM_PEDIDO I SET QUANTIDADE_EXPEDIDO = (SELECT NVL(SUM(NVL(L.QUANTIDADE, 1)), 0) "
                                      "FROM TALVO_VEN.ITEM_PEDIDO_LOTE L WHERE L.SEQUENCIAL_ITEM_PEDIDO = I.SEQUENCIAL_ITEM_PEDIDO), "
                                      "EXPEDIDO = CASE WHEN EXISTS (SELECT 1 FROM TALVO_VEN.ITEM_PEDIDO_LOTE L "
                                      "WHERE L.SEQUENCIAL_ITEM_PEDIDO = I.SEQUENCIAL_ITEM_PEDIDO) THEN 1 ELSE 0 END "
                                      "WHERE I.SEQUENCIAL_ITEM_PEDIDO = ?1",
                                      {a.value(0)});
                          });
    registry.setParameterNames("TALVO_VEN.PKG_ITEM_PEDIDO_LOTE.ATUALIZA_ITEM_PEDIDO", {"P_SEQUENCIAL_ITEM_PEDIDO"});
    registry.addProcedure("TALVO_VEN.PKG_ITEM_PEDIDO_LOTE.ATUALIZA_CONSIST_ITEM_RECEPCAO",
                          [](oracle::CallContext& c, QVariantList& a) {
                              executa(c.connection,
                                      "UPDATE TALVO_VEN.CONSISTENCIA_ITEM_RECEPCAO SET SEQUENCIAL_PEDIDO = "
                                      "(SELECT I.SEQUENCIAL_PEDIDO FROM TALVO_VEN.ITEM_PEDIDO_LOTE L, TALVO_VEN.ITEM_PEDIDO I "
                                      "WHERE L.SEQUENCIAL_ITEM_PEDIDO = I.SEQUENCIAL_ITEM_PEDIDO AND L.ID_ITEM_PEDIDO_LOTE = ?1) "
                                      "WHERE ID_ITEM_PEDIDO_LOTE = ?1",
                                      {a.value(0)});
                          });
    registry.setParameterNames("TALVO_VEN.PKG_ITEM_PEDIDO_LOTE.ATUALIZA_CONSIST_ITEM_RECEPCAO",
                               {"P_ID_ITEM_PEDIDO_LOTE"});
    registry.addFunction("TALVO_MAT.COMPOSICAO_VIRTUAL", [](oracle::CallContext& c, const QVariantList& a) -> QVariant {
        if (a.value(0).isNull())
            return 0;
        return scalar(c.connection,
                      "SELECT COUNT(1) FROM TALVO_VEN.COMPOSICAO C, TALVO_VEN.PRODUTO P "
                      "WHERE C.SEQUENCIAL_PRODUTO = P.SEQUENCIAL_PRODUTO AND P.CODIGO_MATERIAL = ?1",
                      {a.value(0)})
                       .toInt()
                > 0
            ? 1
            : 0;
    });
}

} // namespace talvo::database
