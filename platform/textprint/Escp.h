#pragma once
// Epson ESC/P bytes of a job, for dot-matrix printers on continuous forms.

#include "platform/textprint/Job.h"

#include <QByteArray>

namespace talvo::textprint {

// The job as the printer takes it: reset, line spacing and form length, then each row
// with its runs placed at their absolute head positions (1/60 inch) in their pitch and
// attributes, a line end per row and a form feed per page, and a closing reset; each
// function in the bytes of the model's table.
QByteArray escpBytes(const Job& job, TAcentuacao accents, const SequenciasControle& sequencias = {});

} // namespace talvo::textprint
