#pragma once
// The FEBRABAN rules of the bank-slip bar code and digitable line, and the check-digit
// arithmetic the banks' own numbers use. Pure functions on digit texts.
//
// Bar code (44 digits): bank (3), currency "9" (1), general check digit (1), due-date
// factor (4), amount in cents (10), the bank's free field (25).
// Digitable line (47 digits): bank, currency and free field 1-5 + mod-10 digit; free
// field 6-15 + mod-10 digit; free field 16-25 + mod-10 digit; the general check digit;
// factor and amount.

#include <QDate>
#include <QString>

#include <cstdint>
#include <vector>

namespace talvo::boleto {

// Modulo 10 with weights 2, 1, 2, ... from the right, two-digit products summed digit
// by digit; the digit that makes the sum a multiple of 10.
int modulo10(const QString& digits);
// Weighted sum with weights from `first` up to `last` from the right, cycling.
int weightedSum(const QString& digits, int first = 2, int last = 9);
// Modulo 11 (weights 2..9 from the right), answered as 11 - remainder; the caller maps
// the values 10 and 11 as its bank says.
int modulo11Raw(const QString& digits, int lastWeight = 9);

// General check digit of the 43 other digits: 11 - (sum mod 11), where 0, 1 and 10
// give 1.
int barCodeCheckDigit(const QString& digits43);

// Due-date factor: days since 07/10/1997, and from 22/02/2025 (the day after factor
// 9999) counting again from 1000. A null date (payable on sight) gives 0.
int dueDateFactor(const QDate& dueDate);

// Amount in cents as the ten digits of the bar code; -1 when it does not fit.
std::int64_t amountInCents(double amount);

// Assembles the bar code from bank, factor, cents and the 25-digit free field.
QString assembleBarCode(const QString& bank3, int factor, std::int64_t cents, const QString& freeField25);
// The 47 digits of the digitable line for a bar code of 44 digits.
QString digitableLine(const QString& barCode44);
// The bar code a digitable line stands for.
QString barCodeFromDigitableLine(const QString& line47);
// "00190.00009 01234.567004 00000.001172 1 98760000010000"
QString formatDigitableLine(const QString& line47);

bool validBarCode(const QString& barCode44);
// The three field digits and the general digit.
bool validDigitableLine(const QString& line47);

// The text zero-filled on the left to `width`; an empty text when it is longer.
QString zeroFill(const QString& digits, int width);
QString digitsOf(const QString& text);

} // namespace talvo::boleto
