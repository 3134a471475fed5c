#include "frame/CheckDocumento.h"

#include <QList>

namespace talvo::frame {

namespace {

// The digits of the text; empty when a character other than a digit or a
// separator of the printed shape appears.
QList<int> digitosDocumento(const QString& texto)
{
    QList<int> digitos;
    for (const QChar c : texto) {
        if (c >= QLatin1Char('0') && c <= QLatin1Char('9'))
            digitos += c.unicode() - '0';
        else if (c != QLatin1Char('.') && c != QLatin1Char('-') && c != QLatin1Char('/') && c != QLatin1Char(' '))
            return {};
    }
    return digitos;
}

// Modulo-11 check digit of the first `quantidade` digits with the given weights.
int digitoModulo11(const QList<int>& digitos, qsizetype quantidade, const int* pesos)
{
    int soma = 0;
    for (qsizetype i = 0; i < quantidade; ++i)
        soma += digitos[i] * pesos[i];
    const int resto = soma % 11;
    return resto < 2 ? 0 : 11 - resto;
}

} // namespace

bool CPFValido(const QString& texto)
{
    static constexpr int pesos1[] = {10, 9, 8, 7, 6, 5, 4, 3, 2};
    static constexpr int pesos2[] = {11, 10, 9, 8, 7, 6, 5, 4, 3, 2};
    const QList<int> d = digitosDocumento(texto);
    return d.size() == 11 && digitoModulo11(d, 9, pesos1) == d[9] && digitoModulo11(d, 10, pesos2) == d[10];
}

bool CNPJValido(const QString& texto)
{
    static constexpr int pesos1[] = {5, 4, 3, 2, 9, 8, 7, 6, 5, 4, 3, 2};
    static constexpr int pesos2[] = {6, 5, 4, 3, 2, 9, 8, 7, 6, 5, 4, 3, 2};
    const QList<int> d = digitosDocumento(texto);
    return d.size() == 14 && digitoModulo11(d, 12, pesos1) == d[12] && digitoModulo11(d, 13, pesos2) == d[13];
}

} // namespace talvo::frame
