#include "edoc/U_eDoc.h"
#include "edoc/U_eDocJanelaApoio.h"
#include "edoc/GanchoBiblioteca.h"
#include "edoc/U_eDocGrades.h"
#include "edoc/U_eDocImpressao.h"
#include "edoc/U_Inutilizacao_CTe.h"
#include "edoc/U_Inutilizacao_eDoc.h"
#include "edoc/U_eDocContingenciaEPEC.h"
#include "edoc/U_eDocExpedicao.h"
#include "edoc/U_eDocTransportadora.h"
#include "edoc/U_eDocServicos.h"

#include "frame/U_DataModule_Library.h"
#include "frame/U_Desktop.h"
#include "frame/U_RotinasBanco.h"
#include "platform/dataaware/CxGrid.h"
#include "platform/dataaware/DataSource.h"
#include "platform/db/Field.h"
#include "platform/db/Query.h"
#include "platform/db/UpdateSQL.h"
#include "platform/ui/Dialogs.h"
#include "platform/ui/Guard.h"
#include "platform/ui/Timer.h"

#include <QApplication>
#include <QClipboard>
#include <QCursor>
#include <QEvent>
#include <QGuiApplication>
#include <QMenu>
#include <QTextCursor>
#include <QCheckBox>
#include <QComboBox>
#include <QFormLayout>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include "finance/receivables/slips/JanelasEDoc.h"

#include <QLabel>
#include <QPushButton>
#include <QScopeGuard>
#include <QSet>
#include <QStandardItemModel>
#include <QTabWidget>
#include <QTextEdit>
#include <QVBoxLayout>

