// JSON helpers: order, field search, error object, decimals.

#include "platform/json/Json.h"

#include <gtest/gtest.h>

using namespace talvo::json;

// Members come out in the order they were added, neither sorted nor grouped by case.
TEST(Json, MembersKeepTheirOrderAndTextsStayExact)
{
    Json j = Json::object();
    j["Type"] = "Asset";
    j["name"] = "Pedido (123)";
    j["price"] = "150000";
    // Indexing the missing "shipping" creates it, and the second index makes it an object, at this
    // place in the order.
    j["shipping"]["type"] = "Free";
    j["SoftDescriptor"] = "Pedido123";
    EXPECT_EQ(toText(j), QStringLiteral(R"x({"Type":"Asset","name":"Pedido (123)","price":"150000","shipping":{"type":"Free"},"SoftDescriptor":"Pedido123"})x"));

    Json accents = Json::object();
    accents["SacadoNome"] = "José Ação";
    EXPECT_EQ(toText(accents), QStringLiteral(R"({"SacadoNome":"José Ação"})"));
    EXPECT_EQ(toText(accents, true), QStringLiteral(R"({"SacadoNome":"Jos\u00e9 A\u00e7\u00e3o"})"));

    // Text that is no JSON does not throw; parse returns a value that isValid rejects.
    EXPECT_FALSE(isValid(parse(QStringLiteral("<html>Forbidden</html>"))));
    EXPECT_TRUE(isValid(parse(QStringLiteral(R"({"a":1})"))));
}

TEST(Json, FindFieldIsDepthFirstCaseInsensitiveAndLooksOnlyAtTheFirstArrayElement)
{
    // Built so that search order matters: "status" occurs in both orders and again, as "Status",
    // at the top level after them.
    const QString reply = QStringLiteral(R"({
        "productId": "p1",
        "orders": [ { "orderNumber": "o1", "payment": { "status": "PAID", "price": 1500 } },
                    { "orderNumber": "o2", "payment": { "status": "DENIED", "brand": "Visa" } } ],
        "Status": "top-level comes after the nested one",
        " success ": true,
        "empty": null
    })");
    // An empty result has several causes here: a null member, a missing one, or one that exists
    // only in the second array element. Values that are not text come back as their JSON text,
    // such as 1500 and true.
    struct Case {
        const char* key;
        QString expected;
    } cases[] = {
        {"productId", QStringLiteral("p1")},
        {"ORDERNUMBER", QStringLiteral("o1")},
        {"status", QStringLiteral("PAID")},          // nested member found before the later top-level one
        {"price", QStringLiteral("1500")},
        {"brand", QString()},                        // only in the second array element
        {"success", QStringLiteral("true")},         // keys compared trimmed
        {"empty", QString()},
        {"missing", QString()},
    };
    for (const auto& c : cases)
        EXPECT_EQ(findFieldText(reply, QLatin1String(c.key)), c.expected) << c.key;

    EXPECT_EQ(findFieldText(QStringLiteral("not json"), QStringLiteral("status")), QString());
    const Json j = parse(reply);
    // findField returns a pointer into the document, so the check must stop the test before the
    // next line dereferences it. Not found is a null pointer.
    ASSERT_NE(findField(j, QStringLiteral("payment")), nullptr);
    EXPECT_TRUE(findField(j, QStringLiteral("payment"))->is_object());
    EXPECT_EQ(findField(j, QStringLiteral("brand")), nullptr);
}

TEST(Json, DeepDocumentsDoNotParseAndDeepValuesAreSearchedWithoutRecursion)
{
    // Wraps the object in n arrays. It is the first element at every level, so the search can
    // reach it at any depth that parses.
    const auto nested = [](int n) {
        return QString(n, u'[') + QStringLiteral(R"({"status":"OK"})") + QString(n, u']');
    };
    EXPECT_EQ(findFieldText(nested(500), QStringLiteral("status")), "OK");
    EXPECT_FALSE(isValid(parse(nested(66460))));
    // A document refused for its depth gives the same empty text as a missing field.
    EXPECT_EQ(findFieldText(nested(66460), QStringLiteral("status")), QString());

    // Built in code, past any parse limit: still found.
    Json deep = Json::object();
    deep["status"] = "FUNDO";
    // Each round puts the value so far inside a new object, leaving "status" 100000 levels down.
    // Moving keeps a round cheap, where copying would walk the whole chain again. A search that
    // called itself per level could exhaust the stack.
    for (int i = 0; i < 100000; ++i) {
        Json outer = Json::object();
        outer["n"] = std::move(deep);
        deep = std::move(outer);
    }
    ASSERT_NE(findField(deep, QStringLiteral("status")), nullptr);
    EXPECT_EQ(text(*findField(deep, QStringLiteral("status"))), "FUNDO");
}

// errorCode is a fixed "404" that does not follow the message, which here begins with 403.
TEST(Json, StandardErrorObject)
{
    const Json e = standardError(QStringLiteral("403 : Permissão negada"));
    EXPECT_EQ(toText(e), QStringLiteral(R"({"errorCode":"404","status":"Erro","message":"403 : Permissão negada"})"));
    EXPECT_EQ(errorMessage(e), QStringLiteral("403 : Permissão negada"));
    // errorMessage also accepts the Portuguese key "mensagem", and gives an empty text for a value
    // that is no object.
    EXPECT_EQ(errorMessage(parse(QStringLiteral(R"({"status":"Erro","mensagem":"falhou"})"))), QStringLiteral("falhou"));
    EXPECT_EQ(errorMessage(parse(QStringLiteral("[1]"))), QString());
}

TEST(Json, DecimalsAreWrittenWithoutBinaryNoise)
{
    // The scale is an upper limit, not a fixed width: 10.0 at two decimals is written as 10. Ties
    // go away from zero, and -0.004 becomes 0 without a sign. 0.07 * 100 is slightly above 7 as a
    // double and must still print 7.
    struct Case {
        double value;
        int scale;
        const char* text;
    } cases[] = {
        {10.1, 2, "10.1"},     {0.1 + 0.2, 2, "0.3"}, {10.0, 2, "10"},       {1234.5, 2, "1234.5"},
        {2.675, 2, "2.68"},    {-2.675, 2, "-2.68"},  {0.005, 2, "0.01"},    {-0.004, 2, "0"},
        {99.995, 2, "100"},    {1.0 / 3.0, 4, "0.3333"}, {150000.0, 0, "150000"}, {0.07 * 100, 2, "7"},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(toText(decimal(c.value, c.scale)), QLatin1String(c.text)) << c.value;
    }

    // A comma marks the decimals and makes a point a thousands separator, so "1.234,56" is
    // 1234.56; with no comma the point is the decimal mark, as in "10.10". Text that is no number,
    // and empty text, give null.
    struct TextCase {
        const char* in;
        const char* out;
    } texts[] = {{"10.10", "10.1"}, {"1.234,56", "1234.56"}, {"0,50", "0.5"}, {"-3", "-3"},
                 {" 7,000 ", "7"},  {"abc", "null"},         {"", "null"}};
    for (const auto& t : texts)
        EXPECT_EQ(toText(decimalFromText(QLatin1String(t.in))), QLatin1String(t.out)) << t.in;
    EXPECT_EQ(toText(decimalFromText(QStringLiteral("2,675"), 2)), QStringLiteral("2.68"));
    // JSON has no way to write infinity, so it becomes null.
    EXPECT_EQ(toText(decimal(std::numeric_limits<double>::infinity())), QStringLiteral("null"));
}
