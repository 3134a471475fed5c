#include "framework/FrameworkForm.h"

#include "framework/FitToScreen.h"

#include "frame/U_DataModule_Library.h"

#include "platform/ui/Guard.h"

#include <QApplication>
#include <QCloseEvent>
#include <QKeyEvent>
#include <QVBoxLayout>

namespace talvo::framework {

FrameworkForm::FrameworkForm(QWidget* parent) : ui::Form(parent), layout_(new QVBoxLayout(this))
{
    // The window and everything it owns belong to this copy's library.
    frame::Biblioteca().bind(this);
    layout_->setContentsMargins(0, 0, 0, 0);
    layout_->setSpacing(0);
    setContextMenuPolicy(Qt::CustomContextMenu);
    connect(this, &QWidget::customContextMenuRequested, this, [this](const QPoint& at) {
        if (popupMenu_)
            popupMenu_->popup(mapToGlobal(at));
    });
}

namespace {

// Holds back the focus events of a window's controls once the window is torn down.
class FocusAfterTeardown : public QObject {
public:
    bool eventFilter(QObject*, QEvent* e) override
    {
        return e->type() == QEvent::FocusIn || e->type() == QEvent::FocusOut || e->type() == QEvent::FocusAboutToChange;
    }
};

} // namespace

FrameworkForm::~FrameworkForm()
{
    // The subclass's part is gone by now, while its controls stand until the widget below
    // deletes them. The focus leaves them then (the window hiding, the focused control
    // deleted): no exit step, field write-back or editingFinished the window gave them may
    // run on what is left of it. A filter installed last sees the events first.
    static auto* const quieto = new FocusAfterTeardown;
    for (QWidget* w : findChildren<QWidget*>())
        w->installEventFilter(quieto);
}

void FrameworkForm::SetKeyPreview(bool on)
{
    if (on == keyPreview_)
        return;
    keyPreview_ = on;
    // Keys reach the focused control first in Qt: the window listens to them on
    // their way there, the way the original form previewed them.
    if (on)
        qApp->installEventFilter(this);
    else
        qApp->removeEventFilter(this);
}

QWidget* FrameworkForm::ActiveControl() const
{
    QWidget* w = focusWidget();
    return w && w != this ? w : nullptr;
}

void FrameworkForm::SetActiveControl(QWidget* control)
{
    if (control) {
        control->setFocus(Qt::OtherFocusReason);
        return;
    }
    if (QWidget* w = ActiveControl())
        w->clearFocus();
}

bool FrameworkForm::SelectNextControl()
{
    return focusNextPrevChild(true);
}

void FrameworkForm::SetPopupMenu(dataaware::TPopupMenu* menu)
{
    if (popupMenu_)
        for (QAction* a : popupMenu_->actions())
            removeAction(a);
    popupMenu_ = menu;
    if (menu)
        for (QAction* a : menu->actions()) {
            a->setShortcutContext(Qt::WindowShortcut);
            addAction(a);
        }
}

void FrameworkForm::SetControlPopupMenu(QWidget* control, dataaware::TPopupMenu* menu)
{
    control->setContextMenuPolicy(Qt::CustomContextMenu);
    QObject::connect(control, &QWidget::customContextMenuRequested, menu,
                     [control, menu](const QPoint& at) { menu->popup(control->mapToGlobal(at)); });
    for (QAction* a : menu->actions()) {
        a->setShortcutContext(Qt::WidgetWithChildrenShortcut);
        control->addAction(a);
    }
}

ToolBarStrip FrameworkForm::buildToolBarStrip(int height)
{
    ToolBarStrip s;
    s.Panel_ToolBar = new dataaware::TPanel(QStringLiteral("Panel_ToolBar"), this);
    s.Panel_ToolBar->SetColor(Qt::white);
    s.Panel_ToolBar->setFixedHeight(height);
    auto* column = new QVBoxLayout(s.Panel_ToolBar);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(0);
    s.Panel_TopToolBar = new dataaware::TPanel(QStringLiteral("Panel_TopToolBar"), s.Panel_ToolBar);
    s.Panel_TopToolBar->SetColor(Qt::white);
    s.Panel_TopToolBar->setFixedHeight(5);
    s.ToolBar1 = new dataaware::TToolBar(QStringLiteral("ToolBar1"), s.Panel_ToolBar);
    s.Bevel_Panel = new dataaware::TBevel(QStringLiteral("Bevel_Panel"), s.Panel_ToolBar);
    column->addWidget(s.Panel_TopToolBar);
    column->addWidget(s.ToolBar1, 1);
    column->addWidget(s.Bevel_Panel);
    layout_->insertWidget(0, s.Panel_ToolBar);
    return s;
}

void FrameworkForm::buildOkCancelStrip(OkCancelStrip& strip)
{
    buildToolBarStrip(strip);
    strip.B_OK = new dataaware::TSpeedButton(QStringLiteral("B_OK"), QStringLiteral("&OK"), QString(), strip.ToolBar1);
    strip.B_Cancela =
        new dataaware::TSpeedButton(QStringLiteral("B_Cancela"), QStringLiteral("&Cancela"), QString(), strip.ToolBar1);
    strip.ToolBar1->add(strip.B_OK);
    strip.ToolBar1->add(strip.B_Cancela);
}

dataaware::TPanel* addSeparatorPanel(dataaware::TToolBar* toolBar)
{
    auto* separador = new dataaware::TPanel(QStringLiteral("Panel_Separator_1"), toolBar);
    separador->SetColor(Qt::white);
    separador->setFixedWidth(1);
    toolBar->add(separador);
    return separador;
}

bool FrameworkForm::event(QEvent* e)
{
    if (e->type() == QEvent::WindowActivate && OnActivate)
        ui::guarded(this, [this] { OnActivate(this); });
    return ui::Form::event(e);
}

void FrameworkForm::showEvent(QShowEvent* e)
{
    // Before the window maps: one designed for a larger screen opens capped to this one.
    if (!e->spontaneous())
        fitToScreen(*this);
    ui::Form::showEvent(e);
    if (OnShow && !e->spontaneous())
        ui::guarded(this, [this] { OnShow(this); });
}

void FrameworkForm::closeEvent(QCloseEvent* e)
{
    TCloseAction action = caHide;
    if (OnClose && !ui::guarded(this, [&] { OnClose(this, action); }))
        action = caNone;
    if (action == caNone) {
        e->ignore();
        return;
    }
    ui::Form::closeEvent(e);
}

bool FrameworkForm::eventFilter(QObject* watched, QEvent* e)
{
    if (e->type() != QEvent::KeyPress || forwarding_ || !watched->isWidgetType())
        return false;
    auto* w = static_cast<QWidget*>(watched);
    // Only the first delivery, to the focused control of this window; not the
    // copies that travel up to the parents when the control ignores the key.
    if (w->window() != this || (w != focusWidget() && !(w == this && !focusWidget())))
        return false;
    return previewKey(w, static_cast<QKeyEvent*>(e));
}

bool FrameworkForm::previewKey(QWidget* receiver, QKeyEvent* e)
{
    QChar key;
    if (e->key() == Qt::Key_Return || e->key() == Qt::Key_Enter)
        key = QChar(u'\r');
    else if (e->key() == Qt::Key_Escape)
        key = QChar(0x1b);
    else if (!e->text().isEmpty())
        key = e->text().at(0);
    else
        return false;
    if ((e->modifiers() & (Qt::ControlModifier | Qt::AltModifier)) && key == QChar(u'\r'))
        return false; // Alt+Enter and Ctrl+Enter are menu short cuts, not characters
    if (!OnKeyPress)
        return false;
    const QChar before = key;
    const bool ran = ui::guarded(this, [&] { OnKeyPress(this, key); });
    if (!ran || key.isNull())
        return true;
    if (key == before)
        return false;
    // The handler changed the character: the control gets the new one.
    const int code = key == QChar(u'\r') ? Qt::Key_Return : 0;
    QKeyEvent changed(QEvent::KeyPress, code, e->modifiers(), QString(key));
    forwarding_ = true;
    QApplication::sendEvent(receiver, &changed);
    forwarding_ = false;
    return true;
}

void FrameworkForm::typeKey(QChar key, QWidget* target)
{
    QWidget* to = target ? target : (focusWidget() ? focusWidget() : this);
    const int code = key == QChar(u'\r') ? Qt::Key_Return : (key == QChar(0x1b) ? Qt::Key_Escape : 0);
    QKeyEvent press(QEvent::KeyPress, code, Qt::NoModifier, QString(key));
    if (keyPreview_ || to == this) {
        if (previewKey(to, &press))
            return;
    }
    forwarding_ = true;
    QApplication::sendEvent(to, &press);
    forwarding_ = false;
}

} // namespace talvo::framework
