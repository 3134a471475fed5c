#pragma once
// Helpers of the two export tables. An entry point runs its work under the UI
// guard, so no exception crosses the C boundary.

#include "platform/plugin/ExportTable.h"
#include "platform/ui/Guard.h"

#define TALVO_EXPORT extern "C" __attribute__((visibility("default")))

// Defines a print export that forwards to `procedure` under the guard, and the
// matching table entry (use TALVO_ENTRY_<kind> inside the export table).
#define TALVO_PRINT_EXPORT_A(exportName, procedure) \
    TALVO_EXPORT void exportName(void* formVariable) \
    { \
        ::talvo::ui::guarded([&] { procedure(formVariable); }); \
    }
#define TALVO_PRINT_EXPORT_B(exportName, procedure) \
    TALVO_EXPORT void exportName(void* owner, void* printer) \
    { \
        ::talvo::ui::guarded([&] { procedure(owner, printer); }); \
    }
#define TALVO_PRINT_EXPORT_C(exportName, procedure) \
    TALVO_EXPORT void exportName(void* datasetVariable, void* printerVariable) \
    { \
        ::talvo::ui::guarded([&] { procedure(datasetVariable, printerVariable); }); \
    }
#define TALVO_PRINT_ENTRY(exportName, kind, procedure) \
    ::talvo::plugin::ExportEntry { #exportName, ::talvo::plugin::ExportKind::kind, \
        reinterpret_cast<void*>(&exportName), reinterpret_cast<void*>(&procedure) }

// The shared entry points (plugins/common/SessionExports.cpp) and their table rows.
TALVO_EXPORT void DBSync(void*, void* hostSession, void*);
TALVO_EXPORT void LibExit();
#define TALVO_SESSION_ENTRIES \
    ::talvo::plugin::ExportEntry { "DBSync", ::talvo::plugin::ExportKind::Session, reinterpret_cast<void*>(&DBSync) }, \
    ::talvo::plugin::ExportEntry { "LibExit", ::talvo::plugin::ExportKind::Exit, reinterpret_cast<void*>(&LibExit) }

namespace talvo::plugin {

// The export table of the library this code is linked into; each plug-in defines it.
const ExportTable& ownExports();

} // namespace talvo::plugin
