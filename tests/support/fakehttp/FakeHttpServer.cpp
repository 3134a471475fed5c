/*
 * Serves scripted HTTP or HTTPS replies to tests over real loopback sockets. One accept thread
 * hands each connection to a worker thread of its own, which reads a single request, records it,
 * picks a handler, writes the reply and closes. m_mutex guards the routes, fallback, request log
 * and worker list, while the stop flag and counters are atomics. Routes can be added while the
 * server runs, since they are looked up afresh for each request. Stopping joins the accept thread
 * before the workers, so no worker can be added while the others are being joined.
 */
#include "tests/support/fakehttp/FakeHttpServer.h"

#include <arpa/inet.h>
#include <netinet/in.h>
#include <openssl/err.h>
#include <openssl/ssl.h>
#include <openssl/x509.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

#include <algorithm>
#include <cctype>
#include <chrono>
#include <csignal>
#include <stdexcept>

namespace talvo::test {

namespace {

bool iequals(const std::string& a, const std::string& b)
{
    // The size check must come first: std::equal walks b for as many characters as a has. The
    // casts matter because std::tolower is undefined for negative char values.
    return a.size() == b.size()
           && std::equal(a.begin(), a.end(), b.begin(), [](char x, char y) {
                  return std::tolower(static_cast<unsigned char>(x)) == std::tolower(static_cast<unsigned char>(y));
              });
}

std::string trim(const std::string& s)
{
    // For "  a b " the bounds are 2 and 4, so substr(2, 3) gives "a b"; inner blanks stay. A
    // string of blanks only becomes empty.
    const auto b = s.find_first_not_of(" \t");
    if (b == std::string::npos)
        return {};
    const auto e = s.find_last_not_of(" \t");
    return s.substr(b, e - b + 1);
}

const char* reasonFor(int status)
{
    switch (status) {
    case 200: return "OK";
    case 201: return "Created";
    case 202: return "Accepted";
    case 204: return "No Content";
    case 301: return "Moved Permanently";
    case 302: return "Found";
    case 303: return "See Other";
    case 307: return "Temporary Redirect";
    case 400: return "Bad Request";
    case 401: return "Unauthorized";
    case 403: return "Forbidden";
    case 404: return "Not Found";
    case 405: return "Method Not Allowed";
    case 500: return "Internal Server Error";
    case 502: return "Bad Gateway";
    case 503: return "Service Unavailable";
    // Unlisted codes still get a phrase, so a status such as 418 goes out as "418 Status" unless
    // the reply sets its own reason.
    default: return "Status";
    }
}

// One accepted connection, plain or TLS.
struct Connection {
    int fd = -1;
    SSL* ssl = nullptr;

    // End of stream, errors and receive time-outs all come back as -1, so callers need only one
    // failure test and never see 0.
    long read(char* buf, size_t n)
    {
        if (ssl) {
            const int r = SSL_read(ssl, buf, static_cast<int>(n));
            return r > 0 ? r : -1;
        }
        const ssize_t r = ::recv(fd, buf, n, 0);
        return r > 0 ? static_cast<long>(r) : -1;
    }

    // Loops because a send may take only part of the data. On false, some of the bytes may already
    // have reached the client.
    bool writeAll(const char* data, size_t n)
    {
        while (n > 0) {
            long w;
            if (ssl) {
                const int r = SSL_write(ssl, data, static_cast<int>(n));
                w = r > 0 ? r : -1;
            } else {
                const ssize_t r = ::send(fd, data, n, MSG_NOSIGNAL);
                w = r > 0 ? static_cast<long>(r) : -1;
            }
            if (w < 0)
                return false;
            data += w;
            n -= static_cast<size_t>(w);
        }
        return true;
    }

