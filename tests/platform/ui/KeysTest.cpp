#include "platform/ui/Form.h"
#include "platform/ui/Guard.h"
#include "platform/ui/Keys.h"
#include "platform/ui/Dialogs.h"
#include "platform/ui/Language.h"
#include "platform/ui/Library.h"
#include "platform/ui/testing/ScriptedAnswerer.h"

#include <QApplication>
#include <QDateEdit>
#include <QKeyEvent>
#include <QLineEdit>
#include <QTest>
#include <QVBoxLayout>

#include <gtest/gtest.h>

#include <stdexcept>

using namespace talvo::ui;

namespace {

// A window with one edit whose key handlers, and the window's, write what they see.
class KeyWindow : public Form {
public:
    KeyWindow()
    {
        setObjectName(QStringLiteral("F_Teclas"));
        auto* column = new QVBoxLayout(this);
        Edit1->setObjectName(QStringLiteral("Edit1"));
        Edit2->setObjectName(QStringLiteral("Edit2"));
        column->addWidget(Edit1);
        column->addWidget(Edit2);
        attachKeyEvents(*Edit1, edit1Events);
        SetKeyPreview(true);
        OnKeyDown = [this](QObject* s, Word& k, TShiftState sh) {
            log << QStringLiteral("FormKeyDown %1%2").arg(k).arg(sh.Contains(ssCtrl) ? "+ctrl" : "");
            if (k == formConsumes)
                k = 0;
        };
        edit1Events.OnKeyDown = [this](QObject* s, Word& k, TShiftState) {
            log << QStringLiteral("%1KeyDown %2").arg(s->objectName()).arg(k);
            if (k == editConsumes)
                k = 0;
        };
        edit1Events.OnKeyPress = [this](QObject* s, QChar& k) {
            log << QStringLiteral("%1KeyPress %2").arg(s->objectName()).arg(k.unicode());
            if (k == u'x')
                k = QChar();
            else if (k == u'a')
                k = u'A';
        };
        edit1Events.OnKeyUp = [this](QObject* s, Word& k, TShiftState) {
            log << QStringLiteral("%1KeyUp %2").arg(s->objectName()).arg(k);
        };
        resize(200, 80);
    }

