// A1 client certificates (PKCS#12 file and password) on the HTTP client, against the fake
// HTTPS server that asks for a client certificate.

#include "platform/net/HttpClient.h"
#include "platform/net/Pkcs12.h"
#include "tests/support/TestPaths.h"
#include "tests/support/fakehttp/FakeHttpServer.h"
#include "tests/support/fakehttp/TestCertificates.h"

#include <QDir>
#include <QProcess>
#include <QSettings>

#include <gtest/gtest.h>

using namespace talvo::net;
using talvo::test::FakeHttpServer;
using talvo::test::FakeReply;
using talvo::test::FakeTlsOptions;
using talvo::test::TestCertificates;

namespace {

const char* const kPassword = "A1-s3nh@ certificado";

const TestCertificates& certs()
{
    static const TestCertificates c = TestCertificates::generate(talvo::test::tempDir() + "/p12-certs");
    return c;
}

QString qs(const std::string& s) { return QString::fromStdString(s); }

// The client certificate and key packed as an A1 file, with today's algorithms or with
// the older RC2/3DES ones many issued files still carry.
QString pkcs12(bool legacy)
{
    const QString path = qs(certs().dir) + (legacy ? QStringLiteral("/client-legacy.pfx") : QStringLiteral("/client.pfx"));
    if (QFile::exists(path))
        return path;
    QStringList args{QStringLiteral("pkcs12"), QStringLiteral("-export"), QStringLiteral("-in"), qs(certs().clientCert),
                     QStringLiteral("-inkey"), qs(certs().clientKey), QStringLiteral("-certfile"), qs(certs().caCert),
                     QStringLiteral("-passout"), QStringLiteral("pass:") + QString::fromLatin1(kPassword),
                     QStringLiteral("-out"), path};
    if (legacy)
        args << QStringLiteral("-legacy");
    QProcess p;
    p.setProcessChannelMode(QProcess::MergedChannels);
    p.start(QStringLiteral("openssl"), args);
    EXPECT_TRUE(p.waitForFinished(60000) && p.exitCode() == 0) << p.readAll().toStdString();
    return path;
}

HttpSettings a1Settings(const QString& file, const QString& password)
{
    HttpSettings s;
    s.connectTimeoutMs = 5000;
    s.totalTimeoutMs = 10000;
    s.tls.caFile = qs(certs().caCert);
    s.tls.clientPkcs12File = file;
    s.tls.clientPkcs12Password = password;
    return s;
}

} // namespace

TEST(Pkcs12, OpensTheFileAndReadsTheCertificate)
{
    for (const bool legacy : {false, true}) {
        SCOPED_TRACE(legacy ? "legacy algorithms" : "current algorithms");
        const ClientCertificate c = ClientCertificate::loadPkcs12(pkcs12(legacy), QString::fromLatin1(kPassword));
        EXPECT_EQ(c.commonName, QStringLiteral("talvo-client"));
        EXPECT_EQ(c.subject, QStringLiteral("CN=talvo-client"));
        EXPECT_EQ(c.issuer, QStringLiteral("CN=Talvo Test CA"));
        EXPECT_FALSE(c.serialNumber.isEmpty());
        // Issued for two days from now, by the test's own CA.
        const QDateTime now = QDateTime::currentDateTimeUtc();
        EXPECT_LE(c.notBefore, now.addSecs(60));
        EXPECT_GT(c.notAfter, now.addDays(1));
        EXPECT_LE(c.notAfter, now.addDays(2).addSecs(60));
        EXPECT_EQ(c.certificatePem.count("BEGIN CERTIFICATE"), 2); // the certificate and its CA
        EXPECT_TRUE(c.privateKeyPem.startsWith("-----BEGIN PRIVATE KEY-----"));
    }

    struct Case {
        const char* name;
        QString path;
        QString password;
        CertificateErrorKind kind;
        QString message;
    } failures[] = {
        {"wrong password", pkcs12(false), QStringLiteral("errada"), CertificateErrorKind::Password,
         QStringLiteral("Senha do certificado digital %1 inválida.").arg(pkcs12(false))},
        {"missing file", qs(certs().dir) + QStringLiteral("/nao-existe.pfx"), QString::fromLatin1(kPassword),
         CertificateErrorKind::File,
         QStringLiteral("Não foi possível abrir o certificado digital %1/nao-existe.pfx: ").arg(qs(certs().dir))},
        {"a PEM file, not PKCS#12", qs(certs().clientCert), QString::fromLatin1(kPassword), CertificateErrorKind::Format,
         QStringLiteral("O arquivo %1 não é um certificado digital A1 (PKCS#12).").arg(qs(certs().clientCert))},
    };
    for (const Case& c : failures) {
        SCOPED_TRACE(c.name);
        try {
            ClientCertificate::loadPkcs12(c.path, c.password);
            ADD_FAILURE() << "opened";
        } catch (const CertificateError& e) {
            EXPECT_EQ(e.kind(), c.kind);
            EXPECT_TRUE(e.message().startsWith(c.message)) << e.message().toStdString();
            EXPECT_FALSE(e.message().contains(c.password));
        }
    }
}

