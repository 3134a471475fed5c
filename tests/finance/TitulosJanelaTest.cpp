// The titles window and the title editor shell over the fixture's titles: the list,
// the selection, the CSV export, saving (observations with the title), return mode,
// the relations written after a post and on destruction.

#include "finance/receivables/titles/ExportaTitulos.h"
#include "finance/receivables/titles/JanelasVizinhas.h"
#include "finance/receivables/titles/U_Titulo_Receber_Novo.h"
#include "finance/receivables/titles/U_Titulo_Receber_Novo_Detalhe.h"
#include "frame/U_RotinasBanco.h"
#include "framework/RelatorioDataSet.h"
#include "platform/report/Report.h"
#include "platform/format/Windows1252.h"
#include "tests/finance/ReceivablesFixture.h"

#include <QApplication>
#include <QFile>
#include <QRadioButton>

namespace talvo::test {
namespace {

using namespace finance;
using ui::testing::ScriptedAnswerer;

// Tests build the list window on the stack, work its widgets as a user would and then read the
// database with rows, which joins columns with a bar and rows with a semicolon. Modal editors and
// message boxes are answered by a ScriptedAnswerer, whose answers must be queued before the click
// that needs them. Errors raised inside a click are collected in errors, so a test that expects
// none checks that it is empty.
class JanelaTitulos : public ReceivablesFixture {
protected:
    void TearDown() override
    {
        // The hooks are global and may point at objects local to a test, such as the return
        // wizard. They are emptied here so that the next test does not start with them.
        Vizinhas() = JanelasVizinhas{};
        ReceivablesFixture::TearDown();
    }
};

// A goods-return wizard that drives the titles window.
struct Assistente : AssistenteDevolucao {
    // Answering true is what makes the editor open in return mode.
    bool titulo_devolucao() const override { return true; }
};

TEST_F(JanelaTitulos, ShownTheListHoldsTheOpenTitlesNotYetDue)
{
    TF_Titulo_Receber_Novo lista;
    // Showing the window opens the list with only the first box checked, hence 1,4,6. The
    // constructor has already put the window into the global F_Titulo_Receber_Novo.
    lista.show();
    EXPECT_EQ(lista.windowTitle(), "Títulos a Receber");
    EXPECT_EQ(F_Titulo_Receber_Novo, &lista);
    EXPECT_EQ(chaves(*lista.Q_Titulo_Receber), "1,4,6");
    EXPECT_EQ(lista.ComboBox1->count(), 22);
    EXPECT_EQ(lista.ComboBox2->currentText(), "Contendo");
    lista.CheckBox3->setChecked(true);
    lista.B_Pesquisa->click();
    EXPECT_EQ(chaves(*lista.Q_Titulo_Receber), "1,2,4,6");
    // Overdue red, due today blue, settled black.
    const dataaware::DataSetModel& m = lista.view_TituloReceber->model();
    // Finds the row by its key, since the position changes with each search. A key that is not
    // listed gives an invalid colour, which equals none of those expected.
    auto cor = [&](int chave) {
        for (int r = 0; r < m.rowCount(); ++r)
            if (m.value(r, QStringLiteral("CHAVE")).toInt() == chave)
                return m.data(m.index(r, 0), Qt::ForegroundRole).value<QColor>();
        return QColor();
    };
    lista.view_TituloReceber->clearSelection();
    EXPECT_EQ(cor(2), QColor(Qt::red));
    EXPECT_EQ(cor(6), QColor(Qt::blue));
    lista.CheckBox2->setChecked(true);
    lista.B_Pesquisa->click();
    // Title 3 is settled but its due date has also passed, so black for settled comes before red
    // for overdue.
    EXPECT_EQ(cor(3), QColor(Qt::black));
    // Unchecking the last box checks another again.
    lista.CheckBox1->setChecked(false);
    lista.CheckBox2->setChecked(false);
    lista.CheckBox3->setChecked(false);
    // setChecked emits no clicked signal, so the handler is called directly with the box as its
    // sender. With all boxes empty, box 1 as sender brings back box 2, and box 3 as sender brings
    // back box 1. An empty set would otherwise reach the statement as N,N,N, which lists
    // everything.
    lista.CheckBoxClick(lista.CheckBox1);
    EXPECT_TRUE(lista.CheckBox2->isChecked());
    lista.CheckBox2->setChecked(false);
    lista.CheckBoxClick(lista.CheckBox3);
    EXPECT_TRUE(lista.CheckBox1->isChecked());
    EXPECT_TRUE(errors.isEmpty()) << errors.join('\n').toStdString();
}

TEST_F(JanelaTitulos, TheCaseOptionsKeepTheirWholeTextInANarrowWindow)
{
    TF_Titulo_Receber_Novo lista;
    lista.resize(800, 600);
    lista.show();
    // The resize and the show take effect through the event loop; widths read before it has run
    // could still be those of the old layout.
    QApplication::processEvents();
    for (QRadioButton* r : {lista.rbMaiusculas, lista.rbMinusculas, lista.rbIdentico})
        EXPECT_GE(r->width(), r->sizeHint().width()) << r->text().toStdString();
}

TEST_F(JanelaTitulos, SearchPanelAndSortBuildTheOpening)
{
    TF_Titulo_Receber_Novo lista;
    lista.show();
    // Box 1 is checked already, so all six titles pass the boxes and the search field alone
    // decides what is listed.
    lista.CheckBox2->setChecked(true);
    lista.CheckBox3->setChecked(true);
    lista.ComboBox1->setCurrentIndex(CampoBoletoGerado);
    EXPECT_EQ(lista.ComboBox2->itemText(0), "Contendo");
    lista.ComboBox2->setCurrentText("=");
    // The text is normalised on the click and written back to the field, so nao typed without the
    // accent finds the five titles whose GERADO is Não.
    lista.Word_Search->setText("nao");
    lista.B_Pesquisa->click();
    EXPECT_EQ(lista.Word_Search->text(), "Não");
    EXPECT_EQ(chaves(*lista.Q_Titulo_Receber), "2,3,4,5,6");
    lista.ComboBox1->setCurrentIndex(CampoChave);
    EXPECT_EQ(lista.ComboBox2->count(), 6);
    // The key is a number field, so x1 fails to convert: one error is collected and the list stays
    // closed.
    lista.Word_Search->setText("x1");
    lista.B_Pesquisa->click();
    ASSERT_EQ(errors.size(), 1);
    EXPECT_FALSE(lista.Q_Titulo_Receber->Active());
    lista.ComboBox1->setCurrentIndex(0);
    // Back on field 0 the search lists all six titles, as the order read below shows, so the x1
    // typed before no longer filters.
    lista.B_Pesquisa->click();
    // With false a title click sorts by that column alone, and a second click on the same column
    // turns ASC into DESC. With true the column is added after those already there. The blank
    // after DESC belongs to the text, so two columns give "VALOR DESC ,CHAVE ASC".
    lista.view_TituloReceberTitleClick(lista.view_TituloReceber->Columns(9), false);
    EXPECT_EQ(lista.OrdenacaoCxGrid(), "VALOR ASC");
    lista.view_TituloReceberTitleClick(lista.view_TituloReceber->Columns(9), false);
    EXPECT_EQ(lista.OrdenacaoCxGrid(), "VALOR DESC ");
    lista.view_TituloReceberTitleClick(lista.view_TituloReceber->Columns(1), true);
    EXPECT_EQ(lista.OrdenacaoCxGrid(), "VALOR DESC ,CHAVE ASC");
    QStringList ordem;
    for (lista.Q_Titulo_Receber->First(); !lista.Q_Titulo_Receber->Eof(); lista.Q_Titulo_Receber->Next())
        ordem << lista.Q_Titulo_Receber->FieldByName("CHAVE")->AsString();
    EXPECT_EQ(ordem.join(','), "5,4,3,2,6,1");
    lista.view_TituloReceberTitleClick(lista.view_TituloReceber->Columns(10), false); // "Gerar" does not sort
    EXPECT_EQ(lista.OrdenacaoCxGrid(), "VALOR DESC ,CHAVE ASC");
}

TEST_F(JanelaTitulos, SelectionMarksStayOnScreen)
{
    TF_Titulo_Receber_Novo lista;
    lista.show();
    lista.CheckBox2->setChecked(true);
    lista.B_Pesquisa->click(); // 1,3,4,5,6
    db::Query& q = *lista.Q_Titulo_Receber;
    // The marks are set through Edit and Post, like a tick in the grid. Two of five rows are
    // marked, so inverting leaves three.
    for (int chave : {3, 5}) {
        ASSERT_TRUE(q.Locate("CHAVE", chave));
        q.Edit();
        q.FieldByName("check")->SetAsInteger(1);
        q.Post();
    }
    EXPECT_EQ(lista.ContaTitulosSelecionados(), 2);
    lista.InverterSelecaoClick();
    EXPECT_EQ(lista.ContaTitulosSelecionados(), 3);
    ASSERT_TRUE(q.Locate("CHAVE", 3));
    EXPECT_EQ(q.FieldByName("check")->AsInteger(), 0);
    lista.SelecionarTodosClick();
    EXPECT_EQ(lista.ContaTitulosSelecionados(), 5);
    // The marks live in the list's rows only; posting them must leave no update waiting for the
    // database.
    EXPECT_FALSE(q.UpdatesPending());
    lista.DesmarcarTodosClick();
    EXPECT_EQ(lista.ContaTitulosSelecionados(), 0);
    EXPECT_FALSE(lista.Selecionando());
    // The list shows a description for each title although the column is null in the table. A row
    // written back by a selection command would store that text, so a count of 0 shows that none
    // was.
    EXPECT_EQ(rows("SELECT COUNT(*) FROM talvo_fin.titulo_receber WHERE descricao_titulo IS NOT NULL"), "0");
}

TEST_F(JanelaTitulos, ExportQuotesAFieldWithAComma)
{
    TF_Titulo_Receber_Novo lista;
    lista.show();
    lista.CheckBox3->setChecked(true);
    lista.B_Pesquisa->click(); // 1,2,4,6
    const QString base = QString::fromStdString(tempDir()) + "/titulos";
    ScriptedAnswerer respostas;
    // Three clicks use these answers in turn: a cancelled file dialog, which ends without a
    // message; an empty name, which brings the warning; and a real name, which brings the final
    // message. Hence two messages for three clicks.
    respostas.answerFile(std::nullopt).answerFile(QString()).answerMessage(ui::mrOk).answerFile(base).answerMessage(ui::mrOk);
    lista.b_exportar->click();
    lista.b_exportar->click();
    lista.b_exportar->click();
    ASSERT_EQ(respostas.messages().size(), 2u);
    EXPECT_EQ(respostas.messages()[0].text, QStringLiteral("ATENÇÃO: Escolha um arquivo de saída válido !"));
    EXPECT_EQ(respostas.messages()[1].text, "Arquivo gerado !");
    EXPECT_EQ(respostas.messages()[1].icon, ui::MessageIcon::None);
    QFile f(base + ".csv");
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    // The file is in Windows-1252 with CRLF line ends, so it is decoded before the accented
    // headings are compared. Five lines are the least possible: the heading and four titles.
    const QStringList linhas = format::fromWindows1252(f.readAll()).split("\r\n");
    ASSERT_GE(linhas.size(), 5);
    EXPECT_EQ(linhas[0], "Empresa ,Chave ,Espécie ,Titulo ,Descrição ,Cliente ,Empenho ,Emissão ,Vencimento ,"
                         "Vencimento Original ,Valor ,Data Baixa ,Valor Baixa ,Tipo Baixa, Espécie Cobrança ");
    const QString venc = hoje.addDays(-5).toString("dd/MM/yyyy");
    const QString emissao = hoje.addDays(-30).toString("dd/MM/yyyy");
    // Amounts have a decimal point and no quotes, since a comma would split the field; the
    // description holds a comma and is quoted. %2 appears twice because due date and original due
    // date are the same here. The settlement date is empty, but the settled amount is written as
    // 0.00.
    EXPECT_TRUE(linhas.contains(QStringLiteral("1,2,DUP,1002,\"BETA, FILIAL SUL\",2,3101,%1,%2,%2,200.00,,0.00,, BOLETO")
                                    .arg(emissao, venc)))
        << linhas.join('\n').toStdString();
    EXPECT_TRUE(lista.Q_Titulo_Receber->Eof());
    // An empty list is refused before any file is made.
    lista.Q_Titulo_Receber->Close();
    // Key -1 matches no title, which gives an open but empty list without touching the data.
    lista.Q_Titulo_Receber->ParamByName("CHAVE")->SetAsInteger(-1);
    lista.Q_Titulo_Receber->Open();
    respostas.answerFile(base + "2").answerMessage(ui::mrOk);
    lista.b_exportar->click();
    ASSERT_EQ(respostas.messages().size(), 3u);
    EXPECT_EQ(respostas.messages()[2].text, "Não há dados para serem gerados !");
    EXPECT_FALSE(QFile::exists(base + "2.csv"));
}

TEST_F(JanelaTitulos, ARefusedSaveLeavesNoObservationRow)
{
    TF_Titulo_Receber_Novo lista;
    lista.show();
    ScriptedAnswerer respostas;
    // The callback is only stored here. It runs when B_Novo opens the editor modally, and the
    // click returns once the editor has closed.
    respostas.driveModal<TF_Titulo_Receber_Novo_Detalhe>([&](TF_Titulo_Receber_Novo_Detalhe& e) {
        db::Query& t = *e.MainTable;
        EXPECT_TRUE(e.OrigemHabilitada(0));
        EXPECT_TRUE(e.OrigemHabilitada(1));
        EXPECT_FALSE(e.OrigemHabilitada(2));
        t.FieldByName("CODIGO_CLIENTE")->SetAsInteger(1);
        t.FieldByName("RAZAO_SOCIAL_CLIENTE")->SetAsString("ALFA LTDA");
        t.FieldByName("CODIGO_EMPENHO")->SetAsInteger(3101);
        t.FieldByName("NUMERO_TITULO")->SetAsString("9001");
        t.FieldByName("VALOR")->SetAsFloat(75);
        t.FieldByName("DATA_VENCIMENTO")->SetAsDateTime(QDateTime(QDate(2031, 3, 3), QTime(0, 0))); // a Monday
        // Origin F is the one refused on a new title. It is set on the field directly, past the
        // origin choices, so that the check made on saving has to catch it.
        t.FieldByName("ORIGEM")->SetAsString("F");
        e.Q_Observacao->Append();
        e.Q_Observacao->FieldByName("ID_TITULO_RECEBER_OBSERVACAO")->SetAsInteger(1);
        // The observation is tied to the title by the key of the row being edited, before either
        // of them is in the database.
        e.Q_Observacao->FieldByName("SEQUENCIAL_TITULO_RECEBER")->SetValue(t.FieldByName("CHAVE")->Value());
        e.Q_Observacao->FieldByName("DIA")->SetAsString("10");
        e.Q_Observacao->FieldByName("VALOR")->SetAsString("75,00");
        // The refusal opens a message box during the click, so its answer has to be waiting.
        respostas.answerMessage(ui::mrOk);
        e.B_Grava->click();
        EXPECT_TRUE(e.isVisible());
        EXPECT_EQ(rows("SELECT COUNT(*) FROM talvo_fin.titulo_receber_observacao"), "0");
        EXPECT_EQ(rows("SELECT COUNT(*) FROM talvo_fin.titulo_receber WHERE numero_titulo = '9001'"), "0");
        // Only the origin changes. The observation entered before the refusal is still in the
        // editor and goes out with this second save.
        t.FieldByName("ORIGEM")->SetAsString("D");
        e.B_Grava->click();
    });
    lista.B_Novo->click();
    ASSERT_EQ(respostas.messages().size(), 1u);
    const ui::Message recusa = respostas.messages()[0];
    EXPECT_EQ(recusa.icon, ui::MessageIcon::Information);
    EXPECT_EQ(recusa.caption, "Informação");
    EXPECT_EQ(recusa.text, "Não é possível incluir títulos com a Origem Faturamento!");
    // Several values were never entered: the key 7, manual as 1, the description taken from the
    // customer's name, approval P and a dot as the bank's number.
    EXPECT_EQ(rows("SELECT sequencial_titulo_receber, origem, manual, descricao_titulo, situacao_aprovacao, "
                   "numero_titulo_banco, TO_CHAR(data_vencimento, 'DD/MM/YYYY') FROM talvo_fin.titulo_receber "
                   "WHERE numero_titulo = '9001'"),
              "7|D|1|ALFA LTDA|P|.|03/03/2031");
    // DIA and VALOR land in observacao1 and observacao4 as typed, so 75,00 keeps its comma and
    // zeros. The row bears the key of the saved title.
    EXPECT_EQ(rows("SELECT sequencial_titulo_receber, observacao1, observacao4 FROM talvo_fin.titulo_receber_observacao"),
              "7|10|75,00");
    EXPECT_TRUE(errors.isEmpty()) << errors.join('\n').toStdString();
}

TEST_F(JanelaTitulos, ADueDateOnASaturdayMovesToMondayAndTheInvoicedNoteIsRelated)
{
    // The hook stands in for the invoiced note window and gives its current note, 55, and order,
    // 66. Both show up in the relation, which is written after a change to an existing title too,
    // not only after a new one.
    Vizinhas().F_Nota_Faturada = [] { return NotaCorrente{55, 66}; };
    TF_Titulo_Receber_Novo lista;
    lista.show();
    ASSERT_TRUE(lista.Q_Titulo_Receber->Locate("CHAVE", 1));
    ScriptedAnswerer respostas;
    respostas.driveModal<TF_Titulo_Receber_Novo_Detalhe>([&](TF_Titulo_Receber_Novo_Detalhe& e) {
        // An existing title offers none of the six origins, while a new one offers the first two.
        for (int i = 0; i < 6; ++i)
            EXPECT_FALSE(e.OrigemHabilitada(i)) << i;
        // 1 March 2031 is a Saturday, so the date is stored two days later, on Monday the 3rd.
        e.MainTable->FieldByName("DATA_VENCIMENTO")->SetAsDateTime(QDateTime(QDate(2031, 3, 1), QTime(0, 0)));
        e.B_Grava->click();
    });
    lista.B_Altera->click();
    EXPECT_EQ(rows("SELECT TO_CHAR(data_vencimento, 'DD/MM/YYYY') FROM talvo_fin.titulo_receber "
                   "WHERE sequencial_titulo_receber = 1"),
              "03/03/2031");
    EXPECT_EQ(rows("SELECT sequencial_titulo_receber, sequencial_nota_saida, sequencial_pedido "
                   "FROM talvo_fin.relacionamento_titulo_receber"),
              "1|55|66");
    EXPECT_TRUE(errors.isEmpty()) << errors.join('\n').toStdString();
}

TEST_F(JanelaTitulos, InReturnModeTheTitleIsAppliedForTheWizardToCommit)
{
    // Declared before the window so that it outlives it; the hook holds only its address.
    Assistente assistente;
    Vizinhas().F_DevolucaoMercadoriaAssistente = &assistente;
    TF_Titulo_Receber_Novo lista;
    lista.show();
    ScriptedAnswerer respostas;
    respostas.driveModal<TF_Titulo_Receber_Novo_Detalhe>([&](TF_Titulo_Receber_Novo_Detalhe& e) {
        EXPECT_TRUE(e.ModoDevolucao());
        db::Query& t = *e.MainTable;
        t.FieldByName("CODIGO_CLIENTE")->SetAsInteger(1);
        t.FieldByName("RAZAO_SOCIAL_CLIENTE")->SetAsString("ALFA LTDA");
        t.FieldByName("CODIGO_EMPENHO")->SetAsInteger(3101);
        t.FieldByName("NUMERO_TITULO")->SetAsString("DEV-1");
        t.FieldByName("VALOR")->SetAsFloat(12);
        e.B_Grava->click();
    });
    lista.B_Novo->click();
    // Applied inside the wizard's transaction, not committed: the wizard decides.
    ASSERT_TRUE(db->InTransaction());
    // The row is visible inside the open transaction, and the rollback below takes it from 1 to 0.
    // A commit by the editor would make that second count 1 and take the decision away from the
    // wizard.
    EXPECT_EQ(rows("SELECT COUNT(*) FROM talvo_fin.titulo_receber WHERE numero_titulo = 'DEV-1'"), "1");
    db->Rollback();
    EXPECT_EQ(rows("SELECT COUNT(*) FROM talvo_fin.titulo_receber WHERE numero_titulo = 'DEV-1'"), "0");
    EXPECT_TRUE(respostas.messages().empty());
}

TEST_F(JanelaTitulos, AnApprovedManualTitleOpensRestrictedAndTheInstalmentsNeedAValue)
{
    TF_Titulo_Receber_Novo lista;
    lista.show();
    ASSERT_TRUE(lista.Q_Titulo_Receber->Locate("CHAVE", 6));
    ScriptedAnswerer respostas;
    respostas.driveModal<TF_Titulo_Receber_Novo_Detalhe>([&](TF_Titulo_Receber_Novo_Detalhe& e) {
        EXPECT_EQ(e.windowTitle(), "Detalhes do Título a Receber");
        EXPECT_FALSE(e.Editavel("DBEdit16"));
        EXPECT_FALSE(e.Editavel("DBEdit2"));
        EXPECT_TRUE(e.Editavel("DBEdit3")); // the company does not require approval of manual titles
        EXPECT_TRUE(e.Editavel("DBEdit27"));
        EXPECT_FALSE(e.Editavel("DBDateEdit1"));
        EXPECT_EQ(e.Label32->text(), "33.333.333/0001-33");
        EXPECT_EQ(e.PageControl1->currentWidget(), e.TabSheet1);
        EXPECT_TRUE(e.PageControl1->isTabVisible(e.PageControl1->indexOf(e.TabSheet3)));
        EXPECT_FALSE(e.PageControl1->isTabVisible(e.PageControl1->indexOf(e.TabSheet7)));
        // Instalments are worked out from the value, so an empty one has to be refused before
        // anything is made.
        e.MainTable->FieldByName("VALOR")->Clear();
        respostas.answerMessage(ui::mrOk);
        // The handler is called directly, not by a click, so ui::guarded is put around it and the
        // refusal arrives as an error message instead of leaving the callback as an exception.
        ui::guarded([&] { e.b_parcelaClick(&e); });
        // The cleared value is an unsaved change. The answer is ready in case leaving asks about
        // it, and the 150,5 read at the end shows that the change was dropped.
        respostas.answerMessage(ui::mrNo);
        e.B_Sair->click();
    });
    lista.B_Altera->click();
    ASSERT_GE(respostas.messages().size(), 1u);
    EXPECT_EQ(respostas.messages()[0].text, "Valor deve ser digitado !");
    EXPECT_EQ(respostas.messages()[0].icon, ui::MessageIcon::Error);
    EXPECT_EQ(rows("SELECT valor FROM talvo_fin.titulo_receber WHERE sequencial_titulo_receber = 6"), "150,5");
}

TEST_F(JanelaTitulos, DestroyedTheWindowRelatesTheInstalmentsToTheStandAloneNote)
{
    // Title 1 already has a relation to note 77, but without an order. It must be completed and
    // not doubled.
    exec("INSERT INTO talvo_fin.relacionamento_titulo_receber (id_relacionamento_titulo_receb, sequencial_titulo_receber, "
         "sequencial_nota_saida, sequencial_pedido) VALUES (50, 1, 77, NULL)");
    {
        TF_Titulo_Receber_Novo lista;
        // The keys are gathered in list 33 and used by the window's destructor, so the inner block
        // has to end before the table is read. Title 1 gets order 5 in its old row, title 4 gets a
        // new row, and 999 is passed over.
        frame::InsereClausulaIn(33, 1.0);
        frame::InsereClausulaIn(33, 4.0);
        frame::InsereClausulaIn(33, 999.0); // no such title
        lista.vSeqNotaSaida = 77;
        lista.vSeqPedido = 5;
    }
    EXPECT_EQ(rows("SELECT sequencial_titulo_receber, sequencial_nota_saida, sequencial_pedido FROM "
                   "talvo_fin.relacionamento_titulo_receber ORDER BY 1"),
              "1|77|5;4|77|5");
    // The destructor also clears the global pointer, so nobody is left with the address of a dead
    // window.
    EXPECT_EQ(F_Titulo_Receber_Novo, nullptr);
    EXPECT_TRUE(errors.isEmpty()) << errors.join('\n').toStdString();
}

TEST_F(JanelaTitulos, TheListingPrintsEachTitleAndTheTotals)
{
    TF_Titulo_Receber_Novo lista;
    lista.show();
    lista.CheckBox3->setChecked(true);
    lista.B_Pesquisa->click(); // 1,2,4,6: 100 + 200 + 400 + 150,50
    std::unique_ptr<report::Report> r = lista.MontaRelatorio();
    // The report works on the window's own query, so it prints exactly what the last search
    // listed. The data set has to be alive while generate runs.
    framework::RelatorioDataSet dados(lista.Q_Titulo_Receber);
    r->setDataSource("Titulos", &dados);
    const report::Document d = r->generate();
    ASSERT_EQ(d.pageCount(), 1);
    QStringList textos;
    for (const report::PageItem& i : d.pages[0].items)
        if (i.kind == report::PageItem::Text)
            textos << i.name + '=' + i.text;
    // The heading repeats the state of the boxes, [X] or [ ], and the company filter. The total is
    // 100 + 200 + 400 + 150,50 = 850,50.
    for (const QString& esperado : {QStringLiteral("lblTitulo=Listagem de Títulos a Receber"),
                                    QStringLiteral("lblAbertos=[X] Abertos"), QStringLiteral("lblLiquidados=[ ] Liquidados"),
                                    QStringLiteral("lblEmpresa=Empresa: <Todas>"), QStringLiteral("dbDESCRICAO_TITULO=BETA, FILIAL SUL"),
                                    QStringLiteral("dbVALOR=150,50"), QStringLiteral("somaVALOR=850,50"),
                                    QStringLiteral("lblSistema=TALVO - Sistemas Corporativos"), QStringLiteral("sdPagina=1/1"),
                                    QStringLiteral("lblUsuario=TALVO")})
        EXPECT_TRUE(textos.contains(esperado)) << esperado.toStdString() << "\n" << textos.join('\n').toStdString();
    EXPECT_EQ(textos.filter(QStringLiteral("dbCHAVE=")).size(), 4);
}

TEST_F(JanelaTitulos, AfterAPostTheTitleIsRelatedToTheNoteOrFreightDocumentThatMadeIt)
{
    // The flags decide, not which note windows exist: the stand-alone hook is set in all four
    // cases, yet the first relates the title to the invoiced note and the last to no note. When
    // both note windows exist, avulsa picks the stand-alone one. Its order 0 is stored as NULL.
    const struct {
        const char* nome;
        bool faturada, avulsa, cte;
        const char* relacao;
        const char* cteTitulo;
    } casos[] = {
        {"invoiced note", true, false, false, "7|55|66", ""},
        {"stand-alone note", false, true, false, "7|88|NULL", ""},
        {"both note windows, stand-alone title", true, true, false, "7|88|NULL", ""},
        {"freight document", false, false, true, "", "7|31"},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.nome);
        // Each case expects the new title to get key 7, so the titles, relations and sequence of
        // the previous case are removed first. Without a new sequence the second case would get 8.
        exec("DELETE FROM talvo_fin.titulo_receber WHERE sequencial_titulo_receber >= 7");
        exec("DELETE FROM talvo_fin.relacionamento_titulo_receber");
        exec("DELETE FROM talvo_fis.cte_titulo_receber");
        exec("DROP SEQUENCE talvo_fin.sq_titulo_receber");
        exec("CREATE SEQUENCE talvo_fin.sq_titulo_receber START WITH 7");
        Vizinhas() = JanelasVizinhas{};
        if (c.faturada)
            Vizinhas().F_Nota_Faturada = [] { return NotaCorrente{55, 66}; };
        Vizinhas().F_Nota_Avulsa = [] { return NotaCorrente{88, 0}; };
        TF_Titulo_Receber_Novo lista;
        lista.avulsa = c.avulsa;
        lista.cte = c.cte;
        // Set in every case, but a freight relation is expected only where cte is true.
        lista.id_cte = 31;
        lista.show();
        ScriptedAnswerer respostas;
        respostas.driveModal<TF_Titulo_Receber_Novo_Detalhe>([&](TF_Titulo_Receber_Novo_Detalhe& e) {
            db::Query& t = *e.MainTable;
            t.FieldByName("CODIGO_CLIENTE")->SetAsInteger(1);
            t.FieldByName("RAZAO_SOCIAL_CLIENTE")->SetAsString("ALFA LTDA");
            t.FieldByName("CODIGO_EMPENHO")->SetAsInteger(3101);
            t.FieldByName("VALOR")->SetAsFloat(10);
            e.B_Grava->click();
        });
        lista.B_Novo->click();
        EXPECT_EQ(rows("SELECT COUNT(*) FROM talvo_fin.titulo_receber WHERE sequencial_titulo_receber = 7"), "1");
        EXPECT_EQ(rows("SELECT sequencial_titulo_receber, sequencial_nota_saida, sequencial_pedido "
                       "FROM talvo_fin.relacionamento_titulo_receber"),
                  c.relacao);
        EXPECT_EQ(rows("SELECT sequencial_titulo_receber, id_cte FROM talvo_fis.cte_titulo_receber"), c.cteTitulo);
    }
    EXPECT_TRUE(errors.isEmpty()) << errors.join('\n').toStdString();
}

TEST_F(JanelaTitulos, DeleteAsksFirstAndReopeningCopiesTheTitle)
{
    TF_Titulo_Receber_Novo lista;
    lista.show();
    ASSERT_TRUE(lista.Q_Titulo_Receber->Locate("CHAVE", 6));
    ScriptedAnswerer respostas;
    // The two answers serve two clicks on delete: after No the row is still there, after Yes it is
    // gone and the list has been read again without it.
    respostas.answerMessage(ui::mrNo).answerMessage(ui::mrYes);
    lista.B_Exclui->click();
    EXPECT_EQ(rows("SELECT COUNT(*) FROM talvo_fin.titulo_receber WHERE sequencial_titulo_receber = 6"), "1");
    lista.B_Exclui->click();
    EXPECT_EQ(rows("SELECT COUNT(*) FROM talvo_fin.titulo_receber WHERE sequencial_titulo_receber = 6"), "0");
    EXPECT_EQ(chaves(*lista.Q_Titulo_Receber), "1,4");
    ASSERT_TRUE(lista.Q_Titulo_Receber->Locate("CHAVE", 1));
    respostas.driveModal<TF_Titulo_Receber_Novo_Detalhe>([](TF_Titulo_Receber_Novo_Detalhe& e) { e.B_Grava->click(); });
    lista.b_reaberturaClick(lista.b_reabertura);
    // The copy has its own key, 7, and points back to title 1. Its number is the old one with -1
    // added, 1001 to 1001-1, its origin is D, and customer and value are carried over.
    EXPECT_EQ(rows("SELECT sequencial_titulo_receber, numero_titulo, sequencial_titulo_anterior, origem, codigo_cliente, "
                   "valor FROM talvo_fin.titulo_receber WHERE sequencial_titulo_receber = 7"),
              "7|1001-1|1|D|1|100");
    EXPECT_TRUE(errors.isEmpty()) << errors.join('\n').toStdString();
}

TEST_F(JanelaTitulos, TheEditorLocksWhatTheTitleAndTheCallerForbid)
{
    // Both titles are made pending, so that approval does not lock their fields; title 4 also gets
    // a dispatch load. What is locked for 4 but open for 1, such as DBEdit2 and b_cliente, is what
    // the second case looks at.
    exec("UPDATE talvo_fin.titulo_receber SET situacao_aprovacao = 'P', sequencial_romaneio = 12 "
         "WHERE sequencial_titulo_receber = 4");
    exec("UPDATE talvo_fin.titulo_receber SET situacao_aprovacao = 'P' WHERE sequencial_titulo_receber = 1");
    TF_Titulo_Receber_Novo lista;
    lista.show();
    // The order of the cases matters. One window serves them all, and the last case opens title 1
    // again right after the opening for collection parameters only, so a lock left over from that
    // one would show.
    const struct {
        const char* nome;
        int chave;
        bool consultaParametros;
        QStringList editaveis;
        QStringList travados;
    } casos[] = {
        {"pending title of a user allowed to change titles", 1, false,
         {"DBEdit1", "DBEdit2", "DBEdit16", "DBEdit3", "DBEdit4", "DBEdit30", "b_cliente"}, {"DBDateEdit1"}},
        {"title of a dispatch load", 4, false, {"DBEdit1", "DBEdit4"}, {"DBEdit2", "b_cliente", "DBEdit11", "DBEdit30", "b_empresa"}},
        {"collection parameters only", 1, true, {"B_Sair"}, {"DBEdit1", "DBEdit2", "DBEdit4", "DBEdit11", "b_Local", "B_Grava"}},
        {"the next opening gives back what that one locked", 1, false, {"DBEdit1", "DBEdit5", "B_Grava"}, {}},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.nome);
        lista.ConsultaParametrosCobranca = c.consultaParametros;
        ASSERT_TRUE(lista.Q_Titulo_Receber->Locate("CHAVE", c.chave));
        ScriptedAnswerer respostas;
        respostas.driveModal<TF_Titulo_Receber_Novo_Detalhe>([&](TF_Titulo_Receber_Novo_Detalhe& e) {
            for (const QString& n : c.editaveis)
                EXPECT_TRUE(e.Editavel(n)) << n.toStdString();
            for (const QString& n : c.travados)
                EXPECT_FALSE(e.Editavel(n)) << n.toStdString();
            // Nothing was changed, so no answer is queued for leaving.
            e.B_Sair->click();
        });
        lista.B_Altera->click();
    }
}

