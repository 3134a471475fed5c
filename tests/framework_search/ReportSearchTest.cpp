// The report search window: multiple selection through SEL, the situation filter
// and the parameter record that every Open resets.
#include "framework/C_PesquisaGlobal5Report.h"
#include "tests/framework_search/SearchFixture.h"

#include <QCheckBox>
#include <QComboBox>
#include <QHeaderView>
#include <QLineEdit>

using namespace talvo;
using namespace talvo::framework;
using talvo::framework::test::SearchFixture;

namespace {

// SEL is a constant 0 and no column of the table: every row starts unticked, and a tick has no
// place in the table to be written to.
const QString kSelecao = QStringLiteral("select 0 SEL, codigo \"CODIGO\", nome \"NOME\" from cliente order by codigo");

// Open leaves the record in this state however it ends, so a caller has to fill in the statement
// and the selection flag again before each call.
bool reinicializados(const TParametrosPesquisa& p)
{
    return p.Sql.isEmpty() && p.ResultField.toInt() == 1 && p.DefaultField.toInt() == 2
        && p.DefaultOperator.toInt() == 3 && p.nomeCampoAtivo.isEmpty() && p.Style == pgWordSearch
        && !p.utilizaMultiplasSelecao;
}

} // namespace

using PesquisaGlobal5Report = SearchFixture;

// Walks the tick buttons, a tick set through the dataset and a tick set by double click, then
// checks that the list holds one value of the result column per ticked row.
TEST_F(PesquisaGlobal5Report, TickedRowsGiveTheResultColumn)
{
    TF_PesquisaGlobal5Report janela;
    janela.parametrosPesquisa.Sql = kSelecao;
    janela.parametrosPesquisa.utilizaMultiplasSelecao = true;
    answerer.driveModal<TF_PesquisaGlobal5Report>([&](TF_PesquisaGlobal5Report& w) {
        EXPECT_TRUE(w.pnlMultiplasSelecao->isVisible());
        EXPECT_FALSE(w.pnlAtivo->isVisible());
        EXPECT_EQ(w.ComboBox1->count(), 2); // SEL is not offered
        // Field number 2 gives NOME although it is the third column of the statement: SEL is left
        // out of the numbering. Operator number 3 gives "Contendo" in the same way.
        EXPECT_EQ(w.ComboBox1->currentText(), "NOME");
        EXPECT_EQ(w.ComboBox2->currentText(), "Contendo");
        EXPECT_EQ(w.Query->RecordCount(), 6);
        w.Query->Locate("CODIGO", 4);
        // Ticking all and then inverting leaves no row ticked, so the two ticks that follow are
        // the whole selection.
        w.btnSelecionarTodos->Click();
        w.btnInverterSelecao->Click();
        EXPECT_EQ(w.Query->FieldByName("CODIGO")->AsInteger(), 4); // back on the remembered row
        w.Query->Edit();
        w.Query->FieldByName("SEL")->SetAsInteger(1);
        w.Query->Post();
        w.Query->Locate("CODIGO", 2);
        w.cxGrid1DblClick(w.cxGrid1); // ticks the row and confirms
    });
    const auto lista = janela.Open();
    ASSERT_NE(lista, nullptr);
    // Row 4 was ticked before row 2, yet the list follows the order of the rows. The values come
    // from CODIGO, which is result column 1 when SEL is not counted.
    EXPECT_EQ(*lista, QStringList({"2", "4"}));
    EXPECT_TRUE(reinicializados(janela.parametrosPesquisa));
    // Ticks live in the query's cache only.
    EXPECT_EQ(tabela().size(), 6);
}