TEST(Pkcs12, TheHttpClientPresentsTheA1CertificateAndNeverShowsItsPassword)
{
    FakeHttpServer server(FakeTlsOptions{certs().serverCert, certs().serverKey, certs().caCert, true});
    server.on("POST", "/ws/NFeAutorizacao4.asmx", FakeReply::text(200, "<retEnviNFe/>", "application/soap+xml"));
    const QString url = qs(server.url("/ws/NFeAutorizacao4.asmx"));

    for (const bool legacy : {false, true}) {
        SCOPED_TRACE(legacy ? "legacy algorithms" : "current algorithms");
        HttpClient client(a1Settings(pkcs12(legacy), QString::fromLatin1(kPassword)));
        const HttpResponse ok = client.post(url, "<enviNFe/>", QStringLiteral("application/soap+xml; charset=utf-8"));
        ASSERT_TRUE(ok.ok()) << ok.error.message.toStdString();
        EXPECT_NE(server.lastRequest().clientCertSubject.find("talvo-client"), std::string::npos);
        // A second call reuses what was opened.
        EXPECT_TRUE(client.post(url, "<enviNFe/>", QStringLiteral("application/soap+xml")).ok());
    }
    const std::size_t served = server.requestCount();

    HttpClient wrong(a1Settings(pkcs12(false), QStringLiteral("senha-errada")));
    std::vector<HttpLogEntry> log;
    wrong.setLogHook([&](const HttpLogEntry& e) { log.push_back(e); });
    const HttpResponse refused = wrong.post(url, "<enviNFe/>", QStringLiteral("application/soap+xml"));
    EXPECT_EQ(refused.error.kind, ErrorKind::Tls);
    EXPECT_EQ(refused.error.message, QStringLiteral("Senha do certificado digital %1 inválida.").arg(pkcs12(false)));
    EXPECT_EQ(server.requestCount(), served); // nothing went out
    ASSERT_EQ(log.size(), 1u);
    EXPECT_FALSE(log.front().errorMessage.contains(QStringLiteral("senha-errada")));

    // The same settings from the application's settings file.
    QSettings settings(qs(talvo::test::tempDir()) + QStringLiteral("/a1.ini"), QSettings::IniFormat);
    settings.setValue(QStringLiteral("net/tls/caFile"), qs(certs().caCert));
    settings.setValue(QStringLiteral("net/tls/clientPkcs12File"), pkcs12(false));
    settings.setValue(QStringLiteral("net/tls/clientPkcs12Password"), QString::fromLatin1(kPassword));
    HttpClient fromFile(HttpSettings::fromSettings(settings));
    EXPECT_TRUE(fromFile.post(url, "<enviNFe/>", QStringLiteral("application/soap+xml")).ok());
}
