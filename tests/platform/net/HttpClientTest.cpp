// The HTTP client against the fake server on 127.0.0.1.

#include "platform/net/HttpClient.h"
#include "platform/net/HttpLog.h"
#include "tests/support/TestPaths.h"
#include "tests/support/fakehttp/FakeHttpServer.h"

#include <QFile>
#include <gtest/gtest.h>

using namespace talvo::net;
using talvo::test::FakeHttpServer;
using talvo::test::FakeReply;
using talvo::test::FakeRequest;

namespace {

QString qs(const std::string& s) { return QString::fromStdString(s); }

HttpSettings quickSettings()
{
    HttpSettings s;
    s.connectTimeoutMs = 2000;
    s.totalTimeoutMs = 10000;
    return s;
}

struct MethodCase {
    const char* method;
    QByteArray body;
    QString contentType;
};

} // namespace

TEST(HttpClient, MethodsSendBodyContentTypeAndAcceptExactlyAsGiven)
{
    FakeHttpServer server;
    server.on("*", "/api/v1/boletos/lote", FakeReply::json(200, R"({"status":"OK","message":"ok"})"));
    // The content types are the services' contract, typos included.
    const MethodCase cases[] = {
        {"GET", "{}", "application/json"},
        {"POST", R"({"TituloValor":"1.234,50"})", "application/json"},
        {"PUT", "a=1&b=2", "applicationx/www-form-urlencoded"},
        {"DELETE", R"({"id":"7"})", "application/json"},
        {"POST", "arquivo=abc", "text/html"},
    };
    HttpClient client(quickSettings());
    for (const auto& c : cases) {
        SCOPED_TRACE(c.method);
        HttpRequest r;
        r.method = QLatin1String(c.method);
        r.url = qs(server.url("/api/v1/boletos/lote"));
        r.body = c.body;
        r.contentType = c.contentType;
        r.accept = QStringLiteral("text/html,application/xhtml+xml,application/xml;q=0.9,*/*;q=0.8");
        r.headers = {{QStringLiteral("cnpj-sh"), QStringLiteral("01234567000199")},
                     {QStringLiteral("X-App-Trafegus"), QStringLiteral("123")},
                     {QStringLiteral("Content-Encoding"), QStringLiteral("UFT-8")}};
        const HttpResponse resp = client.send(r);
        ASSERT_TRUE(resp.ok()) << resp.error.message.toStdString();
        EXPECT_EQ(resp.status, 200);
        EXPECT_EQ(resp.text(), QStringLiteral(R"({"status":"OK","message":"ok"})"));

        const FakeRequest got = server.lastRequest();
        EXPECT_EQ(got.method, c.method);
        EXPECT_EQ(got.body, c.body.toStdString());
        EXPECT_EQ(got.headerCount("Content-Type"), 1);
        EXPECT_EQ(got.header("Content-Type"), c.contentType.toStdString());
        EXPECT_EQ(got.header("Accept"), "text/html,application/xhtml+xml,application/xml;q=0.9,*/*;q=0.8");
        EXPECT_EQ(got.header("Content-Encoding"), "UFT-8");
        EXPECT_EQ(got.header("User-Agent"), "Mozilla/3.0 (compatible; Indy Library)");
        EXPECT_FALSE(got.hasHeader("Expect"));
        // Header names reach the wire spelled as given.
        bool exactName = false;
        for (const auto& [n, v] : got.headers)
            exactName = exactName || (n == "cnpj-sh" && v == "01234567000199");
        EXPECT_TRUE(exactName);
    }
}

