#pragma once
// TF_eDoc: the document-manager window of the manager mode. One modal window per
// origin (a note, a load list, a cattle purchase order, CT-e, a trip, MDF-e, NFS-e),
// one tab per origin; the operations panel sends, resolves and follows documents
// through the outside document manager and writes what happens in a coloured log.
// The NF-e road itself is FluxoNFe; this class holds the window's state, its queries,
// the manager connection, the mode combo, the timers and the EPEC indicator.

#include "edoc/EditorObservacao.h"
#include "edoc/EstadoCancelamento.h"
#include "edoc/JanelaGerenciador.h"
#include "edoc/U_ControleTipoDocumento.h"
#include "edoc/U_eDocAcoes.h"
#include "edoc/U_eDocCTe.h"
#include "edoc/U_eDocEnvio.h"
#include "edoc/U_eDocManager.h"
#include "edoc/U_eDocMDFe.h"
#include "edoc/U_eDocNFCe.h"
#include "edoc/U_ResolvedorNFe.h"
#include "edoc/U_eDocCartao.h"
#include "edoc/U_eDocNotaPapel.h"
#include "edoc/U_eDocDocumentos.h"
#include "edoc/U_eDocRomaneio.h"
#include "edoc/U_eDocPlugBoleto.h"
#include "edoc/U_eDocRegras.h"
#include "edoc/U_eDocServicosExternos.h"
#include "edoc/U_eDocServicos.h"
#include "edoc/U_eDocTX2Banco.h"
#include "edoc/U_eDocTipos.h"
#include "edoc/U_eDocViagem.h"
#include "edoc/U_eDocMDFeEventos.h"
#include "framework/C_Form5.h"

#include <QColor>
#include <QString>
#include <QVariant>

#include <functional>
#include <memory>
#include <vector>

class QCheckBox;
class QComboBox;
class QGroupBox;
class QAction;
class QEvent;
class QLabel;
class QMenu;
class QPushButton;
class QTabWidget;
class QTextEdit;
class QWidget;

namespace talvo::finance {
class JanelaEDoc;
}
namespace talvo::db {
class Database;
class DataSet;
class Query;
}
namespace talvo::ui {
class TTimer;
}
namespace talvo::dataaware {
class DataSource;
class TcxGridDBTableView;
} // namespace talvo::dataaware

namespace talvo::edoc {

class TF_eDoc_Impressao_Comprovantes;
struct TXMLAverbacao;

// The sanitary-certificate print window of one note as the Certificados button runs it.
class ICertificadoInspecao {
public:
    virtual ~ICertificadoInspecao() = default;
    virtual void ExecutaDialogoImpressao() = 0;
};
// Set by each plug-in at start-up (the certificate window lives in the layouts); tests put a
// recorder here.
extern std::function<std::unique_ptr<ICertificadoInspecao>(QWidget* dono, int idNotaFiscal)> criarCertificadoInspecao;
// Whether Certificados is offered for the current NF-e row of `nfe` (the columns of
// TALVO_NFE.NOTA_FISCAL): an authorised note of a stand-alone invoice. Its origin is "A",
// or "NS", which this installation keeps for every outgoing note, when the outgoing note
// was typed in the stand-alone window (its own origin 'M').
bool notaComCertificado(db::Query& nfe);


class TF_eDoc : public framework::TF_Single_Form5, public IImplementsEdoc, public IResolvedorNFe, public JanelaGerenciador {
    Q_OBJECT
public:
    explicit TF_eDoc(QWidget* parent = nullptr);
    ~TF_eDoc() override;

    // IImplementsEdoc
    void parametroControleDataFaturamento(qint32 pParametroDataFaturamento, const QString& pDataFaturamento,
                                          qint32 pCodigoEmpresa) override;
    // Outside the interface: the CT-e issuer the caller works for.
    void parametroControleCTe(double vEmitente_CTe) { FEmitente_CTe = vEmitente_CTe; }
    void gerenciarRomaneio() override;
    void gerenciarCTe() override;
    void gerenciarMDFe() override;
    void gerenciarViagem() override;
    void gerenciarNFSe(qint32 id_nota_fiscal) override;
    void gerenciarOrdemCompra(qint32 id_ordem_compra) override;
    TNFe gerenciarNFe(qint32 id_nota_fiscal) override;
    void fncSetIdentificador(const QString& pIdentificador) override;
    void fncSetEmitenteCTe(double pEmitente) override;
    db::Query* selecionarNFe() override;
    db::Query* selecionarCTe() override;

    // IResolvedorNFe: the resolve of the selection (key 1), walking `lista` from its row.
    void resolverNFeFacade(db::Query* lista) override;
    db::Query* selecaoNFe() override;
    QTextEdit* progressoNFe() override { return RichProgresso; }

