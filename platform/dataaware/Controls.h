#pragma once
// The plain components the windows are drawn with, under the names the business
// code and the framework's read-only switch look for: TSpeedButton (flat tool-bar
// button), TToolButton (divider), TToolBar, TPanel, TBevel, TMenuItem and
// TPopupMenu. Each runs its OnClick handler under a guard when the user clicks;
// Click() runs it directly, as the code's "B_Grava->Click()" does.

#include <QAction>
#include <QFrame>
#include <QMenu>
#include <QToolButton>

#include <functional>

class QHBoxLayout;

namespace talvo::dataaware {

using TNotifyEvent = std::function<void(QObject* Sender)>;

// The look of the framework's tool-bar buttons: flat, navy, bold.
QFont toolBarFont();

class TSpeedButton : public QToolButton {
    Q_OBJECT
public:
    explicit TSpeedButton(QWidget* parent = nullptr);
    TSpeedButton(const QString& name, const QString& caption, const QString& hint, QWidget* parent);

    QString Caption() const { return text(); }
    void SetCaption(const QString& caption) { setText(caption); }
    QString Hint() const { return toolTip(); }
    void SetHint(const QString& hint) { setToolTip(hint); }
    bool Enabled() const { return isEnabled(); }
    void SetEnabled(bool on) { setEnabled(on); }
    bool Visible() const { return !isHidden(); }
    void SetVisible(bool on) { setVisible(on); }

    TNotifyEvent OnClick;
    // Runs the OnClick handler whatever the button's state; errors reach the caller.
    void Click();
};

// A divider between tool-bar buttons.
class TToolButton : public QFrame {
    Q_OBJECT
public:
    explicit TToolButton(const QString& name, QWidget* parent = nullptr);
};

// A row of tool-bar buttons, left aligned.
class TToolBar : public QFrame {
    Q_OBJECT
public:
    explicit TToolBar(const QString& name, QWidget* parent = nullptr);
    void add(QWidget* item);
    // Puts the item in front of `before` (at the end when `before` is not on the bar).
    void insertBefore(QWidget* item, QWidget* before);
    int ButtonWidth() const { return 70; }
    int ButtonHeight() const { return 26; }

private:
    QHBoxLayout* row_;
};

class TPanel : public QFrame {
    Q_OBJECT
public:
    explicit TPanel(const QString& name, QWidget* parent = nullptr);
    void SetColor(const QColor& color);
};

// A line: the bottom edge of the tool-bar strip.
class TBevel : public QFrame {
    Q_OBJECT
public:
    explicit TBevel(const QString& name, QWidget* parent = nullptr);
};

class TMenuItem : public QAction {
    Q_OBJECT
public:
    TMenuItem(const QString& name, const QString& caption, const QKeySequence& shortCut, QObject* parent);
    // A separator line ("-").
    static TMenuItem* separator(const QString& name, QObject* parent);

    QString Caption() const { return text(); }
    void SetCaption(const QString& caption) { setText(caption); }
    QKeySequence ShortCut() const { return shortcut(); }
    bool Enabled() const { return isEnabled(); }
    void SetEnabled(bool on) { setEnabled(on); }

    TNotifyEvent OnClick;
    void Click();
};

class TPopupMenu : public QMenu {
    Q_OBJECT
public:
    TPopupMenu(const QString& name, QWidget* parent);
    TMenuItem* add(TMenuItem* item);
    int Count() const { return int(actions().size()); }
};

} // namespace talvo::dataaware
