/*
 * Gives Qt widgets component-style events and properties. Controls call hookControlEvents() in
 * their constructors, whose event filter turns focus and double-click events into handler calls,
 * and connect their change signals to raiseEvent(), which skips an unset handler and runs a set
 * one through ui::guarded. A memo's text goes through TLines, which works on the widget's document
 * and on Windows-1252 files. The page control keeps shown_, the page last accepted, and byCode_,
 * which marks switches made by code, to tell them from the user's.
 */
#include "platform/dataaware/StdCtrls.h"

#include "platform/dataaware/DBControls.h"
#include "platform/format/Windows1252.h"
#include "platform/ui/Guard.h"

#include <QButtonGroup>
#include <QFile>
#include <QFocusEvent>
#include <QGridLayout>
#include <QMouseEvent>
#include <QRadioButton>
#include <QTabBar>
#include <QTextBlock>
#include <QTextCursor>
#include <QTextDocument>

#include <stdexcept>

namespace talvo::dataaware {

namespace {

// Child of its control, so it goes when the widget goes. It holds only references, so the
// ControlEvents object must last as long; the controls below pass themselves for both.
class ControlHook : public QObject {
public:
    ControlHook(QWidget& control, ControlEvents& events) : QObject(&control), control_(control), events_(events) {}

