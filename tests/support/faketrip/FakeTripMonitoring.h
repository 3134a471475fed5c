#pragma once
// Loopback trip-monitoring providers as the trip window meets them, on one server:
//   /trafegus/...  HTTP Basic and the X-App-Trafegus header (else 401); look-ups of a
//                  vehicle, driver, assistant or carrier answer {"codigo":...} when known
//                  and {} when not; registrations answer codigo_veiculo, codigo_motorista,
//                  codigo_embarcador or codigo_transportador (or an "error" array when
//                  refused); the trip answers {"viagem":{"cod_viagem":...}} or its
//                  refusal; status PUTs answer 201 (or what the test chose).
//   /pathfind/...  JSON sign-in answering {"token":...}; the loading confirmation (200),
//                  the release (202), its state ({"status":...}) and reversal
//                  ({"status":"REVERTED"}), all behind the bearer token.
//   /ravex/...     password-grant sign-in ({"access_token":...}); state and city look-ups;
//                  the carrier look-up (transportadora/<document>) of known carriers;
//                  any other POST or PUT registers: {"success":true,"data":"RX-<n>"}
//                  (a client update, PUT ponto/<id>, answers the id inside "data").
// A test can queue one-off replies per path prefix (errors, delays, dropped connections).

#include "tests/support/fakehttp/FakeHttpServer.h"

#include <deque>
#include <map>
#include <mutex>
#include <set>
#include <string>

namespace talvo::test {

class FakeTripMonitoring {
public:
    FakeTripMonitoring(std::string user, std::string password, std::string appCode);
    FakeTripMonitoring(std::string user, std::string password, std::string appCode, const FakeTlsOptions& tls);

    // Registered at the provider before the test starts.
    void knowVehicle(const std::string& plate, const std::string& code);
    void knowDriver(const std::string& cpf, const std::string& code);
    void knowCarrier(const std::string& document, const std::string& code);
    void knowRavexCarrier(const std::string& document, const std::string& id);

    // The next request whose path starts with prefix gets this reply instead.
    void queue(const std::string& prefix, FakeReply reply);

    std::string tripCode = "987";             // "" refuses the trip
    std::string tripRefusalMember = "mensagem";
    int statusPutReply = 201;
    std::string releaseState = "DONE";
    std::string pathfindOperation = "OP1";    // the sign-in must carry these
    std::string pathfindToken = "pf-token-1";
    std::string ravexToken = "rx-token-1";
    std::string ravexStateId = "51";
    std::string ravexCityId = "5103403";

    std::string baseUrl() const { return server_.baseUrl(); }
    std::vector<FakeRequest> requests() const { return server_.requests(); }
    std::size_t requestCount() const { return server_.requestCount(); }
    // Requests whose path starts with prefix.
    std::vector<FakeRequest> requestsTo(const std::string& prefix) const;

private:
    FakeReply answer(const FakeRequest& request);
    FakeReply trafegus(const FakeRequest& request, const std::string& rest);
    FakeReply pathfind(const FakeRequest& request, const std::string& rest);
    FakeReply ravex(const FakeRequest& request, const std::string& rest);

    std::string user_, password_, appCode_, basic_;
    std::mutex mutex_;
    std::map<std::string, std::string> vehicles_, drivers_, assistants_, carriers_, ravexCarriers_;
    std::deque<std::pair<std::string, FakeReply>> queued_;
    int next_ = 100;
    FakeHttpServer server_;
};

} // namespace talvo::test
