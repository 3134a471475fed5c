#include "platform/ui/Keys.h"

#include "platform/messages/Messages.h"
#include "platform/ui/Dialogs.h"
#include "platform/ui/Form.h"
#include "platform/ui/Guard.h"
#include "platform/ui/Language.h"
#include "platform/ui/Library.h"

#include <QApplication>
#include <QDate>
#include <QDateTimeEdit>
#include <QKeyEvent>
#include <QLineEdit>
#include <QMouseEvent>
#include <QPointer>
#include <QWidget>

#include <memory>
#include <stdexcept>

namespace talvo::ui {

namespace {

const char* const keyEventsProperty = "talvo_keyEvents";

// Runs the key-press handler of one control, after the window's preview.
class ControlKeyFilter : public QObject {
public:
    ControlKeyFilter(QWidget& control, KeyEvents& events) : QObject(&control), control_(control), events_(events) {}

    bool eventFilter(QObject* watched, QEvent* e) override
    {
        if (e->type() != QEvent::KeyPress || watched != &control_ || redelivering_ || !events_.OnKeyPress)
            return false;
        auto* ke = static_cast<QKeyEvent*>(e);
        const QChar before = keyChar(*ke);
        if (before.isNull())
            return false;
        QChar key = before;
        const bool ran = guarded([&] { events_.OnKeyPress(&control_, key); });
        if (!ran || key.isNull()) {
            e->accept();
            return true;
        }
        if (key == before)
            return false;
        // The handler changed the character: the control gets the new one, and only it.
        const int code = key == QChar(u'\r') ? Qt::Key_Return
            : key == QChar(0x1b)             ? Qt::Key_Escape
            : key == QChar(0x08)             ? Qt::Key_Backspace
                                             : 0;
        QKeyEvent changed(QEvent::KeyPress, code, ke->modifiers(), QString(key));
        redelivering_ = true;
        static_cast<QObject&>(control_).event(&changed);
        redelivering_ = false;
        e->setAccepted(changed.isAccepted());
        return true;
    }

private:
    QWidget& control_;
    KeyEvents& events_;
    bool redelivering_ = false;
};

// The application-wide filter that runs the key-down and key-up handlers, first
// the window's then the control's, before anyone else sees the key.
// A click leaves only a cursor inside a full section of a date box, where a typed digit has
// no room and is refused: the section clicked is selected, so the digits replace it and go
// on into the next ones, as after Tab. An empty box (its special text shown) takes digits
// from its start already.
void selectClickedDateSection(QObject* watched, const QMouseEvent& e)
{
    auto* text = qobject_cast<QLineEdit*>(watched);
    auto* box = text ? qobject_cast<QDateTimeEdit*>(text->parentWidget()) : nullptr;
    if (!box || e.button() != Qt::LeftButton || text->hasSelectedText() || text->text().isEmpty()
        || (!box->specialValueText().isEmpty() && text->text() == box->specialValueText())
        || box->currentSection() == QDateTimeEdit::NoSection)
        return;
    box->setSelectedSection(box->currentSection());
}

// Digits typed into a date box ("dd/MM/yyyy") as the clerk means them. The box itself cuts a
// day its month has no room for (31/02 becomes 29/02) without a word; here the day typed is
// kept, and the digit that makes the date impossible is refused with a message, the text typed
// so far left in the box for correction. A day that fits once the year is typed is given back.
class DateTyping {
public:
    // Before the box takes the digit: false when it is refused (the message told the clerk).
    bool admit(QDateTimeEdit& box, QChar digit)
    {
        if (!isDateBox(box))
            return true;
        if (&box != box_)
            entered(box);
        // An empty box (its special text shown) takes the digits from its day on.
        const bool empty = !box.specialValueText().isEmpty() && box.date() == box.minimumDate();
        if (empty)
            typedDay_ = 0;
        const QDateTimeEdit::Section section = empty ? QDateTimeEdit::DaySection : box.currentSection();
        const QString typed = empty ? QString(digit) : sectionAfter(box, section, digit);
        day_ = typedDay_ ? typedDay_ : box.date().day();
        month_ = box.date().month();
        year_ = box.date().year();
        completes_ = false;
        switch (section) {
        case QDateTimeEdit::DaySection:
            if (!full(typed, 2, u'4'))
                return true;
            day_ = typedDay_ = typed.toInt();
            return day_ > 0 || refuse(box);
        case QDateTimeEdit::MonthSection:
            if (!full(typed, 2, u'2'))
                return true;
            month_ = typed.toInt();
            completes_ = true;
            // The year may still change: only a day no year gives this month is refused now.
            return month_ < 1 || month_ > 12 || day_ <= QDate(2000, month_, 1).daysInMonth() || refuse(box);
        case QDateTimeEdit::YearSection:
            if (typed.size() < 4)
                return true;
            year_ = typed.toInt();
            completes_ = true;
            return QDate::isValid(year_, month_, day_) || refuse(box);
        default:
            return true;
        }
    }

