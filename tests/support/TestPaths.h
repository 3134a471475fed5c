#pragma once
#include <string>

namespace talvo::test {

// Folder of the build tree (plug-ins in plugins/, host in host/): CTest's
// TALVO_BUILD_DIR, else the tree the program was built in.
std::string buildDir();
// Root of the source tree, for fixtures: CTest's TALVO_SOURCE_DIR, else the tree the
// program was built from.
std::string sourceDir();
// A fresh, empty temporary folder that lives until the process ends.
std::string tempDir();

} // namespace talvo::test
