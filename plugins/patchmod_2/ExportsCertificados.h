#pragma once
// Table rows of the sanitary-certificate exports, joined to patchmod_2's table.

#include "platform/plugin/ExportTable.h"

#include <vector>

namespace talvo::plugin {

std::vector<ExportEntry> exportsCertificados();

} // namespace talvo::plugin