    QLineEdit* Edit1 = new QLineEdit(this);
    QLineEdit* Edit2 = new QLineEdit(this);
    KeyEvents edit1Events;
    QStringList log;
    Word formConsumes = 0;
    Word editConsumes = 0;
};

// An application-wide key filter installed after the dispatcher, as a window's own
// key-press preview is: it must still see the key after the key-down handlers.
class LatePreview : public QObject {
public:
    explicit LatePreview(QStringList& log) : log_(log) { qApp->installEventFilter(this); }
    ~LatePreview() override { qApp->removeEventFilter(this); }
    bool eventFilter(QObject* watched, QEvent* e) override
    {
        if (e->type() == QEvent::KeyPress && watched->isWidgetType()
            && watched == static_cast<QWidget*>(watched)->window()->focusWidget())
            log_ << QStringLiteral("Preview %1").arg(static_cast<QKeyEvent*>(e)->key() == Qt::Key_F3 ? "F3" : "key");
        return false;
    }

private:
    QStringList& log_;
};

TEST(Keys, QtKeysBecomeVirtualKeyCodesAndCharacters)
{
    struct Case {
        int qtKey;
        Qt::KeyboardModifiers mods;
        QString text;
        Word vk;
        QChar ch;
        TShiftState shift;
    };
    const Case cases[] = {
        {Qt::Key_F3, Qt::NoModifier, {}, 114, QChar(), {}},
        {Qt::Key_F9, Qt::NoModifier, {}, VK_F9, QChar(), {}},
        {Qt::Key_Return, Qt::NoModifier, "\r", VK_RETURN, QChar(u'\r'), {}},
        {Qt::Key_Enter, Qt::KeypadModifier, "\r", VK_RETURN, QChar(u'\r'), {}},
        {Qt::Key_Return, Qt::ControlModifier, {}, VK_RETURN, QChar(u'\r'), {ssCtrl}},
        {Qt::Key_Escape, Qt::NoModifier, "\x1b", VK_ESCAPE, QChar(0x1b), {}},
        {Qt::Key_A, Qt::NoModifier, "a", 65, QChar(u'a'), {}},
        {Qt::Key_A, Qt::ShiftModifier, "A", 65, QChar(u'A'), {ssShift}},
        {Qt::Key_S, Qt::ControlModifier, "\x13", 83, QChar(0x13), {ssCtrl}},
        {Qt::Key_5, Qt::NoModifier, "5", 53, QChar(u'5'), {}},
        {Qt::Key_5, Qt::KeypadModifier, "5", 101, QChar(u'5'), {}},
        {Qt::Key_Delete, Qt::NoModifier, {}, VK_DELETE, QChar(), {}},
        {Qt::Key_Down, Qt::AltModifier, {}, VK_DOWN, QChar(), {ssAlt}},
        {Qt::Key_Backspace, Qt::NoModifier, "\b", VK_BACK, QChar(0x08), {}},
    };
    for (const Case& c : cases) {
        const QKeyEvent e(QEvent::KeyPress, c.qtKey, c.mods, c.text);
        EXPECT_EQ(virtualKey(e), c.vk) << c.qtKey;
        EXPECT_EQ(keyChar(e), c.ch) << c.qtKey;
        EXPECT_EQ(shiftState(e), c.shift) << c.qtKey;
    }
}

TEST(Keys, WindowThenControlKeyDownThenKeyPressThenTheControl)
{
    KeyWindow w;
    w.show();
    QStringList late;
    LatePreview preview(late);
    w.hide();
    w.show(); // a shown window puts the dispatcher back in front

    EXPECT_FALSE(sendKey(*w.Edit1, VK_F3)) << "nobody used F3";
    EXPECT_EQ(w.log.join(" | "), "FormKeyDown 114 | Edit1KeyDown 114 | Edit1KeyUp 114");
    EXPECT_EQ(late.join(" | "), "Preview F3");

    w.log.clear();
    sendKey(*w.Edit1, 'B');
    EXPECT_EQ(w.log.join(" | "), "FormKeyDown 66 | Edit1KeyDown 66 | Edit1KeyPress 98 | Edit1KeyUp 66");
    EXPECT_EQ(w.Edit1->text(), "b");

    w.log.clear();
    sendKey(*w.Edit1, VK_RETURN, {ssCtrl});
    EXPECT_EQ(w.log.first(), "FormKeyDown 13+ctrl");
}

TEST(Keys, HandlersConsumeOrChangeKeys)
{
    KeyWindow w;
    w.show();

    // The window consumes F3: the control never sees it.
    w.formConsumes = VK_F3;
    EXPECT_TRUE(sendKey(w, "Edit1", VK_F3));
    EXPECT_EQ(w.log.join(" | "), "FormKeyDown 114 | Edit1KeyUp 114") << "the key up is a key of its own";

    // The control consumes Delete: the edit keeps its text.
    w.log.clear();
    w.Edit1->setText("abc");
    w.Edit1->setCursorPosition(0);
    w.editConsumes = VK_DELETE;
    EXPECT_TRUE(sendKey(*w.Edit1, VK_DELETE));
    EXPECT_EQ(w.Edit1->text(), "abc");

    // A consumed key down of a character key still types it, as the character message did.
    w.Edit1->clear();
    w.editConsumes = 'C';
    sendKey(*w.Edit1, 'C');
    EXPECT_EQ(w.Edit1->text(), "c");

    // The key-press handler swallows "x" and turns "a" into "A".
    w.Edit1->clear();
    typeText(*w.Edit1, "xaxb");
    EXPECT_EQ(w.Edit1->text(), "Ab");

    // Without key preview the window's handler stays out.
    w.log.clear();
    w.SetKeyPreview(false);
    sendKey(*w.Edit1, VK_F3);
    EXPECT_EQ(w.log.join(" | "), "Edit1KeyDown 114 | Edit1KeyUp 114");

    // A control without handlers: only the window previews.
    w.SetKeyPreview(true);
    w.log.clear();
    w.formConsumes = 0;
    sendKey(*w.Edit2, VK_F9);
    EXPECT_EQ(w.log.join(" | "), "FormKeyDown 120");
}

TEST(Keys, AFailingHandlerConsumesTheKeyAndReportsTheError)
{
    KeyWindow w;
    w.show();
    QStringList errors;
    const ExceptionHandler previous = setExceptionHandler([&](std::exception_ptr e) {
        try {
            std::rethrow_exception(e);
        } catch (const std::exception& x) {
            errors << x.what();
        }
    });
    w.edit1Events.OnKeyDown = [](QObject*, Word&, TShiftState) { throw std::runtime_error("Campo inválido"); };
    w.Edit1->setText("abc");
    w.Edit1->setCursorPosition(0);
    EXPECT_TRUE(sendKey(*w.Edit1, VK_DELETE));
    setExceptionHandler(previous);
    EXPECT_EQ(errors.join(" | "), "Campo inválido");
    EXPECT_EQ(w.Edit1->text(), "abc");
}

TEST(Keys, SendingToAMissingControlNamesIt)
{
    KeyWindow w;
    try {
        sendKey(w, "Edit9", VK_F3);
        FAIL() << "no error";
    } catch (const std::runtime_error& e) {
        EXPECT_STREQ(e.what(), "no control named Edit9 in F_Teclas");
    }
}

} // namespace

