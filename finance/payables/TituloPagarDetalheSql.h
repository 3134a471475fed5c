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

} // namespace talvo::finance::payables
