#include "platform/ui/Form.h"
#include "platform/ui/Guard.h"
#include "platform/ui/Keys.h"

#include <QApplication>
#include <QKeyEvent>
#include <QLineEdit>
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
