// Runs the fake webhook service by hand: prints its address and every request it receives.
//   fakewebhook <user> <password>
#include "tests/support/fakewebhook/FakeWebhook.h"

#include <chrono>
#include <iostream>
#include <thread>

int main(int argc, char** argv)
{
    if (argc != 3) {
        std::cerr << "usage: fakewebhook <user> <password>\n";
        return 2;
    }
    talvo::test::FakeWebhook webhook(argv[1], argv[2]);
    std::cout << webhook.baseUrl() << std::endl;
    std::size_t seen = 0;
    for (;;) {
        std::this_thread::sleep_for(std::chrono::milliseconds(200));
        const auto requests = webhook.requests();
        for (; seen < requests.size(); ++seen)
            std::cout << requests[seen].method << ' ' << requests[seen].target << '\n' << requests[seen].body << std::endl;
    }
}