TEST(HttpClient, DefaultHeadersGiveWayToTheCallersLines)
{
    FakeHttpServer server;
    server.on("POST", "/x", FakeReply::text(200, "ok"));
    HttpClient client(quickSettings());
    ASSERT_TRUE(client.post(qs(server.url("/x")), "a=b", QString()).ok());
    EXPECT_FALSE(server.lastRequest().hasHeader("Content-Type"));

    const HttpHeaders own = {{QStringLiteral("content-type"), QStringLiteral("text/xml; charset=utf-8")},
                             {QStringLiteral("Accept"), QStringLiteral("text/xml")},
                             {QStringLiteral("User-Agent"), QStringLiteral("Talvo SOAP")},
                             {QStringLiteral("SOAPAction"), QStringLiteral("\"urn:Consultar\"")}};
    ASSERT_TRUE(client.post(qs(server.url("/x")), "<a/>", QString(), own).ok());
    const FakeRequest got = server.lastRequest();
    for (const char* name : {"Content-Type", "Accept", "User-Agent"})
        EXPECT_EQ(got.headerCount(name), 1) << name;
    EXPECT_EQ(got.header("Content-Type"), "text/xml; charset=utf-8");
    EXPECT_EQ(got.header("User-Agent"), "Talvo SOAP");
    EXPECT_EQ(got.header("SOAPAction"), "\"urn:Consultar\"");
}

TEST(HttpClient, AuthenticationKinds)
{
    FakeHttpServer server;
    server.on("GET", "/auth", FakeReply::text(200, "ok"));
    struct Case {
        const char* name;
        HttpAuth auth;
        std::string expected; // empty: no Authorization header at all
    } cases[] = {
        {"none", HttpAuth{}, ""},
        {"basic", HttpAuth::basic("usuario", "s3nh@:x"), "Basic dXN1YXJpbzpzM25oQDp4"},
        {"basic without credentials", HttpAuth::basic("", ""), "Basic Og=="},
        {"bearer", HttpAuth::bearer("eyJhbGciOi.abc"), "Bearer eyJhbGciOi.abc"},
    };
    HttpClient client(quickSettings());
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        HttpRequest r;
        r.url = qs(server.url("/auth"));
        r.auth = c.auth;
        ASSERT_TRUE(client.send(r).ok());
        const FakeRequest got = server.lastRequest();
        EXPECT_EQ(got.hasHeader("Authorization"), !c.expected.empty());
        EXPECT_EQ(got.header("Authorization"), c.expected);
    }
}

TEST(HttpClient, ExplicitCookieHeaderGoesExactlyAsGivenAndJarKeepsServerCookies)
{
    FakeHttpServer server;
    FakeReply setCookie = FakeReply::text(200, "ok");
    setCookie.headers.emplace_back("Set-Cookie", "SESSION=abc123; Path=/");
    server.on("GET", "/login", setCookie);
    server.on("GET", "*", FakeReply::text(200, "ok"));

    HttpClient client(quickSettings());
    ASSERT_TRUE(client.get(qs(server.url("/login"))).ok());
    const auto jar = client.cookies();
    ASSERT_EQ(jar.size(), 1);
    EXPECT_EQ(jar[0].name, QStringLiteral("SESSION"));
    EXPECT_EQ(jar[0].value, QStringLiteral("abc123"));

    ASSERT_TRUE(client.get(qs(server.url("/next"))).ok());
    EXPECT_EQ(server.lastRequest().header("Cookie"), "SESSION=abc123");

    // The manager's cookie line: values as stored, never encoded, nothing added by the jar.
    const QString managerCookie =
        QStringLiteral("ManagerAPIWeb=cnpj=01234567000199&grupo=G1&usuario=adm&senha=p@ss w;");
    ASSERT_TRUE(client.get(qs(server.url("/ManagerAPIWeb/nfe/status")), {{QStringLiteral("Cookie"), managerCookie}}).ok());
    const FakeRequest got = server.lastRequest();
    EXPECT_EQ(got.headerCount("Cookie"), 1);
    EXPECT_EQ(got.header("Cookie"), managerCookie.toStdString());

    client.clearCookies();
    EXPECT_TRUE(client.cookies().isEmpty());
    ASSERT_TRUE(client.get(qs(server.url("/after"))).ok());
    EXPECT_FALSE(server.lastRequest().hasHeader("Cookie"));
}

