/*
 * Drives data-aware and plain controls with simulated keys, clicks and focus moves, then compares
 * what the control shows with what its field holds. In the data-bound cases a dataset feeds a
 * DataSource, the control binds to that source by field name, and the test moves, edits and posts
 * the dataset to see values travel both ways. Where a control's own edit has to reach the field,
 * the focus leaves the control before Post is called. Cases on the fixture share a dataset, source
 * and window made afresh for each test; plain controls and timers live on the stack of their test.
 */
#include "platform/dataaware/DBCtrlGrid.h"
#include "platform/dataaware/DBExtraControls.h"
#include "platform/dataaware/RichEdit.h"
#include "platform/ui/Rtf.h"
#include "platform/dataaware/StdCtrls.h"
#include "platform/format/Windows1252.h"
#include "platform/ui/Form.h"
#include "platform/ui/Keys.h"
#include "platform/ui/Timer.h"
#include "tests/platform/dataaware/Fixture.h"

#include <QFile>
#include <QRadioButton>
#include <QTemporaryDir>
#include <QContextMenuEvent>
#include <QTest>
#include <QVBoxLayout>
#include <QApplication>
#include <QTextBlock>

namespace talvo::dataaware::test {
namespace {

using ui::TShiftState;
using ui::Word;

// A look-up field as the editors have them: F3 in the code edit clicks the search
// button beside it while the button is enabled; the button writes the chosen code.
class TF_Cliente : public ui::Form {
public:
    // The search button's handler keeps a reference to the source, so the source must outlive the
    // form.
    explicit TF_Cliente(DataSource& source)
    {
        setObjectName(QStringLiteral("F_Cliente"));
        auto* column = new QVBoxLayout(this);
        DBEdit1->setObjectName(QStringLiteral("DBEdit1"));
        DBEdit1->SetDataSource(&source);
        DBEdit1->SetDataField(QStringLiteral("CIDADE"));
        column->addWidget(DBEdit1);
        column->addWidget(b_cidade);
        DBEdit1->OnKeyDown = [this](QObject* Sender, Word& Key, TShiftState Shift) {
            DBEdit1KeyDown(Sender, Key, Shift);
        };
        b_cidade->OnClick = [this, &source](QObject*) {
            cliques << QStringLiteral("b_cidade");
            // The code is written only if the source lets the dataset into edit state. Nothing is
            // posted here: the new city stays pending in the record, yet the edit already shows
            // it.
            if (source.Edit())
                source.DataSet()->FieldByName(QStringLiteral("CIDADE"))->SetAsInteger(4205407);
        };
    }

    void DBEdit1KeyDown(QObject* Sender, Word& Key, TShiftState)
    {
        remetentes << Sender->objectName();
        // 114 is the key code of F3. The enabled check stands here because the key goes to the
        // edit, not to the button, and so would not be stopped by the button being disabled.
        if (Key == 114 && b_cidade->Enabled())
            b_cidade->Click();
    }

