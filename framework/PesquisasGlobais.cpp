/*
 * Creates and frees the search windows held in global pointers, and lets a caller register its own
 * pair of functions in place of the standard report search. A null pointer means that the window
 * does not exist, so a repeated creation call does not build a second standard one.
 */
#include "framework/PesquisasGlobais.h"

#include "framework/C_PesquisaGlobal.h"
#include "framework/C_PesquisaGlobal2.h"
#include "framework/C_PesquisaGlobal5.h"
#include "framework/C_PesquisaGlobal5Report.h"
#include "framework/U_Preview.h"

namespace talvo::framework {

namespace {

template <typename Window>
void libera(Window*& global)
{
    if (Window* w = global) {
        // Cleared before the delete, so code run by the destructor finds null instead of a window
        // half gone.
        global = nullptr;
        delete w;
    }
}

struct PesquisaPropria {
    std::function<void()> cria;
    std::function<void()> libera;
};

PesquisaPropria& pesquisaPropria()
{
    static PesquisaPropria propria;
    return propria;
}

} // namespace

void UsaPesquisaPropria(std::function<void()> criaPropria, std::function<void()> liberaPropria)
{
    pesquisaPropria() = {std::move(criaPropria), std::move(liberaPropria)};
    // A report window that already exists is exchanged at once; otherwise the new creator waits
    // for CriaPesquisasGlobais.
    if (F_PesquisaGlobal5Report) {
        libera(F_PesquisaGlobal5Report);
        pesquisaPropria().cria();
    }
}

void CriaPesquisasGlobais()
{
    if (!F_PesquisaGlobal)
        F_PesquisaGlobal = new TF_PesquisaGlobal();
    if (!F_PesquisaGlobal2)
        F_PesquisaGlobal2 = new TF_PesquisaGlobal2();
    if (!F_PesquisaGlobal5)
        F_PesquisaGlobal5 = new TF_PesquisaGlobal5();
    if (pesquisaPropria().cria)
        pesquisaPropria().cria();
    else if (!F_PesquisaGlobal5Report)
        F_PesquisaGlobal5Report = new TF_PesquisaGlobal5Report();
    InstalaVisualizacaoRelatorios();
}

void LiberaPesquisasGlobais()
{
    // The preview handler lives in this library's code: it must not outlive LibExit.
    RemoveVisualizacaoRelatorios();
    libera(F_PesquisaGlobal);
    libera(F_PesquisaGlobal2);
    libera(F_PesquisaGlobal5);
    if (pesquisaPropria().libera)
        pesquisaPropria().libera();
}

void LiberaPesquisaGlobal5Report()
{
    // LiberaPesquisasGlobais does not free this window itself. Calling this with none created does
    // nothing.
    libera(F_PesquisaGlobal5Report);
}

} // namespace talvo::framework
