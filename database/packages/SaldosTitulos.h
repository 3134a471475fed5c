#pragma once
// The balances of receivable and payable titles as the amount routines read them: for one
// title, and for every title at once (a list's statement read, see ReadSet in CallMemo.h).
// Both forms read the same columns and sums from the same statements' text; the amounts
// are then worked from them by the routines alone.

#include "platform/oracle/Engine.h"

#include <QDate>
#include <QString>
#include <QVariant>

#include <unordered_map>

namespace talvo::database {

// A receivable title's receipts up to a date: received, and left through cancelling
// settlements (whatever their date).
struct RecebidoTitulo {
    double liquidado = 0, cancelado = 0;
};

struct TituloReceber {
    bool existe = false;
    double valor = 0, abatimento = 0, multa = 0, mora = 0;
    QString calculoMora, calculoMulta;  // the company's methods
    QDate vencimento;
    RecebidoTitulo recebido;  // up to the date it was read for
};

TituloReceber leTituloReceber(oracle::Connection& connection, const QVariant& titulo, const QVariant& data);
// Every stored title by its key.
void leTitulosReceber(oracle::Connection& connection, const QVariant& data,
                      std::unordered_map<qlonglong, TituloReceber>& titulos);

// A payable title's open and updated values and what was paid, at a date; all null for
// a title not stored.
struct SaldosPagar {
    QVariant aberto, atualizado, liquidado;
};

SaldosPagar leSaldosPagar(oracle::Connection& connection, const QVariant& titulo, const QVariant& data);
void leSaldosTitulosPagar(oracle::Connection& connection, const QVariant& data,
                          std::unordered_map<qlonglong, SaldosPagar>& saldos);

} // namespace talvo::database