    // Both controls have the form as parent, which deletes them. They are created before the
    // constructor body runs, so the handlers can be attached there.
    TDBEdit* DBEdit1 = new TDBEdit(this);
    TSpeedButton* b_cidade = new TSpeedButton(QStringLiteral("b_cidade"), QStringLiteral("..."), QString(), this);
    QStringList cliques, remetentes;
};

TEST(ControlLook, ADisabledSpeedButtonIsDrawnGrey)
{
    TSpeedButton b(QStringLiteral("b_grava"), QStringLiteral("&Grava"), QString(), nullptr);
    // Rendering through grab() works without showing the button. The search starts from white and
    // takes a pixel only if it is strictly darker, so the result is the ink of the text and not
    // the lighter face around it.
    const auto tinta = [&b] {
        // The darkest pixel of the drawn caption.
        const QImage imagem = b.grab().toImage();
        QColor escura = Qt::white;
        for (int y = 0; y < imagem.height(); ++y)
            for (int x = 0; x < imagem.width(); ++x)
                if (qGray(imagem.pixel(x, y)) < qGray(escura.rgb()))
                    escura = imagem.pixelColor(x, y);
        return escura;
    };
    const QColor ativa = tinta();
    // The enabled caption is bluish: its blue part exceeds its red part by more than 60. The name
    // of the colour is printed on failure, as the bare true or false would say little.
    EXPECT_EQ(ativa.blue() > ativa.red() + 60, true) << ativa.name().toStdString();
    b.SetEnabled(false);
    const QColor desativada = tinta();
    EXPECT_NE(desativada, ativa);
    // Grey means that red and blue lie close together; 40 leaves room for smoothing at the edges
    // of the letters. The next check also asks for a lighter ink than the enabled one.
    EXPECT_LT(std::abs(desativada.red() - desativada.blue()), 40) << desativada.name().toStdString();
    EXPECT_GT(qGray(desativada.rgb()), qGray(ativa.rgb()));
}

// A speed button is 70 pixels wide, unless its caption needs more: then the caption
// fits whole, in a tool bar and placed by hand alike.
TEST(ControlLook, SpeedButtonsAreWideEnoughForTheirCaptions)
{
    const QStringList legendas{QStringLiteral("&OK"), QStringLiteral("Carta Correção"), QStringLiteral("Reenviar Email"),
                               QStringLiteral("Gerar Parcelas"), QStringLiteral("Atualizar Fornecedor")};
    QWidget janela;
    auto* barra = new TToolBar(QStringLiteral("ToolBar1"), &janela);
    auto* coluna = new QVBoxLayout(&janela);
    coluna->addWidget(barra);
    // Each caption is tried twice: in the tool bar, where a layout sets the size, and as a loose
    // child of the window, which no layout sizes, so the button must find its width by itself.
    QList<TSpeedButton*> naBarra, soltos;
    for (const QString& legenda : legendas) {
        auto* b = new TSpeedButton(QStringLiteral("b"), legenda, QString(), barra);
        barra->add(b);
        naBarra << b;
        soltos << new TSpeedButton(QStringLiteral("s"), legenda, QString(), &janela);
    }
    janela.resize(1200, 100);
    janela.show();
    // The widths are read after pending layout and show events have run; before that the tool bar
    // may not have placed its buttons yet.
    QApplication::processEvents();
    for (int i = 0; i < legendas.size(); ++i) {
        SCOPED_TRACE(legendas[i].toStdString());
        QString texto = legendas[i];
        // The ampersand marks the shortcut letter and takes no room on screen; left in, it would
        // make the needed width too large.
        texto.remove(u'&');
        const int precisa = naBarra[i]->fontMetrics().horizontalAdvance(texto);
        for (TSpeedButton* b : {naBarra[i], soltos[i]}) {
            EXPECT_GE(b->width(), 70);
            EXPECT_GT(b->width(), precisa) << "the caption is cut";
            EXPECT_EQ(b->height(), 26);
        }
    }
    // The short caption pins the lower limit: "OK" fits easily, so its button stays at exactly 70
    // and does not grow with its longer neighbours.
    EXPECT_EQ(naBarra[0]->width(), 70);
}

TEST(ControlKeys, F3InALookUpFieldClicksItsSearchButtonWhileEnabled)
{
    auto ds = clientes(tresClientes());
    // Dataset, source and form are declared in this order so that they are destroyed in reverse:
    // the form goes while the source it refers to still exists.
    DataSource source;
    source.SetDataSet(ds.get());
    TF_Cliente janela(source);
    janela.show();

    // F2 fails the comparison with 114, so the button is not clicked and sendKey returns false.
    EXPECT_FALSE(ui::sendKey(janela, "DBEdit1", ui::VK_F2));
    EXPECT_TRUE(janela.cliques.isEmpty());

    ui::sendKey(janela, "DBEdit1", ui::VK_F3);
    EXPECT_EQ(janela.cliques, QStringList({"b_cidade"}));
    EXPECT_EQ(janela.remetentes.last(), "DBEdit1");
    // The whole path in one key: F3 reaches the edit's handler, the handler clicks the button, the
    // button writes 4205407 to the field, and the edit bound to that field shows it without a
    // Post.
    EXPECT_EQ(ds->FieldByName("CIDADE")->AsInteger(), 4205407);
    EXPECT_EQ(janela.DBEdit1->text(), "4205407");

    janela.b_cidade->SetEnabled(false);
    ui::sendKey(janela, "DBEdit1", ui::VK_F3);
    // The count is still the 1 of the first F3: with the button disabled the handler runs into its
    // Enabled check and adds no click.
    EXPECT_EQ(janela.cliques.size(), 1);
}

// Gives each test three customers with the cursor on the first. Members are destroyed in reverse
// order, so the window goes first, then the source, then the dataset they were reading from.
class ControlsTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        ds = clientes(tresClientes());
        source.SetDataSet(ds.get());
    }

