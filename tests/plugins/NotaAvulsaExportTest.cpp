// ex_nota_avulsa through the stand-in host and the built library: the stand-alone
// invoice list opens on the demo database, modal or not as the host asks.

#include "host/Host.h"
#include "platform/ui/testing/ScriptedAnswerer.h"
#include "tests/support/TestPaths.h"

#include <QAbstractItemView>
#include <QApplication>
#include <QWidget>
#include <gtest/gtest.h>

using namespace talvo;

namespace {

// Opens the list window of the plug-in through its exported name, once without waiting and once
// modally, and counts the rows in its grid. The modeless window is looked up among the
// application's top-level windows and lives until the unload; the modal one is read and closed by
// a script queued beforehand. Each host gets a numbered data folder, so both tests start from
// their own data.
host::HostOptions options()
{
    static int n = 0;
    host::HostOptions o;
    o.pluginDir = QString::fromStdString(test::buildDir() + "/plugins");
    o.dataDir = QString::fromStdString(test::tempDir()) + QStringLiteral("/nota_avulsa_export_%1").arg(++n);
    return o;
}

// Hidden windows do not count, so nullptr means closed, hidden or never opened.
QWidget* janelaVisivel(const QString& nome)
{
    for (QWidget* w : QApplication::topLevelWidgets())
        if (w->isVisible() && w->objectName() == nome)
            return w;
    return nullptr;
}

} // namespace

TEST(NotaAvulsaExport, OpensTheListWithoutWaitingAndKeepsItUntilUnload)
{
    host::Host h(options());
    auto& lib = h.load("patchmod_2");
    lib.openWindow("ex_nota_avulsa", false);
    QApplication::processEvents();
    QWidget* lista = janelaVisivel(QStringLiteral("F_Nota_Avulsa"));
    ASSERT_NE(lista, nullptr);
    EXPECT_EQ(lista->windowTitle(), "Nota Fiscal de Saída Manual");
    auto* grade = lista->findChild<QAbstractItemView*>(QStringLiteral("DBGrid1"));
    ASSERT_NE(grade, nullptr);
    // The demo's open, divergent and in-emission notes of the plant.
    EXPECT_EQ(grade->model()->rowCount(), 4);
    // Nobody closes the list here; the unload itself has to take it away.
    h.unloadAll();
    EXPECT_EQ(janelaVisivel(QStringLiteral("F_Nota_Avulsa")), nullptr);
}

TEST(NotaAvulsaExport, OpensTheListModallyAndFreesItAfterwards)
{
    host::Host h(options());
    auto& lib = h.load("patchmod_2");
    ui::testing::ScriptedAnswerer respostas;
    // Stays at -1 if the script never runs, which an empty grid with 0 rows would not show.
    int linhas = -1;
    respostas.driveModal([&](QWidget& w) {
        EXPECT_EQ(w.objectName(), "F_Nota_Avulsa");
        linhas = w.findChild<QAbstractItemView*>(QStringLiteral("DBGrid1"))->model()->rowCount();
        // Ends the modal loop; without it openWindow would not return.
        w.close();
    });
    lib.openWindow("ex_nota_avulsa", true);
    EXPECT_EQ(linhas, 4);
    EXPECT_EQ(respostas.modalWindows().size(), 1u);
    h.unloadAll();
}
