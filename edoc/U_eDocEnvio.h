#pragma once
// The NF-e road of the manager-mode window without its widgets: checks of a selection,
// the batch send, the reading and applying of each note's result, the EPEC re-send, the
// resolve of notes left in processing, and the result line of each note. The window
// hands it the selection, the current emission form and a log; the database steps go
// through BancoNFe.

#include "edoc/U_eDocManager.h"
#include "edoc/U_eDocTX2.h"
#include "edoc/U_eDocTipos.h"

#include <QColor>
#include <QString>
#include <QStringList>

#include <functional>
#include <vector>

namespace talvo::db {
class Database;
}

namespace talvo::edoc {

// One row of Q_NFeSelecionada as the workflows read it.
struct NotaSelecionada {
    int id_nota_fiscal = 0;
    QString numero_documento;
    QString serie;
    QString situacao;
    QString chave_acesso;
    QString forma_emissao;
    int tipo_documento = 1;
};

// The database steps of the send and resolve.
class BancoNFe {
public:
    virtual ~BancoNFe() = default;
    virtual void setarSituacaoNFeProcessamento(int idNota) = 0;
    virtual void setarSituacaoNFeAutorizada(const TRetornoManager& r) = 0;
    virtual void setarSituacaoNFeDigitacao(int idNota) = 0;
    virtual void setarSituacaoNFeDenegada(int idNota) = 0;
    virtual void setarSituacaoNFeCancelada(int idNota, const QString& chave, const QString& protocolo,
                                           const QString& data) = 0;
    virtual void setarFormaEmissao(int idNota, int forma, const QString& motivo) = 0;
    virtual void validaRegraTransportadora(int idNota) = 0;
    virtual void gravarXmlNFe(int idNota, const QString& xml) = 0;
    // Number, series and key as stored now.
    virtual void atualizarNumeracaoNota(NotaSelecionada& nota) = 0;
    virtual qint64 proximoLote() = 0;
    virtual QString descricaoSituacao(const QString& situacao) = 0;
    // Numbers of the notes of the selection outside the status the operation needs.
    virtual QStringList notasForaDaSituacao(const std::vector<NotaSelecionada>& notas, const QString& operacao) = 0;
};

// The database behind the window's connection.
class BancoNFeOracle : public BancoNFe {
public:
    explicit BancoNFeOracle(db::Database* banco = nullptr);
    void setarSituacaoNFeProcessamento(int idNota) override;
    void setarSituacaoNFeAutorizada(const TRetornoManager& r) override;
    void setarSituacaoNFeDigitacao(int idNota) override;
    void setarSituacaoNFeDenegada(int idNota) override;
    void setarSituacaoNFeCancelada(int idNota, const QString& chave, const QString& protocolo, const QString& data) override;
    void setarFormaEmissao(int idNota, int forma, const QString& motivo) override;
    void validaRegraTransportadora(int idNota) override;
    void gravarXmlNFe(int idNota, const QString& xml) override;
    void atualizarNumeracaoNota(NotaSelecionada& nota) override;
    // Told the number, series and key read by atualizarNumeracaoNota (the window copies
    // them into its rows).
    std::function<void(const NotaSelecionada&)> numeracaoAtualizada;
    qint64 proximoLote() override;
    QString descricaoSituacao(const QString& situacao) override;
    QStringList notasForaDaSituacao(const std::vector<NotaSelecionada>& notas, const QString& operacao) override;

private:
    db::Database* banco_;
};

// Colours of the log lines.
inline const QColor kCorProgresso = QColor(0, 0, 0);
inline const QColor kCorSucesso = QColor(0, 128, 0);
inline const QColor kCorErro = QColor(255, 0, 0);

// A refused operation: the warning the user reads (the window shows it).
struct Aviso {
    QString texto;
};

class FluxoNFe {
public:
    FluxoNFe(ManagerEdoc& manager, BancoNFe& banco, FonteTX2NFe& fonte);

    std::function<void(const QString& texto, const QColor& cor)> exibirLog;
    std::function<void(const Aviso&)> avisar;
    std::function<void()> limparLog;
    TFormaEmissao forma;          // the mode combo's current form
    QString motivoContingencia;   // the reason combo's text
    AbaEdoc aba = AbaEdoc::NFe;
    bool abaOrdemCompra() const { return aba == AbaEdoc::OrdemCompra; }

    // validarOperacaoNFe: "E" send, "R" resolve.
    bool validarOperacaoNFe(const std::vector<NotaSelecionada>& selecao, const QString& operacao);
    // enviarLoteNFe; throws on a manager or database failure (notes already P stay P).
    TRetornoManager enviarLoteNFe(std::vector<NotaSelecionada>& selecao);
    TRetornoManager enviarNFeIgnorandoModo(int idNota, const QString& chave);
    TRetornoManager interpretarRetornoEnvio(int idNota, const QString& chave, bool resolver, const QString& modo,
                                            const QString& retorno);
    void aplicarRetornoNFe(const TRetornoManager& r, bool reenviar);
    void descartarNFe(const QString& chave);
    void gravarXmlNFe(const TRetornoManager& r);
    // The per-note loop of Resolve (after the checks): every note's failure is logged.
    void resolverSelecao(const std::vector<NotaSelecionada>& selecao);
    TRetornoManager resolverNFe(int idNota, const QString& chave);
    void exibirRetornoDocumento(const TRetornoManager& r, const QString& tipo);
    // The whole send step of transmitirNFe around enviarLoteNFe: checks, log, failures in red.
    bool transmitirNFe(std::vector<NotaSelecionada>& selecao);
    // One GET of the consult by key read into a record (consultarNFe).
    TRetornoManager consultarNFe(const QString& chave, int idNota);
    // A cancellation reply: the text after its first two fields is the cancellation
    // message handed back; the record is the note's consult.
    QString validaRetornoCancelamento(const QString& retorno, const QString& chave, TRetornoManager& r, double id);

private:
    void log(const QString& texto, const QColor& cor = kCorProgresso);
    void aviso(const QString& texto);

    ManagerEdoc& manager_;
    BancoNFe& banco_;
    FonteTX2NFe& fonte_;
};

} // namespace talvo::edoc
