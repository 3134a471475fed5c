#pragma once
// E-mail over SMTP: a message with attachments, sent synchronously (the caller waits, as
// the business code always has) with authentication, TLS, a time-out and retries.
//
// EmailSettings carries the fields the fiscal-document windows fill one by one
// (ServidorSmtp, Porta, Usuario, Senha, EmailDestinatario, Assunto, Mensagem...);
// EnviarEmail sends it with the attachments given. The password goes to the server only:
// never into a message, the log hook or an exception text.

#include <QByteArray>
#include <QDateTime>
#include <QList>
#include <QString>
#include <QStringList>

#include <functional>
#include <memory>
#include <stdexcept>

class QSettings;

namespace talvo::mail {

enum TUseTLS {
    utNoTLSSupport,    // plain SMTP
    utUseImplicitTLS,  // TLS from the first byte (SMTPS, usually port 465)
    utUseRequireTLS,   // STARTTLS, and no mail when the server does not offer it
    utUseExplicitTLS   // STARTTLS when the server offers it
};

struct MailAttachment {
    QString fileName;     // name shown to the recipient
    QByteArray data;
    QString contentType;  // empty: from the file name's extension
};

struct MailMessage {
    QString from;         // address
    QString fromName;     // display name, may be empty
    QStringList to;
    QStringList cc;
    QStringList bcc;      // receives the mail, never named in its headers
    QString subject;
    QString body;         // plain text
    QList<MailAttachment> attachments;
    QDateTime date;       // invalid: now
};

// The attachment as read from disk now; throws MailError when the file cannot be read.
MailAttachment attachmentFromFile(const QString& path);

// The message in Internet format (RFC 5322 with MIME), lines ended by CR LF.
QByteArray composeMessage(const MailMessage& message);

// Addresses of a field that holds one or several, separated by ";" or ",".
QStringList splitAddresses(const QString& field);

struct SmtpSettings {
    QString host;
    int port = 25;
    TUseTLS tls = utNoTLSSupport;
    bool authenticate = false;
    QString user;
    QString password;
    int timeoutMs = 60000;  // connecting and each wait for the server
    int attempts = 1;       // tries when the server cannot be reached or breaks off
    // Trust for the server's certificate: the system store, or this PEM bundle.
    QString caFile;
    bool verifyPeer = true;

    // The group "mail" of the settings (keys caFile, verifyPeer) over these values.
    void readTrust(QSettings& settings);
    void readApplicationTrust();
};

enum class MailErrorKind { Connection, Timeout, Tls, Authentication, Rejected, File, Other };

class MailError : public std::runtime_error {
public:
    MailError(MailErrorKind kind, const QString& message, int smtpCode = 0);
    MailErrorKind kind() const { return kind_; }
    QString message() const { return message_; }
    int smtpCode() const { return smtpCode_; } // last reply code of the server, 0 when none

private:
    MailErrorKind kind_;
    QString message_;
    int smtpCode_;
};

// One line of the dialogue, for diagnosis: commands sent (login data masked) and replies.
using SmtpLogHook = std::function<void(const QString& line)>;

class SmtpClient {
public:
    explicit SmtpClient(SmtpSettings settings);
    ~SmtpClient();

    SmtpSettings& settings() { return settings_; }
    void setLogHook(SmtpLogHook hook) { hook_ = std::move(hook); }

    // Sends the message to every recipient; throws MailError when it was not accepted.
    void send(const MailMessage& message);
    // How many connections the last send took (retries included).
    int lastAttempts() const { return lastAttempts_; }

private:
    SmtpSettings settings_;
    SmtpLogHook hook_;
    int lastAttempts_ = 0;
};

// The mail settings object of the fiscal-document components.
struct EmailSettings {
    QString ServidorSmtp;
    int Porta = 25;
    bool Autenticacao = true;
    int TimeOut = 60000;       // milliseconds
    int QtdeTentativas = 1;
    TUseTLS UseTLS = utNoTLSSupport;
    QString EmailRemetente;
    QString Usuario;
    QString Senha;
    QString EmailDestinatario; // one or several, separated by ";" or ","
    QString CC;
    QString CCo;
    QString Assunto;
    QString Mensagem;

    SmtpSettings smtp() const;
    // The message with the files attached (read now).
    MailMessage message(const QStringList& anexos) const;
};

// Sends the settings' mail with the files attached; empty paths are skipped. Throws
// MailError. The trust settings come from the application's "mail" group.
void EnviarEmail(const EmailSettings& settings, const QStringList& anexos, const SmtpLogHook& hook = {});

} // namespace talvo::mail
