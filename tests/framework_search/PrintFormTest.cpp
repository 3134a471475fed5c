// Print-option windows: the guarded report buttons and the exports.
#include "framework/C_Print_Form.h"
#include "framework/C_Print_Form5.h"
#include "framework/RotinasRelatorio.h"
#include "framework/U_RelatorioExportar.h"
#include "tests/frame/LeitorPlanilha.h"
#include "tests/framework_search/SearchFixture.h"

#include "platform/ui/Guard.h"

#include <QComboBox>
#include <QCoreApplication>
#include <QFile>
#include <QLineEdit>
#include <QVBoxLayout>

#include <stdexcept>

using namespace talvo;
using namespace talvo::framework;
using talvo::framework::test::SearchFixture;

namespace {

// A print window whose report handler clicks its own button again and can fail.
class JanelaTeste : public TF_Print_Form {
public:
    JanelaTeste()
    {
        // Edit1 logs its editingFinished into the same list as the report handler, so one
        // comparison proves both what happened and in which order.
        Edit1 = new QLineEdit(this);
        formLayout()->addWidget(Edit1);
        connect(Edit1, &QLineEdit::editingFinished, this, [this] { passos << "Edit1Exit"; });
    }
    void B_ImprimeClick(QObject*) override
    {
        passos << "imprime";
        // The nested click has to be swallowed by the form's guard. If it got through, this
        // handler would call itself again without end, because every run clicks once more.
        B_Imprime->click(); // a second click while the first runs
        // Thrown after the nested click, while the outer click still holds the guard, so the guard
        // has to be freed on the way out of an exception too.
        if (falha)
            throw std::runtime_error("falhou");
    }
    QLineEdit* Edit1;
    QStringList passos;
    bool falha = false;
};

QString arquivoTemp(const QString& nome)
{
    // The same name gives the same path for the whole run, which lets a second export meet the
    // file written by the first.
    return QString::fromStdString(talvo::test::tempDir()) + '/' + nome;
}

} // namespace

TEST(PrintForm, ReportButtonRunsOnceCommitsTheEditAndSurvivesAnError)
{
    // The second click makes the handler throw. This empty handler takes that exception quietly,
    // and the previous one is put back at the end because the setting outlives the test.
    ui::ExceptionHandler anterior = ui::setExceptionHandler([](std::exception_ptr) {});
    JanelaTeste janela;
    janela.show();
    janela.activateWindow();
    QCoreApplication::processEvents();
    // setText does not emit editingFinished, so the logged "Edit1Exit" has to come from the edit
    // giving up the focus during the click. Without the focus here there would be nothing to
    // commit.
    janela.Edit1->setFocus();
    ASSERT_TRUE(janela.Edit1->hasFocus());
    janela.Edit1->setText("10");
    janela.B_Imprime->click();
    // The edit comes first, so the report handler works with the committed text, and "imprime"
    // stands once although the handler clicked its own button again.
    EXPECT_EQ(janela.passos, QStringList({"Edit1Exit", "imprime"}));
    EXPECT_FALSE(janela.botaoClicado());

    janela.falha = true;
    janela.B_Imprime->click();
    EXPECT_FALSE(janela.botaoClicado()); // the error freed the guard
    janela.falha = false;
    janela.B_Imprime->click();
    // Three outer clicks, plain, failing and plain again, add one entry each. A guard left closed
    // by the error would stop the count at 2.
    EXPECT_EQ(janela.passos.count("imprime"), 3);
    ui::setExceptionHandler(anterior);
}

TEST(PrintForm, ARefusedPrintRightDisablesPrintingAndPreview)
{
    auto& rotinas = rotinasRelatorio();
    // rotinasRelatorio() hands out a shared object, so the hook is saved and put back. The
    // replacement captures locals by reference and must not stay installed after the test.
    const auto original = rotinas.permissaoImpressao;
    QStringList perguntas;
    bool permitido = false;
    rotinas.permissaoImpressao = [&](const QString& form) {
        perguntas << form;
        return permitido;
    };
    for (bool pode : {false, true}) {
        permitido = pode;
        TF_Print_Form janela;
        // The name is set after construction and before show(). Since the hook receives
        // "F_ImprimeNotas", the right is asked for later than the constructor.
        janela.setObjectName("F_ImprimeNotas");
        janela.show();
        EXPECT_EQ(janela.B_Imprime->Enabled(), pode);
        EXPECT_EQ(janela.B_Visualiza->Enabled(), pode);
        EXPECT_TRUE(janela.B_Sair->Enabled());
    }
    rotinas.permissaoImpressao = original;
    // Two windows give two questions: one answer serves both the print and the preview button of a
    // window.
    EXPECT_EQ(perguntas, QStringList({"F_ImprimeNotas", "F_ImprimeNotas"}));
}

using Exportacao = SearchFixture;

