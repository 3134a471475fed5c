#include "tests/support/fakewebhook/FakeCheckout.h"

#include <QByteArray>

namespace talvo::test {

FakeCheckout::FakeCheckout(std::string user, std::string password, std::string tokenPath, std::string tokenPrefix)
    : basic_("Basic " + QByteArray::fromStdString(user + ":" + password).toBase64().toStdString())
    , tokenPath_(std::move(tokenPath))
    , tokenPrefix_(std::move(tokenPrefix))
{
    server_.setFallback([](const FakeRequest&) { return FakeReply::text(404, ""); });
    server_.on("POST", tokenPath_, [this](const FakeRequest& r) {
        if (r.header("Authorization") != basic_ || r.body != "{}")
            return FakeReply::json(401, R"({"error":"invalid_client"})");
        const int n = ++tokens_;
        std::lock_guard lock(mutex_);
        token_ = tokenPrefix_ + std::to_string(n);
        return FakeReply::json(200, R"({"access_token":")" + token_ + R"(","token_type":"bearer","expires_in":1200})");
    });
}

void FakeCheckout::on(const std::string& method, const std::string& path, FakeReply reply)
{
    on(method, path, [reply](const FakeRequest&) { return reply; });
}

void FakeCheckout::on(const std::string& method, const std::string& path, FakeHandler handler)
{
    server_.on(method, path, [this, handler](const FakeRequest& r) {
        if (r.header("Authorization") != "Bearer " + currentToken())
            return FakeReply::json(401, R"({"message":"Authorization has been denied for this request."})");
        return handler(r);
    });
}

std::string FakeCheckout::currentToken() const
{
    std::lock_guard lock(mutex_);
    return token_;
}

void FakeCheckout::acceptToken(const std::string& token)
{
    std::lock_guard lock(mutex_);
    token_ = token;
}

} // namespace talvo::test
