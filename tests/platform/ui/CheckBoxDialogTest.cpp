/*
 * Drives a message box that carries a check box and checks what comes back and what was shown. The
 * answer is the returned button, while the box's state travels through a bool reference that sets
 * it at the start and holds the user's choice at the end. Each answer is queued in a
 * ScriptedAnswerer before the question is asked, and the same object then tells which messages and
 * boxes appeared.
 */
#include "platform/ui/CheckBoxDialog.h"
#include "platform/ui/testing/ScriptedAnswerer.h"

#include <gtest/gtest.h>

using namespace talvo::ui;
using talvo::ui::testing::ScriptedAnswerer;

namespace {

// Compared character by character below, so the two spaces and the \r must reach the box
// unchanged.
const QString pergunta = QStringLiteral("Carta Frete  Nº [12, 13] já impressa.\rDeseja reimprimir?");

// The reprint question: the answer and the state the user left the box in.
int reimprime(bool& rascunho)
{
    return MessageDlgCheck(pergunta, mtConfirmation, mbYesNo, QStringLiteral("Modo Rascunho."), rascunho,
                           QStringLiteral("Reimpressão de Carta frete"));
}

TEST(MessageWithCheckBox, AnswersAndLeavesTheBoxAsTheUserSetIt)
{
    struct Case {
        const char* name;
        std::function<void(ScriptedAnswerer&)> script;
        int result;
        bool rascunho;
    };
    const Case cases[] = {
        {"Yes with the box cleared", [](ScriptedAnswerer& a) { a.answerMessage(mrYes, false); }, mrYes, false},
        {"Yes with the box kept", [](ScriptedAnswerer& a) { a.answerMessage(mrYes, true); }, mrYes, true},
        {"No, box untouched", [](ScriptedAnswerer& a) { a.answerMessage(mrNo); }, mrNo, true},
    };
    for (const Case& c : cases) {
        ScriptedAnswerer respostas;
        c.script(respostas);
        // Starts ticked in each case: the first row proves that clearing it is written back, the
        // last that an untouched box keeps its state.
        bool rascunho = true;
        EXPECT_EQ(reimprime(rascunho), c.result) << c.name;
        EXPECT_EQ(rascunho, c.rascunho) << c.name;
        ASSERT_EQ(respostas.messages().size(), 1u) << c.name;
        EXPECT_EQ(respostas.messages()[0],
                  (Message{MessageIcon::Question, "Reimpressão de Carta frete", pergunta, mbYesNo, mbYes, mbNo}))
            << c.name;
        // Records the box as it was first shown, hence true even where the script clears it.
        ASSERT_EQ(respostas.checkBoxes().size(), 1u) << c.name;
        EXPECT_EQ(respostas.checkBoxes()[0], (CheckBoxRequest{"Modo Rascunho.", true})) << c.name;
    }
}

TEST(MessageWithCheckBox, WithoutACaptionTheTypeGivesIt)
{
    ScriptedAnswerer respostas;
    respostas.answerMessage(mrOk, true);
    bool marcado = false;
    EXPECT_EQ(MessageDlgCheck(QStringLiteral("Arquivo gerado."), mtWarning, {mbOK}, QStringLiteral("Abrir pasta"),
                              marcado),
              mrOk);
    EXPECT_TRUE(marcado);
    EXPECT_EQ(respostas.messages()[0].describe(), "warning box \"Aviso\": \"Arquivo gerado.\" ([OK])");
}

} // namespace
