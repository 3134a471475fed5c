// The report preview window: generated once per showing, paging, zoom and keys.
#include "framework/PesquisasGlobais.h"
#include "framework/U_Preview.h"
#include "platform/report/Report.h"
#include "platform/ui/Guard.h"
#include "platform/ui/testing/ScriptedAnswerer.h"

#include <QComboBox>
#include <QLineEdit>
#include <QLabel>

#include <gtest/gtest.h>

using namespace talvo;
using namespace talvo::framework;

namespace {

// A report of `linhas` rows, 40 to a page.
struct RelatorioTeste {
    // Declared before the report, which keeps a pointer to it, so the rows outlive the report. For
    // the same reason an instance should not be copied or moved once built.
    report::MemoryDataSource dados{{"N"}};
    report::Report relatorio;
    explicit RelatorioTeste(int linhas)
    {
        for (int i = 1; i <= linhas; ++i)
            dados.addRow({i});
        relatorio.name = "Teste";
        relatorio.body.dataSource = &dados;
        relatorio.page.setMargins(10, 10, 10, 17);
        relatorio.body.addBand(report::BandKind::Detail, "Detalhe", 6.5).add<report::DBText>("N", {0, 0, 20, 6}).field = "N";
    }
};

} // namespace

TEST(Preview, PagingKeysAndZoomOnAGeneratedReport)
{
    RelatorioTeste t(120);
    ui::testing::ScriptedAnswerer answerer;
    TF_Preview janela;
    // The callback is registered before Execute, because Execute blocks while the modal window is
    // open and the steps run inside it. Each callback ends by closing the window, which lets
    // Execute return.
    answerer.driveModal<TF_Preview>([&](TF_Preview& w) {
        EXPECT_EQ(w.Caption(), "Visualização");
        EXPECT_EQ(w.geracoes(), 1);
        // 120 rows at 40 to a page make 3 pages, the upper limit for the paging steps below.
        ASSERT_EQ(w.ppViewer1->PageCount(), 3);
        EXPECT_EQ(w.NumEdit1->text(), "1");
        EXPECT_EQ(w.L_Status->text(), "Página 1 de 3");
        EXPECT_EQ(w.cbZoom->currentText(), "Largura da Página");

        w.cbZoomChange(1); // whole page: nothing to scroll, so Page Down turns the page
        EXPECT_TRUE(w.NumEdit1KeyDown(Qt::Key_PageDown, Qt::NoModifier));
        EXPECT_EQ(w.ppViewer1->AbsolutePageNo(), 2);
        EXPECT_EQ(w.NumEdit1->text(), "2");
        w.NumEdit1KeyDown(Qt::Key_End, Qt::ControlModifier);
        EXPECT_EQ(w.ppViewer1->AbsolutePageNo(), 3);
        w.NumEdit1KeyDown(Qt::Key_PageDown, Qt::NoModifier); // no page after the last
        EXPECT_EQ(w.ppViewer1->AbsolutePageNo(), 3);
        w.NumEdit1KeyDown(Qt::Key_Home, Qt::ControlModifier | Qt::ShiftModifier); // Ctrl not alone: top only
        EXPECT_EQ(w.ppViewer1->AbsolutePageNo(), 3);
        w.NumEdit1KeyDown(Qt::Key_Home, Qt::ControlModifier);
        EXPECT_EQ(w.ppViewer1->AbsolutePageNo(), 1);
        // Typing alone does not turn the page; Return applies the number in the box.
        w.NumEdit1->setText("2");
        w.NumEdit1KeyDown(Qt::Key_Return, Qt::NoModifier);
        EXPECT_EQ(w.ppViewer1->AbsolutePageNo(), 2);

        // Focus leaving and coming back does not generate the report again.
        w.cbZoom->setFocus();
        // The enter handler is called directly, so the check does not depend on real focus events
        // arriving.
        w.NumEdit1Enter();
        EXPECT_EQ(w.geracoes(), 1);

        // Entries 2 and 7 of the zoom list must lead to exactly the same scale, 1.0, so the
        // comparison needs no tolerance.
        w.cbZoomChange(2);
        const double normal = w.ppViewer1->scale();
        w.cbZoomChange(7);
        EXPECT_EQ(w.ppViewer1->scale(), normal);
        EXPECT_EQ(normal, 1.0);

        t.relatorio.showPrintDialog = true;
        // The answer has to be queued before the click, since the dialog asks for it while the
        // click is being handled.
        answerer.answerPrint(std::nullopt); // the printer dialog cancelled prints nothing
        w.B_Imprime->Click();
        w.B_Sair->Click();
    });
    janela.Execute(t.relatorio);
    // A cancelled dialog is still recorded as a request, so the count is 1 although nothing was
    // printed.
    EXPECT_EQ(answerer.prints().size(), 1u);
}

