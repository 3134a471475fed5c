/*
 * Builds the editor window for one receivable title and decides, each time it opens, which of its
 * controls may be changed. The constructor creates the widgets and queries once and binds the
 * edits to the data source of the titles window, so editor and list work on one dataset and
 * cursor. FormShow then does the work for each title: it reopens the dependent queries by the
 * title's key and company, applies a general rule set to the controls and refines it with narrower
 * cases. Saving writes observation rows and title in one transaction, which the goods-return
 * wizard commits itself when it is active. Closing hands results back to the list through the
 * gerou_ flags. Page-specific behaviour is delegated to the Paginas object, which receives the
 * editor as its argument.
 */
#include "finance/receivables/titles/U_Titulo_Receber_Novo_Detalhe.h"

#include "finance/receivables/titles/JanelasVizinhas.h"
#include "finance/receivables/titles/RegrasTitulo.h"
#include "finance/receivables/titles/U_Titulo_Receber_Novo.h"
#include "finance/receivables/titles/PaginasTituloApoio.h"
#include "frame/U_DataModule_Library.h"
#include "frame/U_RotinasBanco.h"
#include "platform/format/Numbers.h"
#include "platform/ui/Dialogs.h"
#include "platform/ui/Guard.h"

#include <QAction>
#include <QCheckBox>
#include <QComboBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QRadioButton>
#include <QVBoxLayout>

