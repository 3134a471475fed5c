#pragma once
// Data-aware editors, each bound to one field of a data source through a
// FieldBinder: TDBEdit, TDBMemo, TDBCheckBox, TDBComboBox, TDBLookupComboBox,
// TDBDateEdit, TDBNumEdit / TDBCurrencyEdit (the RxLib and DevExpress number and
// currency editors) and TDBRadioGroup. The business code sets DataSource and
// DataField and reads the value through the field, as it did with the originals.

#include "platform/dataaware/FieldBinder.h"
#include "platform/dataaware/RadioItems.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDateEdit>
#include <QGroupBox>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QStringList>

#include <memory>
#include <vector>

namespace talvo::dataaware {

enum TEditCharCase { ecNormal, ecUpperCase, ecLowerCase };

// The members every bound control shares (used by the other data-aware control headers too).
#define TALVO_BOUND_CONTROL                                                                            \
public:                                                                                                \
    DataSource* GetDataSource() const { return binder_->dataSource(); }                                \
    void SetDataSource(DataSource* source) { binder_->setDataSource(source); }                         \
    const QString& DataField() const { return binder_->fieldName(); }                                  \
    void SetDataField(const QString& name) { binder_->setFieldName(name); }                            \
    db::Field* Field() const { return binder_->field(); }                                              \
    bool ReadOnly() const { return binder_->readOnly(); }                                              \
    void SetReadOnly(bool on) { binder_->setReadOnly(on); }                                            \
    FieldBinder& binder() { return *binder_; }                                                         \
                                                                                                       \
private:                                                                                               \
    FieldBinder* binder_;

// A Delphi edit mask ("!99/99/9999;1;_") as a Qt input mask; saveLiterals tells
// whether the field keeps the mask's literals. Empty for an empty mask.
QString qtInputMask(const QString& editMask, bool* saveLiterals = nullptr);
// The typed characters of a masked text, the mask's literals left out.
QString stripMaskLiterals(const QString& editMask, const QString& maskedText);

class TDBEdit : public QLineEdit, public BoundControl, public ControlEvents {
    Q_OBJECT
    TALVO_BOUND_CONTROL
public:
    explicit TDBEdit(QWidget* parent = nullptr);

    TEditCharCase CharCase() const { return charCase_; }
    void SetCharCase(TEditCharCase c);
    // 0: the size of a text field.
    int MaxLength() const { return maxLength_; }
    void SetMaxLength(int n);
    // Empty: the field's own edit mask.
    const QString& EditMask() const { return editMask_; }
    void SetEditMask(const QString& mask);
    QString Text() const { return text(); }

    void showField(db::Field* field, bool editing) override;
    void storeField(db::Field& field) override;
    void setReadOnlyLook(bool readOnly) override;

private:
    QString effectiveMask() const;
    void applyLimits(db::Field* field);

    TEditCharCase charCase_ = ecNormal;
    int maxLength_ = 0;
    QString editMask_;
};

class TDBMemo : public QPlainTextEdit, public BoundControl, public ControlEvents {
    Q_OBJECT
    TALVO_BOUND_CONTROL
public:
    explicit TDBMemo(QWidget* parent = nullptr);

    TEditCharCase CharCase() const { return charCase_; }
    void SetCharCase(TEditCharCase c) { charCase_ = c; }
    QString Text() const { return toPlainText(); }

    void showField(db::Field* field, bool editing) override;
    void storeField(db::Field& field) override;
    void setReadOnlyLook(bool readOnly) override;

private:
    TEditCharCase charCase_ = ecNormal;
    bool loading_ = false;
};

class TDBCheckBox : public QCheckBox, public BoundControl, public ControlEvents {
    Q_OBJECT
    TALVO_BOUND_CONTROL
public:
    explicit TDBCheckBox(QWidget* parent = nullptr);

    // Values that mean ticked and not ticked; several may be given separated by ";"
    // (the first is the one written). "True"/"False" on a non-text field mean 1/0.
    const QString& ValueChecked() const { return valueChecked_; }
    void SetValueChecked(const QString& v) { valueChecked_ = v; binder_->reset(); }
    const QString& ValueUnchecked() const { return valueUnchecked_; }
    void SetValueUnchecked(const QString& v) { valueUnchecked_ = v; binder_->reset(); }
    bool Checked() const { return isChecked(); }

    void showField(db::Field* field, bool editing) override;
    void storeField(db::Field& field) override;
    void setReadOnlyLook(bool readOnly) override;

private:
    QString valueChecked_ = QStringLiteral("True");
    QString valueUnchecked_ = QStringLiteral("False");
};

enum TComboBoxStyle { csDropDown, csDropDownList };

class TDBComboBox : public QComboBox, public BoundControl, public ControlEvents {
    Q_OBJECT
    TALVO_BOUND_CONTROL
public:
    explicit TDBComboBox(QWidget* parent = nullptr);

    TComboBoxStyle Style() const { return style_; }
    void SetStyle(TComboBoxStyle s);
    QStringList Items() const;
    void SetItems(const QStringList& items);
    TEditCharCase CharCase() const { return charCase_; }
    void SetCharCase(TEditCharCase c) { charCase_ = c; }
    QString Text() const { return currentText(); }