    std::unique_ptr<db::ClientDataSet> ds;
    DataSource source;
    Window window;
};

TEST_F(ControlsTest, DBTextShowsTheFieldThroughItsFormatAndRaisesItsClick)
{
    auto* valor = window.add(new TDBText(QStringLiteral("DBText1"), nullptr));
    valor->SetDataSource(&source);
    valor->SetDataField("VALOR");
    auto* nome = window.add(new TDBText(QStringLiteral("DBText2"), nullptr));
    nome->SetDataSource(&source);
    nome->SetDataField("NOME");
    window.activate();
    EXPECT_EQ(valor->text(), "10,50") << "the field's display format";
    // A format set on the label takes precedence over the field's own. The pattern is written with
    // a comma for thousands and a point for decimals, but the text comes out with the Brazilian
    // separators: 10.5 gives "R$ 10,500".
    valor->SetDisplayFormat("R$ #,##0.000");
    EXPECT_EQ(valor->text(), "R$ 10,500");
    ds->Last();
    EXPECT_EQ(valor->text(), "R$ 1.234,250");
    EXPECT_EQ(nome->text(), "CARLOS");
    ds->Prior();
    EXPECT_EQ(valor->text(), "") << "a null value shows nothing";

    int cliques = 0;
    // The comparison adds 1 only if the sender is the label itself, so a wrong Sender would fail
    // the count as surely as a missing click.
    nome->OnClick = [&](QObject* s) { cliques += s == nome; };
    QTest::mouseClick(nome, Qt::LeftButton);
    EXPECT_EQ(cliques, 1);
    TPopupMenu menu(QStringLiteral("PopupMenu1"), nome);
    menu.add(new TMenuItem(QStringLiteral("Copiar1"), QStringLiteral("&Copiar"), QKeySequence(), &menu));
    nome->SetPopupMenu(&menu);
    // The context menu event is built by hand and needs both positions: the local one in the label
    // and the global one on the screen.
    QContextMenuEvent direito(QContextMenuEvent::Mouse, QPoint(2, 2), nome->mapToGlobal(QPoint(2, 2)));
    QApplication::sendEvent(nome, &direito);
    EXPECT_TRUE(menu.isVisible()) << "a right click shows the label's pop-up menu";
    menu.hide();

    ds->Edit();
    ds->FieldByName("NOME")->SetAsString("BRUNA");
    // The label follows the pending edit, before any Post. Cancel then drops the change, and
    // taking the dataset away from the source empties the label instead of leaving its last text.
    EXPECT_EQ(nome->text(), "BRUNA");
    ds->Cancel();
    source.SetDataSet(nullptr);
    EXPECT_EQ(nome->text(), "");
}

TEST_F(ControlsTest, TimeEditChangesTheTimeOfItsFieldAndKeepsTheDate)
{
    // Two bindings of the same control: CADASTRO holds a date with a time, while NOME is a text
    // field that holds the time as hours and minutes.
    auto* hora = window.add(new TDBTimeEdit);
    hora->SetDataSource(&source);
    hora->SetDataField("CADASTRO");
    auto* texto = window.add(new TDBTimeEdit);
    texto->SetDataSource(&source);
    texto->SetDataField("NOME");
    window.activate();

    ds->Edit();
    ds->FieldByName("CADASTRO")->SetAsDateTime(QDateTime(QDate(2024, 3, 5), QTime(8, 15)));
    ds->FieldByName("NOME")->SetAsString("17:40");
    EXPECT_EQ(hora->time(), QTime(8, 15));
    EXPECT_EQ(texto->time(), QTime(17, 40));
    // Each editor gets the focus before its time is set and loses it to the other one afterwards,
    // so both have been left by the time the record is posted.
    hora->setFocus();
    hora->setTime(QTime(13, 5));
    texto->setFocus();
    texto->setTime(QTime(6, 30));
    hora->setFocus();
    ds->Post();
    // Only the time part changes: 8:15 becomes 13:05 while 5 March 2024 stays. In the text field
    // the time is written back with a leading zero, "06:30".
    EXPECT_EQ(ds->FieldByName("CADASTRO")->AsDateTime(), QDateTime(QDate(2024, 3, 5), QTime(13, 5)));
    EXPECT_EQ(ds->FieldByName("NOME")->AsString(), "06:30");

    ds->Next(); // no date yet: the time alone, on day zero
    ds->Edit();
    hora->setTime(QTime(9, 0));
    texto->setFocus();
    ds->Post();
    // Day zero of this date format is 30 December 1899, so 9:00 without a date is stored as that
    // day plus the time.
    EXPECT_EQ(ds->FieldByName("CADASTRO")->AsDateTime(), QDateTime(QDate(1899, 12, 30), QTime(9, 0)));
}