TEST(HttpClient, RefusedConnectionIsTypedAndCarriesTheSocketNumberWhereCallersReadIt)
{
    const auto port = talvo::test::unusedLoopbackPort();
    HttpClient client(quickSettings());
    const QString url = QStringLiteral("http://127.0.0.1:%1/api").arg(port);
    const HttpResponse resp = client.get(url);
    EXPECT_EQ(resp.error.kind, ErrorKind::Refused);
    EXPECT_EQ(resp.error.code, 10061);
    EXPECT_EQ(resp.status, 0);
    // Characters 16 to 20 (from 1) of the trimmed text hold the number.
    EXPECT_EQ(resp.error.message.trimmed().mid(15, 5), QStringLiteral("10061"));

    HttpRequest r;
    r.url = url;
    try {
        client.sendChecked(r);
        FAIL() << "no exception";
    } catch (const HttpException& e) {
        EXPECT_EQ(e.kind(), ErrorKind::Refused);
        EXPECT_EQ(QString::fromUtf8(e.what()).mid(15, 5), QStringLiteral("10061"));
    }
}

// The host that could not be reached is named, in the language its client speaks now (a
// library's language changes after its clients are made), the proxy's when one stands between.
TEST(HttpClient, AHostThatCannotBeReachedIsNamedInTheClientsLanguage)
{
    const auto port = talvo::test::unusedLoopbackPort();
    const auto proxyPort = talvo::test::unusedLoopbackPort();
    struct Case {
        const char* name;
        QString noProxy;
        QString url;
        QString message;
    } cases[] = {
        {"no proxy", QString(), QStringLiteral("http://127.0.0.1:%1/api").arg(port),
         QStringLiteral("Socket Error # 10061\r\nConexión rechazada por el servidor 127.0.0.1:%1.").arg(port)},
        {"through the proxy", QStringLiteral("*.intranet"), QStringLiteral("http://slips.example.com/api"),
         QStringLiteral("Socket Error # 10061\r\nConexión rechazada por el servidor 127.0.0.1:%1.").arg(proxyPort)},
        {"a host the proxy lets by", QStringLiteral("intranet, 127.0.0.1"),
         QStringLiteral("http://127.0.0.1:%1/api").arg(port),
         QStringLiteral("Socket Error # 10061\r\nConexión rechazada por el servidor 127.0.0.1:%1.").arg(port)},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        talvo::messages::Voice voice;
        HttpSettings settings = quickSettings();
        if (!c.noProxy.isNull()) {
            settings.proxy.url = QStringLiteral("http://127.0.0.1:%1").arg(proxyPort);
            settings.proxy.noProxy = c.noProxy;
        }
        HttpClient client(settings, voice);
        voice.setLanguage(talvo::messages::Spanish);
        const HttpResponse resp = client.get(c.url);
        EXPECT_EQ(resp.error.kind, ErrorKind::Refused);
        EXPECT_EQ(resp.error.message, c.message);
    }
}

TEST(HttpClient, DeadPeerEndsInTimeoutInsteadOfWaitingForever)
{
    FakeHttpServer server;
    FakeReply silent = FakeReply::text(200, "late");
    silent.delayMs = 5000;
    server.on("GET", "/slow", silent);
    FakeReply stalled = FakeReply::text(200, "late body");
    stalled.delayBodyMs = 5000;
    server.on("GET", "/stalled", stalled);

    HttpClient client(quickSettings());
    for (const char* path : {"/slow", "/stalled"}) {
        SCOPED_TRACE(path);
        HttpRequest r;
        r.url = qs(server.url(path));
        r.totalTimeoutMs = 300;
        const HttpResponse resp = client.send(r);
        EXPECT_EQ(resp.error.kind, ErrorKind::Timeout);
        EXPECT_EQ(resp.error.message, QStringLiteral("Read timed out."));
    }
}

