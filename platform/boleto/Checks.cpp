/*
 * Computes and verifies the digits of a bank slip, working on digit texts and keeping no state
 * between calls. assembleBarCode takes the factor from dueDateFactor and the cents from
 * amountInCents, and inserts the general check digit. digitableLine rearranges that result, and
 * barCodeFromDigitableLine undoes the rearrangement so that validDigitableLine can reuse
 * validBarCode. The sums turn characters straight into numbers, so punctuation has to be removed
 * beforehand, as digitsOf does.
 */
#include "platform/boleto/Checks.h"

#include <cmath>

namespace talvo::boleto {

namespace {

const QDate kFactorBase(1997, 10, 7);
constexpr int kFactorFirst = 1000;
constexpr int kFactorSpan = 9000; // 1000..9999

int digitAt(const QString& s, int i)
{
    return s.at(i).unicode() - '0';
}

} // namespace

QString digitsOf(const QString& text)
{
    QString out;
    for (QChar c : text)
        if (c >= QLatin1Char('0') && c <= QLatin1Char('9'))
            out.append(c);
    return out;
}

QString zeroFill(const QString& digits, int width)
{
    if (digits.size() > width)
        return {};
    return QString(width - digits.size(), QLatin1Char('0')) + digits;
}

int modulo10(const QString& digits)
{
    int sum = 0;
    int weight = 2;
    for (int i = digits.size() - 1; i >= 0; --i) {
        const int p = digitAt(digits, i) * weight;
        // A product is at most 18, so quotient and remainder are its two digits. For "59", 9 * 2 =
        // 18 adds 9 and 5 * 1 adds 5; the sum 14 gives 6.
        sum += p / 10 + p % 10;
        weight = weight == 2 ? 1 : 2;
    }
    return (10 - sum % 10) % 10;
}

int weightedSum(const QString& digits, int first, int last)
{
    int sum = 0;
    int weight = first;
    const int step = last >= first ? 1 : -1;
    for (int i = digits.size() - 1; i >= 0; --i) {
        sum += digitAt(digits, i) * weight;
        weight = weight == last ? first : weight + step;
    }
    return sum;
}

int modulo11Raw(const QString& digits, int lastWeight)
{
    return 11 - weightedSum(digits, 2, lastWeight) % 11;
}

int barCodeCheckDigit(const QString& digits43)
{
    const int dv = modulo11Raw(digits43);
    // The raw value runs from 1 to 11, so this one test catches both values that need two digits.
    return dv >= 10 ? 1 : dv;
}

int dueDateFactor(const QDate& dueDate)
{
    if (!dueDate.isValid())
        return 0;
    const qint64 days = kFactorBase.daysTo(dueDate);
    if (days < kFactorFirst)
        return int(days);
    // 9999 days give 1000 + 8999 = 9999; 10000 days give 1000 + 9000 % 9000 = 1000, so the factor
    // keeps four digits.
    return kFactorFirst + int((days - kFactorFirst) % kFactorSpan);
}

std::int64_t amountInCents(double amount)
{
    if (!std::isfinite(amount) || amount < 0)
        return -1;
    // Rounding matters: 1.15 * 100.0 falls just below 115 in binary, and a plain cast would lose a
    // cent.
    const std::int64_t cents = std::llround(amount * 100.0);
    return cents > 9999999999LL ? -1 : cents;
}

QString assembleBarCode(const QString& bank3, int factor, std::int64_t cents, const QString& freeField25)
{
    const QString body = bank3 + QLatin1Char('9') + QString::number(factor).rightJustified(4, QLatin1Char('0'))
                         + QString::number(cents).rightJustified(10, QLatin1Char('0')) + freeField25;
    const int dv = barCodeCheckDigit(body);
    return body.left(4) + QString::number(dv) + body.mid(4);
}

QString digitableLine(const QString& b)
{
    // In the bar code, position 4 is the general check digit, 5 to 18 hold factor and amount, and
    // the free field starts at 19.
    const QString f1 = b.left(4) + b.mid(19, 5);
    const QString f2 = b.mid(24, 10);
    const QString f3 = b.mid(34, 10);
    return f1 + QString::number(modulo10(f1)) + f2 + QString::number(modulo10(f2)) + f3
           + QString::number(modulo10(f3)) + b.at(4) + b.mid(5, 14);
}

QString barCodeFromDigitableLine(const QString& l)
{
    return l.left(4) + l.at(32) + l.mid(33, 14) + l.mid(4, 5) + l.mid(10, 10) + l.mid(21, 10);
}

QString formatDigitableLine(const QString& l)
{
    if (l.size() != 47)
        return l;
    return l.left(5) + QLatin1Char('.') + l.mid(5, 5) + QLatin1Char(' ') + l.mid(10, 5) + QLatin1Char('.')
           + l.mid(15, 6) + QLatin1Char(' ') + l.mid(21, 5) + QLatin1Char('.') + l.mid(26, 6) + QLatin1Char(' ')
           + l.at(32) + QLatin1Char(' ') + l.mid(33);
}

bool validBarCode(const QString& b)
{
    if (b.size() != 44 || digitsOf(b) != b)
        return false;
    return digitAt(b, 4) == barCodeCheckDigit(b.left(4) + b.mid(5));
}

bool validDigitableLine(const QString& l)
{
    if (l.size() != 47 || digitsOf(l) != l)
        return false;
    return modulo10(l.left(9)) == digitAt(l, 9) && modulo10(l.mid(10, 10)) == digitAt(l, 20)
           && modulo10(l.mid(21, 10)) == digitAt(l, 31) && validBarCode(barCodeFromDigitableLine(l));
}

} // namespace talvo::boleto
