// The library's entry into the invoice list (the server-clock check of a modal call) and
// its own fourth search window from start-up to LibExit.

#include "tests/invoice_maintenance/NotasFiscaisFixture.h"

#include "frame/U_Erro.h"
#include "framework/C_PesquisaGlobal.h"
#include "framework/C_PesquisaGlobal2.h"
#include "framework/C_PesquisaGlobal5Report.h"
#include "invoice_maintenance/U_NotasFiscais.h"

#include <QRegularExpression>

namespace talvo::test {
namespace {

using invoice_maintenance::F_NotasFiscais;

// Drives the opening and closing of the invoice library against a server clock pinned at noon on
// 18 December 2026. The local clock is a replaceable function, so a test shifts it to sit inside
// or outside the three-hour limit. Modal calls block, which is why the answers and the steps to
// take inside a window are queued on the ScriptedAnswerer before the call that opens it. The
// remaining tests work on the library's global window pointers: what they show while loaded, and
// that unloading frees or clears them.
class Entrada : public NotasFiscaisFixture {
protected:
    void SetUp() override
    {
        NotasFiscaisFixture::SetUp();
        // Has to follow the base SetUp, because it writes into the session of the fixture's host.
        host->session().fixedNow = servidor;
    }
    void TearDown() override
    {
        // The tests install lambdas that capture their own locals or the fixture by reference.
        // Left in place, such a lambda would outlive what it points to, so the real clock goes
        // back before the rest is torn down.
        frame::RelogioLocal() = [] { return QDateTime::currentDateTime(); };
        NotasFiscaisFixture::TearDown();
    }
    const QDateTime servidor{QDate(2026, 12, 18), QTime(12, 0, 0)};
};

TEST_F(Entrada, AModalListOpensOnlyWithinThreeHoursOfTheServersClock)
{
    const struct {
        const char* caso;
        // For -10800 the local clock reads 09:00:00 against the server's 12:00:00, so the server
        // is ahead. The limit is inclusive both ways: 10800 seconds opens the list, 10801 does
        // not.
        int segundos; // local minus server
        bool abre;
    } casos[] = {
        {"server 3 h ahead exactly", -3 * 3600, true},
        {"server 3 h behind exactly", 3 * 3600, true},
        {"server 3 h and 1 s behind", 3 * 3600 + 1, false},
        {"server 3 h and 1 s ahead", -(3 * 3600 + 1), false},
    };
    for (const auto& c : casos) {
        frame::RelogioLocal() = [&] { return servidor.addSecs(c.segundos); };
        ui::testing::ScriptedAnswerer dialogs;
        QString aberta;
        // Only the expected outcome is scripted: a window to close when the list opens, or one OK
        // when the warning appears.
        if (c.abre)
            dialogs.driveModal([&](QWidget& w) {
                aberta = w.windowTitle();
                w.close();
            });
        else
            dialogs.answerMessage(ui::mrOk);
        invoice_maintenance::AbreNotasFiscais(true);
        // The global pointer is null after both outcomes, so a modal list leaves nothing behind
        // for a later call to find.
        EXPECT_EQ(F_NotasFiscais, nullptr) << c.caso;
        EXPECT_EQ(aberta, c.abre ? "Notas Fiscais" : "") << c.caso;
        if (!c.abre) {
            ASSERT_EQ(dialogs.messages().size(), 1u) << c.caso;
            EXPECT_EQ(dialogs.messages()[0].text, "Data/hora do servidor é muito diferente do computador local.");
            EXPECT_EQ(dialogs.messages()[0].icon, ui::MessageIcon::Warning);
        }
    }
}

TEST_F(Entrada, AModelessListSkipsTheClockCheckAndStaysWithTheLibrary)
{
    // A full day apart would be refused in a modal call; here it must raise no message.
    frame::RelogioLocal() = [&] { return servidor.addDays(1); };
    ui::testing::ScriptedAnswerer dialogs;
    invoice_maintenance::AbreNotasFiscais(false);
    ASSERT_NE(F_NotasFiscais, nullptr);
    EXPECT_TRUE(F_NotasFiscais->isVisible());
    EXPECT_TRUE(dialogs.messages().empty());
    // A QPointer turns null by itself when its object is destroyed, so it proves the window was
    // deleted and not merely that the global was reset.
    QPointer<QWidget> janela = F_NotasFiscais;
    frame::FinalizaBiblioteca();
    EXPECT_TRUE(janela.isNull()) << "freed at unload";
}

TEST_F(Entrada, TheLibrarysOwnSearchWindowReplacesTheReportSearchUntilLibExit)
{
    using namespace framework;
    using invoice_maintenance::F_PesquisaGlobalXE;
    ASSERT_NE(F_PesquisaGlobalXE, nullptr);
    EXPECT_EQ(F_PesquisaGlobalXE->windowTitle(), "Pesquisa ");
    EXPECT_EQ(F_PesquisaGlobal5Report, nullptr);

    // The generation-5 call: a ROWID column carried but never offered, one row found accepted at once.
    ui::testing::ScriptedAnswerer dialogs;
    QStringList colunas;
    // Runs while Open below is blocking. The column names are collected first, since the click on
    // B_Localiza finds a single row and ends the showing.
    dialogs.driveModal([&](QWidget&) {
        for (int i = 0; i < F_PesquisaGlobalXE->ComboBox1->count(); ++i)
            colunas << F_PesquisaGlobalXE->ComboBox1->itemText(i);
        F_PesquisaGlobalXE->Word_Search->setText(QStringLiteral("modelo"));
        F_PesquisaGlobalXE->B_Localiza->click();
    });
    const QVariant escolhida = F_PesquisaGlobalXE->Open(
        QStringLiteral("SELECT ROWID, CODIGO_EMPRESA, RAZAO_SOCIAL FROM TALVO_FIS.EMPRESA"), 2, 3, 3, pgWordSearch,
        QStringLiteral("CODIGO_EMPRESA"));
    EXPECT_EQ(colunas, QStringList({"CODIGO_EMPRESA", "RAZAO_SOCIAL"}));
    // The value returned is that of CODIGO_EMPRESA, the column named in the call, for the one row
    // matching "modelo".
    EXPECT_EQ(escolhida.toInt(), 1);

    // One call has to clear the search windows, the error window and the data module alike; a
    // pointer still set afterwards would refer to something the library no longer keeps.
    frame::LibExit();
    EXPECT_EQ(F_PesquisaGlobal, nullptr);
    EXPECT_EQ(F_PesquisaGlobal2, nullptr);
    EXPECT_EQ(F_PesquisaGlobal5, nullptr);
    EXPECT_EQ(F_PesquisaGlobalXE, nullptr);
    EXPECT_EQ(frame::F_Erro, nullptr);
    EXPECT_EQ(frame::DataModule_Library, nullptr);
    EXPECT_EQ(F_PesquisaGlobal5Report, nullptr);
}

TEST_F(Entrada, TheLibrarysSearchWindowLeavesSeveralRowsToTheUserAndSortsByATitle)
{
    using invoice_maintenance::F_PesquisaGlobalXE;
    // FRIGORIFICO NORTE contains an "i" and CURTUME SUL does not, so the search for "i" below
    // counts three rows and leaves company 4 out.
    exec(QStringLiteral("INSERT INTO talvo_fis.empresa (codigo_empresa, razao_social) VALUES (3, 'FRIGORIFICO NORTE')"));
    exec(QStringLiteral("INSERT INTO talvo_fis.empresa (codigo_empresa, razao_social) VALUES (4, 'CURTUME SUL')"));
    const QString sql = QStringLiteral("SELECT ROWID, CODIGO_EMPRESA, RAZAO_SOCIAL FROM TALVO_FIS.EMPRESA");
    ui::testing::ScriptedAnswerer dialogs;
    QStringList passos;
    // Three rows found: the window stays open on the first; a title click orders by that column.
    dialogs.driveModal([&](QWidget& w) {
        // Each step is noted as text in passos and compared in one go after the window closes, so
        // the order of these lines must match the expected list.
        passos << QString::number(w.width()) + u'x' + QString::number(w.height());
        passos << QString::number(F_PesquisaGlobalXE->DBGrid1->ColumnCount());
        F_PesquisaGlobalXE->ComboBox2->setCurrentText(QStringLiteral("Contendo"));
        F_PesquisaGlobalXE->Word_Search->setText(QStringLiteral("i"));
        F_PesquisaGlobalXE->B_Localiza->click();
        passos << QString::number(F_PesquisaGlobalXE->Query->RecordCount())
               << F_PesquisaGlobalXE->Query->FieldByName(QStringLiteral("CODIGO_EMPRESA"))->AsString();
        // The caret ties the match to the start of a line, so the test relies on the ordering
        // clause standing on a line of its own in the SQL.
        passos << (F_PesquisaGlobalXE->Query->SQL().lines().filter(QRegularExpression(QStringLiteral("^ORDER BY "))).isEmpty()
                       ? "sem ordem"
                       : "ordenada");
        // Calls the title handler directly. ROWID is not among the grid's two columns, so index 1
        // is RAZAO_SOCIAL.
        F_PesquisaGlobalXE->DBGrid1->OnTitleClick(F_PesquisaGlobalXE->DBGrid1->Columns(1));
        passos << F_PesquisaGlobalXE->Query->SQL().lines().last();
        // Goes to the top row of the new order: company 2 comes first by name, where company 1
        // came first before.
        F_PesquisaGlobalXE->Query->First();
        passos << F_PesquisaGlobalXE->Query->FieldByName(QStringLiteral("CODIGO_EMPRESA"))->AsString();
        w.close();
    });
    // Closing the window without choosing a row gives a null value, which a caller can tell from a
    // real code.
    const QVariant cancelada = F_PesquisaGlobalXE->Open(sql, 2, 3, 1, framework::pgWordSearch, QString());
    EXPECT_TRUE(cancelada.isNull());
    EXPECT_EQ(passos, QStringList({"506x360", "2", "3", "1", "sem ordem", "ORDER BY \"RAZAO_SOCIAL\"", "2"}));
}

} // namespace
} // namespace talvo::test
