// Typing into the controls of every framework window, key by key as a clerk types:
// a date, a number and a text each reach the control and stay there, with the
// window's key preview and the key dispatcher in the way.

#include "framework/C_Consult_Form.h"
#include "framework/C_Consult_Form5.h"
#include "framework/C_DetailGrid7.h"
#include "framework/C_Filter.h"
#include "framework/C_Filter5.h"
#include "framework/C_Form.h"
#include "framework/C_Form5.h"
#include "platform/dataaware/DBControls.h"
#include "platform/dataaware/DataSource.h"
#include "platform/dataaware/StdCtrls.h"
#include "platform/db/ClientDataSet.h"
#include "platform/ui/Keys.h"

#include <QApplication>
#include <QDateEdit>
#include <QLayout>
#include <QTest>

#include <gtest/gtest.h>

#include <functional>
#include <memory>

namespace talvo::framework {
namespace {

// Every framework window is run as one test parameter through two tests. The first crosses the
// window with the list of control kinds: it tabs into the control, sends the keys one at a time
// and reads the control back. The second clicks at a chosen place in a date box, types digits and
// leaves the box to see which date results. Each combination gets a new window and a new row from
// oneRow(), so nothing typed in one case reaches the next.
struct FormCase {
    const char* window;
    std::function<FrameworkForm*()> make;
};

// The list is built on the first call and kept. The test parameter is an index into it, so it
// names the same window when the tests are registered and when they run. A window added here is
// covered by both tests.
const std::vector<FormCase>& forms()
{
    static const std::vector<FormCase> all{
        {"TF_Single_Form", [] { return new TF_Single_Form; }},
        {"TF_Consult_Form", [] { return new TF_Consult_Form; }},
        {"TF_Single_Form5", [] { return new TF_Single_Form5; }},
        {"TF_Consult_Form5", [] { return new TF_Consult_Form5; }},
        {"TCF_Global_Form7", [] { return new TCF_Global_Form7; }},
        {"TCF_DetailGrid7", [] { return new TCF_DetailGrid7; }},
        {"TFilter", [] { return new TFilter; }},
        {"TFilter5", [] { return new TFilter5; }},
    };
    return all;
}

// One row in edit state with a field of each kind the bound controls show.
std::unique_ptr<db::ClientDataSet> oneRow()
{
    auto ds = std::make_unique<db::ClientDataSet>();
    ds->GetFieldDefs().Add("NOME", db::ftString, 40);
    ds->GetFieldDefs().Add("VALOR", db::ftFloat, 0);
    ds->GetFieldDefs().Add("DATA", db::ftDateTime, 0);
    ds->GetFieldDefs().Add("OBS", db::ftString, 200);
    // No value is set for this field, so it stays null and serves the cases that start from an
    // empty date box.
    ds->GetFieldDefs().Add("VAZIA", db::ftDateTime, 0);
    ds->CreateDataSet();
    ds->Append();
    // A known date to type over. Sections that are not typed keep their part of 2000-01-01, which
    // lets the click cases tell which section took the digits.
    ds->FieldByName("DATA")->SetAsDateTime(QDateTime(QDate(2000, 1, 1), QTime()));
    // Posting and then editing leaves a stored row in edit state; after Append alone it would
    // still be an insertion.
    ds->Post();
    ds->Edit();
    return ds;
}

// make receives the data source so that the bound kinds can attach to a field; the others ignore
// it. read turns the control's state into text, so that dates, numbers and texts are compared in
// the same way.
struct ControlCase {
    const char* kind;
    std::function<QWidget*(dataaware::DataSource&)> make;
    QString typed;
    // What the control holds after the typing.
    std::function<QString(QWidget*)> read;
    QString expected;
};

// Fixes the order of the sections, so that the digits mean day, month and year whatever the locale
// of the machine. Returns the same pointer, to be used around a new.
QDateEdit* dateEdit(QDateEdit* e)
{
    e->setDisplayFormat(QStringLiteral("dd/MM/yyyy"));
    return e;
}

std::vector<ControlCase> controls()
{
    // Typed without separators: the control itself has to move on from 15 to 03 to 2026.
    const QString data = QStringLiteral("15032026");
    // Also used for TDBDateEdit, which is a QDateEdit; the cast is unchecked, so it fits only date
    // boxes.
    const auto dataDe = [](QWidget* w) { return static_cast<QDateEdit*>(w)->date().toString(Qt::ISODate); };
    return {
        {"TEdit, a text", [](dataaware::DataSource&) -> QWidget* { return new dataaware::TEdit; },
         QStringLiteral("Boi Gordo 7"), [](QWidget* w) { return static_cast<QLineEdit*>(w)->text(); },
         QStringLiteral("Boi Gordo 7")},
        {"TEdit, a number", [](dataaware::DataSource&) -> QWidget* { return new dataaware::TEdit; },
         QStringLiteral("1234,56"), [](QWidget* w) { return static_cast<QLineEdit*>(w)->text(); },
         QStringLiteral("1234,56")},
        {"TMaskEdit, a date",
         [](dataaware::DataSource&) -> QWidget* {
             auto* e = new dataaware::TMaskEdit;
             // Only the eight digits are typed, while the text read back also has the slashes of
             // the mask: 15032026 becomes 15/03/2026.
             e->SetEditMask(QStringLiteral("!99/99/9999;1;_"));
             return e;
         },
         data, [](QWidget* w) { return static_cast<dataaware::TMaskEdit*>(w)->EditText(); },
         QStringLiteral("15/03/2026")},
        {"QDateEdit, a date",
         [](dataaware::DataSource&) -> QWidget* {
             auto* e = dateEdit(new QDateEdit);
             e->setDate(QDate(2000, 1, 1));
             return e;
         },
         data, dataDe, QStringLiteral("2026-03-15")},
        {"TDBDateEdit, a date",
         [](dataaware::DataSource& s) -> QWidget* {
             auto* e = new dataaware::TDBDateEdit;
             e->SetDataSource(&s);
             e->SetDataField(QStringLiteral("DATA"));
             return e;
         },
         data, dataDe, QStringLiteral("2026-03-15")},
        {"TDBDateEdit, a date into an empty one",
         [](dataaware::DataSource& s) -> QWidget* {
             auto* e = new dataaware::TDBDateEdit;
             e->SetDataSource(&s);
             e->SetDataField(QStringLiteral("VAZIA"));
             return e;
         },
         data, dataDe, QStringLiteral("2026-03-15")},
        {"TDBEdit, a text",
         [](dataaware::DataSource& s) -> QWidget* {
             auto* e = new dataaware::TDBEdit;
             e->SetDataSource(&s);
             e->SetDataField(QStringLiteral("NOME"));
             return e;
         },
         QStringLiteral("Novilha 3"), [](QWidget* w) { return static_cast<QLineEdit*>(w)->text(); },
         QStringLiteral("Novilha 3")},
        {"TDBNumEdit, a number",
         [](dataaware::DataSource& s) -> QWidget* {
             // The number is typed with a decimal comma and compared as the text shown, so a
             // control that dropped or changed the comma would fail.
             auto* e = new dataaware::TDBNumEdit;
             e->SetDataSource(&s);
             e->SetDataField(QStringLiteral("VALOR"));
             return e;
         },
         QStringLiteral("1234,5"), [](QWidget* w) { return static_cast<QLineEdit*>(w)->text(); },
         QStringLiteral("1234,5")},
        {"TDBMemo, a text",
         [](dataaware::DataSource& s) -> QWidget* {
             auto* e = new dataaware::TDBMemo;
             e->SetDataSource(&s);
             e->SetDataField(QStringLiteral("OBS"));
             return e;
         },
         QStringLiteral("carga 12 lacrada"), [](QWidget* w) { return static_cast<QPlainTextEdit*>(w)->toPlainText(); },
         QStringLiteral("carga 12 lacrada")},
        {"TSpinEdit, a number", [](dataaware::DataSource&) -> QWidget* { return new dataaware::TSpinEdit; },
         QStringLiteral("42"), [](QWidget* w) { return QString::number(static_cast<QSpinBox*>(w)->value()); },
         QStringLiteral("42")},
    };
}

// The parameter is an index into forms().
class Typing : public ::testing::TestWithParam<int> {};

TEST_P(Typing, EveryKindOfControlTakesWhatIsTyped)
{
    const FormCase& f = forms().at(std::size_t(GetParam()));
    for (const ControlCase& c : controls()) {
        SCOPED_TRACE(std::string(f.window) + ", " + c.kind);
        std::unique_ptr<FrameworkForm> form(f.make());
        auto ds = oneRow();
        dataaware::DataSource source;
        source.SetDataSet(ds.get());
        // A plain edit added just ahead of the control gives Tab a place to start from, so that
        // one Tab leads into the control.
        auto* before = new QLineEdit;
        form->layout()->addWidget(before);
        QWidget* control = c.make(source);
        form->layout()->addWidget(control);
        form->show();
        form->activateWindow();
        QApplication::setActiveWindow(form.get());
        QApplication::processEvents();
        // Into the control with Tab, as the clerk gets there: a date or spin edit selects
        // its first section, an edit its whole text.
        before->setFocus();
        QTest::keyClick(before, Qt::Key_Tab);
        QApplication::processEvents();
        // The keys below go to whichever widget has the focus, so typing makes sense only once the
        // control has it. A failure here ends the test for this window, and the remaining kinds
        // are not tried.
        ASSERT_EQ(QApplication::focusWidget(), control);
        // The focus is looked up again for each key. If the window moved it in the middle of the
        // text, the rest would land elsewhere and the comparison would fail. The typed texts are
        // plain ASCII, so toLatin1 loses nothing.
        for (QChar ch : c.typed)
            QTest::keyClick(QApplication::focusWidget(), ch.toLatin1());
        QApplication::processEvents();
        // The control is not left first, so this checks what it shows and not what the field
        // stores.
        EXPECT_EQ(c.read(control), c.expected);
    }
}


// A click into a date box, as a clerk reaches it with the mouse: the click places the
// cursor in the section under it, and the digits typed from there fill that section and
// the ones after it, into the field.
struct ClickCase {
    const char* what;
    // The field of oneRow() whose date the box starts with: DATA holds 2000-01-01, VAZIA is null.
    const char* field;
    // The characters of the shown text left of the click; -1: the box's middle.
    int at;
    QString typed;
    // The ISO date expected once the box is left. Typing 28 into the day of 2000-01-01 gives
    // 2000-01-28.
    QString stored;
};

TEST_P(Typing, ADateBoxClickedIntoTakesTheDigitsTyped)
{
    const FormCase& f = forms().at(std::size_t(GetParam()));
    const std::vector<ClickCase> cases{
        {"a date, clicked in its day", "DATA", 1, QStringLiteral("15032026"), QStringLiteral("2026-03-15")},
        {"a date, clicked in its day, the day alone", "DATA", 1, QStringLiteral("28"),
         QStringLiteral("2000-01-28")},
        {"a date, clicked in its month", "DATA", 4, QStringLiteral("07"), QStringLiteral("2000-07-01")},
        {"an empty box, clicked at its start", "VAZIA", 0, QStringLiteral("15032026"),
         QStringLiteral("2026-03-15")},
        {"an empty box, clicked in its middle", "VAZIA", -1, QStringLiteral("07112025"),
         QStringLiteral("2025-11-07")},
    };
    // a bound box, and a window's own plain date box (a period's bounds) over the field's date
    for (const bool plain : {false, true})
    for (const ClickCase& c : cases) {
        if (plain && std::string(c.field) != "DATA")
            continue;  // a plain box always holds a date
        SCOPED_TRACE(std::string(f.window) + (plain ? ", a plain box, " : ", a bound box, ") + c.what);
        std::unique_ptr<FrameworkForm> form(f.make());
        auto ds = oneRow();
        dataaware::DataSource source;
        source.SetDataSet(ds.get());
        QDateEdit* box = nullptr;
        if (plain) {
            // A plain box has no link to the data set. It starts with a copy of the field's date,
            // and the result is later read from the box itself.
            box = new QDateEdit(ds->FieldByName(c.field)->AsDateTime().date());
            box->setDisplayFormat(QStringLiteral("dd/MM/yyyy"));
            box->setCalendarPopup(true);
        } else {
            auto* bound = new dataaware::TDBDateEdit;
            bound->SetDataSource(&source);
            bound->SetDataField(QString::fromLatin1(c.field));
            box = bound;
        }
        auto* after = new QLineEdit;
        form->layout()->addWidget(box);
        form->layout()->addWidget(after);
        form->show();
        form->activateWindow();
        QApplication::setActiveWindow(form.get());
        // The focus starts outside the date box, so that the click alone has to bring it in.
        after->setFocus();
        QApplication::processEvents();
        // The box shows its text in an inner QLineEdit, and that is the widget a click on the text
        // hits. The focus still ends on the box, as the check after the click requires.
        QLineEdit* text = box->findChild<QLineEdit*>();
        ASSERT_NE(text, nullptr);
        // The place is measured in the font in use. With at 4 and 01/01/2000 shown, the width of
        // "01/0" is taken, which puts the click inside the month, so 07 changes the month alone
        // and gives 2000-07-01.
        const int x = c.at < 0 ? text->width() / 2
                               : 3 + text->fontMetrics().horizontalAdvance(text->text().left(c.at));
        QTest::mouseClick(text, Qt::LeftButton, Qt::NoModifier, QPoint(x, text->height() / 2));
        QApplication::processEvents();
        ASSERT_EQ(QApplication::focusWidget(), box);
        for (QChar ch : c.typed)
            QTest::keyClick(QApplication::focusWidget(), ch.toLatin1());
        // Out of the box: the date goes to the field.
        after->setFocus();
        QApplication::processEvents();
        // For a bound box the data set is read and not the box, so the case fails if leaving the
        // box does not write the date. The row is still in edit state; no Post is needed for the
        // value to be seen.
        const QDate stored = plain ? box->date() : ds->FieldByName(c.field)->AsDateTime().date();
        EXPECT_EQ(stored.toString(Qt::ISODate).toStdString(), c.stored.toStdString());
    }
}

// Range leaves out its end, so the eight windows get the indexes 0 to 7.
INSTANTIATE_TEST_SUITE_P(Windows, Typing, ::testing::Range(0, int(forms().size())));

} // namespace
} // namespace talvo::framework