    void showField(db::Field* field, bool editing) override;
    void storeField(db::Field& field) override;
    void setReadOnlyLook(bool readOnly) override;

private:
    TComboBoxStyle style_ = csDropDown;
    TEditCharCase charCase_ = ecNormal;
    bool loading_ = false;
};

// A combo box whose list comes from another dataset: the field holds KeyField of
// the chosen row, the box shows its ListField.
class TDBLookupComboBox : public QComboBox, public BoundControl, public ControlEvents {
    Q_OBJECT
    TALVO_BOUND_CONTROL
public:
    explicit TDBLookupComboBox(QWidget* parent = nullptr);
    ~TDBLookupComboBox() override;

    DataSource* ListSource() const;
    void SetListSource(DataSource* source);
    const QString& KeyField() const { return keyField_; }
    void SetKeyField(const QString& name);
    const QString& ListField() const { return listField_; }
    void SetListField(const QString& name);

    // The key of the shown row; null when none.
    QVariant KeyValue() const;
    void SetKeyValue(const QVariant& key);
    QString Text() const { return currentText(); }

    // Reads the list again from the list source.
    void reloadList();

    void showField(db::Field* field, bool editing) override;
    void storeField(db::Field& field) override;
    void setReadOnlyLook(bool readOnly) override;

private:
    class ListLink;
    int indexOfKey(const QVariant& key) const;

    std::unique_ptr<ListLink> listLink_;
    QString keyField_, listField_;
    std::vector<QVariant> keys_;
    bool loading_ = false;
};

// A date editor that can be empty (a null field): the empty date shows blank.
class TDBDateEdit : public QDateEdit, public BoundControl, public ControlEvents {
    Q_OBJECT
    TALVO_BOUND_CONTROL
public:
    explicit TDBDateEdit(QWidget* parent = nullptr);

    bool IsEmpty() const { return date() == minimumDate(); }
    // Null date: empty.
    QDate Date() const { return IsEmpty() ? QDate() : date(); }
    void SetDate(const QDate& d);

    void showField(db::Field* field, bool editing) override;
    void storeField(db::Field& field) override;
    void setReadOnlyLook(bool readOnly) override;

protected:
    void keyPressEvent(QKeyEvent* event) override;

private:
    bool loading_ = false;
};

// A number editor: the plain number while typing (decimal comma), the display
// format (FormatFloat mask) otherwise, right aligned.
class TDBNumEdit : public QLineEdit, public BoundControl, public ControlEvents {
    Q_OBJECT
    TALVO_BOUND_CONTROL
public:
    explicit TDBNumEdit(QWidget* parent = nullptr);

    // Empty: the field's display format, else ",0.##".
    const QString& DisplayFormat() const { return displayFormat_; }
    void SetDisplayFormat(const QString& f);
    int DecimalPlaces() const { return decimals_; }
    void SetDecimalPlaces(int n);
    // Null when empty.
    QVariant Value() const;

    void showField(db::Field* field, bool editing) override;
    void storeField(db::Field& field) override;
    void setReadOnlyLook(bool readOnly) override;

protected:
    virtual QString defaultFormat() const;

private:
    QString displayFormat_;
    int decimals_ = 2;
};

class TDBCurrencyEdit : public TDBNumEdit {
    Q_OBJECT
public:
    explicit TDBCurrencyEdit(QWidget* parent = nullptr);

protected:
    QString defaultFormat() const override;
};

// Radio buttons in a group box; the field holds Values[i] of the chosen item
// (the item's caption when Values has no such line).
class TDBRadioGroup : public QGroupBox, public BoundControl, public ControlEvents {
    Q_OBJECT
    TALVO_BOUND_CONTROL
public:
    explicit TDBRadioGroup(QWidget* parent = nullptr);

    const QStringList& Items() const { return items_.Items(); }
    void SetItems(const QStringList& items);
    const QStringList& Values() const { return items_.Values(); }
    void SetValues(const QStringList& values);
    int Columns() const { return items_.Columns(); }
    void SetColumns(int n);
    int ItemIndex() const { return items_.ItemIndex(); }
    void SetItemIndex(int index) { items_.SetItemIndex(index); }
    // The value of the chosen item; empty when none.
    QString Value() const { return items_.valueOf(ItemIndex()); }
    // A single item can be disabled; new items start enabled.
    bool ItemEnabled(int index) const { return items_.ItemEnabled(index); }
    void SetItemEnabled(int index, bool on) { items_.SetItemEnabled(index, on); }
    QRadioButton* Buttons(int index) const { return items_.Buttons(index); }

    void showField(db::Field* field, bool editing) override;
    void storeField(db::Field& field) override;
    void setReadOnlyLook(bool readOnly) override;

private:
    RadioItems items_;
    bool loading_ = false;
};

// The window's colour behind a read-only control's text.
void showReadOnlyLook(QWidget* w, bool readOnly);

} // namespace talvo::dataaware