TEST_F(ControlsTest, SpinEditWritesItsWholeNumber)
{
    auto* spin = window.add(new TDBSpinEdit);
    spin->SetDataSource(&source);
    spin->SetDataField("CIDADE");
    spin->SetMinValue(0);
    spin->SetMaxValue(10);
    window.activate();
    EXPECT_EQ(spin->Value(), 0);
    spin->setFocus();
    // Two steps up from 0 give 2. The test does not call Edit: the spin edit puts the dataset into
    // edit state by itself, which the check on State shows after the focus has moved away.
    ui::sendKey(*spin, ui::VK_UP);
    ui::sendKey(*spin, ui::VK_UP);
    window.setFocus();
    EXPECT_EQ(ds->State(), db::dsEdit);
    ds->Post();
    EXPECT_EQ(ds->FieldByName("CIDADE")->AsInteger(), 2);
}

TEST_F(ControlsTest, RadioGroupsWithValuesColumnsAndSingleItemsDisabled)
{
    auto* tipo = window.add(new TDBRadioGroup);
    tipo->setObjectName("rgTipo");
    tipo->SetItems({"Código Barra", "Linha Digitável", "Ambos"});
    tipo->SetValues({"0", "1", "2"});
    // Three items in two columns need two rows. Item 2 therefore sits at row 2 % 2 = 0 and column
    // 2 / 2 = 1, while items 0 and 1 fill the first column.
    tipo->SetColumns(2);
    tipo->SetDataSource(&source);
    tipo->SetDataField("CIDADE");
    window.activate();
    // Column by column: two rows in the first column, the third item opens the second.
    auto* grid = static_cast<QGridLayout*>(tipo->layout());
    int row = 0, col = 0, rs = 0, cs = 0;
    grid->getItemPosition(grid->indexOf(tipo->Buttons(2)), &row, &col, &rs, &cs);
    EXPECT_EQ(std::pair(row, col), std::pair(0, 1));

    tipo->SetItemEnabled(1, false);
    // Setting the items again drops the disabled mark made just before, so code that refills a
    // group has to disable its items afresh.
    tipo->SetItems({"Código Barra", "Linha Digitável", "Ambos"});
    EXPECT_TRUE(tipo->ItemEnabled(1)) << "new items start enabled";
    tipo->SetItemEnabled(1, false);
    EXPECT_FALSE(tipo->Buttons(1)->isEnabled());
    QTest::mouseClick(tipo->Buttons(1), Qt::LeftButton);
    EXPECT_EQ(tipo->ItemIndex(), -1) << "a disabled item cannot be chosen";
    // The choice is translated through Values: item 2 carries "2", which reaches the integer field
    // as 2. As with the spin edit, the click starts the edit and the test only has to post.
    QTest::mouseClick(tipo->Buttons(2), Qt::LeftButton);
    window.setFocus();
    ds->Post();
    EXPECT_EQ(ds->FieldByName("CIDADE")->AsInteger(), 2);
    // Valid items are 0 to 2; an index past them throws instead of being ignored.
    EXPECT_THROW(tipo->SetItemEnabled(3, false), std::out_of_range);

    TRadioGroup plano(QStringLiteral("rdgAtivos"), QString(), {"Ativo", "Inativo", "Todos"}, 3, nullptr);
    plano.SetValues({"1", "0"});
    QStringList cliques;
    plano.OnClick = [&](QObject* s) { cliques << static_cast<TRadioGroup*>(s)->Value(); };
    // Choices made by code raise OnClick in this group. Index 1 reports "0", the value "1" selects
    // item 0 and reports "1", and index 2 reports its caption.
    plano.SetItemIndex(1);
    plano.SetValue("1");
    plano.SetItemIndex(2);
    EXPECT_EQ(cliques, QStringList({"0", "1", "Todos"})) << "a value missing from Values is the caption";
    plano.SetItemEnabled(0, false);
    EXPECT_FALSE(plano.Buttons(0)->isEnabled());
    // A value that no item has clears the choice, giving index -1, and does not keep the former
    // item.
    plano.SetValue("9");
    EXPECT_EQ(plano.ItemIndex(), -1);
}

