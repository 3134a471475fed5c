#include "frame/CheckDocumento.h"

#include "platform/format/ConvertError.h"

#include <QList>

namespace talvo::frame {

namespace {

bool separador(QChar c)
{
    return c == QLatin1Char('.') || c == QLatin1Char('-') || c == QLatin1Char('/') || c == QLatin1Char(' ');
}

bool letra(QChar c)
{
    return (c >= QLatin1Char('A') && c <= QLatin1Char('Z')) || (c >= QLatin1Char('a') && c <= QLatin1Char('z'));
}

bool digito(QChar c)
{
    return c >= QLatin1Char('0') && c <= QLatin1Char('9');
}

// The values of the text's characters (a digit its own, a letter its code minus 48,
// read upper case); empty when a character other than those or a separator of the
// printed shape appears, or a letter where `comLetras` does not allow one.
QList<int> valoresDocumento(const QString& texto, bool comLetras)
{
    QList<int> valores;
    for (const QChar c : texto) {
        if (digito(c) || (comLetras && letra(c)))
            valores += c.toUpper().unicode() - '0';
        else if (!separador(c))
            return {};
    }
    return valores;
}

// Modulo-11 check digit of the first `quantidade` values with the given weights.
int digitoModulo11(const QList<int>& valores, qsizetype quantidade, const int* pesos)
{
    int soma = 0;
    for (qsizetype i = 0; i < quantidade; ++i)
        soma += valores[i] * pesos[i];
    const int resto = soma % 11;
    return resto < 2 ? 0 : 11 - resto;
}

bool cnpjConfere(const QList<int>& v)
{
    static constexpr int pesos1[] = {5, 4, 3, 2, 9, 8, 7, 6, 5, 4, 3, 2};
    static constexpr int pesos2[] = {6, 5, 4, 3, 2, 9, 8, 7, 6, 5, 4, 3, 2};
    // The check digits themselves are never letters.
    return v.size() == 14 && v[12] <= 9 && v[13] <= 9 && digitoModulo11(v, 12, pesos1) == v[12]
           && digitoModulo11(v, 13, pesos2) == v[13];
}

} // namespace

bool CPFValido(const QString& texto)
{
    static constexpr int pesos1[] = {10, 9, 8, 7, 6, 5, 4, 3, 2};
    static constexpr int pesos2[] = {11, 10, 9, 8, 7, 6, 5, 4, 3, 2};
    const QList<int> d = valoresDocumento(texto, false);
    return d.size() == 11 && digitoModulo11(d, 9, pesos1) == d[9] && digitoModulo11(d, 10, pesos2) == d[10];
}

bool CNPJValido(const QString& texto)
{
    return cnpjConfere(valoresDocumento(texto, true));
}

QString CNPJAlfanumerico(const QString& texto, int largura)
{
    QString caracteres;
    bool temLetra = false;
    bool temDigito = false;
    for (const QChar c : texto) {
        if (letra(c))
            temLetra = true, caracteres += c.toUpper();
        else if (digito(c))
            temDigito = true, caracteres += c;
    }
    if (!temLetra || !temDigito)
        return {};
    const QString cnpj = caracteres.rightJustified(14, QLatin1Char('0'));
    if (cnpj.size() > 14 || !cnpjConfere(valoresDocumento(cnpj, true)))
        throw format::ConvertError(QStringLiteral("'%1' is not a valid integer value").arg(texto));
    return cnpj.rightJustified(qMax(14, largura), QLatin1Char('0'));
}

} // namespace talvo::frame
