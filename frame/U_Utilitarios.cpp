/*
 * Strips, pads, converts and rounds texts and amounts, replaces accents, and computes check
 * digits, digests and a radix-64 encoding. The code keeps no changing state between calls, so the
 * routines can be called in any order. The padding routines all rest on ReplicaCaractere, and
 * FormataNumero15 and DigitoVerificador7 build their fixed widths on the same base. The bank-slip
 * checks read through digitoNaPosicao, which counts positions from 1 and decides what a missing or
 * non-digit character means, while DigitoModulo walks its text itself and skips such characters.
 */
#include "frame/U_Utilitarios.h"

#include "frame/CheckDocumento.h"

#include "platform/format/Numbers.h"
#include "platform/format/Rounding.h"
#include "platform/format/Windows1252.h"

#include <QCryptographicHash>
#include <QFileInfo>

#include <algorithm>
#include <array>
#include <dlfcn.h>

namespace talvo::frame {

namespace {

const QChar kBlank = QLatin1Char(' ');

// The digit at a 1-based position; a missing position counts as zero.
int digitoNaPosicao(const QString& texto, int posicao)
{
    // Only positions past the end are caught here; callers must pass 1 or more, because position 0
    // would index before the text.
    if (posicao > texto.size())
        return 0;
    const QChar c = texto.at(posicao - 1);
    if (c < QLatin1Char('0') || c > QLatin1Char('9'))
        throw EConvertError(QStringLiteral("'%1' is not a valid integer value").arg(c));
    return c.unicode() - '0';
}

// Modulo-10 check digit of positions [primeira, ultima]: weights 2, 1, ... from the
// right, two-digit products counted by the sum of their digits.
int digitoModulo10Campo(const QString& linha, int primeira, int ultima)
{
    // For the digits 19 the products are 9 * 2 = 18, counted as 1 + 8, and 1 * 1 = 1; the sum 10
    // leaves 0, so the check digit is 0.
    int soma = 0;
    int peso = 2;
    for (int posicao = ultima; posicao >= primeira; --posicao) {
        const int produto = digitoNaPosicao(linha, posicao) * peso;
        soma += produto / 10 + produto % 10;
        peso = peso == 2 ? 1 : 2;
    }
    const int resto = soma % 10;
    return resto == 0 ? 0 : 10 - resto;
}

QString somenteDigitos(const QString& texto)
{
    QString digitos;
    for (const QChar c : texto) {
        if (c >= QLatin1Char('0') && c <= QLatin1Char('9'))
            digitos += c;
    }
    return digitos;
}

QChar semAcentoRetira(QChar c)
{
    // Each case maps one UTF-16 unit to one letter, and a character not listed goes through
    // unchanged.
    switch (c.unicode()) {
    case 0xC0: case 0xC1: case 0xC2: case 0xC3: case 0xC4: return QLatin1Char('A');
    case 0xC7: return QLatin1Char('C');
    case 0xC8: case 0xC9: case 0xCA: case 0xCB: return QLatin1Char('E');
    case 0xCC: case 0xCD: case 0xCE: case 0xCF: return QLatin1Char('I');
    case 0xD1: return QLatin1Char('N');
    case 0xD2: case 0xD3: case 0xD4: case 0xD5: case 0xD6: return QLatin1Char('O');
    case 0xD9: case 0xDA: case 0xDB: case 0xDC: return QLatin1Char('U');
    case 0xE0: case 0xE1: case 0xE2: case 0xE3: case 0xE4: return QLatin1Char('a');
    case 0xE7: return QLatin1Char('c');
    case 0xE8: case 0xE9: case 0xEA: case 0xEB: return QLatin1Char('e');
    case 0xEC: case 0xED: case 0xEE: case 0xEF: return QLatin1Char('i');
    case 0xF1: return QLatin1Char('n');
    case 0xF2: case 0xF3: case 0xF4: case 0xF5: case 0xF6: return QLatin1Char('o');
    case 0xF9: case 0xFA: case 0xFB: case 0xFC: return QLatin1Char('u');
    default: return c;
    }
}

// The layouts' table; odd entries (338 to R, 339 to S) are kept as the layouts
// have always printed them.
QChar semAcentoRemove(QChar c)
{
    // Single codes are settled by the switch first; the ranges below it take the contiguous runs
    // of accented letters. A ligature such as 230 becomes the single letter a, which keeps the
    // columns aligned.
    const char16_t code = c.unicode();
    switch (code) {
    case 34: case 39: case 163: case 164: case 169: case 172: case 177: case 182:
    case 188: case 189: case 190: case 191: case 222: case 247: case 254:
    case 8221: case 8224: case 8225:
        return kBlank;
    case 199: return QLatin1Char('C');
    case 161: return QLatin1Char('I');
    case 208: return QLatin1Char('D');
    case 209: return QLatin1Char('N');
    case 216: return QLatin1Char('O');
    case 221: case 376: return QLatin1Char('Y');
    case 223: return QLatin1Char('b');
    case 338: return QLatin1Char('R');
    case 339: case 352: return QLatin1Char('S');
    case 381: return QLatin1Char('Z');
    case 382: return QLatin1Char('z');
    case 402: return QLatin1Char('f');
    case 166: case 170: return QLatin1Char('a');
    case 162: case 231: return QLatin1Char('c');
    case 241: return QLatin1Char('n');
    case 167: case 176: case 186: case 248: return QLatin1Char('o');
    case 181: return QLatin1Char('u');
    case 165: case 253: case 255: return QLatin1Char('y');
    case 178: return QLatin1Char('2');
    case 179: return QLatin1Char('3');
    default: break;
    }
    if (code >= 192 && code <= 198) return QLatin1Char('A');
    if (code >= 200 && code <= 203) return QLatin1Char('E');
    if (code >= 204 && code <= 207) return QLatin1Char('I');
    if (code >= 210 && code <= 214) return QLatin1Char('O');
    if (code >= 217 && code <= 219) return QLatin1Char('U');
    if (code >= 224 && code <= 230) return QLatin1Char('a');
    if (code >= 232 && code <= 235) return QLatin1Char('e');
    if (code >= 236 && code <= 239) return QLatin1Char('i');
    if (code >= 242 && code <= 246) return QLatin1Char('o');
    if (code >= 249 && code <= 251) return QLatin1Char('u');
    return c;
}

// Anchor for dladdr: any function of this library will do.
void ancoraModulo() {}

} // namespace

QString RetiraEspacosDireita(const QString& texto)
{
    // fim is the number of characters to keep, so a text of blanks only ends at 0 and gives an
    // empty text.
    qsizetype fim = texto.size();
    while (fim > 0 && texto.at(fim - 1) == kBlank)
        --fim;
    return texto.left(fim);
}

QString RetiraEspacosEsquerda(const QString& texto)
{
    qsizetype inicio = 0;
    while (inicio < texto.size() && texto.at(inicio) == kBlank)
        ++inicio;
    return texto.mid(inicio);
}

QString RetiraEspacos(const QString& texto)
{
    return RetiraEspacosEsquerda(RetiraEspacosDireita(texto));
}

QString PreencheEsquerda(const QString& texto, int largura)
{
    // The text " AB" with width 5 counts as 3 characters, so it gets 2 blanks and comes out 4
    // long. A text already at the width gets no padding but still loses its outer blanks.
    return Espacos(largura - int(texto.size())) + RetiraEspacos(texto);
}

QString PreencheDireita(const QString& texto, int largura)
{
    return RetiraEspacos(texto) + Espacos(largura - int(texto.size()));
}

QString ZerosEsquerda(const QString& texto, int largura)
{
    return ReplicaCaractere(QLatin1Char('0'), largura - int(texto.size())) + RetiraEspacos(texto);
}

QString ReplicaCaractere(QChar caractere, int quantidade)
{
    // The padding routines pass width minus length, which is negative for a long text; that must
    // give an empty text.
    return quantidade > 0 ? QString(quantidade, caractere) : QString();
}

QString ReplicaTexto(const QString& texto, int quantidade)
{
    return quantidade > 0 ? texto.repeated(quantidade) : QString();
}

QString Espacos(int quantidade)
{
    return ReplicaCaractere(kBlank, quantidade);
}

QString RemoveTrecho(const QString& texto, int posicao, int quantidade)
{
    // Positions count from 1 here and from 0 in Qt. A count running past the end just cuts the
    // tail: "ABCDE" from 4 for 10 characters gives "ABC".
    if (posicao < 1 || posicao > texto.size() || quantidade <= 0)
        return texto;
    QString resultado = texto;
    resultado.remove(posicao - 1, quantidade);
    return resultado;
}

QString TrocaCaractere(const QString& texto, QChar caractere, QChar substituto)
{
    QString resultado = texto;
    resultado.replace(caractere, substituto);
    return resultado;
}

QString RetiraAcentos(const QString& texto)
{
    // Writing through the QChar references detaches this copy from the shared data, so the
    // argument keeps its accents.
    QString resultado = texto;
    for (QChar& c : resultado)
        c = semAcentoRetira(c);
    return resultado;
}

QString RemoveAcentos(const QString& texto)
{
    QString resultado = texto;
    for (QChar& c : resultado)
        c = semAcentoRemove(c);
    return resultado;
}

QString FormataNumero15(const QString& texto)
{
    const QString alfanumerico = CNPJAlfanumerico(texto, 15);
    if (!alfanumerico.isEmpty())
        return alfanumerico;
    // Read as a number: leading zeros go, then the zeros of the width come back.
    QString digitos = somenteDigitos(texto);
    // Stopping one short of the end keeps the last digit, so "000" becomes "0". "0012.345" is
    // reduced to 12345 and then gets ten zeros in front.
    qsizetype zeros = 0;
    while (zeros < digitos.size() - 1 && digitos.at(zeros) == QLatin1Char('0'))
        ++zeros;
    digitos.remove(0, zeros);
    if (digitos.isEmpty())
        digitos = QStringLiteral("0");
    // More than 15 significant digits make the count negative, so no zeros are added and nothing
    // is cut.
    return ReplicaCaractere(QLatin1Char('0'), 15 - int(digitos.size())) + digitos;
}

double ConverteValor(const QString& texto, double padrao)
{
    // Every dot is dropped before the conversion: "1.234,56" is read as "1234,56", and "12.50" as
    // 1250.
    QString semPontos = texto;
    semPontos.remove(QLatin1Char('.'));
    double valor = 0.0;
    return talvo::format::TryStrToFloat(semPontos, valor) ? valor : padrao;
}

double Arredonda(int casas, double valor)
{
    // RoundTo takes a power of ten, hence the changed sign: 2 places become -2. A negative casas
    // is clamped to 0, so this never rounds to tens or hundreds.
    return talvo::format::RoundTo(valor, -std::clamp(casas, 0, 255));
}

TDataHoraDecomposta DecompoeDataHora(const QDateTime& dataHora)
{
    TDataHoraDecomposta partes;
    if (!dataHora.isValid())
        return partes;
    // Date and time are read in the value's own time zone, without conversion.
    const QDate data = dataHora.date();
    const QTime hora = dataHora.time();
    partes.Ano = quint16(data.year());
    partes.Mes = quint16(data.month());
    partes.Dia = quint16(data.day());
    partes.Hora = quint16(hora.hour());
    partes.Minuto = quint16(hora.minute());
    partes.Segundo = quint16(hora.second());
    partes.Milissegundo = quint16(hora.msec());
    return partes;
}

QString MesExtenso(int mes)
{
    static const std::array<const char*, 12> nomes = {
        "Janeiro", "Fevereiro", "Março", "Abril", "Maio", "Junho",
        "Julho", "Agosto", "Setembro", "Outubro", "Novembro", "Dezembro"};
    if (mes < 1 || mes > 12)
        return QString();
    return QString::fromUtf8(nomes[std::size_t(mes - 1)]);
}

QString CaminhoModulo()
{
    // dladdr reports the file whose loaded image contains the given address. The anchor has
    // internal linkage, so its address lies in this library and not in the host program.
    Dl_info info{};
    if (dladdr(reinterpret_cast<void*>(&ancoraModulo), &info) == 0 || info.dli_fname == nullptr)
        return QString();
    return QFileInfo(QString::fromLocal8Bit(info.dli_fname)).absoluteFilePath();
}

QVariant Nvl(const QVariant& valor, const QVariant& substituto)
{
    // Zero and false are values, not Null, and are kept.
    return valor.isNull() ? substituto : valor;
}

QString DigitoVerificador7(const QString& numero)
{
    static constexpr std::array<int, 7> pesos = {2, 7, 6, 5, 4, 3, 2};
    // Blanks around the number would shift the digits off their weights.
    const QString preenchido = ZerosEsquerda(RetiraEspacos(numero), 7);
    // ZerosEsquerda never shortens a text, so a number that is too long shows up here as more than
    // 7 characters.
    if (preenchido.size() > 7)
        throw EConvertError(QStringLiteral("'%1' tem mais de 7 dígitos").arg(numero));
    int soma = 0;
    for (int i = 0; i < 7; ++i)
        soma += digitoNaPosicao(preenchido, i + 1) * pesos[std::size_t(i)];
    // 1234567 gives 2 + 14 + 18 + 20 + 20 + 18 + 14 = 106, remainder 7, digit 4. Remainders 0 and
    // 1 would give 11 and 10, which are not single digits, so they become 0.
    const int resto = soma % 11;
    return QString::number(resto <= 1 ? 0 : 11 - resto);
}

int DigitoModulo(const QString& digitos, int modulo)
{
    // Any other modulus returns 0, which the caller cannot tell from a computed digit 0.
    if (modulo != 10 && modulo != 11)
        return 0;
    int soma = 0;
    int peso = 2;
    for (qsizetype i = digitos.size() - 1; i >= 0; --i) {
        const QChar c = digitos.at(i);
        if (c < QLatin1Char('0') || c > QLatin1Char('9'))
            continue;
        const int produto = (c.unicode() - '0') * peso;
        if (modulo == 10) {
            soma += produto / 10 + produto % 10;
            peso = peso == 2 ? 1 : 2;
        } else {
            soma += produto;
            // Weights run from 2 to 9 and start again. For 1234 modulo 11 gives 8 + 9 + 8 + 5 =
            // 30, remainder 8, digit 3; modulo 10 gives 8 + 3 + 4 + 1 = 16, digit 4.
            peso = peso == 9 ? 2 : peso + 1;
        }
    }
    const int resto = soma % modulo;
    if (resto == 0)
        return 0;
    if (modulo == 10)
        return 10 - resto;
    return resto == 1 ? 0 : 11 - resto;
}

bool ValidaCodigoBarras(const QString& codigoBarras)
{
    int soma = 0;
    int peso = 2;
    for (int posicao = 44; posicao >= 1; --posicao) {
        // Position 5 holds the check digit itself; it is left out of the sum and uses up no
        // weight.
        if (posicao == 5)
            continue;
        soma += digitoNaPosicao(codigoBarras, posicao) * peso;
        peso = peso == 9 ? 2 : peso + 1;
    }
    const int resto = soma % 11;
    // Remainders 0 and 1 would give 11 and 10, so 1 stands in for them. The expected digit is
    // therefore never 0, and an empty text, whose position 5 reads as 0, is refused.
    const int digito = (resto == 0 || resto == 1 || resto == 10) ? 1 : 11 - resto;
    return digitoNaPosicao(codigoBarras, 5) == digito;
}

bool ValidaLinhaDigitavel(const QString& linhaDigitavel)
{
    struct Campo {
        int primeira;
        int ultima;
        int posicaoDigito;
    };
    // Each entry gives the first and last data position and the position of the check digit right
    // after them. Dots or blanks inside the line would shift these positions or raise
    // EConvertError, so the line must come as bare digits.
    static constexpr std::array<Campo, 3> campos = {{{1, 9, 10}, {11, 20, 21}, {22, 31, 32}}};
    bool valida = true;
    for (const Campo& campo : campos) {
        const int esperado = digitoModulo10Campo(linhaDigitavel, campo.primeira, campo.ultima);
        // The loop goes on after a mismatch, so a non-digit in a later field still raises instead
        // of being hidden by an early false.
        if (digitoNaPosicao(linhaDigitavel, campo.posicaoDigito) != esperado)
            valida = false;
    }
    return valida;
}

QByteArray Sha1Texto(const QString& texto)
{
    // The result is the 20 raw bytes; Sha1Hex turns them into 40 lower-case hex characters.
    return QCryptographicHash::hash(talvo::format::toWindows1252(texto), QCryptographicHash::Sha1);
}

QString Sha1Hex(const QByteArray& digest)
{
    return QString::fromLatin1(digest.toHex());
}

QString CodificaBase64(const QString& texto)
{
    // The order is part of the stored format: value 0 is written "0", 10 is "A", 36 is "a", 62 is
    // "+" and 63 is "/".
    static const char alfabeto[] =
        "0123456789ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz+/";
    const QByteArray bytes = talvo::format::toWindows1252(texto);
    QString resultado;
    resultado.reserve((bytes.size() * 8 + 5) / 6);
    quint32 acumulado = 0;
    int bits = 0;
    for (const char byte : bytes) {
        // The cast to quint8 keeps bytes from 0x80 up from being sign-extended over the bits still
        // waiting. At most 4 bits wait here, so old bits shifted out at the top have already been
        // written.
        acumulado = (acumulado << 8) | quint8(byte);
        bits += 8;
        while (bits >= 6) {
            bits -= 6;
            resultado += QLatin1Char(alfabeto[(acumulado >> bits) & 0x3F]);
        }
    }
    // The 2 or 4 bits left over are filled with zeros on the right. "A" is 0x41: its first six
    // bits give 16, "G", and the remaining 01 becomes 010000, again 16, so the result is "GG".
    if (bits > 0)
        resultado += QLatin1Char(alfabeto[(acumulado << (6 - bits)) & 0x3F]);
    return resultado;
}

} // namespace talvo::frame