TEST_F(ControlsTest, PageControlHidesATabButKeepsItsPageAndCanRefuseTheChange)
{
    TPageControl paginas(QStringLiteral("PageControl1"), nullptr);
    auto* corpo = new TTabSheet("TabSheet1", "Corpo da Nota", &paginas);
    auto* itens = new TTabSheet("TabSheet2", "&Itens", &paginas);
    auto* titulos = new TTabSheet("TabSheet3", "Tít&ulos", &paginas);
    paginas.show();
    QStringList eventos;
    bool permite = false;
    // The handler copies the flag at the time of the call, so changing permite between two
    // attempts is enough to switch from refusing to allowing.
    paginas.OnChanging = [&](QObject*, bool& allow) {
        eventos << "changing";
        allow = permite;
    };
    paginas.OnChange = [&](QObject*) { eventos << "change"; };

    // The first attempt is refused and leaves only "changing"; the second raises "changing" and
    // then "change". A refused change must not raise OnChange, or the log would hold four entries.
    paginas.setCurrentIndex(1); // as the user's click on the tab
    EXPECT_EQ(paginas.ActivePage(), corpo);
    permite = true;
    paginas.setCurrentIndex(1);
    EXPECT_EQ(paginas.ActivePage(), itens);
    EXPECT_EQ(eventos, QStringList({"changing", "changing", "change"}));

    eventos.clear();
    // SetActivePage is the silent way to change pages, whereas setCurrentIndex asks OnChanging
    // first.
    paginas.SetActivePage(titulos);
    titulos->SetTabVisible(false);
    EXPECT_EQ(paginas.ActivePage(), titulos) << "the active page stays shown without its tab";
    EXPECT_FALSE(titulos->TabVisible());
    // A hidden tab still counts in the page order, so indexes held elsewhere stay valid, and the
    // caption keeps its shortcut mark.
    EXPECT_EQ(titulos->PageIndex(), 2);
    EXPECT_EQ(titulos->Caption(), "Tít&ulos");
    EXPECT_TRUE(eventos.isEmpty()) << "pages chosen by the code raise nothing";
}

TEST_F(ControlsTest, PlainEditsMemosAndCombos)
{
    TMaskEdit cep(QStringLiteral("MaskEdit1"), nullptr);
    // The middle part of the mask decides what Text returns: with 0 the hyphen is shown but left
    // out, with 1 it is part of the value. EditText gives the text as displayed.
    cep.SetEditMask("99999-999;0;_");
    cep.setText("89200123");
    EXPECT_EQ(cep.EditText(), "89200-123");
    EXPECT_EQ(cep.Text(), "89200123") << "a mask that drops its literals";
    cep.SetEditMask("99999-999;1;_");
    cep.setText("89200123");
    EXPECT_EQ(cep.Text(), "89200-123");

    TEdit nome(QStringLiteral("Edit1"), nullptr);
    nome.SetCharCase(ecUpperCase);
    nome.show();
    // The letters arrive through key events, so this covers the conversion during typing,
    // including the accented letter.
    ui::typeText(nome, "joão");
    EXPECT_EQ(nome.Text(), "JOÃO");

    TComboBox combo(QStringLiteral("ComboBox1"), nullptr);
    combo.SetStyle(csDropDownList);
    combo.SetItems({"Impressora Padrão eDoc", "HP"});
    int mudancas = 0;
    combo.OnChange = [&](QObject*) { ++mudancas; };
    combo.SetText("HP");
    EXPECT_EQ(combo.ItemIndex(), 1);
    EXPECT_EQ(mudancas, 0) << "a choice made by the code";
    combo.show();
    ui::sendKey(combo, ui::VK_UP);
    EXPECT_EQ(combo.Text(), "Impressora Padrão eDoc");
    EXPECT_EQ(mudancas, 1) << "the user's choice";
    combo.SetStyle(csDropDown);
    // The style is set twice on purpose: if each call connected the change signal again, the one
    // typed letter would count twice and mudancas would reach 3.
    combo.SetStyle(csDropDown);
    ui::typeText(combo, "X");
    EXPECT_EQ(mudancas, 2) << "typing, once";

    QTemporaryDir dir;
    TMemo memo(QStringLiteral("Memo1"), nullptr);
    // An empty memo counts no lines rather than one empty line, so code can add its first line
    // without a blank one before it.
    EXPECT_EQ(memo.Lines().Count(), 0);
    memo.Lines().Add("Observação");
    memo.Lines().Add("linha 2");
    EXPECT_EQ(memo.Lines().Count(), 2);
    EXPECT_EQ(memo.Lines().Strings(1), "linha 2");
    const QString path = dir.filePath("memo.txt");
    memo.Lines().SaveToFile(path);
    QFile f(path);
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    // The raw bytes are compared, as both the encoding and the line ends matter: each line, the
    // last included, ends in CR LF.
    EXPECT_EQ(f.readAll(), format::toWindows1252("Observação\r\nlinha 2\r\n"));
    memo.Lines().Clear();
    memo.Lines().LoadFromFile(path);
    // Loading turns the closing line end into no extra line: two lines come back, and asking for
    // index 2 throws.
    EXPECT_EQ(memo.Text(), "Observação\nlinha 2");
    EXPECT_THROW(memo.Lines().Strings(2), std::out_of_range);
}

