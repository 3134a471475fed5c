#pragma once
// The card steps of a load-list send: before it, each card-paid note's pre-authorisation is
// checked at the checkout (expired, in a status that cannot be captured, or smaller than the
// note parks the note in processing); after a send or resolve the authorised notes' payments
// are captured. Failures never stop the send: the note waits in processing with a red line.

#include <QColor>
#include <QString>

#include <functional>
#include <memory>

namespace talvo::integrations {
class ICheckoutPedido;
}

namespace talvo::edoc {

class VendasCartao {
public:
    using Log = std::function<void(const QString& texto, const QColor& cor)>;
    VendasCartao(Log log, std::function<void(int idNota)> setarSituacaoNFeProcessamento);

    // The checkout client of the run (the card company's, unless a test gives another).
    std::function<std::unique_ptr<integrations::ICheckoutPedido>()> criarCheckout;

    // The native window reads the invoicing rows of the card history (operation 'F', newest
    // date first) and names any status it does not know "Chargeback".
    bool historicoFaturamento = false;

    // The notes of the selection (CLAUSULA_IN key 1) paid by card through the checkout.
    void consultarVendasCartao();
    void capturarVendasCartao();

private:
    Log log_;
    std::function<void(int)> processamento_;
};

// The checkout's text of a payment status.
QString descricaoStatusCartao(int status);

} // namespace talvo::edoc
