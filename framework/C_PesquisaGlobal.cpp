/*
 * Builds the look-up windows' common frame, the first-generation window on top of it and a column
 * sort usable on other grids. The caller's statement sits in Query; Open runs the window modally,
 * and showing it makes FormShow bind the pattern, when one is wanted, and open the query. A new
 * search binds and opens again, while OK or Cancel just sets the modal result. Open then copies
 * the current row into Results before its guard closes Query, so the answer outlives the data.
 */
#include "framework/C_PesquisaGlobal.h"

#include "framework/CursorEspera.h"
#include "framework/PesquisaSql.h"
#include "platform/ui/Dialogs.h"
#include "platform/ui/Guard.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QRadioButton>
#include <QVBoxLayout>

namespace talvo::framework {

TF_PesquisaGlobal* F_PesquisaGlobal = nullptr;

// ---- common look ---------------------------------------------------------------------

PesquisaJanela::PesquisaJanela(QWidget* parent) : FrameworkForm(parent)
{
    SetCaption(QStringLiteral("Pesquisa "));
    OkCancelStrip barra;
    buildOkCancelStrip(barra);
    Panel_ToolBar = barra.Panel_ToolBar;
    ToolBar1 = barra.ToolBar1;
    B_OK = barra.B_OK;
    B_Cancela = barra.B_Cancela;
    B_OK->OnClick = [this](QObject* s) { B_OKClick(s); };
    B_Cancela->OnClick = [this](QObject* s) { B_CancelaClick(s); };

    Query = new db::Query(this);
    Query->setObjectName(QStringLiteral("Query"));
    Query->SetDatabaseName(QStringLiteral("Data_Base"));
    DataSource1 = new dataaware::DataSource(this);
    DataSource1->setObjectName(QStringLiteral("DataSource1"));
    DataSource1->SetDataSet(Query);

    Panel_Pesquisa = new dataaware::TPanel(QStringLiteral("Panel_Pesquisa"), this);
    Word_Search = new QLineEdit(Panel_Pesquisa);
    Word_Search->setObjectName(QStringLiteral("Word_Search"));
    formLayout()->addWidget(Panel_Pesquisa);
    resize(640, 420);
}

void PesquisaJanela::B_OKClick(QObject*)
{
    setModalResult(ui::mrOk);
}

void PesquisaJanela::B_CancelaClick(QObject*)
{
    setModalResult(ui::mrCancel);
}

void PesquisaJanela::poeGrade(dataaware::DataGrid* grid)
{
    formLayout()->addWidget(grid, 1);
}

bool PesquisaJanela::noPainelPesquisa(QWidget* control) const
{
    return control && (control == Panel_Pesquisa || Panel_Pesquisa->isAncestorOf(control));
}

// Key is cleared in the two cases handled here; another key, or Enter with the focus elsewhere,
// goes on unchanged.
void PesquisaJanela::enterPesquisa(QChar& Key, QWidget* grade, const std::function<void()>& pesquisa)
{
    if (Key != QChar(u'\r'))
        return;
    QWidget* ativo = ActiveControl();
    if (noPainelPesquisa(ativo)) {
        Key = QChar();
        pesquisa();
        // With the focus now in the grid, a second Enter takes the branch below and confirms the
        // row.
        grade->setFocus();
    } else if (ativo && (ativo == grade || grade->isAncestorOf(ativo))) {
        Key = QChar();
        B_OKClick(this);
    }
}

// ---- first generation ----------------------------------------------------------------

TF_PesquisaGlobal::TF_PesquisaGlobal(QWidget* parent) : PesquisaJanela(parent)
{
    setObjectName(QStringLiteral("F_PesquisaGlobal"));
    auto* linha = new QHBoxLayout(Panel_Pesquisa);
    Label1 = new QLabel(QStringLiteral("Modo de Pesquisa:"), Panel_Pesquisa);
    Label1->setObjectName(QStringLiteral("Label1"));
    RadioConteudo = new QRadioButton(QStringLiteral("Conteúdo"), Panel_Pesquisa);
    RadioConteudo->setObjectName(QStringLiteral("RadioConteudo"));
    RadioIniciado = new QRadioButton(QStringLiteral("Iniciado por"), Panel_Pesquisa);
    RadioIniciado->setObjectName(QStringLiteral("RadioIniciado"));
    RadioFinalizado = new QRadioButton(QStringLiteral("Finalizado por"), Panel_Pesquisa);
    RadioFinalizado->setObjectName(QStringLiteral("RadioFinalizado"));
    // Radio buttons with the same parent exclude one another, so one mode stays checked and
    // preparaParametro needs to test just two.
    RadioConteudo->setChecked(true);
    B_Pesquisa = new dataaware::TSpeedButton(QStringLiteral("B_Pesquisa"), QStringLiteral("&Pesquisar"), QString(),
                                             Panel_Pesquisa);
    linha->addWidget(Label1);
    linha->addWidget(RadioConteudo);
    linha->addWidget(RadioIniciado);
    linha->addWidget(RadioFinalizado);
    linha->addWidget(Word_Search, 1);
    linha->addWidget(B_Pesquisa);

    DBGrid1 = new dataaware::TDBGrid(this);
    DBGrid1->setObjectName(QStringLiteral("DBGrid1"));
    DBGrid1->SetDataSource(DataSource1);
    DBGrid1->SetReadOnly(true);
    DBGrid1->SetOptions(DBGrid1->Options() | dataaware::dgRowSelect);
    poeGrade(DBGrid1);

    // Generation 1 keeps its short cuts on the grid: F3 and Esc act while it has the focus.
    PopupMenu1 = new dataaware::TPopupMenu(QStringLiteral("PopupMenu1"), this);
    Pesquisar1 = PopupMenu1->add(
        new dataaware::TMenuItem(QStringLiteral("Pesquisar1"), QStringLiteral("&Pesquisar"), QKeySequence(Qt::Key_F3), this));
    Cancela1 = PopupMenu1->add(
        new dataaware::TMenuItem(QStringLiteral("Cancela1"), QStringLiteral("&Cancela"), QKeySequence(Qt::Key_Escape), this));
    SetControlPopupMenu(DBGrid1, PopupMenu1);

    B_Pesquisa->OnClick = [this](QObject* s) { B_PesquisaClick(s); };
    Pesquisar1->OnClick = [this](QObject* s) { B_PesquisaClick(s); };
    Cancela1->OnClick = [this](QObject* s) { B_CancelaClick(s); };
    DBGrid1->OnDblClick = [this](QObject* s) { B_OKClick(s); };
    DBGrid1->OnTitleClick = [this](dataaware::TColumn* c) { DBGrid1TitleClick(c); };
    OnShow = [this](QObject* s) { FormShow(s); };
    OnKeyPress = [this](QObject* s, QChar& k) { FormKeyPress(s, k); };
    SetKeyPreview(true);
}

QVariant TF_PesquisaGlobal::Open()
{
    // Closes Query on every way out, cancel and exceptions included.
    struct Fecha {
        db::Query* q;
        ~Fecha() { q->Close(); }
    } fecha{Query};
    // A cancel returns before Results is touched, so GetResults still answers for the row
    // confirmed earlier.
    if (ShowModal() != ui::mrOk)
        return {};
    QVariant resultado;
    std::vector<QVariant> valores;
    if (Query->Active() && !Query->IsEmpty()) {
        for (int i = 0; i < Query->FieldCount(); ++i)
            valores.push_back(Query->Fields()[i]->Value());
        // With three columns, ResultField 2 reads valores[1]; 0 or 4 leaves the answer Null while
        // Results still gets all three values.
        if (ResultField >= 1 && ResultField <= Query->FieldCount())
            resultado = valores[std::size_t(ResultField - 1)];
    }
    // An OK without rows stores an empty list here, which makes GetResults answer Null for any
    // Index.
    Results = std::move(valores);
    return resultado;
}

QVariant TF_PesquisaGlobal::GetResults(int Index) const
{
    if (Index < 1 || Index > int(Results.size()))
        return {};
    return Results[std::size_t(Index - 1)];
}

void TF_PesquisaGlobal::preparaParametro()
{
    // The word goes in as trimmed capitals: abc gives %ABC% for content, ABC% for a beginning and
    // %ABC for an ending. An empty box leaves the wildcards alone.
    const QString t = Word_Search->text().toUpper().trimmed();
    QString valor = '%' + t + '%';
    if (RadioIniciado->isChecked())
        valor = t + '%';
    else if (RadioFinalizado->isChecked())
        valor = '%' + t;
    Query->ParamByName(QStringLiteral("WordSearch"))->SetAsString(valor);
}

// Each showing starts with an empty box, but the radio buttons keep the mode chosen last time.
void TF_PesquisaGlobal::FormShow(QObject*)
{
    Pesquisar1->SetEnabled(WordSearch);
    Word_Search->clear();
    Panel_Pesquisa->setVisible(WordSearch);
    if (WordSearch) {
        Word_Search->setFocus();
        // Binds after the box was cleared and before the query opens; the statement must have the
        // parameter whenever WordSearch is true.
        preparaParametro();
    } else {
        DBGrid1->setFocus();
    }
    Query->Close();
    Query->Open();
}

void TF_PesquisaGlobal::B_PesquisaClick(QObject*)
{
    // Leaves before the binding, because a statement used without the search panel need not have
    // the parameter.
    if (!WordSearch)
        return;
    preparaParametro();
    Query->Close();
    Query->Open();
}

void TF_PesquisaGlobal::FormKeyPress(QObject*, QChar& Key)
{
    enterPesquisa(Key, DBGrid1, [this] { B_PesquisaClick(this); });
}

void TF_PesquisaGlobal::DBGrid1TitleClick(dataaware::TColumn* Column)
{
    OrdenaPesquisaPorColuna(DBGrid1, Column);
}

// Sorts by rewriting the statement's text through ordenaTextoPorCampo and running it again, with
// the bound values carried across. Without a grid, a column, a source or a query behind it,
// nothing happens.
void OrdenaPesquisaPorColuna(dataaware::DataGrid* Grid, dataaware::TColumn* Column)
{
    if (!Grid || !Column || !Grid->GetDataSource())
        return;
    auto* q = qobject_cast<db::Query*>(Grid->GetDataSource()->DataSet());
    if (!q)
        return;
    // The grid's column objects go when the query closes: take the name first.
    const QString campo = Column->FieldName();
    CursorEspera cursor;
    const QString anterior = q->SQL().Text();
    struct Valor {
        QString nome;
        db::FieldType tipo;
        QVariant valor;
    };
    // Values are copied rather than pointed to, so that they no longer depend on the Param objects
    // once the text changes.
    std::vector<Valor> parametros;
    for (int i = 0; i < q->ParamCount(); ++i) {
        const db::Param* p = q->Params()[i];
        parametros.push_back({p->Name(), p->DataType(), p->Value()});
    }
    // Matches by name and skips a parameter the present text lacks; it runs after each SetText,
    // for the sorted text and for the old one alike.
    auto restaura = [&] {
        for (const Valor& v : parametros)
            if (db::Param* p = q->Params().FindParam(v.nome)) {
                p->SetDataType(v.tipo);
                p->SetValue(v.valor);
            }
    };
    try {
        q->Close();
        q->SQL().SetText(ordenaTextoPorCampo(anterior, campo));
        restaura();
        q->Open();
    } catch (const std::exception&) {
        ui::MessageDlg(QStringLiteral("Erro no filtro!"), ui::mtError, {ui::mbOK});
        q->Close();
        // Undoes the sort in the same order: close, text, parameters, open. If this last Open also
        // throws, that error leaves the function and Abort is not reached.
        q->SQL().SetText(anterior);
        restaura();
        q->Open();
        ui::Abort();
    }
}

} // namespace talvo::framework