TEST_F(ControlsTest, ControlGridRepeatsItsPanelPerRecord)
{
    ds->Append();
    ds->FieldByName("CODIGO")->SetAsInteger(4);
    ds->FieldByName("NOME")->SetAsString("DAVI");
    ds->Post();
    ds->First();
    auto* grade = window.add(new TDBCtrlGrid(QStringLiteral("DBCtrlGrid1"), nullptr));
    grade->SetRowCount(3);
    // The builder runs for more than one panel and must bind its controls to the source it is
    // handed. Binding them to the test's own source would make every panel show the current
    // record.
    grade->SetPanelBuilder([](QWidget& painel, DataSource* s) {
        auto* nome = new TDBText(QStringLiteral("DBTextNome"), &painel);
        nome->SetDataSource(s);
        nome->SetDataField("NOME");
        auto* valor = new TDBEdit(&painel);
        valor->setObjectName("DBEditValor");
        valor->SetDataSource(s);
        valor->SetDataField("VALOR");
        valor->move(0, 24);
    });
    grade->SetDataSource(&source);
    window.activate();
    auto nomes = [&] {
        QStringList out;
        for (int i = 0; i < grade->PanelCount(); ++i)
            out << grade->Panel(i)->findChild<TDBText*>("DBTextNome")->text();
        return out.join(',');
    };
    // The panel of the current record is bound to the real source and the others to different
    // ones, so comparing the pointers tells them apart.
    auto live = [&](int panel) { return grade->Panel(panel)->findChild<TDBEdit*>()->GetDataSource() == &source; };
    EXPECT_EQ(nomes(), "ANA,BRUNO,CARLOS");
    EXPECT_EQ(grade->PanelIndex(), 0);
    EXPECT_TRUE(live(0));
    EXPECT_FALSE(live(1));
    EXPECT_EQ(grade->Panel(2)->findChild<TDBEdit*>()->text(), "1.234,25") << "copies keep the formats";

    ds->Last();
    // Four records with room for three: going to the last one scrolls by one. The top record is
    // then index 1, and DAVI, index 3, stands in panel 3 - 1 = 2.
    EXPECT_EQ(nomes(), "BRUNO,CARLOS,DAVI");
    EXPECT_EQ(grade->TopRecord(), 1);
    EXPECT_EQ(grade->PanelIndex(), 2);
    EXPECT_TRUE(live(2));

    // A click on another panel makes its record the current one; its controls are then live.
    QTest::mouseClick(grade->Panel(0), Qt::LeftButton, {}, QPoint(5, 5));
    // Panel 0 shows record 1 + 0 = 1, BRUNO. The click moves the dataset without scrolling, so the
    // live panel changes from 2 to 0.
    EXPECT_EQ(ds->FieldByName("NOME")->AsString(), "BRUNO");
    EXPECT_TRUE(live(0));
    EXPECT_FALSE(live(2));
    ds->Edit();
    ds->FieldByName("NOME")->SetAsString("BRUNA");
    ds->Post();
    EXPECT_EQ(nomes(), "BRUNA,CARLOS,DAVI");

    // The arrow keys move through the records.
    ui::sendKey(*grade, ui::VK_DOWN);
    EXPECT_EQ(ds->FieldByName("NOME")->AsString(), "CARLOS");
    ui::sendKey(*grade, ui::VK_NEXT);
    // One record is left below CARLOS, so Page Down stops at the end. Page Up then goes from index
    // 3 to 0, and the panels scroll back to the top.
    EXPECT_EQ(ds->FieldByName("NOME")->AsString(), "DAVI");
    ui::sendKey(*grade, ui::VK_PRIOR);
    EXPECT_EQ(ds->FieldByName("NOME")->AsString(), "ANA");
    EXPECT_EQ(nomes(), "ANA,BRUNA,CARLOS");

    // A copy cannot be edited.
    auto* copia = grade->Panel(1)->findChild<TDBEdit*>();
    // Typing in a copy would need both a modifiable field and a source that starts edits by
    // itself; it is enough that one of them is missing. ANA is current in panel 0, so panel 1 is a
    // copy.
    EXPECT_FALSE(copia->binder().canModify() && copia->GetDataSource()->AutoEdit());

    grade->SetRowCount(6);
    EXPECT_EQ(grade->PanelCount(), 4) << "no more panels than records";
    source.SetDataSet(nullptr);
    EXPECT_EQ(grade->PanelCount(), 0);
    EXPECT_EQ(grade->PanelIndex(), -1);
}

