/*
 * Runs the titles window: it searches titles, shows them in a banded grid and hands the current
 * one to the editor F_Detalhe, and it also prints, exports, sorts, ticks and issues slips. Every
 * reading goes through Q_Titulo_Receber, whose BeforeOpen handler takes the search panel and the
 * sort order afresh, so most actions just close and reopen the query. Updates are cached, and
 * vSelecao tells the post handlers whether a post is a mere tick, to be kept in memory, or a real
 * change, to be checked and linked to its note. FormShow runs the first search. The destructor
 * links titles listed under key 33 to a note if one was given.
 */
#include "finance/receivables/titles/U_Titulo_Receber_Novo.h"

#include "finance/receivables/titles/ExportaTitulos.h"
#include "finance/receivables/titles/FaixasGrade.h"
#include "finance/receivables/titles/JanelasVizinhas.h"
#include "finance/receivables/titles/RegrasTitulo.h"
#include "finance/receivables/titles/RelatorioTituloReceber.h"
#include "finance/receivables/titles/U_Titulo_Receber_Novo_Detalhe.h"
#include "finance/receivables/titles/RegrasBoletoTitulo.h"
#include "finance/receivables/titles/U_Titulo_Receber_Inconsistencias.h"
#include "finance/receivables/titles/U_Titulo_Receber_Novo_Detalhe_Boleto.h"
#include "finance/receivables/slips/U_EdocImpressaoBoleto.h"
#include "finance/receivables/slips/U_Rel_DivergenciaHomologacao.h"
#include "frame/U_DataModule_Library.h"
#include "frame/U_RotinasBanco.h"
#include "framework/CursorEspera.h"
#include "framework/RelatorioDataSet.h"
#include "framework/U_Preview.h"
#include "platform/report/Report.h"
#include "platform/ui/Dialogs.h"
#include "platform/ui/Guard.h"

#include <QApplication>
#include <QButtonGroup>
#include <QFont>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QToolButton>
#include <QVBoxLayout>

namespace talvo::finance {

// Points to the titles window built last. The constructor sets it, and the destructor clears it if
// it still points to the window being destroyed.
TF_Titulo_Receber_Novo* F_Titulo_Receber_Novo = nullptr;

namespace {

const QColor fundoAlternado(241, 240, 237);

// Columns of the grid, band by band (the bands are drawn over the titles by FaixasGrade).
std::vector<dataaware::ColumnSpec> colunasGrade()
{
    // Columns made by this helper are read-only; the tick column below is set up by hand because
    // it is the one the user may change.
    auto c = [](const char* campo, const char* titulo) {
        dataaware::ColumnSpec s;
        s.fieldName = QString::fromLatin1(campo);
        s.title = QString::fromUtf8(titulo);
        s.readOnly = true;
        return s;
    };
    dataaware::ColumnSpec gerar;
    gerar.fieldName = QStringLiteral("check");
    gerar.title = QStringLiteral("Gerar");
    gerar.checkBox = true;
    gerar.valueChecked = QStringLiteral("1");
    gerar.valueUnchecked = QStringLiteral("0");
    // The order is part of the contract with the bands in the constructor, which name these
    // columns by position: 0-9, 10-12 ("Boleto"), 13-20 and 21-23 ("Ordem Venda"). A column added
    // in the middle shifts the bands after it. The heading "Gerado" is also looked up by text in
    // MostraBotoesInconsistencia.
    return {
        c("CODIGO_EMPRESA", "Empresa"),
        c("CHAVE", "Chave"),
        c("CODIGO_ESPECIE", "Esp."),
        c("NUMERO_TITULO", "Número"),
        c("CODIGO_CLIENTE", "Cliente"),
        c("DESCRICAO_TITULO", "Favorecido"),
        c("CIDADE_CLIENTE", "Cidade"),
        c("DATA_VENCIMENTO", "Vencimento"),
        c("CIFRA", "Moeda"),
        c("VALOR", "Valor"),
        gerar,
        c("GERADO", "Gerado"),
        c("DESCRICAO_ESPECIE_COBRANCA", "Espécie Cobrança"),
        c("VALOR_CANCELADO", "Valor Cancelado"),
        c("VALOR_RECEBIDO_GRID", "Valor Recebido"),
        c("VALOR_ATUALIZADO", "Valor Atualizado"),
        c("DATA_EMISSAO", "Emissão"),
        c("CODIGO_TIPO_BAIXA", "Tipo Baixa"),
        c("CODIGO_EMPENHO", "Empenho"),
        c("DATA_BAIXA", "Liquidacao"),
        c("SEQUENCIAL_BORDERO", "Borderô"),
        c("NUMERO_ORDEM_VENDA", "No. Ordem Venda"),
        c("NUMERO_REFERENCIA_FRIGORIFICO", "No. Referência Frigorífico"),
        c("NUMERO_REFERENCIA_CLIENTE", "No. Referência Cliente"),
    };
}

// The relation of a title to a note (and order): the row of (note, title) takes the
// order, or one is made. With `mantemExistente` an existing row is left as it is.
void relacionaTitulo(double nota, double titulo, double pedido, bool mantemExistente)
{
    // Update and insert go in one block. If the UPDATE found the row, the NOT EXISTS of the INSERT
    // is false and nothing is added; if it found none, the INSERT makes the row. Either way the
    // pair of note and title is not doubled.
    db::Query q;
    q.SetDatabase(&frame::Data_Base());
    QStringList bloco = {QStringLiteral("BEGIN")};
    if (!mantemExistente)
        bloco << QStringLiteral("  UPDATE TALVO_FIN.RELACIONAMENTO_TITULO_RECEBER SET SEQUENCIAL_PEDIDO = :PEDIDO")
              << QStringLiteral("   WHERE SEQUENCIAL_NOTA_SAIDA = :NOTA AND SEQUENCIAL_TITULO_RECEBER = :TITULO;");
    bloco << QStringLiteral("  INSERT INTO TALVO_FIN.RELACIONAMENTO_TITULO_RECEBER")
          << QStringLiteral("    (ID_RELACIONAMENTO_TITULO_RECEB, SEQUENCIAL_TITULO_RECEBER, SEQUENCIAL_NOTA_SAIDA, SEQUENCIAL_PEDIDO)")
          << QStringLiteral("  SELECT TALVO_FIN.SQ_RELACIONAMENTO_TITULO_RECEB.NEXTVAL, :TITULO, :NOTA, :PEDIDO FROM DUAL")
          << QStringLiteral("   WHERE NOT EXISTS (SELECT 1 FROM TALVO_FIN.RELACIONAMENTO_TITULO_RECEBER R")
          << QStringLiteral("                      WHERE R.SEQUENCIAL_NOTA_SAIDA = :NOTA AND R.SEQUENCIAL_TITULO_RECEBER = :TITULO);")
          << QStringLiteral("END;");
    q.SQL().setLines(bloco);
    q.ParamByName(QStringLiteral("NOTA"))->SetAsFloat(nota);
    q.ParamByName(QStringLiteral("TITULO"))->SetAsFloat(titulo);
    db::Param* p = q.ParamByName(QStringLiteral("PEDIDO"));
    // The type is set before the value because an order of 0 means none and is sent as null, and a
    // null value tells nothing about its type.
    p->SetDataType(db::ftFloat);
    if (pedido != 0)
        p->SetAsFloat(pedido);
    else
        p->Clear();
    q.ExecSQL();
}

} // namespace

// Builds the window from the data side outwards: queries and their handlers, search panel, grid,
// buttons and menu, then the signals, and last the editor, which receives this window with its
// title query already in place.
TF_Titulo_Receber_Novo::TF_Titulo_Receber_Novo(QWidget* parent) : framework::TF_EntryGrid2(parent)
{
    setObjectName(QStringLiteral("F_Titulo_Receber_Novo"));
    SetCaption(QStringLiteral("Títulos a Receber"));

    Q_Titulo_Receber = new db::Query(this);
    Q_Titulo_Receber->setObjectName(QStringLiteral("Q_Titulo_Receber"));
    Q_Titulo_Receber->SetDatabase(&frame::Data_Base());
    // With cached updates a post stays in memory until ApplyUpdates writes it. The ticks depend on
    // this: they are posted like any change and then dropped from the cache.
    Q_Titulo_Receber->SetCachedUpdates(true);
    // Years of titles: the grid shows the first ones while the rest is read as it scrolls.
    Q_Titulo_Receber->SetFetchOnDemand(true);
    Q_Titulo_Receber->SQL().setLines(TextoConsultaTitulos());
    Upd_Titulo_Receber = new db::UpdateSQL(this);
    Upd_Titulo_Receber->setObjectName(QStringLiteral("Upd_Titulo_Receber"));
    Upd_Titulo_Receber->InsertSQL().setLines(TextoInsereTitulo());
    Upd_Titulo_Receber->ModifySQL().setLines(TextoAlteraTitulo());
    Upd_Titulo_Receber->DeleteSQL().setLines(TextoExcluiTitulo());
    Q_Titulo_Receber->SetUpdateObject(Upd_Titulo_Receber);
    // These handlers run for every open, insert, edit and post of the query, including those
    // started by the editor, so the rules in them hold whichever window acts.
    Q_Titulo_Receber->BeforeOpen = [this](db::DataSet& d) { Q_Titulo_ReceberBeforeOpen(d); };
    Q_Titulo_Receber->AfterOpen = [this](db::DataSet& d) { Q_Titulo_ReceberAfterOpen(d); };
    Q_Titulo_Receber->AfterInsert = [this](db::DataSet& d) { Q_Titulo_ReceberAfterInsert(d); };
    Q_Titulo_Receber->AfterEdit = [this](db::DataSet& d) { Q_Titulo_ReceberAfterEdit(d); };
    Q_Titulo_Receber->BeforePost = [this](db::DataSet& d) { Q_Titulo_ReceberBeforePost(d); };
    Q_Titulo_Receber->AfterPost = [this](db::DataSet& d) { Q_Titulo_ReceberAfterPost(d); };
    DS_Titulo_Receber = new dataaware::DataSource(this);
    DS_Titulo_Receber->setObjectName(QStringLiteral("DS_Titulo_Receber"));
    DS_Titulo_Receber->SetDataSet(Q_Titulo_Receber);
    DS_Titulo_Receber->SetAutoEdit(false);
    // Comes after the statement is set, since the parameters it fills belong to that text.
    inicializaParametros();

    Q_Empresa = new db::Query(this);
    Q_Empresa->setObjectName(QStringLiteral("Q_Empresa"));
    Q_Empresa->SetDatabase(&frame::Data_Base());
    Q_Empresa->SQL().setLines(TextoEmpresas());
    DS_Empresa = new dataaware::DataSource(this);
    DS_Empresa->setObjectName(QStringLiteral("DS_Empresa"));
    DS_Empresa->SetDataSet(Q_Empresa);

    // Search panel.
    auto* painel = new QWidget(this);
    auto* grade = new QGridLayout(painel);
    grade->setContentsMargins(6, 4, 6, 2);
    ComboBox1 = new QComboBox(painel);
    ComboBox1->setObjectName(QStringLiteral("ComboBox1"));
    ComboBox1->addItems(CamposPesquisa());
    ComboBox2 = new QComboBox(painel);
    ComboBox2->setObjectName(QStringLiteral("ComboBox2"));
    Word_Search = new QLineEdit(painel);
    Word_Search->setObjectName(QStringLiteral("Word_Search"));
    edtDataInicial = new QDateEdit(painel);
    edtDataInicial->setObjectName(QStringLiteral("edtDataInicial"));
    edtDataFinal = new QDateEdit(painel);
    edtDataFinal->setObjectName(QStringLiteral("edtDataFinal"));
    for (QDateEdit* d : {edtDataInicial, edtDataFinal}) {
        d->setDisplayFormat(QStringLiteral("dd/MM/yyyy"));
        d->setCalendarPopup(true);
        // The two dates replace the search text when the period is the chosen field;
        // ComboBox1Change does the swap.
        d->setVisible(false);
    }
    auto* caixa = new QGroupBox(painel);
    auto* caixaLayout = new QHBoxLayout(caixa);
    caixaLayout->setContentsMargins(4, 0, 4, 0);
    rbMaiusculas = new QRadioButton(QStringLiteral("&Maiúsculas"), caixa);
    rbMaiusculas->setObjectName(QStringLiteral("rbMaiusculas"));
    rbMinusculas = new QRadioButton(QStringLiteral("Minúsc&ulas"), caixa);
    rbMinusculas->setObjectName(QStringLiteral("rbMinusculas"));
    rbIdentico = new QRadioButton(QStringLiteral("I&dêntico"), caixa);
    rbIdentico->setObjectName(QStringLiteral("rbIdentico"));
    rbMaiusculas->setChecked(true);
    // The options keep their whole text however narrow the window gets.
    for (QRadioButton* r : {rbMaiusculas, rbMinusculas, rbIdentico}) {
        r->setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Fixed);
        caixaLayout->addWidget(r);
    }
    B_Pesquisa = new dataaware::TSpeedButton(QStringLiteral("B_Pesquisa"), QStringLiteral("&Pesquisar"),
                                             QStringLiteral("Pesquisar (F9)"), painel);
    B_Pesquisa->setShortcut(QKeySequence(Qt::Key_F9));
    CheckBox1 = new QCheckBox(QStringLiteral("Abertos"), painel);
    CheckBox1->setObjectName(QStringLiteral("CheckBox1"));
    CheckBox1->setChecked(true);
    CheckBox2 = new QCheckBox(QStringLiteral("Liquidados"), painel);
    CheckBox2->setObjectName(QStringLiteral("CheckBox2"));
    CheckBox3 = new QCheckBox(QStringLiteral("Vencidos"), painel);
    CheckBox3->setObjectName(QStringLiteral("CheckBox3"));
    DBLookupComboBox1 = new dataaware::TDBLookupComboBox(painel);
    DBLookupComboBox1->setObjectName(QStringLiteral("DBLookupComboBox1"));
    DBLookupComboBox1->SetListSource(DS_Empresa);
    DBLookupComboBox1->SetKeyField(QStringLiteral("CODIGO_EMPRESA"));
    DBLookupComboBox1->SetListField(QStringLiteral("NOME"));
    DBLookupComboBox1->setMinimumWidth(260);
    ToggleSwitchFiltros = new QCheckBox(QStringLiteral("Opções de filtragem"), painel);
    ToggleSwitchFiltros->setObjectName(QStringLiteral("ToggleSwitchFiltros"));
    DBLookupComboBox1->setMaximumWidth(360);
    // On an 800-pixel screen the case options need their room: the search text
    // gives way first and grows with the window.
    ComboBox1->setMinimumWidth(150);
    Word_Search->setMinimumWidth(60);
    grade->addWidget(new QLabel(QStringLiteral("Empresa"), painel), 0, 0);
    auto* situacao = new QWidget(painel);
    auto* sl = new QHBoxLayout(situacao);
    sl->setContentsMargins(0, 0, 0, 0);
    sl->addWidget(DBLookupComboBox1, 1);
    sl->addSpacing(12);
    sl->addWidget(CheckBox1);
    sl->addWidget(CheckBox2);
    sl->addWidget(CheckBox3);
    sl->addStretch(1);
    sl->addWidget(ToggleSwitchFiltros);
    grade->addWidget(situacao, 0, 1);
    grade->addWidget(new QLabel(QStringLiteral("Pesquisar por"), painel), 1, 0);
    auto* pesquisa = new QWidget(painel);
    auto* pl = new QHBoxLayout(pesquisa);
    pl->setContentsMargins(0, 0, 0, 0);
    pl->addWidget(ComboBox1);
    pl->addWidget(ComboBox2);
    pl->addWidget(Word_Search, 1);
    pl->addWidget(edtDataInicial);
    pl->addWidget(edtDataFinal);
    pl->addWidget(caixa);
    pl->addWidget(B_Pesquisa);
    grade->addWidget(pesquisa, 1, 1);
    grade->setColumnStretch(1, 1);

