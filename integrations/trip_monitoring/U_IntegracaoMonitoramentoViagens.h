#pragma once
// TF_IntegracaoMonitoramentoViagens: reports an authorised load to the trip-monitoring or
// routing provider of its company (talvo_ven.parametros.layout_integracao: "P" PathFind,
// "T" Trafegus, "X" Ravex, "A" Apisul). The e-doc windows create it unshown per load, set
// vCodigoEmpresa and vSequencialRomaneio, call FormShow and btn_EnviaClick, then read
// memoRetorno's text and vViagemFaturada. Each provider's calls live in a unit of their own
// (U_IntegracaoMonitoramentoViagens_<Provider>.cpp).

#include "integrations/trip_monitoring/IMonitoramentoViagem.h"
#include "platform/dataaware/DataSource.h"
#include "platform/db/Query.h"
#include "platform/net/HttpClient.h"
#include "platform/soap/Client.h"

#include <QColor>
#include <QDateTime>
#include <QDialog>
#include <QString>

#include <functional>
#include <memory>

class QGroupBox;
class QLabel;
class QPlainTextEdit;
class QPushButton;
class QFrame;

namespace talvo::dataaware {
class TDBText;
class TRichEdit;
}

namespace talvo::integrations::smp {
class SMPModeloIntegracao2;
}

namespace talvo::integrations {

// Text of the failure-status routine for a client-error status; empty when the status
// raises nothing (below 400, 500 and above).
QString MensagemStatusRetorno(int status);
// Raises std::runtime_error with MensagemStatusRetorno for 400 to 499.
void ValidaStatusRetorno(int status);
// Label of an integration-log kind (0 "INCLUSÃO" ... 4 "PATCH").
QString TipoLogIntegracaoViagem(int tipo);
// Situation and resolve flag of a logged status.
QString SituacaoLogIntegracaoViagem(int status, int& resolve);
// The request text with the values of the named members of a JSON object replaced by
// "********" (anything that is no JSON object comes back unchanged).
QString MascaraSegredosJson(const QString& json, const QStringList& membros);

class TF_IntegracaoMonitoramentoViagens : public QDialog, public IMonitoramentoViagem {
public:
    explicit TF_IntegracaoMonitoramentoViagens(QWidget* owner = nullptr);
    ~TF_IntegracaoMonitoramentoViagens() override;

    // Components
    QFrame* pnlRomaneio = nullptr;
    dataaware::TDBText* dbRomaneio = nullptr;
    dataaware::TDBText* dbCodTransportador = nullptr;
    dataaware::TDBText* dbTransportador = nullptr;
    dataaware::TDBText* dbPlaca = nullptr;
    QGroupBox* gbProgresso = nullptr;
    dataaware::TRichEdit* memoRetorno = nullptr;
    QPlainTextEdit* mmRequest = nullptr;
    QGroupBox* pnlOperacoes = nullptr;
    QPushButton* btn_Envia = nullptr;
    QPushButton* btnCorrige = nullptr;
    QPushButton* btnCancela = nullptr;
    QPushButton* btnEnviaCarga = nullptr;
    QPushButton* btnProcessaRetorno = nullptr;
    QPushButton* btnCancelaRota = nullptr;
    QPushButton* btnEnviaPedidos = nullptr;
    QPushButton* btnApisulEnvia = nullptr;
    QPushButton* btnApisulCancela = nullptr;
    QPushButton* btnApisulBusca = nullptr;

    net::HttpClient restClient;
    net::HttpResponse restResponse;  // reply of the last call
    QString restClientContentType;   // the client's default type; a request goes with its body's
    dataaware::DataSource DS_Romaneio;

    db::Query Q_Parametros, Q_ParametrosIntegracao, Q_ValidaToken, Q_Romaneio, Q_ValidaStatusRomaneio,
        Q_BuscaAjudanteRomaneio, Q_ValidaRotaIdRomaneio, Q_ValidaRotaMonitoramentoPOI, Q_Pedido, Q_ValidaClienteRavex,
        Q_InserirViagemTrafegus, Q_VeiculoTrafegus, Q_MotoristaTrafegus, Q_OrigemEmpresaTrafegus,
        Q_LocalEntregaTrafegus, Q_ConhecimentosTrafegus, Q_NFeConhecimentosTrafegus,
        Q_ClienteUltimaEntregaTrafegus, Q_ConhecimentoUltimaEntregaTrafegus;
    // Apisul SMP
    db::Query Q_RomaneioApisul, Q_TipoOPeracaoApisul, Q_VeiculoApisul, Q_MotoristaApisul, Q_LocalEntregaApisul,
        Q_CargaApisul;
    // The remote object of the Apisul send: its request text goes to mmRequest.
    soap::THTTPRIO HTTPRIO;
    // Ravex registrations
    db::Query Q_Peso, Q_ItemPedido, Q_PedidoIntegracao, Q_TipoVeiculo, Q_Veiculo;
    // Ravex invoiced trip: the load, its deliveries (one per order), its authorised invoices
    // and the items of one invoice.
    db::Query Q_ViagemFaturada, Q_Entregas, Q_NotasFiscais, Q_ItensNotasFiscais;

