/*
 * Checks each request's Authorization header against the value computed at construction, then
 * takes the front of the reply queue, and looks at the body only when that queue is empty. Both
 * constructors install answer() as the server's fallback, and queue() and answer() share the deque
 * under one mutex.
 */
#include "tests/support/fakewebhook/FakeWebhook.h"

#include <QByteArray>
#include <QJsonDocument>
#include <QJsonObject>

namespace talvo::test {
namespace {

std::string basic(const std::string& user, const std::string& password)
{
    // User "a" with password "b" gives "Basic YTpi", the Base64 of "a:b".
    return "Basic " + QByteArray::fromStdString(user + ":" + password).toBase64().toStdString();
}

} // namespace

FakeWebhook::FakeWebhook(std::string user, std::string password)
    : authorization_(basic(user, password))
{
    server_.setFallback([this](const FakeRequest& r) { return answer(r); });
}

FakeWebhook::FakeWebhook(std::string user, std::string password, const FakeTlsOptions& tls)
    : authorization_(basic(user, password))
    , server_(tls)
{
    server_.setFallback([this](const FakeRequest& r) { return answer(r); });
}

void FakeWebhook::queue(FakeReply reply)
{
    std::lock_guard lock(mutex_);
    queued_.push_back(std::move(reply));
}

FakeReply FakeWebhook::answer(const FakeRequest& request)
{
    // This comes before the queue is touched, so a rejected request leaves the queued replies for
    // later ones.
    if (request.header("Authorization") != authorization_)
        return FakeReply::json(401, R"({"status":"Erro","message":"Usuário ou senha inválidos"})");
    {
        std::lock_guard lock(mutex_);
        if (!queued_.empty()) {
            FakeReply reply = std::move(queued_.front());
            queued_.pop_front();
            return reply;
        }
    }
    const QJsonDocument body = QJsonDocument::fromJson(QByteArray::fromStdString(request.body));
    // Malformed JSON parses to a null document and so gets 400 too, as does an array.
    if (!body.isObject() || !body.object().contains(QStringLiteral("documento")))
        return FakeReply::json(400, R"({"status":"Erro","message":"Json inválido: documento não informado"})");
    return FakeReply::json(200, R"({"status":"OK","message":"Recebido"})");
}

} // namespace talvo::test
