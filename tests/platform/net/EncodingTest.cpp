// URL, form and charset helpers; settings.

#include "platform/net/Encoding.h"
#include "platform/net/HttpTypes.h"
#include "tests/support/TestPaths.h"

#include <QSettings>
#include <gtest/gtest.h>

using namespace talvo::net;

TEST(NetEncoding, UrlEncodeAndDecode)
{
    struct Case {
        QString text;
        Charset charset;
        QString encoded;
    } cases[] = {
        {QStringLiteral("abc-_.~XYZ019"), Charset::Utf8, QStringLiteral("abc-_.~XYZ019")},
        {QStringLiteral("a b&c=d/e?f+g%"), Charset::Utf8, QStringLiteral("a%20b%26c%3Dd%2Fe%3Ff%2Bg%25")},
        {QStringLiteral("São Conceição"), Charset::Utf8, QStringLiteral("S%C3%A3o%20Concei%C3%A7%C3%A3o")},
        {QStringLiteral("São"), Charset::Windows1252, QStringLiteral("S%E3o")},
        {QStringLiteral("linha1\r\nlinha2"), Charset::Utf8, QStringLiteral("linha1%0D%0Alinha2")},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.text.toStdString());
        EXPECT_EQ(urlEncode(c.text, c.charset), c.encoded);
        EXPECT_EQ(urlDecode(c.encoded, c.charset), c.text);
    }
    EXPECT_EQ(urlDecode(QStringLiteral("a+b%2"), Charset::Utf8, true), QStringLiteral("a b%2"));
    EXPECT_EQ(urlDecode(QStringLiteral("a+b"), Charset::Utf8, false), QStringLiteral("a+b"));
}

TEST(NetEncoding, FormEncodeKeepsOrderAndRoundTrips)
{
    const QList<QPair<QString, QString>> fields = {{QStringLiteral("chaveNota"), QStringLiteral("3519 0101")},
                                                   {QStringLiteral("Justificativa"), QStringLiteral("erro & acerto")},
                                                   {QStringLiteral("vazio"), QString()}};
    const QByteArray encoded = formEncode(fields);
    EXPECT_EQ(encoded, QByteArray("chaveNota=3519+0101&Justificativa=erro+%26+acerto&vazio="));
    EXPECT_EQ(formDecode(encoded), fields);
    // With encoding off the caller's text goes as it is.
    EXPECT_EQ(formJoinRaw(fields), QByteArray("chaveNota=3519 0101&Justificativa=erro & acerto&vazio="));
}

TEST(NetEncoding, CharsetsByNameAndCodec)
{
    struct Case {
        const char* name;
        bool known;
        Charset charset;
    } names[] = {{"UTF-8", true, Charset::Utf8},         {"utf8", true, Charset::Utf8},
                 {"ISO-8859-1", true, Charset::Latin1},  {"latin1", true, Charset::Latin1},
                 {"Windows-1252", true, Charset::Windows1252}, {"cp1252", true, Charset::Windows1252},
                 {"us-ascii", true, Charset::Ascii},     {"koi8-r", false, Charset::Utf8}};
    for (const auto& c : names) {
        bool ok = !c.known;
        EXPECT_EQ(charsetFromName(QLatin1String(c.name), &ok), c.charset) << c.name;
        EXPECT_EQ(ok, c.known) << c.name;
    }

    const QString text = QStringLiteral("€ “Ação” Œ ž");
    const QByteArray cp1252 = encodeText(text, Charset::Windows1252);
    EXPECT_EQ(cp1252, QByteArray("\x80 \x93\x41\xE7\xE3o\x94 \x8C \x9E"));
    EXPECT_EQ(decodeText(cp1252, Charset::Windows1252), text);
    EXPECT_EQ(encodeText(QStringLiteral("€ ç"), Charset::Latin1), QByteArray("? \xE7"));
    EXPECT_EQ(encodeText(QStringLiteral("ção"), Charset::Ascii), QByteArray("??o"));
    EXPECT_EQ(decodeText(QByteArray("\x81\x8D"), Charset::Windows1252), QString(QChar(0x81)) + QChar(0x8D));
    EXPECT_TRUE(isValidUtf8("S\xC3\xA3o"));
    EXPECT_FALSE(isValidUtf8("S\xE3o"));
}

TEST(NetSettings, ReadFromSettingsWithSaneFallbacks)
{
    const QString path = QString::fromStdString(talvo::test::tempDir()) + QStringLiteral("/net.ini");
    {
        QSettings s(path, QSettings::IniFormat);
        s.setValue(QStringLiteral("net/connectTimeoutMs"), 5000);
        s.setValue(QStringLiteral("net/totalTimeoutMs"), 0);         // nonsense: default kept
        s.setValue(QStringLiteral("net/maxReplyBytes"), QStringLiteral("abc"));
        s.setValue(QStringLiteral("net/proxy/url"), QStringLiteral("http://127.0.0.1:3128"));
        s.setValue(QStringLiteral("net/tls/caFile"), QStringLiteral("/etc/talvo/ca.pem"));
        s.setValue(QStringLiteral("net/tls/verifyPeer"), false);
    }
    QSettings s(path, QSettings::IniFormat);
    const HttpSettings read = HttpSettings::fromSettings(s);
    const HttpSettings defaults;
    EXPECT_EQ(read.connectTimeoutMs, 5000);
    EXPECT_EQ(read.totalTimeoutMs, defaults.totalTimeoutMs);
    EXPECT_GT(read.totalTimeoutMs, 0);
    EXPECT_EQ(read.maxReplyBytes, defaults.maxReplyBytes);
    EXPECT_EQ(read.proxy.url, QStringLiteral("http://127.0.0.1:3128"));
    EXPECT_EQ(read.tls.caFile, QStringLiteral("/etc/talvo/ca.pem"));
    EXPECT_FALSE(read.tls.verifyPeer);
    EXPECT_TRUE(read.tls.verifyHost);
}