    // Fields
    int token = 0;
    int vCodigoEmpresa = 0;
    int vIdApi = 0;
    int vStatusCode = 0;
    double vSequencialRomaneio = 0;
    double vCodigoCliente = 0, vSequencialTipoCliente = 0;
    double vSequencialPedido = 0, vSequencialProduto = 0, vSequencialItemPedido = 0;
    double vidRetornoRoteirizador = 0;
    double vSequencialNota = 0, vSequencialItemNota = 0;
    QString accessToken, actionButton, vRecurso, vJsonEnvio, vJsonRetorno, vIdentificador, vIntegracao,
        vIdRota, vForm, vMsgRetorno;
    bool vExisteTransportadora = false;
    bool vErro = false;
    bool vViagemFaturada = false;

    // Time-out of every provider call (the request component's default).
    int tempoLimiteMs = 30000;
    // The workstation's clock (tests pin it).
    std::function<QDateTime()> relogio = [] { return QDateTime::currentDateTime(); };
    // Code of the integration that Trafegus assigned (setting integracoes/trafegus_app_codigo).
    QString codigoAppTrafegus;

    // The document window's hand-over (IMonitoramentoViagem).
    void definirRomaneio(double codigoEmpresa, double sequencialRomaneio) override;
    QString textoRetorno() const override;
    bool viagemFaturada() const override { return vViagemFaturada; }

    // Entry and handlers
    void FormShow(QObject* Sender = nullptr) override;
    void CarregaDadosRomaneio(double CodigoEmpresa, double SequencialRomaneio);
    void openQuerys(const QString& vProcesso);
    void btn_EnviaClick(QObject* Sender = nullptr) override;
    void btnCorrigeClick(QObject* Sender = nullptr);
    void btnCancelaClick(QObject* Sender = nullptr);
    void btnEnviaCargaClick(QObject* Sender = nullptr);
    void btnProcessaRetornoClick(QObject* Sender = nullptr);
    void btnCancelaRotaClick(QObject* Sender = nullptr);
    void btnEnviaPedidosClick(QObject* Sender = nullptr);
    void btnApisulEnviaClick(QObject* Sender = nullptr);
    void btnApisulCancelaClick(QObject* Sender = nullptr);
    void btnApisulBuscaClick(QObject* Sender = nullptr);
    void memoRetornoPropertiesChange(QObject*) {}
    void HTTPRIOBeforeExecute(const QString& MethodName, QByteArray& SOAPRequest);

    // Operations, dispatched by provider letter; the result is always empty.
    QString OperacaoEnvia(double AIdAPI, const QString& AIntegracao);
    QString OperacaoResolve(double AIdAPI, const QString& AIntegracao);
    QString OperacaoCancela(double AIdAPI, const QString& AIntegracao);
    QString OperacaoEnviaCarga(double AIdAPI, const QString& AIntegracao);
    QString OperacaoEnviaPedido(double AIdAPI, const QString& AIntegracao);
    QString OperacaoRoteirizadorRetorno(double AIdAPI, const QString& AIntegracao);
    QString OperacaoRoteirizadorCancelaRotas(double AIdAPI, const QString& AIntegracao);
    QString OperacaoRoteirizadorCancelaPedidos(double AIdAPI, const QString& AIntegracao);

    void GravaLogIntegracaoViagem(const QString& ARecurso, int ATipo, const QString& AIdentificador,
                                  const QString& AJsonRetorno, const QString& AJsonEnvio, const QString& AChave,
                                  int AStatus, double AIdApi);
    QString getCamposJsonString(const QString& json, const QString& value) const;

    // Validation, sign-in and shared steps
    bool ValidaParametrizacao(const QString& AIntegracao);
    bool Autenticacao(double AIdAPI, const QString& ARecurso, const QString& AIntegracao);
    void exibirLog(const QString& texto, const QColor& cor);
    double Sequence(const QString& ANome);

