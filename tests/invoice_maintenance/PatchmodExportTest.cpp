// Ex_F_NotasFiscais through the stand-in host and the built library, on the demo database.

#include "host/Host.h"
#include "platform/ui/testing/ScriptedAnswerer.h"
#include "tests/support/TestPaths.h"

#include <QApplication>
#include <QWidget>
#include <gtest/gtest.h>

using namespace talvo;

namespace {

// Opens Ex_F_NotasFiscais from the patchmod library through a host, once modeless and once modal,
// and judges the result by the object names of the application's top-level windows.
host::HostOptions options()
{
    static int n = 0;
    host::HostOptions o;
    o.pluginDir = QString::fromStdString(test::buildDir() + "/plugins");
    // The counter gives each host its own data folder: the first call gets patchmod_export_1, the
    // second patchmod_export_2.
    o.dataDir = QString::fromStdString(test::tempDir()) + QStringLiteral("/patchmod_export_%1").arg(++n);
    return o;
}

// With false, hidden windows are listed too; a window that was merely hidden would otherwise pass
// for one that was freed.
QStringList janelas(bool soVisiveis)
{
    QStringList nomes;
    for (QWidget* w : QApplication::topLevelWidgets())
        if (!soVisiveis || w->isVisible())
            nomes << w->objectName();
    return nomes;
}

} // namespace

TEST(PatchmodExport, TheListOpensModelessAndTheLibraryHasItsOwnSearchWindow)
{
    host::Host h(options());
    auto& lib = h.load("patchmod");
    const QStringList todas = janelas(false);
    EXPECT_TRUE(todas.contains(QStringLiteral("F_PesquisaGlobalXE")));
    EXPECT_FALSE(todas.contains(QStringLiteral("F_PesquisaGlobal5Report")));
    lib.openWindow("Ex_F_NotasFiscais", false);
    QApplication::processEvents();
    EXPECT_TRUE(janelas(true).contains(QStringLiteral("F_NotasFiscais")));
    h.unloadAll();
    EXPECT_FALSE(janelas(false).contains(QStringLiteral("F_NotasFiscais")));
    EXPECT_FALSE(janelas(false).contains(QStringLiteral("F_PesquisaGlobalXE")));
}

TEST(PatchmodExport, TheModalListIsFreedWhenItCloses)
{
    host::Host h(options());
    auto& lib = h.load("patchmod");
    ui::testing::ScriptedAnswerer respostas;
    QString titulo;
    // Queued before the modal open, which returns when the window has closed. The title is copied
    // inside because the window is gone by the time it is compared.
    respostas.driveModal([&](QWidget& w) {
        titulo = w.windowTitle();
        w.close();
    });
    lib.openWindow("Ex_F_NotasFiscais", true);
    EXPECT_EQ(titulo, "Notas Fiscais");
    EXPECT_FALSE(janelas(false).contains(QStringLiteral("F_NotasFiscais")));
    h.unloadAll();
}
