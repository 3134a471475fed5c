#pragma once
// The MDF-e page's road through the document manager without widgets: the checks of a
// selection, the batch send and its reply lines, the resolve, the applying of each
// manifest's result to TALVO_FIS.MDFE, the consult, discard and cancellation XML, and the
// readers of the status and result lines. The window hands it the chosen manifests, the
// page's emission form, its log and boxes; the status writers are the native window's.

#include "edoc/U_eDocManager.h"
#include "edoc/U_eDocTipos.h"
#include "edoc/native/U_eDoc_Nativo_MDFe.h"

#include <QColor>
#include <QPair>
#include <QString>
#include <QStringList>

#include <functional>
#include <vector>

namespace talvo::db {
class Database;
}

namespace talvo::edoc {

using MDFeSelecionado = nativo::MDFeSelecionado;

// The page's emission form from the mode combo's item: 1 is contingency (2,
// "CONTINGENCIA"), anything else normal (1, "NORMAL").
TFormaEmissao formaEmissaoMDFe(int item);

// What an MDF-e service-status reply says (lerStatusServicoMDFe): the environment caption,
// the combo's item (0 only for the exact word "Normal") and the authority's status.
struct StatusServicoMDFe {
    QString ambiente;
    QString modo;
    int itemModo = 1;
    QString sefaz;
};
StatusServicoMDFe lerStatusServicoMDFe(const QString& retorno);

// The result line of a manifest and its colour (exibirResultadoMDFe).
QPair<QString, QColor> linhaResultadoMDFe(const TRetornoManager& r);

// The access key a line of the send's reply names: before the first delimiter when the line
// holds "999" or "CONTINGÊNCIA" (any case), else between the first and the second.
QString chaveLinhaEnvioMDFe(const QString& linha, const QString& delimitador);

// A consult line of the send (its fields as that request names them, without cstat) in the
// layout of the consult by key, so one reader serves both.
QString linhaEnvioComoConsulta(const QString& linha, const QString& delimitador);

// The cancellation XML of its consult reply: the first 9 characters dropped, cut after
// "</procCancMDFe>", or after "</procEventoMDFe>" when the reply is an event's.
QString extrairXmlCancelamentoMDFe(const QString& retorno);

// The request paths of the consults.
QString caminhoConsultaMDFe(const QString& chave);
QString caminhoConsultaEnvioMDFe(const QString& chave);

class FluxoMDFe {
public:
    explicit FluxoMDFe(ManagerEdoc& manager, db::Database* banco = nullptr);

    // ---- what the window hands over
    std::function<void(const QString& texto, const QColor& cor)> exibirLog;
    std::function<void(const QString& texto)> avisar;
    std::function<void()> limparLog;
    // The page's service-status query (it keeps its own three-minute gate).
    std::function<void()> consultarStatusServico;
    // Re-ticks the handled manifests in the list.
    std::function<void(const std::vector<MDFeSelecionado>&)> reselecionar;
    // The manifest's TX2 (fills MDFe and chave_acesso, stores ARQUIVO_TX2).
    std::function<void(TMDFe& mdfe, double idLote)> gerarTX2MDFe;
    // NUMERO_MDFE of the list's current row (the resolve's audit row names it).
    std::function<QString()> numeroMDFeAtual;
    // The manager connection with the company's own tax number again.
    std::function<void()> reconfigurarManager;
    TFormaEmissao forma;           // the page's emission form
    QString motivoContingencia;    // the motive combo's text

    // ---- send and resolve
    // The first chosen manifest whose load list still has notes not settled; empty when none.
    QString mdfeComNotasPendentes(const std::vector<MDFeSelecionado>& selecao);
    void enviarMDFe(const std::vector<MDFeSelecionado>& selecao);
    bool validarSelecaoMDFe(const std::vector<MDFeSelecionado>& selecao, const QString& operacao);
    TRetornoManager montarEnviarLoteMDFe(const std::vector<MDFeSelecionado>& selecao);
    double gerarMDFeNumeroLote();
    void setarFormaEmissaoMDFe(TMDFe& mdfe, qint16 forma, const QString& motivo);
    void resolverMDFe(const std::vector<MDFeSelecionado>& selecao);
    TRetornoManager resolverMDFeDocumento(int idMdfe, const QString& chave);
    // lerRetornoDocumento of the MDF-e page: the line read (or, with reconsultar, the key
    // consulted again), then the contingency registration rule.
    TRetornoManager lerRetornoDocumento(double id, const QString& chave, const QString& linha,
                                        const QString& formaDescricao, bool reconsultar);

    // ---- status application
    void aplicarRetornoMDFe(TRetornoManager r, bool descartar);
    void setarXMLMDFe(const TRetornoManager& r);
    void exibirResultadoMDFe(const TRetornoManager& r);
    void setarSituacaoMDFeProcessamento(double idMdfe);
    void setarSituacaoMDFeAutorizado(const TRetornoManager& r);
    void setarSituacaoMDFeCancelado(double idMdfe, const QString& chave);
    void setarSituacaoMDFeDenegado(double idMdfe);
    void setarSituacaoMDFeDigitacao(double idMdfe);
    void setarSituacaoMDFeEncerrado(const TRetornoManager& r);
    TRetornoManager consultarMDFe(const QString& chave, double idMdfe);
    QString recuperarXMLCancelamentoMDFe(const QString& chave);
    void descartarMDFe(const QString& chave);
    QString descricaoSituacao(const QString& situacao);

    nativo::BancoMDFeNativo banco;

private:
    void log(const QString& texto, const QColor& cor = QColor(0, 0, 0));
    void aviso(const QString& texto);
    ManagerEdoc& manager_;
    db::Database* db_;
};

} // namespace talvo::edoc
