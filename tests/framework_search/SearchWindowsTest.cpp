// The three generations of the global look-up window on a small customer table.
#include "framework/C_PesquisaGlobal.h"
#include "framework/C_PesquisaGlobal2.h"
#include "framework/C_PesquisaGlobal5.h"
#include "framework/C_PesquisaGlobal5Report.h"
#include "framework/PesquisasGlobais.h"
#include "tests/framework_search/SearchFixture.h"

#include "platform/ui/Guard.h"

#include <QComboBox>
#include <QLineEdit>
#include <QRadioButton>

using namespace talvo;
using namespace talvo::framework;
using talvo::framework::test::SearchFixture;

namespace {

// The numbers passed to Open count these columns from 1: 1 is CODIGO, 2 NOME and 3 CIDADE.
const QString kClientes = QStringLiteral("select codigo \"CODIGO\", nome \"NOME\", cidade \"CIDADE\" from cliente");

} // namespace

using PesquisaGlobal2 = SearchFixture;

// Runs every operator against the same six customers. Texts are typed in either case and still
// match, because the column and the value are both brought to upper case.
TEST_F(PesquisaGlobal2, WordSearchWithEachOperatorNarrowsTheRows)
{
    struct Case {
        const char* operador;
        const char* texto;
        QStringList codigos;
    };
    // Worked from the stored names: "Finalizado" with "ana" takes ANA and MARIANA but not "ana
    // maria", and ">=" with "JOAO" takes JOAO D'AVILA and MARIANA.
    const Case cases[] = {
        {"Contendo", "ana", {"1", "3", "6"}},
        {"Iniciado", "ana", {"1", "3"}},
        {"Finalizado", "ana", {"1", "6"}},
        {"=", "bruno", {"2"}},
        {"<", "B", {"1", "3"}},
        {">=", "JOAO", {"5", "6"}},
        {"<>", "ANA", {"2", "3", "4", "5", "6"}},
        // An empty text: "Contendo" matches every non-null value, "=" matches nothing.
        {"Contendo", "", {"1", "2", "3", "4", "5", "6"}},
        {"=", "", {}},
    };
    TF_PesquisaGlobal2 janela;
    for (const Case& c : cases) {
        SCOPED_TRACE(QStringLiteral("%1 %2").arg(c.operador, c.texto).toStdString());
        QStringList achados;
        answerer.driveModal<TF_PesquisaGlobal2>([&](TF_PesquisaGlobal2& w) {
            EXPECT_EQ(w.ComboBox1->currentText(), "NOME");
            w.ComboBox2->setCurrentText(c.operador);
            w.Word_Search->setText(c.texto);
            w.B_Pesquisa->Click();
            // The codes are copied out here because the window is cancelled next, and the
            // comparison waits until Open has returned.
            achados = coluna(*w.Query, "CODIGO");
            w.B_Cancela->Click();
        });
        EXPECT_FALSE(janela.Open(kClientes + " order by codigo", 1, 2, 1, pgWordSearch).isValid());
        // Sorting makes the case check which rows were found and not their order. Text order is
        // enough, as the codes have one digit.
        achados.sort();
        EXPECT_EQ(achados, c.codigos);
    }
}

