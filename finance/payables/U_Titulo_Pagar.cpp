/*
 * Runs the payable titles screen: a filtered grid over one cached query, the toolbar actions on
 * its rows, and the rules that query applies when a title is inserted, edited, posted or deleted.
 * A search restores the saved SQL text, sets the parameters and opens the query; its before-open
 * handler then switches the marked blocks of the text on to match. The title editor works on the
 * same query, so its changes pass through the handlers here, and those handlers in turn adjust the
 * editor's controls. The company filter is read from the cursor of the company query, which must
 * move together with the combo box.
 */
#include "finance/payables/U_Titulo_Pagar.h"

#include "finance/payables/DetalheApoio.h"
#include "finance/payables/ReciboPagarSql.h"
#include "finance/payables/TituloPagarRegras.h"
#include "finance/payables/TituloPagarSql.h"
#include "finance/payables/U_Titulo_Pagar_DataPagamento.h"
#include "finance/payables/U_Titulo_Pagar_Detalhe.h"
#include "finance/payables/U_Titulo_Pagar_Relatorio.h"
#include "frame/U_DataModule_Library.h"
#include "frame/U_RotinasBanco.h"
#include "framework/CursorEspera.h"
#include "framework/U_Preview.h"
#include "platform/format/DateTime.h"
#include "platform/format/Numbers.h"
#include "platform/ui/Dialogs.h"
#include "platform/ui/Guard.h"

#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QVBoxLayout>

#include <memory>

