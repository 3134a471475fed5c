#pragma once
// The CT-e road of the manager-mode window without its widgets: the checks of a selection,
// the send in its two layouts (a batch, or one request per CT-e), the applying of each
// CT-e's result to TALVO_FIS.CTE, the resolve and discard, the result lines, the status
// and mode replies of the CT-e service, and the record steps of a CT-e cancellation. The
// window hands it the selection, the mode combo's form and a log; the database steps go
// through BancoCTe.

#include "edoc/U_eDocEnvio.h"
#include "edoc/U_eDocManager.h"
#include "edoc/U_eDocTipos.h"

#include <QColor>
#include <QString>
#include <QStringList>

#include <functional>
#include <vector>

namespace talvo::db {
class Database;
class Query;
}

namespace talvo::edoc {

// One row of Q_CTeSelecionado as the workflow reads it.
struct CTeSelecionado {
    double id_cte = 0;
    QString numero_documento;
    QString serie;
    QString situacao;
    QString chave_acesso;
    int forma_emissao = 0;
};

// The database steps of the CT-e workflow.
class BancoCTe {
public:
    virtual ~BancoCTe() = default;
    virtual void setarSituacaoCTeProcessamento(double idCte) = 0;
    virtual void setarFormaEmissaoCTe(double idCte, int forma, const QString& justificativa) = 0;
    virtual void gravarXmlCTe(double idCte, const QString& xml) = 0;
    virtual void setarSituacaoCTeAutorizada(const TRetornoManager& r) = 0;
    virtual void setarSituacaoCTeDenegado(double idCte) = 0;
    virtual void setarSituacaoCTeDigitacao(double idCte) = 0;
    // The cancellation as the manager recorded it; cancelarNoPacote runs the package's
    // cancellation after it (a cancellation found by a consult).
    virtual void setarSituacaoCTeCancelado(double idCte, const QString& xml, const QString& data, bool cancelarNoPacote) = 0;
    // The accepted cancellation event: protocol, justification, user, status C.
    virtual void registrarCancelamentoCTe(double idCte, const QString& protocolo, const QString& justificativa) = 0;
    // The package's cancellation of the CT-e's records (date as text), and the stored
    // justification a blank one of the window falls back to.
    virtual void cancelarCTeBanco(double idCte, const QString& data) = 0;
    virtual QString justificativaCancelamentoCTe(double idCte) = 0;
    virtual bool cteComTituloRecebido(double idCte) = 0;
    virtual qint64 proximoLote() = 0;
    virtual QString descricaoSituacao(const QString& situacao) = 0;
    // Numbers of the selected CT-e (key 1) outside the status the operation needs, or open.
    virtual QStringList ctesForaDaSituacao(const QString& operacao) = 0;
    // Whether the current load list was invoiced with trip CT-e, and the status and number of
    // the note of a CT-e of such a trip (empty when it has none).
    virtual bool romaneioFaturadoComCTe() = 0;
    virtual QPair<QString, QString> notaDoCTe(double idCte) = 0;
};

// The database behind the window's connection.
class BancoCTeOracle : public BancoCTe {
public:
    explicit BancoCTeOracle(db::Database* banco = nullptr);
    void setarSituacaoCTeProcessamento(double idCte) override;
    void setarFormaEmissaoCTe(double idCte, int forma, const QString& justificativa) override;
    void gravarXmlCTe(double idCte, const QString& xml) override;
    void setarSituacaoCTeAutorizada(const TRetornoManager& r) override;
    void setarSituacaoCTeDenegado(double idCte) override;
    void setarSituacaoCTeDigitacao(double idCte) override;
    void setarSituacaoCTeCancelado(double idCte, const QString& xml, const QString& data, bool cancelarNoPacote) override;
    void registrarCancelamentoCTe(double idCte, const QString& protocolo, const QString& justificativa) override;
    void cancelarCTeBanco(double idCte, const QString& data) override;
    QString justificativaCancelamentoCTe(double idCte) override;
    bool cteComTituloRecebido(double idCte) override;
    qint64 proximoLote() override;
    QString descricaoSituacao(const QString& situacao) override;
    QStringList ctesForaDaSituacao(const QString& operacao) override;
    bool romaneioFaturadoComCTe() override;
    QPair<QString, QString> notaDoCTe(double idCte) override;
    // The load list Q_VerificaFat_NFe_CTe looks at.
    double sequencialRomaneio = 0;

private:
    db::Database* banco_;
};

// The emission form of the CT-e tabs' mode combo item.
TFormaEmissao formaEmissaoCTe(int item);

// A CT-e service-status reply (validarStatusCTe): the mode word compared exactly.
StatusServico lerStatusServicoCTe(const QString& retorno);

// The mode combo item of a manager's mode value at show time (-1: unchanged).
int itemModoAtual(const QString& valor);

// The CT-e of a chosen set (Q_CTeSelecionado's columns) in its order; none when it is closed.
std::vector<CTeSelecionado> ctesDaSelecao(db::Query* selecao);

// The CT-e configuration the manager keeps (cte/modo?getconfig): contingency when its
// operation mode is FSDA, and then the environment its AMBIENTE= names.
struct ModoCTeManager {
    bool contingencia = false;
    QString ambiente;
};
ModoCTeManager lerModoCTe(const QString& retorno);

// The value of the last ModoOperacao= line of a mode reply; empty when none.
QString modoOperacaoDe(const QString& retorno);

// The result line of a CT-e and its colour (exibirRetornoCTe).
QPair<QString, QColor> linhaRetornoCTe(const TRetornoManager& r);

// A cancellation reply: protocol, cStat, message.
struct RetornoCancelamentoCTe {
    QString protocolo;
    QString cstat;
    QString mensagem;
};
RetornoCancelamentoCTe lerRetornoCancelamentoCTe(const QString& retorno, const QString& delimitador);

class FluxoCTe {
public:
    FluxoCTe(ManagerEdoc& manager, BancoCTe& banco);

