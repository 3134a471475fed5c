#include "platform/ui/Dialogs.h"
#include "platform/ui/Language.h"
#include "platform/ui/testing/ScriptedAnswerer.h"

#include <gtest/gtest-spi.h>
#include <gtest/gtest.h>

#include <functional>

using namespace talvo::ui;
using talvo::ui::testing::ScriptedAnswerer;

namespace {

// Holds a language for one case. The destructor goes back to Portuguese whatever was active
// before, so nested scopes would not return to the outer language.
class LanguageScope {
public:
    explicit LanguageScope(int language) { languageDispatcher().setActiveLanguage(language); }
    ~LanguageScope() { languageDispatcher().setActiveLanguage(Portuguese); }
};

Message msg(MessageIcon icon, const char* caption, const char* text, MsgDlgButtons buttons, MsgDlgBtn def,
            MsgDlgBtn esc)
{
    return Message{icon, QString::fromUtf8(caption), QString::fromUtf8(text), buttons, def, esc};
}

// One row of the message table: call runs under language and is given answer; shown is the
// complete request that must be recorded, and result is what call must return.
struct MessageCase {
    const char* name;
    int language;
    std::function<int()> call;
    int answer;
    Message shown;
    int result;
};

} // namespace

TEST(ScriptedAnswerer, RecordsAndAnswersEveryKindOfMessage)
{
    // ShowMessage takes its caption from this title, which the last row of the table expects.
    Application->setTitle(QStringLiteral("Talvo"));
    const QString q = QStringLiteral("Deseja excluir registro?");
    // Without an explicit default, Yes/No starts on Yes and escapes to No, a lone OK serves as
    // both, and Abort/Retry/Ignore starts on Retry and escapes to Ignore. A default that is not
    // among the buttons falls back to the usual one: MB_DEFBUTTON3 means Cancel for Yes/No/Cancel,
    // but with the two buttons of MB_OKCANCEL it gives OK. MessageDlg picks its caption from the
    // message type and the language, while MessageBox keeps the caption it is given, even an empty
    // one.
    const MessageCase cases[] = {
        {"confirmation Yes/No", Portuguese, [&] { return MessageDlg(q, mtConfirmation, mbYesNo); }, mrYes,
         msg(MessageIcon::Question, "Confirmação", "Deseja excluir registro?", mbYesNo, mbYes, mbNo), mrYes},
        {"confirmation in Spanish", Spanish, [&] { return MessageDlg(q, mtConfirmation, mbYesNo); }, mrNo,
         msg(MessageIcon::Question, "Confirmación", "Deseja excluir registro?", mbYesNo, mbYes, mbNo), mrNo},
        {"warning in English", English, [] { return MessageDlg(QStringLiteral("x"), mtWarning, {mbOK}); }, mrOk,
         msg(MessageIcon::Warning, "Warning", "x", {mbOK}, mbOK, mbOK), mrOk},
        {"error box", Portuguese, [] { return MessageDlg(QStringLiteral("Erro no filtro!"), mtError, {mbOK}); },
         mrOk, msg(MessageIcon::Error, "Erro", "Erro no filtro!", {mbOK}, mbOK, mbOK), mrOk},
        {"close question Yes/No/Cancel", Portuguese,
         [] { return MessageDlg(QStringLiteral("Dados alterados. Deseja gravar o registro?"), mtConfirmation,
                                mbYesNoCancel); },
         mrCancel,
         msg(MessageIcon::Question, "Confirmação", "Dados alterados. Deseja gravar o registro?", mbYesNoCancel,
             mbYes, mbCancel),
         mrCancel},
        {"explicit default button", Portuguese,
         [] { return MessageDlg(QStringLiteral("y"), mtWarning, mbYesNo, 0, mbNo); }, mrNo,
         msg(MessageIcon::Warning, "Aviso", "y", mbYesNo, mbNo, mbNo), mrNo},
        {"default button not offered is ignored", Portuguese,
         [] { return MessageDlg(QStringLiteral("y"), mtInformation, {mbOK}, 0, mbNo); }, mrOk,
         msg(MessageIcon::Information, "Informação", "y", {mbOK}, mbOK, mbOK), mrOk},
        {"abort retry ignore", Portuguese,
         [] { return MessageDlg(QStringLiteral("z"), mtError, mbAbortRetryIgnore); }, mrIgnore,
         msg(MessageIcon::Error, "Erro", "z", mbAbortRetryIgnore, mbRetry, mbIgnore), mrIgnore},
        {"ok cancel", Portuguese, [] { return MessageDlg(QStringLiteral("w"), mtInformation, mbOKCancel); },
         mrCancel, msg(MessageIcon::Information, "Informação", "w", mbOKCancel, mbOK, mbCancel), mrCancel},
        {"MessageBox warning, No as default", Portuguese,
         [] { return Application->MessageBox(QStringLiteral("Cofirma a operação?"), QStringLiteral("Atenção"),
                                             MB_ICONWARNING | MB_YESNO | MB_DEFBUTTON2); },
         IDNO, msg(MessageIcon::Warning, "Atenção", "Cofirma a operação?", mbYesNo, mbNo, mbNo), IDNO},
        {"MessageBox error icon, OK", Portuguese,
         [] { return Application->MessageBox(QStringLiteral("Categoria não cadastrada!"), QStringLiteral("Atenção"),
                                             MB_ICONERROR); },
         IDOK, msg(MessageIcon::Error, "Atenção", "Categoria não cadastrada!", {mbOK}, mbOK, mbOK), IDOK},
        {"MessageBox question, empty caption, no owner", Portuguese,
         [] { return MessageBox(QStringLiteral("Deseja recalcular o DIFAL?"), QString(),
                                MB_ICONQUESTION | MB_YESNO); },
         IDYES, msg(MessageIcon::Question, "", "Deseja recalcular o DIFAL?", mbYesNo, mbYes, mbNo), IDYES},
        {"MessageBox yes no cancel, third default", Portuguese,
         [] { return MessageBox(QStringLiteral("v"), QStringLiteral("c"), MB_YESNOCANCEL | MB_DEFBUTTON3); },
         IDCANCEL, msg(MessageIcon::None, "c", "v", mbYesNoCancel, mbCancel, mbCancel), IDCANCEL},
        {"MessageBox default beyond the buttons", Portuguese,
         [] { return MessageBox(QStringLiteral("v"), QStringLiteral("c"), MB_OKCANCEL | MB_DEFBUTTON3); },
         IDOK, msg(MessageIcon::None, "c", "v", mbOKCancel, mbOK, mbCancel), IDOK},
        {"ShowMessage, application title", Portuguese,
         [] {
             // ShowMessage gives no answer to compare, so the lambda returns mrOk itself to fit
             // std::function<int()>.
             ShowMessage(QStringLiteral("O Pedido digitado não consta no Romaneio a ser Faturado !!!"));
             return mrOk;
         },
         mrOk,
         msg(MessageIcon::None, "Talvo", "O Pedido digitado não consta no Romaneio a ser Faturado !!!", {mbOK}, mbOK,
             mbOK),
         mrOk},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // Must be in place before c.call(), which picks the caption in the active language.
        LanguageScope language(c.language);
        ScriptedAnswerer answerer;
        answerer.answerMessage(c.answer);
        EXPECT_EQ(c.call(), c.result);
        ASSERT_EQ(answerer.messages().size(), 1u);
        EXPECT_EQ(answerer.messages()[0], c.shown);
    }
}