    view_TituloReceber = new dataaware::TcxGrid(this);
    view_TituloReceber->setObjectName(QStringLiteral("view_TituloReceber"));
    view_TituloReceber->SetDataSource(DS_Titulo_Receber);
    view_TituloReceber->SetColumns(colunasGrade());
    view_TituloReceber->SetOptions(dataaware::dgTitles | dataaware::dgColumnResize | dataaware::dgMultiSelect
                                   | dataaware::dgAlwaysShowSelection);
    // The model is editable as a whole, but every column except "check" is marked read-only, so
    // the tick is what can be changed in the grid.
    view_TituloReceber->model().setEditable(true);
    view_TituloReceber->setFont(QFont(QStringLiteral("Tahoma"), 8));
    // The first rule that fits decides the colour. A selected row is white on dark blue; otherwise
    // a settled title is black whatever its due date, an unsettled one due before today is red,
    // and the rest are blue. A title due today is therefore still blue.
    view_TituloReceber->SetRowColorRule([](const dataaware::GridRow& r) {
        dataaware::RowColors c;
        if (r.selected()) {
            c.background = QColor(Qt::darkBlue);
            c.foreground = Qt::white;
            return c;
        }
        c.background = r.row() % 2 ? fundoAlternado : QColor(Qt::white);
        const QVariant baixa = r.value(QStringLiteral("DATA_BAIXA"));
        const QDate vencimento = r.value(QStringLiteral("DATA_VENCIMENTO")).toDateTime().date();
        if (!baixa.isNull())
            c.foreground = Qt::black;
        else if (vencimento.isValid() && vencimento < QDate::currentDate())
            c.foreground = Qt::red;
        else
            c.foreground = Qt::blue;
        return c;
    });

    b_exportar = new dataaware::TSpeedButton(QStringLiteral("b_exportar"), QStringLiteral("E&xportar"),
                                             QStringLiteral("Exporta os títulos para um arquivo CSV"), ToolBar1);
    b_reabertura = new dataaware::TSpeedButton(QStringLiteral("b_reabertura"), QStringLiteral("&Reabertura"),
                                               QStringLiteral("Reabre o título"), ToolBar1);
    b_reabertura->SetVisible(false);
    b_reabertura->SetEnabled(false);
    b_Boleto = new dataaware::TSpeedButton(QStringLiteral("b_Boleto"), QStringLiteral("&Boleto"),
                                           QStringLiteral("Gera os boletos dos títulos selecionados"), ToolBar1);
    ToolBar1->add(b_exportar);
    ToolBar1->add(b_reabertura);
    ToolBar1->add(b_Boleto);
    B_Print->SetEnabled(true);

