// Runs the fake tax authority by hand: writes a kit installation (settings files, servers
// files, CA bundle and a test A1) into the folder given and answers until stopped.
//
//   faketax <folder> [<reply time-out ms>]
//
// Copy the four settings files beside the host program (or point the host at the folder)
// and the kit sends its documents to the fake.

#include "tests/support/faketax/FakeTaxAuthority.h"

#include <csignal>
#include <chrono>
#include <cstdlib>
#include <iostream>
#include <thread>

namespace {
volatile std::sig_atomic_t stopping = 0;
void onSignal(int) { stopping = 1; }
} // namespace

int main(int argc, char** argv)
{
    if (argc < 2) {
        std::cerr << "usage: faketax <folder> [<reply time-out ms>]\n";
        return 2;
    }
    const std::string dir = argv[1];
    const int timeoutMs = argc > 2 ? std::atoi(argv[2]) : 60000;
    try {
        talvo::test::FakeTaxAuthority fake(dir);
        const talvo::test::TaxInstall install = fake.writeInstall(dir, timeoutMs > 0 ? timeoutMs : 60000);
        std::cout << "Fake tax authority at " << fake.baseUrl() << "\n"
                  << "settings: " << install.nfeConfig << ", " << install.nfceConfig << ", " << install.cteConfig
                  << ", " << install.mdfeConfig << "\n"
                  << "A1 (test certificate): " << install.a1 << "  password: " << install.a1Password << "\n"
                  << "Ctrl+C stops it.\n"
                  << std::flush;
        std::signal(SIGINT, onSignal);
        std::signal(SIGTERM, onSignal);
        std::size_t seen = 0;
        while (!stopping) {
            std::this_thread::sleep_for(std::chrono::milliseconds(200));
            const auto requests = fake.requests();
            for (; seen < requests.size(); ++seen) {
                const auto& r = requests[seen];
                std::cout << r.authorizer << "/" << r.service << "  certificate: "
                          << (r.clientCertSubject.empty() ? "(none)" : r.clientCertSubject) << "  signatures: "
                          << r.signatures << (r.signatures ? (r.signaturesValid ? " valid" : " INVALID " + r.signatureError) : "")
                          << "\n"
                          << std::flush;
            }
        }
    } catch (const std::exception& e) {
        std::cerr << e.what() << "\n";
        return 1;
    }
    return 0;
}
