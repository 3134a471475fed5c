// One logged call to the webhook service: what the caller gets back, what is raised, and
// the log rows and resource outcome each reply leaves.

#include "tests/integrations/IntegrationsFixture.h"

#include "integrations/registry/RegistroIntegracao.h"
#include "integrations/registry/Webhooks_API_Conn.h"
#include "tests/support/fakehttp/TestCertificates.h"

namespace talvo::integrations::test {
namespace {

using talvo::test::FakeReply;

class RequestJson : public IntegrationsFixture {
protected:
    struct Resultado {
        QString texto;     // returned, or the text raised
        bool raised = false;
        int status = -1;
    };

    Resultado chama(const QString& jsonRetorno = QString(), const QString& chave = QStringLiteral("77"),
                    const QString& servico = QStringLiteral("webhooks/reclassificacao"),
                    const std::function<void(TConexao&)>& ajusta = {})
    {
        TConexao conexao;
        if (ajusta)
            ajusta(conexao);
        json::Json corpo = conexao.RetornaHeadJson(QStringLiteral("Reclassificacao"), QStringLiteral("I"), chave);
        Resultado r;
        try {
            r.texto = conexao.RequestJson(QStringLiteral("mervanewebhooks"), QStringLiteral("I"), servico, chave, corpo,
                                          r.status, QStringLiteral("I"), jsonRetorno);
        } catch (const std::exception& e) {
            r.raised = true;
            r.texto = QString::fromUtf8(e.what());
        }
        return r;
    }

