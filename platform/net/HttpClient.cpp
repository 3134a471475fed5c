/*
 * Sends HTTP requests through libcurl, each on a fresh easy handle, with cookies kept between
 * requests in a shared store. The public calls build a request and end in one routine that
 * resolves the address, composes the headers, runs the transfer with its redirects and turns the
 * outcome into a response with an error field. Two callbacks fill that response, or a temporary
 * file for downloads, while libcurl runs. The last address used is remembered, so that a later
 * request may give only a path. Token requests and the cookie functions sit on top of the same
 * machinery.
 */
#include "platform/net/HttpClient.h"

#include "platform/net/Encoding.h"
#include "platform/net/HttpErrors.h"
#include "platform/net/HttpLog.h"
#include "platform/net/Pkcs12.h"

#include <QCryptographicHash>
#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <QUrl>
#include <curl/curl.h>
#include <mutex>
#include <optional>
#include <nlohmann/json.hpp>

namespace talvo::net {

namespace {

// curl_global_init has to come before other libcurl use in the process; call_once keeps it to one
// run even when several clients are built at once.
void globalInit()
{
    static std::once_flag once;
    std::call_once(once, [] { curl_global_init(CURL_GLOBAL_DEFAULT); });
}

// State handed to both callbacks through their user pointer. It owns neither the response nor the
// file, so both must outlive the transfer. The two flags record why onBody refused data, since
// libcurl reports the same write error for either cause.
struct Transfer {
    HttpResponse* response = nullptr;
    qint64 cap = 0;
    bool capped = false;
    QFile* file = nullptr;
    bool fileFailed = false;
};

// Called by libcurl once per header line, with data that is not null-terminated, hence the
// explicit length. The blank line that ends a header block is ignored.
size_t onHeader(char* data, size_t size, size_t count, void* user)
{
    auto* t = static_cast<Transfer*>(user);
    const size_t n = size * count;
    QByteArray line(data, static_cast<qsizetype>(n));
    while (line.endsWith('\n') || line.endsWith('\r'))
        line.chop(1);
    if (line.startsWith("HTTP/")) {
        // A new reply (after a redirect or a 100 Continue): its headers replace the earlier ones.
        t->response->statusLine = QString::fromLatin1(line);
        t->response->headers.clear();
    } else if (!line.isEmpty()) {
        // Split at the first colon only, since values may hold colons themselves, as in "Location:
        // host:8080". Lines without a name are dropped.
        const qsizetype colon = line.indexOf(':');
        if (colon > 0)
            t->response->headers.append({QString::fromLatin1(line.left(colon)).trimmed(),
                                         QString::fromLatin1(line.mid(colon + 1)).trimmed()});
    }
    // Any count other than the one received would make libcurl abort the transfer.
    return n;
}

size_t onBody(char* data, size_t size, size_t count, void* user)
{
    auto* t = static_cast<Transfer*>(user);
    const size_t n = size * count;
    // Checked before storing, so the total never passes the cap. With a cap of 100 and 90 bytes
    // stored, a chunk of 10 is accepted and one of 11 refuses the whole chunk.
    if (t->response->bodyBytes + static_cast<qint64>(n) > t->cap) {
        t->capped = true;
        return 0; // refuse the rest: the reply is abandoned, nothing more is buffered
    }
    if (t->file) {
        if (t->file->write(data, static_cast<qint64>(n)) != static_cast<qint64>(n)) {
            t->fileFailed = true;
            return 0;
        }
    } else {
        t->response->body.append(data, static_cast<qsizetype>(n));
    }
    t->response->bodyBytes += static_cast<qint64>(n);
    return n;
}

// libcurl wants an URL without blanks or 8-bit characters; the old clients encoded them.
QByteArray wireUrl(const QString& url)
{
    static const char hex[] = "0123456789ABCDEF";
    QByteArray out;
    for (unsigned char c : url.toUtf8()) {
        // A percent sign passes unchanged, so an address that is already escaped is not escaped
        // twice: "a b%20c" becomes "a%20b%20c".
        if (c <= 0x20 || c >= 0x7F) {
            out.append('%');
            out.append(hex[c >> 4]);
            out.append(hex[c & 0x0F]);
        } else {
            out.append(static_cast<char>(c));
        }
    }
    return out;
}

QString bodyForLog(const QByteArray& bytes)
{
    // A body may come without a usable charset, so the bytes decide: whatever is not valid UTF-8
    // is read as a single-byte text.
    return decodeText(bytes, isValidUtf8(bytes) ? Charset::Utf8 : Charset::Windows1252);
}

// Owns the header list. curl_slist_append copies the text, so temporaries may be passed, but
// libcurl only borrows the list itself, which must live until the handle is done with it.
struct SList {
    curl_slist* list = nullptr;
    void add(const QByteArray& line) { list = curl_slist_append(list, line.constData()); }
    ~SList() { curl_slist_free_all(list); }
};

bool isRedirect(long status)
{
    // Other 3xx replies, such as 304, are not followed and reach the caller as they are.
    return status == 301 || status == 302 || status == 303 || status == 307 || status == 308;
}

// Scheme, host and port, the default port written out: a redirect may stay within them only.
QString origin(const QString& address)
{
    const QUrl u(address);
    const QString scheme = u.scheme().toLower();
    // Writing out the default port makes an address with :443 equal to the same https address
    // without it, while a step from http to https counts as another origin.
    const int port = u.port(scheme == u"https" ? 443 : scheme == u"http" ? 80 : -1);
    return scheme + QStringLiteral("://") + u.host().toLower() + QLatin1Char(':') + QString::number(port);
}

// The host and port a request reached for: the proxy's unless the host bypasses it.
QString hostTried(const QString& address, const HttpProxy& proxy, bool proxyUnresolved)
{
    const QUrl target(address);
    const QString host = target.host().toLower();
    bool bypassed = proxy.url.isEmpty();
    for (const QString& entry : proxy.noProxy.split(QLatin1Char(','), Qt::SkipEmptyParts)) {
        const QString name = entry.trimmed().toLower();
        // An entry matches the host itself and its subdomains: "example" covers "a.example" but
        // not "myexample", because of the added dot.
        if (name == u"*" || host == name || host.endsWith(QLatin1Char('.') + name))
            bypassed = true;
    }
    // When the proxy's own name could not be resolved, the proxy is the host to report, whatever
    // the bypass list says.
    const QUrl tried = bypassed && !proxyUnresolved ? target : QUrl(proxy.url);
    const QString scheme = tried.scheme().toLower();
    const int port = tried.port(scheme == u"https" ? 443 : 80);
    return tried.host() + QLatin1Char(':') + QString::number(port);
}

QString cookieField(const QList<QByteArray>& fields, int i)
{
    // Gives an empty string for a field the line lacks, such as the value of a cookie without one.
    return i < fields.size() ? QString::fromUtf8(fields[i]) : QString();
}

} // namespace

// State kept between requests. The handles use the cookie store without lock callbacks, so
// requests and cookie calls of one client must not run at the same time on different threads.
struct HttpClient::Impl {
    HttpSettings settings;
    // Borrowed from the constructor's caller, who must keep it alive as long as the client.
    const messages::Voice* voice = nullptr;
    CURLSH* share = nullptr;
    CURL* jar = nullptr; // handle on the shared cookie store, for reading and editing it
    // Base for addresses that start with a slash; empty until a request has reached the transfer
    // stage.
    QString lastUrl;
    HttpLogHook hook;
    // The A1 certificate opened last, kept while its file and password stay the same.
    struct {
        QString path;
        QDateTime modified;
        // Only the hash is kept, which is enough to notice a changed password.
        QByteArray passwordHash;
        std::optional<ClientCertificate> certificate;
    } a1Cache;

