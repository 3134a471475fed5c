/*
 * Builds and runs the detail window for one payable title, on the same Q_TituloPagar dataset that
 * the list form uses. The constructor creates the controls, tabs and queries once. FormShow then
 * points MainTable at the list's dataset, reopens the child queries by the title's key and
 * decides, rule after rule, what may be edited. Saving goes through B_GravaClick, which hands over
 * to the base class except in return mode. FormClose settles unsaved changes, can refuse to close,
 * and opens the controls again for the next title. SomenteVisualizacao is the shared test that
 * turns off saving, creating and automatic editing.
 */
#include "finance/payables/U_Titulo_Pagar_Detalhe.h"

#include "finance/payables/DetalheApoio.h"
#include "finance/payables/TituloPagarDetalheSql.h"
#include "finance/payables/TituloPagarModalidade.h"
#include "finance/payables/U_GerarParcelasContasPagar.h"
#include "finance/payables/U_Titulo_Pagar.h"
#include "finance/payables/U_Titulo_Pagar_Detalhe_Anexos.h"
#include "finance/payables/U_Titulo_Pagar_Detalhe_Custo.h"
#include "finance/payables/U_Titulo_Pagar_Detalhe_Modalidade.h"
#include "finance/payables/U_Titulo_Pagar_Detalhe_Ocorrencia.h"
#include "frame/U_DataModule_Library.h"
#include "frame/U_Desktop.h"
#include "frame/U_RotinasBanco.h"
#include "framework/C_EntryGrid2.h"
#include "platform/format/Rounding.h"
#include "platform/ui/Dialogs.h"
#include "platform/ui/Guard.h"

#include <QGridLayout>
#include <QHBoxLayout>
#include <QRadioButton>
#include <QVBoxLayout>

#include <cmath>