// Goes through the three case options in one open window, then confirms a row. Each search
// replaces the condition of the one before, so the steps do not narrow each other.
TEST_F(PesquisaGlobal2, CaseOptionsAndEnterConfirmTheChosenRow)
{
    TF_PesquisaGlobal2 janela;
    answerer.driveModal<TF_PesquisaGlobal2>([&](TF_PesquisaGlobal2& w) {
        w.RadioMinuscula->setChecked(true);
        // With the lower-case option the text becomes "ana m" and the column is lowered too, so
        // "ana maria" matches while ANA and MARIANA do not.
        w.Word_Search->setText("ANA M");
        w.Word_Search->setFocus();
        w.typeKey(QChar(u'\r'), w.Word_Search); // searches and moves to the grid
        EXPECT_EQ(coluna(*w.Query, "CODIGO"), QStringList{"3"});
        EXPECT_TRUE(w.Query->SQL().Text().contains("WHERE Lower(\"NOME\") LIKE :PARAM_PESQUISA"));
        // Idêntico compares the text as typed.
        w.ComboBox2->setCurrentText("=");
        w.Word_Search->setText("ANA MARIA");
        w.B_Pesquisa->Click();
        EXPECT_EQ(coluna(*w.Query, "CODIGO"), QStringList{"3"});
        // The same text that matched in lower case now finds nothing, since the stored name is
        // "ana maria" and neither side is converted any more.
        w.RadioIdentico->setChecked(true);
        w.B_Pesquisa->Click();
        EXPECT_TRUE(w.Query->IsEmpty());
        // Maiúsculas on a number compares its text form.
        w.RadioMaiuscula->setChecked(true);
        w.ComboBox1->setCurrentText("CODIGO");
        w.Word_Search->setText(" 5 ");
        w.B_Pesquisa->Click();
        EXPECT_EQ(coluna(*w.Query, "CODIGO"), QStringList{"5"});
        EXPECT_TRUE(w.Query->SQL().Text().contains("WHERE Upper(\"CODIGO\") = :PARAM_PESQUISA"));
        // Returns to a search with exactly one hit so that OK has a definite row to hand back.
        w.ComboBox1->setCurrentText("NOME");
        w.RadioIdentico->setChecked(true);
        w.Word_Search->setText("ana maria");
        w.B_Pesquisa->Click();
        w.B_OK->Click();
    });
    // Result column 2 makes Open answer the name of the confirmed row, and the query is closed by
    // the time it returns.
    EXPECT_EQ(janela.Open(kClientes, 2, 2, 1, pgWordSearch).toString(), "ana maria");
    EXPECT_FALSE(janela.Query->Active());
}

TEST_F(PesquisaGlobal2, QuoteInTheSearchWordFindsTheRowAndChangesNothingElse)
{
    const QStringList antes = tabela();
    TF_PesquisaGlobal2 janela;
    answerer.driveModal<TF_PesquisaGlobal2>([&](TF_PesquisaGlobal2& w) {
        w.Word_Search->setText("d'avila");
        w.B_Pesquisa->Click();
        EXPECT_EQ(coluna(*w.Query, "CODIGO"), QStringList{"5"});
        // The typed text travels as a bound value, so no part of it may turn up in the statement.
        EXPECT_FALSE(w.Query->SQL().Text().contains("AVILA", Qt::CaseInsensitive));
        // Pasted into the statement, this text and the next would change what it does. As bound
        // values they are names that no customer has, so both searches come back empty.
        w.Word_Search->setText("x' or '1'='1");
        w.B_Pesquisa->Click();
        EXPECT_TRUE(w.Query->IsEmpty());
        w.Word_Search->setText("'); delete from cliente; --");
        w.B_Pesquisa->Click();
        EXPECT_TRUE(w.Query->IsEmpty());
        w.Word_Search->setText("d'avila");
        w.B_Pesquisa->Click();
        w.B_OK->Click();
    });
    EXPECT_EQ(janela.Open(kClientes, 1, 2, 1, pgWordSearch).toInt(), 5);
    EXPECT_EQ(tabela(), antes);
}

// Cancelling answers an invalid variant, and confirming a row whose result column is null answers
// a null one. A caller that tests isNull() cannot tell these two apart.
TEST_F(PesquisaGlobal2, CancelAndNullColumnAnswerNull)
{
    TF_PesquisaGlobal2 janela;
    answerer.driveModal<TF_PesquisaGlobal2>([&](TF_PesquisaGlobal2& w) { w.Cancela1->trigger(); });
    EXPECT_FALSE(janela.Open(kClientes, 1, 1, 1, pgSingle).isValid());

    answerer.driveModal<TF_PesquisaGlobal2>([&](TF_PesquisaGlobal2& w) {
        // pgSingle is plain choosing from the rows: the search panel is hidden and its menu action
        // is off.
        EXPECT_FALSE(w.Panel_Pesquisa->isVisible());
        EXPECT_FALSE(w.Pesquisar1->isEnabled());
        w.Query->Locate("CODIGO", 4);
        w.B_OK->Click();
    });
    // Customer 4 has no city: a confirmed Null is a Null all the same.
    EXPECT_TRUE(janela.Open(kClientes, 3, 1, 1, pgSingle).isNull());
}

