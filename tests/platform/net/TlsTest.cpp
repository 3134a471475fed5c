// HTTPS against the fake server with certificates made for this run.

#include "platform/net/HttpClient.h"
#include "tests/support/TestPaths.h"
#include "tests/support/fakehttp/FakeHttpServer.h"
#include "tests/support/fakehttp/TestCertificates.h"

#include <gtest/gtest.h>

using namespace talvo::net;
using talvo::test::FakeHttpServer;
using talvo::test::FakeReply;
using talvo::test::FakeTlsOptions;
using talvo::test::TestCertificates;

namespace {

const TestCertificates& certs()
{
    static const TestCertificates c = TestCertificates::generate(talvo::test::tempDir() + "/certs");
    return c;
}

QString qs(const std::string& s) { return QString::fromStdString(s); }

HttpSettings tlsSettings(const std::string& caFile)
{
    HttpSettings s;
    s.connectTimeoutMs = 5000;
    s.totalTimeoutMs = 10000;
    s.tls.caFile = qs(caFile);
    return s;
}

} // namespace

TEST(HttpTls, ServerCertificateIsVerifiedAgainstTheGivenCa)
{
    FakeHttpServer server(FakeTlsOptions{certs().serverCert, certs().serverKey, {}, false});
    server.on("GET", "/api/v1/boletos/descarta/lote", FakeReply::json(200, R"({"status":"OK"})"));
    const QString url = qs(server.url("/api/v1/boletos/descarta/lote"));

    HttpClient trusted(tlsSettings(certs().caCert));
    const HttpResponse ok = trusted.get(url);
    ASSERT_TRUE(ok.ok()) << ok.error.message.toStdString();
    EXPECT_TRUE(server.lastRequest().tls);

    struct Case {
        const char* name;
        std::string caFile;
    } refused[] = {{"system store only", ""}, {"unrelated CA", certs().otherCaCert}};
    for (const auto& c : refused) {
        SCOPED_TRACE(c.name);
        HttpClient client(tlsSettings(c.caFile));
        const HttpResponse resp = client.get(url);
        EXPECT_EQ(resp.error.kind, ErrorKind::Tls);
        EXPECT_TRUE(resp.error.message.startsWith(QStringLiteral("Error connecting with SSL.")));
        EXPECT_EQ(resp.status, 0);
    }
    EXPECT_EQ(server.requestCount(), 1u); // nothing was sent over the unverified connections
}

TEST(HttpTls, ClientCertificateIsPresentedWhenConfigured)
{
    FakeHttpServer server(FakeTlsOptions{certs().serverCert, certs().serverKey, certs().caCert, true});
    server.on("GET", "/secure", FakeReply::text(200, "ok"));
    const QString url = qs(server.url("/secure"));

    HttpSettings with = tlsSettings(certs().caCert);
    with.tls.clientCertFile = qs(certs().clientCert);
    with.tls.clientKeyFile = qs(certs().clientKey);
    HttpClient client(with);
    const HttpResponse ok = client.get(url);
    ASSERT_TRUE(ok.ok()) << ok.error.message.toStdString();
    EXPECT_NE(server.lastRequest().clientCertSubject.find("talvo-client"), std::string::npos);

    HttpClient without(tlsSettings(certs().caCert));
    const HttpResponse refused = without.get(url);
    EXPECT_FALSE(refused.ok());
    EXPECT_EQ(refused.error.kind, ErrorKind::Tls);
    EXPECT_EQ(server.requestCount(), 1u);

    HttpSettings missing = tlsSettings(certs().caCert);
    missing.tls.clientCertFile = qs(certs().dir + "/nao-existe.crt");
    HttpClient broken(missing);
    EXPECT_EQ(broken.get(url).error.kind, ErrorKind::Tls);
}
