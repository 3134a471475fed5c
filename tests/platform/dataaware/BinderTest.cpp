/*
 * Drives data-bound controls with real focus changes, key presses and clicks, and checks what
 * reaches the dataset and what the controls show in return. The fixture ties an in-memory dataset
 * to a data source and a window, and keeps a spare unbound edit whose only job is to take the
 * focus. The usual path is bind, activate the window, focus the control, type, then move the focus
 * away, since leaving the control is what writes the text to the field. Table-driven cases run the
 * same path over different control types, and the later tests cover refused values, read-only
 * states, masks and a closed dataset.
 */
#include "platform/dataaware/DBControls.h"
#include "platform/ui/Language.h"
#include "platform/ui/testing/ScriptedAnswerer.h"
#include "tests/platform/dataaware/Fixture.h"

#include <QLabel>
#include <QTest>

#include <functional>
#include <string>

namespace talvo::dataaware::test {
namespace {

class BinderTest : public ::testing::Test {
protected:
    // Each test starts with a fresh dataset of three rows, standing on the first one (NOME is
    // "ANA"), so changes made in one test don't reach the next.
    void SetUp() override
    {
        ds = clientes(tresClientes());
        source.SetDataSet(ds.get());
        // Bound to no field, so focusing it makes the tested control lose the focus without
        // touching the dataset.
        other = window.add(new QLineEdit);
    }

    // Gives the control the focus, types, then leaves it for another control.
    void typeInto(QWidget* control, const QString& text)
    {
        // A line edit has its old text selected first, so the typing replaces it. Other controls
        // get no selection, and there the text goes in at the cursor, which the memo case relies
        // on.
        control->setFocus();
        if (auto* line = qobject_cast<QLineEdit*>(control))
            line->selectAll();
        QTest::keyClicks(control, text);
        other->setFocus();
    }

