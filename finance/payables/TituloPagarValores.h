#pragma once
// The money rules of a payable title that need no window: the net value as of a
// day, the cleaning of a typed title number and the split-against-value check.

#include <QDate>
#include <QString>

#include <functional>

namespace talvo::finance::payables {

// The computer's date, which the net value is computed on. Tests set their own
// clock; an empty function gives the computer's date back.
QDate DataLocal();
void DefineRelogioLocal(std::function<QDate()> relogio);

// The figures of a title the net value reads (null dates are empty fields).
struct ValoresTitulo {
    QDate dataBaixa;
    double valor = 0;
    double abatimento = 0;
    QDate vencimentoOriginal;
    double multa = 0;
    double moraDiaria = 0;
    double valorJuros = 0;
    QDate dataDesconto;
    double desconto = 0;
    QString tipoDesconto; // "%" percentage of VALOR, otherwise an amount
    double descontoDiario = 0;
    double taxaBoleto = 0;
};

// What the title costs when paid on `hoje`: 0 once settled; fine, daily interest
// and fixed interest after the due date (a weekend due date computed on the Monday
// after it is not late); the discount up to its date and the daily discount before
// the due date (only one of them with an abatement); plus the slip fee.
double ApuraValorLiquido(const ValoresTitulo& v, const QDate& hoje);

// The title number as stored: accented vowels lose the accent and "$@^`~ª´º"
// become "."; every other character (ç and ñ too) is kept.
QString LimpaNumeroTitulo(const QString& numero);

// The split total matches the title's value when both read the same with two
// decimals (so a difference under half a cent passes).
bool RateioConfere(double valorTitulo, double totalRateio);

} // namespace talvo::finance::payables
