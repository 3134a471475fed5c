#pragma once
// The MDF-e operations of the native window without its widgets: the send straight to the
// authority and the resolve by query, the status writers of the manifest, the closing,
// cancellation and driver events, the observation check, the preview, mail and export
// checks. The manager window's MDF-e page runs the same rules; each window hands the core
// its kit, log, message boxes and the few widgets' states it needs.

#include "edoc/U_ControleTipoDocumento.h"
#include "edoc/U_eDocManager.h"
#include "edoc/U_eDocTipos.h"
#include "edoc/native/U_eDoc_Nativo_NFeRetorno.h"
#include "platform/fiscalkit/Components.h"

#include <QColor>
#include <QDateTime>
#include <QString>
#include <QStringList>
#include <QVariant>

#include <functional>
#include <memory>
#include <vector>

namespace talvo::db {
class Database;
class Query;
}

namespace talvo::edoc::nativo {

// One row of the selected manifests (Q_MDFeSelecionado).
struct MDFeSelecionado {
    int id_mdfe = 0;
    QString numero_mdfe;
    int sequencial_romaneio = 0;
    QString chave_acesso;
    QString situacao_mdfe;
    int forma_emissao = 1;
    int codigo_empresa = 0;
    QString arquivo_mdfe;
};

std::vector<MDFeSelecionado> mdfesDaSelecao(db::Query* selecao);

// The cancellation, observation and XML-export checks' warning for the chosen manifests,
// the same in both windows; empty when the selection may go on.
QString recusaCancelamentoMDFe(const std::vector<MDFeSelecionado>& selecao);
QString recusaObservacaoMDFe(const std::vector<MDFeSelecionado>& selecao);
QString recusaExportaXMLMDFe(const std::vector<MDFeSelecionado>& selecao);

// The numbers of the chosen manifests `fora` names, joined by commas.
QString numerosForaMDFe(const std::vector<MDFeSelecionado>& selecao, const std::function<bool(const MDFeSelecionado&)>& fora);

// The send's preamble in both windows. The refusal of the first chosen manifest whose load
// still has notes not authorised, cancelled or in contingency (empty when none; the number
// alone in `numero`).
QString recusaNotasPendentesMDFe(db::Database* banco, const std::vector<MDFeSelecionado>& selecao, QString* numero = nullptr);
// The warnings of a send ("E") or resolve ("R") of the manifests under key 1, in order: none
// chosen, one in another situation, a contingency send without its motive. Empty: it may go on.
QStringList recusasSelecaoMDFe(db::Database* banco, bool vazia, const QString& operacao, bool contingenciaSemMotivo);
// Q_EncerramentoMDFe and Q_CancelamentoMDFe of one manifest (:ID_MDFE): the event's time
// stamp, protocol and places; with `comFuso`, the company state's time zone the authority's
// own event carries (the native window signs the events itself).
QStringList sqlEncerramentoMDFe(bool comFuso);
QStringList sqlCancelamentoMDFe(bool comFuso);
// Q_DadosCondutorMDFe: the employee :CODIGO's entity, CPF and name.
QStringList sqlDadosCondutorMDFe();

// What the MDF-e event routines of both windows share: the window's log, boxes and
// buttons, the transaction they open on the session, the closing's run and the checks
// before an event.
class EventosMDFe {
public:
    std::function<void(const QString& texto, const QColor& cor)> exibirLog;
    std::function<void(const QString& texto)> aviso;
    std::function<void(const QString& texto)> erro;
    std::function<bool(const QString& pergunta)> confirmar;
    std::function<void()> limparLog;
    // habilitaBotoes (habilitar, False) of the window.
    std::function<void(bool habilitar)> habilitarBotoes;

protected:
    // Without a database, the session's.
    explicit EventosMDFe(db::Database* banco) : db_(banco) {}
    db::Database* sessao() const;
    void log(const QString& texto, const QColor& cor = QColor(0, 0, 0));
    // Shows a check's warning; true when there is none.
    bool passaVerificacao(const QString& recusa);
    // Only the transaction this operation opened is committed or undone.
    void iniciarTransacao();
    void confirmarTransacao();
    void desfazerTransacao();
    // The closing's run: the question, the buttons off for the run and on again after it
    // (also after a refused question with `reabilitaAoRecusar`), the log cleared, `gerenciar`;
    // an error marks the selection again and is logged in red after an empty line.
    void encerrarSelecao(bool reabilitaAoRecusar, const std::function<void()>& gerenciar,
                         const std::function<void()>& reselecionar);
    // The manifest read for an event is there and authorised; else the warning for the
    // action ("cancelar", "encerrar").
    bool autorizadaPara(const db::Query& q, const QString& acao);
    // An event inside the operation's own transaction, after the log line `configurando`:
    // on an error the box `falha` with the hint to the log (when `falha` is not empty), the
    // transaction undone and the error passed on as the manager's.
    void emTransacao(const QString& configurando, const QString& falha, const std::function<void()>& corpo);
    // A new driver only for an authorised manifest: else the warning, the log cleared, false.
    bool condutorPermitido(const MDFeSelecionado& m);
    // The driver's inclusion event of one manifest in its own transaction (emTransacao).
    void incluirCondutor(const std::function<void()>& corpo);