    std::string log()
    {
        return rows("select id_integracao_log, id_integracao_recurso, identificador, chave, situacao, json_retorno, "
                    "mensagem_retorno, resolve_integracao, nvl(to_char(id_resolve_integracao), '-') "
                    "from talvo_mat.integracao_log order by id_integracao_log");
    }
    std::string recurso() { return rows("select ultima_mensagem from talvo_mat.integracao_recurso"); }
};

const QString kForma = QStringLiteral(
    "Atenção Json fora do padrão esperado pelo Mervane ERP! Campos esperados: status e message, por favor verifique!");

TEST_F(RequestJson, RepliesOfTheServiceAsTheCallerAndTheLogSeeThem)
{
    struct Case {
        const char* what;
        FakeReply reply;
        QString jsonRetorno;
        QString texto;
        bool raised;
        int status;
        std::string log;
    } cases[] = {
        {"2xx: the reply itself", FakeReply::json(201, R"({"status":"OK","message":"Recebido"})"), "",
         R"({"status":"OK","message":"Recebido"})", false, 201,
         R"(1|10|INCLUSÃO|77|Integração Concluida|{"status":"OK","message":"Recebido"}|{"status":"OK","message":"Recebido"}|0|-)"},
        {"2xx under N with status OK", FakeReply::json(200, R"({"status":"OK","message":"Recebido"})"), "N", "OK", false,
         200,
         R"(1|10|INCLUSÃO|77|Integração Concluida|{"status":"OK","message":"Recebido"}|{"status":"OK","message":"Recebido"}|0|-)"},
        {"only the first quoted mensagem becomes message",
         FakeReply::json(200, R"({"status":"OK","mensagem":"a","outra":"mensagem"})"), "",
         R"({"status":"OK","message":"a","outra":"mensagem"})", false, 200,
         R"(1|10|INCLUSÃO|77|Integração Concluida|{"status":"OK","message":"a","outra":"mensagem"}|{"status":"OK","message":"a","outra":"mensagem"}|0|-)"},
        {"status only inside a longer key passes the shape check",
         FakeReply::json(200, R"({"statusCode":1,"message":"m"})"), "N", R"({"statusCode":1,"message":"m"})", false,
         200,
         R"(1|10|INCLUSÃO|77|Integração Concluida|{"statusCode":1,"message":"m"}|{"statusCode":1,"message":"m"}|0|-)"},
        {"3xx: the body wrapped in the error object", FakeReply::text(302, "Moved"), "",
         R"({"errorCode":"404","status":"Erro","message":"Moved"})", false, 302,
         R"(1|10|INCLUSÃO|77|Integração Pendente (Cliente)|{"errorCode":"404","status":"Erro","message":"Moved"}|{"errorCode":"404","status":"Erro","message":"Moved"}|1|-)"},
        {"403 with an empty body", FakeReply::text(403, "  "), "N",
         R"({"errorCode":"404","status":"Erro","message":"403 : Permissão negada"})", false, 403,
         R"(1|10|INCLUSÃO|77|Integração Pendente (Cliente)|{"errorCode":"404","status":"Erro","message":"403 : Permissão negada"}|{"errorCode":"404","status":"Erro","message":"403 : Permissão negada"}|1|-)"},
        {"a bare Forbidden is wrapped", FakeReply::text(403, "Forbidden"), "N",
         R"({"errorCode":"404","status":"Erro","message":"Forbidden"})", false, 403,
         R"(1|10|INCLUSÃO|77|Integração Pendente (Cliente)|{"errorCode":"404","status":"Erro","message":"Forbidden"}|{"errorCode":"404","status":"Erro","message":"Forbidden"}|1|-)"},
        {"an error body with erro in any case comes back unchanged",
         FakeReply::json(500, R"({"status":"falha","message":"Erro interno"})"), "N",
         R"({"status":"falha","message":"Erro interno"})", false, 500,
         R"(1|10|INCLUSÃO|77|Integração Pendente (Servidor)|{"status":"falha","message":"Erro interno"}|{"status":"falha","message":"Erro interno"}|1|-)"},
        {"2xx of the wrong shape: raised, the raw reply logged once", FakeReply::json(200, R"({"ok":true})"), "N",
         kForma, true, 200,
         "1|10|INCLUSÃO|77|Integração Pendente (Cliente)|{\"ok\":true}|" + kForma.toStdString() + "|1|-"},
    };
    for (auto& c : cases) {
        exec("DELETE FROM talvo_mat.integracao_log");
        exec("DROP SEQUENCE talvo_mat.sq_integracao_log");
        exec("CREATE SEQUENCE talvo_mat.sq_integracao_log START WITH 1");
        webhook.queue(c.reply);
        const Resultado r = chama(c.jsonRetorno);
        EXPECT_EQ(r.texto, c.texto) << c.what;
        EXPECT_EQ(r.raised, c.raised) << c.what;
        EXPECT_EQ(r.status, c.status) << c.what;
        EXPECT_EQ(log(), c.log) << c.what;
    }
}

TEST_F(RequestJson, TheRequestCarriesTheBodyAuthenticationAndHeadersOfTheOldClient)
{
    QStringList registrado;
    chama({}, QStringLiteral("77"), QStringLiteral("webhooks/reclassificacao"), [&registrado](TConexao& c) {
        c.idHTTP().setLogHook([&registrado](const net::HttpLogEntry& e) {
            for (const auto& h : e.requestHeaders)
                registrado << h.name + ": " + h.value;
            registrado << e.url << e.requestBody << e.responseBody;
        });
    });
    ASSERT_EQ(webhook.requestCount(), 1u);
    const auto pedido = webhook.requests().front();
    const QString basic = QByteArray("integra:s3nha").toBase64();
    EXPECT_EQ(pedido.header("Authorization"), "Basic " + basic.toStdString()) << "user and password trimmed";
    ASSERT_FALSE(registrado.isEmpty());
    EXPECT_FALSE(registrado.join('\n').contains("s3nha")) << registrado.join('\n').toStdString();
    EXPECT_FALSE(registrado.join('\n').contains(basic)) << "the HTTP log masks the credentials";
    EXPECT_EQ(rows("select count(*) from talvo_mat.integracao_log where json_envio like '%s3nha%' "
                   "or json_retorno like '%s3nha%' or mensagem_retorno like '%s3nha%'"),
              "0");
    EXPECT_EQ(pedido.method, "POST");
    EXPECT_EQ(pedido.path, "/webhooks/reclassificacao") << "one trailing slash of the URL removed";
    EXPECT_EQ(pedido.body, R"({"documento":"Reclassificacao","operacao":"insert","id_integracao":77})");
    EXPECT_EQ(pedido.header("Content-Type"), "application/json");
    EXPECT_EQ(pedido.header("Content-Encoding"), "UTF-8");
    EXPECT_EQ(pedido.header("Accept"), "text/html,application/xhtml+xml,application/xml;q=0.9,*/*;q=0.8");
    EXPECT_EQ(pedido.header("User-Agent"), "Mozilla/3.0 (compatible; Indy Library)");
}

TEST_F(RequestJson, AStatusOtherThanOkUnderNIsLoggedTwiceAndRaisesItsMessage)
{
    webhook.queue(FakeReply::json(200, R"({"status":"Erro","message":"Produto 12 sem estoque"})"));
    const Resultado r = chama(QStringLiteral("N"));
    EXPECT_TRUE(r.raised);
    EXPECT_EQ(r.texto, "Produto 12 sem estoque");
    EXPECT_EQ(log(),
              R"(1|10|INCLUSÃO|77|Integração Concluida|{"status":"Erro","message":"Produto 12 sem estoque"}|{"status":"Erro","message":"Produto 12 sem estoque"}|0|-;)"
              R"(2|10|INCLUSÃO|77|Integração Pendente (Cliente)|{"errorCode":"404","status":"Erro","message":"Produto 12 sem estoque"}|{"errorCode":"404","status":"Erro","message":"Produto 12 sem estoque"}|1|-)");
    EXPECT_EQ(recurso(), "Integração com pendências");
}

TEST_F(RequestJson, FailuresWithoutAReplyAreLoggedByTheirCodeAndRaised)
{
    struct Case {
        const char* what;
        std::function<void(TConexao&)> ajusta;
        std::string situacao;
        std::string ultima;
    } cases[] = {
        {"refused connection",
         [](TConexao&) {},
         "Conexão Recusada (Servidor não está online)", "Não Houve Integração"},
        {"no answer in time",
         [](TConexao& c) { c.idHTTP().settings().totalTimeoutMs = 300; },
         "Integração Pendente (Cliente)", "Integração com pendências"},
    };
    const std::string refused = "http://127.0.0.1:" + std::to_string(talvo::test::unusedLoopbackPort());
    for (auto& c : cases) {
        exec("DELETE FROM talvo_mat.integracao_log");
        exec("UPDATE talvo_mat.integracao_recurso SET ultima_mensagem = NULL");
        const bool recusada = std::string(c.what) == "refused connection";
        exec("UPDATE talvo_mat.integracao_api SET url = '" + (recusada ? refused : webhook.baseUrl()) + "'");
        if (!recusada)
            webhook.queue([] {
                FakeReply r = FakeReply::json(200, R"({"status":"OK","message":"tarde"})");
                r.delayMs = 3000;
                return r;
            }());
        const Resultado r = chama(QStringLiteral("N"), QStringLiteral("77"), QStringLiteral("webhooks/reclassificacao"),
                                  c.ajusta);
        EXPECT_TRUE(r.raised) << c.what;
        EXPECT_EQ(r.status, -1) << c.what << ": the caller's code is left as it was";
        if (recusada) {
            EXPECT_EQ(r.texto.trimmed().mid(15, 5), "10061") << r.texto.toStdString();
        }
        EXPECT_EQ(rows("select situacao, json_retorno, resolve_integracao from talvo_mat.integracao_log"),
                  c.situacao + "|" + RetornaJsonErro(r.texto).toStdString() + "|1")
            << c.what;
        EXPECT_EQ(recurso(), c.ultima) << c.what;
    }
}

TEST_F(RequestJson, AHostileServiceEndsInAFailureRowWithABoundedLogAndNothingGoesElsewhere)
{
    talvo::test::FakeHttpServer alheio;
    alheio.on("*", "*", FakeReply::json(200, R"({"status":"OK","message":"Recebido"})"));
    const QString kJsonInvalido = QStringLiteral(
        "Atenção Json inválido retornado pelo serviço, não foi possível ler o retorno, por favor verifique!");
    const std::string destino = alheio.url("/webhooks/reclassificacao");
    const std::string enorme = R"({"status":"OK","message":")";
    const std::uint64_t filler = 30ull * 1024 * 1024;
    const std::string rodape = "\n[retorno cortado no log: " + std::to_string(enorme.size() + filler) + " bytes no total]";
    struct Case {
        const char* what;
        FakeReply reply;
        QString texto;       // raised (or returned, when not `raised`)
        int status;          // the caller's code afterwards
        std::string retorno; // json_retorno of the one row (empty: the error object of the text)
        std::string mensagem;
        bool raised = true;
        std::string situacao = "Integração Pendente (Cliente)|1";
    };
    FakeReply redirect = FakeReply::text(307, "");
    redirect.headers.emplace_back("Location", destino);
    FakeReply cortada = FakeReply::json(200, R"({"status":"OK","message":"Receb)");
    FakeReply incompleta = FakeReply::json(200, R"({"status":"OK","message":"Recebido"})");
    incompleta.contentLength = 200;
    FakeReply grande = FakeReply::json(200, enorme);
    grande.fillerBytes = filler;
    FakeReply silencio = FakeReply::json(200, R"({"status":"OK","message":"tarde"})");
    silencio.delayMs = 8000;
    // a NUL the text column cannot hold: in the log as U+FFFD
    FakeReply nul = FakeReply::json(200, std::string(R"({"status":"OK","message":"a)") + '\0' + "b\"}");
    const std::string nulNoLog = R"({"status":"OK","message":"a)" "\xEF\xBF\xBD" "b\"}";
    FakeReply binaria = FakeReply::text(200, std::string("\x1f\x8b\x08\x00\x00\x00" "abc", 9), "application/octet-stream");
    // a success far beyond the log's copy: bounded as a failure's
    const std::string longa = R"({"status":"OK","message":")" + std::string(200 * 1024, 'y') + "\"}";
    const std::string rodapeLonga = "\n[retorno cortado no log: " + std::to_string(longa.size()) + " bytes no total]";
    const std::string longaNoLog = longa.substr(0, 64 * 1024) + rodapeLonga;
    Case cases[] = {
        {"redirect to another port", redirect,
         QStringLiteral("Redirecionamento para outro endereço recusado: ") + QString::fromStdString(destino), -1, "", ""},
        {"JSON cut off inside a text", cortada, kJsonInvalido, 200, R"({"status":"OK","message":"Receb)",
         kJsonInvalido.toStdString()},
        {"reply shorter than announced", incompleta, QString(), -1, "", ""},
        {"30 MB that never closes", grande, kJsonInvalido, 200,
         enorme + std::string(64 * 1024 - enorme.size(), 'x') + rodape, kJsonInvalido.toStdString()},
        {"silence", silencio, QString(), -1, "", ""},
        {"a NUL inside the JSON", nul, kJsonInvalido, 200, nulNoLog, kJsonInvalido.toStdString()},
        {"a compressed body kept as it came", binaria, kForma, 200,
         "\x1f\xE2\x80\xB9\x08\xEF\xBF\xBD\xEF\xBF\xBD\xEF\xBF\xBD" "abc", kForma.toStdString()},
        {"a valid reply of 200 KB", FakeReply::json(200, longa), QStringLiteral("OK"), 200, longaNoLog, longaNoLog, false,
         "Integração Concluida|0"},
    };
    for (auto& c : cases) {
        SCOPED_TRACE(c.what);
        exec("DELETE FROM talvo_mat.integracao_log");
        webhook.queue(c.reply);
        const Resultado r = chama(QStringLiteral("N"), QStringLiteral("77"), QStringLiteral("webhooks/reclassificacao"),
                                  [](TConexao& conexao) { conexao.idHTTP().settings().totalTimeoutMs = 2500; });
        EXPECT_EQ(r.raised, c.raised);
        if (!c.texto.isNull())
            EXPECT_EQ(r.texto, c.texto);
        EXPECT_EQ(r.status, c.status);
        const std::string retorno = c.retorno.empty() ? RetornaJsonErro(r.texto).toStdString() : c.retorno;
        const std::string mensagem = c.mensagem.empty() ? retorno : c.mensagem;
        EXPECT_EQ(rows("select situacao, resolve_integracao, json_retorno, mensagem_retorno from talvo_mat.integracao_log"),
                  c.situacao + "|" + retorno + "|" + mensagem);
    }
    EXPECT_EQ(alheio.requestCount(), 0u);
}