    PopupMenu2 = new dataaware::TPopupMenu(QStringLiteral("PopupMenu2"), this);
    SelecionarTodos1 = PopupMenu2->add(
        new dataaware::TMenuItem(QStringLiteral("SelecionarTodos1"), QStringLiteral("Selecionar Todos"), QKeySequence(), this));
    DesmarcarTodos1 = PopupMenu2->add(
        new dataaware::TMenuItem(QStringLiteral("DesmarcarTodos1"), QStringLiteral("Desmarcar Todos"), QKeySequence(), this));
    InverterSelecao1 = PopupMenu2->add(
        new dataaware::TMenuItem(QStringLiteral("InverterSelecao1"), QStringLiteral("Inverter Seleção"), QKeySequence(), this));
    Exportar1 = PopupMenu2->add(
        new dataaware::TMenuItem(QStringLiteral("Exportar1"), QStringLiteral("Exportar"), QKeySequence(), this));
    SetControlPopupMenu(view_TituloReceber, PopupMenu2);

    auto* corpo = new QWidget(this);
    auto* coluna = new QVBoxLayout(corpo);
    coluna->setContentsMargins(4, 2, 4, 4);
    // The numbers are first and last positions in colunasGrade(). Band "Boleto", 10 to 12, covers
    // the tick, "Gerado" and "Espécie Cobrança".
    faixasTituloReceber = new FaixasGrade(view_TituloReceber,
                                          {{QString(), 0, 9},
                                           {QStringLiteral("Boleto"), 10, 12},
                                           {QString(), 13, 20},
                                           {QStringLiteral("Ordem Venda"), 21, 23}},
                                          corpo);
    coluna->addWidget(painel);
    coluna->addWidget(faixasTituloReceber);
    coluna->setSpacing(0);
    coluna->addWidget(view_TituloReceber, 1);
    formLayout()->addWidget(corpo, 1);

    // The entry handlers below pass MainTable to the editor, so it has to name the title query
    // before any of them runs.
    MainTable = Q_Titulo_Receber;
    cxGridBandTV = view_TituloReceber;
    B_Novo->OnClick = [this](QObject* s) { B_NovoClick(s); };
    B_Pesquisa->OnClick = [this](QObject* s) { B_PesquisaClick(s); };
    b_exportar->OnClick = [this](QObject* s) { b_exportarClick(s); };
    b_reabertura->OnClick = [this](QObject* s) { b_reaberturaClick(s); };
    b_Boleto->OnClick = [this](QObject* s) { b_BoletoClick(s); };
    // Widgets set on grid cells are lost when the model is reset, so the buttons are made again
    // for all rows. Rows fetched later while scrolling arrive as insertions, and there the work
    // starts at the first new row.
    connect(&view_TituloReceber->model(), &QAbstractItemModel::modelReset, this,
            [this] { ui::guarded([this] { MostraBotoesInconsistencia(); }); });
    connect(&view_TituloReceber->model(), &QAbstractItemModel::rowsInserted, this,
            [this](const QModelIndex&, int primeira) { ui::guarded([&] { MostraBotoesInconsistencia(primeira); }); });
    // Goes through the toolbar button's click, so menu and button share one path.
    Exportar1->OnClick = [this](QObject*) { b_exportar->Click(); };
    SelecionarTodos1->OnClick = [this](QObject*) { SelecionarTodosClick(); };
    DesmarcarTodos1->OnClick = [this](QObject*) { DesmarcarTodosClick(); };
    InverterSelecao1->OnClick = [this](QObject*) { InverterSelecaoClick(); };
    view_TituloReceber->OnDblClick = [this](QObject* s) { B_AlteraClick(s); };
    // Ctrl held during the click adds the column to the present order instead of replacing it.
    view_TituloReceber->OnTitleClick = [this](dataaware::TColumn* c) {
        view_TituloReceberTitleClick(c, QApplication::keyboardModifiers() & Qt::ControlModifier);
    };
    // This signal also comes when code changes the index, so FormShow's return to the first field
    // resets the search inputs too if another field was chosen.
    connect(ComboBox1, &QComboBox::currentIndexChanged, this, [this] { ui::guarded([this] { ComboBox1Change(); }); });
    connect(Word_Search, &QLineEdit::editingFinished, this, [this] { ui::guarded([this] { Word_SearchExit(); }); });
    // Qt sends clicked for the user's action and not for setChecked, so the box ticked by
    // CheckBoxClick does not call the handler again.
    for (QCheckBox* c : {CheckBox1, CheckBox2, CheckBox3})
        connect(c, &QCheckBox::clicked, this, [this, c] { ui::guarded([&] { CheckBoxClick(c); }); });
    DBLookupComboBox1->OnChange = [this](QObject*) { DBLookupComboBox1Change(); };

    // Creation.
    F_Titulo_Receber_Novo = this;
    // Keeps the statement as it was before any search. B_PesquisaClick puts it back each time, so
    // a search does not build on the text left by the one before.
    sql_anterior = Q_Titulo_Receber->SQL().Text();
    F_Detalhe = new TF_Titulo_Receber_Novo_Detalhe(this);
    Q_Empresa->Open();
    DBLookupComboBox1->SetKeyValue(0);
    // Needed once by hand: filling ComboBox1 selected its first item before the signal was
    // connected, so the operator list is still empty here.
    ComboBox1Change();
    // Empties the list of generated instalments, so that the linking in the destructor does not
    // pick up keys left from earlier work.
    frame::LimpaClausulaIn(33);
    resize(1100, 600);
}

// The order matters: cut the model's signals, close the query, link the listed titles, then delete
// the editor while this window's members still exist.
TF_Titulo_Receber_Novo::~TF_Titulo_Receber_Novo()
{
    // the grid's model is reset again while the children go: this window is no longer whole then
    disconnect(&view_TituloReceber->model(), nullptr, this, nullptr);
    Q_Titulo_Receber->Close();
    // A note key above 0 means the window was opened on behalf of a note. The call is guarded
    // because an exception leaving a destructor would end the program.
    if (vSeqNotaSaida > 0)
        ui::guarded([this] { RelacionaTitulosNota(); });
    delete F_Detalhe;
    // A newer window may have taken over the pointer, as ParcelasContrato builds one of its own;
    // clearing it without this test would lose that window.
    if (F_Titulo_Receber_Novo == this)
        F_Titulo_Receber_Novo = nullptr;
}

void TF_Titulo_Receber_Novo::GeraRelatorio(int GeraArquivo, const QDate& Data, double Chave)
{
    // The namespace prefix is needed: the bare name would find this method again and recurse
    // without end.
    finance::GeraRelatorio(GeraArquivo, Data, Chave);
}

void TF_Titulo_Receber_Novo::inicializaParametros()
{
    IniciaParametrosTitulos(*Q_Titulo_Receber);
}

// Puts the search inputs back to their start values, runs the first search and then lets the base
// class do its part. State left from a former showing, such as marks and sort order, is cleared
// before the search because the opening query reads it.
void TF_Titulo_Receber_Novo::FormShow(QObject* Sender)
{
    vSelecao = false;
    ordenacao_.clear();
    OrdenacaoCxGrid_.clear();
    ComboBox1->setCurrentIndex(0);
    // The period starts on the database server's day, not on the workstation's.
    const QDate hoje = frame::DataServidor().date();
    edtDataInicial->setDate(hoje);
    edtDataFinal->setDate(hoje);
    ToggleSwitchFiltros->setChecked(false);
    CALCULO_FATURAMENTO = frame::ValorConfiguracao(QStringLiteral("CALCULO_FATURAMENTO")).toString();
    // Also sets the parameters and opens the query, so the dataset is already open when the base
    // class's FormShow runs.
    B_PesquisaClick(Sender);
    TF_EntryGrid2::FormShow(Sender);

    ComboBox2->setCurrentIndex(0);
    consulta = false;
    plano_contas_unificado = frame::ValorConfiguracao(QStringLiteral("PLANO_CONTAS_UNIFICADO")).toInt();
    const auto colunas = view_TituloReceber->model().columnSpecs();
    // Changes the heading of the CODIGO_EMPENHO column to fit the unified chart of accounts
    // setting, and does so just when that column is among those shown. The specs are copied,
    // altered and set again as a whole, since SetColumns takes the complete list.
    for (int i = 0; i < view_TituloReceber->ColumnCount(); ++i)
        if (view_TituloReceber->model().shownColumn(i).fieldName == QLatin1String("CODIGO_EMPENHO")) {
            std::vector<dataaware::ColumnSpec> novas = colunas;
            for (auto& c : novas)
                if (c.fieldName == QLatin1String("CODIGO_EMPENHO"))
                    c.title = plano_contas_unificado != 0 ? QStringLiteral("Conta Contábil") : QStringLiteral("Empenho");
            view_TituloReceber->SetColumns(novas);
            break;
        }
    // showMaximized would also make a hidden window appear, so FormShow called on a window that is
    // not on screen leaves it hidden.
    if (isVisible())
        showMaximized();
}

// The instalment button is enabled for a new title; altering or reopening one switches it off, so
// each way into the editor sets it before the editor takes over.
void TF_Titulo_Receber_Novo::B_NovoClick(QObject*)
{
    F_Detalhe->b_parcela->SetEnabled(true);
    F_Detalhe->NovoRegistro(MainTable);
}