    db::Database* db_;

private:
    bool transacaoPropria_ = false;
};

// "MDFe" + ddmmyyyyhhmmss + ".pdf": the merged preview's name.
QString nomeArquivoMescladoMDFe(const QDateTime& quando);

// The form of the MDF-e mode list's position: 1 is contingency, any other normal.
TFormaEmissao modoAtualMDFe(int posicaoLista);
// The mode word the result converter takes for that position ("CONTINGENCIA" for 1, else "Normal").
QString modoConversaoMDFe(int posicaoLista);

// The status writers of TALVO_FIS.MDFE; each commits in its own block.
class BancoMDFeNativo {
public:
    explicit BancoMDFeNativo(db::Database* banco = nullptr);
    void setarMDFeProcessamento(double idMdfe);
    // Keeps the contingency date and reason for form 2; other forms clear them.
    void setarFormaEmissaoMDFe(TMDFe& mdfe, int forma, const QString& justificativa);
    void setarMDFeAutorizada(const TRetornoManager& resultado);
    void setarSituacaoMDFeDenegado(double idMdfe);
    void setarSituacaoMDFeCancelado(double idMdfe, const QString& chaveAcesso, const QStringList& xmlCancelamento,
                                    const QString& dataCancelamento);
    void setarSituacaoMDFeDigitacao(double idMdfe);
    void gravarXmlMDFe(int idMdfe, const QStringList& lista);
    void setarMDFeEncerrada(const TRetornoManager& resultado);
    // The cancellation's columns; no commit of its own.
    void registrarCancelamentoMDFe(double idMdfe, const QString& protocolo, const QString& justificativa,
                                   const QString& dataCancelamento);
    void gravarCondutorMDFe(double idMdfe, double idEntidade, const QString& nome, const QString& cpf);
    double proximoLoteMDFe();

private:
    db::Database* banco_;
};

class MDFeNativo : public EventosMDFe {
public:
    MDFeNativo(fiscalkit::KitMDFe& kit, db::Database* banco = nullptr);

    // ---- what the window hands over (and the log, boxes and buttons of EventosMDFe)
    // Position of the mode list (comboModo).
    std::function<int()> posicaoModo;
    std::function<QString()> motivoContingencia;
    std::function<void(const QString& resposta)> validaException;
    // The manifest's TX2 lines for the batch (the builder of U_eDoc_Nativo_MDFeTX2).
    std::function<void(TMDFe& mdfe, double lote)> montarTX2MDFe;
    // The manifest numbers the grid shows, in its order, groups expanded.
    std::function<QStringList()> ordemGrade;
    // The active list and the selection, for the refresh of the marks.
    std::function<db::Query*()> listaAtiva;
    // The selection read again (selecionarMDFe), for the e-mail after authorisation.
    std::function<std::vector<MDFeSelecionado>()> selecionarMDFe;
    // The user's temporary folder, ending in "/".
    std::function<QString()> pastaTemporaria;
    // habilitaBotoes (True, False) of the window.
    std::function<void()> habilitaBotoes;
    // "Atualiza": the button, the service status, the server clock, the refresh timer.
    std::function<bool()> botaoStatusHabilitado;
    std::function<void(bool)> habilitarBotaoStatus;
    std::function<void()> statusServicoMDFe;
    std::function<QDateTime()> dataServidor;
    std::function<void()> iniciarTimerStatus;