// Exports one row in two ways. exportar_excel2 takes the cell type from the field, while
// exportar_excel turns a text made of digits into a number; the leading zeros of '000123' make the
// difference visible.
TEST_F(Exportacao, SpreadsheetTypesFollowTheVariant)
{
    if (!talvo::frame::test::temUnzip())
        GTEST_SKIP() << "unzip is not installed";
    db->Execute("CREATE TABLE nota (numero VARCHAR2(9), emissao DATE, valor NUMBER(12,2))");
    db->Execute("INSERT INTO nota VALUES ('000123', to_date('05/01/2024', 'dd/mm/yyyy'), 10.5)");
    db::Query q;
    q.SetDatabase(db.get());
    q.SQL().Add("select numero \"NUMERO\", emissao \"EMISSAO\", valor \"VALOR\" from nota");
    q.Open();

    TF_Print_Form5 janela;
    const QString componente = arquivoTemp("componente.xlsx");
    // Answers are queued before the call that needs them, because the message box comes up while
    // the export is still running.
    answerer.answerMessage(ui::mrNo); // "Deseja visualizar a planilha?"
    janela.exportar_excel2(q, componente);
    const auto c2 = talvo::frame::test::leXlsx(componente);
    const QString livro = QString::fromUtf8(talvo::frame::test::membroZip(componente, "xl/workbook.xml"));
    EXPECT_LT(livro.indexOf("\"Relatório\""), livro.indexOf("\"Sheet2\""));
    EXPECT_EQ(c2.valores.at("A1").toString(), "NUMERO");
    EXPECT_EQ(c2.valores.at("A2").toString(), "000123"); // digits stay text
    // Spreadsheet dates count days: 1 January 2024 is 45292, so 5 January is 45292 + 4 = 45296.
    EXPECT_EQ(c2.valores.at("B2").toDouble(), 45296.0);  // a date serial
    EXPECT_EQ(c2.valores.at("C2").toDouble(), 10.5);

    const QString automacao = arquivoTemp("automacao.xlsx");
    answerer.answerMessage(ui::mrOk); // "Relatório exportado com sucesso"
    janela.exportar_excel(q, automacao, 0);
    const auto c1 = talvo::frame::test::leXlsx(automacao);
    EXPECT_EQ(c1.valores.at("A2").toDouble(), 123.0); // digits become a number
    EXPECT_EQ(c1.valores.at("B2").toDouble(), 45296.0);

    // The automation variant asks before replacing; No leaves the file alone.
    const QByteArray antes = talvo::frame::test::membroZip(automacao, "xl/worksheets/sheet1.xml");
    answerer.answerMessage(ui::mrNo);
    janela.exportar_excel(q, automacao, 1);
    EXPECT_EQ(talvo::frame::test::membroZip(automacao, "xl/worksheets/sheet1.xml"), antes);
    // Messages pile up over the whole test in the order shown: 0 is the question of the first
    // export, 1 the success text of the second, 2 the overwrite question.
    EXPECT_EQ(answerer.messages()[0].caption, ".:: Processo Concluído ::.");
    EXPECT_EQ(answerer.messages()[2].text,
              "O Arquivo informado já existe. \r\nDeseja sobrescrever o arquivo existente?");
}

TEST_F(Exportacao, ExportWindowAddsPdfEvenToAPdfPathAndAsksForAPath)
{
    // The report body holds a plain pointer to this source, so it is declared first and outlives
    // the report.
    report::MemoryDataSource dados({"N"});
    dados.addRow({1});
    report::Report relatorio;
    relatorio.body.dataSource = &dados;
    relatorio.body.addBand(report::BandKind::Detail, "Detalhe", 6).add<report::DBText>("N", {0, 0, 20, 5}).field = "N";
    const QString base = arquivoTemp("relatorio.pdf");

    TF_Print_Form5 impressao;
    // The script is registered before exportar_relatorio opens the window and runs while that
    // window is modal. The checks inside it therefore happen in the middle of the call further
    // down.
    answerer.driveModal<TF_RelatorioExportar>([&](TF_RelatorioExportar& w) {
        EXPECT_EQ(w.cxComboFormaExportar->currentText(), "Excel");
        // The global pointer is set while the export window is open and is null again once
        // exportar_relatorio returns.
        EXPECT_NE(F_Print_Form5, nullptr);
        answerer.answerMessage(ui::mrOk);
        w.B_Localiza->Click(); // no path yet
        w.cxComboFormaExportar->setCurrentText("PDF");
        // The chosen path already ends in .pdf and the extension is still appended, so the file to
        // look for is relatorio.pdf.pdf.
        answerer.answerFile(base);
        w.b_arquivo->Click();
        answerer.answerMessage(ui::mrOk); // "Relatório exportado com sucesso"
        w.B_Localiza->Click();
        w.B_Sair->Click();
    });
    impressao.exportar_relatorio(nullptr, &relatorio, 0);
    EXPECT_EQ(F_Print_Form5, nullptr);
    EXPECT_TRUE(QFile::exists(base + ".pdf"));
    EXPECT_EQ(answerer.messages()[0].text,
              "Não foi informado o caminho para salvar o arquivo. Por favor, verifique!");
    EXPECT_EQ(answerer.messages()[1].text, "Relatório exportado com sucesso");
}
