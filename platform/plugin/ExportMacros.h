#pragma once
// Helpers of a library's export table. An entry point runs its work under the UI
// guard of the library's own token, so no exception crosses the C boundary and each
// reaches the error window of the library it happened in.

#include "platform/plugin/ExportTable.h"
#include "platform/ui/Guard.h"

#define TALVO_EXPORT extern "C" __attribute__((visibility("default")))

// Defines a print export that forwards to `procedure` under the guard, and the
// matching table entry (use TALVO_PRINT_ENTRY inside the export table).
#define TALVO_PRINT_EXPORT_A(exportName, procedure) \
    TALVO_EXPORT void exportName(void* formVariable) \
    { \
        ::talvo::ui::guarded(::talvo::ui::ownLibrary(), [&] { procedure(formVariable); }); \
    }
#define TALVO_PRINT_EXPORT_B(exportName, procedure) \
    TALVO_EXPORT void exportName(void* owner, void* printer) \
    { \
        ::talvo::ui::guarded(::talvo::ui::ownLibrary(), [&] { procedure(owner, printer); }); \
    }
#define TALVO_PRINT_EXPORT_C(exportName, procedure) \
    TALVO_EXPORT void exportName(void* datasetVariable, void* printerVariable) \
    { \
        ::talvo::ui::guarded(::talvo::ui::ownLibrary(), [&] { procedure(datasetVariable, printerVariable); }); \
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

// The export table of the library this code is linked into; each plug-in (and the
// host, and a test standing for one) defines it.
const ExportTable& ownExports();

} // namespace talvo::plugin