    // Reopens the file when the path, its modification time or the password differs from the
    // cached ones; otherwise it returns a copy of the cached certificate. Loading may throw
    // CertificateError, which perform catches.
    ClientCertificate clientCertificate(const QString& path, const QString& password)
    {
        const QDateTime modified = QFileInfo(path).lastModified();
        const QByteArray hash = QCryptographicHash::hash(password.toUtf8(), QCryptographicHash::Sha256);
        if (!a1Cache.certificate || a1Cache.path != path || a1Cache.modified != modified || a1Cache.passwordHash != hash) {
            // Emptied before loading, so that a failed load leaves no old certificate behind and
            // the next call tries again.
            a1Cache.certificate.reset();
            a1Cache.certificate = ClientCertificate::loadPkcs12(path, password);
            a1Cache.path = path;
            a1Cache.modified = modified;
            a1Cache.passwordHash = hash;
        }
        return *a1Cache.certificate;
    }

    Impl()
    {
        globalInit();
        share = curl_share_init();
        curl_share_setopt(share, CURLSHOPT_SHARE, CURL_LOCK_DATA_COOKIE);
        jar = curl_easy_init();
        curl_easy_setopt(jar, CURLOPT_SHARE, share);
        // An empty file name reads nothing and just switches on the cookie engine of this handle.
        curl_easy_setopt(jar, CURLOPT_COOKIEFILE, "");
    }
    ~Impl()
    {
        // The handle goes first: libcurl refuses to free a share that an easy handle still uses.
        curl_easy_cleanup(jar);
        curl_share_cleanup(share);
    }

