#include "tests/support/UnexpectedDialogs.h"

#include <QApplication>
#include <cstdlib>
#include <gtest/gtest.h>

int main(int argc, char** argv)
{
    // Widgets are built and driven without a display.
    if (!std::getenv("QT_QPA_PLATFORM"))
        setenv("QT_QPA_PLATFORM", "offscreen", 1);
    QApplication app(argc, argv);
    ::testing::InitGoogleTest(&argc, argv);
    talvo::test::UnexpectedDialogs unexpected;
    talvo::ui::ScopedDialogBackend dialogs(unexpected);
    return RUN_ALL_TESTS();
}
