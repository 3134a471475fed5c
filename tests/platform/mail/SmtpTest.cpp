// The SMTP client against the fake server on 127.0.0.1.

#include "platform/mail/Smtp.h"
#include "tests/support/TestPaths.h"
#include "tests/support/fakehttp/FakeHttpServer.h"
#include "tests/support/fakehttp/TestCertificates.h"
#include "tests/support/fakesmtp/FakeSmtpServer.h"

#include <QElapsedTimer>
#include <QFile>
#include <QRegularExpression>
#include <QSettings>

#include <gtest/gtest.h>

#include <map>

using namespace talvo::mail;
using talvo::test::FakeMail;
using talvo::test::FakeSmtpOptions;
using talvo::test::FakeSmtpServer;
using talvo::test::TestCertificates;

namespace {

const TestCertificates& certs()
{
    static const TestCertificates c = TestCertificates::generate(talvo::test::tempDir() + "/smtp-certs");
    return c;
}

const char* const kUser = "faturamento@frigorifico.com.br";
const char* const kPassword = "S3nh@-Smtp!";

FakeSmtpOptions tlsServer(bool implicit)
{
    FakeSmtpOptions o;
    o.users = {{kUser, kPassword}};
    o.requireAuth = true;
    o.requireTls = true;
    o.certFile = certs().serverCert;
    o.keyFile = certs().serverKey;
    o.implicitTls = implicit;
    return o;
}

EmailSettings settingsFor(const FakeSmtpServer& server, TUseTLS tls)
{
    EmailSettings e;
    e.ServidorSmtp = QStringLiteral("127.0.0.1");
    e.Porta = server.port();
    e.Autenticacao = true;
    e.TimeOut = 5000;
    e.QtdeTentativas = 2;
    e.UseTLS = tls;
    e.EmailRemetente = QString::fromLatin1(kUser);
    e.Usuario = QString::fromLatin1(kUser);
    e.Senha = QString::fromLatin1(kPassword);
    e.EmailDestinatario = QStringLiteral("compras@cliente.com.br; fiscal@cliente.com.br");
    e.CCo = QStringLiteral("arquivo@frigorifico.com.br");
    e.Assunto = QStringLiteral("Envio de Nota Fiscal Eletrônica");
    e.Mensagem = QStringLiteral("Segue em anexo o XML da Carta de Correção Eletrônica");
    return e;
}

QString write(const QString& name, const QByteArray& bytes)
{
    const QString path = QString::fromStdString(talvo::test::tempDir()) + u'/' + name;
    QFile f(path);
    f.open(QIODevice::WriteOnly | QIODevice::Truncate);
    f.write(bytes);
    return path;
}

struct Part {
    std::map<QString, QString> headers; // lower-case names
    QByteArray body;
};

// The parts of a multipart message (or the message itself as the only part).
std::pair<Part, std::vector<Part>> parse(const std::string& data)
{
    auto split = [](const QByteArray& text) {
        Part p;
        const qsizetype end = text.indexOf("\r\n\r\n");
        QString last;
        for (const QByteArray& line : text.left(end).split('\n')) {
            const QString l = QString::fromUtf8(line).remove(u'\r');
            if (l.startsWith(u' ') && !last.isEmpty())
                p.headers[last] += l.mid(1);
            else {
                last = l.section(u':', 0, 0).toLower();
                p.headers[last] = l.section(u':', 1).trimmed();
            }
        }
        p.body = text.mid(end + 4);
        return p;
    };
    const QByteArray all = QByteArray::fromStdString(data);
    Part top = split(all);
    std::vector<Part> parts;
    const QRegularExpressionMatch m =
        QRegularExpression(QStringLiteral("boundary=\"([^\"]+)\"")).match(top.headers[QStringLiteral("content-type")]);
    if (!m.hasMatch())
        return {top, {top}};
    const QByteArray boundary = "--" + m.captured(1).toLatin1();
    const QList<QByteArray> pieces = top.body.split('\n');
    QByteArray current;
    bool inside = false;
    for (const QByteArray& raw : pieces) {
        const QByteArray line = raw.endsWith('\r') ? raw.chopped(1) : raw;
        if (line == boundary || line == boundary + "--") {
            if (inside)
                parts.push_back(split(current));
            current.clear();
            inside = line == boundary;
            continue;
        }
        if (inside)
            current += line + "\r\n";
    }
    return {top, parts};
}

QString decodeWords(const QString& header)
{
    QString out;
    const QRegularExpression word(QStringLiteral("=\\?UTF-8\\?B\\?([^?]*)\\?="));
    auto it = word.globalMatch(header);
    if (!it.hasNext())
        return header;
    while (it.hasNext())
        out += QString::fromUtf8(QByteArray::fromBase64(it.next().captured(1).toLatin1()));
    return out;
}

} // namespace

