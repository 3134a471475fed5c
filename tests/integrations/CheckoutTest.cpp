// The card-checkout client of an order against a loopback service: the checks before a
// call, the path and body of each operation, the token, and what each reply records on
// the order and its card history.

#include "tests/integrations/IntegrationsFixture.h"

#include "integrations/checkout/Cielo_API_Checkout.h"
#include "integrations/checkout/MervaneCheckout_API_Conn.h"
#include "integrations/registry/RegistroIntegracao.h"
#include "tests/support/fakewebhook/FakeCheckout.h"

namespace talvo::integrations::test {
namespace {

using talvo::test::FakeReply;

// Seeds one API with its resources and two orders: 300 is paid by species 7, which is tied to the
// checkout, and 301 by species 8, which is not. The client reads the service's address from the
// database, so pointing a test at another server means changing the url column. Most tests run one
// operation on order 300, then compare the order row, the card history and the requests received.
class Checkout : public IntegrationsFixture {
protected:
    void SetUp() override
    {
        IntegrationsFixture::SetUp();
        // A skip raised in the base SetUp only returns from that function, so this one has to look
        // for it before it runs any SQL.
        if (IsSkipped())
            return; // no test server: the fixture skipped
        // The token is stored a day past its validity, so the first operation of a test has to ask
        // for a new one. User and password match those given to the fake service below. A slash is
        // appended to the address here but not in the capture test, and the paths expected are the
        // same in both.
        exec("INSERT INTO talvo_mat.integracao_api (id_integracao_api, nome, url, usuario, senha, token, validade_token) "
             "VALUES (2, 'CieloCheckout', '" + cielo.baseUrl() + "/', 'loja', 'segredo', 'tok-antigo', SYSDATE - 1)");
        // Incremented before use, so the product resources get 21 to 25 and the order resources 26
        // to 28. The token resource has the fixed id 40, clear of both ranges.
        int id = 20;
        // The client finds a resource by its name, and the stored_procedure column holds the first
        // part of the path: "products" leads to /products/lnk1.
        for (const char* recurso : {"CriarLinkPagamento", "AtualizarLinkPagamento", "ConsultarLinkPagamento",
                                    "ExcluirLinkPagamento", "ConsultarPagamentoIDLink"})
            exec("INSERT INTO talvo_mat.integracao_recurso (id_integracao_recurso, id_integracao_api, nome_recurso, "
                 "stored_procedure) VALUES (" + std::to_string(++id) + ", 2, '" + recurso + "', 'products')");
        for (const char* recurso : {"ConsultarPagamentoCheckoutOrderNumber", "CapturarTransacao", "CancelarTransacao"})
            exec("INSERT INTO talvo_mat.integracao_recurso (id_integracao_recurso, id_integracao_api, nome_recurso, "
                 "stored_procedure) VALUES (" + std::to_string(++id) + ", 2, '" + recurso + "', 'orders')");
        // Without this row the client cannot ask for a token and every operation that needs a new
        // one fails, which the token test provokes by deleting it.
        exec("INSERT INTO talvo_mat.integracao_recurso (id_integracao_recurso, id_integracao_api, nome_recurso, "
             "stored_procedure) VALUES (40, 2, 'Token', 'token')");
        // The figures the tests rely on: 10 units at 50 make 500, and the species' 10 % makes 550
        // for a new link. The pre-authorisation ran out yesterday, so an empty 404 counts as
        // expiry unless a test moves that date. The history sequence restarts at 2 because row 1
        // is inserted by hand, and the history checks look only at ids above 1.
        for (const char* sql : {
                 "INSERT INTO talvo_fin.especie_cobranca (id_especie_cobranca, descricao, tipo_integracao_api, "
                 "id_integracao_api, prec_acresc_pre_autorizado) VALUES (7, 'CARTAO', 1, 2, 10)",
                 "INSERT INTO talvo_fin.especie_cobranca (id_especie_cobranca, descricao, tipo_integracao_api) "
                 "VALUES (8, 'BOLETO', 0)",
                 "INSERT INTO talvo_ven.produto (sequencial_produto, codigo_produto, descricao, codigo_unidade_medida) "
                 "VALUES (1, 'PIC', 'PICANHA BOVINA RESFRIADA', 'KG')",
                 "INSERT INTO talvo_ven.pedido (sequencial_pedido, numero_pedido, codigo_empresa, codigo_cliente, "
                 "id_especie_cobranca, id_link, order_number_link, situacao, cartao_situacao, data_entrega) "
                 "VALUES (300, 1234, 1, 1, 7, 'lnk1', 'ord9', 'A', 'A', TRUNC(SYSDATE) - 10)",
                 "INSERT INTO talvo_ven.pedido (sequencial_pedido, numero_pedido, codigo_empresa, codigo_cliente, "
                 "id_especie_cobranca) VALUES (301, 1235, 1, 1, 8)",
                 "INSERT INTO talvo_ven.item_pedido (sequencial_item_pedido, sequencial_pedido, sequencial_produto, "
                 "quantidade, valor_unitario, expedido) VALUES (1, 300, 1, 10, 50, 0)",
                 // sent 500.00 for the card; the invoice of the order came to 450.00
                 "INSERT INTO talvo_ven.historico_transacao_cartao (id_historico_transacao_cartao, sequencial_pedido, "
                 "operacao, valor, vigencia_autorizacao) VALUES (1, 300, 'A', 500, TRUNC(SYSDATE) - 1)",
                 "INSERT INTO talvo_fin.titulo_receber (sequencial_titulo_receber, codigo_empresa, numero_titulo, valor) "
                 "VALUES (900, 1, '00123401', 450)",
                 "INSERT INTO talvo_fin.relacionamento_titulo_receber (id_relacionamento_titulo_receb, sequencial_titulo_receber, "
                 "sequencial_pedido) VALUES (1, 900, 300)",
                 "DROP SEQUENCE talvo_ven.sq_historico_transacao_cartao",
                 "CREATE SEQUENCE talvo_ven.sq_historico_transacao_cartao START WITH 2",
             })
            exec(sql);
    }

