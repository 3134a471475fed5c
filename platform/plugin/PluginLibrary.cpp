/*
 * Opens a plug-in with dlopen, looks its entry points up by name and calls them through typed
 * function pointers. The call helpers go through required(), which asks symbol() and throws when
 * the name is not exported, so a missing entry point is never called as null. kindOfExport() maps
 * an export name to its argument kind, which tells a caller which helper fits.
 */
#include "platform/plugin/PluginLibrary.h"
#include "platform/plugin/ElfExports.h"

#include <QString>
#include <dlfcn.h>
#include <stdexcept>

namespace talvo::plugin {

PluginLibrary::PluginLibrary(const std::string& path)
    : path_(path)
{
    // RTLD_NOW resolves undefined function references here, so a missing one fails the load
    // instead of a later call.
    handle_ = dlopen(path.c_str(), RTLD_NOW | RTLD_LOCAL);
    if (!handle_) {
        const char* err = dlerror();
        throw std::runtime_error("cannot load " + path + ": " + (err ? err : "unknown error"));
    }
}

PluginLibrary::~PluginLibrary()
{
    unload();
}

void PluginLibrary::unload()
{
    // Clearing the handle lets the destructor run after an explicit unload() without closing
    // twice.
    if (handle_) {
        dlclose(handle_);
        handle_ = nullptr;
    }
}

std::vector<std::string> PluginLibrary::exports() const
{
    return exportedFunctions(path_);
}

void* PluginLibrary::symbol(const std::string& name) const
{
    if (!handle_)
        throw std::runtime_error(path_ + " is not loaded");
    // dlsym would also search the library's dependencies: accept only what this file exports.
    void* address = dlsym(handle_, name.c_str());
    if (!address)
        return nullptr;
    Dl_info info {};
    if (!dladdr(address, &info) || !info.dli_fname)
        return nullptr;
    Dl_info self {};
    // DBSync stands for the library itself: an address whose load base differs from that of DBSync
    // belongs to another module and is turned down.
    void* anchor = dlsym(handle_, "DBSync");
    if (anchor && dladdr(anchor, &self) && self.dli_fbase != info.dli_fbase)
        return nullptr;
    return address;
}

void* PluginLibrary::required(const std::string& name) const
{
    void* address = symbol(name);
    if (!address)
        throw std::runtime_error(path_ + " has no entry point " + name);
    return address;
}

void PluginLibrary::dbSync(void* sessionHandle)
{
    reinterpret_cast<SessionFn>(required("DBSync"))(nullptr, sessionHandle, nullptr);
}

void PluginLibrary::libExit()
{
    reinterpret_cast<ExitFn>(required("LibExit"))();
}

void PluginLibrary::openWindow(const std::string& entry, bool modal)
{
    reinterpret_cast<WindowFn>(required(entry))(nullptr, modal ? 1 : 0);
}

void PluginLibrary::printA(const std::string& entry, void* formVariable)
{
    reinterpret_cast<PrintAFn>(required(entry))(formVariable);
}

void PluginLibrary::printB(const std::string& entry, void* owner, void* printer)
{
    reinterpret_cast<PrintBFn>(required(entry))(owner, printer);
}

void PluginLibrary::printC(const std::string& entry, void* datasetVariable, void* printerVariable)
{
    reinterpret_cast<PrintCFn>(required(entry))(datasetVariable, printerVariable);
}

ExportKind kindOfExport(const std::string& name)
{
    if (name == "DBSync")
        return ExportKind::Session;
    if (name == "LibExit")
        return ExportKind::Exit;
    // Must precede the substring tests: ex_nota_avulsa contains "avulsa" and would otherwise come
    // out as PrintB.
    if (name == "ex_nota_avulsa" || name == "Ex_F_NotasFiscais")
        return ExportKind::Window;
    const QString n = QString::fromStdString(name).toLower();
    if (n.contains("boleto"))
        return ExportKind::PrintC;
    if (n.contains("avulsa") || n.contains("devolucao"))
        return ExportKind::PrintB;
    return ExportKind::PrintA;
}

} // namespace talvo::plugin
