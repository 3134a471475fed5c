// The list windows and the filter windows over a small customer table.

#include "framework/C_FiltroGlobal.h"
#include "framework/C_FiltroGlobal2.h"
#include "framework/U_Preview.h"
#include "platform/db/ClientDataSet.h"
#include "tests/framework_lists/ListsFixture.h"
#include "tests/framework_lists/TestWindows.h"
#include "tests/support/TestPaths.h"

#include <QLineEdit>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QElapsedTimer>
#include <QFile>
#include <QSettings>
#include <QTest>

namespace talvo::test {
namespace {

using framework::FrameworkForm;
using ui::testing::ScriptedAnswerer;

// Runs the list, editor and filter windows for real and checks what the user would see, the
// statement behind the list and the rows in the database. A ScriptedAnswerer plays the user:
// scripts for modal windows and answers to messages are queued before the click that needs them,
// and the results are read once that click has returned. The Enter tests use a small table in
// memory, while the others work on the customer table that the fixture provides.
std::unique_ptr<db::ClientDataSet> tabelaPequena()
{
    auto ds = std::make_unique<db::ClientDataSet>();
    for (const char* f : {"A", "B", "C"})
        ds->GetFieldDefs().Add(QString::fromLatin1(f), db::ftString, 10);
    ds->CreateDataSet();
    for (int i = 0; i < 3; ++i) {
        ds->Append();
        ds->Fields()[0]->SetAsString(QString::number(i));
        ds->Post();
    }
    // Appending leaves the cursor on the last row, so it is moved back before a grid is attached.
    ds->First();
    return ds;
}

// The three things Enter can do: move the focus to the next control, move to another column inside
// the grid, or stay in the memo as an ordinary line break.
enum Resultado { Proximo, Coluna, Mantido };

// One row of the rule table. cria builds a new window on every call, because each control is tried
// in a window of its own and no focus or text may carry over.
struct CasoEnter {
    const char* janela;
    std::function<FrameworkForm*()> cria;
    Resultado grade, memo, cx, edit;
};

// Enter per window class and active control: the table of the Enter rule.
class ListWindows : public ListsFixture {};

// Every window class gets the same five controls, and Enter is pressed once in each of the first
// four. The arrays controles, seguintes and esperado share one order (grade, memo, cx, edit), so
// alvo must mean the same control in all of them.
TEST_F(ListWindows, EnterRulePerWindowClassAndActiveControl)
{
    const std::vector<CasoEnter> casos{
        {"TF_EntryGrid2", [] { return new framework::TF_EntryGrid2; }, Proximo, Proximo, Proximo, Proximo},
        {"TF_EntryGrid5", [] { return new framework::TF_EntryGrid5; }, Coluna, Proximo, Proximo, Proximo},
        {"TF_DetailGrid2", [] { return new framework::TF_DetailGrid2; }, Coluna, Mantido, Proximo, Proximo},
        {"TF_DetailGrid5", [] { return new framework::TF_DetailGrid5; }, Coluna, Mantido, Proximo, Proximo},
    };
    for (const CasoEnter& c : casos) {
        for (int alvo = 0; alvo < 4; ++alvo) {
            std::unique_ptr<FrameworkForm> form(c.cria());
            auto ds = tabelaPequena();
            dataaware::DataSource fonte;
            fonte.SetDataSet(ds.get());
            // Qt takes the order in which the controls are created as the tab order: edit, memo,
            // grade, cx, ultimo. The array seguintes depends on it, so creating them in another
            // order changes the expected results.
            auto* edit = new QLineEdit(form.get());
            auto* memo = new QPlainTextEdit(form.get());
            auto* grade = new dataaware::TDBGrid(form.get());
            grade->SetDataSource(&fonte);
            auto* cx = new dataaware::TcxGrid(form.get());
            cx->SetDataSource(&fonte);
            // Never tested itself; it is there so that cx has a control to move on to.
            auto* ultimo = new QLineEdit(form.get());
            for (QWidget* w : std::initializer_list<QWidget*>{edit, memo, grade, cx, ultimo})
                form->layout()->addWidget(w);
            ListsFixture::activate(*form);
            QWidget* controles[] = {grade, memo, cx, edit};
            QWidget* seguintes[] = {cx, grade, ultimo, memo};
            const Resultado esperado[] = {c.grade, c.memo, c.cx, c.edit};
            SCOPED_TRACE(std::string(c.janela) + " control " + std::to_string(alvo));
            QWidget* inicio = controles[alvo];
            // Enter acts on the active control, so the focus has to be in place before the key is
            // sent.
            inicio->setFocus();
            // Columns run from 0 to 2. Starting on the last one makes a column step visible as a
            // jump back to 0, which cannot be mistaken for a grid that did not react.
            grade->SetSelectedIndex(2);
            if (form->KeyPreview()) {
                QTest::keyClick(inicio, Qt::Key_Return);
            } else {
                // Without key preview the window's handler sees only what it is given.
                QChar k(u'\r');
                form->OnKeyPress(form.get(), k);
            }
            switch (esperado[alvo]) {
            case Proximo:
                EXPECT_EQ(form->ActiveControl(), seguintes[alvo]);
                // Enter must be used up by the move: a line break in the memo would mean that the
                // key was handled twice.
                EXPECT_EQ(memo->toPlainText(), "");
                break;
            case Coluna:
                EXPECT_EQ(form->ActiveControl(), inicio);
                EXPECT_EQ(grade->SelectedIndex(), 0); // wrapped from the last column
                break;
            case Mantido:
                EXPECT_EQ(form->ActiveControl(), inicio);
                // In the two TF_DetailGrid classes the memo keeps Enter, so its text is exactly
                // one line break.
                EXPECT_EQ(memo->toPlainText(), "\n");
                break;
            }
        }
    }
}

// The key goes to an edit field inside the window and not to the window itself, so it also has to
// find its way up from the focused control.
TEST_F(ListWindows, EscClosesEditorsNotLists)
{
    const std::pair<const char*, std::function<FrameworkForm*()>> casos[] = {
        {"TF_EntryGrid2", [] { return new framework::TF_EntryGrid2; }},
        {"TF_EntryGrid5", [] { return new framework::TF_EntryGrid5; }},
        {"TF_DetailGrid2", [] { return new framework::TF_DetailGrid2; }},
        {"TF_DetailGrid5", [] { return new framework::TF_DetailGrid5; }},
    };
    for (const auto& [nome, cria] : casos) {
        SCOPED_TRACE(nome);
        std::unique_ptr<FrameworkForm> form(cria());
        auto* edit = new QLineEdit(form.get());
        form->layout()->addWidget(edit);
        ListsFixture::activate(*form);
        edit->setFocus();
        QTest::keyClick(edit, Qt::Key_Escape);
        // The expectation comes from the class name: windows whose name starts with TF_Detail must
        // be gone after Esc, the others must still be visible.
        const bool editor = QByteArray(nome).startsWith("TF_Detail");
        EXPECT_EQ(form->isVisible(), !editor);
    }
}

// A 1 takes the right away. Without insert or delete the button and its menu item are disabled,
// but without update the button stays enabled and its caption changes to Visualiza, so the record
// can still be opened for reading.
TEST_F(ListWindows, RightsSwitchButtonsAndCaptionsOfGeneration2)
{
    const struct {
        int ins, upd, del;
        bool novo;
        const char* altera;
        bool exclui;
    } casos[] = {
        {0, 0, 0, true, "&Altera", true},
        {1, 0, 0, false, "&Altera", true},
        {0, 1, 0, true, "&Visualiza", true},
        {0, 0, 1, true, "&Altera", false},
        {1, 1, 1, false, "&Visualiza", false},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(testing::Message() << c.ins << c.upd << c.del);
        // The rights are set before the window is built, and a new window is made for every case,
        // so no button state is left from the case before.
        direitos(c.ins, c.upd, c.del);
        Clientes2 lista;
        lista.show();
        EXPECT_EQ(lista.B_Novo->Enabled(), c.novo);
        EXPECT_EQ(lista.Novo1->Enabled(), c.novo);
        EXPECT_EQ(lista.B_Altera->Caption(), QString::fromLatin1(c.altera));
        EXPECT_TRUE(lista.B_Altera->Enabled());
        EXPECT_EQ(lista.B_Exclui->Enabled(), c.exclui);
        EXPECT_EQ(lista.Exclui1->Enabled(), c.exclui);
        // The rights govern the buttons only; the list itself is opened in every combination.
        EXPECT_TRUE(lista.Q_Cliente->Active());
    }
}

// The update right is withheld in every case, yet the caption stays Altera, unlike in the test
// above. What counts here is whether there are rows: with none, changing, deleting and printing
// are off while B_Novo stays on.
TEST_F(ListWindows, RightsAndRowsSwitchButtonsOfGeneration5)
{
    const struct {
        int del;
        bool linhas;
        bool altera, exclui, imprime;
    } casos[] = {
        {0, true, true, true, true},
        {1, true, true, false, true},
        {0, false, false, false, false},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(testing::Message() << c.del << c.linhas);
        direitos(0, 1, c.del);
        // The deletion is not undone between cases, so the case without rows has to remain the
        // last one.
        if (!c.linhas)
            exec("DELETE FROM talvo_ven.cliente");
        Clientes5 lista;
        lista.show();
        EXPECT_EQ(lista.B_Altera->Caption(), "&Altera");
        EXPECT_EQ(lista.B_Altera->Enabled(), c.altera);
        EXPECT_EQ(lista.B_Exclui->Enabled(), c.exclui);
        EXPECT_EQ(lista.B_Print->Enabled(), c.imprime);
        EXPECT_EQ(lista.Imprime1->Enabled(), c.imprime);
        EXPECT_TRUE(lista.B_Novo->Enabled());
    }
}

// Two clicks on the same title turn the order round, and the rows are read after each click to
// prove that the query was opened again and not just rewritten.
TEST_F(ListWindows, TitleClickSortsTheListAndIsRememberedForTheFilter)
{
    Clientes2 lista;
    lista.show();
    lista.OnCliqueTitulo(lista.DBGrid1->Columns(1));
    EXPECT_EQ(column(*lista.Q_Cliente, "NOME"), "ANA,BRUNO,CARLOS D'AVILA,DALVA");
    lista.OnCliqueTitulo(lista.DBGrid1->Columns(1));
    EXPECT_EQ(column(*lista.Q_Cliente, "NOME"), "DALVA,CARLOS D'AVILA,BRUNO,ANA");
    // The first three lines are skipped; what remains is the marker and the single ORDER BY line
    // that the second click replaced.
    EXPECT_EQ(lista.Q_Cliente->SQL().lines().mid(3),
              QStringList({"/* Clausula ORDER BY */", "ORDER BY \"NOME\" DESC /* ORDER DESC */"}));
    // The remembered column is quoted but has no direction, although the list is sorted DESC at
    // this point.
    EXPECT_EQ(lista.ULTIMO_ORDER_BY_Filtro, "\"NOME\"");
    dataaware::DataGrid* grade = lista.DBGrid1;
    // This call gets only the grid and the column, without the list window, and still has to sort
    // that window's query.
    framework::CliqueTituloGrid(grade, lista.DBGrid1->Columns(4));
    // The order 3,2,1,4 is neither that of the key nor that of the names, so it can only come from
    // this click.
    EXPECT_EQ(column(*lista.Q_Cliente, "CODIGO"), "3,2,1,4");
}

// The criterion is put together by mouse clicks, as a user would do it, and followed through to
// the rows in the list.
TEST_F(ListWindows, FilterWindowFiltersWithBoundValuesAndRemembersTheCriterion)
{
    Clientes2 lista;
    lista.show();
    int aberturas = 0;
    // Attached after show, so the first opening of the list is not counted.
    lista.Q_Cliente->AfterOpen = [&](db::DataSet&) { ++aberturas; };
    ScriptedAnswerer respostas;
    respostas.driveModal<framework::TF_FiltroGlobal>([](framework::TF_FiltroGlobal& f) {
        f.ListFieldWhere->setCurrentItem(f.ListFieldWhere->findItems("NOME", Qt::MatchExactly).at(0));
        f.SpeedButton11->click(); // Contendo
        f.SpeedButton9->click();  // E
        f.ListFieldWhere->setCurrentItem(f.ListFieldWhere->findItems("CIDADE", Qt::MatchExactly).at(0));
        f.SpeedButton3->click(); // =
        f.B_OK->click();
    });
    // The answers are used in the order given: the first goes to the prompt of Contendo, the
    // second to that of the equals button. D'AV contains a quote on purpose, to see it doubled in
    // the criterion.
    respostas.answerInput(QStringLiteral("D'AV")).answerInput(QStringLiteral("BONITO"));
    lista.B_Filtro->click();
    // The criterion is remembered as typed text with its literals, so that the window can show it
    // again; the statement itself holds placeholders. Every condition starts with a space, which
    // explains the two spaces after AND.
    EXPECT_EQ(lista.ULTIMO_CRITERIO_Filtro, " \"NOME\" like '%D''AV%' AND  \"CIDADE\" = 'BONITO'");
    EXPECT_EQ(column(*lista.Q_Cliente, "NOME"), "CARLOS D'AVILA");
    EXPECT_FALSE(lista.Q_Cliente->SQL().Text().contains("BONITO")); // the values are bound
    EXPECT_EQ(aberturas, 1);

    // The same criterion again does not reopen; Cancel changes nothing.
    respostas.driveModal<framework::TF_FiltroGlobal>([](framework::TF_FiltroGlobal& f) { f.B_OK->click(); });
    respostas.driveModal<framework::TF_FiltroGlobal>([](framework::TF_FiltroGlobal& f) { f.B_Cancela->click(); });
    const QString antes = lista.Q_Cliente->SQL().Text();
    // Two clicks for the two scripts above: the first confirms the unchanged criterion, the second
    // cancels.
    lista.B_Filtro->click();
    lista.B_Filtro->click();
    EXPECT_EQ(aberturas, 1);
    EXPECT_EQ(lista.Q_Cliente->SQL().Text(), antes);
    EXPECT_TRUE(errors.isEmpty()) << errors.join('\n').toStdString();
}

// Three kinds of refusal: parentheses that close the surrounding condition, a second statement,
// and a column that the list does not have.
TEST_F(ListWindows, FilterRefusesWhatIsNotOneConditionAndKeepsTheWindowOpen)
{
    Clientes2 lista;
    lista.show();
    const QString antes = lista.Q_Cliente->SQL().Text();
    const char* criterios[] = {"1 = 1) OR (1 = 1", "1 = 1; DELETE FROM talvo_ven.cliente", "NAO_EXISTE = 1"};
    for (const char* criterio : criterios) {
        SCOPED_TRACE(criterio);
        ScriptedAnswerer respostas;
        respostas.driveModal<framework::TF_FiltroGlobal>([&](framework::TF_FiltroGlobal& f) {
            f.MemoWhere->setPlainText(QString::fromLatin1(criterio));
            f.B_OK->click();
            // OK must not close the window after a refusal, so the user can correct the text. That
            // is why the script has to leave through Cancel.
            EXPECT_TRUE(f.isVisible());
            f.B_Cancela->click();
        });
        respostas.answerMessage(ui::mrOk);
        lista.B_Filtro->click();
        // Exactly one message per attempt; the check must stop the test here, because the next
        // lines read the first entry.
        ASSERT_EQ(respostas.messages().size(), 1u);
        EXPECT_TRUE(respostas.messages()[0].text.startsWith("Erro no filtro!\rVerifique se o CRITÉRIO DE SELEÇÃO"));
        EXPECT_EQ(respostas.messages()[0].icon, ui::MessageIcon::Error);
    }
    EXPECT_EQ(lista.Q_Cliente->SQL().Text(), antes);
    // All four customers are still there, so the DELETE in the second criterion was never run.
    EXPECT_EQ(rows("SELECT COUNT(*) FROM talvo_ven.cliente"), "4");
}

// The criteria try a subquery on another table, a qualified sequence name, and a very long RPAD
// together with the name SENHA. Each has to end in one error message.
TEST_F(ListWindows, TypedCriterionReadsNothingBeyondTheListsColumns)
{
    Clientes2 lista;
    lista.show();
    // Holds the number of customers before the attempts, for the comparison at the end.
    const QString sequencia = rows("SELECT COUNT(*) FROM talvo_ven.cliente");
    const char* criterios[] = {
        "EXISTS (SELECT 1 FROM talvo.usuario_permissao WHERE username LIKE 'A%')",
        "CODIGO_CLIENTE = talvo.sq_teste.NEXTVAL",
        "NOME = RPAD('X', 2000000000)  AND SENHA = 1",
    };
    for (const char* criterio : criterios) {
        SCOPED_TRACE(criterio);
        ScriptedAnswerer respostas;
        respostas.driveModal<framework::TF_FiltroGlobal>([&](framework::TF_FiltroGlobal& f) {
            f.MemoWhere->setPlainText(QString::fromLatin1(criterio));
            f.B_OK->click();
            f.B_Cancela->click();
        });
        respostas.answerMessage(ui::mrOk);
        lista.B_Filtro->click();
        ASSERT_EQ(respostas.messages().size(), 1u);
        EXPECT_EQ(respostas.messages()[0].icon, ui::MessageIcon::Error);
    }
    EXPECT_EQ(rows("SELECT COUNT(*) FROM talvo_ven.cliente"), sequencia);
}

TEST_F(ListWindows, SlowFilterStopsAtTheTimeLimitAndKeepsTheList)
{
    // The limit is read as seconds and may be a fraction; 0.2 keeps the test short. It is set
    // before the filter runs and appears in the message text.
    QSettings().setValue("Filtro/TempoLimiteSegundos", 0.2);
    Clientes2 lista;
    lista.show();
    const QString antes = column(*lista.Q_Cliente, "NOME");
    ScriptedAnswerer respostas;
    // The warning about the time limit has to be answered before AplicaFiltro can give up with
    // SilentAbort.
    respostas.answerMessage(ui::mrOk);
    QElapsedTimer relogio;
    // The join below uses the table 14 times; with 4 rows that makes 4 to the power of 14, or
    // 268,435,456 combinations. None of them equals 'nunca', so EXISTS cannot stop early at a
    // match.
    relogio.start();
    // The program's own condition is not checked like a typed one: here, a join that
    // would take minutes.
    EXPECT_THROW(lista.AplicaFiltro(QStringLiteral(
                     "EXISTS (SELECT 1 FROM talvo_ven.cliente a, talvo_ven.cliente b, talvo_ven.cliente c, "
                     "talvo_ven.cliente d, talvo_ven.cliente e, talvo_ven.cliente f, talvo_ven.cliente g, "
                     "talvo_ven.cliente h, talvo_ven.cliente i, talvo_ven.cliente j, talvo_ven.cliente k, "
                     "talvo_ven.cliente l, talvo_ven.cliente m, talvo_ven.cliente n "
                     "WHERE a.nome || b.nome || c.nome || d.nome || e.nome || f.nome || g.nome || h.nome "
                     "|| i.nome || j.nome || k.nome || l.nome || m.nome || n.nome = 'nunca')")),
                 ui::SilentAbort);
    // Well above the 200 ms limit, to leave room for a slow machine, but far below the time the
    // full join would need.
    EXPECT_LT(relogio.elapsed(), 5000);
    ASSERT_EQ(respostas.messages().size(), 1u);
    EXPECT_EQ(respostas.messages()[0].text, "O filtro passou do tempo limite de 0.2 segundos e foi interrompido.\r"
                                            "Restrinja o critério e tente de novo.");
    EXPECT_EQ(respostas.messages()[0].icon, ui::MessageIcon::Warning);
    // The setting is stored outside the window, so it would otherwise shorten the limit for later
    // tests.
    QSettings().remove("Filtro/TempoLimiteSegundos");
    // The connection is usable at once.
    EXPECT_EQ(rows("SELECT COUNT(*) FROM talvo_ven.cliente"), "4");
}

// No script for a modal window is queued here, because the condition goes straight from the
// program to the list.
TEST_F(ListWindows, AplicaFiltroAppliesTheProgramsConditionWithoutTheWindow)
{
    Clientes2 lista;
    lista.show();
    lista.AplicaFiltro(QStringLiteral("CIDADE = 'CAMPO GRANDE'"));
    EXPECT_EQ(column(*lista.Q_Cliente, "NOME"), "ANA,DALVA");
    // The condition is kept apart from the user's criterion and exactly as it was passed in.
    EXPECT_EQ(lista.ULTIMA_CONDICAO_EXTRA, "CIDADE = 'CAMPO GRANDE'");
    EXPECT_EQ(lista.GetSQLPrincipal().left(6), "SELECT");
}

// The row is changed behind the list's back, and only the call with the key field brings the new
// value to the screen.
TEST_F(ListWindows, AtualizaValueFieldsReloadsTheRowWithoutWriting)
{
    Clientes2 lista;
    lista.show();
    lista.Q_Cliente->Locate("CODIGO", 2);
    exec("UPDATE talvo_ven.cliente SET nome = 'BRUNO NOVO' WHERE codigo = 2");
    lista.AtualizaValueFields(QStringLiteral("CODIGO"));
    EXPECT_EQ(lista.Q_Cliente->FieldByName("NOME")->AsString(), "BRUNO NOVO");
    // Reloaded values must not count as an edit, or they would be written back to the database
    // with the next update.
    EXPECT_FALSE(lista.Q_Cliente->UpdatesPending());
    EXPECT_EQ(lista.Upd_Cliente->ModifySQL().lines().at(0), "UPDATE TALVO_VEN.CLIENTE SET NOME = :NOME, CIDADE = :CIDADE, LIMITE = :LIMITE");

    // A key the database no longer has changes nothing on screen.
    lista.Q_Cliente->Locate("CODIGO", 3);
    // Taken before the row is deleted, as the value that has to remain on screen.
    const QString nome = lista.Q_Cliente->FieldByName("NOME")->AsString();
    exec("DELETE FROM talvo_ven.cliente WHERE codigo = 3");
    lista.AtualizaValueFields(QStringLiteral("CODIGO"));
    EXPECT_EQ(lista.Q_Cliente->FieldByName("NOME")->AsString(), nome);
    // Finding no row must not leave the query in edit mode.
    EXPECT_EQ(lista.Q_Cliente->State(), db::dsBrowse);
    EXPECT_FALSE(lista.Q_Cliente->UpdatesPending());
}

// Grid is not assigned here, which is the difference from the next test, where the same click
// prints.
TEST_F(ListWindows, PrintWithoutAGridDoesNothing)
{
    Clientes2 lista;
    lista.show();
    lista.B_PrintClick(&lista);
    EXPECT_TRUE(errors.isEmpty());
}

// The script plays the whole way from the preview through the save dialog to the file, and the
// file is then read from disk.
TEST_F(ListWindows, TheListingOpensItsOwnPreviewWholePageWithSaveAsPdf)
{
    Clientes2 lista;
    lista.show();
    lista.Grid = lista.DBGrid1;
    const QString destino = QString::fromStdString(talvo::test::tempDir()) + QStringLiteral("/listagem");
    ScriptedAnswerer respostas;
    // The checks inside the script run only if the preview opens; without this flag a preview that
    // never appeared would go unnoticed.
    bool visto = false;
    respostas.driveModal<framework::TF_Preview>([&](framework::TF_Preview& p) {
        visto = true;
        EXPECT_TRUE(p.isMaximized());
        EXPECT_EQ(p.cbZoom->currentText(), QString::fromUtf8("Página Inteira"));
        EXPECT_EQ(p.ppViewer1->zoomSetting(), framework::ZoomSetting::WholePage);
        ASSERT_TRUE(p.B_Salva->isVisible());
        p.B_Salva->click();
        p.B_Sair->click();
    });
    // The file name is given without an extension; the file is expected with .pdf added.
    respostas.answerFile(destino);
    lista.B_PrintClick(&lista);
    EXPECT_TRUE(visto);
    QFile pdf(destino + QStringLiteral(".pdf"));
    ASSERT_TRUE(pdf.open(QIODevice::ReadOnly));
    // A PDF file starts with these five bytes, so an empty file or another format fails here.
    EXPECT_TRUE(pdf.read(5) == "%PDF-");
    // The preview of other reports keeps its page width and offers no saving.
    framework::TF_Preview comum;
    // This window is never shown, so isVisible would be false for every control in it. isVisibleTo
    // asks whether the button would appear if the window were shown.
    EXPECT_FALSE(comum.B_Salva->isVisibleTo(&comum));
    EXPECT_TRUE(errors.isEmpty()) << errors.join('\n').toStdString();
}

// RowCount is the room for rows in the grid, 8 of them, while PanelCount follows the criteria
// entered, 3 here.
TEST_F(ListWindows, Filter5ShowsEightCriterionRowsEachWithItsOwnControls)
{
    Clientes5 lista;
    lista.show();
    ScriptedAnswerer respostas;
    respostas.driveModal<framework::TF_FiltroGlobal2>([](framework::TF_FiltroGlobal2& f) {
        EXPECT_EQ(f.DBCtrlGrid1->RowCount(), 8);
        for (const char* campo : {"CIDADE", "LIMITE", "NOME"}) {
            f.DBNavigator1Insert->click();
            f.Q_Criterio->FieldByName("CAMPO")->SetAsString(campo);
            f.Q_Criterio->Post();
        }
        ASSERT_EQ(f.DBCtrlGrid1->PanelCount(), 3);
        QStringList mostrados;
        for (int i = 0; i < f.DBCtrlGrid1->PanelCount(); ++i) {
            // The search starts at one panel, so a control shared between rows would be found in
            // one panel at most. Each combo box must show the value of its own record and not that
            // of the current one.
            auto* campo = f.DBCtrlGrid1->Panel(i)->findChild<dataaware::TDBComboBox*>("DBComboBox1");
            ASSERT_NE(campo, nullptr);
            mostrados << campo->Text();
            EXPECT_EQ(campo->count(), 5) << "the list's columns in every row";
        }
        EXPECT_EQ(mostrados, QStringList({"CIDADE", "LIMITE", "NOME"}));
        f.B_Cancela->click();
    });
    lista.B_Filtro->click();
}

// Three criteria of different kinds are turned into five parameters, numbered on from one
// condition to the next: one for IGUAL, two for ENTRE and one for each name in DENTRO.
TEST_F(ListWindows, Filter5RewritesBetweenTheMarkersWithParameters)
{
    Clientes5 lista;
    lista.show();
    ScriptedAnswerer respostas;
    respostas.driveModal<framework::TF_FiltroGlobal2>([](framework::TF_FiltroGlobal2& f) {
        auto linha = [&](const char* conector, const char* campo, const char* op, const char* v1, const char* v2) {
            f.Q_Criterio->Append();
            f.Q_Criterio->FieldByName("CONECTOR")->SetAsString(conector);
            f.Q_Criterio->FieldByName("CAMPO")->SetAsString(campo);
            f.Q_Criterio->FieldByName("OPERADOR")->SetAsString(op);
            f.Q_Criterio->FieldByName("VALOR1")->SetAsString(v1);
            f.Q_Criterio->FieldByName("VALOR2")->SetAsString(v2);
            f.Q_Criterio->Post();
        };
        // The connector of the first row is not written, as there is nothing before it to connect.
        linha("E", "CIDADE", "IGUAL", "CAMPO GRANDE", "");
        linha("OU", "LIMITE", "ENTRE", "500", "900");
        // The names are separated by a comma, and quotes and spaces around them are optional:
        // 'BRUNO', ANA gives two values.
        linha("E", "NOME", "DENTRO", "'BRUNO', ANA", "");
        f.B_OK->click();
    });
    lista.B_Filtro->click();
    // DALVA is the proof: she matches the city alone. Were OR to bind first, the list of names
    // would apply to her as well and she would be missing.
    EXPECT_EQ(column(*lista.MainTable, "NOME"), "ANA,BRUNO,DALVA"); // AND binds before OR
    EXPECT_EQ(lista.MainTable->SQL().lines(),
              QStringList({"SELECT CODIGO, NOME, CIDADE, CADASTRO, LIMITE", "  FROM TALVO_VEN.CLIENTE",
                           "/* Clausula WHERE */", "WHERE ", "  \"CIDADE\" = :CRITERIO_1",
                           "OR  \"LIMITE\" BETWEEN :CRITERIO_2 AND :CRITERIO_3",
                           "AND  \"NOME\" IN (:CRITERIO_4, :CRITERIO_5)", "/* Clausula ORDER BY */", "ORDER BY CODIGO"}));
    // OK copies the criteria to the list window, which keeps them after the filter window has
    // closed.
    EXPECT_EQ(lista.Q_Criterio_Filtro2->RecordCount(), 3);

    // The criteria come back at the next opening; with none left the filter is removed.
    respostas.driveModal<framework::TF_FiltroGlobal2>([](framework::TF_FiltroGlobal2& f) {
        EXPECT_EQ(f.Q_Criterio->RecordCount(), 3);
        f.Q_Criterio->EmptyDataSet();
        f.B_OK->click();
    });
    lista.B_Filtro->click();
    EXPECT_EQ(column(*lista.MainTable, "CODIGO"), "1,2,3,4");
    // The WHERE marker goes together with the condition, while the ORDER BY marker and the sort
    // order stay.
    EXPECT_EQ(lista.MainTable->SQL().lines(), QStringList({"SELECT CODIGO, NOME, CIDADE, CADASTRO, LIMITE",
                                                          "  FROM TALVO_VEN.CLIENTE", "/* Clausula ORDER BY */",
                                                          "ORDER BY CODIGO"}));
}

// The first opening enters a date that does not exist and confirms it, the second one is
// cancelled. Both must leave the statement and the rows alone.
TEST_F(ListWindows, Filter5InvalidDateOrCancelLeavesTheListAsItWas)
{
    Clientes5 lista;
    lista.show();
    const QStringList antes = lista.MainTable->SQL().lines();
    ScriptedAnswerer respostas;
    respostas.driveModal<framework::TF_FiltroGlobal2>([](framework::TF_FiltroGlobal2& f) {
        f.Q_Criterio->Append();
        f.Q_Criterio->FieldByName("CAMPO")->SetAsString("CADASTRO");
        // The form of the date is right, but February has no 31st day, so checking the pattern
        // alone would let it through.
        f.Q_Criterio->FieldByName("VALOR1")->SetAsString("31/02/2024");
        f.Q_Criterio->Post();
        f.B_OK->click();
    });
    respostas.answerMessage(ui::mrOk);
    respostas.driveModal<framework::TF_FiltroGlobal2>([](framework::TF_FiltroGlobal2& f) { f.B_Cancela->click(); });
    lista.B_Filtro->click();
    lista.B_Filtro->click();
    // One message for two openings: Cancel has to be silent.
    ASSERT_EQ(respostas.messages().size(), 1u);
    EXPECT_EQ(respostas.messages()[0].text, "Data Inválida!\n\rFormato válido : DD/MM/AAAA");
    EXPECT_EQ(lista.MainTable->SQL().lines(), antes);
    EXPECT_EQ(lista.MainTable->RecordCount(), 4);
    // A criterion that was refused is not kept for the next opening either.
    EXPECT_EQ(lista.Q_Criterio_Filtro2->RecordCount(), 0);
}

} // namespace
} // namespace talvo::test
