/*
 * Holds the logic behind the client's data types: header lookup, decoding of reply text, loading
 * of settings and building of token requests. Reply text is decoded from the raw body on each
 * call, first by the charset in Content-Type and then by looking at the bytes. Settings start from
 * the defaults in the struct, and stored values replace them only when usable. The token request
 * builders only fill in fields; they send nothing.
 */
#include "platform/net/HttpTypes.h"

#include "platform/net/Encoding.h"

#include <QSettings>

namespace talvo::net {

QString headerValue(const HttpHeaders& headers, const QString& name)
{
    // The first match wins, so for a repeated header such as Set-Cookie the later lines must be
    // read from the list itself.
    for (const HttpHeader& h : headers)
        if (h.name.compare(name, Qt::CaseInsensitive) == 0)
            return h.value;
    return {};
}

bool hasHeader(const HttpHeaders& headers, const QString& name)
{
    // The stored name is trimmed before the comparison but the name asked for is not, so it must
    // come without blanks around it.
    for (const HttpHeader& h : headers)
        if (h.name.trimmed().compare(name, Qt::CaseInsensitive) == 0)
            return true;
    return false;
}

HttpAuth HttpAuth::basic(const QString& user, const QString& password)
{
    HttpAuth a;
    a.kind = AuthKind::Basic;
    a.user = user;
    a.password = password;
    return a;
}

HttpAuth HttpAuth::bearer(const QString& token)
{
    HttpAuth a;
    a.kind = AuthKind::Bearer;
    a.token = token;
    return a;
}

QString HttpResponse::charset() const
{
    const QString type = contentType();
    for (const QString& part : type.split(QLatin1Char(';'))) {
        const QString p = part.trimmed();
        // 8 is the length of "charset=". For the type text/xml; Charset="UTF-8" the rest is
        // "UTF-8" in quotes, which are removed, and the result is utf-8.
        if (p.startsWith(QLatin1String("charset="), Qt::CaseInsensitive))
            return p.mid(8).remove(QLatin1Char('"')).trimmed().toLower();
    }
    return {};
}

QString HttpResponse::text() const
{
    const QString declared = charset();
    if (!declared.isEmpty()) {
        bool known = false;
        const Charset cs = charsetFromName(declared, &known);
        // A charset name that is not recognised is treated like a missing one and falls through to
        // the check of the bytes.
        if (known)
            return decodeText(body, cs);
    }
    // UTF-8 is tried first because it can be ruled out by its byte rules, while Windows-1252 text
    // rarely fits them: a lone E7 ("ç") before an ASCII letter is not valid UTF-8.
    return decodeText(body, isValidUtf8(body) ? Charset::Utf8 : Charset::Windows1252);
}

// The base class is built before the member, so the message is read while response is still whole;
// the move comes after it.
HttpException::HttpException(HttpResponse response)
    : std::runtime_error(response.error.message.toStdString()), m_response(std::move(response))
{
}

HttpSettings HttpSettings::fromSettings(QSettings& s)
{
    HttpSettings out;
    // The keys below are relative to this group, so "proxy/url" is read from "net/proxy/url".
    // endGroup must be reached before returning, or the caller's QSettings would stay inside
    // "net".
    s.beginGroup(QStringLiteral("net"));
    // Text that is no number, a value too large for the type, 0 and negatives all give the
    // fallback: "15s" for connectTimeoutMs leaves 15000. The same holds for maxRedirects, where 0
    // gives 10; followRedirects is the switch for turning them off.
    auto positiveInt = [&](const char* key, int fallback) {
        bool ok = false;
        const int v = s.value(QLatin1String(key)).toInt(&ok);
        return ok && v > 0 ? v : fallback;
    };
    auto positiveLong = [&](const char* key, qint64 fallback) {
        bool ok = false;
        const qint64 v = s.value(QLatin1String(key)).toLongLong(&ok);
        return ok && v > 0 ? v : fallback;
    };
    // Only a missing key gives the fallback. A key stored with empty text is valid and replaces
    // the default, for instance leaving userAgent empty.
    auto text = [&](const char* key, const QString& fallback) {
        const QVariant v = s.value(QLatin1String(key));
        return v.isValid() ? v.toString() : fallback;
    };
    // QVariant reads the texts "false", "0" and the empty one as false and other text as true, so
    // "no" switches a flag on.
    auto flag = [&](const char* key, bool fallback) {
        const QVariant v = s.value(QLatin1String(key));
        return v.isValid() ? v.toBool() : fallback;
    };
    // Each fallback is the member's current value, so the defaults are kept in one place, the
    // struct's initialisers.
    out.connectTimeoutMs = positiveInt("connectTimeoutMs", out.connectTimeoutMs);
    out.totalTimeoutMs = positiveInt("totalTimeoutMs", out.totalTimeoutMs);
    out.maxReplyBytes = positiveLong("maxReplyBytes", out.maxReplyBytes);
    out.maxDownloadBytes = positiveLong("maxDownloadBytes", out.maxDownloadBytes);
    out.followRedirects = flag("followRedirects", out.followRedirects);
    out.maxRedirects = positiveInt("maxRedirects", out.maxRedirects);
    out.cookiesEnabled = flag("cookiesEnabled", out.cookiesEnabled);
    out.userAgent = text("userAgent", out.userAgent);
    out.proxy.url = text("proxy/url", out.proxy.url);
    out.proxy.user = text("proxy/user", out.proxy.user);
    out.proxy.password = text("proxy/password", out.proxy.password);
    out.proxy.noProxy = text("proxy/noProxy", out.proxy.noProxy);
    out.tls.verifyPeer = flag("tls/verifyPeer", out.tls.verifyPeer);
    out.tls.verifyHost = flag("tls/verifyHost", out.tls.verifyHost);
    out.tls.caFile = text("tls/caFile", out.tls.caFile);
    out.tls.clientCertFile = text("tls/clientCertFile", out.tls.clientCertFile);
    out.tls.clientKeyFile = text("tls/clientKeyFile", out.tls.clientKeyFile);
    out.tls.clientKeyPassword = text("tls/clientKeyPassword", out.tls.clientKeyPassword);
    out.tls.clientPkcs12File = text("tls/clientPkcs12File", out.tls.clientPkcs12File);
    out.tls.clientPkcs12Password = text("tls/clientPkcs12Password", out.tls.clientPkcs12Password);
    s.endGroup();
    return out;
}

HttpSettings HttpSettings::fromApplicationSettings()
{
    // Qt finds the storage by the organisation and application names, so they must be set before
    // this runs. HttpClient calls it as a default argument, which reads the settings again for
    // each client built without its own.
    QSettings s;
    return fromSettings(s);
}

OAuth2TokenRequest OAuth2TokenRequest::passwordGrant(const QString& url, const QString& user,
                                                     const QString& password, const QString& clientId,
                                                     const QString& clientSecret, const QString& scope)
{
    OAuth2TokenRequest r;
    r.url = url;
    // The order of this list is the order on the wire, with the optional fields added after it.
    // Those left empty are omitted instead of being sent blank.
    r.fields = {{QStringLiteral("grant_type"), QStringLiteral("password")},
                {QStringLiteral("username"), user},
                {QStringLiteral("password"), password}};
    if (!clientId.isEmpty())
        r.fields.append({QStringLiteral("client_id"), clientId});
    if (!clientSecret.isEmpty())
        r.fields.append({QStringLiteral("client_secret"), clientSecret});
    if (!scope.isEmpty())
        r.fields.append({QStringLiteral("scope"), scope});
    return r;
}

OAuth2TokenRequest OAuth2TokenRequest::clientCredentials(const QString& url, const QString& clientId,
                                                         const QString& clientSecret, const QString& scope,
                                                         bool credentialsInBody)
{
    OAuth2TokenRequest r;
    r.url = url;
    r.fields = {{QStringLiteral("grant_type"), QStringLiteral("client_credentials")}};
    // The credentials go in one place only: either as body fields, leaving auth at None, or as
    // Basic authentication with no trace in the fields. Unlike in passwordGrant, they are added
    // here without a test for empty.
    if (credentialsInBody) {
        r.fields.append({QStringLiteral("client_id"), clientId});
        r.fields.append({QStringLiteral("client_secret"), clientSecret});
    } else {
        r.auth = HttpAuth::basic(clientId, clientSecret);
    }
    if (!scope.isEmpty())
        r.fields.append({QStringLiteral("scope"), scope});
    return r;
}

} // namespace talvo::net
