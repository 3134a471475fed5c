// The export table of patchmod: every entry point the host (or a configured
// print routine name) can reach. Nothing else of the library is exported.

#include "frame_windows/U_Biblioteca.h"
#include "invoice_maintenance/C_PesquisaGlobalXE.h"
#include "invoice_maintenance/U_NotasFiscais.h"
#include "platform/plugin/ExportMacros.h"
#include "plugins/patchmod/ExportsCertificados.h"

#include <cstdint>

namespace {

// The frame's list of windows the library owns is made on first use; a window opened
// not modally would make it after the library's unload step and have it destroyed
// before that step runs. Made here, at load, it outlives the unload step. This library's
// fourth search window is its own, made where the other library makes its report search.
const bool inicializada = [] {
    talvo::frame::PertenceAplicacao(nullptr);
    talvo::invoice_maintenance::UsaPesquisaGlobalXE();
    return true;
}();

} // namespace

// The invoice maintenance list, modal or not as the host asks.
TALVO_EXPORT void Ex_F_NotasFiscais(void*, std::uint8_t modal)
{
    talvo::ui::guarded([&] { talvo::invoice_maintenance::AbreNotasFiscais(modal != 0); });
}

namespace talvo::plugin {

const ExportTable& ownExports()
{
    static const ExportTable table([] {
        std::vector<ExportEntry> entries{
            TALVO_SESSION_ENTRIES,
            ExportEntry{"Ex_F_NotasFiscais", ExportKind::Window, reinterpret_cast<void*>(&Ex_F_NotasFiscais)},
        };
        for (const ExportEntry& e : exportsCertificadosJanela())
            entries.push_back(e);
        return entries;
    }());
    return table;
}

} // namespace talvo::plugin
