/*
 * Accepts loopback TCP connections on one background thread and holds an SMTP dialogue with one
 * client at a time. The constructor loads the certificate, binds and starts acceptLoop, which
 * hands the connections it does not drop to serve. There a Session turns bytes, plain or TLS, into
 * lines, and serve answers them until QUIT, a failed read or stop. The waits for a client or for
 * its bytes poll in 50 ms slices, so the stop flag is noticed without a wake-up. mails_ and
 * commands_ are filled by that thread and read by the test's, so both sides take mutex_.
 */
#include "tests/support/fakesmtp/FakeSmtpServer.h"

#include <openssl/err.h>
#include <openssl/evp.h>
#include <openssl/ssl.h>

#include <algorithm>
#include <arpa/inet.h>
#include <cctype>
#include <csignal>
#include <netinet/in.h>
#include <poll.h>
#include <stdexcept>
#include <sys/socket.h>
#include <unistd.h>

namespace talvo::test {

namespace {

std::string upper(std::string s)
{
    // toupper is undefined for negative values, hence the unsigned char parameter.
    std::transform(s.begin(), s.end(), s.begin(), [](unsigned char c) { return char(std::toupper(c)); });
    return s;
}

std::string base64Decode(const std::string& in)
{
    // Decoding yields three bytes for every four read, so the input's size is room enough.
    std::string out(in.size(), '\0');
    const int n = EVP_DecodeBlock(reinterpret_cast<unsigned char*>(out.data()),
                                  reinterpret_cast<const unsigned char*>(in.data()), int(in.size()));
    // A length that is no multiple of four, or a foreign character, gives an empty string, which
    // callers cannot tell from empty input.
    if (n < 0)
        return {};
    out.resize(size_t(n));
    // EVP_DecodeBlock keeps the zero bytes that stand for padding.
    const auto pad = std::count(in.end() - std::min<std::ptrdiff_t>(2, std::ptrdiff_t(in.size())), in.end(), '=');
    // "YWI=" decodes to three bytes with one '=' at the end, so two remain: "ab".
    out.resize(out.size() - size_t(pad));
    return out;
}

std::string addressOf(const std::string& argument)
{
    const auto open = argument.find('<');
    const auto close = argument.find('>', open == std::string::npos ? 0 : open);
    if (open == std::string::npos || close == std::string::npos)
        return argument;
    return argument.substr(open + 1, close - open - 1);
}

} // namespace

// Owns the socket and the TLS state of one connection and releases both on every way out of serve.
// stopping is borrowed from the server and must be set before the first read.
struct FakeSmtpServer::Session {
    int fd = -1;
    SSL* ssl = nullptr;
    std::string buffer;
    std::atomic<bool>* stopping = nullptr;

    ~Session()
    {
        // The TLS goodbye travels over the socket, so it comes before the close.
        if (ssl) {
            SSL_shutdown(ssl);
            SSL_free(ssl);
        }
        if (fd >= 0)
            ::close(fd);
    }

    // Appends one chunk to buffer. False means stop was asked, the peer closed or the read failed,
    // and the caller gives up the connection.
    bool fill()
    {
        char chunk[4096];
        for (;;) {
            if (*stopping)
                return false;
            // Bytes OpenSSL has already decrypted no longer make the socket readable; polling for
            // them could wait for ever.
            if (!ssl || SSL_pending(ssl) == 0) {
                pollfd p{fd, POLLIN, 0};
                const int r = ::poll(&p, 1, 50);
                if (r == 0)
                    continue;
                if (r < 0)
                    return false;
            }
            const int n = ssl ? SSL_read(ssl, chunk, sizeof chunk) : int(::recv(fd, chunk, sizeof chunk, 0));
            if (n <= 0)
                return false;
            buffer.append(chunk, size_t(n));
            return true;
        }
    }

    // Takes one line off buffer, without its CRLF, and reads more only when no full line is there.
    // What follows stays for the next call, so a client may send several commands at once.
    bool readLine(std::string& line)
    {
        for (;;) {
            const auto at = buffer.find("\r\n");
            if (at != std::string::npos) {
                line = buffer.substr(0, at);
                buffer.erase(0, at + 2);
                return true;
            }
            if (!fill())
                return false;
        }
    }

    void send(const std::string& text)
    {
        const std::string line = text + "\r\n";
        if (ssl)
            SSL_write(ssl, line.data(), int(line.size()));
        else
            ::send(fd, line.data(), line.size(), MSG_NOSIGNAL);
    }

