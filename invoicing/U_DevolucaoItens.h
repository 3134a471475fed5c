#pragma once
// "&Adiciona Itens" of the return order entry: the returned goods become items of
// the replacement order, and the order is linked to the return once.

#include <QString>

namespace talvo::db {
class DataSet;
}

namespace talvo::invoicing {

// Adds one item per returned product the order does not have yet (the item list of
// the return context, first to last) and links the order to the return when it is
// not linked yet. With a limit above 0, an addition that would take the order past
// it is refused with "Quantidade de itens maior que a quantidade permitida." before
// anything is written. All or nothing; returns the number of items added.
int AdicionaItensDevolucao(double pedido, double idDevolucao, int tipoDevolucao, db::DataSet& itens, int limiteItens);

// "&Composição": the item gives way to one item per product of its product's
// composition, with quantity and value 0 and the given unit code. A product without
// a composition is refused with "Este produto não possui composição!". All or nothing.
void SubstituiPorComposicao(double sequencialItemPedido, const QString& tipoUnidade);

} // namespace talvo::invoicing
