/*
 * Turns the outcome of a libcurl transfer, or the status of a whole reply, into an HttpError with
 * a kind, a number and a message. The switch runs on the CURLcode; the errno, the connected flag,
 * the detail text and the two write flags only split codes that cover more than one cause.
 * Failures to reach the host take their second line from the message table in the peer's language,
 * while the others use fixed texts or libcurl's own explanation.
 */
#include "platform/net/HttpErrors.h"

#include "platform/messages/Messages.h"

#include <cerrno>
#include <curl/curl.h>

namespace talvo::net {

namespace {

HttpError make(ErrorKind kind, int code, const QString& message, const QString& detail)
{
    return HttpError{kind, code, message, detail};
}

// The old socket layer wrote "Socket Error # <n>" + CR LF + the text; callers read the
// number at a fixed place (characters 16 to 20), so the first line must not change.
QString socketText(int number, messages::Message text, const Peer& peer)
{
    // The number fills only the first line and the host only the table's text, so neither can land
    // in the other's placeholder. The fixed prefix is 15 characters long, so the digits of 10061
    // start at character 16. The numbers passed here must keep five digits.
    return QStringLiteral("Socket Error # %1\r\n").arg(number) + messages::text(text, peer.language).arg(peer.host);
}

} // namespace

HttpError transportError(int curlCode, long osErrno, bool connected, const QString& detail, const Peer& peer,
                         bool replyCapped, qint64 cap, bool fileFailed)
{
    const auto code = static_cast<CURLcode>(curlCode);
    switch (code) {
    // A default HttpError has kind None and code 0, so a successful transfer can go through here
    // as well.
    case CURLE_OK:
        return {};
    // libcurl has one code for a failed connect, so the errno picks the number: EHOSTUNREACH gives
    // kind Connection with 10065.
    case CURLE_COULDNT_CONNECT:
        switch (osErrno) {
        case ETIMEDOUT:
            return make(ErrorKind::Timeout, 10060, socketText(10060, messages::Message::ConnectTimedOut, peer), detail);
        case EHOSTUNREACH:
            return make(ErrorKind::Connection, 10065, socketText(10065, messages::Message::NoRouteToHost, peer), detail);
        case ENETUNREACH:
            return make(ErrorKind::Connection, 10051, socketText(10051, messages::Message::NetworkUnreachable, peer), detail);
        // An errno of 0, or one not listed above, also ends up as refused, so a failed connect
        // still carries a socket number.
        default:
            return make(ErrorKind::Refused, 10061, socketText(10061, messages::Message::ConnectionRefused, peer), detail);
        }
    case CURLE_OPERATION_TIMEDOUT:
        // Both time-outs have kind Timeout. Before a connection the result equals the ETIMEDOUT
        // case above (10060); after it the code is 0, which is how callers can tell them apart.
        if (!connected)
            return make(ErrorKind::Timeout, 10060, socketText(10060, messages::Message::ConnectTimedOut, peer), detail);
        return make(ErrorKind::Timeout, 0, QStringLiteral("Read timed out."), detail);
    case CURLE_COULDNT_RESOLVE_HOST:
    case CURLE_COULDNT_RESOLVE_PROXY:
        return make(ErrorKind::Dns, 11001, socketText(11001, messages::Message::HostNotFound, peer), detail);
    case CURLE_SSL_CONNECT_ERROR:
    case CURLE_PEER_FAILED_VERIFICATION:
    case CURLE_SSL_CERTPROBLEM:
    case CURLE_SSL_CIPHER:
    case CURLE_SSL_CACERT_BADFILE:
    case CURLE_SSL_ISSUER_ERROR:
    case CURLE_SSL_PINNEDPUBKEYNOTMATCH:
    case CURLE_SSL_INVALIDCERTSTATUS:
    case CURLE_SSL_CRL_BADFILE:
    case CURLE_SSL_ENGINE_NOTFOUND:
    case CURLE_SSL_ENGINE_SETFAILED:
    case CURLE_SSL_ENGINE_INITFAILED:
    case CURLE_SSL_SHUTDOWN_FAILED:
    case CURLE_USE_SSL_FAILED:
        return make(ErrorKind::Tls, 0, QStringLiteral("Error connecting with SSL.\r\n") + detail, detail);
    // libcurl reports this when the write callback does not accept the data. The flags tell why,
    // and the cap is tested first, so it wins if both are set.
    case CURLE_WRITE_ERROR:
        if (replyCapped)
            return make(ErrorKind::TooLarge, 0,
                        QStringLiteral("A resposta do servidor excede o limite de %1 bytes.").arg(cap), detail);
        if (fileFailed)
            return make(ErrorKind::File, 0, QStringLiteral("Não foi possível gravar o arquivo recebido."), detail);
        return make(ErrorKind::Connection, 0, detail, detail);
    // libcurl stopped on its own size limit, so no flag is consulted, but cap must be passed or
    // the text names 0 bytes.
    case CURLE_FILESIZE_EXCEEDED:
        return make(ErrorKind::TooLarge, 0,
                    QStringLiteral("A resposta do servidor excede o limite de %1 bytes.").arg(cap), detail);
    case CURLE_GOT_NOTHING:
    case CURLE_PARTIAL_FILE:
        return make(ErrorKind::Connection, 0, QStringLiteral("Connection Closed Gracefully."), detail);
    case CURLE_RECV_ERROR:
    case CURLE_SEND_ERROR:
        // TLS 1.3 reports a refused client certificate as an alert on the first read.
        if (detail.contains(QLatin1String("SSL"), Qt::CaseInsensitive)
            || detail.contains(QLatin1String("alert"), Qt::CaseInsensitive))
            return make(ErrorKind::Tls, 0, QStringLiteral("Error connecting with SSL.\r\n") + detail, detail);
        // A missing errno counts as a reset too; a different one, such as EPIPE, keeps libcurl's
        // text and code 0.
        if (osErrno == ECONNRESET || osErrno == 0)
            return make(ErrorKind::Connection, 10054, socketText(10054, messages::Message::ConnectionReset, peer), detail);
        return make(ErrorKind::Connection, 0, detail, detail);
    case CURLE_WEIRD_SERVER_REPLY:
    case CURLE_BAD_CONTENT_ENCODING:
    case CURLE_HTTP2:
    case CURLE_HTTP2_STREAM:
    case CURLE_HTTP3:
        return make(ErrorKind::Connection, 0, QStringLiteral("Resposta HTTP inválida do servidor: ") + detail, detail);
    case CURLE_TOO_MANY_REDIRECTS:
        return make(ErrorKind::Connection, 0, QStringLiteral("Too many redirects."), detail);
    case CURLE_UNSUPPORTED_PROTOCOL:
        // Once connected this is a reply that is no HTTP at all (libcurl calls it HTTP/0.9).
        if (connected)
            return make(ErrorKind::Connection, 0, QStringLiteral("Resposta HTTP inválida do servidor: ") + detail,
                        detail);
        // Without a connection it was the scheme that libcurl refused, so this joins the bad
        // address below.
        [[fallthrough]];
    case CURLE_URL_MALFORMAT:
        return make(ErrorKind::InvalidRequest, 0, QStringLiteral("Endereço inválido: ") + detail, detail);
    default:
        return make(ErrorKind::Connection, 0, detail, detail);
    }
}

// The status line becomes the message, which HttpException also hands to its base class. The
// status is not tested here, so the caller decides that it is an error.
HttpError statusError(int status, const QString& statusLine)
{
    return make(ErrorKind::HttpStatus, status, statusLine, {});
}

} // namespace talvo::net
