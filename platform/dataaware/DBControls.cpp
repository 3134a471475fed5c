/*
 * Shows dataset fields in Qt widgets and takes the user's changes back to them. Each control hands
 * itself to a FieldBinder and calls its edit() when the user begins a change; values reach the
 * screen through showField and the field through storeField. Where a click completes the choice,
 * updateRecord follows at once, while typed text is left to the binder. Where a signal also fires
 * on changes made by code, a loading_ flag keeps the display of a value from counting as an edit.
 * The lookup box holds a second link, to the dataset that supplies its rows.
 */
#include "platform/dataaware/DBControls.h"

#include "platform/db/ValueText.h"
#include "platform/format/EditMask.h"
#include "platform/format/Numbers.h"
#include "platform/ui/Guard.h"
#include "platform/ui/Language.h"

#include <QButtonGroup>
#include <QGridLayout>
#include <QKeyEvent>
#include <QRadioButton>
#include <QValidator>

#include <stdexcept>
#include <string>

namespace talvo::dataaware {

// Read-only controls show the window's colour behind their text, so the user sees
// at once what cannot be typed into.
void showReadOnlyLook(QWidget* w, bool readOnly)
{
    // Both colours come from the style's standard palette, not from the widget, so switching back
    // to editable restores the normal background however often the look has changed.
    QPalette p = w->palette();
    const QPalette base = w->style() ? w->style()->standardPalette() : QPalette();
    p.setColor(QPalette::Base, readOnly ? base.color(QPalette::Window) : base.color(QPalette::Base));
    w->setPalette(p);
}

namespace {

QString applyCase(const QString& s, TEditCharCase c)
{
    switch (c) {
    case ecUpperCase:
        return s.toUpper();
    case ecLowerCase:
        return s.toLower();
    default:
        return s;
    }
}

// Upper- or lower-cases while typing, keeping the cursor where it was.
class CaseValidator : public QValidator {
public:
    CaseValidator(TEditCharCase c, QObject* parent) : QValidator(parent), case_(c) {}
    State validate(QString& input, int&) const override
    {
        // A validator may alter the text it is given, and the line edit takes over the altered
        // copy. Nothing is refused: "aBc" typed or pasted under ecUpperCase becomes "ABC".
        input = applyCase(input, case_);
        return Acceptable;
    }

private:
    TEditCharCase case_;
};

// Digits, one decimal comma and a leading minus.
class NumberValidator : public QValidator {
public:
    NumberValidator(int decimals, QObject* parent) : QValidator(parent), decimals_(decimals) {}
    State validate(QString& input, int&) const override
    {
        // Unfinished input such as "", "-" or "12," must pass, because the check runs on each
        // keystroke and Invalid makes the line edit refuse it. Grouping points do not pass.
        static const QRegularExpression re(QStringLiteral("^-?\\d*(,\\d*)?$"));
        if (!re.match(input).hasMatch())
            return Invalid;
        const auto comma = input.indexOf(u',');
        // With two decimals "12,345" is refused: the comma is at 2 and 6 - 2 - 1 = 3 digits follow
        // it. With none, the comma itself is refused.
        if (comma >= 0 && (decimals_ == 0 || input.size() - comma - 1 > decimals_))
            return Invalid;
        return Acceptable;
    }

private:
    int decimals_;
};

// Separates the mask proper from its ";save;blank" sections.
QString maskBody(const QString& editMask, bool* saveLiterals)
{
    QString body;
    int i = 0;
    for (; i < editMask.size(); ++i) {
        const QChar c = editMask[i];
        // The escape is kept together with its character, so "\;" does not end the mask and the
        // later passes still see a literal.
        if (c == u'\\' && i + 1 < editMask.size()) {
            body += c;
            body += editMask[++i];
            continue;
        }
        if (c == u';')
            break;
        body += c;
    }
    if (saveLiterals) {
        // i stands on the first unescaped ";" or at the end. "000;0;_" leaves "0" and "_", so the
        // literals are not saved; a missing section or any other value means they are.
        const QStringList rest = editMask.mid(i + 1).split(u';');
        *saveLiterals = i >= editMask.size() || rest.value(0).trimmed() != QLatin1String("0");
    }
    return body;
}

// One typed character each. The set must stay equal to the placeholders translated in qtInputMask,
// or stripMaskLiterals will drop typed characters or keep literals.
bool isPlaceholder(QChar c)
{
    return QStringLiteral("LlAaCc09#").contains(c);
}

} // namespace

// Example: "!99/99/9999;1;_" has the body "!99/99/9999" and becomes "00/00/0000; ".
QString qtInputMask(const QString& editMask, bool* saveLiterals)
{
    const QString body = maskBody(editMask, saveLiterals);
    if (body.isEmpty())
        return {};
    QString out;
    for (int i = 0; i < body.size(); ++i) {
        const QChar c = body[i];
        switch (c.unicode()) {
        case u'L': out += u'A'; break;
        case u'l': out += u'a'; break;
        case u'A': out += u'N'; break;
        case u'a': out += u'n'; break;
        case u'C': out += u'X'; break;
        case u'c': out += u'x'; break;
        // The two notations use these digits the other way round: a required digit is 0 in Delphi
        // and 9 in Qt, an optional one 9 in Delphi and 0 in Qt.
        case u'0': out += u'9'; break;
        case u'9': out += u'0'; break;
        case u'#': out += u'#'; break;
        case u'>': out += u'>'; break;
        case u'<':
            // "<>" ends case conversion, which Qt writes as "!". The pair is consumed together,
            // otherwise its ">" would turn on upper case.
            if (i + 1 < body.size() && body[i + 1] == u'>') {
                out += u'!';
                ++i;
            } else {
                out += u'<';
            }
            break;
        case u'!': break; // filling from the right has no Qt counterpart
        case u'\\':
            // The escape is passed on, so "\L" stays a literal L; a lone backslash at the end of
            // the mask is dropped.
            if (i + 1 < body.size()) {
                out += u'\\';
                out += body[++i];
            }
            break;
        case u'_': out += u' '; break;
        default:
            // Letters Qt reads as placeholders stay literals here.
            if (QStringLiteral("AaNnXx90Dd#HhBb><!{}[]\\").contains(c))
                out += u'\\';
            out += c;
        }
    }
    // Qt's blank is a space whatever the mask's third section says. stripMaskLiterals relies on
    // this to recognise positions not filled in.
    return out + QStringLiteral("; ");
}

// Walks mask and text side by side, with pos as the place in the text. "99/99/9999" with
// "25/12/2024" gives "25122024".
QString stripMaskLiterals(const QString& editMask, const QString& maskedText)
{
    const QString body = maskBody(editMask, nullptr);
    QString out;
    int pos = 0;
    for (int i = 0; i < body.size(); ++i) {
        const QChar c = body[i];
        // These marks occupy no place in the text, so pos must not move.
        if (c == u'>' || c == u'<' || c == u'!')
            continue;
        // Two mask characters, but one literal in the text: i moves twice in all and pos once.
        if (c == u'\\') {
            ++i;
            ++pos;
            continue;
        }
        if (isPlaceholder(c) && pos < maskedText.size() && maskedText[pos] != u' ')
            out += maskedText[pos];
        ++pos;
    }
    return out;
}

// ---- TDBEdit ------------------------------------------------------------------------

TDBEdit::TDBEdit(QWidget* parent) : QLineEdit(parent), binder_(new FieldBinder(this, *this, *this))
{
    // textEdited comes only from the user, not from setText, so showField needs no loading flag
    // here.
    connect(this, &QLineEdit::textEdited, this, [this] { binder_->edit(); });
}

void TDBEdit::SetCharCase(TEditCharCase c)
{
    charCase_ = c;
    // A validator of another kind stays in place; the case is then applied only when the value is
    // stored.
    if (validator() && dynamic_cast<const CaseValidator*>(validator()) == nullptr)
        return;
    delete validator();
    setValidator(c == ecNormal ? nullptr : new CaseValidator(c, this));
    // Converts what is already shown. No edit starts, since setText does not emit textEdited.
    setText(applyCase(text(), c));
}

void TDBEdit::SetMaxLength(int n)
{
    maxLength_ = n;
    applyLimits(Field());
}

void TDBEdit::SetEditMask(const QString& mask)
{
    editMask_ = mask;
    binder_->reset();
}

// The control's own mask wins over the field's. With neither mask nor field the result is empty
// and the text is unmasked.
QString TDBEdit::effectiveMask() const
{
    if (!editMask_.isEmpty())
        return editMask_;
    const db::Field* f = Field();
    return f ? f->EditMask() : QString();
}

// The control's own limit comes first, then the size of a text field that is not a blob, then Qt's
// default. With maxLength_ 0 a text field of size 40 gives 40; with maxLength_ 10 it gives 10.
void TDBEdit::applyLimits(db::Field* field)
{
    int limit = maxLength_;
    if (limit <= 0 && field && db::isTextType(field->DataType()) && !db::isBlobType(field->DataType()))
        limit = field->Size();
    setMaxLength(limit > 0 ? limit : 32767);
}

void TDBEdit::showField(db::Field* field, bool editing)
{
    // Limit and mask come before the text, because Qt fits a text to the ones in force when it is
    // set.
    applyLimits(field);
    const QString mask = effectiveMask();
    const QString qtMask = qtInputMask(mask);
    if (inputMask() != qtMask)
        setInputMask(qtMask);
    if (!field) {
        setText(QString());
        return;
    }
    if (!mask.isEmpty())
        setText(format::FormatMaskText(mask, field->AsString()));
    else
        setText(editing ? field->AsString() : field->DisplayText());
    // While editing, typing goes on at the end; otherwise the start of a long text is brought into
    // view.
    setCursorPosition(editing ? int(text().size()) : 0);
}

void TDBEdit::storeField(db::Field& field)
{
    const QString mask = effectiveMask();
    bool saveLiterals = true;
    // Called only for saveLiterals; the translated mask is not needed here.
    qtInputMask(mask, &saveLiterals);
    QString value = text();
    if (!mask.isEmpty()) {
        // displayText keeps literals and blanks in their places, so it lines up with the mask;
        // text() drops the blanks.
        value = saveLiterals ? displayText() : stripMaskLiterals(mask, displayText());
        // With nothing typed the text still holds the literals, as in "  /  /    ". Clearing the
        // value keeps those from being stored as data.
        if (stripMaskLiterals(mask, displayText()).trimmed().isEmpty())
            value.clear();
        else if (saveLiterals)
            value = value.trimmed();
    }
    // Applied here too, which covers text that did not pass through a CaseValidator.
    field.SetText(applyCase(value, charCase_));
}

void TDBEdit::setReadOnlyLook(bool readOnly)
{
    setReadOnly(readOnly);
    showReadOnlyLook(this, readOnly);
}

// ---- TDBMemo ------------------------------------------------------------------------

TDBMemo::TDBMemo(QWidget* parent) : QPlainTextEdit(parent), binder_(new FieldBinder(this, *this, *this))
{
    setTabChangesFocus(true);
    // Unlike textEdited, textChanged also fires for setPlainText, hence the loading_ test.
    connect(this, &QPlainTextEdit::textChanged, this, [this] {
        if (!loading_)
            binder_->edit();
    });
}

void TDBMemo::showField(db::Field* field, bool)
{
    loading_ = true;
    setPlainText(field ? field->AsString() : QString());
    loading_ = false;
}

void TDBMemo::storeField(db::Field& field)
{
    // The memo does not convert while typing, so the case is applied only at this point.
    field.SetText(applyCase(toPlainText(), charCase_));
}

void TDBMemo::setReadOnlyLook(bool readOnly)
{
    setReadOnly(readOnly);
    showReadOnlyLook(this, readOnly);
}

// ---- TDBCheckBox --------------------------------------------------------------------

TDBCheckBox::TDBCheckBox(QWidget* parent) : QCheckBox(parent), binder_(new FieldBinder(this, *this, *this))
{
    // clicked is not emitted by setChecked, so showField cannot trigger this. OnClick runs whether
    // or not the edit was granted, and after the new state has been handed to the binder.
    connect(this, &QCheckBox::clicked, this, [this] {
        if (binder_->edit())
            ui::guarded(this, [&] { binder_->updateRecord(); });
        if (OnClick)
            ui::guarded(this, [&] { OnClick(this); });
    });
}

void TDBCheckBox::showField(db::Field* field, bool)
{
    if (!field) {
        setChecked(false);
        return;
    }
    const QString have = field->AsString();
    bool checked = false;
    // Any listed value ticks the box, whatever its case: with "S;Y" a field holding "y" is ticked.
    for (const QString& v : valueChecked_.split(u';'))
        if (v.compare(have, Qt::CaseInsensitive) == 0)
            checked = true;
    // A non-text field may not read as the word "True", so it is asked for its boolean value
    // instead. This applies only when valueChecked_ is that single word, and not to a null field.
    if (!checked && !db::isTextType(field->DataType()) && !field->IsNull()
        && valueChecked_.compare(QLatin1String("True"), Qt::CaseInsensitive) == 0)
        checked = field->AsBoolean();
    setChecked(checked);
}

void TDBCheckBox::storeField(db::Field& field)
{
    // Only the first value of a list is written: "S;Y" stores "S".
    const QString value = (isChecked() ? valueChecked_ : valueUnchecked_).section(u';', 0, 0);
    const bool boolWord = value.compare(QLatin1String("True"), Qt::CaseInsensitive) == 0
        || value.compare(QLatin1String("False"), Qt::CaseInsensitive) == 0;
    if (boolWord && !db::isTextType(field.DataType()))
        field.SetAsBoolean(isChecked());
    else
        field.SetText(value);
}

void TDBCheckBox::setReadOnlyLook(bool readOnly)
{
    // A read-only box ignores clicks but keeps its normal colours.
    setAttribute(Qt::WA_TransparentForMouseEvents, readOnly);
    // Mouse transparency does not stop the keyboard; without focus the space bar cannot toggle the
    // box either.
    setFocusPolicy(readOnly ? Qt::NoFocus : Qt::StrongFocus);
}

// ---- TDBComboBox --------------------------------------------------------------------

TDBComboBox::TDBComboBox(QWidget* parent) : QComboBox(parent), binder_(new FieldBinder(this, *this, *this))
{
    // SetStyle uses the binder, which the initializer list has already created.
    SetStyle(csDropDown);
    connect(this, &QComboBox::activated, this, [this] {
        // A pick from a pure list is final and goes to the binder at once. In the editable style
        // it only starts the edit, as the text may still be changed.
        if (binder_->edit() && style_ == csDropDownList)
            ui::guarded(this, [&] { binder_->updateRecord(); });
    });
}

void TDBComboBox::SetStyle(TComboBoxStyle s)
{
    style_ = s;
    setEditable(s == csDropDown);
    // There is a line edit only in the editable style. It is a widget of its own, so the binder
    // has to filter its events separately from those of the box.
    if (QLineEdit* e = lineEdit()) {
        e->removeEventFilter(&binder());
        e->installEventFilter(&binder());
        connect(e, &QLineEdit::textEdited, this, [this](const QString& t) {
            // setText does not emit textEdited, so the correction does not call this handler
            // again.
            if (charCase_ != ecNormal && applyCase(t, charCase_) != t)
                lineEdit()->setText(applyCase(t, charCase_));
            binder_->edit();
        });
    }
}

QStringList TDBComboBox::Items() const
{
    QStringList out;
    for (int i = 0; i < count(); ++i)
        out << itemText(i);
    return out;
}

void TDBComboBox::SetItems(const QStringList& items)
{
    loading_ = true;
    // Must be read before clear(), which empties the box. A bound box gets its value again from
    // the field; a box without a field and with free text gets this one back.
    const QString keep = currentText();
    clear();
    addItems(items);
    loading_ = false;
    binder_->reset();
    if (!Field() && style_ == csDropDown)
        setEditText(keep);
}

void TDBComboBox::showField(db::Field* field, bool)
{
    loading_ = true;
    const QString value = field ? field->AsString() : QString();
    // A value missing from the list gives -1: the list style then shows nothing, while the
    // editable style still shows the value through setEditText.
    const int at = findText(value, Qt::MatchExactly);
    setCurrentIndex(at);
    if (style_ == csDropDown)
        setEditText(value);
    loading_ = false;
}

void TDBComboBox::storeField(db::Field& field)
{
    field.SetText(applyCase(currentText(), charCase_));
}

void TDBComboBox::setReadOnlyLook(bool readOnly)
{
    // Disabled only when read-only and bound to a data source; a box without one stays usable.
    setEnabled(!readOnly || !GetDataSource());
    if (lineEdit())
        showReadOnlyLook(lineEdit(), readOnly);
}

// ---- TDBLookupComboBox --------------------------------------------------------------

class TDBLookupComboBox::ListLink : public DataLink {
public:
    // Follows the list's dataset, apart from the binder that follows the edited field. Opening,
    // closing or changing that dataset rebuilds the list.
    explicit ListLink(TDBLookupComboBox& box) : box_(box) {}
    void activeChanged() override { box_.reloadList(); }
    void dataSetChanged() override { box_.reloadList(); }

private:
    TDBLookupComboBox& box_;
};

TDBLookupComboBox::TDBLookupComboBox(QWidget* parent)
    : QComboBox(parent), binder_(new FieldBinder(this, *this, *this)), listLink_(std::make_unique<ListLink>(*this))
{
    connect(this, &QComboBox::activated, this, [this] {
        if (binder_->edit())
            ui::guarded(this, [&] { binder_->updateRecord(); });
    });
}

// The source holds a pointer to the link and may outlive the box, so the link is taken off before
// it is destroyed.
TDBLookupComboBox::~TDBLookupComboBox()
{
    if (DataSource* s = listLink_->linkedSource())
        s->removeLink(listLink_.get());
}

DataSource* TDBLookupComboBox::ListSource() const
{
    return listLink_->linkedSource();
}

// The old source is left before the new one is joined, so the link hangs on one source at a time.
// A null source leaves the list empty.
void TDBLookupComboBox::SetListSource(DataSource* source)
{
    if (DataSource* s = listLink_->linkedSource())
        s->removeLink(listLink_.get());
    if (source)
        source->addLink(listLink_.get());
    reloadList();
}

void TDBLookupComboBox::SetKeyField(const QString& name)
{
    keyField_ = name;
    reloadList();
}

void TDBLookupComboBox::SetListField(const QString& name)
{
    listField_ = name;
    reloadList();
}

void TDBLookupComboBox::reloadList()
{
    // A box bound to no field keeps the key it shows across a reload of its list.
    const QVariant antes = GetDataSource() ? QVariant() : KeyValue();
    loading_ = true;
    clear();
    // keys_ runs parallel to the items: keys_[i] is the key of item i. The two must be cleared and
    // filled together.
    keys_.clear();
    DataSource* s = ListSource();
    if (s && s->active() && !keyField_.isEmpty()) {
        db::DataSet& ds = *s->DataSet();
        db::Field* key = ds.FindField(keyField_);
        // Without a list field the key itself is shown; of several names separated by ";" the
        // first is used. If either field is not found the list stays empty.
        db::Field* shown = ds.FindField(listField_.isEmpty() ? keyField_ : listField_.section(u';', 0, 0));
        if (key && shown)
            for (int r = 0; r < ds.RecordCount(); ++r) {
                keys_.push_back(ds.rowValue(r, key->Index()));
                addItem(shown->displayTextOf(ds.rowValue(r, shown->Index())));
            }
    }
    loading_ = false;
    // Qt selects the first item added to an empty box, so the index has to be set again. A key no
    // longer in the list leaves nothing chosen.
    if (!GetDataSource())
        setCurrentIndex(indexOfKey(antes));
    // For a bound box, the new list may hold the field's key at another row or not at all, so the
    // display is refreshed last, once keys_ is complete.
    binder_->reset();
}

// Gives the first row with this key, or -1. A null key matches no row, not even one whose key is
// null.
int TDBLookupComboBox::indexOfKey(const QVariant& key) const
{
    if (key.isNull())
        return -1;
    // Compared as text, so that keys held in different types, say a number and a string, can still
    // match.
    const QString want = db::text::variantToText(key);
    for (std::size_t i = 0; i < keys_.size(); ++i)
        if (!keys_[i].isNull() && db::text::variantToText(keys_[i]) == want)
            return int(i);
    return -1;
}

QVariant TDBLookupComboBox::KeyValue() const
{
    const int i = currentIndex();
    return i >= 0 && i < int(keys_.size()) ? keys_[std::size_t(i)] : QVariant();
}

// Moves only the display: setCurrentIndex does not emit activated, so the bound field is not
// written.
void TDBLookupComboBox::SetKeyValue(const QVariant& key)
{
    setCurrentIndex(indexOfKey(key));
}

void TDBLookupComboBox::showField(db::Field* field, bool)
{
    // Bound to no field, the box shows what was chosen or set (a focus does not clear it).
    if (!GetDataSource())
        return;
    // A data source without a field clears the choice, as does a key that is not in the list.
    setCurrentIndex(field ? indexOfKey(field->Value()) : -1);
}

void TDBLookupComboBox::storeField(db::Field& field)
{
    // With no row chosen, KeyValue() is null and that null is what the field receives.
    field.SetValue(KeyValue());
}

void TDBLookupComboBox::setReadOnlyLook(bool readOnly)
{
    setEnabled(!readOnly || !GetDataSource());
}

// ---- TDBDateEdit --------------------------------------------------------------------

TDBDateEdit::TDBDateEdit(QWidget* parent) : QDateEdit(parent), binder_(new FieldBinder(this, *this, *this))
{
    // The first day the editor can hold stands for "no date" and shows blank.
    setMinimumDate(QDate(1752, 9, 14));
    // Qt shows this text when the date is the minimum. It has to be a space, because an empty text
    // switches the feature off.
    setSpecialValueText(QStringLiteral(" "));
    setDisplayFormat(QStringLiteral("dd/MM/yyyy"));
    setCalendarPopup(true);
    // Set before the signal is connected, so that starting out empty does not count as an edit.
    setDate(minimumDate());
    connect(this, &QDateEdit::dateChanged, this, [this] {
        if (!loading_)
            binder_->edit();
    });
}

// An invalid date empties the editor. Called on its own, a change of date reaches the binder as an
// edit; showField prevents that with loading_.
void TDBDateEdit::SetDate(const QDate& d)
{
    setDate(d.isValid() ? d : minimumDate());
}

void TDBDateEdit::keyPressEvent(QKeyEvent* event)
{
    // Delete or Backspace on a selected date empties it.
    if ((event->key() == Qt::Key_Delete || event->key() == Qt::Key_Backspace) && !isReadOnly()
        && lineEdit()->selectedText() == lineEdit()->text() && !IsEmpty()) {
        setDate(minimumDate());
        return;
    }
    // The empty date shows a blank text with no day, month or year to type into, so a
    // digit typed there would be refused: typing starts over today's date instead, its
    // first section selected, and the digits replace it section by section.
    if (IsEmpty() && !isReadOnly() && !event->text().isEmpty() && event->text().at(0).isDigit()
        && !(event->modifiers() & (Qt::ControlModifier | Qt::AltModifier))) {
        // This already changes the date and so starts the edit. Sections the user does not type
        // over keep today's values.
        setDate(QDate::currentDate());
        setCurrentSectionIndex(0);
        setSelectedSection(sectionAt(0));
    }
    // The digit that began the typing is passed on as well, and lands in the section just
    // selected.
    QDateEdit::keyPressEvent(event);
}

void TDBDateEdit::showField(db::Field* field, bool)
{
    loading_ = true;
    // A null field or no field shows as empty. The time of day is dropped here, and storeField
    // writes midnight.
    SetDate(field && !field->IsNull() ? field->AsDateTime().date() : QDate());
    loading_ = false;
}

void TDBDateEdit::storeField(db::Field& field)
{
    if (IsEmpty())
        field.Clear();
    else
        field.SetAsDateTime(QDateTime(date(), QTime(0, 0)));
}

void TDBDateEdit::setReadOnlyLook(bool readOnly)
{
    setReadOnly(readOnly);
    showReadOnlyLook(this, readOnly);
}

// ---- TDBNumEdit ---------------------------------------------------------------------

TDBNumEdit::TDBNumEdit(QWidget* parent) : QLineEdit(parent), binder_(new FieldBinder(this, *this, *this))
{
    setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    // decimals_ has its default from the class definition by now, so the first validator allows
    // two decimals.
    setValidator(new NumberValidator(decimals_, this));
    connect(this, &QLineEdit::textEdited, this, [this] { binder_->edit(); });
}

void TDBNumEdit::SetDisplayFormat(const QString& f)
{
    displayFormat_ = f;
    binder_->reset();
}

void TDBNumEdit::SetDecimalPlaces(int n)
{
    decimals_ = n;
    // The validator holds its own copy of the number of decimals, so a new one is needed for each
    // change.
    delete validator();
    setValidator(new NumberValidator(decimals_, this));
}

QString TDBNumEdit::defaultFormat() const
{
    return QStringLiteral(",0.##");
}

QVariant TDBNumEdit::Value() const
{
    // A lone minus passes the validator while typing and counts as empty here, not as a number to
    // convert.
    if (text().trimmed().isEmpty() || text().trimmed() == QLatin1String("-"))
        return {};
    return format::StrToFloat(text().trimmed(), Field() ? Field()->DisplayLabel() : DataField(),
                              ui::libraryFor(this).language().voice());
}

void TDBNumEdit::showField(db::Field* field, bool editing)
{
    if (!field || field->IsNull()) {
        setText(QString());
        return;
    }
    const double v = field->AsFloat();
    if (editing) {
        // No grouping while editing, since the validator would refuse it. With two decimals the
        // mask is "0.##", so 12.5 gives "12,5"; a comma left without digits after it is removed.
        setText(format::FormatFloat(QStringLiteral("0.") + QString(decimals_, u'#'), v).remove(QRegularExpression(QStringLiteral(",$"))));
        return;
    }
    QString mask = displayFormat_;
    if (mask.isEmpty())
        mask = field->DisplayFormat();
    if (mask.isEmpty())
        mask = defaultFormat();
    setText(format::FormatFloat(mask, v));
}

void TDBNumEdit::storeField(db::Field& field)
{
    const QVariant v = Value();
    // An empty box makes the field null, which keeps "no number" apart from 0.
    if (v.isNull())
        field.Clear();
    else
        field.SetAsFloat(v.toDouble());
}

void TDBNumEdit::setReadOnlyLook(bool readOnly)
{
    setReadOnly(readOnly);
    showReadOnlyLook(this, readOnly);
}

TDBCurrencyEdit::TDBCurrencyEdit(QWidget* parent) : TDBNumEdit(parent) {}

// Two decimals in every case: 12.5 reads "12,50".
QString TDBCurrencyEdit::defaultFormat() const
{
    return QStringLiteral(",0.00");
}

// ---- TDBRadioGroup ------------------------------------------------------------------

TDBRadioGroup::TDBRadioGroup(QWidget* parent)
    : QGroupBox(parent), binder_(new FieldBinder(this, *this, *this)), items_(*this, binder_)
{
    connect(&items_.group(), &QButtonGroup::idClicked, this, [this] {
        if (loading_)
            return;
        if (binder_->edit())
            ui::guarded(this, [&] { binder_->updateRecord(); });
        if (OnClick)
            ui::guarded(this, [&] { OnClick(this); });
    });
}

void TDBRadioGroup::SetItems(const QStringList& items)
{
    items_.SetItems(items);
    // The same value may now stand at another index, so the choice is worked out again from the
    // field.
    binder_->reset();
}

void TDBRadioGroup::SetValues(const QStringList& values)
{
    items_.SetValues(values);
    binder_->reset();
}

void TDBRadioGroup::SetColumns(int n)
{
    items_.SetColumns(n);
    binder_->reset();
}

void TDBRadioGroup::showField(db::Field* field, bool)
{
    loading_ = true;
    // -1 means no button chosen; it stays so for a null field or no field, and storeField turns it
    // back into a null.
    int at = -1;
    if (field && !field->IsNull())
        at = items_.indexOfValue(field->AsString());
    SetItemIndex(at);
    loading_ = false;
}

void TDBRadioGroup::storeField(db::Field& field)
{
    if (ItemIndex() < 0)
        field.Clear();
    else
        field.SetText(Value());
}

void TDBRadioGroup::setReadOnlyLook(bool readOnly)
{
    for (QAbstractButton* b : items_.group().buttons())
        b->setAttribute(Qt::WA_TransparentForMouseEvents, readOnly);
}

} // namespace talvo::dataaware
