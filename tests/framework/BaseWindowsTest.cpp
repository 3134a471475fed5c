/*
 * Checks the shared behaviour of the framework's base windows by building real ones, sending them
 * keys and clicks, and reading back focus, visibility and data. One group covers the Enter key,
 * which moves the focus, steps a grid column or stays with the control depending on the window
 * class; others cover Esc and closing, component properties, provider flags, the detail window and
 * the parameter dialogs. The windows are made by factories in tables, so each case starts from a
 * fresh one. Key tests first show and activate the window, because focus only settles in an active
 * window. Modal tests register their driver before ShowModal, which does not return until the
 * dialog ends.
 */
#include "framework/C_Consult_Form.h"
#include "framework/C_Consult_Form5.h"
#include "framework/C_DetailGrid7.h"
#include "framework/C_Filter.h"
#include "framework/C_Filter5.h"
#include "platform/dataaware/DBControls.h"
#include "platform/dataaware/DBGrid.h"
#include "platform/db/ClientDataSet.h"
#include "platform/ui/testing/ScriptedAnswerer.h"
#include "tests/support/TestPaths.h"

#include <QApplication>
#include <QDir>
#include <QLayout>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QTest>

#include <gtest/gtest.h>

#include <functional>
#include <memory>

namespace talvo::framework {
namespace {

using dataaware::DataSource;
using dataaware::TcxGrid;
using dataaware::TDBGrid;

// Builds four rows in memory and hands ownership to the caller. The column order matters: grid
// tests select columns by index, 0 for CODIGO to 3 for VALOR, and the look test expects the sum of
// VALOR.
std::unique_ptr<db::ClientDataSet> smallTable()
{
    auto ds = std::make_unique<db::ClientDataSet>();
    for (const char* f : {"CODIGO", "NOME", "CIDADE", "VALOR"})
        ds->GetFieldDefs().Add(f, QByteArray(f) == "VALOR" ? db::ftFloat : db::ftString,
                               QByteArray(f) == "VALOR" ? 0 : (QByteArray(f) == "CODIGO" ? 6 : 30));
    // The fields exist only once the data set is created from its definitions, so the display
    // format must come after this call.
    ds->CreateDataSet();
    ds->FieldByName("VALOR")->SetDisplayFormat(",0.00");
    const QStringList rows[] = {{"1", "FRIGORIFICO CENTRAL LTDA", "CAMPO GRANDE", "15230,5"},
                                {"2", "COMERCIAL DE CARNES BOI FORTE", "DOURADOS", "8740"},
                                {"3", "ACOUGUE SAO JORGE", "TRES LAGOAS", "1299,9"},
                                {"4", "SUPERMERCADO PANTANAL", "CORUMBA", "22410,75"}};
    for (const QStringList& r : rows) {
        ds->Append();
        // Values are matched to fields by position, so a row must list them in the order of the
        // definitions above.
        for (int i = 0; i < 4; ++i)
            ds->Fields()[i]->SetAsString(r[i]);
        ds->Post();
    }
    // Appending leaves the cursor on the last row; callers get the table at its first.
    ds->First();
    return ds;
}

// Showing and activating are partly queued events. Processing them here lets a setFocus or a key
// right after this call reach a window that is already active.
void activate(QWidget& w)
{
    w.show();
    w.activateWindow();
    QApplication::setActiveWindow(&w);
    QApplication::processEvents();
}

// A window of any framework class with the controls the Enter rule tells apart,
// in tab order: an edit, a memo, a VCL grid, a DevExpress grid, a last edit.
struct Stage {
    // Takes ownership of the form. The add calls below set the tab order E1, M1, G1, X1, E2, which
    // the expected next controls in the Enter test rely on, so moving one changes what Next means.
    // Activation comes last, when the controls are in place.
    explicit Stage(FrameworkForm* f) : form(f), ds(smallTable())
    {
        source.SetDataSet(ds.get());
        edit = add(new QLineEdit, "E1");
        memo = add(new QPlainTextEdit, "M1"); // a plain memo
        grid = add(new TDBGrid, "G1");
        grid->SetDataSource(&source);
        cx = add(new TcxGrid, "X1");
        cx->SetDataSource(&source);
        last = add(new QLineEdit, "E2");
        activate(*form);
    }
    template <typename W>
    W* add(W* w, const char* name)
    {
        w->setObjectName(name);
        form->layout()->addWidget(w);
        return w;
    }
    std::unique_ptr<FrameworkForm> form;
    std::unique_ptr<db::ClientDataSet> ds;
    DataSource source;
    QLineEdit* edit;
    QPlainTextEdit* memo;
    TDBGrid* grid;
    TcxGrid* cx;
    QLineEdit* last;
};

// Next: the focus moves on and the key is swallowed. Column: the focus stays in the grid, which
// steps one column and wraps from the last to the first. Kept: the focus stays where it was, and a
// memo receives the line break.
enum Outcome { Next, Column, Kept };

// Gives the expected outcome for one window class, by the control that has the focus when Enter is
// pressed. The grid has two entries because the middle and last columns could differ.
struct EnterCase {
    const char* window;
    std::function<FrameworkForm*()> make;
    Outcome gridMiddle, gridLast, memo, cxGrid, edit;
};

// A bare form running one of the rule's variants, for the windows built on it elsewhere.
FrameworkForm* formWithRule(EnterKeyRule rule)
{
    auto* f = new FrameworkForm;
    // Key preview lets the form's OnKeyPress see a key before the focused control does; the rule
    // depends on that to swallow it.
    f->SetKeyPreview(true);
    // The rule is captured by value because the handler outlives this call; the form pointer is
    // valid as long as the handler, which the form itself holds.
    f->OnKeyPress = [f, rule](QObject*, QChar& key) { rule.apply(*f, key); };
    return f;
}

const std::vector<EnterCase>& enterCases()
{
    // Built on the first call and then shared, so the index given to a test finds the same row
    // that was counted for the suite. The rows hold factories and not windows, since a widget
    // cannot be created before the QApplication and counting the rows may happen early.
    static const std::vector<EnterCase> cases{
        {"TF_Single_Form", [] { return new TF_Single_Form; }, Column, Column, Next, Next, Next},
        {"TF_Consult_Form", [] { return new TF_Consult_Form; }, Column, Column, Next, Next, Next},
        {"TF_Single_Form5", [] { return new TF_Single_Form5; }, Column, Column, Kept, Kept, Next},
        {"TF_Consult_Form5", [] { return new TF_Consult_Form5; }, Column, Column, Kept, Kept, Next},
        {"TCF_Global_Form7", [] { return new TCF_Global_Form7; }, Column, Column, Next, Next, Next},
        {"TCF_DetailGrid7", [] { return new TCF_DetailGrid7; }, Column, Column, Next, Next, Next},
        {"TFilter", [] { return new TFilter; }, Column, Column, Kept, Next, Next},
        {"TFilter5", [] { return new TFilter5; }, Column, Column, Next, Next, Next},
        {"rule of TF_EntryGrid2", [] { return formWithRule(EnterKeyRule::entryGrid2()); }, Next, Next, Next, Next,
         Next},
    };
    return cases;
}

// The parameter is an index into enterCases(), so a new row there is run without further changes.
class EnterRule : public ::testing::TestWithParam<int> {};

TEST_P(EnterRule, PerWindowClassAndActiveControl)
{
    const EnterCase& c = enterCases().at(std::size_t(GetParam()));
    struct Probe {
        const char* name;
        Outcome expected;
        // Prepares the starting control and returns it. For the grid it also selects the column
        // the probe is about.
        std::function<QWidget*(Stage&)> focus;
        // Used only when the outcome is Next. As a plain function pointer it needs lambdas that
        // return exactly QWidget*, hence their explicit return types; the std::function above
        // converts by itself.
        QWidget* (*next)(Stage&);
    };
    const std::vector<Probe> probes{
        {"grid, middle column", c.gridMiddle, [](Stage& s) { s.grid->SetSelectedIndex(1); return s.grid; },
         [](Stage& s) -> QWidget* { return s.cx; }},
        {"grid, last column", c.gridLast, [](Stage& s) { s.grid->SetSelectedIndex(3); return s.grid; },
         [](Stage& s) -> QWidget* { return s.cx; }},
        {"memo", c.memo, [](Stage& s) -> QWidget* { return s.memo; }, [](Stage& s) -> QWidget* { return s.grid; }},
        {"DevExpress grid", c.cxGrid, [](Stage& s) -> QWidget* { return s.cx; },
         [](Stage& s) -> QWidget* { return s.last; }},
        {"edit", c.edit, [](Stage& s) -> QWidget* { return s.edit; }, [](Stage& s) -> QWidget* { return s.memo; }},
    };
    for (const Probe& p : probes) {
        SCOPED_TRACE(std::string(c.window) + ", " + p.name);
        // A new window for each probe keeps the focus and column of one from leaking into the
        // next.
        Stage s(c.make());
        QWidget* start = p.focus(s);
        start->setFocus();
        // Read before the key, as the starting point for the comparisons below.
        const int column = s.grid->SelectedIndex();
        QTest::keyClick(start, Qt::Key_Return);
        switch (p.expected) {
        case Next:
            EXPECT_EQ(s.form->ActiveControl(), p.next(s));
            EXPECT_EQ(s.memo->toPlainText(), ""); // the key was swallowed
            // Leaving a grid must not move its column as well.
            EXPECT_EQ(s.grid->SelectedIndex(), column);
            break;
        case Column:
            EXPECT_EQ(s.form->ActiveControl(), start);
            // The grid has four columns: from index 1 it goes to 2, from 3 back to 0.
            EXPECT_EQ(s.grid->SelectedIndex(), column == 3 ? 0 : column + 1);
            break;
        case Kept:
            EXPECT_EQ(s.form->ActiveControl(), start);
            // Only the memo shows that it got the key, as a line break in its text; for other
            // controls the unmoved focus is the whole check.
            if (start == s.memo)
                EXPECT_EQ(s.memo->toPlainText(), "\n");
            break;
        }
    }
}

INSTANTIATE_TEST_SUITE_P(Windows, EnterRule, ::testing::Range(0, int(enterCases().size())));

TEST(EnterRuleEdges, OnlyFilter5IgnoresEnterWithoutActiveControl)
{
    for (bool filter5 : {false, true}) {
        SCOPED_TRACE(filter5 ? "TFilter5" : "TF_Single_Form");
        std::unique_ptr<FrameworkForm> form(filter5 ? static_cast<FrameworkForm*>(new TFilter5)
                                                    : static_cast<FrameworkForm*>(new TF_Single_Form));
        auto* edit = new QLineEdit(form.get());
        form->layout()->addWidget(edit);
        activate(*form);
        // Activation can give the edit the focus, so the active control is cleared afterwards.
        form->SetActiveControl(nullptr);
        form->setFocus();
        QChar key(u'\r');
        // The handler is called directly, so its own decision is tested without a focused child
        // taking part.
        form->OnKeyPress(form.get(), key);
        // A nulled key means swallowed. TF_Single_Form swallows it and moves to the edit; TFilter5
        // leaves both the key and the focus alone.
        EXPECT_EQ(key.isNull(), !filter5);
        EXPECT_EQ(form->ActiveControl(), filter5 ? nullptr : edit);
    }
}

TEST(EnterRuleEdges, OtherKeysPassUntouched)
{
    TF_Single_Form form;
    QChar key(u'a');
    form.OnKeyPress(&form, key);
    EXPECT_EQ(key, QChar(u'a'));
}

// ---- Esc and the close button ----------------------------------------------------------

template <typename Base>
class Refusing : public Base {
public:
    // Does not call the inherited handler, so nothing closes the window; the count shows how often
    // the chain got here.
    void B_SairClick(QObject*) override { ++refusals; }
    int refusals = 0;
};

struct EscCase {
    const char* window;
    std::function<FrameworkForm*()> make;
    // The returned pointer no longer shows the Refusing type, so the counter is handed out through
    // the parameter.
    std::function<FrameworkForm*(int*&)> refusing;
};

template <typename Base>
EscCase escCase(const char* name)
{
    return {name, [] { return new Base; },
            [](int*& counter) {
                auto* f = new Refusing<Base>;
                // Points into the form, so it may be read only while that form is alive.
                counter = &f->refusals;
                return f;
            }};
}

TEST(Esc, ClosesThroughSair1AndTheButtonHandlerChain)
{
    const EscCase cases[] = {escCase<TF_Single_Form>("TF_Single_Form"), escCase<TF_Consult_Form>("TF_Consult_Form"),
                             escCase<TF_Single_Form5>("TF_Single_Form5"),
                             escCase<TF_Consult_Form5>("TF_Consult_Form5")};
    for (const EscCase& c : cases) {
        SCOPED_TRACE(c.window);
        {
            std::unique_ptr<FrameworkForm> form(c.make());
            int closes = 0;
            // Counting here, and not just looking at visibility, would reveal a close that ran
            // twice.
            form->OnClose = [&](QObject*, TCloseAction&) { ++closes; };
            auto* edit = new QLineEdit(form.get());
            form->layout()->addWidget(edit);
            activate(*form);
            edit->setFocus();
            // The key goes to a child control, so the test also shows that Esc works while an edit
            // has the focus.
            QTest::keyClick(edit, Qt::Key_Escape);
            EXPECT_FALSE(form->isVisible());
            EXPECT_EQ(closes, 1); // one close, one close question
        }
        {
            int* refusals = nullptr;
            // The factory fills in the counter pointer, which is why it is read below only after
            // this line and inside the same block.
            std::unique_ptr<FrameworkForm> form(c.refusing(refusals));
            activate(*form);
            QTest::keyClick(form.get(), Qt::Key_Escape);
            EXPECT_TRUE(form->isVisible()); // Esc refuses as the button does
            EXPECT_EQ(*refusals, 1);
        }
    }
}

TEST(Esc, RefusedCloseIsAskedOnce)
{
    TF_Single_Form form;
    int asked = 0;
    form.OnClose = [&](QObject*, TCloseAction& action) {
        ++asked;
        // Setting caNone vetoes the close. The window must stay visible, and one click must not
        // put the question a second time.
        action = caNone;
    };
    activate(form);
    form.B_Sair->Click();
    EXPECT_TRUE(form.isVisible());
    EXPECT_EQ(asked, 1);
}

TEST(Esc, EndsAModalRunWithCancel)
{
    ui::testing::ScriptedAnswerer answers;
    // Registered before ShowModal, because that call blocks until the window ends; the callback is
    // what presses Esc meanwhile.
    answers.driveModal<TF_Single_Form5>([](TF_Single_Form5& w) {
        QApplication::setActiveWindow(&w);
        QTest::keyClick(&w, Qt::Key_Escape);
    });
    TF_Single_Form5 form;
    EXPECT_EQ(form.ShowModal(), ui::mrCancel);
}

// ---- components ---------------------------------------------------------------------------

struct Component {
    const char* window;
    std::function<FrameworkForm*()> make;
    const char* name;
    const char* caption;
    // Also picks the kind of component: null means a menu item, checked for its shortcut, and any
    // other text, even empty, means a tool-bar button, checked for its hint and visibility.
    const char* hint;
    QKeySequence shortcut;
    bool visible;
};

TEST(Components, NamesCaptionsHintsAndShortcuts)
{
    const auto single = [] { return new TF_Single_Form; };
    const auto consult = [] { return new TF_Consult_Form; };
    const auto single5 = [] { return new TF_Single_Form5; };
    const auto consult5 = [] { return new TF_Consult_Form5; };
    const auto detail7 = [] { return new TCF_DetailGrid7; };
    const Component cases[] = {
        {"TF_Single_Form", single, "B_Sair", "&Sair", "Cerra la pantalla", {}, true},
        {"TF_Single_Form", single, "Sair1", "&Salir", nullptr, QKeySequence(Qt::Key_Escape), true},
        {"TF_Consult_Form", consult, "b_legenda", "&Legenda", "", {}, false},
        {"TF_Consult_Form", consult, "b_grafico", "&Gráfico", "Exibe gráfico", {}, false},
        {"TF_Consult_Form", consult, "b_detalhe", "&Detalhes", "Exibe detalhes", {}, true},
        {"TF_Consult_Form", consult, "b_imprime", "&Imprime", "Imprime os dados", {}, true},
        {"TF_Single_Form5", single5, "B_Sair", "&Sair", "Fechar a tela", {}, true},
        {"TF_Single_Form5", single5, "Sair1", "&Sair", nullptr, QKeySequence(Qt::Key_Escape), true},
        {"TF_Consult_Form5", consult5, "B_Localiza", "&Localizar", "Localiza um registro", {}, true},
        {"TF_Consult_Form5", consult5, "b_detalhe", "&Detalhes", "Exibir detalhes do item selecionado", {}, true},
        {"TF_Consult_Form5", consult5, "b_imprime", "&Imprime", "Imprimir os dados da consulta", {}, true},
        {"TF_Consult_Form5", consult5, "b_grafico", "&Gráfico", "Exibir o gráfico da consulta", {}, false},
        {"TCF_DetailGrid7", detail7, "B_Novo", "&Novo", "Gravar e inserir um registro", {}, true},
        {"TCF_DetailGrid7", detail7, "B_Grava", "&Grava", "Gravar e fechar a tela", {}, true},
        {"TCF_DetailGrid7", detail7, "B_Sair", "&Sair", "Fechar a janela", {}, true},
        {"TCF_DetailGrid7", detail7, "Novo1", "&Novo", nullptr, QKeySequence(Qt::Key_Insert), true},
        {"TCF_DetailGrid7", detail7, "Grava1", "&Grava", nullptr, QKeySequence(Qt::CTRL | Qt::Key_S), true},
        {"TCF_DetailGrid7", detail7, "Sair1", "&Sair", nullptr, QKeySequence(Qt::CTRL | Qt::Key_F4), true},
        {"TCF_DetailGrid7", detail7, "Adiciona1", "&Adiciona", nullptr, QKeySequence(Qt::CTRL | Qt::Key_Insert), true},
        {"TCF_DetailGrid7", detail7, "Modifica1", "&Modifica", nullptr, QKeySequence(Qt::CTRL | Qt::Key_Return), true},
        {"TCF_DetailGrid7", detail7, "Exclui1", "&Exclui", nullptr, QKeySequence(Qt::CTRL | Qt::Key_Delete), true},
    };
    for (const Component& c : cases) {
        SCOPED_TRACE(std::string(c.window) + "." + c.name);
        std::unique_ptr<FrameworkForm> form(c.make());
        // A child of a hidden window never counts as visible, so without this the visibility check
        // would fail for the buttons expected to show.
        form->show();
        if (c.hint) {
            // Looks the button up by object name and type, so a renamed component or one of
            // another class is reported as missing.
            auto* b = form->findChild<dataaware::TSpeedButton*>(c.name);
            ASSERT_NE(b, nullptr);
            EXPECT_EQ(b->Caption(), c.caption);
            EXPECT_EQ(b->Hint(), c.hint);
            EXPECT_EQ(b->isVisible(), c.visible);
            EXPECT_EQ(b->parentWidget()->objectName(), "ToolBar1");
        } else {
            auto* m = form->findChild<dataaware::TMenuItem*>(c.name);
            ASSERT_NE(m, nullptr);
            EXPECT_EQ(m->Caption(), c.caption);
            EXPECT_EQ(m->ShortCut(), c.shortcut);
        }
    }
}

TEST(Components, ToolBarStripAndCaption)
{
    for (auto* form : std::initializer_list<FrameworkForm*>{new TF_Single_Form, new TF_Single_Form5,
                                                            new TCF_Global_Form7}) {
        // Takes ownership at once, so the window is deleted when this pass of the loop ends.
        std::unique_ptr<FrameworkForm> owned(form);
        SCOPED_TRACE(form->metaObject()->className());
        EXPECT_EQ(form->Caption(), "<Inserir um Título>");
        auto* strip = form->findChild<QWidget*>("Panel_ToolBar");
        ASSERT_NE(strip, nullptr);
        EXPECT_EQ(strip->height(), 37);
        EXPECT_EQ(strip->palette().color(QPalette::Window), QColor(Qt::white));
        // Searches below the strip and not the whole form, so it also proves that these parts are
        // nested inside it.
        for (const char* name : {"Panel_TopToolBar", "ToolBar1", "Bevel_Panel"})
            EXPECT_NE(strip->findChild<QWidget*>(name), nullptr) << name;
        EXPECT_TRUE(form->KeyPreview());
    }
}

// ---- provider flags -------------------------------------------------------------------------

class ProviderFlags : public ::testing::Test {
protected:
    void SetUp() override
    {
        // The last argument makes the fields required, so a test can see that flag being dropped.
        for (const char* f : {"A", "B", "C"})
            ds.GetFieldDefs().Add(f, db::ftString, 10, true);
        ds.CreateDataSet();
    }
    db::ProviderFlags flags(const char* f) { return ds.FieldByName(f)->GetProviderFlags(); }
    db::ClientDataSet ds;
    TCF_Global_Form7 form;
    // Doubles as the state of a newly created field: tests that touch only some fields expect the
    // others still to have these flags.
    const db::ProviderFlags usual = db::ProviderFlags(db::pfInUpdate) | db::pfInWhere;
    const db::ProviderFlags key = db::ProviderFlags(db::pfInUpdate) | db::pfInWhere | db::pfInKey;
    const db::ProviderFlags update = db::ProviderFlags(db::pfInUpdate);
};

TEST_F(ProviderFlags, SetFlagKey)
{
    struct Case {
        QStringList keys;
        db::ProviderFlags a, b, c;
    };
    // With a list, a named field gets pfInKey and an unnamed one loses pfInWhere. An unknown name
    // such as "Z" is skipped without an error, yet the fields not listed still lose the flag, so
    // {"a"} strips all three. An empty list changes nothing.
    const Case cases[] = {
        {{"A", "B"}, key, key, update},
        {{"a"}, update, update, update}, // names compare with case
        {{"Z", "C"}, update, update, key},
        {{}, usual, usual, usual},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.keys.join(',').toStdString());
        // The data set serves all cases, so the flags are reset before each one.
        for (const char* f : {"A", "B", "C"})
            ds.FieldByName(f)->SetProviderFlags(usual);
        form.SetFlagKey(&ds, c.keys);
        EXPECT_EQ(flags("A"), c.a);
        EXPECT_EQ(flags("B"), c.b);
        EXPECT_EQ(flags("C"), c.c);
    }
}

TEST_F(ProviderFlags, SetFlagKeyKeepsOtherFlags)
{
    ds.FieldByName("C")->SetProviderFlags(db::ProviderFlags(db::pfInWhere) | db::pfHidden);
    form.SetFlagKey(&ds, {"A"});
    // Only pfInWhere is taken away: pfHidden stays, and pfInUpdate, which the field did not have,
    // is not added.
    EXPECT_EQ(flags("C"), db::ProviderFlags(db::pfHidden));
}

TEST_F(ProviderFlags, SetFlagFieldSetsFlagsAndDropsRequired)
{
    // Unlike SetFlagKey, this replaces the flags of the listed fields outright and also clears
    // Required; B, not listed, keeps both.
    form.SetFlagField(&ds, {"A", "C"}, update);
    EXPECT_EQ(flags("A"), update);
    EXPECT_EQ(flags("B"), usual);
    EXPECT_EQ(flags("C"), update);
    EXPECT_FALSE(ds.FieldByName("A")->Required());
    EXPECT_TRUE(ds.FieldByName("B")->Required());
}

TEST_F(ProviderFlags, SetFlagFieldStopsAtAMissingField)
{
    // Fields are handled in list order with no undo, so a caller that catches the error has a
    // partly changed data set.
    EXPECT_THROW(form.SetFlagField(&ds, {"A", "Z", "C"}, update), db::DatabaseError);
    EXPECT_EQ(flags("A"), update); // processed before the error
    EXPECT_EQ(flags("C"), usual);
    EXPECT_TRUE(ds.FieldByName("C")->Required());
}

// ---- the detail window's new record ----------------------------------------------------------

TEST(DetailGrid7, NewRecordRunsOnShowAgain)
{
    TCF_DetailGrid7 form;
    form.B_Novo->Click(); // no OnShow handler: nothing happens
    std::vector<QObject*> senders;
    // Records who sent each call. The menu item works by clicking the button, so both entries must
    // be B_Novo.
    form.OnShow = [&](QObject* sender) { senders.push_back(sender); };
    form.B_Novo->Click();
    form.Novo1->Click(); // clicks B_Novo
    // Stops the test here if the count is wrong, because the next lines index the vector.
    ASSERT_EQ(senders.size(), 2u);
    EXPECT_EQ(senders[0], form.B_Novo);
    EXPECT_EQ(senders[1], form.B_Novo);

    int saves = 0;
    form.B_Grava->OnClick = [&](QObject*) { ++saves; };
    activate(form);
    // Showing the window can call OnShow too; clearing the list leaves only what Ctrl+S causes,
    // which must be nothing.
    senders.clear();
    QTest::keyClick(&form, Qt::Key_S, Qt::ControlModifier);
    EXPECT_EQ(saves, 1);
    EXPECT_EQ(senders.size(), 0u);
    form.B_Sair->Click();
    EXPECT_FALSE(form.isVisible());
}

// ---- parameter dialogs -------------------------------------------------------------------------

// A parameter dialog as the business windows write one: it records its own outcome.
class AskNumber : public TFilter {
public:
    void B_OKClick(QObject* Sender) override
    {
        // The dialog's result is mrCancel for either button, so this flag is the only way a caller
        // can tell OK from cancel. It is set before the inherited handler runs.
        confirmed = true;
        TFilter::B_OKClick(Sender);
    }
    bool confirmed = false;
};

TEST(ParameterDialogs, TFilterAlwaysEndsWithCancel)
{
    for (bool ok : {true, false}) {
        SCOPED_TRACE(ok ? "OK" : "Cancela");
        ui::testing::ScriptedAnswerer answers;
        // The click happens inside ShowModal below; the flag stays readable afterwards because the
        // dialog object outlives the modal run.
        answers.driveModal<AskNumber>([ok](AskNumber& d) { (ok ? d.B_OK : d.B_Cancela)->Click(); });
        AskNumber dialog;
        EXPECT_EQ(dialog.ShowModal(), ui::mrCancel);
        EXPECT_EQ(dialog.confirmed, ok);
    }
}

TEST(ParameterDialogs, TFilter5OkStoresTheTypedValueFirst)
{
    db::ClientDataSet ds;
    ds.GetFieldDefs().Add("NUMERO", db::ftInteger);
    ds.CreateDataSet();
    // The edit needs a record in an editing state to write to; the new record is never posted, yet
    // its field can be read.
    ds.Append();
    DataSource source;
    source.SetDataSet(&ds);
    struct Case {
        // A pointer to member lets the table name a button before any dialog exists.
        dataaware::TSpeedButton* TFilter5::*button;
        int result;
    };
    for (const Case& c : {Case{&TFilter5::SpeedButton2, ui::mrOk}, Case{&TFilter5::SpeedButton1, ui::mrCancel}}) {
        TFilter5 dialog;
        auto* edit = new dataaware::TDBEdit(&dialog);
        dialog.layout()->addWidget(edit);
        edit->SetDataSource(&source);
        edit->SetDataField("NUMERO");
        int exits = 0;
        // The edit has the focus until the click, so one exit shows that either button makes it
        // leave exactly once, and the field value below shows that the typed text was stored.
        edit->OnExit = [&](QObject*) { ++exits; };
        ui::testing::ScriptedAnswerer answers;
        answers.driveModal<TFilter5>([&](TFilter5& d) {
            activate(d);
            edit->setFocus();
            // Selects the old content so that the typed digits replace it; otherwise they would be
            // added to a value already in the record.
            edit->selectAll();
            QTest::keyClicks(edit, "42");
            (d.*c.button)->Click();
        });
        EXPECT_EQ(dialog.ShowModal(), c.result);
        EXPECT_EQ(exits, 1);
        EXPECT_EQ(ds.FieldByName("NUMERO")->AsInteger(), 42);
    }
}

// ---- the look ---------------------------------------------------------------------------------

// A consult window over a few rows, saved as a picture for review.
TEST(Look, ConsultWindowWithGridRenders)
{
    TF_Consult_Form form;
    form.SetCaption("Consulta de Clientes");
    auto ds = smallTable();
    DataSource source;
    source.SetDataSet(ds.get());
    auto* grid = new TDBGrid(&form);
    grid->setObjectName("DBGrid1");
    grid->SetDataSource(&source);
    grid->SetColumns({{"CODIGO", "Código"}, {"NOME", "Razão Social"}, {"CIDADE", "Cidade"}, {"VALOR", "Valor"}});
    // Adds a row count under CODIGO and a total under VALOR.
    grid->SetFooter({{"CODIGO", dataaware::skCount, ""}, {"VALOR", dataaware::skSum, ""}});
    form.layout()->addWidget(grid);
    form.resize(720, 300);
    activate(form);
    const QImage shot = form.grab().toImage();
    ASSERT_FALSE(shot.isNull());
    const QString dir = QString::fromStdString(test::buildDir()) + "/screenshots";
    // Saving an image does not create folders, so the path is made first.
    QDir().mkpath(dir);
    EXPECT_TRUE(shot.save(dir + "/framework_consult_form.png"));
    // The point lies 10 pixels down, within the strip's height of 37.
    EXPECT_EQ(shot.pixelColor(4, 10), QColor(Qt::white)); // the white tool-bar strip
    // 15230.5 + 8740 + 1299.9 + 22410.75 = 47681.15, shown with a dot for thousands and a comma
    // for decimals. A change to the rows of smallTable changes this text.
    EXPECT_EQ(grid->FooterText("VALOR"), "47.681,15");
}

} // namespace
} // namespace talvo::framework