    // Members are destroyed in reverse order: the window goes first, then the source, then the
    // dataset. Keep this order, so that what the window holds is gone before the source and
    // dataset it was bound to.
    std::unique_ptr<db::ClientDataSet> ds;
    DataSource source;
    Window window;
    QLineEdit* other;
};

TEST_F(BinderTest, EditShowsFieldTypedTextReachesFieldAndComesBack)
{
    auto* edit = window.add(new TDBEdit);
    edit->SetDataSource(&source);
    edit->SetDataField("NOME");
    window.activate();
    EXPECT_EQ(edit->text(), "ANA");
    EXPECT_EQ(edit->maxLength(), 20); // from the field's size

    edit->setFocus();
    // Nothing is selected, so the text is added at the end: "ANA" becomes "ANA MARIA".
    QTest::keyClicks(edit, " MARIA");
    EXPECT_EQ(ds->State(), db::dsEdit); // typing started the edit
    EXPECT_EQ(ds->FieldByName("NOME")->AsString(), "ANA"); // not written while typing
    other->setFocus();
    EXPECT_EQ(ds->FieldByName("NOME")->AsString(), "ANA MARIA");
    ds->Post();

    ds->Next();
    EXPECT_EQ(edit->text(), "BRUNO");
    ds->Edit();
    // A value set by code while the dataset is in edit state shows at once, before any Post, and
    // Cancel below brings the old text back to the control.
    ds->FieldByName("NOME")->SetAsString("BRUNA");
    EXPECT_EQ(edit->text(), "BRUNA");
    ds->Cancel();
    EXPECT_EQ(edit->text(), "BRUNO");
    ds->First();
    EXPECT_EQ(edit->text(), "ANA MARIA");
}

// Post has to collect the pending text from the control by itself, because here no focus change
// has written it. Otherwise a record saved while the cursor is still in the box would lose the
// last entry.
TEST_F(BinderTest, PostWritesWhatIsStillBeingTyped)
{
    auto* edit = window.add(new TDBEdit);
    edit->SetDataSource(&source);
    edit->SetDataField("NOME");
    window.activate();
    edit->setFocus();
    edit->selectAll();
    QTest::keyClicks(edit, "ANITA");
    ds->Post(); // the focus never left the edit
    EXPECT_EQ(ds->FieldByName("NOME")->AsString(), "ANITA");
}

// One case per control: what the user does, and the field's text afterwards.
struct ControlCase {
    const char* name;
    // Creates the control in the window and binds it; runs before the window is activated.
    std::function<QWidget*(Window&, DataSource&)> make;
    // Plays the user. It gets the fixture as BinderTest, and the cases that type cast it back to
    // BinderCases, which holds because the one caller passes a BinderCases.
    std::function<void(QWidget*, BinderTest&)> act;
    const char* field;
    QString expected;
};

// The parameter is an index into cases(), not the case itself, so the table can hold lambdas and
// still be rebuilt wherever it is needed.
class BinderCases : public BinderTest, public ::testing::WithParamInterface<int> {
public:
    static std::vector<ControlCase> cases();
    // Public way in to the protected typeInto, for the lambdas of the table.
    void type(QWidget* c, const QString& t) { typeInto(c, t); }
};

// Adds a control of type C to the window and binds it, source first and field second. Options such
// as items, masks or checked values are set by the caller afterwards.
template <typename C>
C* bound(Window& w, DataSource& s, const char* field)
{
    auto* c = w.add(new C);
    c->SetDataSource(&s);
    c->SetDataField(field);
    return c;
}

std::vector<ControlCase> BinderCases::cases()
{
    return {
        {"UpperCaseWhileTyping",
         [](Window& w, DataSource& s) {
             auto* e = bound<TDBEdit>(w, s, "NOME");
             // The typed "joao" must be stored as "JOAO", so the change of case applies to the
             // value and not just to the display.
             e->SetCharCase(ecUpperCase);
             return e;
         },
         [](QWidget* c, BinderTest& t) {
             static_cast<BinderCases&>(t).type(c, "joao");
         },
         "NOME", "JOAO"},
        {"NumberWithDecimalComma", [](Window& w, DataSource& s) { return bound<TDBNumEdit>(w, s, "VALOR"); },
         [](QWidget* c, BinderTest& t) {
             static_cast<BinderCases&>(t).type(c, "1234,5");
         },
         "VALOR", "1234,5"},
        {"CheckBoxWritesItsValue",
         [](Window& w, DataSource& s) {
             auto* b = bound<TDBCheckBox>(w, s, "ATIVO");
             // The click toggles the box, so "N" is stored only if the first row's value was
             // recognised as checked beforehand. The click point is near the left edge, on the
             // box's mark, since a click on the empty space further right might not count.
             b->SetValueChecked("S");
             b->SetValueUnchecked("N");
             return b;
         },
         [](QWidget* c, BinderTest&) { QTest::mouseClick(c, Qt::LeftButton, {}, QPoint(6, c->height() / 2)); }, "ATIVO",
         "N"},
        {"ListComboWritesTheChosenItem",
         [](Window& w, DataSource& s) {
             auto* b = bound<TDBComboBox>(w, s, "ATIVO");
             b->SetStyle(csDropDownList);
             b->SetItems({"S", "N"});
             return b;
         },
         [](QWidget* c, BinderTest&) {
             auto* b = static_cast<TDBComboBox*>(c);
             // Setting the index by code doesn't make Qt emit activated, which it keeps for a
             // choice made by the user, so the signal is emitted by hand to stand for that choice.
             b->setCurrentIndex(1);
             emit b->activated(1);
         },
         "ATIVO", "N"},
        {"RadioGroupWritesTheItemValue",
         [](Window& w, DataSource& s) {
             auto* g = bound<TDBRadioGroup>(w, s, "ATIVO");
             g->SetItems({"Ativo", "Inativo"});
             g->SetValues({"S", "N"});
             return g;
         },
         [](QWidget* c, BinderTest&) {
             // The second button is captioned "Inativo", but the value at the same position, "N",
             // is what goes to the field. Items and values are paired by index.
             auto* b = c->findChildren<QAbstractButton*>().at(1);
             QTest::mouseClick(b, Qt::LeftButton, {}, QPoint(5, b->height() / 2));
         },
         "ATIVO", "N"},
        {"DateEditWritesTheDate", [](Window& w, DataSource& s) { return bound<TDBDateEdit>(w, s, "CADASTRO"); },
         [](QWidget* c, BinderTest& t) {
             c->setFocus();
             static_cast<TDBDateEdit*>(c)->SetDate(QDate(2024, 2, 29));
             // Types nothing; the call is there to move the focus to the other control after the
             // date was set.
             static_cast<BinderCases&>(t).type(c, "");
         },
         "CADASTRO", "29/02/2024"},
        {"MemoKeepsLines", [](Window& w, DataSource& s) { return bound<TDBMemo>(w, s, "OBS"); },
         [](QWidget* c, BinderTest& t) {
             // The first line and Return are typed directly and the second line through the
             // helper. The memo isn't a line edit, so the helper doesn't select the first line and
             // overwrite it.
             c->setFocus();
             QTest::keyClicks(c, "linha 1");
             QTest::keyClick(c, Qt::Key_Return);
             static_cast<BinderCases&>(t).type(c, "linha 2");
         },
         "OBS", "linha 1\nlinha 2"},
    };
}

TEST_P(BinderCases, UserChangeReachesTheField)
{
    // Taken by value on purpose: cases() returns a temporary vector, and a reference into it would
    // dangle after this statement.
    const ControlCase c = cases().at(std::size_t(GetParam()));
    SCOPED_TRACE(c.name);
    QWidget* control = c.make(window, source);
    window.activate();
    c.act(control, *this);
    // Checked before Post, so a control that changed only its own display, without putting the
    // dataset into edit state, fails here.
    ASSERT_EQ(ds->State(), db::dsEdit);
    ds->Post();
    EXPECT_EQ(ds->FieldByName(c.field)->AsString(), c.expected);
}

// The end of the range is excluded, so seven cases give indices 0 to 6, and a new row in the table
// is picked up without a change here. The case name becomes part of the test name, so it must be
// unique and free of spaces and punctuation.
INSTANTIATE_TEST_SUITE_P(Controls, BinderCases, ::testing::Range(0, int(BinderCases::cases().size())),
                         [](const auto& info) { return std::string(BinderCases::cases()[info.param].name); });

TEST_F(BinderTest, FieldValuesShowInEachControl)
{
    auto* num = bound<TDBNumEdit>(window, source, "VALOR");
    auto* cur = bound<TDBCurrencyEdit>(window, source, "VALOR");
    // The control's own format takes the place of the field's: the same 1234,25 shows as "R$
    // 1.234,25" here and as "1.234,25" in the number edit.
    cur->SetDisplayFormat("R$ ,0.00");
    auto* check = bound<TDBCheckBox>(window, source, "ATIVO");
    // A semicolon separates alternative values that count as checked.
    check->SetValueChecked("S;s");
    check->SetValueUnchecked("N");
    auto* radio = bound<TDBRadioGroup>(window, source, "ATIVO");
    radio->SetItems({"Ativo", "Inativo"});
    radio->SetValues({"S", "N"});
    window.activate();

    ds->Last(); // 1234,25
    EXPECT_EQ(num->text(), "1.234,25"); // the field's display format
    EXPECT_EQ(cur->text(), "R$ 1.234,25");
    EXPECT_TRUE(check->isChecked());
    EXPECT_EQ(radio->Value(), "S");
    // Getting the focus swaps the formatted text for one without thousands separators, and no edit
    // has started yet.
    num->setFocus();
    EXPECT_EQ(num->text(), "1234,25"); // plain number while typing
    other->setFocus();

    ds->Prior(); // null value, "N"
    EXPECT_EQ(num->text(), "");
    EXPECT_FALSE(check->isChecked());
    EXPECT_EQ(radio->ItemIndex(), 1);
}

TEST_F(BinderTest, LookupComboShowsListFieldAndWritesKey)
{
    db::ClientDataSet cidades;
    cidades.GetFieldDefs().Add("ID", db::ftInteger);
    cidades.GetFieldDefs().Add("NOME", db::ftString, 30);
    cidades.CreateDataSet();
    for (auto [id, nome] : std::vector<std::pair<int, QString>>{{10, "CAMPO GRANDE"}, {20, "DOURADOS"}}) {
        cidades.Append();
        cidades.FieldByName("ID")->SetAsInteger(id);
        cidades.FieldByName("NOME")->SetAsString(nome);
        cidades.Post();
    }
    int scrolls = 0;
    // Attached after the rows were appended, so the count covers only what the combo does while it
    // loads its list.
    cidades.AfterScroll = [&](db::DataSet&) { ++scrolls; };
    DataSource list;
    list.SetDataSet(&cidades);
    auto* box = bound<TDBLookupComboBox>(window, source, "CIDADE");
    box->SetListSource(&list);
    box->SetKeyField("ID");
    box->SetListField("NOME");
    window.activate();
    EXPECT_EQ(box->count(), 2);
    EXPECT_EQ(scrolls, 0); // reading the list moves no one's record
    // The first row's city matches no key in the list, so nothing is selected rather than the
    // first item.
    EXPECT_EQ(box->currentIndex(), -1);

    box->setCurrentIndex(1);
    // Stands for the user's choice, as setting the index alone doesn't emit this signal. The item
    // shown is "DOURADOS" and the value written is its key, 20.
    emit box->activated(1);
    ds->Post();
    EXPECT_EQ(ds->FieldByName("CIDADE")->AsInteger(), 20);
    ds->Next();
    // The next row has no matching city either, so the earlier selection must not linger; going
    // back to the first row finds it again through the stored key.
    EXPECT_EQ(box->currentIndex(), -1);
    ds->First();
    EXPECT_EQ(box->currentText(), "DOURADOS");
}

TEST_F(BinderTest, RefusedValueKeepsTheFieldAndReportsTheError)
{
    // Collects the reported error texts, so the refusal can be counted and read by the test.
    CapturedErrors errors;
    auto* edit = bound<TDBEdit>(window, source, "CODIGO");
    window.activate();
    edit->setFocus();
    edit->selectAll();
    QTest::keyClicks(edit, "12a");
    // Leaving the control tries to write "12a" to an integer field. The write fails, the field
    // keeps 1, and the binder stays modified because its text hasn't been accepted.
    other->setFocus();
    ASSERT_EQ(errors.texts.size(), 1u);
    EXPECT_EQ(ds->FieldByName("CODIGO")->AsInteger(), 1);
    EXPECT_TRUE(edit->binder().modified()); // the typed text is kept for correction
}

// What the clerk reads when a typed text is no number: the field's label, in the language of
// the library the window belongs to, or the process's for a window of none.
TEST_F(BinderTest, ATextThatIsNoNumberIsRefusedNamingTheFieldInTheWindowsLanguage)
{
    struct Case {
        const char* field;
        const char* typed;
        int language; // 0: a window bound to no library
        const char* message;
    } cases[] = {
        {"VALOR", "abc", ui::Portuguese, "'abc' não é um valor numérico válido para o campo \"Valor Unitário\"."},
        {"VALOR", "abc", ui::Spanish, "'abc' no es un valor numérico válido para el campo \"Valor Unitário\"."},
        {"VALOR", "abc", ui::English, "'abc' is not a valid floating point value for the field \"Valor Unitário\"."},
        {"CODIGO", "12a", ui::Spanish, "'12a' no es un número entero válido para el campo \"Código\"."},
        {"CODIGO", "12a", 0, "'12a' não é um número inteiro válido para o campo \"Código\"."},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.field) + " " + std::to_string(c.language));
        CapturedErrors errors;
        ui::Library library("plug-in");
        // The case uses its own dataset, source and window, so labels and library bindings don't
        // carry over to the next language.
        auto rows = clientes(tresClientes());
        rows->FieldByName("CODIGO")->SetDisplayLabel("Código");
        rows->FieldByName("VALOR")->SetDisplayLabel("Valor Unitário");
        DataSource rowsSource;
        rowsSource.SetDataSet(rows.get());
        Window shown;
        QLineEdit* after = shown.add(new QLineEdit);
        // With language 0 neither the window nor the dataset is bound to the library, and the
        // expected message is then the Portuguese one.
        if (c.language) {
            library.bind(&shown);
            library.bind(rows.get());
            library.language().setActiveLanguage(c.language);
        }
        auto* edit = bound<TDBEdit>(shown, rowsSource, c.field);
        shown.activate();
        edit->setFocus();
        edit->selectAll();
        QTest::keyClicks(edit, c.typed);
        after->setFocus();
        ASSERT_EQ(errors.texts.size(), 1u);
        EXPECT_EQ(errors.texts[0].toStdString(), c.message);
        EXPECT_EQ(edit->text(), c.typed); // kept for correction
        // The refused text stays in the edit only; the field still holds the first row's value,
        // 10,5 or 1.
        EXPECT_EQ(rows->FieldByName(c.field)->AsString(), c.field == std::string("VALOR") ? "10,5" : "1");
    }
}

