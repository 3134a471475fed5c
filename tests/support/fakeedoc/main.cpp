// The fake document manager, by hand: listens on 127.0.0.1 until interrupted and says
// which port to put in the company's manager parameters (TALVO_NFE.PARAMETROS.EDOC_PORTA,
// EDOC_HOST 127.0.0.1).

#include "tests/support/fakeedoc/FakeEdocManager.h"

#include <csignal>
#include <cstdio>
#include <unistd.h>

namespace {
volatile std::sig_atomic_t parar = 0;
void aoSinal(int)
{
    parar = 1;
}
} // namespace

int main()
{
    std::signal(SIGINT, aoSinal);
    std::signal(SIGTERM, aoSinal);
    talvo::test::FakeEdocManager manager;
    std::printf("Gerenciador e-Doc de teste em http://127.0.0.1:%u/ManagerAPIWeb/\n"
                "UPDATE talvo_nfe.parametros SET edoc_host = '127.0.0.1', edoc_porta = '%u';\n",
                static_cast<unsigned>(manager.porta()), static_cast<unsigned>(manager.porta()));
    std::fflush(stdout);
    while (!parar)
        ::pause();
    return 0;
}
