#pragma once
// TF_eDoc_Nativo: the document window of the companies that talk to the tax authority
// themselves (messenger other than "M"). One modal show per entry point, one family of
// documents per show: a single NF-e or NFC-e, the notes of loads, of a cattle purchase
// order, CT-e, the CT-e of trips, MDF-e, service notes, or an imported incoming note. The
// lists are cached-update queries whose SEL marks never reach the database; every button
// goes through the dispatch below to the family's operations (U_eDoc_Nativo_Familias.h),
// which write their progress to the coloured log.

#include "edoc/U_ControleTipoDocumento.h"
#include "edoc/U_eDocManager.h"
#include "edoc/U_eDocTipos.h"
#include "finance/receivables/slips/JanelasEDoc.h"
#include "framework/C_Form5.h"
#include "platform/fiscalkit/Components.h"

#include <QColor>
#include <QDateTime>
#include <QString>
#include <QVariant>

#include <functional>
#include <memory>

class QAction;
class QComboBox;
class QEvent;
class QGroupBox;
class QLabel;
class QMenu;
class QPushButton;
class QTabWidget;
class QTextEdit;
class QWidget;

namespace talvo::db {
class Database;
class DataSet;
class Query;
}
namespace talvo::dataaware {
class DataSource;
class TcxGridDBTableView;
}
namespace talvo::ui {
class TTimer;
}

namespace talvo::report {
class Report;
}

namespace talvo::edoc {

class CupomNFCeNativo;
class RelatorioComprovante;
class RelatorioCanhotos;
class NotaPapel;
namespace nativo {
struct CartaFreteDaJanela;
struct AbaViagemDaJanela;
}

extern const QColor kCorLogProgresso; // black, plain
extern const QColor kCorLogSucesso;   // green, bold
extern const QColor kCorLogErro;      // red, bold

// The identifier of the incoming-note window, the one caller with the DFe view.
extern const QString kIdentificadorNotaEntrada;

// A new NFC-e component of the company, set up from nfceConfig.ini of `pasta` (the caller owns it).
std::unique_ptr<fiscalkit::KitNFCe> CriarComponenteNFCe(double codigoEmpresa, const QString& pasta = PastaConfiguracaoEdoc());

class TF_eDoc_Nativo : public framework::TF_Single_Form5, public IImplementsEdoc, public finance::JanelaEDoc {
    Q_OBJECT
public:
    // `pastaPrograma` holds nfeConfig.ini (the host program's folder); `pastaTemporaria`
    // eDOC.ini (the user's temporary folder). Empty: the system's.
    explicit TF_eDoc_Nativo(QWidget* parent = nullptr, const QString& pastaPrograma = {},
                            const QString& pastaTemporaria = {});
    ~TF_eDoc_Nativo() override;

    // IImplementsEdoc
    void parametroControleDataFaturamento(qint32 pParametroDataFaturamento, const QString& pDataFaturamento,
                                          qint32 pCodigoEmpresa) override;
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
    void parametroControleCTe(double vEmitente_CTe) { FEmitente_CTe = vEmitente_CTe; }

    // finance::JanelaEDoc
    bool Showing() const override { return isVisible(); }
    bool TabSheetNFeVisivel() const override;
    bool TabSheetNFSeVisivel() const override;
    void exibirLog(const QString& texto, const QColor& cor) override;

    // ---- frame
    db::Query* queryAtiva();
    void abrirParametros();
    void abrirParametrosVendas();
    void carregarMotivosContingencia(const QString& motivos);
    void ajustarAba();
    void FormCreate(QObject* Sender);
    void FormShow(QObject* Sender) override;
    void FormClose(QObject* Sender);
    void PageControl1Change(QObject* Sender);
    void TimerAtualizaStatusTimer(QObject* Sender);
    // The company of the call: codigo_empresa of queryAtiva, else the billing-date company.
    QVariant empresaDaChamada();
    bool permiteContingenciaFSDA();
    // Whether the company issues NF-e (UTILIZA_NFE 1); otherwise the paper mode.
    bool utilizaNFe();
    void modoPapelOuEletronico(int alturaEletronico, bool mostrarCertificado = true);
    // The window's height as an entry point sets it, grown to what its shown panels need.
    void redimensionarAltura(int altura);

