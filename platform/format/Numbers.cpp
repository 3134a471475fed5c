/*
 * Converts numbers to text and back with a comma for decimals and a point for thousands. A finite
 * double becomes a Decimal without sign, the sign travels beside it as a flag, and rounding is
 * done on the digits before any text is built. FormatFloat and FormatCurr go through formatMasked,
 * which picks a mask section, scans it into a Layout, rounds for it and renders it; the other
 * output functions use the general, exponent or fixed forms. Parsing goes through parseFloat and
 * parseInt64, which report failure by returning false, and the StrTo functions turn that into an
 * exception or a fallback value.
 */
#include "platform/format/Numbers.h"

#include "platform/format/Decimal.h"

#include <QStringList>
#include <algorithm>
#include <charconv>
#include <cmath>
#include <limits>
#include <vector>

namespace talvo::format {

namespace {

constexpr QChar kDecimalSeparator = u',';
constexpr QChar kThousandSeparator = u'.';
const QString kCurrencyString = QStringLiteral("R$");
// Digits FloatToStr shows for a double; the base of every rounding here.
constexpr int kDoublePrecision = 15;

QString nonFinite(double value)
{
    if (std::isnan(value))
        return QStringLiteral("NAN");
    return value < 0 ? QStringLiteral("-INF") : QStringLiteral("INF");
}

// A precision below 15 does not shorten the digits here; the formatting functions round to it
// later, so the value is first taken at no fewer than 15 digits. NaN and infinities must have been
// dealt with before.
Decimal magnitude(double value, int precision = kDoublePrecision)
{
    Decimal d = decimalFromDouble(std::fabs(value), precision > kDoublePrecision ? precision : kDoublePrecision);
    d.negative = false;
    return d;
}

QString digitsText(const std::string &digits) { return QString::fromLatin1(digits.data(), qsizetype(digits.size())); }

QString grouped(const QString &digits)
{
    QString out;
    const qsizetype n = digits.size();
    for (qsizetype i = 0; i < n; ++i) {
        out += digits[i];
        // Digits still to come after this one; a separator follows when that is a non-zero
        // multiple of three, so "1234567" becomes "1.234.567".
        const qsizetype place = n - 1 - i;
        if (place > 0 && place % 3 == 0)
            out += kThousandSeparator;
    }
    return out;
}

// The exponent 5 with two digits and a forced sign gives "+05"; a minus is written whether or not
// the sign is forced.
QString exponentText(int exponent, int minDigits, bool alwaysSign)
{
    QString out;
    if (exponent < 0)
        out += u'-';
    else if (alwaysSign)
        out += u'+';
    QString digits = QString::number(std::abs(exponent));
    if (digits.size() < minDigits)
        digits.prepend(QString(minDigits - digits.size(), u'0'));
    return out + digits;
}

// General format from digits already at the source precision.
QString general(Decimal d, bool negative, int precision, int expDigits)
{
    if (precision < 1)
        precision = 1;
    // precision - point decimals amounts to keeping exactly precision significant digits, wherever
    // the decimal point lies.
    if (!d.isZero())
        roundDecimal(d, precision - d.point, RoundMode::HalfAwayFromZero);
    if (d.isZero())
        return QStringLiteral("0");
    QString out = negative ? QStringLiteral("-") : QString();
    const int len = int(d.digits.size());
    // Checked after rounding, which can raise point. At precision 15, 1E15 has point 16 and takes
    // the exponent form, 0,00001 has point -4 and is still written out, and 0,000001 with point -5
    // becomes "1E-6".
    if (d.point > precision || d.point < -4) {
        out += QChar(d.digits[0]);
        if (len > 1)
            out += kDecimalSeparator + digitsText(d.digits.substr(1));
        out += u'E' + exponentText(d.point - 1, expDigits, false);
        return out;
    }
    const std::string whole = integerDigits(d);
    out += whole.empty() ? QStringLiteral("0") : digitsText(whole);
    if (len > d.point)
        out += kDecimalSeparator + digitsText(fractionDigits(d, len - d.point));
    return out;
}

// Unlike general, this pads the mantissa with zeros to the full precision and gives the exponent a
// sign: 1234.5 at precision 6 with two exponent digits is "1,23450E+03".
QString exponentFormat(Decimal d, bool negative, int precision, int expDigits)
{
    precision = std::clamp(precision, 1, 18);
    expDigits = std::clamp(expDigits, 0, 4);
    if (!d.isZero())
        roundDecimal(d, precision - d.point, RoundMode::HalfAwayFromZero);
    std::string mantissa = d.digits;
    mantissa.resize(std::size_t(precision), '0');
    QString out = negative && !d.isZero() ? QStringLiteral("-") : QString();
    out += QChar(mantissa[0]);
    if (precision > 1)
        out += kDecimalSeparator + digitsText(mantissa.substr(1));
    out += u'E' + exponentText(d.isZero() ? 0 : d.point - 1, expDigits, true);
    return out;
}

// ---- FormatFloat masks ----

struct Token {
    enum Kind { Digit, Point, Literal, Exponent } kind;
    QString text;       // literal text, or the 'E'/'e' of an exponent
    bool expPlus = false;
    int expDigits = 0;
};

// One mask section after scanning. Digit tokens count as placeholders from left to right, and
// decimalIndex is how many of them stand before the decimal point.
struct Layout {
    std::vector<Token> tokens;
    int placeholders = 0;
    int decimalIndex = -1;
    int intAlways = 0;  // integer digits always shown (from the leftmost '0')
    int decAlways = 0;  // decimals always shown (to the rightmost '0')
    bool thousands = false;
    bool scientific = false;