    // JanelaGerenciador (the rest of it is the window's own routines below).
    TF_eDoc& janela() override { return *this; }
    QWidget* widgetJanela() override { return this; }
    ManagerEdoc& managerEdoc() override { return manager; }
    IImplementsEdoc& interfaceEdoc() override { return *this; }
    void limparLog() override;
    db::Query* mdfeEscolhidos() override;
    void remarcarMDFeEscolhidos(db::Query* selecao) override;
    QString escolherPasta() override;
    db::Query* observacoesMDFe() override { return Q_ObservacoesMDFe; }
    bool abaVisivel(AbaEdoc aba) const override;
    dataaware::TcxGridDBTableView* gradeCTe(AbaEdoc aba) override { return aba == AbaEdoc::Viagem ? cxGridDBTViagem : cxGridDBTCTeAvulso; }
    db::Query* cteEscolhidos() override { return Q_CTeSelecionado; }
    PainelModoEdoc painelModo() override;
    void semControle(bool sem) override { FSemControle = sem; }
    AbaEdoc abaMostrada() const override;
    db::Query* parametrosEdoc() override { return Q_Parametros; }
    QCheckBox* checkImpressaoEdoc() const override { return CheckUtilizaImpressaoEdoc; }
    QComboBox* comboImpressoras() const override { return ComboBoxImpressoras; }

    // Opens the NF-e tab on a note without the modal run (the entry does both).
    bool abrirNFe(int id_nota_fiscal);
    // Shows one tab only, as each entry does.
    void mostrarAba(QWidget* aba);

    // Components
    QTabWidget* PageControl1;
    QWidget* TabSheetNFe;
    QWidget* TabSheetCTe;
    QWidget* TabSheetNFSe;
    QWidget* TabSheetRomaneio;
    QWidget* TabSheetOrdemCompra;
    QWidget* TabSheetViagem;
    QWidget* TabSheetMDFe;
    QWidget* TabSheetDFe;
    QGroupBox* GroupCancelamento;
    QWidget* Panel1;
    QLabel* LblDanfeDacte;
    QPushButton* btnEnvia;
    QPushButton* btnResolve;
    QPushButton* btnCancela;
    QPushButton* btnImprime;
    QPushButton* btnPreview;
    QPushButton* btnReenvia;
    QPushButton* btnExporta;
    QPushButton* btnInutiliza;
    QPushButton* btnEncerra;
    QPushButton* btnDocumentos;
    QPushButton* BtnCertificados;
    QPushButton* btnTermoCompromisso;
    QPushButton* btnComprovante;
    QPushButton* BtnMonitoramento;
    QPushButton* btnObservacoesRomaneio;
    QPushButton* btnDesfazer;
    QPushButton* btnObservacoesCompraGado;
    QGroupBox* GroupBoxEdoc;
    QLabel* lblAmbiente;
    QLabel* lblSefaz;
    QLabel* lblScan;
    QComboBox* comboModo;
    QPushButton* btnAtualizaStatus;
    QGroupBox* GroupBoxMotivoContingencia;
    QComboBox* ComboBoxMotivoContingencia;
    QCheckBox* CheckUtilizaImpressaoEdoc;
    QComboBox* ComboBoxImpressoras;
    QGroupBox* GroupBoxProgresso;
    QTextEdit* RichProgresso;
    QWidget* pnlStatusComunicacaoManager;
    QTextEdit* MemoMensagemFalhaComunicacao;
    QWidget* Panel4;
    QPushButton* b_InverterSelecao;
    QPushButton* b_DesmarcarTodos;
    QPushButton* b_SelecionarTodos;
    QPushButton* btnExportaRomaneioExcel;
    QWidget* Pnl_Impressao;
    QPushButton* btnImprimeNota;
    QWidget* pnlVerificaCertificado;
    QLabel* lblInfoCertificado;
    QLabel* lblInfoDataCertificado;
    QWidget* pnlAlerta;
    QPushButton* btnContingencia;
    QLabel* lblTextoDocumentosPendentes;
    // The access-key labels of the NF-e tab and their menu.
    QLabel* DBText4;
    QLabel* DBText18;
    QMenu* ppChaveAcesso;
    QAction* CopiarChaveAcesso1;
    ui::TTimer* TimerAtualizaStatus;
    ui::TTimer* TimerStandBy;

    db::Query* Q_NFe;
    db::Query* Q_Parametros;
    db::Query* Q_ParametrosVendas;
    db::Query* Q_NFeSelecionada;
    db::Query* Q_Observacoes;
    // The load-list tab: the notes of the load lists under CLAUSULA_IN key 14.
    db::Query* Q_Romaneio;
    dataaware::DataSource* DS_Romaneio;
    dataaware::TcxGridDBTableView* cxGrid2;
    // The purchase-order tab: the notes of one cattle purchase order.
    db::Query* Q_OrdemCompra = nullptr;
    dataaware::DataSource* DS_OrdemCompra = nullptr;
    dataaware::TcxGridDBTableView* cxGridOrdemCompra = nullptr;
    // Opens the purchase-order tab on the order without the modal run; false without notes.
    bool abrirOrdemCompra(qint32 id_ordem_compra);
    db::Query* Q_NotasDestinadas = nullptr;
    dataaware::DataSource* DS_NotasDestinadas = nullptr;
    dataaware::TcxGridDBTableView* cxGridDFe = nullptr;
    // What the one-note entry found: nothing, one of our notes, or a received document.
    enum class EntradaNFe { Vazia, Nota, Destinada };
    EntradaNFe prepararGerenciarNFe(qint32 id_nota_fiscal);
    bool modoNotaDestinada() const override;