TEST(Smtp, MailWithTwoAttachmentsArrivesWholeOverRequiredTls)
{
    QByteArray pdf("%PDF-1.4\n");
    for (int i = 0; i < 60000; ++i)
        pdf.append(char((i * 131 + i / 7) % 256));
    pdf.append("\n%%EOF\n");
    const QByteArray xml = QStringLiteral("<?xml version=\"1.0\"?><infEvento><xCorrecao>Peso líquido corrigido</xCorrecao></infEvento>").toUtf8();
    const QString pdfPath = write(QStringLiteral("35240112345678000195550010000012341000012340.pdf"), pdf);
    const QString xmlPath = write(QStringLiteral("35240112345678000195550010000012341000012340-cce.xml"), xml);
    QSettings().setValue(QStringLiteral("mail/caFile"), QString::fromStdString(certs().caCert));

    for (const bool implicit : {false, true}) {
        SCOPED_TRACE(implicit ? "implicit TLS" : "STARTTLS required");
        FakeSmtpServer server(tlsServer(implicit));
        QStringList log;
        EnviarEmail(settingsFor(server, implicit ? utUseImplicitTLS : utUseRequireTLS), {pdfPath, QString(), xmlPath},
                    [&](const QString& line) { log << line; });

        const std::vector<FakeMail> mails = server.mails();
        ASSERT_EQ(mails.size(), 1u);
        const FakeMail& mail = mails.front();
        EXPECT_TRUE(mail.tls);
        EXPECT_EQ(mail.user, kUser);
        EXPECT_EQ(mail.from, kUser);
        EXPECT_EQ(mail.recipients, (std::vector<std::string>{"compras@cliente.com.br", "fiscal@cliente.com.br",
                                                              "arquivo@frigorifico.com.br"}));

        const auto [top, parts] = parse(mail.data);
        EXPECT_EQ(decodeWords(top.headers.at(QStringLiteral("subject"))), QStringLiteral("Envio de Nota Fiscal Eletrônica"));
        EXPECT_EQ(top.headers.at(QStringLiteral("to")), QStringLiteral("compras@cliente.com.br, fiscal@cliente.com.br"));
        EXPECT_EQ(top.headers.count(QStringLiteral("bcc")), 0u);
        ASSERT_EQ(parts.size(), 3u);
        EXPECT_EQ(QString::fromUtf8(QByteArray::fromBase64(parts[0].body)),
                  QStringLiteral("Segue em anexo o XML da Carta de Correção Eletrônica"));
        EXPECT_EQ(parts[1].headers.at(QStringLiteral("content-disposition")),
                  QStringLiteral("attachment; filename=\"35240112345678000195550010000012341000012340.pdf\""));
        EXPECT_TRUE(parts[1].headers.at(QStringLiteral("content-type")).startsWith(QStringLiteral("application/pdf")));
        EXPECT_EQ(QByteArray::fromBase64(parts[1].body), pdf);
        EXPECT_EQ(parts[2].headers.at(QStringLiteral("content-disposition")),
                  QStringLiteral("attachment; filename=\"35240112345678000195550010000012341000012340-cce.xml\""));
        EXPECT_EQ(QByteArray::fromBase64(parts[2].body), xml);

        // The log shows the dialogue, never the password in any form.
        EXPECT_FALSE(log.isEmpty());
        const QByteArray secret(kPassword);
        for (const QString& line : log) {
            EXPECT_FALSE(line.contains(QString::fromLatin1(secret))) << line.toStdString();
            EXPECT_FALSE(line.contains(QString::fromLatin1(secret.toBase64()))) << line.toStdString();
            EXPECT_FALSE(line.contains(QString::fromLatin1((QByteArray(1, '\0') + kUser + '\0' + secret).toBase64())));
        }
    }
}

TEST(Smtp, RefusedLoginIsReportedWithoutRetryOrMail)
{
    FakeSmtpOptions options = tlsServer(false);
    options.mechanisms = "LOGIN"; // user and password each on a line of their own
    FakeSmtpServer server(options);
    QSettings().setValue(QStringLiteral("mail/caFile"), QString::fromStdString(certs().caCert));
    EmailSettings e = settingsFor(server, utUseRequireTLS);
    e.Senha = QStringLiteral("senha-errada");
    QStringList log;
    try {
        EnviarEmail(e, {}, [&](const QString& line) { log << line; });
        FAIL() << "a refused login was not reported";
    } catch (const MailError& error) {
        EXPECT_EQ(error.kind(), MailErrorKind::Authentication);
        EXPECT_EQ(error.message(), QStringLiteral("Falha na autenticação no servidor SMTP 127.0.0.1:%1: "
                                                  "535 5.7.8 Authentication credentials invalid")
                                       .arg(server.port()));
        EXPECT_EQ(error.smtpCode(), 535);
        EXPECT_FALSE(error.message().contains(QStringLiteral("senha-errada")));
    }
    EXPECT_TRUE(server.mails().empty());
    EXPECT_EQ(server.connections(), 1);
    EXPECT_TRUE(log.contains(QStringLiteral("> AUTH LOGIN"))) << log.join(u'|').toStdString();
    EXPECT_TRUE(log.contains(QStringLiteral("> ****")));
    for (const QString& line : log) {
        EXPECT_FALSE(line.contains(QStringLiteral("senha-errada"))) << line.toStdString();
        EXPECT_FALSE(line.contains(QString::fromLatin1(QByteArray("senha-errada").toBase64()))) << line.toStdString();
    }
}

