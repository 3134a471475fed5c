#include "frame/U_Rotinas.h"

#include "frame/CheckDocumento.h"
#include "frame/U_Utilitarios.h"
#include "platform/format/Windows1252.h"

#include <QRandomGenerator>
#include <QSettings>

#include <array>
#include <stdexcept>

namespace talvo::frame {

namespace {

// Trims as the run time's Trim does: blanks and every control character.
QString aparaControle(const QString& texto)
{
    qsizetype inicio = 0;
    qsizetype fim = texto.size();
    while (inicio < fim && texto.at(inicio).unicode() <= ' ')
        ++inicio;
    while (fim > inicio && texto.at(fim - 1).unicode() <= ' ')
        --fim;
    return texto.mid(inicio, fim - inicio);
}

// Digits of the text as a number written with at least `largura` digits.
QString numeroPreenchido(const QString& texto, int largura)
{
    QString digitos;
    for (const QChar c : texto) {
        if (c >= QLatin1Char('0') && c <= QLatin1Char('9'))
            digitos += c;
    }
    if (digitos.isEmpty())
        throw EConvertError(QStringLiteral("'%1' is not a valid integer value").arg(texto));
    while (digitos.size() > largura && digitos.at(0) == QLatin1Char('0'))
        digitos.remove(0, 1);
    return ZerosEsquerda(digitos, largura);
}

const char* const kChavePadrao = "Tv#9qL!mZ2@rX8$kP4&wN7*hB1^dF6%jS3(gY5)cV0-uE+a";

} // namespace

QString JuntaLinhas(const QString& texto)
{
    QString normalizado = texto;
    normalizado.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
    normalizado.replace(QLatin1Char('\r'), QLatin1Char('\n'));
    QString resultado;
    for (const QString& linha : normalizado.split(QLatin1Char('\n')))
        resultado += aparaControle(linha) + QLatin1Char(' ');
    return aparaControle(resultado);
}

QString RemoveCaracteresEspeciais(const QString& texto)
{
    static const QString especiais = QStringLiteral("!:<>?") + QChar(0xC7) + QChar(0xE7);
    QString resultado;
    resultado.reserve(texto.size());
    for (const QChar c : texto) {
        if (!especiais.contains(c))
            resultado += c;
    }
    return resultado;
}

QString NomeArquivoValido(const QString& texto)
{
    static const QString proibidos = QStringLiteral("\"*/:<>?\\|");
    QString resultado = texto;
    for (QChar& c : resultado) {
        if (proibidos.contains(c))
            c = QLatin1Char('-');
    }
    return resultado;
}

QString SubstituiTexto(const QString& texto, const QString& antigo, const QString& novo)
{
    if (antigo.isEmpty())
        return texto;
    QString resultado = texto;
    resultado.replace(antigo, novo, Qt::CaseSensitive);
    return resultado;
}

QStringList SeparaTexto(const QString& texto, const QString& separadores)
{
    QString semQuebras = texto;
    semQuebras.remove(QStringLiteral("\r\n"));
    semQuebras.remove(QLatin1Char('\r'));
    semQuebras.remove(QLatin1Char('\n'));
    QStringList partes;
    if (semQuebras.isEmpty())
        return partes;
    QString atual;
    for (const QChar c : semQuebras) {
        if (separadores.contains(c)) {
            partes += atual;
            atual.clear();
        } else {
            atual += c;
        }
    }
    partes += atual;
    return partes;
}

QString NomeMes(int mes)
{
    static const std::array<const char*, 12> meses = {
        "Janeiro", "Fevereiro", "Março", "Abril", "Maio", "Junho",
        "Julho", "Agosto", "Setembro", "Outubro", "Novembro", "Dezembro"};
    if (mes < 1 || mes > 12)
        return QString();
    return QString::fromUtf8(meses[std::size_t(mes - 1)]);
}

QString FormataCNPJ(QString& texto)
{
    const QString alfanumerico = CNPJAlfanumerico(texto);
    const QString n = alfanumerico.isEmpty() ? numeroPreenchido(texto, 14) : alfanumerico;
    const qsizetype extra = n.size() - 14;
    texto = n.left(2 + extra) + QLatin1Char('.') + n.mid(2 + extra, 3) + QLatin1Char('.')
        + n.mid(5 + extra, 3) + QLatin1Char('/') + n.mid(8 + extra, 4) + QLatin1Char('-')
        + n.mid(12 + extra, 2);
    return texto;
}

QString FormataCPF(QString& texto)
{
    const QString n = numeroPreenchido(texto, 11);
    const qsizetype extra = n.size() - 11;
    texto = n.left(3 + extra) + QLatin1Char('.') + n.mid(3 + extra, 3) + QLatin1Char('.')
        + n.mid(6 + extra, 3) + QLatin1Char('-') + n.mid(9 + extra, 2);
    return texto;
}

QString FormataCNPJ(const QString& texto)
{
    QString copia = texto;
    return FormataCNPJ(copia);
}

QString FormataCPF(const QString& texto)
{
    QString copia = texto;
    return FormataCPF(copia);
}

QVariant IIf(bool condicao, const QVariant& seVerdadeiro, const QVariant& seFalso)
{
    return condicao ? seVerdadeiro : seFalso;
}

QString ChaveEmbaralhamento()
{
    return QSettings().value(QStringLiteral("Embaralhamento/Chave"), QString::fromLatin1(kChavePadrao)).toString();
}

QString EmbaralhaTexto(const QString& modo, const QString& texto, const QString& parteChave,
                       const QString& chaveFixa)
{
    const QByteArray chave = talvo::format::toWindows1252(parteChave + chaveFixa);
    if (chave.isEmpty())
        throw std::invalid_argument("Chave de embaralhamento vazia");
    qsizetype posicaoChave = 0;
    auto proximaChave = [&]() {
        const int codigo = quint8(chave.at(posicaoChave));
        posicaoChave = (posicaoChave + 1) % chave.size();
        return codigo;
    };
    auto par = [](int valor) { return QStringLiteral("%1").arg(valor, 2, 16, QLatin1Char('0')).toUpper(); };

    if (modo == QLatin1String("E")) {
        int b = int(QRandomGenerator::global()->bounded(256));
        QString resultado = par(b);
        for (const char caractere : talvo::format::toWindows1252(texto)) {
            b = ((b + quint8(caractere)) % 255) ^ proximaChave();
            resultado += par(b);
        }
        return resultado;
    }

    if (modo == QLatin1String("D")) {
        auto lePar = [&](qsizetype posicao) {
            const QString hex = texto.mid(posicao, 2);
            int valor = 0;
            for (const QChar c : hex) {
                const int digito = QStringLiteral("0123456789ABCDEF").indexOf(c.toUpper());
                if (digito < 0)
                    throw EConvertError(QStringLiteral("'$%1' is not a valid integer value").arg(hex));
                valor = valor * 16 + digito;
            }
            return valor;
        };
        if (texto.size() < 2)
            return QString();
        int b = lePar(0);
        QByteArray bytes;
        for (qsizetype posicao = 2; posicao + 2 <= texto.size(); posicao += 2) {
            const int c = lePar(posicao);
            const int d = c ^ proximaChave();
            // After a pair of FF, a 255 ("ÿ") comes out as 0: a text never holds NUL
            const int codigo = d > b ? d - b : d + 255 - b;
            bytes += char(codigo == 0 ? 255 : codigo);
            b = c;
        }
        return talvo::format::fromWindows1252(bytes);
    }

    return QString();
}

} // namespace talvo::frame
