#pragma once
// A loopback card-checkout service: a token resource that takes HTTP Basic with the
// client's user and password and an empty JSON object, and answers a new bearer token
// each time; every other request must carry the latest token. Tests set the replies of
// the link, payment, capture and void paths with on(); unknown paths answer 404 with an
// empty body, as the service does.

#include "tests/support/fakehttp/FakeHttpServer.h"

#include <atomic>
#include <string>

namespace talvo::test {

class FakeCheckout {
public:
    // The tokens it hands out are `tokenPrefix` and their number.
    FakeCheckout(std::string user, std::string password, std::string tokenPath = "/token",
                 std::string tokenPrefix = "tok-");

    void on(const std::string& method, const std::string& path, FakeReply reply);
    void on(const std::string& method, const std::string& path, FakeHandler handler);

    std::string baseUrl() const { return server_.baseUrl(); }
    std::vector<FakeRequest> requests() const { return server_.requests(); }
    int tokenRequests() const { return tokens_.load(); }
    std::string currentToken() const;
    // A token the service accepts from now on (as if issued earlier).
    void acceptToken(const std::string& token);

private:
    std::string basic_;
    std::string tokenPath_;
    std::string tokenPrefix_;
    mutable std::mutex mutex_;
    std::string token_;
    std::atomic<int> tokens_{0};
    FakeHttpServer server_;
};

} // namespace talvo::test
