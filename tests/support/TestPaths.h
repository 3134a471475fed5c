#pragma once
#include <string>

namespace talvo::test {

// Folder of the build tree (plug-ins in plugins/, host in host/), set by CTest.
std::string buildDir();
// Root of the source tree, for fixtures.
std::string sourceDir();
// A fresh, empty temporary folder that lives until the process ends.
std::string tempDir();

} // namespace talvo::test