// A control the window shows under a label is refused naming that label, as the clerk
// reads it, not the column; without one, the field's label, else its name.
TEST_F(BinderTest, ATextThatIsNoNumberIsRefusedNamingTheCaptionTheControlIsShownUnder)
{
    // The rows walk down the order of names: caption, then field label, then field name. The
    // caption is used as it is read on screen, so "V&alor" gives "Valor" and "Perdas && Danos"
    // gives "Perdas & Danos", while "Multa %" wins over the label "Valor Unitário".
    struct Case {
        const char* field;
        const char* caption; // the label whose buddy the control is; empty: none
        const char* fieldLabel;
        const char* message;
    } cases[] = {
        {"VALOR", "V&alor", "", "'abc' não é um valor numérico válido para o campo \"Valor\"."},
        {"VALOR", "Multa %", "Valor Unitário", "'abc' não é um valor numérico válido para o campo \"Multa %\"."},
        {"VALOR", "Perdas && Danos", "", "'abc' não é um valor numérico válido para o campo \"Perdas & Danos\"."},
        {"VALOR", "", "Valor Unitário", "'abc' não é um valor numérico válido para o campo \"Valor Unitário\"."},
        {"VALOR", "", "", "'abc' não é um valor numérico válido para o campo \"VALOR\"."},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.caption);
        CapturedErrors errors;
        auto rows = clientes(tresClientes());
        if (*c.fieldLabel)
            rows->FieldByName(c.field)->SetDisplayLabel(QString::fromUtf8(c.fieldLabel));
        DataSource rowsSource;
        rowsSource.SetDataSet(rows.get());
        Window shown;
        // another control's label is not this one's
        shown.add(new QLabel(QStringLiteral("Outro")))->setBuddy(shown.add(new QLineEdit));
        auto* edit = bound<TDBEdit>(shown, rowsSource, c.field);
        // The buddy link is what ties a caption to the control; a label that merely sits in the
        // same window doesn't count.
        if (*c.caption)
            shown.add(new QLabel(QString::fromUtf8(c.caption)))->setBuddy(edit);
        QLineEdit* after = shown.add(new QLineEdit);
        shown.activate();
        edit->setFocus();
        edit->selectAll();
        QTest::keyClicks(edit, "abc");
        after->setFocus();
        ASSERT_EQ(errors.texts.size(), 1u);
        EXPECT_EQ(errors.texts[0].toStdString(), c.message);
    }
    // a value written outside a control's write names the field as before
    auto rows = clientes(tresClientes());
    // Written straight to the field, with no control involved, the refusal is an exception for the
    // caller and names the field, "VALOR", as no label is set.
    rows->Edit();
    try {
        rows->FieldByName("VALOR")->SetAsString("abc");
        ADD_FAILURE() << "no refusal";
    } catch (const std::exception& e) {
        EXPECT_EQ(std::string(e.what()), "'abc' não é um valor numérico válido para o campo \"VALOR\".");
    }
}

