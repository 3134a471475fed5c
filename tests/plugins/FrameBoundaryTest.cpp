// The frame through the stand-in host and the built libraries: the hand-over, the
// language, the error window behind the UI services, and a clean tear-down.

#include "host/Host.h"
#include "platform/ui/Dialogs.h"
#include "platform/ui/Guard.h"
#include "platform/ui/Language.h"
#include "platform/ui/testing/ScriptedAnswerer.h"
#include "tests/support/TestPaths.h"

#include <QDir>
#include <QPlainTextEdit>
#include <QToolButton>
#include <gtest/gtest.h>

#include <stdexcept>

using namespace talvo;

namespace {

host::HostOptions options(int language)
{
    static int n = 0;
    host::HostOptions o;
    o.pluginDir = QString::fromStdString(test::buildDir() + "/plugins");
    o.dataDir = QString::fromStdString(test::tempDir()) + QStringLiteral("/frame_boundary_%1").arg(++n);
    o.language = language;
    return o;
}

QString scalar(host::Host& h, const std::string& sql)
{
    auto st = h.connection()->prepare(sql);
    return st->step() ? st->value(0).toString() : QStringLiteral("(no row)");
}

} // namespace

TEST(FrameBoundary, TheHostWritesTheFiveHandOverRowsInOrder)
{
    auto o = options(2);
    o.company = 7;
    host::Host h(o);
    h.writeHandOver();
    h.writeHandOver();
    auto st = h.connection()->prepare(
        "select name, n_value, c_value from talvo.talvo_session where name like '*BDE*%' order by n_value");
    QStringList rows;
    while (st->step())
        rows << st->value(0).toString() + "|" + st->value(1).toString() + "|" + st->value(2).toString();
    EXPECT_EQ(rows, (QStringList{"*BDE*SERVER NAME|1|" + h.databaseFile(), "*BDE*USER NAME|2|TALVO", "*BDE*PASSWORD|3|",
                                 "*BDE*DEFAULT COMPANY|4|7", "*BDE*LANGUAGE|5|2"}));
}

TEST(FrameBoundary, DBSyncTakesTheHandOverAndTheLanguage)
{
    host::Host h(options(3));
    auto& lib = h.load("patchmod_2");
    EXPECT_EQ(scalar(h, "select count(*) from talvo.talvo_session where name like '*BDE*%'"), "0");
    EXPECT_EQ(ui::languageDispatcher().activeLanguage(), 3);
    EXPECT_EQ(ui::dialogMessage("x", ui::mtWarning, {ui::mbOK}).caption, "Warning");

    lib.dbSync(h.sessionHandle());
    EXPECT_EQ(ui::languageDispatcher().activeLanguage(), 1) << "a second DBSync finds no rows";
}

TEST(FrameBoundary, UnhandledErrorsReachThePlugInsErrorWindowUntilItIsUnloaded)
{
    host::Host h(options(1));
    h.load("patchmod_2");
    h.load("patchmod");
    h.unload("patchmod");
    {
        ui::testing::ScriptedAnswerer dialogs;
        QString shown;
        dialogs.driveModal([&](QWidget& w) {
            EXPECT_EQ(w.objectName(), "F_Erro");
            shown = w.findChild<QPlainTextEdit*>("Memo1")->toPlainText();
            w.findChild<QToolButton*>("SpeedButton1")->click();
        });
        ui::handleException(std::make_exception_ptr(std::runtime_error("ORA-20001: Pedido sem itens")));
        EXPECT_EQ(shown, "Pedido sem itens");
    }
    h.unload("patchmod_2");
    // No handler is left pointing into an unloaded library.
    ui::testing::ScriptedAnswerer nothing;
    ui::handleException(std::make_exception_ptr(std::runtime_error("depois do LibExit")));
    EXPECT_TRUE(nothing.modalWindows().empty());
}

TEST(FrameBoundary, LibExitLeavesTheHostsConnectionOpenAndUsable)
{
    host::Host h(options(1));
    h.load("patchmod_2");
    h.unload("patchmod_2");
    h.connection()->execute("INSERT INTO talvo.parameters (name) VALUES ('depois')");
    EXPECT_EQ(scalar(h, "select name from talvo.parameters where name = 'depois'"), "depois");
}
