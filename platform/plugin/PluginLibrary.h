#pragma once
// A plug-in loaded into this process, the way the host drives it.

#include "platform/plugin/ExportTable.h"

#include <string>
#include <vector>

namespace talvo::plugin {

class PluginLibrary {
public:
    // Loads the library with its own symbols kept local, so two plug-ins can live side by side.
    explicit PluginLibrary(const std::string& path);
    ~PluginLibrary();
    PluginLibrary(const PluginLibrary&) = delete;
    PluginLibrary& operator=(const PluginLibrary&) = delete;

    const std::string& path() const { return path_; }
    std::vector<std::string> exports() const;

    // Null when the library has no export of exactly that name.
    void* symbol(const std::string& name) const;

    void dbSync(void* sessionHandle);
    void libExit();
    void openWindow(const std::string& entry, bool modal);
    void printA(const std::string& entry, void* formVariable);
    void printB(const std::string& entry, void* owner, void* printer);
    void printC(const std::string& entry, void* datasetVariable, void* printerVariable);

    // Unloads now; later calls fail.
    void unload();
    bool loaded() const { return handle_ != nullptr; }

private:
    void* required(const std::string& name) const;

    std::string path_;
    void* handle_ = nullptr;
};

// Which argument kind an export of a plug-in takes, known to the host by its name.
ExportKind kindOfExport(const std::string& name);

} // namespace talvo::plugin