    int decimals() const { return placeholders - decimalIndex; }
};

QStringList splitSections(const QString &mask)
{
    QStringList sections;
    QString current;
    QChar quote;
    for (const QChar c : mask) {
        if (!quote.isNull()) {
            if (c == quote)
                quote = QChar();
        } else if (c == u'"' || c == u'\'') {
            quote = c;
        } else if (c == u';') {
            sections << current;
            current.clear();
            continue;
        }
        // Quote characters are kept in the section, since scan needs them to recognise the
        // literals. A semicolon between quotes also ends up here and does not split the mask.
        current += c;
    }
    sections << current;
    return sections;
}

// For "#,##0.00" this finds 6 placeholders with decimalIndex 4, the first '0' at 3 and the last
// ending at 6, so one integer digit and two decimals are always shown. The comma sets thousands
// wherever it stands and leaves no token.
Layout scan(const QString &section)
{
    Layout l;
    int firstZero = -1;
    int lastZero = 0;
    const qsizetype n = section.size();
    for (qsizetype i = 0; i < n; ++i) {
        const QChar c = section[i];
        if (c == u'"' || c == u'\'') {
            qsizetype end = section.indexOf(c, i + 1);
            if (end < 0)
                end = n;
            l.tokens.push_back({Token::Literal, section.mid(i + 1, end - i - 1)});
            i = end;
        } else if (c == u'0' || c == u'#') {
            if (c == u'0') {
                if (firstZero < 0)
                    firstZero = l.placeholders;
                lastZero = l.placeholders + 1;
            }
            ++l.placeholders;
            l.tokens.push_back({Token::Digit, {}});
        } else if (c == u'.') {
            // The first point counts; later ones are dropped without becoming literals.
            if (l.decimalIndex < 0) {
                l.decimalIndex = l.placeholders;
                l.tokens.push_back({Token::Point, {}});
            }
        } else if (c == u',') {
            // An E without a sign after it falls through to the literals below.
            l.thousands = true;
        } else if ((c == u'E' || c == u'e') && i + 1 < n
                   && (section[i + 1] == u'+' || section[i + 1] == u'-')) {
            Token t{Token::Exponent, QString(c)};
            t.expPlus = section[i + 1] == u'+';
            qsizetype j = i + 2;
            while (j < n && section[j] == u'0' && t.expDigits < 4) {
                ++t.expDigits;
                ++j;
            }
            l.scientific = true;
            l.tokens.push_back(t);
            i = j - 1;
        } else {
            l.tokens.push_back({Token::Literal, QString(c)});
        }
    }
    // Without a point, all placeholders are integer places and decimals() is 0.
    if (l.decimalIndex < 0)
        l.decimalIndex = l.placeholders;
    if (firstZero >= 0 && firstZero < l.decimalIndex)
        l.intAlways = l.decimalIndex - firstZero;
    if (lastZero > l.decimalIndex)
        l.decAlways = lastZero - l.decimalIndex;
    return l;
}

// Rounds the magnitude the way the section shows it; returns the exponent
// of a scientific section.
int roundForLayout(Decimal &d, const Layout &l)
{
    if (!l.scientific) {
        roundDecimal(d, l.decimals(), RoundMode::HalfAwayFromZero);
        return 0;
    }
    const int significant = l.placeholders > 0 ? l.placeholders : 1;
    if (!d.isZero())
        roundDecimal(d, significant - d.point, RoundMode::HalfAwayFromZero);
    // Read after rounding, because a carry can raise point. With "0.00E+00", 12345 is cut to "123"
    // with point 5, so the exponent is 5 - 1 = 4 and the text is "1,23E+04"; 9996 rounds to "1"
    // with point 5 and gives "1,00E+04".
    return d.isZero() ? 0 : d.point - l.decimalIndex;
}

// Expects d already rounded by roundForLayout for the same layout. It first builds the integer and
// fraction digits, then walks the tokens and drops those digits between the literals.
QString render(const Layout &l, const Decimal &d, int exponent, bool negative)
{
    QString whole;
    QString fraction;
    if (l.scientific) {
        std::string mantissa = d.digits;
        const int significant = l.placeholders > 0 ? l.placeholders : 1;
        mantissa.resize(std::size_t(significant), '0');
        whole = d.isZero() ? QString() : digitsText(mantissa.substr(0, std::size_t(l.decimalIndex)));
        fraction = digitsText(mantissa.substr(std::size_t(std::min(l.decimalIndex, significant))));
    } else {
        whole = digitsText(integerDigits(d));
        fraction = digitsText(fractionDigits(d, l.decimals()));
    }
    // Zeros are added up to the leftmost '0' of the mask, and the loop after it removes those
    // right of the rightmost one: 1.5 under "00.0#" has the digits "1" and "50" and prints "01,5".
    if (whole.size() < l.intAlways)
        whole.prepend(QString(l.intAlways - whole.size(), u'0'));
    while (fraction.size() > l.decAlways && fraction.endsWith(u'0'))
        fraction.chop(1);

    const int n = int(whole.size());
    QString out = negative ? QStringLiteral("-") : QString();
    bool flushed = false;
    // place is the power of ten, so the separator falls after the thousands and millions digits
    // even when they are written by flush.
    auto putDigit = [&](int place) {
        out += whole[n - 1 - place];
        if (l.thousands && place > 0 && place % 3 == 0)
            out += kThousandSeparator;
    };
    // Digits beyond the mask's integer places go before its first placeholder.
    auto flush = [&] {
        if (flushed)
            return;
        flushed = true;
        for (int place = n - 1; place >= l.decimalIndex; --place)
            putDigit(place);
    };
    int p = 0;
    for (const Token &t : l.tokens) {
        switch (t.kind) {
        case Token::Digit:
            if (p < l.decimalIndex) {
                flush();
                const int place = l.decimalIndex - 1 - p;
                // A place beyond the number prints nothing; those that a '0' demands were already
                // filled with zeros above.
                if (place < n)
                    putDigit(place);
            } else if (p - l.decimalIndex < fraction.size()) {
                out += fraction[p - l.decimalIndex];
            }
            ++p;
            break;
        case Token::Point:
            // Needed for masks such as ".00", where no integer placeholder has written the whole
            // part yet.
            flush();
            // The separator goes away with its digits: 5 under "0.##" is "5".
            if (!fraction.isEmpty())
                out += kDecimalSeparator;
            break;
        case Token::Literal:
            out += t.text;
            break;
        case Token::Exponent:
            out += t.text + exponentText(exponent, t.expDigits, t.expPlus);
            break;
        }
    }
    // A section with neither placeholder nor point writes its integer digits after its literals.
    // Zero has none, so a zero section made of text prints just that text.
    flush();
    return out;
}

// Sections are positive;negative;zero, and a missing or empty one falls back to the first. If the
// first itself is empty, the whole mask is ignored in favour of the general format.
QString formatMasked(const QString &mask, Decimal d, bool negative)
{
    const QStringList sections = splitSections(mask);
    if (mask.isEmpty() || sections[0].isEmpty())
        return general(d, negative, kDoublePrecision, 0);
    auto present = [&](int i) { return sections.size() > i && !sections[i].isEmpty(); };
    int index = 0;
    if (d.isZero())
        index = present(2) ? 2 : 0;
    else if (negative)
        index = present(1) ? 1 : 0;
    Layout l = scan(sections[index]);
    // More than 18 integer digits are not laid out in a plain mask; the general format takes over,
    // with an exponent.
    if (!l.scientific && d.point > 18)
        return general(d, negative, kDoublePrecision, 0);
    const bool wasZero = d.isZero();
    int exponent = roundForLayout(d, l);
    // The section was picked before rounding and may no longer fit: -0.001 under "0.00;(0.00)"
    // starts in the negative section, rounds to zero and prints "0,00" from the first. The layout
    // must be scanned again, but a zero needs no second rounding.
    if (d.isZero() && !wasZero) {
        // A value that rounds to zero prints as zero: zero section, no sign.
        const int zeroIndex = present(2) ? 2 : 0;
        if (zeroIndex != index) {
            index = zeroIndex;
            l = scan(sections[index]);
        }
        exponent = 0;
    }
    // The minus is added for the first section alone; a negative section carries its own marks,
    // such as parentheses.
    return render(l, d, exponent, negative && !d.isZero() && index == 0);
}

bool isAsciiDigit(QChar c) { return c >= u'0' && c <= u'9'; }

// Rebuilds the text in the form from_chars reads, with a point for the comma, so the result does
// not depend on the C locale. Blanks may surround the number but not split it, and thousand
// separators are refused: "1234,56" passes, "1.234,56" does not. value is written on success only.
bool parseFloat(const QString &text, double &value)
{
    std::string c;
    qsizetype i = 0;
    const qsizetype n = text.size();
    while (i < n && text[i] == u' ')
        ++i;
    if (i < n && (text[i] == u'+' || text[i] == u'-'))
        c += char(text[i++].unicode());
    int digits = 0;
    while (i < n && isAsciiDigit(text[i])) {
        c += char(text[i++].unicode());
        ++digits;
    }
    if (i < n && text[i] == kDecimalSeparator) {
        c += '.';
        ++i;
        while (i < n && isAsciiDigit(text[i])) {
            c += char(text[i++].unicode());
            ++digits;
        }
    }
    // Counts digits on both sides of the comma, so ",5" and "5," pass and a lone "," fails. It
    // also ensures that c is not empty when c[0] is read below.
    if (digits == 0)
        return false;
    if (i < n && (text[i] == u'E' || text[i] == u'e')) {
        c += 'e';
        ++i;
        if (i < n && (text[i] == u'+' || text[i] == u'-'))
            c += char(text[i++].unicode());
        int expDigits = 0;
        while (i < n && isAsciiDigit(text[i])) {
            c += char(text[i++].unicode());
            ++expDigits;
        }
        if (expDigits == 0)
            return false;
    }
    while (i < n && text[i] == u' ')
        ++i;
    if (i != n)
        return false;
    // from_chars does not accept a leading plus, so it is stepped over.
    const char *begin = c.data() + (c[0] == '+' ? 1 : 0);
    double parsed = 0;
    const auto res = std::from_chars(begin, c.data() + c.size(), parsed);
    if (res.ec != std::errc() || res.ptr != c.data() + c.size() || !std::isfinite(parsed))
        return false;
    value = parsed;
    return true;
}

// Reads decimal, or hexadecimal after "$" or "0x", with an optional sign in front: "$FF" is 255
// and "-$10" is -16. Leading blanks are skipped, but a trailing one fails as a non-digit. The
// limits are inclusive, and value is left alone on failure.
bool parseInt64(const QString &text, std::int64_t min, std::int64_t max, std::int64_t &value)
{
    qsizetype i = 0;
    const qsizetype n = text.size();
    while (i < n && text[i] == u' ')
        ++i;
    bool negative = false;
    if (i < n && (text[i] == u'+' || text[i] == u'-'))
        negative = text[i++] == u'-';
    int base = 10;
    if (i < n && text[i] == u'$') {
        base = 16;
        ++i;
    } else if (i + 1 < n && text[i] == u'0' && (text[i + 1] == u'x' || text[i + 1] == u'X')) {
        base = 16;
        i += 2;
    }
    // Catches empty text, a lone sign and a prefix without digits.
    if (i == n)
        return false;
    // Accumulate as a negative number so the most negative value fits.
    std::int64_t acc = 0;
    for (; i < n; ++i) {
        const char16_t ch = text[i].unicode();
        int v = -1;
        if (ch >= u'0' && ch <= u'9')
            v = ch - u'0';
        else if (base == 16 && ch >= u'a' && ch <= u'f')
            v = 10 + (ch - u'a');
        else if (base == 16 && ch >= u'A' && ch <= u'F')
            v = 10 + (ch - u'A');
        if (v < 0 || v >= base)
            return false;
        // Tests before multiplying, as signed overflow is undefined. Division truncates toward
        // zero, so the quotient is the lowest acc for which acc * base - v still fits.
        if (acc < (std::numeric_limits<std::int64_t>::min() + v) / base)
            return false;
        acc = acc * base - v;
    }
    if (!negative) {
        // The lowest value has no positive counterpart, so 9223372036854775808 without a minus
        // must be refused before the negation.
        if (acc == std::numeric_limits<std::int64_t>::min())
            return false;
        acc = -acc;
    }
    if (acc < min || acc > max)
        return false;
    value = acc;
    return true;
}

QString quoted(const QString &text) { return u'\'' + text + u'\''; }

} // namespace

QString FormatFloat(const QString &mask, double value)
{
    if (!std::isfinite(value))
        return nonFinite(value);
    return formatMasked(mask, magnitude(value), value < 0);
}

QString FormatCurr(const QString &mask, double value)
{
    if (!std::isfinite(value))
        return nonFinite(value);
    Decimal d = magnitude(value);
    // Rounds to four decimals, halves to even, before the mask rounds again: 1.00025 becomes
    // 1.0002 and 1.00015 also becomes 1.0002. The two steps can differ from FormatFloat: 1.00495
    // turns into 1.005 and shows as "1,01" under "0.00", where FormatFloat gives "1,00".
    roundDecimal(d, 4, RoundMode::HalfEven);
    return formatMasked(mask, d, value < 0);
}

QString FloatToStr(double value)
{
    return FloatToStrF(value, ffGeneral, kDoublePrecision, 0);
}

// digits means the least number of exponent digits for ffGeneral and ffExponent, but the number of
// decimals for the other formats.
QString FloatToStrF(double value, TFloatFormat format, int precision, int digits)
{
    if (!std::isfinite(value))
        return nonFinite(value);
    const Decimal d = magnitude(value, precision);
    const bool negative = value < 0;
    switch (format) {
    case ffGeneral:
        return general(d, negative, precision, digits);
    case ffExponent:
        return exponentFormat(d, negative, precision, digits);
    case ffFixed:
    case ffNumber:
    case ffCurrency:
        break;
    }
    precision = std::clamp(precision, 1, 18);
    digits = std::clamp(digits, 0, 18);
    // The integer part alone needs more digits than precision allows, so the exponent form is used
    // instead.
    if (d.point > precision)
        return exponentFormat(d, negative, precision, 0);
    Decimal r = d;
    // Precision caps the significant digits, and missing decimals are filled with zeros: 1234.5678
    // at precision 5 with 2 digits is rounded to one decimal and gives "1234,60" for ffFixed and
    // "1.234,60" for ffNumber.
    roundDecimal(r, std::min(digits, precision - r.point), RoundMode::HalfAwayFromZero);
    const std::string whole = integerDigits(r);
    QString number = whole.empty() ? QStringLiteral("0") : digitsText(whole);
    if (format != ffFixed)
        number = grouped(number);
    if (digits > 0)
        number += kDecimalSeparator + digitsText(fractionDigits(r, digits));
    // Taken from the rounded value, so -0.001 with two decimals has no minus. For ffCurrency the
    // sign goes before the symbol: "-R$ 1,00".
    const bool minus = negative && !r.isZero();
    if (format == ffCurrency)
        return (minus ? QStringLiteral("-") : QString()) + kCurrencyString + u' ' + number;
    return (minus ? QStringLiteral("-") : QString()) + number;
}

QString CurrToStr(double value)
{
    if (!std::isfinite(value))
        return nonFinite(value);
    Decimal d = magnitude(value);
    roundDecimal(d, 4, RoundMode::HalfEven);
    return general(d, value < 0, kDoublePrecision, 0);
}

QString IntToStr(std::int64_t value)
{
    return QString::number(value);
}

bool TryStrToFloat(const QString &text, double &value)
{
    return parseFloat(text, value);
}

double StrToFloat(const QString &text)
{
    double value = 0;
    if (!parseFloat(text, value))
        throw ConvertError(quoted(text) + QStringLiteral(" is not a valid floating point value"));
    return value;
}

double StrToFloatDef(const QString &text, double fallback)
{
    double value = 0;
    return parseFloat(text, value) ? value : fallback;
}

bool TryStrToInt(const QString &text, int &value)
{
    std::int64_t v = 0;
    if (!parseInt64(text, std::numeric_limits<int>::min(), std::numeric_limits<int>::max(), v))
        return false;
    // Lossless, because parseInt64 has already held v to the range of int.
    value = int(v);
    return true;
}

int StrToInt(const QString &text)
{
    int value = 0;
    if (!TryStrToInt(text, value))
        throw ConvertError(quoted(text) + QStringLiteral(" is not a valid integer value"));
    return value;
}

int StrToIntDef(const QString &text, int fallback)
{
    int value = 0;
    return TryStrToInt(text, value) ? value : fallback;
}

std::int64_t StrToInt64(const QString &text)
{
    std::int64_t value = 0;
    if (!parseInt64(text, std::numeric_limits<std::int64_t>::min(), std::numeric_limits<std::int64_t>::max(), value))
        throw ConvertError(quoted(text) + QStringLiteral(" is not a valid integer value"));
    return value;
}

// Builds the error and leaves the throw to the caller. The two-argument arg fills both places in
// one pass, so a percent sign in the typed text is not taken for a placeholder.
ConvertError fieldNumberError(const QString &text, const QString &field, bool integer, int language)
{
    const auto message = integer ? messages::Message::NotAnIntegerInField : messages::Message::NotAFloatInField;
    return ConvertError(messages::text(message, language).arg(text, field));
}

// Accepts the same text as the one-argument overload; the difference is the error, which names the
// field and is worded in the language the voice reports.
double StrToFloat(const QString &text, const QString &field, const messages::Voice &voice)
{
    double value = 0;
    if (!parseFloat(text, value))
        throw fieldNumberError(text, field, false, voice.language());
    return value;
}

int StrToInt(const QString &text, const QString &field, const messages::Voice &voice)
{
    int value = 0;
    if (!TryStrToInt(text, value))
        throw fieldNumberError(text, field, true, voice.language());
    return value;
}

std::int64_t StrToInt64(const QString &text, const QString &field, const messages::Voice &voice)
{
    std::int64_t value = 0;
    if (!parseInt64(text, std::numeric_limits<std::int64_t>::min(), std::numeric_limits<std::int64_t>::max(), value))
        throw fieldNumberError(text, field, true, voice.language());
    return value;
}

} // namespace talvo::format
