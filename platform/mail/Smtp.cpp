/*
 * Turns a mail message into MIME text and hands it to an SMTP server through libcurl, blocking the
 * caller until it is accepted or a MailError is thrown. EnviarEmail builds the connection settings
 * and the message from one EmailSettings, and SmtpClient::send composes the bytes once and offers
 * them in a loop of attempts. During a transfer libcurl calls back twice over: readBody feeds it
 * the message, and onDebug records the server's last reply. That reply then decides whether to try
 * again and which kind of error the caller sees.
 */
#include "platform/mail/Smtp.h"

#include <QFile>
#include <QFileInfo>
#include <QLocale>
#include <QMimeDatabase>
#include <QSettings>
#include <QThread>
#include <QUuid>

#include <curl/curl.h>

#include <algorithm>
#include <cmath>
#include <cstring>

namespace talvo::mail {

namespace {

// Accepts printable characters 32 to 126 and the tab. CR and LF count as not ASCII, so encodeWords
// puts a line break from a subject inside base64 instead of letting it start a new header line.
// Empty text passes.
bool isAscii(const QString& text)
{
    for (QChar c : text)
        if (c.unicode() > 126 || (c.unicode() < 32 && c != u'\t'))
            return false;
    return true;
}

// A header value as RFC 2047 encoded words when it is not plain ASCII, folded so that
// no line passes 76 characters.
QByteArray encodeWords(const QString& text)
{
    if (isAscii(text))
        return text.toLatin1();
    // 45 bytes of UTF-8 become 60 base64 characters, and the 12 characters of "=?UTF-8?B?" and
    // "?=" make a word of 72. Thirty letters "ã" (60 bytes) give two words: 22 letters in the
    // first, since a 23rd would make 46 bytes, and 8 in the second.
    QByteArray out;
    QString chunk;
    auto flush = [&] {
        if (chunk.isEmpty())
            return;
        // The space after CR LF marks the next line as a continuation of the same header; readers
        // drop it between two encoded words.
        if (!out.isEmpty())
            out += "\r\n ";
        out += "=?UTF-8?B?" + chunk.toUtf8().toBase64() + "?=";
        chunk.clear();
    };
    for (qsizetype i = 0; i < text.size(); ++i) {
        // Never split a surrogate pair across two words.
        const qsizetype n = text.at(i).isHighSurrogate() && i + 1 < text.size() ? 2 : 1;
        const QString piece = text.mid(i, n);
        if ((chunk + piece).toUtf8().size() > 45)
            flush();
        chunk += piece;
        // Steps over the low surrogate already taken with its partner; the loop's own increment
        // covers the first unit.
        i += n - 1;
    }
    flush();
    return out;
}

QByteArray mailbox(const QString& name, const QString& address)
{
    if (name.isEmpty())
        return address.toUtf8();
    QByteArray shown = encodeWords(name);
    if (isAscii(name)) {
        QString quoted = name;
        // Backslashes are doubled before quotes are escaped; the other way round, the backslash
        // added for a quote would be doubled too. Ana "Bia" becomes "Ana \"Bia\"".
        quoted.replace(u'\\', QStringLiteral("\\\\")).replace(u'"', QStringLiteral("\\\""));
        shown = '"' + quoted.toLatin1() + '"';
    }
    return shown + " <" + address.toUtf8() + '>';
}

// Each full line of 76 characters carries 57 bytes of data. 100 bytes encode to 136 characters,
// sent as lines of 76 and 60; with two CR LF that is 140, the size reserved. Empty data gives no
// line at all.
QByteArray base64Lines(const QByteArray& data)
{
    const QByteArray encoded = data.toBase64();
    QByteArray out;
    out.reserve(encoded.size() + encoded.size() / 76 * 2 + 2);
    for (qsizetype i = 0; i < encoded.size(); i += 76)
        out += encoded.mid(i, 76) + "\r\n";
    return out;
}

// The C locale keeps day and month names in English whatever the system's language, as mail
// headers require. The sign is taken apart from the digits: an offset of -180 minutes gives
// "-0300", and 330 gives "+0530".
QByteArray rfc2822Date(const QDateTime& when)
{
    const QDateTime local = when.isValid() ? when : QDateTime::currentDateTime();
    const int offset = local.offsetFromUtc() / 60;
    const QString zone = QStringLiteral("%1%2%3")
                             .arg(offset < 0 ? u'-' : u'+')
                             .arg(std::abs(offset) / 60, 2, 10, QLatin1Char('0'))
                             .arg(std::abs(offset) % 60, 2, 10, QLatin1Char('0'));
    return (QLocale::c().toString(local, QStringLiteral("ddd, dd MMM yyyy HH:mm:ss")) + u' ' + zone).toLatin1();
}

QByteArray attachmentName(const QString& fileName)
{
    QString name = fileName;
    // A double quote inside the name would end the quoted parameter early, so it becomes an
    // apostrophe.
    name.replace(u'"', u'\'');
    return '"' + encodeWords(name) + '"';
}

} // namespace

// what() holds the text as UTF-8 bytes, while message() keeps the QString for display.
MailError::MailError(MailErrorKind kind, const QString& message, int smtpCode)
    : std::runtime_error(message.toStdString()), kind_(kind), message_(message), smtpCode_(smtpCode)
{
}

MailAttachment attachmentFromFile(const QString& path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        throw MailError(MailErrorKind::File,
                        QStringLiteral("Não foi possível ler o anexo %1: %2").arg(path, file.errorString()));
    MailAttachment a;
    // Only the last part of the path is kept, so the recipient does not see the sender's folders.
    // contentType stays empty, which makes composeMessage choose it from the extension.
    a.fileName = QFileInfo(path).fileName();
    a.data = file.readAll();
    return a;
}

QStringList splitAddresses(const QString& field)
{
    QStringList out;
    for (const QString& part : QString(field).replace(u',', u';').split(u';')) {
        const QString address = part.trimmed();
        if (!address.isEmpty())
            out << address;
    }
    return out;
}

QByteArray composeMessage(const MailMessage& message)
{
    // The header block is left open, without its blank line, because the next part's Content-Type
    // still belongs to it. Bcc addresses are not written here; they travel only in the recipient
    // list that send gives to the server.
    QByteArray head;
    head += "Date: " + rfc2822Date(message.date) + "\r\n";
    head += "From: " + mailbox(message.fromName, message.from) + "\r\n";
    if (!message.to.isEmpty())
        head += "To: " + message.to.join(QStringLiteral(", ")).toUtf8() + "\r\n";
    if (!message.cc.isEmpty())
        head += "Cc: " + message.cc.join(QStringLiteral(", ")).toUtf8() + "\r\n";
    head += "Subject: " + encodeWords(message.subject) + "\r\n";
    const QString domain = message.from.contains(u'@') ? message.from.section(u'@', -1) : QStringLiteral("localhost");
    head += "Message-ID: <" + QUuid::createUuid().toString(QUuid::WithoutBraces).toLatin1() + '@' + domain.toUtf8()
            + ">\r\n";
    head += "MIME-Version: 1.0\r\n";

    // Serves both shapes of message: its headers complete the main header block when there are no
    // attachments, and otherwise they head the first part of the multipart body.
    const QByteArray textPart = "Content-Type: text/plain; charset=UTF-8\r\nContent-Transfer-Encoding: base64\r\n\r\n"
                                + base64Lines(message.body.toUtf8());
    if (message.attachments.isEmpty())
        return head + textPart;

    // Both the text and the attachments are base64, whose alphabet has no underscore, so this
    // boundary cannot turn up inside a part.
    const QByteArray boundary = "=_talvo_" + QUuid::createUuid().toString(QUuid::Id128).toLatin1();
    QByteArray out = head + "Content-Type: multipart/mixed; boundary=\"" + boundary + "\"\r\n\r\n"
                     + "This is a multi-part message in MIME format.\r\n";
    out += "--" + boundary + "\r\n" + textPart;
    static const QMimeDatabase types;
    for (const MailAttachment& a : message.attachments) {
        QString type = a.contentType;
        // Judged by the extension alone, as the data may have no file behind it; an unknown
        // extension gives Qt's default type, application/octet-stream.
        if (type.isEmpty())
            type = types.mimeTypeForFile(a.fileName, QMimeDatabase::MatchExtension).name();
        const QByteArray name = attachmentName(a.fileName);
        out += "--" + boundary + "\r\n";
        out += "Content-Type: " + type.toLatin1() + "; name=" + name + "\r\n";
        out += "Content-Transfer-Encoding: base64\r\n";
        out += "Content-Disposition: attachment; filename=" + name + "\r\n\r\n";
        out += base64Lines(a.data);
    }
    // The two closing hyphens mark the end of the last part.
    out += "--" + boundary + "--\r\n";
    return out;
}

void SmtpSettings::readTrust(QSettings& settings)
{
    // The present values serve as defaults, so a missing key leaves its field as it was.
    settings.beginGroup(QStringLiteral("mail"));
    caFile = settings.value(QStringLiteral("caFile"), caFile).toString();
    verifyPeer = settings.value(QStringLiteral("verifyPeer"), verifyPeer).toBool();
    settings.endGroup();
}

void SmtpSettings::readApplicationTrust()
{
    // A QSettings made without arguments uses the organisation and application names set on
    // QCoreApplication, which must be set before this call.
    QSettings settings;
    readTrust(settings);
}

// ---------------------------------------------------------------------------------------

namespace {

// The message and how far it has been read. Each attempt makes its own, starting at 0, so a retry
// sends the message from its first byte.
struct Upload {
    QByteArray data;
    qsizetype at = 0;
};

// Copies as much as fits in libcurl's buffer and moves the position on. Once everything is read it
// returns 0, which libcurl takes as the end of the message.
size_t readBody(char* buffer, size_t size, size_t count, void* user)
{
    auto* up = static_cast<Upload*>(user);
    const size_t n = std::min(size * count, size_t(up->data.size() - up->at));
    std::memcpy(buffer, up->data.constData() + up->at, n);
    up->at += qsizetype(n);
    return n;
}

// What the dialogue showed: the server's last reply, and the lines for the log hook with
// the login data masked.
struct Dialogue {
    // Points at the client's hook, which may be empty. inAuth spans several callbacks: it is set
    // by an AUTH command and holds until a reply other than 334.
    const SmtpLogHook* hook = nullptr;
    QString lastReply;
    int lastCode = 0;
    bool inAuth = false;
};

int onDebug(CURL*, curl_infotype type, char* data, size_t size, void* user)
{
    auto* d = static_cast<Dialogue*>(user);
    // Only commands and replies go further; the message's own bytes arrive under another type and
    // are not logged.
    if (type != CURLINFO_HEADER_IN && type != CURLINFO_HEADER_OUT)
        return 0;
    const QStringList lines = QString::fromUtf8(data, qsizetype(size)).split(QStringLiteral("\r\n"), Qt::SkipEmptyParts);
    for (const QString& raw : lines) {
        QString line = raw;
        if (type == CURLINFO_HEADER_IN) {
            d->lastReply = line;
            // "550 User unknown" gives 550 and "250-SIZE" gives 250; text without a number gives
            // 0. In a reply of several lines the last one stays.
            d->lastCode = line.left(3).toInt();
            // 334 asks for the next piece of the login, so the client's next line is still secret;
            // any other code ends the exchange.
            if (d->lastCode != 334)
                d->inAuth = false;
            line = QStringLiteral("< ") + line;
        } else if (line.startsWith(QStringLiteral("AUTH "), Qt::CaseInsensitive)) {
            d->inAuth = true;
            // Keeps the command and the mechanism: "AUTH PLAIN abc" is logged as "> AUTH PLAIN
            // ****", and "AUTH LOGIN", which carries no data, is logged whole.
            line = QStringLiteral("> ") + line.section(u' ', 0, 1) + (line.count(u' ') > 1 ? QStringLiteral(" ****") : QString());
        } else if (d->inAuth) {
            line = QStringLiteral("> ****");
        } else {
            line = QStringLiteral("> ") + line;
        }
        if (d->hook && *d->hook)
            (*d->hook)(line);
    }
    return 0;
}

// The listed errors come from the settings, the login or the certificate and would most likely
// repeat. For the rest the last reply decides: 421 or 0 (no reply at all) allows another try, 550
// does not.
bool worthRetrying(CURLcode code, int lastReplyCode)
{
    switch (code) {
    case CURLE_LOGIN_DENIED:
    case CURLE_USE_SSL_FAILED:
    case CURLE_PEER_FAILED_VERIFICATION:
    case CURLE_SSL_CACERT_BADFILE:
    case CURLE_URL_MALFORMAT:
    case CURLE_COULDNT_RESOLVE_HOST:
    case CURLE_OUT_OF_MEMORY:
        return false;
    default:
        // A permanent refusal of the server (5xx) will not change on a second try.
        return lastReplyCode < 500;
    }
}

} // namespace

SmtpClient::SmtpClient(SmtpSettings settings) : settings_(std::move(settings))
{
    // A static local is initialised once even with several threads, so libcurl's global set-up
    // runs before the first client can make a handle.
    static const bool initialised = curl_global_init(CURL_GLOBAL_DEFAULT) == CURLE_OK;
    Q_UNUSED(initialised);
}

SmtpClient::~SmtpClient() = default;

void SmtpClient::send(const MailMessage& message)
{
    const SmtpSettings& s = settings_;
    const QString where = QStringLiteral("%1:%2").arg(s.host).arg(s.port);
    if (s.host.trimmed().isEmpty())
        throw MailError(MailErrorKind::Other, QStringLiteral("Servidor SMTP não informado."));
    if (message.from.trimmed().isEmpty())
        throw MailError(MailErrorKind::Rejected, QStringLiteral("Remetente do e-mail não informado."));
    // The envelope holds all three lists, bcc included. Duplicates are kept.
    const QStringList recipients = message.to + message.cc + message.bcc;
    if (recipients.isEmpty())
        throw MailError(MailErrorKind::Rejected, QStringLiteral("Destinatário do e-mail não informado."));

    const QByteArray url = QStringLiteral("%1://%2:%3")
                               .arg(s.tls == utUseImplicitTLS ? QStringLiteral("smtps") : QStringLiteral("smtp"),
                                    s.host.trimmed())
                               .arg(s.port)
                               .toUtf8();
    const QByteArray from = '<' + message.from.trimmed().toUtf8() + '>';
    const QByteArray user = s.user.toUtf8();
    const QByteArray password = s.password.toUtf8();
    const QByteArray caFile = QFile::encodeName(s.caFile);
    // Composed once, outside the loop, so every attempt carries the same Message-ID, date and
    // boundary.
    const QByteArray body = composeMessage(message);
    // These libcurl options take whole seconds, so the wait is rounded up: 1500 ms gives 2, and
    // zero or a negative value gives 1.
    const long waitSeconds = std::max(1L, long(std::ceil(std::max(1, s.timeoutMs) / 1000.0)));

    const int attempts = std::max(1, s.attempts);
    lastAttempts_ = 0;
    for (int attempt = 1;; ++attempt) {
        lastAttempts_ = attempt;
        // A new handle for each attempt, so nothing of a failed connection is carried into the
        // next.
        CURL* h = curl_easy_init();
        if (!h)
            throw MailError(MailErrorKind::Other, QStringLiteral("Falha ao iniciar o envio de e-mail."));
        curl_slist* rcpt = nullptr;
        // Every address is wrapped in angle brackets here, so the lists must hold bare addresses
        // without display names.
        for (const QString& r : recipients)
            rcpt = curl_slist_append(rcpt, ('<' + r.trimmed().toUtf8() + '>').constData());
        Upload upload{body, 0};
        Dialogue dialogue;
        dialogue.hook = &hook_;
        char errorBuffer[CURL_ERROR_SIZE] = {0};

        curl_easy_setopt(h, CURLOPT_URL, url.constData());
        curl_easy_setopt(h, CURLOPT_NOSIGNAL, 1L);
        curl_easy_setopt(h, CURLOPT_ERRORBUFFER, errorBuffer);
        curl_easy_setopt(h, CURLOPT_MAIL_FROM, from.constData());
        curl_easy_setopt(h, CURLOPT_MAIL_RCPT, rcpt);
        curl_easy_setopt(h, CURLOPT_UPLOAD, 1L);
        curl_easy_setopt(h, CURLOPT_READFUNCTION, readBody);
        curl_easy_setopt(h, CURLOPT_READDATA, &upload);
        curl_easy_setopt(h, CURLOPT_CONNECTTIMEOUT_MS, long(std::max(1, s.timeoutMs)));
        curl_easy_setopt(h, CURLOPT_SERVER_RESPONSE_TIMEOUT, waitSeconds);
        // While the message itself is going out, a stalled connection ends after the same wait.
        curl_easy_setopt(h, CURLOPT_LOW_SPEED_LIMIT, 1L);
        curl_easy_setopt(h, CURLOPT_LOW_SPEED_TIME, waitSeconds);
        // Without verbose mode libcurl never calls onDebug. It stays on even with no hook set,
        // because the retry decision and the errors need the last reply.
        curl_easy_setopt(h, CURLOPT_VERBOSE, 1L);
        curl_easy_setopt(h, CURLOPT_DEBUGFUNCTION, onDebug);
        curl_easy_setopt(h, CURLOPT_DEBUGDATA, &dialogue);
        // CURLUSESSL_ALL fails the transfer when TLS cannot be had, while CURLUSESSL_TRY goes on
        // in plain text.
        curl_easy_setopt(h, CURLOPT_USE_SSL, long(s.tls == utUseRequireTLS || s.tls == utUseImplicitTLS ? CURLUSESSL_ALL
                                                   : s.tls == utUseExplicitTLS                           ? CURLUSESSL_TRY
                                                                                                           : CURLUSESSL_NONE));
        curl_easy_setopt(h, CURLOPT_SSL_VERIFYPEER, s.verifyPeer ? 1L : 0L);
        curl_easy_setopt(h, CURLOPT_SSL_VERIFYHOST, s.verifyPeer ? 2L : 0L);
        if (!caFile.isEmpty())
            curl_easy_setopt(h, CURLOPT_CAINFO, caFile.constData());
        if (s.authenticate && !user.isEmpty()) {
            curl_easy_setopt(h, CURLOPT_USERNAME, user.constData());
            curl_easy_setopt(h, CURLOPT_PASSWORD, password.constData());
        }

        const CURLcode code = curl_easy_perform(h);
        // libcurl does not copy the recipient list, so it can be freed only after the transfer.
        curl_slist_free_all(rcpt);
        curl_easy_cleanup(h);
        if (code == CURLE_OK)
            return;

        // The server's own words are preferred; without a reply, libcurl's detailed text is used,
        // and failing that its general text for the code.
        const QString reply = dialogue.lastReply;
        const QString detail = reply.isEmpty() ? QString::fromUtf8(errorBuffer[0] ? errorBuffer : curl_easy_strerror(code))
                                               : reply;
        if (attempt < attempts && worthRetrying(code, dialogue.lastCode)) {
            QThread::msleep(200);
            continue;
        }
        // Every case throws, so the loop ends only by success or by an exception.
        switch (code) {
        case CURLE_LOGIN_DENIED:
            throw MailError(MailErrorKind::Authentication,
                            QStringLiteral("Falha na autenticação no servidor SMTP %1: %2").arg(where, detail),
                            dialogue.lastCode);
        case CURLE_COULDNT_CONNECT:
        case CURLE_COULDNT_RESOLVE_HOST:
            throw MailError(MailErrorKind::Connection,
                            QStringLiteral("Não foi possível conectar ao servidor SMTP %1: %2").arg(where, detail));
        case CURLE_OPERATION_TIMEDOUT:
            throw MailError(MailErrorKind::Timeout,
                            QStringLiteral("Tempo esgotado na comunicação com o servidor SMTP %1.").arg(where),
                            dialogue.lastCode);
        case CURLE_USE_SSL_FAILED:
            throw MailError(MailErrorKind::Tls,
                            QStringLiteral("O servidor SMTP %1 não oferece conexão segura (STARTTLS).").arg(where),
                            dialogue.lastCode);
        case CURLE_SSL_CONNECT_ERROR:
        case CURLE_PEER_FAILED_VERIFICATION:
        case CURLE_SSL_CACERT_BADFILE:
            // Uses libcurl's text, not the last reply: after STARTTLS that reply may be a plain
            // "220 ready", which says nothing about the certificate.
            throw MailError(MailErrorKind::Tls,
                            QStringLiteral("Falha na conexão segura com o servidor SMTP %1: %2")
                                .arg(where, QString::fromUtf8(errorBuffer[0] ? errorBuffer : curl_easy_strerror(code))));
        default:
            // A last reply of 400 or more means the server refused, as with 450 for a busy
            // mailbox. A connection lost after a 250 counts as a connection failure.
            throw MailError(dialogue.lastCode >= 400 ? MailErrorKind::Rejected : MailErrorKind::Connection,
                            QStringLiteral("O servidor SMTP %1 não aceitou o e-mail: %2").arg(where, detail),
                            dialogue.lastCode);
        }
    }
}

// ---------------------------------------------------------------------------------------

SmtpSettings EmailSettings::smtp() const
{
    SmtpSettings s;
    s.host = ServidorSmtp.trimmed();
    // The port does not follow UseTLS: implicit TLS on port 465 needs Porta set to 465.
    s.port = Porta > 0 ? Porta : 25;
    s.tls = UseTLS;
    s.authenticate = Autenticacao;
    s.user = Usuario;
    s.password = Senha;
    s.timeoutMs = TimeOut > 0 ? TimeOut : 60000;
    s.attempts = std::max(1, QtdeTentativas);
    return s;
}

MailMessage EmailSettings::message(const QStringList& anexos) const
{
    MailMessage m;
    m.from = EmailRemetente.trimmed();
    m.to = splitAddresses(EmailDestinatario);
    m.cc = splitAddresses(CC);
    m.bcc = splitAddresses(CCo);
    m.subject = Assunto;
    m.body = Mensagem;
    // The first file that cannot be read throws, so no message is returned with an attachment left
    // out.
    for (const QString& path : anexos)
        if (!path.trimmed().isEmpty())
            m.attachments << attachmentFromFile(path);
    return m;
}

void EnviarEmail(const EmailSettings& settings, const QStringList& anexos, const SmtpLogHook& hook)
{
    SmtpSettings smtp = settings.smtp();
    // Must come after smtp(), which leaves the trust fields at their defaults, and before the
    // client takes its copy of the settings.
    smtp.readApplicationTrust();
    SmtpClient client(smtp);
    client.setLogHook(hook);
    // The attachments are read while the argument is built, so an unreadable file stops the mail
    // before any connection.
    client.send(settings.message(anexos));
}

} // namespace talvo::mail
