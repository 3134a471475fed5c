/*
 * Replaces secret values with the mask in headers, URLs and bodies while leaving the text around
 * them in place. The three redact functions share isSecretName as the test for names, and the body
 * and query maskers copy the text between matches unchanged. Nothing is modified in place for the
 * caller: each function returns a new value.
 */
#include "platform/net/HttpLog.h"

#include "platform/net/Encoding.h"

#include <QRegularExpression>

namespace talvo::net {

bool isSecretName(const QString& rawName)
{
    // The token_type exemption must come before the substring test, because "token" would match
    // it.
    const QString n = rawName.trimmed().toLower();
    if (n.isEmpty() || n == u"token_type" || n == u"tokentype")
        return false;
    static const char* const parts[] = {"password", "passwd", "senha", "secret", "token", "apikey",
                                        "api_key", "api-key", "credential", "authorization"};
    for (const char* p : parts)
        if (n.contains(QLatin1String(p)))
            return true;
    // These words are compared whole, since as substrings they would also hit harmless names:
    // "pass" is in "passenger" and "key" in "keyword".
    static const char* const whole[] = {"pwd", "pass", "uuid", "key", "x-api-key"};
    for (const char* w : whole)
        if (n == QLatin1String(w))
            return true;
    return false;
}

namespace {

// With onlyFirst, just the leading pair is masked, because the later parts of a Set-Cookie are
// attributes: "sid=abc; Path=/" becomes "sid=***; Path=/". Parts without "=" stay as they are.
QString maskCookiePairs(const QString& value, bool onlyFirst)
{
    QStringList parts = value.split(QLatin1Char(';'));
    for (int i = 0; i < parts.size(); ++i) {
        if (onlyFirst && i > 0)
            break;
        const qsizetype eq = parts[i].indexOf(QLatin1Char('='));
        if (eq >= 0)
            parts[i] = parts[i].left(eq + 1) + kMask;
    }
    return parts.join(QLatin1Char(';'));
}

// name=value segments separated by '&' or line breaks: secret values masked in place.
QString maskPairs(const QString& text)
{
    static const QRegularExpression pair(QStringLiteral("(^|[&\\r\\n?])([^=&\\r\\n?\"<>{}:,]+)=([^&\\r\\n]*)"));
    QString out;
    qsizetype last = 0;
    auto it = pair.globalMatch(text);
    while (it.hasNext()) {
        const auto m = it.next();
        // The name is decoded before the test, so "pass%77ord" is recognised as "password".
        const QString name = urlDecode(m.captured(2).trimmed(), Charset::Utf8, true);
        if (!isSecretName(name) || m.capturedLength(3) == 0)
            continue;
        // last marks the end of what has been copied. In "a=1&pwd=xy" the value spans 8 to 10, so
        // the first 8 characters are copied, the mask is added and last becomes 10. Skipped pairs
        // leave last alone and are copied later.
        out += text.mid(last, m.capturedStart(3) - last);
        out += kMask;
        last = m.capturedEnd(3);
    }
    out += text.mid(last);
    return out;
}

QString maskJson(const QString& text)
{
    static const QRegularExpression member(
        QStringLiteral("\"((?:[^\"\\\\]|\\\\.)*)\"(\\s*:\\s*)(\"(?:[^\"\\\\]|\\\\.)*\"|-?[0-9][0-9.eE+-]*)"));
    QString out;
    qsizetype last = 0;
    auto it = member.globalMatch(text);
    while (it.hasNext()) {
        const auto m = it.next();
        if (!isSecretName(m.captured(1)))
            continue;
        out += text.mid(last, m.capturedStart(3) - last);
        // The mask is written with quotes even over a number, so "token": 123 becomes "token":
        // "***" and the member stays valid JSON.
        out += QLatin1Char('"') + kMask + QLatin1Char('"');
        last = m.capturedEnd(3);
    }
    out += text.mid(last);
    return out;
}

QString maskXml(const QString& text)
{
    static const QRegularExpression element(
        QStringLiteral("<((?:[\\w.-]+:)?([\\w.-]+))(\\s[^>]*)?>([^<]*)</\\1\\s*>"));
    QString out;
    qsizetype last = 0;
    auto it = element.globalMatch(text);
    while (it.hasNext()) {
        const auto m = it.next();
        // The name is tested without its namespace prefix, so "ns:senha" counts as "senha". The
        // pattern takes only elements that hold plain text; a parent fails to match and its
        // children are tried in turn.
        if (!isSecretName(m.captured(2)) || m.capturedLength(4) == 0)
            continue;
        out += text.mid(last, m.capturedStart(4) - last);
        out += kMask;
        last = m.capturedEnd(4);
    }
    out += text.mid(last);
    return out;
}

} // namespace

HttpHeaders redactHeaders(const HttpHeaders& headers)
{
    HttpHeaders out;
    out.reserve(headers.size());
    for (HttpHeader h : headers) {
        const QString n = h.name.trimmed().toLower();
        // Must precede the isSecretName branch, which also matches "authorization" and would drop
        // the scheme. A value without a blank is masked whole.
        if (n == u"authorization" || n == u"proxy-authorization") {
            const qsizetype blank = h.value.indexOf(QLatin1Char(' '));
            h.value = blank > 0 ? h.value.left(blank + 1) + kMask : kMask;
        } else if (n == u"cookie") {
            h.value = maskCookiePairs(h.value, false);
        } else if (n == u"set-cookie") {
            h.value = maskCookiePairs(h.value, true);
        } else if (isSecretName(n)) {
            h.value = kMask;
        }
        out.append(h);
    }
    return out;
}

QString redactUrl(const QString& url)
{
    static const QRegularExpression userInfo(QStringLiteral("^([A-Za-z][A-Za-z0-9+.-]*://[^/@:?#]*):[^/@?#]*@"));
    QString out = url;
    out.replace(userInfo, QStringLiteral("\\1:") + kMask + QStringLiteral("@"));
    // Searched after the replacement, which can change the length and so move the "?". The "?" is
    // passed on with the query, as maskPairs accepts it as the start of a pair.
    const qsizetype q = out.indexOf(QLatin1Char('?'));
    if (q < 0)
        return out;
    return out.left(q) + maskPairs(out.mid(q));
}

QString redactBody(const QString& body, const QString& contentType)
{
    Q_UNUSED(contentType);
    if (body.isEmpty())
        return body;
    // Each masker works on the output of the one before and leaves text it does not match
    // unchanged, so a body of one format passes through the other two.
    return maskPairs(maskXml(maskJson(body)));
}

} // namespace talvo::net