TEST_F(JanelaTitulos, AHiddenHostOpensOneTitleByItsParameters)
{
    TF_Titulo_Receber_Novo lista; // never shown, as the invoicing windows use it
    db::Query& q = *lista.Q_Titulo_Receber;
    // The statement and its parameters are there without show, so a host can set them itself. With
    // all boxes at N the key alone picks the title, and company 0 means all companies.
    q.ParamByName("EMPRESA")->SetAsInteger(0);
    q.ParamByName("CHAVE")->SetAsInteger(3);
    for (const char* p : {"ABERTO", "LIQUIDADO", "VENCIDO"})
        q.ParamByName(p)->SetAsString("N");
    q.Open();
    EXPECT_EQ(chaves(q), "3");
    q.Close();
    // Parameters are changed while the query is closed. The empty list it leaves must not stop
    // B_Novo, which needs no current row.
    q.ParamByName("CHAVE")->SetAsInteger(-1);
    q.Open();
    EXPECT_TRUE(q.IsEmpty());
    ScriptedAnswerer respostas;
    respostas.driveModal<TF_Titulo_Receber_Novo_Detalhe>([](TF_Titulo_Receber_Novo_Detalhe& e) {
        db::Query& t = *e.MainTable;
        t.FieldByName("CODIGO_CLIENTE")->SetAsInteger(2);
        t.FieldByName("RAZAO_SOCIAL_CLIENTE")->SetAsString("BETA, FILIAL SUL");
        t.FieldByName("CODIGO_EMPENHO")->SetAsInteger(3901);
        t.FieldByName("VALOR")->SetAsFloat(99.9);
        e.B_Grava->click();
    });
    lista.B_Novo->click();
    // Company 1 and user TALVO were not entered; the editor fills them in even when the list
    // window was never shown.
    EXPECT_EQ(rows("SELECT codigo_empresa, descricao_titulo, valor, usuario_criacao FROM talvo_fin.titulo_receber "
                   "WHERE sequencial_titulo_receber = 7"),
              "1|BETA, FILIAL SUL|99,9|TALVO");
    EXPECT_TRUE(errors.isEmpty()) << errors.join('\n').toStdString();
}

} // namespace
} // namespace talvo::test