TEST_F(PesquisaGlobal2, TitleClickSortsAscendingAndANewSearchKeepsIt)
{
    TF_PesquisaGlobal2 janela;
    answerer.driveModal<TF_PesquisaGlobal2>([&](TF_PesquisaGlobal2& w) {
        // Grid columns count from 0, unlike the numbers given to Open, so 2 is CIDADE here.
        w.CliqueTitulo(w.DBGrid1->Columns(2));
        EXPECT_TRUE(w.Query->SQL().Text().endsWith("/* Clausula ORDER BY */\nORDER BY \"CIDADE\"\n"));
        w.ComboBox1->setCurrentText("CIDADE");
        w.Word_Search->setText("o");
        w.B_Pesquisa->Click();
        // BONITO, CAMPO GRANDE and DOURADOS all contain an "o". Customer 4 has no city and drops
        // out, which leaves five rows, still in the order set by the title click.
        EXPECT_EQ(coluna(*w.Query, "CIDADE"), QStringList({"BONITO", "CAMPO GRANDE", "CAMPO GRANDE", "DOURADOS",
                                                           "DOURADOS"}));
        w.B_Cancela->Click();
    });
    janela.Open(kClientes, 1, 2, 1, pgWordSearch);
}

// This window lets the database error reach the caller, whereas TF_PesquisaGlobal5Report answers
// null for the same statement.
TEST_F(PesquisaGlobal2, AStatementThatFailsIsRaisedAndNoWindowShows)
{
    TF_PesquisaGlobal2 janela;
    EXPECT_THROW(janela.Open("select nada from tabela_que_nao_existe", 1, 1, 1, pgSingle), std::exception);
    EXPECT_TRUE(answerer.modalWindows().empty());
}

using PesquisaGlobal5 = SearchFixture;

TEST_F(PesquisaGlobal5, RowidIsCarriedButNeverShown)
{
    TF_PesquisaGlobal5 janela;
    answerer.driveModal<TF_PesquisaGlobal5>([&](TF_PesquisaGlobal5& w) {
        QStringList nomes;
        for (int i = 0; i < w.ComboBox1->count(); ++i)
            nomes << w.ComboBox1->itemText(i);
        EXPECT_EQ(nomes, QStringList({"CODIGO", "NOME", "CIDADE"}));
        // The field number 2 counts the hidden rowid as column 1, so it lands on CODIGO and not on
        // NOME.
        EXPECT_EQ(w.ComboBox1->currentText(), "CODIGO");
        EXPECT_EQ(w.ComboBox2->currentText(), "Contendo");
        // Tag is 1 when the statement carries a rowid and 0 when it does not, as the Enter and Esc
        // test shows.
        EXPECT_EQ(w.Tag, 1);
        QStringList colunas;
        for (int c = 0; c < w.DBGrid1->ColumnCount(); ++c)
            colunas << w.DBGrid1->Columns(c)->FieldName();
        EXPECT_EQ(colunas, QStringList({"CODIGO", "NOME", "CIDADE"}));
        // The initial sort is the caller's.
        const QStringList codigos = coluna(*w.Query, "CODIGO");
        // Sorted by NOME, customer 1 (ANA) comes first and customer 3 (ana maria) last, because
        // lower-case letters sort after upper-case ones here. The trailing blank in the "NOME "
        // argument does no harm.
        EXPECT_EQ(codigos.first(), "1");
        EXPECT_EQ(codigos.last(), "3");
        w.B_Cancela->Click();
    });
    janela.Open("select rowid, codigo \"CODIGO\", nome \"NOME\", cidade \"CIDADE\" from cliente", 2, 2, 3,
                pgWordSearch, "NOME ");
}

TEST_F(PesquisaGlobal5, OneRowFoundConfirmsTwoRowsStayOnTheFirst)
{
    TF_PesquisaGlobal5 janela;
    answerer.driveModal<TF_PesquisaGlobal5>([&](TF_PesquisaGlobal5& w) {
        // The search button follows the text field: off while it is empty, on as soon as something
        // is typed.
        EXPECT_FALSE(w.B_Localiza->isEnabled());
        w.ComboBox2->setCurrentText("Iniciado");
        // Two names begin with ANA once case is ignored, customers 1 and 3, so the window stays
        // open and waits on the first row.
        w.Word_Search->setText("ANA");
        EXPECT_TRUE(w.B_Localiza->isEnabled());
        w.B_Localiza->Click();
        EXPECT_TRUE(w.isVisible());
        EXPECT_EQ(w.Query->RecNo(), 1);
        w.Word_Search->setText("bru");
        w.Pesquisar1->trigger(); // F3
        // BRUNO is the single hit, so the window has closed itself as confirmed and Open answers
        // code 2 without any click on OK.
        EXPECT_FALSE(w.isVisible());
    });
    EXPECT_EQ(janela.Open(kClientes + " order by codigo", 1, 2, 3, pgWordSearch, "").toInt(), 2);
}