TEST(ScriptedAnswerer, AnswersInOrderAndRecordsEachRequest)
{
    ScriptedAnswerer answerer;
    // std::nullopt stands for a cancelled dialog. Text comes back as scripted, so the spaces
    // around "12" must survive.
    answerer.answerInput(QStringLiteral("  12 "))
        .answerMessage(mrNo)
        .answerInput(std::nullopt)
        .answerInput(std::nullopt)
        .answerFolder(QStringLiteral("/tmp/xml"))
        .answerPrint(PrintChoice{QStringLiteral("Matricial"), 2});

    EXPECT_EQ(InputBox(QStringLiteral("Valor igual a"), QString(), QString()), QStringLiteral("  12 "));
    EXPECT_EQ(MessageDlg(QStringLiteral("q"), mtConfirmation, mbYesNo), mrNo);
    // A cancelled input box gives its default, a cancelled query keeps the value.
    EXPECT_EQ(InputBox(QStringLiteral("Condições Especiais"), QString(), QStringLiteral("5,00%")),
              QStringLiteral("5,00%"));
    // InputQuery reads its starting text from value and writes to it only when accepted; the
    // return value tells the two apart.
    QString value = QStringLiteral("kept");
    EXPECT_FALSE(InputQuery(QStringLiteral("Número"), QStringLiteral("Nota:"), value));
    EXPECT_EQ(value, QStringLiteral("kept"));

    FolderDialog siSelecionaPasta;
    siSelecionaPasta.setCaption(QStringLiteral("Selecione a pasta"));
    ASSERT_TRUE(siSelecionaPasta.Execute());
    EXPECT_EQ(siSelecionaPasta.Directory(), QStringLiteral("/tmp/xml"));

    PrintDialog PrintDialog1;
    ASSERT_TRUE(PrintDialog1.Execute());
    EXPECT_EQ(PrintDialog1.PrinterName(), QStringLiteral("Matricial"));
    EXPECT_EQ(PrintDialog1.Copies(), 2);
    // An accepted print dialog also changes the current printer for the whole program, beyond the
    // dialog object.
    EXPECT_EQ(currentPrinterName(), QStringLiteral("Matricial"));

    // The third field is the text the box opened with: the default for InputBox, the caller's
    // value for InputQuery. Cancelled boxes are recorded too.
    const std::vector<InputRequest> inputs{
        {QStringLiteral("Valor igual a"), QString(), QString()},
        {QStringLiteral("Condições Especiais"), QString(), QStringLiteral("5,00%")},
        {QStringLiteral("Número"), QStringLiteral("Nota:"), QStringLiteral("kept")},
    };
    EXPECT_EQ(answerer.inputs(), inputs);
    EXPECT_EQ(answerer.messages().size(), 1u);
    const std::vector<FolderRequest> folders{{QStringLiteral("Selecione a pasta"), {}, {}}};
    EXPECT_EQ(answerer.folders(), folders);
    ASSERT_EQ(answerer.prints().size(), 1u);
    EXPECT_EQ(answerer.pendingSteps(), 0u);
}

