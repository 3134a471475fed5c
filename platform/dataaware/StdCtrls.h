#pragma once
// The plain (not data-aware) controls the windows are drawn with, under their
// component names: TLabel, TEdit, TMaskEdit, TComboBox, TCheckBox, TRadioGroup,
// TGroupBox, TMemo, TPageControl with TTabSheet, TProgressBar, TSpinEdit,
// TTimeEdit and TTimer. Each raises its events (ControlEvents, keys included)
// under a guard. As in the original, a change made by the code raises OnChange
// or OnClick just as the user's does, except in combo boxes and page controls,
// where only the user's choice does.

#include "platform/dataaware/Controls.h"
#include "platform/dataaware/FieldBinder.h"
#include "platform/dataaware/RadioItems.h"

#include <QCheckBox>
#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QProgressBar>
#include <QSpinBox>
#include <QTabWidget>
#include <QTextCharFormat>
#include <QTimeEdit>

#include <vector>

class QTextDocument;

namespace talvo::dataaware {

// Raises OnEnter, OnExit and OnDblClick of a plain control and attaches its key
// events; the control's own signals raise the rest.
void hookControlEvents(QWidget& control, ControlEvents& events);

// The lines of a memo or a rich edit: Memo1->Lines().Add("...").
class TLines {
public:
    virtual ~TLines() = default;
    virtual int Count() const = 0;
    virtual QString Strings(int index) const = 0;
    virtual void Add(const QString& line) = 0;
    virtual void Clear() = 0;
    // The lines, each ended by a line break.
    virtual QString Text() const;
    virtual void SetText(const QString& text) = 0;
    // Plain text in Windows-1252, lines ended by CR LF, as the original wrote files.
    void SaveToFile(const QString& path) const;
    void LoadFromFile(const QString& path);
};

// The lines of a text document: a memo's or a rich edit's.
class DocumentLines : public TLines {
public:
    explicit DocumentLines(QTextDocument& document) : document_(document) {}
    int Count() const override;
    QString Strings(int index) const override;
    // Appends a paragraph in lineFormat().
    void Add(const QString& line) override;
    void Clear() override;
    void SetText(const QString& text) override;

protected:
    virtual QTextCharFormat lineFormat() const { return {}; }

private:
    QTextDocument& document_;
};

class TLabel : public QLabel, public ControlEvents {
    Q_OBJECT
public:
    explicit TLabel(QWidget* parent = nullptr);
    TLabel(const QString& name, const QString& caption, QWidget* parent);
    QString Caption() const { return text(); }
    void SetCaption(const QString& caption) { setText(caption); }
    void SetFontColor(const QColor& color);

protected:
    void mouseReleaseEvent(QMouseEvent* event) override;
};

class TEdit : public QLineEdit, public ControlEvents {
    Q_OBJECT
public:
    explicit TEdit(QWidget* parent = nullptr);
    TEdit(const QString& name, QWidget* parent);
    QString Text() const { return text(); }
    void SetText(const QString& text) { setText(text); }
    bool ReadOnly() const { return isReadOnly(); }
    void SetReadOnly(bool on);
    int MaxLength() const { return maxLength(); }
    void SetMaxLength(int n) { setMaxLength(n > 0 ? n : 32767); }
    // ecNormal, ecUpperCase, ecLowerCase (DBControls.h).
    void SetCharCase(int charCase);

private:
    int charCase_ = 0;
};

// An edit with a Delphi edit mask. Text answers the literals only when the mask
// keeps them (its second part is 1); EditText always has them.
class TMaskEdit : public TEdit {
    Q_OBJECT
public:
    explicit TMaskEdit(QWidget* parent = nullptr);
    TMaskEdit(const QString& name, QWidget* parent);
    const QString& EditMask() const { return editMask_; }
    void SetEditMask(const QString& mask);
    QString Text() const;
    void SetText(const QString& text);
    QString EditText() const { return text(); }

private:
    QString editMask_;
    bool saveLiterals_ = true;
};

class TComboBox : public QComboBox, public ControlEvents {
    Q_OBJECT
public:
    explicit TComboBox(QWidget* parent = nullptr);
    TComboBox(const QString& name, QWidget* parent);
    QStringList Items() const;
    void SetItems(const QStringList& items);
    int ItemIndex() const { return currentIndex(); }
    void SetItemIndex(int index) { setCurrentIndex(index); }
    QString Text() const { return currentText(); }
    void SetText(const QString& text);
    // csDropDown (typing allowed) or csDropDownList (DBControls.h).
    void SetStyle(int style);
    std::function<void(QObject* Sender)> OnCloseUp;

    void hidePopup() override;
};

class TCheckBox : public QCheckBox, public ControlEvents {
    Q_OBJECT
public:
    explicit TCheckBox(QWidget* parent = nullptr);
    TCheckBox(const QString& name, const QString& caption, QWidget* parent);
    bool Checked() const { return isChecked(); }
    // Raises OnClick when the state changes, as the original did.
    void SetChecked(bool on) { setChecked(on); }
    QString Caption() const { return text(); }
};

class TRadioGroup : public QGroupBox, public ControlEvents {
    Q_OBJECT
public:
    explicit TRadioGroup(QWidget* parent = nullptr);
    TRadioGroup(const QString& name, const QString& caption, const QStringList& items, int columns, QWidget* parent);