    // After the box took it: the day typed, where the box cut it and the date now allows it.
    void taken(QDateTimeEdit& box)
    {
        if (&box != box_ || !completes_)
            return;
        refused_ = false;
        if (!typedDay_)
            return;
        const QDate meant(box.date().year(), box.date().month(), typedDay_);
        if (meant.isValid() && meant != box.date()) {
            const QDateTimeEdit::Section section = box.currentSection();
            box.setDate(meant);
            box.setCurrentSection(section);
        }
    }

    // A box entered anew starts from what it shows.
    void entered(QDateTimeEdit& box)
    {
        box_ = &box;
        typedDay_ = 0;
        refused_ = false;
        entryDate_ = box.date();
    }

    // Left with a refused date not mended: the box goes back to the date it held, rather than
    // keep what it made of the digits (31/0 becomes 31/12), and nothing the clerk did not mean
    // reaches its field.
    void left(QDateTimeEdit& box)
    {
        if (&box == box_ && refused_)
            box.setDate(entryDate_);
        refused_ = false;
    }

private:
    static bool isDateBox(const QDateTimeEdit& box)
    {
        return box.displayFormat() == QLatin1String("dd/MM/yyyy");
    }

    // The section's text once the digit is in: it replaces a selected or full section, else
    // it goes after what the section holds.
    static QString sectionAfter(const QDateTimeEdit& box, QDateTimeEdit::Section section, QChar digit)
    {
        const QString now = box.sectionText(section);
        const auto* line = box.findChild<QLineEdit*>();
        const bool replaced = (line && line->hasSelectedText()) || now.size() >= (section == QDateTimeEdit::YearSection ? 4 : 2);
        return replaced ? QString(digit) : now + digit;
    }

    // Two digits, or one that no second digit can follow (a day of 4 or more, a month of 2 or more).
    static bool full(const QString& typed, int width, char16_t alone)
    {
        return typed.size() >= width || (typed.size() == 1 && typed[0] >= QChar(alone));
    }

    bool refuse(QDateTimeEdit& box)
    {
        const QString date = QStringLiteral("%1/%2/%3")
                                 .arg(day_, 2, 10, QLatin1Char('0'))
                                 .arg(month_, 2, 10, QLatin1Char('0'))
                                 .arg(year_, 4, 10, QLatin1Char('0'));
        const Library& library = libraryFor(&box);
        const QString text =
            messages::text(messages::Message::NotADate, library.language().activeLanguage()).arg(date);
        refused_ = true;
        showMessage(dialogMessage(library, text, mtWarning, {mbOK}));
        return false;
    }

    QPointer<QDateTimeEdit> box_;
    int typedDay_ = 0;
    int day_ = 0, month_ = 0, year_ = 0;
    bool completes_ = false;
    bool refused_ = false;
    QDate entryDate_;
};

QDateTimeEdit* dateBoxOf(QWidget& w)
{
    if (auto* box = qobject_cast<QDateTimeEdit*>(&w))
        return box;
    return qobject_cast<QDateTimeEdit*>(w.parentWidget());
}

class KeyDispatcher : public QObject {
public:
    explicit KeyDispatcher(QObject* parent) : QObject(parent) {}

