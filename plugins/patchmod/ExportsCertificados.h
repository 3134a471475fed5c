#pragma once
// Table rows of the certificate exports printed from the host's certificate window.

#include "platform/plugin/ExportTable.h"

#include <vector>

namespace talvo::plugin {

std::vector<ExportEntry> exportsCertificadosJanela();

} // namespace talvo::plugin
