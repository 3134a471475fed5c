/*
 * Builds the small widgets of a window's tool bar and menus and routes their user events to
 * assignable handlers. A click or a menu trigger reaches OnClick through ui::guarded(), while
 * Click() calls the handler directly and lets its errors reach the caller. OnClick is looked up
 * when the event happens, so it can be set or replaced after construction, and an unset one does
 * nothing.
 */
#include "platform/dataaware/Controls.h"

#include "platform/ui/Guard.h"

#include <QHBoxLayout>

#include <algorithm>

namespace talvo::dataaware {

QFont toolBarFont()
{
    QFont f;
    f.setFamilies({QStringLiteral("MS Sans Serif"), QStringLiteral("Microsoft Sans Serif"),
                   QStringLiteral("DejaVu Sans"), QStringLiteral("Sans Serif")});
    // A size in pixels, so the text keeps its proportion to the buttons' fixed 26-pixel height.
    f.setPixelSize(11);
    f.setBold(true);
    return f;
}

TSpeedButton::TSpeedButton(QWidget* parent) : QToolButton(parent)
{
    setAutoRaise(true);
    setFont(toolBarFont());
    // 70 pixels wide unless the caption needs more: a longer one grows the button
    // rather than being cut.
    setFixedHeight(26);
    // A minimum rather than a fixed width, which leaves the layout free to widen the button.
    setMinimumWidth(70);
    resize(70, 26);
    setFocusPolicy(Qt::NoFocus); // speed buttons never take the focus
    QPalette p = palette();
    // Navy captions while the command can run; a disabled one keeps the grey of a
    // disabled control, so it looks disabled.
    for (QPalette::ColorGroup g : {QPalette::Active, QPalette::Inactive})
        p.setColor(g, QPalette::ButtonText, QColor(0, 0, 128));
    p.setColor(QPalette::Disabled, QPalette::ButtonText, QColor(128, 128, 128));
    setPalette(p);
    setToolButtonStyle(Qt::ToolButtonTextOnly);
    connect(this, &QToolButton::clicked, this, [this] {
        if (OnClick)
            ui::guarded(this, [this] { OnClick(this); });
    });
}

TSpeedButton::TSpeedButton(const QString& name, const QString& caption, const QString& hint, QWidget* parent)
    : TSpeedButton(parent)
{
    setObjectName(name);
    setText(caption);
    setToolTip(hint);
    // A tool bar lays the button out at its caption's width (never under 70); one
    // placed by hand starts at that width too.
    resize(std::max(70, sizeHint().width()), 26);
}

void TSpeedButton::Click()
{
    if (OnClick)
        OnClick(this);
}

TToolButton::TToolButton(const QString& name, QWidget* parent) : QFrame(parent)
{
    setObjectName(name);
    setFrameShape(QFrame::VLine);
    setFrameShadow(QFrame::Sunken);
    setFixedSize(8, 22);
}

TToolBar::TToolBar(const QString& name, QWidget* parent) : QFrame(parent), row_(new QHBoxLayout(this))
{
    setObjectName(name);
    row_->setContentsMargins(2, 0, 2, 0);
    row_->setSpacing(0);
    // The stretch stays the last item of the row and pushes the buttons to the left; add() and
    // insertBefore() rely on it being there.
    row_->addStretch(1);
}

void TToolBar::add(QWidget* item)
{
    item->setParent(this);
    // Inserts just before the stretch: with two buttons the row counts 3 items, so a third goes in
    // at index 2.
    row_->insertWidget(row_->count() - 1, item);
}

void TToolBar::insertBefore(QWidget* item, QWidget* before)
{
    item->setParent(this);
    const int at = row_->indexOf(before);
    // indexOf() gives -1 for a widget that is not on the bar, and the item then takes the same
    // place as in add().
    row_->insertWidget(at >= 0 ? at : row_->count() - 1, item);
}

TPanel::TPanel(const QString& name, QWidget* parent) : QFrame(parent)
{
    setObjectName(name);
}

void TPanel::SetColor(const QColor& color)
{
    QPalette p = palette();
    p.setColor(QPalette::Window, color);
    setPalette(p);
    // A child widget does not fill its own background by default, so the palette colour alone
    // would not show.
    setAutoFillBackground(true);
}

TBevel::TBevel(const QString& name, QWidget* parent) : QFrame(parent)
{
    setObjectName(name);
    setFrameShape(QFrame::HLine);
    setFrameShadow(QFrame::Sunken);
    setFixedHeight(3);
}

TMenuItem::TMenuItem(const QString& name, const QString& caption, const QKeySequence& shortCut, QObject* parent)
    : QAction(caption, parent)
{
    setObjectName(name);
    setShortcut(shortCut);
    setShortcutContext(Qt::WindowShortcut);
    // QAction emits triggered for a menu choice and for the shortcut alike, so both run the
    // handler under the guard.
    connect(this, &QAction::triggered, this, [this] {
        if (OnClick)
            ui::guarded(this, [this] { OnClick(this); });
    });
}

TMenuItem* TMenuItem::separator(const QString& name, QObject* parent)
{
    auto* item = new TMenuItem(name, QString(), QKeySequence(), parent);
    // The separator is still a TMenuItem, so it can be passed to TPopupMenu::add() like the
    // others.
    item->setSeparator(true);
    return item;
}

void TMenuItem::Click()
{
    if (OnClick)
        OnClick(this);
}

TPopupMenu::TPopupMenu(const QString& name, QWidget* parent) : QMenu(parent)
{
    setObjectName(name);
}

TMenuItem* TPopupMenu::add(TMenuItem* item)
{
    // addAction() does not take ownership: the item lives as long as the parent given to its
    // constructor. It is returned so that a caller can create, add and keep it in one expression.
    addAction(item);
    return item;
}

} // namespace talvo::dataaware