TEST(Smtp, TransportFailuresAreReportedAndNothingIsSentInClear)
{
    FakeSmtpOptions plain; // offers neither STARTTLS nor AUTH
    FakeSmtpServer noTls(plain);
    FakeSmtpOptions silent;
    silent.greetingDelayMs = 4000;
    FakeSmtpServer slow(silent);
    FakeSmtpServer untrusted(tlsServer(true));
    const quint16 nobody = talvo::test::unusedLoopbackPort();

    struct Case {
        const char* name;
        quint16 port;
        TUseTLS tls;
        bool trusted;
        MailErrorKind kind;
        QString message;
    } table[] = {
        {"TLS required, server without STARTTLS", noTls.port(), utUseRequireTLS, true, MailErrorKind::Tls,
         QStringLiteral("O servidor SMTP 127.0.0.1:%1 não oferece conexão segura (STARTTLS).").arg(noTls.port())},
        {"silent server", slow.port(), utNoTLSSupport, true, MailErrorKind::Timeout,
         QStringLiteral("Tempo esgotado na comunicação com o servidor SMTP 127.0.0.1:%1.").arg(slow.port())},
        {"nobody listening", nobody, utNoTLSSupport, true, MailErrorKind::Connection,
         QStringLiteral("Não foi possível conectar ao servidor SMTP 127.0.0.1:%1: ").arg(nobody)},
        {"server certificate not trusted", untrusted.port(), utUseImplicitTLS, false, MailErrorKind::Tls,
         QStringLiteral("Falha na conexão segura com o servidor SMTP 127.0.0.1:%1: ").arg(untrusted.port())},
    };
    for (const Case& c : table) {
        SCOPED_TRACE(c.name);
        SmtpSettings s;
        s.host = QStringLiteral("127.0.0.1");
        s.port = c.port;
        s.tls = c.tls;
        s.authenticate = true;
        s.user = QString::fromLatin1(kUser);
        s.password = QString::fromLatin1(kPassword);
        s.timeoutMs = 1000;
        s.attempts = 1;
        if (c.trusted)
            s.caFile = QString::fromStdString(certs().caCert);
        MailMessage m;
        m.from = QString::fromLatin1(kUser);
        m.to = {QStringLiteral("compras@cliente.com.br")};
        m.subject = QStringLiteral("Teste");
        QElapsedTimer clock;
        clock.start();
        try {
            SmtpClient(s).send(m);
            ADD_FAILURE() << "sent";
        } catch (const MailError& e) {
            EXPECT_EQ(e.kind(), c.kind) << e.message().toStdString();
            EXPECT_TRUE(e.message().startsWith(c.message)) << e.message().toStdString();
        }
        EXPECT_LT(clock.elapsed(), 3500);
    }
    for (const std::string& command : noTls.commands())
        EXPECT_NE(command.rfind("MAIL", 0), 0u) << "mail sent without the required TLS";
    EXPECT_TRUE(noTls.mails().empty());
}

TEST(Smtp, ABrokenConnectionIsRetriedAsManyTimesAsSet)
{
    for (const int attempts : {1, 2}) {
        SCOPED_TRACE(attempts);
        FakeSmtpOptions o;
        o.dropConnections = 1;
        FakeSmtpServer server(o);
        SmtpSettings s;
        s.host = QStringLiteral("127.0.0.1");
        s.port = server.port();
        s.timeoutMs = 2000;
        s.attempts = attempts;
        MailMessage m;
        m.from = QStringLiteral("nfe@frigorifico.com.br");
        m.to = {QStringLiteral("compras@cliente.com.br")};
        m.subject = QStringLiteral("Boleto de Cobrança");
        m.body = QStringLiteral("Segue o boleto.");
        SmtpClient client(s);
        if (attempts == 1) {
            EXPECT_THROW(client.send(m), MailError);
            EXPECT_TRUE(server.mails().empty());
        } else {
            client.send(m);
            ASSERT_EQ(server.mails().size(), 1u);
            const auto [top, parts] = parse(server.mails().front().data);
            EXPECT_EQ(decodeWords(top.headers.at(QStringLiteral("subject"))), QStringLiteral("Boleto de Cobrança"));
            EXPECT_EQ(QString::fromUtf8(QByteArray::fromBase64(parts.front().body)), QStringLiteral("Segue o boleto."));
        }
        EXPECT_EQ(client.lastAttempts(), attempts);
        EXPECT_EQ(server.connections(), attempts);
    }
}