    // State
    QString ServerURL() const override { return manager.ServerURL; }
    QString delimitador() const { return manager.delimitador; }
    bool FSemControle = false;
    QString vIdentificador;
    qint32 vParametroDataFaturamento = 0;
    qint32 vCodigoEmpresa = 0;
    double FEmitente_CTe = 0;
    QString vDataFaturamento;
    bool utilizaSistemaMonitoramento = false;
    bool utilizaIntegracaoSafeTrace = false;
    bool V_ValidaSigSifApuracaoFechamentoAbate = false;
    bool V_ExistGuiaRecolhimento = false;
    int V_QtdeReentradaSelecionado = 0;
    int v_sequencial_romaneio_selecionado = 0;
    bool vPermiteContigenciaFSDA = true;
    int FcontrolaExibicaoMSGExpedicao = 0;

    ManagerEdoc manager;
    // Routines of other parts of the window, replaceable: the user's printer list and
    // the manager's mode read at show time.
    std::function<void(TF_eDoc&)> carregarPreferenciasUsuario;
    std::function<void(TF_eDoc&)> carregarModoAtual;

    // The cancellation dialog's answer, into the unit's cancellation state.
    void dadosCancelamento(const QString& justificativa, const QString& motivo, int reimprime,
                           int id_recepcao_produto, int sequencial_pedido_destino, bool cancelamento_nota);

    // Shared routines
    void exibirLog(const QString& texto, const QColor& cor) override;
    db::Query* documentoAtual() override;
    void habilitaBotoes(bool habilitar, bool habilitarCasoErro) override;
    // A tick in the CT-e or trip grid (the CT-e tab's handler is installed when the list opens).
    void cxGridDBTCTeAvulsoSelPropertiesEditValueChanged();
    void cxGridDBTViagemSelPropertiesEditValueChanged();
    void marcarCTeNaGrade(dataaware::TcxGridDBTableView* grade);
    TFormaEmissao formaEmissaoAtual() const;
    QString motivoContingencia() const;
    void carregarMotivosContingencia(const QString& motivos);
    void carregarModosRomaneio();
    void configurarManager(const QVariant& cnpj = QVariant());
    void TrataIndicadoresContingencia(const TFormaEmissao& forma);
    void HabilitarControleContingenciaEPEC(bool habilitar);
    // The certificate panel after the manager connection is set up ("nfe", "cte", "mdfe",
    // "nfse"); a failure is an error box and the window keeps opening.
    void VerificaVencimentoCertificado(const QString& tipo);
    bool permiteContingenciaFSDA(double codigoEmpresa);
    void remarcarSelecao(db::Query* processada);
    // The expedition file of each note of the selection whose customer wants one.
    void enviarArquivosExpedicao(db::Query* selecao);
    // The carriers' notice of the load lists of the selection's authorised notes.
    void EnviarEmailTransportadora(db::Query* selecao);
    std::vector<NotaSelecionada> notasSelecionadas(db::Query* selecao);

    // The window's initial state (run by the constructor).
    void FormCreate(QObject* Sender);
    // The failure panel: shown with `texto`, the buttons off and the log and mode hidden.
    void exibirFalhaComunicacao(bool exibir, const QString& texto = QString()) override;
    // True, with the panel's warning, when the reply says the certificate expired; else
    // the panel goes away.
    bool verificarCertificadoVencido(const QString& retorno) override;
    // Whether the cattle purchase has batches in a closed SIGSIF apuration.
    bool apuracaoSigSifFechada(qint32 idOrdemCompraGado);

    // Handlers
    void FormShow(QObject* Sender) override;
    void btnTermoCompromissoClick(QObject* Sender);
    // Pops the access-key menu up at the mouse.
    void DBText4Click(QObject* Sender);
    void CopiarChaveAcesso1Click(QObject* Sender);
    void btnEnviaClick(QObject* Sender);
    void btnResolveClick(QObject* Sender);
    void btnAtualizaStatusClick(QObject* Sender);
    void comboModoChange(QObject* Sender);
    void comboModoCloseUp(QObject* Sender);
    void TimerAtualizaStatusTimer(QObject* Sender);
    void TimerStandByTimer(QObject* Sender);
    void b_SelecionarTodosClick(QObject* Sender);
    void b_DesmarcarTodosClick(QObject* Sender);
    void b_InverterSelecaoClick(QObject* Sender);
    void btnObservacoesRomaneioClick(QObject* Sender);
    // The EPEC list, in Normal mode only.
    void btnContingenciaClick(QObject* Sender);
    // The voiding window of the tab (none for MDF-e).
    void btnInutilizaClick(QObject* Sender);
    void inutilizarFacade();
    void btnObservacoesCompraGadoClick(QObject* Sender);
    void observacoes();
    void consultarStatusServico();
    void alterarModo(const QString& modo);

