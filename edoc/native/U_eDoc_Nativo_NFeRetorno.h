#pragma once
// The end of every NF-e exchange of the native window: an authority protocol becomes the
// window's result record, the note's new status is written, and its line is logged.
// Also the status writers the send, resolve and cancellation share. Widget-free: the
// window hands it the log, the contingency reason, the re-send of an EPEC note and the
// answer of the last cancellation dialog.

#include "edoc/U_ControleTipoDocumento.h"
#include "edoc/U_eDocEnvio.h"
#include "platform/db/Query.h"

#include <QColor>
#include <QDateTime>
#include <QString>

#include <functional>

namespace talvo::db {
class Database;
}

namespace talvo::edoc::nativo {

// The answer of the cancellation dialog, as the window keeps it.
struct RespostaCancelamento {
    QString justificativa;
    QString motivo;
    int reimprime = 0;
    int id_recepcao_produto = 0;
    int sequencial_pedido_destino = 0;
    bool cancelamento_nota = false;
    // The dialog's reader flag: the ids then come from the selected note.
    bool vVariosDocumentosComLeitor = false;
};

class RetornoNFeNativo {
public:
    explicit RetornoNFeNativo(db::Database* banco = nullptr);

    std::function<void(const QString& texto, const QColor& cor)> exibirLog;
    std::function<QString()> motivoContingencia;
    // The single-note send of an EPEC note still in processing.
    std::function<TRetornoManager(int idNota)> transmitirNFeUnica;
    // id_recepcao_produto / sequencial_pedido_destino of the selected note (0 when none).
    std::function<int(const QString& campo)> valorSelecao;
    RespostaCancelamento resposta;

    TRetornoManager converterProtocoloNFe(const TRetornoManager& protocolo, double idNota);
    TRetornoManager converterRetornoNFe(double idNota, const TRetornoManager& protocolo, const QString& modo);
    void aplicarSituacaoNFe(const TRetornoManager& resultado, bool permiteReenvio);
    void registrarRetornoNFe(const TRetornoManager& resultado, const QString& tipo);
    QString descricaoSituacaoNFe(const QString& letra);

    void setarNFeProcessamento(int idNota);
    void setarNFeAutorizada(const QString& protocolo, const QString& dataAutorizacao, const QString& situacao,
                            int idNota);
    void setarNFeDigitacao(int idNota);
    void setarNFeDenegada(int idNota);
    void setarFormaEmissao(int idNota, int forma, const QString& justificativa);
    void validarRegraTransportadora(int idNota);
    void setarSituacaoNFeCancelada(const QString& protocoloCancelamento, const QString& dataCancelamento,
                                   const QString& xmlDestinatario, int idNota);
    // The package's stock and finance reversal; no commit of its own.
    void cancelarNFeBanco(int idNota, const QDateTime& dataCancelamento);
    // Opens Q_cancelamento for the note.
    void abrirCancelamento(int idNota);
    db::Query Q_cancelamento;

private:
    void log(const QString& texto, const QColor& cor);
    db::Database* banco_;
    BancoNFeOracle escritor_;
};

} // namespace talvo::edoc::nativo
