#pragma once
// The CPF and CNPJ check-digit rules that the title editors' check components apply.

#include <QString>

namespace talvo::frame {

// True when the text holds exactly 11 (CPF) or 14 (CNPJ) digits, with or without
// the usual dots, slash, hyphen and blanks, and both check digits are right. A CNPJ
// may carry letters A-Z (either case) in its first twelve positions; its two check
// digits are numeric.
bool CPFValido(const QString& texto);
bool CNPJValido(const QString& texto);

// For the number formatters: the letters and digits of a text that holds both,
// upper case and zero-filled to `largura` (at least 14), when they are a valid
// alphanumeric CNPJ; raises EConvertError when they are not, so a text with letters
// never turns into some other number. Empty for a text without letters or without
// digits: the caller reads it as a number as before.
QString CNPJAlfanumerico(const QString& texto, int largura = 14);

} // namespace talvo::frame
