/*
 * Carries a value between one control and one named field, driven by focus events, typing and the
 * data source's notices. A change by the user comes in through edit(), which marks the control
 * modified and opens the edit; updateRecord() stores the value on focus loss or when the source
 * asks; reset() shows the field again. Three flags keep these paths apart: modified_ keeps typed
 * text through state and layout notices, showing_ stops a redraw from counting as typing, and
 * storing_ stops the binder from reacting to its own write.
 */
#include "platform/dataaware/FieldBinder.h"

#include "platform/db/ShownCaption.h"
#include "platform/ui/Guard.h"

#include <QEvent>
#include <QFocusEvent>
#include <QLabel>
#include <QTimer>

namespace talvo::dataaware {

FieldBinder::FieldBinder(QWidget* control, BoundControl& bound, ControlEvents& events)
    : QObject(control), control_(control), bound_(bound), events_(events)
{
    control->installEventFilter(this);
    ui::attachKeyEvents(*control, events);
}

FieldBinder::~FieldBinder()
{
    // Only unlinks and must not touch bound_: when the control deletes the binder as its child,
    // the control's derived parts are already destroyed.
    if (dataSource())
        dataSource()->removeLink(this);
}

void FieldBinder::setDataSource(DataSource* source)
{
    if (source == dataSource())
        return;
    if (dataSource())
        dataSource()->removeLink(this);
    if (source)
        source->addLink(this);
    reset();
}

void FieldBinder::setFieldName(const QString& name)
{
    fieldName_ = name;
    reset();
}

db::Field* FieldBinder::field() const
{
    DataSource* s = dataSource();
    if (!s || !s->active() || fieldName_.isEmpty())
        return nullptr;
    // Looked up on each call instead of kept, so no field pointer outlives a replaced dataset.
    return s->DataSet()->FindField(fieldName_);
}

void FieldBinder::setReadOnly(bool on)
{
    readOnly_ = on;
    refreshLook();
}

bool FieldBinder::canModify() const
{
    const db::Field* f = field();
    return f && !readOnly_ && !f->ReadOnly() && dataSource()->DataSet()->CanModify();
}

bool FieldBinder::edit()
{
    if (showing_)
        return false;
    // Marked first: entering edit state redraws the controls that hold nothing typed.
    const bool was = modified_;
    modified_ = true;
    // For the first key in browse state, the state notice reaches editingChanged(), which finds
    // modified_ set and refreshes only the look, so the key survives.
    if (!canModify() || !dataSource()->Edit()) {
        modified_ = was;
        reset();
        return false;
    }
    if (events_.OnChange)
        ui::guarded(this, [&] { events_.OnChange(control_); });
    return true;
}

namespace {

// The caption a window shows a control under: the text of the label it is the buddy of,
// its mnemonic taken out ("V&alor" reads "Valor"); empty when no label names it.
QString legenda(const QWidget* control)
{
    if (!control)
        return {};
    for (const QLabel* l : control->window()->findChildren<QLabel*>()) {
        const QWidget* b = l->buddy();
        // A buddy inside the control counts too, for a control built from several widgets.
        if (!b || (b != control && !control->isAncestorOf(b)))
            continue;
        const QString t = l->text();
        QString r;
        for (qsizetype i = 0; i < t.size(); ++i) {
            // The character after an ampersand is copied as it stands, so "A && B" gives "A & B";
            // a lone ampersand at the very end is kept.
            if (t.at(i) == u'&' && i + 1 < t.size())
                ++i;
            r += t.at(i);
        }
        return r.trimmed();
    }
    return {};
}

} // namespace

void FieldBinder::updateRecord()
{
    // storing_ drops a nested call, such as one from a handler that posts while storeField() is
    // running.
    if (!modified_ || storing_)
        return;
    db::Field* f = field();
    if (!f) {
        modified_ = false;
        return;
    }
    storing_ = true;
    struct Done {
        bool& flag;
        ~Done() { flag = false; }
    } done{storing_};
    const db::ShownCaption legendaNaTela(legenda(control_));
    // If this throws, modified_ stays true and the typed text can be stored again later; Done
    // clears storing_ either way.
    bound_.storeField(*f);
    modified_ = false;
}

void FieldBinder::reset()
{
    modified_ = false;
    showing_ = true;
    struct Done {
        bool& flag;
        ~Done() { flag = false; }
    } done{showing_};
    db::Field* f = field();
    const auto s = dataSource() ? dataSource()->State() : db::dsInactive;
    // Edit text needs the focus and also an edit under way or a modifiable field, so a focused
    // read-only control in browse state shows the display text.
    bound_.showField(f, f && focused_ && (s == db::dsEdit || s == db::dsInsert || canModify()));
    refreshLook();
}

void FieldBinder::refreshLook()
{
    bound_.setReadOnlyLook(!canModify());
}

void FieldBinder::activeChanged()
{
    reset();
}

void FieldBinder::dataSetChanged()
{
    reset();
}

void FieldBinder::dataSetScrolled()
{
    reset();
}

void FieldBinder::recordChanged(db::Field* changed)
{
    // Our own write comes back here; what the user typed is already in the control.
    if (storing_)
        return;
    if (!changed || changed == field())
        reset();
}

void FieldBinder::editingChanged()
{
    if (!modified_)
        reset();
    else
        refreshLook();
}

void FieldBinder::layoutChanged()
{
    if (!modified_)
        reset();
}

void FieldBinder::updateData()
{
    updateRecord();
}

void FieldBinder::focusOut()
{
    // Cleared first, so that a reset from here on shows the display text.
    focused_ = false;
    const bool stored = ui::guarded(this, [&] { updateRecord(); });
    if (!stored) {
        // The value was refused: the user stays on the control to correct it.
        focused_ = true;
        QPointer<QWidget> c = control_;
        // Left to the event loop, because the focus change that led here is still being carried
        // out.
        QTimer::singleShot(0, c, [c] {
            if (c)
                c->setFocus(Qt::OtherFocusReason);
        });
        return;
    }
    if (!modified_)
        reset();
    if (events_.OnExit)
        ui::guarded(this, [&] { events_.OnExit(control_); });
}

bool FieldBinder::eventFilter(QObject* watched, QEvent* event)
{
    if (watched != control_)
        return false;
    switch (event->type()) {
    case QEvent::FocusIn:
        focused_ = true;
        // After a refused value the control comes back still modified, and a reset would wipe the
        // text the user has to correct.
        if (!modified_)
            reset();
        if (events_.OnEnter)
            ui::guarded(this, [&] { events_.OnEnter(control_); });
        break;
    case QEvent::FocusOut: {
        // Another window coming to the front (a message box, a menu) is no exit.
        const auto reason = static_cast<QFocusEvent*>(event)->reason();
        if (focused_ && reason != Qt::ActiveWindowFocusReason && reason != Qt::PopupFocusReason)
            focusOut();
        break;
    }
    case QEvent::MouseButtonDblClick:
        if (events_.OnDblClick)
            ui::guarded(this, [&] { events_.OnDblClick(control_); });
        break;
    default:
        break;
    }
    return false;
}

} // namespace talvo::dataaware
