#pragma once
// Each bank's share of the slip: the 25-digit free field of the bar code, our number
// with its check digit, and the agency and beneficiary code as the bank prints them.

#include <QString>

namespace talvo::boleto {

class TgbTitulo;

struct BankCodes {
    QString bank;        // 3 digits: the bank the slip is laid out for
    QString freeField;   // 25 digits
    QString ourNumber;   // as printed, with its check digit
    QString agencyCode;  // "Agência / Código do Beneficiário"
};

// The bank whose layout a code selects: 107 and 741 are laid out as 237; three digits.
QString layoutBank(const QString& code);
// The bank a title's slip is laid out for (its correspondent when it has one).
QString slipBank(const TgbTitulo& titulo);
// Throws BoletoError naming the property at fault (missing or too long).
BankCodes bankCodes(const TgbTitulo& titulo);
// How many digits of our number (without check digit) the bank takes for this title.
int ourNumberSize(const TgbTitulo& titulo);
// The bank code with its modulo-11 check digit, "237-2".
QString bankCodeWithDigit(const QString& bank3);
QString bankName(const QString& bank3);

} // namespace talvo::boleto
