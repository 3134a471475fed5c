#pragma once
// The NF-e send of the native window without its widgets: the selection check shared
// with the resolve, the batch straight to the authority through the kit with its receipt
// queries, and the single-note send of an EPEC note. The window hands it its kit, its
// current mode, the TX2 builder, the log, the message box and a clock.

#include "edoc/U_eDocEnvio.h"
#include "edoc/U_eDocTipos.h"
#include "edoc/native/U_eDoc_Nativo_NFeRetorno.h"
#include "platform/fiscalkit/Components.h"

#include <QString>

#include <functional>
#include <vector>

namespace talvo::db {
class Database;
}

namespace talvo::edoc::nativo {

class EnvioNFeNativo {
public:
    EnvioNFeNativo(fiscalkit::KitNFe& kit, RetornoNFeNativo& retorno, db::Database* banco = nullptr);

    std::function<void(const QString& texto, const QColor& cor)> exibirLog;
    // A warning (true) or an error box with OK.
    std::function<void(const QString& texto, bool advertencia)> mensagem;
    std::function<TFormaEmissao()> modoAtual;
    // The note's TX2 (the builder of the window).
    std::function<QString(int idNota)> montarTX2NFe;
    // The reply check of the window: raises on the reply of a refused request.
    std::function<void(const QString& resposta)> validaException;
    // Waits that many milliseconds with the window painting; tests drive it.
    std::function<void(int ms)> esperar;
    // The row of the tab and of the selection get the note's number, series and key.
    std::function<void(const NotaSelecionada& nota)> atualizarNumeracaoNFe;
    // On the load tab: the load's remittance on account and order still lacks its buyer's
    // key or its closing (empty: no such check).
    std::function<bool()> remessaContaOrdemPendente;
    bool abaOrdemCompra = false;
    // After a normal end of the batch: the new selection and its automatic mail.
    std::function<void()> aposEnvio;
    // The resolve's question and log clearing, and the refresh of the tab with the marks.
    std::function<bool(const QString& pergunta)> confirmar;
    std::function<void()> limparLog;
    std::function<void()> atualizarSelecao;
    int FIntervaloConsultaSefaz = 5000;
    int FNumeroTentativas = 2;

    // "E" send, "R" resolve.
    bool validarSelecaoNFe(const std::vector<NotaSelecionada>& selecao, const QString& operacao);
    TRetornoManager transmitirLoteNFe(std::vector<NotaSelecionada>& selecao);
    TRetornoManager transmitirNFeUnica(int idNota);
    // The resolve of notes in processing, from the selection's first note.
    void resolverNFeFacade(const std::vector<NotaSelecionada>& notas);
    TRetornoManager consultarNFe(const QString& chave, int idNota);
    void aplicarConsultaNFe(int idNota, const QString& chave, TRetornoManager& resultado);
    // Cancellation: the checks of the selection (false after the message), one note through
    // the authority, one in the database only, and the voiding of a number range.
    struct ChecagemCancelamento {
        int codigoModo = 1;
        bool apuracaoAbateFechada = false;
        bool existeGuiaRecolhimento = false;
    };
    bool verificaSelecaoCancelamento(const std::vector<NotaSelecionada>& notas, const ChecagemCancelamento& c,
                                     QString& notaSaida);
    bool VerificaBO(int idNota);
    bool verificarVinculoMDFe(int idCte, int idNota, QString& descricao);
    // utilizaNFe: the company's utiliza_nfe (the error text depends on it).
    void cancelarNFe(int idNota, bool utilizaNFe);
    void cancelarNotaSemNFe(int idNota);
    TRetornoManager InutilizarNFe(int aAno, const QString& aCNPJCPF, const QString& aModelo, const QString& aSerie,
                                  const QString& aNFIni, const QString& aNFFin, const QString& aJustificativa);
    // The server clock (event time).
    std::function<QDateTime()> agora;
    // After the resolve's refresh: the follow-on steps of the resolved notes.
    std::function<void()> aposResolver;
    // Called after a note was cancelled (the supplier-payment cancellation).
    std::function<void(int idNota)> aposCancelamento;
    void gravarReciboNFe(int idNota, const QString& recibo);
    void gravarXmlNFe(int idNota, const QString& xml);

private:
    void log(const QString& texto, const QColor& cor = QColor(0, 0, 0));
    TRetornoRecibo consultarRecibo(const QString& recibo, int notas);
    QString xmlAutorizado(const QString& chave) const;

    fiscalkit::KitNFe& kit_;
    RetornoNFeNativo& retorno_;
    db::Database* banco_;
    BancoNFeOracle escritor_;
};

} // namespace talvo::edoc::nativo
