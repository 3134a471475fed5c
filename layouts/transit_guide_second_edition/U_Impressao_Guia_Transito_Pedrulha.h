#pragma once
// Pedrulha's large transit guide: its own 48 x 136 page, 14 item rows from row 17, lines of 131.

namespace talvo::layouts::guias2 {

void ImprimeGuiaTransitoPedrulha(void* janela);

} // namespace talvo::layouts::guias2
