/*
 * Runs a modal look-up over a statement supplied by the caller and turns the confirmed rows into a
 * list of texts. Open sets the mode flags, loads the query, builds the grid columns and then shows
 * the window. FormShow runs the first filtered search, and later ones also go through Pesquisa,
 * which rebuilds the statement before adding conditions. campoAtivo_ and multipla_ between them
 * drive the columns, the colours, the filter and the result, so Open sets them before it uses the
 * query. The parameters last for one Open and return to their defaults before it ends.
 */
#include "framework/C_PesquisaGlobal5Report.h"

#include "platform/db/UpdateSQL.h"
#include "platform/ui/Dialogs.h"
#include "platform/ui/Guard.h"

#include <QCheckBox>
#include <QComboBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLineEdit>

namespace talvo::framework {

// The constructor does not set this pointer; the code that creates the window assigns it, and the
// destructor clears it.
TF_PesquisaGlobal5Report* F_PesquisaGlobal5Report = nullptr;

namespace {

const QString kSel = QStringLiteral("SEL");

} // namespace

TF_PesquisaGlobal5Report::TF_PesquisaGlobal5Report(QWidget* parent)
    : PesquisaMarcadores(operadoresPesquisa5(), parent)
{
    setObjectName(QStringLiteral("F_PesquisaGlobal5Report"));
    B_Localiza = criaLocaliza([this](QObject* s) { B_LocalizaClick(s); });
    montaPainel(nullptr);

    pnlAtivo = new dataaware::TPanel(QStringLiteral("pnlAtivo"), this);
    auto* situacao = new QHBoxLayout(pnlAtivo);
    cbAtivos = new QCheckBox(QStringLiteral("Ativos"), pnlAtivo);
    cbAtivos->setObjectName(QStringLiteral("cbAtivos"));
    cbAtivos->setChecked(true);
    cbInativos = new QCheckBox(QStringLiteral("Inativos"), pnlAtivo);
    cbInativos->setObjectName(QStringLiteral("cbInativos"));
    situacao->addWidget(cbAtivos);
    situacao->addWidget(cbInativos);
    situacao->addStretch(1);
    formLayout()->addWidget(pnlAtivo);

    cxGrid1 = new dataaware::TcxGrid(this);
    cxGrid1->setObjectName(QStringLiteral("cxGrid1"));
    ligaGrade(cxGrid1);
    // No title sort here: it would drop the situation condition after the ORDER BY
    // marker and reopen the query, losing the user's ticks.
    cxGrid1->OnTitleClick = nullptr;

    pnlMultiplasSelecao = new dataaware::TPanel(QStringLiteral("pnlMultiplasSelecao"), this);
    auto* botoes = new QHBoxLayout(pnlMultiplasSelecao);
    auto botao = [&](const char* nome, const QString& dica) {
        auto* b = new dataaware::TSpeedButton(QString::fromLatin1(nome), dica, dica, pnlMultiplasSelecao);
        botoes->addWidget(b);
        return b;
    };
    btnSelecionarTodos = botao("btnSelecionarTodos", QStringLiteral("Selecionar Todos"));
    btnDesmarcarTodos = botao("btnDesmarcarTodos", QStringLiteral("Desmarcar Todos"));
    btnInverterSelecao = botao("btnInverterSelecao", QStringLiteral("Inverter Seleção"));
    botoes->addStretch(1);
    formLayout()->addWidget(pnlMultiplasSelecao);

    // Ticks stay in the query's cache: the update object holds no statements.
    UpdateSQL1 = new db::UpdateSQL(this);
    UpdateSQL1->setObjectName(QStringLiteral("UpdateSQL1"));
    Query->SetCachedUpdates(true);
    Query->SetUpdateObject(UpdateSQL1);

    // The rule runs later, while the grid is painted, and so reads the campoAtivo_ of the current
    // Open. The current row is tested first: an inactive row that is also current shows white on
    // blue, not red.
    cxGrid1->SetRowColorRule([this](const dataaware::GridRow& linha) {
        dataaware::RowColors cores;
        cores.foreground = Qt::black;
        if (linha.row() == cxGrid1->model().currentRow()) {
            cores.background = QColor(10, 36, 106);
            cores.foreground = Qt::white;
        } else if (!pnlAtivo->isHidden() && !campoAtivo_.isEmpty() && linha.text(campoAtivo_) != QLatin1String("1")) {
            cores.foreground = Qt::red;
        }
        return cores;
    });

    // clicked is emitted for the user's action but not for setChecked, so FormShow can reset both
    // boxes without starting extra searches.
    connect(cbAtivos, &QCheckBox::clicked, this, [this] { ui::guarded(this, [this] { B_LocalizaClick(cbAtivos); }); });
    connect(cbInativos, &QCheckBox::clicked, this, [this] { ui::guarded(this, [this] { B_LocalizaClick(cbInativos); }); });
    cxGrid1->OnDblClick = [this](QObject* s) { cxGrid1DblClick(s); };
    btnSelecionarTodos->OnClick = [this](QObject* s) { btnSelecionarTodosClick(s); };
    btnDesmarcarTodos->OnClick = [this](QObject* s) { btnDesmarcarTodosClick(s); };
    btnInverterSelecao->OnClick = [this](QObject* s) { btnInverterSelecaoClick(s); };
    OnShow = [this](QObject* s) { FormShow(s); };
    OnKeyPress = [this](QObject* s, QChar& k) { FormKeyPress(s, k); };
    LimparParametrosPesquisa();
}

TF_PesquisaGlobal5Report::~TF_PesquisaGlobal5Report()
{
    // Another instance may be the registered one, and destroying this one must not clear that
    // pointer.
    if (F_PesquisaGlobal5Report == this)
        F_PesquisaGlobal5Report = nullptr;
}

// Assigning a fresh struct restores every default at once (ResultField 1, DefaultField 2,
// DefaultOperator 3, single selection), so nothing from one Open leaks into the next.
void TF_PesquisaGlobal5Report::LimparParametrosPesquisa()
{
    parametrosPesquisa = TParametrosPesquisa();
}

// Wraps the caller's statement as derived table T, so conditions added later refer to its output
// column names whatever joins or aliases it uses inside. The text is rebuilt from scratch on each
// search, which brings back both marker lines and drops the conditions of the search before.
void TF_PesquisaGlobal5Report::MontarConsultaPesquisa()
{
    Query->Close();
    db::SqlLines& sql = Query->SQL();
    sql.BeginUpdate();
    sql.Clear();
    sql.Add(QStringLiteral("SELECT T.*  FROM ("));
    sql.Add(parametrosPesquisa.Sql);
    sql.Add(QStringLiteral(") T "));
    sql.Add(MarcadorWhere);
    sql.Add(MarcadorOrderBy);
    sql.EndUpdate();
    Query->Open();
}

void TF_PesquisaGlobal5Report::montaColunas()
{
    std::vector<dataaware::ColumnSpec> colunas;
    for (const auto& f : Query->Fields()) {
        const QString nome = f->FieldName().toUpper();
        // The situation column is left out of the grid only. It stays in the query, where the
        // colour rule and the filter need it and where a whole-row result still includes it.
        if (!campoAtivo_.isEmpty() && nome == campoAtivo_)
            continue;
        dataaware::ColumnSpec c;
        c.fieldName = f->FieldName();
        c.readOnly = true;
        // SEL is the one editable column. Its stored values "1" and "0" must match what marca
        // writes and what preencheLista tests.
        if (multipla_ && nome == kSel) {
            c.checkBox = true;
            c.valueChecked = QStringLiteral("1");
            c.valueUnchecked = QStringLiteral("0");
            c.readOnly = false;
            c.title = QStringLiteral(" ");
        }
        colunas.push_back(c);
    }
    cxGrid1->SetColumns(colunas);
    cxGrid1->SetReadOnly(!multipla_);
    // Only the editing bit changes and the other options are kept. Both directions are needed
    // because the same window can be opened first in one mode and then in the other.
    cxGrid1->SetOptions(multipla_ ? cxGrid1->Options() | dataaware::dgEditing
                                  : cxGrid1->Options() & ~unsigned(dataaware::dgEditing));
}

// The order matters: the flags come before the query and the columns, the query must be open
// before its fields can be listed, and the defaults are selected only once the column list is
// final.
std::unique_ptr<QStringList> TF_PesquisaGlobal5Report::Open()
{
    std::unique_ptr<QStringList> lista;
    try {
        multipla_ = parametrosPesquisa.utilizaMultiplasSelecao;
        pnlMultiplasSelecao->setVisible(multipla_);
        // This applies only when the caller gave no name: a statement containing ATIVO in any
        // letter case gets that as its situation column.
        if (parametrosPesquisa.nomeCampoAtivo.isEmpty()
            && parametrosPesquisa.Sql.toUpper().contains(QLatin1String("ATIVO")))
            parametrosPesquisa.nomeCampoAtivo = QStringLiteral("ATIVO");
        campoAtivo_ = parametrosPesquisa.nomeCampoAtivo.toUpper();
        pnlAtivo->setVisible(!campoAtivo_.isEmpty());

        MontarConsultaPesquisa();
        mostraPesquisa(true, B_Localiza);

        preencheColunas();
        montaColunas();
        // Goes backwards because removing an item shifts the ones after it. With SEL, NOME, ATIVO
        // it removes index 2, then index 0, and leaves NOME, which DefaultField then counts as 1.
        for (int i = ComboBox1->count() - 1; i >= 0; --i) {
            const QString nome = ComboBox1->itemText(i).toUpper();
            if ((!campoAtivo_.isEmpty() && nome == campoAtivo_) || (multipla_ && nome == kSel))
                ComboBox1->removeItem(i);
        }
        const int n = ComboBox1->count();
        // Counts the searchable columns, without SEL and the situation column. Four or more take
        // the width of their contents; up to three share the window's width. The mode is set
        // before resizing because stretched sections ignore explicit widths.
        if (n > 3) {
            cxGrid1->horizontalHeader()->setSectionResizeMode(QHeaderView::Interactive);
            cxGrid1->resizeColumnsToContents();
        } else {
            cxGrid1->horizontalHeader()->setSectionResizeMode(QHeaderView::Stretch);
        }
        selecionaPadroes(parametrosPesquisa.DefaultField.toInt(), parametrosPesquisa.DefaultOperator.toInt());
        Tag = 1;

        if (ShowModal() == ui::mrOk) {
            // Created before it is filled, so a confirmed window with nothing ticked gives an
            // empty list, which the caller can tell apart from the nullptr of a cancel.
            lista = std::make_unique<QStringList>();
            preencheLista(*lista);
        }
    } catch (const std::exception&) {
        // Failures outside the modal run end quietly: the caller gets what was gathered.
    }
    // Must follow preencheLista, which still reads ResultField and the open query.
    LimparParametrosPesquisa();
    try {
        // Drops the cached ticks before closing. The separate try keeps a failure here from
        // costing the caller the list already gathered.
        Query->CancelUpdates();
        Query->Close();
    } catch (const std::exception&) {
    }
    return lista;
}

// Single selection gives every field of the current row, in query order. Multiple selection gives
// one text per ticked row: with SEL, CODIGO, NOME, ResultField 1 and rows 10 and 12 ticked, the
// list is "10", "12".
void TF_PesquisaGlobal5Report::preencheLista(QStringList& lista)
{
    auto linhaInteira = [&] {
        for (const auto& f : Query->Fields())
            lista << f->AsString();
    };
    if (!Query->Active() || Query->IsEmpty())
        return;
    if (!multipla_) {
        linhaInteira();
        return;
    }
    Query->First();
    // When the search left a single row, the tick is not consulted and the whole row is returned,
    // SEL included, so the caller gets a different list shape than with several rows.
    if (Query->RecordCount() == 1) {
        linhaInteira();
        return;
    }
    db::Field* sel = Query->FieldByName(kSel);
    const int coluna = parametrosPesquisa.ResultField.toInt();
    while (!Query->Eof()) {
        if (sel->AsInteger() == 1) {
            // Checked only on a ticked row. The exception ends in Open's catch, and the caller
            // receives the list as it stands, here still empty.
            if (coluna < 0 || coluna >= Query->FieldCount())
                throw std::out_of_range("ResultField");
            lista << Query->Fields()[coluna]->AsString();
        }
        Query->Next();
    }
}

void TF_PesquisaGlobal5Report::Pesquisa()
{
    // isHidden reflects the panel's own setting made in Open, while isVisible would also be false
    // whenever the window itself is not on screen.
    if (!pnlAtivo->isHidden() && !cbAtivos->isChecked() && !cbInativos->isChecked()) {
        ui::MessageDlg(QStringLiteral("Informe uma das situações, \"Ativo\" ou \"Inativo\" !"), ui::mtInformation,
                       {ui::mbOK});
        return;
    }
    // Reopens without conditions first, so the new filter replaces the previous one instead of
    // adding to it.
    MontarConsultaPesquisa();
    QStringList situacao;
    // With ATIVO as the column and only the first box ticked, the line is " AND ATIVO = 1 ". A row
    // whose situation is null matches neither comparison and appears only when both boxes are
    // ticked.
    if (!pnlAtivo->isHidden()) {
        // Both ticked: every situation (the line stays empty).
        if (cbAtivos->isChecked() && !cbInativos->isChecked())
            situacao << QStringLiteral(" AND ") + campoAtivo_ + QStringLiteral(" = 1 ");
        else if (cbInativos->isChecked() && !cbAtivos->isChecked())
            situacao << QStringLiteral(" AND ") + campoAtivo_ + QStringLiteral(" = 0 ");
        else
            situacao << QString();
    }
    aplicaPesquisa(situacao);
}

void TF_PesquisaGlobal5Report::B_LocalizaClick(QObject*)
{
    // Worked out before the search because a refused one leaves the previous rows in the grid, and
    // confirmaUnico must not act on those.
    const bool recusada = !pnlAtivo->isHidden() && !cbAtivos->isChecked() && !cbInativos->isChecked();
    Pesquisa();
    if (!recusada)
        confirmaUnico();
}

// Runs on each show, so the window starts with active rows only, whatever was ticked the last
// time.
void TF_PesquisaGlobal5Report::FormShow(QObject*)
{
    Word_Search->setFocus();
    Word_Search->selectAll();
    cbInativos->setChecked(false);
    cbAtivos->setChecked(true);
    // The first search never confirms by itself.
    Pesquisa();
}

void TF_PesquisaGlobal5Report::FormKeyPress(QObject*, QChar& Key)
{
    enterPesquisa5(Key, [this] { B_LocalizaClick(this); });
}

void TF_PesquisaGlobal5Report::cxGrid1DblClick(QObject*)
{
    if (!Query->Active() || Query->IsEmpty())
        return;
    // Sets the tick rather than toggling it: preencheLista returns only ticked rows when there are
    // several, so the double-clicked row has to be marked. Rows ticked earlier are returned with
    // it.
    if (multipla_) {
        Query->Edit();
        Query->FieldByName(kSel)->SetAsInteger(1);
        Query->Post();
    }
    B_OKClick(this);
}

// Walks all the rows of the current search and posts each change to the cache. The field object is
// fetched once and follows the cursor from row to row.
void TF_PesquisaGlobal5Report::marca(Marca como)
{
    if (!Query->Active() || Query->IsEmpty())
        return;
    db::Field* sel = Query->FieldByName(kSel);
    const db::Bookmark volta = Query->GetBookmark();
    Query->DisableControls();
    // Re-enables the controls on every way out, including an exception from Edit or Post. Its
    // destructor runs after GotoBookmark, so the grid wakes up with the user's row already
    // restored.
    struct Religa {
        db::Query* q;
        ~Religa() { q->EnableControls(); }
    } religa{Query};
    Query->First();
    while (!Query->Eof()) {
        Query->Edit();
        switch (como) {
        case Marca::Todos:
            sel->SetAsInteger(1);
            break;
        case Marca::Nenhum:
            sel->SetAsInteger(0);
            break;
        case Marca::Inverte:
            // Any non-zero value counts as ticked and becomes 0; zero becomes 1.
            sel->SetAsInteger(sel->AsInteger() != 0 ? 0 : 1);
            break;
        }
        Query->Post();
        Query->Next();
    }
    Query->GotoBookmark(volta);
}

void TF_PesquisaGlobal5Report::btnSelecionarTodosClick(QObject*)
{
    marca(Marca::Todos);
}

void TF_PesquisaGlobal5Report::btnDesmarcarTodosClick(QObject*)
{
    marca(Marca::Nenhum);
}

void TF_PesquisaGlobal5Report::btnInverterSelecaoClick(QObject*)
{
    marca(Marca::Inverte);
}

} // namespace talvo::framework