    // The TLS closing alert has to go out while the socket is still open, so the descriptor is
    // closed last. SSL_set_fd leaves ownership of the descriptor here, so SSL_free does not close
    // it.
    ~Connection()
    {
        if (ssl) {
            SSL_shutdown(ssl);
            SSL_free(ssl);
        }
        if (fd >= 0)
            ::close(fd);
    }
};

// Reads until the buffer holds `marker`; false on end of stream or oversize.
bool readUntil(Connection& c, std::string& buffer, const std::string& marker, size_t limit)
{
    char chunk[16384];
    while (buffer.find(marker) == std::string::npos) {
        // The limit is checked before each read, so the buffer can overshoot it by up to one
        // chunk. Bytes received after the marker stay in the buffer for the next parsing step.
        if (buffer.size() > limit)
            return false;
        const long r = c.read(chunk, sizeof chunk);
        if (r <= 0)
            return false;
        buffer.append(chunk, static_cast<size_t>(r));
    }
    return true;
}

bool readBytes(Connection& c, std::string& buffer, size_t wanted)
{
    char chunk[65536];
    while (buffer.size() < wanted) {
        // Asks only for what is missing: with 40 bytes buffered and 100 wanted, at most 60 are
        // read. A buffer that is already long enough causes no read, which would otherwise block
        // until the receive time-out.
        const long r = c.read(chunk, std::min(sizeof chunk, wanted - buffer.size()));
        if (r <= 0)
            return false;
        buffer.append(chunk, static_cast<size_t>(r));
    }
    return true;
}

} // namespace

// Defined ahead of the constructors and destructor because the unique_ptr member needs the
// complete type there to delete it. It also frees the context when the TLS constructor throws
// halfway.
struct FakeHttpServer::TlsContext {
    SSL_CTX* ctx = nullptr;
    ~TlsContext()
    {
        if (ctx)
            SSL_CTX_free(ctx);
    }
};

std::string FakeRequest::header(const std::string& name) const
{
    for (const auto& [n, v] : headers)
        if (iequals(n, name))
            return v;
    return {};
}

bool FakeRequest::hasHeader(const std::string& name) const { return headerCount(name) > 0; }

int FakeRequest::headerCount(const std::string& name) const
{
    return static_cast<int>(
        std::count_if(headers.begin(), headers.end(), [&](const auto& h) { return iequals(h.first, name); }));
}

FakeReply FakeReply::text(int status, std::string body, std::string contentType)
{
    FakeReply r;
    r.status = status;
    r.body = std::move(body);
    r.headers.emplace_back("Content-Type", std::move(contentType));
    return r;
}

FakeReply FakeReply::json(int status, std::string body)
{
    return text(status, std::move(body), "application/json; charset=utf-8");
}

FakeReply FakeReply::html(int status, std::string body)
{
    return text(status, std::move(body), "text/html; charset=utf-8");
}

FakeHttpServer::FakeHttpServer() { start(); }

// The context must be complete before start(), because workers decide between plain and TLS by
// looking at m_tls and use its context at once.
FakeHttpServer::FakeHttpServer(const FakeTlsOptions& tls) : m_tls(std::make_unique<TlsContext>())
{
    m_tls->ctx = SSL_CTX_new(TLS_server_method());
    if (!m_tls->ctx || SSL_CTX_use_certificate_chain_file(m_tls->ctx, tls.certFile.c_str()) != 1
        || SSL_CTX_use_PrivateKey_file(m_tls->ctx, tls.keyFile.c_str(), SSL_FILETYPE_PEM) != 1)
        throw std::runtime_error("fake server: cannot load certificate " + tls.certFile);
    if (tls.requireClientCert) {
        if (SSL_CTX_load_verify_locations(m_tls->ctx, tls.clientCaFile.c_str(), nullptr) != 1)
            throw std::runtime_error("fake server: cannot load client CA " + tls.clientCaFile);
        // Both flags are needed: SSL_VERIFY_PEER alone requests a certificate but lets a client
        // without one through. With the second flag such a handshake fails and is counted in
        // m_tlsFailures.
        SSL_CTX_set_verify(m_tls->ctx, SSL_VERIFY_PEER | SSL_VERIFY_FAIL_IF_NO_PEER_CERT, nullptr);
    }
    start();
}

FakeHttpServer::~FakeHttpServer() { stop(); }

void FakeHttpServer::start()
{
    // Applies to the whole process. Plain sends already pass MSG_NOSIGNAL, but OpenSSL writes to
    // the socket itself without that flag.
    std::signal(SIGPIPE, SIG_IGN); // a client hanging up mid-reply must not kill the test
    m_listenFd = ::socket(AF_INET, SOCK_STREAM, 0);
    int yes = 1;
    ::setsockopt(m_listenFd, SOL_SOCKET, SO_REUSEADDR, &yes, sizeof yes);
    sockaddr_in addr{};
    addr.sin_family = AF_INET;
    addr.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    // Port 0 lets the kernel choose a free port, which getsockname reads back below. Servers in
    // parallel tests therefore do not collide.
    addr.sin_port = 0;
    if (::bind(m_listenFd, reinterpret_cast<sockaddr*>(&addr), sizeof addr) != 0 || ::listen(m_listenFd, 64) != 0)
        throw std::runtime_error("fake server: cannot listen on 127.0.0.1");
    socklen_t len = sizeof addr;
    ::getsockname(m_listenFd, reinterpret_cast<sockaddr*>(&addr), &len);
    // Set before the accept thread starts and not changed afterwards, so port() and baseUrl() read
    // it without a lock.
    m_port = ntohs(addr.sin_port);
    m_acceptThread = std::thread([this] { acceptLoop(); });
}

// Must not be called from a handler: handlers run on worker threads, and this joins those threads.
void FakeHttpServer::stop()
{
    // The exchange lets only the first call do the work, so the destructor does nothing more after
    // an explicit stop().
    if (m_stopping.exchange(true))
        return;
    m_wake.notify_all();
    if (m_acceptThread.joinable())
        m_acceptThread.join();
    std::vector<std::thread> workers;
    {
        std::lock_guard lock(m_mutex);
        // The threads are moved out so that the joins happen without the lock. A worker still
        // needs m_mutex to record its request and find a handler, and would deadlock against a
        // join that held it.
        workers.swap(m_workers);
    }
    for (auto& t : workers)
        t.join();
    if (m_listenFd >= 0)
        ::close(m_listenFd);
    // The listening socket is closed only after the accept thread has ended, since that thread
    // polls this descriptor.
    m_listenFd = -1;
}

void FakeHttpServer::acceptLoop()
{
    while (!m_stopping) {
        pollfd p{m_listenFd, POLLIN, 0};
        // The 50 ms time-out bounds how long the loop takes to notice m_stopping when no client
        // connects.
        if (::poll(&p, 1, 50) <= 0)
            continue;
        const int fd = ::accept(m_listenFd, nullptr, nullptr);
        if (fd < 0)
            continue;
        std::lock_guard lock(m_mutex);
        m_workers.emplace_back([this, fd] { serve(fd); });
    }
}

bool FakeHttpServer::sleepFor(int ms)
{
    std::unique_lock lock(m_mutex);
    // wait_for returns the predicate's value, so the negation gives true after a full wait and
    // false on a stop. The lock is released while waiting, so other requests go on being served.
    return !m_wake.wait_for(lock, std::chrono::milliseconds(ms), [this] { return m_stopping.load(); });
}

void FakeHttpServer::on(const std::string& method, const std::string& path, FakeReply reply)
{
    // The reply is captured by value, so each match returns a fresh copy of the same reply.
    on(method, path, FakeHandler([reply](const FakeRequest&) { return reply; }));
}

void FakeHttpServer::on(const std::string& method, const std::string& path, FakeHandler handler)
{
    std::lock_guard lock(m_mutex);
    m_routes.push_back({method, path, std::move(handler)});
}

void FakeHttpServer::setFallback(FakeHandler handler)
{
    std::lock_guard lock(m_mutex);
    m_fallback = std::move(handler);
}

std::string FakeHttpServer::baseUrl() const
{
    return std::string(m_tls ? "https" : "http") + "://127.0.0.1:" + std::to_string(m_port);
}

std::vector<FakeRequest> FakeHttpServer::requests() const
{
    std::lock_guard lock(m_mutex);
    return m_requests;
}

FakeRequest FakeHttpServer::lastRequest() const
{
    std::lock_guard lock(m_mutex);
    // Returns a copy, because a reference into m_requests could be invalidated by a worker
    // appending once the lock is gone.
    return m_requests.empty() ? FakeRequest{} : m_requests.back();
}

std::size_t FakeHttpServer::requestCount() const
{
    std::lock_guard lock(m_mutex);
    return m_requests.size();
}

void FakeHttpServer::clearRequests()
{
    std::lock_guard lock(m_mutex);
    m_requests.clear();
}

FakeReply FakeHttpServer::dispatch(const FakeRequest& request)
{
    // The handler is copied out and called after the lock is released. It may therefore call on(),
    // requests() or other locking members, and a slow handler does not hold up other workers.
    FakeHandler handler;
    {
        std::lock_guard lock(m_mutex);
        // An exact path beats a prefix, a longer prefix a shorter one; ties go to the later route.
        long best = -1;
        for (const Route& route : m_routes) {
            if (route.method != "*" && !iequals(route.method, request.method))
                continue;
            long score = -1;
            if (!route.path.empty() && route.path.back() == '*') {
                const std::string prefix = route.path.substr(0, route.path.size() - 1);
                if (request.path.rfind(prefix, 0) == 0)
                    score = static_cast<long>(prefix.size());
            } else if (route.path == request.path) {
                score = 1L << 30;
            }
            if (score >= 0 && score >= best) {
                best = score;
                handler = route.handler;
            }
        }
        if (!handler)
            handler = m_fallback;
    }
    if (handler)
        return handler(request);
    return FakeReply::text(404, "not found");
}

// Each early return closes the socket through the destructor of conn. A request that breaks off
// before its body is complete is neither recorded nor answered.
void FakeHttpServer::serve(int fd)
{
    Connection conn;
    conn.fd = fd;
    timeval tv{5, 0}; // a silent client must not hold the server's stop forever
    ::setsockopt(fd, SOL_SOCKET, SO_RCVTIMEO, &tv, sizeof tv);

    if (m_tls) {
        conn.ssl = SSL_new(m_tls->ctx);
        SSL_set_fd(conn.ssl, fd);
        if (SSL_accept(conn.ssl) != 1) {
            ++m_tlsFailures;
            ERR_clear_error();
            // Read what the client already sent before closing: closing over unread data
            // would reset the connection and the client could miss the alert.
            ::shutdown(fd, SHUT_WR);
            timeval shortWait{1, 0};
            ::setsockopt(fd, SOL_SOCKET, SO_RCVTIMEO, &shortWait, sizeof shortWait);
            char sink[4096];
            while (!m_stopping && ::recv(fd, sink, sizeof sink, 0) > 0) {
            }
            SSL_free(conn.ssl);
            // Cleared so that the destructor of conn neither frees the object again nor calls
            // SSL_shutdown after a failed handshake. The descriptor is still closed there.
            conn.ssl = nullptr;
            return;
        }
    }

    FakeRequest request;
    request.tls = m_tls != nullptr;
    if (conn.ssl) {
        // The get1 call returns a reference owned by the caller, hence X509_free. Without a client
        // certificate it returns null and the subject stays empty.
        if (X509* peer = SSL_get1_peer_certificate(conn.ssl)) {
            char line[512];
            X509_NAME_oneline(X509_get_subject_name(peer), line, sizeof line);
            request.clientCertSubject = line;
            X509_free(peer);
        }
    }

    std::string buffer;
    if (!readUntil(conn, buffer, "\r\n\r\n", 1 << 20))
        return;
    const size_t headEnd = buffer.find("\r\n\r\n");
    const std::string head = buffer.substr(0, headEnd);
    // Whatever follows the blank line is the start of the body and must stay in the buffer, as it
    // will not arrive again.
    buffer.erase(0, headEnd + 4);

    size_t lineEnd = head.find("\r\n");
    const std::string requestLine = head.substr(0, lineEnd);
    {
        // Splits at the first and last space: "GET /a?x=1 HTTP/1.1" has them at 3 and 10, so the
        // target is the 6 characters between. A target containing spaces stays in one piece.
        const size_t a = requestLine.find(' ');
        const size_t b = requestLine.rfind(' ');
        request.method = requestLine.substr(0, a);
        request.target = requestLine.substr(a + 1, b - a - 1);
        request.version = requestLine.substr(b + 1);
    }
    // The head was cut before its final line break, so the last header finds no further one and
    // ends the loop. Lines without a colon are skipped.
    while (lineEnd != std::string::npos) {
        const size_t start = lineEnd + 2;
        lineEnd = head.find("\r\n", start);
        const std::string line = head.substr(start, lineEnd == std::string::npos ? std::string::npos : lineEnd - start);
        const size_t colon = line.find(':');
        if (colon != std::string::npos)
            request.headers.emplace_back(line.substr(0, colon), trim(line.substr(colon + 1)));
    }
    std::string pathPart = request.target;
    if (pathPart.rfind("http://", 0) == 0 || pathPart.rfind("https://", 0) == 0) {
        const size_t slash = pathPart.find('/', pathPart.find("://") + 3);
        pathPart = slash == std::string::npos ? "/" : pathPart.substr(slash);
    }
    const size_t q = pathPart.find('?');
    request.path = pathPart.substr(0, q);
    request.query = q == std::string::npos ? std::string() : pathPart.substr(q + 1);

    // Must precede the body read: a client that sent this header may hold the body back until the
    // interim reply arrives. These 25 bytes are not added to m_bytesSent.
    if (iequals(request.header("Expect"), "100-continue"))
        conn.writeAll("HTTP/1.1 100 Continue\r\n\r\n", 25);

    if (iequals(request.header("Transfer-Encoding"), "chunked")) {
        std::string body;
        for (;;) {
            if (!readUntil(conn, buffer, "\r\n", 1 << 20))
                return;
            const size_t eol = buffer.find("\r\n");
            // Chunk sizes are hexadecimal: "1a" means 26 bytes of data, and 28 are read to take in
            // the line break after them. The closing chunk of size 0 also passes through here, so
            // its final line break is consumed before the loop ends.
            const size_t size = std::stoul(buffer.substr(0, eol), nullptr, 16);
            buffer.erase(0, eol + 2);
            if (!readBytes(conn, buffer, size + 2))
                return;
            body.append(buffer, 0, size);
            buffer.erase(0, size + 2);
            if (size == 0)
                break;
        }
        request.body = std::move(body);
    } else {
        const std::string length = request.header("Content-Length");
        const size_t wanted = length.empty() ? 0 : std::stoul(length);
        if (!readBytes(conn, buffer, wanted))
            return;
        request.body = buffer.substr(0, wanted);
    }

    {
        std::lock_guard lock(m_mutex);
        // Recorded before the handler runs and before any reply, so a handler sees its own request
        // in the log, and so does a test that has received the answer.
        m_requests.push_back(request);
    }

    const FakeReply reply = dispatch(request);
    // The checks run in a fixed order: delay, drop, raw, then a built reply. A reply with both a
    // delay and dropConnection waits first and then closes.
    if (reply.delayMs > 0 && !sleepFor(reply.delayMs))
        return;
    if (reply.dropConnection)
        return;
    if (!reply.raw.empty()) {
        if (conn.writeAll(reply.raw.data(), reply.raw.size()))
            m_bytesSent += reply.raw.size();
        return;
    }

    std::string out = "HTTP/1.1 " + std::to_string(reply.status) + " "
                      + (reply.reason.empty() ? reasonFor(reply.status) : reply.reason) + "\r\n";
    bool hasLength = false;
    for (const auto& [n, v] : reply.headers) {
        out += n + ": " + v + "\r\n";
        hasLength = hasLength || iequals(n, "Content-Length");
    }
    // A Content-Length among the reply's own headers wins over contentLength. With a 5-byte body
    // and contentLength 100, the client is promised 95 bytes that never come before the connection
    // closes.
    if (!hasLength && !reply.omitContentLength) {
        const std::uint64_t length = reply.contentLength.value_or(reply.body.size() + reply.fillerBytes);
        out += "Content-Length: " + std::to_string(length) + "\r\n";
    }
    out += "Connection: close\r\n\r\n";
    if (reply.delayBodyMs > 0) {
        if (!conn.writeAll(out.data(), out.size()))
            return;
        m_bytesSent += out.size();
        // Emptied once the head is sent, so that the write below carries only the body. Without a
        // body delay, head and body leave in one write.
        out.clear();
        if (!sleepFor(reply.delayBodyMs))
            return;
    }
    out += reply.body;
    if (!conn.writeAll(out.data(), out.size()))
        return;
    m_bytesSent += out.size();

    const std::string filler(64 * 1024, 'x');
    // Sent from one reused 64 KiB block, so a huge reply needs no matching memory: 100000 bytes go
    // out as 65536 and then 34464. Checking m_stopping on each round lets stop() cut the transfer
    // short.
    std::uint64_t left = reply.fillerBytes;
    while (left > 0 && !m_stopping) {
        const size_t n = static_cast<size_t>(std::min<std::uint64_t>(left, filler.size()));
        if (!conn.writeAll(filler.data(), n))
            return; // the client gave up
        m_bytesSent += n;
        left -= n;
    }
}

// The socket is bound but never put into listening state. Nothing reserves the port after the
// close, so it should be used promptly.
std::uint16_t unusedLoopbackPort()
{
    const int fd = ::socket(AF_INET, SOCK_STREAM, 0);
    sockaddr_in addr{};
    addr.sin_family = AF_INET;
    addr.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    ::bind(fd, reinterpret_cast<sockaddr*>(&addr), sizeof addr);
    socklen_t len = sizeof addr;
    ::getsockname(fd, reinterpret_cast<sockaddr*>(&addr), &len);
    ::close(fd);
    return ntohs(addr.sin_port);
}

} // namespace talvo::test