// The base class acts first. With the query closed or no row in it there is nothing to hand over,
// and the editor is not opened.
void TF_Titulo_Receber_Novo::B_AlteraClick(QObject* Sender)
{
    TF_EntryGrid2::B_AlteraClick(Sender);
    if (!MainTable->Active() || MainTable->IsEmpty())
        return;
    F_Detalhe->b_parcela->SetEnabled(false);
    F_Detalhe->AlteraRegistro(MainTable);
}

// Deletion is left to the editor, after the same test for an open query with a row in it.
void TF_Titulo_Receber_Novo::B_ExcluiClick(QObject* Sender)
{
    TF_EntryGrid2::B_ExcluiClick(Sender);
    if (!MainTable->Active() || MainTable->IsEmpty())
        return;
    F_Detalhe->ExcluiRegistro(MainTable);
}

// Fits the search inputs to the chosen field: text or dates, and the operators that field allows.
// The old text is cleared because it was typed for another field, and the operator goes back to
// the first of the new list.
void TF_Titulo_Receber_Novo::ComboBox1Change()
{
    const int campo = ComboBox1->currentIndex();
    Word_Search->clear();
    Word_Search->setVisible(campo != CampoPeriodo);
    edtDataInicial->setVisible(campo == CampoPeriodo);
    edtDataFinal->setVisible(campo == CampoPeriodo);
    ComboBox2->clear();
    ComboBox2->addItems(OperadoresCampo(campo));
    ComboBox2->setCurrentIndex(0);
    if (campo == CampoPeriodo) {
        const QDate hoje = frame::DataServidor().date();
        edtDataInicial->setDate(hoje);
        edtDataFinal->setDate(hoje);
    }
}

// For the "slip generated" field the typed text is brought to the form the search expects; other
// fields keep it as typed.
void TF_Titulo_Receber_Novo::Word_SearchExit()
{
    if (ComboBox1->currentIndex() == CampoBoletoGerado)
        Word_Search->setText(NormalizaSimNao(Word_Search->text()));
}

// Keeps at least one situation ticked, as with none no title could qualify. Unticking "Abertos" as
// the last one ticks "Liquidados"; unticking either of the other two as the last one ticks
// "Abertos".
void TF_Titulo_Receber_Novo::CheckBoxClick(QCheckBox* clicada)
{
    if (CheckBox1->isChecked() || CheckBox2->isChecked() || CheckBox3->isChecked())
        return;
    (clicada == CheckBox1 ? CheckBox2 : CheckBox1)->setChecked(true);
}

// Reopens at once for the chosen company. The situation letters stay those of the last search,
// while field, operator, text and dates are read from the panel by the BeforeOpen handler.
void TF_Titulo_Receber_Novo::DBLookupComboBox1Change()
{
    framework::CursorEspera espera;
    Q_Titulo_Receber->Close();
    Q_Titulo_Receber->ParamByName(QStringLiteral("EMPRESA"))->SetAsInteger(DBLookupComboBox1->KeyValue().toInt());
    Q_Titulo_Receber->Open();
}

// Starts a full search: restores the plain statement, sets the parameters on it and opens. The
// rest of the panel and the sort order are added by the BeforeOpen handler.
void TF_Titulo_Receber_Novo::B_PesquisaClick(QObject*)
{
    // F9 starts the search without moving the focus, so the search field may not have sent its
    // leave signal yet; its text is normalised here.
    if (!Word_Search->text().trimmed().isEmpty())
        Word_SearchExit();
    vSelecao = false;
    framework::CursorEspera espera;
    Q_Titulo_Receber->Close();
    Q_Titulo_Receber->SQL().SetText(sql_anterior);
    Q_Titulo_Receber->ParamByName(QStringLiteral("EMPRESA"))->SetAsInteger(DBLookupComboBox1->KeyValue().toInt());
    // Zero means no single title is asked for. ParcelasContrato sets a real key instead, which
    // BeforeOpen recognises by its not being 0.
    Q_Titulo_Receber->ParamByName(QStringLiteral("CHAVE"))->SetAsInteger(0);
    auto sn = [](QCheckBox* c) { return c->isChecked() ? QStringLiteral("S") : QStringLiteral("N"); };
    Q_Titulo_Receber->ParamByName(QStringLiteral("ABERTO"))->SetAsString(sn(CheckBox1));
    Q_Titulo_Receber->ParamByName(QStringLiteral("LIQUIDADO"))->SetAsString(sn(CheckBox2));
    Q_Titulo_Receber->ParamByName(QStringLiteral("VENCIDO"))->SetAsString(sn(CheckBox3));
    Q_Titulo_Receber->Open();
}

// Gathers everything the opening depends on into one record: server date, user and that user's
// restriction, search panel, and sort order. Since it runs on each open, a plain close and open is
// enough to apply a change in any of them.
void TF_Titulo_Receber_Novo::Q_Titulo_ReceberBeforeOpen(db::DataSet&)
{
    AberturaTitulos a;
    a.hoje = frame::DataServidor().date();
    a.usuario = frame::UsuarioBanco();
    a.restringeUsuario = RestringeTitulosUsuario(a.usuario);
    // When a single title is asked for by key, the operator is set back to "=". A field whose list
    // lacks that operator gives -1 and keeps its choice.
    if (Q_Titulo_Receber->ParamByName(QStringLiteral("CHAVE"))->AsFloat() != 0) {
        const int igual = ComboBox2->findText(QStringLiteral("="));
        if (igual >= 0)
            ComboBox2->setCurrentIndex(igual);
    }
    a.campo = ComboBox1->currentIndex();
    a.operador = ComboBox2->currentText();
    a.texto = Word_Search->text();
    // Upper case is what remains when neither of the other two options is chosen.
    a.caixa = rbMinusculas->isChecked() ? CaixaTexto::Minusculas
        : rbIdentico->isChecked()       ? CaixaTexto::Identico
                                        : CaixaTexto::Maiusculas;
    a.dataInicial = edtDataInicial->date();
    a.dataFinal = edtDataFinal->date();
    a.ordenacao = OrdenacaoCxGrid_;
    PreparaAberturaTitulos(*Q_Titulo_Receber, a);
}

// Gives the fields their number formats, widths and tick handler after an open. Each field is
// looked up with FindField and skipped if absent, so a statement without one of these columns
// still opens.
void TF_Titulo_Receber_Novo::Q_Titulo_ReceberAfterOpen(db::DataSet& d)
{
    for (const char* n : {"VALOR", "VALOR_CONVERTIDO", "VALOR_CANCELADO", "VALOR_RECEBIDO", "VALOR_LUCRO_PERDA",
                          "ABATIMENTO", "DESCONTO", "MULTA", "VALOR_ATUALIZADO", "VALOR_ABERTO", "VALOR_RECEBIDO_GRID",
                          "VALOR_TOTAL_CONVERTIDO", "VALOR_ATUALIZADO_DOLAR", "VALOR_ABERTO_DOLAR"})
        if (db::Field* f = d.FindField(QString::fromLatin1(n)))
            f->SetDisplayFormat(QStringLiteral(",0.00"));
    // Replaces the format the loop above has just given to VALOR. The part after the semicolon is
    // for negative amounts, which show "-R$ " before the number.
    if (db::Field* f = d.FindField(QStringLiteral("VALOR")))
        f->SetDisplayFormat(QStringLiteral(",0.00;-R$ ,0.00"));
    for (const char* n : {"MORA_DIARIA", "VALOR_FECHAMENTO_CAMBIO", "VALOR_CAMBIO", "COTACAO_HOJE"})
        if (db::Field* f = d.FindField(QString::fromLatin1(n)))
            f->SetDisplayFormat(QStringLiteral(",0.0000"));
    const std::pair<const char*, int> larguras[] = {
        {"CODIGO_EMPRESA", 4}, {"CHAVE", 5}, {"CODIGO_ESPECIE", 4}, {"NUMERO_TITULO", 9}, {"CODIGO_CLIENTE", 5},
        {"DESCRICAO_TITULO", 24}, {"CIDADE_CLIENTE", 12}, {"CIFRA", 4}, {"VALOR", 11}, {"check", 4}, {"GERADO", 5},
        {"DESCRICAO_ESPECIE_COBRANCA", 18}, {"VALOR_CANCELADO", 11}, {"VALOR_RECEBIDO_GRID", 11},
        {"VALOR_ATUALIZADO", 11}, {"CODIGO_TIPO_BAIXA", 4}, {"CODIGO_EMPENHO", 6}, {"SEQUENCIAL_BORDERO", 5}};
    for (const auto& [campo, largura] : larguras)
        if (db::Field* f = d.FindField(QString::fromLatin1(campo)))
            f->SetDisplayWidth(largura);
    // Tells the views that widths and formats have changed, so it comes after they are all set.
    d.notifyLayout();
    // A tick in the grid is a selection, never a change of the title.
    if (db::Field* marca = d.FindField(QStringLiteral("check")))
        marca->OnChange = [this](db::Field&) { vSelecao = true; };
}

