#pragma once
// Request, response, error and settings types of the HTTP client.

#include <QByteArray>
#include <QDateTime>
#include <QList>
#include <QString>
#include <functional>
#include <optional>
#include <stdexcept>

class QSettings;

namespace talvo::net {

// One header line. Names go on the wire exactly as written ("cnpj-sh", "X-App-Trafegus").
struct HttpHeader {
    QString name;
    QString value;
};
using HttpHeaders = QList<HttpHeader>;

// Value of the first header with that name (case-insensitive), or a null QString.
QString headerValue(const HttpHeaders& headers, const QString& name);
bool hasHeader(const HttpHeaders& headers, const QString& name);

enum class AuthKind { None, Basic, Bearer };

struct HttpAuth {
    AuthKind kind = AuthKind::None;
    QString user;      // Basic
    QString password;  // Basic
    QString token;     // Bearer

    static HttpAuth basic(const QString& user, const QString& password);
    static HttpAuth bearer(const QString& token);
};

struct HttpRequest {
    QString method = QStringLiteral("GET"); // GET, POST, PUT, DELETE, PATCH, HEAD; any body goes with any method
    QString url;                            // absolute, or "/path" for the host of the previous request
    HttpHeaders headers;                    // extra lines, sent as given; an explicit "Cookie" line bypasses the jar
    QByteArray body;
    QString contentType;  // Content-Type exactly as given (typos are part of the contract); empty: none
    QString accept;       // Accept exactly as given; empty: "*/*"
    QString userAgent;    // empty: the settings' user agent
    HttpAuth auth;
    // Per-call overrides of the settings (milliseconds, bytes); unset: the settings' values.
    std::optional<int> connectTimeoutMs;
    std::optional<int> totalTimeoutMs;
    std::optional<qint64> maxReplyBytes;
};

enum class ErrorKind {
    None,
    Refused,       // nobody listening at the address
    Timeout,       // connect or total time-out
    Dns,           // host name could not be resolved
    Tls,           // handshake, certificate or client-certificate failure
    Connection,    // connection broken, reset, truncated or malformed reply
    HttpStatus,    // the server answered with a status of 400 or above
    TooLarge,      // the reply passed the size cap and was cut off
    InvalidRequest,// bad address, unsupported scheme, unreadable certificate file
    File,          // download target could not be written
    Redirect       // the server sent the request to another scheme, host or port
};

struct HttpError {
    ErrorKind kind = ErrorKind::None;
    int code = 0;       // socket error number of the old socket layer (10061, 10060, 11001...),
                        // HTTP status for HttpStatus, otherwise 0
    QString message;    // text in the socket layer's words: "Socket Error # 10061\r\nConnection refused."
    QString detail;     // libcurl's own explanation, for diagnosis only
};

struct HttpResponse {
    int status = 0;              // 0 when no reply arrived
    QString statusLine;          // "HTTP/1.1 500 Internal Server Error"
    HttpHeaders headers;         // of the final reply (after redirects)
    QByteArray body;             // raw bytes as received
    qint64 bodyBytes = 0;        // bytes received (also for downloads)
    QString effectiveUrl;        // after redirects
    int redirectCount = 0;
    HttpError error;

    bool transportOk() const { return error.kind == ErrorKind::None || error.kind == ErrorKind::HttpStatus; }
    bool isHttpError() const { return status >= 400; }
    bool ok() const { return error.kind == ErrorKind::None && status >= 200 && status < 300; }