    // Trafegus
    bool BuscarVeiculoTrafegus(double AIdAPI, const QString& ARecurso);
    bool BuscarMotorista(double AIdAPI, const QString& ARecurso);
    bool BuscarAjudante(double AIdAPI, const QString& ARecurso);
    bool InserirViagem(double AIdAPI, const QString& ARecurso);
    bool BuscarTransportador(double AIdAPI, const QString& ARecurso);
    bool EnviarTransportador(double AIdAPI, const QString& ARecurso);
    bool EnviarMotorista(double AIdAPI, const QString& ARecurso);
    bool EnviarAjudante(double AIdAPI, const QString& ARecurso);
    bool EnviarVeiculoTrafegus(double AIdAPI, const QString& ARecurso);
    bool AtualizarViagem(double AIdAPI, const QString& ARecurso);
    bool CancelarViagem(double AIdAPI, const QString& ARecurso);
    bool AtualizarMotorista(double AIdAPI, const QString& ARecurso);
    bool AtualizarAjudante(double AIdAPI, const QString& ARecurso);
    bool AtualizarVeiculo(double AIdAPI, const QString& ARecurso);
    // The trip request of the load (queries reopened by InserirViagem).
    QString MontaJsonViagemTrafegus();

    // Apisul: the time zone of a state ("-03:00"; empty when the state has none) and the SMP
    // of the load (queries reopened).
    QString BuscaFusoHorario(const QString& UF);
    std::unique_ptr<smp::SMPModeloIntegracao2> MontaSMPApisul();

    // PathFind
    bool ConfirmarCarregamento(double AIdAPI, const QString& ARecurso);
    bool LiberarViagem(double AIdAPI, const QString& ARecurso);
    bool ConsultarLiberacaoViagem(double AIdAPI, const QString& ARecurso);
    bool ReverterLiberacaoViagem(double AIdAPI, const QString& ARecurso);

    // Ravex look-ups
    bool ObterEstado(double AIdAPI, const QString& ARecurso);
    bool ObterCidade(double AIdAPI, const QString& ARecurso);
    // Step of the order send: the state, then the city, of the order vSequencialPedido when
    // its ids are missing; false when a look-up failed.
    bool ObtemEstadoCidadePedido(double AIdAPI);

    // Ravex registrations: each stores the id the provider returns on the record's row.
    bool enviarTipoVeiculo(double AIdAPI, const QString& ARecurso);
    bool localizarTransportadora(double AIdAPI, const QString& ARecurso);
    bool enviarVeiculoRavex(double AIdAPI, const QString& ARecurso);
    bool alterarVeiculoRavex(double AIdAPI, const QString& ARecurso);
    bool enviarGrupoReferencia(double AIdAPI, const QString& ARecurso);
    bool enviarPontoReferencia(double AIdAPI, const QString& ARecurso);
    bool alterarPontoReferencia(double AIdAPI, const QString& ARecurso);
    bool enviarProdutos(double AIdAPI, const QString& ARecurso);
    bool enviarPedido(double AIdAPI, const QString& ARecurso);
    bool enviarItensPedido(double AIdAPI, const QString& ARecurso);
    // Ravex invoiced trip of the load: the trip, its deliveries, invoices and their items,
    // and the trip's cancellation, which clears every one of those ids.
    bool localizarViagemFaturadaIdentificador(double AIdAPI, const QString& ARecurso);
    bool enviarViagemFaturada(double AIdAPI, const QString& ARecurso);
    bool localizarEntrega(double AIdAPI, const QString& ARecurso);
    bool enviarEntrega(double AIdAPI, const QString& ARecurso);
    bool enviarNotasFiscais(double AIdAPI, const QString& ARecurso);
    bool enviarItensNotasFiscais(double AIdAPI, const QString& ARecurso);
    bool cancelarViagemFaturada(double AIdAPI, const QString& ARecurso);
    // The "Envia" walk of provider "X".
    void EnviaViagemFaturadaRavex(double AIdAPI);
    // Q_ItensNotasFiscais of the invoice vSequencialNota.
    void abreItensNotaFiscal();

    // The vehicle chosen in the routing window, and the selected orders (key 1 of
    // TALVO.CLAUSULA_IN), registered at Ravex.
    void EnviaCargaRavex(double AIdAPI, double codigoEquipamento);
    void EnviaPedidosRavex(double AIdAPI);