    // Returns the absolute address, or an empty string with the reason in problem. A path is put
    // after the scheme, host and port of the last request: after host:8443/a?b, "/c" becomes
    // host:8443/c. The problem pointer must not be null.
    QString resolve(const QString& url, QString* problem) const
    {
        QString target = url.trimmed();
        if (target.startsWith(QLatin1Char('/'))) {
            if (lastUrl.isEmpty()) {
                *problem = QStringLiteral("Endereço sem servidor e nenhuma requisição anterior: ") + target;
                return {};
            }
            const QUrl previous(lastUrl);
            target = previous.adjusted(QUrl::RemovePath | QUrl::RemoveQuery | QUrl::RemoveFragment
                                       | QUrl::RemoveUserInfo)
                         .toString(QUrl::FullyEncoded)
                     + target;
        }
        const qsizetype sep = target.indexOf(QLatin1String("://"));
        const QString scheme = sep > 0 ? target.left(sep).toLower() : QString();
        // Also catches an address with no scheme at all, for which the scheme is empty.
        if (scheme != u"http" && scheme != u"https") {
            *problem = QStringLiteral("Endereço inválido (somente http e https): ") + redactUrl(target);
            return {};
        }
        return target;
    }

    HttpResponse perform(const HttpRequest& request, const QString& downloadPath);
};

// Runs one request from start to end; an empty downloadPath means the reply goes to memory.
// Failures are reported in response.error, and each return passes through finish, so the log hook
// also hears of requests that never went out.
HttpResponse HttpClient::Impl::perform(const HttpRequest& request, const QString& downloadPath)
{
    QElapsedTimer timer;
    timer.start();
    HttpResponse response;
    const QString method = request.method.trimmed().toUpper().isEmpty() ? QStringLiteral("GET")
                                                                         : request.method.trimmed().toUpper();

    QString problem;
    const QString url = resolve(request.url, &problem);

    // Header lines as they go out, in order; the log sees the same list masked.
    // A line the caller wrote into the header list wins over the default of the same name.
    HttpHeaders sent;
    auto callerHas = [&](const char* name) { return hasHeader(request.headers, QLatin1String(name)); };
    const QString userAgent = request.userAgent.isEmpty() ? settings.userAgent : request.userAgent;
    if (!userAgent.isEmpty() && !callerHas("User-Agent"))
        sent.append({QStringLiteral("User-Agent"), userAgent});
    if (!callerHas("Accept"))
        sent.append({QStringLiteral("Accept"), request.accept.isEmpty() ? QStringLiteral("*/*") : request.accept});
    const bool callerContentType = callerHas("Content-Type");
    if (!request.contentType.isEmpty() && !callerContentType)
        sent.append({QStringLiteral("Content-Type"), request.contentType});
    if (request.auth.kind == AuthKind::Basic) {
        const QByteArray pair = (request.auth.user + QLatin1Char(':') + request.auth.password).toUtf8();
        sent.append({QStringLiteral("Authorization"), QStringLiteral("Basic ") + QString::fromLatin1(pair.toBase64())});
    } else if (request.auth.kind == AuthKind::Bearer) {
        sent.append({QStringLiteral("Authorization"), QStringLiteral("Bearer ") + request.auth.token});
    }
    bool explicitCookie = false;
    // The caller's lines come last and are copied as given, duplicates included.
    for (const HttpHeader& h : request.headers) {
        sent.append(h);
        // A Cookie line written by the caller replaces the shared store for this request; see
        // where the share is attached below.
        if (h.name.trimmed().compare(QLatin1String("Cookie"), Qt::CaseInsensitive) == 0)
            explicitCookie = true;
    }

    // Last step of each exit path. It captures by reference and therefore logs the header list as
    // it stands at the call. Addresses, headers and bodies pass through the redact functions
    // before the hook sees them.
    auto finish = [&](HttpResponse r) {
        if (hook) {
            HttpLogEntry e;
            e.method = method;
            e.url = redactUrl(url.isEmpty() ? request.url : url);
            e.requestHeaders = redactHeaders(sent);
            e.requestBody = redactBody(bodyForLog(request.body), request.contentType);
            e.status = r.status;
            e.responseHeaders = redactHeaders(r.headers);
            // A download's content lies in the file, not in the response body, so it is left out
            // of the log.
            if (downloadPath.isEmpty())
                e.responseBody = redactBody(r.text(), r.contentType());
            e.errorKind = r.error.kind;
            e.errorMessage = r.error.message;
            e.elapsedMs = timer.elapsed();
            hook(e);
        }
        return r;
    };

    if (url.isEmpty()) {
        response.error = HttpError{ErrorKind::InvalidRequest, 0, problem, {}};
        return finish(response);
    }

    // The request's own limit wins; otherwise downloads and in-memory replies have separate
    // limits.
    const qint64 cap = request.maxReplyBytes.value_or(downloadPath.isEmpty() ? settings.maxReplyBytes
                                                                             : settings.maxDownloadBytes);
    QFile file;
    // Data goes to a side file first, so a failed transfer leaves an existing file at downloadPath
    // untouched.
    const QString partPath = downloadPath + QStringLiteral(".part");
    if (!downloadPath.isEmpty()) {
        file.setFileName(partPath);
        if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate)) {
            response.error = HttpError{ErrorKind::File, 0,
                                       QStringLiteral("Não foi possível criar o arquivo ") + downloadPath,
                                       file.errorString()};
            return finish(response);
        }
    }

    // The A1 certificate is opened before anything goes out: a wrong password or a broken
    // file is the user's to fix, and no connection is made without it.
    std::optional<ClientCertificate> a1;
    if (!settings.tls.clientPkcs12File.isEmpty()) {
        try {
            a1 = clientCertificate(settings.tls.clientPkcs12File, settings.tls.clientPkcs12Password);
        } catch (const CertificateError& e) {
            // The side file is already open here and has to be removed on this early exit too.
            if (!downloadPath.isEmpty()) {
                file.close();
                QFile::remove(partPath);
            }
            response.error = HttpError{ErrorKind::Tls, 0, e.message(), {}};
            return finish(response);
        }
    }

    CURL* h = curl_easy_init();
    Transfer transfer{&response, cap, false, downloadPath.isEmpty() ? nullptr : &file, false};
    // Must outlive the handle. It starts empty, which later tells whether libcurl wrote a detailed
    // message.
    char errorBuffer[CURL_ERROR_SIZE] = {0};
    SList lines;

    const QByteArray wire = wireUrl(url);
    curl_easy_setopt(h, CURLOPT_URL, wire.constData());
    curl_easy_setopt(h, CURLOPT_ERRORBUFFER, errorBuffer);
    // Keeps libcurl from using signals for timeouts, which would be process-wide and troublesome
    // with threads.
    curl_easy_setopt(h, CURLOPT_NOSIGNAL, 1L);
    curl_easy_setopt(h, CURLOPT_PROTOCOLS_STR, "http,https");
    curl_easy_setopt(h, CURLOPT_REDIR_PROTOCOLS_STR, "http,https");
    curl_easy_setopt(h, CURLOPT_HEADERFUNCTION, onHeader);
    curl_easy_setopt(h, CURLOPT_HEADERDATA, &transfer);
    curl_easy_setopt(h, CURLOPT_WRITEFUNCTION, onBody);
    curl_easy_setopt(h, CURLOPT_WRITEDATA, &transfer);
    // Lets libcurl give up at once when the announced length is over the cap; onBody covers
    // replies that announce none.
    curl_easy_setopt(h, CURLOPT_MAXFILESIZE_LARGE, static_cast<curl_off_t>(cap));

    const int connectMs = request.connectTimeoutMs.value_or(settings.connectTimeoutMs);
    const int totalMs = request.totalTimeoutMs.value_or(settings.totalTimeoutMs);
    // Zero or negative values fall back to 15 and 120 seconds, since zero would mean no total
    // limit to libcurl. The total applies to each curl_easy_perform, so every redirect followed
    // starts with a fresh allowance.
    curl_easy_setopt(h, CURLOPT_CONNECTTIMEOUT_MS, static_cast<long>(connectMs > 0 ? connectMs : 15000));
    curl_easy_setopt(h, CURLOPT_TIMEOUT_MS, static_cast<long>(totalMs > 0 ? totalMs : 120000));

    // Redirects are followed below, one by one, so that none leaves the request's origin
    // (credentials and bodies are never handed to another address).
    curl_easy_setopt(h, CURLOPT_FOLLOWLOCATION, 0L);

    // The proxy comes from the settings only: an empty value also ignores http_proxy & co.
    const QByteArray proxyUrl = settings.proxy.url.toUtf8();
    curl_easy_setopt(h, CURLOPT_PROXY, proxyUrl.constData());
    const QByteArray proxyUser = settings.proxy.user.toUtf8();
    const QByteArray proxyPassword = settings.proxy.password.toUtf8();
    const QByteArray noProxy = settings.proxy.noProxy.toUtf8();
    if (!proxyUrl.isEmpty() && !proxyUser.isEmpty()) {
        curl_easy_setopt(h, CURLOPT_PROXYUSERNAME, proxyUser.constData());
        curl_easy_setopt(h, CURLOPT_PROXYPASSWORD, proxyPassword.constData());
    }
    if (!noProxy.isEmpty())
        curl_easy_setopt(h, CURLOPT_NOPROXY, noProxy.constData());

    const HttpTls& tls = settings.tls;
    curl_easy_setopt(h, CURLOPT_SSL_VERIFYPEER, tls.verifyPeer ? 1L : 0L);
    // 2 is libcurl's value for comparing the certificate's name with the host; 0 turns the
    // comparison off.
    curl_easy_setopt(h, CURLOPT_SSL_VERIFYHOST, tls.verifyHost ? 2L : 0L);
    const QByteArray caFile = tls.caFile.toLocal8Bit();
    const QByteArray certFile = tls.clientCertFile.toLocal8Bit();
    const QByteArray keyFile = tls.clientKeyFile.toLocal8Bit();
    const QByteArray keyPassword = tls.clientKeyPassword.toUtf8();
    if (!caFile.isEmpty())
        curl_easy_setopt(h, CURLOPT_CAINFO, caFile.constData());
    if (!certFile.isEmpty()) {
        curl_easy_setopt(h, CURLOPT_SSLCERT, certFile.constData());
        curl_easy_setopt(h, CURLOPT_SSLCERTTYPE, "PEM");
    }
    if (!keyFile.isEmpty())
        curl_easy_setopt(h, CURLOPT_SSLKEY, keyFile.constData());
    if (!keyPassword.isEmpty())
        curl_easy_setopt(h, CURLOPT_KEYPASSWD, keyPassword.constData());
    if (a1) {
        // Handed over from memory (libcurl copies the blobs): the key never touches the disk.
        curl_blob cert{const_cast<char*>(a1->certificatePem.constData()), size_t(a1->certificatePem.size()),
                       CURL_BLOB_COPY};
        curl_blob key{const_cast<char*>(a1->privateKeyPem.constData()), size_t(a1->privateKeyPem.size()),
                      CURL_BLOB_COPY};
        curl_easy_setopt(h, CURLOPT_SSLCERT_BLOB, &cert);
        curl_easy_setopt(h, CURLOPT_SSLCERTTYPE, "PEM");
        curl_easy_setopt(h, CURLOPT_SSLKEY_BLOB, &key);
        curl_easy_setopt(h, CURLOPT_SSLKEYTYPE, "PEM");
    }

    // With an explicit Cookie header the store is left out both ways: its cookies are not sent,
    // and those in the reply are not saved.
    if (settings.cookiesEnabled && !explicitCookie) {
        curl_easy_setopt(h, CURLOPT_SHARE, share);
        curl_easy_setopt(h, CURLOPT_COOKIEFILE, "");
    }

    // Method and body. A body goes with any method (the REST services take "{}" on GET).
    const bool hasBody = !request.body.isEmpty() || method == u"POST" || method == u"PUT" || method == u"PATCH";
    if (method == u"HEAD") {
        curl_easy_setopt(h, CURLOPT_NOBODY, 1L);
    } else if (hasBody) {
        // The explicit size allows zero bytes inside the body and gives an empty POST a length of
        // 0. libcurl does not copy the data, so request.body must stay unchanged until the
        // transfer ends.
        curl_easy_setopt(h, CURLOPT_POSTFIELDSIZE_LARGE, static_cast<curl_off_t>(request.body.size()));
        curl_easy_setopt(h, CURLOPT_POSTFIELDS, request.body.constData());
    }
    // Setting post fields makes libcurl send a POST, so other methods need their name put back: a
    // GET with body "{}" is a POST transfer whose request line says GET. A DELETE without a body
    // is a GET transfer renamed in the same way.
    if (method != u"POST" && method != u"HEAD" && (method != u"GET" || hasBody))
        curl_easy_setopt(h, CURLOPT_CUSTOMREQUEST, method.toLatin1().constData());

    for (const HttpHeader& hd : sent) {
        const QByteArray name = hd.name.trimmed().toLatin1();
        const QByteArray value = hd.value.toUtf8();
        // "Name;" is libcurl's way of sending a header with an empty value.
        lines.add(value.isEmpty() ? name + ';' : name + ": " + value);
    }
    if (request.contentType.isEmpty() && !callerContentType)
        lines.add("Content-Type:"); // no default form type slipped in by libcurl
    // Removes the Expect header that libcurl may add to larger bodies, and with it the wait for a
    // 100 Continue.
    lines.add("Expect:");
    curl_easy_setopt(h, CURLOPT_HTTPHEADER, lines.list);

    CURLcode rc = CURLE_OK;
    long status = 0;
    QString current = url;
    int redirects = 0;
    QString refusedTarget;
    bool tooManyRedirects = false;
    // One pass per hop. The loop ends on a transport error, on a final reply, or on a redirect
    // that will not be followed; the variables above tell these cases apart afterwards.
    for (;;) {
        rc = curl_easy_perform(h);
        status = 0;
        curl_easy_getinfo(h, CURLINFO_RESPONSE_CODE, &status);
        if (rc != CURLE_OK || !isRedirect(status))
            break;
        char* location = nullptr;
        // libcurl gives an absolute address here even for a relative Location. The text belongs to
        // the handle, so it is copied before the next transfer.
        curl_easy_getinfo(h, CURLINFO_REDIRECT_URL, &location);
        // A redirect status without a target is handed to the caller as an ordinary reply.
        if (!location || !*location)
            break;
        const QString target = QString::fromUtf8(location);
        // Tested before followRedirects, so a redirect to another origin is an error even when
        // following is switched off. One within the origin then simply comes back as the 3xx
        // reply.
        if (origin(target) != origin(current)) {
            refusedTarget = target;
            break;
        }
        if (!settings.followRedirects)
            break;
        // With a limit of 3, three redirects are followed and the fourth ends the loop.
        if (redirects >= settings.maxRedirects) {
            tooManyRedirects = true;
            break;
        }
        ++redirects;
        // The redirect reply's own content is dropped from body, counter and file, so that only
        // the final reply is kept and counted against the cap.
        response.body.clear();
        response.bodyBytes = 0;
        if (transfer.file) {
            transfer.file->resize(0);
            transfer.file->seek(0);
        }
        // As browsers do: a 303, and a 301 or 302 after a POST, go on as a GET without the body.
        if ((status == 303 && method != u"HEAD") || ((status == 301 || status == 302) && method == u"POST")) {
            // The method override would survive on the handle, so it is cleared before switching
            // to GET. A 307 or 308 skips this branch and repeats the method and body.
            curl_easy_setopt(h, CURLOPT_CUSTOMREQUEST, nullptr);
            curl_easy_setopt(h, CURLOPT_HTTPGET, 1L);
        }
        const QByteArray next = target.toUtf8();
        curl_easy_setopt(h, CURLOPT_URL, next.constData());
        current = target;
    }

    response.status = static_cast<int>(status);
    response.effectiveUrl = current;
    response.redirectCount = redirects;
    // These values live in the handle and must be read before the cleanup.
    long osErrno = 0;
    curl_easy_getinfo(h, CURLINFO_OS_ERRNO, &osErrno);
    curl_off_t connectTime = 0;
    curl_easy_getinfo(h, CURLINFO_CONNECT_TIME_T, &connectTime);
    curl_easy_cleanup(h);

    if (rc != CURLE_OK) {
        const QString detail = errorBuffer[0] ? QString::fromUtf8(errorBuffer)
                                              : QString::fromUtf8(curl_easy_strerror(rc));
        // Names the host that was really contacted, in the hop that failed, which may be the
        // proxy.
        const Peer peer{hostTried(current, settings.proxy, rc == CURLE_COULDNT_RESOLVE_PROXY), voice->language()};
        response.error = transportError(rc, osErrno, connectTime > 0 || status > 0, detail, peer, transfer.capped, cap,
                                        transfer.fileFailed);
        // Drops the partial body and gives its memory back; other transport errors keep what had
        // arrived.
        if (response.error.kind == ErrorKind::TooLarge) {
            response.body.clear();
            response.body.squeeze();
        }
    } else if (!refusedTarget.isEmpty()) {
        response.error = HttpError{ErrorKind::Redirect, response.status,
                                   QStringLiteral("Redirecionamento para outro endereço recusado: ")
                                       + redactUrl(refusedTarget),
                                   response.statusLine};
        response.body.clear();
        response.bodyBytes = 0;
    } else if (tooManyRedirects) {
        response.error = transportError(CURLE_TOO_MANY_REDIRECTS, 0, true, QStringLiteral("Too many redirects"),
                                        Peer{hostTried(current, settings.proxy, false), voice->language()});
    } else if (response.status >= 400) {
        response.error = statusError(response.status, response.statusLine);
    }

    if (!downloadPath.isEmpty()) {
        file.close();
        if (response.error.kind == ErrorKind::None) {
            // QFile::rename does not overwrite, so an old file has to go first. This happens only
            // after a complete reply without error.
            QFile::remove(downloadPath);
            if (!QFile::rename(partPath, downloadPath)) {
                response.error = HttpError{ErrorKind::File, 0,
                                           QStringLiteral("Não foi possível gravar o arquivo ") + downloadPath, {}};
                QFile::remove(partPath);
            }
        } else {
            QFile::remove(partPath);
        }
    }

    // The address as requested, not the one redirected to. Both share the same origin, so a later
    // path resolves alike. Requests whose transfer failed count too, while the early returns above
    // leave the old value.
    lastUrl = url;
    return finish(response);
}

