#pragma once
// The freight windows' look-ups: the library's search window (second generation)
// over a statement of the window's own, answering the chosen value or Null.

#include <QString>
#include <QVariant>

namespace talvo::invoicing {

QVariant PesquisaFrete(const QString& sql, int campoResultado, int campoPadrao, int operadorPadrao = 1);

} // namespace talvo::invoicing