    const QStringList& Items() const { return items_.Items(); }
    void SetItems(const QStringList& items) { items_.SetItems(items); }
    const QStringList& Values() const { return items_.Values(); }
    void SetValues(const QStringList& values) { items_.SetValues(values); }
    int Columns() const { return items_.Columns(); }
    void SetColumns(int n) { items_.SetColumns(n); }
    int ItemIndex() const { return items_.ItemIndex(); }
    // Raises OnClick when the chosen item changes.
    void SetItemIndex(int index);
    // The value of the chosen item; empty when none.
    QString Value() const { return items_.valueOf(ItemIndex()); }
    void SetValue(const QString& value) { SetItemIndex(items_.indexOfValue(value)); }
    bool ItemEnabled(int index) const { return items_.ItemEnabled(index); }
    void SetItemEnabled(int index, bool on) { items_.SetItemEnabled(index, on); }
    QRadioButton* Buttons(int index) const { return items_.Buttons(index); }
    QString Caption() const { return title(); }

private:
    RadioItems items_;
};

// The DevExpress radio group: the same group under its own class name, which the
// read-only switch of the windows looks for.
class TcxRadioGroup : public TRadioGroup {
    Q_OBJECT
public:
    using TRadioGroup::TRadioGroup;
};

class TGroupBox : public QGroupBox, public ControlEvents {
    Q_OBJECT
public:
    TGroupBox(const QString& name, const QString& caption, QWidget* parent);
    QString Caption() const { return title(); }
    void SetCaption(const QString& caption) { setTitle(caption); }
};

class TMemo : public QPlainTextEdit, public ControlEvents {
    Q_OBJECT
public:
    explicit TMemo(QWidget* parent = nullptr);
    TMemo(const QString& name, QWidget* parent);
    ~TMemo() override;
    TLines& Lines() { return *lines_; }
    QString Text() const { return toPlainText(); }
    void SetText(const QString& text) { setPlainText(text); }
    bool ReadOnly() const { return isReadOnly(); }
    void SetReadOnly(bool on) { setReadOnly(on); }

private:
    std::unique_ptr<TLines> lines_;
};

class TPageControl;

// A page of a page control; a page whose tab is hidden can still be the active one.
class TTabSheet : public QWidget {
    Q_OBJECT
public:
    TTabSheet(const QString& name, const QString& caption, TPageControl* pageControl);
    TPageControl* PageControl() const { return pageControl_; }
    QString Caption() const;
    void SetCaption(const QString& caption);
    bool TabVisible() const;
    void SetTabVisible(bool on);
    int PageIndex() const;

private:
    TPageControl* pageControl_;
};

class TPageControl : public QTabWidget, public ControlEvents {
    Q_OBJECT
public:
    explicit TPageControl(QWidget* parent = nullptr);
    TPageControl(const QString& name, QWidget* parent);
    int PageCount() const { return count(); }
    TTabSheet* Pages(int index) const;
    TTabSheet* ActivePage() const;
    // Chosen by the code: OnChange is not raised, as in the original.
    void SetActivePage(TTabSheet* page);
    int ActivePageIndex() const { return currentIndex(); }
    void SetActivePageIndex(int index);
    // Asked before the user leaves a page: false keeps it.
    std::function<void(QObject* Sender, bool& AllowChange)> OnChanging;

private:
    friend class TTabSheet;
    int shown_ = -1;
    bool byCode_ = false;
};

class TProgressBar : public QProgressBar {
    Q_OBJECT
public:
    explicit TProgressBar(QWidget* parent = nullptr);
    TProgressBar(const QString& name, QWidget* parent);
    int Position() const { return value(); }
    void SetPosition(int p) { setValue(p); }
    int Min() const { return minimum(); }
    void SetMin(int v) { setMinimum(v); }
    int Max() const { return maximum(); }
    void SetMax(int v) { setMaximum(v); }
    int Step() const { return step_; }
    void SetStep(int s) { step_ = s; }
    // Advances by Step, wrapping to Min past Max as the original does.
    void StepIt();
    void StepBy(int delta);

private:
    int step_ = 10;
};

class TSpinEdit : public QSpinBox, public ControlEvents {
    Q_OBJECT
public:
    explicit TSpinEdit(QWidget* parent = nullptr);
    TSpinEdit(const QString& name, QWidget* parent);
    int Value() const { return value(); }
    void SetValue(int v) { setValue(v); }
    int MinValue() const { return minimum(); }
    void SetMinValue(int v) { setMinimum(v); }
    int MaxValue() const { return maximum(); }
    void SetMaxValue(int v) { setMaximum(v); }
    int Increment() const { return singleStep(); }
    void SetIncrement(int v) { setSingleStep(v); }
};

class TTimeEdit : public QTimeEdit, public ControlEvents {
    Q_OBJECT
public:
    explicit TTimeEdit(QWidget* parent = nullptr);
    TTimeEdit(const QString& name, QWidget* parent);
    QTime Time() const { return time(); }
    void SetTime(const QTime& t) { setTime(t); }
    // "hh:mm" (default) or "hh:mm:ss".
    void SetShowSeconds(bool on);
};

} // namespace talvo::dataaware