// Fills the defaults of a new title from the company chosen in the panel and the workstation's
// date.
void TF_Titulo_Receber_Novo::Q_Titulo_ReceberAfterInsert(db::DataSet& d)
{
    DefaultsTitulo p;
    p.empresaEscolhida = DBLookupComboBox1->KeyValue().toInt();
    p.hoje = QDate::currentDate();
    DefaultsNovoTitulo(d, p);
    // Runs the editor's leave action for this field as if the user had left it, except when an
    // invoice window supplies the title or it belongs to a supplier advance.
    if (!Vizinhas().F_Nota_Faturada && !AdiantamentoFornecedorDetalhe)
        F_Detalhe->Paginas->DBEdit11Exit(*F_Detalhe);
}

void TF_Titulo_Receber_Novo::Q_Titulo_ReceberAfterEdit(db::DataSet& d)
{
    // Origins 2 to 5 cannot be chosen for a stored title; an invoiced one keeps its own.
    const bool academico = frame::ValorConfiguracao(QStringLiteral("UTILIZA_ACADEMICO")).toInt() == 1;
    // The radio buttons are taken in the order findChildren returns them, and that position serves
    // as the item index. Each access is checked against the count, so a shorter group is no error.
    const auto botoes = F_Detalhe->VuvoduDBRadioGroup1->findChildren<QRadioButton*>();
    for (int i = 2; i <= 5 && i < botoes.size(); ++i)
        botoes[i]->setEnabled(false);
    // An origin of "F" also locks items 0 and 1, and item 6 where the academic setting is on, but
    // just while the editor is on screen.
    if (F_Detalhe->isVisible() && d.FieldByName(QStringLiteral("ORIGEM"))->AsString() == QLatin1String("F")) {
        for (int i : {0, 1})
            if (i < botoes.size())
                botoes[i]->setEnabled(false);
        if (academico && botoes.size() > 6)
            botoes[6]->setEnabled(false);
    }
}

bool TF_Titulo_Receber_Novo::habilitarDataEmissao(const db::DataSet& DataSet) const
{
    // The prefix picks the free function of the same name; this method adds the configured number
    // of days for a separate title.
    return finance::habilitarDataEmissao(DataSet, DiasEmissaoTituloAvulso());
}

// Checks a title before it is posted: the general rules first, then the editor's checks of the
// current account.
void TF_Titulo_Receber_Novo::Q_Titulo_ReceberBeforePost(db::DataSet& d)
{
    // A tick is posted through the same dataset but changes nothing in the title, so none of the
    // title checks apply to it.
    if (vSelecao)
        return;
    // The rules get what they need in one record instead of reaching into windows. VerificaTitulo
    // may change it as well: the supplier advance and the issue date lock are read back
    // afterwards.
    ContextoRegras c;
    c.faturamentoDetalheExiste = Vizinhas().F_Faturamento_Nota_Saida;
    c.planoContasUnificado = F_Detalhe->plano_contas_unificado;
    c.telaAdiantamentoFornecedor = int(telaAdiantamentoFornecedor);
    c.idAdiantamentoFornecedor = id_adiantamento_fornecedor;
    c.hoje = QDate::currentDate();
    c.diasEmissao = DiasEmissaoTituloAvulso();
    const std::optional<Recusa> recusa = VerificaTitulo(d, c);
    // Taken back before the refusal is handled, so that the member agrees with the record even
    // when the title is refused.
    id_adiantamento_fornecedor = c.idAdiantamentoFornecedor;
    if (recusa)
        RecusaGravacao(*recusa);
    // The editor's own checks of the current account.
    F_Detalhe->Paginas->ValidaContaCorrente(*F_Detalhe);
    F_Detalhe->Panel8->setVisible(!d.FieldByName(QStringLiteral("SEQ_CONTA_CORRESPONDENTE"))->IsNull());
    if (c.travaDataEmissao) {
        F_Detalhe->DBDateEdit1->SetReadOnly(true);
    }
}

// Finishes a post. A tick is dropped from the cache and nothing more happens; a real change is
// linked to its invoice, separate note or transport document, the editor's remembered values are
// renewed, and last the due date is extended if needed.
void TF_Titulo_Receber_Novo::Q_Titulo_ReceberAfterPost(db::DataSet& d)
{
    // Clears vSelecao through its reference on every way out, early returns and exceptions
    // included. A mark left standing would make the next real post skip its checks and its links.
    struct Limpa {
        bool& v;
        ~Limpa() { v = false; }
    } limpa{vSelecao};
    if (vSelecao) {
        // The marks stay on screen only: nothing of them reaches the database.
        Q_Titulo_Receber->CommitUpdates();
        return;
    }
    // The advance belongs to the title just posted, so it is forgotten before another title is
    // entered.
    id_adiantamento_fornecedor = 0;
    const double titulo = d.FieldByName(QStringLiteral("CHAVE"))->AsFloat();
    // The title is written to the database before the relation, because the relation is inserted
    // by a separate statement that refers to the title's key. Here an existing row takes the
    // note's present order.
    if (Vizinhas().F_Nota_Faturada && !avulsa) {
        Q_Titulo_Receber->ApplyUpdates();
        Q_Titulo_Receber->CommitUpdates();
        const NotaCorrente n = Vizinhas().F_Nota_Faturada();
        relacionaTitulo(n.sequencial_nota_saida, titulo, n.sequencial_pedido, false);
    }
    // The separate note has no order, so 0 is passed and stored as null, and a relation that
    // already exists is left as it is.
    if (Vizinhas().F_Nota_Avulsa && avulsa) {
        Q_Titulo_Receber->ApplyUpdates();
        Q_Titulo_Receber->CommitUpdates();
        relacionaTitulo(Vizinhas().F_Nota_Avulsa().sequencial_nota_saida, titulo, 0, true);
    }
    // Same sequence for a transport document: write the title, then link it. The NOT EXISTS lets
    // the title be posted again without a second link.
    if (cte && id_cte > 0) {
        Q_Titulo_Receber->ApplyUpdates();
        Q_Titulo_Receber->CommitUpdates();
        db::Query q;
        q.SetDatabase(&frame::Data_Base());
        q.SQL().setLines({
            QStringLiteral("INSERT INTO TALVO_FIS.CTE_TITULO_RECEBER (ID_CTE_TITULO_RECEBER, SEQUENCIAL_TITULO_RECEBER, ID_CTE)"),
            QStringLiteral("SELECT TALVO_FIS.SQ_CTE_TITULO_RECEBER.NEXTVAL, :TITULO, :CTE FROM DUAL"),
            QStringLiteral(" WHERE NOT EXISTS (SELECT 1 FROM TALVO_FIS.CTE_TITULO_RECEBER C"),
            QStringLiteral("                    WHERE C.SEQUENCIAL_TITULO_RECEBER = :TITULO AND C.ID_CTE = :CTE)"),
        });
        q.ParamByName(QStringLiteral("TITULO"))->SetAsFloat(titulo);
        q.ParamByName(QStringLiteral("CTE"))->SetAsFloat(id_cte);
        q.ExecSQL();
    }
    // Where data is replicated, a title that has its company can no longer change it, so field and
    // button are locked after the first post.
    if (frame::ValorConfiguracao(QStringLiteral("UTILIZA_REPLICACAO_DADOS")).toInt() == 1
        && !d.FieldByName(QStringLiteral("CODIGO_EMPRESA"))->IsNull()) {
        F_Detalhe->DBEdit30->SetReadOnly(true);
        F_Detalhe->b_empresa->SetEnabled(false);
    }
    // Bank and account as now posted become the editor's reference for what the user changes next.
    F_Detalhe->old_banco = d.FieldByName(QStringLiteral("CODIGO_BANCO"))->AsFloat();
    F_Detalhe->old_conta = d.FieldByName(QStringLiteral("SEQUENCIAL_CONTA_CORRENTE"))->AsFloat();
    // Due-date extension: the day the company really collects.
    const QDateTime vencimento = d.FieldByName(QStringLiteral("DATA_VENCIMENTO"))->AsDateTime();
    if (!vencimento.isValid())
        return;
    db::Query q;
    q.SetDatabase(&frame::Data_Base());
    q.SQL().Add(QStringLiteral("SELECT TALVO_FIN.PKG_FINANCEIRO.VENCIMENTO_PRORROGADO(:EMPRESA, :VENCIMENTO) DATA FROM DUAL"));
    q.ParamByName(QStringLiteral("EMPRESA"))->SetValue(d.FieldByName(QStringLiteral("CODIGO_EMPRESA_LOCAL"))->Value());
    // The date goes to the database function as text in day/month/year order.
    q.ParamByName(QStringLiteral("VENCIMENTO"))->SetAsString(vencimento.date().toString(QStringLiteral("dd/MM/yyyy")));
    q.Open();
    const QDateTime prorrogado = q.Fields()[0]->AsDateTime();
    // Posting the new date runs this handler once more, which then asks for the extension of the
    // new date. The chain ends when the function returns the same day it was given, so a day that
    // needs no extension must come back unchanged.
    if (prorrogado.isValid() && prorrogado.date() != vencimento.date()) {
        // An edit is started just from the browsing state; a dataset already in edit or insert
        // takes the new date directly.
        if (d.State() == db::dsBrowse)
            d.Edit();
        d.FieldByName(QStringLiteral("DATA_VENCIMENTO"))->SetAsDateTime(prorrogado);
        d.Post();
    }
}

