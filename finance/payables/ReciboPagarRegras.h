#pragma once
// The decisions of the payment receipts that need no window: which layout the
// installation prints, which day the receipt statements are given, and how the
// payment history names a payment.

#include <QDate>
#include <QString>
#include <QVariant>

#include <optional>

namespace talvo::finance::payables {

enum class LayoutRecibo { A, B, C, D, E, F };

// From the configuration value "IMPRIME_RECIBO_PAGAR": "LAYOUT_B" to "LAYOUT_F", and
// layout A for any other value or none.
LayoutRecibo layoutRecibo(const QVariant& valor);
// Layouts C and D print the payments of one day, which the user is asked for.
bool pedeDataPagamento(LayoutRecibo layout);

// The day typed in the date box ("dd/mm/yyyy"); nothing when it is blank or no date.
std::optional<QDate> dataDigitada(const QString& texto);
// The day the receipt statements get: the typed day from 01/01/1970 to 3650 days after
// today, else none (null).
QVariant dataParametro(const std::optional<QDate>& data, const QDate& hoje);

// How the history of a party's payments on a day opens, from its first line: the
// title's number of paying movements, its settlement day (null while open) and the
// payment day.
QString textoReferencia(int qtdBaixas, const QVariant& dataBaixa, const QDate& dataPagamento);

} // namespace talvo::finance::payables
