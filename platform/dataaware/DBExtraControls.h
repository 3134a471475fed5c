#pragma once
// More data-aware controls: TDBText (a label showing a field), TDBTimeEdit (the
// time of a date field, or a "hh:mm" text field) and TDBSpinEdit (a whole number).

#include "platform/dataaware/Controls.h"
#include "platform/dataaware/DBControls.h"

#include <QLabel>
#include <QSpinBox>
#include <QTimeEdit>

namespace talvo::dataaware {

// A label that shows its field: the field's display text, or the value through
// its own DisplayFormat (a FormatFloat mask for numbers, a FormatDateTime mask
// for dates). It raises OnClick and shows its pop-up menu on a right click.
class TDBText : public QLabel, public BoundControl, public ControlEvents {
    Q_OBJECT
    TALVO_BOUND_CONTROL
public:
    explicit TDBText(QWidget* parent = nullptr);
    TDBText(const QString& name, QWidget* parent);

    const QString& DisplayFormat() const { return displayFormat_; }
    void SetDisplayFormat(const QString& mask);
    QString Caption() const { return text(); }
    TPopupMenu* PopupMenu() const { return popupMenu_; }
    void SetPopupMenu(TPopupMenu* menu) { popupMenu_ = menu; }

    void showField(db::Field* field, bool editing) override;
    void storeField(db::Field&) override {}
    void setReadOnlyLook(bool) override {}

protected:
    void mouseReleaseEvent(QMouseEvent* event) override;
    void contextMenuEvent(QContextMenuEvent* event) override;

private:
    QString displayFormat_;
    TPopupMenu* popupMenu_ = nullptr;
};

// The time of a date field (the date part is kept; a null field gets the date
// zero, 30/12/1899, as a time alone has), or a text field holding "hh:mm".
class TDBTimeEdit : public QTimeEdit, public BoundControl, public ControlEvents {
    Q_OBJECT
    TALVO_BOUND_CONTROL
public:
    explicit TDBTimeEdit(QWidget* parent = nullptr);
    QTime Time() const { return time(); }
    void SetShowSeconds(bool on);

    void showField(db::Field* field, bool editing) override;
    void storeField(db::Field& field) override;
    void setReadOnlyLook(bool readOnly) override;

private:
    bool loading_ = false;
};

class TDBSpinEdit : public QSpinBox, public BoundControl, public ControlEvents {
    Q_OBJECT
    TALVO_BOUND_CONTROL
public:
    explicit TDBSpinEdit(QWidget* parent = nullptr);
    int Value() const { return value(); }
    int MinValue() const { return minimum(); }
    void SetMinValue(int v) { setMinimum(v); }
    int MaxValue() const { return maximum(); }
    void SetMaxValue(int v) { setMaximum(v); }
    int Increment() const { return singleStep(); }
    void SetIncrement(int v) { setSingleStep(v); }

    void showField(db::Field* field, bool editing) override;
    void storeField(db::Field& field) override;
    void setReadOnlyLook(bool readOnly) override;

private:
    bool loading_ = false;
};

// The DevExpress data-aware radio group, under its own class name.
class TcxDBRadioGroup : public TDBRadioGroup {
    Q_OBJECT
public:
    using TDBRadioGroup::TDBRadioGroup;
};

} // namespace talvo::dataaware