    // The grid the selection buttons work on (the first visible list tab).
    std::function<GradeSelecao*()> gradeAtiva;

    // Load-list routines.
    void btnDesfazerClick(QObject* Sender);
    // On a note that breaks the billing-date control: its error box and a silent abort.
    void ValidarDataFaturamentoRomaneio();
    void btnExportaRomaneioExcelClick(QObject* Sender);
    bool AbaMDFeAtiva() const override;
    bool DadosMDFe(double idMdfe, double& codigoEmpresa, QString& modelo);
    // The trip of the current load list and its MDF-e: the trip and MDF-e tabs fill them.
    std::function<void(TF_eDoc&, double sequencialRomaneio)> carregarViagemRomaneio;
    std::function<void(TF_eDoc&, double sequencialRomaneio, bool romaneio)> carregarViagemMDFe;
    // The undo's steps, replaceable in tests (the webhook client).
    std::function<std::unique_ptr<DesfazerFaturamento>()> criarDesfazerFaturamento;
    // The card-checkout client of the card steps; empty: the card company's.
    std::function<std::unique_ptr<integrations::ICheckoutPedido>()> criarCheckout;
    VendasCartao vendasCartao();
    // The bank-slip steps of the window (registration route and slips after a send).
    BoletosPlugBoleto& boletos() { return *boletos_; }
    QString tipoRemessaContaPadrao() { return boletos_->tipoRemessaContaPadrao(); }
    void incluirBoletosPlugBoleto() { boletos_->incluirBoletosPlugBoleto(); }
    void gerenciarBoletosAposEnvio(db::Query* selecao);
    // The outside services of the send, resolve and cancel (trip monitoring, traceability,
    // Supplier Pay); clients replaceable in tests.
    ServicosExternosEDoc& servicos() { return *servicos_; }
    void enviarXMLViagemMonitoramento() { servicos_->enviarXMLViagemMonitoramento(); }
    void cancelarViagemMonitoramento() { servicos_->cancelarViagemMonitoramento(); }
    void BtnMonitoramentoClick(QObject* Sender);
    void BtnCertificadosClick(QObject* Sender);
    // The financial documents of the selection.
    void btnDocumentosClick(QObject* Sender);
    DocumentosFinanceiros& documentos() { return *documentos_; }
    // The note's number, series and key as the send refreshed them, into the list's row
    // and the selection's.
    void copiarNumeracaoNota(const NotaSelecionada& nota);
    void enviarXMLSafeTrace() { servicos_->enviarXMLSafeTrace(); }
    void supplierPayValidarPreAutorizacoes() { servicos_->supplierPayValidarPreAutorizacoes(); }
    void supplierPayEnviarFaturamento() { servicos_->supplierPayEnviarFaturamento(); }
    void supplierPaySolicitarBoletos() { servicos_->supplierPaySolicitarBoletos(); }
    void supplierPayCancelarFaturamento(double idNota) { servicos_->supplierPayCancelarFaturamento(idNota); }
    // Opens the load-list tab on the load lists of key 14 without the modal run.
    bool abrirRomaneio();

