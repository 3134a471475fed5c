#pragma once
// Helpers of the two export tables. An entry point runs its work under the UI
// guard, so no exception crosses the C boundary.

#include "platform/plugin/ExportTable.h"
#include "platform/ui/Guard.h"

#define TALVO_EXPORT extern "C" __attribute__((visibility("default")))

namespace talvo::plugin {

// The export table of the library this code is linked into; each plug-in defines it.
const ExportTable& ownExports();

} // namespace talvo::plugin