TEST(ScriptedAnswerer, CancelledPrinterChoiceKeepsTheCurrentPrinter)
{
    // Set here because the current printer outlives a test; an earlier one may have left another
    // name. The dialog then offers this printer with 1 copy.
    setCurrentPrinterName(QStringLiteral("Laser"));
    ScriptedAnswerer answerer;
    answerer.answerPrint(std::nullopt);
    PrintDialog PrintDialog1;
    EXPECT_FALSE(PrintDialog1.Execute());
    EXPECT_EQ(currentPrinterName(), QStringLiteral("Laser"));
    const std::vector<PrintRequest> asked{{QStringLiteral("Laser"), 1}};
    EXPECT_EQ(answerer.prints(), asked);
}

TEST(ScriptedAnswerer, FilePickerGetsFilterAndDefaultExtension)
{
    struct Case {
        const char* chosen; // nullptr: cancelled
        bool ok;
        const char* fileName;
    };
    // The default extension "xlsx" is added only to a name without one: "/tmp/relatorio" gains it,
    // "/tmp/relatorio.pdf" stays. A cancelled picker leaves the initial "inicial" as it was,
    // without an extension.
    const Case cases[] = {
        {"/tmp/relatorio", true, "/tmp/relatorio.xlsx"},
        {"/tmp/relatorio.pdf", true, "/tmp/relatorio.pdf"},
        {nullptr, false, "inicial"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.chosen ? c.chosen : "cancel");
        ScriptedAnswerer answerer;
        // The optional is spelled out because QString and std::nullopt have no common type for the
        // conditional operator.
        answerer.answerFile(c.chosen ? std::optional<QString>(QString::fromUtf8(c.chosen)) : std::nullopt);
        FileDialog SaveDialog1(FileRequest::Save);
        SaveDialog1.setFilter(QStringLiteral("Excel|*.xlsx|PDF|*.pdf"));
        SaveDialog1.setDefaultExt(QStringLiteral("xlsx"));
        SaveDialog1.setInitialDir(QStringLiteral("/tmp"));
        SaveDialog1.setFileName(QStringLiteral("inicial"));
        EXPECT_EQ(SaveDialog1.Execute(), c.ok);
        EXPECT_EQ(SaveDialog1.FileName(), QString::fromUtf8(c.fileName));
        ASSERT_EQ(answerer.files().size(), 1u);
        const FileRequest& asked = answerer.files()[0];
        EXPECT_EQ(asked.kind, FileRequest::Save);
        // The request keeps the filter in its "label|pattern" form, and the file name without the
        // default extension, which applies to the chosen name.
        EXPECT_EQ(asked.filter, QStringLiteral("Excel|*.xlsx|PDF|*.pdf"));
        EXPECT_EQ(asked.initialDir, QStringLiteral("/tmp"));
        EXPECT_EQ(asked.fileName, QStringLiteral("inicial"));
    }
}