    // ---- point-of-sale coupons: a point-of-sale program opens the window on its own
    // connection and drives its coupons through these (the work is the NFCeEdoc's).
    void setarConexaoPDV(db::Database* pdv);
    NFCeEdoc& nfce();
    void setarParametrosEDocNFCe(int empresa, TTipoConexao tipoConexao, double Sequencial_PDV, TOrigemEnvio_Log origem)
    {
        nfce().setarParametrosEDocNFCe(empresa, tipoConexao, Sequencial_PDV, origem);
    }
    bool EnviarNFCe(double idCupom, FitaNFCe* mmFita, const TFormaEmissao& forma, TTipoEnvioNFCe TipoEnvio)
    {
        return nfce().EnviarNFCe(idCupom, mmFita, forma, TipoEnvio);
    }
    bool ReenviarNFCe(double idCupom, FitaNFCe* mmFita, const TFormaEmissao& forma, const QString& UserName,
                      TTipoEnvioNFCe TipoEnvio, int docPendente)
    {
        return nfce().ReenviarNFCe(idCupom, mmFita, forma, UserName, TipoEnvio, docPendente);
    }
    TRetornoManager ConsultarNFCe(double idCupom, const QString& chave, FitaNFCe* mmFita, TTipoEnvioNFCe TipoEnvio)
    {
        return nfce().ConsultarNFCe(idCupom, chave, mmFita, TipoEnvio);
    }
    QString ResolverNFCe(double idCupom, const QString& chave, FitaNFCe* mmFita, TTipoEnvioNFCe TipoEnvio)
    {
        return nfce().ResolverNFCe(idCupom, chave, mmFita, TipoEnvio);
    }
    void DescartarNFCe(double idCupom, const QString& chave, FitaNFCe* mmFita, TTipoEnvioNFCe TipoEnvio)
    {
        nfce().DescartarNFCe(idCupom, chave, mmFita, TipoEnvio);
    }
    void ImprimirNFCe(const QString& chave, FitaNFCe* mmFita) { nfce().ImprimirNFCe(chave, mmFita); }
    void PreviewNFCe(const QString& chave, FitaNFCe* mmFita) { nfce().PreviewNFCe(chave, mmFita); }
    void EnviarEmailNFCe(double idCupom, const QString& Emails, const QString& chave, FitaNFCe* mmFita, TTipoEnvioNFCe TipoEnvio)
    {
        nfce().EnviarEmailNFCe(idCupom, Emails, chave, mmFita, TipoEnvio);
    }
    void RecuperarXMLNFCe(const QString& chave, FitaNFCe* mmFita, double idCupom, TTipoEnvioNFCe TipoEnvio)
    {
        nfce().RecuperarXMLNFCe(chave, mmFita, idCupom, TipoEnvio);
    }
    void RegistrarLogNFCe(const QString& Ocorrencia, FitaNFCe* mmFita, double idCupom)
    {
        nfce().RegistrarLogNFCe(Ocorrencia, mmFita, idCupom);
    }
    void CancelarNFCe(double idCupom, const QString& chave, const QString& Justificativa, FitaNFCe* mmFita,
                      const QString& UserName, TTipoEnvioNFCe TipoEnvio)
    {
        nfce().CancelarNFCe(idCupom, chave, Justificativa, mmFita, UserName, TipoEnvio);
    }
    TRetornoManager InutilizarNFCe(const QString& Serie, const QString& NotaIni, const QString& NotaFin, const QString& motivo,
                                   bool MostrarExcecao, TTipoEnvioNFCe TipoEnvio)
    {
        return nfce().InutilizarNFCe(Serie, NotaIni, NotaFin, motivo, MostrarExcecao, TipoEnvio);
    }
    TRetornoManager EnviarCFeSAT(double idCupom, FitaNFCe* mmFita, const TFormaEmissao& forma, TTipoEnvioNFCe TipoEnvio)
    {
        return nfce().EnviarCFeSAT(idCupom, mmFita, forma, TipoEnvio);
    }
    bool ReenviarCFe(double idCupom, FitaNFCe* mmFita, const TFormaEmissao& forma, const QString& UserName, TTipoEnvioNFCe TipoEnvio)
    {
        return nfce().ReenviarCFe(idCupom, mmFita, forma, UserName, TipoEnvio);
    }
    void CancelarCFe(double idCupom, const QString& chave, const QString& Justificativa, FitaNFCe* mmFita, const QString& UserName,
                     TTipoEnvioNFCe TipoEnvio)
    {
        nfce().CancelarCFe(idCupom, chave, Justificativa, mmFita, UserName, TipoEnvio);
    }

    // CT-e tabs: the list of key 15, the selection of key 1, the trip tab's grid (when built).
    db::Query* Q_Cte = nullptr;
    db::Query* Q_CTeSelecionado = nullptr;
    dataaware::DataSource* DS_Cte = nullptr;
    dataaware::TcxGridDBTableView* cxGridDBTCTeAvulso = nullptr;
    dataaware::TcxGridDBTableView* cxGridDBTViagem = nullptr;
    // Opens the CT-e tab on the CT-e of key 15 without the modal run; false when none.
    bool abrirCTe();
    bool telaCTeAtiva() const override;
    TFormaEmissao formaEmissaoCTeAtual() const;
    void carregarModosCTe();
    void carregarModosNFSe();
    FluxoCTe& fluxoCTe() override;
    std::vector<CTeSelecionado> ctesSelecionados(db::Query* selecao);
    void remarcarSelecaoCTe(const std::vector<CTeSelecionado>& selecao);
    void consultarStatusServicoCTe();
    void alterarModoCTe(const QString& texto);
    // The manager's current mode at show time, for the tab shown (the CT-e tabs read the
    // CT-e configuration); a failure shows the communication panel.
    QString retornaModoCTe();
    void carregarModoAtualAbas();
    // Cargo insurance of the CT-e tabs (both buttons share the handler).
    QPushButton* btnAverbarSeguroManual = nullptr;
    QPushButton* btnAverbarSeguro = nullptr;
    void montarAverbacaoCTe();
    void btnAverbarSeguroClick();
    // The user's CT-e, then the pending cancellations; the user's CT-e are marked again after.
    void processaAverbacaoCTe(const std::vector<CTeSelecionado>& selecao, bool atualizarStatus);
    db::Query* selecionarCTeAverbacaoPendente();
    // The insurer call; unset: AverbarSeguroCTe.
    std::function<TXMLAverbacao(int operacao, double idCte)> averbarSeguroCTe;