    QString header(const QString& name) const { return headerValue(headers, name); }
    QString contentType() const { return header(QStringLiteral("Content-Type")); }
    // Charset of the Content-Type parameter, lower case; empty when none.
    QString charset() const;
    // Body decoded by the declared charset (UTF-8, ISO-8859-1, Windows-1252, US-ASCII);
    // without one: UTF-8 when the bytes are valid UTF-8, else Windows-1252. Invalid bytes
    // under a declared UTF-8 become U+FFFD, never a failure.
    QString text() const;
};

class HttpException : public std::runtime_error {
public:
    explicit HttpException(HttpResponse response);
    const HttpResponse& response() const { return m_response; }
    const HttpError& error() const { return m_response.error; }
    ErrorKind kind() const { return m_response.error.kind; }
    QString message() const { return m_response.error.message; }

private:
    HttpResponse m_response;
};

struct HttpProxy {
    QString url;        // "http://host:port"; empty: no proxy (environment variables are ignored)
    QString user;
    QString password;
    QString noProxy;    // comma-separated hosts that bypass the proxy
};

struct HttpTls {
    bool verifyPeer = true;     // server certificate checked against the CA store (or caFile)
    bool verifyHost = true;     // name/IP in the certificate must match the address
    QString caFile;             // PEM bundle to trust instead of the system store
    QString clientCertFile;     // PEM client certificate
    QString clientKeyFile;      // PEM key of that certificate
    QString clientKeyPassword;
    // A1 certificate (PKCS#12 file and its password), used instead of the PEM pair above.
    QString clientPkcs12File;
    QString clientPkcs12Password;
};

// Settings of a client. Defaults are sane for a desktop window: no call waits forever.
struct HttpSettings {
    int connectTimeoutMs = 15000;
    int totalTimeoutMs = 120000;
    qint64 maxReplyBytes = 32LL * 1024 * 1024;       // replies kept in memory
    qint64 maxDownloadBytes = 512LL * 1024 * 1024;   // download()
    // Redirects are followed only to the same scheme, host and port; one to another
    // address is always an error (ErrorKind::Redirect) and nothing goes there.
    bool followRedirects = true;
    int maxRedirects = 10;
    bool cookiesEnabled = true;
    QString userAgent = QStringLiteral("Mozilla/3.0 (compatible; Indy Library)");
    HttpProxy proxy;
    HttpTls tls;

    // Reads the group "net" of the given settings (keys: connectTimeoutMs, totalTimeoutMs,
    // maxReplyBytes, maxDownloadBytes, followRedirects, maxRedirects, userAgent, proxy/url,
    // proxy/user, proxy/password, proxy/noProxy, tls/verifyPeer, tls/verifyHost, tls/caFile,
    // tls/clientCertFile, tls/clientKeyFile, tls/clientKeyPassword,
    // tls/clientPkcs12File, tls/clientPkcs12Password); missing keys keep the
    // defaults, nonsensical time-outs (0 or negative) fall back to them.
    static HttpSettings fromSettings(QSettings& settings);
    // The same from the application's QSettings (organisation and application names).
    static HttpSettings fromApplicationSettings();
};

struct Cookie {
    QString domain;
    QString path = QStringLiteral("/");
    QString name;
    QString value;
    bool secure = false;
    QDateTime expires;   // invalid: session cookie
};

enum class TokenBodyFormat { Form, Json };

// A token request. fields are sent in the given order, as a form
// (application/x-www-form-urlencoded) or as a JSON object of strings.
struct OAuth2TokenRequest {
    QString url;
    TokenBodyFormat format = TokenBodyFormat::Form;
    QList<QPair<QString, QString>> fields;
    HttpAuth auth;                                      // e.g. Basic client_id:client_secret
    HttpHeaders headers;
    QString tokenKey = QStringLiteral("access_token");  // member of the reply holding the token

    // RFC 6749 4.3: grant_type=password, username, password (+ client_id/secret when given,
    // sent in the body; + scope when given).
    static OAuth2TokenRequest passwordGrant(const QString& url, const QString& user, const QString& password,
                                            const QString& clientId = {}, const QString& clientSecret = {},
                                            const QString& scope = {});
    // RFC 6749 4.4: grant_type=client_credentials with HTTP Basic client authentication
    // (or the credentials in the body when credentialsInBody).
    static OAuth2TokenRequest clientCredentials(const QString& url, const QString& clientId,
                                                const QString& clientSecret, const QString& scope = {},
                                                bool credentialsInBody = false);
};

struct OAuth2Token {
    bool ok = false;
    QString accessToken;
    QString tokenType;
    qint64 expiresIn = 0;     // seconds, 0 when the reply gave none
    QDateTime expiresAt;      // now + expiresIn (local), invalid when unknown
    QString errorMessage;     // why no token came back
    HttpResponse response;    // the raw exchange
};

// One exchange as the log hook sees it: everything already masked.
struct HttpLogEntry {
    QString method;
    QString url;
    HttpHeaders requestHeaders;
    QString requestBody;
    int status = 0;
    HttpHeaders responseHeaders;
    QString responseBody;
    ErrorKind errorKind = ErrorKind::None;
    QString errorMessage;
    qint64 elapsedMs = 0;
};
using HttpLogHook = std::function<void(const HttpLogEntry&)>;

} // namespace talvo::net