namespace talvo::edoc {

using namespace janela;

TF_eDoc* F_eDoc = nullptr;

IResolvedorNFe* resolvedorNFeGerenciador()
{
    return F_eDoc;
}
EstadoCancelamento estadoCancelamento;
std::function<EdocNativo()> criarEdocNativo TALVO_GANCHO;
std::function<std::unique_ptr<ImpressaoDocumento>()> criarImpressaoDocumento TALVO_GANCHO;

// The trip-monitoring window writes its progress here while this window is visible.
[[maybe_unused]] const bool logMonitoramentoLigado = [] {
    integrations::exibirLogNoGerenciador = [](const QString& texto, const QColor& cor) {
        if (!F_eDoc || !F_eDoc->isVisible())
            return false;
        F_eDoc->exibirLog(texto, cor);
        return true;
    };
    return true;
}();

namespace {

QPushButton* botao(QWidget* pai, const char* nome, const QString& texto, const QString& dica = {})
{
    auto* b = new QPushButton(texto, pai);
    b->setObjectName(QString::fromLatin1(nome));
    if (!dica.isEmpty())
        b->setToolTip(dica);
    return b;
}

QLabel* rotulo(QWidget* pai, const char* nome, const QString& texto)
{
    auto* l = new QLabel(texto, pai);
    l->setObjectName(QString::fromLatin1(nome));
    return l;
}

} // namespace

// ---------------------------------------------------------------- the window

namespace {

class RegistroBoletosEDoc : public finance::JanelaEDoc {
public:
    explicit RegistroBoletosEDoc(TF_eDoc& janela) : janela_(janela) {}
    bool Showing() const override { return janela_.isVisible(); }
    bool TabSheetNFeVisivel() const override { return janela_.PageControl1->currentWidget() == janela_.TabSheetNFe; }
    bool TabSheetNFSeVisivel() const override { return janela_.PageControl1->currentWidget() == janela_.TabSheetNFSe; }
    void exibirLog(const QString& texto, const QColor& cor) override { janela_.exibirLog(texto, cor); }

private:
    TF_eDoc& janela_;
};

} // namespace

TF_eDoc::TF_eDoc(QWidget* parent)
    : TF_Single_Form5(parent)
    , registroBoletos_(std::make_unique<RegistroBoletosEDoc>(*this))
{
    setObjectName(QStringLiteral("F_eDoc"));
    finance::EDoc().F_eDoc = registroBoletos_.get();
    SetCaption(QStringLiteral("Gerenciador e-Doc"));
    resize(997, 607);
    FSemControle = false;

    montarConsultas();

    // Layout: the alert strip, the tabs and the selection buttons on the left; the
    // operations panel on the right.
    auto* corpo = new QWidget(this);
    auto* h = new QHBoxLayout(corpo);
    h->setContentsMargins(4, 4, 4, 4);
    auto* esquerda = new QVBoxLayout;
    h->addLayout(esquerda, 1);

    pnlAlerta = new QWidget(corpo);
    pnlAlerta->setObjectName(QStringLiteral("pnlAlerta"));
    {
        auto* l = new QHBoxLayout(pnlAlerta);
        l->setContentsMargins(0, 0, 0, 0);
        btnContingencia = botao(pnlAlerta, "btnContingencia", QStringLiteral("!"),
                                QStringLiteral("Visualizar e Transmitir Documentos EPEC não Autorizados"));
        lblTextoDocumentosPendentes = rotulo(pnlAlerta, "lblTextoDocumentosPendentes", kFormatoPendentes);
        lblTextoDocumentosPendentes->setStyleSheet(QStringLiteral("color: red; font-weight: bold;"));
        l->addWidget(btnContingencia);
        l->addWidget(lblTextoDocumentosPendentes, 1);
    }
    esquerda->addWidget(pnlAlerta);
    pnlVerificaCertificado = new QWidget(corpo);
    pnlVerificaCertificado->setObjectName(QStringLiteral("pnlVerificaCertificado"));
    pnlVerificaCertificado->hide();
    {
        auto* l = new QVBoxLayout(pnlVerificaCertificado);
        l->setContentsMargins(0, 0, 0, 0);
        lblInfoCertificado = rotulo(pnlVerificaCertificado, "lblInfoCertificado", QString());
        lblInfoCertificado->setAlignment(Qt::AlignCenter);
        lblInfoCertificado->setStyleSheet(QStringLiteral("color: red; font-weight: bold;"));
        lblInfoDataCertificado = rotulo(pnlVerificaCertificado, "lblInfoDataCertificado", QString());
        lblInfoDataCertificado->setAlignment(Qt::AlignCenter);
        lblInfoDataCertificado->setStyleSheet(QStringLiteral("color: navy; font-weight: bold;"));
        l->addWidget(lblInfoCertificado);
        l->addWidget(lblInfoDataCertificado);
    }
    esquerda->addWidget(pnlVerificaCertificado);

    PageControl1 = new QTabWidget(corpo);
    PageControl1->setObjectName(QStringLiteral("PageControl1"));
    auto aba = [this](const char* nome, const QString& titulo) {
        auto* w = new QWidget(PageControl1);
        w->setObjectName(QString::fromLatin1(nome));
        PageControl1->addTab(w, titulo);
        return w;
    };
    TabSheetNFe = aba("TabSheetNFe", QStringLiteral("NFe"));
    TabSheetCTe = aba("TabSheetCTe", QStringLiteral("CTe"));
    TabSheetNFSe = aba("TabSheetNFSe", QStringLiteral("NFSe"));
    TabSheetRomaneio = aba("TabSheetRomaneio", QStringLiteral("Romaneio"));
    TabSheetOrdemCompra = aba("TabSheetOrdemCompra", QStringLiteral("Ordem de Compra"));
    TabSheetViagem = aba("TabSheetViagem", QStringLiteral("Viagem"));
    TabSheetMDFe = aba("TabSheetMDFe", QStringLiteral("MDFe"));
    TabSheetDFe = aba("TabSheetDFe", QStringLiteral(" DFe "));
    {
        auto* f = new QFormLayout(TabSheetNFe);
        const QList<QPair<QString, QString>> campos{
            {"ID", "ID_NOTA_FISCAL"},          {"Tipo", "TIPO"},           {"Documento", "NUMERO_DOCUMENTO"},
            {"Entidade", "ID_ENTIDADE_DEST"},  {"Razão Social", "NOME_DEST"}, {"Data Emissão", "DATA_EMISSAO"},
            {"Valor", "VALOR_TOTAL"},          {"Chave de Acesso", "CHAVE_ACESSO"}, {"Situação", "SITUACAO_NOTA"},
            {"Modo", "MODO"},                  {"Protocolo", "PROTOCOLO"}, {"Feito por", "USUARIO_TRANSMISSAO"},
        };
        for (const auto& [titulo, campo] : campos) {
            auto* valor = new QLabel(TabSheetNFe);
            valor->setObjectName(QStringLiteral("DBText_") + campo);
            valor->setTextInteractionFlags(Qt::TextSelectableByMouse);
            f->addRow(titulo, valor);
            camposNFe_ << qMakePair(campo, valor);
            if (campo == QLatin1String("CHAVE_ACESSO"))
                DBText4 = valor;
        }
        GroupCancelamento = new QGroupBox(QStringLiteral("Cancelamento"), TabSheetNFe);
        GroupCancelamento->setObjectName(QStringLiteral("GroupCancelamento"));
        auto* g = new QFormLayout(GroupCancelamento);
        for (const auto& [titulo, campo] : QList<QPair<QString, QString>>{{"Protocolo", "PROTOCOLO_CANCELAMENTO"}}) {
            auto* valor = new QLabel(GroupCancelamento);
            valor->setObjectName(QStringLiteral("DBText_") + campo);
            g->addRow(titulo, valor);
            camposNFe_ << qMakePair(campo, valor);
        }
        GroupCancelamento->hide();
        f->addRow(GroupCancelamento);
    }
    // The romaneio tab's key label; its list is not on this tab yet.
    DBText18 = new QLabel(TabSheetRomaneio);
    DBText18->setObjectName(QStringLiteral("DBText18"));
    ppChaveAcesso = new QMenu(this);
    ppChaveAcesso->setObjectName(QStringLiteral("ppChaveAcesso"));
    CopiarChaveAcesso1 = ppChaveAcesso->addAction(QStringLiteral("Copiar Chave Acesso"));
    CopiarChaveAcesso1->setObjectName(QStringLiteral("CopiarChaveAcesso1"));
    for (QLabel* l : {DBText4, DBText18})
        l->installEventFilter(this);
    btnObservacoesRomaneio = botao(TabSheetRomaneio, "btnObservacoesRomaneio", QStringLiteral("Observações"));
    btnDesfazer = botao(TabSheetRomaneio, "btnDesfazer", QStringLiteral("Desfazer Faturamento"));
    {
        cxGrid2 = new dataaware::TcxGridDBTableView(TabSheetRomaneio);
        cxGrid2->setObjectName(QStringLiteral("cxGrid2"));
        cxGrid2->SetDataSource(DS_Romaneio);
        std::vector<dataaware::ColumnSpec> colunas = colunasComMarca({
            {"MODELO", QStringLiteral("Mod.")},
            {"ESPECIE", QStringLiteral("Esp.")},
            {"SERIE", QStringLiteral("Série")},
            {"NUMERO_DOCUMENTO", QStringLiteral("Documento")},
            {"SITUACAO_NOTA", QStringLiteral("Situação")},
            {"MODO", QStringLiteral("Modo")},
            {"NUMERO_PEDIDO", QStringLiteral("Pedido")},
            {"REENTREGA", QStringLiteral("Reentrega")},
            {"NOME_DEST", QStringLiteral("Razão Social")},
            {"DATA_EMISSAO", QStringLiteral("Emissão")},
            {"DATA_SAIDA_ENTRADA", QStringLiteral("Saída")},
            {"VALOR_TOTAL", QStringLiteral("Valor Total")},
            {"PESO_BRUTO", QStringLiteral("Peso Bruto")},
            {"ESPECIE_COBRANCA", QStringLiteral("Espécie Cobrança")},
            {"CATEGORIA", QStringLiteral("Categoria")},
            {"NOME_TRANSPORTADORA", QStringLiteral("Transportadora")},
            {"SEQUENCIAL_ROMANEIO", QStringLiteral("Romaneio")},
            {"CHAVE_ACESSO", QStringLiteral("Chave de Acesso")},
            {"ID_NOTA_FISCAL", QStringLiteral("ID")},
        });
        cxGrid2->SetColumns(colunas);
        cxGridOrdemCompra = new dataaware::TcxGridDBTableView(TabSheetOrdemCompra);
        cxGridOrdemCompra->setObjectName(QStringLiteral("cxGridOrdemCompra"));
        cxGridOrdemCompra->SetDataSource(DS_OrdemCompra);
        const std::vector<dataaware::ColumnSpec> colunasOrdem = colunasComMarca({
            {"TIPO", QStringLiteral("Tipo")},
            {"MODELO", QStringLiteral("Mod.")},
            {"ESPECIE", QStringLiteral("Esp.")},
            {"SERIE", QStringLiteral("Série")},
            {"NUMERO_DOCUMENTO", QStringLiteral("Documento")},
            {"SITUACAO_NOTA", QStringLiteral("Situação")},
            {"MODO", QStringLiteral("Modo")},
            {"NOME_DEST", QStringLiteral("Razão Social")},
            {"DATA_EMISSAO", QStringLiteral("Emissão")},
            {"DATA_SAIDA_ENTRADA", QStringLiteral("Entrada/Saída")},
            {"VALOR_TOTAL", QStringLiteral("Valor Total")},
            {"CRIACAO", QStringLiteral("Criação")},
            {"CHAVE_ACESSO", QStringLiteral("Chave de Acesso")},
            {"ID_NOTA_FISCAL", QStringLiteral("ID")},
        });
        cxGridOrdemCompra->SetColumns(colunasOrdem);
        auto* vOrdem = new QVBoxLayout(TabSheetOrdemCompra);
        vOrdem->addWidget(cxGridOrdemCompra, 1);
        cxGridDFe = new dataaware::TcxGridDBTableView(TabSheetDFe);
        cxGridDFe->setObjectName(QStringLiteral("cxGridDFe"));
        cxGridDFe->SetDataSource(DS_NotasDestinadas);
        using dataaware::ColumnSpec;
        std::vector<ColumnSpec> colunasDFe;
        const std::pair<const char*, QString> camposDFe[] = {
            {"ESPECIE", QStringLiteral("Esp.")},
            {"NOTA_ENTRADA", QStringLiteral("Documento")},
            {"CODIGO", QStringLiteral("Código")},
            {"RAZAO_SOCIAL", QStringLiteral("Razão Social")},
            {"DATA_EMISSAO", QStringLiteral("Emissão")},
            {"VALOR_TOTAL", QStringLiteral("Valor Total")},
            {"SITUACAO", QStringLiteral("Situação")},
            {"MODO", QStringLiteral("Modo")},
            {"PROTOCOLO", QStringLiteral("Protocolo")},
            {"USUARIO", QStringLiteral("Feito por")},
            {"CHAVE_ACESSO_NFE", QStringLiteral("Chave de Acesso")},
        };
        for (const auto& [campo, titulo] : camposDFe)
            colunasDFe.push_back(ColumnSpec{QString::fromLatin1(campo), titulo, {}, true});
        cxGridDFe->SetColumns(colunasDFe);
        auto* vDFe = new QVBoxLayout(TabSheetDFe);
        vDFe->addWidget(cxGridDFe, 1);
        auto* v = new QVBoxLayout(TabSheetRomaneio);
        v->addWidget(cxGrid2, 1);
        auto* linha = new QHBoxLayout;
        linha->addWidget(DBText18, 1);
        linha->addWidget(btnObservacoesRomaneio);
        linha->addWidget(btnDesfazer);
        v->addLayout(linha);
        DBText18->setText(QString());
        connect(btnDesfazer, &QPushButton::clicked, this, [this] { btnDesfazerClick(btnDesfazer); });
    }
    btnObservacoesCompraGado = botao(TabSheetOrdemCompra, "btnObservacoesCompraGado", QStringLiteral("Observações"));
    {
        auto* linhaOrdem = new QHBoxLayout;
        linhaOrdem->addWidget(btnObservacoesCompraGado);
        linhaOrdem->addStretch(1);
        static_cast<QVBoxLayout*>(TabSheetOrdemCompra->layout())->addLayout(linhaOrdem);
    }
    esquerda->addWidget(PageControl1, 1);

    Panel4 = new QWidget(corpo);
    Panel4->setObjectName(QStringLiteral("Panel4"));
    {
        auto* l = new QHBoxLayout(Panel4);
        l->setContentsMargins(0, 0, 0, 0);
        b_InverterSelecao = botao(Panel4, "b_InverterSelecao", QStringLiteral("Inverter"), QStringLiteral("Inverter Seleção"));
        b_DesmarcarTodos = botao(Panel4, "b_DesmarcarTodos", QStringLiteral("Desmarcar"), QStringLiteral("Desmarcar Todos"));
        b_SelecionarTodos = botao(Panel4, "b_SelecionarTodos", QStringLiteral("Selecionar"), QStringLiteral("Selecionar Todos"));
        btnExportaRomaneioExcel = botao(Panel4, "btnExportaRomaneioExcel", QStringLiteral("Excel"), QStringLiteral("Exportar para Excel"));
        btnExportaRomaneioExcel->hide();
        connect(btnExportaRomaneioExcel, &QPushButton::clicked, this,
                [this] { btnExportaRomaneioExcelClick(btnExportaRomaneioExcel); });
        l->addWidget(b_SelecionarTodos);
        l->addWidget(b_DesmarcarTodos);
        l->addWidget(b_InverterSelecao);
        l->addWidget(btnExportaRomaneioExcel);
        l->addStretch(1);
    }
    esquerda->addWidget(Panel4);

    Pnl_Impressao = new QWidget(corpo);
    Pnl_Impressao->setObjectName(QStringLiteral("Pnl_Impressao"));
    btnImprimeNota = botao(Pnl_Impressao, "btnImprimeNota", QStringLiteral("Imprime"));
    Pnl_Impressao->hide();

    Panel1 = new QWidget(corpo);
    Panel1->setObjectName(QStringLiteral("Panel1"));
    Panel1->setFixedWidth(360);
    montarPainelOperacoes(Panel1);
    montarAbaViagem();
    montarAbaCTe();
    montarAbaMDFe();
    montarAbaNFSe();
    montarAcoes();
    montarPainelPapel();
    h->addWidget(Panel1);
    formLayout()->addWidget(corpo, 1);

    TimerAtualizaStatus = new ui::TTimer(QStringLiteral("TimerAtualizaStatus"), 180000, this);
    TimerAtualizaStatus->OnTimer = [this](QObject* s) { TimerAtualizaStatusTimer(s); };
    TimerStandBy = new ui::TTimer(QStringLiteral("TimerStandBy"), 60000, this);
    TimerStandBy->SetEnabled(false);
    TimerStandBy->OnTimer = [this](QObject* s) { TimerStandByTimer(s); };

    connect(btnEnvia, &QPushButton::clicked, this, [this] { ui::guarded(this, [this] { btnEnviaClick(btnEnvia); }); });
    connect(btnResolve, &QPushButton::clicked, this, [this] { ui::guarded(this, [this] { btnResolveClick(btnResolve); }); });
    connect(btnContingencia, &QPushButton::clicked, this, [this] { ui::guarded(this, [this] { btnContingenciaClick(btnContingencia); }); });
    connect(btnInutiliza, &QPushButton::clicked, this, [this] { ui::guarded(this, [this] { btnInutilizaClick(btnInutiliza); }); });
    connect(btnAtualizaStatus, &QPushButton::clicked, this, [this] { btnAtualizaStatusClick(btnAtualizaStatus); });
    connect(comboModo, &QComboBox::currentIndexChanged, this, [this] { comboModoChange(comboModo); });
    connect(comboModo, &QComboBox::activated, this, [this] { comboModoCloseUp(comboModo); });
    connect(b_SelecionarTodos, &QPushButton::clicked, this, [this] { b_SelecionarTodosClick(b_SelecionarTodos); });
    connect(b_DesmarcarTodos, &QPushButton::clicked, this, [this] { b_DesmarcarTodosClick(b_DesmarcarTodos); });
    connect(b_InverterSelecao, &QPushButton::clicked, this, [this] { b_InverterSelecaoClick(b_InverterSelecao); });
    connect(btnObservacoesRomaneio, &QPushButton::clicked, this, [this] { btnObservacoesRomaneioClick(btnObservacoesRomaneio); });
    connect(btnObservacoesCompraGado, &QPushButton::clicked, this,
            [this] { btnObservacoesCompraGadoClick(btnObservacoesCompraGado); });
    connect(btnTermoCompromisso, &QPushButton::clicked, this,
            [this] { ui::guarded(this, [this] { btnTermoCompromissoClick(btnTermoCompromisso); }); });
    connect(CopiarChaveAcesso1, &QAction::triggered, this, [this] { CopiarChaveAcesso1Click(CopiarChaveAcesso1); });
    OnShow = [this](QObject* s) { FormShow(s); };

    fluxo_ = std::make_unique<FluxoNFe>(manager, banco_, fonteTX2_);
    fluxo_->exibirLog = [this](const QString& t, const QColor& c) { exibirLog(t, c); };
    fluxo_->avisar = [](const Aviso& a) { ui::MessageDlg(a.texto, ui::mtWarning, {ui::mbOK}); };
    fluxo_->limparLog = [this] { RichProgresso->clear(); };
    // the slip parameters' text is kept as created: every open appends to it
    boletos_ = std::make_unique<BoletosPlugBoleto>(&frame::Data_Base());
    boletos_->abaAtiva = [this] {
        if (abaAtual() == AbaEdoc::Romaneio)
            return AbaBoleto::Romaneio;
        return abaAtual() == AbaEdoc::NFe ? AbaBoleto::NFe : AbaBoleto::Outra;
    };
    boletos_->romaneiosLista = [this] {
        std::vector<double> r;
        if (!Q_Romaneio->Active())
            return r;
        for (Q_Romaneio->First(); !Q_Romaneio->Eof(); Q_Romaneio->Next())
            r.push_back(Q_Romaneio->FieldByName(QStringLiteral("SEQUENCIAL_ROMANEIO"))->AsFloat());
        Q_Romaneio->First();
        return r;
    };
    boletos_->notaAtual = [this] {
        return Q_NFe->Active() && !Q_NFe->IsEmpty() ? Q_NFe->FieldByName(QStringLiteral("ID_NOTA_FISCAL"))->AsFloat() : 0.0;
    };
    boletos_->exibirLog = [this](const QString& t, const QColor& c) { exibirLog(t, c); };
    boletos_->cursorOcupado = [](bool ocupado) {
        if (ocupado)
            QGuiApplication::setOverrideCursor(Qt::WaitCursor);
        else
            QGuiApplication::restoreOverrideCursor();
    };
    banco_.numeracaoAtualizada = [this](const NotaSelecionada& n) { copiarNumeracaoNota(n); };
    servicos_ = std::make_unique<ServicosExternosEDoc>();
    servicos_->exibirLog = [this](const QString& t, const QColor& c) { exibirLog(t, c); };
    servicos_->empresaAtual = [this] {
        db::Query* doc = documentoAtual();
        return doc ? doc->FieldByName(QStringLiteral("CODIGO_EMPRESA"))->AsFloat() : double(vCodigoEmpresa);
    };
    servicos_->setarNFeProcessamento = [this](int id) { banco_.setarSituacaoNFeProcessamento(id); };
    documentos_ = std::make_unique<DocumentosFinanceiros>(*boletos_, &frame::Data_Base());
    documentos_->abaTransporte = [this] {
        const AbaEdoc aba = abaAtual();
        return aba == AbaEdoc::CTe || aba == AbaEdoc::Viagem || aba == AbaEdoc::MDFe;
    };
    documentos_->habilitaBotoes = [this](bool habilitar) { habilitaBotoes(habilitar, false); };
    documentos_->documentosTransporte = [this] { documentosTransporteClick(); };
    documentos_->selecionarNFe = [this] { return selecionarNFe(); };
    documentos_->notasSelecionadas = [this](db::Query* q) { return notasSelecionadas(q); };
    connect(btnDocumentos, &QPushButton::clicked, this,
            [this] { ui::guarded(this, [this] { btnDocumentosClick(btnDocumentos); }); });
    connect(BtnCertificados, &QPushButton::clicked, this,
            [this] { ui::guarded(this, [this] { BtnCertificadosClick(BtnCertificados); }); });
    connect(BtnMonitoramento, &QPushButton::clicked, this,
            [this] { ui::guarded(this, [this] { BtnMonitoramentoClick(BtnMonitoramento); }); });
    montarImpressao();
    montarEventosMDFe();
    FormCreate(this);
}

std::function<std::unique_ptr<ICertificadoInspecao>(QWidget*, int)> criarCertificadoInspecao TALVO_GANCHO;

bool notaComCertificado(db::Query& nfe)
{
    if (!nfe.Active() || nfe.IsEmpty() || nfe.FieldByName(QStringLiteral("SITUACAO"))->AsString() != QLatin1String("A"))
        return false;
    const QString origem = nfe.FieldByName(QStringLiteral("ORIGEM"))->AsString();
    if (origem == QLatin1String("A"))
        return true;
    if (origem != QLatin1String("NS"))
        return false;
    db::Query q;
    q.SetDatabase(&frame::Data_Base());
    q.SQL().setLines({QStringLiteral("SELECT ORIGEM FROM TALVO_MAT.NOTA_SAIDA WHERE SEQUENCIAL_NOTA_SAIDA = :SEQUENCIAL_NOTA")});
    q.ParamByName(QStringLiteral("SEQUENCIAL_NOTA"))->SetValue(nfe.FieldByName(QStringLiteral("SEQUENCIAL_NOTA"))->Value());
    q.Open();
    return !q.IsEmpty() && q.Fields()[0]->AsString() == QLatin1String("M");
}

QString verificaSelecaoAutorizada(const std::vector<NotaSelecionada>& selecao)
{
    if (selecao.empty())
        return QStringLiteral("Atenção! Selecione uma nota para prosseguir! ");
    QStringList numeros;
    for (const NotaSelecionada& n : selecao) {
        const bool contingencia = (n.situacao == QLatin1String("D") || n.situacao == QLatin1String("P"))
                                  && n.forma_emissao.trimmed() != QLatin1String("1");
        if (n.situacao != QLatin1String("A") && !contingencia)
            numeros << n.numero_documento;
    }
    if (numeros.isEmpty())
        return QString();
    return QStringLiteral("Não é permitido a impressão dos Documentos da(s) nota(s) ") + numeros.join(QLatin1Char(','))
           + QStringLiteral(" pois somente é permitido a impressão de Documentos de notas fiscais Autorizadas ou Emitidas em Contingência! ");
}

void TF_eDoc::btnDocumentosClick(QObject*)
{
    documentos_->btnDocumentosClick();
}

void TF_eDoc::BtnCertificadosClick(QObject*)
{
    const auto notas = notasSelecionadas(selecionarNFe());
    const QString aviso = verificaSelecaoAutorizada(notas);
    if (!aviso.isEmpty()) {
        ui::MessageDlg(aviso, ui::mtWarning, {ui::mbOK});
        ui::Abort();
    }
    if (!criarCertificadoInspecao)
        return;
    for (const NotaSelecionada& n : notas) {
        std::unique_ptr<ICertificadoInspecao> janela = criarCertificadoInspecao(this, n.id_nota_fiscal);
        if (janela)
            janela->ExecutaDialogoImpressao();
    }
}

void TF_eDoc::BtnMonitoramentoClick(QObject*)
{
    if (!BtnMonitoramento->isEnabled())
        return;
    if (ui::MessageDlg(QStringLiteral("Confirma o envio do XML Viagem para Monitoramento?"), ui::mtConfirmation,
                       {ui::mbYes, ui::mbNo})
        != ui::mrYes)
        return;
    enviarXMLViagemMonitoramento();
}

void TF_eDoc::gerenciarBoletosAposEnvio(db::Query* selecao)
{
    if (selecao)
        boletos_->gerenciarBoletosAposEnvio(*selecao);
}

void TF_eDoc::FormCreate(QObject*)
{
    FSemControle = false;
    vParametroDataFaturamento = 0;
    vDataFaturamento.clear();
    V_ValidaSigSifApuracaoFechamentoAbate = false;
    V_ExistGuiaRecolhimento = false;
    PageControl1->setTabVisible(PageControl1->indexOf(TabSheetDFe), false);
}

bool TF_eDoc::eventFilter(QObject* alvo, QEvent* evento)
{
    if ((alvo == DBText4 || alvo == DBText18) && evento->type() == QEvent::MouseButtonRelease) {
        DBText4Click(alvo);
        return true;
    }
    return TF_Single_Form5::eventFilter(alvo, evento);
}

void TF_eDoc::DBText4Click(QObject*)
{
    ppChaveAcesso->popup(QCursor::pos());
}

void TF_eDoc::CopiarChaveAcesso1Click(QObject*)
{
    if (Q_NFe->Active() && !Q_NFe->IsEmpty())
        QGuiApplication::clipboard()->setText(Q_NFe->FieldByName(QStringLiteral("CHAVE_ACESSO"))->AsString());
}

void TF_eDoc::btnTermoCompromissoClick(QObject*)
{
    if (!Q_ParametrosVendas->Active()) {
        double empresa = vCodigoEmpresa;
        if (db::Query* doc = documentoAtual())
            empresa = doc->FieldByName(QStringLiteral("CODIGO_EMPRESA"))->AsFloat();
        Q_ParametrosVendas->SetDatabase(&frame::Data_Base());
        Q_ParametrosVendas->ParamByName(QStringLiteral("CODIGO_EMPRESA"))->SetAsFloat(empresa);
        Q_ParametrosVendas->Open();
    }
    const QVariant documento = Q_ParametrosVendas->IsEmpty()
                                   ? QVariant()
                                   : Q_ParametrosVendas->FieldByName(QStringLiteral("ID_DOCUMENTO_TERMO_COMPROMISSO"))->Value();
    if (documento.isNull() || !documento.isValid()) {
        imprimirTermoCompromisso(QVariant(), criarImpressaoDocumento);
        return;
    }
    selecionarNFe();
    imprimirTermoCompromisso(documento, criarImpressaoDocumento);
}

void TF_eDoc::setarConexaoPDV(db::Database* pdv)
{
    conexaoPDV_ = pdv;
    nfce_.reset();
}

NFCeEdoc& TF_eDoc::nfce()
{
    if (!nfce_) {
        nfce_ = std::make_unique<NFCeEdoc>(conexaoPDV_);
        nfce_->limparProgresso = [this] { RichProgresso->clear(); };
    }
    return *nfce_;
}

TF_eDoc::~TF_eDoc()
{
    if (finance::EDoc().F_eDoc == registroBoletos_.get())
        finance::EDoc().F_eDoc = nullptr;
    if (F_eDoc == this)
        F_eDoc = nullptr;
}

void TF_eDoc::montarPainelOperacoes(QWidget* painel)
{
    auto* v = new QVBoxLayout(painel);
    v->setContentsMargins(0, 0, 0, 0);
    auto* ops = new QGridLayout;
    ops->addWidget(rotulo(painel, "Label_Operacoes", QStringLiteral("Operações")), 0, 0);
    LblDanfeDacte = rotulo(painel, "LblDanfeDacte", QStringLiteral("DANFE"));
    ops->addWidget(LblDanfeDacte, 0, 1);
    ops->addWidget(rotulo(painel, "Label_Extras", QStringLiteral("Extras")), 0, 2);
    btnEnvia = botao(painel, "btnEnvia", QStringLiteral("Envia"));
    btnResolve = botao(painel, "btnResolve", QStringLiteral("Resolve"));
    btnCancela = botao(painel, "btnCancela", QStringLiteral("Cancela"));
    btnInutiliza = botao(painel, "btnInutiliza", QStringLiteral("Inutiliza"));
    btnImprime = botao(painel, "btnImprime", QStringLiteral("Imprime"));
    btnPreview = botao(painel, "btnPreview", QStringLiteral("Preview"));
    btnReenvia = botao(painel, "btnReenvia", QStringLiteral("Reenvia Email"));
    btnExporta = botao(painel, "btnExporta", QStringLiteral("Exporta XML"));
    btnDocumentos = botao(painel, "btnDocumentos", QStringLiteral("Documentos"));
    BtnCertificados = botao(painel, "BtnCertificados", QStringLiteral("Certificados"));
    btnEncerra = botao(painel, "btnEncerra", QStringLiteral("Encerra"));
    btnTermoCompromisso = botao(painel, "btnTermoCompromisso", QStringLiteral("Termo Compromisso"));
    btnComprovante = botao(painel, "btnComprovante", QStringLiteral("Comprovantes"));
    BtnMonitoramento = botao(painel, "BtnMonitoramento", QStringLiteral("Monitoramento"));
    btnEncerra->hide();
    btnTermoCompromisso->hide();
    btnComprovante->hide();
    BtnMonitoramento->hide();
    ops->addWidget(btnEnvia, 1, 0);
    ops->addWidget(btnResolve, 2, 0);
    ops->addWidget(btnCancela, 3, 0);
    ops->addWidget(btnInutiliza, 4, 0);
    ops->addWidget(btnImprime, 1, 1);
    ops->addWidget(btnPreview, 2, 1);
    ops->addWidget(btnReenvia, 1, 2);
    ops->addWidget(btnExporta, 2, 2);
    ops->addWidget(btnDocumentos, 3, 2);
    ops->addWidget(BtnCertificados, 4, 2);
    ops->addWidget(btnComprovante, 3, 1);
    ops->addWidget(btnTermoCompromisso, 4, 1);
    ops->addWidget(BtnMonitoramento, 5, 0);
    // the MDF-e page's closing takes the voiding's place, which that page hides
    ops->addWidget(btnEncerra, 4, 0);
    v->addLayout(ops);

    GroupBoxEdoc = new QGroupBox(QStringLiteral("Gerenciador e-Doc"), painel);
    GroupBoxEdoc->setObjectName(QStringLiteral("GroupBoxEdoc"));
    auto* g = new QGridLayout(GroupBoxEdoc);
    lblAmbiente = rotulo(GroupBoxEdoc, "lblAmbiente", QString());
    lblSefaz = rotulo(GroupBoxEdoc, "lblSefaz", QString());
    lblScan = rotulo(GroupBoxEdoc, "lblScan", QString());
    comboModo = new QComboBox(GroupBoxEdoc);
    comboModo->setObjectName(QStringLiteral("comboModo"));
    comboModo->addItems({QStringLiteral("Normal"), QStringLiteral("FS-DA"), QStringLiteral("SCAN"), QStringLiteral("EPEC")});
    comboModo->setProperty("tag", 0);
    btnAtualizaStatus = botao(GroupBoxEdoc, "btnAtualizaStatus", QStringLiteral("Atualiza"),
                              QStringLiteral("Consulta e Atualiza Status Serviço"));
    g->addWidget(new QLabel(QStringLiteral("Ambiente"), GroupBoxEdoc), 0, 0);
    g->addWidget(lblAmbiente, 0, 1);
    g->addWidget(new QLabel(QStringLiteral("Modo"), GroupBoxEdoc), 1, 0);
    g->addWidget(comboModo, 1, 1);
    g->addWidget(btnAtualizaStatus, 1, 2);
    g->addWidget(new QLabel(QStringLiteral("Situação SEFAZ"), GroupBoxEdoc), 2, 0);
    g->addWidget(lblSefaz, 2, 1, 1, 2);
    g->addWidget(new QLabel(QStringLiteral("Situação SCAN"), GroupBoxEdoc), 3, 0);
    g->addWidget(lblScan, 3, 1, 1, 2);
    v->addWidget(GroupBoxEdoc);

    GroupBoxMotivoContingencia = new QGroupBox(QStringLiteral("Motivo Contingência"), painel);
    GroupBoxMotivoContingencia->setObjectName(QStringLiteral("GroupBoxMotivoContingencia"));
    ComboBoxMotivoContingencia = new QComboBox(GroupBoxMotivoContingencia);
    ComboBoxMotivoContingencia->setObjectName(QStringLiteral("ComboBoxMotivoContingencia"));
    ComboBoxMotivoContingencia->setEditable(true);
    (new QVBoxLayout(GroupBoxMotivoContingencia))->addWidget(ComboBoxMotivoContingencia);
    GroupBoxMotivoContingencia->hide();
    v->addWidget(GroupBoxMotivoContingencia);

    CheckUtilizaImpressaoEdoc = new QCheckBox(QStringLiteral("Utilizar Gerenciador eDoc"), painel);
    CheckUtilizaImpressaoEdoc->setObjectName(QStringLiteral("CheckUtilizaImpressaoEdoc"));
    ComboBoxImpressoras = new QComboBox(painel);
    ComboBoxImpressoras->setObjectName(QStringLiteral("ComboBoxImpressoras"));
    ComboBoxImpressoras->addItem(QStringLiteral("Impressora Padrão eDoc"));
    v->addWidget(CheckUtilizaImpressaoEdoc);
    v->addWidget(ComboBoxImpressoras);

    GroupBoxProgresso = new QGroupBox(QStringLiteral("Progresso"), painel);
    GroupBoxProgresso->setObjectName(QStringLiteral("GroupBoxProgresso"));
    RichProgresso = new QTextEdit(GroupBoxProgresso);
    RichProgresso->setObjectName(QStringLiteral("RichProgresso"));
    RichProgresso->setReadOnly(true);
    (new QVBoxLayout(GroupBoxProgresso))->addWidget(RichProgresso);
    v->addWidget(GroupBoxProgresso, 1);

    pnlStatusComunicacaoManager = new QWidget(painel);
    pnlStatusComunicacaoManager->setObjectName(QStringLiteral("pnlStatusComunicacaoManager"));
    MemoMensagemFalhaComunicacao = new QTextEdit(pnlStatusComunicacaoManager);
    MemoMensagemFalhaComunicacao->setObjectName(QStringLiteral("MemoMensagemFalhaComunicacao"));
    MemoMensagemFalhaComunicacao->setReadOnly(true);
    MemoMensagemFalhaComunicacao->setStyleSheet(QStringLiteral("color: red;"));
    {
        auto* l = new QVBoxLayout(pnlStatusComunicacaoManager);
        l->setContentsMargins(0, 0, 0, 0);
        l->addWidget(MemoMensagemFalhaComunicacao);
    }
    pnlStatusComunicacaoManager->hide();
    v->addWidget(pnlStatusComunicacaoManager, 1);
}

AbaEdoc TF_eDoc::abaMostrada() const
{
    const QWidget* aba = PageControl1->currentWidget();
    const std::pair<const QWidget*, AbaEdoc> abas[] = {
        {TabSheetRomaneio, AbaEdoc::Romaneio}, {TabSheetOrdemCompra, AbaEdoc::OrdemCompra}, {TabSheetCTe, AbaEdoc::CTe},
        {TabSheetViagem, AbaEdoc::Viagem},     {TabSheetNFSe, AbaEdoc::NFSe},               {TabSheetMDFe, AbaEdoc::MDFe},
        {TabSheetDFe, AbaEdoc::DFe}};
    for (const auto& [pagina, qual] : abas)
        if (aba && aba == pagina)
            return qual;
    return AbaEdoc::NFe;
}

bool TF_eDoc::abaVisivel(AbaEdoc aba) const
{
    const std::pair<AbaEdoc, QWidget*> abas[] = {
        {AbaEdoc::NFe, TabSheetNFe},   {AbaEdoc::Romaneio, TabSheetRomaneio}, {AbaEdoc::OrdemCompra, TabSheetOrdemCompra},
        {AbaEdoc::CTe, TabSheetCTe},   {AbaEdoc::Viagem, TabSheetViagem},     {AbaEdoc::NFSe, TabSheetNFSe},
        {AbaEdoc::MDFe, TabSheetMDFe}, {AbaEdoc::DFe, TabSheetDFe}};
    for (const auto& [qual, pagina] : abas)
        if (qual == aba)
            return PageControl1->isTabVisible(PageControl1->indexOf(pagina));
    return false;
}

PainelModoEdoc TF_eDoc::painelModo()
{
    return {comboModo, lblAmbiente, lblScan, lblSefaz, GroupBoxMotivoContingencia, btnAtualizaStatus, TimerAtualizaStatus};
}

// The print buttons, the preference controls, the preference hook and the save on close.
void TF_eDoc::montarImpressao()
{
    carregarPreferenciasUsuario = [](TF_eDoc& w) { edoc::carregarPreferenciasUsuario(w); };
    connect(btnImprime, &QPushButton::clicked, this, [this] { ui::guarded(this, [this] { imprimeFacade(*this); }); });
    connect(btnPreview, &QPushButton::clicked, this, [this] { ui::guarded(this, [this] { previewFacade(*this); }); });
    connect(CheckUtilizaImpressaoEdoc, &QCheckBox::clicked, this,
            [this] { ui::guarded(this, [this] { CheckUtilizaImpressaoEdocClick(*this); }); });
    connect(ComboBoxImpressoras, &QComboBox::activated, this,
            [this] { ui::guarded(this, [this] { ComboBoxImpressorasCloseUp(*this); }); });
    // Every close saves the preference (errors to the error window) and clears the log.
    auto anterior = OnClose;
    OnClose = [this, anterior](QObject* s, framework::TCloseAction& a) {
        ui::guarded(this, [this] { gravarPreferenciasUsuario(*this); });
        RichProgresso->clear();
        if (anterior)
            anterior(s, a);
    };
}

AbaEdoc TF_eDoc::abaAtual() const
{
    // the trip tab beside a load list is the current one while it is shown
    if (PageControl1->currentWidget() == TabSheetViagem && PageControl1->isTabVisible(PageControl1->indexOf(TabSheetViagem)))
        return AbaEdoc::Viagem;
    if (PageControl1->isTabVisible(PageControl1->indexOf(TabSheetRomaneio)))
        return AbaEdoc::Romaneio;
    if (PageControl1->isTabVisible(PageControl1->indexOf(TabSheetOrdemCompra)))
        return AbaEdoc::OrdemCompra;
    if (PageControl1->isTabVisible(PageControl1->indexOf(TabSheetCTe)))
        return AbaEdoc::CTe;
    if (PageControl1->isTabVisible(PageControl1->indexOf(TabSheetViagem)))
        return AbaEdoc::Viagem;
    if (PageControl1->isTabVisible(PageControl1->indexOf(TabSheetNFSe)))
        return AbaEdoc::NFSe;
    if (PageControl1->isTabVisible(PageControl1->indexOf(TabSheetMDFe)))
        return AbaEdoc::MDFe;
    return AbaEdoc::NFe;
}

void TF_eDoc::mostrarAba(QWidget* aba)
{
    mostrarSomente(aba);
}

void TF_eDoc::mostrarSomente(QWidget* aba)
{
    for (int i = 0; i < PageControl1->count(); ++i)
        PageControl1->setTabVisible(i, PageControl1->widget(i) == aba);
    PageControl1->setCurrentWidget(aba);
}

void TF_eDoc::enviarArquivosExpedicao(db::Query* selecao)
{
    ArquivoExpedicao expedicao(
        frame::Data_Base(), [this](const QString& texto, const QColor& cor) { exibirLog(texto, cor); },
        GetNomeDiretorioTemp());
    expedicao.enviarArquivosExpedicao(*selecao);
    FcontrolaExibicaoMSGExpedicao = expedicao.FcontrolaExibicaoMSGExpedicao;
}

void TF_eDoc::EnviarEmailTransportadora(db::Query* selecao)
{
    edoc::EnviarEmailTransportadora(*selecao, [this](const QString& texto, const QColor& cor) { exibirLog(texto, cor); });
}

void TF_eDoc::limparLog()
{
    RichProgresso->clear();
}

void TF_eDoc::exibirLog(const QString& texto, const QColor& cor)
{
    QTextCharFormat f;
    f.setForeground(cor);
    f.setFontWeight(cor == QColor(0, 0, 0) ? QFont::Normal : QFont::Bold);
    QTextCursor c = RichProgresso->textCursor();
    c.movePosition(QTextCursor::End);
    if (!RichProgresso->document()->isEmpty())
        c.insertBlock();
    c.insertText(texto, f);
    RichProgresso->setTextCursor(c);
    if (RichProgresso->isVisible() && RichProgresso->isEnabled())
        RichProgresso->setFocus();
    if (!texto.isEmpty() && pais5860())
        ui::MessageDlg(QStringLiteral("Ocorreu um erro ao tentar executar o processo solicitado. Segue abaixo o erro retornado.")
                           + kCR + texto,
                       ui::mtWarning, {ui::mbOK});
    QApplication::processEvents();
}

db::Query* TF_eDoc::documentoAtual()
{
    if (abaAtual() == AbaEdoc::Romaneio)
        return Q_Romaneio->Active() ? Q_Romaneio : nullptr;
    if (abaAtual() == AbaEdoc::OrdemCompra)
        return Q_OrdemCompra->Active() ? Q_OrdemCompra : nullptr;
    if (abaAtual() == AbaEdoc::CTe)
        return Q_Cte->Active() ? Q_Cte : nullptr;
    if (abaAtual() == AbaEdoc::Viagem)
        return Q_Viagem->Active() ? Q_Viagem : nullptr;
    if (abaAtual() == AbaEdoc::MDFe)
        return Q_MDFe->Active() && !Q_MDFe->IsEmpty() ? Q_MDFe : nullptr;
    if (telaNFSeAtiva())
        return Q_NFSe->Active() && !Q_NFSe->IsEmpty() ? Q_NFSe : nullptr;
    if (PageControl1->currentWidget() == TabSheetDFe)
        return Q_NotasDestinadas->Active() && !Q_NotasDestinadas->IsEmpty() ? Q_NotasDestinadas : nullptr;
    if (Q_NFe->Active() && !Q_NFe->IsEmpty())
        return Q_NFe;
    return nullptr;
}

void TF_eDoc::habilitaBotoes(bool habilitar, bool habilitarCasoErro)
{
    for (QPushButton* b : {btnEnvia, btnResolve, btnCancela, btnImprime, btnPreview, btnReenvia, btnExporta, btnInutiliza,
                           btnEncerra, btnAtualizaStatus, btnObservacoesRomaneio, btnDocumentos, btnTermoCompromisso,
                           btnObservacoesCompraGado, btnComprovante})
        b->setEnabled(habilitar);
    if (habilitarCasoErro)
        for (QPushButton* b : {btnObservacoesRomaneio, btnObservacoesCompraGado, btnDocumentos, btnTermoCompromisso, btnComprovante})
            b->setEnabled(true);
}

void TF_eDoc::FormShow(QObject* Sender)
{
    TF_Single_Form5::FormShow(Sender);
    pnlAlerta->hide();
    pnlAlerta->setEnabled(false);
    if (carregarPreferenciasUsuario)
        carregarPreferenciasUsuario(*this);
    if (carregarModoAtual)
        carregarModoAtual(*this);
    if (vIdentificador == QLatin1String("Ex_F_Nota_Entrada_Novo") && PageControl1->currentWidget() == TabSheetDFe) {
        GroupBoxEdoc->hide();
        return;
    }
    const bool abaNFe = PageControl1->currentWidget() == TabSheetNFe;
    BtnCertificados->setVisible(abaNFe && notaComCertificado(*Q_NFe));
    btnDocumentos->setVisible(abaNFe || abaAtual() == AbaEdoc::Romaneio || abaAtual() == AbaEdoc::Viagem
                              || abaAtual() == AbaEdoc::CTe || abaAtual() == AbaEdoc::NFSe);
    btnTermoCompromisso->setVisible(abaAtual() == AbaEdoc::Romaneio);
    btnImprimeNota->setEnabled(true);
    BtnMonitoramento->setVisible(utilizaSistemaMonitoramento);
    HabilitarControleContingenciaEPEC(true);
    TrataIndicadoresContingencia(formaEmissaoAtual());
    double empresa = vCodigoEmpresa;
    if (db::Query* doc = documentoAtual())
        empresa = doc->FieldByName(QStringLiteral("CODIGO_EMPRESA"))->AsFloat();
    vPermiteContigenciaFSDA = permiteContingenciaFSDA(empresa);
    if (paginaMDFeAtiva())
        carregarModosMDFe();
    else
        carregarModosRomaneio();
}

// The manager's mode at show time is read by carregarModoAtualAbas for every tab; a manager
// that cannot be reached leaves the window without control (send, resolve and cancel refuse).

void TF_eDoc::b_SelecionarTodosClick(QObject*)
{
    if (paginaMDFeAtiva()) {
        marcarTodosMDFe(1);
        return;
    }
    GradeSelecao* g = gradeAtiva ? gradeAtiva() : nullptr;
    if (!g)
        return;
    bool limitar = false;
    if (abaAtual() == AbaEdoc::Romaneio && g->linhas() > 50)
        limitar = ui::showMessage(ui::boxMessage(QStringLiteral("Deseja selecionar apenas as 50 primeiras NFe´s ?"),
                                                 QStringLiteral("Atenção"), ui::MB_YESNO | ui::MB_ICONQUESTION))
            == ui::IDYES;
    marcarGrade(*g, 1, limitar);
}

void TF_eDoc::b_DesmarcarTodosClick(QObject*)
{
    if (paginaMDFeAtiva()) {
        marcarTodosMDFe(0);
        return;
    }
    if (GradeSelecao* g = gradeAtiva ? gradeAtiva() : nullptr)
        marcarGrade(*g, 0);
}

void TF_eDoc::b_InverterSelecaoClick(QObject*)
{
    if (paginaMDFeAtiva()) {
        inverterSelecaoMDFe();
        return;
    }
    if (GradeSelecao* g = gradeAtiva ? gradeAtiva() : nullptr)
        inverterGrade(*g);
}

void TF_eDoc::btnObservacoesRomaneioClick(QObject*)
{
    observacoes();
}

void TF_eDoc::btnObservacoesCompraGadoClick(QObject*)
{
    observacoes();
}

void TF_eDoc::dadosCancelamento(const QString& justificativa, const QString& motivo, int reimprime,
                                int id_recepcao_produto, int sequencial_pedido_destino, bool cancelamento_nota)
{
    estadoCancelamento.justificativa = justificativa;
    estadoCancelamento.motivo = motivo;
    estadoCancelamento.reimprime = reimprime;
    estadoCancelamento.id_recepcao_produto = id_recepcao_produto;
    estadoCancelamento.sequencial_pedido_destino = sequencial_pedido_destino;
    estadoCancelamento.cancelamento_nota = cancelamento_nota;
}

void TF_eDoc::observacoes()
{
    db::Query* selecao = selecionarNFe();
    const auto notas = notasSelecionadas(selecao);
    QStringList situacoes;
    for (const auto& n : notas)
        situacoes << n.situacao;
    const QString recusa = verificaSelecaoObservacoes(situacoes);
    if (!recusa.isEmpty()) {
        ui::MessageDlg(recusa, ui::mtWarning, {ui::mbOK});
        return;
    }
    Q_Observacoes->Close();
    Q_Observacoes->SetDatabase(&frame::Data_Base());
    Q_Observacoes->ParamByName(QStringLiteral("ID_NOTA_FISCAL"))->SetAsInteger(notas.front().id_nota_fiscal);
    Q_Observacoes->Open();
    if (!criarEditorObservacao)
        return;
    auto editor = criarEditorObservacao(this);
    editor->setSituacao(notas.front().situacao);
    editor->setTipo(Q_Observacoes->IsEmpty() ? QString() : Q_Observacoes->FieldByName(QStringLiteral("TIPO"))->AsString());
    editor->setDatabase(Q_Observacoes);
    editor->setDataSource(Q_Observacoes);
    editor->setEdoc(this);
    editor->ShowModal();
}

// ---------------------------------------------------------------- IImplementsEdoc

void TF_eDoc::parametroControleDataFaturamento(qint32 p, const QString& data, qint32 empresa)
{
    vParametroDataFaturamento = p;
    vDataFaturamento = data;
    vCodigoEmpresa = empresa;
}

bool TF_eDoc::AbaMDFeAtiva() const
{
    return PageControl1->isTabVisible(PageControl1->indexOf(TabSheetMDFe)) && TabSheetMDFe->isVisible();
}

bool TF_eDoc::DadosMDFe(double idMdfe, double& codigoEmpresa, QString& modelo)
{
    return edoc::DadosMDFe(idMdfe, codigoEmpresa, modelo);
}

void TF_eDoc::fncSetIdentificador(const QString& pIdentificador)
{
    vIdentificador = pIdentificador;
}

void TF_eDoc::fncSetEmitenteCTe(double) {}

// ---------------------------------------------------------------- factory

void AbrirGerenciadorEdoc(double codigoEmpresa, IImplementsEdoc*& edoc, const QString& pasta)
{
    CarregarParametrosEdoc(codigoEmpresa);
    if (ParametrosEdoc().MENSAGEIRO == QLatin1String("M")) {
        // One factory window at a time: the previous call's window is done with.
        delete F_eDoc;
        F_eDoc = new TF_eDoc();
        F_eDoc->vCodigoEmpresa = static_cast<qint32>(codigoEmpresa);
        edoc = F_eDoc;
        return;
    }
    if (!criarEdocNativo) {
        edoc = nullptr;
        return;
    }
    const EdocNativo nativo = criarEdocNativo();
    if (nativo.spdNFe)
        ConfigurarSpdNFe(*nativo.spdNFe, pasta);
    if (nativo.spdCTe)
        ConfigurarSpdCTe(*nativo.spdCTe, pasta);
    if (nativo.spdMDFe)
        ConfigurarSpdMDFe(*nativo.spdMDFe, pasta);
    edoc = nativo.edoc;
}

} // namespace talvo::edoc