    // ---- entry points' checks
    virtual void VerificaVencimentoCertificado(const QString& tipo);
    bool apuracaoAbateFechada(qint32 idOrdemCompra);
    bool existeGuiaRecolhimento(qint32 idOrdemCompra, const QVariant& codigoEmpresa);
    void dadosCancelamento(const QString& justificativa, const QString& motivo, int reimprime,
                           int id_recepcao_produto, int sequencial_pedido_destino, bool cancelamento_nota);

    // ---- selection and dispatch
    db::Query* selecionarMDFe();
    db::Query* selecionarNFSe();
    dataaware::TcxGridDBTableView* gridAtiva();
    bool abaMDFeAtiva() const;
    bool abaCTeAtiva() const;
    bool abaNFSeAtiva() const;
    bool abaCarregada(QWidget* aba) const;
    void habilitaBotoes(bool habilitar, bool extras);
    // Raises the silent abort after the error box of a refused note.
    void verificaControleDataFaturamento();
    void b_SelecionarTodosClick(QObject* Sender);
    void b_DesmarcarTodosClick(QObject* Sender);
    void b_InverterSelecaoClick(QObject* Sender);
    void btnEnviaClick(QObject* Sender);
    void btnResolveClick(QObject* Sender);
    void btnCancelaClick(QObject* Sender);
    void btnInutilizaClick(QObject* Sender);
    void btnExportaClick(QObject* Sender);
    void btnReenviaClick(QObject* Sender);
    void btnAverbarSeguroClick(QObject* Sender);
    // The freight letters of the selected CT-e, and the incoming notes of the letters of
    // the last print.
    void imprimeCartaFrete(bool p_imprimir);
    void geraNotaEntradaCartaFrete();
    // The delivery receipts and the stub list of the selected notes (both "Comprovante"
    // buttons); the reports go to the screen or the printer through enviarRelatorio.
    void btnComprovanteClick(QObject* Sender);
    void imprimeComprovante(int linhas, bool Visualiza);
    void ImprimeRelacaoCanhotos(bool Visualiza);
    int GeraDocSemValidadeFiscal(int id_nota_fiscal);
    // Where the receipts' reports go; tests put a recorder here. Empty: the report's device.
    std::function<void(report::Report& relatorio, bool visualiza)> enviarRelatorio;
    void enviarFacade();
    void resolverFacade();
    void cancelarFacade();
    void inutilizarFacade();
    void exportarXmlFacade();
    void reenviarEmailFacade();

    // ---- log, replies, preferences
    void validaException(const QString& retorno);
    static bool validaExceptionSemRetornarExcecao(const QString& retorno);
    bool verificaCertificadoVencido(const QString& retorno);
    void exibirFalhaComunicacao(bool exibir, const QString& texto);
    void Registra_Log_Retorno(const QString& form, const QString& action, const QString& obs);
    QDateTime fDataServidor();
    QDateTime ServerDate();
    static QString GetNomeDiretorioTemp();
    void observacoes();
    void selecionarImpressoraPadrao();
    void gravarImpressoraPadrao();
    void cmbImpressorasCloseUp(QObject* Sender);
    void abrirPreferenciasUsuario();
    void CopiarChaveAcesso1Click(QObject* Sender);
    void DBText4Click(QObject* Sender);
    void desabilitarItemModo(QComboBox* lista, int indice, bool desabilitar);
    // The document-manager session from Q_Parametros, set up at the first request that
    // needs it; throws ErroManager naming a missing setting.
    ManagerEdoc& managerConfigurado();

    // ---- status, modes, EPEC
    TFormaEmissao modoAtualNFe() const;
    TFormaEmissao modoCTe() const;
    TFormaEmissao modoMDFe() const;
    QString motivoContingencia() const;
    void listarModosNFe();
    void listarModosCTe();
    void listarModoUnico();
    void carregarModosMDFe();
    void statusServicoNFe();
    void statusServicoCTe();
    void statusServicoMDFe();
    void statusServicoNFCe();
    void atualizarStatusFacade();
    void btnAtualizaStatusClick(QObject* Sender);
    void comboModoChange(QObject* Sender);
    void comboModoCloseUp(QObject* Sender);
    void alterarModo();
    void alterarModoNFe(const QString& descricao);
    void alterarModoCTe(const QString& descricao);
    void alterarModoMDFe(const QString& descricao);
    void HabilitarControleContingenciaEPEC(bool Habilitar);
    void TimerStandByTimer(QObject* Sender);
    void TrataIndicadoresContingencia(const TFormaEmissao& Forma_Emissao);
    void btnContingenciaClick(QObject* Sender);
    QString numeroAutomaticoManager(const QString& tipo);