// Returns a reference to the stored function, so a caller can replace the action as well as run
// it. The default prints the report; the static is made on the first call.
std::function<void()>& ImprimeDivergenciaHomologacao()
{
    static std::function<void()> imprime = [] {
        TF_Rel_DivergenciaHomologacao relatorio;
        relatorio.Pr_ImprimeDivergenciaHomologacao();
    };
    return imprime;
}

// Counts the ticked titles that have no slip yet. The grid reads rows on demand, so the rest is
// fetched first; otherwise ticked rows below the loaded part would be missed.
int TF_Titulo_Receber_Novo::ContaBoletosNovos() const
{
    int n = 0;
    dataaware::DataSetModel& m = view_TituloReceber->model();
    m.fetchAll();
    for (int r = 0; r < m.rowCount(); ++r)
        if (m.value(r, QStringLiteral("check")).toString() == QLatin1String("1")
            && m.value(r, QStringLiteral("QTDE_BOLETOS")).toString() == QLatin1String("0"))
            ++n;
    return n;
}

void TF_Titulo_Receber_Novo::InsereInconsistencia(const QString& msg, double sequencial_titulo_receber)
{
    // The prefix reaches the free function, which takes the same two values in the opposite order.
    finance::InsereInconsistencia(sequencial_titulo_receber, msg);
}

void TF_Titulo_Receber_Novo::MostraInconsistencias(double sequencial_titulo_receber)
{
    // The window lives on the stack and is modal, so it is gone when this method returns.
    TF_Titulo_Receber_Inconsistencias janela(this, sequencial_titulo_receber);
    janela.ShowModal();
}

// Puts a button over the "Gerado" cell of each title that has no slip but has stored reasons why,
// from row `desde` to the last loaded one.
void TF_Titulo_Receber_Novo::MostraBotoesInconsistencia(int desde)
{
    const dataaware::DataSetModel& m = view_TituloReceber->model();
    // The column is found by its heading text, so renaming "Gerado" in colunasGrade() would stop
    // the buttons from appearing.
    int coluna = -1;
    for (int c = 0; c < m.columnCount(); ++c)
        if (m.headerData(c, Qt::Horizontal, Qt::DisplayRole).toString() == QLatin1String("Gerado"))
            coluna = c;
    if (coluna < 0)
        return;
    for (int r = desde; r < m.rowCount(); ++r) {
        const bool mostra = m.value(r, QStringLiteral("GERADO")).toString() == QStringLiteral("Não")
            && m.value(r, QStringLiteral("QTDE_INCONSISTENCIAS")).toInt() > 0;
        const QModelIndex i = m.index(r, coluna);
        // Also clears a button left from before, since a row may have changed since the last pass.
        if (!mostra) {
            view_TituloReceber->setIndexWidget(i, nullptr);
            continue;
        }
        auto* b = new QToolButton;
        b->setObjectName(QStringLiteral("btnInconsistencia"));
        b->setText(QStringLiteral("Não ..."));
        b->setToolTip(QStringLiteral("Visualizar as inconsistências"));
        // The key is captured rather than the row number, because rows move when the grid is
        // sorted or read again. The click then finds the title by key and makes it current before
        // showing the reasons.
        const double chave = m.value(r, QStringLiteral("CHAVE")).toDouble();
        connect(b, &QToolButton::clicked, this, [this, chave] {
            ui::guarded([this, chave] {
                Q_Titulo_Receber->Locate(QStringLiteral("CHAVE"), chave);
                MostraInconsistencias(chave);
            });
        });
        // The view takes ownership of the widget, which is why the button is created without a
        // parent and not deleted here.
        view_TituloReceber->setIndexWidget(i, b);
    }
}

// Issues slips for the ticked titles in two stages: those without a slip go together through the
// editor's new slip button, then those that already have slips are handled one by one. With title
// A having 0 slips and title B having 2, both ticked, BoletosNovos is 1, A goes through the first
// stage and B through the loop.
void TF_Titulo_Receber_Novo::b_BoletoClick(QObject*)
{
    const int n = ContaTitulosSelecionados();
    if (n < 1) {
        ui::MessageDlg(QStringLiteral("Nenhum título foi selecionado."), ui::mtWarning, {ui::mbOK});
        return;
    }
    if (ui::MessageDlg(ConfirmacaoGeracaoBoletos(n), ui::mtConfirmation, {ui::mbYes, ui::mbNo}) != ui::mrYes)
        return;
    db::Query& lista = *Q_Titulo_Receber;
    TF_Titulo_Receber_Novo_Detalhe& editor = *F_Detalhe;
    // The loop below moves the current row for every title; without this the grid and the bound
    // fields would follow each step.
    lista.DisableControls();
    // The list comes back fresh however the run ends.
    struct Fim {
        TF_Titulo_Receber_Novo* t;
        // Runs on a normal end and when an exception leaves the method. The list is reopened
        // before the controls are enabled, so they see the fresh rows; the ticks, which exist in
        // memory alone, go with the old ones.
        ~Fim()
        {
            t->F_Detalhe->ImpressaoBoletoPelaTelaTituloReceber = false;
            t->Q_Titulo_Receber->Close();
            t->Q_Titulo_Receber->Open();
            t->Q_Titulo_Receber->EnableControls();
        }
    } fim{this};
    BoletosNovos = ContaBoletosNovos();
    // Cleared before the run: one flag decides which print window the loop uses, the other whether
    // the divergence report is printed at the end.
    editor.vMostrouTelaImpressaoBoleto = false;
    editor.vErroHomologacao = false;
    if (BoletosNovos > 0) {
        editor.ImpressaoBoletoPelaTelaTituloReceber = true;
        editor.FormShow(&editor);
        // Cleared once more after the editor's FormShow, so that what counts is raised by the
        // issue that starts on the next line.
        editor.vErroHomologacao = false;
        editor.btnNovoBoleto->Click();
        editor.ImpressaoBoletoPelaTelaTituloReceber = false;
        // The editor's slip window is not kept between runs. The pointer is set to null with the
        // delete, so nothing can use the old one.
        delete editor.F_Titulo_Receber_Novo_Detalhe_Boleto;
        editor.F_Titulo_Receber_Novo_Detalhe_Boleto = nullptr;
    }
    // The rows as the grid shows them, in its order.
    QList<double> chaves;
    // The keys are copied out first because the loop moves the dataset, and the order wanted is
    // the one on screen. fetchAll brings in the rows that have not been scrolled to.
    dataaware::DataSetModel& m = view_TituloReceber->model();
    m.fetchAll();
    for (int r = 0; r < m.rowCount(); ++r)
        chaves << m.value(r, QStringLiteral("CHAVE")).toDouble();
    lista.First();
    for (const double chave : std::as_const(chaves)) {
        editor.ImpressaoBoletoPelaTelaTituloReceber = true;
        try {
            // Passes over a title that can no longer be found, is not ticked or shows no slips;
            // the last kind belongs to the first stage.
            if (!lista.Locate(QStringLiteral("CHAVE"), chave)
                || lista.FieldByName(QStringLiteral("check"))->AsString() != QLatin1String("1")
                || lista.FieldByName(QStringLiteral("QTDE_BOLETOS"))->AsString() == QLatin1String("0"))
                continue;
            // The reasons from the title's last run are removed before it is tried again, so what
            // remains afterwards comes from this run.
            db::Query apaga;
            apaga.SetDatabase(&frame::Data_Base());
            apaga.SQL().setLines({"DELETE FROM TALVO_FIN.TITULO_RECEB_INCONSISTENCIA WHERE SEQUENCIAL_TITULO_RECEBER = :SEQUENCIAL"});
            apaga.ParamByName(QStringLiteral("SEQUENCIAL"))->SetAsFloat(chave);
            apaga.ExecSQL();
            // An empty answer means the title may go on. Any other text is the reason, which is
            // stored for the title while the run continues with the next one.
            const QString recusa = RecusaLinhaLote(lista.FieldByName(QStringLiteral("TIPO_COBRANCA"))->AsString(),
                                                   !lista.FieldByName(QStringLiteral("DATA_BAIXA"))->IsNull());
            if (!recusa.isEmpty()) {
                InsereInconsistencia(recusa, chave);
                continue;
            }
            // The slip window is shown once for the run. After it has been shown the flag is set,
            // and the titles that follow are printed directly with the choice held in
            // ImprimeVisualiza, where "V" asks for a view.
            if (editor.vMostrouTelaImpressaoBoleto) {
                TF_eDocImpressaoBoleto janela(this);
                janela.ImpressaoBoletoPelaTelaTituloReceber = true;
                janela.Empresa = lista.FieldByName(QStringLiteral("CODIGO_EMPRESA"))->AsFloat();
                AcoesBoleto().imprimeBoletoGerado(janela, chave, ImprimeVisualiza == QLatin1String("V"));
            } else {
                TF_Titulo_Receber_Novo_Detalhe_Boleto janela(this);
                janela.ImpressaoBoletoPelaTelaTituloReceber = true;
                janela.setSequencialTitulo(chave);
                janela.HabilitaDesabilitaComponentes(BoletosNovos > 0);
                janela.ShowModal();
                editor.vMostrouTelaImpressaoBoleto = true;
            }
        } catch (const ui::SilentAbort&) {
        } catch (const std::exception& e) {
            // A failure becomes a stored reason of this one title, so it does not stop the others.
            // The handler above it lets a silent abort pass without storing anything.
            InsereInconsistencia(QString::fromUtf8(e.what()), chave);
        }
    }
    // Printed once after all titles, however many raised the flag.
    if (editor.vErroHomologacao)
        ImprimeDivergenciaHomologacao()();
}

