#pragma once
// A scriptable SMTP server on 127.0.0.1 for tests of the mail client. It runs on its own
// thread, serves one connection at a time, speaks EHLO, STARTTLS, AUTH PLAIN and LOGIN,
// MAIL, RCPT, DATA, RSET, NOOP and QUIT, keeps every message it accepted and can
// misbehave on purpose: a silent greeting, connections dropped at once, login refused.

#include <atomic>
#include <cstdint>
#include <map>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

namespace talvo::test {

struct FakeSmtpOptions {
    std::map<std::string, std::string> users; // accepted logins; empty: AUTH is not offered
    std::string mechanisms = "PLAIN LOGIN";    // offered after AUTH
    bool requireAuth = false;   // MAIL before a login gets 530
    std::string certFile;       // PEM server certificate: STARTTLS offered (or implicit TLS)
    std::string keyFile;
    bool implicitTls = false;   // TLS from the first byte (smtps)
    bool requireTls = false;    // commands other than EHLO, STARTTLS, QUIT need TLS first
    int greetingDelayMs = 0;    // wait before the greeting (time-outs)
    int dropConnections = 0;    // the first n connections are closed without a byte
};

struct FakeMail {
    std::string from;                 // MAIL FROM address, without the brackets
    std::vector<std::string> recipients;
    std::string data;                 // the message as sent, dot-stuffing undone
    std::string user;                 // login used, empty without one
    bool tls = false;
};

class FakeSmtpServer {
public:
    explicit FakeSmtpServer(FakeSmtpOptions options = {});
    ~FakeSmtpServer();
    FakeSmtpServer(const FakeSmtpServer&) = delete;
    FakeSmtpServer& operator=(const FakeSmtpServer&) = delete;

    std::uint16_t port() const { return port_; }
    std::vector<FakeMail> mails() const;
    // Client lines as received (AUTH arguments included: tests look for leaks elsewhere).
    std::vector<std::string> commands() const;
    int connections() const { return connections_.load(); }

    void stop();

private:
    struct Session;
    void acceptLoop();
    void serve(int fd);

    FakeSmtpOptions options_;
    void* ctx_ = nullptr; // SSL_CTX
    int listenFd_ = -1;
    std::uint16_t port_ = 0;
    std::atomic<bool> stopping_{false};
    std::atomic<int> connections_{0};
    std::thread thread_;
    mutable std::mutex mutex_;
    std::vector<FakeMail> mails_;
    std::vector<std::string> commands_;
};

} // namespace talvo::test