// An empty bound date box starts over today's date: an impossible date typed into it is
// refused, and left unmended it never reaches the field, which stays empty.
TEST_F(BinderTest, AnImpossibleDateTypedIntoAnEmptyBoxNeverReachesTheField)
{
    ui::testing::ScriptedAnswerer answers;
    // The answer is queued before any typing, because the message comes up while the keys or the
    // focus change are being handled.
    answers.answerMessage(ui::mrOk);
    auto* box = bound<TDBDateEdit>(window, source, "CADASTRO");
    window.activate();
    ASSERT_TRUE(box->IsEmpty());
    box->setFocus();
    // The digits spell day 31 and month 04, and April has 30 days. Typing stops as soon as a
    // message has appeared, so the test doesn't depend on which key, or the focus change, brings
    // it up.
    for (const char digit : std::string("3104"))
        if (answers.messages().empty())
            QTest::keyClick(box, digit);
    other->setFocus();
    ASSERT_EQ(answers.messages().size(), 1u);
    // The year was never typed: it comes from today's date, over which the empty box starts.
    EXPECT_EQ(answers.messages()[0].text.toStdString(),
              QStringLiteral("'31/04/%1' não é uma data válida.").arg(QDate::currentDate().year()).toStdString());
    EXPECT_TRUE(box->IsEmpty());
    EXPECT_TRUE(ds->FieldByName("CADASTRO")->IsNull());
}

