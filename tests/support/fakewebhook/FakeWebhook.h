#pragma once
// A loopback webhook service as the integration registry's callers meet it: HTTP Basic
// authentication, JSON bodies with "documento", "operacao" and "id_integracao", and
// replies with "status" and "message". Tests queue the replies of the next requests
// (error bodies, delays, dropped connections); with none queued a valid request is
// answered {"status":"OK","message":"Recebido"}.

#include "tests/support/fakehttp/FakeHttpServer.h"

#include <deque>
#include <mutex>
#include <string>

namespace talvo::test {

class FakeWebhook {
public:
    FakeWebhook(std::string user, std::string password);
    explicit FakeWebhook(std::string user, std::string password, const FakeTlsOptions& tls);

    // The reply of the next request that passes authentication, in queue order.
    void queue(FakeReply reply);

    std::string baseUrl() const { return server_.baseUrl(); }
    std::vector<FakeRequest> requests() const { return server_.requests(); }
    std::size_t requestCount() const { return server_.requestCount(); }

private:
    FakeReply answer(const FakeRequest& request);

    std::string authorization_;
    std::mutex mutex_;
    std::deque<FakeReply> queued_;
    FakeHttpServer server_;
};

} // namespace talvo::test