TEST_F(RequestJson, AServerWithAnUntrustedCertificateIsRefused)
{
    const auto certs = talvo::test::TestCertificates::generate(talvo::test::tempDir() + "/webhook-certs");
    talvo::test::FakeWebhook seguro("integra", "s3nha", {certs.serverCert, certs.serverKey, {}, false});
    exec("UPDATE talvo_mat.integracao_api SET url = '" + seguro.baseUrl() + "'");
    const Resultado r = chama(QStringLiteral("N"));
    EXPECT_TRUE(r.raised);
    EXPECT_EQ(seguro.requestCount(), 0u) << "nothing sent to a server the client cannot trust";
    EXPECT_EQ(rows("select situacao from talvo_mat.integracao_log"), "Integração Pendente (Cliente)");
}

TEST_F(RequestJson, ALaterCallSupersedesThePendingRowsOfTheSameResourceLabelAndKey)
{
    for (int i = 0; i < 3; ++i)
        webhook.queue(FakeReply::text(500, "Servidor indisponível"));
    chama(QStringLiteral("N"));
    chama(QStringLiteral("N"), QStringLiteral("88")); // another key: resolves nothing
    EXPECT_EQ(recurso(), "Integração com pendências");
    exec("UPDATE talvo_mat.integracao_recurso SET ultima_mensagem = 'anterior'");
    chama(QStringLiteral("N"));
    EXPECT_EQ(rows("select id_integracao_log, chave, resolve_integracao, nvl(to_char(id_resolve_integracao), '-') "
                   "from talvo_mat.integracao_log order by 1"),
              "1|77|0|3;2|88|1|-;3|77|1|-");
    EXPECT_EQ(recurso(), "anterior") << "kept while an earlier row was pending";

    chama(QStringLiteral("N"));
    EXPECT_EQ(rows("select id_integracao_log, resolve_integracao, nvl(to_char(id_resolve_integracao), '-') "
                   "from talvo_mat.integracao_log where chave = '77' order by 1"),
              "1|0|3;3|0|4;4|0|-");
    EXPECT_EQ(recurso(), "anterior") << "a success that resolves a failure leaves the resource as it was";
    chama(QStringLiteral("N"));
    EXPECT_EQ(recurso(), "Integração OK");
}

