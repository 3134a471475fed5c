// Runs the loopback services of the integration registry by hand: the webhook service, the
// card-checkout service and the SafeTrace traceability service. Prints their addresses, the
// statements that point the demo's registry rows and company parameters at them, and every
// request they receive, until stopped.
//
//   fakewebhook [<webhook user> <webhook password>]
//
// The checkout takes the demo's "loja"/"demo-checkout"; the traceability service answers
// "Recebido com sucesso" on /leitor and a "FALHA" text on /leitor-falha.
#include "tests/support/fakewebhook/FakeCheckout.h"
#include "tests/support/fakewebhook/FakeWebhook.h"

#include <QByteArray>
#include <QDateTime>
#include <QJsonDocument>
#include <QJsonObject>

#include <chrono>
#include <csignal>
#include <iostream>
#include <thread>

namespace {

// The handler does nothing but set this flag, because little else is allowed inside a signal
// handler; the loop in main() polls it.
volatile std::sig_atomic_t stopping = 0;
void onSignal(int) { stopping = 1; }

using talvo::test::FakeReply;
using talvo::test::FakeRequest;

std::string agoraIso(int dias = 0)
{
    return QDateTime::currentDateTimeUtc().addDays(dias).toString(Qt::ISODateWithMs).toStdString();
}

std::string preco(const FakeRequest& r)
{
    // A body that is not a JSON object gives an empty object here, so the lookup below finds
    // nothing instead of failing.
    const QJsonObject corpo = QJsonDocument::fromJson(QByteArray::fromStdString(r.body)).object();
    const QString valor = corpo.value(QStringLiteral("price")).toString();
    // Only a JSON string counts as a price: {"price":"1500"} gives 1500, while {"price":1500} or
    // no price gives 0.
    return valor.isEmpty() ? std::string("0") : valor.toStdString();
}

// The checkout's link, payment, capture and void answers of an order that the card's bank
// authorised.
void respostasDoCheckout(talvo::test::FakeCheckout& checkout)
{
    // One handler serves both the creation path and the paths below it, telling them apart by
    // method and path length. DELETE is tested first, so it gets an empty 200 whatever the rest of
    // the path says.
    const auto link = [](const FakeRequest& r) {
        if (r.method == "DELETE")
            return FakeReply::json(200, "");
        // "/products/" is 10 characters long, so "/products/abc" yields "abc". The bare
        // "/products" has only 9 and gets a new id made from the current time in milliseconds.
        const std::string id = r.path.size() > 10 ? r.path.substr(10) : "lnk-" + std::to_string(QDateTime::currentMSecsSinceEpoch());
        // For "/products/abc/payments" the id above is "abc/payments"; cutting it at the slash
        // gives product "abc" and order "ord-abc". The order number thus follows from the link's
        // id, and nothing has to be remembered between requests.
        if (r.path.size() > 10 && r.path.find("/payments") != std::string::npos)
            return FakeReply::json(200, R"({"productId":")" + id.substr(0, id.find('/')) + R"(","orders":[{"orderNumber":"ord-)"
                                            + id.substr(0, id.find('/')) + R"(","payment":{"createdDate":")" + agoraIso()
                                            + R"(","status":"Authorized","price":"0"}}]})");
        return FakeReply::json(200, R"({"id":")" + id + R"(","shortUrl":"https://pague.test/)" + id + R"(","price":")"
                                        + preco(r) + R"(","expirationDate":")" + agoraIso(15) + R"("})");
    };
    checkout.on("POST", "/products", link);
    checkout.on("*", "/products/*", link);
    // The replies depend on the path alone: capturing or voiding an order does not change what a
    // later query of it returns, which stays "Authorized".
    checkout.on("*", "/orders/*", [](const FakeRequest& r) {
        if (r.path.find("/capture") != std::string::npos)
            return FakeReply::json(200, R"({"status":2})");
        if (r.path.find("/void") != std::string::npos)
            return FakeReply::json(200, R"({"status":5})");
        return FakeReply::json(200, R"({"cart":{"items":[{"unitPrice":"0"}]},"payment":{"createdDate":")" + agoraIso()
                                        + R"(","finishedDate":")" + agoraIso()
                                        + R"(","status":"Authorized","authorizationCode":"A1B2C3","brand":"Visa"}})");
    });
}

} // namespace

int main(int argc, char** argv)
{
    // User and password come together or not at all; a user alone prints the usage and exits with
    // 2.
    if (argc != 1 && argc != 3) {
        std::cerr << "usage: fakewebhook [<webhook user> <webhook password>]\n";
        return 2;
    }
    const std::string usuario = argc == 3 ? argv[1] : "integra";
    const std::string senha = argc == 3 ? argv[2] : "demo-webhook";
    talvo::test::FakeWebhook webhook(usuario, senha);
    talvo::test::FakeCheckout checkout("loja", "demo-checkout");
    respostasDoCheckout(checkout);
    talvo::test::FakeHttpServer rastreio;
    rastreio.on("POST", "/leitor", FakeReply::text(200, "Recebido com sucesso"));
    // The failure also comes with status 200, so a caller can tell it from success only by reading
    // the text.
    rastreio.on("POST", "/leitor-falha", FakeReply::text(200, "FALHA na estrutura do arquivo"));

    // The statements are only printed, never run here. They carry the addresses of the servers
    // just started; the two registry URLs get a closing slash, while the traceability one is the
    // full address of its resource.
    std::cout << "webhook:      " << webhook.baseUrl() << "\n"
              << "checkout:     " << checkout.baseUrl() << "\n"
              << "traceability: " << rastreio.url("/leitor") << "\n\n"
              << "UPDATE talvo_mat.integracao_api SET url = '" << webhook.baseUrl() << "/' WHERE id_integracao_api = 1;\n"
              << "UPDATE talvo_mat.integracao_api SET url = '" << checkout.baseUrl() << "/' WHERE id_integracao_api = 2;\n"
              << "UPDATE talvo_ven.parametros SET url_safe_trace = '" << rastreio.url("/leitor")
              << "' WHERE codigo_empresa = 1;\n\nCtrl+C stops them.\n"
              << std::flush;
    std::signal(SIGINT, onSignal);
    std::signal(SIGTERM, onSignal);
    std::size_t vistosWebhook = 0, vistosCheckout = 0, vistosRastreio = 0;
    // The caller keeps one counter per service and passes it by reference. With 2 requests already
    // shown and 5 in the list, this prints indexes 2 to 4 and leaves the counter at 5, so the next
    // round starts after them.
    const auto mostra = [](const char* servico, const std::vector<talvo::test::FakeRequest>& pedidos, std::size_t& vistos) {
        for (; vistos < pedidos.size(); ++vistos)
            std::cout << servico << ": " << pedidos[vistos].method << ' ' << pedidos[vistos].target << '\n'
                      << pedidos[vistos].body << std::endl;
    };
    // The flag is tested before the pause, so a signal that arrives during the pause still lets
    // this round print what came in before the loop ends.
    while (!stopping) {
        std::this_thread::sleep_for(std::chrono::milliseconds(200));
        mostra("webhook", webhook.requests(), vistosWebhook);
        mostra("checkout", checkout.requests(), vistosCheckout);
        mostra("traceability", rastreio.requests(), vistosRastreio);
    }
    return 0;
}