    // ---- components
    QWidget* pnlAlerta;
    QPushButton* btnContingencia;
    QLabel* lblTextoDocumentosPendentes;
    QWidget* pnlVerificaCertificado;
    QLabel* lblInfoCertificado;
    QWidget* Panel2;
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
    QLabel* DBText4;  // access key of the NFe tab
    QLabel* DBText18; // access key of the DFe tab
    dataaware::TcxGridDBTableView* cxGridDBTCTeAvulso;
    dataaware::TcxGridDBTableView* cxGridNFSeDBTb;
    dataaware::TcxGridDBTableView* DBTVRomaneio;
    dataaware::TcxGridDBTableView* DBTVOrdemCompra;
    dataaware::TcxGridDBTableView* cxGridDBTViagem;
    dataaware::TcxGridDBTableView* cxGridDBTVMDFe;
    QPushButton* btnObservacoesRomaneio;
    QPushButton* btnDesfazer;
    QPushButton* btnObservacoesCompraGado;
    QPushButton* btnDesfazerFaturamentoCTe;
    QPushButton* btnObservacoesViagem;
    QPushButton* btnAverbarSeguro;
    QPushButton* btnAverbarSeguroManual;
    QPushButton* btnObservacaoMDFe;
    QPushButton* btnInserirCondutor;
    QWidget* Panel4;
    QPushButton* b_InverterSelecao;
    QPushButton* b_DesmarcarTodos;
    QPushButton* b_SelecionarTodos;
    QPushButton* btnExportaRomaneioExcel;
    QWidget* Panel1;
    QLabel* Label15;
    QLabel* LblDanfeDacte;
    QLabel* Label17;
    QPushButton* btnEnvia;
    QPushButton* btnResolve;
    QPushButton* btnCancela;
    QPushButton* btnImprime;
    QPushButton* btnPreview;
    QPushButton* btnReenvia;
    QPushButton* btnExporta;
    QPushButton* btnInutiliza;
    QPushButton* btnDocumentos;
    QPushButton* BtnCertificados;
    QPushButton* btnComprovante;
    QPushButton* btnEncerra;
    QPushButton* BtnMonitoramento;
    QPushButton* btnTermoCompromisso;
    QWidget* pnlGerenciador;
    QWidget* pnlStatusComunicacaoManager;
    QTextEdit* MemoMensagemFalhaComunicacao;
    QGroupBox* GroupBoxProgresso;
    QTextEdit* RichProgresso;
    QGroupBox* GroupBoxEdoc;
    QLabel* lblAmbiente;
    QLabel* lblSefaz;
    QLabel* Label22;
    QLabel* lblScan;
    QComboBox* comboModo;
    QPushButton* btnAtualizaStatus;
    QGroupBox* GroupBoxMotivoContingencia;
    QComboBox* ComboBoxMotivoContingencia;
    QComboBox* cmbImpressoras;
    QWidget* Pnl_Impressao;
    QLabel* lbdDataCertificado;
    QLabel* lblInfoDataCertificado;
    QPushButton* btnImprimeNota;
    QPushButton* BtnCancelaIntegral;
    QPushButton* BtnCancelaFormulario;
    QPushButton* btnComprovantePy;
    QPushButton* btnDocumentosPy;
    QMenu* ppChaveAcesso;
    QAction* CopiarChaveAcesso1;
    ui::TTimer* TimerAtualizaStatus;
    ui::TTimer* TimerStandBy;