TEST_F(RequestJson, NothingIsSentOrLoggedWithoutAnAddressAndNothingLoggedWithoutAResource)
{
    exec("UPDATE talvo_mat.integracao_api SET url = NULL");
    const Resultado semUrl = chama();
    EXPECT_EQ(semUrl.texto, R"({"errorCode":"404","status":"Erro","message":"URL API não informado."})");
    EXPECT_FALSE(semUrl.raised);
    EXPECT_EQ(semUrl.status, -1);
    EXPECT_EQ(webhook.requestCount(), 0u);

    exec("UPDATE talvo_mat.integracao_api SET url = '" + webhook.baseUrl() + "'");
    const Resultado semRecurso = chama(QStringLiteral("N"), QStringLiteral("77"), QStringLiteral("outro/caminho"));
    EXPECT_EQ(semRecurso.texto, "OK");
    EXPECT_EQ(webhook.requestCount(), 1u) << "the call goes on";
    EXPECT_EQ(rows("select count(*) from talvo_mat.integracao_log"), "0");
}

TEST_F(RequestJson, OnTheEmbeddedFileTheLogWaitsForTheHostsTransactionAndOutlivesItsRollback)
{
    host->startTransaction();
    exec("UPDATE talvo_mat.integracao_api SET dominio = 'em edição'");
    const Resultado r = chama(QStringLiteral("N"));
    EXPECT_EQ(r.texto, "OK") << "the call goes on while the host holds the write lock";
    EXPECT_EQ(rows("select count(*) from talvo_mat.integracao_log"), "0");
    host->rollback();
    EXPECT_EQ(rows("select situacao, resolve_integracao from talvo_mat.integracao_log"), "Integração Concluida|0");
    EXPECT_EQ(rows("select nvl(dominio, '-') from talvo_mat.integracao_api"), "-");
}

