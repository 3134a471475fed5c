/*
 * Builds and drives the detail window of one outgoing invoice. The edits are bound to the data
 * source of the list window, so what the user types goes into the row selected there; exit
 * handlers look up each typed code and write its description, totals or related keys back into the
 * same row. Taxes, discounts and referenced documents come from separate queries keyed by
 * SEQUENCIAL_NOTA_SAIDA. The constructor creates and wires the controls, FormShow loads the data
 * for the current row in a fixed order, and FormClose settles unsaved edits before the window may
 * hide. State such as v_calculo_faturamento and NFE_transferencia_icms is set while showing and
 * read by later handlers.
 */
#include "invoice_maintenance/U_NotasFiscaisDetalhe.h"

#include "frame/U_DataModule_Library.h"
#include "frame/U_Desktop.h"
#include "frame/U_RotinasBanco.h"
#include "framework/C_PesquisaGlobal5.h"
#include "invoice_maintenance/Componentes.h"
#include "invoice_maintenance/ItensNotaFiscal.h"
#include "invoice_maintenance/U_NotasFiscais.h"
#include "invoice_maintenance/U_NotasFiscaisTributacaoDetalhe.h"
#include "platform/ui/Dialogs.h"
#include "platform/ui/Guard.h"
#include "standalone_invoice/PesquisaNotaAvulsa.h"

#include <QGridLayout>
#include <QScrollArea>
#include <QScreen>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QVBoxLayout>