HttpClient::HttpClient(HttpSettings settings, const messages::Voice& voice) : d(std::make_unique<Impl>())
{
    d->settings = std::move(settings);
    d->voice = &voice;
}

HttpClient::~HttpClient() = default;

// Returns the live settings: a change takes effect with the next request.
HttpSettings& HttpClient::settings() { return d->settings; }
const HttpSettings& HttpClient::settings() const { return d->settings; }

HttpResponse HttpClient::send(const HttpRequest& request) { return d->perform(request, {}); }

// Same as send, but any error, HTTP statuses from 400 up included, becomes an exception that
// carries the whole response.
HttpResponse HttpClient::sendChecked(const HttpRequest& request)
{
    HttpResponse r = send(request);
    if (r.error.kind != ErrorKind::None)
        throw HttpException(std::move(r));
    return r;
}

HttpResponse HttpClient::get(const QString& url, const HttpHeaders& headers)
{
    // No method is set here; perform treats a blank one as GET.
    HttpRequest r;
    r.url = url;
    r.headers = headers;
    return send(r);
}

namespace {
HttpRequest withBody(const char* method, const QString& url, const QByteArray& body, const QString& contentType,
                     const HttpHeaders& headers)
{
    HttpRequest r;
    r.method = QLatin1String(method);
    r.url = url;
    r.body = body;
    r.contentType = contentType;
    r.headers = headers;
    return r;
}
} // namespace

