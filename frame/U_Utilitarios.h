#pragma once
// Utility unit: pure routines on texts, numbers and dates used by the print
// layouts and the document windows. No database, no windows.
//
// "Blank" is the space character only, unless a routine says otherwise. Every
// routine returns a new value and leaves its arguments alone.

#include <QByteArray>
#include <QDateTime>
#include <QString>
#include <QVariant>
#include <QtGlobal>

#include "platform/format/ConvertError.h"

namespace talvo::frame {

// The run time's conversion error: a text that should hold a number does not.
using EConvertError = talvo::format::ConvertError;

// Filling and stripping. Widths count the text as given (unstripped), so a
// padded text may come out shorter than the width; a longer text is never cut.
QString RetiraEspacosDireita(const QString& texto);
QString RetiraEspacosEsquerda(const QString& texto);
QString RetiraEspacos(const QString& texto);
QString PreencheEsquerda(const QString& texto, int largura);
QString PreencheDireita(const QString& texto, int largura);
QString ZerosEsquerda(const QString& texto, int largura);
QString ReplicaCaractere(QChar caractere, int quantidade);
QString ReplicaTexto(const QString& texto, int quantidade);
QString Espacos(int quantidade);
// Removes `quantidade` characters from the 1-based `posicao`; nothing outside the text.
QString RemoveTrecho(const QString& texto, int posicao, int quantidade);

// Characters and accents.
QString TrocaCaractere(const QString& texto, QChar caractere, QChar substituto);
// Accented vowels, C cedilla and N tilde to their plain letter, one for one.
QString RetiraAcentos(const QString& texto);
// The wider table of the print layouts: letters of the Windows code page to plain
// letters, quotes and some signs to a blank. Keeps the length, so layouts can cut
// the result at fixed columns.
QString RemoveAcentos(const QString& texto);

// Numbers, dates and names.
// The digits of the text as a number of at least 15 digits, zeros in front; an
// alphanumeric CNPJ keeps its letters (see CNPJAlfanumerico).
QString FormataNumero15(const QString& texto);
// Amount typed with a comma before the decimals and dots between thousands;
// `padrao` when it does not convert.
double ConverteValor(const QString& texto, double padrao);
// `valor` rounded to `casas` decimal places, ties to the even neighbour, on the
// decimal digits the value shows (2.345 gives 2.34, 2.5 gives 2, 3.5 gives 4).
// `casas` is a byte: values outside 0..255 are clamped.
double Arredonda(int casas, double valor);

struct TDataHoraDecomposta {
    quint16 Ano = 0;
    quint16 Mes = 0;
    quint16 Dia = 0;
    quint16 Hora = 0;
    quint16 Minuto = 0;
    quint16 Segundo = 0;
    quint16 Milissegundo = 0;
};
// An invalid date-time gives all zeros.
TDataHoraDecomposta DecompoeDataHora(const QDateTime& dataHora);

// "Janeiro" .. "Dezembro"; empty text outside 1..12.
QString MesExtenso(int mes);

// Full path of the library file this code was linked into (the plug-in).
QString CaminhoModulo();

// The value unless it is Null, else the substitute.
QVariant Nvl(const QVariant& valor, const QVariant& substituto);

// Check digits and bank-slip codes. A character that is not a digit where a digit
// is read raises EConvertError. Missing positions of a shorter code count as zero.
// Up to 7 digits, zeros in front; more raise EConvertError.
QString DigitoVerificador7(const QString& numero);
// Anything but a digit is skipped without using up a weight.
int DigitoModulo(const QString& digitos, int modulo);
bool ValidaCodigoBarras(const QString& codigoBarras);
bool ValidaLinhaDigitavel(const QString& linhaDigitavel);

// Digest and encodings. Texts are taken as 8-bit characters in the Windows code
// page 1252; a character it cannot hold counts as "?".
QByteArray Sha1Texto(const QString& texto);
QString Sha1Hex(const QByteArray& digest);
// Radix-64 with the system's own alphabet (digits, capitals, small letters, "+",
// "/") and no fill characters. Not standard Base64: stored hashes depend on it.
QString CodificaBase64(const QString& texto);

} // namespace talvo::frame