namespace talvo::finance::payables {

namespace {

// One column of a row found by its key, without an extra condition.
QVariant buscaCampo(const QString& tabela, const QString& coluna, const QString& campoChave, const QVariant& chave)
{
    return frame::BuscaCampoTabela(tabela, coluna, campoChave, QString(), chave);
}

// The query gets an owner, a name, the shared connection and its text, but is not opened: the
// caller still has to set the parameters. One created with the form as owner goes away with the
// form.
db::Query* novaConsulta(QObject* dono, const char* nome, const QStringList& sql)
{
    auto* q = new db::Query(dono);
    q->setObjectName(QString::fromLatin1(nome));
    q->SetDatabase(&frame::Data_Base());
    q->SQL().setLines(sql);
    return q;
}

using apoio::valorConsulta;

// Null and 0 both mean "no contract" to the caller in the before-post rules, so neither may count
// as a filled key.
bool nuloOuZero(const db::Field* f)
{
    return f->IsNull() || f->AsFloat() == 0;
}

// Callers put no return after this call. They rely on ui::Abort to leave the handler, which is
// also what stops the post; if it came back, the rules below would go on with a value just
// refused.
void erro(const QString& texto)
{
    ui::MessageDlg(texto, ui::mtError, {ui::mbOK});
    ui::Abort();
}

// Same contract as erro, with the information icon. It serves refusals that come from a business
// limit, such as the due date limit and the deletion rules, and it ends in the same abort.
void informa(const QString& texto)
{
    ui::MessageDlg(texto, ui::mtInformation, {ui::mbOK});
    ui::Abort();
}

// Field names that get two decimals whenever the query opens. The loop that reads this list looks
// names up with FindField, so a name the select does not return is skipped without failing.
const char* const kMoedaFormato[] = {
    "VALOR",          "VALOR_TITULO",           "VALOR_PAGO",     "VALOR_LIQUIDO", "DESPESAS",
    "ABATIMENTO",     "DESCONTO",               "MULTA",          "MORA_DIARIA",   "JUROS_MULTA",
    "JUROS_MORA",     "DESCONTO_DIARIO",        "VALOR_JUROS",    "VALOR_CARTEIRA", "TAXA_BOLETO",
    "VALOR_ATUALIZADO", "VALOR_ATUALIZADO_DOLAR", "VALOR_TOTAL",  "VALOR_LIQUIDO_DOLAR",
};

} // namespace

// The order matters in a few places. The queries exist before the handlers and the grid that use
// them, the controls are filled before their signals are connected, and the base SQL text is saved
// before a search can rewrite it.
TF_Titulo_Pagar::TF_Titulo_Pagar(QWidget* parent) : framework::TF_EntryGrid2(parent)
{
    setObjectName(QStringLiteral("F_Titulo_Pagar"));
    SetCaption(QStringLiteral("Título a Pagar"));

    // The second half of the union adds code 0, "<Todas>", which the search reads as "no company
    // filter". In Oracle the '09' mask keeps a leading blank for the sign, so company 5 is shown
    // as "( 05) " followed by its name.
    Q_Empresa = novaConsulta(this, "Q_Empresa",
                             {QStringLiteral("SELECT /*PRG #4043*/ EMPRESA.CODIGO_EMPRESA,"),
                              QStringLiteral("       '(' || TO_CHAR(EMPRESA.CODIGO_EMPRESA, '09') || ') ' || "
                                             "EMPRESA.RAZAO_SOCIAL RAZAO_SOCIAL"),
                              QStringLiteral("  FROM TALVO_FIS.EMPRESA EMPRESA"),
                              QStringLiteral(" WHERE TALVO.PERMISSAO_EMPRESA(EMPRESA.CODIGO_EMPRESA) = 1"),
                              QStringLiteral("UNION"),
                              QStringLiteral("SELECT 0 CODIGO_EMPRESA, '<Todas>' RAZAO_SOCIAL FROM DUAL"),
                              QStringLiteral(" ORDER BY 2")});
    Q_TituloPagar = novaConsulta(this, "Q_TituloPagar", sqlTituloPagar());
    // Posted changes stay in the query's cache until they are applied, and UpdateSQL1 below
    // supplies the statements that write them to the table.
    Q_TituloPagar->SetCachedUpdates(true);
    // Years of titles: the grid shows the first ones while the rest is read as it scrolls.
    Q_TituloPagar->SetFetchOnDemand(true);
    // The parameters' types, as designed: a parameter no search has set yet is null.
    for (const char* nome : {"HOJE", "DATA_EMISSAO", "DATA_VENCIMENTO", "DATA_BAIXA"})
        Q_TituloPagar->ParamByName(QString::fromLatin1(nome))->SetDataType(db::ftDateTime);
    // Company and key are floats in which 0 means "not filtering by this"; the before-open handler
    // tests both against 0 before it turns their blocks on.
    for (const char* nome : {"EMPRESA", "CHAVE", "VALOR"})
        Q_TituloPagar->ParamByName(QString::fromLatin1(nome))->SetDataType(db::ftFloat);
    Q_TituloPagar->ParamByName(QStringLiteral("RETORNO_PAGFOR"))->SetDataType(db::ftInteger);
    for (const char* nome : {"USUARIO", "ABERTO", "LIQUIDADO", "VENCIDO", "NUMERO_TITULO", "CODIGO_ESPECIE",
                             "NUMERO_TITULO_BANCO", "FAVORECIDO", "NOME_FANTASIA", "NUMERO_ORDEM_VENDA",
                             "NUMERO_REFERENCIA_FRIGORIFICO", "NUMERO_REFERENCIA_CLIENTE", "CODIGO_FORNECEDOR"})
        Q_TituloPagar->ParamByName(QString::fromLatin1(nome))->SetDataType(db::ftString);
    // The select's rows also carry descriptions, such as the supplier's and the company's names,
    // so the insert, update and delete of a title are given as statements of their own. A new
    // field that must be saved has to be added to these as well as to the select.
    UpdateSQL1 = new db::UpdateSQL(this);
    UpdateSQL1->setObjectName(QStringLiteral("UpdateSQL1"));
    UpdateSQL1->InsertSQL().setLines(sqlInsereTituloPagar());
    UpdateSQL1->ModifySQL().setLines(sqlAlteraTituloPagar());
    UpdateSQL1->DeleteSQL().setLines(sqlExcluiTituloPagar());
    Q_TituloPagar->SetUpdateObject(UpdateSQL1);
    DS_TituloPagar = new dataaware::DataSource(this);
    DS_TituloPagar->setObjectName(QStringLiteral("DS_TituloPagar"));
    DS_TituloPagar->SetDataSet(Q_TituloPagar);
    // Mind the sense of this value: a nonzero ALTERA_TITULO_PAGAR lets a title that already has an
    // approval or a visto be edited. Zero, or no row for the company, leaves such a title
    // read-only.
    Q_BloqueiaAlteracaoTitulo = novaConsulta(
        this, "Q_BloqueiaAlteracaoTitulo",
        {QStringLiteral("SELECT /*PRG #4043*/ ALTERA_TITULO_PAGAR FROM TALVO_FIN.PARAMETROS"),
         QStringLiteral(" WHERE CODIGO_EMPRESA = :CODIGO_EMPRESA")});
    // The answer is whether a row comes back, not what it holds. The before-post rules run it
    // twice, for the title's company and for its place of collection.
    Q_ValidaEmpresa = novaConsulta(this, "Q_ValidaEmpresa",
                                   {QStringLiteral("SELECT /*PRG #4043*/ CODIGO_EMPRESA FROM TALVO.EMPRESAS_PERMITIDAS"),
                                    QStringLiteral(" WHERE CODIGO_EMPRESA = :CODIGO_EMPRESA")});
    // The total of the numeric complements recorded on the title's occurrences, which the
    // before-post rule copies to ABATIMENTO. NVL turns "no occurrence" into 0, so a title without
    // them gets 0 and not null.
    Q_Ocorrencias = novaConsulta(
        this, "Q_Ocorrencias",
        {QStringLiteral("SELECT /*PRG #4043*/ NVL(SUM(TO_NUMBER(H.COMPLEMENTO)), 0) VALOR"),
         QStringLiteral("  FROM TALVO_FIN.HISTORICO_OCORRENCIA H, TALVO_FIN.OCORRENCIA_PAGAR O"),
         QStringLiteral(" WHERE H.SEQUENCIAL_TITULO_PAGAR = :SEQUENCIAL_TITULO_PAGAR"),
         QStringLiteral("   AND O.ID_OCORRENCIA_PAGAR = H.ID_OCORRENCIA_PAGAR"),
         QStringLiteral("   AND O.TIPO_COMPLEMENTO = 'N' AND O.CAMPO_MODIFICACAO = 'A'"),
         QStringLiteral("   AND O.TIPO_MODIFICACAO = 'A' AND O.ATUALIZA_TITULO = 1")});

    // The handlers belong to the query and not to a button, so they also run for inserts, edits,
    // posts and deletes started by the editor, which holds this same query as its MainTable.
    Q_TituloPagar->BeforeOpen = [this](db::DataSet& d) { Q_TituloPagarBeforeOpen(d); };
    Q_TituloPagar->AfterOpen = [this](db::DataSet& d) { Q_TituloPagarAfterOpen(d); };
    Q_TituloPagar->AfterInsert = [this](db::DataSet& d) { Q_TituloPagarAfterInsert(d); };
    Q_TituloPagar->BeforePost = [this](db::DataSet& d) { Q_TituloPagarBeforePost(d); };
    Q_TituloPagar->AfterPost = [this](db::DataSet& d) { Q_TituloPagarAfterPost(d); };
    Q_TituloPagar->AfterEdit = [this](db::DataSet& d) { Q_TituloPagarAfterEdit(d); };
    Q_TituloPagar->AfterScroll = [this](db::DataSet& d) { Q_TituloPagarAfterScroll(d); };
    Q_TituloPagar->BeforeDelete = [this](db::DataSet& d) { Q_TituloPagarBeforeDelete(d); };

    // Filters: company, word search, status.
    auto* filtros = new QWidget(this);
    auto* linha = new QHBoxLayout(filtros);
    linha->setContentsMargins(6, 4, 6, 2);
    auto* caixaEmpresa = new QGroupBox(QStringLiteral("E&mpresa"), filtros);
    auto* le = new QVBoxLayout(caixaEmpresa);
    Combo_Empresa = new QComboBox(caixaEmpresa);
    Combo_Empresa->setObjectName(QStringLiteral("Combo_Empresa"));
    Combo_Empresa->setMinimumWidth(260);
    le->addWidget(Combo_Empresa);
    le->addStretch();
    linha->addWidget(caixaEmpresa);

    auto* caixaPesquisa = new QGroupBox(filtros);
    auto* grade = new QGridLayout(caixaPesquisa);
    ComboBox1 = new QComboBox(caixaPesquisa);
    ComboBox1->setObjectName(QStringLiteral("ComboBox1"));
    // The position of an item is its meaning. ComboBox1's index goes to operadoresCampo,
    // blocoCampo and parametroCampo, and the before-open handler treats 1 and 9 as numbers and 6
    // to 8 as dates. Adding a field in the middle, or sorting the list, would send the text to the
    // wrong parameter; a new field belongs at the end, with those functions extended.
    ComboBox1->addItems({QStringLiteral("Numero_Titulo"), QStringLiteral("Sequencial_Titulo_Pagar"),
                         QStringLiteral("Codigo_Especie"), QStringLiteral("Numero_Titulo_Banco"),
                         QStringLiteral("Favorecido"), QStringLiteral("Nome_Fantasia_Fornecedor"),
                         QStringLiteral("Data_Emissao"), QStringLiteral("Data_Vencimento"), QStringLiteral("Data_Baixa"),
                         QStringLiteral("Valor"), QStringLiteral("Código Fornecedor"), QStringLiteral("No. Ordem Venda"),
                         QStringLiteral("No. Referência Frigorifico"), QStringLiteral("No. Referência Cliente")});
    ComboBox2 = new QComboBox(caixaPesquisa);
    ComboBox2->setObjectName(QStringLiteral("ComboBox2"));
    // Filled by hand for field 0, because the signal that refills the operators when the field
    // changes is connected further down.
    ComboBox2->addItems(operadoresCampo(0));
    Word_Search = new QLineEdit(caixaPesquisa);
    Word_Search->setObjectName(QStringLiteral("Word_Search"));
    B_Pesquisa = new dataaware::TSpeedButton(QStringLiteral("B_Pesquisa"), QStringLiteral("&Pesquisar"),
                                             QStringLiteral("Pesquisar (F9)"), caixaPesquisa);
    // The three radio buttons share a parent, so Qt keeps one of them checked at a time. The
    // search tests the first two and takes the third as the remaining case.
    RadioMaiuscula = new QRadioButton(QStringLiteral("&Maiúsculas"), caixaPesquisa);
    RadioMaiuscula->setObjectName(QStringLiteral("RadioMaiuscula"));
    RadioMaiuscula->setChecked(true);
    RadioMinuscula = new QRadioButton(QStringLiteral("Mi&núsculas"), caixaPesquisa);
    RadioMinuscula->setObjectName(QStringLiteral("RadioMinuscula"));
    RadioIdentico = new QRadioButton(QStringLiteral("&Idêntico"), caixaPesquisa);
    RadioIdentico->setObjectName(QStringLiteral("RadioIdentico"));
    // The buddy makes the label's underlined letter move the focus to the control it names.
    auto rotulo = [&](const QString& texto, QWidget* dono) {
        auto* l = new QLabel(texto, caixaPesquisa);
        l->setBuddy(dono);
        return l;
    };
    grade->addWidget(rotulo(QStringLiteral("&Campo"), ComboBox1), 0, 0);
    grade->addWidget(rotulo(QStringLiteral("&Operador"), ComboBox2), 0, 1);
    grade->addWidget(rotulo(QStringLiteral("Co&nteúdo"), Word_Search), 0, 2);
    grade->addWidget(ComboBox1, 1, 0);
    grade->addWidget(ComboBox2, 1, 1);
    grade->addWidget(Word_Search, 1, 2);
    grade->addWidget(B_Pesquisa, 1, 3);
    auto* caixas = new QHBoxLayout;
    caixas->addWidget(RadioMaiuscula);
    caixas->addWidget(RadioMinuscula);
    caixas->addWidget(RadioIdentico);
    caixas->addStretch();
    grade->addLayout(caixas, 2, 0, 1, 4);
    grade->setColumnStretch(2, 1);
    linha->addWidget(caixaPesquisa, 1);

    auto* caixaSituacao = new QGroupBox(QStringLiteral("Situação"), filtros);
    auto* ls = new QGridLayout(caixaSituacao);
    auto marca = [&](const char* nome, const QString& texto, bool marcada) {
        auto* c = new QCheckBox(texto, caixaSituacao);
        c->setObjectName(QString::fromLatin1(nome));
        c->setChecked(marcada);
        return c;
    };
    // The first search therefore lists open titles: ABERTO is "S" and the other two flags are "N".
    // The show handler resets the combo boxes but not these ticks or the search text, so they can
    // carry over to the next showing.
    CheckBox1 = marca("CheckBox1", QStringLiteral("Abertos"), true);
    CheckBox2 = marca("CheckBox2", QStringLiteral("Liquidados"), false);
    CheckBox3 = marca("CheckBox3", QStringLiteral("Vencidos"), false);
    CheckBox4 = marca("CheckBox4", QStringLiteral("PagFor"), false);
    ls->addWidget(CheckBox1, 0, 0);
    ls->addWidget(CheckBox2, 0, 1);
    ls->addWidget(CheckBox3, 1, 0);
    ls->addWidget(CheckBox4, 1, 1);
    linha->addWidget(caixaSituacao);

    B_Recibo = new dataaware::TSpeedButton(QStringLiteral("B_Recibo"), QStringLiteral("&Recibo"),
                                           QStringLiteral("Imprime o recibo de pagamento"), ToolBar1);
    B_Recibo->setStyleSheet(QStringLiteral("font-weight: bold; color: navy;"));
    ToolBar1->add(B_Recibo);
    B_Print->SetEnabled(true);
    N3->setVisible(false);
    N3->SetEnabled(false);
    Permisses1->setVisible(false);
    Permisses1->SetEnabled(false);

    DBGrid1 = new dataaware::TDBGrid(this);
    DBGrid1->setObjectName(QStringLiteral("DBGrid1"));
    DBGrid1->SetDataSource(DS_TituloPagar);
    DBGrid1->SetReadOnly(true);
    // Multiple selection is what the receipt needs, since it prints one batch for the marked rows.
    // The grid is read-only; changes go through the editor.
    DBGrid1->SetOptions(dataaware::dgTitles | dataaware::dgIndicator | dataaware::dgColumnResize
                        | dataaware::dgRowSelect | dataaware::dgAlwaysShowSelection | dataaware::dgMultiSelect);
    dataaware::ColumnSpec pagFor{QStringLiteral("RETORNO"), QStringLiteral("PagFor"), Qt::AlignCenter};
    // The ticked box: an electronic payment of the title still waits for its return.
    pagFor.checkBox = true;
    pagFor.valueChecked = QStringLiteral("1");
    pagFor.valueUnchecked = QStringLiteral("0");
    // pagFor is copied into this list, so its check box settings must be complete before this
    // point. The order of the 25 columns is tied to the table of 25 widths in the after-open
    // handler: a column added, removed or moved here needs the same change there.
    const std::vector<dataaware::ColumnSpec> colunas = {
        {QStringLiteral("CODIGO_EMPRESA"), QStringLiteral("Empresa")},
        {QStringLiteral("SEQUENCIAL_TITULO_PAGAR"), QStringLiteral("Chave")},
        {QStringLiteral("CODIGO_ESPECIE"), QStringLiteral("Espécie")},
        {QStringLiteral("NUMERO_TITULO"), QStringLiteral("Número")},
        {QStringLiteral("CODIGO_FORNECEDOR"), QStringLiteral("Fornecedor")},
        {QStringLiteral("RAZAO_SOCIAL_FORNECEDOR"), QStringLiteral("Favorecido")},
        {QStringLiteral("DATA_VENCIMENTO"), QStringLiteral("Vencimento")},
        {QStringLiteral("CIFRA"), QStringLiteral("Moeda")},
        {QStringLiteral("VALOR"), QStringLiteral("Valor")},
        {QStringLiteral("SITUACAO"), QStringLiteral("Situação")},
        pagFor,
        {QStringLiteral("VALOR_ATUALIZADO"), QStringLiteral("Valor Atualizado")},
        {QStringLiteral("VALOR_PAGO"), QStringLiteral("Valor Pago")},
        {QStringLiteral("NUMERO_TITULO_BANCO"), QStringLiteral("Nº Título Banco")},
        {QStringLiteral("DATA_VENCIMENTO_ORIGINAL"), QStringLiteral("Vencto Original")},
        {QStringLiteral("DATA_BAIXA"), QStringLiteral("Liquidação")},
        {QStringLiteral("CODIGO_TIPO_BAIXA"), QStringLiteral("Tipo Baixa")},
        {QStringLiteral("DESCRICAO_MODALIDADE_PAGAMENTO"), QStringLiteral("Modalidade Pagamento")},
        {QStringLiteral("CODIGO_BANCO_PAGAMENTO"), QStringLiteral("Banco Pagamento")},
        {QStringLiteral("CODIGO_AGENCIA_PAGAMENTO"), QStringLiteral("Agência Pagamento")},
        {QStringLiteral("NUMERO_CONTA_PAGAMENTO"), QStringLiteral("Conta Corrente Pagamento")},
        {QStringLiteral("DOCUMENTO_PAGAMENTO"), QStringLiteral("Documento Pagamento")},
        {QStringLiteral("NUMERO_ORDEM_VENDA"), QStringLiteral("No. Ordem Venda")},
        {QStringLiteral("NUMERO_REFERENCIA_FRIGORIFICO"), QStringLiteral("No. Referência Frigorífico")},
        {QStringLiteral("NUMERO_REFERENCIA_CLIENTE"), QStringLiteral("No. Frigorífico Cliente")},
    };
    DBGrid1->SetColumns(colunas);
    // Red marks an unpaid title past its due date, blue one still within it or without a due date.
    // A title due on the 10th is still blue on the 10th and turns red on the 11th, because the
    // comparison is strict and ignores the time. Selected rows and those with a settlement date
    // keep the default colours. The day comes from the workstation's clock, while the search uses
    // the server's.
    DBGrid1->SetRowColorRule([](const dataaware::GridRow& r) {
        dataaware::RowColors cores;
        if (r.selected())
            return cores;
        if (!r.value(QStringLiteral("DATA_BAIXA")).isNull())
            return cores;
        const QVariant venc = r.value(QStringLiteral("DATA_VENCIMENTO"));
        const bool vencido = !venc.isNull() && QDate::currentDate() > venc.toDateTime().date();
        cores.foreground = vencido ? QColor(Qt::red) : QColor(Qt::blue);
        return cores;
    });

    auto* corpo = new QWidget(this);
    auto* coluna = new QVBoxLayout(corpo);
    coluna->setContentsMargins(0, 0, 0, 0);
    coluna->addWidget(filtros);
    coluna->addWidget(DBGrid1, 1);
    formLayout()->addWidget(corpo, 1);

    MainTable = Q_TituloPagar;
    Grid = DBGrid1;
    B_Novo->OnClick = [this](QObject* s) { B_NovoClick(s); };
    B_Pesquisa->OnClick = [this](QObject* s) { B_PesquisaClick(s); };
    B_Recibo->OnClick = [this](QObject* s) { B_ReciboClick(s); };
    DBGrid1->OnDblClick = [this](QObject* s) { B_AlteraClick(s); };
    DBGrid1->OnTitleClick = [this](dataaware::TColumn* c) { ui::guarded([&] { OnCliqueTitulo(c); }); };
    // activated is sent when the user picks an entry, not when code sets the index, so
    // SelecionaEmpresa can move the combo box without starting a search.
    connect(Combo_Empresa, &QComboBox::activated, this, [this] { ui::guarded([this] { Combo_EmpresaCloseUp(Combo_Empresa); }); });
    // This signal also fires for changes made by code, so when the show handler puts the field
    // back to 0 from another one, the operator list is refilled as well.
    connect(ComboBox1, &QComboBox::currentIndexChanged, this, [this] { ui::guarded([this] { ComboBox1Change(ComboBox1); }); });
    // clicked is sent for the user's click and not for setChecked. The handlers of these two boxes
    // can therefore change each other's box without calling one another in a circle.
    connect(CheckBox2, &QCheckBox::clicked, this, [this] { ui::guarded([this] { CheckBox2Click(CheckBox2); }); });
    connect(CheckBox4, &QCheckBox::clicked, this, [this] { ui::guarded([this] { CheckBox4Click(CheckBox4); }); });

    // Both dialogs are created once and reused. The handlers that touch the editor test its
    // pointer first, or take it as optional, because the query's events do not depend on the
    // editor being there.
    F_Titulo_Pagar_Detalhe = new TF_Titulo_Pagar_Detalhe(this);
    F_Titulo_Pagar_DataPagamento = new TF_Titulo_Pagar_DataPagamento(this);
    F_Titulo_Pagar_Detalhe->MainTable = Q_TituloPagar;
    // With "O" here the delete rule lets through the origins it otherwise refuses. The show
    // handler changes it to "T", so the refusal holds once the form has been shown and not for a
    // form that was merely created.
    v_origem = QStringLiteral("O");
    // The text as designed, kept before an operator is written into it. Both ways of searching put
    // it back before they open the query.
    sql_titulo_pagar = Q_TituloPagar->SQL().Text();
    Q_BloqueiaAlteracaoTitulo->Close();
    Q_BloqueiaAlteracaoTitulo->ParamByName(QStringLiteral("CODIGO_EMPRESA"))->SetValue(frame::EmpresaAtual());
    Q_BloqueiaAlteracaoTitulo->Open();
    resize(1002, 632);
}

// The dialogs go first, while the queries the form owns still exist: Qt removes the form's
// children only after this body has run. A child deleted by hand leaves its parent's list, so it
// is not deleted a second time.
TF_Titulo_Pagar::~TF_Titulo_Pagar()
{
    FormDestroy(this);
    delete F_Titulo_Pagar_Detalhe;
    delete F_Titulo_Pagar_DataPagamento;
}

// Loads the companies the user may see into the combo box, with the code as each item's data. The
// code is stored as a double because SelecionaEmpresa looks it up with a double. Signals are
// blocked so that clearing and refilling do not look like a choice.
void TF_Titulo_Pagar::preencheEmpresas()
{
    Q_Empresa->Close();
    Q_Empresa->Open();
    const QSignalBlocker calado(Combo_Empresa);
    Combo_Empresa->clear();
    for (Q_Empresa->First(); !Q_Empresa->Eof(); Q_Empresa->Next())
        Combo_Empresa->addItem(Q_Empresa->FieldByName(QStringLiteral("RAZAO_SOCIAL"))->AsString(),
                               Q_Empresa->FieldByName(QStringLiteral("CODIGO_EMPRESA"))->AsFloat());
    Q_Empresa->First();
}

// Moves the combo box and the query's cursor together, since the combo box is what the user sees
// and the cursor is what the search reads. A code that is not in the list leaves the combo box as
// it was.
void TF_Titulo_Pagar::SelecionaEmpresa(double codigo)
{
    const int i = Combo_Empresa->findData(codigo);
    if (i >= 0)
        Combo_Empresa->setCurrentIndex(i);
    Q_Empresa->Locate(QStringLiteral("CODIGO_EMPRESA"), codigo);
}

// Reads the cursor of Q_Empresa and not the combo box. The result is 0 for the "<Todas>" row and
// also when the list is closed or empty, and the search treats these alike: no company filter.
double TF_Titulo_Pagar::EmpresaSelecionada() const
{
    if (!Q_Empresa->Active() || Q_Empresa->IsEmpty())
        return 0;
    return Q_Empresa->FieldByName(QStringLiteral("CODIGO_EMPRESA"))->AsFloat();
}

// The steps depend on each other. The company list must be loaded before code 0 can be selected,
// and the selection must stand before the search, which takes the company from it. The field is
// reset before the operator because changing the field rebuilds the operator list.
void TF_Titulo_Pagar::FormShow(QObject* Sender)
{
    preencheEmpresas();
    SelecionaEmpresa(0);
    ComboBox1->setCurrentIndex(0);
    ComboBox2->setCurrentIndex(0);
    B_PesquisaClick(this);
    B_Recibo->SetVisible(frame::ValorConfiguracao(QStringLiteral("Recibo_Titulo_Pagar")).toString() == QLatin1String("1"));
    utiliza_devolucao = 0;
    v_origem = QStringLiteral("T");
    TF_EntryGrid2::FormShow(Sender);
}

// Copies the screen's filters to the query's parameters. CHAVE is set to 0, which tells the
// before-open handler that this is a search by status and not for a single title; the three boxes
// travel as "S" or "N".
void TF_Titulo_Pagar::defineParametrosPesquisa()
{
    Q_TituloPagar->ParamByName(QStringLiteral("EMPRESA"))->SetAsFloat(EmpresaSelecionada());
    Q_TituloPagar->ParamByName(QStringLiteral("CHAVE"))->SetAsFloat(0);
    auto sn = [](QCheckBox* c) { return c->isChecked() ? QStringLiteral("S") : QStringLiteral("N"); };
    Q_TituloPagar->ParamByName(QStringLiteral("ABERTO"))->SetAsString(sn(CheckBox1));
    Q_TituloPagar->ParamByName(QStringLiteral("LIQUIDADO"))->SetAsString(sn(CheckBox2));
    Q_TituloPagar->ParamByName(QStringLiteral("VENCIDO"))->SetAsString(sn(CheckBox3));
}

// Restoring the text drops the operator and the active blocks left by the previous search. The
// parameters must be set before Open, because the before-open handler reads them to decide which
// blocks to activate.
void TF_Titulo_Pagar::B_PesquisaClick(QObject*)
{
    framework::CursorEspera espera;
    Q_TituloPagar->Close();
    Q_TituloPagar->SQL().SetText(sql_titulo_pagar);
    defineParametrosPesquisa();
    Q_TituloPagar->ParamByName(QStringLiteral("RETORNO_PAGFOR"))->SetAsInteger(CheckBox4->isChecked() ? 1 : 0);
    Q_TituloPagar->Open();
}

void TF_Titulo_Pagar::Combo_EmpresaCloseUp(QObject*)
{
    // The company cursor has to move before the parameters are set, since they take the company
    // from it. The index is -1 when the list is empty, and then the cursor stays where it is.
    const int i = Combo_Empresa->currentIndex();
    if (i >= 0)
        Q_Empresa->Locate(QStringLiteral("CODIGO_EMPRESA"), Combo_Empresa->itemData(i));
    Q_TituloPagar->Close();
    // The saved statement comes back first: an operator an earlier search wrote into
    // the text would otherwise stay there and change the next search.
    Q_TituloPagar->SQL().SetText(sql_titulo_pagar);
    defineParametrosPesquisa();
    Q_TituloPagar->Open();
}

// The operators on offer depend on the kind of field, so the list is rebuilt and goes back to its
// first entry; one chosen for a text field might not exist for a date.
void TF_Titulo_Pagar::ComboBox1Change(QObject*)
{
    const QSignalBlocker calado(ComboBox2);
    ComboBox2->clear();
    ComboBox2->addItems(operadoresCampo(ComboBox1->currentIndex()));
    ComboBox2->setCurrentIndex(0);
}

// The PagFor filter goes with open and overdue titles, so clicking "Liquidados" takes it off. This
// happens whether the box was ticked or cleared.
void TF_Titulo_Pagar::CheckBox2Click(QObject*)
{
    CheckBox4->setChecked(false);
}

// Ticking PagFor sets the status boxes that go with it: open and overdue on, settled off. Clearing
// it returns early and leaves the status boxes as they are, so the earlier choice does not come
// back by itself.
void TF_Titulo_Pagar::CheckBox4Click(QObject*)
{
    if (!CheckBox4->isChecked())
        return;
    CheckBox1->setChecked(true);
    CheckBox3->setChecked(true);
    CheckBox2->setChecked(false);
}

// F9 searches from wherever the key reaches the form, and it is not passed on to the base class.
// The guard is needed because the call does not come through a button's click handler.
void TF_Titulo_Pagar::keyPressEvent(QKeyEvent* event)
{
    if (event->key() == Qt::Key_F9) {
        ui::guarded([this] { B_PesquisaClick(B_Pesquisa); });
        return;
    }
    TF_EntryGrid2::keyPressEvent(event);
}

// True when the user sees a limited set of titles. A null answer counts as restricted, the same as
// 0, so full view has to be granted by a nonzero value on the employee row of the database user.
bool TF_Titulo_Pagar::RestringeTitulosUsuario()
{
    const QVariant v = valorConsulta(
        QStringLiteral("SELECT visualizar_titulo_pagar FROM talvo_rh.funcionario WHERE username = trim(user)"));
    return v.isNull() || v.toDouble() == 0;
}

// Hands the lines of the current text to the free function of almost the same name, which writes
// the chosen operator into the given block. The change stays in the query's text, which is why a
// new search starts from the saved copy.
void TF_Titulo_Pagar::AplicaOperadorCriterio(const QString& bloco)
{
    QStringList linhas = Q_TituloPagar->SQL().Text().split(u'\n');
    aplicaOperadorCriterio(linhas, bloco, ComboBox2->currentText());
    Q_TituloPagar->SQL().SetText(linhas.join(u'\n'));
}

// Turns the parameters and the screen's controls into the active parts of the SQL. It first
// switches the criteria blocks off and then on again one by one, so nothing from an earlier
// opening survives. It runs on every opening of the query, whoever asks for it, and expects
// EMPRESA, CHAVE, RETORNO_PAGFOR and the three status flags to be set already.
void TF_Titulo_Pagar::Q_TituloPagarBeforeOpen(db::DataSet&)
{
    db::Query& q = *Q_TituloPagar;
    frame::AlternaTrechosSQL(q, blocosCriterio(), false);
    // Midnight of the server's date, so that comparisons with due dates work on whole days and do
    // not depend on the workstation's clock.
    q.ParamByName(QStringLiteral("HOJE"))->SetAsDateTime(QDateTime(frame::DataServidor().date(), QTime(0, 0)));
    q.ParamByName(QStringLiteral("USUARIO"))->SetAsString(frame::UsuarioBanco().trimmed());
    if (RestringeTitulosUsuario())
        frame::AlternaTrechosSQL(q, {QStringLiteral("CRITERIO-U")}, true);
    frame::AlternaTrechosSQL(q, {QStringLiteral("CRITERIO-U2")}, true);
    if (q.ParamByName(QStringLiteral("EMPRESA"))->AsFloat() != 0)
        frame::AlternaTrechosSQL(q, {QStringLiteral("CRITERIO-E")}, true);
    if (q.ParamByName(QStringLiteral("RETORNO_PAGFOR"))->AsInteger() == 1)
        frame::AlternaTrechosSQL(q, {QStringLiteral("CRITERIO-R")}, true);
    // A search by key replaces the status filter: asking for title 1234 finds it whether it is
    // open or settled. The user, company and PagFor blocks chosen above still apply, and so does
    // the word search below.
    if (q.ParamByName(QStringLiteral("CHAVE"))->AsFloat() != 0) {
        frame::AlternaTrechosSQL(q, {QStringLiteral("CRITERIO-01")}, true);
    } else {
        const QStringList status = blocosStatus(q.ParamByName(QStringLiteral("ABERTO"))->AsString(),
                                                q.ParamByName(QStringLiteral("LIQUIDADO"))->AsString(),
                                                q.ParamByName(QStringLiteral("VENCIDO"))->AsString());
        if (!status.isEmpty())
            frame::AlternaTrechosSQL(q, status, true);
    }
    // Without a search text no field block is activated, and the chosen field and operator have no
    // effect.
    if (Word_Search->text().isEmpty())
        return;
    const int campo = ComboBox1->currentIndex();
    const QString bloco = blocoCampo(campo);
    frame::AlternaTrechosSQL(q, {bloco}, true);
    AplicaOperadorCriterio(bloco);
    const Caixa caixa = RadioMaiuscula->isChecked()   ? Caixa::Maiusculas
                        : RadioMinuscula->isChecked() ? Caixa::Minusculas
                                                      : Caixa::Identico;
    const QString texto = textoPesquisa(Word_Search->text(), caixa, ComboBox2->currentText());
    db::Param* p = q.ParamByName(parametroCampo(campo));
    // The typed text must become the type declared for the parameter: a number for the key and the
    // value, a date at midnight for positions 6 to 8, text for the rest. The supplier code, at
    // position 10, is passed as text because its parameter is declared as a string.
    if (campo == 1 || campo == 9)
        p->SetAsFloat(format::StrToFloat(texto));
    else if (campo >= 6 && campo <= 8)
        p->SetAsDateTime(QDateTime(format::StrToDate(texto), QTime(0, 0)));
    else
        p->SetAsString(texto);
}

// Runs after each opening because the display formats belong to the fields and the widths have to
// be set again after them. Exchange values and quotations get four decimals, other amounts two.
void TF_Titulo_Pagar::Q_TituloPagarAfterOpen(db::DataSet& d)
{
    for (const char* nome : kMoedaFormato)
        if (db::Field* f = d.FindField(QString::fromLatin1(nome)))
            f->SetDisplayFormat(QStringLiteral(",0.00"));
    for (const char* nome : {"VALOR_FECHAMENTO_CAMBIO", "VALOR_CAMBIO", "COTACAO_HOJE"})
        if (db::Field* f = d.FindField(QString::fromLatin1(nome)))
            f->SetDisplayFormat(QStringLiteral(",0.0000"));
    // After the formats: a new format lays the grid out again.
    static const int larguras[] = {46, 59, -1, 93, 70, 280, 63, 40, 68, 67, 40, 89, 81, 93, 82, -1, -1, 199, 98, 107,
                                   140, 139, 109, 144, 155};
    // Widths go by column position, and -1 leaves the column as the grid made it. Position 3, for
    // example, gives NUMERO_TITULO 93 pixels, while position 2, CODIGO_ESPECIE, is left alone. A
    // column with a width listed here loses the user's own resizing at the next search.
    for (int i = 0; i < int(std::size(larguras)); ++i)
        if (larguras[i] > 0)
            DBGrid1->setColumnWidth(i, larguras[i]);
}

// The flags are denials, so both must be false for the answer to be yes. A refusal shows its own
// warning and returns false without aborting, so the caller has to test the result before it
// starts the return.
bool TF_Titulo_Pagar::PodeGerarTituloDevolucao()
{
    const framework::Permissoes p = framework::LePermissoes();
    if (!p.NO_Insert && !p.NO_Update)
        return true;
    ui::MessageDlg(QStringLiteral("Usuário sem permissão para incluir títulos a pagar: o título da devolução não pode "
                                  "ser gerado. Verifique as permissões antes de iniciar a devolução."),
                   ui::mtWarning, {ui::mbOK});
    return false;
}

// Generating installments is offered for a new title; the edit path below turns the same button
// off.
void TF_Titulo_Pagar::B_NovoClick(QObject*)
{
    F_Titulo_Pagar_Detalhe->AtivaOuDesativa = true;
    F_Titulo_Pagar_Detalhe->b_parcela->SetEnabled(true);
    F_Titulo_Pagar_Detalhe->NovoRegistro(MainTable);
}

// Decides how the editor opens. A title without approval or visto, or one whose company allows
// changing approved titles, is put into edit by AlteraRegistro. Otherwise the dialog is merely
// shown, with AtivaOuDesativa false. With EXISTE_APROVACAO at 1 and the company's parameter at 0,
// for instance, the user can look but the record is not put into edit.
void TF_Titulo_Pagar::B_AlteraClick(QObject* Sender)
{
    TF_EntryGrid2::B_AlteraClick(Sender);
    if (!Q_TituloPagar->Active() || Q_TituloPagar->IsEmpty())
        return;
    const bool livre = Q_TituloPagar->FieldByName(QStringLiteral("EXISTE_APROVACAO"))->AsFloat() <= 0
        && Q_TituloPagar->FieldByName(QStringLiteral("EXISTE_VISTO"))->AsFloat() <= 0;
    bool alteraAprovado = false;
    if (!livre) {
        // Asked again for the title's own company: the constructor opened this query for the
        // current company, and the grid can list titles of several.
        Q_BloqueiaAlteracaoTitulo->Close();
        Q_BloqueiaAlteracaoTitulo->ParamByName(QStringLiteral("CODIGO_EMPRESA"))
            ->SetValue(Q_TituloPagar->FieldByName(QStringLiteral("CODIGO_EMPRESA"))->Value());
        Q_BloqueiaAlteracaoTitulo->Open();
        alteraAprovado = !Q_BloqueiaAlteracaoTitulo->IsEmpty()
            && Q_BloqueiaAlteracaoTitulo->Fields()[0]->AsFloat() != 0;
    }
    if (livre || alteraAprovado) {
        F_Titulo_Pagar_Detalhe->AtivaOuDesativa = true;
        F_Titulo_Pagar_Detalhe->b_parcela->SetEnabled(false);
        F_Titulo_Pagar_Detalhe->AlteraRegistro(MainTable);
    } else {
        F_Titulo_Pagar_Detalhe->AtivaOuDesativa = false;
        F_Titulo_Pagar_Detalhe->ShowModal();
    }
    // The editor's total is read again for the row now current, once the editing calls have
    // returned.
    db::Query* total = F_Titulo_Pagar_Detalhe->Q_Total;
    total->Close();
    total->ParamByName(QStringLiteral("Chave"))
        ->SetValue(Q_TituloPagar->FieldByName(QStringLiteral("SEQUENCIAL_TITULO_PAGAR"))->Value());
    total->Open();
}

// The editor carries out the deletion, but on this form's query, so the before-delete rules below
// still decide whether the title may go.
void TF_Titulo_Pagar::B_ExcluiClick(QObject* Sender)
{
    TF_EntryGrid2::B_ExcluiClick(Sender);
    if (!Q_TituloPagar->Active() || Q_TituloPagar->IsEmpty())
        return;
    F_Titulo_Pagar_Detalhe->AtivaOuDesativa = true;
    F_Titulo_Pagar_Detalhe->ExcluiRegistro(MainTable);
}

// Only the print button and its menu item start the report; other senders are ignored. The report
// receives the grid's own query, so it prints the titles of the last search, while the filter line
// is built from the boxes as they stand now.
void TF_Titulo_Pagar::B_PrintClick(QObject* Sender)
{
    if (Sender != B_Print && Sender != Imprime1)
        return;
    RelatorioTitulosPagar ppRelatorio(Q_TituloPagar);
    ppRelatorio.defineFiltro(CheckBox1->isChecked(), CheckBox2->isChecked(), CheckBox3->isChecked(),
                             CheckBox4->isChecked(),
                             Q_Empresa->Active() ? Q_Empresa->FieldByName(QStringLiteral("RAZAO_SOCIAL"))->AsString()
                                                 : QString());
    // The callback refers to ppRelatorio by reference, which holds because the report and the
    // preview live in this function until Execute returns. A company without a logo gives an empty
    // image instead of a null pointer being read.
    ppRelatorio.beforePrint = [&ppRelatorio](report::Report&) {
        ppRelatorio.ppRelatorioBeforePrint(frame::UsuarioBanco(), [] {
            const std::unique_ptr<QImage> logo = frame::LogotipoEmpresa();
            return logo ? *logo : QImage();
        });
    };
    // The grid stays still while the report walks the query.
    Q_TituloPagar->DisableControls();
    // Turns the grid's updates back on when the function ends, also when the preview leaves by an
    // exception. Without the matching EnableControls the grid would stay frozen on this query.
    struct Reativa {
        db::Query* q;
        ~Reativa() { q->EnableControls(); }
    } reativa{Q_TituloPagar};
    framework::TF_Preview preview(this);
    preview.Execute(ppRelatorio);
}

// ---- record rules ----

void TF_Titulo_Pagar::AjustaTipoDesconto()
{
    // TIPO_DESCONTO is derived from the description shown to the user: "%" gives "P", and whatever
    // else is there, an empty text included, gives "V". Running this before the post keeps the two
    // fields in agreement.
    Q_TituloPagar->FieldByName(QStringLiteral("TIPO_DESCONTO"))
        ->SetAsString(Q_TituloPagar->FieldByName(QStringLiteral("DESC_TIPO_DESCONTO"))->AsString() == QLatin1String("%")
                          ? QStringLiteral("P")
                          : QStringLiteral("V"));
}

// Number of days used for the emission window of these titles. A missing parameter gives 0, which
// habilitarDataEmissao reads as "the rule is off". Fractions are cut, so 3.9 would count as 3.
int TF_Titulo_Pagar::DiasEmissaoTituloAvulso()
{
    const QVariant v = valorConsulta(QStringLiteral("SELECT VALOR_N FROM TALVO_FIS.PARAMETRO_CONTABIL WHERE NOME = :NOME"),
                                     {{QStringLiteral("NOME"), QStringLiteral("p$dias_emissao_titulo_avulso")}});
    return v.isNull() ? 0 : int(v.toDouble());
}

// The emission date is open to the user, and later checked, for a new title whose origin starts
// with "D" when the parameter is above 0. The parameter comes last so that its query does not run
// when the cheaper tests already say no.
bool TF_Titulo_Pagar::habilitarDataEmissao(db::DataSet& d)
{
    return d.State() == db::dsInsert
        && d.FieldByName(QStringLiteral("ORIGEM"))->AsString().startsWith(QLatin1Char('D'))
        && DiasEmissaoTituloAvulso() > 0;
}

// Returns true also when the rule does not apply, so false means one thing: a date outside the
// window, already reported to the user. An accepted date locks the editor's emission field, so it
// is not changed after being checked.
bool TF_Titulo_Pagar::ValidaDataEmissao(db::DataSet& d)
{
    if (!habilitarDataEmissao(d))
        return true;
    const JanelaEmissao janela = janelaEmissao(QDate::currentDate(), DiasEmissaoTituloAvulso());
    if (janela.aceita(d.FieldByName(QStringLiteral("DATA_EMISSAO"))->AsDateTime())) {
        F_Titulo_Pagar_Detalhe->DBDateEdit1->setEnabled(false);
        F_Titulo_Pagar_Detalhe->DBDateEdit1->setStyleSheet(QStringLiteral("background-color: palette(button);"));
        return true;
    }
    ui::Application->MessageBox(janela.mensagem(), QStringLiteral("Atenção"), ui::MB_OK | ui::MB_ICONWARNING);
    return false;
}

// Gives a new title its key and starting values before the user sees it. Several later rules build
// on them: the "D" origin opens the emission date rule, and the species chosen here is checked
// again when the title is posted.
void TF_Titulo_Pagar::Q_TituloPagarAfterInsert(db::DataSet& d)
{
    auto campo = [&d](const char* nome) { return d.FieldByName(QString::fromLatin1(nome)); };
    // The key is taken at insert time and not at post, so the record can be referred to by key
    // while it is still being edited. An Oracle sequence does not take numbers back, so a
    // cancelled insert leaves a gap.
    campo("SEQUENCIAL_TITULO_PAGAR")->SetAsLargeInt(frame::ProximoValorSequencia(QStringLiteral("TALVO_FIN.SQ_TITULO_PAGAR")));
    const double escolhida = EmpresaSelecionada();
    // The company chosen in the filter wins; with "<Todas>" the value is 0, which is no real
    // company, and the current one is used.
    const QVariant empresa = escolhida != 0 ? QVariant(escolhida) : frame::EmpresaAtual();
    auto nomeEmpresa = [](const QVariant& codigo) {
        return buscaCampo(QStringLiteral("TALVO_FIS.EMPRESA"), QStringLiteral("RAZAO_SOCIAL"),
                                       QStringLiteral("CODIGO_EMPRESA"), codigo);
    };
    campo("CODIGO_EMPRESA")->SetValue(empresa);
    campo("RAZAO_SOCIAL_EMPRESA")->SetValue(nomeEmpresa(empresa));
    // The place of collection comes from the parameters of the current company, not of the one
    // chosen in the filter. With company 3 in the filter and company 1 current, the title belongs
    // to 3 while its place is read from the parameters of 1; if that is null, the place is 1
    // itself.
    QVariant local = valorConsulta(
        QStringLiteral("SELECT CODIGO_EMPRESA_LOCAL_TIT_PAGAR FROM TALVO_FIN.PARAMETROS WHERE CODIGO_EMPRESA = :EMPRESA"),
        {{QStringLiteral("EMPRESA"), frame::EmpresaAtual()}});
    if (local.isNull())
        local = frame::EmpresaAtual();
    campo("CODIGO_EMPRESA_LOCAL")->SetValue(local);
    campo("RAZAO_SOCIAL_LOCAL")->SetValue(nomeEmpresa(local));
    campo("CODIGO_USUARIO")->SetAsInteger(frame::CodigoUsuarioBanco());
    campo("ORIGEM")->SetAsString(QStringLiteral("D"));
    campo("USUARIO_CRIACAO")->SetAsString(frame::UsuarioBanco());
    campo("MODALIDADE_PAGAMENTO")->SetAsString(QStringLiteral("00"));
    for (const char* nome : {"VALOR", "VALOR_PAGO", "VALOR_LIQUIDO", "DESPESAS", "ABATIMENTO", "DESCONTO", "MULTA",
                             "MORA_DIARIA", "JUROS_MULTA", "JUROS_MORA", "DESCONTO_DIARIO", "VALOR_JUROS",
                             "VALOR_CARTEIRA", "TAXA_BOLETO"})
        campo(nome)->SetAsFloat(0);
    campo("TIPO_DESCONTO")->SetAsString(QStringLiteral("P"));
    campo("DESC_TIPO_DESCONTO")->SetAsString(QStringLiteral("%"));
    campo("VALOR_FECHAMENTO_CAMBIO")->SetAsFloat(0);

    // Picks the default species among those linked to the user: DUP if it is there, then TIT, then
    // the others by lowest key. A user linked to TIT and one other species starts with TIT. Only
    // the first row is read, so the ORDER BY makes the choice.
    db::Query especie;
    especie.SetDatabase(&frame::Data_Base());
    especie.SQL().setLines({
        QStringLiteral("SELECT SEQUENCIAL_ESPECIE_TITULO, CODIGO_ESPECIE FROM ("),
        QStringLiteral("  SELECT 1 ORDEM, E.SEQUENCIAL_ESPECIE_TITULO, E.CODIGO_ESPECIE FROM TALVO_FIN.ESPECIE_TITULO E"),
        QStringLiteral("   WHERE E.CODIGO_ESPECIE = 'DUP'"),
        QStringLiteral("  UNION ALL"),
        QStringLiteral("  SELECT 2 ORDEM, E.SEQUENCIAL_ESPECIE_TITULO, E.CODIGO_ESPECIE FROM TALVO_FIN.ESPECIE_TITULO E"),
        QStringLiteral("   WHERE E.CODIGO_ESPECIE = 'TIT'"),
        QStringLiteral("  UNION ALL"),
        QStringLiteral("  SELECT 3 ORDEM, E.SEQUENCIAL_ESPECIE_TITULO, E.CODIGO_ESPECIE FROM TALVO_FIN.ESPECIE_TITULO E"),
        QStringLiteral("   WHERE E.CODIGO_ESPECIE NOT IN ('DUP', 'TIT')) X"),
        QStringLiteral(" WHERE EXISTS (SELECT 1 FROM TALVO_FIN.ESPECIE_TITULO_USUARIO U"),
        QStringLiteral("               WHERE U.ID_ESPECIE_TITULO = X.SEQUENCIAL_ESPECIE_TITULO AND U.USUARIO = :USUARIO)"),
        QStringLiteral(" ORDER BY X.ORDEM, X.SEQUENCIAL_ESPECIE_TITULO"),
    });
    especie.ParamByName(QStringLiteral("USUARIO"))->SetAsString(frame::UsuarioBanco().trimmed().toUpper());
    especie.Open();
    // With no species linked to the user the title starts without one. The user can still fill in
    // the form, but posting needs a code that exists and is linked to this user.
    if (especie.IsEmpty()) {
        campo("SEQUENCIAL_ESPECIE_TITULO")->SetAsInteger(0);
        campo("CODIGO_ESPECIE")->SetAsString(QString());
    } else {
        campo("SEQUENCIAL_ESPECIE_TITULO")->SetValue(especie.Fields()[0]->Value());
        campo("CODIGO_ESPECIE")->SetValue(especie.Fields()[1]->Value());
        campo("DESCRICAO_ESPECIE_TITULO")
            ->SetValue(buscaCampo(QStringLiteral("TALVO_FIN.ESPECIE_TITULO"), QStringLiteral("DESCRICAO"),
                                               QStringLiteral("CODIGO_ESPECIE"), especie.Fields()[1]->Value()));
    }

    // The currency index follows the company of the title, so it must be looked up after that
    // company is known. Without one the code is 0 and the description is empty.
    const QVariant indice = buscaCampo(QStringLiteral("TALVO_FIS.EMPRESA"), QStringLiteral("CODIGO_INDICE"),
                                                    QStringLiteral("CODIGO_EMPRESA"), empresa);
    if (indice.isNull()) {
        campo("CODIGO_INDICE")->SetAsInteger(0);
        campo("DESCRICAO_INDICE")->SetAsString(QString());
    } else {
        campo("CODIGO_INDICE")->SetValue(indice);
        campo("DESCRICAO_INDICE")
            ->SetValue(buscaCampo(QStringLiteral("TALVO_FIN.INDICE"), QStringLiteral("DESCRICAO"),
                                               QStringLiteral("CODIGO_INDICE"), indice));
    }
    const QString formato = campo("VALOR")->DisplayFormat();
    for (const char* nome : {"MULTA", "MORA_DIARIA", "DESPESAS", "ABATIMENTO"})
        campo(nome)->SetDisplayFormat(formato);
    // The date alone, at midnight, taken from the workstation. ValidaDataEmissao builds its window
    // from the same clock.
    campo("DATA_EMISSAO")->SetAsDateTime(QDateTime(QDate::currentDate(), QTime(0, 0)));
}

// The numbered rules run in order and the first one that aborts stops the post, leaving the record
// in edit. Later rules use what earlier ones wrote: the species check of rule 12 needs the key
// that rule 3 derives from the code. Values are also filled in here, so a rule moved upwards may
// see a field before it is set.
void TF_Titulo_Pagar::Q_TituloPagarBeforePost(db::DataSet& d)
{
    auto campo = [&d](const char* nome) { return d.FieldByName(QString::fromLatin1(nome)); };
    TF_Titulo_Pagar_Detalhe* editor = F_Titulo_Pagar_Detalhe;
    // 1
    if (campo("MODALIDADE_PAGAMENTO")->IsNull())
        campo("MODALIDADE_PAGAMENTO")->SetAsString(QStringLiteral("00"));
    // 2
    if (campo("RAZAO_SOCIAL_FORNECEDOR")->IsNull())
        erro(QStringLiteral("Fornecedor inexistente ou inativo!"));
    // 3: a species code that matches none fails the conversion, as an integer of nothing.
    const QVariant especie =
        buscaCampo(QStringLiteral("TALVO_FIN.ESPECIE_TITULO"), QStringLiteral("SEQUENCIAL_ESPECIE_TITULO"),
                                QStringLiteral("CODIGO_ESPECIE"), campo("CODIGO_ESPECIE")->Value());
    campo("SEQUENCIAL_ESPECIE_TITULO")->SetAsInteger(format::StrToInt(especie.toString()));
    // 4
    campo("FAVORECIDO")
        ->SetValue(valorConsulta(QStringLiteral("SELECT SUBSTR(TALVO_FIN.DESCRICAO_TITULO(:SEQUENCIAL), 1, 40) FROM DUAL"),
                                 {{QStringLiteral("SEQUENCIAL"), campo("SEQUENCIAL_TITULO_PAGAR")->Value()}}));
    const QString origem = campo("ORIGEM")->AsString();
    // 5
    if (origem == QLatin1String("C")) {
        // For origin C the document field must hold the number of an enrolment. The query follows
        // the enrolment through its grade to the course, whose company must be that of the title;
        // one of another company returns nothing and is refused.
        const int matricula = format::StrToInt(campo("DOCUMENTO")->AsString());
        const QVariant contratante = valorConsulta(
            QStringLiteral("SELECT M.ID_CONTRATANTE FROM TALVO_ACAD.MATRICULA M, TALVO_ACAD.SERIE S, TALVO_ACAD.CURSO C "
                           "WHERE M.ID_MATRICULA = :MATRICULA AND S.ID_SERIE = M.ID_SERIE AND C.ID_CURSO = S.ID_CURSO "
                           "AND C.CODIGO_EMPRESA = :EMPRESA"),
            {{QStringLiteral("MATRICULA"), matricula}, {QStringLiteral("EMPRESA"), campo("CODIGO_EMPRESA")->Value()}});
        if (contratante.isNull())
            erro(QStringLiteral("A matrícula informada não pertence a mesma empresa do título!"));
    }
    // 6
    if (editor && editor->Q_Custo_Titulo_Pagar->Active() && !editor->Q_Custo_Titulo_Pagar->IsEmpty()) {
        // Applies to titles with a cost split loaded in the editor. The limit comes from the
        // parameters of the place of collection, and 0 or a missing row turns the rule off. With a
        // limit of 365, a due date 365 days after emission passes and one of 366 is refused. TRUNC
        // removes the time, so whole days are counted.
        db::Query q;
        q.SetDatabase(&frame::Data_Base());
        q.SQL().Add(QStringLiteral("SELECT DIAS_VENCIMENTO_FUTURO_PAGAR, TRUNC(:VENCIMENTO) - TRUNC(:EMISSAO) DIAS "
                                   "FROM TALVO_FIN.PARAMETROS WHERE CODIGO_EMPRESA = :EMPRESA"));
        q.ParamByName(QStringLiteral("VENCIMENTO"))->SetValue(campo("DATA_VENCIMENTO")->Value());
        q.ParamByName(QStringLiteral("EMISSAO"))->SetValue(campo("DATA_EMISSAO")->Value());
        q.ParamByName(QStringLiteral("EMPRESA"))->SetValue(campo("CODIGO_EMPRESA_LOCAL")->Value());
        q.Open();
        if (!q.IsEmpty()) {
            const int limite = q.Fields()[0]->AsInteger();
            if (limite > 0 && q.Fields()[1]->AsInteger() > limite)
                informa(QStringLiteral("Data vencimento maior que %1 dias!").arg(limite));
        }
    }
    // 7
    {
        // A supplier can be inactive in two ways: by its own status, or through the entity it is
        // linked to. The entity is checked only when the supplier has one.
        db::Query f;
        f.SetDatabase(&frame::Data_Base());
        f.SQL().Add(QStringLiteral("SELECT SITUACAO, ID_ENTIDADE FROM TALVO_MAT.FORNECEDOR WHERE CODIGO_FORNECEDOR = :CODIGO"));
        f.ParamByName(QStringLiteral("CODIGO"))->SetValue(campo("CODIGO_FORNECEDOR")->Value());
        f.Open();
        if (!f.IsEmpty()) {
            if (f.Fields()[0]->AsString() == QLatin1String("I"))
                erro(QStringLiteral("ATENÇÃO: Este fornecedor está inativo !"));
            if (!f.Fields()[1]->IsNull() && frame::EntidadeAtiva(f.Fields()[1]->AsFloat()) == 0)
                erro(QStringLiteral("Atenção! Esse Fornecedor encontra-se inativado no Sistema. Verificar o Cadastro "
                                    "de Entidades! "));
        }
    }
    // 8
    if (origem == QLatin1String("T") && campo("CONTRATO_CAMBIO")->AsFloat() == 0
        && nuloOuZero(campo("ID_CONTRATO_CAMBIO"))) {
        // Reached by a title of origin T with neither form of exchange contract, so an ordinary
        // contract becomes mandatory.
        if (nuloOuZero(campo("ID_CONTRATO"))) {
            ui::MessageDlg(QStringLiteral("É necessário informar o contrato !"), ui::mtWarning, {ui::mbOK});
            ui::Abort();
        }
        // The contract must be of one of the three listed types and belong to the supplier. A
        // contract without a supplier is accepted for whichever supplier the title has.
        const QVariant existe = valorConsulta(
            QStringLiteral("SELECT C.ID_CONTRATO FROM TALVO_FIN.CONTRATO C, TALVO_FIN.TIPO_CONTRATO TC "
                           "WHERE C.ID_CONTRATO = :CONTRATO AND TC.ID_TIPO_CONTRATO = C.ID_TIPO_CONTRATO "
                           "AND TC.TIPO IN ('FO', 'DP', 'CG') "
                           "AND (C.CODIGO_FORNECEDOR IS NULL OR C.CODIGO_FORNECEDOR = :FORNECEDOR)"),
            {{QStringLiteral("CONTRATO"), campo("ID_CONTRATO")->Value()},
             {QStringLiteral("FORNECEDOR"), campo("CODIGO_FORNECEDOR")->Value()}});
        if (existe.isNull()) {
            ui::MessageDlg(QStringLiteral("Este contrato não pertence a este fornecedor !"), ui::mtWarning, {ui::mbOK});
            ui::Abort();
        }
    }
    // 9
    Q_Ocorrencias->Close();
    // The deduction follows the occurrences and not what was typed: if 50.00 was entered and the
    // occurrences add up to 30.00, the title is saved with 30.00. The field is written only when
    // it differs, so an unchanged title is not marked as modified here.
    Q_Ocorrencias->ParamByName(QStringLiteral("SEQUENCIAL_TITULO_PAGAR"))->SetValue(campo("SEQUENCIAL_TITULO_PAGAR")->Value());
    Q_Ocorrencias->Open();
    const double abatimento = Q_Ocorrencias->IsEmpty() ? 0 : Q_Ocorrencias->Fields()[0]->AsFloat();
    if (campo("ABATIMENTO")->AsFloat() != abatimento)
        campo("ABATIMENTO")->SetAsFloat(abatimento);
    // 10
    auto permitida = [this](const QVariant& empresa) {
        // Closed and reopened for each company because the same query serves both checks.
        Q_ValidaEmpresa->Close();
        Q_ValidaEmpresa->ParamByName(QStringLiteral("CODIGO_EMPRESA"))->SetValue(empresa);
        Q_ValidaEmpresa->Open();
        return !Q_ValidaEmpresa->IsEmpty();
    };
    if (!permitida(campo("CODIGO_EMPRESA")->Value()))
        erro(QStringLiteral("Empresa não permitida para este usuário! "));
    if (!permitida(campo("CODIGO_EMPRESA_LOCAL")->Value()))
        erro(QStringLiteral("Local de Cobrança não permitido para este usuário! "));
    // 11
    if (campo("DESCONTO")->AsFloat() != 0 && campo("DATA_DESCONTO")->IsNull()) {
        ui::MessageDlg(QStringLiteral("Foi informado Desconto para este Título mas não foi informado a Data Limite do "
                                      "Desconto. Por favor, verifique!"),
                       ui::mtError, {ui::mbOK});
        // The focus has to move before the abort, since nothing after that call runs. It goes to
        // the field only when that can take it; the rule itself holds without the editor.
        if (editor && editor->DBDateEdit4->isEnabled() && editor->DBDateEdit4->isVisible())
            editor->DBDateEdit4->setFocus(Qt::OtherFocusReason);
        ui::Abort();
    }
    // 12
    const QVariant ligada = valorConsulta(
        QStringLiteral("SELECT COUNT(*) FROM TALVO_FIN.ESPECIE_TITULO_USUARIO WHERE ID_ESPECIE_TITULO = :ESPECIE "
                       "AND USUARIO = :USUARIO"),
        {{QStringLiteral("ESPECIE"), campo("SEQUENCIAL_ESPECIE_TITULO")->Value()},
         {QStringLiteral("USUARIO"), frame::UsuarioBanco().trimmed().toUpper()}});
    // Checks the species actually on the record, which may have been typed over the default
    // offered at insert. The user name is trimmed and put in capitals, as it was when that default
    // was chosen.
    if (ligada.toDouble() == 0) {
        ui::MessageDlg(QStringLiteral("Espécie de título não permitida para o usuário! Por favor, verifique!"),
                       ui::mtError, {ui::mbOK});
        if (editor && editor->DBEdit15->isEnabled() && editor->DBEdit15->isVisible())
            editor->DBEdit15->setFocus(Qt::OtherFocusReason);
        ui::Abort();
    }
    // 13, 14
    AjustaTipoDesconto();
    // The check has already told the user why, so there is no message here.
    if (!ValidaDataEmissao(d))
        ui::Abort();
    // 15
    db::Field* favorecido = campo("CODIGO_FAVORECIDO");
    // Without a payee there is no account to point to, and the post is accepted at this return.
    // What follows concerns titles with a payee; a general rule added below it would be skipped
    // for the others.
    if (favorecido->IsNull() || favorecido->AsFloat() <= 0) {
        campo("ID_CONTA_CORRENTE_ENTIDADE")->Clear();
        return;
    }
    // Finds the account that ties the supplier's entity to the payee's. MIN settles the case of
    // several, so accounts 12 and 40 give 12, and the field becomes null when there is none.
    campo("ID_CONTA_CORRENTE_ENTIDADE")
        ->SetValue(valorConsulta(
            QStringLiteral("SELECT MIN(CCE.ID_CONTA_CORRENTE_ENTIDADE) FROM TALVO_FIN.CONTA_CORRENTE_ENTIDADE CCE "
                           "WHERE CCE.ID_ENTIDADE = (SELECT F.ID_ENTIDADE FROM TALVO_MAT.FORNECEDOR F "
                           "WHERE F.CODIGO_FORNECEDOR = :FORNECEDOR) "
                           "AND CCE.ID_ENTIDADE_FAVORECIDO = (SELECT F.ID_ENTIDADE FROM TALVO_MAT.FORNECEDOR F "
                           "WHERE F.CODIGO_FORNECEDOR = :FAVORECIDO)"),
            {{QStringLiteral("FORNECEDOR"), campo("CODIGO_FORNECEDOR")->Value()},
             {QStringLiteral("FAVORECIDO"), favorecido->Value()}}));
    // Changing the payee of an existing title is refused when approval control is on, the stored
    // title is approved and its species requires approval. The state is read from the table,
    // because another user may have approved the title since the grid loaded it.
    if (d.State() == db::dsEdit && favorecido->Value() != favorecido->OldValue()
        && frame::ValorConfiguracao(QStringLiteral("APROVACAO_PAGAMENTO")).toString() == QLatin1String("1")) {
        const QVariant bloqueia = valorConsulta(
            QStringLiteral("SELECT COUNT(*) FROM TALVO_FIN.TITULO_PAGAR T, TALVO_FIN.ESPECIE_TITULO E "
                           "WHERE T.SEQUENCIAL_TITULO_PAGAR = :SEQUENCIAL AND T.SITUACAO_APROVACAO = 'A' "
                           "AND E.SEQUENCIAL_ESPECIE_TITULO = T.SEQUENCIAL_ESPECIE_TITULO AND E.NECESSITA_APROVACAO = 1"),
            {{QStringLiteral("SEQUENCIAL"), campo("SEQUENCIAL_TITULO_PAGAR")->Value()}});
        if (bloqueia.toDouble() > 0)
            erro(QStringLiteral("Atenção! O Favorecido não pode ser alterado com o Título Aprovado, caso necessário "
                                "desfaça o processo de aprovação!"));
    }
}

// Limits the origins the user can pick in the editor. A title already of origin O has the whole
// group locked; in other titles just that item is disabled, so no title can be turned into one.
// Items L and A are closed in both cases. It runs after an edit begins and after a post, as the
// origin of the current record can differ each time.
void TF_Titulo_Pagar::ajustaOrigemEditor()
{
    TF_Titulo_Pagar_Detalhe* e = F_Titulo_Pagar_Detalhe;
    if (!e)
        return;
    if (Q_TituloPagar->FieldByName(QStringLiteral("ORIGEM"))->AsString() == QLatin1String("O"))
        e->RG_Origem->setEnabled(false);
    else
        e->HabilitaItemOrigem(QStringLiteral("O"), false);
    e->HabilitaItemOrigem(QStringLiteral("L"), false);
    e->HabilitaItemOrigem(QStringLiteral("A"), false);
    e->desabilita_origem_avulso();
}

// The cost split is generated once the title itself has been accepted by the rules, never for a
// post that was aborted. With data replication on, a title with a company then has that company
// locked in the editor.
void TF_Titulo_Pagar::Q_TituloPagarAfterPost(db::DataSet& d)
{
    TF_Titulo_Pagar_Detalhe* e = F_Titulo_Pagar_Detalhe;
    if (!e)
        return;
    e->GeraCustoTituloPagar();
    if (frame::ValorConfiguracao(QStringLiteral("utiliza_replicacao_dados")).toString() == QLatin1String("1")
        && !d.FieldByName(QStringLiteral("CODIGO_EMPRESA"))->IsNull()) {
        e->DBEdit20->SetReadOnly(true);
        e->DBEdit20->setStyleSheet(QStringLiteral("background-color: palette(button);"));
        e->b_Empresa->SetEnabled(false);
    }
    ajustaOrigemEditor();
}

// Brings the record up to date when editing starts. The grid's rows may have been read long
// before, so approval status and due date are taken again from the table and replace the older
// values in the cache.
void TF_Titulo_Pagar::Q_TituloPagarAfterEdit(db::DataSet& d)
{
    d.FieldByName(QStringLiteral("VALOR_LIQUIDO"))->SetDisplayFormat(QStringLiteral("##,###,##0.00"));
    ajustaOrigemEditor();
    db::Query q;
    q.SetDatabase(&frame::Data_Base());
    q.SQL().Add(QStringLiteral("SELECT SITUACAO_APROVACAO, DATA_VENCIMENTO FROM TALVO_FIN.TITULO_PAGAR "
                               "WHERE SEQUENCIAL_TITULO_PAGAR = :SEQUENCIAL"));
    q.ParamByName(QStringLiteral("SEQUENCIAL"))->SetValue(d.FieldByName(QStringLiteral("SEQUENCIAL_TITULO_PAGAR"))->Value());
    q.Open();
    // A title that is not in the table yet has nothing fresher to offer, and the record stays as
    // it is.
    if (q.IsEmpty())
        return;
    const QString situacao = q.Fields()[0]->AsString();
    d.FieldByName(QStringLiteral("SITUACAO_APROVACAO"))->SetAsString(situacao);
    d.FieldByName(QStringLiteral("SITUACAO"))->SetAsString(textoSituacao(situacao));
    // Written only when the dates differ, so that opening a title for editing does not by itself
    // count as a change of due date.
    if (q.Fields()[1]->Value() != d.FieldByName(QStringLiteral("DATA_VENCIMENTO"))->Value())
        d.FieldByName(QStringLiteral("DATA_VENCIMENTO"))->SetValue(q.Fields()[1]->Value());
}

// Keeps the sales order's description in the editor in step with the current row. A null order
// clears the label without a query; otherwise one lookup runs for each row reached.
void TF_Titulo_Pagar::Q_TituloPagarAfterScroll(db::DataSet& d)
{
    if (!F_Titulo_Pagar_Detalhe)
        return;
    const db::Field* ordem = d.FieldByName(QStringLiteral("ID_ORDEM_VENDA"));
    F_Titulo_Pagar_Detalhe->lblOrdemVenda->setText(
        ordem->IsNull() ? QString()
                        : buscaCampo(QStringLiteral("talvo_ven.ordem_venda"), QStringLiteral("DESCRICAO"),
                                                  QStringLiteral("ID_ORDEM_VENDA"), ordem->Value())
                              .toString());
}

// Decides whether a title may be deleted. Titles of origin M, T, A or O must be removed from the
// screen that created them, unless v_origem says the deletion comes from such a place. After that,
// the approval history counts only when approval control is switched on.
void TF_Titulo_Pagar::Q_TituloPagarBeforeDelete(db::DataSet& d)
{
    const QString origem = d.FieldByName(QStringLiteral("ORIGEM"))->AsString();
    if (v_origem != QLatin1String("O")
        && (origem == QLatin1String("M") || origem == QLatin1String("T") || origem == QLatin1String("A")
            || origem == QLatin1String("O")))
        informa(QStringLiteral("Atenção! Só é permitido excluir Títulos de Origem Notas de Entrada, Contratos, "
                               "Adiantamentos e Conversão por suas respectivas Telas!"));
    if (frame::ValorConfiguracao(QStringLiteral("APROVACAO_PAGAMENTO")).toString() != QLatin1String("1"))
        return;
    db::Query q;
    q.SetDatabase(&frame::Data_Base());
    // Counts the title's approval records by type in one pass. An aggregate without GROUP BY
    // returns one row even when nothing matches, so the fields can be read without testing for an
    // empty result. A title with one "A" and two "V" records is refused with the first message,
    // since "A" is tested first.
    q.SQL().Add(QStringLiteral("SELECT SUM(DECODE(TIPO, 'A', 1, 0)), SUM(DECODE(TIPO, 'V', 1, 0)), "
                               "SUM(DECODE(TIPO, 'R', 1, 0)) FROM TALVO_FIN.TITULO_PAGAR_APROVACAO "
                               "WHERE SEQUENCIAL_TITULO_PAGAR = :SEQUENCIAL"));
    q.ParamByName(QStringLiteral("SEQUENCIAL"))->SetValue(d.FieldByName(QStringLiteral("SEQUENCIAL_TITULO_PAGAR"))->Value());
    q.Open();
    if (q.Fields()[0]->AsFloat() > 0)
        informa(QStringLiteral("Atenção! Não é permitido excluir um título já aprovado!"));
    if (q.Fields()[1]->AsFloat() > 0)
        informa(QStringLiteral("Atenção! Não é permitido excluir um título já vistado!"));
    if (q.Fields()[2]->AsFloat() > 0)
        informa(QStringLiteral("Atenção! Não é permitido excluir um título reprovado!"));
}

// Prints receipts for the marked titles. The keys go into a shared list, the company data is
// opened, the layout comes from a setting, and then the payment data is loaded and previewed. Each
// early return leaves without printing, after a message or because the user gave up on the date.
void TF_Titulo_Pagar::B_ReciboClick(QObject*)
{
    if (!Q_TituloPagar->Active() || Q_TituloPagar->IsEmpty())
        return;
    dataaware::TBookmarkList& marcados = DBGrid1->SelectedRows();
    // The current row must be one of those marked, because the company, the last payment date and
    // the title number in the message are read from it.
    if (marcados.Count() == 0 || !marcados.CurrentRowSelected()) {
        ui::MessageDlg(QStringLiteral("ATENÇÃO: É necessário selecionar o(s) Título(s) !"), ui::mtInformation, {ui::mbOK});
        DBGrid1->setFocus();
        return;
    }
    TF_Titulo_Pagar_DataPagamento& d = *F_Titulo_Pagar_DataPagamento;
    // Remembered because collecting the keys moves the cursor through the marked rows; what
    // follows reads the current row and needs the original position back.
    const db::Bookmark atual = Q_TituloPagar->GetBookmark();
    // List 0 is emptied first, or titles from an earlier receipt would be printed with these.
    frame::LimpaClausulaIn(0);
    // The bookmarks are copied before the cursor moves, so the loop does not depend on the grid's
    // selection staying the same while rows change.
    std::vector<db::Bookmark> linhas;
    for (int i = 0; i < marcados.Count(); ++i)
        linhas.push_back(marcados.Items(i));
    for (const db::Bookmark& b : linhas) {
        Q_TituloPagar->GotoBookmark(b);
        frame::InsereClausulaIn(0, Q_TituloPagar->FieldByName(QStringLiteral("SEQUENCIAL_TITULO_PAGAR"))->AsFloat());
    }
    Q_TituloPagar->GotoBookmark(atual);

    // One company heads the whole batch: that of the current row, even if marked titles belong to
    // others.
    const QVariant empresa = Q_TituloPagar->FieldByName(QStringLiteral("CODIGO_EMPRESA"))->Value();
    for (db::Query* q : {d.Q_Empresa_Report, d.Q_Firma}) {
        q->Close();
        q->ParamByName(QStringLiteral("CODIGO_EMPRESA"))->SetValue(empresa);
        q->Open();
    }

    const LayoutRecibo layout = layoutRecibo(frame::ValorConfiguracao(QStringLiteral("IMPRIME_RECIBO_PAGAR")));
    // Some layouts are issued for one payment date. The date of the current title's last payment
    // is offered as the starting value, and closing the question without confirming cancels the
    // receipt.
    if (pedeDataPagamento(layout)) {
        const QVariant ultimo = valorConsulta(
            sqlUltimoPagamento().join(u'\n'),
            {{QStringLiteral("SEQUENCIAL_TITULO_PAGAR"), Q_TituloPagar->FieldByName(QStringLiteral("SEQUENCIAL_TITULO_PAGAR"))->Value()}});
        if (ultimo.isNull()) {
            ui::MessageDlg(QStringLiteral("Não existe Pagamento nesta data!"), ui::mtWarning, {ui::mbOK});
            return;
        }
        d.SetDataPagamento(ultimo.toDateTime().date());
        if (!d.Pergunta())
            return;
    }
    // Layout A is printed without testing the amount. For the others, AbreDados returns what was
    // paid, and null, zero or a negative value stops the receipt. Both branches must open the data
    // before the report is fetched below.
    if (layout != LayoutRecibo::A) {
        const QVariant pago = d.AbreDados(layout);
        if (pago.isNull() || pago.toDouble() <= 0) {
            ui::MessageDlg(QStringLiteral("Não existe pagamento para o título ")
                               + Q_TituloPagar->FieldByName(QStringLiteral("NUMERO_TITULO"))->AsString()
                               + QStringLiteral("!"),
                           ui::mtWarning, {ui::mbOK});
            return;
        }
    } else {
        d.AbreDados(layout);
    }
    // The report belongs to the date dialog and is used by reference here, so this function does
    // not delete it.
    report::Report& r = d.Relatorio(layout);
    r.deviceType = report::DeviceType::Screen;
    framework::TF_Preview preview(this);
    preview.ComoVisualizacaoDeListagem();
    preview.Execute(r);
}

} // namespace talvo::finance::payables