    // ---- trips: the CT-e of the trips under key 14, or of the current load list's trip.
    db::Query* Q_Viagem = nullptr;
    dataaware::DataSource* DS_Viagem = nullptr;
    QPushButton* btnDesfazerFaturamentoCTe = nullptr;
    QPushButton* btnObservacoesViagem = nullptr;
    QPushButton* btnComprovantePy = nullptr;
    double v_id_viagem_romaneio = 0;
    double v_sequencial_romaneio_viagem = 0;
    // Opens the trip tab on the trips of key 14 without the modal run; false when none.
    bool abrirViagem();
    void habilitaEdoc_Nfe_Cte(double sequencial_romaneio);
    void carregarViagemRomaneioPadrao(double sequencial_romaneio);
    void Q_RomaneioAfterScroll();
    void PageControl1Change();
    void configurarAbaAtiva();
    void btnDesfazerFaturamentoCTeClick(QObject* Sender);
    void desfazerFaturamentoCTe(double id_cte_viagem, double id_cte);
    void btnObservacoesViagemClick(QObject* Sender);
    void verificaSelecaoObservacoesCTe(db::Query* selecao);
    // Print true sends to the printer without a dialog, false previews.
    void imprimeCartaFrete(bool print);
    void previewAbastecimentoViagem(bool print);
    void btnComprovanteClick(QObject* Sender);
    void imprimirRelacaoCanhotos(bool preview);
    void imprimeComprovante(int linhas, bool preview);
    // The consult by key of the tab shown, for the contingency replies of a send; the
    // MDF-e tab's is the manifests' own (unset: refused).
    void consultarDocumento(const QString& chave, TRetornoManager& resultado, double id);
    std::function<TRetornoManager(TF_eDoc&, const QString& chave, double id)> consultarMDFe;
    // Documentos on the CT-e, trip and MDF-e tabs: the document-print window over the CT-e
    // of key 16, then the freight letters' incoming notes.
    void documentosTransporteClick();
    // The letters' rows of the last imprimeCartaFrete (the documents flow makes their notes).
    CartaFrete& cartaFrete();
    void geraNotaEntradaCartaFrete() { cartaFrete().geraNotaEntradaCartaFrete(); }
    // Where the trip reports go; unset: to the printer without a dialog, or the preview.
    std::function<bool(report::Report& relatorio, bool imprimir)> enviarRelatorio;

    // ---- the MDF-e page: the manifests of key 16 (or of the load list's and trip's), the
    // chosen set of key 1, the MDF-e service's status and mode.
    db::Query* Q_MDFe = nullptr;
    db::Query* Q_MDFeSelecionado = nullptr;
    db::Query* Q_MDFeRomaneioViagem = nullptr;
    db::Query* Q_VerificaFatVia_MDFe = nullptr;
    db::Query* Q_MDFeDocumentos = nullptr;
    dataaware::DataSource* DS_MDFe = nullptr;
    QWidget* cxGridMDFe = nullptr;
    dataaware::TcxGridDBTableView* cxGridDBTVMDFe = nullptr;
    QPushButton* btnObservacaoMDFe = nullptr;
    QPushButton* btnInserirCondutor = nullptr;
    int v_sequencial_viagem_selecionada = 0;
    // Opens the MDF-e page on the manifests of key 16 without the modal run; false when none.
    bool abrirMDFe();
    // The MDF-e page is the one in front (the buttons act on it first).
    bool paginaMDFeAtiva() const;
    void configurarAbaMDFe();
    void Q_MDFeAfterOpen();
    db::Query* selecionarMDFe();
    void marcarTodosMDFe(int valor);
    void inverterSelecaoMDFe();
    void reselecionarMDFe(db::DataSet* conjunto);
    void formaEmissaoMDFe(TFormaEmissao& forma);
    void carregarModosMDFe();
    void consultarStatusServicoMDFe();
    void lerStatusServicoMDFe(const QString& retorno);
    void setarModoManagerMDFe(const QString& modo);
    void verificaMDFeViagem(int sequencial_romaneio, int id_cte_viagem);
    void habilitaEdocViagem(int sequencial_romaneio, int id_cte_viagem);
    void Q_ViagemAfterScroll();
    bool mdfeVinculadoAtivo(double idCte, double idNotaFiscal);
    void enviarMDFe(db::Query* selecao);
    void resolverMDFe(db::Query* selecao);
    FluxoMDFe& fluxoMDFe();
    // The manifest's TX2 for the batch (fills MDFe and chave_acesso, stores ARQUIVO_TX2);
    // unset: the shared TX2 builder of the manifest tables.
    std::function<void(TF_eDoc&, TMDFe& mdfe, double idLote)> gerarTX2MDFePagina;
    // ---- cancellation, XML export and e-mail resend of the tab shown (the received-document
    // actions when the window came from the incoming-note entry).
    void btnCancelaClick(QObject* Sender);
    void btnExportaClick(QObject* Sender);
    void btnReenviaClick(QObject* Sender);
    void cancelarFacade();
    void exportarXmlFacade();
    void reenviarEmailFacade();
    void gerenciarNotaDestinada();
    QString vTipo;
    std::vector<DocumentoAcao> documentosAcao(db::Query* selecao);
    std::unique_ptr<AcoesEDoc> acoesEDoc();
    // UTILIZA_NFE of the open sales parameters (unread: it does).
    bool utilizaNFeVendas() const;
    // Q_ParametrosVendas for the company Q_Parametros is open for.
    // the company's parameter rows (e-Doc and sales) opened again
    void abrirParametrosEmpresa(double empresa);
    void reabrirParametrosVendas();
    // The cancellation dialog with the outgoing-note flag; unset: TF_eDocCancelamento.
    std::function<bool(TF_eDoc&, const QString& notaSaida)> mostrarCancelamento;
    // The folder picker of the export and the received document's save dialog; empty: cancelled.
    std::function<QString(TF_eDoc&)> selecionarPasta;
    std::function<QString(TF_eDoc&, const QString& filtro, const QString& nome)> salvarXMLDFe;
    // The MDF-e page's cancellation, e-mail and export (checks and questions included).
    std::function<void(TF_eDoc&)> cancelarMDFePagina;
    std::function<void(TF_eDoc&)> reenviarEmailMDFePagina;
    std::function<void(TF_eDoc&)> exportarXMLMDFePagina;
    // The trip-monitoring cancellation after an NF-e cancellation, the cargo insurance after a
    // CT-e one, the paper-note cancellation of a company without NF-e.
    std::function<void(TF_eDoc&, const DocumentoAcao&)> cancelarNotaPapel;
    // Opens a received document's merged PDF; unset: the desktop's program.
    std::function<void(const QString& arquivo)> abrirArquivoNotaDestinada;
    void montarAcoes();

