/*
 * Checks how a modal window starts, is answered and ends. The ModalRun tests queue steps in a
 * ScriptedAnswerer and call ShowModal, which hands the open window to the next step and returns
 * the result that step led to. TF_Parametro is the window under test; its close handler can raise
 * a message box, which takes its answer from the same script. The QtDialogs tests switch to Qt's
 * back end and use zero-delay timers to act from inside the modal loop.
 */
#include "platform/ui/DialogBackend.h"
#include "platform/ui/Form.h"
#include "platform/ui/testing/ScriptedAnswerer.h"

#include <QAbstractButton>
#include <QApplication>
#include <QCloseEvent>
#include <QKeyEvent>
#include <QLineEdit>
#include <QMessageBox>
#include <QPushButton>
#include <QTimer>

#include <gtest/gtest-spi.h>
#include <gtest/gtest.h>

using namespace talvo::ui;
using talvo::ui::testing::ScriptedAnswerer;

namespace {

// A small parameter dialog: a value, OK and Cancel, and the editor's close question
// while the value differs from what it was opened with.
class TF_Parametro : public Form {
public:
    // The member initialisers below run before this body, so the widgets exist when they are named
    // and wired. They are children of the form, which deletes them.
    TF_Parametro()
    {
        setObjectName(QStringLiteral("F_Parametro"));
        Edit_Valor->setObjectName(QStringLiteral("Edit_Valor"));
        B_OK->setObjectName(QStringLiteral("B_OK"));
        B_Cancela->setObjectName(QStringLiteral("B_Cancela"));
        B_Detalhe->setObjectName(QStringLiteral("B_Detalhe"));
        setButtonModalResult(*B_OK, mrOk);
        setButtonModalResult(*B_Cancela, mrCancel);
        // Runs a second form of the same class inside the click. The click returns only when that
        // nested run has ended, so detalheResult is set by the time the caller goes on.
        connect(B_Detalhe, &QPushButton::clicked, this, [this] {
            TF_Parametro detalhe;
            detalheResult = detalhe.ShowModal();
        });
    }

    QLineEdit* Edit_Valor = new QLineEdit(this);
    QPushButton* B_OK = new QPushButton(QStringLiteral("&OK"), this);
    QPushButton* B_Cancela = new QPushButton(QStringLiteral("&Cancela"), this);
    QPushButton* B_Detalhe = new QPushButton(QStringLiteral("&Detalhe"), this);
    QString valorInicial;
    int detalheResult = -1;
    int shows = 0;

protected:
    void showEvent(QShowEvent* event) override
    {
        ++shows;
        Form::showEvent(event);
    }
    // Asks only while the text differs from valorInicial. Yes and No both make the two equal
    // again, Yes by taking over the text and No by restoring it, so a later close passes without a
    // question. Any other answer ignores the event and returns before the base class sees it,
    // which keeps the window open.
    void closeEvent(QCloseEvent* event) override
    {
        if (Edit_Valor->text() != valorInicial) {
            switch (MessageDlg(QStringLiteral("Dados alterados. Deseja gravar o registro?"), mtConfirmation,
                               mbYesNoCancel)) {
            case mrYes:
                valorInicial = Edit_Valor->text();
                break;
            case mrNo:
                Edit_Valor->setText(valorInicial);
                break;
            default:
                event->ignore();
                return;
            }
        }
        Form::closeEvent(event);
    }
};

} // namespace