    // Ravex routing: the routes planned since the last import made into loads of the
    // company, and the cancellation of a route and its orders at the provider.
    bool obterRotas(double AIdAPI, const QString& ARecurso);
    bool obterItensRota(double AIdAPI, const QString& ARecurso, const QString& APlaca, double idRetornoRoterizador);
    bool cancelarRota(double AIdAPI, const QString& ARecurso);
    bool cancelarPedido(double AIdAPI, const QString& ARecurso);
    // The active vehicle of a plate (dashes and blanks ignored); none: an inconsistency row
    // and a silent abort.
    int BuscaVeiculoRoteirizacao(const QString& placa, int codigoEmpresa, double sequencialRomaneio);
    // True when the order is rejected (with its red line).
    bool PedidoForaDaEmpresa(const QString& placa, int codigoEmpresa, double pedido);
    bool PedidoJaVinculado(const QString& placa, int codigoEmpresa, double pedido);
    bool PedidoCancelado(const QString& placa, int codigoEmpresa, double pedido, double sequencialRomaneio);

    static const QColor corDestaque;

private:
    struct Chamada {
        QString method = QStringLiteral("GET");
        QString url;
        QString body = QStringLiteral("{}");
        QString contentType = QStringLiteral("application/json");
        bool trafegus = false;
    };

    QString layout();  // current provider letter, read anew from Q_Parametros
    QString romaneioTexto() const;
    void falha(int status, const QString& recurso, const QString& envio, const QString& identificador);
    // Credential and resource checks of a resource call; false when one failed (record and
    // red line written).
    bool verificaRecurso(double AIdAPI, const QString& ARecurso, const QString& ARotulo);
    // The start line of a resource call (none when empty) and its registry checks; a failed
    // check aborts, or gives false when aborta is false.
    bool iniciaPasso(double AIdAPI, const QString& ARecurso, const QString& ARotulo, const QString& inicio,
                     bool aborta = true);
    // Sends on the reset client; no reply or a status of 500 and above raise.
    const net::HttpResponse& envia(const Chamada& chamada);
    QString recurso();
    void executa(const QString& sql, const QList<QPair<QString, QVariant>>& params);
    void abreRomaneio(db::Query& q);
    void gravaLog(const QString& ARecurso, int ATipo, const QString& AIdentificador, const QString& AJsonRetorno,
                  const QString& AJsonEnvio, const QString& AChave, int AStatus, double AIdApi, bool carimba);
    // Each query on the data module's database with its statement.
    static void preparaConsultas(std::initializer_list<std::pair<db::Query*, const char*>> consultas);
    void preparaTrafegus();
    void gravaIdRavex(const char* coluna, const QString& id);
    void preparaRavex();
    void preparaApisul();
    // The registry's token of the current resource row as an integer (into token).
    int tokenApisul();
    // One Ravex call as the registrations and the invoiced trip make it; the state and city
    // look-ups of an order.
    struct PassoRavex;
    bool passoRavex(double AIdAPI, const QString& ARecurso, const PassoRavex& p);
    void veiculoRavexGravado(double AIdAPI, const QString& ARecurso, const QString& resposta, const QString& envio);
    struct BuscaIdRavex;
    bool buscaIdRavex(double AIdAPI, const QString& ARecurso, const BuscaIdRavex& b);
    // The Trafegus look-ups of the vehicle and the driver.
    struct BuscaTrafegus;
    bool buscaTrafegus(double AIdAPI, const QString& ARecurso, const BuscaTrafegus& b);
    // The Trafegus updates of a registered vehicle, driver or assistant.
    struct AtualizacaoTrafegus;
    bool atualizaTrafegus(double AIdAPI, const QString& ARecurso, const AtualizacaoTrafegus& a);
    // The reply of a failed call, or why none came (a refused redirect, a time-out).
    QString motivoFalha() const;
    // A Ravex call that failed and ends with false, where no handler sees it: its red line
    // (the reply, or why none came) and its row awaiting resolution.
    void falhaRavexSemHandler(double AIdAPI, const QString& ARecurso, const QString& identificador,
                              const QString& mensagem, const QString& fim, const QString& envio);
    bool cancelaRotaOuPedido(double AIdAPI, const QString& ARecurso, bool rota);
    void tratarFalhaHandler(const std::exception& e, bool textoStatus, bool sem404, const QString& recursoLog);

    net::HttpAuth autenticador_;
};

extern TF_IntegracaoMonitoramentoViagens* F_IntegracaoMonitoramentoViagens;


} // namespace talvo::integrations
