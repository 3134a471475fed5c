// The preview and set-up windows, driven offscreen by their components' names.

#include "platform/textprint/Destination.h"
#include "platform/textprint/Preview.h"
#include "platform/textprint/SetupDialog.h"
#include "platform/textprint/TRDprint.h"
#include "platform/ui/testing/ScriptedAnswerer.h"
#include "tests/support/TestPaths.h"

#include <QApplication>
#include <QCheckBox>
#include <QScreen>
#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QSpinBox>
#include <gtest/gtest.h>

using namespace talvo::textprint;

namespace {

Job threePages(TRDprint& printer)
{
    printer.TamanhoQteLinhas = 10;
    printer.TamanhoQteColunas = 40;
    // Composed for the preview, which needs no printer of the station.
    const bool preview = printer.OpcoesPreview.Preview;
    printer.OpcoesPreview.Preview = true;
    printer.Abrir();
    // The caller's choice comes back before any page is written. The Fechar test sets Preview to
    // true beforehand and needs it still true when the job is closed.
    printer.OpcoesPreview.Preview = preview;
    for (int page = 1; page <= 3; ++page) {
        // Abrir already supplies the first page, so three pages take two breaks.
        if (page > 1)
            printer.Novapagina();
        printer.Imp(1, 1, QStringLiteral("Página %1").arg(page));
    }
    return *printer.currentJob();
}

// Finds a control by object name at any depth below the parent; T must be the control's class or a
// base of it. The check is an EXPECT because an ASSERT cannot be used in a function that returns a
// value. Callers use the pointer at once, so the name has to exist.
template <typename T>
T* child(QWidget& parent, const char* name)
{
    T* found = parent.findChild<T*>(QLatin1String(name));
    EXPECT_NE(found, nullptr) << name;
    return found;
}

// One row per button state: what the settings ask for, then whether the button can be clicked and
// whether it is there. An inactive button is still shown, only greyed out (false, true).
struct ButtonCase {
    TBotaoPreview state;
    bool enabled;
    bool shown;
};

class PreviewPrintButton : public ::testing::TestWithParam<ButtonCase> {};

TEST_P(PreviewPrintButton, TakesTheStateTheLayoutSet)
{
    TRDprint printer;
    // The state is changed in a copy of the settings, so the preview must follow the settings it
    // is handed and not the printer's own options.
    JobSettings settings = printer.settings();
    settings.preview.BotaoImprimir = GetParam().state;
    TRDprintPreview preview(printer, threePages(printer), settings);
    QPushButton* print = child<QPushButton>(preview, "B_Imprimir");
    EXPECT_EQ(print->isEnabled(), GetParam().enabled);
    // The window is never shown here, so isVisible() would be false in all three cases. isHidden()
    // reports whether the button itself was hidden.
    EXPECT_EQ(!print->isHidden(), GetParam().shown);
}

INSTANTIATE_TEST_SUITE_P(States, PreviewPrintButton,
                         ::testing::Values(ButtonCase{Ativo, true, true}, ButtonCase{Inativo, false, true},
                                           ButtonCase{Invisivel, false, false}));

TEST(Preview, NavigatesPagesAndZooms)
{
    TRDprint printer;
    JobSettings settings = printer.settings();
    settings.preview.MostrarSETUP = false;
    TRDprintPreview preview(printer, threePages(printer), settings);
    QLabel* label = child<QLabel>(preview, "L_Pagina");
    // The label counts pages from 1 while currentPage() counts from 0: one click on B_Proxima
    // gives currentPage() 1, which is the second page.
    EXPECT_EQ(label->text(), QStringLiteral("Página 1 de 3"));
    EXPECT_FALSE(child<QPushButton>(preview, "B_Anterior")->isEnabled());
    EXPECT_TRUE(child<QPushButton>(preview, "B_Setup")->isHidden());

    child<QPushButton>(preview, "B_Proxima")->click();
    EXPECT_EQ(preview.currentPage(), 1);
    child<QPushButton>(preview, "B_Ultima")->click();
    EXPECT_EQ(label->text(), QStringLiteral("Página 3 de 3"));
    EXPECT_FALSE(child<QPushButton>(preview, "B_Proxima")->isEnabled());
    child<QPushButton>(preview, "B_Primeira")->click();
    EXPECT_EQ(preview.currentPage(), 0);

    QLabel* image = child<QLabel>(preview, "L_Imagem");
    // Taken back on the first page and before any zoom is set, so both widths belong to the same
    // page. The test counts on the window opening at 100%.
    const int width100 = image->pixmap().width();
    preview.setZoom(200);
    // Two pixels of slack cover the rounding of both widths to whole pixels.
    EXPECT_NEAR(image->pixmap().width(), 2 * width100, 2);
    EXPECT_EQ(child<QComboBox>(preview, "CB_Zoom")->currentText(), QStringLiteral("200%"));
}

// A screen smaller than the window's designed 1000 x 760 (the test's offscreen one, or a
// laptop's 1366 x 768 less its panel) takes it whole, with room for its title bar and frame.
TEST(Preview, OpensInsideASmallScreen)
{
    TRDprint printer;
    TRDprintPreview preview(printer, threePages(printer), printer.settings());
    preview.show();
    // The window's final size and frame are known only after the pending show and resize events
    // have run.
    QApplication::processEvents();
    const QRect tela = preview.screen()->availableGeometry();
    // Guards the test's premise: on a big screen the checks below would pass without proving
    // anything. One short side is enough: 1366 x 768 is wide enough for 1008 but lower than 794.
    ASSERT_TRUE(tela.width() < 1000 + 8 || tela.height() < 760 + 34);
    EXPECT_LE(preview.width() + 8, tela.width());
    EXPECT_LE(preview.height() + 34, tela.height());
    // The size checks alone would accept a small window placed partly off the screen; this one
    // covers its position as well.
    EXPECT_TRUE(tela.contains(preview.frameGeometry()));
}

TEST(Preview, PrintButtonPrintsTheJobAsFecharWould)
{
    // The port map is shared by the whole process, so it is emptied before the test, against
    // leftovers, and again at the end, for the tests that follow.
    PortMap::clear();
    const QString device = QDir(QString::fromStdString(talvo::test::tempDir())).filePath(QStringLiteral("preview.prn"));
    PortMap::set(QStringLiteral("LPT1"), device);
    TRDprint printer;
    // With this off the job goes to the LPT1 port, which the map turns into a file the test can
    // read.
    printer.UsaGerenciadorImpr = false;
    TRDprintPreview preview(printer, threePages(printer), printer.settings());
    child<QPushButton>(preview, "B_Imprimir")->click();
    QFile file(device);
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    // Each page ends with a form feed, the last one included, so three pages give three and not
    // two.
    EXPECT_EQ(file.readAll().count('\f'), 3);
    PortMap::clear();
}

TEST(Preview, FecharShowsThePreviewModallyWhenAsked)
{
    talvo::ui::testing::ScriptedAnswerer answerer;
    // No page count can be -1, so a preview that never opened is told apart from one that opened
    // empty.
    int pagesShown = -1;
    QString caption;
    // Registered before Fechar, which does not return until the modal preview is closed; the click
    // on B_Fechar is what lets it go on.
    answerer.driveModal<TRDprintPreview>([&](TRDprintPreview& preview) {
        pagesShown = preview.pageCount();
        caption = preview.windowTitle();
        child<QPushButton>(preview, "B_Fechar")->click();
    });
    TRDprint printer;
    printer.OpcoesPreview.Preview = true;
    printer.OpcoesPreview.caption = QStringLiteral("Rdprint Preview");
    threePages(printer);
    printer.Fechar();
    EXPECT_EQ(pagesShown, 3);
    EXPECT_EQ(caption, QStringLiteral("Rdprint Preview"));
    EXPECT_FALSE(printer.jobOpen());
}

TEST(SetupWindow, SetupRunsTheWindowAndKeepsConfirmedChoices)
{
    talvo::ui::testing::ScriptedAnswerer answerer;
    // The two scripts answer the two Setup calls in the order they were registered: the first
    // confirms, the second changes the copies and cancels.
    answerer.driveModal<TRDprintSetup>([](TRDprintSetup& setup) {
        child<QCheckBox>(setup, "CK_Preview")->setChecked(true);
        child<QPushButton>(setup, "B_OK")->click();
    });
    answerer.driveModal<TRDprintSetup>([](TRDprintSetup& setup) {
        child<QSpinBox>(setup, "SE_Copias")->setValue(5);
        child<QPushButton>(setup, "B_Cancelar")->click();
    });
    TRDprint printer;
    int cancels = 0;
    printer.OnCancel = [&](QObject*) { ++cancels; };
    printer.Abrir(true);
    EXPECT_TRUE(printer.Setup());
    EXPECT_TRUE(printer.OpcoesPreview.Preview);
    EXPECT_TRUE(printer.jobOpen());

    // Cancelling drops the 5 copies typed in the window, calls OnCancel once and closes the job
    // that the confirmed call had left open.
    EXPECT_FALSE(printer.Setup());
    EXPECT_EQ(printer.copies, 1);
    EXPECT_EQ(cancels, 1);
    EXPECT_FALSE(printer.jobOpen());
}

TEST(SetupWindow, ConfirmedChoicesReachTheComponent)
{
    TRDprint printer;
    printer.setupCaption = QStringLiteral("Configuração da Impressora");
    // The window is filled in without being run, so nothing reaches the printer until apply() is
    // called.
    TRDprintSetup dialog(printer);
    EXPECT_EQ(dialog.windowTitle(), QStringLiteral("Configuração da Impressora"));
    auto* model = child<QComboBox>(dialog, "CB_Modelo");
    // Looked up by the value stored with the entry, so the test doesn't depend on the order of the
    // list.
    model->setCurrentIndex(model->findData(int(Grafico)));
    child<QSpinBox>(dialog, "SE_Copias")->setValue(3);
    child<QCheckBox>(dialog, "CK_Preview")->setChecked(true);
    EXPECT_EQ(child<QComboBox>(dialog, "CB_Impressora")->currentIndex(), 0); // default printer

    dialog.apply();
    EXPECT_EQ(printer.Impressora, Grafico);
    EXPECT_EQ(printer.copies, 3);
    EXPECT_TRUE(printer.OpcoesPreview.Preview);
    // The first entry of CB_Impressora, the default printer, is kept as an empty name.
    EXPECT_TRUE(printer.printerName.isEmpty());
}

} // namespace