    std::function<void(const QString& texto, const QColor& cor)> exibirLog;
    std::function<void(const Aviso&)> avisar;
    std::function<void()> limparLog;
    TFormaEmissao forma;           // the mode combo's current form
    QString motivoContingencia;    // the reason combo's text
    QString versaoLayout;          // versao_cte_modal as stored
    AbaEdoc aba = AbaEdoc::CTe;
    // The data checks of one CT-e (they log their own lines); unset: it passes.
    std::function<bool(const QString& numero, double idCte)> validarTagsCTe;
    // The TX2 text of one CT-e, stored on it.
    std::function<QStringList(double idCte)> gerarTX2CTe;
    // Numbers of the rows of the active grid view in display order, groups expanded.
    std::function<QStringList()> numerosNaOrdemDaGrade;
    // Reopens the selection (the batch consult reads it again).
    std::function<std::vector<CTeSelecionado>()> reabrirSelecao;
    // The status consult before a send or resolve, and the insurance step after it.
    std::function<void()> consultarStatusServico;
    std::function<void(const std::vector<CTeSelecionado>&)> averbarCTeEnviados;
    std::function<void(const std::vector<CTeSelecionado>&)> remarcarSelecao;

    bool validarOperacaoCTe(const std::vector<CTeSelecionado>& selecao, const QString& operacao);
    // The whole send step: checks, send, insurance; failures re-mark and go to the log.
    void transmitirCTe(const std::vector<CTeSelecionado>& selecao);
    TRetornoManager enviarCTe(const std::vector<CTeSelecionado>& selecao);
    TRetornoManager consultarCTe(const QString& chave, double idCte);
    TRetornoManager interpretarRetornoEnvio(double idCte, const QString& chave, bool resolver, const QString& modo,
                                            const QString& retorno);
    void aplicarRetornoCTe(const TRetornoManager& r, bool resolver);
    void gravarXmlCTe(const TRetornoManager& r);
    void exibirRetornoCTe(const TRetornoManager& r);
    // The whole resolve step (Normal mode only).
    void resolverCTeSelecionados(const std::vector<CTeSelecionado>& selecao);
    TRetornoManager resolverCTe(double idCte, const QString& chave);
    void descartarCTe(const QString& chave);
    // The cancellation record steps.
    QString xmlCancelamentoCTe(const QString& chave);
    void setarSituacaoCTeCancelado(const QString& chave, const QString& tipo, double idCte);
    // Records an accepted cancellation and hands back its cStat; any other cStat is raised.
    QString validaRetornoCancelamentoCTe(const QString& retorno, double idCte, const QString& justificativa,
                                         QString& mensagem);
    // Status and mode replies of the CT-e service.
    StatusServico statusServicoCTe();
    // The mode change; its information text for the user.
    QString alterarModoCTe(const QString& texto);

private:
    void log(const QString& texto, const QColor& cor = kCorProgresso);
    void aviso(const QString& texto);
    void prepararCTe(double idCte, QStringList& linhas);
    void setarFormaEmissao(double idCte, TRetornoManager* r);
    bool servicoParalisado(const QString& retorno);

    ManagerEdoc& manager_;
    BancoCTe& banco_;
};

} // namespace talvo::edoc
