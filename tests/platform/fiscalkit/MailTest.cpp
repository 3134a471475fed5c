// The documents' mail through the fake SMTP server: one message per call with the files
// whole, copies and blind copies, failures that raise, and no password anywhere.

#include "tests/platform/fiscalkit/KitFixture.h"
#include "tests/platform/fiscalkit/OutputsSupport.h"
#include "tests/support/fakesmtp/FakeSmtpServer.h"

#include "platform/fiscalkit/KitError.h"

#include <QDir>
#include <QFile>

#include <gtest/gtest.h>

namespace talvo::fiscalkit::test {
namespace {

using talvo::test::FakeSmtpOptions;
using talvo::test::FakeSmtpServer;

// The same address serves as login and as sender.
const char* const User = "nfe@frigoex.example";
const char* const Password = "Pw#Smtp-42 secreta";

// With one known account and login required, a message reaches the server's list only after the
// right user and password were given.
FakeSmtpOptions loginServer()
{
    FakeSmtpOptions o;
    o.users = {{User, Password}};
    o.requireAuth = true;
    return o;
}

// Sets the same full group of values each time, so it can also undo what an earlier case changed.
void setMail(mail::EmailSettings& e, const FakeSmtpServer& server)
{
    e.ServidorSmtp = QStringLiteral("127.0.0.1");
    e.Porta = server.port();
    e.Autenticacao = true;
    e.TimeOut = 5000;
    e.QtdeTentativas = 2;
    // The fake server offers no TLS. This mode still has to deliver there, while utUseRequireTLS
    // must fail, as the failure cases check.
    e.UseTLS = mail::utUseExplicitTLS;
    e.EmailRemetente = QString::fromLatin1(User);
    e.Usuario = QString::fromLatin1(User);
    e.Senha = QString::fromLatin1(Password);
    e.EmailDestinatario = QStringLiteral("compras@mercado.example, fiscal@mercado.example");
    e.CC = QStringLiteral("vendas@frigoex.example");
    e.CCo = QStringLiteral("arquivo@frigoex.example");
    e.Assunto = QStringLiteral("NF-e 1234");
    e.Mensagem = QStringLiteral("Segue a nota fiscal eletrônica.");
}

QString base64Of(const QString& path)
{
    QFile f(path);
    f.open(QIODevice::ReadOnly);
    return QString::fromLatin1(f.readAll().toBase64());
}

// The message's body with its line breaks taken out, so Base64 compares whole.
QString unfolded(const std::string& data)
{
    return QString::fromStdString(data).remove(QStringLiteral("\r\n"));
}

TEST(DocumentMail, NoteGoesOnceWithBothFilesWhole)
{
    FakeSmtpServer server(loginServer());
    KitNFe nfe;
    configure(nfe, QStringLiteral("nfeConfig.ini"));
    // With diagnostics on, the log must still keep the password out; the end of this test reads
    // it.
    nfe.DiagnosticMode = true;
    setMail(nfe.GetEmailSettings(), server);
    const QString pdf = outputPath(QStringLiteral("mail-danfe.pdf"));
    nfe.ExportarDanfe(QStringLiteral("1"), nfeProc(), QStringLiteral("retrato.rtm"), 1, pdf);
    // The file name matters: it is the name the attachment must carry in the message.
    const QString xml = writeFile(QStringLiteral("saida/") + GoldenKey + QStringLiteral("-nfe.xml"), nfeProc());

    nfe.EnviarNotaDestinatarioAnexos(pdf, xml, QString());

    const auto mails = server.mails();
    // Two attempts are allowed, but a first one that succeeds must not be repeated. The assertion
    // also guards the mails[0] below.
    ASSERT_EQ(mails.size(), 1u);
    EXPECT_EQ(mails[0].from, User);
    // These are the envelope recipients, in the order To, CC, CCo. The blind copy has to be here,
    // though it may not appear in the message itself.
    EXPECT_EQ(mails[0].recipients,
              (std::vector<std::string>{"compras@mercado.example", "fiscal@mercado.example", "vendas@frigoex.example",
                                        "arquivo@frigoex.example"}));
    const QString data = QString::fromStdString(mails[0].data);
    EXPECT_TRUE(data.contains(QStringLiteral("Cc: vendas@frigoex.example")));
    EXPECT_FALSE(data.contains(QStringLiteral("arquivo@frigoex.example")));  // the blind copy is not named
    EXPECT_TRUE(data.contains(QStringLiteral("filename=\"mail-danfe.pdf\"")));
    EXPECT_TRUE(data.contains(QStringLiteral("filename=\"") + GoldenKey + QStringLiteral("-nfe.xml\"")));
    // Mail folds Base64 into short lines, so the line breaks are removed before searching for each
    // file as one unbroken string.
    const QString flat = unfolded(mails[0].data);
    EXPECT_TRUE(flat.contains(base64Of(pdf)));
    EXPECT_TRUE(flat.contains(base64Of(xml)));

    QFile log(nfe.DiretorioLog() + QStringLiteral("email.log"));
    ASSERT_TRUE(log.open(QIODevice::ReadOnly));
    const QByteArray logged = log.readAll();
    // An empty log would pass the two password checks below without proving anything.
    EXPECT_FALSE(logged.isEmpty());
    EXPECT_FALSE(logged.contains(Password));
    // AUTH LOGIN sends the password in Base64, so a log of the raw dialogue would show it in this
    // form.
    EXPECT_FALSE(logged.contains(QByteArray(Password).toBase64()));
}

TEST(DocumentMail, FailuresRaiseWithoutThePassword)
{
    FakeSmtpServer server(loginServer());
    // This server knows the same user under another password, so the login with the test's
    // password is refused.
    FakeSmtpServer refusing(FakeSmtpOptions{{{User, "outra"}}, "PLAIN LOGIN", true});
    KitNFe nfe;
    configure(nfe, QStringLiteral("nfeConfig.ini"));
    // Both files really exist, so a failure comes from what the case changes and not from the
    // attachments.
    const QString pdf = outputPath(QStringLiteral("mail-fail.pdf"));
    nfe.ExportarDanfe(QStringLiteral("1"), nfeProc(), QString(), 1, pdf);
    const QString xml = writeFile(QStringLiteral("saida/fail-nfe.xml"), nfeProc());

    struct Case {
        const char* name;
        // Left empty by the cases that only swap the attachment; calling an empty std::function
        // would throw, so the loop tests it first.
        std::function<void(mail::EmailSettings&)> change;
        QString pdf;
        QString error;  // the start of the message
    };
    const Case cases[] = {
        {"refused login", [&](mail::EmailSettings& e) { e.Porta = refusing.port(); }, pdf,
         QStringLiteral("Falha no envio do e-mail: ")},
        {"TLS required, server without it", [](mail::EmailSettings& e) { e.UseTLS = mail::utUseRequireTLS; }, pdf,
         QStringLiteral("Falha no envio do e-mail: ")},
        {"line break in the subject", [](mail::EmailSettings& e) { e.Assunto = QStringLiteral("NF-e\r\nBcc: x@y.z"); },
         pdf, QStringLiteral("Assunto do e-mail com quebra de linha.")},
        {"line break in an address",
         [](mail::EmailSettings& e) { e.CC = QStringLiteral("a@b.c\nRCPT TO:<x@y.z>"); }, pdf,
         QStringLiteral("CC do e-mail com quebra de linha.")},
        {"no recipient", [](mail::EmailSettings& e) { e.EmailDestinatario = QStringLiteral(" ; "); }, pdf,
         QStringLiteral("Destinatário do e-mail não informado.")},
        {"missing attachment", {}, install().dir + QStringLiteral("/nao-existe.pdf"),
         QStringLiteral("Anexo do e-mail não encontrado: ") + install().dir + QStringLiteral("/nao-existe.pdf")},
        {"a folder as attachment", {}, install().dir, QStringLiteral("Anexo do e-mail não encontrado: ") + install().dir},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Restores the good settings each round. Without it the port of the refusing server, set
        // by the first case, would stay for the others and hide their own errors.
        setMail(nfe.GetEmailSettings(), server);
        if (c.change)
            c.change(nfe.GetEmailSettings());
        // xml is the good file in each case; only the settings or the PDF path are at fault.
        const QString error = errorOf([&] { nfe.EnviarNotaDestinatarioAnexos(c.pdf, xml); });
        EXPECT_TRUE(error.startsWith(c.error)) << error.toStdString();
        EXPECT_FALSE(error.contains(QString::fromLatin1(Password)));
    }
    // Checked once after all cases: no failure may leave a message delivered, not even to the
    // recipients that were valid.
    EXPECT_TRUE(server.mails().empty());
    EXPECT_TRUE(refusing.mails().empty());
}

} // namespace
} // namespace talvo::fiscalkit::test
