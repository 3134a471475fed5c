/*
 * Turns an amount into Portuguese words. Text() converts the value to whole cents with centavosDe
 * and splits them into units and cents. The units go through inteiroPorExtenso, which cuts them
 * into groups of three digits and words each with grupoPorExtenso; the cents go straight to
 * grupoPorExtenso. The sign is added last, because the cents come from the absolute value.
 */
#include "frame/Extenso.h"

#include <QStringList>

#include <array>
#include <cmath>
#include <stdexcept>

namespace talvo::frame {

namespace {

const std::array<const char*, 20> kUnidades = {
    "zero", "um", "dois", "três", "quatro", "cinco", "seis", "sete", "oito", "nove",
    "dez", "onze", "doze", "treze", "quatorze", "quinze", "dezesseis", "dezessete", "dezoito", "dezenove"};
// Entries 0 and 1 stay empty because remainders below 20 are read from kUnidades.
const std::array<const char*, 10> kDezenas = {
    "", "", "vinte", "trinta", "quarenta", "cinquenta", "sessenta", "setenta", "oitenta", "noventa"};
// "cento" serves 101 to 199; an exact 100 is "cem" and is handled before the table is read.
const std::array<const char*, 10> kCentenas = {
    "", "cento", "duzentos", "trezentos", "quatrocentos", "quinhentos",
    "seiscentos", "setecentos", "oitocentos", "novecentos"};

struct Escala {
    const char* singular;
    const char* plural;
};
// Index = power of a thousand.
const std::array<Escala, 5> kEscalas = {{
    {"", ""}, {"mil", "mil"}, {"milhão", "milhões"}, {"bilhão", "bilhões"}, {"trilhão", "trilhões"}}};

QString u8(const char* texto)
{
    return QString::fromUtf8(texto);
}

// 1..999
QString grupoPorExtenso(int n)
{
    if (n == 100)
        return QStringLiteral("cem");
    QStringList partes;
    if (n >= 100)
        partes += u8(kCentenas[std::size_t(n / 100)]);
    const int resto = n % 100;
    if (resto >= 20) {
        partes += u8(kDezenas[std::size_t(resto / 10)]);
        if (resto % 10 != 0)
            partes += u8(kUnidades[std::size_t(resto % 10)]);
    } else if (resto > 0) {
        partes += u8(kUnidades[std::size_t(resto)]);
    }
    return partes.join(QStringLiteral(" e "));
}

// 1..10^15-1. The last group joins with "e" when it is below a hundred or a
// round hundred ("mil e cem", "mil cento e um").
QString inteiroPorExtenso(qint64 n)
{
    // Lowest group first: 1234567 gives {567, 234, 1, 0, 0}.
    std::array<int, 5> grupos{};
    for (int& grupo : grupos) {
        grupo = int(n % 1000);
        n /= 1000;
    }
    int ultimo = 0;
    // Needs n > 0, or no group would stop the search; Text() calls this only for a positive
    // integer part.
    while (grupos[std::size_t(ultimo)] == 0)
        ++ultimo;

    QString texto;
    for (int i = int(grupos.size()) - 1; i >= 0; --i) {
        const int g = grupos[std::size_t(i)];
        if (g == 0)
            continue;
        QString parte;
        // One thousand is plain "mil", without "um".
        if (i == 1 && g == 1)
            parte = u8(kEscalas[1].singular);
        else if (i == 0)
            parte = grupoPorExtenso(g);
        else
            parte = grupoPorExtenso(g) + QLatin1Char(' ')
                + u8(g == 1 ? kEscalas[std::size_t(i)].singular : kEscalas[std::size_t(i)].plural);
        if (!texto.isEmpty())
            texto += (i == ultimo && (g < 100 || g % 100 == 0)) ? QStringLiteral(" e ") : QStringLiteral(" ");
        texto += parte;
    }
    return texto;
}

// Cents of the amount, halves away from zero, on the amount's 15 significant
// decimal digits (0.295 is 30 cents, as the user typed it, not its binary value).
qint64 centavosDe(double valor)
{
    const double absoluto = std::fabs(valor);
    // Written as a negated "less than" so that NaN, which fails every comparison, is rejected too.
    if (!(absoluto < 1e15))
        throw std::out_of_range("Valor grande demais para ser escrito por extenso");
    if (absoluto == 0.0)
        return 0;
    // d.dddddddddddddde[+-]x: 15 digits D, value = D x 10^(x - 14).
    const QString cientifico = QString::number(absoluto, 'e', 14);
    const qsizetype e = cientifico.indexOf(QLatin1Char('e'));
    // 0.295 prints as 2.95000000000000e-01, so D is 295000000000000 and the shift is -13; dividing
    // by 10^13 gives 29 with remainder 5x10^12, exactly half, which rounds up to 30.
    const qint64 digitos = QString(cientifico.left(e)).remove(QLatin1Char('.')).toLongLong();
    const int deslocamento = cientifico.mid(e + 1).toInt() - 12; // cents = D x 10^deslocamento
    // The input limit keeps the shift at 3 or less, so the product fits in 64 bits.
    if (deslocamento >= 0) {
        qint64 centavos = digitos;
        for (int i = 0; i < deslocamento; ++i)
            centavos *= 10;
        return centavos;
    }
    // A divisor of 10^19 would overflow qint64, and such an amount is far below half a cent
    // anyway.
    if (deslocamento < -18)
        return 0;
    qint64 divisor = 1;
    for (int i = 0; i < -deslocamento; ++i)
        divisor *= 10;
    return digitos / divisor + (2 * (digitos % divisor) >= divisor ? 1 : 0);
}

} // namespace

QString TExtenso::Text() const
{
    const qint64 total = centavosDe(Value);
    const qint64 inteiros = total / 100;
    // Checked again because rounding to 15 digits can lift a value just under the limit up to
    // 10^15.
    if (inteiros >= 1000000000000000LL)
        throw std::out_of_range("Valor grande demais para ser escrito por extenso");
    const int centavos = int(total % 100);

    QString texto;
    if (inteiros > 0) {
        // "um milhão de reais": a round million or more takes "de" before the currency.
        const bool comDe = inteiros >= 1000000 && inteiros % 1000000 == 0;
        texto = inteiroPorExtenso(inteiros) + (comDe ? QStringLiteral(" de ") : QStringLiteral(" "))
            + (inteiros == 1 ? Currency.Singular : Currency.Plural);
    }
    if (centavos > 0) {
        if (!texto.isEmpty())
            texto += QStringLiteral(" e ");
        texto += grupoPorExtenso(centavos) + QLatin1Char(' ')
            + (centavos == 1 ? Currency.CentavoSingular : Currency.CentavoPlural);
    }
    // Returning before the sign is added makes -0.001 read "zero reais", without "menos".
    if (texto.isEmpty())
        return QStringLiteral("zero ") + Currency.Plural;
    if (Value < 0)
        texto = QStringLiteral("menos ") + texto;
    return texto;
}

} // namespace talvo::frame