    bool lastAccepted = false;

    bool eventFilter(QObject* watched, QEvent* e) override
    {
        if (e->type() == QEvent::MouseButtonRelease) {
            selectClickedDateSection(watched, *static_cast<QMouseEvent*>(e));
            return false;
        }
        // Away to the message box or another window and back, the clerk is still typing the same date.
        if ((e->type() == QEvent::FocusIn || e->type() == QEvent::FocusOut) && watched->isWidgetType()) {
            const Qt::FocusReason reason = static_cast<QFocusEvent*>(e)->reason();
            QDateTimeEdit* box = dateBoxOf(*static_cast<QWidget*>(watched));
            if (box && reason != Qt::ActiveWindowFocusReason && reason != Qt::PopupFocusReason) {
                if (e->type() == QEvent::FocusIn)
                    dates_.entered(*box);
                else
                    dates_.left(*box);
            }
            return false;
        }
        if ((e->type() != QEvent::KeyPress && e->type() != QEvent::KeyRelease) || !watched->isWidgetType())
            return false;
        // Deliveries inside the one being forwarded belong to the same keystroke.
        if (nested_ > 0)
            return false;
        auto* w = static_cast<QWidget*>(watched);
        QWidget* window = w->window();
        QWidget* focus = window->focusWidget();
        // Only the first delivery, not the copies travelling up to the parents.
        if (w != focus && !(w == window && !focus))
            return false;
        auto* ke = static_cast<QKeyEvent*>(e);
        return e->type() == QEvent::KeyPress ? keyDown(*w, *ke) : keyUp(*w, *ke);
    }

private:
    static KeyEvents* ownerEvents(QWidget* w)
    {
        for (QWidget* p = w; p; p = p->isWindow() ? nullptr : p->parentWidget())
            if (KeyEvents* ev = keyEventsOf(*p))
                return ev;
        return nullptr;
    }

    static QWidget* ownerOf(QWidget* w)
    {
        for (QWidget* p = w; p; p = p->isWindow() ? nullptr : p->parentWidget())
            if (keyEventsOf(*p))
                return p;
        return w;
    }

    // Runs the window's and the control's handler of one kind; true when one consumed the key.
    static bool runHandlers(QWidget& w, const QKeyEvent& ke, TKeyEvent Form::*formHandler,
                            TKeyEvent KeyEvents::*controlHandler)
    {
        Word key = virtualKey(ke);
        if (key == 0)
            return false;
        const TShiftState shift = shiftState(ke);
        if (auto* form = qobject_cast<Form*>(w.window()); form && form->KeyPreview() && form->*formHandler) {
            const bool ran = guarded([&] { (form->*formHandler)(form, key, shift); });
            if (!ran || key == 0)
                return true;
        }
        if (KeyEvents* ev = ownerEvents(&w); ev && ev->*controlHandler) {
            QWidget* owner = ownerOf(&w);
            const bool ran = guarded([&] { (ev->*controlHandler)(owner, key, shift); });
            if (!ran || key == 0)
                return true;
        }
        return false;
    }

