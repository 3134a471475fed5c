#include "tests/support/UnexpectedDialogs.h"

#include <QApplication>
#include <QDir>
#include <cstdlib>
#include <gtest/gtest.h>
#include <string>

namespace {

// Each test program runs in folders of its own: temporary files, settings and data.
// Programs run side by side (and two runs may share a machine), so a fixed file name
// in the temporary folder or a settings key must never be seen by another program,
// nor the user's own settings by a test.
struct PrivateFolders {
    std::string root;
    PrivateFolders()
    {
        const char* tmp = std::getenv("TMPDIR");
        std::string pattern = std::string(tmp && *tmp ? tmp : "/tmp") + "/talvo-test-XXXXXX";
        if (!mkdtemp(pattern.data()))
            return;  // keep the inherited folders
        root = pattern;
        for (const char* sub : {"tmp", "config", "data", "cache"})
            QDir().mkpath(QString::fromStdString(root + "/" + sub));
        setenv("TMPDIR", (root + "/tmp").c_str(), 1);
        setenv("XDG_CONFIG_HOME", (root + "/config").c_str(), 1);
        setenv("XDG_DATA_HOME", (root + "/data").c_str(), 1);
        setenv("XDG_CACHE_HOME", (root + "/cache").c_str(), 1);
    }
    ~PrivateFolders()
    {
        if (!root.empty())
            QDir(QString::fromStdString(root)).removeRecursively();
    }
};

} // namespace

int main(int argc, char** argv)
{
    PrivateFolders folders;
    // Widgets are built and driven without a display.
    if (!std::getenv("QT_QPA_PLATFORM"))
        setenv("QT_QPA_PLATFORM", "offscreen", 1);
    int result = 0;
    {
        QApplication app(argc, argv);
        ::testing::InitGoogleTest(&argc, argv);
        talvo::test::UnexpectedDialogs unexpected;
        talvo::ui::ScopedDialogBackend dialogs(unexpected);
        result = RUN_ALL_TESTS();
    }
    return result;
}