// A date typed into a date box as the clerk types it: Tab into it, then the digits from its
// day on, over the date the box shows. An impossible date is refused with a message in the
// window's language at the digit that makes it so (the message box takes the keys after it),
// and the text typed up to it stays for correction; left so, the box goes back to its date. A
// possible one is the date typed, the day included.
TEST(DateTyping, AnImpossibleDateIsRefusedAndTheTypedTextStays)
{
    struct Case {
        const char* what;
        QDate shown;
        const char* typed;
        int language; // 0: a window of no library, the process's language
        const char* caption;
        const char* message; // nullptr: none
        const char* text;    // the box's text after the typing
        QDate date;          // the box's date once the clerk leaves it
    } cases[] = {
        {"31/02", {2024, 1, 15}, "31022024", 0, "Aviso", "'31/02/2024' não é uma data válida.", "31/0/2024",
         {2024, 1, 15}},
        {"29/02 of a non-leap year", {2024, 1, 15}, "29022023", 0, "Aviso", "'29/02/2023' não é uma data válida.",
         "29/02/202", {2024, 1, 15}},
        {"31/04", {2024, 1, 15}, "31042024", Spanish, "Advertencia", "'31/04/2024' no es una fecha válida.",
         "31/0/2024", {2024, 1, 15}},
        {"00/01", {2024, 1, 15}, "00012024", English, "Warning", "'00/01/2024' is not a valid date.", "0/01/2024",
         {2024, 1, 15}},
        {"29/02 of a leap year", {2024, 1, 15}, "29022024", 0, nullptr, nullptr, "29/02/2024", {2024, 2, 29}},
        {"29/02 of a leap year over a non-leap one", {2025, 3, 10}, "29022024", 0, nullptr, nullptr, "29/02/2024",
         {2024, 2, 29}},
        {"a valid date", {2024, 1, 15}, "15032026", Spanish, nullptr, nullptr, "15/03/2026", {2026, 3, 15}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        talvo::ui::testing::ScriptedAnswerer answers;
        if (c.message)
            answers.answerMessage(mrOk);
        Library library(QStringLiteral("plug-in"));
        Form window;
        if (c.language) {
            library.bind(&window);
            library.language().setActiveLanguage(c.language);
        }
        auto* column = new QVBoxLayout(&window);
        auto* before = new QLineEdit;
        auto* box = new QDateEdit(c.shown);
        box->setDisplayFormat(QStringLiteral("dd/MM/yyyy"));
        column->addWidget(before);
        column->addWidget(box);
        window.show();
        window.activateWindow();
        QApplication::setActiveWindow(&window);
        QApplication::processEvents();
        before->setFocus();
        QTest::keyClick(before, Qt::Key_Tab);
        ASSERT_EQ(QApplication::focusWidget(), box);
        for (const char* digit = c.typed; *digit && answers.messages().empty(); ++digit)
            QTest::keyClick(QApplication::focusWidget(), *digit);
        if (c.message) {
            ASSERT_EQ(answers.messages().size(), 1u);
            const Message& shown = answers.messages()[0];
            EXPECT_EQ(shown.icon, MessageIcon::Warning);
            EXPECT_EQ(shown.caption.toStdString(), c.caption);
            EXPECT_EQ(shown.text.toStdString(), c.message);
            EXPECT_EQ(shown.buttons, MsgDlgButtons{mbOK});
        } else {
            EXPECT_TRUE(answers.messages().empty());
        }
        EXPECT_EQ(box->findChild<QLineEdit*>()->text().toStdString(), c.text);
        before->setFocus();
        EXPECT_EQ(box->date(), c.date);
    }
}
