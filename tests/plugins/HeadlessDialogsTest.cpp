// The host's dialogs when nobody is there: questions answered safely unless scripted.
#include "host/HeadlessDialogs.h"
#include "platform/ui/Dialogs.h"

#include <gtest/gtest.h>

using namespace talvo;

namespace {

// Puts questions to the dialogs without opening a window and checks the button code returned and
// the lines logged. A scripted answer is used first, one for each question; without a usable one
// the reply is the choice that changes nothing, whatever default pergunta() has set.
ui::Message pergunta(ui::MsgDlgButtons botoes, ui::MsgDlgBtn padrao)
{
    ui::Message m = ui::dialogMessage("Deseja excluir registro?", ui::mtConfirmation, botoes);
    m.defaultButton = padrao;
    return m;
}

} // namespace

TEST(HeadlessDialogs, QuestionsGetTheSafeAnswerWhateverTheirDefault)
{
    QStringList log;
    host::HeadlessDialogs dialogos([&](const QString& l) { log << l; });
    struct Caso {
        ui::MsgDlgButtons botoes;
        ui::MsgDlgBtn padrao;
        int esperado;
    };
    // Cancel goes before No when both are offered, and OK is returned only where it is the sole
    // button.
    const Caso casos[] = {
        {ui::mbYesNo, ui::mbYes, ui::mrNo},
        {ui::mbYesNoCancel, ui::mbYes, ui::mrCancel},
        {ui::mbOKCancel, ui::mbOK, ui::mrCancel},
        {ui::mbAbortRetryIgnore, ui::mbRetry, ui::mrAbort},
        {{ui::mbOK}, ui::mbOK, ui::mrOk},
    };
    for (const Caso& c : casos)
        EXPECT_EQ(dialogos.message(pergunta(c.botoes, c.padrao)), c.esperado) << c.esperado;
    // One line is logged for each of the five questions.
    ASSERT_EQ(log.size(), 5);
    EXPECT_TRUE(log[0].startsWith("message: ")) << log[0].toStdString();
}

TEST(HeadlessDialogs, ScriptedAnswersGoToTheNextQuestionsInOrder)
{
    QStringList log;
    host::HeadlessDialogs dialogos([&](const QString& l) { log << l; });
    // Case does not matter, and an answer that does not fit is used up rather than kept: ok is
    // spent on the second question, so YES reaches the third.
    dialogos.scriptAnswers({"yes", "ok", "YES"});
    EXPECT_EQ(dialogos.message(pergunta(ui::mbYesNo, ui::mbNo)), ui::mrYes);
    // Not a button of this question: the safe answer, and the log says so.
    EXPECT_EQ(dialogos.message(pergunta(ui::mbYesNo, ui::mbYes)), ui::mrNo);
    EXPECT_TRUE(log.contains("scripted answer ok is not a button of this message"));
    EXPECT_EQ(dialogos.message(pergunta(ui::mbYesNoCancel, ui::mbNo)), ui::mrYes);
    EXPECT_EQ(dialogos.message(pergunta(ui::mbYesNo, ui::mbYes)), ui::mrNo) << "the script is used up";
}
