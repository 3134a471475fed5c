/*
 * Connects a label, a time editor and a spin box to dataset fields through a FieldBinder. Values
 * travel from field to widget in showField and back in storeField, while a user's change is
 * reported with the binder's edit call. The two editors raise loading_ while showField sets their
 * value, so that showing a record is not taken for an edit.
 */
#include "platform/dataaware/DBExtraControls.h"

#include "platform/format/DateTime.h"
#include "platform/format/Numbers.h"
#include "platform/ui/Guard.h"

#include <QContextMenuEvent>
#include <QMouseEvent>

namespace talvo::dataaware {

// ---- TDBText ------------------------------------------------------------------------

TDBText::TDBText(QWidget* parent) : QLabel(parent), binder_(new FieldBinder(this, *this, *this)) {}

TDBText::TDBText(const QString& name, QWidget* parent) : TDBText(parent)
{
    setObjectName(name);
}

// Text already on screen was made with the old mask, so the binder is reset.
void TDBText::SetDisplayFormat(const QString& mask)
{
    displayFormat_ = mask;
    binder_->reset();
}

// A null value uses the field's own display text and skips the mask; no field at all gives an
// empty label.
void TDBText::showField(db::Field* field, bool)
{
    if (!field || field->IsNull()) {
        setText(field ? field->DisplayText() : QString());
        return;
    }
    // The field type decides how the mask is read: as a date mask for dates, as a number mask for
    // floats and integers. With the mask 0.00 the integer 3 shows as 3.00. Other types ignore the
    // mask.
    if (displayFormat_.isEmpty())
        setText(field->DisplayText());
    else if (field->DataType() == db::ftDate || field->DataType() == db::ftDateTime)
        setText(format::FormatDateTime(displayFormat_, field->AsDateTime()));
    else if (db::isFloatType(field->DataType()) || db::isIntegerType(field->DataType()))
        setText(format::FormatFloat(displayFormat_, field->AsFloat()));
    else
        setText(field->DisplayText());
}

// A click counts only if the left button is released inside the label, so dragging off it cancels
// the click.
void TDBText::mouseReleaseEvent(QMouseEvent* event)
{
    QLabel::mouseReleaseEvent(event);
    if (event->button() == Qt::LeftButton && rect().contains(event->position().toPoint()) && OnClick)
        ui::guarded([&] { OnClick(this); });
}

void TDBText::contextMenuEvent(QContextMenuEvent* event)
{
    if (popupMenu_)
        popupMenu_->popup(event->globalPos());
    else
        QLabel::contextMenuEvent(event);
}

// ---- TDBTimeEdit --------------------------------------------------------------------

TDBTimeEdit::TDBTimeEdit(QWidget* parent) : QTimeEdit(parent), binder_(new FieldBinder(this, *this, *this))
{
    setDisplayFormat(QStringLiteral("hh:mm"));
    connect(this, &QTimeEdit::timeChanged, this, [this] {
        if (!loading_)
            binder_->edit();
    });
}

// The format also decides what storeField writes to a text field: with seconds off, only hours and
// minutes are stored.
void TDBTimeEdit::SetShowSeconds(bool on)
{
    setDisplayFormat(on ? QStringLiteral("hh:mm:ss") : QStringLiteral("hh:mm"));
}

// Text is read by its trimmed length: 08:30 has 5 characters and is read as hh:mm, 08:30:15 has 8
// and is read with seconds. Null or unreadable values show as 00:00, the same as midnight.
void TDBTimeEdit::showField(db::Field* field, bool)
{
    loading_ = true;
    QTime t(0, 0);
    if (field && !field->IsNull()) {
        if (db::isTextType(field->DataType()))
            t = QTime::fromString(field->AsString().trimmed(),
                                  field->AsString().trimmed().size() > 5 ? QStringLiteral("hh:mm:ss")
                                                                         : QStringLiteral("hh:mm"));
        else
            t = field->AsDateTime().time();
    }
    setTime(t.isValid() ? t : QTime(0, 0));
    loading_ = false;
}

// Only the time of day changes: a value at 14:20 edited to 09:15 stays on its own day. Parts of a
// second are dropped.
void TDBTimeEdit::storeField(db::Field& field)
{
    const QTime t = time();
    if (db::isTextType(field.DataType())) {
        field.SetAsString(t.toString(displayFormat()));
        return;
    }
    const QDate day = field.IsNull() ? QDate(1899, 12, 30) : field.AsDateTime().date();
    field.SetAsDateTime(QDateTime(day, QTime(t.hour(), t.minute(), t.second())));
}

void TDBTimeEdit::setReadOnlyLook(bool readOnly)
{
    setReadOnly(readOnly);
    showReadOnlyLook(this, readOnly);
}

// ---- TDBSpinEdit --------------------------------------------------------------------

TDBSpinEdit::TDBSpinEdit(QWidget* parent) : QSpinBox(parent), binder_(new FieldBinder(this, *this, *this))
{
    // The QSpinBox default range of 0 to 99 would clamp field values as they are shown, turning
    // 250 into 99.
    setRange(-2147483647, 2147483647);
    setAlignment(Qt::AlignRight);
    connect(this, &QSpinBox::valueChanged, this, [this] {
        if (!loading_)
            binder_->edit();
    });
}

// Null shows as 0. A value outside the set minimum and maximum is shown clamped, but loading_
// keeps that from starting an edit.
void TDBSpinEdit::showField(db::Field* field, bool)
{
    loading_ = true;
    setValue(field && !field->IsNull() ? field->AsInteger() : 0);
    loading_ = false;
}

void TDBSpinEdit::storeField(db::Field& field)
{
    field.SetAsInteger(value());
}

void TDBSpinEdit::setReadOnlyLook(bool readOnly)
{
    setReadOnly(readOnly);
    showReadOnlyLook(this, readOnly);
}

} // namespace talvo::dataaware
