// Runs the fake trip-monitoring providers by hand: prints their address and every request.
//   faketrip <user> <password> <trafegus app code>
#include "tests/support/faketrip/FakeTripMonitoring.h"

#include <chrono>
#include <iostream>
#include <thread>

int main(int argc, char** argv)
{
    if (argc != 4) {
        std::cerr << "usage: faketrip <user> <password> <trafegus app code>\n";
        return 2;
    }
    talvo::test::FakeTripMonitoring fake(argv[1], argv[2], argv[3]);
    std::cout << fake.baseUrl() << std::endl;
    std::size_t seen = 0;
    for (;;) {
        std::this_thread::sleep_for(std::chrono::milliseconds(200));
        const auto requests = fake.requests();
        for (; seen < requests.size(); ++seen)
            std::cout << requests[seen].method << ' ' << requests[seen].target << '\n' << requests[seen].body << std::endl;
    }
}