TEST(HttpClient, ServerErrorWithHtmlBodyKeepsStatusAndBody)
{
    FakeHttpServer server;
    const std::string page = "<html><body><h1>Erro interno</h1><p>Falha ao processar</p></body></html>";
    server.on("POST", "/api", FakeReply::html(500, page));

    HttpClient client(quickSettings());
    HttpRequest r;
    r.method = QStringLiteral("POST");
    r.url = qs(server.url("/api"));
    r.body = "{}";
    r.contentType = QStringLiteral("application/json");

    const HttpResponse resp = client.send(r);
    EXPECT_EQ(resp.status, 500);
    EXPECT_TRUE(resp.transportOk());
    EXPECT_FALSE(resp.ok());
    EXPECT_EQ(resp.error.kind, ErrorKind::HttpStatus);
    EXPECT_EQ(resp.error.code, 500);
    EXPECT_EQ(resp.error.message, QStringLiteral("HTTP/1.1 500 Internal Server Error"));
    EXPECT_EQ(resp.text(), QString::fromStdString(page));

    try {
        client.sendChecked(r);
        FAIL() << "no exception";
    } catch (const HttpException& e) {
        EXPECT_EQ(e.kind(), ErrorKind::HttpStatus);
        EXPECT_EQ(e.response().status, 500);
        EXPECT_EQ(e.response().text(), QString::fromStdString(page));
    }
}

TEST(HttpClient, RepliesAreDecodedByTheirCharset)
{
    struct Case {
        const char* name;
        std::string contentType;
        std::string bytes;
        QString expected;
    } cases[] = {
        {"utf-8 declared", "text/plain; charset=utf-8", "Jo\xC3\xA3o", QStringLiteral("João")},
        {"invalid utf-8 declared", "text/plain; charset=UTF-8", "a\xC3\x28z\xFF", QStringLiteral("a\uFFFD(z\uFFFD")},
        {"latin-1 declared", "text/html; charset=ISO-8859-1", "A\xE7\xE3o", QStringLiteral("Ação")},
        {"windows-1252 declared", "text/plain; charset=\"windows-1252\"", "\x80 10,00 \x93ok\x94",
         QStringLiteral("€ 10,00 “ok”")},
        {"no charset, utf-8 bytes", "application/json", "{\"n\":\"S\xC3\xA3o\"}", QStringLiteral("{\"n\":\"São\"}")},
        {"no charset, 8-bit bytes", "text/plain", "S\xE3o Paulo \x80", QStringLiteral("São Paulo €")},
    };
    FakeHttpServer server;
    int i = 0;
    for (const auto& c : cases)
        server.on("GET", "/c" + std::to_string(i++), FakeReply::text(200, c.bytes, c.contentType));
    HttpClient client(quickSettings());
    i = 0;
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const HttpResponse resp = client.get(qs(server.url("/c" + std::to_string(i++))));
        ASSERT_TRUE(resp.ok());
        EXPECT_EQ(resp.body.toStdString(), c.bytes);
        EXPECT_EQ(resp.text(), c.expected);
    }
}

TEST(HttpClient, HugeReplyIsRefusedPastTheCapWithoutBufferingIt)
{
    constexpr std::uint64_t fiftyMb = 50ull * 1024 * 1024;
    constexpr qint64 cap = 1024 * 1024;
    HttpSettings settings = quickSettings();
    settings.maxReplyBytes = cap;
    HttpClient client(settings);

    // With a Content-Length the reply is refused up front; without one, by the running count.
    for (const bool declared : {true, false}) {
        SCOPED_TRACE(declared ? "declared length" : "close-delimited");
        FakeHttpServer server;
        FakeReply huge;
        huge.fillerBytes = fiftyMb;
        huge.omitContentLength = !declared;
        server.on("GET", "/huge", huge);

        const HttpResponse resp = client.get(qs(server.url("/huge")));
        EXPECT_EQ(resp.error.kind, ErrorKind::TooLarge);
        EXPECT_TRUE(resp.body.isEmpty());
        EXPECT_LE(resp.bodyBytes, cap);
        EXPECT_TRUE(resp.error.message.contains(QString::number(cap)));
        server.stop(); // the sender has finished or given up: its count is final
        EXPECT_LT(server.bytesSent(), fiftyMb);
    }
}

TEST(HttpClient, BrokenRepliesAreConnectionErrors)
{
    FakeHttpServer server;
    FakeReply truncated = FakeReply::text(200, "only ten b");
    truncated.contentLength = 100;
    server.on("GET", "/truncated", truncated);
    FakeReply dropped;
    dropped.dropConnection = true;
    server.on("GET", "/dropped", dropped);
    FakeReply garbage;
    garbage.raw = "this is not http\r\n\r\n";
    server.on("GET", "/garbage", garbage);

    HttpClient client(quickSettings());
    for (const char* path : {"/truncated", "/dropped", "/garbage"}) {
        SCOPED_TRACE(path);
        const HttpResponse resp = client.get(qs(server.url(path)));
        EXPECT_EQ(resp.error.kind, ErrorKind::Connection);
        EXPECT_FALSE(resp.error.message.isEmpty());
        EXPECT_FALSE(resp.ok());
    }
}

