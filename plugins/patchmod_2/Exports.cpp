// The export table of patchmod_2: every entry point the host (or a configured
// print routine name) can reach. Nothing else of the library is exported.

#include "frame_windows/U_Biblioteca.h"
#include "plugins/patchmod_2/ExportsCertificados.h"
#include "plugins/patchmod_2/LayoutExports.h"
#include "platform/plugin/ExportMacros.h"
#include "standalone_invoice/U_Nota_Avulsa.h"

#include <cstdint>

namespace {

// The frame's list of windows the library owns is made on first use; a window opened
// not modally would make it after the library's unload step and have it destroyed
// before that step runs. Made here, at load, it outlives the unload step.
const bool janelasRegistradas = [] {
    talvo::frame::PertenceAplicacao(nullptr);
    return true;
}();

} // namespace

// The stand-alone invoice window, modal or not as the host asks.
TALVO_EXPORT void ex_nota_avulsa(void*, std::uint8_t modal)
{
    using talvo::standalone_invoice::F_Nota_Avulsa;
    using talvo::standalone_invoice::TF_Nota_Avulsa;
    talvo::ui::guarded([&] {
        F_Nota_Avulsa = new TF_Nota_Avulsa();
        talvo::frame::AbreNotaAvulsa(F_Nota_Avulsa, modal != 0);
    });
}

namespace talvo::plugin {

const ExportTable& ownExports()
{
    static const ExportTable table([] {
        std::vector<ExportEntry> entries{
            TALVO_SESSION_ENTRIES,
            ExportEntry{"ex_nota_avulsa", ExportKind::Window, reinterpret_cast<void*>(&ex_nota_avulsa)},
        };
        for (const auto& familia : {entradasNotaSaida(), entradasNotaDevolucao(), entradasBoletos(), entradasDuplicatas()})
            entries.insert(entries.end(), familia.begin(), familia.end());
        for (const ExportEntry& e : exportsCertificados())
            entries.push_back(e);
        return entries;
    }());
    return table;
}

} // namespace talvo::plugin