// Shows two results that are easy to mix up: a search that confirms by itself returns all columns
// of its single row, and a confirmed window without ticks returns an empty list.
TEST_F(PesquisaGlobal5Report, OneRowGivesTheWholeRowNoTickGivesAnEmptyList)
{
    TF_PesquisaGlobal5Report janela;
    janela.parametrosPesquisa.Sql = kSelecao;
    janela.parametrosPesquisa.utilizaMultiplasSelecao = true;
    answerer.driveModal<TF_PesquisaGlobal5Report>([&](TF_PesquisaGlobal5Report& w) {
        w.Word_Search->setText("bru");
        w.B_LocalizaClick(w.B_Localiza); // one row: confirms at once
        EXPECT_FALSE(w.isVisible());
    });
    auto lista = janela.Open();
    ASSERT_NE(lista, nullptr);
    // The leading "0" is the SEL value of the row, which was never ticked. In this case the list
    // holds the columns of one row, not one value for each chosen row.
    EXPECT_EQ(*lista, QStringList({"0", "2", "BRUNO"}));

    // The first Open reset the record, so both settings are needed again even though the window is
    // the same.
    janela.parametrosPesquisa.Sql = kSelecao;
    janela.parametrosPesquisa.utilizaMultiplasSelecao = true;
    answerer.driveModal<TF_PesquisaGlobal5Report>([&](TF_PesquisaGlobal5Report& w) {
        // The search text stays from the last call, and the first search never confirms.
        EXPECT_EQ(w.Word_Search->text(), "bru");
        // The kept text "bru" again finds one row, but the window stays open: confirming by itself
        // is reserved for a search the user starts.
        EXPECT_EQ(w.Query->RecordCount(), 1);
        // An empty text brings back more than one row, so this search does not confirm by itself
        // and the window is still there for the untick and OK steps.
        w.Word_Search->setText("");
        w.B_LocalizaClick(w.B_Localiza);
        w.btnDesmarcarTodos->Click();
        w.B_OK->Click();
    });
    lista = janela.Open();
    ASSERT_NE(lista, nullptr);
    // An empty list means confirmed with nothing ticked, while a null pointer means cancelled.
    // Callers have to tell the two apart before reading the list.
    EXPECT_TRUE(lista->isEmpty());
}

TEST_F(PesquisaGlobal5Report, SingleSelectionGivesTheCurrentRowAndCancelGivesNothing)
{
    TF_PesquisaGlobal5Report janela;
    janela.parametrosPesquisa.Sql = "select codigo \"CODIGO\", nome \"NOME\", cidade \"CIDADE\" from cliente";
    // The number counts from 1, so 3 selects CIDADE, the third column of the statement.
    janela.parametrosPesquisa.DefaultField = 3;
    answerer.driveModal<TF_PesquisaGlobal5Report>([&](TF_PesquisaGlobal5Report& w) {
        EXPECT_FALSE(w.pnlMultiplasSelecao->isVisible());
        EXPECT_EQ(w.ComboBox1->currentText(), "CIDADE");
        // The first search (CIDADE containing nothing) leaves out the customer without a city.
        EXPECT_EQ(w.Query->RecordCount(), 5);
        EXPECT_TRUE(w.Query->Locate("CODIGO", 6));
        w.B_OK->Click();
    });
    auto lista = janela.Open();
    ASSERT_NE(lista, nullptr);
    // Without multiple selection the list is the current row, column by column as text, and not
    // the value of a single result column.
    EXPECT_EQ(*lista, QStringList({"6", "MARIANA", "DOURADOS"}));

    janela.parametrosPesquisa.Sql = kSelecao;
    janela.parametrosPesquisa.utilizaMultiplasSelecao = true;
    answerer.driveModal<TF_PesquisaGlobal5Report>([&](TF_PesquisaGlobal5Report& w) { w.Cancela1->trigger(); });
    // Cancelling answers null with multiple selection on as well, and the parameters are reset as
    // after a confirmed call.
    EXPECT_EQ(janela.Open(), nullptr);
    EXPECT_TRUE(reinicializados(janela.parametrosPesquisa));
}