TEST(FileFilters, BusinessFiltersBecomeQtFilters)
{
    // Label and pattern alternate between the bars. Pairs are joined by ";;", and a ";" inside a
    // pattern becomes a space. The pattern is appended even when the label already shows it, hence
    // "Texto (*.txt) (*.txt)".
    const std::pair<const char*, const char*> cases[] = {
        {"Excel|*.xlsx", "Excel (*.xlsx)"},
        {"Texto (*.txt)|*.txt|Todos|*.*", "Texto (*.txt) (*.txt);;Todos (*.*)"},
        {"Imagens|*.bmp;*.jpg", "Imagens (*.bmp *.jpg)"},
        {"", ""},
    };
    for (const auto& [vcl, qt] : cases)
        EXPECT_EQ(qtFileFilter(QString::fromUtf8(vcl)), QString::fromUtf8(qt)) << vcl;
    // The extension may come with or without its dot; ".txt" does not lead to "a..txt". An empty
    // one adds nothing.
    EXPECT_EQ(withDefaultExtension(QStringLiteral("a"), QStringLiteral(".txt")), QStringLiteral("a.txt"));
    EXPECT_EQ(withDefaultExtension(QStringLiteral("a.csv"), QStringLiteral("txt")), QStringLiteral("a.csv"));
    EXPECT_EQ(withDefaultExtension(QStringLiteral("a"), QString()), QStringLiteral("a"));
}

TEST(ScriptedAnswerer, FailsTheTestOnAnUnscriptedDialog)
{
    // The macro accepts exactly one failure, so the checks inside the block must pass as well. In
    // the expected text the brackets mark the default button.
    EXPECT_NONFATAL_FAILURE(
        {
            ScriptedAnswerer answerer;
            // With no answer the box gets its escape button: No.
            EXPECT_EQ(MessageDlg(QStringLiteral("Sem resposta"), mtConfirmation, mbYesNo), mrNo);
        },
        "no scripted answer for question box \"Confirmação\": \"Sem resposta\" ([Yes] No)");
    // A step of the wrong kind is reported but not consumed. If it were, the input box would find
    // the queue empty and cause a second failure.
    EXPECT_NONFATAL_FAILURE(
        {
            ScriptedAnswerer answerer;
            answerer.answerInput(QStringLiteral("x"));
            MessageDlg(QStringLiteral("m"), mtWarning, {mbOK});
            // The input step is still there for the input box that follows.
            EXPECT_EQ(InputBox(QStringLiteral("c"), QString(), QString()), QStringLiteral("x"));
        },
        "next scripted answer: input box; but the code showed warning box");
    // mrYes is 6, and the box offers only OK. The answer is refused and the box returns mrOk, yet
    // the step counts as used; left in the queue, it would be reported again at the end of the
    // block.
    EXPECT_NONFATAL_FAILURE(
        {
            ScriptedAnswerer answerer;
            answerer.answerMessage(mrYes);
            EXPECT_EQ(MessageDlg(QStringLiteral("m"), mtInformation, {mbOK}), mrOk);
        },
        "answer 6 is not one of the buttons");
    // No dialog is shown here. The failure comes when the answerer goes out of scope, so it has to
    // be created inside the block for the macro to catch it. Both leftovers are named in a single
    // failure.
    EXPECT_NONFATAL_FAILURE(
        {
            ScriptedAnswerer answerer;
            answerer.answerMessage(mrYes).answerFile(std::nullopt);
        },
        "2 scripted answer(s) never asked for: message box, file picker");
}

TEST(ScriptedAnswerer, PutsThePreviousBackEndBack)
{
    // The inner answerer takes over until its block ends, then the outer one answers again with
    // its queue untouched. Its count of 1 shows that the inner message was not recorded here.
    // Answerers must therefore end in the reverse order of their creation, which block scope
    // ensures.
    ScriptedAnswerer outer;
    outer.answerMessage(mrOk);
    {
        ScriptedAnswerer inner;
        inner.answerMessage(mrNo);
        EXPECT_EQ(MessageDlg(QStringLiteral("inner"), mtConfirmation, mbYesNo), mrNo);
    }
    EXPECT_EQ(MessageDlg(QStringLiteral("outer"), mtInformation, {mbOK}), mrOk);
    EXPECT_EQ(outer.messages().size(), 1u);
}
