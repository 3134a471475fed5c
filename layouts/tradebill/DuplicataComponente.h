#pragma once
// What the trade bills on the window's print component share: each bill a job of its
// own, the amount in words on three lines of 43 filled with asterisks, the document
// shapes and the date texts.

#include <QString>

#include <array>

namespace talvo::db {
class Query;
}
namespace talvo::plugin {
class PrintForm;
}

namespace talvo::layouts::duplicata {

// The amount in words, a blank and 135 asterisks, trimmed, cut into characters 1 to 43,
// 44 to 86 and 87 to 129, accents removed and in upper case; the window's texto1 to
// texto3 receive them.
std::array<QString, 3> ExtensoAsteriscos(plugin::PrintForm& forma, double valor);
// "14 DE DEZEMBRO DE 2026".
QString DataPorExtenso(const db::Query& q, const char* coluna);
// The due date, or "C/Apresen." for a bill due on its issue day.
QString Vencimento(const db::Query& q);
// The customer's number in the CNPJ shape for a firm ("J"), else the CPF shape; a number
// without any digit prints as stored.
QString Documento(const QString& tipoPessoa, const QString& numero);
// A number by a mask, right-aligned in `largura`.
QString Numero(const char* mascara, double valor, int largura);

} // namespace talvo::layouts::duplicata
