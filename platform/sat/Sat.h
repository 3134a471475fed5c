#pragma once
// The SAT fiscal device of a till (CF-e SAT). The system never drives the device itself:
// the manager service beside it takes the coupon's text, hands it to the device and
// answers with what the device returned. This layer is that device as the service sees
// it: a sale is sent under the till's integration id and comes back with the device's code
// ("06000" accepted), its key, number, date and time; a sale can be looked up by the id
// and cancelled by its key ("07000" cancelled). SatSimulado keeps its sales in memory and
// stands in for the device wherever there is none (tests, the demo).

#include <QDate>
#include <QList>
#include <QString>
#include <QTime>

#include <optional>

namespace talvo::sat {

// One sale as the device answered it.
struct VendaSat {
    QString idIntegracao;
    QString codigo;     // "06000" accepted, "07000" cancelled, any other a refusal
    QString mensagem;
    QString chave;      // 44 digits, model 59
    QString numero;     // the device's coupon number (nCFe)
    QString protocolo;  // the device's session number of the last operation
    QDate data;
    QTime hora;
    bool cancelada = false;
};

class DispositivoSat {
public:
    virtual ~DispositivoSat() = default;
    // The sale's text (the till's TX2); refused sales are not kept.
    virtual VendaSat enviarDadosVenda(const QString& idIntegracao, const QString& dadosVenda) = 0;
    virtual std::optional<VendaSat> consultar(const QString& idIntegracao) const = 0;
    // Cancels the accepted sale of the key; the answer carries "07000" or the refusal.
    virtual VendaSat cancelarVenda(const QString& chave) = 0;
};

class SatSimulado : public DispositivoSat {
public:
    // The issuer's tax number, the state code and the device's nine-digit series go into each key.
    SatSimulado(QString cnpjEmitente = QStringLiteral("11111111111111"), QString uf = QStringLiteral("35"),
                QString numeroSerie = QStringLiteral("900004019"));

    VendaSat enviarDadosVenda(const QString& idIntegracao, const QString& dadosVenda) override;
    std::optional<VendaSat> consultar(const QString& idIntegracao) const override;
    VendaSat cancelarVenda(const QString& chave) override;

    // The device's clock; invalid: the machine's.
    void definirRelogio(const QDate& data, const QTime& hora);
    // The next sale (or cancellation) is refused with this code and message.
    void recusarProximaVenda(const QString& codigo, const QString& mensagem);
    void recusarProximoCancelamento(const QString& codigo, const QString& mensagem);
    // A sale the device already holds (a coupon sent before, perhaps cancelled since).
    void registrar(const VendaSat& venda);
    QList<VendaSat> vendas() const { return vendas_; }
    // The text of every sale received, in order.
    QStringList textosRecebidos() const { return textos_; }

    // The key of sale `numero` on this device (modulo-11 check digit).
    QString chaveDaVenda(int numero, const QDate& data) const;

private:
    QDate hoje() const;
    QTime agora() const;

    QString cnpj_;
    QString uf_;
    QString serie_;
    QList<VendaSat> vendas_;
    QStringList textos_;
    int numero_ = 0;
    int sessao_ = 0;
    QDate data_;
    QTime hora_;
    QString recusaVenda_, mensagemRecusaVenda_;
    QString recusaCancelamento_, mensagemRecusaCancelamento_;
};

} // namespace talvo::sat