TEST(ModalRun, ScriptedStepFillsTheWindowAndChoosesTheResult)
{
    struct Case {
        const char* name;
        std::function<void(TF_Parametro&)> step;
        int result;
    };
    const Case cases[] = {
        {"OK button", [](TF_Parametro& w) { w.B_OK->click(); }, mrOk},
        {"Cancel button", [](TF_Parametro& w) { w.B_Cancela->click(); }, mrCancel},
        {"Close", [](TF_Parametro& w) { w.Close(); }, mrCancel},
        {"window closed", [](TF_Parametro& w) { w.close(); }, mrCancel},
        {"modal result set directly", [](TF_Parametro& w) { w.setModalResult(mrYes); }, mrYes},
        {"Esc is the window's own business",
         [](TF_Parametro& w) {
             // sendEvent delivers the key before it returns, so the next line already sees its
             // effect: the window stays open, and OK is still needed to end the run.
             QKeyEvent esc(QEvent::KeyPress, Qt::Key_Escape, Qt::NoModifier);
             QCoreApplication::sendEvent(&w, &esc);
             EXPECT_TRUE(w.isVisible());
             w.B_OK->click();
         },
         mrOk},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        ScriptedAnswerer answerer;
        TF_Parametro window;
        answerer.driveModal<TF_Parametro>([&](TF_Parametro& w) {
            EXPECT_TRUE(w.isVisible());
            EXPECT_TRUE(w.inModalRun());
            // Text and valorInicial get the same value so that no close question comes up; the
            // script holds no answer for one.
            w.Edit_Valor->setText(QStringLiteral("42"));
            w.valorInicial = QStringLiteral("42");
            c.step(w);
        });
        EXPECT_EQ(window.ShowModal(), c.result);
        EXPECT_EQ(window.ModalResult(), c.result);
        EXPECT_FALSE(window.isVisible());
        EXPECT_FALSE(window.inModalRun());
        EXPECT_EQ(window.shows, 1);
        EXPECT_EQ(window.Edit_Valor->text(), QStringLiteral("42"));
        EXPECT_EQ(answerer.modalWindows(), std::vector<QString>{QStringLiteral("talvo::ui::Form/F_Parametro")});
        EXPECT_TRUE(answerer.messages().empty());
    }
}

TEST(ModalRun, RefusedCloseKeepsTheWindowOpenUntilAnswered)
{
    ScriptedAnswerer answerer;
    TF_Parametro window;
    // "novo" differs from the empty valorInicial, so each OK click raises the close question. The
    // first answer, mrCancel, refuses the close and leaves the result at mrNone. The second, mrNo,
    // restores the empty text and lets the window close with mrOk. Both answers are used up while
    // the modal step is still running.
    answerer.driveModal<TF_Parametro>([&](TF_Parametro& w) {
                w.Edit_Valor->setText(QStringLiteral("novo"));
                w.B_OK->click();
                // Cancel to the close question: still open, no result.
                EXPECT_TRUE(w.isVisible());
                EXPECT_EQ(w.ModalResult(), mrNone);
                w.B_OK->click();
            })
        .answerMessage(mrCancel)
        .answerMessage(mrNo);
    EXPECT_EQ(window.ShowModal(), mrOk);
    EXPECT_EQ(window.Edit_Valor->text(), QString()); // No discarded the change
    ASSERT_EQ(answerer.messages().size(), 2u);
    EXPECT_EQ(answerer.messages()[1].text, QStringLiteral("Dados alterados. Deseja gravar o registro?"));
    EXPECT_EQ(answerer.messages()[1].buttons, mbYesNoCancel);
}

TEST(ModalRun, NestedModalWindowTakesTheNextStep)
{
    ScriptedAnswerer answerer;
    TF_Parametro window;
    answerer
        .driveModal<TF_Parametro>([&](TF_Parametro& w) {
            // The nested ShowModal takes the second step before this click returns. Its mrOk stays
            // in detalheResult and does not end the outer run, which gets its own mrCancel.
            w.B_Detalhe->click();
            EXPECT_EQ(w.detalheResult, mrOk);
            w.B_Cancela->click();
        })
        .driveModal<TF_Parametro>([&](TF_Parametro& detalhe) {
            EXPECT_NE(&detalhe, &window);
            detalhe.B_OK->click();
        });
    EXPECT_EQ(window.ShowModal(), mrCancel);
    EXPECT_EQ(answerer.modalWindows().size(), 2u);
}