HttpResponse HttpClient::post(const QString& url, const QByteArray& body, const QString& contentType,
                              const HttpHeaders& headers)
{
    return send(withBody("POST", url, body, contentType, headers));
}

HttpResponse HttpClient::put(const QString& url, const QByteArray& body, const QString& contentType,
                             const HttpHeaders& headers)
{
    return send(withBody("PUT", url, body, contentType, headers));
}

HttpResponse HttpClient::del(const QString& url, const QByteArray& body, const QString& contentType,
                             const HttpHeaders& headers)
{
    return send(withBody("DELETE", url, body, contentType, headers));
}

// On success the content is at filePath and the response body stays empty.
HttpResponse HttpClient::download(const QString& url, const QString& filePath, const HttpHeaders& headers)
{
    HttpRequest r;
    r.url = url;
    r.headers = headers;
    return d->perform(r, filePath);
}

// Never throws for a failed reply: ok stays unset and errorMessage says why. A token counts only
// when the transport worked, the status is no HTTP error and the field named by tokenKey holds a
// non-empty string.
OAuth2Token HttpClient::requestToken(const OAuth2TokenRequest& tokenRequest)
{
    HttpRequest r;
    r.method = QStringLiteral("POST");
    r.url = tokenRequest.url;
    r.headers = tokenRequest.headers;
    r.auth = tokenRequest.auth;
    r.accept = QStringLiteral("application/json");
    if (tokenRequest.format == TokenBodyFormat::Form) {
        r.contentType = QStringLiteral("application/x-www-form-urlencoded");
        r.body = formEncode(tokenRequest.fields);
    } else {
        nlohmann::ordered_json body = nlohmann::ordered_json::object();
        // Keeps the order of the fields. A repeated name keeps its last value here, whereas the
        // form variant sends both.
        for (const auto& [name, value] : tokenRequest.fields)
            body[name.toStdString()] = value.toStdString();
        r.contentType = QStringLiteral("application/json");
        r.body = QByteArray::fromStdString(body.dump());
    }

    OAuth2Token token;
    token.response = send(r);
    const HttpResponse& resp = token.response;
    if (!resp.transportOk()) {
        token.errorMessage = resp.error.message;
        return token;
    }
    // The last argument but one disables the callback and the last one exceptions, so a reply that
    // is not JSON comes back as discarded.
    const auto parsed = nlohmann::ordered_json::parse(resp.body.toStdString(), nullptr, false);
    const std::string key = tokenRequest.tokenKey.toStdString();
    // The contains test must come before the lookups: operator[] on a const object requires the
    // key to exist.
    if (parsed.is_discarded() || !parsed.is_object() || !parsed.contains(key) || !parsed[key].is_string()
        || parsed[key].get<std::string>().empty()) {
        // An HTTP error explains more than a missing field, so its message is preferred.
        token.errorMessage = resp.isHttpError()
                                 ? resp.error.message
                                 : QStringLiteral("Resposta sem o campo %1.").arg(tokenRequest.tokenKey);
        return token;
    }
    if (resp.isHttpError()) {
        token.errorMessage = resp.error.message;
        return token;
    }
    token.accessToken = QString::fromStdString(parsed[key].get<std::string>());
    if (parsed.contains("token_type") && parsed["token_type"].is_string())
        token.tokenType = QString::fromStdString(parsed["token_type"].get<std::string>());
    // Servers send the lifetime as a number or as text. Text that is no number gives 0, and then
    // no expiry time is set below.
    if (parsed.contains("expires_in")) {
        const auto& e = parsed["expires_in"];
        if (e.is_number())
            token.expiresIn = e.get<qint64>();
        else if (e.is_string())
            token.expiresIn = QString::fromStdString(e.get<std::string>()).toLongLong();
    }
    // Counted from the local clock after the reply has arrived: 3600 gives one hour from now.
    if (token.expiresIn > 0)
        token.expiresAt = QDateTime::currentDateTime().addSecs(token.expiresIn);
    token.ok = true;
    return token;
}