TEST(Preview, PrintingStartsFromTheReportsOwnPrintSettings)
{
    // The report names its printer and says whether the print dialog is shown.
    RelatorioTeste t(3);
    t.relatorio.printerName = "Expedicao";
    t.relatorio.showPrintDialog = true;
    ui::testing::ScriptedAnswerer answerer;
    std::vector<std::string> erros;
    // Collects errors raised by the buttons, which would otherwise go to the normal error handler.
    // It refers to the local erros, so the former handler is restored before the test ends.
    const auto anterior = ui::setExceptionHandler([&](std::exception_ptr e) {
        try {
            std::rethrow_exception(e);
        } catch (const std::exception& x) {
            erros.push_back(x.what());
        }
    });
    TF_Preview janela;
    answerer.driveModal<TF_Preview>([&](TF_Preview& w) {
        answerer.answerPrint(std::nullopt);
        w.B_Imprime->Click();
        ASSERT_EQ(answerer.prints().size(), 1u);
        // The dialog opens with the printer named by the report already selected.
        EXPECT_EQ(answerer.prints()[0].printer, "Expedicao");

        // A printer the system does not know: nothing can be printed, and no dialog asks.
        t.relatorio.printerName = "Impressora que nao existe";
        // The report is changed while the preview is open, and the next click must follow the new
        // settings: the count of dialogs stays at 1 and the failure arrives as an error instead.
        t.relatorio.showPrintDialog = false;
        w.B_Imprime->click();
        EXPECT_EQ(answerer.prints().size(), 1u) << "no dialog when the report asks for none";
        w.B_Sair->Click();
    });
    janela.Execute(t.relatorio);
    ui::setExceptionHandler(anterior);
    // Cancelling the first dialog adds no error, so the single entry comes from the second click.
    EXPECT_EQ(erros, std::vector<std::string>({"Cannot start printing on ''"}));
    // After both attempts the report must still be directed to the screen, so that opening it
    // again shows the preview.
    EXPECT_EQ(t.relatorio.deviceType, report::DeviceType::Screen);
}

TEST(Preview, OnePageReportStaysOnItsPage)
{
    RelatorioTeste t(3);
    ui::testing::ScriptedAnswerer answerer;
    TF_Preview janela;
    answerer.driveModal<TF_Preview>([&](TF_Preview& w) {
        w.cbZoomChange(1);
        w.NumEdit1KeyDown(Qt::Key_PageDown, Qt::NoModifier);
        EXPECT_EQ(w.ppViewer1->AbsolutePageNo(), 1);
        // Closes through the menu action rather than the button, covering the other way out.
        w.Sair1->trigger();
    });
    janela.Execute(t.relatorio);
    // Shown again: generated again.
    answerer.driveModal<TF_Preview>([&](TF_Preview& w) {
        // The count belongs to the window and is not reset, so a second Execute on the same window
        // brings it to 2.
        EXPECT_EQ(w.geracoes(), 2);
        w.B_Sair->Click();
    });
    janela.Execute(t.relatorio);
}

TEST(Preview, ReportsSentToTheScreenOpenThePreview)
{
    // Must come before print(): the test creates no preview of its own and relies on this setup
    // for a screen report to open one.
    CriaPesquisasGlobais();
    RelatorioTeste t(10);
    t.relatorio.deviceType = report::DeviceType::Screen;
    ui::testing::ScriptedAnswerer answerer;
    answerer.driveModal<TF_Preview>([&](TF_Preview& w) {
        // The global pointer refers to the preview only while it is open; after print() returns it
        // is null again.
        EXPECT_EQ(F_Preview, &w);
        EXPECT_EQ(w.ppViewer1->PageCount(), 1);
        w.B_Sair->Click();
    });
    // Blocks until the callback closes the preview, so the checks after it see the finished state.
    EXPECT_TRUE(t.relatorio.print());
    EXPECT_EQ(F_Preview, nullptr);
    LiberaPesquisasGlobais();
    LiberaPesquisaGlobal5Report();
}
