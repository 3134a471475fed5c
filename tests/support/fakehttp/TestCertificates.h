#pragma once
// Certificates made at test time with the openssl command (never stored in the tree):
// a CA, a server certificate for 127.0.0.1 signed by it, a client certificate signed by
// it, and an unrelated second CA for verification failures.

#include <string>

namespace talvo::test {

struct TestCertificates {
    std::string dir;
    std::string caCert, caKey;
    std::string serverCert, serverKey;
    std::string clientCert, clientKey;
    std::string otherCaCert, otherCaKey;

    // Writes everything into dir; throws std::runtime_error with openssl's output on failure.
    static TestCertificates generate(const std::string& dir);
};

} // namespace talvo::test
