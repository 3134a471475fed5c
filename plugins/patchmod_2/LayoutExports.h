#pragma once
// The print layouts patchmod_2 exports, one table part per layout family. The exports
// themselves are defined in this folder's sources: a layer library's symbols would not
// reach the plug-in's export list.

#include "platform/plugin/ExportTable.h"

#include <vector>

namespace talvo::plugin {

std::vector<ExportEntry> entradasNotaSaida();
std::vector<ExportEntry> entradasNotaDevolucao();
std::vector<ExportEntry> entradasBoletos();
std::vector<ExportEntry> entradasDuplicatas();

} // namespace talvo::plugin