// Counts the ticks whether or not the titles have slips. All rows are fetched first, so ticks
// below the part on screen count too.
int TF_Titulo_Receber_Novo::ContaTitulosSelecionados() const
{
    int n = 0;
    dataaware::DataSetModel& m = view_TituloReceber->model();
    m.fetchAll();
    for (int r = 0; r < m.rowCount(); ++r)
        if (m.value(r, QStringLiteral("check")).toString() == QLatin1String("1"))
            ++n;
    return n;
}

// Sets, clears or inverts the tick of every title of the list. A mode of 1 or 0 is the value to
// write; a negative mode turns each row's own value round, so 0 becomes 1 and 1 becomes 0.
void TF_Titulo_Receber_Novo::marcaTodos(int modo)
{
    if (!Q_Titulo_Receber->Active())
        return;
    vSelecao = true;
    Q_Titulo_Receber->DisableControls();
    // Brings back the row that was current and enables the controls even if the walk fails. A
    // bookmark that no longer holds is ignored.
    struct Volta {
        db::Query* q;
        db::Bookmark b;
        ~Volta()
        {
            if (q->BookmarkValid(b))
                q->GotoBookmark(b);
            q->EnableControls();
        }
    } volta{Q_Titulo_Receber, Q_Titulo_Receber->GetBookmark()};
    // Going on to Eof reads the whole list, so titles not yet shown are marked as well.
    for (Q_Titulo_Receber->First(); !Q_Titulo_Receber->Eof(); Q_Titulo_Receber->Next()) {
        db::Field* f = Q_Titulo_Receber->FieldByName(QStringLiteral("check"));
        const int novo = modo >= 0 ? modo : (f->AsInteger() == 0 ? 1 : 0);
        // Has to be set again for each row, because the AfterPost handler clears it after every
        // post. Without it the second row would be treated as a changed title, with checks and
        // links.
        vSelecao = true;
        Q_Titulo_Receber->Edit();
        f->SetAsInteger(novo);
        Q_Titulo_Receber->Post();
    }
}

void TF_Titulo_Receber_Novo::SelecionarTodosClick()
{
    marcaTodos(1);
}

void TF_Titulo_Receber_Novo::DesmarcarTodosClick()
{
    marcaTodos(0);
}

void TF_Titulo_Receber_Novo::InverterSelecaoClick()
{
    marcaTodos(-1);
}

// Works out the new sort order from a click on a heading. With VALOR ascending, a plain click on
// it gives VALOR descending, and another turns it back. A Ctrl click on DATA_VENCIMENTO appends
// that column, and a Ctrl click on VALOR then turns it round in its place.
void TF_Titulo_Receber_Novo::view_TituloReceberTitleClick(dataaware::TColumn* Column, bool acrescenta)
{
    // The tick exists in the grid's memory and not as a sortable value of the title, so its
    // heading does nothing.
    if (!Column || Column->FieldName() == QLatin1String("check"))
        return;
    const QString campo = Column->FieldName();
    auto atual = std::find_if(ordenacao_.begin(), ordenacao_.end(), [&](const auto& c) { return c.first == campo; });
    // A plain click starts from an empty list, which drops the other columns; Ctrl starts from a
    // copy of the present order.
    std::vector<std::pair<QString, bool>> nova = acrescenta ? ordenacao_ : std::vector<std::pair<QString, bool>>{};
    if (atual != ordenacao_.end()) {
        const bool desc = !atual->second;
        if (acrescenta) {
            for (auto& c : nova)
                if (c.first == campo)
                    c.second = desc;
        } else {
            nova.push_back({campo, desc});
        }
    } else {
        nova.push_back({campo, false});
    }
    cxcampoGrid = campo;
    OrdenacaoAlterada(nova);
}

// Turns the list of columns into the text the opening query uses and reads the titles again in
// that order.
void TF_Titulo_Receber_Novo::OrdenacaoAlterada(const std::vector<std::pair<QString, bool>>& colunas)
{
    ordenacao_ = colunas;
    // With no column sorted the order keeps what it was.
    if (!colunas.empty()) {
        // VALOR descending followed by DATA_VENCIMENTO ascending gives "VALOR DESC
        // ,DATA_VENCIMENTO ASC". The first column clicked stays the leading one.
        QStringList partes;
        for (const auto& [campo, desc] : colunas)
            partes << campo + (desc ? QStringLiteral(" DESC ") : QStringLiteral(" ASC"));
        OrdenacaoCxGrid_ = partes.join(u',');
    }
    // Tells B_PrintClick that a sort order is in force.
    fg_OrdenacaoGrid = !OrdenacaoCxGrid_.isEmpty();
    framework::CursorEspera espera;
    // The statement needs no change here: the BeforeOpen handler hands over OrdenacaoCxGrid_.
    Q_Titulo_Receber->Close();
    Q_Titulo_Receber->Open();
}

// Writes the listed titles to a CSV file. Cancelling the dialog ends it without a word; a blank
// name or an empty list ends it with a message, before anything is written.
void TF_Titulo_Receber_Novo::b_exportarClick(QObject*)
{
    ui::FileDialog dialogo(ui::FileRequest::Open, this);
    dialogo.setFilter(QStringLiteral("Arquivo CSV|*.csv"));
    if (!dialogo.Execute())
        return;
    if (dialogo.FileName().trimmed().isEmpty()) {
        ui::ShowMessage(QStringLiteral("ATENÇÃO: Escolha um arquivo de saída válido !"));
        return;
    }
    if (!Q_Titulo_Receber->Active() || Q_Titulo_Receber->IsEmpty()) {
        ui::ShowMessage(QStringLiteral("Não há dados para serem gerados !"));
        return;
    }
    {
        // The wait cursor lasts for this inner block, so it is gone before the closing message
        // appears.
        framework::CursorEspera espera;
        GravaCsvTitulos(dialogo.FileName() + QStringLiteral(".csv"), *Q_Titulo_Receber);
    }
    ui::ShowMessage(QStringLiteral("Arquivo gerado !"));
}

// Builds the layout alone, without data. The bands and fields refer to a source named "Titulos",
// which the caller must attach under exactly that name before running the report.
std::unique_ptr<report::Report> TF_Titulo_Receber_Novo::MontaRelatorio()
{
    using namespace report;
    auto r = std::make_unique<Report>();
    r->name = QStringLiteral("ppRelatorio");
    r->title = QStringLiteral("Listagem de Títulos a Receber");
    r->page.setPaper(QStringLiteral("A4"));
    r->body.dataSourceName = QStringLiteral("Titulos");
    Band& titulo = r->body.addBand(BandKind::PageHeader, QStringLiteral("ppHeaderBand1"), 24);
    auto texto = [](Band& b, const QString& nome, const QString& t, double x, double y, double w, bool negrito = false) {
        auto& l = b.add<Label>(nome, QRectF(x, y, w, 5));
        l.text = t;
        l.font.setBold(negrito);
        return &l;
    };
    // Prints the state of the situation boxes in the heading, so the paper shows which titles were
    // asked for. It reads the boxes as they are now, which may differ from the last search.
    auto marca = [](QCheckBox* c) { return (c->isChecked() ? QStringLiteral("[X] ") : QStringLiteral("[ ] ")) + c->text(); };
    texto(titulo, QStringLiteral("lblTitulo"), QStringLiteral("Listagem de Títulos a Receber"), 0, 0, 190, true);
    texto(titulo, QStringLiteral("lblAbertos"), marca(CheckBox1), 0, 7, 30);
    texto(titulo, QStringLiteral("lblLiquidados"), marca(CheckBox2), 32, 7, 30);
    texto(titulo, QStringLiteral("lblVencidos"), marca(CheckBox3), 64, 7, 30);
    texto(titulo, QStringLiteral("lblEmpresa"), QStringLiteral("Empresa: ") + DBLookupComboBox1->currentText(), 100, 7, 90);
    // One line here yields the heading, the detail field and, if `valor` is set, the total. Each x
    // is the former x plus its width (138 + 18 = 156, 156 + 18 = 174), so widening a column means
    // moving those to its right.
    const struct {
        const char* titulo;
        const char* campo;
        double x, w;
        bool valor;
    } colunas[] = {
        {"Emp.", "CODIGO_EMPRESA", 0, 10, false},       {"Chave", "CHAVE", 10, 12, false},
        {"Esp.", "CODIGO_ESPECIE", 22, 10, false},      {"Número", "NUMERO_TITULO", 32, 18, false},
        {"Favorecido", "DESCRICAO_TITULO", 50, 52, false}, {"Emissão", "DATA_EMISSAO", 102, 18, false},
        {"Vencimento", "DATA_VENCIMENTO", 120, 18, false}, {"Vr. Original", "VALOR", 138, 18, true},
        {"Vr. Atualizado", "VALOR_ATUALIZADO", 156, 18, true}, {"Vr. Recebido", "VALOR_RECEBIDO_GRID", 174, 18, true},
    };
    Band& detalhe = r->body.addBand(BandKind::Detail, QStringLiteral("ppDetailBand1"), 5);
    Band& resumo = r->body.addBand(BandKind::Summary, QStringLiteral("ppSummaryBand1"), 8);
    texto(resumo, QStringLiteral("lblTotal"), QStringLiteral("Total"), 102, 1, 30, true);
    for (const auto& c : colunas) {
        const QString campo = QString::fromLatin1(c.campo);
        auto* cab = texto(titulo, QStringLiteral("lbl") + campo, QString::fromUtf8(c.titulo), c.x, 17, c.w, true);
        auto& t = detalhe.add<DBText>(QStringLiteral("db") + campo, QRectF(c.x, 0, c.w, 5));
        t.dataSource = QStringLiteral("Titulos");
        t.field = campo;
        // Amounts are aligned right with their headings and get a sum in the summary band at the
        // same position, so the total stands under its column.
        if (c.valor) {
            cab->align = HAlign::Right;
            t.align = HAlign::Right;
            t.displayFormat = QStringLiteral("##,##0.00");
            auto& soma = resumo.add<Calc>(QStringLiteral("soma") + campo, QRectF(c.x, 1, c.w, 5));
            soma.dataSource = QStringLiteral("Titulos");
            soma.field = campo;
            soma.function = CalcFunction::Sum;
            soma.displayFormat = QStringLiteral("##,##0.00");
        } else if (c.campo[0] == 'D' && c.campo[1] == 'A') {
            // Reached for fields whose names begin with "DA", which here means DATA_EMISSAO and
            // DATA_VENCIMENTO. The second letter keeps DESCRICAO_TITULO out.
            t.displayFormat = QStringLiteral("dd/mm/yyyy");
        }
    }
    Band& rodape = r->body.addBand(BandKind::PageFooter, QStringLiteral("ppFooterBand1"), 8);
    texto(rodape, QStringLiteral("lblSistema"), QStringLiteral("TALVO - Sistemas Corporativos"), 0, 1, 60);
    texto(rodape, QStringLiteral("lblEmissao"), QStringLiteral("Emissão:"), 62, 1, 14);
    auto& quando = rodape.add<SystemData>(QStringLiteral("sdDataHora"), QRectF(76, 1, 40, 5));
    quando.system = SystemKind::DateTime;
    quando.displayFormat = QStringLiteral("mm/dd/yyyy h:nn:ss");
    auto& pagina = rodape.add<SystemData>(QStringLiteral("sdPagina"), QRectF(118, 1, 30, 5));
    pagina.system = SystemKind::PageOfCount;
    texto(rodape, QStringLiteral("lblUsuario"), frame::UsuarioBanco().trimmed(), 150, 1, 40);
    return r;
}

