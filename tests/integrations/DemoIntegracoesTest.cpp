// The demo's own integration data against the loopback services: its load 8 reclassifies
// its boxes and carries them to the traceability service, its card-paid order asks the
// checkout service for its payment.

#include "tests/integrations/IntegrationsFixture.h"

#include "integrations/checkout/Cielo_API_Checkout.h"
#include "integrations/traceability/SafeTrace.h"
#include "integrations/webhook/Webhooks_API_Reclassificacao.h"
#include "tests/support/fakewebhook/FakeCheckout.h"

namespace talvo::integrations::test {
namespace {

using talvo::test::FakeReply;

// Runs on a copy of the demo database, with two more loopback servers beside the inherited webhook
// fake. The integration code finds each of them through addresses in the database, so SetUp
// rewrites those rows before a test calls anything.
class DemoIntegracoes : public IntegrationsFixture {
protected:
    void SetUp() override
    {
        // Has to be set before the base SetUp, which reads it to copy the demo file instead of
        // applying the schema files, and to leave out its own API registration.
        demo = true;
        IntegrationsFixture::SetUp();
        // When the base gives up early, host is still null and the exec calls below would
        // dereference it.
        if (IsSkipped())
            return; // no test server: the fixture skipped
        rastreio.on("POST", "/leitor", [this](const talvo::test::FakeRequest& r) {
            recebidos.push_back(r.body);
            return FakeReply::text(200, "Recebido com sucesso");
        });
        frame::DataModule_Library->setHostProgramFolder(QString::fromStdString(talvo::test::buildDir()) + "/bin");
        // the demo's rows name the ports the hand-run fakes are expected on; these fakes got others
        exec("UPDATE talvo_mat.integracao_api SET url = '" + webhook.baseUrl() + "/', senha = 's3nha' "
             "WHERE id_integracao_api = 1");
        // Only the url of row 2 changes; its other columns stay as the demo has them, while row 1
        // also takes the password that the webhook fake was built with.
        exec("UPDATE talvo_mat.integracao_api SET url = '" + cielo.baseUrl() + "/' WHERE id_integracao_api = 2");
        // The traceability address is a column of the company's parameters, not an API row, and it
        // holds the full path that the handler above listens on.
        exec("UPDATE talvo_ven.parametros SET url_safe_trace = '" + rastreio.url("/leitor") + "' WHERE codigo_empresa = 1");
    }

    talvo::test::FakeCheckout cielo{"loja", "demo-checkout"};
    talvo::test::FakeHttpServer rastreio;
    std::vector<std::string> recebidos;
};

TEST_F(DemoIntegracoes, TheDemoLoadAndCardOrderReachTheirServices)
{
    EXPECT_EQ(TReclassificacao().Post_Reclassificacao("8", "D", "FAT", "N"), "OK");
    ASSERT_EQ(webhook.requestCount(), 1u);
    // Compared as one string, so key order and number format count as well as the values.
    EXPECT_EQ(webhook.requests().front().body,
              R"({"documento":"Reclassificacao","operacao":"delete","id_integracao":8,)"
              R"("dados":{"codigo_empresa":1,"data":"2025-03-12 00:00:00","documento":"ROM8","itens":[)"
              R"({"codigo_produto_origem":"1301","codigo_almoxarifado_origem":1,"id_endereco_origem":" ",)"
              R"("codigo_produto_destino":"1302","codigo_almoxarifado_destino":1,"id_endereco_destino":" ",)"
              R"("quantidade":3,"peso":61.5}]}})");

    EnviarIntegracaoSafeTrace(true, 1, 8);
    // An ASSERT, because recebidos[0] is read right after it.
    ASSERT_EQ(recebidos.size(), 1u) << "the head office takes no part: only the branch's order goes";
    const QString xml = QString::fromStdString(recebidos[0]);
    EXPECT_TRUE(xml.contains("<numeroPedido>8611</numeroPedido>")) << recebidos[0];
    EXPECT_EQ(xml.count("<entrada>"), 3) << "both sides of animal 7, one of animal 8";
    EXPECT_EQ(xml.count("<caixa>"), 1);
    EXPECT_TRUE(xml.contains("<cnpjDestino>45678912000236</cnpjDestino>")) << recebidos[0];
    // Order 8610 ends as E like 8611, although just one body was posted.
    EXPECT_EQ(rows("select sequencial_pedido, situacao from talvo_ven.safetrace_pedido order by 1"), "8610|E;8611|E");
    EXPECT_EQ(rows("select sequencial_romaneio, situacao from talvo_ven.safetrace"), "8|E");

    // The price comes in hundredths: 138380 is stored as 1383.8, which to_char shows as 1383,8 in
    // the rows below.
    cielo.on("GET", "/orders/ord-demo-8620",
             FakeReply::json(200, R"({"cart":{"items":[{"unitPrice":"138380"}]},"payment":{)"
                                  R"("createdDate":"2025-03-12T10:00:00.000Z","finishedDate":"2025-03-12T10:05:00.000Z",)"
                                  R"("status":"Authorized","authorizationCode":"A1B2C3","brand":"Visa"}})"));
    QString retorno;
    EXPECT_EQ(TCieloCheckout().ConsultarPagamentoCheckoutOrderNumber("8620", retorno), "OK");
    EXPECT_EQ(cielo.tokenRequests(), 1);
    EXPECT_EQ(rows("select operacao, status, to_char(valor) from talvo_ven.historico_transacao_cartao "
                   "where sequencial_pedido = 8620 order by id_historico_transacao_cartao"),
              "A|1|1383,8;F|7|1383,8;F|7|1383,8");
}

} // namespace
} // namespace talvo::integrations::test