    // Columns come back joined by a bar, so an order with a link reads "A|A|lnk1"; a null link
    // reads as a dash.
    std::string pedido() { return rows("select situacao, cartao_situacao, nvl(id_link, '-') from talvo_ven.pedido where sequencial_pedido = 300"); }
    std::string historico()
    {
        // Leaves out the seeded pre-authorisation, so an empty string means that the operation
        // recorded nothing. A missing card brand reads as a dash.
        return rows("select operacao, status, to_char(valor), nvl(bandeira, '-') from talvo_ven.historico_transacao_cartao "
                    "where id_historico_transacao_cartao > 1 order by 1");
    }
    std::vector<std::string> caminhos()
    {
        std::vector<std::string> out;
        for (const auto& r : cielo.requests())
            out.push_back(r.method + " " + r.target);
        return out;
    }

    // Built with the fixture object, before SetUp runs, so its address is already known when the
    // API row is inserted. Each test has its own fixture object, so request and token counts start
    // from zero.
    talvo::test::FakeCheckout cielo{"loja", "segredo"};
};

// The invoiced total is compared with the 500 sent for the card. 450 is smaller and goes as
// amount=45000, in cents; 500 is equal and sends no amount; 500.01 is larger and stops before even
// the token request. Of the status codes tried, only 2 and 7 add a "V" row, with the amount
// captured.
TEST_F(Checkout, CaptureAsksForTheInvoicedAmountAndRecordsWhatTheServiceAnswers)
{
    struct Case {
        const char* what;
        const char* titulo;      // the invoiced total
        // Body of the 200 reply to the capture; what the operation returns depends on the status
        // code inside it, not on the HTTP code.
        std::string reply;
        QString resultado;
        // Expected requests in order, the token first; empty when the operation must stop before
        // any call.
        std::vector<std::string> caminhos;
        std::string pedido, historico;
    } cases[] = {
        {"a smaller invoice: the amount goes with the path", "450", R"({"status":2})", "OK",
         {"POST /token", "PUT /orders/ord9/capture?amount=45000"}, "A|A|lnk1", "V|2|450|-"},
        {"the same amount: no amount in the path", "500", R"({"status":7})", "OK",
         {"POST /token", "PUT /orders/ord9/capture"}, "A|A|lnk1", "V|7|500|-"},
        {"refused by the card's bank: nothing recorded", "450", R"({"status":3})",
         "Erro ao capturar a transação: Transação não autorizada", {"POST /token", "PUT /orders/ord9/capture?amount=45000"},
         "A|A|lnk1", ""},
        {"an unknown code: OK, nothing recorded", "450", R"({"status":9})", "OK",
         {"POST /token", "PUT /orders/ord9/capture?amount=45000"}, "A|A|lnk1", ""},
        {"still pending: nothing recorded", "450", R"({"status":1})",
         "Erro ao capturar a transação: Transação em processamento",
         {"POST /token", "PUT /orders/ord9/capture?amount=45000"}, "A|A|lnk1", ""},
        {"expired: nothing recorded", "450", R"({"status":4})", "Erro ao capturar a transação: Transação expirada",
         {"POST /token", "PUT /orders/ord9/capture?amount=45000"}, "A|A|lnk1", ""},
        {"cancelled by the shop: nothing recorded", "450", R"({"status":5})",
         "Erro ao capturar a transação: Transação cancelada pelo logista",
         {"POST /token", "PUT /orders/ord9/capture?amount=45000"}, "A|A|lnk1", ""},
        {"not finished: nothing recorded", "450", R"({"status":6})",
         "Erro ao capturar a transação: Transação em processamento",
         {"POST /token", "PUT /orders/ord9/capture?amount=45000"}, "A|A|lnk1", ""},
        {"charged back: never recorded as captured", "450", R"({"status":8})",
         "Erro ao capturar a transação: Transação cancelada pelo cliente",
         {"POST /token", "PUT /orders/ord9/capture?amount=45000"}, "A|A|lnk1", ""},
        {"a larger invoice is refused before any call", "500.01", R"({"status":2})",
         "O Valor Total da Nota Fiscal é maior que o Valor enviado para Pagamento Cartão de Crédito, Verifique.", {},
         "A|A|lnk1", ""},
    };
    for (const auto& c : cases) {
        host->savepoint("caso");
        exec(std::string("UPDATE talvo_fin.titulo_receber SET valor = ") + c.titulo);
        talvo::test::FakeCheckout servico{"loja", "segredo"};
        // Each case has its own service, so its request list holds that case alone. The validity
        // goes back into the past because the case before may have stored a fresh token, and then
        // POST /token would be missing from the list.
        exec("UPDATE talvo_mat.integracao_api SET url = '" + servico.baseUrl() + "', validade_token = SYSDATE - 1");
        servico.on("PUT", "/orders/ord9/capture", FakeReply::json(200, c.reply));
        // Ends the host's transaction before the client runs; on the embedded file a token
        // obtained while the host holds one is not yet in the table when the call returns.
        host->commit();
        QString retorno;
        EXPECT_EQ(TCieloCheckout().CapturarTransacao(QStringLiteral("300"), retorno), c.resultado) << c.what;
        std::vector<std::string> feitos;
        for (const auto& r : servico.requests())
            feitos.push_back(r.method + " " + r.target);
        EXPECT_EQ(feitos, c.caminhos) << c.what;
        // The case refused beforehand has no second request, so the body is looked at only where
        // index 1 exists.
        if (feitos.size() == 2) {
            EXPECT_EQ(servico.requests()[1].body, "{}") << c.what;
        }
        EXPECT_EQ(pedido(), c.pedido) << c.what;
        EXPECT_EQ(historico(), c.historico) << c.what;
        // Clears what this case recorded so that the next one compares its own rows only; row 1,
        // the pre-authorisation of 500, stays.
        exec("DELETE FROM talvo_ven.historico_transacao_cartao WHERE id_historico_transacao_cartao > 1");
    }
}

// Three calls in turn: the expired token is replaced, the new one is reused, and a null validity
// counts as expired. The last call fails because the token resource has been deleted by then; had
// the null counted as valid, the stored token would have served and the call returned OK.
TEST_F(Checkout, ATokenIsAskedForOnlyWhenTheStoredOneHasExpired)
{
    // The price comes as text in cents, so "50000" has to reach the history as 500. "Paid" becomes
    // status 2.
    cielo.on("GET", "/orders/ord9", FakeReply::json(200, R"({"cart":{"items":[{"unitPrice":"50000"}]},)"
                                                         R"("payment":{"createdDate":"2024-05-02T10:00:00.000Z",)"
                                                         R"("finishedDate":"2024-05-02T10:05:00.000Z","status":"Paid",)"
                                                         R"("authorizationCode":"A1B2","brand":"Visa"}})"));
    QString retorno;
    EXPECT_EQ(TCieloCheckout().ConsultarPagamentoCheckoutOrderNumber(QStringLiteral("300"), retorno), "OK");
    EXPECT_EQ(cielo.tokenRequests(), 1);
    // 0.3 of 1/24 of a day is 18 minutes, less than the 20 minutes the new token lasts, so the
    // check holds even if the test runs slowly.
    EXPECT_EQ(rows("select token, case when validade_token > sysdate + 1/24 * 0.3 then 1 else 0 end "
                   "from talvo_mat.integracao_api where id_integracao_api = 2"),
              "tok-1|1");
    // The token lasts 1200 seconds. Some time passes between storing it and this query, so the
    // remaining validity may have dropped, but by no more than a minute: 1140 to 1200 seconds.
    // Outside that range the query returns the stored date itself, which then shows in the failure
    // message.
    EXPECT_EQ(rows("select case when validade_token between sysdate + 1140.0 / 86400 and sysdate + 1200.0 / 86400 "
                   "then 'agora + expires_in' else to_char(validade_token, 'dd/mm/yyyy hh24:mi:ss') end "
                   "from talvo_mat.integracao_api where id_integracao_api = 2"),
              "agora + expires_in");
    EXPECT_EQ(historico(), "F|2|500|Visa");
    EXPECT_EQ(rows("select count(*) from talvo_mat.integracao_log l, talvo_mat.integracao_recurso r "
                   "where l.id_integracao_recurso = r.id_integracao_recurso and r.nome_recurso = 'Token'"),
              "0")
        << "the token request is never logged";

    EXPECT_EQ(TCieloCheckout().ConsultarPagamentoCheckoutOrderNumber(QStringLiteral("300"), retorno), "OK");
    EXPECT_EQ(cielo.tokenRequests(), 1) << "the stored token is still valid";

    exec("UPDATE talvo_mat.integracao_api SET validade_token = NULL");
    exec("DELETE FROM talvo_mat.integracao_recurso WHERE nome_recurso = 'Token'");
    EXPECT_EQ(TCieloCheckout().ConsultarPagamentoCheckoutOrderNumber(QStringLiteral("300"), retorno),
              "Falha ao gerar novo token.");
}

// Each check must answer before the token request too. The stored token is expired throughout, so
// an operation that got past its check would leave at least a POST /token at the service.
TEST_F(Checkout, ChecksBeforeAnyCall)
{
    struct Case {
        const char* what;
        // SQL run before the operation; an empty string means that the seeded rows serve as they
        // are.
        const char* preparo;
        QString pedido;
        // A std::function built from a pointer to member takes the object as its first argument,
        // which is why the loop passes the client along with the order id and the reply.
        std::function<QString(TCieloCheckout&, const QString&, QString&)> operacao;
        QString resultado;
    } cases[] = {
        {"no such order", "", "999", &TCieloCheckout::CapturarTransacao, "Pedido não foi encontrado, Verifique."},
        {"an order id that is no number", "", "abc", &TCieloCheckout::CapturarTransacao,
         "Pedido não foi encontrado, Verifique."},
        {"a species without card checkout", "", "301", &TCieloCheckout::CapturarTransacao,
         "Espécie de Cobrança não configurada para Checkout Cielo, Verifique."},
        {"a link operation without a link", "UPDATE talvo_ven.pedido SET id_link = ' '", "300",
         &TCieloCheckout::ConsultarLinkPagamento, "ID Link Checkout Cielo não localizado, Verifique."},
        {"payment by order number without one", "UPDATE talvo_ven.pedido SET order_number_link = NULL", "300",
         &TCieloCheckout::ConsultarPagamentoCheckoutOrderNumber, "Order Number Link não gerado para o pedido, Verifique."},
        {"voiding a cancelled transaction", "UPDATE talvo_ven.pedido SET cartao_situacao = 'C'", "300",
         &TCieloCheckout::CancelarTransacao, "A Transação já está cancelado no sistema Cielo, Verifique."},
        {"resource not registered: OK and nothing else",
         "DELETE FROM talvo_mat.integracao_recurso WHERE nome_recurso = 'CancelarTransacao'", "300",
         &TCieloCheckout::CancelarTransacao, "OK"},
    };
    for (const auto& c : cases) {
        host->savepoint("caso");
        if (*c.preparo)
            exec(c.preparo);
        host->commit();
        // A value no reply would give, so the check below can tell an untouched argument from one
        // that was cleared.
        QString retorno = QStringLiteral("antes");
        TCieloCheckout checkout;
        EXPECT_EQ(c.operacao(checkout, c.pedido, retorno), c.resultado) << c.what;
        EXPECT_EQ(retorno, "antes") << c.what << ": filled only when the service was called";
        // Undoes the preparation of the case. Otherwise the blank link or the missing order number
        // would carry over to the next case, which also uses order 300, and could trigger a
        // different message.
        exec("UPDATE talvo_ven.pedido SET id_link = 'lnk1', order_number_link = 'ord9', cartao_situacao = 'A' "
             "WHERE sequencial_pedido = 300");
        // Puts the voiding resource back after the case that deletes it; in the other cases it
        // still exists and the NOT EXISTS keeps this from adding a second one.
        exec("INSERT INTO talvo_mat.integracao_recurso (id_integracao_recurso, id_integracao_api, nome_recurso, "
             "stored_procedure) SELECT 99, 2, 'CancelarTransacao', 'orders' FROM dual WHERE NOT EXISTS "
             "(SELECT 1 FROM talvo_mat.integracao_recurso WHERE nome_recurso = 'CancelarTransacao')");
    }
    EXPECT_TRUE(cielo.requests().empty());
    EXPECT_EQ(historico(), "");
}

// The amounts in one run: 10 x 50 = 500, plus 10 % = 550, sent as "55000" and recorded as 550. The
// link and the validity date stored are the ones in the service's reply, so lnk2 replaces the
// seeded lnk1.
TEST_F(Checkout, CreatingALinkSendsTheProductAndRecordsThePreAuthorisation)
{
    cielo.on("POST", "/products", [](const talvo::test::FakeRequest&) {
        return FakeReply::json(201, R"({"id":"lnk2","shortUrl":"https://pague.test/x","price":"55000",)"
                                    R"("expirationDate":"2031-01-10T15:00:00.000Z"})");
    });
    QString retorno;
    EXPECT_EQ(TCieloCheckout().CriarLinkPagamento(QStringLiteral("300"), retorno), "OK");
    const auto enviados = cielo.requests();
    // The token request is the first and the product the second; the assertion stops the test
    // before index 1 is read from a shorter list.
    ASSERT_EQ(enviados.size(), 2u);
    const json::Json corpo = json::parse(QByteArray::fromStdString(enviados[1].body));
    ASSERT_TRUE(corpo.is_object());
    // The keys are compared in the order they were sent, which is not alphabetical, so this also
    // relies on json::Json keeping the order of the text.
    QStringList chaves;
    for (auto it = corpo.begin(); it != corpo.end(); ++it)
        chaves << QString::fromStdString(it.key());
    EXPECT_EQ(chaves.join(','), "Type,name,description,showDescription,price,weight,shipping,SoftDescriptor");
    EXPECT_EQ(corpo["name"], "Pedido (1234)");
    // Sent as text, not as a JSON boolean; price and weight are texts too.
    EXPECT_EQ(corpo["showDescription"], "true");
    EXPECT_EQ(corpo["price"], "55000") << "500.00 and the species' 10%, in cents";
    EXPECT_EQ(corpo["weight"], "10000") << "10 kg in grams";
    EXPECT_EQ(corpo["shipping"].dump(), R"({"type":"Free"})");
    // The same order number as in the name, but without the blank and the parentheses.
    EXPECT_EQ(corpo["SoftDescriptor"], "Pedido1234");
    const QString descricao = QString::fromStdString(corpo["description"].get<std::string>());
    // The product name is cut to 20 characters: "PICANHA BOVINA RESFRIADA" ends at "RESFR".
    EXPECT_TRUE(descricao.startsWith("PICANHA BOVINA RESFR - ")) << descricao.toStdString();
    EXPECT_TRUE(descricao.contains("10,000(KG) - ")) << descricao.toStdString();
    // The item's own total, 10 x 50, without the species' 10 % that is in the price; a bar closes
    // the item.
    EXPECT_TRUE(descricao.endsWith("500,00|")) << descricao.toStdString();

    EXPECT_EQ(rows("select situacao, cartao_situacao, id_link, url_link from talvo_ven.pedido where sequencial_pedido = 300"),
              "E|P|lnk2|https://pague.test/x");
    // The validity is the date part of the reply's expirationDate, and the amount is the 550 of
    // the link rather than the 500 of the items.
    EXPECT_EQ(rows("select operacao, status, to_char(valor), link_preautorizacao, "
                   "to_char(vigencia_autorizacao, 'dd/mm/yyyy') from talvo_ven.historico_transacao_cartao "
                   "where id_historico_transacao_cartao > 1"),
              "A|1|550|https://pague.test/x|10/01/2031");
    EXPECT_EQ(rows("select count(*) from talvo.notificacao where tabela = 'TALVO_VEN.PEDIDO' and chave = '300'"), "1");
    // Two requests went out but there is one row, since the token request leaves none in the log.
    EXPECT_EQ(rows("select situacao from talvo_mat.integracao_log"), "Integração Concluida");
}

// Expiry needs three things at once: status 404, an empty body and a validity before today. The
// first four cases each fail one of them and leave the order as it was. The validity counts by
// whole days: midnight today has already gone by and is still valid, while one second before it,
// yesterday at 23:59:59, is expired.
TEST_F(Checkout, OnlyAnEmpty404AfterTheValidityHasPassedCancelsTheOrder)
{
    struct Case {
        const char* what;
        // An SQL expression, placed unquoted in the UPDATE, so the database's clock decides what
        // today is.
        const char* vigencia; // of the latest pre-authorisation
        FakeReply reply;
        QString resultado;
        // The error text carries the code 404 even for the 403 reply, so callers cannot tell the
        // two apart by errorCode.
        std::string pedido, historico;
    } cases[] = {
        {"valid until today: still valid", "TRUNC(SYSDATE)", FakeReply::text(404, ""),
         R"({"errorCode":"404","status":"Erro","message":"Erro ao executar "})", "A|A|lnk1", ""},
        {"valid until today late in the day", "TRUNC(SYSDATE) + 23/24", FakeReply::text(404, ""),
         R"({"errorCode":"404","status":"Erro","message":"Erro ao executar "})", "A|A|lnk1", ""},
        {"an empty 403 after the validity is no expiry", "TRUNC(SYSDATE) - 1", FakeReply::text(403, ""),
         R"({"errorCode":"404","status":"Erro","message":"Erro ao executar "})", "A|A|lnk1", ""},
        {"a 404 with a body is no expiry", "TRUNC(SYSDATE) - 1", FakeReply::text(404, "Not Found"),
         R"({"errorCode":"404","status":"Erro","message":"Erro ao executar Not Found"})", "A|A|lnk1", ""},
        {"valid until yesterday: expired", "TRUNC(SYSDATE) - 1/86400", FakeReply::text(404, ""), "OK", "C|C|lnk1",
         "C|4|0|-"},
    };
    for (auto& c : cases) {
        SCOPED_TRACE(c.what);
        // Order and history go back to the seeded state before each case, so a cancellation by one
        // case cannot pass for the result of the next.
        exec("UPDATE talvo_ven.pedido SET situacao = 'A', cartao_situacao = 'A' WHERE sequencial_pedido = 300");
        exec("DELETE FROM talvo_ven.historico_transacao_cartao WHERE id_historico_transacao_cartao > 1");
        exec(std::string("UPDATE talvo_ven.historico_transacao_cartao SET vigencia_autorizacao = ") + c.vigencia
             + " WHERE operacao = 'A'");
        // Registering the same path again replaces the reply of the case before.
        cielo.on("GET", "/products/lnk1/payments", c.reply);
        QString retorno;
        EXPECT_EQ(TCieloCheckout().ConsultarPagamentoIDLink(QStringLiteral("300"), retorno), c.resultado);
        EXPECT_EQ(pedido(), c.pedido);
        // A cancellation by expiry records the amount 0, as an empty reply brings no price.
        EXPECT_EQ(historico(), c.historico);
    }
}

// The seeded validity ended yesterday, so no preparation is needed for the expiry. The second half
// moves the validity five days ahead and leaves the service's reply alone, so only the date can
// account for the different result.
TEST_F(Checkout, AnExpiredPreAuthorisationAnsweredWithAnEmpty404CancelsTheOrder)
{
    cielo.on("GET", "/products/lnk1/payments", FakeReply::text(404, ""));
    QString retorno;
    EXPECT_EQ(TCieloCheckout().ConsultarPagamentoIDLink(QStringLiteral("300"), retorno), "OK");
    // The service sent no body; the text with the EXPIRED status is made by the client, so a
    // caller that reads the reply still finds a status there.
    EXPECT_TRUE(retorno.contains(R"("status":"EXPIRED")")) << retorno.toStdString();
    EXPECT_EQ(pedido(), "C|C|lnk1");
    EXPECT_EQ(historico(), "C|4|0|-");
    EXPECT_EQ(rows("select situacao from talvo_mat.integracao_log"), "Integração Pendente (Cliente)");

    // still valid: the same 404 is an error
    exec("UPDATE talvo_ven.historico_transacao_cartao SET vigencia_autorizacao = SYSDATE + 5 WHERE operacao = 'A'");
    EXPECT_EQ(TCieloCheckout().ConsultarPagamentoIDLink(QStringLiteral("300"), retorno),
              R"({"errorCode":"404","status":"Erro","message":"Erro ao executar "})");
}

// The body of a 500 reply does not reach the caller: "falhou" appears neither in the result nor in
// the reply argument, whereas the text of a 404 is appended to the message. The log row keeps the
// same message the caller got.
TEST_F(Checkout, AServerErrorGivesTheBareMessageAndIsLoggedUnderTheCallersCode)
{
    cielo.on("PUT", "/orders/ord9/void", FakeReply::json(500, R"({"message":"falhou"})"));
    QString retorno;
    EXPECT_EQ(TCieloCheckout().CancelarTransacao(QStringLiteral("300"), retorno),
              R"({"errorCode":"404","status":"Erro","message":"Erro ao executar "})");
    EXPECT_EQ(retorno, "");
    EXPECT_EQ(rows("select situacao, json_retorno from talvo_mat.integracao_log"),
              R"(ERRO DESCONHECIDO|{"errorCode":"404","status":"Erro","message":"Erro ao executar "})");
    EXPECT_EQ(historico(), "");
}

// Runs the eight operations in a row against one service and looks at the last request of each.
// The token expired in the set-up is renewed by the first operation and must then serve the other
// seven.
TEST_F(Checkout, EachOperationGoesToItsPathWithItsMethodAndBodyOnOneToken)
{
    // One handler answers every path with the least each operation accepts as success. The order
    // of the tests matters: a path such as /products/lnk1/payments begins like a product path, so
    // the first condition has to leave it out for the second to answer it.
    cielo.on("*", "/*", [](const talvo::test::FakeRequest& r) {
        if (r.path.rfind("/products", 0) == 0 && r.path.find("/payments") == std::string::npos)
            return r.method == "DELETE" ? FakeReply::json(200, "")
                                        : FakeReply::json(200, R"({"id":"lnk1","shortUrl":"https://pague.test/x","price":"50000"})");
        if (r.path.find("/payments") != std::string::npos)
            return FakeReply::json(200, R"({"productId":"p1","orders":[]})");
        // Status 0 has no error message, so capturing and voiding both end in OK.
        if (r.path.find("/capture") != std::string::npos || r.path.find("/void") != std::string::npos)
            return FakeReply::json(200, R"({"status":0})");
        return FakeReply::json(200, R"({"payment":{"status":"Pending"}})");
    });
    const std::string produto = "Type,name,description,showDescription,price,weight,shipping,SoftDescriptor";
    // Updating a link sends the same keys as creating one, except showDescription.
    const std::string produtoSemDescricao = "Type,name,description,price,weight,shipping,SoftDescriptor";
    struct Case {
        QString (TCieloCheckout::*operacao)(const QString&, QString&);
        // Here the expected method and path of the request, not the state of the order as in the
        // other tables.
        std::string pedido;
        std::string corpo; // the keys of the product object, or the body itself
    } cases[] = {
        {&TCieloCheckout::CriarLinkPagamento, "POST /products", produto},
        {&TCieloCheckout::AtualizarLinkPagamento, "PUT /products/lnk1", produtoSemDescricao},
        {&TCieloCheckout::ConsultarLinkPagamento, "GET /products/lnk1", "{}"},
        {&TCieloCheckout::ExcluirLinkPagamento, "DELETE /products/lnk1", "{}"},
        {&TCieloCheckout::ConsultarPagamentoIDLink, "GET /products/lnk1/payments", "{}"},
        {&TCieloCheckout::ConsultarPagamentoCheckoutOrderNumber, "GET /orders/ord9", "{}"},
        {&TCieloCheckout::CapturarTransacao, "PUT /orders/ord9/capture?amount=45000", "{}"},
        {&TCieloCheckout::CancelarTransacao, "PUT /orders/ord9/void?amount=45000", "{}"},
    };
    for (const auto& c : cases) {
        // the link operations move the order on; each case starts from the paid order
        exec("UPDATE talvo_ven.pedido SET id_link = 'lnk1', cartao_situacao = 'A' WHERE sequencial_pedido = 300");
        // Removes, among others, the row that creating a link adds, so each case starts with just
        // the seeded pre-authorisation.
        exec("DELETE FROM talvo_ven.historico_transacao_cartao WHERE id_historico_transacao_cartao > 1");
        // Counting first proves that the operation sent something. The first one sends two
        // requests, token and product, and the others one, so the request to check is the last in
        // the list.
        const std::size_t antes = cielo.requests().size();
        TCieloCheckout checkout;
        QString retorno;
        EXPECT_EQ((checkout.*c.operacao)(QStringLiteral("300"), retorno), "OK") << c.pedido;
        const auto feitos = cielo.requests();
        ASSERT_GT(feitos.size(), antes) << c.pedido;
        const auto& feito = feitos.back();
        EXPECT_EQ(feito.method + " " + feito.target, c.pedido);
        EXPECT_EQ(feito.header("Authorization"), "Bearer tok-1") << c.pedido;
        // Compares the beginning only, so a charset after the media type is accepted.
        EXPECT_EQ(feito.header("Content-Type").rfind("application/json", 0), 0u) << c.pedido;
        if (c.corpo == "{}") {
            EXPECT_EQ(feito.body, "{}") << c.pedido;
        } else {
            // The product's values are covered by the test on creating a link; here the keys and
            // their order are enough.
            const json::Json corpo = json::parse(QByteArray::fromStdString(feito.body));
            QStringList chaves;
            for (auto it = corpo.begin(); it != corpo.end(); ++it)
                chaves << QString::fromStdString(it.key());
            EXPECT_EQ(chaves.join(',').toStdString(), c.corpo) << c.pedido;
        }
    }
    EXPECT_EQ(cielo.tokenRequests(), 1) << "the token stored by the first operation serves the others";
    // Eight rows for eight operations: updating, capturing and voiding count as ALTERAÇÃO, the
    // three GET requests as CONSULTA, and deleting and creating have one each. The token request
    // adds none.
    EXPECT_EQ(rows("select identificador, count(*) from talvo_mat.integracao_log group by identificador order by 1"),
              "ALTERAÇÃO|3;CONSULTA|3;EXCLUSÃO|1;INCLUSÃO|1");
}

// The same status has different effects in the two queries. By link, "Paid" moves the order from E
// to A and records "P"; by order number the order stays at E, only the card status changes, and
// "F" is recorded. Pending and unknown texts change nothing in either.
TEST_F(Checkout, PaymentQueriesRecordWhatEachStatusMeans)
{
    struct Case {
        const char* status;
        std::string pedido, historico; // the order's situation and card status; its new card-history row
    };
    // Each status that settles the payment also stores the order number from the reply, so ord9
    // becomes ord10; the others keep ord9. The history shows a dash for the brand, as this reply
    // has none.
    const Case porLink[] = {
        {"Paid", "A|A|ord10", "P|2|500|-"},      {"Authorized", "A|A|ord10", "P|7|500|-"},
        {"Denied", "C|R|ord10", "C|3|500|-"},    {"Expired", "C|C|ord10", "C|4|500|-"},
        {"Voided", "C|C|ord10", "C|5|500|-"},    {"Chargeback", "C|C|ord10", "C|8|500|-"},
        {"Pending", "E|P|ord9", ""},             {"Not Finished", "E|P|ord9", ""},
        {"whatever", "E|P|ord9", ""},
    };
    // The order number stays ord9 in every row. A denied payment marks the card R and a cancelled
    // one C, though both add a "C" row to the history.
    const Case porOrderNumber[] = {
        {"Paid", "E|A|ord9", "F|2|500|Visa"},    {"Authorized", "E|A|ord9", "F|7|500|Visa"},
        {"Denied", "E|R|ord9", "C|3|500|Visa"},  {"Canceled", "E|C|ord9", "C|5|500|Visa"},
        {"Pending", "E|P|ord9", ""},             {"whatever", "E|P|ord9", ""},
    };
    // Used instead of pedido() because the link query can change the order number, which pedido()
    // does not read.
    const auto estado = [this] {
        return rows("select situacao, cartao_situacao, order_number_link from talvo_ven.pedido where sequencial_pedido = 300");
    };
    // Starts from a link that was sent and awaits payment, E and P. Resetting the order number
    // matters for the second table: the link query may have left ord10, and the request would then
    // miss the /orders/ord9 route.
    const auto recomeca = [this] {
        exec("UPDATE talvo_ven.pedido SET situacao = 'E', cartao_situacao = 'P', order_number_link = 'ord9' "
             "WHERE sequencial_pedido = 300");
        exec("DELETE FROM talvo_ven.historico_transacao_cartao WHERE id_historico_transacao_cartao > 1");
    };
    for (const auto& c : porLink) {
        recomeca();
        // Here the amount comes from the payment's price; in the query by order number it comes
        // from the unit price of the cart's item. Both are 50000 cents and are recorded as 500.
        cielo.on("GET", "/products/lnk1/payments",
                 FakeReply::json(200, std::string(R"({"productId":"p1","orders":[{"orderNumber":"ord10",)")
                                          + R"("payment":{"createdDate":"2024-05-02T10:00:00.000Z","status":")" + c.status
                                          + R"(","price":"50000"}}]})"));
        QString retorno;
        EXPECT_EQ(TCieloCheckout().ConsultarPagamentoIDLink(QStringLiteral("300"), retorno), "OK") << c.status;
        EXPECT_EQ(estado(), c.pedido) << "by link, " << c.status;
        EXPECT_EQ(historico(), c.historico) << "by link, " << c.status;
    }
    for (const auto& c : porOrderNumber) {
        recomeca();
        cielo.on("GET", "/orders/ord9",
                 FakeReply::json(200, std::string(R"({"cart":{"items":[{"unitPrice":"50000"}]},"payment":{)")
                                          + R"("createdDate":"2024-05-02T10:00:00.000Z","finishedDate":"2024-05-02T10:05:00.000Z",)"
                                          + R"("status":")" + c.status + R"(","authorizationCode":"A1B2","brand":"Visa"}})"));
        QString retorno;
        TCieloCheckout cieloCheckout;
        // Called through the interface, so this also checks that the operation can be reached by
        // code that knows only ICheckoutPedido.
        ICheckoutPedido& checkout = cieloCheckout;
        EXPECT_EQ(checkout.ConsultarPagamentoCheckoutOrderNumber(QStringLiteral("300"), retorno), "OK") << c.status;
        EXPECT_EQ(estado(), c.pedido) << "by order number, " << c.status;
        EXPECT_EQ(historico(), c.historico) << "by order number, " << c.status;
    }

    // A 200 without a body is an error for this query, unlike the deletion of a link, and it
    // records nothing.
    recomeca();
    cielo.on("GET", "/orders/ord9", FakeReply::json(200, ""));
    QString retorno;
    EXPECT_EQ(TCieloCheckout().ConsultarPagamentoCheckoutOrderNumber(QStringLiteral("300"), retorno),
              "Retorno da API vazio. Por favor verifique.");
    EXPECT_EQ(historico(), "");
}

