#pragma once
// Widens a line of a fixed-width text layout to the right margin by doubling its blanks
// from the left; the transit-guide layouts use it for their free texts.

#include <QString>

namespace talvo::layouts::certificados2 {

QString JustificaTexto(const QString& texto, int tamanho);

} // namespace talvo::layouts::certificados2
