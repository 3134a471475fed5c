#pragma once
// The ICTe interface of the service: its operations in slot order with their parameters.

#include "soap_contracts/Interfaces.h"

namespace WSCTe {

const std::vector<OperacaoServico>& OperacoesICTe();
const talvo::soap::InterfaceInfo& ICTe();

} // namespace WSCTe
