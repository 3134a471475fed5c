#include "tests/support/TestPaths.h"

#include <QTemporaryDir>
#include <cstdlib>
#include <memory>
#include <vector>

namespace talvo::test {

static std::string envOr(const char* name, const char* fallback)
{
    const char* v = std::getenv(name);
    return v && *v ? v : fallback;
}

// CTest's variables first; else the trees this program was built from and in.
std::string buildDir() { return envOr("TALVO_BUILD_DIR", TALVO_TEST_BUILD_DIR); }
std::string sourceDir() { return envOr("TALVO_SOURCE_DIR", TALVO_TEST_SOURCE_DIR); }

std::string tempDir()
{
    static std::vector<std::unique_ptr<QTemporaryDir>> dirs;
    dirs.push_back(std::make_unique<QTemporaryDir>());
    return dirs.back()->path().toStdString();
}

} // namespace talvo::test
