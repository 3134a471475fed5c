#pragma once
// The CT-e of the native window without its widgets: the TX2 text and checks, the send one
// CT-e at a time straight to the authority through the kit, the resolve, the status
// writers, and the cancellation event inside the database transaction of the package's
// reversal. The window hands it its kit, its current modes, the grid's order, the log and
// the message boxes; the statements are the manager window's where the rules are the same.

#include "edoc/U_eDocAverbacao.h"
#include "edoc/U_eDocCTe.h"
#include "edoc/U_eDocTipos.h"
#include "edoc/native/U_eDoc_Nativo_NFeRetorno.h"
#include "platform/fiscalkit/Components.h"

#include <QColor>
#include <QDateTime>
#include <QString>
#include <QStringList>

#include <functional>
#include <vector>

namespace talvo::db {
class Database;
class Query;
}

namespace talvo::edoc::nativo {

// The rows of a CT-e selection query (id, number, series, status, key, emission form).
std::vector<CTeSelecionado> ctesDaSelecao(db::Query* selecao);

// The manager's CT-e statements, where the native window's differ: the denial's failure
// text, a cancellation that keeps the stored event when none comes, and the accepted
// event written inside the caller's transaction.
class BancoCTeNativo : public BancoCTeOracle {
public:
    explicit BancoCTeNativo(db::Database* banco = nullptr);
    void setarSituacaoCTeDenegado(double idCte) override;
    void setarSituacaoCTeCancelado(double idCte, const QString& xml, const QString& data, bool cancelarNoPacote) override;
    // Protocol, justification, user, date and status C; no commit.
    void gravarCancelamentoCTe(double idCte, const QString& protocolo, const QString& justificativa, const QString& data);
    // documento_emitido_fora_sistema of the CT-e's category, 0 when none.
    int documentoEmitidoForaSistema(double idCte);

private:
    db::Database* banco_;
};

class CTeNativo {
public:
    CTeNativo(fiscalkit::KitCTe& kit, db::Database* banco = nullptr);

    std::function<void(const QString& texto, const QColor& cor)> exibirLog;
    std::function<void(const QString& texto)> avisar; // warning, OK
    std::function<void(const QString& texto)> erro;   // error box, OK
    std::function<void()> limparLog;
    std::function<TFormaEmissao()> modoCTe;
    std::function<QString()> motivoContingencia;
    // The code of the NF-e's current mode (the SCAN check of a cancellation).
    std::function<int()> codigoModoNFe;
    // The window's reply check: raises on a reply that carries an exception.
    std::function<void(const QString& resposta)> validaException;
    // The numbers of the active grid's rows in the order shown, groups expanded.
    std::function<QStringList()> numerosNaOrdemDaGrade;
    // Reopens the tab's list and marks the selection again.
    std::function<void()> atualizarSelecao;
    // The cargo-insurance registration after a send or resolve.
    std::function<void()> processarAverbacao;
    // The mail to the takers of the authorised CT-e after a whole send.
    std::function<void()> enviarEmailsAutorizados;
    // A manifest in a status other than typing or cancelled carries the CT-e.
    std::function<bool(double idCte, QString& descricao)> verificarVinculoMDFe;
    std::function<QDateTime()> agora;
    // The answer of the cancellation dialog.
    QString justificativa;
    bool cancelamento_nota = false;

    // The text and its checks.
    void montarTX2CTe(TCTe& cte);
    bool validarTagsCTe(const QString& chave, double idCte);
    static bool ufValida(const QString& uf);

    // Send and resolve; "E" send, "R" resolve.
    bool validarSelecaoCTe(const std::vector<CTeSelecionado>& selecao, const QString& operacao);
    void enviarCTeFacade(const std::vector<CTeSelecionado>& selecao);
    void transmitirCTe(const std::vector<CTeSelecionado>& selecao, TRetornoManager& retorno);
    void setarFormaEmissaoCTe(TCTe& cte);
    void aplicarSituacaoCTe(const TRetornoManager& resultado, bool digitacao);
    void registrarRetornoCTe(const TRetornoManager& resultado);
    void resolverCTeFacade(const std::vector<CTeSelecionado>& selecao);
    TRetornoManager resolverCTe(double idCte, const QString& chave);
    TRetornoManager consultarCTe(const QString& chave, double idCte);

    // Cancellation.
    bool verificaSelecaoCancelamentoCTe(const std::vector<CTeSelecionado>& selecao);
    void cancelarCTe(double idCte);
    void cancelarCTeBanco(double idCte, const QString& dataCancelamento);
    QString validaRetornoCancelamentoCTe(const QString& protocolo, const QString& codigo, const QString& mensagem,
                                         const QString& justificativaCancelamento, double idCte,
                                         const QString& dataCancelamento);
    bool existeTituloBaixadoCTe(double idCte);
    int documentoEmitidoForaSistema(double idCte);

    BancoCTeNativo banco;
    RetornoNFeNativo retorno;

private:
    void log(const QString& texto, const QColor& cor = QColor(0, 0, 0));
    void aviso(const QString& texto);
    fiscalkit::KitCTe& kit_;
    db::Database* banco_;
};

// The cargo-insurance step after a send, resolve or cancellation and on the button: the
// selection, then the cancelled CT-e still pending at their insurers.
class AverbacaoCTeNativa {
public:
    explicit AverbacaoCTeNativa(db::Database* banco = nullptr);

    std::function<void(const QString& texto, const QColor& cor)> exibirLog;
    // Reopens the selected-CT-e query after key 1 changed.
    std::function<void()> reabrirSelecao;
    // Reopens the tab's list and marks these CT-e again.
    std::function<void(const std::vector<CTeSelecionado>& selecao)> atualizarSelecao;
    AverbacaoCTe averbacao;

    void processarAverbacaoCTe(const std::vector<CTeSelecionado>& selecao);
    // Puts the pending CT-e under key 1 and hands them back.
    std::vector<CTeSelecionado> selecionarCTeAverbacaoPendente();

private:
    db::Database* banco_;
};

// Fills the CT-e entry of the native window's families.
void registrarCTeNativa();

} // namespace talvo::edoc::nativo