namespace talvo::finance::payables {

using namespace apoio;

namespace {

// The two lists run in parallel: position i in kOrigens is the stored letter and position i in
// kCaptionsOrigem its caption, such as "P" with "Previsões" at index 4. Adding or moving an origin
// means changing both at the same place.
const QStringList kOrigens = {QStringLiteral("M"), QStringLiteral("T"), QStringLiteral("A"), QStringLiteral("D"),
                              QStringLiteral("P"), QStringLiteral("C"), QStringLiteral("O"), QStringLiteral("L")};
const QStringList kCaptionsOrigem = {QStringLiteral("Notas de Entradas"), QStringLiteral("Contratos"),
                                     QStringLiteral("Adiantamento"),      QStringLiteral("Outras Despesas"),
                                     QStringLiteral("Previsões"),         QStringLiteral("Acadêmico"),
                                     QStringLiteral("Conversão"),         QStringLiteral("Folha Pagamento")};

} // namespace

// Builds the widgets first, then the queries, then the grids that read them, and last the helper
// controls and dialogs that receive this form. MainTable is not assigned here. It is set by
// FormShow, so anything that reads the key or a field of the title has to wait for the first
// opening.
TF_Titulo_Pagar_Detalhe::TF_Titulo_Pagar_Detalhe(TF_Titulo_Pagar* lista)
    : framework::TF_DetailGrid2(lista), lista_(lista)
{
    using dataaware::TSpeedButton;
    setObjectName(QStringLiteral("F_Titulo_Pagar_Detalhe"));
    SetCaption(QStringLiteral("Título Pagar Detalhe"));
    DS_TituloPagar = new dataaware::DataSource(this);
    DS_TituloPagar->setObjectName(QStringLiteral("DS_TituloPagar"));
    // The data source is tied to the list's own dataset, not to a copy. Whatever is typed here
    // changes the record the list holds, which is why closing must post or cancel it.
    DS_TituloPagar->SetDataSet(lista->Q_TituloPagar);

    ToolButton1 = new dataaware::TToolButton(QStringLiteral("ToolButton1"), ToolBar1);
    ToolBar1->add(ToolButton1);
    b_parcela = new TSpeedButton(QStringLiteral("b_parcela"), QStringLiteral("G&erar Parcelas"),
                                 QStringLiteral("Gera as parcelas do Título"), ToolBar1);
    ToolBar1->add(b_parcela);

    // Makes an edit bound to a column of the title. The first string becomes the object name and
    // the second the column, so a column name given here must exist in Q_TituloPagar.
    auto edit = [this](QWidget* dono, const char* nome, const char* campo) {
        auto* e = new dataaware::TDBEdit(dono);
        e->setObjectName(QString::fromLatin1(nome));
        e->SetDataSource(DS_TituloPagar);
        e->SetDataField(QString::fromLatin1(campo));
        return e;
    };
    auto data = [this](QWidget* dono, const char* nome, const char* campo) {
        auto* e = new dataaware::TDBDateEdit(dono);
        e->setObjectName(QString::fromLatin1(nome));
        e->SetDataSource(DS_TituloPagar);
        e->SetDataField(QString::fromLatin1(campo));
        return e;
    };
    auto botao = [](QWidget* dono, const char* nome, const QString& texto = QStringLiteral("...")) {
        return new TSpeedButton(QString::fromLatin1(nome), texto, QString(), dono);
    };

    // Header.
    Panel1 = new QWidget(this);
    Panel1->setObjectName(QStringLiteral("Panel1"));
    auto* cab = new QGridLayout(Panel1);
    cab->setContentsMargins(6, 4, 6, 4);
    RG_Origem = new dataaware::TDBRadioGroup(Panel1);
    RG_Origem->setObjectName(QStringLiteral("RG_Origem"));
    RG_Origem->setTitle(QStringLiteral("Origem"));
    RG_Origem->SetColumns(4);
    RG_Origem->SetDataSource(DS_TituloPagar);
    RG_Origem->SetDataField(QStringLiteral("ORIGEM"));
    QStringList itens, valores;
    // Captions and values are added together so that their positions still match when "C" is left
    // out. In that case "O" sits at index 5 instead of 6, which is why other methods look an
    // origin up through PosicaoOrigem and not by a fixed index.
    for (int i = 0; i < kOrigens.size(); ++i) {
        if (kOrigens[i] == QLatin1String("C") && !configuracao("utiliza_academico", "1"))
            continue;
        itens << kCaptionsOrigem[i];
        valores << kOrigens[i];
    }
    RG_Origem->SetItems(itens);
    RG_Origem->SetValues(valores);
    DBEdit13 = edit(Panel1, "DBEdit13", "CODIGO_EMPRESA_LOCAL");
    B_Local = botao(Panel1, "B_Local");
    DBEdit20 = edit(Panel1, "DBEdit20", "CODIGO_EMPRESA");
    b_Empresa = botao(Panel1, "b_Empresa");
    DBEdit15 = edit(Panel1, "DBEdit15", "CODIGO_ESPECIE");
    B_Especie = botao(Panel1, "B_Especie");
    DBEdit1 = edit(Panel1, "DBEdit1", "NUMERO_TITULO");
    DBEdit2 = edit(Panel1, "DBEdit2", "CODIGO_FORNECEDOR");
    b_Fornecedor = botao(Panel1, "b_Fornecedor");
    // Shows the supplier's name as a bound field that is read-only and out of the tab order.
    // FormShow fills this column itself when it prepares the title of a return.
    DBText2 = edit(Panel1, "DBText2", "RAZAO_SOCIAL_FORNECEDOR");
    DBText2->SetReadOnly(true);
    DBText2->setFocusPolicy(Qt::NoFocus);
    DBEdit18 = edit(Panel1, "DBEdit18", "ID_CONTRATO");
    Label40 = new QLabel(QStringLiteral("Contrato"), Panel1);
    Label40->setObjectName(QStringLiteral("Label40"));
    lblDocumento = new QLabel(QStringLiteral("Documento"), Panel1);
    lblDocumento->setObjectName(QStringLiteral("lblDocumento"));
    B_Contrato = botao(Panel1, "B_Contrato", QStringLiteral("Contrato"));
    b_Matricula = botao(Panel1, "b_Matricula", QStringLiteral("Matrícula"));
    lblOrdemVenda = new QLabel(Panel1);
    lblOrdemVenda->setObjectName(QStringLiteral("lblOrdemVenda"));
    // Puts the caption at the given column and the field, with its optional button, in the next
    // one: par(1, 2, ...) uses columns 2 and 3. That leaves the fields in columns 1, 3 and 5, the
    // ones given stretch below. The buddy link makes the & letter of the caption move the focus to
    // the field.
    auto par = [&](int linha, int coluna, const QString& rotulo, QWidget* campo, QWidget* extra = nullptr) {
        auto* l = new QLabel(rotulo, Panel1);
        l->setBuddy(campo);
        cab->addWidget(l, linha, coluna);
        auto* h = new QHBoxLayout;
        h->setSpacing(2);
        h->addWidget(campo, 1);
        if (extra)
            h->addWidget(extra);
        cab->addLayout(h, linha, coluna + 1);
    };
    cab->addWidget(RG_Origem, 0, 0, 1, 6);
    par(1, 0, QStringLiteral("&Empresa"), DBEdit20, b_Empresa);
    par(1, 2, QStringLiteral("&Local Cobrança"), DBEdit13, B_Local);
    par(1, 4, QStringLiteral("E&spécie"), DBEdit15, B_Especie);
    par(2, 0, QStringLiteral("&Número"), DBEdit1);
    par(2, 2, QStringLiteral("&Fornecedor"), DBEdit2, b_Fornecedor);
    cab->addWidget(DBText2, 2, 4, 1, 2);
    auto* botoesCab = new QHBoxLayout;
    botoesCab->addWidget(Label40);
    botoesCab->addWidget(DBEdit18);
    botoesCab->addWidget(B_Contrato);
    botoesCab->addWidget(lblOrdemVenda, 1);
    cab->addLayout(botoesCab, 3, 0, 1, 6);
    for (int c : {1, 3, 5})
        cab->setColumnStretch(c, 1);

    // Tabs.
    PageControl1 = new QTabWidget(this);
    PageControl1->setObjectName(QStringLiteral("PageControl1"));
    // Creates a page and adds it at the end, so the order of these calls is the order on screen.
    // Other code finds a page with indexOf on its widget, so the pages can be reordered without
    // touching the rules that show and hide them.
    auto aba = [this](const char* nome, const QString& titulo) {
        auto* w = new QWidget(PageControl1);
        w->setObjectName(QString::fromLatin1(nome));
        PageControl1->addTab(w, titulo);
        return w;
    };
    TabSheet1 = aba("TabSheet1", QStringLiteral("Documento"));
    TabSheet2 = aba("TabSheet2", QStringLiteral("Distribuição Financeira"));
    tbFavorecido = aba("tbFavorecido", QStringLiteral("Favorecido"));
    TabSheet4 = aba("TabSheet4", QStringLiteral("Modalidade Pagamento"));
    TabSheet3 = aba("TabSheet3", QStringLiteral("Histórico Pagamento"));
    TabSheet5 = aba("TabSheet5", QStringLiteral("Ocorrências"));
    tabAnexos = aba("tabAnexos", QStringLiteral("Anexos"));
    TabSheet6 = aba("TabSheet6", QStringLiteral("Nota Entrada"));
    TabSheet7 = aba("TabSheet7", QStringLiteral("Histórico Cancelamento PagFor"));
    tbs_Conversao = aba("tbs_Conversao", QStringLiteral("Conversão"));
    tabTitulosAdiantamento = aba("tabTitulosAdiantamento", QStringLiteral("Títulos de Adiantamento"));
    tbHistoricoCancelamentoBaixa = aba("tbHistoricoCancelamentoBaixa", QStringLiteral("Hist. Cancelamento Baixa"));
    tbsHistoricoAprovacao = aba("tbsHistoricoAprovacao", QStringLiteral("Histórico Aprovação"));
    // Connected after the pages exist, because QTabWidget already signals a change of current page
    // when its first page is added. The handler also returns while MainTable is null.
    connect(PageControl1, &QTabWidget::currentChanged, this, [this] { ui::guarded([this] { PageControl1Change(PageControl1); }); });

    // "Documento".
    auto* doc = new QGridLayout(TabSheet1);
    Label6 = new QLabel(QStringLiteral("Emissão"), TabSheet1);
    Label6->setObjectName(QStringLiteral("Label6"));
    Label32 = new QLabel(QStringLiteral("Nota de Entrada"), TabSheet1);
    Label32->setObjectName(QStringLiteral("Label32"));
    Label45 = new QLabel(QStringLiteral("Cotação Dia"), TabSheet1);
    Label45->setObjectName(QStringLiteral("Label45"));
    DBText28 = edit(TabSheet1, "DBText28", "COTACAO_DIA");
    DBText28->SetReadOnly(true);
    DBDateEdit1 = data(TabSheet1, "DBDateEdit1", "DATA_EMISSAO");
    DBDateEdit2 = data(TabSheet1, "DBDateEdit2", "DATA_VENCIMENTO_ORIGINAL");
    DBDateEdit3 = data(TabSheet1, "DBDateEdit3", "DATA_VENCIMENTO");
    DBDateEdit4 = data(TabSheet1, "DBDateEdit4", "DATA_DESCONTO");
    DBEdit7 = edit(TabSheet1, "DBEdit7", "VALOR");
    DBEdit4 = edit(TabSheet1, "DBEdit4", "CODIGO_INDICE");
    b_indice = botao(TabSheet1, "b_indice");
    dbMultaPerc = edit(TabSheet1, "dbMultaPerc", "JUROS_MULTA");
    dbMoraPerc = edit(TabSheet1, "dbMoraPerc", "JUROS_MORA");
    DBEdit12 = edit(TabSheet1, "DBEdit12", "VALOR_JUROS");
    DBEdit8 = edit(TabSheet1, "DBEdit8", "MULTA");
    DBEdit9 = edit(TabSheet1, "DBEdit9", "MORA_DIARIA");
    DBEdit16 = edit(TabSheet1, "DBEdit16", "DESCONTO_DIARIO");
    DBEdit10 = edit(TabSheet1, "DBEdit10", "CODIGO_BANCO");
    b_Banco = botao(TabSheet1, "b_Banco");
    DBEdit11 = edit(TabSheet1, "DBEdit11", "NUMERO_TITULO_BANCO");
    DBEdit14 = edit(TabSheet1, "DBEdit14", "DESPESAS");
    DBText26 = edit(TabSheet1, "DBText26", "ABATIMENTO");
    DBText26->SetReadOnly(true);
    DBText26->setFocusPolicy(Qt::NoFocus);
    DBText7 = edit(TabSheet1, "DBText7", "VALOR_ATUALIZADO");
    DBText7->SetReadOnly(true);
    DBText7->setFocusPolicy(Qt::NoFocus);
    pnlFechamentoCambio = new QWidget(TabSheet1);
    pnlFechamentoCambio->setObjectName(QStringLiteral("pnlFechamentoCambio"));
    DBDateEdit5 = data(pnlFechamentoCambio, "DBDateEdit5", "DATA_FECHAMENTO_CAMBIO");
    DBEdit3 = edit(pnlFechamentoCambio, "DBEdit3", "VALOR_FECHAMENTO_CAMBIO");
    {
        auto* h = new QHBoxLayout(pnlFechamentoCambio);
        h->setContentsMargins(0, 0, 0, 0);
        h->addWidget(new QLabel(QStringLiteral("Fechamento Câmbio"), pnlFechamentoCambio));
        h->addWidget(DBDateEdit5);
        h->addWidget(DBEdit3, 1);
    }
    dbEdtTaxaBoleto = edit(TabSheet1, "dbEdtTaxaBoleto", "TAXA_BOLETO");
    VuvoduDBCalcEdit4 = edit(TabSheet1, "VuvoduDBCalcEdit4", "DESCONTO");
    DBComboBox1 = new dataaware::TDBComboBox(TabSheet1);
    DBComboBox1->setObjectName(QStringLiteral("DBComboBox1"));
    DBComboBox1->SetItems({QStringLiteral("%"), QStringLiteral("$")});
    DBComboBox1->SetDataSource(DS_TituloPagar);
    DBComboBox1->SetDataField(QStringLiteral("DESC_TIPO_DESCONTO"));
    dbdtDocumento = edit(TabSheet1, "dbdtDocumento", "DOCUMENTO");
    pgcObservacao = new QTabWidget(TabSheet1);
    pgcObservacao->setObjectName(QStringLiteral("pgcObservacao"));
    edmObservacao = new dataaware::TDBMemo(pgcObservacao);
    edmObservacao->setObjectName(QStringLiteral("edmObservacao"));
    edmObservacao->SetDataSource(DS_TituloPagar);
    edmObservacao->SetDataField(QStringLiteral("OBSERVACAO"));
    edmObservacaoPagEletronico = new dataaware::TDBMemo(pgcObservacao);
    edmObservacaoPagEletronico->setObjectName(QStringLiteral("edmObservacaoPagEletronico"));
    edmObservacaoPagEletronico->SetDataSource(DS_TituloPagar);
    edmObservacaoPagEletronico->SetDataField(QStringLiteral("OBSERVACAO_PAGFOR"));
    pgcObservacao->addTab(edmObservacao, QStringLiteral("Observação"));
    pgcObservacao->addTab(edmObservacaoPagEletronico, QStringLiteral("Observação Pagamento Eletrônico"));
    // Same layout idea as par, for the "Documento" page. If the field is itself a QLabel no
    // caption is made for it.
    auto campoDoc = [&](int linha, int coluna, const QString& rotulo, QWidget* campo, QWidget* extra = nullptr) {
        auto* l = qobject_cast<QLabel*>(campo) ? nullptr : new QLabel(rotulo, TabSheet1);
        if (l) {
            l->setBuddy(campo);
            doc->addWidget(l, linha, coluna);
        }
        auto* h = new QHBoxLayout;
        h->setSpacing(2);
        h->addWidget(campo, 1);
        if (extra)
            h->addWidget(extra);
        doc->addLayout(h, linha, coluna + 1);
    };
    // Label6 is placed by hand because FormShow may change its text. The call after it passes an
    // empty caption and supplies just the date field. Label45 is handled the same way, since
    // FormShow shows or hides it together with DBText28.
    doc->addWidget(Label6, 0, 0);
    campoDoc(0, 0, QString(), DBDateEdit1);
    campoDoc(0, 2, QStringLiteral("Vencto &Original"), DBDateEdit2);
    campoDoc(0, 4, QStringLiteral("&Vencimento"), DBDateEdit3);
    campoDoc(1, 0, QStringLiteral("V&alor"), DBEdit7);
    campoDoc(1, 2, QStringLiteral("Í&ndice"), DBEdit4, b_indice);
    doc->addWidget(Label45, 1, 4);
    campoDoc(1, 4, QString(), DBText28);
    campoDoc(2, 0, QStringLiteral("Multa %"), dbMultaPerc);
    campoDoc(2, 2, QStringLiteral("Mora Diária %"), dbMoraPerc);
    campoDoc(2, 4, QStringLiteral("Mora Diária"), DBEdit9);
    campoDoc(3, 0, QStringLiteral("Valor Juros"), DBEdit12);
    campoDoc(3, 2, QStringLiteral("Multa"), DBEdit8);
    campoDoc(3, 4, QStringLiteral("Desconto Diário"), DBEdit16);
    campoDoc(4, 0, QStringLiteral("&Desconto"), VuvoduDBCalcEdit4, DBComboBox1);
    campoDoc(4, 2, QStringLiteral("Até"), DBDateEdit4);
    campoDoc(4, 4, QStringLiteral("Despesas"), DBEdit14);
    campoDoc(5, 0, QStringLiteral("&Banco"), DBEdit10, b_Banco);
    campoDoc(5, 2, QStringLiteral("Nº Título Banco"), DBEdit11);
    campoDoc(5, 4, QStringLiteral("Taxa Boleto"), dbEdtTaxaBoleto);
    campoDoc(6, 0, QStringLiteral("Documento"), dbdtDocumento);
    doc->addWidget(Label32, 6, 2, 1, 2);
    campoDoc(6, 4, QStringLiteral("Abatimento"), DBText26);
    campoDoc(7, 0, QStringLiteral("Valor Atualizado"), DBText7);
    doc->addWidget(pnlFechamentoCambio, 7, 2, 1, 4);
    doc->addWidget(pgcObservacao, 8, 0, 1, 6);
    // These currency labels belong to the payment history page and are created before its layout.
    // They reach their place further down, when comBotoes puts them in the row above DBGrid1.
    LbNacional = new QLabel(QStringLiteral("Liquidado"), TabSheet3);
    LbNacional->setObjectName(QStringLiteral("LbNacional"));
    LbEstrangeira1 = new QLabel(QStringLiteral("Liquidado"), TabSheet3);
    LbEstrangeira1->setObjectName(QStringLiteral("LbEstrangeira1"));
    LbEstrangeira2 = new QLabel(QStringLiteral("Liquidado"), TabSheet3);
    LbEstrangeira2->setObjectName(QStringLiteral("LbEstrangeira2"));
    lbMoedaNacional = new QLabel(QStringLiteral("Moeda Nacional"), TabSheet3);
    lbMoedaNacional->setObjectName(QStringLiteral("lbMoedaNacional"));
    lbMoedaEstrangeira = new QLabel(TabSheet3);
    lbMoedaEstrangeira->setObjectName(QStringLiteral("lbMoedaEstrangeira"));
    for (int c : {1, 3, 5})
        doc->setColumnStretch(c, 1);

    // Datasets.
    Q_Total = novaConsulta(this, "Q_Total", sqlTotalAdiantamento());
    // The text of Q_Baixa is not fixed for the life of the form. FormShow stores it in sql_baixa
    // and sets it again before opening the query.
    Q_Baixa = novaConsulta(this, "Q_Baixa", sqlBaixa());
    Q_Custo_Titulo_Pagar = novaConsulta(this, "Q_Custo_Titulo_Pagar", sqlCustoTituloPagar(), true);
    Q_Titulo_Modalidade = novaConsulta(this, "Q_Titulo_Modalidade", sqlTituloModalidade(), true);
    Q_Total_Modalidade = novaConsulta(this, "Q_Total_Modalidade", sqlTotalModalidade(), true);
    Q_HistoricoOcorrencia = novaConsulta(
        this, "Q_HistoricoOcorrencia",
        {QStringLiteral("SELECT /*PRG #4044*/ H.*, O.DESCRICAO FROM TALVO_FIN.HISTORICO_OCORRENCIA H,"
                        " TALVO_FIN.OCORRENCIA_PAGAR O"),
         QStringLiteral(" WHERE H.SEQUENCIAL_TITULO_PAGAR = :SEQUENCIAL_TITULO_PAGAR"),
         QStringLiteral("   AND O.CODIGO_OCORRENCIA = H.CODIGO_OCORRENCIA ORDER BY H.DATA")},
        true);
    Q_TituloPagarAnexos = novaConsulta(
        this, "Q_TituloPagarAnexos",
        {QStringLiteral("SELECT /*PRG #4044*/ A.ID_TITULO_PAGAR_ANEXOS, A.SEQUENCIAL_TITULO_PAGAR, A.NOME_ARQUIVO,"
                        " A.DATA, A.USUARIO FROM TALVO_FIN.TITULO_PAGAR_ANEXOS A"),
         QStringLiteral(" WHERE A.SEQUENCIAL_TITULO_PAGAR = :SEQUENCIAL_TITULO_PAGAR")},
        true);
    Q_HistoricoCancelamentoPagFor = novaConsulta(
        this, "Q_HistoricoCancelamentoPagFor",
        {QStringLiteral("SELECT /*PRG #4044*/ H.* FROM TALVO_FIN.HISTORICO_CANCELAMENTO_PAGFOR H"),
         QStringLiteral(" WHERE H.SEQUENCIAL_TITULO_PAGAR = :SEQUENCIAL_TITULO_PAGAR")});
    Q_Parametros = novaConsulta(this, "Q_Parametros",
                                {QStringLiteral("SELECT /*PRG #4044*/ QTDE_APROVACAO_FINANCEIRA FROM TALVO_FIN.PARAMETROS"),
                                 QStringLiteral(" WHERE CODIGO_EMPRESA = :CODIGO_EMPRESA")});
    // The company is read from the title at the moment the query opens, so reopening Q_Parametros
    // is enough to follow another title. MainTable must be set and open by then, and FormShow
    // assigns it as its first step.
    Q_Parametros->BeforeOpen = [this](db::DataSet&) {
        Q_Parametros->ParamByName(QStringLiteral("CODIGO_EMPRESA"))
            ->SetValue(MainTable->FieldByName(QStringLiteral("CODIGO_EMPRESA"))->Value());
    };
    Q_HistoricoAprovacao = novaConsulta(
        this, "Q_HistoricoAprovacao",
        {QStringLiteral("SELECT /*PRG #4044*/ A.TIPO, A.USUARIO, A.DATA FROM TALVO_FIN.TITULO_PAGAR_APROVACAO A"),
         QStringLiteral(" WHERE A.SEQUENCIAL_TITULO_PAGAR = :SEQUENCIAL_TITULO_PAGAR ORDER BY A.DATA")});
    Q_NotaEntrada = novaConsulta(this, "Q_NotaEntrada", sqlNotaEntrada());
    Q_TipoBaixa = novaConsulta(this, "Q_TipoBaixa", sqlTipoBaixa());
    // Finds conversions that have this title as their destination. FormClose uses it to exempt
    // such titles from the minimum due-date term.
    Q_Conversao = novaConsulta(this, "Q_Conversao",
                               {QStringLiteral("SELECT /*PRG #4044*/ t.* FROM talvo_fin.item_conversao_pagar t "
                                               "WHERE t.sequencial_titulo_destino = :sequencial_titulo_pagar")});
    // Both queries are opened with the number of the conversion, not with the key of the title.
    // FormShow looks that number up first.
    Q_ConversaoOrigem = novaConsulta(this, "Q_ConversaoOrigem", sqlConversao(false));
    Q_ConversaoDestino = novaConsulta(this, "Q_ConversaoDestino", sqlConversao(true));
    Q_TitulosAdiantamento = novaConsulta(this, "Q_TitulosAdiantamento", sqlTitulosAdiantamento());

    // Child grids.
    auto grade = [this](QWidget* aba, const char* nome, db::Query* q) {
        // Each grid gets its own data source, owned by the form, and is read-only. Rows are
        // changed through the buttons of the page and their dialogs, not by typing in cells.
        auto* ds = new dataaware::DataSource(this);
        ds->SetDataSet(q);
        auto* g = new dataaware::TDBGrid(aba);
        g->setObjectName(QString::fromLatin1(nome));
        g->SetDataSource(ds);
        g->SetReadOnly(true);
        return g;
    };
    // Gives the page its layout: a row of buttons pushed to the left by the stretch, and the grid
    // taking the rest of the height. A Qt widget holds one layout, so this should be called once
    // for a page and not on one that already has a layout.
    auto comBotoes = [](QWidget* aba, QWidget* g, std::initializer_list<QWidget*> botoes) {
        auto* l = new QVBoxLayout(aba);
        auto* h = new QHBoxLayout;
        for (QWidget* b : botoes)
            h->addWidget(b);
        h->addStretch();
        l->addLayout(h);
        l->addWidget(g, 1);
    };
    DBGrid2 = grade(TabSheet2, "DBGrid2", Q_Custo_Titulo_Pagar);
    DBGrid2->SetColumns({{QStringLiteral("VALOR"), QStringLiteral("Valor")},
                         {QStringLiteral("DESCRICAO_OBJETO_CUSTO"), QStringLiteral("Objeto Custo")},
                         {QStringLiteral("DESCRICAO_EMPENHO"), QStringLiteral("Empenho")}});
    b_adiciona = botao(TabSheet2, "b_adiciona", QStringLiteral("A&diciona"));
    b_modifica = botao(TabSheet2, "b_modifica", QStringLiteral("M&odifica"));
    b_exclui = botao(TabSheet2, "b_exclui", QStringLiteral("E&xclui"));
    Panel12 = new QWidget(TabSheet2);
    Panel12->setObjectName(QStringLiteral("Panel12"));
    comBotoes(TabSheet2, DBGrid2, {b_adiciona, b_modifica, b_exclui, Panel12});
    DBGrid3 = grade(TabSheet4, "DBGrid3", Q_Titulo_Modalidade);
    DBGrid3->SetColumns({{QStringLiteral("MODALIDADE_PAGAMENTO"), QStringLiteral("Modalidade")},
                         {QStringLiteral("DESCRICAO_MODALIDADE"), QStringLiteral("Descrição")},
                         {QStringLiteral("CODIGO_BANCO_MODALIDADE"), QStringLiteral("Banco")},
                         {QStringLiteral("VALOR"), QStringLiteral("Valor")},
                         {QStringLiteral("RAZAO_SOCIAL_FAVORECIDO"), QStringLiteral("Favorecido")},
                         {QStringLiteral("CODIGO_AGENCIA_FORNECEDOR"), QStringLiteral("Agência")},
                         {QStringLiteral("CONTA_CORRENTE_FORNECEDOR"), QStringLiteral("Conta")}});
    // The data source was made inside grade, so it is fetched back from the grid to be named and
    // kept in a member.
    DS_Titulo_Modalidade = DBGrid3->GetDataSource();
    DS_Titulo_Modalidade->setObjectName(QStringLiteral("DS_Titulo_Modalidade"));
    SpeedButton1 = botao(TabSheet4, "SpeedButton1", QStringLiteral("Ad&iciona"));
    SpeedButton2 = botao(TabSheet4, "SpeedButton2", QStringLiteral("&Modifica"));
    SpeedButton3 = botao(TabSheet4, "SpeedButton3", QStringLiteral("Excl&ui"));
    comBotoes(TabSheet4, DBGrid3, {SpeedButton1, SpeedButton2, SpeedButton3});
    DBGrid1 = grade(TabSheet3, "DBGrid1", Q_Baixa);
    b_imprimir = botao(TabSheet3, "b_imprimir", QStringLiteral("&Imprimir"));
    comBotoes(TabSheet3, DBGrid1, {b_imprimir, lbMoedaNacional, LbNacional, lbMoedaEstrangeira, LbEstrangeira1,
                                   LbEstrangeira2});
    DBGrid4 = grade(TabSheet5, "DBGrid4", Q_HistoricoOcorrencia);
    b_add_ocorrencia = botao(TabSheet5, "b_add_ocorrencia", QStringLiteral("&Adiciona"));
    b_del_ocorrencia = botao(TabSheet5, "b_del_ocorrencia", QStringLiteral("&Exclui"));
    comBotoes(TabSheet5, DBGrid4, {b_add_ocorrencia, b_del_ocorrencia});
    cxGridAnexos = new dataaware::TcxGrid(tabAnexos);
    cxGridAnexos->setObjectName(QStringLiteral("cxGridAnexos"));

    auto* corpo = new QWidget(this);
    auto* coluna = new QVBoxLayout(corpo);
    coluna->setContentsMargins(0, 0, 0, 0);
    coluna->addWidget(Panel1);
    coluna->addWidget(PageControl1, 1);
    formLayout()->addWidget(corpo, 1);

    criaControlesAbas();
    criaControlesModalidade();
    criaControlesOcorrencia();
    criaControlesAnexos();
    criaControlesHistorico();
    // The dialogs receive this form, so they are created once the queries and controls they may
    // reach through it exist.
    F_Titulo_Pagar_Detalhe_Custo = new TF_Titulo_Pagar_Detalhe_Custo(this);
    F_Titulo_Pagar_Detalhe_Modalidade = new TF_Titulo_Pagar_Detalhe_Modalidade(this);
    F_GerarParcelasContasPagar = new TF_GerarParcelasContasPagar(this);
    b_parcela->OnClick = [this](QObject* s) { b_parcelaClick(s); };
    F_Titulo_Pagar_Detalhe_Ocorrencia = new TF_Titulo_Pagar_Detalhe_Ocorrencia(this);
    F_Titulo_Pagar_Detalhe_Anexos = new TF_Titulo_Pagar_Detalhe_Anexos(this);
    // Needs the values already set on RG_Origem, because the item is found by its letter. Origin
    // "A" cannot be picked by hand. FormShow repeats this, since other rules run in between.
    HabilitaItemOrigem(QStringLiteral("A"), false);
    resize(1008, 574);
}

// Deletes the five dialogs while the members of this form are still whole, because each was given
// a pointer to it. Left to the base destructor, child widgets would go after the derived members.
// Qt takes a deleted child off its parent's list, so a parent link does not cause a second delete.
// The pointers are cleared one by one, so code run by a later delete finds null for a dialog
// already gone.
TF_Titulo_Pagar_Detalhe::~TF_Titulo_Pagar_Detalhe()
{
    delete F_Titulo_Pagar_Detalhe_Custo;
    F_Titulo_Pagar_Detalhe_Custo = nullptr;
    delete F_Titulo_Pagar_Detalhe_Modalidade;
    F_Titulo_Pagar_Detalhe_Modalidade = nullptr;
    delete F_GerarParcelasContasPagar;
    F_GerarParcelasContasPagar = nullptr;
    delete F_Titulo_Pagar_Detalhe_Ocorrencia;
    F_Titulo_Pagar_Detalhe_Ocorrencia = nullptr;
    delete F_Titulo_Pagar_Detalhe_Anexos;
    F_Titulo_Pagar_Detalhe_Anexos = nullptr;
}

// ---- small services ----

bool TF_Titulo_Pagar_Detalhe::ModoDevolucao() const
{
    return lista_->utiliza_devolucao == 1;
}

// Answers whether this opening may write at all. It is true when AtivaOuDesativa is off, and also
// in return mode when FormShow found no permission to insert and update. Saving, creating and
// closing ask this same question, so a new way of writing the title should ask it too.
bool TF_Titulo_Pagar_Detalhe::SomenteVisualizacao() const
{
    return !AtivaOuDesativa || (ModoDevolucao() && !podeGravarDevolucao_);
}

double TF_Titulo_Pagar_Detalhe::chave() const
{
    return MainTable->FieldByName(QStringLiteral("SEQUENCIAL_TITULO_PAGAR"))->AsFloat();
}

// Reopens a child query for the current title. The name of the parameter is passed in because the
// queries do not agree on it: Q_Total uses "Chave" and most others SEQUENCIAL_TITULO_PAGAR.
// MainTable must already be open on the title wanted.
void TF_Titulo_Pagar_Detalhe::reabreChave(db::Query* q, const QString& parametro)
{
    q->Close();
    q->ParamByName(parametro)->SetAsFloat(chave());
    q->Open();
}

void TF_Titulo_Pagar_Detalhe::habilita(QWidget* w, bool on)
{
    w->setEnabled(on);
}

// Keeps an edit and its lookup button in step, so that a locked code cannot be changed through the
// button. The button may be null for an edit that has none.
void TF_Titulo_Pagar_Detalhe::habilitaCampo(dataaware::TDBEdit* e, dataaware::TSpeedButton* b, bool on)
{
    e->setEnabled(on);
    if (b)
        b->SetEnabled(on);
}

// Gives -1 when the origin is not offered, as happens with "C" when the academic setting is off.
// The two methods below rely on that: enabling a missing item does nothing, and asking about one
// gives false.
int TF_Titulo_Pagar_Detalhe::PosicaoOrigem(const QString& valor) const
{
    return RG_Origem->Values().indexOf(valor);
}

void TF_Titulo_Pagar_Detalhe::HabilitaItemOrigem(const QString& valor, bool habilitado)
{
    const int i = PosicaoOrigem(valor);
    if (i >= 0)
        RG_Origem->SetItemEnabled(i, habilitado);
}

bool TF_Titulo_Pagar_Detalhe::ItemOrigemHabilitado(const QString& valor) const
{
    const int i = PosicaoOrigem(valor);
    return i >= 0 && RG_Origem->ItemEnabled(i);
}

// Rounds to two decimals with std::nearbyint, which under the default rounding mode takes an exact
// half to the even neighbour. So 0.125 becomes 12.5, then 12, and gives 0.12, while 0.375 becomes
// 37.5, then 38, and gives 0.38. Swapping in std::round would change such results.
double TF_Titulo_Pagar_Detalhe::ArredondaValor(unsigned char, double Valor)
{
    return std::nearbyint(Valor * 100) / 100;
}


// The list form holds the rule, and it judges the loaded record. FormShow calls this near its end,
// so the answer replaces what the approval rules and AtivaDesativaControle did to the emission
// date.
void TF_Titulo_Pagar_Detalhe::HabilitaDataEmissao()
{
    DBDateEdit1->setEnabled(lista_->habilitarDataEmissao(*MainTable));
}

// With replication on, the company is both disabled and read-only. The second lock matters because
// enabling the edit later does not lift it. Code that must let the user choose a company, as for a
// new title, also has to call SetReadOnly(false).
void TF_Titulo_Pagar_Detalhe::regraReplicacaoEmpresa()
{
    const bool replica = configuracao("utiliza_replicacao_dados", "1");
    DBEdit20->setEnabled(!replica);
    DBEdit20->SetReadOnly(replica);
    b_Empresa->SetEnabled(!replica);
}

// ---- show ----

void TF_Titulo_Pagar_Detalhe::FormShow(QObject* Sender)
{
    // Prepares the window for the current title. Many steps below set the same controls, and the
    // last one to run wins, so their order is part of the rules. Moving a block can open a field
    // that a later step was meant to close.
    db::Query* t = lista_->Q_TituloPagar;
    MainTable = t;
    auto campo = [t](const char* nome) { return t->FieldByName(QString::fromLatin1(nome)); };
    // Taken before an empty origin is given its default. For a new title origem0 is therefore
    // empty while origem, read further down, is "M". The page caption and the lock for "O" go by
    // this first value.
    const QString origem0 = campo("ORIGEM")->AsString();
    // 1 - 5
    pgcObservacao->setCurrentIndex(0);
    // Starts each opening without a pending unlink. FormClose rolls the transaction back when it
    // finds this flag set.
    desvinculoPendente_ = false;
    reabreChave(Q_Total, QStringLiteral("Chave"));
    AplicaLayoutAbaNotaEntrada();
    PageControl1->setTabText(PageControl1->indexOf(TabSheet6), origem0 == QLatin1String("A") ? QStringLiteral("Compensação")
                                                                                             : QStringLiteral("Nota Entrada"));
    // Keeps the query's text so that it can be put back just before Q_Baixa is opened. Changes
    // made to its SQL between the two points have no effect on that opening.
    sql_baixa = Q_Baixa->SQL().Text();
    const bool metodoC = configuracao("CALCULO_FATURAMENTO", "METODO_C");
    if (metodoC)
        Label6->setText(QStringLiteral("Movimento"));
    // 6, 7
    FirstTabField = RG_Origem->isEnabled() ? static_cast<QWidget*>(RG_Origem)
                    : DBEdit13->isEnabled() ? static_cast<QWidget*>(DBEdit13)
                    : DBEdit20->isEnabled() ? static_cast<QWidget*>(DBEdit20)
                                            : static_cast<QWidget*>(DBEdit15);
    // FirstTabField is chosen before the base FormShow runs, and before the enabling rules further
    // down. The choice thus depends on the state the controls have at this point, which FormClose
    // prepares by enabling them. DBEdit15 is the fallback and its state is not tested.
    TF_DetailGrid2::FormShow(Sender);
    // 8 - 12
    plano_contas_unificado = frame::ValorConfiguracao(QStringLiteral("plano_contas_unificado")).toInt();
    PageControl1->setCurrentWidget(TabSheet1);
    // The other amounts take the format of VALOR, so all nine columns show the same decimals. It
    // is set on the fields, so it reaches every control bound to them.
    const QString formatoValor = campo("VALOR")->DisplayFormat();
    for (const char* nome : {"MULTA", "MORA_DIARIA", "DESPESAS", "ABATIMENTO", "VALOR_PAGO", "VALOR_LIQUIDO", "DESCONTO",
                             "DESCONTO_DIARIO"})
        campo(nome)->SetDisplayFormat(formatoValor);
    const QString indice = campo("CODIGO_INDICE")->AsString();
    // The day's rate is shown for an index other than the national currency and the first foreign
    // one. A title without an index shows none.
    const bool cotacao = !campo("CODIGO_INDICE")->IsNull()
        && indice != frame::ValorConfiguracao(QStringLiteral("MOEDA_NACIONAL")).toString()
        && indice != frame::ValorConfiguracao(QStringLiteral("MOEDA_ESTRANGEIRA1")).toString();
    Label45->setVisible(cotacao);
    DBText28->setVisible(cotacao);
    AplicaLayoutMoeda();
    // 13
    Q_Baixa->Close();
    Q_Baixa->SQL().SetText(sql_baixa);
    Q_Baixa->ParamByName(QStringLiteral("sequencial"))->SetAsFloat(chave());
    // The date comes from DataServidor and its time is set to midnight, so the query gets a whole
    // day and not the current hour.
    Q_Baixa->ParamByName(QStringLiteral("HOJE"))->SetAsDateTime(QDateTime(frame::DataServidor().date(), QTime(0, 0)));
    Q_Baixa->Open();
    b_imprimir->SetEnabled(!Q_Baixa->IsEmpty());
    // 14, 15
    reabreChave(Q_ConfigTalvo, QStringLiteral("sequencial_titulo_pagar"));
    // Q_ConfigTalvo has to be opened first, because two of its columns become the currency
    // parameters of Q_Resumo.
    Q_Resumo->Close();
    Q_Resumo->ParamByName(QStringLiteral("sequencial"))->SetAsFloat(chave());
    for (const QString& moeda : {QStringLiteral("moeda_internacional1"), QStringLiteral("moeda_internacional2")})
        Q_Resumo->ParamByName(moeda)->SetValue(Q_ConfigTalvo->FieldByName(moeda)->Value());
    Q_Resumo->Open();
    Q_Cotacao->Close();
    Q_Cotacao->Open();
    // 16 - 18
    for (db::Query* q : {Q_Custo_Titulo_Pagar, Q_Titulo_Modalidade, Q_Total_Modalidade, Q_HistoricoOcorrencia,
                         Q_TituloPagarAnexos, Q_HistoricoCancelamentoPagFor})
        reabreChave(q, QStringLiteral("SEQUENCIAL_TITULO_PAGAR"));
    PageControl1->setTabVisible(PageControl1->indexOf(TabSheet7), !Q_HistoricoCancelamentoPagFor->IsEmpty());
    AbreHistoricoCancelamento();
    Q_Parametros->Close();
    Q_Parametros->Open();
    reabreChave(Q_HistoricoAprovacao, QStringLiteral("SEQUENCIAL_TITULO_PAGAR"));
    // The approval history is shown when the company asks for more than one approval: 1 hides the
    // page and 2 shows it. Without a parameter row it is hidden too. Fields()[0] is
    // QTDE_APROVACAO_FINANCEIRA, the one column selected, so a column added before it would break
    // this test.
    PageControl1->setTabVisible(PageControl1->indexOf(tbsHistoricoAprovacao),
                                !Q_Parametros->IsEmpty() && Q_Parametros->Fields()[0]->AsInteger() > 1);
    reabreChave(Q_NotaEntrada, QStringLiteral("SEQUENCIAL_TITULO_PAGAR"));
    reabreChave(Q_TipoBaixa, QStringLiteral("CHAVE"));
    // 19, 20
    if (editando(t) && campo("ORIGEM")->AsString().isEmpty())
        campo("ORIGEM")->SetAsString(QStringLiteral("M"));
    // The cheque flag is read from the table and not from the dataset. It leads to a message and
    // blocks nothing.
    const QVariant cheque =
        valorConsulta(QStringLiteral("SELECT /*PRG #4044*/ pedido_cheque FROM TALVO_FIN.TITULO_PAGAR "
                                     "WHERE SEQUENCIAL_TITULO_PAGAR = :sequencial_titulo"),
                      {{QStringLiteral("sequencial_titulo"), chave()}});
    if (!cheque.isNull() && cheque.toDouble() == 1)
        ui::MessageDlg(QStringLiteral("ATENÇÃO: Já foi efetuado um pedido de cheque para este título !"),
                       ui::mtInformation, {ui::mbOK});
    // 21
    const QString origem = campo("ORIGEM")->AsString();
    // Read after the default above, so a new title with no origin counts as "M" here and gets the
    // entry invoice page and its label.
    const bool origemComNota = origem == QLatin1String("M") || origem == QLatin1String("T") || origem == QLatin1String("A");
    const bool aprovacao = configuracao("APROVACAO_PAGAMENTO", "1");
    const QString situacao = campo("SITUACAO_APROVACAO")->AsString();
    const bool aprovado = situacao == QLatin1String("A") || situacao == QLatin1String("V");
    // Opens or closes the origin, the species, both due dates, the index, the value and the
    // supplier in one go. The company, the number, the place of collection and the emission date
    // are not part of it, so each branch below sets those it cares about.
    auto cabecalho = [&](bool on) {
        RG_Origem->setEnabled(on);
        habilitaCampo(DBEdit15, B_Especie, on);
        DBDateEdit2->setEnabled(on);
        DBDateEdit3->setEnabled(on);
        habilitaCampo(DBEdit4, b_indice, on);
        DBEdit7->setEnabled(on);
        habilitaCampo(DBEdit2, b_Fornecedor, on);
    };
    // Three cases are handled: a new title, one awaiting approval and one approved, where "A" and
    // "V" count as approved. An existing title in a company without payment approval matches none
    // of them, and its controls go on to the next rules as they are.
    if (t->State() == db::dsInsert) {
        cabecalho(true);
        DBEdit1->setEnabled(true);
        habilitaCampo(DBEdit20, b_Empresa, true);
        Label32->setVisible(origemComNota);
        PageControl1->setTabVisible(PageControl1->indexOf(TabSheet6), origemComNota);
    } else if (aprovacao && !aprovado) {
        cabecalho(true);
        DBEdit1->setEnabled(true);
        VuvoduDBCalcEdit4->setEnabled(true);
        DBComboBox1->setEnabled(true);
        DBDateEdit4->setEnabled(true);
        Label32->setVisible(origemComNota);
        PageControl1->setTabVisible(PageControl1->indexOf(TabSheet6), origemComNota);
        regraReplicacaoEmpresa();
    } else if (aprovacao && aprovado) {
        // Approval closes the main data of a title but leaves its number and notes open. A
        // forecast, origin "P", is the exception: it stays editable even when approved, and its
        // invoice page is hidden.
        if (origem != QLatin1String("P")) {
            habilitaCampo(DBEdit13, B_Local, false);
            cabecalho(false);
            DBDateEdit1->setEnabled(false);
            DBEdit1->setEnabled(true);
            PageControl1->setTabVisible(PageControl1->indexOf(TabSheet6), true);
            edmObservacao->setReadOnly(false);
            edmObservacaoPagEletronico->setReadOnly(false);
            VuvoduDBCalcEdit4->setEnabled(false);
            DBComboBox1->setEnabled(false);
            DBDateEdit4->setEnabled(false);
        } else {
            cabecalho(true);
            habilitaCampo(DBEdit2, b_Fornecedor, DBEdit2->isEnabled());
            DBEdit1->setEnabled(true);
            PageControl1->setTabVisible(PageControl1->indexOf(TabSheet6), false);
        }
        regraReplicacaoEmpresa();
        const QVariant distribuicao = valorConsulta(
            QStringLiteral("SELECT /*PRG #4044*/ ALTERAR_DISTRIBUICAO FROM TALVO_RH.FUNCIONARIO WHERE USERNAME = USER"), {});
        if (distribuicao.isValid()) {
            // The flag outlives the three buttons set here. AtivaDesativaControle runs a little
            // later and sets them again from AtivaOuDesativa or this flag. Without a valid result
            // the previous value stays.
            altera_distribuicao = distribuicao.toDouble() != 0;
            for (auto* b : {b_adiciona, b_modifica, b_exclui})
                b->SetEnabled(altera_distribuicao);
        }
    }
    // 22 - 24
    if (!campo("DATA_INTEGRACAO")->IsNull() && campo("NUMERO_RECNO_DATAFLEX")->AsFloat() != 0)
        RG_Origem->setEnabled(true);
    // Marks that no installments have been generated in this opening. FormClose refreshes the list
    // when it finds 1 here.
    gerou_parcela = 0;
    AtivaDesativaControle();
    // 25, 26
    if (metodoC) {
        // Under METODO_C, a title with a non-zero record number gets its place of collection and
        // supplier opened again, after AtivaDesativaControle may have closed them. The comparison
        // is with the text "0", and a null counts as no number.
        const QVariant recno = valorConsulta(
            QStringLiteral("SELECT /*PRG #4044*/ numero_recno_dataflex FROM talvo_fin.titulo_pagar "
                           "Where sequencial_titulo_pagar = :sequencial_titulo_pagar"),
            {{QStringLiteral("sequencial_titulo_pagar"), chave()}});
        if (!recno.isNull() && recno.toString() != QLatin1String("0")) {
            habilitaCampo(DBEdit13, B_Local, true);
            habilitaCampo(DBEdit2, b_Fornecedor, true);
        }
        if (editando(t)) {
            db::Query q;
            q.SetDatabase(&frame::Data_Base());
            q.SQL().Add(QStringLiteral("Select /*PRG #4044*/ sequencial_titulo_pagar, (trunc(:data_vencimento_original) - "
                                       "trunc(sysdate)) dias, numero_recno_dataflex, data_integracao, situacao_aprovacao "
                                       "From talvo_fin.titulo_pagar Where sequencial_titulo_pagar = :sequencial_titulo_pagar"));
            // The due date is sent from the dataset, so a date typed but not yet saved is the one
            // counted. The other columns come from the stored row, and a title not yet stored
            // returns no row and skips the rules below.
            q.ParamByName(QStringLiteral("data_vencimento_original"))->SetValue(campo("DATA_VENCIMENTO_ORIGINAL")->Value());
            q.ParamByName(QStringLiteral("sequencial_titulo_pagar"))->SetAsFloat(chave());
            q.Open();
            if (!q.IsEmpty()) {
                const bool comRecno = !q.FieldByName(QStringLiteral("NUMERO_RECNO_DATAFLEX"))->IsNull()
                    && q.FieldByName(QStringLiteral("NUMERO_RECNO_DATAFLEX"))->AsFloat() != 0;
                // Without a record number, the place of collection of an existing title is open
                // while more than one day remains. If today is the 9th, a due date on the 10th
                // gives 1 and closes it, while the 11th gives 2 and opens it. The status "N",
                // tested next, opens it whatever the count.
                if (comRecno)
                    habilitaCampo(DBEdit13, B_Local, true);
                else if (t->State() == db::dsEdit)
                    habilitaCampo(DBEdit13, B_Local, q.FieldByName(QStringLiteral("DIAS"))->AsFloat() > 1);
                if (t->State() == db::dsEdit
                    && q.FieldByName(QStringLiteral("SITUACAO_APROVACAO"))->AsString() == QLatin1String("N"))
                    habilitaCampo(DBEdit13, B_Local, true);
            }
        }
    }
    // 27: the return's title is emitted today; the date without its time, so that
    // the emission-date check of a stand-alone title accepts it.
    if (ModoDevolucao()) {
        // The permission must be known before anything is written into the record.
        // podeGravarDevolucao_ feeds SomenteVisualizacao, so a refusal also turns off the save
        // button at the end of this method and makes FormClose drop the changes.
        const framework::Permissoes p = framework::LePermissoes();
        podeGravarDevolucao_ = !p.NO_Insert && !p.NO_Update;
        if (!podeGravarDevolucao_)
            ui::MessageDlg(QStringLiteral("Usuário sem permissão para incluir títulos a pagar: o título da devolução "
                                          "não pode ser gerado."),
                           ui::mtWarning, {ui::mbOK});
        if (editando(t) && podeGravarDevolucao_) {
            campo("CODIGO_EMPRESA")->SetAsFloat(lista_->v_EmpresaDevolucao);
            campo("CODIGO_FORNECEDOR")->SetAsFloat(lista_->v_ClienteDevolucao);
            campo("RAZAO_SOCIAL_FORNECEDOR")
                ->SetValue(buscaCampo(QStringLiteral("TALVO_MAT.Fornecedor"), QStringLiteral("Razao_Social"),
                                                   QStringLiteral("Codigo_Fornecedor"), lista_->v_ClienteDevolucao));
            campo("VALOR")->SetAsFloat(lista_->v_ValorDevolucao);
            campo("DATA_EMISSAO")->SetAsDateTime(QDateTime(frame::DataServidor().date(), QTime(0, 0)));
        }
        B_Novo->SetEnabled(false);
        Novo1->SetEnabled(false);
        // The number gets the focus because B_GravaClick refuses an empty one and the values
        // filled in above do not include it.
        if (DBEdit1->isEnabled() && DBEdit1->isVisible())
            DBEdit1->setFocus(Qt::OtherFocusReason);
    } else {
        podeGravarDevolucao_ = true;
    }
    // 28, 29
    if (DBEdit4->isEnabled())
        habilitaCampo(DBEdit4, b_indice, Q_Baixa->IsEmpty());
    // AtivaDesativaControle has applied the replication rule again since the first insert branch.
    // A new title needs its company, so both locks are lifted here.
    if (t->State() == db::dsInsert) {
        habilitaCampo(DBEdit20, b_Empresa, true);
        DBEdit20->SetReadOnly(false);
    }
    AplicaLocalCobrancaUsuario();
    // 31, 32
    Panel12->setVisible(plano_contas_unificado == 1);
    // Column 2 is the third one, declared with DESCRICAO_EMPENHO. Its heading depends on the chart
    // of accounts setting, and the check avoids naming a column the grid does not have.
    if (DBGrid2->ColumnCount() > 2)
        DBGrid2->model().setHeaderData(2, Qt::Horizontal,
                                       plano_contas_unificado == 1 ? QStringLiteral("Conta Contábil") : QStringLiteral("Empenho"));
    // A title that came from a conversion keeps its origin, so the whole group is closed. For the
    // others just the item "O" is closed, which stops the user from choosing it while leaving the
    // rest available.
    if (origem0 == QLatin1String("O"))
        RG_Origem->setEnabled(false);
    else
        HabilitaItemOrigem(QStringLiteral("O"), false);
    if (editando(t))
        HabilitaItemOrigem(QStringLiteral("L"), false);
    BloqueiaFolhaPagamento();
    AtualizaPainelFechamentoCambio();
    // 35, 36
    HabilitaItemOrigem(QStringLiteral("A"), false);
    if (origem == QLatin1String("A")) {
        RG_Origem->setEnabled(false);
        habilitaCampo(DBEdit2, b_Fornecedor, false);
        b_parcela->SetEnabled(false);
    }
    desabilita_origem_avulso();
    // 38
    if (t->State() == db::dsEdit && lista_->isVisible()) {
        // An existing title opened from the visible list keeps its main data closed, whatever the
        // approval branches above opened. The place of collection is left as the earlier rules
        // decided. RecarregaTitulo applies a similar set of locks after a reload.
        habilitaCampo(DBEdit20, b_Empresa, false);
        habilitaCampo(DBEdit15, B_Especie, false);
        DBEdit1->setEnabled(false);
        habilitaCampo(DBEdit2, b_Fornecedor, false);
        DBDateEdit2->setEnabled(false);
        DBDateEdit3->setEnabled(false);
        habilitaCampo(DBEdit4, b_indice, false);
        DBEdit7->setEnabled(false);
        DBEdit11->setEnabled(false);
        RG_Origem->setEnabled(false);
        VuvoduDBCalcEdit4->setEnabled(false);
        DBDateEdit4->setEnabled(false);
    }
    habilita_origem_previsao();
    // 39
    if (!campo("SEQUENCIAL_TRIBUTACAO_ENTRADA")->IsNull()) {
        // A title tied to an entry tax record is closed as a whole, and then a few controls are
        // opened again, so the order cannot be swapped. TabSheet5 is listed along with its buttons
        // because a Qt widget stays disabled while its parent is.
        frame::HabilitaControles(Panel1, false);
        frame::HabilitaControles(PageControl1, false);
        for (QWidget* w : std::initializer_list<QWidget*>{b_modifica, SpeedButton2, SpeedButton3, TabSheet5,
                                                           b_add_ocorrencia, b_del_ocorrencia})
            w->setEnabled(true);
        edmObservacao->setReadOnly(false);
        edmObservacaoPagEletronico->setReadOnly(false);
        for (auto* b : {b_adiciona, b_parcela, b_exclui})
            b->SetEnabled(false);
    }
    // 41, 42
    const QVariant conversao = valorConsulta(
        QStringLiteral("SELECT SEQUENCIAL_CONVERSAO FROM TALVO_FIN.ITEM_CONVERSAO_PAGAR WHERE SEQUENCIAL_TITULO_ORIGEM = "
                       ":SEQUENCIAL_TITULO OR SEQUENCIAL_TITULO_DESTINO = :SEQUENCIAL_TITULO"),
        {{QStringLiteral("SEQUENCIAL_TITULO"), chave()}});
    // The title may be the source or the destination of the conversion. When it is in none, 0 is
    // passed as the conversion number, so both queries still open and can be tested with IsEmpty.
    for (db::Query* q : {Q_ConversaoOrigem, Q_ConversaoDestino}) {
        q->Close();
        q->ParamByName(QStringLiteral("SEQUENCIAL_CONVERSAO"))->SetAsFloat(conversao.isNull() ? 0 : conversao.toDouble());
        q->Open();
    }
    PageControl1->setTabVisible(PageControl1->indexOf(tbs_Conversao), !Q_ConversaoDestino->IsEmpty());
    reabreChave(Q_TitulosAdiantamento, QStringLiteral("SEQUENCIAL_TITULO_PAGAR"));
    PageControl1->setTabVisible(PageControl1->indexOf(tabTitulosAdiantamento), !Q_TitulosAdiantamento->IsEmpty());
    // 43, 44
    const bool contrato = origem == QLatin1String("T");
    // This can hide the button but not bring it back, as a hidden one stays hidden.
    // AtivaDesativaControle does the reverse and can show it but not hide it. For a contract title
    // the button, the menu entry and its shortcut are all withdrawn.
    B_Novo->SetVisible(!contrato && B_Novo->Visible());
    if (contrato) {
        B_Novo->SetEnabled(false);
        Novo1->setVisible(false);
        Novo1->SetEnabled(false);
        Novo1->setShortcut(QKeySequence());
    }
    // Runs after the insert steps that opened these two fields, so origin "M" prevails over them
    // here. The origin handler called below comes later still.
    if (origem == QLatin1String("M")) {
        habilitaCampo(DBEdit20, b_Empresa, false);
        habilitaCampo(DBEdit2, b_Fornecedor, false);
    }
    // 46, 48
    HabilitaDataEmissao();
    MostraOrdemVendaCompensacao();
    // Runs the origin handler directly, so that what depends on the origin is set for the loaded
    // record and not just after a click.
    RG_OrigemChange(RG_Origem);
    // Kept last so that no earlier rule can turn saving or creating back on during a viewing.
    // Disabling automatic edit goes with it, and FormClose switches it on again because the form
    // is reused.
    if (SomenteVisualizacao()) {
        B_Grava->SetEnabled(false);
        Grava1->SetEnabled(false);
        B_Novo->SetEnabled(false);
        Novo1->SetEnabled(false);
    }
    DS_TituloPagar->SetAutoEdit(!SomenteVisualizacao());
}

// Sets the controls according to AtivaOuDesativa. When it is on, the method returns halfway,
// leaving the main fields as the approval rules in FormShow set them. When it is off, the lower
// half sets those fields from Q_BloqueiaAlteracaoTitulo. FormShow goes on to apply stricter rules,
// so this is not the final state.
void TF_Titulo_Pagar_Detalhe::AtivaDesativaControle()
{
    regraReplicacaoEmpresa();
    const bool ativo = AtivaOuDesativa;
    habilitaCampo(DBEdit13, B_Local, ativo);
    RG_Origem->SetReadOnly(!ativo);
    B_Novo->SetVisible(ativo || B_Novo->Visible());
    if (ativo)
        Novo1->SetEnabled(true);
    else {
        B_Novo->SetEnabled(false);
        Novo1->SetEnabled(false);
    }
    // Generating installments stays available in both modes. FormShow closes the button afterwards
    // for origin "A" and for titles tied to an entry tax record.
    b_parcela->SetEnabled(true);
    // The distribution buttons also open in a viewing when the user's own record allows changing
    // it. The matching menu entries follow AtivaOuDesativa alone.
    for (auto* b : {b_adiciona, b_modifica, b_exclui})
        b->SetEnabled(ativo || altera_distribuicao);
    for (auto* m : {Adiciona1, Modifica1, Exclui1})
        m->SetEnabled(ativo);
    habilitaCampo(DBEdit4, b_indice, ativo);
    for (QWidget* w : std::initializer_list<QWidget*>{dbMultaPerc, dbMoraPerc, DBEdit12, DBEdit8, DBEdit9, DBEdit16,
                                                       DBEdit11, DBEdit14, dbEdtTaxaBoleto})
        w->setEnabled(ativo);
    habilitaCampo(DBEdit10, b_Banco, ativo);
    if (ativo) {
        for (QWidget* w : std::initializer_list<QWidget*>{b_add_ocorrencia, b_del_ocorrencia, DBEdit1, b_Matricula,
                                                           cxGridAnexos})
            w->setEnabled(true);
        edmObservacao->setReadOnly(false);
        edmObservacaoPagEletronico->setReadOnly(false);
        return;
    }
    db::Query* bloqueio = lista_->Q_BloqueiaAlteracaoTitulo;
    // A query that is closed or has no row counts as 0, so the fields are closed unless the first
    // column holds a non-zero value. The order of the tests matters, since the column is read only
    // when a row exists.
    const bool alteraTitulo = bloqueio->Active() && !bloqueio->IsEmpty() && bloqueio->Fields()[0]->AsFloat() != 0;
    habilitaCampo(DBEdit15, B_Especie, alteraTitulo);
    habilitaCampo(DBEdit2, b_Fornecedor, alteraTitulo);
    DBDateEdit2->setEnabled(alteraTitulo);
    DBDateEdit3->setEnabled(alteraTitulo);
    DBEdit7->setEnabled(alteraTitulo);
    VuvoduDBCalcEdit4->setEnabled(alteraTitulo);
    DBDateEdit4->setEnabled(alteraTitulo);
    DBComboBox1->setEnabled(alteraTitulo);
    DBEdit1->setEnabled(alteraTitulo);
    b_Matricula->SetEnabled(alteraTitulo);
    // The emission date can be closed here but not opened. HabilitaDataEmissao has the last word
    // in FormShow.
    if (!alteraTitulo)
        DBDateEdit1->setEnabled(false);
    edmObservacao->setReadOnly(!alteraTitulo);
    edmObservacaoPagEletronico->setReadOnly(true);
}

// ---- save, close ----

void TF_Titulo_Pagar_Detalhe::Gravar(db::Query*& MTable)
{
    // Posts the record, sends it to the database, clears the pending updates and goes back to
    // editing, so the user can continue on the same title. On failure the record is also left in
    // edit and the exception goes on. That is why, in return mode, a failed save does not reach
    // the Close call in B_GravaClick. Edit is skipped when the failed step left the dataset still
    // editing.
    try {
        MTable->Post();
        MTable->ApplyUpdates();
        MTable->CommitUpdates();
        MTable->Edit();
    } catch (...) {
        if (!editando(MTable))
            MTable->Edit();
        throw;
    }
}

void TF_Titulo_Pagar_Detalhe::B_GravaClick(QObject* Sender)
{
    // A title opened only to be viewed is never written.
    if (SomenteVisualizacao())
        return;
    // The number and the species are checked before anything is posted. Each failure shows its
    // message and returns with the record untouched, so the window stays open for the correction.
    if (MainTable->FieldByName(QStringLiteral("NUMERO_TITULO"))->AsString().isEmpty()) {
        ui::MessageDlg(QStringLiteral("Numero do Titulo Precisa Ser Preenchido !"), ui::mtError, {ui::mbOK});
        return;
    }
    if (MainTable->FieldByName(QStringLiteral("CODIGO_ESPECIE"))->AsString().isEmpty()) {
        ui::MessageDlg(QStringLiteral("Espécie de Título não permitida para o usuário! Por favor, verifique!"),
                       ui::mtError, {ui::mbOK});
        return;
    }
    if (!editando(MainTable))
        MainTable->Edit();
    // A return produces a single title, so this mode saves directly and closes the window. The
    // other modes use the base class, which leaves this method nothing more to do.
    if (ModoDevolucao()) {
        Gravar(MainTable);
        Close();
        return;
    }
    TF_DetailGrid2::B_GravaClick(Sender);
}

// Finishes the title being left before starting another: its cost distribution is generated and
// checked while MainTable still points at it. Once the base class has run, the fields that
// FormShow closes for an existing title, such as the company and the discount, are opened for the
// new one.
void TF_Titulo_Pagar_Detalhe::B_NovoClick(QObject* Sender)
{
    if (SomenteVisualizacao())
        return;
    GeraCustoTituloPagar();
    Verifica_Rateio();
    if (!editando(MainTable))
        MainTable->Edit();
    TF_DetailGrid2::B_NovoClick(Sender);
    b_parcela->SetEnabled(true);
    if (B_Novo->Enabled() && RG_Origem->isEnabled())
        RG_Origem->setFocus(Qt::OtherFocusReason);
    habilitaCampo(DBEdit20, b_Empresa, true);
    DBEdit20->SetReadOnly(false);
    VuvoduDBCalcEdit4->setEnabled(true);
    DBDateEdit4->setEnabled(true);
    edmObservacao->setReadOnly(false);
    edmObservacaoPagEletronico->setReadOnly(false);
}

void TF_Titulo_Pagar_Detalhe::PageControl1Change(QObject*)
{
    // A page can change before the first FormShow or while the dataset is closed, and in both
    // cases there is no title to read.
    QWidget* aba = PageControl1->currentWidget();
    if (!MainTable || !MainTable->Active())
        return;
    if (aba == TabSheet4) {
        Q_Titulo_Modalidade->Close();
        Q_Titulo_Modalidade->Open();
    } else if (aba == TabSheet2) {
        // The distribution is generated on entering its page, so the grid has rows to show.
        // B_NovoClick makes the same call for users who never open the page.
        GeraCustoTituloPagar();
    } else if (aba == tbFavorecido) {
        AplicaMascaraFavorecido(MainTable->FieldByName(QStringLiteral("TIPO_PESSOA_FAVORECIDO_CCE"))->AsString());
    }
    // Applied again on each change of page, whichever page is opened, since the work done above
    // for a page may have altered the state of the origin.
    desabilita_origem_avulso();
    if (aba == TabSheet3) {
        const QString indice = MainTable->FieldByName(QStringLiteral("CODIGO_INDICE"))->AsString();
        const bool estrangeira = indice != frame::ValorConfiguracao(QStringLiteral("MOEDA_NACIONAL")).toString();
        MostraPaineisMoeda(estrangeira);
        if (estrangeira)
            lbMoedaEstrangeira->setText(MainTable->FieldByName(QStringLiteral("CIFRA"))->AsString());
        // Once nothing is left open, today's rate no longer applies and is set to zero. This
        // assigns a field of the title, so it is done only while the record is in edit. Looking at
        // this page can therefore change the record.
        if (editando(MainTable) && MainTable->FieldByName(QStringLiteral("VALOR_ABERTO"))->AsFloat() == 0)
            MainTable->FieldByName(QStringLiteral("COTACAO_HOJE"))->SetAsFloat(0);
    }
}

void TF_Titulo_Pagar_Detalhe::FormClose(QObject* Sender, framework::TCloseAction& Action)
{
    db::Query* t = MainTable;
    // Covers both kinds of unsaved work: rows posted but not yet sent, and edits to the current
    // row. It is a lambda because it is asked again further down, after the base class may have
    // saved.
    auto alterado = [t] { return t && t->Active() && (t->UpdatesPending() || frame::RegistroAlterado(t)); };
    if (SomenteVisualizacao()) {
        // Whatever was typed in a viewing is dropped: the title is not the user's to change here.
        if (editando(t))
            t->Cancel();
        if (t && t->UpdatesPending())
            t->CancelUpdates();
    } else if (ModoDevolucao()) {
        // Answering yes posts and sends the record. Answering no writes nothing, and the edit
        // still open is cancelled at the end of this method.
        if (alterado()
            && ui::MessageDlg(QStringLiteral("Dados alterados. Deseja gravar o registro?"), ui::mtConfirmation,
                              ui::mbYesNo)
                == ui::mrYes) {
            if (editando(t))
                t->Post();
            t->ApplyUpdates();
        }
    } else {
        // The base class handles its own closing steps and may refuse. Returning at once on caNone
        // keeps the pending unlink, the locks and the edit in progress as they were, because the
        // window stays open.
        TF_DetailGrid2::FormClose(Sender, Action);
        if (Action == framework::caNone)
            return;
    }
    if (AtivaOuDesativa && t && t->Active() && !SomenteVisualizacao()) {
        Verifica_Rateio();
        // MainTable and the list share the same dataset, so this search replaces the rows the form
        // was showing. Parameter chave goes back to 0 so that the search is not held to the single
        // title.
        if (gerou_parcela == 1) {
            // The new installments show in the list: all companies, open titles, no search text.
            t->Close();
            t->ParamByName(QStringLiteral("chave"))->SetAsFloat(0);
            lista_->SelecionaEmpresa(0);
            lista_->CheckBox1->setChecked(true);
            lista_->CheckBox2->setChecked(false);
            lista_->CheckBox3->setChecked(false);
            lista_->ComboBox1->setCurrentIndex(0);
            lista_->ComboBox2->setCurrentIndex(0);
            lista_->Word_Search->clear();
            lista_->B_PesquisaClick(lista_->B_Pesquisa);
        }
        db::Query p;
        p.SetDatabase(&frame::Data_Base());
        p.SQL().Add(QStringLiteral("select /*PRG #4044*/ dias_vencimento_futuro_pagar, dias_minimo_vencimento, "
                                   "(trunc(:data_vencimento) - trunc(:data_emissao)) dias from talvo_fin.parametros "
                                   "where codigo_empresa = :empresa"));
        p.ParamByName(QStringLiteral("data_vencimento"))->SetValue(t->FieldByName(QStringLiteral("DATA_VENCIMENTO"))->Value());
        p.ParamByName(QStringLiteral("data_emissao"))->SetValue(t->FieldByName(QStringLiteral("DATA_EMISSAO"))->Value());
        p.ParamByName(QStringLiteral("empresa"))->SetValue(t->FieldByName(QStringLiteral("CODIGO_EMPRESA_LOCAL"))->Value());
        p.Open();
        // Zero means there is no minimum, and it is also used when the company has no parameter
        // row. DIAS counts whole days from emission to due date: from the 1st to the 10th is 9.
        int minimo = p.IsEmpty() ? 0 : p.FieldByName(QStringLiteral("DIAS_MINIMO_VENCIMENTO"))->AsInteger();
        const int dias = p.IsEmpty() ? 0 : p.FieldByName(QStringLiteral("DIAS"))->AsInteger();
        if (alterado()) {
            const QVariant empenho = valorConsulta(
                QStringLiteral("select /*PRG #4044*/ nvl(min(e.dias_minimo_vencimento),-1) dias_minimo_vencimento "
                               "from talvo_fin.custo_titulo_pagar c, talvo_fin.parametros_empenho e, "
                               "talvo_fin.parametros p, talvo_fin.titulo_pagar t where t.sequencial_titulo_pagar = "
                               ":sequencial and t.sequencial_titulo_pagar = c.sequencial_titulo_pagar and "
                               "p.codigo_empresa = t.codigo_empresa and p.id_parametro = e.id_parametro and "
                               "c.codigo_empenho = e.codigo_empenho"),
                {{QStringLiteral("sequencial"), chave()}});
            // The query gives -1 when no commitment of the title sets a minimum, and the company's
            // value then stands. Otherwise the smallest one replaces it, even when it is lower:
            // with 10 for the company and 5 and 8 for the commitments, the minimum becomes 5. A 0
            // removes the check altogether.
            if (empenho.toInt() >= 0)
                minimo = empenho.toInt();
        }
        // With a minimum of 10, a term of 9 days fails and one of 10 passes. The window is kept
        // open just when the title is not the destination of a conversion and the dataset has no
        // unposted change. Returning here skips the clean-up below, so the locks in force stay.
        if (minimo > 0 && dias < minimo) {
            Q_Conversao->Close();
            Q_Conversao->ParamByName(QStringLiteral("sequencial_titulo_pagar"))->SetAsFloat(chave());
            Q_Conversao->Open();
            if (Q_Conversao->IsEmpty() && !t->Modified()) {
                ui::MessageDlg(QStringLiteral("O prazo de vencimento deve ser maior que %1 dias!").arg(minimo),
                               ui::mtInformation, {ui::mbOK});
                PageControl1->setCurrentWidget(TabSheet1);
                DBDateEdit2->setFocus(Qt::OtherFocusReason);
                Action = framework::caNone;
                return;
            }
        }
    }
    // Entry invoices unlinked in this opening stay linked when the title was not saved.
    if (desvinculoPendente_ && frame::Data_Base().InTransaction())
        frame::Data_Base().Rollback();
    desvinculoPendente_ = false;
    for (QLabel* l : {LbNacional, LbEstrangeira1, LbEstrangeira2})
        l->setText(QStringLiteral("Liquidado"));
    lbMoedaNacional->setText(QStringLiteral("Moeda Nacional"));
    // The form is kept and shown again for other titles, so the locks of this one are removed. The
    // next FormShow builds its rules on open controls and picks FirstTabField from their state. A
    // control that a rule closes and no rule opens again belongs in this list.
    for (QWidget* w : std::initializer_list<QWidget*>{
             DBEdit1, DBEdit2, DBEdit13, DBEdit15, DBEdit18, DBEdit20, DBEdit4, DBEdit7, dbMultaPerc, dbMoraPerc, DBEdit12,
             DBEdit8, DBEdit9, DBEdit14, DBEdit11, DBEdit16, DBEdit10, dbEdtTaxaBoleto, dbdtDocumento, B_Local, b_Empresa,
             B_Especie, b_Fornecedor, B_Contrato, b_Matricula, b_indice, b_Banco, DBDateEdit2, DBDateEdit3, DBDateEdit4,
             DBComboBox1, VuvoduDBCalcEdit4, RG_Origem})
        w->setEnabled(true);
    edmObservacao->setReadOnly(false);
    edmObservacaoPagEletronico->setReadOnly(false);
    B_Grava->SetEnabled(true);
    Grava1->SetEnabled(true);
    DS_TituloPagar->SetAutoEdit(true);
    // Ends the edit that a successful Gravar leaves open and drops what the user chose not to
    // save. It has to come after the questions and saves above.
    if (editando(t))
        t->Cancel();
}

// ---- reload after an occurrence ----

void TF_Titulo_Pagar_Detalhe::RecarregaTitulo()
{
    // Refreshes the title from the database without writing it back. The dataset takes new values
    // only through an edit and a post, so the update statement and the two post events are set
    // aside meanwhile and restored on the way out.
    db::Query* t = MainTable;
    db::UpdateSQL* upd = t->UpdateObject();
    const QString modifica = upd->ModifySQL().Text();
    // The reload only takes the stored values into the cache: nothing is written, and
    // the record rules, which guard what the user writes, do not run.
    upd->ModifySQL().SetText(QStringLiteral("/* recarga do título: nada a gravar */"));
    // The handlers are moved out and the members then set to null, because a moved-from object is
    // not guaranteed to be empty.
    auto antes = std::move(t->BeforePost);
    auto depois = std::move(t->AfterPost);
    t->BeforePost = nullptr;
    t->AfterPost = nullptr;
    // Restores the statement and the handlers on each way out: the normal end, the early return
    // when the title is not found, and an exception. It holds references to modifica, antes and
    // depois, so it must be declared after them; locals are destroyed in reverse order and these
    // are then still alive.
    struct Devolve {
        TF_Titulo_Pagar_Detalhe& f;
        db::Query* t;
        db::UpdateSQL* upd;
        const QString& modifica;
        db::DataSet::NotifyEvent& antes;
        db::DataSet::NotifyEvent& depois;
        ~Devolve()
        {
            upd->ModifySQL().SetText(modifica);
            t->BeforePost = std::move(antes);
            t->AfterPost = std::move(depois);
            // Runs after the restoring above, so a failure while reopening the distribution cannot
            // leave the dataset without its rules. It goes through ui::guarded because an
            // exception leaving a destructor would end the program. The main fields are closed
            // whether or not the reload found the title.
            ui::guarded([this] {
                f.reabreChave(f.Q_Custo_Titulo_Pagar, QStringLiteral("SEQUENCIAL_TITULO_PAGAR"));
                f.habilitaCampo(f.DBEdit20, f.b_Empresa, false);
                f.habilitaCampo(f.DBEdit15, f.B_Especie, false);
                f.DBEdit1->setEnabled(false);
                f.DBDateEdit2->setEnabled(false);
                f.DBDateEdit3->setEnabled(false);
                f.habilitaCampo(f.DBEdit4, f.b_indice, false);
                f.DBEdit7->setEnabled(false);
                f.habilitaCampo(f.DBEdit2, f.b_Fornecedor, false);
                f.RG_Origem->setEnabled(false);
                const QString o = t->FieldByName(QStringLiteral("ORIGEM"))->AsString();
                const bool visivel = o == QLatin1String("M") || o == QLatin1String("T") || o == QLatin1String("A");
                f.Label32->setVisible(visivel);
                f.PageControl1->setTabVisible(f.PageControl1->indexOf(f.TabSheet6), visivel);
            });
        }
    } devolve{*this, t, upd, modifica, antes, depois};
    db::Query q;
    q.SetDatabase(&frame::Data_Base());
    // VALOR_LIQUIDO and VALOR_ATUALIZADO are calculated by the same function for today's date.
    // Their aliases must match the field names of the dataset, because the copy below pairs
    // columns by name.
    q.SQL().setLines({QStringLiteral("SELECT /*PRG #4043*/ T.*, E.CODIGO_ESPECIE,"),
                      QStringLiteral("       TALVO_FIN.PKG_TITULO_PAGAR.VALOR_ATUALIZADO(T.SEQUENCIAL_TITULO_PAGAR, "
                                     "TRUNC(SYSDATE)) VALOR_LIQUIDO,"),
                      QStringLiteral("       TALVO_FIN.PKG_TITULO_PAGAR.VALOR_ATUALIZADO(T.SEQUENCIAL_TITULO_PAGAR, "
                                     "TRUNC(SYSDATE)) VALOR_ATUALIZADO"),
                      QStringLiteral("  FROM TALVO_FIN.ESPECIE_TITULO E, TALVO_FIN.TITULO_PAGAR T"),
                      QStringLiteral(" WHERE T.sequencial_titulo_pagar = :sequencial_titulo_pagar"),
                      QStringLiteral("   AND E.SEQUENCIAL_ESPECIE_TITULO = T.SEQUENCIAL_ESPECIE_TITULO")});
    q.ParamByName(QStringLiteral("sequencial_titulo_pagar"))->SetAsFloat(chave());
    q.Open();
    if (q.IsEmpty())
        return;
    if (!editando(t))
        t->Edit();
    // A selected column that the dataset lacks is skipped, so T.* may bring more than the form
    // uses. Fields of the dataset that this query does not return keep their old value.
    for (int i = 0; i < q.FieldCount(); ++i)
        if (db::Field* f = t->FindField(q.Fields()[i]->FieldName()))
            f->SetValue(q.Fields()[i]->Value());
    // The same sequence as in Gravar but without the final Edit, so the record is left posted.
    // These calls must finish before the method returns, since the real update statement comes
    // back at that moment.
    t->Post();
    t->ApplyUpdates();
    t->CommitUpdates();
}

} // namespace talvo::finance::payables
