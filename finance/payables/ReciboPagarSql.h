#pragma once
// The statements of the payment receipts: the company blocks, the receipt rows, what
// a party was paid and how, its payment history on a day, and the one-title receipt.
// The selected titles are those of TALVO.CLAUSULA_IN under key 0; the party of a
// title is its customer when it has one, else its supplier.

#include <QStringList>

namespace talvo::finance::payables {

QStringList sqlEmpresaReport();
QStringList sqlFirma();
QStringList sqlRecibo();
QStringList sqlPagamento();
QStringList sqlFormaPagamento();
QStringList sqlHistoricoPagamento();
QStringList sqlReciboLayoutA();
// The latest day a paying movement settled something of the title :SEQUENCIAL_TITULO_PAGAR.
QStringList sqlUltimoPagamento();

} // namespace talvo::finance::payables
