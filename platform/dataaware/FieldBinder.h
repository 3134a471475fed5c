#pragma once
// The one binder between a control and a field of a data source: it shows the
// field's value (display format while browsing, edit text while typing), puts
// the dataset into edit state when the user types, writes the typed value back
// on exit or before a post, and gives the control its read-only look. Every
// data-aware control holds one.

#include "platform/dataaware/DataSource.h"
#include "platform/ui/Keys.h"

#include <QObject>
#include <QPointer>
#include <QWidget>

#include <functional>

namespace talvo::dataaware {

// The events a control raises, under their component-event names (the key
// events come from ui::KeyEvents).
struct ControlEvents : ui::KeyEvents {
    std::function<void(QObject* Sender)> OnEnter;
    // Runs when the control loses the focus, after the typed value reached the field;
    // the editors take it off and call it themselves right before a save.
    std::function<void(QObject* Sender)> OnExit;
    // The user changed the value.
    std::function<void(QObject* Sender)> OnChange;
    std::function<void(QObject* Sender)> OnClick;
    std::function<void(QObject* Sender)> OnDblClick;
};

// What a control does for its binder.
class BoundControl {
public:
    virtual ~BoundControl() = default;
    // Shows the value; `field` is nullptr when there is nothing to show. `editing`:
    // the control has the focus, so it shows the edit text instead of the display text.
    virtual void showField(db::Field* field, bool editing) = 0;
    // Writes the control's value into the field (the dataset is in edit or insert state).
    virtual void storeField(db::Field& field) = 0;
    virtual void setReadOnlyLook(bool readOnly) = 0;
};

class FieldBinder : public QObject, public DataLink {
    Q_OBJECT
public:
    FieldBinder(QWidget* control, BoundControl& bound, ControlEvents& events);
    ~FieldBinder() override;

    DataSource* dataSource() const { return linkedSource(); }
    void setDataSource(DataSource* source);
    const QString& fieldName() const { return fieldName_; }
    void setFieldName(const QString& name);
    // The bound field; nullptr while the source is inactive or the name finds none.
    db::Field* field() const;

    bool readOnly() const { return readOnly_; }
    void setReadOnly(bool on);
    // The user may change the value now: an active source, a field that is not
    // read-only, a dataset that can be modified and a control that is not read-only.
    bool canModify() const;

    // The user is changing the value: puts the dataset into edit state (AutoEdit)
    // and marks the control modified. False when it cannot: the control is reset.
    bool edit();
    bool modified() const { return modified_; }
    // Writes the control's value into the field when it was modified. Raises what
    // the field raises (a text that is no number, a refusing OnValidate).
    void updateRecord();
    // Shows the field again, dropping what was typed.
    void reset();

    bool focused() const { return focused_; }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void activeChanged() override;
    void dataSetChanged() override;
    void dataSetScrolled() override;
    void recordChanged(db::Field* field) override;
    void editingChanged() override;
    void layoutChanged() override;
    void updateData() override;
    void refreshLook();
    void focusOut();

    QPointer<QWidget> control_;
    BoundControl& bound_;
    ControlEvents& events_;
    QString fieldName_;
    bool readOnly_ = false;
    bool modified_ = false;
    bool focused_ = false;
    bool showing_ = false;
    bool storing_ = false;
};

} // namespace talvo::dataaware