TEST(ModalRun, WindowLeftOpenOrUnscriptedFailsTheTest)
{
    TF_Parametro window;
    // The macro wants exactly one failure, so the EXPECT_EQ inside must hold: a window left open,
    // or one with no step at all, still ends with mrCancel.
    EXPECT_NONFATAL_FAILURE(
        {
            ScriptedAnswerer answerer;
            answerer.driveModal<TF_Parametro>([](TF_Parametro& w) { w.Edit_Valor->setText(QStringLiteral("x")); });
            EXPECT_EQ(window.ShowModal(), mrCancel);
        },
        "was left open by its scripted step");
    EXPECT_FALSE(window.isVisible());
    EXPECT_NONFATAL_FAILURE(
        {
            ScriptedAnswerer answerer;
            EXPECT_EQ(window.ShowModal(), mrCancel);
        },
        "no scripted answer for modal window talvo::ui::Form/F_Parametro");
    EXPECT_NONFATAL_FAILURE(
        {
            ScriptedAnswerer answerer;
            answerer.driveModal<QPushButton>([](QPushButton&) {});
            window.ShowModal();
        },
        "is not a");
}

TEST(ModalRun, SettingTheResultOutsideAModalRunOnlyStoresIt)
{
    TF_Parametro window;
    window.show();
    // Within a run the same call ends it, as the "modal result set directly" case shows.
    window.setModalResult(mrOk);
    EXPECT_TRUE(window.isVisible());
    EXPECT_EQ(window.ModalResult(), mrOk);
}

// The Qt back end, driven through its own event loop.
class QtDialogs : public ::testing::Test {
protected:
    // The test program installs a back end that refuses every dialog; these tests want Qt's.
    void SetUp() override { previous_ = installDialogBackend(nullptr); }
    void TearDown() override { installDialogBackend(previous_); }

private:
    DialogBackend* previous_ = nullptr;
};

TEST_F(QtDialogs, ModalWindowEndsWithItsResult)
{
    TF_Parametro window;
    // Queued before ShowModal blocks and run by the loop it starts. A click placed after ShowModal
    // would come too late, as the call waits for a result.
    QTimer::singleShot(0, &window, [&] { window.B_OK->click(); });
    EXPECT_EQ(window.ShowModal(), mrOk);
    EXPECT_FALSE(window.isVisible());
}

TEST_F(QtDialogs, PlainWidgetRunsUntilHidden)
{
    QWidget window;
    QTimer::singleShot(0, &window, [&] {
        EXPECT_EQ(QApplication::activeModalWidget(), &window);
        window.hide();
    });
    // A plain widget has no modal result, so hiding it is what ends the run. The window must also
    // come back non-modal.
    runModal(window);
    EXPECT_FALSE(window.isVisible());
    EXPECT_EQ(window.windowModality(), Qt::NonModal);
}

TEST_F(QtDialogs, MessageBoxShowsTranslatedButtonsAndAnswersTheClickedOne)
{
    QStringList texts;
    QString defaultText;
    QTimer::singleShot(0, [&] {
        auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
        if (!box) {
            ADD_FAILURE() << "no message box shown";
            return;
        }
        // Texts and default button are read before the click, because answering ends the box.
        for (QAbstractButton* b : box->buttons())
            texts << b->text();
        defaultText = box->defaultButton() ? box->defaultButton()->text() : QString();
        for (QAbstractButton* b : box->buttons())
            if (b->text() == QStringLiteral("&Não"))
                b->click();
    });
    EXPECT_EQ(MessageDlg(QStringLiteral("Deseja excluir registro?"), mtConfirmation, mbYesNo, 0, mbNo), mrNo);
    texts.sort();
    EXPECT_EQ(texts, (QStringList{QStringLiteral("&Não"), QStringLiteral("&Sim")}));
    EXPECT_EQ(defaultText, QStringLiteral("&Não"));
}