TEST_F(PesquisaGlobal5, EnterInThePanelConfirmsAndEscCancels)
{
    TF_PesquisaGlobal5 janela;
    answerer.driveModal<TF_PesquisaGlobal5>([&](TF_PesquisaGlobal5& w) {
        w.Query->Locate("CODIGO", 6);
        w.ComboBox2->setFocus();
        // Enter pressed in the operator box confirms the current row. Result column 2 turns
        // customer 6 into "MARIANA".
        w.typeKey(QChar(u'\r'), w.ComboBox2);
    });
    EXPECT_EQ(janela.Open(kClientes, 2, 2, 3, pgWordSearch, "").toString(), "MARIANA");
    answerer.driveModal<TF_PesquisaGlobal5>([&](TF_PesquisaGlobal5& w) {
        EXPECT_EQ(w.Tag, 0);
        w.Cancela1->trigger();
    });
    EXPECT_FALSE(janela.Open(kClientes, 2, 2, 3, pgSingle, "").isValid());
}

using PesquisaGlobal = SearchFixture;

// This generation takes no statement as an argument: the caller fills Query, ResultField and
// WordSearch before Open, and the typed text goes into the caller's own :wordsearch parameter.
TEST_F(PesquisaGlobal, CallerStatementWithWordSearchAndModes)
{
    TF_PesquisaGlobal janela;
    struct Case {
        // A pointer to member lets each case name the radio button it needs, which is then looked
        // up in the window the script receives.
        QRadioButton* TF_PesquisaGlobal::*modo;
        const char* texto;
        QStringList codigos;
    };
    const Case cases[] = {
        {&TF_PesquisaGlobal::RadioConteudo, "ana", {"1", "3", "6"}},
        {&TF_PesquisaGlobal::RadioIniciado, "ana", {"1", "3"}},
        {&TF_PesquisaGlobal::RadioFinalizado, " ana ", {"1", "6"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.texto);
        // The query keeps its text between calls, so without this the next case would append a
        // second statement to the first.
        janela.Query->SQL().Clear();
        janela.Query->SQL().Add("select codigo, nome, cidade from cliente");
        janela.Query->SQL().Add(" WHERE upper(nome) like :wordsearch ");
        janela.Query->SQL().Add(" order by codigo");
        janela.ResultField = 2;
        janela.WordSearch = true;
        answerer.driveModal<TF_PesquisaGlobal>([&](TF_PesquisaGlobal& w) {
            // The text is emptied at each Open although the window object is reused; the report
            // window, by contrast, keeps it.
            EXPECT_TRUE(w.Word_Search->text().isEmpty());
            // With no text entered the starting search still shows all six customers.
            EXPECT_EQ(w.Query->RecordCount(), 6);
            (w.*c.modo)->setChecked(true);
            w.Word_Search->setText(c.texto);
            w.Word_Search->setFocus();
            w.typeKey(QChar(u'\r'), w.Word_Search);
            EXPECT_EQ(coluna(*w.Query, "CODIGO"), c.codigos);
            // coluna() leaves the cursor at the end, so it is put back on the last row before OK.
            // That is why the result below equals the last expected code.
            w.Query->Last();
            w.B_OK->Click();
        });
        EXPECT_TRUE(janela.Open().isValid());
        // GetResults counts from 1 and reaches any column of the confirmed row, here the code,
        // while Open itself answers column 2, the name.
        EXPECT_EQ(janela.GetResults(1).toString(), c.codigos.last());
    }
}

// The second Open runs with the same statement and result column, neither of which is set again,
// and is then cancelled.
TEST_F(PesquisaGlobal, CancelKeepsTheEarlierResults)
{
    TF_PesquisaGlobal janela;
    janela.Query->SQL().Add("select codigo, nome from cliente order by codigo");
    janela.ResultField = 1;
    answerer.driveModal<TF_PesquisaGlobal>([&](TF_PesquisaGlobal& w) {
        EXPECT_FALSE(w.Panel_Pesquisa->isVisible());
        w.Query->Locate("CODIGO", 2);
        w.B_OK->Click();
    });
    EXPECT_EQ(janela.Open().toInt(), 2);
    answerer.driveModal<TF_PesquisaGlobal>([&](TF_PesquisaGlobal& w) { w.B_Cancela->Click(); });
    EXPECT_FALSE(janela.Open().isValid());
    // The cancelled call answered an invalid value but did not clear the stored row, so this is
    // still the name from the first call. Check what Open returned before relying on GetResults.
    EXPECT_EQ(janela.GetResults(2).toString(), "BRUNO");
    EXPECT_FALSE(janela.Query->Active());
}

// Sorts a search result three times. The bound "AN" has to survive each rewrite of the statement,
// or customers 2, 4 and 5 would come back.
TEST_F(PesquisaGlobal, TitleClicksToggleTheDirectionAndKeepTheParameter)
{
    TF_PesquisaGlobal janela;
    janela.Query->SQL().Add("select codigo, nome from cliente where upper(nome) like :wordsearch");
    janela.WordSearch = true;
    answerer.driveModal<TF_PesquisaGlobal>([&](TF_PesquisaGlobal& w) {
        w.Word_Search->setText("AN");
        w.B_Pesquisa->Click();
        auto* nome = w.DBGrid1->Columns(1);
        OrdenaPesquisaPorColuna(w.DBGrid1, nome);
        // Ascending gives ANA, MARIANA, ana maria, with the lower-case name last. The next click
        // reverses this and the third returns to it.
        EXPECT_EQ(coluna(*w.Query, "CODIGO"), QStringList({"1", "6", "3"}));
        // The column is fetched from the grid again for each click instead of keeping the earlier
        // pointer, because every sort opens the query anew.
        OrdenaPesquisaPorColuna(w.DBGrid1, w.DBGrid1->Columns(1));
        EXPECT_EQ(coluna(*w.Query, "CODIGO"), QStringList({"3", "6", "1"}));
        OrdenaPesquisaPorColuna(w.DBGrid1, w.DBGrid1->Columns(1));
        EXPECT_EQ(coluna(*w.Query, "CODIGO"), QStringList({"1", "6", "3"}));
        w.B_Cancela->Click();
    });
    janela.Open();
}

// A sort that breaks the statement must leave the window usable: the user sees one message, the
// old text is back and the rows are loaded again.
TEST_F(PesquisaGlobal, FailedSortSaysErroNoFiltroAndRestoresTheRows)
{
    TF_PesquisaGlobal janela;
    // The rewrite takes the first "where" it meets, here inside a literal.
    janela.Query->SQL().Add("select codigo \"CODIGO\", 'somewhere' \"LUGAR\" from cliente order by codigo");
    answerer.driveModal<TF_PesquisaGlobal>([&](TF_PesquisaGlobal& w) {
        const QString antes = w.Query->SQL().Text();
        answerer.answerMessage(ui::mrOk);
        // SilentAbort comes after the message has been shown and stops the click without a second
        // report of the same error.
        EXPECT_THROW(OrdenaPesquisaPorColuna(w.DBGrid1, w.DBGrid1->Columns(0)), ui::SilentAbort);
        EXPECT_EQ(w.Query->SQL().Text(), antes);
        EXPECT_EQ(w.Query->RecordCount(), 6);
        w.B_Cancela->Click();
    });
    janela.Open();
    ASSERT_EQ(answerer.messages().size(), 1u);
    EXPECT_EQ(answerer.messages()[0].text, "Erro no filtro!");
    EXPECT_EQ(answerer.messages()[0].icon, ui::MessageIcon::Error);
}

// Needs no database, as the windows are only created and freed here and never opened.
TEST(PesquisasGlobais, CreatedOnceAndLibExitLeavesTheReportWindow)
{
    CriaPesquisasGlobais();
    TF_PesquisaGlobal* primeira = F_PesquisaGlobal;
    ASSERT_NE(primeira, nullptr);
    ASSERT_NE(F_PesquisaGlobal2, nullptr);
    ASSERT_NE(F_PesquisaGlobal5, nullptr);
    ASSERT_NE(F_PesquisaGlobal5Report, nullptr);
    CriaPesquisasGlobais();
    // A second call keeps the existing windows. Replacing them would leave earlier copies of the
    // global pointers dangling.
    EXPECT_EQ(F_PesquisaGlobal, primeira);
    // Frees three of the four windows and sets their pointers to null. The report window has its
    // own release function, so a full clean-up takes both calls.
    LiberaPesquisasGlobais();
    EXPECT_EQ(F_PesquisaGlobal, nullptr);
    EXPECT_EQ(F_PesquisaGlobal2, nullptr);
    EXPECT_EQ(F_PesquisaGlobal5, nullptr);
    EXPECT_NE(F_PesquisaGlobal5Report, nullptr);
    LiberaPesquisaGlobal5Report();
    EXPECT_EQ(F_PesquisaGlobal5Report, nullptr);
}
