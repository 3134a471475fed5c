// A test program run by hand, without the variables CTest sets, finds the source and
// build trees it was made from.

#include "tests/support/TestPaths.h"

#include <gtest/gtest.h>

#include <QFileInfo>
#include <QString>

#include <cstdlib>
#include <optional>
#include <string>

namespace talvo::test {
namespace {

// Runs `f` with `name` unset, then puts the variable back as it was.
template <class F>
void semVariavel(const char* name, F f)
{
    const char* v = std::getenv(name);
    const std::optional<std::string> antes = v ? std::optional<std::string>(v) : std::nullopt;
    unsetenv(name);
    f();
    if (antes)
        setenv(name, antes->c_str(), 1);
}

bool existe(const std::string& pasta, const char* arquivo)
{
    return QFileInfo::exists(QString::fromStdString(pasta) + u'/' + QLatin1String(arquivo));
}

TEST(TestPaths, TheTreesAreFoundWithoutCTestsVariables)
{
    semVariavel("TALVO_SOURCE_DIR", [] {
        EXPECT_TRUE(existe(sourceDir(), "tests/support/TestPaths.cpp")) << sourceDir();
    });
    semVariavel("TALVO_BUILD_DIR", [] { EXPECT_TRUE(existe(buildDir(), "CMakeCache.txt")) << buildDir(); });
    // CTest's variable still comes first.
    const char* v = std::getenv("TALVO_SOURCE_DIR");
    const std::string antes = v ? v : "";
    setenv("TALVO_SOURCE_DIR", "/outra/arvore", 1);
    EXPECT_EQ(sourceDir(), "/outra/arvore");
    if (v)
        setenv("TALVO_SOURCE_DIR", antes.c_str(), 1);
    else
        unsetenv("TALVO_SOURCE_DIR");
}

} // namespace
} // namespace talvo::test