    // ---- send and resolve
    // The first selected manifest whose load still has notes not authorised, cancelled or in
    // contingency; empty when none.
    QString manifestoComNotasPendentes(const std::vector<MDFeSelecionado>& selecao);
    void enviarMDFeFacade(const std::vector<MDFeSelecionado>& selecao);
    bool validarSelecaoMDFe(const std::vector<MDFeSelecionado>& selecao, const QString& operacao);
    TRetornoManager transmitirMDFe(const std::vector<MDFeSelecionado>& selecao);
    void aplicarSituacaoMDFe(const TRetornoManager& resultado, bool permiteDigitacao);
    void registrarRetornoMDFe(const TRetornoManager& resultado);
    TRetornoManager consultarSituacaoMDFe(const QString& chave, double idMdfe);
    void resolverMDFe(const std::vector<MDFeSelecionado>& selecao);
    TRetornoManager resolverDocumentoMDFe(int idMdfe, const QString& chave);
    void atualizarSelecaoMDFe(const std::vector<MDFeSelecionado>& selecao);
    void atualizarStatusMDFe();

    // ---- closing, cancellation, driver and observations
    // The cancellation dialog, shown with an empty justification: true when the user
    // confirmed, with the typed justification.
    std::function<bool(QString& justificativa)> dialogoCancelamento;
    // The drivers' search window over that statement: the chosen code, null when cancelled.
    std::function<QVariant(const QString& sql)> pesquisarCondutor;
    // The window's document-manager client.
    std::function<ManagerEdoc&()> manager;

    void encerrarFacade();
    void gerenciaEncerramentoMDFe(const std::vector<MDFeSelecionado>& selecao);
    void enviarEncerramentoMDFe(double idMdfe);
    bool verificaSelecaoCancelamentoMDFe(const std::vector<MDFeSelecionado>& selecao);
    void gerenciaCancelamentoMDFe(const std::vector<MDFeSelecionado>& selecao);
    void enviarCancelamentoMDFe(double idMdfe, const QString& justificativa);
    QString validaRetornoCancelamentoMDFe(const QString& p_numero_protocolo, const QString& p_codigo_retorno_sefaz,
                                          const QString& p_mensagem_cancelamento, const QString& p_justificativa_cancelamento,
                                          double id_mdfe, const QString& pDataCancelamento);
    static QString sqlPesquisaCondutor();
    void inserirCondutorMDFe();
    bool verificaSelecaoObservacaoMDFe(const std::vector<MDFeSelecionado>& selecao);

    // ---- preview: the merge of the PDFs (MesclaPDF: the merged file's path), its opening, the clock
    std::function<QString(const QStringList& arquivos, const QString& nome)> mesclarPDF;
    std::function<bool(const QString& arquivo)> abrirArquivo;
    std::function<QDateTime()> agora;
    void previewMDFe();

    // ---- mail and export (false: refused after the warning)
    bool verificaSelecaoReenviarEmailMDFe(const std::vector<MDFeSelecionado>& selecao, bool pEnviandoAposAutorizacao);
    void gerenciaReenvioEmailsMDFe(const std::vector<MDFeSelecionado>& selecao, bool pEnviandoAposAutorizacao);
    void enviarEmailMDFe(const QString& chave, int idMdfe, bool registrar, const QStringList& xml, int codigoEmpresa,
                         const QString& numero);
    bool verificaSelecaoExportaXMLMDFe(const std::vector<MDFeSelecionado>& selecao);

    BancoMDFeNativo banco;
    RetornoNFeNativo conversor;

private:
    fiscalkit::KitMDFe& kit_;
};

} // namespace talvo::edoc::nativo

namespace talvo::edoc {
class TF_eDoc_Nativo;
}

namespace talvo::edoc::nativo {
// The core over the window's kit, log and widgets.
std::unique_ptr<MDFeNativo> nucleoMDFe(TF_eDoc_Nativo& janela);
// Fills the MDF-e entry of the native window's families.
void registrarMDFeNativa();
// The MDF-e tab's own buttons: "Encerra", "Inserir Condutor" and "Observações".
void encerrarMDFe(TF_eDoc_Nativo& janela);
void inserirCondutorMDFe(TF_eDoc_Nativo& janela);
void observacoesMDFe(TF_eDoc_Nativo& janela);
// The MDF-e tab's preview (the DAMDFE of the shown manifests merged into one PDF).
void previewMDFe(TF_eDoc_Nativo& janela);
} // namespace talvo::edoc::nativo
