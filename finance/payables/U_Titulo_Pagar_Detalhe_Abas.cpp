// Services of the title editor's tabs that the shell runs: the show calls them in its
// order, the close and the record rules call the cost split ones. Each holds here only
// what the shell itself needs; the unit of its tab gives it the rest of its rules.

#include "finance/payables/U_Titulo_Pagar_Detalhe.h"

namespace talvo::finance::payables {

// The split of an entry invoice's title is made from the invoice's own costs.
void TF_Titulo_Pagar_Detalhe::GeraCustoTituloPagar() {}

// The split must add up to the title's value before the editor closes.
void TF_Titulo_Pagar_Detalhe::Verifica_Rateio() {}

// The origin choices a stand-alone title may not take.
void TF_Titulo_Pagar_Detalhe::desabilita_origem_avulso() {}

// The user's own collection place for the company.
void TF_Titulo_Pagar_Detalhe::AplicaLocalCobrancaUsuario() {}

// The exchange-closing panel of a foreign-currency title.
void TF_Titulo_Pagar_Detalhe::AtualizaPainelFechamentoCambio() {}

// The sale order of the title beside its header.
void TF_Titulo_Pagar_Detalhe::MostraOrdemVendaCompensacao() {}

} // namespace talvo::finance::payables
