#pragma once
// The INFe interface of the service: its operations in slot order with their parameters.

#include "soap_contracts/Interfaces.h"

namespace WSNFe {

const std::vector<OperacaoServico>& OperacoesINFe();
const talvo::soap::InterfaceInfo& INFe();

} // namespace WSNFe
