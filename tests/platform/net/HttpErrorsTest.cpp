// libcurl outcomes mapped to typed errors with the socket layer's texts.

#include "platform/messages/Messages.h"
#include "platform/net/HttpErrors.h"

#include <cerrno>
#include <curl/curl.h>
#include <gtest/gtest.h>

#include <string>
#include <utility>

using namespace talvo::net;

namespace {

const Peer kPeer{QStringLiteral("nfe.example.com:443"), talvo::messages::Portuguese};

} // namespace

// A host that cannot be reached is named, in the sender's language, under the socket layer's
// first line; the failures after a connection keep the socket layer's English in every language.
TEST(NetErrors, TransportFailuresAreTypedWithTheInspectedTexts)
{
    struct Case {
        const char* name;
        CURLcode code;
        long osErrno;
        bool connected;
        ErrorKind kind;
        int number;
        QString portuguese, spanish, english;
    } cases[] = {
        {"refused", CURLE_COULDNT_CONNECT, ECONNREFUSED, false, ErrorKind::Refused, 10061,
         QStringLiteral("Socket Error # 10061\r\nConexão recusada pelo servidor nfe.example.com:443."),
         QStringLiteral("Socket Error # 10061\r\nConexión rechazada por el servidor nfe.example.com:443."),
         QStringLiteral("Socket Error # 10061\r\nConnection refused by the host nfe.example.com:443.")},
        {"connect time-out by the OS", CURLE_COULDNT_CONNECT, ETIMEDOUT, false, ErrorKind::Timeout, 10060,
         QStringLiteral("Socket Error # 10060\r\nTempo esgotado ao conectar ao servidor nfe.example.com:443."),
         QStringLiteral("Socket Error # 10060\r\nTiempo agotado al conectar con el servidor nfe.example.com:443."),
         QStringLiteral("Socket Error # 10060\r\nConnection to the host nfe.example.com:443 timed out.")},
        {"connect time-out", CURLE_OPERATION_TIMEDOUT, 0, false, ErrorKind::Timeout, 10060,
         QStringLiteral("Socket Error # 10060\r\nTempo esgotado ao conectar ao servidor nfe.example.com:443."),
         QStringLiteral("Socket Error # 10060\r\nTiempo agotado al conectar con el servidor nfe.example.com:443."),
         QStringLiteral("Socket Error # 10060\r\nConnection to the host nfe.example.com:443 timed out.")},
        {"dns", CURLE_COULDNT_RESOLVE_HOST, 0, false, ErrorKind::Dns, 11001,
         QStringLiteral("Socket Error # 11001\r\nServidor não encontrado: nfe.example.com:443."),
         QStringLiteral("Socket Error # 11001\r\nServidor no encontrado: nfe.example.com:443."),
         QStringLiteral("Socket Error # 11001\r\nHost not found: nfe.example.com:443.")},
        {"no route", CURLE_COULDNT_CONNECT, EHOSTUNREACH, false, ErrorKind::Connection, 10065,
         QStringLiteral("Socket Error # 10065\r\nSem rota para o servidor nfe.example.com:443."),
         QStringLiteral("Socket Error # 10065\r\nSin ruta hacia el servidor nfe.example.com:443."),
         QStringLiteral("Socket Error # 10065\r\nNo route to the host nfe.example.com:443.")},
        {"network unreachable", CURLE_COULDNT_CONNECT, ENETUNREACH, false, ErrorKind::Connection, 10051,
         QStringLiteral("Socket Error # 10051\r\nRede inacessível para o servidor nfe.example.com:443."),
         QStringLiteral("Socket Error # 10051\r\nRed inalcanzable para el servidor nfe.example.com:443."),
         QStringLiteral("Socket Error # 10051\r\nNetwork is unreachable for the host nfe.example.com:443.")},
        {"reset", CURLE_RECV_ERROR, ECONNRESET, true, ErrorKind::Connection, 10054,
         QStringLiteral("Socket Error # 10054\r\nConexão interrompida pelo servidor nfe.example.com:443."),
         QStringLiteral("Socket Error # 10054\r\nConexión interrumpida por el servidor nfe.example.com:443."),
         QStringLiteral("Socket Error # 10054\r\nConnection reset by the host nfe.example.com:443.")},
        {"read time-out", CURLE_OPERATION_TIMEDOUT, 0, true, ErrorKind::Timeout, 0, QStringLiteral("Read timed out."),
         QStringLiteral("Read timed out."), QStringLiteral("Read timed out.")},
        {"closed", CURLE_GOT_NOTHING, 0, true, ErrorKind::Connection, 0, QStringLiteral("Connection Closed Gracefully."),
         QStringLiteral("Connection Closed Gracefully."), QStringLiteral("Connection Closed Gracefully.")},
        {"truncated", CURLE_PARTIAL_FILE, 0, true, ErrorKind::Connection, 0,
         QStringLiteral("Connection Closed Gracefully."), QStringLiteral("Connection Closed Gracefully."),
         QStringLiteral("Connection Closed Gracefully.")},
    };
    for (const auto& c : cases) {
        for (const auto& [language, expected] : {std::pair{talvo::messages::Portuguese, c.portuguese},
                                                 std::pair{talvo::messages::Spanish, c.spanish},
                                                 std::pair{talvo::messages::English, c.english}}) {
            SCOPED_TRACE(std::string(c.name) + ", language " + std::to_string(language));
            const HttpError e = transportError(c.code, c.osErrno, c.connected, QStringLiteral("detail"),
                                               Peer{kPeer.host, language});
            EXPECT_EQ(e.kind, c.kind);
            EXPECT_EQ(e.code, c.number);
            EXPECT_EQ(e.message, expected);
        }
    }
    // The refused text has the number at characters 16 to 20, where the integration log reads it.
    EXPECT_EQ(transportError(CURLE_COULDNT_CONNECT, ECONNREFUSED, false, {}, kPeer).message.trimmed().mid(15, 5),
              QStringLiteral("10061"));
}