TEST_F(Checkout, NoAnswerAtAllGivesTheBareMessageLikeAServerError)
{
    FakeReply fechada;
    // The connection is closed without a reply, so the client has no HTTP status to go by.
    fechada.dropConnection = true;
    cielo.on("PUT", "/orders/ord9/capture", fechada);
    QString retorno;
    EXPECT_EQ(TCieloCheckout().CapturarTransacao(QStringLiteral("300"), retorno),
              R"({"errorCode":"404","status":"Erro","message":"Erro ao executar "})");
    EXPECT_EQ(retorno, "");
    // The log row still names the kind of operation and the order, so a failed capture can be
    // traced without any reply.
    EXPECT_EQ(rows("select situacao, identificador, chave from talvo_mat.integracao_log"), "ERRO DESCONHECIDO|ALTERAÇÃO|300")
        << "logged under the caller's initial code";
    EXPECT_EQ(historico(), "");
}

// Each reply is either sent from elsewhere, broken, oversized or late, and most of them carry
// status 2, which would count as a capture if it were believed. The result must be an error, the
// order and its history must stay as they were, and exactly one log row of limited size must
// remain. The second part puts the token request through a redirect and a delay.
TEST_F(Checkout, AHostileServiceEndsInAFailureRowWithABoundedLogAndNothingGoesElsewhere)
{
    // Its reply would pass both as a token and as a successful capture, so following the redirect
    // would show in the results as well as in its request count.
    talvo::test::FakeHttpServer alheio;
    alheio.on("*", "*", FakeReply::json(200, R"({"access_token":"roubado","status":2})"));
    const std::string destino = alheio.url("/orders/ord9/capture");
    const QString recusado = QStringLiteral("Redirecionamento para outro endereço recusado: ") + QString::fromStdString(destino);
    // A 307 asks the client to repeat the same method and body at the new address, so the capture
    // itself would be sent there if it were followed.
    FakeReply redirect = FakeReply::text(307, "");
    redirect.headers.emplace_back("Location", destino);
    FakeReply incompleta = FakeReply::json(200, R"({"status":2})");
    // The body has 12 bytes and is valid JSON on its own; only the announced length of 100 shows
    // that it was cut short.
    incompleta.contentLength = 100;
    FakeReply grande = FakeReply::json(200, R"({"status":2,"x":")");
    // 31,457,280 bytes inside a JSON string that is never closed, so the text cannot be parsed
    // however much of it is read.
    grande.fillerBytes = 30ull * 1024 * 1024;
    const std::string vazio = R"({"errorCode":"404","status":"Erro","message":"Erro ao executar "})";
    // accepts and keeps quiet past the client's time-out; its late success must count for nothing
    FakeReply silencio = FakeReply::json(200, R"({"status":2})");
    silencio.delayMs = 2500;
    struct Case {
        const char* what;
        FakeReply reply;
        QString resultado;   // empty: only its start is checked
        QString inicio;
        std::string situacao;
    } cases[] = {
        {"redirect to another port", redirect, RetornaJsonErro("Erro ao executar " + recusado), {},
         "Integração Pendente (Cliente)"},
        {"a 200 that is no JSON", FakeReply::json(200, "{bad json"),
         RetornaJsonErro(QStringLiteral("Retorno da API inválido: {bad json")), {}, "ERRO DESCONHECIDO"},
        {"reply shorter than announced", incompleta, QString::fromStdString(vazio), {}, "ERRO DESCONHECIDO"},
        {"30 MB that never closes", grande, {},
         QStringLiteral(R"({"errorCode":"404","status":"Erro","message":"Retorno da API inválido: {\"status\":2,)"),
         "ERRO DESCONHECIDO"},
        {"silence", silencio, QString::fromStdString(vazio), {}, "ERRO DESCONHECIDO"},
    };
    for (auto& c : cases) {
        SCOPED_TRACE(c.what);
        // The log is compared as a single row below, so the row of the case before has to go
        // first.
        exec("DELETE FROM talvo_mat.integracao_log");
        cielo.on("PUT", "/orders/ord9/capture", c.reply);
        QString retorno;
        TCieloCheckout checkout;
        // Half a second, well below the 2.5 seconds of the silent reply, so that case ends by
        // time-out and not by the answer.
        checkout.tempoLimiteMs = 500;
        const QString resultado = checkout.CapturarTransacao(QStringLiteral("300"), retorno);
        if (c.resultado.isEmpty())
            EXPECT_TRUE(resultado.startsWith(c.inicio)) << resultado.left(200).toStdString();
        else
            EXPECT_EQ(resultado, c.resultado);
        // 71,680 characters: room for the shortened reply and the message around it, far from the
        // 30 MB sent.
        EXPECT_LE(resultado.size(), 70 * 1024);
        EXPECT_EQ(historico(), "") << "nothing recorded as captured";
        EXPECT_EQ(pedido(), "A|A|lnk1");
        // Both texts must be filled and at most 65,600 long; a null length would make the
        // condition unknown and also give 'inteiro'. The 1 is the value of resolve_integracao, the
        // same for each kind of failure.
        EXPECT_EQ(rows("select situacao, resolve_integracao, case when length(json_retorno) <= 65600 and "
                       "length(mensagem_retorno) <= 65600 then 'limitado' else 'inteiro' end from talvo_mat.integracao_log"),
                  c.situacao + "|1|limitado");
    }

    // the token request itself sent elsewhere: no token, and the listener never hears it
    exec("UPDATE talvo_mat.integracao_api SET validade_token = SYSDATE - 1");
    talvo::test::FakeHttpServer tokenAlheio;
    tokenAlheio.on("*", "*", FakeReply::json(200, R"({"access_token":"roubado","expires_in":3600})"));
    talvo::test::FakeHttpServer servico;
    // The user and password travel with the token request, so it must not be repeated at the
    // address in the redirect.
    FakeReply desvio = FakeReply::text(307, "");
    desvio.headers.emplace_back("Location", tokenAlheio.url("/token"));
    servico.on("POST", "/token", desvio);
    exec("UPDATE talvo_mat.integracao_api SET url = '" + servico.baseUrl() + "'");
    QString retorno;
    EXPECT_EQ(TCieloCheckout().CapturarTransacao(QStringLiteral("300"), retorno), "Falha ao gerar novo token.");
    // One request means that the client stopped at the token and did not go on to the capture with
    // the old one.
    EXPECT_EQ(servico.requestCount(), 1u);
    EXPECT_EQ(tokenAlheio.requestCount(), 0u);
    EXPECT_EQ(alheio.requestCount(), 0u);
    // The value is still the one the first case obtained from the fake checkout, so the failed
    // request did not overwrite it.
    EXPECT_EQ(rows("select token from talvo_mat.integracao_api where id_integracao_api = 2"), "tok-1");

    // the token request kept waiting past the time-out: its late token is never taken
    FakeReply tokenTardio = FakeReply::json(200, R"({"access_token":"tardio","expires_in":3600})");
    tokenTardio.delayMs = 2500;
    // The validity is still in the past because the failed attempt stored nothing, so this call
    // asks for a token again.
    servico.on("POST", "/token", tokenTardio);
    TCieloCheckout lento;
    lento.tempoLimiteMs = 500;
    EXPECT_EQ(lento.CapturarTransacao(QStringLiteral("300"), retorno), "Falha ao gerar novo token.");
    // The redirected token request and the delayed one; again no capture followed.
    EXPECT_EQ(servico.requestCount(), 2u);
    EXPECT_EQ(historico(), "");
    EXPECT_EQ(rows("select token from talvo_mat.integracao_api where id_integracao_api = 2"), "tok-1");
}

// On the embedded file the client's write of the token has to wait for the host's transaction. The
// call must therefore use the token it has just received, because reading it back from the table
// would give the expired one.
TEST_F(Checkout, OnTheEmbeddedFileANewTokenServesTheCallWhileTheHostHoldsItsTransaction)
{
    cielo.on("GET", "/orders/ord9", FakeReply::json(200, R"({"cart":{"items":[{"unitPrice":"50000"}]},)"
                                                         R"("payment":{"createdDate":"2024-05-02T10:00:00.000Z",)"
                                                         R"("finishedDate":"2024-05-02T10:05:00.000Z","status":"Paid",)"
                                                         R"("authorizationCode":"A1B2","brand":"Visa"}})"));
    host->startTransaction();
    // A pending change, so the host's transaction is really writing when the client wants to store
    // its token.
    exec("UPDATE talvo_ven.produto SET descricao = 'EM EDICAO' WHERE sequencial_produto = 1");
    QString retorno;
    EXPECT_EQ(TCieloCheckout().ConsultarPagamentoCheckoutOrderNumber(QStringLiteral("300"), retorno), "OK")
        << "the token just asked for, not the stored one still waiting to be written";
    ASSERT_EQ(cielo.requests().size(), 2u);
    EXPECT_EQ(cielo.requests()[1].header("Authorization"), "Bearer tok-1");
    // Read while the host's transaction is still open: the new token is in use but not yet in the
    // table.
    EXPECT_EQ(rows("select token from talvo_mat.integracao_api where id_integracao_api = 2"), "tok-antigo");
    host->rollback();
    // The rollback ends the host's transaction and lets the waiting writes through; they are not
    // part of it, so they are not undone.
    EXPECT_EQ(rows("select token from talvo_mat.integracao_api where id_integracao_api = 2"), "tok-1");
    EXPECT_EQ(historico(), "F|2|500|Visa");
}

// Repeats the set-up of Checkout on a PostgreSQL server, where the client can write while the
// host's transaction is open.
class CheckoutNoServidor : public Checkout {
protected:
    void SetUp() override
    {
        // Has to be set before the base SetUp, which prepares the database for the chosen target.
        alvo = oracle::Target::Postgres;
        Checkout::SetUp();
    }
};

// The client's writes must not depend on how the host's transaction ends: the payment was queried
// at the service whatever the host then does with its own edits. Token, order, history and log are
// all read after the rollback.
TEST_F(CheckoutNoServidor, TokenCardHistoryAndLogOutliveTheHostsRollback)
{
    cielo.on("GET", "/orders/ord9", FakeReply::json(200, R"({"cart":{"items":[{"unitPrice":"50000"}]},)"
                                                         R"("payment":{"createdDate":"2024-05-02T10:00:00.000Z",)"
                                                         R"("finishedDate":"2024-05-02T10:05:00.000Z","status":"Denied",)"
                                                         R"("authorizationCode":"A1B2","brand":"Visa"}})"));
    host->startTransaction();
    exec("UPDATE talvo_ven.produto SET descricao = 'EM EDICAO' WHERE sequencial_produto = 1");
    QString retorno;
    EXPECT_EQ(TCieloCheckout().ConsultarPagamentoCheckoutOrderNumber(QStringLiteral("300"), retorno), "OK");
    host->rollback();
    EXPECT_EQ(rows("select token from talvo_mat.integracao_api where id_integracao_api = 2"), "tok-1");
    // "Denied" by order number changes only the card status, so the order keeps the A it was
    // seeded with.
    EXPECT_EQ(pedido(), "A|R|lnk1");
    EXPECT_EQ(historico(), "C|3|500|Visa");
    EXPECT_EQ(rows("select identificador, situacao from talvo_mat.integracao_log"), "CONSULTA|Integração Concluida");
    // Shows that the rollback did undo the host's own edit, so the rows above survived because
    // they were written apart from it.
    EXPECT_EQ(rows("select descricao from talvo_ven.produto where sequencial_produto = 1"), "PICANHA BOVINA RESFRIADA");
}

// The texts are matched without regard to case or trailing blanks, in English and in Portuguese,
// and an unknown text gives 0. Codes 0, 2 and 7 have no message, which is why a capture answered
// with one of them returns OK.
TEST(CodigoStatusPagamento, TextsAndCaptureMessages)
{
    struct Case {
        QString texto;
        int codigo;
        QString mensagem;
    } cases[] = {
        {"pending", 1, "Transação em processamento"}, {"PAGO", 2, ""}, {"Denied", 3, "Transação não autorizada"},
        {"EXPIRADO", 4, "Transação expirada"},        {"voided", 5, "Transação cancelada pelo logista"},
        {"anulado", 5, "Transação cancelada pelo logista"},
        {"Não Finalizado", 6, "Transação em processamento"}, {"AUTHORIZED", 7, ""},
        {"chargeback", 8, "Transação cancelada pelo cliente"}, {"PAID ", 2, ""}, {"outro", 0, ""},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(CodigoStatusPagamento(c.texto), c.codigo) << c.texto.toStdString();
        EXPECT_EQ(MensagemStatusPagamento(c.codigo), c.mensagem) << c.texto.toStdString();
    }
    // The search goes into nested objects and ignores case and blanks around the key. The first
    // match in the text wins, so "Status " inside "a" comes before the outer "status".
    EXPECT_EQ(getCamposJsonString(R"({"a":{"Status ":"x"},"status":"y"})", "status"), "x");
    // Arrays are searched in order, so the first element's value is returned.
    EXPECT_EQ(getCamposJsonString(R"({"l":[{"k":"1"},{"k":"2"}]})", "K"), "1");
    // Text that is not JSON gives an empty string instead of an error.
    EXPECT_EQ(getCamposJsonString("nada", "k"), "");
}

} // namespace
} // namespace talvo::integrations::test