// Reads a snapshot of the shared store. libcurl allocates the list, and it is freed here after
// copying.
QList<Cookie> HttpClient::cookies() const
{
    QList<Cookie> out;
    curl_slist* list = nullptr;
    curl_easy_getinfo(d->jar, CURLINFO_COOKIELIST, &list);
    for (curl_slist* it = list; it; it = it->next) {
        // Netscape format: domain, subdomains, path, secure, expires, name, value.
        const QList<QByteArray> f = QByteArray(it->data).split('\t');
        // Six fields reach up to the name; a missing seventh is taken as an empty value.
        if (f.size() < 6)
            continue;
        Cookie c;
        c.domain = cookieField(f, 0);
        // libcurl marks HttpOnly cookies with this 10-character prefix on the domain; the mark is
        // removed and not kept in the result.
        if (c.domain.startsWith(QLatin1String("#HttpOnly_")))
            c.domain = c.domain.mid(10);
        c.path = cookieField(f, 2);
        c.secure = f[3] == "TRUE";
        const qint64 expires = f[4].toLongLong();
        // Zero means a session cookie, so expires stays invalid for it.
        if (expires > 0)
            c.expires = QDateTime::fromSecsSinceEpoch(expires);
        c.name = cookieField(f, 5);
        c.value = cookieField(f, 6);
        out.append(c);
    }
    curl_slist_free_all(list);
    return out;
}

