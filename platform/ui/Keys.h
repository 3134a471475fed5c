#pragma once
// Key events as the business code handles them: OnKeyDown and OnKeyUp with a
// Windows virtual key code and the shift state, OnKeyPress with the character.
// A handler consumes a key by setting it to 0 (#0 for a character).
//
// The order is the original one: the window's OnKeyDown (when it previews keys),
// the control's OnKeyDown, the window's OnKeyPress (the framework's preview), the
// control's OnKeyPress, the control itself. A key-down handler that consumes a
// key that types no character keeps it from the control; a character still goes
// on to the key-press handlers, as the character message did.

#include <QChar>
#include <QString>

#include <functional>
#include <initializer_list>

class QKeyEvent;
class QObject;
class QWidget;

namespace talvo::ui {

using Word = unsigned short;

// Windows virtual key codes.
inline constexpr Word VK_BACK = 8;
inline constexpr Word VK_TAB = 9;
inline constexpr Word VK_RETURN = 13;
inline constexpr Word VK_SHIFT = 16;
inline constexpr Word VK_CONTROL = 17;
inline constexpr Word VK_MENU = 18;
inline constexpr Word VK_PAUSE = 19;
inline constexpr Word VK_CAPITAL = 20;
inline constexpr Word VK_ESCAPE = 27;
inline constexpr Word VK_SPACE = 32;
inline constexpr Word VK_PRIOR = 33;
inline constexpr Word VK_NEXT = 34;
inline constexpr Word VK_END = 35;
inline constexpr Word VK_HOME = 36;
inline constexpr Word VK_LEFT = 37;
inline constexpr Word VK_UP = 38;
inline constexpr Word VK_RIGHT = 39;
inline constexpr Word VK_DOWN = 40;
inline constexpr Word VK_INSERT = 45;
inline constexpr Word VK_DELETE = 46;
inline constexpr Word VK_NUMPAD0 = 96;
inline constexpr Word VK_MULTIPLY = 106;
inline constexpr Word VK_ADD = 107;
inline constexpr Word VK_SUBTRACT = 109;
inline constexpr Word VK_DECIMAL = 110;
inline constexpr Word VK_DIVIDE = 111;
inline constexpr Word VK_F1 = 112;
inline constexpr Word VK_F2 = 113;
inline constexpr Word VK_F3 = 114;
inline constexpr Word VK_F4 = 115;
inline constexpr Word VK_F5 = 116;
inline constexpr Word VK_F6 = 117;
inline constexpr Word VK_F7 = 118;
inline constexpr Word VK_F8 = 119;
inline constexpr Word VK_F9 = 120;
inline constexpr Word VK_F10 = 121;
inline constexpr Word VK_F11 = 122;
inline constexpr Word VK_F12 = 123;

enum TShiftStateFlag : unsigned { ssShift = 0x1, ssAlt = 0x2, ssCtrl = 0x4 };

// The set of modifier keys held: Shift.Contains(ssCtrl).
class TShiftState {
public:
    constexpr TShiftState() = default;
    constexpr TShiftState(std::initializer_list<TShiftStateFlag> flags)
    {
        for (TShiftStateFlag f : flags)
            bits_ |= f;
    }
    constexpr bool Contains(TShiftStateFlag f) const { return bits_ & f; }
    constexpr bool Empty() const { return bits_ == 0; }
    constexpr TShiftState& operator<<(TShiftStateFlag f)
    {
        bits_ |= f;
        return *this;
    }
    constexpr bool operator==(const TShiftState&) const = default;

private:
    unsigned bits_ = 0;
};

using TKeyEvent = std::function<void(QObject* Sender, Word& Key, TShiftState Shift)>;
using TKeyPressEvent = std::function<void(QObject* Sender, QChar& Key)>;

// The key handlers of one control.
struct KeyEvents {
    TKeyEvent OnKeyDown;
    TKeyPressEvent OnKeyPress;
    TKeyEvent OnKeyUp;
};

// Runs `events` on the keys `control` receives while it has the focus (or while
// one of its inner widgets has it). `events` lives as long as the control.
void attachKeyEvents(QWidget& control, KeyEvents& events);
// The handlers attached to a control; nullptr when none.
KeyEvents* keyEventsOf(const QWidget& control);

// The virtual key code of a Qt key event (0 when it has none) and its shift state.
Word virtualKey(const QKeyEvent& event);
TShiftState shiftState(const QKeyEvent& event);
// The character a key types, as the key-press handlers see it (#13 for Enter,
// #27 for Esc, #8 for backspace); null when it types none.
QChar keyChar(const QKeyEvent& event);

// Puts the key dispatcher in front of every other application-wide key filter
// (windows call it when they are shown; the test helpers before they send).
void keepKeyDispatcherFirst();

// Presses and releases a key on a control as the user would: the control takes
// the focus, then every handler runs in order. Answers whether the key press was
// consumed or used by someone (false: it went unhandled up to the window).
bool sendKey(QWidget& control, Word key, TShiftState shift = {});
// The same on the control of `window` with that object name; throws
// std::runtime_error when there is none.
bool sendKey(QWidget& window, const QString& controlName, Word key, TShiftState shift = {});
// Types the characters of `text` one by one into the control.
void typeText(QWidget& control, const QString& text);

} // namespace talvo::ui