    // The hooks this window calls that are still empty, by name: its units and the library
    // fill them; a name here is a button or step that would do nothing. Invokable, so the
    // host's side can ask a plug-in's window.
    Q_INVOKABLE QStringList ganchosVazios() const;

    // ---- NFS-e tab: the notes under the key the caller filled.
    db::Query* Q_NFSe = nullptr;
    dataaware::DataSource* DS_NFSe = nullptr;
    dataaware::TcxGridDBTableView* cxGridNFSeDBTb = nullptr;
    bool abrirNFSe(qint32 chave);
    bool telaNFSeAtiva() const;
    db::Query* selecionarNFSe();
    void transmitirNFSe();
    void resolverNFSeSelecionadas();
    void consultarStatusServicoNFSe();
    void gerenciaReenvioemailsNFSe();
    // The NFS-e mail of one note (the print frame's mail of a list of notes calls it per row).
    void enviarEmailNFSe(double idNotaFiscal, const QString& nomeDest, const QString& numero, double idEntidadeDest);
    void montarAbaNFSe();
    // ---- MDF-e page: the document body, the events and the small services. The page's
    // routines of its own unit reach them through these hooks (unset: the chosen set is
    // empty, the status query and the re-ticking are skipped, the result line is not written).
    std::function<db::Query*(TF_eDoc&)> selecaoMDFe;
    std::function<void(TF_eDoc&)> statusServicoMDFe;
    std::function<void(TF_eDoc&, db::Query* selecao)> reselecaoMDFe;
    std::function<void(TF_eDoc&, const TRetornoManager& resultado)> resultadoMDFe;
    // The drivers' search; unset: the global search window.
    std::function<QVariant(TF_eDoc&, const QString& sql)> pesquisarCondutorMDFe;
    // The MDF-e's complementary information for the observation editor.
    db::Query* Q_ObservacoesMDFe = nullptr;
    // The page's own buttons and queries of these routines (run by the constructor).
    void montarEventosMDFe();
    void gerarTX2MDFe(TMDFe& mdfe, double idLote);
    void setarTX2MDFe(const TMDFe& mdfe);
    MDFeEventosManager& eventosMDFe() override;
    // The checks warn and abort silently; they answer true when the run may go on.
    bool verificaSelecaoCancelamentoMDFe();
    void gerenciaCancelamentoMDFe();
    void btnEncerraClick(QObject* Sender);
    void encerrarFacade();
    void btnInserirCondutorClick(QObject* Sender);
    void btnObservacaoMDFeClick(QObject* Sender);
    bool verificaSelecaoReenviarEmailMDFe();
    // The e-mail of every chosen MDF-e, one post per billing address.
    void reenviarEmailMDFe();
    void gerenciaReenvioEmailsMDFe() { reenviarEmailMDFe(); }
    bool verificaSelecaoExportaXMLMDFe();
    // The XML of every chosen MDF-e into the folder; the first failure ends the export.
    void exportarXMLMDFe(const QString& pasta);
    // The MDF-e branches of Cancela, Reenvia Email and Exporta XML: check, question, run.
    void cancelarMDFeFacade();
    void reenviarEmailMDFeFacade();
    void exportarXMLMDFeFacade();
    // ---- paper invoices of companies without NF-e (U_eDocAbaPapel.cpp, core NotaPapel)
    QPushButton* BtnCancelaIntegral = nullptr;
    QPushButton* BtnCancelaFormulario = nullptr;
    QPushButton* btnDocumentosPy = nullptr;
    void montarPainelPapel();
    NotaPapel& notaPapel();
    bool verificaSelecaoImpressao();
    void btnImprimeNotaClick(QObject* Sender);
    void imprimeNotaLayout(db::Query* selecao);
    void BtnCancelaIntegralClick(QObject* Sender);
    void BtnCancelaFormularioClick(QObject* Sender);
    // pImprime 0: the whole note; 1: the form only.
    void cancelarImpressao(int pImprime);
    bool verificaSelecaoCancelamentoPapel(db::Query* selecao);
    void habilitaControlesImpressao(bool habilitar, bool habilitarCasoException);
    void cancelaNotaImpressa(int idNotaFiscal);

protected:
    bool eventFilter(QObject* alvo, QEvent* evento) override;

private:
    void montarConsultas();
    void montarImpressao();
    void montarAbaMDFe();
    void remarcarMDFe(const QList<double>& ids);
    std::unique_ptr<FluxoMDFe> fluxoMDFe_;
    FluxoNFe& fluxo();
    void mostrarSomente(QWidget* aba);
    void preencherNFe();
    void montarPainelOperacoes(QWidget* painel);
    AbaEdoc abaAtual() const;
    void montarAbaCTe();
    void montarAbaViagem();
    bool enviar(report::Report& relatorio, bool imprimir);
    std::unique_ptr<BancoCartaFreteOracle> bancoCartaFrete_;
    std::unique_ptr<RelatorioCartaFrete> relatorioCartaFrete_;
    std::unique_ptr<CartaFrete> cartaFrete_;
    std::unique_ptr<RelatorioAbastecimento> relatorioAbastecimento_;
    std::unique_ptr<RelatorioCanhotos> relatorioCanhotos_;
    std::unique_ptr<RelatorioComprovante> relatorioComprovante_;
    std::unique_ptr<BancoCTeOracle> bancoCTe_;
    std::unique_ptr<FluxoCTe> fluxoCTe_;

