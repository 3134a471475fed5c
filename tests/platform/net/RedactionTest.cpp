// Masking of secrets before anything reaches a log.

#include "platform/net/HttpLog.h"

#include <gtest/gtest.h>

using namespace talvo::net;

TEST(NetRedaction, Headers)
{
    const HttpHeaders in = {
        {QStringLiteral("Authorization"), QStringLiteral("Basic dXNlcjpwYXNz")},
        {QStringLiteral("authorization"), QStringLiteral("Bearer abc.def")},
        {QStringLiteral("Cookie"), QStringLiteral("ManagerAPIWeb=cnpj=1&grupo=g&usuario=u&senha=x;")},
        {QStringLiteral("Cookie"), QStringLiteral("a=1; b=2")},
        {QStringLiteral("Set-Cookie"), QStringLiteral("sid=xyz; Path=/; HttpOnly")},
        {QStringLiteral("token-sh"), QStringLiteral("0123abcd")},
        {QStringLiteral("cnpj-sh"), QStringLiteral("01234567000199")},
        {QStringLiteral("Content-Type"), QStringLiteral("application/json")},
    };
    const HttpHeaders out = redactHeaders(in);
    const QStringList expected = {QStringLiteral("Basic ***"),
                                  QStringLiteral("Bearer ***"),
                                  QStringLiteral("ManagerAPIWeb=***;"),
                                  QStringLiteral("a=***; b=***"),
                                  QStringLiteral("sid=***; Path=/; HttpOnly"),
                                  QStringLiteral("***"),
                                  QStringLiteral("01234567000199"),
                                  QStringLiteral("application/json")};
    ASSERT_EQ(out.size(), expected.size());
    for (int i = 0; i < out.size(); ++i) {
        EXPECT_EQ(out[i].name, in[i].name);
        EXPECT_EQ(out[i].value, expected[i]) << in[i].name.toStdString();
    }
}

TEST(NetRedaction, UrlsAndBodies)
{
    struct Case {
        const char* name;
        QString in;
        QString out;
        bool url;
    } cases[] = {
        {"query", QStringLiteral("http://h/p?usuario=u&senha=abc&x=1"), QStringLiteral("http://h/p?usuario=u&senha=***&x=1"), true},
        {"query token first", QStringLiteral("http://h/p?access_token=t1"), QStringLiteral("http://h/p?access_token=***"), true},
        {"user info", QStringLiteral("http://adm:segredo@h:80/p"), QStringLiteral("http://adm:***@h:80/p"), true},
        {"plain url", QStringLiteral("http://h/ManagerAPIWeb/nfe/consulta?Filtro=chave=35"),
         QStringLiteral("http://h/ManagerAPIWeb/nfe/consulta?Filtro=chave=35"), true},
        {"json", QStringLiteral(R"({"username":"u","password":"p\"x","n":{"client_secret":"s","expires_in":3600,"pin":1234,"token":99}})"),
         QStringLiteral(R"({"username":"u","password":"***","n":{"client_secret":"***","expires_in":3600,"pin":1234,"token":"***"}})"), false},
        {"json token_type kept", QStringLiteral(R"({"token_type" : "bearer", "access_token" : "abc"})"),
         QStringLiteral(R"({"token_type" : "bearer", "access_token" : "***"})"), false},
        {"form", QStringLiteral("grant_type=password&username=u&password=p%26q"),
         QStringLiteral("grant_type=password&username=u&password=***"), false},
        {"lines", QStringLiteral("Grupo=G\r\nSenha=abc\r\nCNPJ=1"), QStringLiteral("Grupo=G\r\nSenha=***\r\nCNPJ=1"), false},
        {"xml", QStringLiteral("<a><wsse:Password Type=\"t\">pw</wsse:Password><senha>x</senha><nome>n</nome></a>"),
         QStringLiteral("<a><wsse:Password Type=\"t\">***</wsse:Password><senha>***</senha><nome>n</nome></a>"), false},
        {"text", QStringLiteral("EXCEPTION|EspdManNFeHandleNotFoundException|nota"),
         QStringLiteral("EXCEPTION|EspdManNFeHandleNotFoundException|nota"), false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(c.url ? redactUrl(c.in) : redactBody(c.in), c.out);
    }
}
