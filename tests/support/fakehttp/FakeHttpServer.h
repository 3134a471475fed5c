#pragma once
// A scriptable HTTP(S) server on 127.0.0.1 for tests of outside-service clients.
// It runs on its own threads, listens on an ephemeral port, answers each request from
// the routes a test set up (or with a 404), records every request it received, and can
// misbehave on purpose: delays, dropped connections, truncated, malformed or huge bodies.

#include <atomic>
#include <condition_variable>
#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <mutex>
#include <optional>
#include <string>
#include <thread>
#include <utility>
#include <vector>

namespace talvo::test {

using FakeHeaders = std::vector<std::pair<std::string, std::string>>;

struct FakeRequest {
    std::string method;
    std::string target;   // as on the request line ("/a/b?x=1", or an absolute URI through a proxy)
    std::string path;     // target without query; for an absolute URI, its path
    std::string query;    // after "?", raw
    std::string version;  // "HTTP/1.1"
    FakeHeaders headers;  // in arrival order, names as sent
    std::string body;     // de-chunked when sent chunked
    bool tls = false;
    std::string clientCertSubject; // TLS with a client certificate: its subject line

    // First header of that name (case-insensitive); empty when absent.
    std::string header(const std::string& name) const;
    bool hasHeader(const std::string& name) const;
    int headerCount(const std::string& name) const;
};

struct FakeReply {
    int status = 200;
    std::string reason;              // empty: the usual phrase for the status
    FakeHeaders headers;
    std::string body;
    int delayMs = 0;                 // wait before answering anything (time-out tests)
    int delayBodyMs = 0;             // send the head, then wait before the body
    std::optional<std::uint64_t> contentLength; // declared length when it must lie (truncated bodies)
    bool omitContentLength = false;  // body delimited by closing the connection
    std::uint64_t fillerBytes = 0;   // appended after body, generated while sending (huge replies)
    bool dropConnection = false;     // close without a single byte
    std::string raw;                 // sent verbatim instead of a built reply (malformed replies)

    static FakeReply text(int status, std::string body,
                          std::string contentType = "text/plain; charset=utf-8");
    static FakeReply json(int status, std::string body);
    static FakeReply html(int status, std::string body);
};

using FakeHandler = std::function<FakeReply(const FakeRequest&)>;

struct FakeTlsOptions {
    std::string certFile;        // PEM server certificate (chain)
    std::string keyFile;         // PEM key
    std::string clientCaFile;    // CA that client certificates must chain to
    bool requireClientCert = false;
};

class FakeHttpServer {
public:
    FakeHttpServer();                              // plain HTTP
    explicit FakeHttpServer(const FakeTlsOptions& tls); // HTTPS
    ~FakeHttpServer();
    FakeHttpServer(const FakeHttpServer&) = delete;
    FakeHttpServer& operator=(const FakeHttpServer&) = delete;

    // Routes by method and path (query ignored); a path ending in "*" matches by prefix;
    // method "*" matches any. An exact path wins over a prefix, a longer prefix over a
    // shorter one; for the same path the later route wins.
    void on(const std::string& method, const std::string& path, FakeReply reply);
    void on(const std::string& method, const std::string& path, FakeHandler handler);
    void setFallback(FakeHandler handler);

    std::uint16_t port() const { return m_port; }
    std::string baseUrl() const; // "http://127.0.0.1:<port>" or "https://..."
    std::string url(const std::string& path) const { return baseUrl() + path; }

    std::vector<FakeRequest> requests() const;
    FakeRequest lastRequest() const; // empty request when none
    std::size_t requestCount() const;
    void clearRequests();

    std::uint64_t bytesSent() const { return m_bytesSent.load(); }
    int tlsHandshakeFailures() const { return m_tlsFailures.load(); }

    void stop();

private:
    struct Route {
        std::string method;
        std::string path;
        FakeHandler handler;
    };
    struct TlsContext;

    void start();
    void acceptLoop();
    void serve(int fd);
    FakeReply dispatch(const FakeRequest& request);
    bool sleepFor(int ms); // false when stopped meanwhile

    std::unique_ptr<TlsContext> m_tls;
    int m_listenFd = -1;
    std::uint16_t m_port = 0;
    std::atomic<bool> m_stopping{false};
    std::atomic<std::uint64_t> m_bytesSent{0};
    std::atomic<int> m_tlsFailures{0};
    std::thread m_acceptThread;
    std::vector<std::thread> m_workers;
    mutable std::mutex m_mutex;
    std::condition_variable m_wake;
    std::vector<Route> m_routes;
    FakeHandler m_fallback;
    std::vector<FakeRequest> m_requests;
};

// A loopback port with nobody listening (bound, then released), for refused connections.
std::uint16_t unusedLoopbackPort();

} // namespace talvo::test
