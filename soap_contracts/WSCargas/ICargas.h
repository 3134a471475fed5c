#pragma once
// The ICargas interface of the service: its operations in slot order with their parameters.

#include "soap_contracts/Interfaces.h"

namespace WSCargas {

const std::vector<OperacaoServico>& OperacoesICargas();
const talvo::soap::InterfaceInfo& ICargas();

} // namespace WSCargas