class RequestJsonNoServidor : public RequestJson {
protected:
    void SetUp() override
    {
        alvo = oracle::Target::Postgres;
        RequestJson::SetUp();
    }
};

TEST_F(RequestJsonNoServidor, TheLogIsWrittenAtOnceAndOutlivesTheHostsRollback)
{
    host->startTransaction();
    exec("UPDATE talvo_mat.integracao_api SET dominio = 'em edição'");
    const Resultado r = chama(QStringLiteral("N"));
    EXPECT_EQ(r.texto, "OK") << r.texto.toStdString();
    EXPECT_EQ(rows("select situacao, resolve_integracao from talvo_mat.integracao_log"), "Integração Concluida|0")
        << "committed on the log's own session while the host's transaction is open";
    host->rollback();
    EXPECT_EQ(rows("select situacao, resolve_integracao from talvo_mat.integracao_log"), "Integração Concluida|0");
    EXPECT_EQ(rows("select ultima_mensagem from talvo_mat.integracao_recurso"), "Integração OK");
    EXPECT_EQ(rows("select nvl(dominio, '-') from talvo_mat.integracao_api"), "-");
}

TEST(RegistroIntegracao, LettersAndStatusCodes)
{
    struct Letra {
        QString letra, metodo, rotulo, operacao;
    } letras[] = {
        {"I", "POST", "INCLUSÃO", "insert"},   {"U", "PUT", "ALTERAÇÃO", "update"}, {"G", "GET", "CONSULTA", "update"},
        {"D", "DELETE", "EXCLUSÃO", "delete"}, {"Dx", "DELETE", "EXCLUSÃO", "delete"}, {"d", "PATCH", "PATCH", "update"},
        {"", "PATCH", "PATCH", "update"},
    };
    for (const auto& l : letras) {
        EXPECT_EQ(RetornaMetodo(l.letra), l.metodo) << l.letra.toStdString();
        EXPECT_EQ(RotuloOperacao(l.letra), l.rotulo) << l.letra.toStdString();
        EXPECT_EQ(RetornaOperacao(l.letra), l.operacao) << l.letra.toStdString();
    }
    struct Codigo {
        int codigo;
        QString situacao, ultima;
        int resolve;
    } codigos[] = {
        {200, "Integração Concluida", "Integração OK", 0},
        {299, "Integração Concluida", "Integração OK", 0},
        {300, "Integração Pendente (Cliente)", "Integração com pendências", 1},
        {414, "Integração Pendente (Cliente)", "Integração com pendências", 1},
        {415, "ERRO DESCONHECIDO", "Integração com pendências", 1},
        {500, "Integração Pendente (Servidor)", "Integração com pendências", 1},
        {511, "Integração Pendente (Servidor)", "Integração com pendências", 1},
        {512, "ERRO DESCONHECIDO", "Integração com pendências", 1},
        {10061, "Conexão Recusada (Servidor não está online)", "Não Houve Integração", 1},
        {199, "ERRO DESCONHECIDO", "Integração com pendências", 1},
    };
    for (const auto& c : codigos) {
        const auto s = SituacaoPorCodigo(c.codigo);
        EXPECT_EQ(s.situacao, c.situacao) << c.codigo;
        EXPECT_EQ(s.ultimaMensagem, c.ultima) << c.codigo;
        EXPECT_EQ(s.resolve, c.resolve) << c.codigo;
    }
}

} // namespace
} // namespace talvo::integrations::test