// Each paragraph of a rich edit as "[b #rrggbb]text" ("[]" for an empty one).
std::string linhas(const TRichEdit& edit)
{
    QStringList out;
    for (QTextBlock b = edit.document()->begin(); b.isValid(); b = b.next()) {
        // An empty paragraph has no text fragment to take a format from, so it is written as "[]"
        // before the format is read.
        if (b.text().isEmpty()) {
            out << "[]";
            continue;
        }
        // The format is that of the first fragment and stands for the whole paragraph; a change of
        // colour or weight further on in the line would not show in the result.
        const QTextCharFormat f = b.begin().fragment().charFormat();
        QString marks = f.fontWeight() >= QFont::DemiBold ? "b " : "";
        marks += f.foreground().color().name();
        out << "[" + marks + "]" + b.text();
    }
    return out.join(u'|').toStdString();
}

TEST_F(ControlsTest, TheColouredLogWritesLinesInTheirColourAndSavesThem)
{
    TRichEdit RichProgresso(QStringLiteral("RichProgresso"), nullptr);
    RichProgresso.AddLine("Enviando lote 12", ui::clBlack, false);
    RichProgresso.AddLine("Autorizado o uso da NF-e", ui::clGreen, true);
    RichProgresso.AddLine("", ui::clRed, true);
    RichProgresso.AddLine("Rejeição: 539", ui::clRed, true);
    EXPECT_EQ(linhas(RichProgresso),
              "[#000000]Enviando lote 12|[b #008000]Autorizado o uso da NF-e|[]|[b #ff0000]Rejeição: 539");
    EXPECT_EQ(RichProgresso.Lines().Count(), 4);
    EXPECT_EQ(RichProgresso.Lines().Strings(3), "Rejeição: 539");
    // After AddLine the attributes at the insertion point are those of the line just written, red
    // and bold, so later text would inherit them.
    EXPECT_EQ(RichProgresso.SelAttributes().Color(), ui::clRed);
    EXPECT_TRUE(RichProgresso.SelAttributes().Style().Contains(fsBold));

    // Set the attributes, then add: the tape's way of writing.
    RichProgresso.SelAttributes().SetColor(ui::clBlack);
    // An empty set removes the bold left by the last line. Lines().Add takes no colour or style of
    // its own and writes with the current attributes.
    RichProgresso.SelAttributes().SetStyle({});
    RichProgresso.Lines().Add("   fim");
    EXPECT_TRUE(linhas(RichProgresso).ends_with("|[#000000]   fim"));

    QTemporaryDir dir;
    // The same content is saved under two extensions: the .rtf keeps colours, bold, the empty line
    // and leading spaces, while the .txt holds bare text.
    RichProgresso.SaveToFile(dir.filePath("log.rtf"));
    RichProgresso.SaveToFile(dir.filePath("log.txt"));
    TRichEdit lido;
    lido.LoadFromFile(dir.filePath("log.rtf"));
    EXPECT_EQ(linhas(lido), linhas(RichProgresso));
    QFile txt(dir.filePath("log.txt"));
    ASSERT_TRUE(txt.open(QIODevice::ReadOnly));
    EXPECT_EQ(txt.readAll(), format::toWindows1252("Enviando lote 12\r\nAutorizado o uso da NF-e\r\n\r\n"
                                                   "Rejeição: 539\r\n   fim\r\n"));
    RichProgresso.Lines().Clear();
    EXPECT_EQ(RichProgresso.Lines().Count(), 0);
    // The folder does not exist, so the file cannot be opened; the failure is thrown to the caller
    // and not swallowed.
    EXPECT_THROW(RichProgresso.SaveToFile(dir.filePath("nao/existe.rtf")), std::runtime_error);
}

