#pragma once
// The CPF and CNPJ check-digit rules that the title editors' check components apply.

#include <QString>

namespace talvo::frame {

// True when the text holds exactly 11 (CPF) or 14 (CNPJ) digits, with or without
// the usual dots, slash, hyphen and blanks, and both check digits are right.
bool CPFValido(const QString& texto);
bool CNPJValido(const QString& texto);

} // namespace talvo::frame
