/*
 * Names the export kinds and looks up a library's entry points by a linear, exact match over the
 * table's own entries.
 */
#include "platform/plugin/ExportTable.h"

namespace talvo::plugin {

const char* kindName(ExportKind kind)
{
    switch (kind) {
    case ExportKind::Session: return "session";
    case ExportKind::Exit: return "exit";
    case ExportKind::Window: return "window";
    case ExportKind::PrintA: return "A";
    case ExportKind::PrintB: return "B";
    case ExportKind::PrintC: return "C";
    }
    return "?";
}

ExportTable::ExportTable(std::vector<ExportEntry> entries)
    : entries_(std::move(entries))
{
}

// The pointer refers into entries_, so it is valid while the table lives; an unknown or empty name
// gives nullptr.
const ExportEntry* ExportTable::find(std::string_view name) const
{
    if (name.empty())
        return nullptr;
    for (const auto& e : entries_)
        if (name == e.name)
            return &e;
    return nullptr;
}

} // namespace talvo::plugin
