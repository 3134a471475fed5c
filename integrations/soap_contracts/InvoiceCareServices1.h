#pragma once
// NF-e custody query service (document style): registered when the library loads; nothing
// calls it. Its two results travel as the text of their XML content.

#include "platform/soap/Registry.h"

namespace InvoiceCareServices1 {

// ObterDadosNFe(userName, Password, chaveNFe): ObterDadosNFeResult;
// ObterListagemNFe(userName, Password, tipoNfe: int, PeriodoMesAno): ObterListagemNFeResult.
extern const talvo::soap::InterfaceInfo InvoiceCareServicesSoap;

const talvo::soap::TypeInfo& ObterDadosNFeResult();
const talvo::soap::TypeInfo& ObterListagemNFeResult();

void RegistraInvoiceCareServices1();

} // namespace InvoiceCareServices1
