#pragma once
// What the electronic-document windows need of the card checkout of an order: the payment
// query before a load is sent and the capture after it. Both answer "OK" or the text to show.

#include <QString>

namespace talvo::integrations {

class ICheckoutPedido {
public:
    virtual ~ICheckoutPedido() = default;

    virtual QString ConsultarPagamentoCheckoutOrderNumber(const QString& AIdPedido, QString& AJsonRetorno) = 0;
    virtual QString CapturarTransacao(const QString& AIdPedido, QString& AJsonRetorno) = 0;
};

} // namespace talvo::integrations