// Clicks through the states of the two boxes: active rows alone, both kinds, inactive rows alone,
// and the refused state with neither box ticked.
TEST_F(PesquisaGlobal5Report, SituationFilterFollowsTheBoxes)
{
    TF_PesquisaGlobal5Report janela;
    // "INATIVO" anywhere in the statement turns the filter on with the column ATIVO.
    janela.parametrosPesquisa.Sql =
        "select codigo \"CODIGO\", nome \"NOME\", ativo \"ATIVO\" from cliente where nome <> 'INATIVO' order by codigo";
    answerer.driveModal<TF_PesquisaGlobal5Report>([&](TF_PesquisaGlobal5Report& w) {
        EXPECT_TRUE(w.pnlAtivo->isVisible());
        EXPECT_TRUE(w.cbAtivos->isChecked());
        EXPECT_FALSE(w.cbInativos->isChecked());
        EXPECT_EQ(w.ComboBox1->count(), 2); // the situation column is not offered
        // The window opens with the active box ticked, so customers 3 and 6, stored with ativo 0,
        // are missing from the first result.
        EXPECT_EQ(coluna(*w.Query, "CODIGO"), QStringList({"1", "2", "4", "5"}));
        for (int c = 0; c < w.cxGrid1->ColumnCount(); ++c)
            EXPECT_NE(w.cxGrid1->Columns(c)->FieldName(), "ATIVO");

        w.cbInativos->click();
        EXPECT_EQ(coluna(*w.Query, "CODIGO"), QStringList({"1", "2", "3", "4", "5", "6"}));
        // Inactive rows are drawn in red.
        const auto rowOf = [&](int codigo) {
            for (int r = 0; r < w.cxGrid1->model().rowCount(); ++r)
                if (w.cxGrid1->model().value(r, "CODIGO").toInt() == codigo)
                    return r;
            return -1;
        };
        // Moves the cursor to customer 1 so that neither row whose colour is read below is the
        // current one.
        w.Query->Locate("CODIGO", 1);
        EXPECT_EQ(w.cxGrid1->model().data(w.cxGrid1->model().index(rowOf(3), 0), Qt::ForegroundRole).value<QColor>(),
                  QColor(Qt::red));
        EXPECT_EQ(w.cxGrid1->model().data(w.cxGrid1->model().index(rowOf(2), 0), Qt::ForegroundRole).value<QColor>(),
                  QColor(Qt::black));

        w.cbAtivos->click();
        EXPECT_EQ(coluna(*w.Query, "CODIGO"), QStringList({"3", "6"}));

        // Unticking the last box raises a message during the click, so its answer has to be
        // waiting beforehand.
        answerer.answerMessage(ui::mrOk);
        w.cbInativos->click(); // neither box: refused, rows stay
        EXPECT_EQ(coluna(*w.Query, "CODIGO"), QStringList({"3", "6"}));
        w.B_Cancela->Click();
    });
    EXPECT_EQ(janela.Open(), nullptr);
    ASSERT_EQ(answerer.messages().size(), 1u);
    EXPECT_EQ(answerer.messages()[0].text, "Informe uma das situações, \"Ativo\" ou \"Inativo\" !");
    EXPECT_EQ(answerer.messages()[0].icon, ui::MessageIcon::Information);
}

TEST_F(PesquisaGlobal5Report, ATitleClickKeepsTheSituationConditionAndTheTicks)
{
    // The window has no title sort: a click on a heading changes neither the rows nor the ticks.
    TF_PesquisaGlobal5Report janela;
    janela.parametrosPesquisa.Sql =
        "select 0 SEL, codigo \"CODIGO\", nome \"NOME\", ativo \"ATIVO\" from cliente order by codigo";
    janela.parametrosPesquisa.utilizaMultiplasSelecao = true;
    answerer.driveModal<TF_PesquisaGlobal5Report>([&](TF_PesquisaGlobal5Report& w) {
        EXPECT_EQ(coluna(*w.Query, "CODIGO"), QStringList({"1", "2", "4", "5"}));
        w.Query->Locate("CODIGO", 4);
        w.Query->Edit();
        w.Query->FieldByName("SEL")->SetAsInteger(1);
        w.Query->Post();
        // Finds the heading by field name, since column positions depend on what the window hides,
        // and emits the header's own signal as a real title click would.
        for (int c = 0; c < w.cxGrid1->ColumnCount(); ++c)
            if (w.cxGrid1->Columns(c)->FieldName() == "NOME")
                w.cxGrid1->horizontalHeader()->sectionClicked(c);
        EXPECT_EQ(coluna(*w.Query, "CODIGO"), QStringList({"1", "2", "4", "5"}));
        w.B_OK->Click();
    });
    const auto lista = janela.Open();
    ASSERT_NE(lista, nullptr);
    // coluna() has walked the dataset to its end before OK, so the "4" comes from the tick and not
    // from the row the cursor was left on.
    EXPECT_EQ(*lista, QStringList({"4"}));
}

// A statement the database rejects raises nothing here: Open answers null, just as for a cancel,
// and no window is shown. The record is reset on this path too.
TEST_F(PesquisaGlobal5Report, AFailingStatementGivesNothingAndResetsTheParameters)
{
    TF_PesquisaGlobal5Report janela;
    janela.parametrosPesquisa.Sql = "select nada from tabela_que_nao_existe";
    janela.parametrosPesquisa.utilizaMultiplasSelecao = true;
    EXPECT_EQ(janela.Open(), nullptr);
    EXPECT_TRUE(answerer.modalWindows().empty());
    EXPECT_TRUE(reinicializados(janela.parametrosPesquisa));
}
