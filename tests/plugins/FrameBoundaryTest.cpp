// The frame through the stand-in host and the built libraries: the hand-over, the
// language, the error window behind the UI services, and a clean tear-down.

#include "frame/U_DataModule_Library.h"
#include "frame/U_Erro.h"
#include "host/Host.h"
#include "platform/db/Query.h"
#include "platform/report/Band.h"
#include "platform/report/Components.h"
#include "platform/report/DataSource.h"
#include "platform/report/Report.h"
#include "platform/ui/Dialogs.h"
#include "platform/ui/Guard.h"
#include "platform/ui/Language.h"
#include "platform/ui/Library.h"
#include "platform/ui/testing/ScriptedAnswerer.h"
#include "tests/support/TestPaths.h"

#include <QAbstractButton>
#include <QDialog>
#include <QDir>
#include <QPushButton>
#include <QPlainTextEdit>
#include <QToolButton>
#include <gtest/gtest.h>

#include <set>
#include <stdexcept>
#include <utility>

using namespace talvo;

namespace {

// Each test builds its own host, loads plug-ins by name and finds them again in the process-wide
// list of ui::Library, through which it reaches a plug-in's language and error handling. Company,
// language and connection data travel as rows of talvo.talvo_session: the host writes them and the
// load of a plug-in uses them up, so a language must be set before the load that is to see it.
// Windows are tied to a library, and that tie decides the captions, database and error window they
// get. Each call of options() numbers a new data folder, so hosts of one run do not share files.
host::HostOptions options(int language)
{
    static int n = 0;
    host::HostOptions o;
    o.pluginDir = QString::fromStdString(test::buildDir() + "/plugins");
    o.dataDir = QString::fromStdString(test::tempDir()) + QStringLiteral("/frame_boundary_%1").arg(++n);
    o.language = language;
    return o;
}

// Searches the live registry on each call, so nullptr means that no library of that name is
// registered now. Tests rely on this both ways: as a failed load and as the expected state after
// an unload.
ui::Library* library(const QString& name)
{
    for (ui::Library* l : ui::Library::all())
        if (l->name() == name)
            return l;
    return nullptr;
}

// The text for a missing row keeps an empty result apart from a row whose first column is null or
// empty.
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
    // Written twice on purpose: the second call has to replace the rows, as the exact list of five
    // below would not match if they were added again.
    h.writeHandOver();
    // A select promises no order of its own; n_value, which runs from 1 to 5, gives back the order
    // of the hand-over.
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
    // The load has already run the hand-over and deleted its rows.
    EXPECT_EQ(scalar(h, "select count(*) from talvo.talvo_session where name like '*BDE*%'"), "0");
    ui::Library* biblioteca = library("patchmod_2");
    ASSERT_NE(biblioteca, nullptr);
    EXPECT_EQ(biblioteca->language().activeLanguage(), 3);
    EXPECT_EQ(ui::processLibrary().language().activeLanguage(), 1) << "the process's language is the host's to set";

    // With nothing left to read, the language falls back to 1 instead of staying at the 3 taken at
    // the load.
    lib.dbSync(h.sessionHandle());
    EXPECT_EQ(biblioteca->language().activeLanguage(), 1) << "a second DBSync finds no rows";
}