    // Lists and parameter queries.
    db::Query* Q_NFe;
    db::Query* Q_Romaneio;
    db::Query* Q_OrdemCompra;
    db::Query* Q_Cte;
    db::Query* Q_Viagem;
    db::Query* Q_NFSe;
    db::Query* Q_MDFe;
    db::Query* Q_NotasDestinadas;
    db::Query* Q_Parametros;
    db::Query* Q_ParametrosVendas;
    db::Query* Q_UsuarioPreferencias;
    db::Query* Q_ParametrosPlugBoleto;
    db::Query* Q_NFeSelecionada;
    db::Query* Q_CTeSelecionado;
    db::Query* Q_MDFeSelecionado;
    db::Query* Q_Observacoes;

    // Kit components (spdNFCe only for an NFC-e).
    fiscalkit::KitNFe spdNFe;
    fiscalkit::KitCTe spdCTe;
    fiscalkit::KitMDFe spdMDFe;
    std::unique_ptr<fiscalkit::KitNFCe> spdNFCe;
    // The freight letters' report and the lists of their last print.
    std::shared_ptr<nativo::CartaFreteDaJanela> cartaFrete_;
    // The delivery receipt and stub list, built on first use.
    std::shared_ptr<RelatorioComprovante> relatorioComprovante_;
    std::shared_ptr<RelatorioCanhotos> relatorioCanhotos_;
    // The document-manager client that stands for the window's HTTP component.
    ManagerEdoc IdHTTP1;
    // Which folder CriarComponenteNFCe reads nfceConfig.ini from.
    QString pastaConfiguracaoKit = PastaConfiguracaoEdoc();

    // State
    QString vIdentificador;
    QString vTipo;
    qint32 vParametroDataFaturamento = 0;
    QString vDataFaturamento;
    qint32 vCodigoEmpresa = 0;
    double FEmitente_CTe = 0;
    bool FIs_NFCe = false;
    int FIntervaloConsultaSefaz = 5000;
    int FNumeroTentativas = 2;
    QString FNomeImpressora;
    QString FSQLPlugBoleto;
    QString Caminho_Logo;
    QString Caminho_RTM;
    // The expedition mail's closing line follows these (the last note's data, the last text lookup).
    int FcontrolaExibicaoMSGExpedicao = 0;
    bool vExisteAutoTexto = false;
    // Where the window writes passing files (the carrier's XML and DANFE, the expedition file); ends in "/".
    QString pastaArquivosTemporarios() const;
    bool utilizaSistemaMonitoramento = false;
    bool utilizaIntegracaoSafeTrace = false;
    bool vPermiteContigenciaFSDA = true;
    bool V_ValidaSigSifApuracaoFechamentoAbate = false;
    bool V_ExistGuiaRecolhimento = false;
    int V_QtdeReentradaSelecionado = 0;
    int v_sequencial_romaneio_selecionado = 0;
    int v_sequencial_romaneio_viagem = 0;
    int v_id_viagem_romaneio = 0;
    // The answer of the last cancellation dialog.
    QString justificativa;
    QString motivo;
    int reimprime = 0;
    int id_recepcao_produto = 0;
    int sequencial_pedido_destino = 0;
    bool cancelamento_nota = false;
    QString descricaoSituacaoCancelamento;

    // Point-of-sale coupons: a point-of-sale program hands over its own connection and
    // drives its coupons through cupons() (environment letter and progress box of the window).
    void setarConexaoPDV(db::Database* pdv);
    CupomNFCeNativo& cupons();

    // Where nfeConfig.ini and eDOC.ini live.
    QString arquivoNfeConfig() const;
    QString arquivoEdocIni() const;

