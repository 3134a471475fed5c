#pragma once
// The IMDFe interface of the service: its operations in slot order with their parameters.

#include "soap_contracts/Interfaces.h"

namespace WSMDFe {

const std::vector<OperacaoServico>& OperacoesIMDFe();
const talvo::soap::InterfaceInfo& IMDFe();

} // namespace WSMDFe
