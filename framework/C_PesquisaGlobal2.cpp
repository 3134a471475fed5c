/*
 * Runs a search by rewriting the parts of a statement set off by marker lines, for generations 2
 * and 5, and adds the second-generation window. Open wraps the caller's SELECT, opens it for its
 * column names and shows the window modally; each search or title click then closes Query, changes
 * the marked part and opens it again. The grid follows through DataSource1, and the confirmed row
 * is read before Query closes. A derived constructor calls montaPainel and ligaGrade once, before
 * the window is shown.
 */
#include "framework/C_PesquisaGlobal2.h"

#include "framework/CursorEspera.h"
#include "platform/ui/Dialogs.h"

#include <QComboBox>
#include <QHBoxLayout>
#include <QLineEdit>
#include <QRadioButton>

namespace talvo::framework {

TF_PesquisaGlobal2* F_PesquisaGlobal2 = nullptr;

// ---- generations 2 and 5 -------------------------------------------------------------

PesquisaMarcadores::PesquisaMarcadores(const QStringList& operadores, QWidget* parent) : PesquisaJanela(parent)
{
    ComboBox1 = new QComboBox(Panel_Pesquisa);
    ComboBox1->setObjectName(QStringLiteral("ComboBox1"));
    ComboBox2 = new QComboBox(Panel_Pesquisa);
    ComboBox2->setObjectName(QStringLiteral("ComboBox2"));
    ComboBox2->addItems(operadores);
    RadioMaiuscula = new QRadioButton(QStringLiteral("&Maiúsculas"), Panel_Pesquisa);
    RadioMaiuscula->setObjectName(QStringLiteral("RadioMaiuscula"));
    RadioMinuscula = new QRadioButton(QStringLiteral("Mi&núsculas"), Panel_Pesquisa);
    RadioMinuscula->setObjectName(QStringLiteral("RadioMinuscula"));
    RadioIdentico = new QRadioButton(QStringLiteral("&Idêntico"), Panel_Pesquisa);
    RadioIdentico->setObjectName(QStringLiteral("RadioIdentico"));
    RadioMaiuscula->setChecked(true);

    // F3 and Esc act anywhere in the window.
    PopupMenu1 = new dataaware::TPopupMenu(QStringLiteral("PopupMenu1"), this);
    Pesquisar1 = PopupMenu1->add(
        new dataaware::TMenuItem(QStringLiteral("Pesquisar1"), QStringLiteral("&Pesquisar"), QKeySequence(Qt::Key_F3), this));
    Cancela1 = PopupMenu1->add(
        new dataaware::TMenuItem(QStringLiteral("Cancela1"), QStringLiteral("&Cancela"), QKeySequence(Qt::Key_Escape), this));
    SetPopupMenu(PopupMenu1);
    // Pesquisa is virtual, so F3 runs a derived window's search; criaLocaliza replaces this
    // handler altogether.
    Pesquisar1->OnClick = [this](QObject*) { Pesquisa(); };
    Cancela1->OnClick = [this](QObject* s) { B_CancelaClick(s); };
    SetKeyPreview(true);
}

void PesquisaMarcadores::montaPainel(QWidget* botaoPesquisa)
{
    auto* linha = new QHBoxLayout(Panel_Pesquisa);
    linha->addWidget(ComboBox1);
    linha->addWidget(ComboBox2);
    linha->addWidget(Word_Search, 1);
    linha->addWidget(RadioMaiuscula);
    linha->addWidget(RadioMinuscula);
    linha->addWidget(RadioIdentico);
    if (botaoPesquisa)
        linha->addWidget(botaoPesquisa);
}

void PesquisaMarcadores::ligaGrade(dataaware::DataGrid* grid)
{
    // naGrade accepts a null grade_, but enterPesquisa5 uses it untested, so this has to run
    // before keys arrive.
    grade_ = grid;
    grid->SetDataSource(DataSource1);
    grid->SetReadOnly(true);
    grid->SetOptions(grid->Options() | dataaware::dgRowSelect);
    grid->OnDblClick = [this](QObject* s) { B_OKClick(s); };
    grid->OnTitleClick = [this](dataaware::TColumn* c) { CliqueTitulo(c); };
    poeGrade(grid);
}

bool PesquisaMarcadores::naGrade(QWidget* control) const
{
    return control && grade_ && (control == grade_ || grade_->isAncestorOf(control));
}

QString PesquisaMarcadores::Predicado(const QString& operador, const QString&) const
{
    return comparacaoPredicado(operador);
}

CaixaPesquisa PesquisaMarcadores::caixa() const
{
    if (RadioMinuscula->isChecked())
        return CaixaPesquisa::Minusculas;
    if (RadioIdentico->isChecked())
        return CaixaPesquisa::Identico;
    return CaixaPesquisa::Maiusculas;
}

// The caller's SELECT becomes a subselect, so conditions and sorts can name its result columns
// without touching a WHERE or ORDER BY of its own. For SELECT A FROM T the lines are SELECT * FROM
// (, SELECT A FROM T, ), MarcadorWhere and MarcadorOrderBy, then those in depois. Every call drops
// the search and sort of the Open before.
void PesquisaMarcadores::montaTexto(const QString& SQL, const QStringList& depois)
{
    Query->Close();
    db::SqlLines& sql = Query->SQL();
    sql.BeginUpdate();
    sql.Clear();
    sql.Add(QStringLiteral("SELECT * FROM ("));
    sql.Add(SQL);
    sql.Add(QStringLiteral(")"));
    sql.Add(MarcadorWhere);
    sql.Add(MarcadorOrderBy);
    for (const QString& linha : depois)
        sql.Add(linha);
    sql.EndUpdate();
}

void PesquisaMarcadores::preencheColunas()
{
    // Needs the query open, as the names come from its fields; clearing first keeps a second Open
    // from listing them twice.
    ComboBox1->clear();
    for (const auto& f : Query->Fields())
        ComboBox1->addItem(f->FieldName());
}

void PesquisaMarcadores::selecionaPadroes(int DefaultField, int DefaultOperator)
{
    // Defaults count from 1 and combo indexes from 0: with four columns, DefaultField 3 selects
    // index 2, while 0 or 5 gives -1, which leaves nothing selected.
    ComboBox1->setCurrentIndex(DefaultField - 1 < ComboBox1->count() ? DefaultField - 1 : -1);
    ComboBox2->setCurrentIndex(DefaultOperator - 1 < ComboBox2->count() ? DefaultOperator - 1 : -1);
}

void PesquisaMarcadores::mostraPesquisa(bool comPesquisa, QWidget* botao)
{
    Panel_Pesquisa->setVisible(comPesquisa);
    botao->setVisible(comPesquisa);
    // F3 goes off with the panel, or it would search with controls the user cannot see.
    Pesquisar1->SetEnabled(comPesquisa);
}

QVariant PesquisaMarcadores::respostaModal(int ResultField)
{
    if (ShowModal() != ui::mrOk || !Query->Active() || Query->IsEmpty())
        return {};
    if (ResultField < 1 || ResultField > Query->FieldCount())
        return {};
    // The value is taken while the row is still there; the guard in the calling Open closes Query
    // only after this returns.
    return Query->Fields()[ResultField - 1]->Value();
}

void PesquisaMarcadores::Pesquisa()
{
    aplicaPesquisa();
}

void PesquisaMarcadores::aplicaPesquisa(const QStringList& extras)
{
    CursorEspera cursor;
    // The same case mode goes to both the typed value and the column expression, so the two sides
    // of the comparison agree.
    const CaixaPesquisa c = caixa();
    const QString operador = ComboBox2->currentText();
    const QString valor = valorNaCaixa(c, Word_Search->text());
    Query->Close();
    aplicaCondicaoPesquisa(Query->SQL(), expressaoColuna(c, ComboBox1->currentText()), Predicado(operador, valor));
    for (const QString& linha : extras)
        Query->SQL().Add(linha);
    // The parameter belongs to the condition written above; before the first search the text from
    // montaTexto need not contain it, so the binding comes after.
    Query->ParamByName(ParametroPesquisa)->SetAsString(valorPredicado(operador, valor));
    Query->Open();
}

void PesquisaMarcadores::confirmaUnico()
{
    // A search without rows leaves the window open for another try.
    if (!Query->Active() || Query->IsEmpty())
        return;
    Query->First();
    if (Query->RecordCount() == 1)
        B_OKClick(this);
}

dataaware::TSpeedButton* PesquisaMarcadores::criaLocaliza(const std::function<void(QObject*)>& localiza)
{
    auto* botao = new dataaware::TSpeedButton(QStringLiteral("B_Localiza"), QStringLiteral("&Localizar"),
                                              QStringLiteral("Localiza um registro"), ToolBar1);
    ToolBar1->add(botao);
    botao->SetEnabled(false);
    connect(Word_Search, &QLineEdit::textChanged, botao,
            [botao](const QString& texto) { botao->SetEnabled(!texto.isEmpty()); });
    botao->OnClick = localiza;
    // F3 now runs localiza as the button does, but does not depend on the button being enabled.
    Pesquisar1->OnClick = localiza;
    return botao;
}

void PesquisaMarcadores::enterPesquisa5(QChar& Key, const std::function<void()>& localiza)
{
    if (Key != QChar(u'\r'))
        return;
    QWidget* ativo = ActiveControl();
    // Word_Search lies inside the panel too, so it has to be tested before the wider branch, which
    // confirms.
    if (ativo == Word_Search) {
        Key = QChar();
        localiza();
        // localiza may have confirmed a lone row and closed the window.
        if (isVisible())
            grade_->setFocus();
    } else if (noPainelPesquisa(ativo) || naGrade(ativo)) {
        Key = QChar();
        B_OKClick(this);
    }
}

void PesquisaMarcadores::CliqueTitulo(dataaware::TColumn* Column)
{
    if (!Column)
        return;
    // The grid's column objects go when the query closes: take the name first.
    const QString campo = Column->FieldName();
    CursorEspera cursor;
    Query->Close();
    aplicaOrdenacaoPesquisa(Query->SQL(), campo);
    Query->Open();
}

// ---- generation 2 --------------------------------------------------------------------

TF_PesquisaGlobal2::TF_PesquisaGlobal2(QWidget* parent) : PesquisaMarcadores(operadoresPesquisa2(), parent)
{
    setObjectName(QStringLiteral("F_PesquisaGlobal2"));
    B_Pesquisa = new dataaware::TSpeedButton(QStringLiteral("B_Pesquisa"), QStringLiteral("&Pesquisar"), QString(),
                                             Panel_Pesquisa);
    montaPainel(B_Pesquisa);
    DBGrid1 = new dataaware::TDBGrid(this);
    DBGrid1->setObjectName(QStringLiteral("DBGrid1"));
    ligaGrade(DBGrid1);
    B_Pesquisa->OnClick = [this](QObject* s) { B_PesquisaClick(s); };
    OnShow = [this](QObject* s) { FormShow(s); };
    OnKeyPress = [this](QObject* s, QChar& k) { FormKeyPress(s, k); };
}

QVariant TF_PesquisaGlobal2::Open(const QString& SQL, int ResultField, int DefaultField, int DefaultOperator,
                                  pgStyle Style)
{
    // Also closes Query when an opening throws or the user cancels.
    struct Fecha {
        db::Query* q;
        ~Fecha() { q->Close(); }
    } fecha{Query};
    montaTexto(SQL);
    // Opened before the window is shown, because the column list and the preselection need its
    // fields.
    Query->Open();
    // Kept in a member for FormShow, which runs later, inside ShowModal.
    comPesquisa_ = Style == pgWordSearch;
    mostraPesquisa(comPesquisa_, B_Pesquisa);
    if (comPesquisa_) {
        preencheColunas();
        selecionaPadroes(DefaultField, DefaultOperator);
    }
    return respostaModal(ResultField);
}

void TF_PesquisaGlobal2::B_PesquisaClick(QObject*)
{
    Pesquisa();
}

void TF_PesquisaGlobal2::FormShow(QObject*)
{
    if (comPesquisa_)
        Word_Search->setFocus();
    else
        DBGrid1->setFocus();
}

void TF_PesquisaGlobal2::FormKeyPress(QObject*, QChar& Key)
{
    enterPesquisa(Key, DBGrid1, [this] { Pesquisa(); });
}

} // namespace talvo::framework
