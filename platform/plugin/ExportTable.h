#pragma once
// The entry points of a plug-in and the argument kinds they take.

#include <cstdint>
#include <string_view>
#include <vector>

namespace talvo::plugin {

enum class ExportKind {
    Session,   // DBSync(ignored, host session handle, ignored)
    Exit,      // LibExit()
    Window,    // ex_nota_avulsa / Ex_F_NotasFiscais (ignored, modal byte)
    PrintA,    // (address of the caller's window variable)
    PrintB,    // (owner component, text-mode print component)
    PrintC,    // (address of the bank-slip query variable, address of the print component variable)
};

const char* kindName(ExportKind kind);

using SessionFn = void (*)(void*, void*, void*);
using ExitFn = void (*)();
using WindowFn = void (*)(void*, std::uint8_t);
using PrintAFn = void (*)(void*);
using PrintBFn = void (*)(void*, void*);
using PrintCFn = void (*)(void*, void*);

struct ExportEntry {
    const char* name;
    ExportKind kind;
    void* address;            // the C entry point, guarded: nothing escapes it
    void* procedure = nullptr; // the same work unguarded, for calls from the library's own windows
};

// The table of one library's own exports. Look-up is exact and case-sensitive and
// never reaches another library's symbols.
class ExportTable {
public:
    explicit ExportTable(std::vector<ExportEntry> entries);

    const ExportEntry* find(std::string_view name) const;
    const std::vector<ExportEntry>& entries() const { return entries_; }

private:
    std::vector<ExportEntry> entries_;
};

} // namespace talvo::plugin
