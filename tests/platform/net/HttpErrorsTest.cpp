// libcurl outcomes mapped to typed errors with the socket layer's texts.

#include "platform/net/HttpErrors.h"

#include <cerrno>
#include <curl/curl.h>
#include <gtest/gtest.h>

using namespace talvo::net;

TEST(NetErrors, TransportFailuresAreTypedWithTheInspectedTexts)
{
    struct Case {
        const char* name;
        CURLcode code;
        long osErrno;
        bool connected;
        ErrorKind kind;
        int number;
        QString message;
    } cases[] = {
        {"refused", CURLE_COULDNT_CONNECT, ECONNREFUSED, false, ErrorKind::Refused, 10061,
         QStringLiteral("Socket Error # 10061\r\nConnection refused.")},
        {"connect time-out by the OS", CURLE_COULDNT_CONNECT, ETIMEDOUT, false, ErrorKind::Timeout, 10060,
         QStringLiteral("Socket Error # 10060\r\nConnection timed out.")},
        {"connect time-out", CURLE_OPERATION_TIMEDOUT, 0, false, ErrorKind::Timeout, 10060,
         QStringLiteral("Socket Error # 10060\r\nConnection timed out.")},
        {"read time-out", CURLE_OPERATION_TIMEDOUT, 0, true, ErrorKind::Timeout, 0, QStringLiteral("Read timed out.")},
        {"dns", CURLE_COULDNT_RESOLVE_HOST, 0, false, ErrorKind::Dns, 11001,
         QStringLiteral("Socket Error # 11001\r\nHost not found.")},
        {"no route", CURLE_COULDNT_CONNECT, EHOSTUNREACH, false, ErrorKind::Connection, 10065,
         QStringLiteral("Socket Error # 10065\r\nNo route to host.")},
        {"reset", CURLE_RECV_ERROR, ECONNRESET, true, ErrorKind::Connection, 10054,
         QStringLiteral("Socket Error # 10054\r\nConnection reset by peer.")},
        {"closed", CURLE_GOT_NOTHING, 0, true, ErrorKind::Connection, 0, QStringLiteral("Connection Closed Gracefully.")},
        {"truncated", CURLE_PARTIAL_FILE, 0, true, ErrorKind::Connection, 0, QStringLiteral("Connection Closed Gracefully.")},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const HttpError e = transportError(c.code, c.osErrno, c.connected, QStringLiteral("detail"));
        EXPECT_EQ(e.kind, c.kind);
        EXPECT_EQ(e.code, c.number);
        EXPECT_EQ(e.message, c.message);
    }
    // The refused text has the number at characters 16 to 20, where the integration log reads it.
    EXPECT_EQ(transportError(CURLE_COULDNT_CONNECT, ECONNREFUSED, false, {}).message.trimmed().mid(15, 5),
              QStringLiteral("10061"));
}

TEST(NetErrors, TlsSizeAndAddressFailures)
{
    for (CURLcode code : {CURLE_SSL_CONNECT_ERROR, CURLE_PEER_FAILED_VERIFICATION, CURLE_SSL_CERTPROBLEM,
                          CURLE_SSL_CACERT_BADFILE}) {
        const HttpError e = transportError(code, 0, true, QStringLiteral("certificate verify failed"));
        EXPECT_EQ(e.kind, ErrorKind::Tls) << code;
        EXPECT_EQ(e.message, QStringLiteral("Error connecting with SSL.\r\ncertificate verify failed"));
    }
    EXPECT_EQ(transportError(CURLE_RECV_ERROR, 0, true, QStringLiteral("SSL alert certificate required")).kind,
              ErrorKind::Tls);
    EXPECT_EQ(transportError(CURLE_FILESIZE_EXCEEDED, 0, true, {}, false, 1024).kind, ErrorKind::TooLarge);
    EXPECT_EQ(transportError(CURLE_WRITE_ERROR, 0, true, {}, true, 1024).kind, ErrorKind::TooLarge);
    EXPECT_EQ(transportError(CURLE_WRITE_ERROR, 0, true, {}, false, 0, true).kind, ErrorKind::File);
    EXPECT_EQ(transportError(CURLE_URL_MALFORMAT, 0, false, {}).kind, ErrorKind::InvalidRequest);
    EXPECT_EQ(transportError(CURLE_OK, 0, true, {}).kind, ErrorKind::None);

    const HttpError status = statusError(404, QStringLiteral("HTTP/1.1 404 Not Found"));
    EXPECT_EQ(status.kind, ErrorKind::HttpStatus);
    EXPECT_EQ(status.code, 404);
    EXPECT_EQ(status.message, QStringLiteral("HTTP/1.1 404 Not Found"));
}
