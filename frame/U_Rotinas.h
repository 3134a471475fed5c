#pragma once
// Shared routines unit, pure part: the text routines every window and layout of
// the plug-in calls, and the program's own text scrambler.

#include <QString>
#include <QStringList>
#include <QVariant>

namespace talvo::frame {

// Each line trimmed of blanks and control characters, the lines joined with one
// blank each and the whole trimmed again; an empty line leaves an extra blank.
QString JuntaLinhas(const QString& texto);
// Drops ! : < > ? and C cedilla (both cases).
QString RemoveCaracteresEspeciais(const QString& texto);
// Characters a file name cannot hold (" * / : < > ? \ |) become "-".
QString NomeArquivoValido(const QString& texto);
// Every occurrence of `antigo` (letter case matters), left to right, without
// searching the inserted text again; an empty `antigo` changes nothing.
QString SubstituiTexto(const QString& texto, const QString& antigo, const QString& novo);
// Line breaks removed, then split at any of the separator characters; two
// separators in a row give an empty element. An empty text gives no element.
QStringList SeparaTexto(const QString& texto, const QString& separadores);

// "Janeiro" .. "Dezembro"; empty text outside 1..12.
QString NomeMes(int mes);

// The digits of the text as a number, zero-filled and shaped 99.999.999/9999-99
// (CNPJ) or 999.999.999-99 (CPF); `texto` receives the shaped text too. A text
// without any digit raises EConvertError. Longer numbers keep every digit: the
// extra ones lead the first group. FormataCNPJ keeps the letters of an alphanumeric
// CNPJ (12.ABC.345/01DE-35); other letters among digits raise EConvertError.
QString FormataCNPJ(QString& texto);
QString FormataCPF(QString& texto);
// For a value that has no variable to receive the shape (a field, an expression).
QString FormataCNPJ(const QString& texto);
QString FormataCPF(const QString& texto);

QVariant IIf(bool condicao, const QVariant& seVerdadeiro, const QVariant& seFalso);

// Key material that follows the caller's key part. Read from the setting
// "Embaralhamento/Chave"; without it, the value the stored texts were made with.
QString ChaveEmbaralhamento();

// Mode "E" scrambles `texto` into hexadecimal pairs behind a random seed pair;
// mode "D" turns such pairs back into the text. Any other mode gives empty text.
// Characters are taken as 8-bit (Windows code page 1252); a text with the codes 0
// or 255 does not come back. In mode "D" a pair that is not hexadecimal raises
// EConvertError.
QString EmbaralhaTexto(const QString& modo, const QString& texto, const QString& parteChave,
                       const QString& chaveFixa = ChaveEmbaralhamento());

} // namespace talvo::frame