    bool startTls(SSL_CTX* ctx)
    {
        ssl = SSL_new(ctx);
        SSL_set_fd(ssl, fd);
        if (SSL_accept(ssl) != 1) {
            // The error queue belongs to the thread, which goes on to serve other connections.
            ERR_clear_error();
            return false;
        }
        // Plain text sent behind STARTTLS must not be read as commands that came under TLS.
        buffer.clear();
        return true;
    }
};

FakeSmtpServer::FakeSmtpServer(FakeSmtpOptions options) : options_(std::move(options))
{
    // Without a certificate ctx_ stays null: STARTTLS is not offered, and implicitTls closes each
    // connection before the greeting.
    if (!options_.certFile.empty()) {
        SSL_CTX* ctx = SSL_CTX_new(TLS_server_method());
        if (!ctx || SSL_CTX_use_certificate_chain_file(ctx, options_.certFile.c_str()) != 1
            || SSL_CTX_use_PrivateKey_file(ctx, options_.keyFile.c_str(), SSL_FILETYPE_PEM) != 1)
            throw std::runtime_error("fake SMTP: cannot load certificate " + options_.certFile);
        ctx_ = ctx;
    }
    // SSL_write has no MSG_NOSIGNAL, so a client that hangs up would otherwise end the test
    // process. The setting holds for the whole process.
    std::signal(SIGPIPE, SIG_IGN);
    listenFd_ = ::socket(AF_INET, SOCK_STREAM, 0);
    int yes = 1;
    ::setsockopt(listenFd_, SOL_SOCKET, SO_REUSEADDR, &yes, sizeof yes);
    // The port stays 0, so the system picks a free one; getsockname below tells which.
    sockaddr_in addr{};
    addr.sin_family = AF_INET;
    addr.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    if (::bind(listenFd_, reinterpret_cast<sockaddr*>(&addr), sizeof addr) != 0 || ::listen(listenFd_, 16) != 0)
        throw std::runtime_error("fake SMTP: cannot listen on 127.0.0.1");
    socklen_t len = sizeof addr;
    ::getsockname(listenFd_, reinterpret_cast<sockaddr*>(&addr), &len);
    port_ = ntohs(addr.sin_port);
    // Started last, because the thread reads listenFd_, ctx_ and options_ at once.
    thread_ = std::thread([this] { acceptLoop(); });
}

FakeSmtpServer::~FakeSmtpServer()
{
    // The thread uses ctx_ in serve, so it must have ended before the context is freed.
    stop();
    if (ctx_)
        SSL_CTX_free(static_cast<SSL_CTX*>(ctx_));
}

void FakeSmtpServer::stop()
{
    // Only the first call does the work; the destructor may follow an explicit stop.
    if (stopping_.exchange(true))
        return;
    // acceptLoop polls listenFd_ until it ends, so the join comes before the close.
    if (thread_.joinable())
        thread_.join();
    if (listenFd_ >= 0)
        ::close(listenFd_);
    listenFd_ = -1;
}

std::vector<FakeMail> FakeSmtpServer::mails() const
{
    std::lock_guard lock(mutex_);
    return mails_;
}

std::vector<std::string> FakeSmtpServer::commands() const
{
    std::lock_guard lock(mutex_);
    return commands_;
}

void FakeSmtpServer::acceptLoop()
{
    while (!stopping_) {
        pollfd p{listenFd_, POLLIN, 0};
        if (::poll(&p, 1, 50) <= 0)
            continue;
        const int fd = ::accept(listenFd_, nullptr, nullptr);
        if (fd < 0)
            continue;
        // Dropped connections count too: with dropConnections at 2, the first and second are
        // closed and the third is served.
        const int n = ++connections_;
        if (n <= options_.dropConnections) {
            ::close(fd);
            continue;
        }
        serve(fd);
    }
}

void FakeSmtpServer::serve(int fd)
{
    Session s;
    s.fd = fd;
    s.stopping = &stopping_;
    SSL_CTX* ctx = static_cast<SSL_CTX*>(ctx_);
    if (options_.implicitTls && (!ctx || !s.startTls(ctx)))
        return;
    // Sleeps in 20 ms steps to keep seeing the stop flag; a delay of 50 takes three steps, about
    // 60 ms.
    for (int waited = 0; waited < options_.greetingDelayMs; waited += 20) {
        if (stopping_)
            return;
        std::this_thread::sleep_for(std::chrono::milliseconds(20));
    }
    s.send("220 127.0.0.1 ESMTP fake ready");

    FakeMail mail;
    std::string user;
    std::string line;
    // Locks for one line only, so a test can call commands() while the dialogue goes on.
    auto record = [&](const std::string& l) {
        std::lock_guard lock(mutex_);
        commands_.push_back(l);
    };
    auto login = [&](const std::string& name, const std::string& password) {
        const auto found = options_.users.find(name);
        if (found != options_.users.end() && found->second == password) {
            user = name;
            s.send("235 2.7.0 Authentication successful");
        } else {
            s.send("535 5.7.8 Authentication credentials invalid");
        }
    };
    while (s.readLine(line)) {
        record(line);
        const std::string verb = upper(line.substr(0, line.find(' ')));
        const std::string argument = line.find(' ') == std::string::npos ? std::string() : line.substr(line.find(' ') + 1);
        const bool secure = s.ssl != nullptr;
        if (verb == "EHLO" || verb == "HELO") {
            if (verb == "HELO") {
                s.send("250 127.0.0.1");
                continue;
            }
            std::vector<std::string> lines{"127.0.0.1 greets you", "8BITMIME", "SIZE 10485760"};
            // The offer follows the connection's state: STARTTLS disappears once TLS is on, and
            // with requireTls AUTH appears only then.
            if (ctx && !secure)
                lines.push_back("STARTTLS");
            if (!options_.users.empty() && (secure || !options_.requireTls))
                lines.push_back("AUTH " + options_.mechanisms);
            // A hyphen after the code announces another line; the last one has a space.
            for (size_t i = 0; i < lines.size(); ++i)
                s.send((i + 1 < lines.size() ? "250-" : "250 ") + lines[i]);
        } else if (verb == "STARTTLS") {
            if (!ctx || secure) {
                s.send("502 5.5.1 STARTTLS not available");
                continue;
            }
            // Must leave in plain text, as the client waits for it before its handshake.
            s.send("220 2.0.0 Ready to start TLS");
            if (!s.startTls(ctx))
                return;
            // A login made before TLS does not count after it.
            user.clear();
        } else if (verb == "QUIT") {
            s.send("221 2.0.0 Bye");
            return;
        } else if (verb == "NOOP") {
            s.send("250 2.0.0 OK");
        } else if (verb == "RSET") {
            mail = FakeMail();
            s.send("250 2.0.0 OK");
        } else if (options_.requireTls && !secure) {
            // The verbs handled above work without TLS; those below, unknown ones included, get
            // this reply.
            s.send("530 5.7.0 Must issue a STARTTLS command first");
        } else if (verb == "AUTH") {
            const std::string mechanism = upper(argument.substr(0, argument.find(' ')));
            std::string initial = argument.find(' ') == std::string::npos ? std::string() : argument.substr(argument.find(' ') + 1);
            if (mechanism == "PLAIN") {
                // The credentials may come with the command or after an empty challenge.
                if (initial.empty()) {
                    s.send("334 ");
                    if (!s.readLine(initial))
                        return;
                    record(initial);
                }
                const std::string decoded = base64Decode(initial); // authzid \0 authcid \0 password
                // For "\0ana\0pw" first is 0 and second is 4, which gives "ana" and "pw". Text
                // that does not decode is empty and ends in the 501.
                const auto first = decoded.find('\0');
                const auto second = first == std::string::npos ? first : decoded.find('\0', first + 1);
                if (second == std::string::npos)
                    s.send("501 5.5.2 Malformed AUTH PLAIN");
                else
                    login(decoded.substr(first + 1, second - first - 1), decoded.substr(second + 1));
            } else if (mechanism == "LOGIN") {
                std::string name = initial, password;
                // The name may come with the command; the password is asked for in a step of its
                // own.
                if (name.empty()) {
                    s.send("334 VXNlcm5hbWU6");
                    if (!s.readLine(name))
                        return;
                    record(name);
                }
                s.send("334 UGFzc3dvcmQ6");
                if (!s.readLine(password))
                    return;
                record(password);
                login(base64Decode(name), base64Decode(password));
            } else {
                s.send("504 5.5.4 Unrecognized authentication type");
            }
        } else if (verb == "MAIL") {
            if (options_.requireAuth && user.empty()) {
                s.send("530 5.7.0 Authentication required");
                continue;
            }
            // A new MAIL discards the sender and recipients of an unfinished message.
            mail = FakeMail();
            mail.from = addressOf(argument);
            s.send("250 2.1.0 OK");
        } else if (verb == "RCPT") {
            mail.recipients.push_back(addressOf(argument));
            s.send("250 2.1.5 OK");
        } else if (verb == "DATA") {
            if (mail.recipients.empty()) {
                s.send("554 5.5.1 No valid recipients");
                continue;
            }
            s.send("354 End data with <CR><LF>.<CR><LF>");
            std::string data;
            for (;;) {
                // A connection lost before the final dot leaves no message behind.
                if (!s.readLine(line))
                    return;
                if (line == ".")
                    break;
                // A client doubles a leading dot so that it cannot look like the end: "..x" is
                // stored as ".x".
                data += (line.size() > 1 && line[0] == '.' ? line.substr(1) : line) + "\r\n";
            }
            mail.data = data;
            mail.user = user;
            mail.tls = secure;
            {
                // Stored before the 250 goes out, so a client that has the reply finds its message
                // in mails().
                std::lock_guard lock(mutex_);
                mails_.push_back(mail);
            }
            mail = FakeMail();
            s.send("250 2.0.0 OK queued");
        } else {
            s.send("500 5.5.2 Unrecognized command");
        }
    }
}

} // namespace talvo::test