TEST(FrameBoundary, EachPlugInKeepsItsLanguageDatabaseErrorWindowAndPreview)
{
    host::Host h(options(3));
    h.load("patchmod_2");
    // Changed between the two loads: patchmod_2 has already taken 3 and must keep it, while
    // patchmod takes 1.
    h.setLanguage(1);
    h.load("patchmod");
    // The process's own copy of the frame (as the host's for its show command).
    frame::TDataModule_Library proprio;
    // This copy gets the session directly and reads no hand-over rows, which is why its LANGUAGE
    // is expected to be empty below.
    proprio.Database1.SetHandle(h.sessionHandle());

    struct Caso {
        ui::Library* biblioteca;
        const char* idioma;
        const char* legenda;
    };
    const Caso casos[] = {
        {library("patchmod_2"), "3", "Save"},
        {library("patchmod"), "1", "Gravar"},
        {&frame::Biblioteca(), "", "Gravar"},
    };
    ASSERT_NE(casos[0].biblioteca, nullptr);
    ASSERT_NE(casos[1].biblioteca, nullptr);
    // Collects addresses, so three entries at the end prove that no two libraries share a
    // Database1.
    std::set<db::Database*> bancos;
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.biblioteca->name().toStdString());
        QDialog janela;
        // Done before anything is built on the window, since the translator, the query and the
        // guarded call below are given only the window or its button, not the library.
        c.biblioteca->bind(&janela);
        auto* botao = new QPushButton(&janela);
        botao->setObjectName("B_Grava");
        ui::Translator traducao(&janela);
        // The texts stand for languages 1, 2 and 3 in that order: patchmod_2 with 3 shows Save,
        // patchmod with 1 shows Gravar.
        traducao.add("B_Grava", ui::TextProperty::Caption, "Gravar", "Grabar", "Save");
        traducao.apply();
        EXPECT_EQ(botao->text(), c.legenda);

        // A query of the library's window runs on the library's own Database1.
        db::Query q(&janela);
        q.SetDatabaseName("data_base");
        q.SQL().Add("select 1 from dual");
        q.Open();
        ASSERT_NE(q.GetDatabase(), nullptr);
        EXPECT_EQ(q.GetDatabase()->objectName(), "Database1");
        EXPECT_EQ(q.GetDatabase()->paramValue("LANGUAGE"), c.idioma);
        bancos.insert(q.GetDatabase());

        // An error of its code reaches its own error window.
        ui::testing::ScriptedAnswerer dialogs;
        QString mostrado;
        // Queued before the error is raised, because the modal window holds up the caller until
        // this script clicks it away.
        dialogs.driveModal([&](QWidget& w) {
            EXPECT_EQ(w.objectName(), "F_Erro");
            EXPECT_EQ(&ui::Library::of(&w), c.biblioteca);
            mostrado = w.findChild<QPlainTextEdit*>("Memo1")->toPlainText();
            w.findChild<QToolButton*>("SpeedButton1")->click();
        });
        // Nothing has loaded this copy as a plug-in, so its error window and handler are set up by
        // hand; the plug-ins must manage without this step.
        if (c.biblioteca == &frame::Biblioteca()) {
            frame::F_Erro = new frame::TF_Erro();
            frame::Biblioteca().setExceptionHandler([](std::exception_ptr e) { frame::F_Erro->Translate(nullptr, e); });
        }
        ui::guarded(botao, [] { throw std::runtime_error("ORA-20001: Pedido sem itens"); });
        // The window shows the message without its ORA-20001 prefix.
        EXPECT_EQ(mostrado, "Pedido sem itens");
        if (c.biblioteca == &frame::Biblioteca()) {
            // Code of this copy that names no token passes its own.
            mostrado.clear();
            dialogs.driveModal([&](QWidget& w) {
                EXPECT_EQ(&ui::Library::of(&w), c.biblioteca);
                mostrado = w.findChild<QPlainTextEdit*>("Memo1")->toPlainText();
                w.findChild<QToolButton*>("SpeedButton1")->click();
            });
            ui::guarded([] { throw std::runtime_error("ORA-20002: Cliente bloqueado"); });
            EXPECT_EQ(mostrado, "Cliente bloqueado");
        }

        // A report of the library goes to its own preview.
        if (c.biblioteca != &frame::Biblioteca()) {
            // One row under one detail band is enough for a page to preview. The report keeps the
            // address of this source, so the source is declared first and outlives it.
            report::MemoryDataSource dados{{"N"}};
            dados.addRow({1});
            report::Report relatorio;
            relatorio.library = c.biblioteca;
            relatorio.body.dataSource = &dados;
            relatorio.body.addBand(report::BandKind::Detail, "Detalhe", 6).add<report::DBText>("N", {0, 0, 20, 6}).field = "N";
            dialogs.driveModal([&](QWidget& w) {
                EXPECT_EQ(w.objectName(), "F_Preview");
                EXPECT_EQ(&ui::Library::of(&w), c.biblioteca);
                w.findChild<QAbstractButton*>("B_Sair")->click();
            });
            EXPECT_TRUE(relatorio.print());
            // The answerer is new in each round, so the two windows are the error window and the
            // preview.
            EXPECT_EQ(dialogs.modalWindows().size(), 2u);
        }
    }
    EXPECT_EQ(bancos.size(), 3u);
    // The handler goes before the window it uses: it dereferences F_Erro, which the next line
    // deletes and sets to null.
    frame::Biblioteca().setExceptionHandler({});
    delete std::exchange(frame::F_Erro, nullptr);
}

TEST(FrameBoundary, UnhandledErrorsReachThePlugInsErrorWindowUntilItIsUnloaded)
{
    host::Host h(options(1));
    h.load("patchmod_2");
    h.load("patchmod");
    // The plug-in loaded last leaves first; the error handling of the one still loaded has to
    // survive that.
    h.unload("patchmod");
    ui::Library* biblioteca = library("patchmod_2");
    ASSERT_NE(biblioteca, nullptr);
    EXPECT_EQ(library("patchmod"), nullptr) << "an unloaded library leaves no token behind";
    {
        ui::testing::ScriptedAnswerer dialogs;
        QString shown;
        dialogs.driveModal([&](QWidget& w) {
            EXPECT_EQ(w.objectName(), "F_Erro");
            shown = w.findChild<QPlainTextEdit*>("Memo1")->toPlainText();
            w.findChild<QToolButton*>("SpeedButton1")->click();
        });
        ui::handleException(*biblioteca, std::make_exception_ptr(std::runtime_error("ORA-20001: Pedido sem itens")));
        EXPECT_EQ(shown, "Pedido sem itens");
    }
    h.unload("patchmod_2");
    // No handler is left pointing into an unloaded library.
    ui::testing::ScriptedAnswerer nothing;
    // With both plug-ins gone this error belongs to no library, and it must neither open a window
    // nor call into unloaded code.
    ui::handleException(std::make_exception_ptr(std::runtime_error("depois do LibExit")));
    EXPECT_TRUE(nothing.modalWindows().empty());
    EXPECT_EQ(library("patchmod_2"), nullptr);
}

TEST(FrameBoundary, LibExitLeavesTheHostsConnectionOpenAndUsable)
{
    host::Host h(options(1));
    h.load("patchmod_2");
    h.unload("patchmod_2");
    // The plug-in worked on the host's session, so this insert would fail if its exit had closed
    // that session.
    h.connection()->execute("INSERT INTO talvo.parameters (name) VALUES ('depois')");
    EXPECT_EQ(scalar(h, "select name from talvo.parameters where name = 'depois'"), "depois");
}
