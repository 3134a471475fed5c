#pragma once
// Small services of the manager-mode window that need no widget: the emission mode at the
// document manager (NF-e, NFC-e, CT-e), the status reply parse, the certificate's days of
// validity, the authority's paralysis replies, the billing-date check and the validity of
// a technical note. The window shows what they return; only the mode list's disabled
// item touches a widget.

#include "edoc/U_eDocManager.h"
#include "integrations/trip_monitoring/IMonitoramentoViagem.h"

#include <QDate>
#include <QDateTime>
#include <QList>
#include <QPair>
#include <QString>
#include <QVariant>

#include <functional>
#include <memory>

class QColor;
class QObject;
class QComboBox;

namespace talvo::db {
class Database;
}

namespace talvo::edoc {

// A status or configuration reply, parsed (ValidarStatusNFeParametros).
// Modo: 0 normal, 1 FS-DA, 2 DPEC, 3 SCAN, 4 SVC-AN or EPEC, 5 SVC-RS.
struct TStatusNFCe {
    QString Ambiente;
    QString SitScan;
    QString SitSefaz;
    int Modo = 0;
};

// Which database session a point-of-sale operation runs on.
enum class TTipoConexao { tcBDE, tcDBE };

// An unknown mode text leaves `anterior.Modo` as it was.
TStatusNFCe ValidarStatusNFeParametros(const QString& retorno, const TStatusNFCe& anterior = {});

// True when the reply reports the authority's service paralysed (108 momentarily, 109
// without forecast); `log` receives the red line of the window's log.
bool verificaParalisacaoSefaz(const QString& retorno, const std::function<void(const QString&)>& log);

// The manager's NFC-e mode for a point-of-sale emission type ("9" -> "10" ...).
QString modoManagerNFCe(const QString& modo);

// What a mode switch ends in: the information text, or the error text of the error box.
struct ResultadoModo {
    bool ok = false;
    QString mensagem;
};

// The failure panel's text when the reply says the certificate expired ("Atenção! " and the
// 43 characters from "CERTIFICADO VENCIDO EM"); empty otherwise.
QString textoCertificadoVencido(const QString& retorno);
// nfe/status: empty when the certificate expired (`vencido` receives the panel's text);
// else the reply after the manager's error check.
QString ConsultarStatusNFeParametros(ManagerEdoc& manager, const std::function<void(const QString&)>& vencido);

bool verificarManagerAtivoNFCe(ManagerEdoc& manager);
QString ConsultaFormaEmissaoNFCE(ManagerEdoc& manager);
QString ConsultaFormaEmissaoNFE(ManagerEdoc& manager);
// Neither switch raises; a reply that reports an error ends in the error box as well.
ResultadoModo SetarModoManagerNFCe(ManagerEdoc& manager, const QString& modo);
ResultadoModo AlterarModoNFeParametros(ManagerEdoc& manager, const QString& modo);

// The CT-e mode (retornaModoCTe): "CONTINGENCIA" with the environment it read, or "NORMAL".
struct ModoCTe {
    QString modo;
    QString ambiente; // "Homologação" or "Produção"; empty in normal mode
};
ModoCTe retornaModoCTe(ManagerEdoc& manager);

// Columns of Q_Parametros the certificate check reads.
struct ParametrosCertificado {
    QVariant qtd_dias_notificacao; // Null: 50
    QString edoc_grupo;
    QString cnpj;
    QString cidade;
};

// What the certificate panel shows (VerificaVencimentoCertificado).
struct AvisoCertificado {
    QString info;           // lblInfoCertificado
    QString data;           // lblInfoDataCertificado
    bool dataVermelha = false;
    QString erro;           // text of the error box; the window keeps opening
    QString falhaComunicacao; // the manager could not be reached: for the communication panel
};

// The request path of the check; group, tax number and city are URL-encoded.
QString caminhoVencimentoCertificado(const QString& tipo, const ParametrosCertificado& p);
// The warning for `dias` whole days left; empty at or above the limit.
QString avisoDiasCertificado(int dias, int limite);
// `hoje` is the server's date. Never raises.
AvisoCertificado VerificaVencimentoCertificado(ManagerEdoc& manager, const QString& tipo,
                                               const ParametrosCertificado& p, const QDate& hoje);

// Billing-date check (validaDataFaturamento) on the control row's situation (invalid
// QVariant: no row). Empty when the note may go; else the error box's text.
QString mensagemDataFaturamento(const QVariant& situacao, const QString& dataFaturamento,
                                const QString& dataSaida);
// The same, reading TALVO_FIS.CONTROLE_DATA_FATURAMENTO on the host's session.
QString validaDataFaturamento(const QString& dataFaturamento, const QString& dataSaida, double codigoEmpresa);

// A technical note is in force when its start lies after 01/01/2021 and not after the
// server's date.
bool notaTecnicaVigente(const QDate& vigencia, const QDate& dataServidor);

// The session of a point-of-sale operation: the host's, or the point-of-sale connection
// its caller handed over (raises when none was).
db::Database& conexaoPDV(TTipoConexao tipo, db::Database* pdv);

// Every active terminal of the company takes the emission type; the contingency date is
// cleared when `dataContingencia` is not valid.
void AtualizarTipoEmissaoPDVs(const QString& tipoEmissao, TTipoConexao tipoConexao, double codigoEmpresa,
                              const QString& motivoContingencia, const QDateTime& dataContingencia,
                              db::Database* pdv = nullptr);
// One log row for every active on-line terminal of the company.
void InserirLogTipoEmissao(double sequencialPDV, double tipoEmissao, double idUsuario, double codigoEmpresa,
                           const QString& motivo, const QString& usuario, const QString& contingenciaForma,
                           TTipoConexao tipoConexao, db::Database* pdv = nullptr);

// When an outgoing note's invoicing is undone, the retained ICMS-ST units it used go back
// to the other notes' control rows. Inside the caller's transaction it commits nothing.
void liberaICMSSTRetido(const QString& sequencialNotaSaida, db::Database* banco = nullptr);

// Marks item `indice` of the mode list disabled (greyed, " (Desabilitado)" once, the list's
// "tag" -1 when it was selected); nothing when FS-DA is allowed or `aplicar` is false.
void desabilitaItemModo(QComboBox* lista, int indice, bool aplicar, bool permiteFSDA);

// NumeroAutomatico of the manager's configuration for "NFCE", "NFE", "MDFE" or "CTE";
// empty, without a request, for any other kind.
QString consultaNumeroAutomatico(ManagerEdoc& manager, const QString& tipo);
// Tells the manager whether the DANFE prints the taxable unit ("1") or not.
void configuraImpressaoUnidadeTributada(ManagerEdoc& manager, bool unidadeDiferente, const QString& nomeParametros);

// The retained ICMS-ST control rows of an outgoing note go; the undo of the invoicing commits.
void excluiControleICMSSTRetido(double sequencialNotaSaida, db::Database* banco = nullptr);
// The coupon is marked not transmitted ('B') and committed on the point-of-sale connection.
void marcaCupomNaoTransmitido(double idCupom, TTipoConexao tipoConexao, db::Database* pdv = nullptr);
// One row of TALVO.LOG_TALVO, committed on its own; a failure of the insert is ignored.
void Registra_Log_Retorno(const QString& form, const QString& action, const QString& obs, db::Database* banco = nullptr);

// A cattle-purchase order has ICMS collection guides, when its company informs them.
bool existeGuiaRecolhimento(double idOrdemCompraGado, double codigoEmpresa, db::Database* banco = nullptr);
// The company of a coupon (point-of-sale session) and of a fiscal note; 0 when none.
double empresaCupom(double idCupom, TTipoConexao tipoConexao, db::Database* pdv = nullptr);
double empresaNotaFiscal(double idNota, db::Database* banco = nullptr);

// FORMATO of an export file layout; empty when there is none.
QString retornaFormatoLayoutExportacao(double idLayout, db::Database* banco = nullptr);

// Technical-note validity (TALVO_PDV.DATAVIGENCIANOTATECNICA): the date a note is in force
// from for a model and environment letter; invalid when the note is not registered.
QDate consultaDataVigenciaNotaTecnica(const QString& nota, const QString& modelo, const QString& ambiente,
                                      double versao, double codigoEmpresa, db::Database* banco = nullptr);
// The same on the point-of-sale session.
QDate dataVigenciaNotaTecnicaPDV(const QString& nota, const QString& modelo, const QString& ambiente, double versao,
                                 double codigoEmpresa, TTipoConexao tipoConexao, db::Database* pdv = nullptr);
// For an MDF-e: its company and model ("58" when empty), the environment caption's first
// letter ("P" when empty); 01/01/2021 when the MDF-e does not exist.
QDate dataVigenciaNotaTecnica(const QString& nota, double versao, double idMdfe, const QString& ambienteCaption,
                              db::Database* banco = nullptr);
// Whether a technical note is in force for an MDF-e (its start read as above, against the
// server's date); notaTecnica2021001Vigente asks for "2021.001", version 1.01.
bool notaTecnicaVigente(const QString& nota, double versao, double idMdfe, const QString& ambienteCaption,
                        db::Database* banco = nullptr);
bool notaTecnica2021001Vigente(double idMdfe, const QString& ambienteCaption, db::Database* banco = nullptr);
// Model code of the NF-e's EFD document model; "55" when it has none.
QString modeloDocumentoNFe(int idNota, db::Database* banco = nullptr);
// Intermediary CNPJ and profile id of the NF-e's invoicing category; empty when none.
QString retornaCNPJIntermediadorNFe(int idNota, db::Database* banco = nullptr);
QString retornaPerfilNFe(int idNota, db::Database* banco = nullptr);

// The trip-monitoring window as the hand-over drives it (its module's interface).
using MonitoramentoViagem = integrations::IMonitoramentoViagem;
// Set by the trip-monitoring unit; without it nothing is handed over.
extern std::function<std::unique_ptr<MonitoramentoViagem>()> criarMonitoramentoViagem;

// Hands the dispatched romaneios under key 14 of TALVO.CLAUSULA_IN (the master one of a
// transshipment) to trip monitoring, one window each, when none of their notes is still in
// emission and they were not handed over yet. A failure is logged and the next one goes.
void enviarMonitoramentoViagem(double codigoEmpresa, const std::function<std::unique_ptr<MonitoramentoViagem>()>& criarJanela,
                               const std::function<void(const QString&, const QColor&)>& log,
                               db::Database* banco = nullptr);

// The words of a coupon's status letter (TALVO_PDV.DESCRICAO_SITUACAO); on an error the
// warning is shown and `descricao` keeps its value.
void descricaoSituacaoPDV(const QString& situacao, QString& descricao, TTipoConexao tipoConexao,
                          db::Database* pdv = nullptr);

// The cattle purchase has slaughter batches in a closed SIGSIF apuration of their
// slaughter day (closed and not reopened): its settlement can no longer change.
bool apuracaoSigSifFechada(qint32 idOrdemCompraGado, db::Database* banco = nullptr);

// The document-template printer as the commitment term uses it: the template printed
// straight away, its input parameters by name.
class ImpressaoDocumento {
public:
    virtual ~ImpressaoDocumento() = default;
    virtual void ImprimeDocumentoSemTela(double idDocumento, const QList<QPair<QString, QString>>& parametros) = 0;
};
// The distinct romaneios of the notes under key 1, one a line (CR LF between two).
QString romaneiosTermoCompromisso(db::Database* banco = nullptr);
// The commitment term of the romaneios of the notes under key 1 through template
// `idDocumento` (Null: the warning, and false); nothing is printed without romaneios.
bool imprimirTermoCompromisso(const QVariant& idDocumento, const std::function<std::unique_ptr<ImpressaoDocumento>()>& criar,
                              db::Database* banco = nullptr);

// The station's temporary folder with its trailing separator (260 characters at most);
// empty when there is none.
QString GetNomeDiretorioTemp();

} // namespace talvo::edoc