TEST_F(BinderTest, ExitHandlerRunsAfterTheValueReachedTheField)
{
    auto* edit = bound<TDBEdit>(window, source, "NOME");
    QString seen;
    // The handler reads the field, not the edit, so it sees "ANAX" only if the write came before
    // the call.
    edit->OnExit = [&](QObject* sender) {
        EXPECT_EQ(sender, edit);
        seen = ds->FieldByName("NOME")->AsString();
    };
    window.activate();
    edit->setFocus();
    QTest::keyClicks(edit, "X");
    other->setFocus();
    EXPECT_EQ(seen, "ANAX");
}

TEST_F(BinderTest, ReadOnlyControlsRefuseTyping)
{
    // Four separate ways to block editing, one at a time: on the control, the field, the dataset,
    // and the source with automatic editing off. Each must leave the text at "ANA" and the dataset
    // in browse state.
    struct Case {
        const char* name;
        std::function<void(TDBEdit&, db::ClientDataSet&, DataSource&)> setUp;
    };
    const std::vector<Case> cases{
        {"control read-only", [](TDBEdit& e, db::ClientDataSet&, DataSource&) { e.SetReadOnly(true); }},
        {"field read-only", [](TDBEdit&, db::ClientDataSet& d, DataSource&) { d.FieldByName("NOME")->SetReadOnly(true); }},
        {"dataset read-only", [](TDBEdit&, db::ClientDataSet& d, DataSource&) { d.SetReadOnly(true); }},
        {"no auto edit", [](TDBEdit&, db::ClientDataSet&, DataSource& s) { s.SetAutoEdit(false); }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        auto d = clientes(tresClientes());
        DataSource s;
        s.SetDataSet(d.get());
        auto* edit = bound<TDBEdit>(window, s, "NOME");
        c.setUp(*edit, *d, s);
        // The restriction was set after binding, so the binder is reset before the control is
        // used.
        edit->binder().reset();
        window.activate();
        edit->setFocus();
        QTest::keyClicks(edit, "Z");
        other->setFocus();
        EXPECT_EQ(d->State(), db::dsBrowse);
        EXPECT_EQ(edit->text(), "ANA");
        // The window outlives this round, but the dataset and source don't, so the edit has to go
        // before them.
        delete edit;
    }
}

TEST_F(BinderTest, EditMaskKeepsOrDropsItsLiterals)
{
    // The second part of the mask decides what is stored: with 0 the literals are dropped and
    // 79002-120 is saved as 79002120, with 1 the hyphen is saved too. The shown text has the
    // literals in both cases.
    struct Case {
        const char* mask;
        const char* typed;
        const char* shown;
        const char* stored;
    };
    const Case cases[] = {
        {"00000\\-999;0;_", "79002120", "79002-120", "79002120"},
        {"00000\\-999;1;_", "79002120", "79002-120", "79002-120"},
        {"00\\.000\\.000\\/0000\\-00;0;_", "12345678000195", "12.345.678/0001-95", "12345678000195"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.mask);
        auto* edit = bound<TDBEdit>(window, source, "NOME");
        edit->SetEditMask(c.mask);
        window.activate();
        edit->setFocus();
        // Clears what the row already shows and puts the cursor at the first position, since in a
        // masked edit the keys fill the places from the cursor on.
        edit->setCursorPosition(0);
        edit->selectAll();
        QTest::keyClick(edit, Qt::Key_Delete);
        edit->setCursorPosition(0);
        QTest::keyClicks(edit, c.typed);
        other->setFocus();
        EXPECT_EQ(ds->FieldByName("NOME")->AsString(), c.stored);
        ds->Post();
        EXPECT_EQ(edit->text(), c.shown);
        // Removed before the next round, so that two edits with different masks are never bound to
        // the same field at once.
        delete edit;
    }
}

TEST_F(BinderTest, ClosedDataSetEmptiesTheControls)
{
    auto* edit = bound<TDBEdit>(window, source, "NOME");
    window.activate();
    // Closing must blank the control and lock it, as there is no record left to type into.
    // Detaching the source afterwards must also make the edit give up its field pointer.
    ds->Close();
    EXPECT_EQ(edit->text(), "");
    EXPECT_TRUE(edit->isReadOnly());
    source.SetDataSet(nullptr);
    EXPECT_EQ(edit->Field(), nullptr);
}

} // namespace
} // namespace talvo::dataaware::test
