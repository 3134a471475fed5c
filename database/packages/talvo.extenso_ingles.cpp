// TALVO.EXTENSO_INGLES(valor): an amount in English words, in capitals, for the export
// invoices: "ONE THOUSAND TWO HUNDRED THIRTY-FOUR DOLLARS AND FIFTY-SIX CENTS". The sign
// is dropped as in the Spanish words; null gives null.

#include "database/packages/PackageSupport.h"

#include <cmath>

namespace talvo::database {

namespace {

const char* const kOnes[] = {"", "ONE", "TWO", "THREE", "FOUR", "FIVE", "SIX", "SEVEN", "EIGHT", "NINE", "TEN",
                             "ELEVEN", "TWELVE", "THIRTEEN", "FOURTEEN", "FIFTEEN", "SIXTEEN", "SEVENTEEN",
                             "EIGHTEEN", "NINETEEN"};
const char* const kTens[] = {"", "", "TWENTY", "THIRTY", "FORTY", "FIFTY", "SIXTY", "SEVENTY", "EIGHTY", "NINETY"};
const char* const kScales[] = {"", "THOUSAND", "MILLION", "BILLION", "TRILLION"};

// 1..999
QString below1000(int n)
{
    QStringList parts;
    if (n >= 100)
        parts << QString::fromLatin1(kOnes[n / 100]) + " HUNDRED";
    const int rest = n % 100;
    if (rest >= 20)
        parts << QString::fromLatin1(kTens[rest / 10]) + (rest % 10 ? "-" + QString::fromLatin1(kOnes[rest % 10]) : QString());
    else if (rest > 0)
        parts << QString::fromLatin1(kOnes[rest]);
    return parts.join(' ');
}

QString integerWords(qint64 n)
{
    if (n == 0)
        return QStringLiteral("ZERO");
    QStringList out;
    for (int scale = 4; scale >= 0; --scale) {
        qint64 div = 1;
        for (int i = 0; i < scale; ++i)
            div *= 1000;
        const int group = int(n / div % 1000);
        if (group > 0)
            out << below1000(group) + (scale ? QStringLiteral(" ") + QString::fromLatin1(kScales[scale]) : QString());
    }
    return out.join(' ');
}

} // namespace

QString extensoIngles(double value)
{
    const qint64 cents = std::llround(std::fabs(value) * 100.0);
    const qint64 dollars = cents / 100;
    const int rest = int(cents % 100);
    QString out;
    if (dollars > 0 || rest == 0)
        out = integerWords(dollars) + (dollars == 1 ? QStringLiteral(" DOLLAR") : QStringLiteral(" DOLLARS"));
    if (rest > 0) {
        if (!out.isEmpty())
            out += QStringLiteral(" AND ");
        out += below1000(rest) + (rest == 1 ? QStringLiteral(" CENT") : QStringLiteral(" CENTS"));
    }
    return out;
}

void registerExtensoIngles(oracle::Registry& registry)
{
    registry.addFunction("TALVO.EXTENSO_INGLES", [](oracle::CallContext&, const QVariantList& args) -> QVariant {
        const std::optional<double> d = amountArgument(args.value(0));
        if (!d)
            return {};
        return extensoIngles(*d);
    });
    registry.setParameterNames("TALVO.EXTENSO_INGLES", {"P_VALOR"});
}

} // namespace talvo::database
