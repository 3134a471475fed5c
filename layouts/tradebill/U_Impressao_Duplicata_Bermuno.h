#pragma once
// The Bermuno trade bill of the invoiced notes; the argument is the address of the
// variable F_Nota_Faturada.

namespace talvo::layouts {

void ImprimeDuplicataBermuno(void* formVariable);

} // namespace talvo::layouts