    FonteTX2NFeBanco fonteTX2_;
    BancoNFeOracle banco_;
    std::unique_ptr<FluxoNFe> fluxo_;
    std::unique_ptr<GradeSelecao> gradeRomaneio_;
    std::unique_ptr<GradeSelecao> gradeOrdemCompra_;
    std::unique_ptr<BoletosPlugBoleto> boletos_;
    std::unique_ptr<DocumentosFinanceiros> documentos_;
    std::unique_ptr<ServicosExternosEDoc> servicos_;
    // What the bank-slip generation reads of this window while it exists.
    std::unique_ptr<finance::JanelaEDoc> registroBoletos_;
    int ultimaContagemEpec_ = 0;
    db::Database* conexaoPDV_ = nullptr;
    std::unique_ptr<NFCeEdoc> nfce_;
    QList<QPair<QString, QLabel*>> camposNFe_;
    std::unique_ptr<MDFeEventosManager> eventosMDFe_;
    std::unique_ptr<NotaPapel> notaPapel_;
};

extern TF_eDoc* F_eDoc;
// Set by the document-template unit: its document-print window over the CT-e of key 16,
// run modally; unset, the CT-e Documentos shows nothing before the incoming notes.
extern std::function<void(TF_eDoc& dono)> mostrarImpressaoDocumentos;
// Set by the document-template unit: the printer of the commitment term.
extern std::function<std::unique_ptr<ImpressaoDocumento>()> criarImpressaoDocumento;

// The native window as its maker hands it over: its interface and its three kit
// components, which the factory sets up (NF-e, CT-e, MDF-e, in this order) from the
// settings files of `pasta`.
struct EdocNativo {
    IImplementsEdoc* edoc = nullptr;
    fiscalkit::KitNFe* spdNFe = nullptr;
    fiscalkit::KitCTe* spdCTe = nullptr;
    fiscalkit::KitMDFe* spdMDFe = nullptr;
};
// The factory: the company's manager-mode window when its messenger is "M" (read by
// CarregarParametrosEdoc, U_eDocRegras.h), else the native-mode window (when that unit has
// registered its maker). Null when neither.
void AbrirGerenciadorEdoc(double codigoEmpresa, IImplementsEdoc*& edoc, const QString& pasta = PastaConfiguracaoEdoc());
extern std::function<EdocNativo()> criarEdocNativo;

} // namespace talvo::edoc