TEST(NetErrors, TlsSizeAndAddressFailures)
{
    for (CURLcode code : {CURLE_SSL_CONNECT_ERROR, CURLE_PEER_FAILED_VERIFICATION, CURLE_SSL_CERTPROBLEM,
                          CURLE_SSL_CACERT_BADFILE}) {
        const HttpError e = transportError(code, 0, true, QStringLiteral("certificate verify failed"), kPeer);
        EXPECT_EQ(e.kind, ErrorKind::Tls) << code;
        EXPECT_EQ(e.message, QStringLiteral("Error connecting with SSL.\r\ncertificate verify failed"));
    }
    EXPECT_EQ(transportError(CURLE_RECV_ERROR, 0, true, QStringLiteral("SSL alert certificate required"), kPeer).kind,
              ErrorKind::Tls);
    EXPECT_EQ(transportError(CURLE_FILESIZE_EXCEEDED, 0, true, {}, kPeer, false, 1024).kind, ErrorKind::TooLarge);
    EXPECT_EQ(transportError(CURLE_WRITE_ERROR, 0, true, {}, kPeer, true, 1024).kind, ErrorKind::TooLarge);
    EXPECT_EQ(transportError(CURLE_WRITE_ERROR, 0, true, {}, kPeer, false, 0, true).kind, ErrorKind::File);
    EXPECT_EQ(transportError(CURLE_URL_MALFORMAT, 0, false, {}, kPeer).kind, ErrorKind::InvalidRequest);
    EXPECT_EQ(transportError(CURLE_OK, 0, true, {}, kPeer).kind, ErrorKind::None);

    const HttpError status = statusError(404, QStringLiteral("HTTP/1.1 404 Not Found"));
    EXPECT_EQ(status.kind, ErrorKind::HttpStatus);
    EXPECT_EQ(status.code, 404);
    EXPECT_EQ(status.message, QStringLiteral("HTTP/1.1 404 Not Found"));
}
