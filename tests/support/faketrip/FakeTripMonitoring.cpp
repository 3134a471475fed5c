#include "tests/support/faketrip/FakeTripMonitoring.h"

#include <QByteArray>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QUrlQuery>

namespace talvo::test {
namespace {

bool startsWith(const std::string& s, const std::string& p)
{
    return s.compare(0, p.size(), p) == 0;
}

FakeReply json(int status, const QJsonObject& o)
{
    return FakeReply::json(status, QJsonDocument(o).toJson(QJsonDocument::Compact).toStdString());
}

QJsonObject parse(const std::string& body)
{
    return QJsonDocument::fromJson(QByteArray::fromStdString(body)).object();
}

// The one object of a registration body {"<member>":[{...}]}.
QJsonObject item(const std::string& body, const char* member)
{
    return parse(body).value(QLatin1String(member)).toArray().at(0).toObject();
}

std::string decoded(const std::string& segment)
{
    return QByteArray::fromPercentEncoding(QByteArray::fromStdString(segment)).toStdString();
}

} // namespace

FakeTripMonitoring::FakeTripMonitoring(std::string user, std::string password, std::string appCode)
    : user_(std::move(user)), password_(std::move(password)), appCode_(std::move(appCode))
{
    basic_ = "Basic " + QByteArray::fromStdString(user_ + ":" + password_).toBase64().toStdString();
    server_.setFallback([this](const FakeRequest& r) { return answer(r); });
}

FakeTripMonitoring::FakeTripMonitoring(std::string user, std::string password, std::string appCode,
                                       const FakeTlsOptions& tls)
    : user_(std::move(user)), password_(std::move(password)), appCode_(std::move(appCode)), server_(tls)
{
    basic_ = "Basic " + QByteArray::fromStdString(user_ + ":" + password_).toBase64().toStdString();
    server_.setFallback([this](const FakeRequest& r) { return answer(r); });
}

void FakeTripMonitoring::knowVehicle(const std::string& plate, const std::string& code)
{
    std::lock_guard lock(mutex_);
    vehicles_[plate] = code;
}

void FakeTripMonitoring::knowDriver(const std::string& cpf, const std::string& code)
{
    std::lock_guard lock(mutex_);
    drivers_[cpf] = code;
}

void FakeTripMonitoring::knowRavexCarrier(const std::string& document, const std::string& id)
{
    std::lock_guard lock(mutex_);
    ravexCarriers_[document] = id;
}

void FakeTripMonitoring::knowCarrier(const std::string& document, const std::string& code)
{
    std::lock_guard lock(mutex_);
    carriers_[document] = code;
}

void FakeTripMonitoring::queue(const std::string& prefix, FakeReply reply)
{
    std::lock_guard lock(mutex_);
    queued_.emplace_back(prefix, std::move(reply));
}

std::vector<FakeRequest> FakeTripMonitoring::requestsTo(const std::string& prefix) const
{
    std::vector<FakeRequest> out;
    for (const FakeRequest& r : server_.requests())
        if (startsWith(r.path, prefix))
            out.push_back(r);
    return out;
}

FakeReply FakeTripMonitoring::answer(const FakeRequest& request)
{
    {
        std::lock_guard lock(mutex_);
        for (auto it = queued_.begin(); it != queued_.end(); ++it)
            if (startsWith(request.path, it->first)) {
                FakeReply reply = std::move(it->second);
                queued_.erase(it);
                return reply;
            }
    }
    if (startsWith(request.path, "/trafegus/"))
        return trafegus(request, request.path.substr(10));
    if (startsWith(request.path, "/pathfind/"))
        return pathfind(request, request.path.substr(10));
    if (startsWith(request.path, "/ravex/"))
        return ravex(request, request.path.substr(7));
    return FakeReply::text(404, "not found");
}

FakeReply FakeTripMonitoring::trafegus(const FakeRequest& request, const std::string& rest)
{
    if (request.header("Authorization") != basic_ || request.header("X-App-Trafegus") != appCode_)
        return json(401, {{"error", QJsonArray{"Acesso negado"}}});
    std::lock_guard lock(mutex_);
    auto lookUp = [&](std::map<std::string, std::string>& known, const std::string& prefix) {
        const auto it = known.find(decoded(rest.substr(prefix.size())));
        return it == known.end() ? json(200, {}) : json(200, {{"codigo", QString::fromStdString(it->second)}});
    };
    auto novo = [this] { return std::to_string(++next_); };
    if (request.method == "GET") {
        if (startsWith(rest, "veiculo/"))
            return lookUp(vehicles_, "veiculo/");
        if (startsWith(rest, "motorista/"))
            return lookUp(drivers_, "motorista/");
        if (startsWith(rest, "ajudante/"))
            return lookUp(assistants_, "ajudante/");
        if (startsWith(rest, "transportador/"))
            return lookUp(carriers_, "transportador/");
    }
    if (request.method == "POST") {
        if (rest == "veiculo") {
            const QString plate = item(request.body, "veiculo").value("placa").toString();
            if (plate.isEmpty())
                return json(200, {{"error", QJsonArray{"placa obrigatória"}}});
            const std::string code = novo();
            vehicles_[plate.toStdString()] = code;
            return json(200, {{"codigo_veiculo", QString::fromStdString(code)}});
        }
        if (rest == "motorista") {
            const QString cpf = item(request.body, "motorista").value("cpf_motorista").toString();
            if (cpf.isEmpty())
                return json(200, {{"error", QJsonArray{"cpf_motorista obrigatório"}}});
            const std::string code = novo();
            drivers_[cpf.toStdString()] = code;
            return json(200, {{"motorista", QJsonObject{{"codigo_motorista", QString::fromStdString(code)}}}});
        }
        if (rest == "ajudante") {
            const QString cpf = item(request.body, "ajudante").value("cpf_ajudante").toString();
            const std::string code = novo();
            assistants_[cpf.toStdString()] = code;
            return json(200, {{"codigo_embarcador", QString::fromStdString(code)}});
        }
        if (rest == "transportador") {
            const QString doc = item(request.body, "transportador").value("documento_transportador").toString();
            const std::string code = novo();
            carriers_[doc.toStdString()] = code;
            return json(200, {{"codigo_transportador", QString::fromStdString(code)}});
        }
        if (rest == "viagem") {
            if (tripCode.empty())
                return json(200, {{QString::fromStdString(tripRefusalMember), QJsonArray{"Veículo sem rastreador"}}});
            return json(200, {{"viagem", QJsonObject{{"cod_viagem", std::stoi(tripCode)}}}});
        }
    }
    if (request.method == "PUT" && startsWith(rest, "viagem/"))
        return json(statusPutReply, {{"status", statusPutReply == 201 ? "alterado" : "sem alteração"}});
    return FakeReply::text(404, "not found");
}

FakeReply FakeTripMonitoring::pathfind(const FakeRequest& request, const std::string& rest)
{
    if (rest == "auth") {
        const QJsonObject login = parse(request.body);
        if (login.value("operationCode").toString().toStdString() != pathfindOperation
            || login.value("userCode").toString().toStdString() != user_
            || login.value("uuid").toString().toStdString() != password_)
            return json(401, {{"message", "invalid credentials"}});
        return json(200, {{"token", QString::fromStdString(pathfindToken)}});
    }
    if (request.header("Authorization") != "Bearer " + pathfindToken)
        return json(401, {{"message", "unauthorized"}});
    if (request.method == "POST" && rest == "loading")
        return json(200, {{"message", "ok"}});
    if (startsWith(rest, "routes/")) {
        if (request.method == "POST" && rest.size() > 8 && rest.substr(rest.size() - 8) == "/release")
            return json(202, {{"message", "accepted"}});
        if (request.method == "GET" && rest.size() > 8 && rest.substr(rest.size() - 8) == "/release")
            return json(200, {{"status", QString::fromStdString(releaseState)}});
        if (request.method == "POST" && rest.size() > 7 && rest.substr(rest.size() - 7) == "/revert")
            return json(200, {{"status", "REVERTED"}});
    }
    return FakeReply::text(404, "not found");
}

FakeReply FakeTripMonitoring::ravex(const FakeRequest& request, const std::string& rest)
{
    if (rest == "token") {
        const QUrlQuery form(QString::fromStdString(request.body));
        if (form.queryItemValue("grant_type") != u"password" || form.queryItemValue("username").toStdString() != user_
            || form.queryItemValue("password").toStdString() != password_)
            return json(400, {{"error", "invalid_grant"}});
        return json(200, {{"access_token", QString::fromStdString(ravexToken)}, {"token_type", "bearer"}});
    }
    if (request.header("Authorization") != "Bearer " + ravexToken)
        return json(401, {{"message", "unauthorized"}});
    if (startsWith(rest, "estado/"))
        return json(200, {{"success", true}, {"data", QJsonObject{{"id", QString::fromStdString(ravexStateId)}}}});
    if (startsWith(rest, "cidade/")) {
        // cidade/<estadoId>/<nome>: an unknown state has no cities
        const std::string estado = rest.substr(7, rest.find('/', 7) - 7);
        if (estado != ravexStateId)
            return json(200, {{"success", false}, {"message", "estado não encontrado"}});
        return json(200, {{"success", true}, {"data", QJsonObject{{"id", QString::fromStdString(ravexCityId)}}}});
    }
    if (startsWith(rest, "transportadora/")) {
        std::lock_guard lock(mutex_);
        const auto found = ravexCarriers_.find(rest.substr(15));
        if (found == ravexCarriers_.end())
            return json(200, {{"success", false}, {"message", "transportadora não encontrada"}});
        return json(200, {{"success", true}, {"data", QJsonObject{{"id", QString::fromStdString(found->second)}}}});
    }
    // Registrations and updates: the new id as "data" ("id" inside it for a client update).
    if (request.method == "POST" || request.method == "PUT") {
        std::string id;
        {
            std::lock_guard lock(mutex_);
            id = "RX-" + std::to_string(++next_);
        }
        if (request.method == "PUT" && startsWith(rest, "ponto/"))
            return json(200, {{"success", true}, {"data", QJsonObject{{"id", QString::fromStdString(id)}}}});
        return json(200, {{"success", true}, {"data", QString::fromStdString(id)}});
    }
    return FakeReply::text(404, "not found");
}

} // namespace talvo::test