TEST(SetupWindow, PageRangeChosenInTheSetupIsWhatPrints)
{
    PortMap::clear();
    const QString device = QDir(QString::fromStdString(talvo::test::tempDir())).filePath(QStringLiteral("range.prn"));
    PortMap::set(QStringLiteral("LPT1"), device);
    talvo::ui::testing::ScriptedAnswerer answerer;
    answerer.driveModal<TRDprintSetup>([](TRDprintSetup& setup) {
        EXPECT_TRUE(child<QRadioButton>(setup, "RB_Todas")->isChecked());
        EXPECT_FALSE(child<QSpinBox>(setup, "SE_PaginaInicial")->isEnabled());
        child<QRadioButton>(setup, "RB_Intervalo")->setChecked(true);
        child<QSpinBox>(setup, "SE_PaginaInicial")->setValue(3);
        child<QSpinBox>(setup, "SE_PaginaFinal")->setValue(2); // drags the first page back to 2
        EXPECT_EQ(child<QSpinBox>(setup, "SE_PaginaInicial")->value(), 2);
        child<QPushButton>(setup, "B_OK")->click();
    });
    // The second Setup call must open with the range kept from the first, 2 to 2, before going
    // back to all pages.
    answerer.driveModal<TRDprintSetup>([](TRDprintSetup& setup) {
        EXPECT_TRUE(child<QRadioButton>(setup, "RB_Intervalo")->isChecked());
        EXPECT_EQ(child<QSpinBox>(setup, "SE_PaginaInicial")->value(), 2);
        EXPECT_EQ(child<QSpinBox>(setup, "SE_PaginaFinal")->value(), 2);
        child<QRadioButton>(setup, "RB_Todas")->setChecked(true);
        child<QPushButton>(setup, "B_OK")->click();
    });

    // Reads which pages the last print sent to the port. It searches for "gina 1" and not "Página
    // 1" because the bytes of the accented letter depend on the printer's character set. The form
    // feeds must match the pages found, so an extra blank page fails too.
    auto printed = [&] {
        QFile file(device);
        EXPECT_TRUE(file.open(QIODevice::ReadOnly));
        const QByteArray bytes = file.readAll();
        QStringList pages;
        for (int page = 1; page <= 3; ++page)
            if (bytes.contains("gina " + QByteArray::number(page)))
                pages << QString::number(page);
        EXPECT_EQ(bytes.count('\f'), pages.size());
        // Removed after each reading, so that every call sees one print alone and a print that
        // sends nothing fails at the open.
        file.remove();
        return pages;
    };

    TRDprint printer;
    printer.UsaGerenciadorImpr = false;
    printer.Abrir(true);
    ASSERT_TRUE(printer.Setup());
    EXPECT_EQ(printer.firstPage, 2);
    EXPECT_EQ(printer.lastPage, 2);
    for (int page = 1; page <= 3; ++page) {
        if (page > 1)
            printer.Novapagina();
        printer.Imp(1, 1, QStringLiteral("Página %1").arg(page));
    }
    // Copied before Fechar, which closes the printer's job; the same three pages are printed twice
    // more below.
    const Job job = *printer.currentJob();
    printer.Fechar();
    EXPECT_EQ(printed(), QStringList{QStringLiteral("2")});

    // The preview shows every page and prints the range.
    TRDprintPreview preview(printer, job, printer.settings());
    child<QPushButton>(preview, "B_Imprimir")->click();
    EXPECT_EQ(printed(), QStringList{QStringLiteral("2")});

    ASSERT_TRUE(printer.Setup());
    // Zero in both limits stands for all pages, which is why the next print has 1, 2 and 3.
    EXPECT_EQ(printer.firstPage, 0);
    EXPECT_EQ(printer.lastPage, 0);
    EXPECT_TRUE(printer.printJob(job, printer.settings()));
    EXPECT_EQ(printed(), (QStringList{QStringLiteral("1"), QStringLiteral("2"), QStringLiteral("3")}));

    // A range past the last page prints nothing rather than failing.
    JobSettings beyond = printer.settings();
    // The job has three pages, so none lies between 5 and 9.
    beyond.firstPage = 5;
    beyond.lastPage = 9;
    EXPECT_TRUE(pagesInRange(job, beyond.firstPage, beyond.lastPage).pages.empty());
    PortMap::clear();
}