TEST_F(ControlsTest, TheTapeIsStoredAsRtfInItsField)
{
    auto* fita = window.add(new TRxDBRichEdit);
    fita->SetDataSource(&source);
    fita->SetDataField("OBS");
    window.activate();
    EXPECT_EQ(fita->PlainText(), "");

    // A field holding plain text shows it as it is.
    ds->Edit();
    ds->FieldByName("OBS")->SetAsString("Observação antiga");
    ds->Post();
    EXPECT_EQ(fita->PlainText(), "Observação antiga");

    // Lines written by the code reach the field as RTF once the record is posted.
    ds->Edit();
    // The tape is written while it has the focus, and the focus leaves it before Post, so that its
    // content is handed to the field in time.
    fita->setFocus();
    fita->AddLine("   Autorizado", ui::clGreen, true);
    window.setFocus();
    ds->Post();
    const QString gravado = ds->FieldByName("OBS")->AsString();
    EXPECT_TRUE(ui::rtf::isRtf(gravado.toLatin1())) << gravado.toStdString();
    // Moving away and back makes the control load the record again, so the next check reads the
    // stored RTF and not what was still on screen. The old plain text has become a black first
    // line of it.
    ds->Next();
    EXPECT_EQ(fita->PlainText(), "");
    ds->Prior();
    EXPECT_EQ(linhas(*fita), "[#000000]Observação antiga|[b #008000]   Autorizado");

    // Merging a stored log with the tape: load, add the tape's text as one more line, save.
    TRichEdit oculto;
    oculto.SetRichText(gravado.toLatin1());
    ui::rtf::append(fita->RichText(), *oculto.document());
    // The log and the tape hold the same two lines each, so the merged text has four, and index 2
    // is the first line of the appended part.
    EXPECT_EQ(oculto.Lines().Count(), 4);
    EXPECT_EQ(oculto.Lines().Strings(2), "Observação antiga");
}

TEST(Timers, ADrivenClockFiresEachTimerAsOftenAsItFallsDue)
{
    // Time moves only by advance(), so the test does not wait. The clock is declared before the
    // timers and therefore outlives them.
    ui::ManualTimerClock relogio;
    QStringList disparos;
    ui::TTimer rapido(QStringLiteral("Timer1"), 300, nullptr);
    ui::TTimer lento(QStringLiteral("Timer2"), 1000, nullptr);
    // now() is read inside the handler and gives the moment the timer fell due, such as 300, not
    // the end of the whole advance.
    rapido.OnTimer = [&](QObject* s) { disparos << QStringLiteral("%1@%2").arg(s->objectName()).arg(relogio.now()); };
    lento.OnTimer = [&](QObject* s) {
        disparos << QStringLiteral("%1@%2").arg(s->objectName()).arg(relogio.now());
        rapido.SetEnabled(false); // a handler may stop another timer
    };
    relogio.advance(999);
    EXPECT_EQ(disparos.join(' '), "Timer1@300 Timer1@600 Timer1@900");
    // The clock goes from 999 to 1999. The slow timer fires at 1000 and stops the fast one, so the
    // firings due at 1200, 1500 and 1800 do not come.
    relogio.advance(1000);
    EXPECT_EQ(disparos.join(' '), "Timer1@300 Timer1@600 Timer1@900 Timer2@1000");
    // An interval of 0 stops the timer: five more seconds add nothing to the four firings.
    lento.SetInterval(0);
    relogio.advance(5000);
    EXPECT_EQ(disparos.size(), 4);
}

} // namespace
} // namespace talvo::dataaware::test
