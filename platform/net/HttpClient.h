#pragma once
// Synchronous HTTP client. Every call blocks the calling (UI) thread until the reply has
// arrived, failed or timed out, the way the business code has always waited for its
// outside services. One HttpClient stands for one client component of a window: it keeps
// its cookie jar, the address of its previous request and its settings between calls.

#include "platform/messages/Messages.h"
#include "platform/net/HttpTypes.h"

#include <QString>
#include <memory>

namespace talvo::net {

class HttpClient {
public:
    // A failure to reach a host is told in the language of the code that makes the client
    // (its library's, asked in the caller's code) or of the voice given.
    explicit HttpClient(HttpSettings settings = HttpSettings::fromApplicationSettings(),
                        const messages::Voice& voice = messages::ownVoice());
    ~HttpClient();
    HttpClient(const HttpClient&) = delete;
    HttpClient& operator=(const HttpClient&) = delete;

    HttpSettings& settings();
    const HttpSettings& settings() const;

    // Sends the request and returns whatever happened; never throws. response.error tells:
    // kind None for a reply below 400, HttpStatus for a whole reply of 400 or above (status
    // and body are there), any other kind when no usable reply arrived.
    HttpResponse send(const HttpRequest& request);

    // Like send(), but a transport failure or a status of 400 or above is thrown as
    // HttpException, the way the old socket components raised. The exception carries
    // the whole response (body of the error page included).
    HttpResponse sendChecked(const HttpRequest& request);

    // Shorthands over send().
    HttpResponse get(const QString& url, const HttpHeaders& headers = {});
    HttpResponse post(const QString& url, const QByteArray& body, const QString& contentType,
                      const HttpHeaders& headers = {});
    HttpResponse put(const QString& url, const QByteArray& body, const QString& contentType,
                     const HttpHeaders& headers = {});
    HttpResponse del(const QString& url, const QByteArray& body = {}, const QString& contentType = {},
                     const HttpHeaders& headers = {});

    // Streams the reply body into a file (written to "<path>.part" and renamed on success,
    // so a failed download never leaves a half file under the final name). The response
    // body stays empty; bodyBytes counts what was written.
    HttpResponse download(const QString& url, const QString& filePath, const HttpHeaders& headers = {});

    // OAuth2 token request (password grant, client credentials or a provider's own JSON
    // login). The token's value never reaches the log hook.
    OAuth2Token requestToken(const OAuth2TokenRequest& request);

    // Cookie jar of this client (cookies set by servers and kept between calls).
    QList<Cookie> cookies() const;
    void setCookie(const Cookie& cookie);
    void clearCookies();

    // Address of the previous request; a request whose url starts with "/" goes to the
    // scheme, host and port of that address.
    QString lastUrl() const;

    // Called after every exchange with the secrets already masked (see HttpLog.h).
    void setLogHook(HttpLogHook hook);

private:
    struct Impl;
    std::unique_ptr<Impl> d;
};

} // namespace talvo::net