void HttpClient::setCookie(const Cookie& c)
{
    // Builds the seven tab-separated fields that cookies reads back. An empty path becomes "/",
    // and an invalid expiry becomes 0, a session cookie. The second field, FALSE, marks the domain
    // as not extended to subdomains.
    const QByteArray line = (c.domain + QLatin1Char('\t') + QStringLiteral("FALSE") + QLatin1Char('\t')
                             + (c.path.isEmpty() ? QStringLiteral("/") : c.path) + QLatin1Char('\t')
                             + (c.secure ? QStringLiteral("TRUE") : QStringLiteral("FALSE")) + QLatin1Char('\t')
                             + QString::number(c.expires.isValid() ? c.expires.toSecsSinceEpoch() : 0)
                             + QLatin1Char('\t') + c.name + QLatin1Char('\t') + c.value)
                                .toUtf8();
    curl_easy_setopt(d->jar, CURLOPT_COOKIELIST, line.constData());
}

// "ALL" is a libcurl command word that empties the store, which every request of this client
// shares.
void HttpClient::clearCookies() { curl_easy_setopt(d->jar, CURLOPT_COOKIELIST, "ALL"); }

QString HttpClient::lastUrl() const { return d->lastUrl; }

// Replaces the earlier hook; an empty one switches logging off, as finish tests it before each
// call.
void HttpClient::setLogHook(HttpLogHook hook) { d->hook = std::move(hook); }

} // namespace talvo::net
