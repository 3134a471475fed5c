#pragma once
// The statements of the payable title editor's own datasets: payment history,
// liquidated totals, advance compensation, conversions, entry invoices and the
// cost split.

#include <QStringList>

namespace talvo::finance::payables {

QStringList sqlValorAtualizado();
// Five sources (payments, invoice settlements, settlements awaiting approval,
// reversed payments, reversals); the payment source carries the line "/*FILTRO*/".
QStringList sqlBaixa();
QStringList sqlConfigTalvo();
QStringList sqlResumo();
QStringList sqlTotalAdiantamento();
QStringList sqlTipoBaixa();
QStringList sqlTitulosAdiantamento();
QStringList sqlCotacao();
QStringList sqlConversao(bool destino);
QStringList sqlNotaEntrada();
QStringList sqlCustoTituloPagar();
QStringList sqlTotalCusto();
QStringList sqlInsereCusto();
QStringList sqlAlteraCusto();
QStringList sqlExcluiCusto();
// The four checks of a split row before it is stored (1 commitment of the user,
// 2 cost object of the user, 3 commitment for the cost object, 4 cost object for the
// commitment), in the unified chart of accounts or not. Parameters :codigo_empenho,
// :codigo_objeto_custo and, outside the unified chart, :codigo_empresa.
QStringList sqlValidaRateio(int verificacao, bool unificado);
// The ledger account facts of a commitment for a company (the split row dialog).
QStringList sqlContaContabil();

} // namespace talvo::finance::payables
