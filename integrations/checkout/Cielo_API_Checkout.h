#pragma once
// The card-checkout client of sales orders: the payment link of an order (create, update,
// query, delete), the payment by link or by the checkout's order number, and the capture
// and void of the pre-authorised transaction. Each operation records its outcome on the
// order and in its card history, committed on the checkout connection's own session.

#include "integrations/checkout/ICheckoutPedido.h"

#include <QDateTime>
#include <QString>

namespace talvo::integrations {

class TMervaneCheckoutConn;

class TCieloCheckout : public ICheckoutPedido {
public:
    // AIdPedido: the order id as text. AJsonRetorno: the service's reply, filled only when
    // the service was called. Result "OK", else the text to show; nothing is raised.
    QString CriarLinkPagamento(const QString& AIdPedido, QString& AJsonRetorno);
    QString AtualizarLinkPagamento(const QString& AIdPedido, QString& AJsonRetorno);
    QString ConsultarLinkPagamento(const QString& AIdPedido, QString& AJsonRetorno);
    QString ExcluirLinkPagamento(const QString& AIdPedido, QString& AJsonRetorno);
    QString ConsultarPagamentoIDLink(const QString& AIdPedido, QString& AJsonRetorno);
    QString ConsultarPagamentoCheckoutOrderNumber(const QString& AIdPedido, QString& AJsonRetorno) override;
    QString CapturarTransacao(const QString& AIdPedido, QString& AJsonRetorno) override;
    QString CancelarTransacao(const QString& AIdPedido, QString& AJsonRetorno);

    // True while the order's pre-authorisation is valid (its latest validity, or the
    // delivery date without one, today or later).
    bool VigenciaAutorizacaoValida(TMervaneCheckoutConn& conexao, const QString& AIdPedido);

    enum class Operacao;

    // Time-out of each call to the service, the token's included.
    int tempoLimiteMs = 30000;

private:
    QString executa(Operacao operacao, const QString& AIdPedido, QString& AJsonRetorno);
    QString ValidaToken(const QString& AIdAPI);

    QString tokenGerado_; // the token ValidaToken just asked for, empty when the stored one served
};

// Payment status codes of the service's texts (upper case compared): 1 pending, 2 paid,
// 3 denied, 4 expired, 5 cancelled, 6 not finished, 7 authorised, 8 chargeback, else 0.
int CodigoStatusPagamento(const QString& status);
// What a capture answered with that code means to the user; empty for 2, 7 and unknown codes.
QString MensagemStatusPagamento(int codigo);

// The value of the first pair, searched depth-first, whose trimmed key equals `value`
// without case (of an array only its first element); empty when none or no JSON.
QString getCamposJsonString(const QString& json, const QString& value);

} // namespace talvo::integrations