namespace talvo::invoice_maintenance {

using standalone_invoice::AbreConsulta;
using standalone_invoice::CorFundo;

namespace {

// The name serves both as the key column of MainTable and as the bind parameter of the tax,
// discount and document queries, so one constant reads the key and sets the parameter. Renaming
// the parameter in one of those SQL texts breaks its reopening.
const QString kNota = QStringLiteral("SEQUENCIAL_NOTA_SAIDA");

// Runs a PL/SQL block that has exactly one bind. The name in parametro must appear in the text
// with a colon in front. Nothing is caught here: GerarTributacao and FormClose depend on the
// exception reaching them to restore their own state.
void executaBloco(const QStringList& linhas, const QString& parametro, const QVariant& valor)
{
    db::Query bloco;
    bloco.SetDatabase(&frame::Data_Base());
    bloco.SQL().setLines(linhas);
    bloco.ParamByName(parametro)->SetValue(valor);
    bloco.ExecSQL();
}

} // namespace

// Gives the label of a tax treatment code, matching the DECODE in Q_Tributacao_Saida; change both
// together. Code 4 gives "Diferença", and a code outside 1 to 5 gives an empty string, which the
// tax BeforePost handler takes as "leave the column as it is".
QString TextoTipoTributacao(int codigo)
{
    switch (codigo) {
    case 1: return QStringLiteral("Tributado");
    case 2: return QStringLiteral("Isentas");
    case 3: return QStringLiteral("Outras");
    case 4: return QStringLiteral("Diferença");
    case 5: return QStringLiteral("Substituição");
    default: return QString();
    }
}

namespace {
// Pairs of stored code and shown text. The texts must equal those of the DECODE in criaDescontos
// character for character, including the leading space of " ICMS Dispensado", because the way back
// from text to code is an exact comparison.
const std::pair<const char*, const char*> kTiposDesconto[] = {
    {"PR", "Promocional"}, {"ES", "Especial"}, {"CO", "Concedido"},
    {"TR", "Troca"}, {"SF", "Suframa"}, {"IC", " ICMS Dispensado"},
};
} // namespace

// Scans the table for an exact, case-sensitive match: "Troca" gives "TR", while "troca" or an
// unlisted text gives a null string. It is needed because the discount grid edits the description
// and the table stores the code.
QString CodigoTipoDesconto(const QString& texto)
{
    for (const auto& [codigo, descricao] : kTiposDesconto)
        if (texto == QString::fromUtf8(descricao))
            return QString::fromLatin1(codigo);
    return QString();
}

// Creation order matters here. criaDescontos and criaTributacao must run before their grids and
// buttons are put into the layouts, and the lookups can be wired once their edits and buttons
// exist. The item windows and the tax dialog come last, when the controls and queries built here
// are in place.
TF_NotasFiscaisDetalhe::TF_NotasFiscaisDetalhe(TF_NotasFiscais* lista) : framework::TF_DetailGrid5(nullptr), lista_(lista)
{
    setObjectName(QStringLiteral("F_NotasFiscaisDetalhe"));
    SetCaption(QStringLiteral("Detalhes Nota Fiscal"));
    B_Novo->SetVisible(false);
    dataaware::DataSource* fonte = lista->DS_MainTable;

    // Shorthands for bound edits. They capture fonte by reference, which is fine because they are
    // used only while the constructor runs. The numeric one fixes two decimals; the weights call
    // campoNumero directly because they need three.
    auto edit = [&](QWidget* dono, const char* nome, const char* campo) { return campoTexto(dono, nome, fonte, campo); };
    auto numero = [&](QWidget* dono, const char* nome, const char* campo) {
        return campoNumero(dono, nome, fonte, campo, 2);
    };

    Panel1 = new dataaware::TPanel(QStringLiteral("Panel1"), this);
    auto* cab = new QGridLayout(Panel1);
    LabelClienteFornecedor = new QLabel(QStringLiteral("Cliente"), Panel1);
    DBEdit5 = edit(Panel1, "DBEdit5", "CODIGO_CLIENTE");
    b_cliente = new dataaware::TSpeedButton(QStringLiteral("b_cliente"), QStringLiteral("..."),
                                            QStringLiteral("Pesquisa (F3)"), Panel1);
    // The customer lookup is wired by hand instead of through ligaConsulta because the same edit
    // can be bound to CODIGO_CLIENTE or CODIGO_FORNECEDOR. Both handlers read the bound column
    // when they run and choose table and rules from it.
    b_cliente->OnClick = [this](QObject* s) { b_clienteClick(s); };
    DBEdit5->OnExit = [this](QObject* s) { DBEdit5Exit(s); };
    DBEdit5->OnKeyDown = [this](QObject*, ui::Word& Key, ui::TShiftState) {
        if (Key == ui::VK_F3)
            b_cliente->Click();
    };
    DBTextClienteFornecedor = edit(Panel1, "DBTextClienteFornecedor", "RAZAO_SOCIAL_CLIENTE");
    DBTextClienteFornecedor->SetReadOnly(true);
    DBEditEmpresa = edit(Panel1, "DBEditEmpresa", "CODIGO_EMPRESA");
    auto* razao = edit(Panel1, "DBTextEmpresa", "RAZAO_SOCIAL");
    razao->SetReadOnly(true);
    cab->addWidget(new QLabel(QStringLiteral("Número"), Panel1), 0, 0);
    cab->addWidget(edit(Panel1, "DBEditNota", "NOTA_SAIDA"), 0, 1);
    cab->addWidget(new QLabel(QStringLiteral("Espécie"), Panel1), 0, 2);
    cab->addWidget(edit(Panel1, "DBEditEspecie", "ESPECIE"), 0, 3);
    cab->addWidget(new QLabel(QStringLiteral("Série"), Panel1), 0, 4);
    cab->addWidget(edit(Panel1, "DBEditSerie", "SERIE"), 0, 5);
    cab->addWidget(LabelClienteFornecedor, 1, 0);
    cab->addWidget(DBEdit5, 1, 1);
    cab->addWidget(b_cliente, 1, 2);
    cab->addWidget(DBTextClienteFornecedor, 1, 3, 1, 3);
    cab->addWidget(new QLabel(QStringLiteral("Empresa"), Panel1), 2, 0);
    cab->addWidget(DBEditEmpresa, 2, 1);
    cab->addWidget(razao, 2, 2, 1, 4);
    // Makes only the button. Its click and the F3 key of the matching edit are connected at the
    // end of the constructor by ligaConsulta, so a button made here does nothing until that call
    // is added.
    auto pesquisa = [](QWidget* dono, const char* nome) {
        return new dataaware::TSpeedButton(QString::fromLatin1(nome), QStringLiteral("..."),
                                           QStringLiteral("Pesquisa (F3)"), dono);
    };
    b_empresa = pesquisa(Panel1, "b_empresa");
    DBEditUF = edit(Panel1, "DBEditUF", "UF");
    DBEditUF->SetCharCase(dataaware::ecUpperCase);
    b_uf = pesquisa(Panel1, "b_uf");
    auto* nomeUf = edit(Panel1, "DBTextUF", "DESCRICAO_UF");
    nomeUf->SetReadOnly(true);
    cab->addWidget(new QLabel(QStringLiteral("UF"), Panel1), 5, 0);
    cab->addWidget(DBEditUF, 5, 1);
    cab->addWidget(b_uf, 5, 2);
    cab->addWidget(nomeUf, 5, 3, 1, 3);
    DBEditCategoria = edit(Panel1, "DBEditCategoria", "SEQUENCIAL_CATEGORIA_PEDIDO");
    b_categoria = pesquisa(Panel1, "b_categoria");
    auto* categoria = edit(Panel1, "DBTextCategoria", "DESCRICAO_CATEGORIA");
    categoria->SetReadOnly(true);
    cab->addWidget(new QLabel(QStringLiteral("Categoria"), Panel1), 4, 0);
    cab->addWidget(DBEditCategoria, 4, 1);
    cab->addWidget(b_categoria, 4, 2);
    cab->addWidget(categoria, 4, 3, 1, 3);
    cab->addWidget(new QLabel(QStringLiteral("Chave de acesso NFe"), Panel1), 3, 0);
    DBEditChaveAcesso = edit(Panel1, "DBEditChaveAcesso", "CHAVE_ACESSO_NFE");
    cab->addWidget(DBEditChaveAcesso, 3, 1, 1, 5);

    panel_propriedade = new dataaware::TPanel(QStringLiteral("panel_propriedade"), this);
    {
        auto* l = new QHBoxLayout(panel_propriedade);
        l->setContentsMargins(4, 0, 4, 0);
        DBEditPropriedade = edit(panel_propriedade, "DBEditPropriedade", "ID_PROPRIEDADE_RURAL");
        b_propriedade = new dataaware::TSpeedButton(QStringLiteral("b_propriedade"), QStringLiteral("..."),
                                                    QStringLiteral("Pesquisa (F3)"), panel_propriedade);
        auto* descricao = edit(panel_propriedade, "DBTextPropriedade", "DESCRICAO");
        descricao->SetReadOnly(true);
        l->addWidget(new QLabel(QStringLiteral("Propriedade Rural"), panel_propriedade));
        l->addWidget(DBEditPropriedade);
        l->addWidget(b_propriedade);
        l->addWidget(descricao, 1);
    }
    // One container holds the main header and the rural property row, so that
    // mostraPropriedadeRural can show or hide that row and then fix a single height for the whole
    // header.
    PanelCabecalho = new QWidget(this);
    PanelCabecalho->setObjectName(QStringLiteral("PanelCabecalho"));
    {
        auto* l = new QVBoxLayout(PanelCabecalho);
        l->setContentsMargins(0, 0, 0, 0);
        l->setSpacing(0);
        l->addWidget(Panel1);
        l->addWidget(panel_propriedade);
    }
    PageControl1 = new QTabWidget(this);
    PageControl1->setObjectName(QStringLiteral("PageControl1"));
    TbCorpoNota = new QWidget;
    TbCorpoNota->setObjectName(QStringLiteral("TbCorpoNota"));
    tbTransporte = new QWidget;
    tbTransporte->setObjectName(QStringLiteral("tbTransporte"));
    tbValores = new QWidget;
    tbValores->setObjectName(QStringLiteral("tbValores"));
    PageControl1->addTab(TbCorpoNota, QStringLiteral("Corpo da Nota"));
    PageControl1->addTab(tbTransporte, QStringLiteral("Trans&porte"));
    PageControl1->addTab(tbValores, QStringLiteral("&Valores"));
    TabDocumentosReferenciados = new QWidget;
    TabDocumentosReferenciados->setObjectName(QStringLiteral("TabDocumentosReferenciados"));
    PageControl1->addTab(TabDocumentosReferenciados, QStringLiteral("Documentos Referenciados"));

    // The model is joined with LEFT JOIN so that a referenced document without a known model still
    // appears, with an empty Modelo column. DECODE turns type 0 into 'Entrada' and any other
    // value, null included, into 'Saída'. FormShow binds the invoice key and opens the query as
    // its last step.
    Q_NotaSaidaDocumentos = novaConsulta(this, "Q_NotaSaidaDocumentos", {
        "SELECT /*PRG #6753*/ DECODE(NF.TIPO_DOCUMENTO, 0, 'Entrada', 'Saída') TIPO_DOCUMENTO, M.CODIGO, NF.ESPECIE,",
        "       NF.SERIE, NF.NUMERO_DOCUMENTO, NF.CATEGORIA, NF.DATA_EMISSAO, NF.VALOR_TOTAL, D.ID_NOTA_SAIDA_DOCUMENTOS",
        "  FROM TALVO_MAT.NOTA_SAIDA_DOCUMENTOS D",
        " INNER JOIN TALVO_NFE.NOTA_FISCAL NF ON NF.ID_NOTA_FISCAL = D.ID_NOTA_FISCAL",
        "  LEFT JOIN TALVO_FIS.MODELO_DOCUMENTO_EFD M ON M.ID_MODELO_DOCUMENTO_EFD = NF.ID_MODELO_DOCUMENTO_EFD",
        " WHERE D.SEQUENCIAL_NOTA_SAIDA = :SEQUENCIAL_NOTA_SAIDA",
        " ORDER BY D.ID_NOTA_SAIDA_DOCUMENTOS",
    });
    Q_NotaSaidaDocumentos->AfterOpen = [](db::DataSet& d) {
        d.FieldByName(QStringLiteral("VALOR_TOTAL"))->SetDisplayFormat(QStringLiteral("##,###,##0.00"));
    };
    DsNotaSaidaDocumentos = new dataaware::DataSource(this);
    DsNotaSaidaDocumentos->setObjectName(QStringLiteral("DsNotaSaidaDocumentos"));
    DsNotaSaidaDocumentos->SetDataSet(Q_NotaSaidaDocumentos);
    GridDocumentos = new dataaware::TDBGrid(TabDocumentosReferenciados);
    GridDocumentos->setObjectName(QStringLiteral("GridDocumentos"));
    GridDocumentos->SetDataSource(DsNotaSaidaDocumentos);
    GridDocumentos->SetReadOnly(true);
    GridDocumentos->SetColumns({{"CODIGO", "Modelo"}, {"TIPO_DOCUMENTO", "Tipo"}, {"ESPECIE", "Espécie"},
                                {"SERIE", "Série"}, {"NUMERO_DOCUMENTO", "Documento"}, {"CATEGORIA", "Categoria"},
                                {"DATA_EMISSAO", "Emissão"}, {"VALOR_TOTAL", "Valor "}});
    (new QVBoxLayout(TabDocumentosReferenciados))->addWidget(GridDocumentos);

    // The body scrolls: the window keeps the height its category gives it.
    auto* rolagem = new QScrollArea(TbCorpoNota);
    rolagem->setWidgetResizable(true);
    rolagem->setFrameShape(QFrame::NoFrame);
    auto* conteudoCorpo = new QWidget;
    conteudoCorpo->setObjectName(QStringLiteral("ConteudoCorpoNota"));
    rolagem->setWidget(conteudoCorpo);
    auto* paginaCorpo = new QVBoxLayout(TbCorpoNota);
    paginaCorpo->setContentsMargins(0, 0, 0, 0);
    paginaCorpo->addWidget(rolagem);
    auto* corpoNota = new QVBoxLayout(conteudoCorpo);
    PainelNotaReferencia = new QGroupBox(QStringLiteral("Nota Referência"), TbCorpoNota);
    PainelNotaReferencia->setObjectName(QStringLiteral("PainelNotaReferencia"));
    {
        auto* l = new QHBoxLayout(PainelNotaReferencia);
        auto* especie = edit(PainelNotaReferencia, "DBEditEspecieReferenciada", "ESPECIE_REFERENCIADA");
        auto* serie = edit(PainelNotaReferencia, "DBEditSerieReferenciada", "SERIE_REFERENCIADA");
        // Species and series of the referenced invoice cannot be typed: preencheReferencia fills
        // them from the invoice found. DBEditNotaReferenciadaExit needs both, so a typed number is
        // looked up only when the row already has them.
        especie->setEnabled(false);
        serie->setEnabled(false);
        l->addWidget(especie);
        l->addWidget(serie);
        DBEditNotaReferenciada = edit(PainelNotaReferencia, "DBEditNotaReferenciada", "NUMERO_NOTA_REFERENCIADA");
        DBEditNotaReferenciada->OnExit = [this](QObject* s) { DBEditNotaReferenciadaExit(s); };
        b_notaReferencia = new dataaware::TSpeedButton(QStringLiteral("b_notaReferencia"), QStringLiteral("..."),
                                                       QStringLiteral("Pesquisa (F3)"), PainelNotaReferencia);
        b_notaReferencia->OnClick = [this](QObject* s) { b_notaReferenciaClick(s); };
        l->addWidget(DBEditNotaReferenciada);
        l->addWidget(b_notaReferencia);
        l->addWidget(edit(PainelNotaReferencia, "DBEditDataReferenciada", "DATA_EMISSAO_REFERENCIADA"));
    }
    PainelCupomFiscal = new QGroupBox(QStringLiteral("Cupom Fiscal Referenciado"), TbCorpoNota);
    PainelCupomFiscal->setObjectName(QStringLiteral("PainelCupomFiscal"));
    {
        auto* l = new QGridLayout(PainelCupomFiscal);
        l->addWidget(new QLabel(QStringLiteral("Equipamento ECF"), PainelCupomFiscal), 0, 0);
        DBEditCodigoPdv = edit(PainelCupomFiscal, "DBEditCodigoPdv", "CODIGO_PDV");
        DBEditCodigoPdv->OnExit = [this](QObject* s) { DBEditCodigoPdvExit(s); };
        l->addWidget(DBEditCodigoPdv, 0, 1);
        l->addWidget(edit(PainelCupomFiscal, "DBTextNomePdv", "NOME_PDV"), 0, 2);
        l->addWidget(new QLabel(QStringLiteral("Número Cupom Fiscal"), PainelCupomFiscal), 1, 0);
        l->addWidget(edit(PainelCupomFiscal, "DBEditNumeroCupom", "NUMERO_CUPOM_FISCAL"), 1, 1);
        l->addWidget(new QLabel(QStringLiteral("Data Emissão"), PainelCupomFiscal), 1, 2);
        l->addWidget(edit(PainelCupomFiscal, "DBEditDataCupom", "DATA_EMISSAO_CUPOM_FISCAL"), 1, 3);
    }
    {
        auto* moeda = new QHBoxLayout;
        DBEditIndice = edit(TbCorpoNota, "DBEditIndice", "CODIGO_INDICE");
        b_indice = pesquisa(TbCorpoNota, "b_indice");
        auto* indice = edit(TbCorpoNota, "DBTextIndice", "DESCRICAO_INDICE");
        indice->SetReadOnly(true);
        moeda->addWidget(new QLabel(QStringLiteral("Moeda"), TbCorpoNota));
        moeda->addWidget(DBEditIndice);
        moeda->addWidget(b_indice);
        moeda->addWidget(indice, 1);
        corpoNota->addLayout(moeda);
    }
    corpoNota->addWidget(PainelNotaReferencia);
    corpoNota->addWidget(PainelCupomFiscal);
    {
        auto* datas = new QGridLayout;
        auto data = [&](const char* nome, const char* campo) {
            auto* e = new dataaware::TDBDateEdit(TbCorpoNota);
            e->setObjectName(QString::fromLatin1(nome));
            e->SetDataSource(fonte);
            e->SetDataField(QString::fromLatin1(campo));
            return e;
        };
        DBEditSaida = data("DBEditSaida", "DATA_SAIDA");
        DBEditEmissao = data("DBEditEmissao", "DATA_EMISSAO");
        datas->addWidget(new QLabel(QStringLiteral("Saída"), TbCorpoNota), 0, 0);
        datas->addWidget(DBEditSaida, 0, 1);
        datas->addWidget(new QLabel(QStringLiteral("Emissão"), TbCorpoNota), 0, 2);
        datas->addWidget(DBEditEmissao, 0, 3);
        datas->addWidget(new QLabel(QStringLiteral("Selo Fiscal"), TbCorpoNota), 0, 4);
        datas->addWidget(edit(TbCorpoNota, "DBEditSeloNumero", "SELO_FISCAL_NUMERO"), 0, 5);
        auto* digito = edit(TbCorpoNota, "DBEditSeloDigito", "SELO_FISCAL_DIGITO");
        digito->SetCharCase(dataaware::ecUpperCase);
        datas->addWidget(digito, 0, 6);
        datas->addWidget(new QLabel(QStringLiteral("Série"), TbCorpoNota), 0, 7);
        auto* serieSelo = edit(TbCorpoNota, "DBEditSeloSerie", "SELO_FISCAL_SERIE");
        serieSelo->SetCharCase(dataaware::ecUpperCase);
        datas->addWidget(serieSelo, 0, 8);
        corpoNota->addLayout(datas);

        auto* volumes = new QGroupBox(QStringLiteral("&Características dos Volumes"), TbCorpoNota);
        auto* lv = new QGridLayout(volumes);
        lv->addWidget(new QLabel(QStringLiteral("Espécie"), volumes), 0, 0);
        lv->addWidget(edit(volumes, "DBEditEspecieVolumes", "ESPECIE_VOLUMES"), 0, 1);
        lv->addWidget(new QLabel(QStringLiteral("Quantidade"), volumes), 0, 2);
        lv->addWidget(numero(volumes, "DBEditQuantidadeVolumes", "QUANTIDADE_VOLUMES"), 0, 3);
        lv->addWidget(new QLabel(QStringLiteral("Marca"), volumes), 0, 4);
        lv->addWidget(edit(volumes, "DBEditMarca", "MARCA"), 0, 5);
        lv->addWidget(new QLabel(QStringLiteral("Peso Líquido"), volumes), 1, 0);
        // Weights carry three decimals, unlike the two that numero gives the other figures in this
        // group.
        lv->addWidget(campoNumero(volumes, "DBEditPesoLiquido", fonte, "PESO_LIQUIDO", 3), 1, 1);
        lv->addWidget(new QLabel(QStringLiteral("Peso Bruto"), volumes), 1, 2);
        lv->addWidget(campoNumero(volumes, "DBEditPesoBruto", fonte, "PESO_BRUTO", 3), 1, 3);
        lv->addWidget(new QLabel(QStringLiteral("Despesas Acessórias"), volumes), 1, 4);
        auto* despesas = numero(volumes, "DBEditDespesasAcessorias", "DESPESAS_ACESSORIAS");
        despesas->SetReadOnly(true);
        lv->addWidget(despesas, 1, 5);
        corpoNota->addWidget(volumes);

        auto memo = [&](QWidget* dono, const char* nome, const char* campo) {
            auto* m = new dataaware::TDBMemo(dono);
            m->setObjectName(QString::fromLatin1(nome));
            m->SetDataSource(fonte);
            m->SetDataField(QString::fromLatin1(campo));
            return m;
        };
        auto* observacoes = new QHBoxLayout;
        auto* corpo = new QGroupBox(QStringLiteral("&Observação Corpo"), TbCorpoNota);
        (new QVBoxLayout(corpo))->addWidget(memo(corpo, "DBMemoObservacoesCorpo", "OBSERVACOES_CORPO"));
        auto* gerais = new QGroupBox(QStringLiteral("&Observações"), TbCorpoNota);
        (new QVBoxLayout(gerais))->addWidget(memo(gerais, "DBMemoObservacoes", "OBSERVACOES"));
        observacoes->addWidget(corpo);
        observacoes->addWidget(gerais);
        corpoNota->addLayout(observacoes, 1);
        GrupoLivroFiscal = new QGroupBox(QStringLiteral("Observação &Livro Fiscal"), TbCorpoNota);
        GrupoLivroFiscal->setObjectName(QStringLiteral("GrupoLivroFiscal"));
        (new QVBoxLayout(GrupoLivroFiscal))->addWidget(memo(GrupoLivroFiscal, "DBMemoLivroFiscal", "OBSERVACAO_MANUAL_LIVRO"));
        // Stays hidden until FormShow has run the base class's FormShow, which then makes it
        // visible.
        GrupoLivroFiscal->setVisible(false);
        corpoNota->addWidget(GrupoLivroFiscal);
    }

    auto* transporte = new QGridLayout(tbTransporte);
    LabelFrete = new QLabel(QStringLiteral("Valor Frete"), tbTransporte);
    LabelFrete->setObjectName(QStringLiteral("LabelFrete"));
    DBEditFrete = numero(tbTransporte, "DBEditFrete", "FRETE");
    DBEditAliquotaFrete = numero(tbTransporte, "DBEditAliquotaFrete", "ALIQUOTA_FRETE");
    DBEditTransportadora = edit(tbTransporte, "DBEditTransportadora", "SEQUENCIAL_TRANSPORTADORA");
    b_transportadora = pesquisa(tbTransporte, "b_transportadora");
    auto* transportadora = edit(tbTransporte, "DBTextTransportadora", "RAZAO_SOCIAL_TRANSPORTADORA");
    transportadora->SetReadOnly(true);
    transporte->addWidget(new QLabel(QStringLiteral("Transportadora"), tbTransporte), 2, 0);
    transporte->addWidget(DBEditTransportadora, 2, 1);
    transporte->addWidget(b_transportadora, 2, 2);
    transporte->addWidget(transportadora, 2, 3, 1, 3);
    transporte->addWidget(LabelFrete, 0, 0);
    transporte->addWidget(DBEditFrete, 0, 1);
    transporte->addWidget(new QLabel(QStringLiteral("Alíquota Frete"), tbTransporte), 0, 2);
    transporte->addWidget(DBEditAliquotaFrete, 0, 3);
    {
        auto* placa = edit(tbTransporte, "DBEditPlaca", "PLACA_VEICULO");
        auto* ufPlaca = edit(tbTransporte, "DBEditUFPlaca", "UF_PLACA");
        placa->SetCharCase(dataaware::ecUpperCase);
        ufPlaca->SetCharCase(dataaware::ecUpperCase);
        transporte->addWidget(new QLabel(QStringLiteral("Placa / UF"), tbTransporte), 3, 0);
        transporte->addWidget(placa, 3, 1);
        transporte->addWidget(ufPlaca, 3, 2);
    }
    // Read-only because the value is derived: CalculaIcmsFrete writes it when the user leaves the
    // freight or the rate field.
    DBEditValorIcmsFrete = numero(tbTransporte, "DBEditValorIcmsFrete", "VALOR_ICMS_FRETE");
    DBEditValorIcmsFrete->SetReadOnly(true);
    transporte->addWidget(new QLabel(QStringLiteral("Valor ICMS Frete"), tbTransporte), 0, 4);
    transporte->addWidget(DBEditValorIcmsFrete, 0, 5);
    // CODIGO is the value stored in TIPO_FRETE: modality 0 is kept as 'C', 1 as 'F' and the others
    // as their own digits. The version filter looks at the first character of the bound text:
    // "3.10" gives 3, which is not above 3, so only codes 0, 1, 2, 3, 4 and 9 are listed; "4.00"
    // gives 4 and lists the whole table.
    Q_ModalidadeFrete = novaConsulta(this, "Q_ModalidadeFrete", {
        "SELECT /*PRG #6753*/ M.CODIGO_MODALIDADE_FRETE,",
        "       SUBSTR(M.CODIGO_MODALIDADE_FRETE || ' - ' || M.DESCRICAO, 1, 120) DESCRICAO,",
        "       DECODE(M.CODIGO_MODALIDADE_FRETE, 0, 'C', 1, 'F', TO_CHAR(M.CODIGO_MODALIDADE_FRETE)) CODIGO",
        "  FROM TALVO_FIS.MODALIDADE_FRETE_NFE M",
        " WHERE (M.CODIGO_MODALIDADE_FRETE IN (0, 1, 2, 3, 4, 9)",
        "        OR TO_NUMBER(SUBSTR(:VERSAO_XML_NFE, 1, 1)) > 3)",
        " ORDER BY M.CODIGO_MODALIDADE_FRETE",
    });
    DS_ModalidadeFrete = new dataaware::DataSource(this);
    DS_ModalidadeFrete->setObjectName(QStringLiteral("DS_ModalidadeFrete"));
    DS_ModalidadeFrete->SetDataSet(Q_ModalidadeFrete);
    DBLookupModalidadeFrete = new dataaware::TDBLookupComboBox(tbTransporte);
    DBLookupModalidadeFrete->setObjectName(QStringLiteral("DBLookupModalidadeFrete"));
    DBLookupModalidadeFrete->SetDataSource(fonte);
    DBLookupModalidadeFrete->SetDataField(QStringLiteral("TIPO_FRETE"));
    DBLookupModalidadeFrete->SetListSource(DS_ModalidadeFrete);
    DBLookupModalidadeFrete->SetKeyField(QStringLiteral("CODIGO"));
    DBLookupModalidadeFrete->SetListField(QStringLiteral("DESCRICAO"));
    transporte->addWidget(new QLabel(QStringLiteral("Modalidade Frete"), tbTransporte), 1, 0);
    transporte->addWidget(DBLookupModalidadeFrete, 1, 1, 1, 5);
    DBEditFrete->OnExit = [this](QObject* s) { CalculaIcmsFrete(s); };
    DBEditAliquotaFrete->OnExit = [this](QObject* s) { CalculaIcmsFrete(s); };
    transporte->setRowStretch(4, 1);

    auto* valores = new QVBoxLayout(tbValores);
    auto* totais = new QGroupBox(QStringLiteral("Totais Nota"), tbValores);
    auto* gt = new QGridLayout(totais);
    DBEditTotalProdutos = numero(totais, "DBEditTotalProdutos", "TOTAL_PRODUTOS");
    DBEditValorTotal = numero(totais, "DBEditValorTotal", "VALOR_TOTAL");
    gt->addWidget(new QLabel(QStringLiteral("Produtos"), totais), 0, 0);
    gt->addWidget(DBEditTotalProdutos, 0, 1);
    gt->addWidget(new QLabel(QStringLiteral("IPI"), totais), 0, 2);
    gt->addWidget(numero(totais, "DBEditValorIpi", "VALOR_IPI"), 0, 3);
    gt->addWidget(new QLabel(QStringLiteral("Total"), totais), 0, 4);
    gt->addWidget(DBEditValorTotal, 0, 5);
    valores->addWidget(totais);
    // Must come before the group below, which places DBGridDesconto and B_Modifica_Desc. They are
    // created as children of the window and move into the group once its layout takes them.
    criaDescontos();
    auto* grupoDesc = new QGroupBox(QStringLiteral("&Descontos"), tbValores);
    auto* ld = new QHBoxLayout(grupoDesc);
    ld->addWidget(DBGridDesconto, 1);
    auto* botaoDesc = new QVBoxLayout;
    botaoDesc->addWidget(B_Modifica_Desc);
    botaoDesc->addStretch(1);
    ld->addLayout(botaoDesc);
    valores->addWidget(grupoDesc, 1);

    // VERSAO_XML is a separate alias beside P.*, which already brings the raw VERSAO_XML_NFE.
    // Readers should use the alias, because it holds '3.10' when the company's column is null.
    Q_Parametros = novaConsulta(this, "Q_Parametros", {
        "SELECT /*PRG #6753*/ P.*, NVL(P.VERSAO_XML_NFE, '3.10') VERSAO_XML",
        "  FROM TALVO_VEN.PARAMETROS P",
        " WHERE P.CODIGO_EMPRESA = :CODIGO_EMPRESA",
    });
    criaTributacao();
    // The parameters are declared by hand, ten inputs and six that travel both ways. CalculoIcms
    // finds them by these names, so a name changed here must change there and in the database
    // procedure as well. Flags are declared as floats too and are sent as 1 or 0.
    SP_CalculoIcms = new db::StoredProc(this);
    SP_CalculoIcms->setObjectName(QStringLiteral("SP_CalculoIcms"));
    SP_CalculoIcms->SetDatabase(&frame::Data_Base());
    SP_CalculoIcms->SetStoredProcName(QStringLiteral("TALVO_MAT.PKG_NOTA_ENTRADA.CALCULOICMS"));
    for (const char* nome : {"p_descontos", "p_valor_mercadoria", "p_total_produtos", "p_despesas_acessorias_nota",
                             "p_valor_frete", "p_valor_ipi", "p_tipo_tributacao_icms", "p_atualiza_base",
                             "p_atualiza_valor_imposto", "p_transferencia_icms"})
        SP_CalculoIcms->Params().CreateParam(db::ftFloat, QString::fromLatin1(nome), db::ptInput);
    for (const char* nome : {"p_aliquota_icms", "p_reducao_icms", "p_base_calculo_icms", "p_valor_desconto",
                             "p_despesas_acessorias_item", "p_valor_icms_nfe"})
        SP_CalculoIcms->Params().CreateParam(db::ftFloat, QString::fromLatin1(nome), db::ptInputOutput);
    auto* grupoTrib = new QGroupBox(QStringLiteral("&Tributação de Impostos"), tbValores);
    auto* lt = new QHBoxLayout(grupoTrib);
    lt->addWidget(DBGridTributacao, 1);
    auto* botoes = new QVBoxLayout;
    for (QWidget* b : {static_cast<QWidget*>(B_Adiciona_Trib), static_cast<QWidget*>(B_Modifica_Trib),
                       static_cast<QWidget*>(B_Exclui_Trib)})
        botoes->addWidget(b);
    botoes->addStretch(1);
    lt->addLayout(botoes);
    valores->addWidget(grupoTrib, 1);

    auto* corpo = new QVBoxLayout;
    corpo->addWidget(PanelCabecalho);
    corpo->addWidget(PageControl1, 1);
    formLayout()->addLayout(corpo, 1);
    resize(780, 560);

    // The number after the SQL is the position, counted from 1, of the column the search returns.
    // Here the code is second, after the company name, hence 2. Reordering the columns of a search
    // text means changing this number as well.
    ligaConsulta(DBEditEmpresa, b_empresa,
                 QStringLiteral("SELECT /*PRG #6753*/ RAZAO_SOCIAL \"Razão Social\", codigo_empresa \"Código\" "
                                "FROM TALVO_FIS.empresa WHERE talvo.permissao_empresa(codigo_empresa) = 1"),
                 2, QStringLiteral("razao_social"), QStringLiteral("TALVO_FIS.empresa"), QStringLiteral("razao_social"),
                 QStringLiteral("codigo_empresa"));
    ligaConsulta(DBEditUF, b_uf,
                 QStringLiteral("SELECT /*PRG #6753*/ NOME \"Nome\", UF \"UF\" FROM TALVO_MAT.ESTADO"), 2,
                 QStringLiteral("descricao_uf"), QStringLiteral("TALVO_MAT.estado"), QStringLiteral("nome"),
                 QStringLiteral("uf"));
    // Not wired through ligaConsulta because the search text depends on the customer in the row at
    // the moment of the click, while ligaConsulta keeps a fixed text. F3 also tests whether the
    // button is enabled, since mostraPropriedadeRural can switch the row off.
    DBEditPropriedade->OnExit = [this](QObject* s) { DBEditPropriedadeExit(s); };
    DBEditPropriedade->OnKeyDown = [this](QObject*, ui::Word& Key, ui::TShiftState) {
        if (Key == ui::VK_F3 && b_propriedade->isEnabled())
            b_propriedade->Click();
    };
    b_propriedade->OnClick = [this](QObject* s) { b_propriedadeClick(s); };
    // The category is the one lookup with a follow-up step: after its description is fetched,
    // validaCategoria adapts panels, tab and window height to the flags of the new category.
    ligaConsulta(DBEditCategoria, b_categoria,
                 QStringLiteral("SELECT /*PRG #6753*/ descricao \"Descrição\", sequencial_categoria_pedido \"Código\" "
                                "FROM TALVO_VEN.categoria_pedido"),
                 2, QStringLiteral("descricao_categoria"), QStringLiteral("TALVO_VEN.Categoria_Pedido"),
                 QStringLiteral("Descricao"), QStringLiteral("Sequencial_Categoria_Pedido"), [this] { validaCategoria(); });
    ligaConsulta(DBEditTransportadora, b_transportadora,
                 QStringLiteral("SELECT /*PRG #6753*/ razao_social \"Razão Social\", sequencial_transportadora \"Código\" "
                                "FROM TALVO_VEN.Transportadora"),
                 2, QStringLiteral("razao_social_transportadora"), QStringLiteral("TALVO_VEN.Transportadora"),
                 QStringLiteral("Razao_Social"), QStringLiteral("Sequencial_Transportadora"));
    ligaConsulta(DBEditIndice, b_indice,
                 QStringLiteral("SELECT /*PRG #6753*/ descricao \"Descrição\", codigo_indice \"Código\" FROM TALVO_FIN.Indice"),
                 2, QStringLiteral("descricao_indice"), QStringLiteral("TALVO_FIN.Indice"), QStringLiteral("Descricao"),
                 QStringLiteral("Codigo_Indice"));

    criaItens();
    criaJanelasItens();
    // The tax button handlers use this dialog without testing the pointer, so it has to exist
    // before the window can be used. The destructor deletes it.
    F_NotasFiscaisTributacaoDetalhe = new TF_NotasFiscaisTributacaoDetalhe(this);
}

// Joins an edit, its search button and a description column into one lookup. Leaving the edit
// reads coluna from tabela where chave equals the typed code and stores it in the field nome; F3
// or the button opens the search. For the state, the code typed in UF is looked up in
// TALVO_MAT.estado and the name goes to descricao_uf. The optional depois runs after the
// description is set, for typed and for searched codes.
void TF_NotasFiscaisDetalhe::ligaConsulta(dataaware::TDBEdit* campo, dataaware::TSpeedButton* botao, const QString& sql,
                                          int resultado, const QString& nome, const QString& tabela,
                                          const QString& coluna, const QString& chave, std::function<void()> depois)
{
    // Captured by value, since the handler outlives this call and the strings passed in are often
    // temporaries. The code field is taken from the edit when the handler runs, so it follows the
    // edit's current binding.
    auto saida = [this, campo, nome, tabela, coluna, chave, depois](QObject*) {
        MainTable->FieldByName(nome)->SetValue(
            frame::BuscaCampoTabela(tabela, coluna, chave, QString(), MainTable->FieldByName(campo->DataField())->Value()));
        if (depois)
            depois();
    };
    campo->OnExit = saida;
    campo->OnKeyDown = [botao](QObject*, ui::Word& Key, ui::TShiftState) {
        if (Key == ui::VK_F3)
            botao->Click();
    };
    botao->OnClick = [this, campo, sql, resultado, saida](QObject*) {
        if (campo->isEnabled())
            campo->setFocus();
        const QVariant escolha = standalone_invoice::Pesquisa5(sql, resultado, 1, 1, framework::pgWordSearch);
        // A null result means that nothing was chosen; the row keeps its code and description, and
        // depois does not run.
        if (escolha.isNull())
            return;
        MainTable->FieldByName(campo->DataField())->SetValue(escolha);
        // The exit handler is called directly so that the description and the follow-up step match
        // the chosen code at once, without waiting for the focus to leave the edit.
        saida(campo);
    };
}

// The item windows and the tax dialog go first, while this window's members and child controls
// still exist. Deleting a null pointer does nothing, so an entry that is null needs no test.
TF_NotasFiscaisDetalhe::~TF_NotasFiscaisDetalhe()
{
    for (QWidget* w : std::initializer_list<QWidget*>{F_NotasFiscaisFaturamentoItensDetalhe, F_NotasFiscaisAvulsasItensDetalhe,
                                                      F_NotasFiscaisDevolucaoItensDetalhe, F_NotasFiscaisGadoItensDetalhe})
        delete w;
    delete F_NotasFiscaisTributacaoDetalhe;
}

// Sets up the tax rows as a cached query with its own insert, update and delete statements, plus
// the grid and buttons that work on it. NOME, DESCRICAO_TIPO_IMPOSTO and TIPO_TRIBUTACAO come from
// the joins and the DECODE for display, and so they are left out of the written columns.
void TF_NotasFiscaisDetalhe::criaTributacao()
{
    Q_Tributacao_Saida = novaConsulta(this, "Q_Tributacao_Saida", {
        "SELECT /*PRG #6753*/ T.*, N.NOME, I.DESCRICAO DESCRICAO_TIPO_IMPOSTO,",
        "       DECODE(T.CODIGO_TIPO_TRIBUTACAO, 1, 'Tributado', 2, 'Isentas', 3, 'Outras', 4, 'Diferença',",
        "              5, 'Substituição') TIPO_TRIBUTACAO",
        "  FROM TALVO_FIS.TRIBUTACAO_SAIDA T",
        " INNER JOIN TALVO_MAT.NATUREZA_OPERACAO N ON N.CODIGO_NATUREZA_OPERACAO = T.CODIGO_NATUREZA_OPERACAO",
        " INNER JOIN TALVO_FIS.TIPO_IMPOSTO I ON I.CODIGO_TIPO_IMPOSTO = T.CODIGO_TIPO_IMPOSTO",
        " WHERE T.SEQUENCIAL_NOTA_SAIDA = :SEQUENCIAL_NOTA_SAIDA",
        " ORDER BY T.CODIGO_TIPO_IMPOSTO, T.CODIGO_TIPO_TRIBUTACAO",
    });
    Q_Tributacao_Saida->SetCachedUpdates(true);
    // This list drives both the update and the insert. For ALIQUOTA the loop yields "ALIQUOTA =
    // :ALIQUOTA" for the SET part and ":ALIQUOTA" for VALUES, so adding a column here is enough
    // for both. The order must be the same in names and values, which holds because both are
    // joined from this list. The two key columns are added by hand to the insert alone.
    const QStringList colunas{"CODIGO_NATUREZA_OPERACAO", "CODIGO_TIPO_IMPOSTO", "CODIGO_TIPO_TRIBUTACAO",
                              "BASE_CALCULO", "ALIQUOTA", "IMPOSTO_DEBITADO", "OBSERVACOES", "ALIQUOTA_ICMS_CORRESP"};
    QStringList atribuicoes, valores;
    for (const QString& c : colunas) {
        atribuicoes << QStringLiteral("%1 = :%1").arg(c);
        valores << QLatin1Char(':') + c;
    }
    updtTributacao_Saida = new db::UpdateSQL(this);
    updtTributacao_Saida->setObjectName(QStringLiteral("updtTributacao_Saida"));
    // The row is located by the OLD_ form of the key, meaning the value it had before the edit, so
    // the statement still hits the right row whatever the current values are.
    updtTributacao_Saida->ModifySQL().setLines({
        QStringLiteral("update /*PRG #6753*/ talvo_fis.tributacao_saida"),
        QStringLiteral("   set ") + atribuicoes.join(QStringLiteral(", ")),
        QStringLiteral(" where SEQUENCIAL_TRIBUTACAO_SAIDA = :OLD_SEQUENCIAL_TRIBUTACAO_SAIDA"),
    });
    updtTributacao_Saida->InsertSQL().setLines({
        QStringLiteral("insert /*PRG #6753*/ into talvo_fis.tributacao_saida"),
        QStringLiteral("  (SEQUENCIAL_TRIBUTACAO_SAIDA, SEQUENCIAL_NOTA_SAIDA, ") + colunas.join(QStringLiteral(", ")) + u')',
        QStringLiteral("values (:SEQUENCIAL_TRIBUTACAO_SAIDA, :SEQUENCIAL_NOTA_SAIDA, ") + valores.join(QStringLiteral(", ")) + u')',
    });
    updtTributacao_Saida->DeleteSQL().setLines({
        QStringLiteral("delete /*PRG #6753*/ from talvo_fis.tributacao_saida"),
        QStringLiteral(" where SEQUENCIAL_TRIBUTACAO_SAIDA = :OLD_SEQUENCIAL_TRIBUTACAO_SAIDA"),
    });
    Q_Tributacao_Saida->SetUpdateObject(updtTributacao_Saida);
    Q_Tributacao_Saida->AfterOpen = [](db::DataSet& d) {
        d.FieldByName(QStringLiteral("BASE_CALCULO"))->SetDisplayFormat(QStringLiteral("0.00"));
        d.FieldByName(QStringLiteral("IMPOSTO_DEBITADO"))->SetDisplayFormat(QStringLiteral("0.00"));
        d.FieldByName(QStringLiteral("ALIQUOTA"))->SetDisplayFormat(QStringLiteral("0.0000"));
    };
    Q_Tributacao_Saida->AfterInsert = [this](db::DataSet& d) { Q_Tributacao_SaidaAfterInsert(d); };
    Q_Tributacao_Saida->BeforePost = [this](db::DataSet& d) { Q_Tributacao_SaidaBeforePost(d); };
    DS_Tributacao_Saida = new dataaware::DataSource(this);
    DS_Tributacao_Saida->setObjectName(QStringLiteral("DS_Tributacao_Saida"));
    DS_Tributacao_Saida->SetDataSet(Q_Tributacao_Saida);

    DBGridTributacao = new dataaware::TDBGrid(this);
    DBGridTributacao->setObjectName(QStringLiteral("DBGridTributacao"));
    DBGridTributacao->SetDataSource(DS_Tributacao_Saida);
    // The grid shows and selects but does not edit. Changes go through
    // F_NotasFiscaisTributacaoDetalhe, opened by the buttons.
    DBGridTributacao->SetReadOnly(true);
    DBGridTributacao->SetOptions(dataaware::dgTitles | dataaware::dgIndicator | dataaware::dgColumnResize
                                 | dataaware::dgRowSelect | dataaware::dgAlwaysShowSelection);
    DBGridTributacao->SetColumns({{"DESCRICAO_TIPO_IMPOSTO", "Imposto"}, {"TIPO_TRIBUTACAO", "Tributação"},
                                  {"CODIGO_NATUREZA_OPERACAO", "Natureza Operação"}, {"BASE_CALCULO", "Base Cálculo"},
                                  {"ALIQUOTA", "Alíquota"}, {"IMPOSTO_DEBITADO", "Valor"}});
    auto botao = [this](const char* nome, const char* legenda) {
        return new dataaware::TSpeedButton(QString::fromLatin1(nome), QString::fromUtf8(legenda), QString(), this);
    };
    B_Adiciona_Trib = botao("B_Adiciona_Trib", "A&diciona");
    B_Modifica_Trib = botao("B_Modifica_Trib", "Modifica");
    B_Exclui_Trib = botao("B_Exclui_Trib", "E&xclui");
    B_Adiciona_Trib->OnClick = [this](QObject* s) { B_Adiciona_TribClick(s); };
    B_Modifica_Trib->OnClick = [this](QObject* s) { B_Modifica_TribClick(s); };
    B_Exclui_Trib->OnClick = [this](QObject* s) { B_Exclui_TribClick(s); };
    // A double click acts as the modify button and respects its enabled state. FormShow switches
    // the tax buttons off when utiliza_nfe is 1, and without this test the grid would be a way
    // round that.
    DBGridTributacao->OnDblClick = [this](QObject*) {
        if (B_Modifica_Trib->isEnabled())
            B_Modifica_Trib->Click();
    };
}

// Sets up the discount rows. Unlike the taxes, they are edited right in the grid and only an
// update statement is given: discounts are changed here, not added or removed. The texts of the
// DECODE must match kTiposDesconto.
void TF_NotasFiscaisDetalhe::criaDescontos()
{
    Q_Desconto_Nota = novaConsulta(this, "Q_Desconto_Nota", {
        "SELECT /*PRG #6753*/ D.*,",
        "       DECODE(D.TIPO, 'PR', 'Promocional', 'ES', 'Especial', 'CO', 'Concedido', 'TR', 'Troca',",
        "              'SF', 'Suframa', 'IC', ' ICMS Dispensado') DESCRICAO_TIPO",
        "  FROM TALVO_MAT.NOTA_SAIDA_DESCONTO D",
        " WHERE D.SEQUENCIAL_NOTA_SAIDA = :SEQUENCIAL_NOTA_SAIDA",
        " ORDER BY D.ID_NOTA_SAIDA_DESCONTO",
    });
    Q_Desconto_Nota->SetCachedUpdates(true);
    Upd_Desconto_Nota = new db::UpdateSQL(this);
    Upd_Desconto_Nota->setObjectName(QStringLiteral("Upd_Desconto_Nota"));
    Upd_Desconto_Nota->ModifySQL().setLines({
        QStringLiteral("update /*PRG #6753*/ TALVO_MAT.Nota_Saida_Desconto"),
        QStringLiteral("   set TIPO = :TIPO, VALOR = :VALOR, PERCENTUAL = :PERCENTUAL"),
        QStringLiteral(" where ID_NOTA_SAIDA_DESCONTO = :OLD_ID_NOTA_SAIDA_DESCONTO"),
    });
    Q_Desconto_Nota->SetUpdateObject(Upd_Desconto_Nota);
    Q_Desconto_Nota->AfterOpen = [](db::DataSet& d) {
        d.FieldByName(QStringLiteral("VALOR"))->SetDisplayFormat(QStringLiteral(",0.00"));
        d.FieldByName(QStringLiteral("PERCENTUAL"))->SetDisplayFormat(QStringLiteral("0.00"));
    };
    // The user edits DESCRICAO_TIPO, but the update writes TIPO, so the code is derived from the
    // text just before the post. "Especial" becomes "ES".
    Q_Desconto_Nota->BeforePost = [](db::DataSet& d) {
        d.FieldByName(QStringLiteral("TIPO"))
            ->SetAsString(CodigoTipoDesconto(d.FieldByName(QStringLiteral("DESCRICAO_TIPO"))->AsString()));
    };
    // Written at once, not with the invoice's save; on an error the row keeps the
    // user's values in the cache.
    Q_Desconto_Nota->AfterPost = [this](db::DataSet&) {
        // If a transaction is already open, the discount joins it, and commit or rollback stays
        // with whoever started it. Only a transaction begun here is ended here.
        db::Database& base = Q_Desconto_Nota->database();
        const bool propria = !base.InTransaction();
        if (propria)
            base.StartTransaction();
        try {
            // The order is write, commit, then clear the cache with CommitUpdates. An error in
            // either of the first two steps is rethrown before the cache is cleared, so the change
            // is still there to be corrected and posted again.
            Q_Desconto_Nota->ApplyUpdates();
            if (propria)
                base.Commit();
        } catch (...) {
            if (propria && base.InTransaction())
                base.Rollback();
            throw;
        }
        Q_Desconto_Nota->CommitUpdates();
    };
    DS_Desconto_Nota = new dataaware::DataSource(this);
    DS_Desconto_Nota->setObjectName(QStringLiteral("DS_Desconto_Nota"));
    DS_Desconto_Nota->SetDataSet(Q_Desconto_Nota);
    DBGridDesconto = new dataaware::TDBGrid(this);
    DBGridDesconto->setObjectName(QStringLiteral("DBGridDesconto"));
    DBGridDesconto->SetDataSource(DS_Desconto_Nota);
    DBGridDesconto->SetColumns({{"DESCRICAO_TIPO", "Tipo"}, {"PERCENTUAL", "Percentual"}, {"VALOR", "Valor"}});
    DBGridDesconto->OnKeyPress = [this](QObject* s, QChar& k) { DBGridDescontoKeyPress(s, k); };
    B_Modifica_Desc = new dataaware::TSpeedButton(QStringLiteral("B_Modifica_Desc"), QStringLiteral("Modi&fica"),
                                                  QString(), this);
    B_Modifica_Desc->OnClick = [this](QObject* s) { B_Modifica_DescClick(s); };
}

// Reopens the freight list for the XML version of the company. Q_Parametros must already be open
// for the current company, which is why FormShow opens it first. With no parameter row it uses
// "3.10", the same default that the query's NVL gives for a null column.
void TF_NotasFiscaisDetalhe::reabreModalidadesFrete()
{
    Q_ModalidadeFrete->Close();
    Q_ModalidadeFrete->ParamByName(QStringLiteral("VERSAO_XML_NFE"))
        ->SetAsString(Q_Parametros->IsEmpty() ? QStringLiteral("3.10")
                                              : Q_Parametros->FieldByName(QStringLiteral("VERSAO_XML"))->AsString());
    Q_ModalidadeFrete->Open();
}

namespace {
// Selects the newest history row of a customer: one for which no other row has a later date, or
// the same date and a higher id. Of two rows on the same day with ids 10 and 11, the second
// counts. %1 takes a bind name or an outer column, so the text works alone and as a correlated
// subquery. Its WHERE is left open at the end so that callers can append an AND.
const QString kBloqueioAtual = QStringLiteral(
    "SELECT H.TIPO FROM TALVO_FIN.HISTORICO_BLOQUEIO_CLIENTE H"
    " WHERE H.CODIGO_CLIENTE = %1"
    "   AND NOT EXISTS (SELECT 1 FROM TALVO_FIN.HISTORICO_BLOQUEIO_CLIENTE O"
    "                    WHERE O.CODIGO_CLIENTE = H.CODIGO_CLIENTE"
    "                      AND (O.DATA > H.DATA OR (O.DATA = H.DATA AND O.ID_HISTORICO_BLOQUEIO > H.ID_HISTORICO_BLOQUEIO)))");
} // namespace

// Only the newest history row decides: a customer blocked once and released later is not blocked,
// and one without history is not blocked either.
bool TF_NotasFiscaisDetalhe::ClienteBloqueado(const QVariant& codigoCliente)
{
    auto q = AbreConsulta({kBloqueioAtual.arg(QStringLiteral(":CODIGO_CLIENTE"))},
                          {{QStringLiteral("CODIGO_CLIENTE"), codigoCliente}});
    return !q->IsEmpty() && q->Fields()[0]->AsString() == QLatin1String("B");
}

// Searches for a supplier or a customer, depending on the column the edit is bound to. Both texts
// return the code as third column, which is the 3 given to the search. The choice goes into the
// bound field and then through DBEdit5Exit, so a searched code meets the same checks as a typed
// one.
void TF_NotasFiscaisDetalhe::b_clienteClick(QObject*)
{
    if (DBEdit5->isEnabled())
        DBEdit5->setFocus();
    const bool fornecedor = DBEdit5->DataField().compare(QLatin1String("CODIGO_FORNECEDOR"), Qt::CaseInsensitive) == 0;
    QString sql;
    if (fornecedor) {
        sql = QStringLiteral("SELECT /*PRG #6753*/ nome_fantasia \"Fantasia\", razao_social \"Razão Social\", "
                             "codigo_fornecedor \"Código\" FROM TALVO_MAT.Fornecedor");
    } else {
        // Blocked customers are left out of the list. The extra condition on H.TIPO is appended
        // inside the subquery, and the parenthesis closes after it; without it, any customer with
        // some history would vanish.
        sql = QStringLiteral("SELECT /*PRG #6753*/ C.Nome_Fantazia \"Fantasia\", C.Razao_social \"Razão Social\", "
                             "C.Codigo_Cliente \"Código\" FROM TALVO_FIN.Cliente C"
                             " WHERE NOT EXISTS (") + kBloqueioAtual.arg(QStringLiteral("C.CODIGO_CLIENTE"))
            + QStringLiteral(" AND H.TIPO = 'B')");
        // When the invoice comes from an order, the list narrows to customers linked to the
        // representative of that order. With METODO_C, or with no order in the row, the full list
        // of unblocked customers is offered.
        const db::Field* pedido = MainTable->FieldByName(QStringLiteral("SEQUENCIAL_PEDIDO"));
        // The order id goes into the text as a number taken from the row.
        if (v_calculo_faturamento != QLatin1String("METODO_C") && !pedido->IsNull())
            sql += QStringLiteral(" AND EXISTS (SELECT 1 FROM TALVO_FIN.CLIENTE_REPRESENTANTE CR, TALVO_VEN.PEDIDO P "
                                  "WHERE P.SEQUENCIAL_PEDIDO = %1                AND CR.CODIGO_REPRESENTANTE = "
                                  "P.CODIGO_REPRESENTANTE AND CR.CODIGO_CLIENTE = C.CODIGO_CLIENTE) ")
                       .arg(static_cast<qlonglong>(pedido->AsFloat()));
    }
    const QVariant escolha = standalone_invoice::Pesquisa5(sql, 3, 1, 1, framework::pgWordSearch);
    if (escolha.isNull())
        return;
    MainTable->FieldByName(DBEdit5->DataField())->SetValue(escolha);
    DBEdit5Exit(DBEdit5);
}

// Validates the code and fills the fields that depend on it. A supplier and a customer exclude
// each other: each branch clears the other party's fields, then writes its own code and name and
// repeats them in CODIGO_CLIENTE_FORNECEDOR and NOME_CLIENTE_FORNECEDOR, the pair common to both.
// The customer branch also brings the state.
void TF_NotasFiscaisDetalhe::DBEdit5Exit(QObject*)
{
    auto campo = [this](const char* nome) { return MainTable->FieldByName(QString::fromLatin1(nome)); };
    auto limpa = [&](std::initializer_list<const char*> nomes) {
        for (const char* n : nomes)
            campo(n)->Clear();
    };
    // Gives the message and returns to the edit so that the code can be corrected. The focus moves
    // only if the edit is visible and enabled, because this handler can also run when the header
    // is locked.
    auto recusa = [this](const char* texto) {
        ui::MessageDlg(QString::fromUtf8(texto), ui::mtError, {ui::mbOK});
        if (DBEdit5->isVisible() && DBEdit5->isEnabled())
            DBEdit5->setFocus();
    };
    if (DBEdit5->DataField().compare(QLatin1String("CODIGO_FORNECEDOR"), Qt::CaseInsensitive) == 0) {
        limpa({"CODIGO_CLIENTE", "RAZAO_SOCIAL_CLIENTE", "CODIGO_CLIENTE_FORNECEDOR", "NOME_CLIENTE_FORNECEDOR"});
        auto f = AbreConsulta({QStringLiteral("SELECT codigo_fornecedor, Razao_Social FROM TALVO_MAT.Fornecedor"),
                               QStringLiteral(" WHERE codigo_fornecedor = :codigo")},
                              {{QStringLiteral("codigo"), campo("CODIGO_FORNECEDOR")->Value()}});
        // An unknown supplier code is wiped together with its names and state, so the row does not
        // keep a code that has no supplier behind it.
        if (f->IsEmpty()) {
            limpa({"CODIGO_FORNECEDOR", "RAZAO_SOCIAL_FORNECEDOR", "NOME_CLIENTE_FORNECEDOR", "CODIGO_CLIENTE_FORNECEDOR",
                   "ESTADO_CLIENTE"});
            recusa("Fornecedor Não Cadastrado !");
            return;
        }
        campo("CODIGO_FORNECEDOR")->SetValue(f->Fields()[0]->Value());
        campo("CODIGO_CLIENTE_FORNECEDOR")->SetValue(f->Fields()[0]->Value());
        campo("RAZAO_SOCIAL_FORNECEDOR")->SetValue(f->Fields()[1]->Value());
        campo("NOME_CLIENTE_FORNECEDOR")->SetValue(f->Fields()[1]->Value());
        return;
    }
    // The block test applies to customers only and comes before anything is cleared, so a refusal
    // returns early without removing the other fields of the row.
    if (ClienteBloqueado(campo("CODIGO_CLIENTE")->Value())) {
        recusa("Não é possível realizar esta operação com um cliente bloqueado !");
        return;
    }
    limpa({"CODIGO_FORNECEDOR", "RAZAO_SOCIAL_FORNECEDOR", "NOME_CLIENTE_FORNECEDOR", "CODIGO_CLIENTE_FORNECEDOR"});
    auto c = AbreConsulta({QStringLiteral("SELECT codigo_cliente, Razao_Social, uf FROM TALVO_FIN.cliente"),
                           QStringLiteral(" WHERE codigo_cliente = :codigo")},
                          {{QStringLiteral("codigo"), campo("CODIGO_CLIENTE")->Value()}});
    // Same rule as for suppliers: a code not found in the customer table is removed from the row
    // along with the names that went with it.
    if (c->IsEmpty()) {
        limpa({"CODIGO_CLIENTE", "RAZAO_SOCIAL_CLIENTE", "NOME_CLIENTE_FORNECEDOR", "CODIGO_CLIENTE_FORNECEDOR"});
        recusa("Cliente Não Cadastrado !");
        return;
    }
    campo("CODIGO_CLIENTE")->SetValue(c->Fields()[0]->Value());
    campo("CODIGO_CLIENTE_FORNECEDOR")->SetValue(c->Fields()[0]->Value());
    campo("RAZAO_SOCIAL_CLIENTE")->SetValue(c->Fields()[1]->Value());
    campo("NOME_CLIENTE_FORNECEDOR")->SetValue(c->Fields()[1]->Value());
    campo("ESTADO_CLIENTE")->SetValue(c->Fields()[2]->Value());
}

// Copies the identification of the invoice found into the reference fields of the current row. An
// empty query returns false before any field is touched, which lets the two callers, search and
// typed number, each give their own message.
bool TF_NotasFiscaisDetalhe::preencheReferencia(db::Query& nota)
{
    if (nota.IsEmpty())
        return false;
    auto copia = [&](const char* destino, const char* origem) {
        MainTable->FieldByName(QString::fromLatin1(destino))->SetValue(nota.FieldByName(QString::fromLatin1(origem))->Value());
    };
    copia("ESPECIE_REFERENCIADA", "ESPECIE");
    copia("SERIE_REFERENCIADA", "SERIE");
    copia("NUMERO_NOTA_REFERENCIADA", "NOTA_SAIDA");
    copia("ID_NOTA_FISCAL_REFERENCIA", "ID_NOTA_FISCAL");
    copia("DATA_EMISSAO_REFERENCIADA", "DATA_EMISSAO");
    return true;
}

void TF_NotasFiscaisDetalhe::b_notaReferenciaClick(QObject*)
{
    // Uses the application's search window if there is one and otherwise creates a temporary one
    // owned here. propria is declared before volta on purpose: locals are destroyed in reverse
    // order, so the sizes are restored while a temporary window still exists.
    std::unique_ptr<framework::TF_PesquisaGlobal5> propria;
    framework::TF_PesquisaGlobal5* janela = framework::F_PesquisaGlobal5;
    if (!janela) {
        propria = std::make_unique<framework::TF_PesquisaGlobal5>();
        janela = propria.get();
    }
    // The word field's limits go back before the window's size, which they bound.
    struct Volta {
        // Keeps the window's measures and puts them back in the destructor, so this happens on
        // each way out: a choice, a cancelled search or an exception. The shared window would
        // otherwise keep this search's layout for its next user.
        framework::TF_PesquisaGlobal5* j;
        QSize tamanho;
        QSize minimoJanela;
        int minimo, maximo, largura;
        ~Volta()
        {
            j->Word_Search->setMinimumWidth(minimo);
            j->Word_Search->setMaximumWidth(maximo);
            j->Word_Search->resize(largura, j->Word_Search->height());
            j->setMinimumSize(minimoJanela);
            j->resize(tamanho);
        }
    } volta{janela, janela->size(), janela->minimumSize(), janela->Word_Search->minimumWidth(),
            janela->Word_Search->maximumWidth(), janela->Word_Search->width()};
    janela->resize(693, 513);
    janela->Word_Search->setFixedWidth(439);
    // Centres the window in the usable area of its screen by subtracting its own centre. With an
    // area of 1920 by 1040 starting at 0,0 and a window of 693 by 513, the centres are 959,519 and
    // 346,256, so the window moves to 613,263.
    if (const QScreen* tela = janela->screen())
        janela->move(tela->availableGeometry().center() - janela->rect().center());

    // Passes the customer's CGC to the search through the table TALVO.CLAUSULA_IN under key 0, the
    // same key the SQL tests as K.CHAVE = 0. The key is emptied first, or values left from an
    // earlier use would let in invoices of other customers.
    frame::LimpaClausulaIn(0);
    frame::InsereClausulaIn(0, frame::BuscaCampoTabela(QStringLiteral("TALVO_FIN.CLIENTE"), QStringLiteral("CGC"),
                                                       QStringLiteral("CODIGO_CLIENTE"), QString(),
                                                       MainTable->FieldByName(QStringLiteral("CODIGO_CLIENTE"))->Value())
                                   .toString());
    // Lists invoices of customers whose own CGC or head-office CGC_MATRIZ equals the stored one,
    // so invoices to related branches can be picked too. NVL turns a null situation into a blank
    // because NULL NOT IN (...) is not true in SQL and would drop those invoices. The invoice id
    // is the eighth column, which is the 8 given to Open below.
    const QString sql = QStringLiteral(
        "SELECT /*PRG#4331*/ N.Especie \"Espécie\", N.Serie \"Série\", N.Nota_Saida \"Nota Saída\",\n"
        "       N.Data_Saida \"Data Saída\", N.Data_Emissao \"Data Emissão\", N.Valor_Total \"Valor Total\",\n"
        "       N.Codigo_Empresa \"Codigo Empresa\", N.Id_Nota_Fiscal \"Id Nota\"\n"
        "  FROM TALVO_MAT.Nota_Saida N\n"
        " WHERE N.Codigo_Empresa = TALVO.PKG_TALVO.GET_EMPRESA\n"
        "   AND NVL(N.Situacao, ' ') NOT IN ('C', 'R')\n"
        "   AND N.Id_Nota_Fiscal IS NOT NULL\n"
        "   AND EXISTS (SELECT 1 FROM TALVO_FIN.CLIENTE C, TALVO.CLAUSULA_IN K\n"
        "                WHERE C.CODIGO_CLIENTE = N.CODIGO_CLIENTE AND K.CHAVE = 0\n"
        "                  AND (C.CGC = K.CARACTER OR C.CGC_MATRIZ = K.CARACTER))");
    const QVariant escolha = janela->Open(sql, 8, 3, 2, framework::pgWordSearch, QString());
    if (escolha.isNull())
        return;
    // The search returns just the id, so the full invoice is read again before its fields are
    // copied.
    auto nota = AbreConsulta({QStringLiteral("SELECT * FROM TALVO_MAT.NOTA_SAIDA "),
                              QStringLiteral(" WHERE ID_NOTA_FISCAL = :ID_NOTA_FISCAL")},
                             {{QStringLiteral("ID_NOTA_FISCAL"), escolha}});
    if (!preencheReferencia(*nota)) {
        ui::MessageDlg(QStringLiteral("Erro ao buscar dados da nota"), ui::mtError, {ui::mbOK});
        if (DBEditNotaReferenciada->isVisible() && DBEditNotaReferenciada->isEnabled())
            DBEditNotaReferenciada->setFocus();
    }
}

// Resolves a typed reference number. An emptied number also removes the linked id and date, so
// that no link stays behind without its number. Otherwise the invoice is found by number, species,
// series and the company of the current row.
void TF_NotasFiscaisDetalhe::DBEditNotaReferenciadaExit(QObject*)
{
    auto campo = [this](const char* n) { return MainTable->FieldByName(QString::fromLatin1(n)); };
    if (campo("NUMERO_NOTA_REFERENCIADA")->AsString().trimmed().isEmpty()) {
        campo("ID_NOTA_FISCAL_REFERENCIA")->Clear();
        campo("DATA_EMISSAO_REFERENCIADA")->Clear();
        return;
    }
    const QString especie = campo("ESPECIE_REFERENCIADA")->AsString().trimmed();
    const QString serie = campo("SERIE_REFERENCIADA")->AsString().trimmed();
    // Number alone does not identify an invoice; without species and series there is nothing to
    // look up and the handler leaves quietly.
    if (especie.isEmpty() || serie.isEmpty())
        return;
    // The series is compared as a number on both sides, so "001" in the row finds an invoice
    // stored with series "1": both become 1.
    auto nota = AbreConsulta({QStringLiteral("SELECT * FROM TALVO_MAT.NOTA_SAIDA "),
                              QStringLiteral(" WHERE NOTA_SAIDA = :NOTA_SAIDA AND ESPECIE = :ESPECIE"),
                              QStringLiteral("   AND TO_NUMBER(SERIE) = :SERIE AND CODIGO_EMPRESA = :CODIGO_EMPRESA")},
                             {{QStringLiteral("NOTA_SAIDA"), campo("NUMERO_NOTA_REFERENCIADA")->AsFloat()},
                              {QStringLiteral("ESPECIE"), especie},
                              {QStringLiteral("SERIE"), serie.toDouble()},
                              {QStringLiteral("CODIGO_EMPRESA"), campo("CODIGO_EMPRESA")->Value()}});
    if (!preencheReferencia(*nota)) {
        ui::MessageDlg(QStringLiteral("Nota de Referência não encontrada!"), ui::mtInformation, {ui::mbOK});
        if (DBEditNotaReferenciada->isVisible() && DBEditNotaReferenciada->isEnabled())
            DBEditNotaReferenciada->setFocus();
    }
}

// Refreshes the property description from the typed id. For rows whose SITUACAO is "I" it returns
// at once and leaves the description as it is.
void TF_NotasFiscaisDetalhe::DBEditPropriedadeExit(QObject*)
{
    if (MainTable->FieldByName(QStringLiteral("SITUACAO"))->AsString() == QLatin1String("I"))
        return;
    MainTable->FieldByName(QStringLiteral("DESCRICAO"))
        ->SetValue(frame::BuscaCampoTabela(QStringLiteral("TALVO_VEN.V_PROPRIEDADE_RURAL"), QStringLiteral("DESCRICAO"),
                                           QStringLiteral("ID_PROPRIEDADE_RURAL"), QString(),
                                           MainTable->FieldByName(QStringLiteral("ID_PROPRIEDADE_RURAL"))->Value()));
}

// Customers and properties are related through the entity id, not the customer code, hence the
// join with CLIENTE. The text is built at each click, because it contains the customer that is in
// the row at that moment.
QString TF_NotasFiscaisDetalhe::sqlPropriedadesRurais() const
{
    // The customer code goes into the text as a number taken from the row.
    return QStringLiteral("SELECT /*PRG #6753*/ P.ID_PROPRIEDADE_RURAL \"Código\", P.INSCRICAO_PRODUTOR \"Inscrição\", "
                          "P.DESCRICAO \"Nome\", P.ENDERECO \"Endereço\" "
                          "FROM TALVO_VEN.V_PROPRIEDADE_RURAL P, TALVO_FIN.CLIENTE C "
                          "WHERE P.ID_ENTIDADE = C.ID_ENTIDADE AND C.CODIGO_CLIENTE = %1")
        .arg(static_cast<qlonglong>(MainTable->FieldByName(QStringLiteral("CODIGO_CLIENTE"))->AsFloat()));
}

void TF_NotasFiscaisDetalhe::b_propriedadeClick(QObject*)
{
    if (DBEditPropriedade->isEnabled())
        DBEditPropriedade->setFocus();
    // The first column holds the id to return, so the result position is 1 here, unlike the
    // lookups that put the code last. The exit handler is then called to fetch the description for
    // the chosen id.
    const QVariant escolha = standalone_invoice::Pesquisa5(sqlPropriedadesRurais(), 1, 4, 1, framework::pgWordSearch);
    if (escolha.isNull())
        return;
    MainTable->FieldByName(QStringLiteral("ID_PROPRIEDADE_RURAL"))->SetValue(escolha);
    DBEditPropriedadeExit(DBEditPropriedade);
}

// Turns the typed register code into its internal key and name. The code is looked up together
// with the company of the invoice. An empty code clears key and name, so the three fields stay
// consistent.
void TF_NotasFiscaisDetalhe::DBEditCodigoPdvExit(QObject*)
{
    db::Field* codigo = MainTable->FieldByName(QStringLiteral("CODIGO_PDV"));
    db::Field* sequencial = MainTable->FieldByName(QStringLiteral("SEQUENCIAL_PDV"));
    db::Field* nome = MainTable->FieldByName(QStringLiteral("NOME_PDV"));
    if (codigo->AsString().trimmed().isEmpty()) {
        sequencial->Clear();
        nome->Clear();
        return;
    }
    auto pdv = AbreConsulta({QStringLiteral("SELECT SEQUENCIAL_PDV, NOME_PDV FROM TALVO_FIN.PDV"),
                             QStringLiteral(" WHERE CODIGO_EMPRESA = :CODIGO_EMPRESA AND CODIGO_PDV = :CODIGO_PDV")},
                            {{QStringLiteral("CODIGO_EMPRESA"), MainTable->FieldByName(QStringLiteral("CODIGO_EMPRESA"))->AsString()},
                             {QStringLiteral("CODIGO_PDV"), codigo->AsString()}});
    // An unknown code first loses its key and name, then the user is told and sent back to the
    // field. Abort comes last because it ends the handler there; nothing after it may be relied
    // on.
    if (pdv->IsEmpty()) {
        sequencial->Clear();
        nome->Clear();
        ui::MessageDlg(QStringLiteral("ATENÇÃO: Equipamento ECF não cadastro. Por favor verifique!"), ui::mtWarning,
                       {ui::mbOK});
        if (DBEditCodigoPdv->isVisible() && DBEditCodigoPdv->isEnabled())
            DBEditCodigoPdv->setFocus();
        ui::Abort();
    }
    // The key and the name are written by code rather than typed, so the row is put into edit
    // state first if it is not already being edited or inserted.
    if (MainTable->State() != db::dsEdit && MainTable->State() != db::dsInsert)
        MainTable->Edit();
    sequencial->SetValue(pdv->Fields()[0]->Value());
    nome->SetValue(pdv->Fields()[1]->Value());
}

// Recomputes the freight ICMS from rate and amount when either field is left. A freight of 250 at
// 12 per cent gives 12 * 250 / 100 = 30. The product is not rounded here.
void TF_NotasFiscaisDetalhe::CalculaIcmsFrete(QObject*)
{
    // Tabbing through the fields of a row that is only being viewed also fires the exit handlers;
    // returning here keeps that from writing to the row.
    if (MainTable->State() != db::dsEdit && MainTable->State() != db::dsInsert)
        return;
    MainTable->FieldByName(QStringLiteral("VALOR_ICMS_FRETE"))
        ->SetAsFloat(MainTable->FieldByName(QStringLiteral("ALIQUOTA_FRETE"))->AsFloat()
                     * MainTable->FieldByName(QStringLiteral("FRETE"))->AsFloat() / 100);
}

// Adapts the window to the flags of the category. It runs from FormShow and after each category
// lookup, so it must undo what an earlier category set up. Besides the layout it stores
// NFE_transferencia_icms, which CalculoIcms sends to the database, and copies the reversal flag
// into the invoice.
void TF_NotasFiscaisDetalhe::validaCategoria()
{
    auto categoria = AbreConsulta(
        {QStringLiteral("SELECT /*PRG #6753*/ NVL(NOTA_COMPLEMENTO, 0) NOTA_COMPLEMENTO, NVL(INFORMAR_REF_NFE, 0) INFORMAR_REF_NFE,"),
         QStringLiteral("       NVL(NOTA_TRANSFERENCIA_ICMS, 0) NOTA_TRANSFERENCIA_ICMS,"),
         QStringLiteral("       NVL(CUPOM_FISCAL_REFERENCIADO, 0) CUPOM_FISCAL_REFERENCIADO,"),
         QStringLiteral("       NVL(GERA_ESTORNO_DEB_IND_DEVOLUCAO, 0) GERA_ESTORNO_DEB_IND_DEVOLUCAO"),
         QStringLiteral("  FROM TALVO_VEN.CATEGORIA_PEDIDO"),
         QStringLiteral(" WHERE SEQUENCIAL_CATEGORIA_PEDIDO = :SEQUENCIAL_CATEGORIA_PEDIDO")},
        {{QStringLiteral("SEQUENCIAL_CATEGORIA_PEDIDO"),
          MainTable->FieldByName(QStringLiteral("SEQUENCIAL_CATEGORIA_PEDIDO"))->Value()}});
    // A missing category reads every flag as 0.
    auto flag = [&](const char* nome) {
        return categoria->IsEmpty() ? 0 : categoria->FieldByName(QString::fromLatin1(nome))->AsInteger();
    };
    // The tab is hidden first and shown again in one case below, so a change of category cannot
    // leave it open from the previous one.
    const int pagina = PageControl1->indexOf(TabDocumentosReferenciados);
    PageControl1->setTabVisible(pagina, false);
    NFE_transferencia_icms = flag("NOTA_TRANSFERENCIA_ICMS");
    // Clears only the columns that hold something. A row without receipt data is then left
    // untouched, even though this runs each time the window opens.
    auto limpaCupom = [this] {
        for (const char* c : {"SEQUENCIAL_PDV", "NUMERO_CUPOM_FISCAL", "DATA_EMISSAO_CUPOM_FISCAL", "CODIGO_PDV", "NOME_PDV"})
            if (!MainTable->FieldByName(QString::fromLatin1(c))->IsNull())
                MainTable->FieldByName(QString::fromLatin1(c))->Clear();
    };
    // The cases are tested in order of priority. A complementary invoice shows the referenced
    // invoice panel even if the receipt flag is also 1; the receipt panel comes next, with 40
    // pixels more height; any other category shows neither panel and may show the documents tab.
    // Receipt data survives only in the second case.
    if (flag("NOTA_COMPLEMENTO") == 1) {
        resize(width(), 701);
        PainelNotaReferencia->setVisible(true);
        PainelCupomFiscal->setVisible(false);
        limpaCupom();
    } else if (flag("CUPOM_FISCAL_REFERENCIADO") == 1) {
        resize(width(), 741);
        PainelNotaReferencia->setVisible(false);
        PainelCupomFiscal->setVisible(true);
    } else {
        resize(width(), 701);
        PainelNotaReferencia->setVisible(false);
        PainelCupomFiscal->setVisible(false);
        limpaCupom();
        if (flag("INFORMAR_REF_NFE") == 1)
            PageControl1->setTabVisible(pagina, true);
    }
    // Written only when it differs, so that merely opening an invoice whose flag already agrees
    // does not change the row. A null counts as different: with a category flag of 0 the field
    // goes from null to 0.
    db::Field* estorno = MainTable->FieldByName(QStringLiteral("GERA_ESTORNO_DEB_IND_DEVOLUCAO"));
    if (estorno->IsNull() || estorno->AsInteger() != flag("GERA_ESTORNO_DEB_IND_DEVOLUCAO"))
        estorno->SetAsInteger(flag("GERA_ESTORNO_DEB_IND_DEVOLUCAO"));
}

// A new invoice key takes effect only on reopening, so the query is closed, bound and opened
// again. Grid and button are then disabled for an invoice without discounts, since no insert
// statement exists and there would be nothing to change.
void TF_NotasFiscaisDetalhe::reabreDescontos()
{
    Q_Desconto_Nota->Close();
    Q_Desconto_Nota->ParamByName(kNota)->SetValue(MainTable->FieldByName(kNota)->Value());
    Q_Desconto_Nota->Open();
    DBGridDesconto->setEnabled(!Q_Desconto_Nota->IsEmpty());
    B_Modifica_Desc->setEnabled(!Q_Desconto_Nota->IsEmpty());
}

// Saves a pending edit of the invoice and calls Altera to continue editing before the discount row
// is opened. The discount is written to the database as soon as it is posted, separately from the
// invoice, so the invoice's own changes are dealt with first.
void TF_NotasFiscaisDetalhe::B_Modifica_DescClick(QObject*)
{
    if (MainTable->State() == db::dsEdit) {
        Grava();
        Altera();
    }
    DBGridDesconto->setFocus();
    Q_Desconto_Nota->Edit();
}

// In the type column a single letter picks the whole text: "e" or "E" sets "Especial". The two
// types without a letter here, Suframa and ICMS Dispensado, can be shown but not picked by key.
// The stored code follows later, in the BeforePost handler of the query.
void TF_NotasFiscaisDetalhe::DBGridDescontoKeyPress(QObject*, QChar& Key)
{
    const db::Field* campo = DBGridDesconto->SelectedField();
    if (!campo || campo->FieldName().compare(QLatin1String("DESCRICAO_TIPO"), Qt::CaseInsensitive) != 0)
        return;
    static const std::pair<char, const char*> teclas[] = {
        {'C', "Concedido"}, {'E', "Especial"}, {'P', "Promocional"}, {'T', "Troca"}};
    // The letter is saved before Key is blanked. Blanking keeps the character out of the cell,
    // also for letters that match nothing, so no free text can be typed that CodigoTipoDesconto
    // would fail to translate.
    const QChar tecla = Key.toUpper();
    Key = QChar();
    for (const auto& [letra, texto] : teclas) {
        if (tecla == QLatin1Char(letra)) {
            if (Q_Desconto_Nota->State() != db::dsEdit && Q_Desconto_Nota->State() != db::dsInsert)
                Q_Desconto_Nota->Edit();
            Q_Desconto_Nota->FieldByName(QStringLiteral("DESCRICAO_TIPO"))->SetAsString(QString::fromUtf8(texto));
        }
    }
}

// Reloads the tax rows for the invoice in the current row. Called when the window is shown and
// again after GerarTributacao.
void TF_NotasFiscaisDetalhe::reabreTributacao()
{
    Q_Tributacao_Saida->Close();
    Q_Tributacao_Saida->ParamByName(kNota)->SetValue(MainTable->FieldByName(kNota)->Value());
    Q_Tributacao_Saida->Open();
}

// Has the database package build the summarised tax rows of the invoice and then reloads the grid.
// The reload happens on failure as well, before the error is passed on, so that the grid shows
// what the table really holds.
void TF_NotasFiscaisDetalhe::GerarTributacao(double sequencial_nota)
{
    try {
        executaBloco({QStringLiteral(" begin "),
                      QStringLiteral("   talvo_fis.pkg_tributacao_saida.gera_tributacao_resumida(:p_sequencial_nota_saida); "),
                      QStringLiteral(" end; ")},
                     QStringLiteral("p_sequencial_nota_saida"), sequencial_nota);
        reabreTributacao();
    } catch (...) {
        reabreTributacao();
        throw;
    }
}

// Hands the ICMS calculation of one item to the database procedure. The reference parameters carry
// starting values in and results out. They are copied back only after ExecProc returns, so if it
// throws, the caller's variables keep their old values.
void TF_NotasFiscaisDetalhe::CalculoIcms(double p_descontos, double p_valor_mercadoria, double p_total_produtos,
                                         double p_despesas_acessorias_nota, double p_valor_frete, double p_valor_ipi,
                                         double p_tipo_tributacao_icms, bool p_atualiza_base,
                                         bool p_atualiza_valor_imposto, double& p_aliquota_icms,
                                         double& p_reducao_icms, double& p_base_calculo_icms,
                                         double& p_valor_desconto, double& p_despesas_acessorias_item,
                                         double& p_valor_icms_nfe)
{
    auto p = [this](const char* nome) { return SP_CalculoIcms->ParamByName(QString::fromLatin1(nome)); };
    p("p_descontos")->SetAsFloat(p_descontos);
    p("p_valor_mercadoria")->SetAsFloat(p_valor_mercadoria);
    p("p_total_produtos")->SetAsFloat(p_total_produtos);
    p("p_despesas_acessorias_nota")->SetAsFloat(p_despesas_acessorias_nota);
    p("p_valor_frete")->SetAsFloat(p_valor_frete);
    p("p_valor_ipi")->SetAsFloat(p_valor_ipi);
    p("p_tipo_tributacao_icms")->SetAsFloat(p_tipo_tributacao_icms);
    p("p_atualiza_base")->SetAsFloat(p_atualiza_base ? 1 : 0);
    p("p_atualiza_valor_imposto")->SetAsFloat(p_atualiza_valor_imposto ? 1 : 0);
    // Not an argument of the method: it comes from the category, as last read by validaCategoria,
    // so that method must have run for the current invoice before a calculation.
    p("p_transferencia_icms")->SetAsFloat(NFE_transferencia_icms);
    p("p_aliquota_icms")->SetAsFloat(p_aliquota_icms);
    p("p_reducao_icms")->SetAsFloat(p_reducao_icms);
    p("p_base_calculo_icms")->SetAsFloat(p_base_calculo_icms);
    p("p_valor_desconto")->SetAsFloat(p_valor_desconto);
    p("p_despesas_acessorias_item")->SetAsFloat(p_despesas_acessorias_item);
    p("p_valor_icms_nfe")->SetAsFloat(p_valor_icms_nfe);
    SP_CalculoIcms->ExecProc();
    p_aliquota_icms = p("p_aliquota_icms")->AsFloat();
    p_base_calculo_icms = p("p_base_calculo_icms")->AsFloat();
    p_valor_icms_nfe = p("p_valor_icms_nfe")->AsFloat();
    p_despesas_acessorias_item = p("p_despesas_acessorias_item")->AsFloat();
    p_reducao_icms = p("p_reducao_icms")->AsFloat();
    p_valor_desconto = p("p_valor_desconto")->AsFloat();
}

// The key is drawn from the sequence at once, because the insert statement binds it from the row.
// The invoice key is copied from the main row for the same reason. New rows start as type 1,
// "Tributado", with base, rate and tax at zero rather than null.
void TF_NotasFiscaisDetalhe::Q_Tributacao_SaidaAfterInsert(db::DataSet& d)
{
    d.FieldByName(QStringLiteral("SEQUENCIAL_TRIBUTACAO_SAIDA"))
        ->SetAsLargeInt(frame::ProximoValorSequencia(QStringLiteral("talvo_fis.sq_tributacao_saida")));
    d.FieldByName(kNota)->SetValue(MainTable->FieldByName(kNota)->Value());
    d.FieldByName(QStringLiteral("CODIGO_TIPO_TRIBUTACAO"))->SetAsInteger(1);
    for (const char* c : {"BASE_CALCULO", "ALIQUOTA", "IMPOSTO_DEBITADO"})
        d.FieldByName(QString::fromLatin1(c))->SetAsFloat(0);
}

void TF_NotasFiscaisDetalhe::Q_Tributacao_SaidaBeforePost(db::DataSet& d)
{
    // TIPO_TRIBUTACAO is computed by the SELECT, which does not run again for a row held in the
    // cache. Setting the text here keeps the grid in step: after a change to code 5 it reads
    // "Substituição" at once.
    const QString texto = TextoTipoTributacao(d.FieldByName(QStringLiteral("CODIGO_TIPO_TRIBUTACAO"))->AsInteger());
    if (!texto.isEmpty())
        d.FieldByName(QStringLiteral("TIPO_TRIBUTACAO"))->SetAsString(texto);
    // A tax type is accepted only if it is registered for the country of the invoice's company and
    // marked for outgoing use. Otherwise the message is followed by Abort, which stops the post
    // and leaves the row open for correction.
    auto imposto = AbreConsulta(
        {QStringLiteral("SELECT /*PRG #6753*/ 1"),
         QStringLiteral("  FROM talvo_fis.empresa e, talvo_fis.pais pa, talvo_fis.pais_tipo_imposto pt, TALVO_FIS.tipo_imposto t"),
         QStringLiteral(" WHERE pa.id_pais = e.id_pais"),
         QStringLiteral("   AND pt.id_pais = pa.id_pais"),
         QStringLiteral("   AND t.codigo_tipo_imposto = pt.codigo_tipo_imposto"),
         QStringLiteral("   AND t.saida = 1"),
         QStringLiteral("   AND e.codigo_empresa = :codigo_empresa"),
         QStringLiteral("   AND t.codigo_tipo_imposto = :codigo_tipo_imposto")},
        {{QStringLiteral("codigo_empresa"), MainTable->FieldByName(QStringLiteral("CODIGO_EMPRESA"))->Value()},
         {QStringLiteral("codigo_tipo_imposto"), d.FieldByName(QStringLiteral("CODIGO_TIPO_IMPOSTO"))->Value()}});
    if (imposto->IsEmpty()) {
        ui::MessageDlg(QStringLiteral("Tipo imposto inválido !"), ui::mtError, {ui::mbOK});
        ui::Abort();
    }
}

// Shared first step of the three tax buttons: the invoice is saved before its tax rows are touched
// and Altera is called so the user can go on editing. If the row is neither being edited nor
// inserted, only the focus moves.
void TF_NotasFiscaisDetalhe::gravaEMantemEdicao()
{
    // Moving the focus to the grid comes first so that the exit handler of the edit just left can
    // run and its result is part of what Grava saves.
    DBGridTributacao->setFocus();
    if (MainTable->State() == db::dsEdit || MainTable->State() == db::dsInsert) {
        Grava();
        Altera();
    }
}

void TF_NotasFiscaisDetalhe::B_Adiciona_TribClick(QObject*)
{
    gravaEMantemEdicao();
    db::Query* q = Q_Tributacao_Saida;
    F_NotasFiscaisTributacaoDetalhe->NovoRegistro(q);
}

void TF_NotasFiscaisDetalhe::B_Modifica_TribClick(QObject*)
{
    gravaEMantemEdicao();
    // Tested after the save and not before, so the decision rests on the tax rows as they stand
    // once the invoice has been stored.
    if (Q_Tributacao_Saida->IsEmpty())
        return;
    db::Query* q = Q_Tributacao_Saida;
    F_NotasFiscaisTributacaoDetalhe->AlteraRegistro(q);
}

void TF_NotasFiscaisDetalhe::B_Exclui_TribClick(QObject*)
{
    gravaEMantemEdicao();
    if (Q_Tributacao_Saida->IsEmpty())
        return;
    db::Query* q = Q_Tributacao_Saida;
    F_NotasFiscaisTributacaoDetalhe->ExcluiRegistro(q, true, 0);
}

// True if the customer's entity has at least one relationship of the given type. Customer and
// relationship meet through id_entidade, so a customer without an entity never matches.
bool TF_NotasFiscaisDetalhe::clienteTemRelacionamento(int codigoTipoEntidade)
{
    auto q = AbreConsulta(
        {QStringLiteral(" SELECT /*PRG #6753*/ r.* from talvo_ven.relacionamento_entidade r, talvo_ven.tipo_entidade t, talvo_fin.cliente c "),
         QStringLiteral("  WHERE r.id_tipo_entidade = t.id_tipo_entidade AND r.id_entidade  = c.id_entidade "),
         QStringLiteral("    AND c.codigo_cliente = :codigo_cliente  AND t.codigo_tipo_entidade = :codigo_tipo_entidade ")},
        {{QStringLiteral("codigo_cliente"), MainTable->FieldByName(QStringLiteral("CODIGO_CLIENTE"))->Value()},
         {QStringLiteral("codigo_tipo_entidade"), codigoTipoEntidade}});
    return !q->IsEmpty();
}

// Decides whether the rural property row appears. METODO_A takes precedence over the line of
// business and asks for relationship 9; otherwise FRIG and SOAP ask for relationship 5, AGRI shows
// the row without asking, and the rest hide it. v_calculo_faturamento must be loaded before the
// call, as FormShow does.
void TF_NotasFiscaisDetalhe::mostraPropriedadeRural(const QString& ramo)
{
    bool mostra;
    if (v_calculo_faturamento == QLatin1String("METODO_A"))
        mostra = clienteTemRelacionamento(9);
    else if (ramo == QLatin1String("FRIG") || ramo == QLatin1String("SOAP"))
        mostra = clienteTemRelacionamento(5);
    else
        mostra = ramo == QLatin1String("AGRI");
    // Visibility is set before the height is computed, because a layout leaves hidden widgets out
    // of its minimum size. With the row shown the header is at least 148 high, without it 128; if
    // the layout needs 156, then 156 is used.
    panel_propriedade->setVisible(mostra);
    // never shorter than its rows: a taller edit or button would be cut at the bottom
    PanelCabecalho->setFixedHeight(std::max(mostra ? 148 : 128, PanelCabecalho->layout()->minimumSize().height()));
    DBEditPropriedade->setEnabled(mostra);
    b_propriedade->setEnabled(mostra);
}

// Looks up the employee record of the logged-in database user. Only the value 1 grants the right;
// a missing record, a null or another number refuses it.
bool TF_NotasFiscaisDetalhe::Usuario_Autorizado_Alterar_Notas()
{
    auto q = AbreConsulta({QStringLiteral("SELECT ALTERAR_VALOR_NOTA FROM TALVO_RH.FUNCIONARIO"),
                           QStringLiteral(" WHERE USERNAME = TRIM(USER)")});
    return !q->IsEmpty() && !q->Fields()[0]->IsNull() && q->Fields()[0]->AsInteger() == 1;
}

// Changes enabled state and background together, so that a locked field also looks locked.
void TF_NotasFiscaisDetalhe::campoIdentidade(QWidget* w, bool habilitado)
{
    w->setEnabled(habilitado);
    CorFundo(w, habilitado ? frame::clWhite : frame::clMenu);
}

// Opens the header, freight and date fields and paints them white. FormShow calls it before the
// base FormShow and locks the same fields again with desabilitaCampos near its end. The two
// methods mirror each other, so a control added to one belongs in the other.
void TF_NotasFiscaisDetalhe::habilitaCampos()
{
    Panel1->setEnabled(true);
    panel_propriedade->setEnabled(true);
    // isVisibleTo(this) asks whether the panel would be seen once the window is shown. isVisible
    // would answer false while the window itself is not yet on screen.
    if (panel_propriedade->isVisibleTo(this)) {
        CorFundo(DBEditPropriedade, frame::clWhite);
        b_propriedade->setEnabled(true);
    }
    for (QWidget* w : {static_cast<QWidget*>(DBEditFrete), static_cast<QWidget*>(DBEditAliquotaFrete),
                       static_cast<QWidget*>(DBEditSaida), static_cast<QWidget*>(DBEditEmissao)})
        campoIdentidade(w, true);
    // These three edits have no member pointer and are found by the object name given in the
    // constructor. Renaming them there without changing both lists leaves findChild with a null
    // result.
    for (const char* nome : {"DBEditNota", "DBEditEspecie", "DBEditSerie"})
        CorFundo(Panel1->findChild<QWidget*>(QString::fromLatin1(nome)), frame::clWhite);
    for (QWidget* w : {static_cast<QWidget*>(DBEdit5), static_cast<QWidget*>(DBEditEmpresa), static_cast<QWidget*>(DBEditUF)})
        CorFundo(w, frame::clWhite);
    // In Qt a child that was disabled explicitly stays disabled when its parent is enabled again.
    // desabilitaCampos disables these buttons one by one, so enabling Panel1 alone would not bring
    // them back.
    for (QWidget* b : {static_cast<QWidget*>(b_empresa), static_cast<QWidget*>(b_uf), static_cast<QWidget*>(b_cliente)})
        b->setEnabled(true);
}

void TF_NotasFiscaisDetalhe::desabilitaCampos()
{
    // Disabling a panel disables the edits inside it, so those need just the grey colour below.
    // The freight and date fields sit on the tabs, outside the panels, and are therefore switched
    // off one by one.
    Panel1->setEnabled(false);
    panel_propriedade->setEnabled(false);
    if (panel_propriedade->isVisibleTo(this)) {
        CorFundo(DBEditPropriedade, frame::clMenu);
        b_propriedade->setEnabled(false);
    }
    for (QWidget* w : {static_cast<QWidget*>(DBEditFrete), static_cast<QWidget*>(DBEditAliquotaFrete),
                       static_cast<QWidget*>(DBEditSaida), static_cast<QWidget*>(DBEditEmissao)})
        campoIdentidade(w, false);
    for (const char* nome : {"DBEditNota", "DBEditEspecie", "DBEditSerie"})
        CorFundo(Panel1->findChild<QWidget*>(QString::fromLatin1(nome)), frame::clMenu);
    for (QWidget* w : {static_cast<QWidget*>(DBEdit5), static_cast<QWidget*>(DBEditEmpresa), static_cast<QWidget*>(DBEditUF)})
        CorFundo(w, frame::clMenu);
    for (QWidget* b : {static_cast<QWidget*>(b_empresa), static_cast<QWidget*>(b_uf), static_cast<QWidget*>(b_cliente)})
        b->setEnabled(false);
}

// Loads all that depends on the current row. The steps build on each other: parameters before the
// freight list, v_calculo_faturamento before the property row, and the header is locked towards
// the end, after the steps that want it enabled or change its layout.
void TF_NotasFiscaisDetalhe::FormShow(QObject* Sender)
{
    const QVariant empresa = MainTable->FieldByName(QStringLiteral("CODIGO_EMPRESA"))->Value();
    Q_Parametros->Close();
    Q_Parametros->ParamByName(QStringLiteral("CODIGO_EMPRESA"))->SetValue(empresa);
    Q_Parametros->Open();
    habilitaCampos();

    // Once the NF-e text exists the access key is the one sent.
    auto arquivo = AbreConsulta({QStringLiteral("SELECT 1 FROM TALVO_MAT.ARQUIVO_TEXTO_NFE"),
                                 QStringLiteral(" WHERE SEQUENCIAL_NOTA_SAIDA = :SEQUENCIAL_NOTA_SAIDA")},
                                {{kNota, MainTable->FieldByName(kNota)->Value()}});
    DBEditChaveAcesso->SetReadOnly(!arquivo->IsEmpty());
    CorFundo(DBEditChaveAcesso, arquivo->IsEmpty() ? frame::clWhite : frame::clMenu);

    // Set before the base FormShow runs, and after habilitaCampos has enabled the panel in which
    // this edit sits.
    FirstTabField = DBEditEmpresa;
    framework::TF_DetailGrid5::FormShow(Sender);
    GrupoLivroFiscal->setVisible(true);

    v_calculo_faturamento = frame::ValorConfiguracao(QStringLiteral("calculo_faturamento")).toString();
    // The window hides instead of being destroyed, so the flag is reset at each showing; otherwise
    // a change made to one invoice could trigger the check in FormClose for the next.
    alterou_tributacao = false;
    LabelFrete->setText(v_calculo_faturamento == QLatin1String("METODO_C") ? QStringLiteral("Base de Cálculo Frete")
                                                                           : QStringLiteral("Valor Frete"));

    // The line of business is read once and used twice: here to choose the item window and further
    // down to decide on the rural property row.
    const QString ramo = frame::RamoAtividadeEmpresa(empresa.toDouble());
    escolheItens(ramo);

    reabreModalidadesFrete();
    reabreTributacao();
    reabreDescontos();
    reabreTotais();

    mostraPropriedadeRural(ramo);

    // The totals can be edited only by users with that right; for others both fields are disabled
    // and greyed.
    const bool autorizado = Usuario_Autorizado_Alterar_Notas();
    for (QWidget* w : {static_cast<QWidget*>(DBEditValorTotal), static_cast<QWidget*>(DBEditTotalProdutos)})
        campoIdentidade(w, autorizado);

    auto parametros = AbreConsulta({QStringLiteral("SELECT UTILIZA_NFE FROM TALVO_VEN.PARAMETROS"),
                                    QStringLiteral(" WHERE CODIGO_EMPRESA = :CODIGO_EMPRESA")},
                                   {{QStringLiteral("CODIGO_EMPRESA"), empresa}});
    // A company without a parameter row counts as not using NF-e. With the value 1 the three tax
    // buttons are off, and the double click on the grid is off with them, since it tests the
    // modify button.
    utiliza_nfe = parametros->IsEmpty() ? 0 : parametros->Fields()[0]->AsInteger();
    for (auto* b : {B_Adiciona_Trib, B_Modifica_Trib, B_Exclui_Trib})
        b->setEnabled(utiliza_nfe != 1);

    validaCategoria();
    desabilitaCampos();
    valida_cfop = MainTable->FieldByName(QStringLiteral("VALIDA_CFOP"))->AsInteger();
    Q_NotaSaidaDocumentos->Close();
    Q_NotaSaidaDocumentos->ParamByName(kNota)->SetValue(MainTable->FieldByName(kNota)->Value());
    Q_NotaSaidaDocumentos->Open();
}

// Settles pending work before the window hides: an open discount row, unsaved invoice changes, and
// the server check after a tax change. Throughout, Action is set to caNone before or upon a step
// that can fail, so an exception leaves the window open with the user's data still in it.
void TF_NotasFiscaisDetalhe::FormClose(QObject* Sender, framework::TCloseAction& Action)
{
    auto editando = [](const db::DataSet* d) { return d->State() == db::dsEdit || d->State() == db::dsInsert; };
    const bool descontoPendente = editando(Q_Desconto_Nota);
    // Runs before pergunta is worked out, so that a change it makes to the invoice row counts in
    // deciding whether to ask.
    if (descontoPendente && editando(MainTable))
        ExecutaOnExit();
    // A question is due only when updating is allowed, the main table caches its updates, and
    // there is either a pending update or a changed row.
    const bool pergunta = !NO_Update && MainTable->CachedUpdates()
                       && (MainTable->UpdatesPending() || frame::RegistroAlterado(MainTable));
    if (descontoPendente && pergunta) {
        // The answer covers the pending discount row as well: "No" drops it too.
        switch (ui::MessageDlg(perguntaGravar_, ui::mtConfirmation, ui::mbYesNoCancel)) {
        // caNone stands while Grava runs, so if it throws the window stays open; caHide follows
        // only on success. A discount row still being edited after this answer is posted further
        // down.
        case ui::mrYes:
            Action = framework::caNone;
            Grava();
            Action = framework::caHide;
            break;
        case ui::mrNo:
            Cancela();
            Q_Desconto_Nota->Cancel();
            break;
        default:
            Action = framework::caNone;
            break;
        }
    } else {
        framework::TF_DetailGrid5::FormClose(Sender, Action);
    }
    // "Cancel" keeps the window open: nothing more happens until it really closes.
    if (Action == framework::caNone)
        return;
    // Reached when the window is about to close with a discount row still open, either after "Yes"
    // or when no joint question was needed. Post runs the query's handlers, which derive the code
    // and write the row to the database; the invoice is then put into edit and saved again.
    if (editando(Q_Desconto_Nota)) {
        Action = framework::caNone;
        Q_Desconto_Nota->Post();
        Altera();
        Grava();
        Action = framework::caHide;
    }
    // The server checks the whole invoice once after tax changes. The flag is cleared only when
    // the check passes; if it raises an error, the window stays open and the next attempt to close
    // runs the check again.
    if (alterou_tributacao) {
        try {
            executaBloco({QStringLiteral("BEGIN"), QStringLiteral("  TALVO_MAT.PKG_NOTA_SAIDA.VALIDAR_NOTA(:SEQUENCIAL_NOTA);"),
                          QStringLiteral("END;")},
                         QStringLiteral("SEQUENCIAL_NOTA"), MainTable->FieldByName(kNota)->Value());
            alterou_tributacao = false;
        } catch (...) {
            Action = framework::caNone;
            throw;
        }
    }
}

} // namespace talvo::invoice_maintenance
