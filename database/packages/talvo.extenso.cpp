// TALVO.EXTENSO: an amount of reais in Portuguese words, as written on trade bills and
// service invoices: "mil e duzentos reais e cinquenta centavos". Cents are rounded half
// away from zero; a negative amount is written as its absolute value; null gives null.

#include "database/packages/PackageSupport.h"

#include <cmath>

namespace talvo::database {

namespace {

const char* const kUnits[] = {"", "um", "dois", "três", "quatro", "cinco", "seis", "sete", "oito", "nove",
                              "dez", "onze", "doze", "treze", "quatorze", "quinze", "dezesseis", "dezessete",
                              "dezoito", "dezenove"};
const char* const kTens[] = {"", "", "vinte", "trinta", "quarenta", "cinquenta", "sessenta", "setenta", "oitenta",
                             "noventa"};
const char* const kHundreds[] = {"", "cento", "duzentos", "trezentos", "quatrocentos", "quinhentos", "seiscentos",
                                 "setecentos", "oitocentos", "novecentos"};

// 1..999
QString below1000(int n)
{
    if (n == 100)
        return QStringLiteral("cem");
    QStringList parts;
    if (n >= 100)
        parts << QString::fromUtf8(kHundreds[n / 100]);
    const int rest = n % 100;
    if (rest >= 20) {
        parts << QString::fromUtf8(kTens[rest / 10]);
        if (rest % 10)
            parts << QString::fromUtf8(kUnits[rest % 10]);
    } else if (rest > 0) {
        parts << QString::fromUtf8(kUnits[rest]);
    }
    return parts.join(" e ");
}

// A whole number in words; "" for zero.
QString integerWords(qint64 n)
{
    struct Scale {
        qint64 value;
        const char* one;
        const char* many;
    };
    static const Scale scales[] = {{1000000000000LL, "trilhão", "trilhões"},
                                   {1000000000LL, "bilhão", "bilhões"},
                                   {1000000LL, "milhão", "milhões"},
                                   {1000LL, "mil", "mil"}};
    QStringList groups;
    qint64 rest = n;
    for (const Scale& s : scales) {
        const int g = int(rest / s.value);
        rest %= s.value;
        if (g == 0)
            continue;
        if (s.value == 1000 && g == 1)
            groups << QStringLiteral("mil");
        else
            groups << below1000(g) + ' ' + QString::fromUtf8(g == 1 ? s.one : s.many);
    }
    if (rest > 0) {
        // "mil e cem", "mil e vinte", but "mil duzentos e trinta"
        const QString last = below1000(int(rest));
        if (!groups.isEmpty() && (rest < 100 || rest % 100 == 0))
            return groups.join(' ') + " e " + last;
        groups << last;
    }
    return groups.join(' ');
}

} // namespace

QString extenso(double value)
{
    const qint64 cents = std::llround(std::fabs(value) * 100.0);
    const qint64 whole = cents / 100;
    const int fraction = int(cents % 100);
    QString out;
    if (whole > 0) {
        out = integerWords(whole);
        // "um milhão de reais", "dois mil reais"
        const bool roundMillions = whole >= 1000000 && whole % 1000000 == 0;
        out += whole == 1 ? " real" : roundMillions ? " de reais" : " reais";
    }
    if (fraction > 0) {
        if (!out.isEmpty())
            out += " e ";
        out += below1000(fraction) + (fraction == 1 ? " centavo" : " centavos");
    }
    return out.isEmpty() ? QStringLiteral("zero reais") : out;
}

std::optional<double> amountArgument(const QVariant& value)
{
    if (value.isNull())
        return std::nullopt;
    bool ok = false;
    const double d = value.toDouble(&ok);
    if (!ok)
        throw oracle::makeError(1722, "invalid number");
    return d;
}

void registerExtenso(oracle::Registry& registry)
{
    registry.addFunction("TALVO.EXTENSO", [](oracle::CallContext&, const QVariantList& args) -> QVariant {
        const std::optional<double> d = amountArgument(args.value(0));
        if (!d)
            return {};
        return extenso(*d);
    });
    registry.setParameterNames("TALVO.EXTENSO", {"P_VALOR"});
}

} // namespace talvo::database