namespace talvo::finance {

using paginas_titulo::consulta;

// Points to the editor built last: the constructor sets it as one of its final steps, and the
// destructor clears it only if it still points to the instance being destroyed.
TF_Titulo_Receber_Novo_Detalhe* F_Titulo_Receber_Novo_Detalhe = nullptr;

namespace {

// The two backgrounds tell the user at a glance whether an edit accepts typing: white for
// editable, grey for read-only.
const QColor clWindow(Qt::white);
const QColor clBtnFace(240, 240, 240);

// Edits paint their background from the palette's Base role, so changing that one colour on a copy
// of the widget's own palette leaves text and selection colours as they were.
void pinta(QWidget* w, const QColor& cor)
{
    QPalette p = w->palette();
    p.setColor(QPalette::Base, cor);
    w->setPalette(p);
}

} // namespace

// The titles window must exist first: it is the parent, it supplies the data source and it is
// dereferenced throughout. Paginas starts as a plain PaginasTitulo so that a page handler running
// during construction has an object to call; NovasPaginasTitulo() replaces it near the end, when
// the widgets are in place.
TF_Titulo_Receber_Novo_Detalhe::TF_Titulo_Receber_Novo_Detalhe(TF_Titulo_Receber_Novo* titulos)
    : framework::TF_DetailGrid2(titulos), Paginas(std::make_unique<PaginasTitulo>()), titulos_(titulos)
{
    setObjectName(QStringLiteral("F_Titulo_Receber_Novo_Detalhe"));
    SetCaption(QStringLiteral("Detalhes do Título a Receber"));
    // Shared with the list and not owned here. Whatever the editor inserts, edits, closes or
    // reopens on this dataset also changes what the list stands on.
    DS_Titulo_Receber = titulos->DS_Titulo_Receber;

    b_parcela = new dataaware::TSpeedButton(QStringLiteral("b_parcela"), QStringLiteral("G&erar Parcelas"),
                                            QStringLiteral("Gera as parcelas do Título"), ToolBar1);
    B_EnviarAprovacao = new dataaware::TSpeedButton(QStringLiteral("B_EnviarAprovacao"), QStringLiteral("Enviar Aprovação"),
                                                    QStringLiteral("Envia o título para aprovação"), ToolBar1);
    b_parcela->setFixedWidth(110);
    B_EnviarAprovacao->setFixedWidth(120);
    ToolBar1->add(b_parcela);
    ToolBar1->add(B_EnviarAprovacao);

    auto* corpo = new QWidget(this);
    auto* grade = new QGridLayout(corpo);
    grade->setContentsMargins(8, 6, 8, 4);
    grade->setHorizontalSpacing(4);
    grade->setVerticalSpacing(3);
    // Creates an edit bound to one field of the title. The object name matters beyond debugging:
    // AplicaEditaveis and Editavel find controls by it, so renaming a control detaches it from the
    // editing rules. A width of 0 leaves the maximum width unset.
    auto edit = [&](const char* nome, const char* campo, QWidget* pai, int largura = 0) {
        auto* e = new dataaware::TDBEdit(pai);
        e->setObjectName(QString::fromLatin1(nome));
        e->SetDataSource(DS_Titulo_Receber);
        e->SetDataField(QString::fromLatin1(campo));
        if (largura > 0)
            e->setMaximumWidth(largura);
        return e;
    };
    // For values that are shown and not typed: the edit stays bound, so it follows the dataset,
    // but it is read-only, grey and skipped by the Tab key.
    auto nomeExibido = [&](const char* nome, const char* campo, QWidget* pai) {
        auto* e = edit(nome, campo, pai);
        e->SetReadOnly(true);
        e->setFocusPolicy(Qt::NoFocus);
        pinta(e, clBtnFace);
        return e;
    };
    auto botao = [&](const char* nome, QWidget* pai) {
        auto* b = new dataaware::TSpeedButton(QString::fromLatin1(nome), QStringLiteral("..."), QString(), pai);
        b->setMaximumWidth(24);
        return b;
    };
    int linha = 0;
    // Adds one row of the header grid: label in column 0, code in 1, search button in 2,
    // description in 3. A null button or description leaves its cell empty. rotuloCriado hands the
    // label back for the rows whose caption or visibility is changed later, as FormShow does with
    // lblEmpenho and lblContaCorrente.
    auto linhaCampo = [&](const QString& rotulo, QWidget* codigo, QWidget* botaoBusca, QWidget* descricao,
                          QLabel** rotuloCriado = nullptr) {
        auto* l = new QLabel(rotulo, corpo);
        if (rotuloCriado)
            *rotuloCriado = l;
        grade->addWidget(l, linha, 0);
        grade->addWidget(codigo, linha, 1);
        if (botaoBusca)
            grade->addWidget(botaoBusca, linha, 2);
        if (descricao)
            grade->addWidget(descricao, linha, 3);
        ++linha;
    };

    DBEdit1 = edit("DBEdit1", "NUMERO_TITULO", corpo, 120);
    edtChave = nomeExibido("edtChave", "CHAVE", corpo);
    edtChave->setMaximumWidth(100);
    linhaCampo(QStringLiteral("Número"), DBEdit1, nullptr, nullptr);
    // linhaCampo has already advanced the counter, so linha - 1 is the row just added. Here that
    // is row 0, whose columns 2 and 3 were left free by the two null arguments.
    grade->addWidget(new QLabel(QStringLiteral("Chave"), corpo), linha - 1, 2);
    grade->addWidget(edtChave, linha - 1, 3, Qt::AlignLeft);
    DBEdit11 = edit("DBEdit11", "CODIGO_EMPRESA_LOCAL", corpo, 80);
    b_Local = botao("b_Local", corpo);
    edtRazaoLocal = nomeExibido("edtRazaoLocal", "RAZAO_SOCIAL_EMPRESA_ORIGEM", corpo);
    linhaCampo(QStringLiteral("Local"), DBEdit11, b_Local, edtRazaoLocal);
    DBEdit30 = edit("DBEdit30", "CODIGO_EMPRESA", corpo, 80);
    b_empresa = botao("b_empresa", corpo);
    edtRazaoEmpresa = nomeExibido("edtRazaoEmpresa", "RAZAO_SOCIAL_EMPRESA", corpo);
    linhaCampo(QStringLiteral("Empresa"), DBEdit30, b_empresa, edtRazaoEmpresa);
    DBEdit12 = edit("DBEdit12", "CODIGO_ESPECIE", corpo, 80);
    B_Especie = botao("B_Especie", corpo);
    edtDescricaoEspecie = nomeExibido("edtDescricaoEspecie", "DESCRICAO_ESPECIE_TITULO", corpo);
    linhaCampo(QStringLiteral("Espécie"), DBEdit12, B_Especie, edtDescricaoEspecie);
    DBEdit2 = edit("DBEdit2", "CODIGO_CLIENTE", corpo, 80);
    b_cliente = botao("b_cliente", corpo);
    edtRazaoCliente = nomeExibido("edtRazaoCliente", "RAZAO_SOCIAL_CLIENTE", corpo);
    linhaCampo(QStringLiteral("Cliente"), DBEdit2, b_cliente, edtRazaoCliente);
    edtCedente = edit("edtCedente", "CODIGO_CEDENTE", corpo, 80);
    btnCedente = botao("btnCedente", corpo);
    edtRazaoCedente = nomeExibido("edtRazaoCedente", "RAZAO_SOCIAL_CEDENTE", corpo);
    linhaCampo(QStringLiteral("Cedente"), edtCedente, btnCedente, edtRazaoCedente);
    DBEdit14 = edit("DBEdit14", "CODIGO_CLIENTE_EMITENTE", corpo, 80);
    b_emitente = botao("b_emitente", corpo);
    edtEmitente = nomeExibido("edtEmitente", "EMITENTE", corpo);
    linhaCampo(QStringLiteral("Emitente"), DBEdit14, b_emitente, edtEmitente);
    DBEdit16 = edit("DBEdit16", "CODIGO_REPRESENTANTE", corpo, 80);
    b_representante = botao("b_representante", corpo);
    edtRazaoRepresentante = nomeExibido("edtRazaoRepresentante", "RAZAO_SOCIAL_REPRESENTANTE", corpo);
    linhaCampo(QStringLiteral("Agente"), DBEdit16, b_representante, edtRazaoRepresentante);
    DBEdit3 = edit("DBEdit3", "CODIGO_EMPENHO", corpo, 80);
    b_empenho = botao("b_empenho", corpo);
    edtDescricaoEmpenho = nomeExibido("edtDescricaoEmpenho", "DESCRICAO_EMPENHO", corpo);
    linhaCampo(QStringLiteral("Empenho"), DBEdit3, b_empenho, edtDescricaoEmpenho, &lblEmpenho);
    DBEdit15 = edit("DBEdit15", "CODIGO_OBJETO_CUSTO", corpo, 80);
    b_objeto_custo = botao("b_objeto_custo", corpo);
    edtDescricaoObjetoCusto = nomeExibido("edtDescricaoObjetoCusto", "DESCRICAO_OBJETO_CUSTO", corpo);
    linhaCampo(QStringLiteral("Objeto Custo"), DBEdit15, b_objeto_custo, edtDescricaoObjetoCusto, &lblObjetoCusto);
    DBEdit8 = edit("DBEdit8", "ID_ESPECIE_COBRANCA", corpo, 80);
    b_Especie_Cobranca = botao("b_Especie_Cobranca", corpo);
    edtDescricaoEspecieCobranca = nomeExibido("edtDescricaoEspecieCobranca", "DESCRICAO_ESPECIE_COBRANCA", corpo);
    linhaCampo(QStringLiteral("Espécie Cobrança"), DBEdit8, b_Especie_Cobranca, edtDescricaoEspecieCobranca);
    DBEdit27 = edit("DBEdit27", "CODIGO_BANCO", corpo, 80);
    b_banco = botao("b_banco", corpo);
    edtNomeBanco = nomeExibido("edtNomeBanco", "NOME_BANCO", corpo);
    linhaCampo(QStringLiteral("Banco"), DBEdit27, b_banco, edtNomeBanco);
    DBEdit17 = edit("DBEdit17", "NUMERO_CONTA", corpo, 120);
    b_conta_corrente = botao("b_conta_corrente", corpo);
    edtNomeContaCorrente = nomeExibido("edtNomeContaCorrente", "NOME_CONTA_CORRENTE", corpo);
    linhaCampo(QStringLiteral("Conta Corrente"), DBEdit17, b_conta_corrente, edtNomeContaCorrente, &lblContaCorrente);
    lblDocumentoOrigem = new QLabel(QStringLiteral("Documento Origem"), corpo);
    lblNumeroDocumento = new QLabel(corpo);
    lblNumeroDocumento->setObjectName(QStringLiteral("lblNumeroDocumento"));
    lblDocumentoOrigem->setVisible(false);
    lblNumeroDocumento->setVisible(false);

    // Right column: origin, approval, correspondent bank.
    auto* direita = new QWidget(corpo);
    auto* dir = new QVBoxLayout(direita);
    dir->setContentsMargins(0, 0, 0, 0);
    auto* linhaCnpj = new QHBoxLayout;
    Label32 = new QLabel(direita);
    Label32->setObjectName(QStringLiteral("Label32"));
    linhaCnpj->addWidget(new QLabel(QStringLiteral("CNPJ"), direita));
    linhaCnpj->addWidget(Label32, 1);
    dir->addLayout(linhaCnpj);
    VuvoduDBRadioGroup1 = new dataaware::TDBRadioGroup(direita);
    VuvoduDBRadioGroup1->setObjectName(QStringLiteral("VuvoduDBRadioGroup1"));
    VuvoduDBRadioGroup1->setTitle(QStringLiteral("Origem"));
    VuvoduDBRadioGroup1->SetDataSource(DS_Titulo_Receber);
    VuvoduDBRadioGroup1->SetDataField(QStringLiteral("ORIGEM"));
    VuvoduDBRadioGroup1->SetColumns(2);
    dir->addWidget(VuvoduDBRadioGroup1);
    pnlSituacaoAprovacao = new dataaware::TPanel(QStringLiteral("pnlSituacaoAprovacao"), direita);
    auto* aprov = new QHBoxLayout(pnlSituacaoAprovacao);
    aprov->setContentsMargins(4, 2, 4, 2);
    edtSituacaoAprovacao = nomeExibido("edtSituacaoAprovacao", "DESCRICAO_SITUACAO_APROVACAO", pnlSituacaoAprovacao);
    aprov->addWidget(new QLabel(QStringLiteral("Situação"), pnlSituacaoAprovacao));
    aprov->addWidget(edtSituacaoAprovacao);
    dir->addWidget(pnlSituacaoAprovacao);
    auto* usuarios = new QGroupBox(QStringLiteral("Usuários"), direita);
    auto* us = new QGridLayout(usuarios);
    us->setContentsMargins(4, 2, 4, 2);
    us->addWidget(new QLabel(QStringLiteral("Criação"), usuarios), 0, 0);
    us->addWidget(nomeExibido("edtUsuarioCriacao", "USUARIO_CRIACAO", usuarios), 0, 1);
    us->addWidget(nomeExibido("edtDataCriacao", "DATA_CRIACAO", usuarios), 0, 2);
    us->addWidget(new QLabel(QStringLiteral("Aprovação"), usuarios), 1, 0);
    us->addWidget(nomeExibido("edtUsuarioAprova", "USUARIO_APROVA", usuarios), 1, 1);
    us->addWidget(nomeExibido("edtDataAprova", "DATA_APROVA", usuarios), 1, 2);
    dir->addWidget(usuarios);
    Panel8 = new dataaware::TPanel(QStringLiteral("Panel8"), direita);
    auto* p8 = new QGridLayout(Panel8);
    p8->setContentsMargins(4, 2, 4, 2);
    p8->addWidget(new QLabel(QStringLiteral("Banco Correspondente"), Panel8), 0, 0);
    p8->addWidget(nomeExibido("edtBancoCorrespondente", "BANCO_CORRESPONDENTE", Panel8), 0, 1);
    p8->addWidget(nomeExibido("edtNomeBancoCorrespondente", "NOME_BANCO_CORRESPONDENTE", Panel8), 0, 2);
    p8->addWidget(new QLabel(QStringLiteral("Conta Correspondente"), Panel8), 1, 0);
    p8->addWidget(nomeExibido("edtContaCorres", "NUMERO_CONTA_CORRES", Panel8), 1, 1);
    p8->addWidget(nomeExibido("edtNomeContaCorres", "NOME_CONTA_CORRES", Panel8), 1, 2);
    // Hidden until FormShow finds a SEQ_CONTA_CORRESPONDENTE on the title.
    Panel8->setVisible(false);
    dir->addWidget(Panel8);
    dir->addStretch(1);
    // The thirteen rows added above leave linha at 13, so this column starts at row 1 and spans 12
    // rows, down to row 12. Row 0 stays out of it. A row added through linhaCampo extends the span
    // by itself.
    grade->addWidget(direita, 1, 4, linha - 1, 2);
    grade->setColumnStretch(3, 1);
    grade->setColumnStretch(5, 1);

    // Pages.
    PageControl1 = new QTabWidget(this);
    PageControl1->setObjectName(QStringLiteral("PageControl1"));
    // Pages are addressed through the returned widget and not through a fixed index, so their
    // order can change without touching FormShow. The titles go through fromUtf8 because they
    // carry accents; the object names are plain ASCII.
    auto pagina = [&](const char* nome, const char* titulo) {
        auto* w = new QWidget(PageControl1);
        w->setObjectName(QString::fromLatin1(nome));
        PageControl1->addTab(w, QString::fromUtf8(titulo));
        return w;
    };
    TabSheet1 = pagina("TabSheet1", "Documento");
    TabSheet5 = pagina("TabSheet5", "Instruções");
    TabBoleto = pagina("TabBoleto", "Boleto");
    TabSheet4 = pagina("TabSheet4", "Negociação");
    TabSheet2 = pagina("TabSheet2", "Histórico Recebimento");
    TabConversao = pagina("TabConversao", "Conversão");
    TabSerasa = pagina("TabSerasa", "Serasa/PEFIN");
    TabSheet7 = pagina("TabSheet7", "Lucros e Perdas");
    TabSheet3 = pagina("TabSheet3", "Observações");
    TabSheet6 = pagina("TabSheet6", "Comentários");
    TabSheet8 = pagina("TabSheet8", "Comissão");
    TabSheet9 = pagina("TabSheet9", "Hist. Cancelamento Baixa");

    auto* doc = new QGridLayout(TabSheet1);
    doc->setContentsMargins(8, 6, 8, 6);
    auto data = [&](const char* nome, const char* campo) {
        auto* d = new dataaware::TDBDateEdit(TabSheet1);
        d->setObjectName(QString::fromLatin1(nome));
        d->SetDataSource(DS_Titulo_Receber);
        d->SetDataField(QString::fromLatin1(campo));
        return d;
    };
    lblEmissao = new QLabel(QStringLiteral("Emissão"), TabSheet1);
    DBDateEdit1 = data("DBDateEdit1", "DATA_EMISSAO");
    VuvoduDBDateTimeEdit2 = data("VuvoduDBDateTimeEdit2", "DATA_VENCIMENTO_ORIGINAL");
    DBDateEdit3 = data("DBDateEdit3", "DATA_VENCIMENTO");
    DBDateEdit4 = data("DBDateEdit4", "DATA_DESCONTO");
    DBEdit4 = edit("DBEdit4", "VALOR", TabSheet1, 140);
    DBEdit5 = edit("DBEdit5", "MULTA", TabSheet1, 100);
    DBEdit6 = edit("DBEdit6", "MORA_DIARIA", TabSheet1, 100);
    DBEdit7 = edit("DBEdit7", "DESCONTO", TabSheet1, 100);
    DBEdit9 = edit("DBEdit9", "DESPESAS", TabSheet1, 120);
    edtAbatimento = nomeExibido("edtAbatimento", "ABATIMENTO", TabSheet1);
    edtValorAtualizado = nomeExibido("edtValorAtualizado", "VALOR_ATUALIZADO", TabSheet1);
    DBEdit10 = edit("DBEdit10", "NUMERO_TITULO_BANCO", TabSheet1, 160);
    // Disabled outright and not merely read-only. trava() changes just the read-only state of an
    // edit, so a rule that names this control does not make it editable by itself.
    DBEdit10->setEnabled(false);
    DBEdit13 = edit("DBEdit13", "CODIGO_INDICE", TabSheet1, 60);
    b_indice = botao("b_indice", TabSheet1);
    edtDescricaoIndice = nomeExibido("edtDescricaoIndice", "DESCRICAO_INDICE", TabSheet1);
    DBMemo1 = new dataaware::TDBMemo(TabSheet1);
    DBMemo1->setObjectName(QStringLiteral("DBMemo1"));
    DBMemo1->SetDataSource(DS_Titulo_Receber);
    DBMemo1->SetDataField(QStringLiteral("OBSERVACAO"));
    DBMemo1->setMaximumHeight(60);
    // Layout table of the document page: each entry puts its label at the given column and its
    // field one column to the right, which is why the columns are 0, 2 and 4. For example
    // {DBEdit6, 1, 2} places the label in row 1, column 2 and the edit in row 1, column 3.
    const struct {
        QWidget* rotulo;
        QWidget* campo;
        int linha, coluna;
    } documento[] = {
        {lblEmissao, DBDateEdit1, 0, 0},
        {new QLabel(QStringLiteral("Vencimento Original"), TabSheet1), VuvoduDBDateTimeEdit2, 1, 0},
        {new QLabel(QStringLiteral("Vencimento"), TabSheet1), DBDateEdit3, 2, 0},
        {new QLabel(QStringLiteral("Valor"), TabSheet1), DBEdit4, 3, 0},
        {new QLabel(QStringLiteral("Multa"), TabSheet1), DBEdit5, 0, 2},
        {new QLabel(QStringLiteral("Mora Diária"), TabSheet1), DBEdit6, 1, 2},
        {new QLabel(QStringLiteral("Desconto"), TabSheet1), DBEdit7, 2, 2},
        {new QLabel(QStringLiteral("%  até"), TabSheet1), DBDateEdit4, 3, 2},
        {new QLabel(QStringLiteral("Abatimento"), TabSheet1), edtAbatimento, 0, 4},
        {new QLabel(QStringLiteral("Valor Atualizado"), TabSheet1), edtValorAtualizado, 1, 4},
        {new QLabel(QStringLiteral("Nº Título Banco"), TabSheet1), DBEdit10, 2, 4},
        {new QLabel(QStringLiteral("Despesas"), TabSheet1), DBEdit9, 3, 4},
    };
    for (const auto& d : documento) {
        doc->addWidget(d.rotulo, d.linha, d.coluna);
        doc->addWidget(d.campo, d.linha, d.coluna + 1);
    }
    auto* moeda = new QWidget(TabSheet1);
    auto* ml = new QHBoxLayout(moeda);
    ml->setContentsMargins(0, 0, 0, 0);
    ml->addWidget(DBEdit13);
    ml->addWidget(b_indice);
    ml->addWidget(edtDescricaoIndice, 1);
    doc->addWidget(new QLabel(QStringLiteral("Moeda"), TabSheet1), 4, 0);
    doc->addWidget(moeda, 4, 1, 1, 3);
    pnCotacaoDia = new dataaware::TPanel(QStringLiteral("pnCotacaoDia"), TabSheet1);
    auto* cot = new QHBoxLayout(pnCotacaoDia);
    cot->setContentsMargins(0, 0, 0, 0);
    cot->addWidget(new QLabel(QStringLiteral("Cotação Dia"), pnCotacaoDia));
    cot->addWidget(nomeExibido("edtCotacaoDia", "COTACAO_DIA", pnCotacaoDia));
    doc->addWidget(pnCotacaoDia, 4, 4, 1, 2);
    pnNotaEntrada = new dataaware::TPanel(QStringLiteral("pnNotaEntrada"), TabSheet1);
    auto* ne = new QHBoxLayout(pnNotaEntrada);
    ne->setContentsMargins(0, 0, 0, 0);
    ne->addWidget(new QLabel(QStringLiteral("Nota Entrada"), pnNotaEntrada));
    ne->addWidget(nomeExibido("edtNotaEntrada", "NOTA_ENTRADA", pnNotaEntrada));
    ne->addWidget(nomeExibido("edtEspecieEntrada", "ESPECIE", pnNotaEntrada));
    ne->addWidget(nomeExibido("edtSerieEntrada", "SERIE", pnNotaEntrada));
    // Starts hidden; FormActivate shows it when the title has a NOTA_ENTRADA.
    pnNotaEntrada->setVisible(false);
    auto* notaSaida = new QWidget(TabSheet1);
    auto* ns = new QHBoxLayout(notaSaida);
    ns->setContentsMargins(0, 0, 0, 0);
    ns->addWidget(new QLabel(QStringLiteral("Nota Saída"), notaSaida));
    ns->addWidget(nomeExibido("edtNotaSaida", "NOTA_SAIDA", notaSaida));
    ns->addWidget(new QLabel(QStringLiteral("Espécie"), notaSaida));
    ns->addWidget(nomeExibido("edtEspecieNota", "ESPECIE_NOTA", notaSaida));
    ns->addWidget(new QLabel(QStringLiteral("Série"), notaSaida));
    ns->addWidget(nomeExibido("edtSerieNota", "SERIE_NOTA", notaSaida));
    doc->addWidget(notaSaida, 5, 0, 1, 4);
    doc->addWidget(pnNotaEntrada, 5, 4, 1, 2);
    doc->addWidget(new QLabel(QStringLiteral("Observação"), TabSheet1), 6, 0);
    doc->addWidget(DBMemo1, 6, 1, 1, 5);
    doc->setColumnStretch(5, 1);

    formLayout()->addWidget(corpo);
    formLayout()->addWidget(PageControl1, 1);

    // Queries of the shell.
    Q_Documento = consulta(this, "Q_Documento",
                           {QStringLiteral("SELECT NUMERO_DOCUMENTO FROM TALVO_FIN.V_RELACIONAMENTO_TITULO_RECEB"),
                            QStringLiteral(" WHERE SEQUENCIAL_TITULO_RECEBER = :CHAVE")});
    // This query and the next two take the same EMPRESA parameter, which lets reabreParametros
    // reopen them in one loop. A query added to that loop must use the same parameter name.
    Q_Parametros = consulta(this, "Q_Parametros",
                            {QStringLiteral("SELECT CODIGO_ESPECIE_COBRANCA, JUROS_MORA, OBRIG_APROV_RECEBER_MANUAIS"),
                             QStringLiteral("  FROM TALVO_FIN.PARAMETROS WHERE CODIGO_EMPRESA = :EMPRESA")});
    Q_Parametro = consulta(this, "Q_Parametro",
                           {QStringLiteral("SELECT * FROM TALVO_FIN.PARAMETROS WHERE CODIGO_EMPRESA = :EMPRESA")});
    Q_ParametrosVenda = consulta(this, "Q_ParametrosVenda",
                                 {QStringLiteral("SELECT /*PRG# 4048*/ DESCONTO_ABATIMENTO_BOLETO, CODIGO_INSTRUCAO_CANCELAMENTO"),
                                  QStringLiteral("  FROM TALVO_VEN.PARAMETROS WHERE CODIGO_EMPRESA = :EMPRESA")});
    // The numbered observation columns are given aliases here, and the insert and update
    // statements below take parameters with those alias names. Changing an alias therefore means
    // changing the statements along with it.
    Q_Observacao = consulta(this, "Q_Observacao",
                            {QStringLiteral("SELECT ID_TITULO_RECEBER_OBSERVACAO, SEQUENCIAL_TITULO_RECEBER,"),
                             QStringLiteral("       OBSERVACAO1 DIA, OBSERVACAO2 N_NOTA, OBSERVACAO3 SERIE, OBSERVACAO4 VALOR"),
                             QStringLiteral("  FROM TALVO_FIN.TITULO_RECEBER_OBSERVACAO"),
                             QStringLiteral(" WHERE SEQUENCIAL_TITULO_RECEBER = :CHAVE"),
                             QStringLiteral(" ORDER BY ID_TITULO_RECEBER_OBSERVACAO")});
    // Posted rows stay in memory until ApplyUpdates, so the user can edit observations freely and
    // B_GravaClick can write them in the same transaction as the title.
    Q_Observacao->SetCachedUpdates(true);
    Upd_Observacao = new db::UpdateSQL(this);
    Upd_Observacao->setObjectName(QStringLiteral("Upd_Observacao"));
    Upd_Observacao->InsertSQL().setLines(
        {QStringLiteral("INSERT INTO TALVO_FIN.TITULO_RECEBER_OBSERVACAO (ID_TITULO_RECEBER_OBSERVACAO, SEQUENCIAL_TITULO_RECEBER,"),
         QStringLiteral("  OBSERVACAO1, OBSERVACAO2, OBSERVACAO3, OBSERVACAO4)"),
         QStringLiteral("VALUES (:ID_TITULO_RECEBER_OBSERVACAO, :SEQUENCIAL_TITULO_RECEBER, :DIA, :N_NOTA, :SERIE, :VALOR)")});
    // The row is located by the OLD_ value of its key, the value it had when read, so the update
    // still finds it if the key field was changed in memory. The delete below works the same way.
    Upd_Observacao->ModifySQL().setLines(
        {QStringLiteral("UPDATE TALVO_FIN.TITULO_RECEBER_OBSERVACAO SET OBSERVACAO1 = :DIA, OBSERVACAO2 = :N_NOTA,"),
         QStringLiteral("       OBSERVACAO3 = :SERIE, OBSERVACAO4 = :VALOR"),
         QStringLiteral(" WHERE ID_TITULO_RECEBER_OBSERVACAO = :OLD_ID_TITULO_RECEBER_OBSERVACAO")});
    Upd_Observacao->DeleteSQL().setLines(
        {QStringLiteral("DELETE FROM TALVO_FIN.TITULO_RECEBER_OBSERVACAO"),
         QStringLiteral(" WHERE ID_TITULO_RECEBER_OBSERVACAO = :OLD_ID_TITULO_RECEBER_OBSERVACAO")});
    Q_Observacao->SetUpdateObject(Upd_Observacao);
    DS_Observacao = new dataaware::DataSource(this);
    DS_Observacao->SetDataSet(Q_Observacao);
    // Newest slip first; the descending id settles the order of slips created at the same moment.
    // DECODE gives 'Faturamento' for ORIGEM 'A' and 'Manual' for any other value, null included.
    qryTituloReceberBoleto = consulta(
        this, "qryTituloReceberBoleto",
        {QStringLiteral("SELECT /*PRG# 4050*/ ID_TITULO_RECEBER_BOLETO, SEQUENCIAL_TITULO_RECEBER, BOLETO_IMPRESSO,"),
         QStringLiteral("       NOME_ARQUIVO, USUARIO_CRIACAO, DATA_CRIACAO, ORIGEM, VALOR_BOLETO, JUSTIFICATIVA,"),
         QStringLiteral("       DECODE(ORIGEM, 'A', 'Faturamento', 'Manual') DESCRICAO_ORIGEM"),
         QStringLiteral("  FROM TALVO_FIN.TITULO_RECEBER_BOLETO"),
         QStringLiteral(" WHERE SEQUENCIAL_TITULO_RECEBER = :SEQUENCIAL_TITULO_RECEBER"),
         QStringLiteral(" ORDER BY DATA_CRIACAO DESC, ID_TITULO_RECEBER_BOLETO DESC")});

    // Creation: the origin items, batch mode off. The goods-return wizard is never
    // made here: return mode reads the wizard that exists.
    QStringList itens = {QStringLiteral("Diversos"), QStringLiteral("Previsões"), QStringLiteral("Faturamento"),
                         QStringLiteral("Contrato"), QStringLiteral("Adiantamento")};
    QStringList valores = {QStringLiteral("D"), QStringLiteral("P"), QStringLiteral("F"), QStringLiteral("T"),
                           QStringLiteral("A")};
    // With the academic option the extra entry takes index 5 and "Conversão" moves from 5 to 6.
    // Code should therefore identify a late entry by its stored value, not by its position.
    if (frame::ValorConfiguracao(QStringLiteral("UTILIZA_ACADEMICO")).toInt() == 1) {
        itens << QStringLiteral("Mensalidades");
        valores << QStringLiteral("M");
    }
    itens << QStringLiteral("Conversão");
    valores << QStringLiteral("O");
    VuvoduDBRadioGroup1->SetItems(itens);
    VuvoduDBRadioGroup1->SetValues(valores);
    // While this flag is set, FormShow loads and prepares the title but skips the inherited show
    // step and the initial focus.
    ImpressaoBoletoPelaTelaTituloReceber = false;
    vErroHomologacao = false;

    b_parcela->OnClick = [this](QObject* s) { b_parcelaClick(s); };
    // Connected after the pages above were added, because a tab widget already emits
    // currentChanged when it receives its first page. The handler runs inside ui::guarded since Qt
    // does not support exceptions escaping from a slot.
    connect(PageControl1, &QTabWidget::currentChanged, this, [this] { ui::guarded([this] { PageControl1Change(); }); });
    // F3 in a code edit clicks its search button while that button works.
    const std::pair<dataaware::TDBEdit*, dataaware::TSpeedButton*> buscas[] = {
        {edtCedente, btnCedente}, {DBEdit2, b_cliente},   {DBEdit3, b_empenho},          {DBEdit16, b_representante},
        {DBEdit27, b_banco},      {DBEdit30, b_empresa},  {DBEdit12, B_Especie},         {DBEdit13, b_indice},
        {DBEdit8, b_Especie_Cobranca}, {DBEdit11, b_Local}, {DBEdit14, b_emitente},      {DBEdit15, b_objeto_custo},
        {DBEdit17, b_conta_corrente},
    };
    // The shortcut context is the single widget, so the same key can be registered on thirteen
    // edits without ambiguity: it fires for the edit that has the focus. Locking a code through
    // its button also blocks F3, because the button's state is tested at the moment of the key
    // press.
    for (const auto& [e, b] : buscas) {
        auto* atalho = new QAction(e);
        atalho->setShortcut(QKeySequence(Qt::Key_F3));
        atalho->setShortcutContext(Qt::WidgetShortcut);
        e->addAction(atalho);
        dataaware::TSpeedButton* alvo = b;
        connect(atalho, &QAction::triggered, this, [alvo] {
            if (alvo->isEnabled())
                alvo->click();
        });
    }
    criaPaginas();
    criaPaginaBoleto();
    criaPaginasHistorico();
    Paginas = NovasPaginasTitulo();
    F_Titulo_Receber_Novo_Detalhe = this;
    resize(900, 640);
}

TF_Titulo_Receber_Novo_Detalhe::~TF_Titulo_Receber_Novo_Detalhe()
{
    // Both pointers are compared before being cleared, so destroying an older editor does not wipe
    // the reference to a newer one.
    if (titulos_->F_Detalhe == this)
        titulos_->F_Detalhe = nullptr;
    if (F_Titulo_Receber_Novo_Detalhe == this)
        F_Titulo_Receber_Novo_Detalhe = nullptr;
}

// True while the goods-return wizard exists and reports that it is returning a title; with no
// wizard the answer is false. The state is read anew on each call, and both saving and closing
// branch on it.
bool TF_Titulo_Receber_Novo_Detalhe::ModoDevolucao() const
{
    const AssistenteDevolucao* a = Vizinhas().F_DevolucaoMercadoriaAssistente;
    return a && a->titulo_devolucao();
}

// Takes the text on screen and not the CODIGO_OBJETO_CUSTO field, so it can be ahead of the
// dataset while the user is typing.
QString TF_Titulo_Receber_Novo_Detalhe::ObjetoCustoDigitado() const
{
    return DBEdit15->text();
}

// The single switch for locking a control. Edits and date edits become read-only and grey but stay
// enabled, so their text can still be selected and copied; other widgets, such as buttons and
// memos, are disabled. Unlocking an edit does not enable it, so one disabled by other means needs
// setEnabled(true) as well.
void TF_Titulo_Receber_Novo_Detalhe::trava(QWidget* w, bool editavel)
{
    if (auto* e = qobject_cast<dataaware::TDBEdit*>(w)) {
        e->SetReadOnly(!editavel);
        pinta(e, editavel ? clWindow : clBtnFace);
    } else if (auto* d = qobject_cast<dataaware::TDBDateEdit*>(w)) {
        d->SetReadOnly(!editavel);
        pinta(d, editavel ? clWindow : clBtnFace);
    } else {
        w->setEnabled(editavel);
    }
}

// Applies a map from object name to editable state. Controls that the map does not name keep their
// present state, and a name without a matching widget is skipped silently, so a misspelt name
// shows up as a rule without effect.
void TF_Titulo_Receber_Novo_Detalhe::AplicaEditaveis(const Editaveis& e)
{
    for (auto it = e.cbegin(); it != e.cend(); ++it)
        if (auto* w = findChild<QWidget*>(it.key()))
            trava(w, it.value());
}

// The reading counterpart of trava(): an edit counts as editable only when it is enabled and not
// read-only, other widgets when they are enabled. An unknown name gives false. As isEnabled() also
// reflects the parents, a control inside a disabled panel is reported as locked.
bool TF_Titulo_Receber_Novo_Detalhe::Editavel(const QString& nome) const
{
    const QWidget* w = findChild<QWidget*>(nome);
    if (!w)
        return false;
    if (auto* e = qobject_cast<const dataaware::TDBEdit*>(w))
        return e->isEnabled() && !e->ReadOnly();
    if (auto* d = qobject_cast<const dataaware::TDBDateEdit*>(w))
        return d->isEnabled() && !d->ReadOnly();
    return w->isEnabled();
}

// Reloads the parameter queries for the company of the current title, not for the company of the
// session. MainTable must already point to the title. A null company matches no row in SQL, which
// leaves the queries empty; their readers test IsEmpty() and fall back to defaults.
void TF_Titulo_Receber_Novo_Detalhe::reabreParametros()
{
    const QVariant empresa = MainTable->FieldByName(QStringLiteral("CODIGO_EMPRESA"))->Value();
    for (db::Query* q : {Q_Parametros, Q_Parametro, Q_ParametrosVenda}) {
        q->Close();
        q->ParamByName(QStringLiteral("EMPRESA"))->SetValue(empresa);
        q->Open();
    }
}

// Gathers the facts the editing rules depend on into one value, so that RegrasEdicao and
// LiberaEdicao decide from the same snapshot. It needs MainTable set and open, and the parameter
// queries should have been reopened for the title's company first. Each call also looks up the
// user's permission in the database.
SituacaoEdicao TF_Titulo_Receber_Novo_Detalhe::Situacao() const
{
    SituacaoEdicao s;
    const db::Query& t = *MainTable;
    s.novo = t.State() == db::dsInsert;
    s.consulta = titulos_->consulta;
    s.origem = t.FieldByName(QStringLiteral("ORIGEM"))->AsString();
    const QVariant altera = frame::BuscaCampoTabela(QStringLiteral("TALVO_RH.FUNCIONARIO"), QStringLiteral("ALTERAR_TITULO"),
                                                    QStringLiteral("USERNAME"), QString(), frame::UsuarioBanco());
    s.usuarioAltera = altera.toString() == QLatin1String("1");
    s.faturamentoDetalheExiste = Vizinhas().F_Faturamento_Nota_Saida;
    // Without a parameter row the code is taken as 1 and, below, the approval obligation as 0. The
    // default of 1 agrees with FormShow, which captions the date "Movimento" only for an existing
    // row with 0.
    s.codigoEspecieCobranca = Q_Parametros->Active() && !Q_Parametros->IsEmpty()
        ? Q_Parametros->FieldByName(QStringLiteral("CODIGO_ESPECIE_COBRANCA"))->AsInteger()
        : 1;
    s.obrigAprovReceberManuais = Q_Parametros->Active() && !Q_Parametros->IsEmpty()
        ? Q_Parametros->FieldByName(QStringLiteral("OBRIG_APROV_RECEBER_MANUAIS"))->AsInteger()
        : 0;
    // Both marks are required: a title with an integration date but an empty NUMERO_RECNO_DATAFLEX
    // does not count as integrated.
    s.integradoDataflex = !t.FieldByName(QStringLiteral("DATA_INTEGRACAO"))->IsNull()
        && !t.FieldByName(QStringLiteral("NUMERO_RECNO_DATAFLEX"))->AsString().isEmpty();
    s.adiantamentoFornecedorDetalhe = titulos_->AdiantamentoFornecedorDetalhe;
    s.utilizaReplicacaoDados = frame::ValorConfiguracao(QStringLiteral("UTILIZA_REPLICACAO_DADOS")).toInt();
    return s;
}

// Enables one choice of the origin group by position. It relies on the radio buttons being found
// in the order of the group's items; an index outside the list is ignored.
void TF_Titulo_Receber_Novo_Detalhe::habilitaOrigem(int item, bool on)
{
    const auto botoes = VuvoduDBRadioGroup1->findChildren<QRadioButton*>();
    if (item >= 0 && item < botoes.size())
        botoes[item]->setEnabled(on);
}

bool TF_Titulo_Receber_Novo_Detalhe::OrigemHabilitada(int item) const
{
    const auto botoes = VuvoduDBRadioGroup1->findChildren<QRadioButton*>();
    return item >= 0 && item < botoes.size() && botoes[item]->isEnabled();
}

// Prepares the editor for the title the shared dataset stands on; the caller must have positioned,
// inserted or edited it beforehand. The order matters: parameters are loaded before the rules that
// read them, the general rules of step 17 set the base state of the controls, and the later steps
// override it for special cases. A new lock placed before step 17 can be undone by it. The window
// is reused, so whatever one title changes has to be set again here for the next.
void TF_Titulo_Receber_Novo_Detalhe::FormShow(QObject* Sender)
{
    // Undoes DesabilitaEdicao from the previous showing. This has to come before the rules,
    // because trava() does not re-enable an edit. The QPointer is null for a widget deleted in the
    // meantime, which is then skipped.
    for (const QPointer<QWidget>& w : std::as_const(desabilitados_))
        if (w)
            w->setEnabled(true);
    desabilitados_.clear();
    // Inside this method the name means the host's view-only flag and hides the query-building
    // function of the same name imported at the top.
    const bool consulta = titulos_->consulta;
    db::Query& t = *titulos_->Q_Titulo_Receber;
    // Set before reabreParametros() and Situacao(), which both read the title through MainTable.
    MainTable = &t;
    const QVariant chave = t.FieldByName(QStringLiteral("CHAVE"))->Value();
    const bool novo = t.State() == db::dsInsert;
    auto config = [](const char* c) { return frame::ValorConfiguracao(QString::fromLatin1(c)); };
    // 1-2
    PesquisarConta = false;
    mora = multa = 0;
    plano_contas_unificado = config("PLANO_CONTAS_UNIFICADO").toInt();
    nUtilizaEmpresaLocal = config("UTILIZA_EMPRESA_LOCAL").toInt();
    lblEmpenho->setText(plano_contas_unificado == 1 ? QStringLiteral("Conta Contábil") : QStringLiteral("Empenho"));
    // 3
    Q_Documento->Close();
    Q_Documento->ParamByName(QStringLiteral("CHAVE"))->SetValue(chave);
    Q_Documento->Open();
    lblNumeroDocumento->setText(Q_Documento->IsEmpty() ? QString() : Q_Documento->Fields()[0]->AsString());
    // 4
    reabreParametros();
    lblEmissao->setText(!Q_Parametros->IsEmpty()
                                && Q_Parametros->FieldByName(QStringLiteral("CODIGO_ESPECIE_COBRANCA"))->AsInteger() == 0
                            ? QStringLiteral("Movimento")
                            : QStringLiteral("Emissão"));
    // 5-6
    FirstTabField = DBEdit11;
    if (!ImpressaoBoletoPelaTelaTituloReceber)
        TF_DetailGrid2::FormShow(Sender);
    // 7-8
    if (!novo && plano_contas_unificado == 1)
        Paginas->verifica_conta_contabil(*this, t.FieldByName(QStringLiteral("CODIGO_EMPENHO"))->AsFloat());
    Panel8->setVisible(!t.FieldByName(QStringLiteral("SEQ_CONTA_CORRESPONDENTE"))->IsNull());
    // 9-10
    Q_Baixa->Close();
    Q_Baixa->ParamByName(QStringLiteral("sequencial"))->SetValue(chave);
    Q_Baixa->Open();
    Q_Bordero->Close();
    Q_Bordero->ParamByName(QStringLiteral("SEQUENCIAL"))->SetValue(t.FieldByName(QStringLiteral("SEQUENCIAL_BORDERO"))->Value());
    Q_Bordero->ParamByName(QStringLiteral("SEQUENCIAL_TITULO_RECEBER"))->SetValue(chave);
    Q_Bordero->Open();
    TipoBordero();
    // The negotiation page appears only when the title has a bordero row. This and the later
    // visibility changes look the page up by widget, so hiding one page does not disturb the
    // others.
    PageControl1->setTabVisible(PageControl1->indexOf(TabSheet4), !Q_Bordero->IsEmpty());
    AbreComissao();
    AbreCancelamentoBaixa();
    Q_Observacao->Close();
    Q_Observacao->ParamByName(QStringLiteral("CHAVE"))->SetValue(chave);
    Q_Observacao->Open();
    PageControl1->setTabVisible(PageControl1->indexOf(TabSheet3), config("CODIGO_COOPERATIVA").toInt() > 0);
    // 11-12 (the receipt summary belongs to the amounts page)
    const QVariant cnpj = frame::BuscaCampoTabela(QStringLiteral("TALVO_FIN.CLIENTE"), QStringLiteral("CGC"),
                                                  QStringLiteral("CODIGO_CLIENTE"), QString(),
                                                  t.FieldByName(QStringLiteral("CODIGO_CLIENTE"))->Value());
    Label32->setText(cnpj.toString());
    // 13-14
    PageControl1->setCurrentWidget(TabSheet1);
    // The edits' handlers are called by hand because loading a title does not make the user pass
    // through the fields. For the bank, enter runs before exit, the order in which a user would
    // trigger them.
    if (!t.FieldByName(QStringLiteral("CODIGO_EMPENHO"))->IsNull())
        Paginas->DBEdit3Exit(*this);
    Paginas->DBEdit27Enter(*this);
    Paginas->DBEdit27Exit(*this);
    Paginas->DBEdit30Exit(*this);
    // 15-16
    PageControl1->setTabVisible(PageControl1->indexOf(TabSheet7), config("CONTROLA_LUCRO_PERDA").toInt() == 1);
    Paginas->TravaDesconto(*this);
    Paginas->RegraDataDesconto(*this);
    // 17
    const SituacaoEdicao situacao = Situacao();
    // Sets the base state of the controls. The steps below are exceptions to it, and many of them
    // test consulta so that a view-only title is not unlocked again.
    AplicaEditaveis(RegrasEdicao(situacao));
    // 18
    const QString origem = t.FieldByName(QStringLiteral("ORIGEM"))->AsString();
    if (origem == QLatin1String("D") && !t.FieldByName(QStringLiteral("ID_ESPECIE_COBRANCA"))->IsNull()) {
        const QVariant tipo = frame::BuscaCampoTabela(QStringLiteral("TALVO_FIN.ESPECIE_COBRANCA"), QStringLiteral("TIPO"),
                                                      QStringLiteral("ID_ESPECIE_COBRANCA"), QString(),
                                                      t.FieldByName(QStringLiteral("ID_ESPECIE_COBRANCA"))->Value());
        // For ORIGEM 'D', a collection kind of type 'CO' without a correspondent bank locks the
        // bank code and its button. Type 'CO' with a correspondent bank, or any other type,
        // unlocks both, but only outside view-only mode; in that mode the state from step 17
        // stands.
        if (tipo.toString() == QLatin1String("CO") && t.FieldByName(QStringLiteral("BANCO_CORRESPONDENTE"))->IsNull()) {
            trava(DBEdit27, false);
            b_banco->SetEnabled(false);
        } else if (!consulta) {
            trava(DBEdit27, true);
            b_banco->SetEnabled(true);
        }
    }
    // 19
    gerou_parcela = 0;
    gerou_abatimento_integral = 0;
    // 20
    calculoFaturamento_ = config("CALCULO_FATURAMENTO").toString();
    // Reads the stored row directly instead of the shared dataset. The title number is opened for
    // typing when the row has a NUMERO_RECNO_DATAFLEX, whatever its origin, or when it has an
    // integration date and ORIGEM 'F'. With an empty number, a date and ORIGEM 'D', the state is
    // left as it was.
    if (calculoFaturamento_ == QLatin1String("METODO_C") && !novo && !consulta) {
        db::Query q;
        q.SetDatabase(&frame::Data_Base());
        q.SQL().Add(QStringLiteral("SELECT NUMERO_RECNO_DATAFLEX, DATA_INTEGRACAO, ORIGEM FROM TALVO_FIN.TITULO_RECEBER "
                                   "WHERE SEQUENCIAL_TITULO_RECEBER = :CHAVE"));
        q.ParamByName(QStringLiteral("CHAVE"))->SetValue(chave);
        q.Open();
        if (!q.IsEmpty()
            && (!q.Fields()[0]->AsString().isEmpty()
                || (!q.Fields()[1]->IsNull() && q.Fields()[2]->AsString() == QLatin1String("F")))) {
            // Needed before trava(), which lifts the read-only state but leaves a disabled edit
            // disabled.
            DBEdit1->setEnabled(true);
            trava(DBEdit1, true);
        }
    }
    // 21
    if (origem == QLatin1String("D")) {
        const bool emitente = config("UTILIZA_EMITENTE_TITULO").toInt() != 0;
        // Locking is applied in either mode, unlocking only outside view-only mode. With the
        // option at 0 the issuer is locked even when viewing; with 1 and consulta set, nothing is
        // changed here.
        if (!emitente || !consulta) {
            trava(DBEdit14, emitente);
            b_emitente->SetEnabled(emitente);
        }
    }
    // 22
    const bool contaVisivel = config("CONTA_CORRENTE_TITULO_RECEBER").toInt() == 1;
    for (QWidget* w : std::initializer_list<QWidget*>{DBEdit17, b_conta_corrente, edtNomeContaCorrente, lblContaCorrente})
        w->setVisible(contaVisivel);
    // 23
    const QVariant nacional = config("MOEDA_NACIONAL");
    // The day's rate is of use only for a foreign currency. If the national currency is 1, a title
    // with index 2 shows the panel, while index 1 or a null index hides it.
    pnCotacaoDia->setVisible(!t.FieldByName(QStringLiteral("CODIGO_INDICE"))->IsNull()
                             && t.FieldByName(QStringLiteral("CODIGO_INDICE"))->AsInteger() != nacional.toInt());
    // 24
    if (b_indice->isEnabled()) {
        if (!Q_Baixa->IsEmpty()) {
            trava(DBEdit13, false);
            b_indice->SetEnabled(false);
        } else if (!consulta) {
            trava(DBEdit13, true);
            b_indice->SetEnabled(true);
        }
    }
    // 25
    Paginas->ResumoMoedas(*this);
    Paginas->DBEdit30Exit(*this);
    // 26
    if (t.State() == db::dsEdit
        && !frame::BuscaCampoTabela(QStringLiteral("TALVO_FIN.ADIANTAMENTO_RESARCIMENTO"),
                                    QStringLiteral("SEQUENCIAL_TITULO_RECEBER"),
                                    QStringLiteral("SEQUENCIAL_TITULO_RECEBER"), QString(), chave)
                .isNull()) {
        trava(DBEdit2, false);
        b_cliente->SetEnabled(false);
    }
    // 27
    old_banco = t.FieldByName(QStringLiteral("CODIGO_BANCO"))->AsFloat();
    old_conta = t.FieldByName(QStringLiteral("SEQUENCIAL_CONTA_CORRENTE"))->AsFloat();
    // 28
    const int itens = VuvoduDBRadioGroup1->Items().size();
    // The user may choose an origin only on a new title that did not come in with 'F', and then
    // only between the first two entries. A new title with 'D' has items 0 and 1 enabled and the
    // rest disabled; on an existing title every item is disabled and the group merely displays the
    // value.
    for (int i = 0; i < itens; ++i)
        habilitaOrigem(i, novo && origem != QLatin1String("F") && i <= 1);
    // 29
    Paginas->TravaEmpresaLocal(*this);
    if (!ImpressaoBoletoPelaTelaTituloReceber)
        FocaPrimeiroCampo();
    // 30-31
    AbreBoletos();
    Paginas->MostraCifras(*this);
    Paginas->CriaAcompanhamento(*this);
    // 32: a title of a dispatch load keeps its customer and companies.
    if (t.FieldByName(QStringLiteral("SEQUENCIAL_ROMANEIO"))->AsFloat() != 0) {
        VuvoduDBRadioGroup1->setEnabled(false);
        for (QWidget* w : std::initializer_list<QWidget*>{DBEdit2, b_cliente, DBEdit11, b_Local, DBEdit30, b_empresa})
            trava(w, false);
    }
    // 33
    trava(DBDateEdit1, titulos_->habilitarDataEmissao(t));
    // 34
    Paginas->MostraAprovacao(*this);
    // 35-36
    if (t.FieldByName(QStringLiteral("MANUAL"))->AsInteger() == 1 && origem == QLatin1String("D")
        && t.FieldByName(QStringLiteral("SITUACAO_APROVACAO"))->AsString() != QLatin1String("P")) {
        LiberaEdicao(false);
    } else if (!titulos_->ConsultaParametrosCobranca) {
        Paginas->RestringeBotoesBoleto(*this);
    } else {
        // Disables the editing controls wholesale, the toolbar buttons included, so B_Sair must be
        // enabled again afterwards or the user would have no exit button.
        DesabilitaEdicao();
        trava(DBEdit11, false);
        b_Local->SetEnabled(false);
        B_Sair->SetEnabled(true);
    }
    // 37
    Paginas->RecolheComissaoConvertida(*this);
}

// Repeats the full lock of the charge-parameter view after the inherited step, so that coming back
// to the window cannot leave controls open. MainTable is tested because activation does not
// guarantee that a title is loaded.
void TF_Titulo_Receber_Novo_Detalhe::FormActivate(QObject* Sender)
{
    TF_DetailGrid2::FormActivate(Sender);
    if (titulos_->ConsultaParametrosCobranca) {
        DesabilitaEdicao();
        trava(DBEdit11, false);
        b_Local->SetEnabled(false);
        B_Sair->SetEnabled(true);
    }
    if (MainTable && MainTable->Active())
        pnNotaEntrada->setVisible(!MainTable->FieldByName(QStringLiteral("NOTA_ENTRADA"))->IsNull());
}

void TF_Titulo_Receber_Novo_Detalhe::LiberaEdicao(bool libera)
{
    // The namespace qualifier is required: without it the name would resolve to this member
    // instead of the free function that computes the rules.
    AplicaEditaveis(finance::LiberaEdicao(Situacao(), libera));
}

// Switches off every text edit, check box, combo box and speed button in the window, whatever the
// rules decided, while labels, tabs and containers keep working so the title can still be browsed.
// Controls created later are not covered, which is one reason callers repeat it on page changes.
void TF_Titulo_Receber_Novo_Detalhe::DesabilitaEdicao()
{
    for (QWidget* w : findChildren<QWidget*>()) {
        const bool edicao = qobject_cast<QLineEdit*>(w) || qobject_cast<QPlainTextEdit*>(w);
        if (!edicao && !qobject_cast<QCheckBox*>(w) && !qobject_cast<dataaware::TSpeedButton*>(w)
            && !qobject_cast<QComboBox*>(w))
            continue;
        // Only widgets that were enabled are remembered. One already disabled for another reason
        // is therefore not switched on by the next FormShow, and calling this method twice neither
        // duplicates entries nor loses the first list.
        if (w->isEnabled())
            desabilitados_ << w;
        w->setEnabled(false);
        if (edicao)
            pinta(w, clBtnFace);
    }
}

// Gives the focus to the first edit in this list that can be typed into. The list sets the order,
// starting with the local company and putting the title number fourth. With no candidate the focus
// stays where it is; isVisible() is also false for an edit on a page that is not showing.
void TF_Titulo_Receber_Novo_Detalhe::FocaPrimeiroCampo()
{
    for (dataaware::TDBEdit* e : {DBEdit11, DBEdit30, DBEdit12, DBEdit1, DBEdit2, DBEdit14, DBEdit16, DBEdit3, DBEdit15,
                                  DBEdit8, DBEdit27, DBEdit17, DBEdit13, DBEdit4, DBEdit5, DBEdit6}) {
        if (e->isEnabled() && e->isVisible() && !e->ReadOnly()) {
            e->setFocus(Qt::OtherFocusReason);
            return;
        }
    }
}

// The inherited method runs first to start the new record; the resets below then clear what the
// previous title left on screen. The company is unlocked because an existing title may have had it
// locked.
void TF_Titulo_Receber_Novo_Detalhe::B_NovoClick(QObject* Sender)
{
    TF_DetailGrid2::B_NovoClick(Sender);
    Label32->clear();
    b_parcela->SetEnabled(true);
    mora = multa = 0;
    trava(DBEdit30, true);
    b_empresa->SetEnabled(true);
    // Callers set this field for one particular title, so it must not carry over to the next one.
    titulos_->id_adiantamento_fornecedor = 0;
}

// Saves the observations and the title, then closes the editor. There are two paths: with the
// return wizard the changes are applied but left uncommitted, otherwise Grava() ends the
// transaction. An exception on either path leaves before Close(), so the editor stays open with
// the user's input.
void TF_Titulo_Receber_Novo_Detalhe::B_GravaClick(QObject*)
{
    // The toolbar button can be clicked while a code edit still has the focus, in which case its
    // exit handler has not run yet. Running it here lets its lookups and checks happen before the
    // values are written.
    if (qobject_cast<dataaware::TDBEdit*>(ActiveControl()))
        ExecutaOnExit();
    db::Database& base = MainTable->database();
    auto postaObservacoes = [this] {
        // A row still being edited has to be posted first, because ApplyUpdates writes posted rows
        // only.
        if (Q_Observacao->Active() && (Q_Observacao->State() == db::dsEdit || Q_Observacao->State() == db::dsInsert))
            Q_Observacao->Post();
        Q_Observacao->ApplyUpdates();
    };
    if (ModoDevolucao()) {
        // The wizard records the return and commits the title with it in its one
        // transaction: here the changes are only applied.
        if (!base.InTransaction())
            base.StartTransaction();
        postaObservacoes();
        MainTable->Post();
        MainTable->ApplyUpdates();
        // CommitUpdates merely clears the list of cached changes; it does not commit the database
        // transaction, which stays open for the wizard.
        MainTable->CommitUpdates();
        Q_Observacao->CommitUpdates();
        Close();
        return;
    }
    // The observation rows and the title are saved together: a refused title leaves
    // no observation written.
    const bool iniciada = !base.InTransaction();
    if (iniciada)
        base.StartTransaction();
    try {
        postaObservacoes();
    } catch (...) {
        if (iniciada && base.InTransaction())
            base.Rollback();
        throw;
    }
    Grava(); // commits both, or rolls both back
    // Reached only when Grava() succeeded. After an error the observation changes are still
    // pending in memory, so a second attempt to save writes them again.
    Q_Observacao->CommitUpdates();
    Close();
    Paginas->TravaDesconto(*this);
    Paginas->TravaEmpresaLocal(*this);
}

void TF_Titulo_Receber_Novo_Detalhe::B_SairClick(QObject* Sender)
{
    TF_DetailGrid2::B_SairClick(Sender);
}

// Runs the inherited closing step except in return mode, then resets shared state for the next
// title and refreshes the list if needed. A refused close (caNone) returns before any of that, so
// the editor keeps its state while it stays open.
void TF_Titulo_Receber_Novo_Detalhe::FormClose(QObject* Sender, framework::TCloseAction& Action)
{
    if (!ModoDevolucao())
        TF_DetailGrid2::FormClose(Sender, Action);
    if (Action == framework::caNone)
        return;
    // The summary's captions as designed, for the next title.
    for (QLabel* l : {LbEstrangeira1, LbEstrangeira2})
        l->setText(QStringLiteral("Liquidado"));
    lbMoedaNacional->setText(QStringLiteral("Moeda Nacional"));
    if (gerou_abatimento_integral == 1)
        titulos_->B_Pesquisa->Click();
    // b_parcelaClick narrowed the shared query to a single title, and the list would go on showing
    // just that one. The key goes back to 0 and the search panel to company 0, open titles, first
    // field, first operator and no search text, before the search is run again.
    if (gerou_parcela == 1) {
        titulos_->Q_Titulo_Receber->Close();
        titulos_->Q_Titulo_Receber->ParamByName(QStringLiteral("CHAVE"))->SetAsInteger(0);
        titulos_->DBLookupComboBox1->SetKeyValue(0);
        titulos_->CheckBox1->setChecked(true);
        titulos_->CheckBox2->setChecked(false);
        titulos_->CheckBox3->setChecked(false);
        titulos_->ComboBox1->setCurrentIndex(0);
        titulos_->ComboBox2->setCurrentIndex(0);
        titulos_->Word_Search->clear();
        titulos_->B_Pesquisa->Click();
    }
    titulos_->id_adiantamento_fornecedor = 0;
}

// Saves the title, has Paginas generate the instalments and reopens the dataset on a single title
// in edit mode, so the user can go straight on to its due date. An empty value stops everything
// before the title is saved.
void TF_Titulo_Receber_Novo_Detalhe::b_parcelaClick(QObject*)
{
    db::Query& t = *titulos_->Q_Titulo_Receber;
    if (DBEdit4->text().trimmed().isEmpty()) {
        ui::MessageDlg(QStringLiteral("Valor deve ser digitado !"), ui::mtError, {ui::mbOK});
        DBEdit4->setFocus(Qt::OtherFocusReason);
        // Ends the handler silently by exception, the message having been shown already; nothing
        // below runs.
        ui::Abort();
    }
    // The title is stored first so that the instalments are generated from saved data; a title
    // that is only being browsed needs no saving.
    if (t.State() == db::dsInsert || t.State() == db::dsEdit)
        Grava();
    const double novo = Paginas->GerarParcelas(*this, t.FieldByName(QStringLiteral("DATA_VENCIMENTO_ORIGINAL"))->AsDateTime().date(),
                                               t.FieldByName(QStringLiteral("VALOR"))->AsFloat());
    // GerarParcelas returns the key of the title to continue with, or 0 to stay on the present
    // one: a result of 5012 reopens title 5012, and 0 reopens the current CHAVE. The key must be
    // read before Close(), after which the field has no record behind it.
    const double chave = novo != 0 ? novo : t.FieldByName(QStringLiteral("CHAVE"))->AsFloat();
    t.Close();
    t.ParamByName(QStringLiteral("EMPRESA"))->SetAsInteger(0);
    t.ParamByName(QStringLiteral("CHAVE"))->SetAsFloat(chave);
    // All three status filters are switched on so that the title is found by its key whether it is
    // open, settled or overdue.
    for (const char* s : {"ABERTO", "LIQUIDADO", "VENCIDO"})
        t.ParamByName(QString::fromLatin1(s))->SetAsString(QStringLiteral("S"));
    t.Open();
    t.Edit();
    PageControl1->setCurrentWidget(TabSheet1);
    VuvoduDBDateTimeEdit2->setFocus(Qt::OtherFocusReason);
    // Set last, once everything has succeeded; FormClose uses it to restore the list's full
    // search.
    gerou_parcela = 1;
}

// Reapplies the locks after each change of page, since PaginaAtiva may prepare the page being
// entered. The charge-parameter lock comes last so that it prevails over whatever the calls above
// changed; in the ordinary case only the slip buttons are restricted again.
void TF_Titulo_Receber_Novo_Detalhe::PageControl1Change()
{
    Paginas->RecolheComissaoConvertida(*this);
    Paginas->PaginaAtiva(*this, PageControl1->currentIndex());
    Paginas->TravaDesconto(*this);
    Paginas->TravaEmpresaLocal(*this);
    if (titulos_->ConsultaParametrosCobranca) {
        DesabilitaEdicao();
        trava(DBEdit11, false);
        b_Local->SetEnabled(false);
        B_Sair->SetEnabled(true);
    } else {
        Paginas->RestringeBotoesBoleto(*this);
    }
}

} // namespace talvo::finance