    bool keyDown(QWidget& w, QKeyEvent& ke)
    {
        const bool consumed = runHandlers(w, ke, &Form::OnKeyDown, &KeyEvents::OnKeyDown);
        const QChar ch = keyChar(ke);
        if (consumed && ch.isNull()) {
            ke.accept();
            lastAccepted = true;
            return true;
        }
        QDateTimeEdit* dateBox = ch.isDigit() ? dateBoxOf(w) : nullptr;
        if (dateBox && !dates_.admit(*dateBox, ch)) {
            ke.accept();
            lastAccepted = true;
            return true;
        }
        // The rest of the delivery (the window's key-press preview, the control's
        // handler, the control) runs inside, so that what it sends again is known
        // as the same keystroke. A consumed key still types its character.
        std::unique_ptr<QKeyEvent> rest(consumed ? new QKeyEvent(QEvent::KeyPress, 0, ke.modifiers(), QString(ch))
                                                 : ke.clone());
        QPointer<QDateTimeEdit> box(dateBox);
        ++nested_;
        QApplication::sendEvent(&w, rest.get());
        --nested_;
        if (box)
            dates_.taken(*box);
        lastAccepted = consumed || rest->isAccepted();
        // Accepted, so that the parents do not get the original as well.
        ke.accept();
        return true;
    }

    bool keyUp(QWidget& w, QKeyEvent& ke)
    {
        if (!runHandlers(w, ke, &Form::OnKeyUp, &KeyEvents::OnKeyUp))
            return false;
        ke.accept();
        return true;
    }