TEST(HttpClient, RedirectsAreFollowedUnlessSwitchedOff)
{
    FakeHttpServer server;
    FakeReply moved = FakeReply::text(302, "");
    moved.headers.emplace_back("Location", "/new");
    server.on("GET", "/old", moved);
    server.on("GET", "/new", FakeReply::text(200, "here"));

    HttpClient client(quickSettings());
    HttpResponse resp = client.get(qs(server.url("/old")));
    ASSERT_TRUE(resp.ok());
    EXPECT_EQ(resp.text(), QStringLiteral("here"));
    EXPECT_EQ(resp.redirectCount, 1);
    EXPECT_EQ(resp.effectiveUrl, qs(server.url("/new")));

    client.settings().followRedirects = false;
    resp = client.get(qs(server.url("/old")));
    EXPECT_EQ(resp.status, 302);
    EXPECT_EQ(resp.header(QStringLiteral("location")), QStringLiteral("/new"));
}

TEST(HttpClient, RedirectToAnotherSchemeHostOrPortIsRefusedAndNothingGoesThere)
{
    FakeHttpServer service;
    FakeHttpServer elsewhere;
    elsewhere.on("*", "*", FakeReply::text(200, "{\"access_token\":\"stolen\"}"));
    const std::string port = std::to_string(service.port());
    struct Case {
        const char* name;
        int status;
        std::string location;
        std::string shown; // the target as the message names it
    } cases[] = {
        {"another port", 307, elsewhere.url("/token"), elsewhere.url("/token")},
        {"another host", 302, "http://localhost:" + port + "/token", "http://localhost:" + port + "/token"},
        {"another scheme", 301, "https://127.0.0.1:" + port + "/token", "https://127.0.0.1:" + port + "/token"},
        {"credentials in the target", 308, "http://user:secret@127.0.0.1:" + std::to_string(elsewhere.port()) + "/t",
         "http://user:***@127.0.0.1:" + std::to_string(elsewhere.port()) + "/t"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        FakeReply moved = FakeReply::text(c.status, "moved");
        moved.headers.emplace_back("Location", c.location);
        service.on("POST", "/token", moved);
        for (bool follow : {true, false}) {
            HttpClient client(quickSettings());
            client.settings().followRedirects = follow;
            QList<HttpLogEntry> log;
            client.setLogHook([&](const HttpLogEntry& e) { log.append(e); });
            HttpRequest r;
            r.method = QStringLiteral("POST");
            r.url = qs(service.url("/token"));
            r.body = "{}";
            r.contentType = QStringLiteral("application/json");
            r.auth = HttpAuth::basic(QStringLiteral("loja"), QStringLiteral("segredo"));
            const HttpResponse resp = client.send(r);
            EXPECT_EQ(resp.error.kind, ErrorKind::Redirect);
            EXPECT_EQ(resp.error.message, QStringLiteral("Redirecionamento para outro endereço recusado: ") + qs(c.shown));
            EXPECT_EQ(resp.status, c.status);
            EXPECT_TRUE(resp.body.isEmpty());
            EXPECT_FALSE(resp.transportOk());
            ASSERT_EQ(log.size(), 1);
            EXPECT_EQ(log[0].errorKind, ErrorKind::Redirect);
            EXPECT_EQ(log[0].errorMessage, resp.error.message);
        }
    }
    EXPECT_EQ(elsewhere.requestCount(), 0u);
}

TEST(HttpClient, RedirectsOnTheSameOriginKeepTheirMethodRulesAndEndAtTheCap)
{
    FakeHttpServer server;
    FakeReply temporary = FakeReply::text(307, "");
    temporary.headers.emplace_back("Location", "/kept");
    server.on("POST", "/temporary", temporary);
    server.on("POST", "/kept", [](const FakeRequest& r) { return FakeReply::text(200, "POST " + r.body); });
    FakeReply seeOther = FakeReply::text(303, "");
    seeOther.headers.emplace_back("Location", server.url("/result"));
    server.on("POST", "/seeother", seeOther);
    server.on("GET", "/result", [](const FakeRequest& r) { return FakeReply::text(200, "GET " + r.body); });
    FakeReply loop = FakeReply::text(302, "");
    loop.headers.emplace_back("Location", "/loop");
    server.on("GET", "/loop", loop);

    HttpClient client(quickSettings());
    HttpResponse resp = client.post(qs(server.url("/temporary")), "{\"a\":1}", QStringLiteral("application/json"));
    ASSERT_TRUE(resp.ok()) << resp.error.message.toStdString();
    EXPECT_EQ(resp.text(), QStringLiteral("POST {\"a\":1}"));

    resp = client.post(qs(server.url("/seeother")), "{\"a\":1}", QStringLiteral("application/json"));
    ASSERT_TRUE(resp.ok()) << resp.error.message.toStdString();
    EXPECT_EQ(resp.text(), QStringLiteral("GET "));
    EXPECT_EQ(resp.effectiveUrl, qs(server.url("/result")));

    client.settings().maxRedirects = 3;
    server.clearRequests();
    resp = client.get(qs(server.url("/loop")));
    EXPECT_EQ(resp.error.kind, ErrorKind::Connection);
    EXPECT_EQ(resp.error.message, QStringLiteral("Too many redirects."));
    EXPECT_EQ(server.requestCount(), 4u);
}

TEST(HttpClient, PathOnlyAddressGoesToThePreviousHost)
{
    FakeHttpServer server;
    server.on("GET", "*", FakeReply::text(200, "ok"));
    HttpClient client(quickSettings());

    const HttpResponse none = client.get(QStringLiteral("/ManagerAPIWeb/nfe/modo?GetConfig=1"));
    EXPECT_EQ(none.error.kind, ErrorKind::InvalidRequest);
    EXPECT_EQ(server.requestCount(), 0u);

    ASSERT_TRUE(client.get(qs(server.url("/ManagerAPIWeb/nfe/status"))).ok());
    ASSERT_TRUE(client.get(QStringLiteral("/ManagerAPIWeb/nfe/modo?GetConfig=1")).ok());
    EXPECT_EQ(server.lastRequest().target, "/ManagerAPIWeb/nfe/modo?GetConfig=1");

    EXPECT_EQ(client.get(QStringLiteral("ftp://127.0.0.1/file")).error.kind, ErrorKind::InvalidRequest);
}

TEST(HttpClient, DownloadWritesTheFileOnlyWhenTheWholeReplyArrived)
{
    FakeHttpServer server;
    const std::string pdf = "%PDF-1.4\n" + std::string(200000, 'p') + "\n%%EOF";
    server.on("GET", "/doc.pdf", FakeReply::text(200, pdf, "application/pdf"));
    server.on("GET", "/missing.pdf", FakeReply::text(404, "nao existe"));
    FakeReply cut = FakeReply::text(200, "%PDF-partial", "application/pdf");
    cut.contentLength = 5000;
    server.on("GET", "/cut.pdf", cut);

    const QString dir = QString::fromStdString(talvo::test::tempDir());
    HttpClient client(quickSettings());

    const QString ok = dir + QStringLiteral("/doc.pdf");
    HttpResponse resp = client.download(qs(server.url("/doc.pdf")), ok);
    ASSERT_TRUE(resp.ok()) << resp.error.message.toStdString();
    EXPECT_EQ(resp.bodyBytes, static_cast<qint64>(pdf.size()));
    EXPECT_TRUE(resp.body.isEmpty());
    QFile f(ok);
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    EXPECT_EQ(f.readAll().toStdString(), pdf);

    for (const char* path : {"/missing.pdf", "/cut.pdf"}) {
        SCOPED_TRACE(path);
        const QString target = dir + QString::fromLatin1(path);
        resp = client.download(qs(server.url(path)), target);
        EXPECT_FALSE(resp.ok());
        EXPECT_FALSE(QFile::exists(target));
        EXPECT_FALSE(QFile::exists(target + QStringLiteral(".part")));
    }
}

TEST(HttpClient, ProxyFromSettingsReceivesTheAbsoluteAddress)
{
    FakeHttpServer proxy;
    proxy.on("GET", "*", FakeReply::text(200, "via proxy"));
    HttpSettings settings = quickSettings();
    settings.proxy.url = qs(proxy.baseUrl());
    HttpClient client(settings);

    const QString target = QStringLiteral("http://127.0.0.1:%1/api/v1/x?a=1").arg(talvo::test::unusedLoopbackPort());
    const HttpResponse resp = client.get(target);
    ASSERT_TRUE(resp.ok()) << resp.error.message.toStdString();
    EXPECT_EQ(resp.text(), QStringLiteral("via proxy"));
    EXPECT_EQ(proxy.lastRequest().target, target.toStdString());
    EXPECT_EQ(proxy.lastRequest().path, "/api/v1/x");
}

TEST(HttpClient, OAuth2TokenRequests)
{
    FakeHttpServer server;
    server.on("POST", "/oauth/token",
              FakeReply::json(200, R"({"access_token":"tk-123","token_type":"bearer","expires_in":3600})"));
    server.on("POST", "/pathfind/Authenticate", FakeReply::json(200, R"({"token":"pf-456"})"));
    server.on("POST", "/broken/token", FakeReply::json(200, R"({"error":"invalid_grant"})"));
    server.on("POST", "/denied/token", FakeReply::json(401, R"({"access_token":"should-not-count"})"));

    HttpClient client(quickSettings());

    OAuth2Token t = client.requestToken(
        OAuth2TokenRequest::passwordGrant(qs(server.url("/oauth/token")), QStringLiteral("joão"), QStringLiteral("p&ss")));
    ASSERT_TRUE(t.ok) << t.errorMessage.toStdString();
    EXPECT_EQ(t.accessToken, QStringLiteral("tk-123"));
    EXPECT_EQ(t.tokenType, QStringLiteral("bearer"));
    EXPECT_EQ(t.expiresIn, 3600);
    EXPECT_TRUE(t.expiresAt.isValid());
    FakeRequest got = server.lastRequest();
    EXPECT_EQ(got.body, "grant_type=password&username=jo%C3%A3o&password=p%26ss");
    EXPECT_EQ(got.header("Content-Type"), "application/x-www-form-urlencoded");

    t = client.requestToken(OAuth2TokenRequest::clientCredentials(qs(server.url("/oauth/token")), QStringLiteral("app"),
                                                                  QStringLiteral("segredo"), QStringLiteral("checkout")));
    ASSERT_TRUE(t.ok);
    got = server.lastRequest();
    EXPECT_EQ(got.body, "grant_type=client_credentials&scope=checkout");
    EXPECT_EQ(got.header("Authorization"), "Basic YXBwOnNlZ3JlZG8=");

    // A provider's own JSON login answering with "token".
    OAuth2TokenRequest pf;
    pf.url = qs(server.url("/pathfind/Authenticate"));
    pf.format = TokenBodyFormat::Json;
    pf.fields = {{QStringLiteral("operationCode"), QStringLiteral("OP1")},
                 {QStringLiteral("userCode"), QStringLiteral("u1")},
                 {QStringLiteral("uuid"), QStringLiteral("9f1c")}};
    pf.tokenKey = QStringLiteral("token");
    t = client.requestToken(pf);
    ASSERT_TRUE(t.ok);
    EXPECT_EQ(t.accessToken, QStringLiteral("pf-456"));
    EXPECT_EQ(server.lastRequest().body, R"({"operationCode":"OP1","userCode":"u1","uuid":"9f1c"})");
    EXPECT_EQ(server.lastRequest().header("Content-Type"), "application/json");

    for (const char* path : {"/broken/token", "/denied/token"}) {
        SCOPED_TRACE(path);
        t = client.requestToken(OAuth2TokenRequest::passwordGrant(qs(server.url(path)), QStringLiteral("u"),
                                                                  QStringLiteral("p")));
        EXPECT_FALSE(t.ok);
        EXPECT_TRUE(t.accessToken.isEmpty());
        EXPECT_FALSE(t.errorMessage.isEmpty());
    }
}

TEST(HttpClient, LogHookNeverSeesASecret)
{
    FakeHttpServer server;
    FakeReply withCookie = FakeReply::json(200, R"({"access_token":"SECRET-TOKEN-REPLY","token_type":"bearer"})");
    withCookie.headers.emplace_back("Set-Cookie", "sid=SECRET-SESSION; Path=/");
    server.on("*", "*", withCookie);

    QList<HttpLogEntry> entries;
    HttpClient client(quickSettings());
    client.setLogHook([&](const HttpLogEntry& e) { entries.append(e); });

    const QStringList secrets = {QStringLiteral("SECRET-PASS-1"), QStringLiteral("SECRET-PASS-2"),
                                 QStringLiteral("SECRET-PASS-3"), QStringLiteral("SECRET-BEARER"),
                                 QStringLiteral("SECRET-COOKIE"), QStringLiteral("SECRET-QUERY"),
                                 QStringLiteral("SECRET-TOKEN-REPLY"), QStringLiteral("SECRET-SESSION"),
                                 QStringLiteral("SECRET-SH"), QStringLiteral("SECRET-UUID"),
                                 QStringLiteral("SECRET-XML")};

    HttpRequest basic;
    basic.method = QStringLiteral("POST");
    basic.url = qs(server.url("/api?usuario=adm&senha=SECRET-QUERY"));
    basic.auth = HttpAuth::basic(QStringLiteral("adm"), QStringLiteral("SECRET-PASS-1"));
    basic.contentType = QStringLiteral("application/json");
    basic.body = R"({"usuario":"adm","senha":"SECRET-PASS-2","nested":{"password":"SECRET-PASS-3"}})";
    basic.headers = {{QStringLiteral("token-sh"), QStringLiteral("SECRET-SH")},
                     {QStringLiteral("Cookie"), QStringLiteral("ManagerAPIWeb=cnpj=1&grupo=g&usuario=u&senha=SECRET-COOKIE;")}};
    client.send(basic);

    HttpRequest bearer;
    bearer.url = qs(server.url("/b"));
    bearer.auth = HttpAuth::bearer(QStringLiteral("SECRET-BEARER"));
    bearer.method = QStringLiteral("PUT");
    bearer.contentType = QStringLiteral("text/xml");
    bearer.body = "<env><auth><Password>SECRET-XML</Password></auth></env>";
    client.send(bearer);

    client.requestToken(OAuth2TokenRequest::passwordGrant(qs(server.url("/t")), QStringLiteral("u"),
                                                          QStringLiteral("SECRET-PASS-1")));
    OAuth2TokenRequest pf;
    pf.url = qs(server.url("/pf"));
    pf.format = TokenBodyFormat::Json;
    pf.fields = {{QStringLiteral("userCode"), QStringLiteral("u")}, {QStringLiteral("uuid"), QStringLiteral("SECRET-UUID")}};
    client.requestToken(pf);

    ASSERT_EQ(entries.size(), 4);
    for (const HttpLogEntry& e : entries) {
        QString all = e.method + e.url + e.requestBody + e.responseBody + e.errorMessage;
        for (const auto& h : e.requestHeaders + e.responseHeaders)
            all += h.name + h.value;
        for (const QString& s : secrets)
            EXPECT_FALSE(all.contains(s)) << s.toStdString() << " leaked in " << all.toStdString();
    }
    // What is not secret stays readable for whoever reads the log.
    EXPECT_TRUE(entries[0].url.contains(QStringLiteral("usuario=adm")));
    EXPECT_TRUE(entries[0].requestBody.contains(QStringLiteral("\"usuario\":\"adm\"")));
    EXPECT_EQ(headerValue(entries[0].requestHeaders, QStringLiteral("Authorization")), QStringLiteral("Basic ***"));
    EXPECT_EQ(entries[0].status, 200);
    EXPECT_EQ(entries[1].method, QStringLiteral("PUT"));
}