    // ---- paper invoices of companies without NF-e (U_eDoc_Nativo_Papel.cpp, core NotaPapel)
    NotaPapel& notaPapel();
    bool validaImpressaoFormulario();
    void btnImprimeNotaClick(QObject* Sender);
    void imprimeNotasFormulario(db::Query* selecao);
    void BtnCancelaIntegralClick(QObject* Sender);
    void BtnCancelaFormularioClick(QObject* Sender);
    // pImprime 0: the whole note; 1: the form only (the cancellation dialog's reprint flag).
    void cancelarImpressao(int pImprime);
    void habilitaControlesImpressao(bool habilitar, bool habilitarCasoException);
    int imprimePapel = 0;
    // ---- trip tab, load-tab utilities, documents and certificates
    // The trip whose manifests were looked up last from the trip list.
    int v_sequencial_viagem_selecionada = 0;
    db::Query* Q_VerificaFatVia_MDFe = nullptr;
    db::Query* Q_MDFeRomaneioViagem = nullptr;
    db::Query* Q_VerificaFat_NFe_CTe = nullptr;
    db::Query* Q_ViagemCteNfe = nullptr;
    db::Query* Q_CTE_Viagem_Abastecimento = nullptr;
    void Q_ViagemAfterScroll(db::DataSet& DataSet);
    void verificarMDFeViagem(int sequencial_romaneio, int id_cte_viagem);
    void habilitaEdocViagem(int sequencial_romaneio, int id_cte_viagem);
    db::Query* selecionarCTeViagem();
    db::Query* selecionarCTeAvulso();
    db::Query* selecionarNFeRomaneio();
    void cxGridDBTViagemSelPropertiesEditValueChanged(QObject* Sender);
    void cxGridDBTCTeAvulsoSelPropertiesEditValueChanged(QObject* Sender);
    void btnObservacoesViagemClick(QObject* Sender);
    void verificaSelecaoObservacoesCTe(db::Query* query);
    void btnDesfazerFaturamentoCTeClick(QObject* Sender);
    void desfazerFaturamentoCTe(int id_cte_viagem, int id_cte);
    void previewAbastecimentoViagem(bool p_imprimir);
    void Q_RomaneioAfterScroll(db::DataSet& DataSet);
    void verificaViagemRomaneio(int sequencial_romaneio);
    void habilitaEdoc_Nfe_Cte(int sequencial_romaneio);
    void btnExportaRomaneioExcelClick(QObject* Sender);
    void btnTermoCompromissoClick(QObject* Sender);
    void btnDocumentosClick(QObject* Sender);
    void BtnCertificadosClick(QObject* Sender);
    void verificaSelecaoAutorizada(db::Query* query);
    // The hooks this window calls that are still empty, by name: its units and the library
    // fill them; a name here is a button or step that would do nothing. Invokable, so the
    // host's side can ask a plug-in's window.
    Q_INVOKABLE QStringList ganchosVazios() const;
    bool titulosBaixados();
    std::shared_ptr<nativo::AbaViagemDaJanela> abaViagem_;

protected:
    bool eventFilter(QObject* alvo, QEvent* evento) override;
    // The modal run of an entry point; the host's picture of a tab shows it without one.
    virtual int mostrarModal() { return ShowModal(); }

private:
    void montarTela();
    void montarListas();
    void mostrarSomenteAbas(std::initializer_list<QWidget*> abas);
    void posicionarBotoesImpressao(int esquerda);
    void abrirLista(db::Query* lista);
    void configurarKitNFe();
    void preencherRotulosNFe();
    void lerMarcas(dataaware::TcxGridDBTableView* grade, const QString& campoId, int chave, bool contarReentrega = false);
    // Select all / unselect all / invert on one list, locating each row by `chave`.
    void marcarLista(db::Query* lista, dataaware::TcxGridDBTableView* grade, const QString& chave, int valor,
                     bool perguntar50 = false);
    void inverterLista(db::Query* lista, dataaware::TcxGridDBTableView* grade, const QString& chave);
    void registrarFalha(const std::exception& e);
    void ambienteDoKit(const fiscalkit::KitComponent& kit);
    void mostrarMotivoSe(bool mostrar);
    bool manager_configurado_ = false;
    QString pastaPrograma_;
    QString pastaTemporaria_;
    QList<QPair<QString, QLabel*>> rotulosNFe_;
    QList<QPair<QString, QLabel*>> rotulosDFe_;
    QList<dataaware::DataSource*> fontes_;
    int keyNFSe_ = 10;
    QList<int> idsNFSe_;
    int ultimaContagemEpec_ = 0;
    db::Database* conexaoPDV_ = nullptr;
    std::unique_ptr<CupomNFCeNativo> cupons_;
    void ligarPainelPapel();
    std::unique_ptr<NotaPapel> notaPapel_;
};

extern TF_eDoc_Nativo* F_eDoc_Nativo;

// Registers the native window's maker with the factory (AbrirGerenciadorEdoc).
void registrarEdocNativo();

} // namespace talvo::edoc