    int nested_ = 0;
    DateTyping dates_;
};

QPointer<KeyDispatcher>& dispatcherSlot()
{
    static QPointer<KeyDispatcher> d;
    return d;
}

KeyDispatcher* dispatcher()
{
    QPointer<KeyDispatcher>& d = dispatcherSlot();
    if (!d && qApp)
        d = new KeyDispatcher(qApp);
    return d;
}

int qtKeyOf(Word vk, bool& keypad)
{
    keypad = false;
    if (vk >= 'A' && vk <= 'Z')
        return Qt::Key_A + (vk - 'A');
    if (vk >= '0' && vk <= '9')
        return Qt::Key_0 + (vk - '0');
    if (vk >= VK_F1 && vk <= VK_F1 + 23)
        return Qt::Key_F1 + (vk - VK_F1);
    if (vk >= VK_NUMPAD0 && vk <= VK_NUMPAD0 + 9) {
        keypad = true;
        return Qt::Key_0 + (vk - VK_NUMPAD0);
    }
    switch (vk) {
    case VK_BACK: return Qt::Key_Backspace;
    case VK_TAB: return Qt::Key_Tab;
    case VK_RETURN: return Qt::Key_Return;
    case VK_SHIFT: return Qt::Key_Shift;
    case VK_CONTROL: return Qt::Key_Control;
    case VK_MENU: return Qt::Key_Alt;
    case VK_PAUSE: return Qt::Key_Pause;
    case VK_CAPITAL: return Qt::Key_CapsLock;
    case VK_ESCAPE: return Qt::Key_Escape;
    case VK_SPACE: return Qt::Key_Space;
    case VK_PRIOR: return Qt::Key_PageUp;
    case VK_NEXT: return Qt::Key_PageDown;
    case VK_END: return Qt::Key_End;
    case VK_HOME: return Qt::Key_Home;
    case VK_LEFT: return Qt::Key_Left;
    case VK_UP: return Qt::Key_Up;
    case VK_RIGHT: return Qt::Key_Right;
    case VK_DOWN: return Qt::Key_Down;
    case VK_INSERT: return Qt::Key_Insert;
    case VK_DELETE: return Qt::Key_Delete;
    case VK_MULTIPLY: keypad = true; return Qt::Key_Asterisk;
    case VK_ADD: keypad = true; return Qt::Key_Plus;
    case VK_SUBTRACT: keypad = true; return Qt::Key_Minus;
    case VK_DECIMAL: keypad = true; return Qt::Key_Comma;
    case VK_DIVIDE: keypad = true; return Qt::Key_Slash;
    default: return 0;
    }
}

QString textOf(Word vk, TShiftState shift)
{
    if (shift.Contains(ssCtrl) || shift.Contains(ssAlt)) {
        if (vk == VK_RETURN)
            return QStringLiteral("\r");
        return {};
    }
    if (vk >= 'A' && vk <= 'Z')
        return QString(QChar(shift.Contains(ssShift) ? vk : vk + 32));
    if (vk >= '0' && vk <= '9')
        return QString(QChar(vk));
    if (vk >= VK_NUMPAD0 && vk <= VK_NUMPAD0 + 9)
        return QString(QChar(u'0' + (vk - VK_NUMPAD0)));
    switch (vk) {
    case VK_BACK: return QStringLiteral("\b");
    case VK_RETURN: return QStringLiteral("\r");
    case VK_ESCAPE: return QString(QChar(0x1b));
    case VK_SPACE: return QStringLiteral(" ");
    case VK_MULTIPLY: return QStringLiteral("*");
    case VK_ADD: return QStringLiteral("+");
    case VK_SUBTRACT: return QStringLiteral("-");
    case VK_DECIMAL: return QStringLiteral(",");
    case VK_DIVIDE: return QStringLiteral("/");
    default: return {};
    }
}

Qt::KeyboardModifiers qtModifiers(TShiftState shift)
{
    Qt::KeyboardModifiers m;
    if (shift.Contains(ssShift))
        m |= Qt::ShiftModifier;
    if (shift.Contains(ssCtrl))
        m |= Qt::ControlModifier;
    if (shift.Contains(ssAlt))
        m |= Qt::AltModifier;
    return m;
}

} // namespace

void attachKeyEvents(QWidget& control, KeyEvents& events)
{
    control.setProperty(keyEventsProperty, QVariant::fromValue(reinterpret_cast<quintptr>(&events)));
    control.installEventFilter(new ControlKeyFilter(control, events));
    if (KeyDispatcher* d = dispatcher())
        qApp->installEventFilter(d);
}

KeyEvents* keyEventsOf(const QWidget& control)
{
    const QVariant v = control.property(keyEventsProperty);
    return v.isValid() ? reinterpret_cast<KeyEvents*>(v.value<quintptr>()) : nullptr;
}

Word virtualKey(const QKeyEvent& e)
{
    const int k = e.key();
    const bool keypad = e.modifiers() & Qt::KeypadModifier;
    if (k >= Qt::Key_A && k <= Qt::Key_Z)
        return Word('A' + (k - Qt::Key_A));
    if (k >= Qt::Key_0 && k <= Qt::Key_9)
        return keypad ? Word(VK_NUMPAD0 + (k - Qt::Key_0)) : Word('0' + (k - Qt::Key_0));
    if (k >= Qt::Key_F1 && k <= Qt::Key_F24)
        return Word(VK_F1 + (k - Qt::Key_F1));
    switch (k) {
    case Qt::Key_Backspace: return VK_BACK;
    case Qt::Key_Tab:
    case Qt::Key_Backtab: return VK_TAB;
    case Qt::Key_Return:
    case Qt::Key_Enter: return VK_RETURN;
    case Qt::Key_Shift: return VK_SHIFT;
    case Qt::Key_Control: return VK_CONTROL;
    case Qt::Key_Alt: return VK_MENU;
    case Qt::Key_Pause: return VK_PAUSE;
    case Qt::Key_CapsLock: return VK_CAPITAL;
    case Qt::Key_Escape: return VK_ESCAPE;
    case Qt::Key_Space: return VK_SPACE;
    case Qt::Key_PageUp: return VK_PRIOR;
    case Qt::Key_PageDown: return VK_NEXT;
    case Qt::Key_End: return VK_END;
    case Qt::Key_Home: return VK_HOME;
    case Qt::Key_Left: return VK_LEFT;
    case Qt::Key_Up: return VK_UP;
    case Qt::Key_Right: return VK_RIGHT;
    case Qt::Key_Down: return VK_DOWN;
    case Qt::Key_Insert: return VK_INSERT;
    case Qt::Key_Delete: return VK_DELETE;
    case Qt::Key_Asterisk: return keypad ? VK_MULTIPLY : Word(0);
    case Qt::Key_Plus: return keypad ? VK_ADD : Word(187);
    case Qt::Key_Minus: return keypad ? VK_SUBTRACT : Word(189);
    case Qt::Key_Comma: return keypad ? VK_DECIMAL : Word(188);
    case Qt::Key_Period: return keypad ? VK_DECIMAL : Word(190);
    case Qt::Key_Slash: return keypad ? VK_DIVIDE : Word(191);
    case Qt::Key_Semicolon: return 186;
    case Qt::Key_Equal: return 187;
    default: return 0;
    }
}

TShiftState shiftState(const QKeyEvent& e)
{
    TShiftState s;
    if (e.modifiers() & Qt::ShiftModifier)
        s << ssShift;
    if (e.modifiers() & Qt::ControlModifier)
        s << ssCtrl;
    if (e.modifiers() & Qt::AltModifier)
        s << ssAlt;
    return s;
}

QChar keyChar(const QKeyEvent& e)
{
    switch (e.key()) {
    case Qt::Key_Return:
    case Qt::Key_Enter:
        return QChar(u'\r');
    case Qt::Key_Escape:
        return QChar(0x1b);
    case Qt::Key_Backspace:
        return QChar(0x08);
    default:
        break;
    }
    if (e.text().isEmpty())
        return {};
    const QChar c = e.text().at(0);
    // Ctrl with a letter types its control character; other non-printing text is no character.
    if (c.unicode() < 0x20 && !(e.modifiers() & Qt::ControlModifier))
        return {};
    return c;
}

void keepKeyDispatcherFirst()
{
    if (KeyDispatcher* d = dispatcher())
        qApp->installEventFilter(d); // installing again moves it to the front
}

bool sendKey(QWidget& control, Word key, TShiftState shift)
{
    keepKeyDispatcherFirst();
    QWidget* target = control.focusProxy() ? control.focusProxy() : &control;
    target->setFocus(Qt::OtherFocusReason);
    bool keypad = false;
    const int code = qtKeyOf(key, keypad);
    Qt::KeyboardModifiers mods = qtModifiers(shift);
    if (keypad)
        mods |= Qt::KeypadModifier;
    const QString text = textOf(key, shift);
    QPointer<QWidget> alive(target);
    QKeyEvent press(QEvent::KeyPress, code, mods, text);
    KeyDispatcher* d = dispatcher();
    if (d)
        d->lastAccepted = false;
    QApplication::sendEvent(target, &press);
    const bool handled = d ? d->lastAccepted : press.isAccepted();
    if (alive) {
        QKeyEvent release(QEvent::KeyRelease, code, mods, text);
        QApplication::sendEvent(alive, &release);
    }
    return handled;
}

bool sendKey(QWidget& window, const QString& controlName, Word key, TShiftState shift)
{
    auto* control = window.findChild<QWidget*>(controlName);
    if (!control)
        throw std::runtime_error("no control named " + controlName.toStdString() + " in "
                                 + window.objectName().toStdString());
    return sendKey(*control, key, shift);
}

void typeText(QWidget& control, const QString& text)
{
    keepKeyDispatcherFirst();
    QWidget* target = control.focusProxy() ? control.focusProxy() : &control;
    target->setFocus(Qt::OtherFocusReason);
    for (const QChar c : text) {
        const char16_t u = c.toUpper().unicode();
        int code = 0;
        if (u >= u'A' && u <= u'Z')
            code = Qt::Key_A + (u - u'A');
        else if (u >= u'0' && u <= u'9')
            code = Qt::Key_0 + (u - u'0');
        else if (c == QChar(u'\r'))
            code = Qt::Key_Return;
        else if (c == QChar(u' '))
            code = Qt::Key_Space;
        const Qt::KeyboardModifiers mods = c.isUpper() ? Qt::ShiftModifier : Qt::NoModifier;
        QKeyEvent press(QEvent::KeyPress, code, mods, QString(c));
        QApplication::sendEvent(target, &press);
        QKeyEvent release(QEvent::KeyRelease, code, mods, QString(c));
        QApplication::sendEvent(target, &release);
    }
}

} // namespace talvo::ui