// Prints from the same dataset the grid shows, so the report follows the current search and order.
void TF_Titulo_Receber_Novo::B_PrintClick(QObject*)
{
    // With a sort order in force the query is read again first, so that the report starts from
    // freshly ordered rows.
    if (fg_OrdenacaoGrid) {
        Q_Titulo_Receber->Close();
        Q_Titulo_Receber->Open();
    }
    std::unique_ptr<report::Report> relatorio = MontaRelatorio();
    // The report keeps a pointer to this adapter, so it has to live until the preview below has
    // ended.
    framework::RelatorioDataSet dados(Q_Titulo_Receber);
    relatorio->setDataSource(QStringLiteral("Titulos"), &dados);
    // The report walks the dataset, and the grid must not follow it. The small struct below
    // enables the controls again when the preview closes or fails.
    Q_Titulo_Receber->DisableControls();
    struct Volta {
        db::Query* q;
        ~Volta() { q->EnableControls(); }
    } volta{Q_Titulo_Receber};
    framework::TF_Preview preview(this);
    preview.Execute(*relatorio);
}

// Makes a new title out of a settled one and opens it in the editor. Amounts, dates and party are
// copied, while settlement date and received value are not in the list, so they are not taken over
// from the old title.
void TF_Titulo_Receber_Novo::b_reaberturaClick(QObject*)
{
    db::Query& q = *Q_Titulo_Receber;
    const char* copiados[] = {"NUMERO_TITULO", "CODIGO_CLIENTE", "CODIGO_EMPENHO", "DATA_VENCIMENTO",
                              "DATA_VENCIMENTO_ORIGINAL", "VALOR", "MULTA", "MORA_DIARIA", "DESCONTO", "DATA_DESCONTO",
                              "ABATIMENTO", "DESPESAS", "NUMERO_TITULO_BANCO", "CODIGO_EMPRESA_LOCAL",
                              "CODIGO_REPRESENTANTE", "COMISSAO", "PRAZO_RESPONSABILIDADE", "CODIGO_ESPECIE",
                              "DESCRICAO_ESPECIE_TITULO"};
    // The values are read before Insert, because after it the fields belong to the new, blank row.
    // The old key is kept for the same reason.
    QVariantMap valores;
    for (const char* c : copiados)
        valores[QString::fromLatin1(c)] = q.FieldByName(QString::fromLatin1(c))->Value();
    const QVariant anterior = q.FieldByName(QStringLiteral("CHAVE"))->Value();
    // Insert runs the AfterInsert handler, which fills the defaults. The copying comes after it,
    // so the old title's values win.
    q.Insert();
    for (auto it = valores.cbegin(); it != valores.cend(); ++it)
        q.FieldByName(it.key())->SetValue(it.value());
    // Must follow the loop, which has just written the old number unchanged. Title 1234 is
    // reopened as 1234-1.
    q.FieldByName(QStringLiteral("NUMERO_TITULO"))->SetAsString(valores.value(QStringLiteral("NUMERO_TITULO")).toString()
                                                                 + QStringLiteral("-1"));
    // Links the new title to the one it came from.
    q.FieldByName(QStringLiteral("SEQUENCIAL_TITULO_ANTERIOR"))->SetValue(anterior);
    const QDateTime hoje(QDate::currentDate(), QTime(0, 0));
    q.FieldByName(QStringLiteral("DATA_REABERTURA"))->SetAsDateTime(hoje);
    q.FieldByName(QStringLiteral("DATA_EMISSAO"))->SetAsDateTime(hoje);
    q.FieldByName(QStringLiteral("ORIGEM"))->SetAsString(QStringLiteral("D"));
    q.FieldByName(QStringLiteral("USUARIO_REABERTURA"))->SetAsInteger(frame::CodigoUsuarioBanco());
    // The company is the current one, not that of the old title, which is why it is missing from
    // the copied fields.
    q.FieldByName(QStringLiteral("CODIGO_EMPRESA"))->SetValue(frame::EmpresaAtual());
    F_Detalhe->b_parcela->SetEnabled(false);
    // The dataset is already inserting at this point, so the editor takes over the new row and not
    // a stored one.
    F_Detalhe->AlteraRegistro(MainTable);
}

// Links every title listed under key 33 to the note, in one block on the server. For each one the
// UPDATE sets the order on an existing relation and the INSERT adds a relation where there is
// none, so running it twice adds nothing. The EXISTS passes over listed keys for which no title
// was stored.
void TF_Titulo_Receber_Novo::RelacionaTitulosNota()
{
    db::Query q;
    q.SetDatabase(&frame::Data_Base());
    q.SQL().setLines({
        QStringLiteral("BEGIN"),
        QStringLiteral("  FOR R IN (SELECT C.NUMERO FROM TALVO.CLAUSULA_IN C WHERE C.CHAVE = 33"),
        QStringLiteral("               AND EXISTS (SELECT 1 FROM TALVO_FIN.TITULO_RECEBER T"),
        QStringLiteral("                            WHERE T.SEQUENCIAL_TITULO_RECEBER = C.NUMERO)) LOOP"),
        QStringLiteral("    UPDATE TALVO_FIN.RELACIONAMENTO_TITULO_RECEBER SET SEQUENCIAL_PEDIDO = :PEDIDO"),
        QStringLiteral("     WHERE SEQUENCIAL_NOTA_SAIDA = :NOTA AND SEQUENCIAL_TITULO_RECEBER = R.NUMERO;"),
        QStringLiteral("    INSERT INTO TALVO_FIN.RELACIONAMENTO_TITULO_RECEBER"),
        QStringLiteral("      (ID_RELACIONAMENTO_TITULO_RECEB, SEQUENCIAL_TITULO_RECEBER, SEQUENCIAL_NOTA_SAIDA, SEQUENCIAL_PEDIDO)"),
        QStringLiteral("    SELECT TALVO_FIN.SQ_RELACIONAMENTO_TITULO_RECEB.NEXTVAL, R.NUMERO, :NOTA, :PEDIDO FROM DUAL"),
        QStringLiteral("     WHERE NOT EXISTS (SELECT 1 FROM TALVO_FIN.RELACIONAMENTO_TITULO_RECEBER X"),
        QStringLiteral("                        WHERE X.SEQUENCIAL_NOTA_SAIDA = :NOTA AND X.SEQUENCIAL_TITULO_RECEBER = R.NUMERO);"),
        QStringLiteral("  END LOOP;"),
        QStringLiteral("END;"),
    });
    q.ParamByName(QStringLiteral("NOTA"))->SetAsFloat(vSeqNotaSaida);
    // Typed by hand because an order of 0 is sent as null, as in relacionaTitulo.
    db::Param* p = q.ParamByName(QStringLiteral("PEDIDO"));
    p->SetDataType(db::ftFloat);
    if (vSeqPedido != 0)
        p->SetAsFloat(vSeqPedido);
    else
        p->Clear();
    q.ExecSQL();
}

} // namespace talvo::finance