    bool eventFilter(QObject* watched, QEvent* e) override
    {
        if (watched != &control_)
            return false;
        switch (e->type()) {
        case QEvent::FocusIn: {
            const auto reason = static_cast<QFocusEvent*>(e)->reason();
            // Coming back from a message box or a menu is no new entry, just as leaving for one is
            // no exit below.
            if (events_.OnEnter && reason != Qt::ActiveWindowFocusReason && reason != Qt::PopupFocusReason)
                ui::guarded([&] { events_.OnEnter(&control_); });
            break;
        }
        case QEvent::FocusOut: {
            const auto reason = static_cast<QFocusEvent*>(e)->reason();
            if (events_.OnExit && reason != Qt::ActiveWindowFocusReason && reason != Qt::PopupFocusReason)
                ui::guarded([&] { events_.OnExit(&control_); });
            break;
        }
        case QEvent::MouseButtonDblClick:
            if (events_.OnDblClick)
                ui::guarded([&] { events_.OnDblClick(&control_); });
            break;
        default:
            break;
        }
        // The event is never consumed, so the widget still handles it.
        return false;
    }

private:
    QWidget& control_;
    ControlEvents& events_;
};

void raiseEvent(const std::function<void(QObject*)>& handler, QObject* sender)
{
    if (handler)
        ui::guarded([&] { handler(sender); });
}

} // namespace

void hookControlEvents(QWidget& control, ControlEvents& events)
{
    control.installEventFilter(new ControlHook(control, events));
    ui::attachKeyEvents(control, events);
}

// ---- lines --------------------------------------------------------------------------

QString TLines::Text() const
{
    QString t;
    // The last line gets its line end too: lines a and b give "a\r\nb\r\n".
    for (int i = 0; i < Count(); ++i)
        t += Strings(i) + QLatin1String("\r\n");
    return t;
}

int DocumentLines::Count() const
{
    // An empty document still has one block, which would otherwise count as a line.
    return document_.isEmpty() ? 0 : document_.blockCount();
}

QString DocumentLines::Strings(int index) const
{
    if (index < 0 || index >= Count())
        throw std::out_of_range("List index out of bounds (" + std::to_string(index) + ")");
    return document_.findBlockByNumber(index).text();
}

void DocumentLines::Add(const QString& line)
{
    QTextCursor c(&document_);
    c.movePosition(QTextCursor::End);
    // The first line goes into the empty block that is already there; a new block would leave a
    // blank line above it.
    if (!document_.isEmpty())
        c.insertBlock(QTextBlockFormat(), lineFormat());
    c.insertText(line, lineFormat());
}

void DocumentLines::Clear()
{
    document_.clear();
}

void DocumentLines::SetText(const QString& text)
{
    QString t = text;
    t.replace(QLatin1String("\r\n"), QLatin1String("\n"));
    // Drops one final line end, undoing what Text() appends: "a\r\nb\r\n" gives two lines, not
    // three.
    if (t.endsWith(u'\n'))
        t.chop(1);
    document_.setPlainText(t);
}

void TLines::SaveToFile(const QString& path) const
{
    QFile f(path);
    if (!f.open(QIODevice::WriteOnly | QIODevice::Truncate))
        throw std::runtime_error("Cannot create file \"" + path.toStdString() + "\". " + f.errorString().toStdString());
    // The file is not opened in text mode, so the CR LF pairs from Text() are written as they are.
    f.write(format::toWindows1252(Text()));
}

void TLines::LoadFromFile(const QString& path)
{
    QFile f(path);
    if (!f.open(QIODevice::ReadOnly))
        throw std::runtime_error("Cannot open file \"" + path.toStdString() + "\". " + f.errorString().toStdString());
    SetText(format::fromWindows1252(f.readAll()));
}

// ---- label, edits -------------------------------------------------------------------

TLabel::TLabel(QWidget* parent) : QLabel(parent)
{
    hookControlEvents(*this, *this);
}

TLabel::TLabel(const QString& name, const QString& caption, QWidget* parent) : TLabel(parent)
{
    setObjectName(name);
    setText(caption);
}

void TLabel::SetFontColor(const QColor& color)
{
    QPalette p = palette();
    p.setColor(QPalette::WindowText, color);
    setPalette(p);
}

void TLabel::mouseReleaseEvent(QMouseEvent* event)
{
    QLabel::mouseReleaseEvent(event);
    // A press that is dragged off the label and released outside is no click.
    if (event->button() == Qt::LeftButton && rect().contains(event->position().toPoint()))
        raiseEvent(OnClick, this);
}

TEdit::TEdit(QWidget* parent) : QLineEdit(parent)
{
    hookControlEvents(*this, *this);
    // textChanged also fires for setText() from code, and so does OnChange; the case rule below
    // follows typing only.
    connect(this, &QLineEdit::textChanged, this, [this] { raiseEvent(OnChange, this); });
    connect(this, &QLineEdit::textEdited, this, [this](const QString& t) {
        if (charCase_ == ecNormal)
            return;
        const QString cased = charCase_ == ecUpperCase ? t.toUpper() : t.toLower();
        if (cased != t) {
            const int at = cursorPosition();
            // This moves the cursor to the end, so it is put back afterwards. It sends no
            // textEdited, so the handler does not call itself.
            setText(cased);
            setCursorPosition(at);
        }
    });
}

TEdit::TEdit(const QString& name, QWidget* parent) : TEdit(parent)
{
    setObjectName(name);
}

void TEdit::SetReadOnly(bool on)
{
    setReadOnly(on);
}

void TEdit::SetCharCase(int charCase)
{
    // Text already shown keeps its case until the user next edits it.
    charCase_ = charCase;
}

TMaskEdit::TMaskEdit(QWidget* parent) : TEdit(parent) {}

TMaskEdit::TMaskEdit(const QString& name, QWidget* parent) : TEdit(name, parent) {}

void TMaskEdit::SetEditMask(const QString& mask)
{
    editMask_ = mask;
    // Back to true first, so that the answer for an earlier mask does not carry over.
    saveLiterals_ = true;
    setInputMask(qtInputMask(mask, &saveLiterals_));
}

QString TMaskEdit::Text() const
{
    if (editMask_.isEmpty())
        return text();
    return saveLiterals_ ? text() : stripMaskLiterals(editMask_, text());
}

void TMaskEdit::SetText(const QString& value)
{
    setText(value);
}

TComboBox::TComboBox(QWidget* parent) : QComboBox(parent)
{
    hookControlEvents(*this, *this);
    // Only the user's choice or typing changes a combo box: the code's does not.
    connect(this, &QComboBox::activated, this, [this] { raiseEvent(OnChange, this); });
    SetStyle(csDropDown);
}

TComboBox::TComboBox(const QString& name, QWidget* parent) : TComboBox(parent)
{
    setObjectName(name);
}

QStringList TComboBox::Items() const
{
    QStringList l;
    for (int i = 0; i < count(); ++i)
        l << itemText(i);
    return l;
}

void TComboBox::SetItems(const QStringList& items)
{
    const QString keep = currentText();
    const QSignalBlocker quiet(this);
    clear();
    addItems(items);
    // Adding items to an emptied box selects the first one, so the selection is cleared again; an
    // editable box then gets its typed text back.
    setCurrentIndex(-1);
    if (isEditable())
        setEditText(keep);
}

void TComboBox::SetText(const QString& text)
{
    const int at = findText(text);
    // A listed text selects its item. An unlisted one becomes the edit text of an editable box,
    // and leaves a fixed list with nothing selected.
    if (at >= 0 || !isEditable())
        setCurrentIndex(at);
    else
        setEditText(text);
}

void TComboBox::SetStyle(int style)
{
    setEditable(style == csDropDown);
    QLineEdit* typed = lineEdit();
    // Qt deletes the line edit when the box stops being editable and makes a new one later, so the
    // mark sits on the line edit. A second SetStyle(csDropDown) then does not connect again, which
    // would raise OnChange twice per key.
    if (typed && !typed->property("talvo_onChange").isValid()) {
        typed->setProperty("talvo_onChange", true);
        connect(typed, &QLineEdit::textEdited, this, [this] { raiseEvent(OnChange, this); });
    }
}

void TComboBox::hidePopup()
{
    QComboBox::hidePopup();
    raiseEvent(OnCloseUp, this);
}

TCheckBox::TCheckBox(QWidget* parent) : QCheckBox(parent)
{
    hookControlEvents(*this, *this);
    // toggled also fires when code changes the state, so OnClick runs then as well, but not when
    // the state stays the same.
    connect(this, &QCheckBox::toggled, this, [this] { raiseEvent(OnClick, this); });
}

TCheckBox::TCheckBox(const QString& name, const QString& caption, QWidget* parent) : TCheckBox(parent)
{
    setObjectName(name);
    setText(caption);
}

// ---- radio group --------------------------------------------------------------------

TRadioGroup::TRadioGroup(QWidget* parent) : QGroupBox(parent), items_(*this, nullptr)
{
    hookControlEvents(*this, *this);
    // A new choice toggles two buttons, the old one off and the new one on; only the one turned on
    // raises OnClick.
    connect(&items_.group(), &QButtonGroup::idToggled, this, [this](int, bool checked) {
        if (checked)
            raiseEvent(OnClick, this);
    });
}

TRadioGroup::TRadioGroup(const QString& name, const QString& caption, const QStringList& items, int columns,
                         QWidget* parent)
    : TRadioGroup(parent)
{
    // Set before the items, since RadioItems builds each button's name from it: a box named rg
    // gets rg_0, rg_1.
    setObjectName(name);
    setTitle(caption);
    items_.SetColumns(columns);
    items_.SetItems(items);
}

void TRadioGroup::SetItemIndex(int index)
{
    items_.SetItemIndex(index);
}

TGroupBox::TGroupBox(const QString& name, const QString& caption, QWidget* parent) : QGroupBox(caption, parent)
{
    setObjectName(name);
    hookControlEvents(*this, *this);
}

// ---- memo ---------------------------------------------------------------------------

TMemo::TMemo(QWidget* parent) : QPlainTextEdit(parent), lines_(std::make_unique<DocumentLines>(*document()))
{
    hookControlEvents(*this, *this);
    connect(this, &QPlainTextEdit::textChanged, this, [this] { raiseEvent(OnChange, this); });
}

TMemo::TMemo(const QString& name, QWidget* parent) : TMemo(parent)
{
    setObjectName(name);
}

TMemo::~TMemo() = default;

// ---- pages --------------------------------------------------------------------------

TTabSheet::TTabSheet(const QString& name, const QString& caption, TPageControl* pageControl)
    : QWidget(pageControl), pageControl_(pageControl)
{
    setObjectName(name);
    // Adding the first page makes it current and would emit currentChanged. With signals blocked
    // the page control's handler does not run, so shown_ is set by hand below.
    const QSignalBlocker quiet(pageControl);
    pageControl->addTab(this, caption);
    if (pageControl->count() == 1)
        pageControl->shown_ = 0;
}

QString TTabSheet::Caption() const
{
    return pageControl_->tabText(PageIndex());
}

void TTabSheet::SetCaption(const QString& caption)
{
    pageControl_->setTabText(PageIndex(), caption);
}

bool TTabSheet::TabVisible() const
{
    return pageControl_->isTabVisible(PageIndex());
}

void TTabSheet::SetTabVisible(bool on)
{
    // Hiding the tab of the active page keeps the page shown, as the original does.
    TTabSheet* active = pageControl_->ActivePage();
    // Covers both switches, Qt moving off the hidden tab and the return to it, so that neither
    // asks OnChanging or raises OnChange.
    pageControl_->byCode_ = true;
    pageControl_->setTabVisible(PageIndex(), on);
    if (active && pageControl_->ActivePage() != active)
        pageControl_->setCurrentWidget(active);
    pageControl_->byCode_ = false;
}

int TTabSheet::PageIndex() const
{
    return pageControl_->indexOf(const_cast<TTabSheet*>(this));
}

TPageControl::TPageControl(QWidget* parent) : QTabWidget(parent)
{
    hookControlEvents(*this, *this);
    connect(this, &QTabWidget::currentChanged, this, [this](int index) {
        if (byCode_ || index == shown_) {
            shown_ = index;
            return;
        }
        // Qt has already switched by now, so a refusal means switching back. With shown_ at 0 and
        // tab 2 clicked, index is 2; a handler that clears allow, or fails, brings page 0 back
        // under byCode_.
        bool allow = true;
        if (OnChanging && !ui::guarded([&] { OnChanging(this, allow); }))
            allow = false;
        if (!allow) {
            byCode_ = true;
            setCurrentIndex(shown_);
            byCode_ = false;
            return;
        }
        shown_ = index;
        raiseEvent(OnChange, this);
    });
}

TPageControl::TPageControl(const QString& name, QWidget* parent) : TPageControl(parent)
{
    setObjectName(name);
}

TTabSheet* TPageControl::Pages(int index) const
{
    return qobject_cast<TTabSheet*>(widget(index));
}

TTabSheet* TPageControl::ActivePage() const
{
    return qobject_cast<TTabSheet*>(currentWidget());
}

void TPageControl::SetActivePage(TTabSheet* page)
{
    // A switch by code raises neither OnChanging nor OnChange.
    byCode_ = true;
    setCurrentWidget(page);
    shown_ = currentIndex();
    byCode_ = false;
}

void TPageControl::SetActivePageIndex(int index)
{
    SetActivePage(Pages(index));
}

// ---- progress, spin and time --------------------------------------------------------

TProgressBar::TProgressBar(QWidget* parent) : QProgressBar(parent)
{
    setRange(0, 100);
    // A new QProgressBar holds -1, below its range, which would leave the first step one short.
    setValue(0);
    setTextVisible(false);
}

TProgressBar::TProgressBar(const QString& name, QWidget* parent) : TProgressBar(parent)
{
    setObjectName(name);
}

void TProgressBar::StepIt()
{
    StepBy(step_);
}

void TProgressBar::StepBy(int delta)
{
    int v = value() + delta;
    // Past the maximum the bar starts over with the excess: in a range of 0 to 100, 95 + 10 = 105
    // gives 5. Exactly 100 stays 100, and a result still out of range is clamped.
    if (v > maximum())
        v = minimum() + (v - maximum());
    setValue(std::clamp(v, minimum(), maximum()));
}

TSpinEdit::TSpinEdit(QWidget* parent) : QSpinBox(parent)
{
    // QSpinBox would otherwise accept only 0 to 99.
    setRange(-2147483647, 2147483647);
    hookControlEvents(*this, *this);
    connect(this, &QSpinBox::valueChanged, this, [this] { raiseEvent(OnChange, this); });
}

TSpinEdit::TSpinEdit(const QString& name, QWidget* parent) : TSpinEdit(parent)
{
    setObjectName(name);
}

TTimeEdit::TTimeEdit(QWidget* parent) : QTimeEdit(parent)
{
    // Without an AM/PM part in the format, hh counts from 00 to 23.
    setDisplayFormat(QStringLiteral("hh:mm"));
    hookControlEvents(*this, *this);
    connect(this, &QTimeEdit::timeChanged, this, [this] { raiseEvent(OnChange, this); });
}

TTimeEdit::TTimeEdit(const QString& name, QWidget* parent) : TTimeEdit(parent)
{
    setObjectName(name);
}

void TTimeEdit::SetShowSeconds(bool on)
{
    setDisplayFormat(on ? QStringLiteral("hh:mm:ss") : QStringLiteral("hh:mm"));
}

} // namespace talvo::dataaware
