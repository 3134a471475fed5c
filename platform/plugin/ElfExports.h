#pragma once
#include <string>
#include <vector>

namespace talvo::plugin {

// Names of the functions a shared library file defines and exports (its dynamic
// symbol table), the way the host learns what a plug-in offers. Throws
// std::runtime_error when the file is not a 64-bit ELF shared object.
std::vector<std::string> exportedFunctions(const std::string& path);

} // namespace talvo::plugin
