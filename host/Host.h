#pragma once
// What the ERP host does with the plug-ins: loads them, hands over the session,
// calls entry points by name and tears them down.

#include "platform/plugin/PluginLibrary.h"

#include <QString>
#include <QStringList>
#include <functional>
#include <memory>
#include <vector>

namespace talvo::host {

struct HostOptions {
    QString pluginDir;  // empty: beside the program, then the build tree
    QString dataDir;    // where the embedded database lives
};

class Host {
public:
    using Log = std::function<void(const QString&)>;

    explicit Host(HostOptions options, Log log = {});
    ~Host();

    static QStringList pluginNames() { return {"patchmod_2", "patchmod"}; }
    QString pluginPath(const QString& name) const;

    // Loads a plug-in and calls DBSync with the host's session.
    plugin::PluginLibrary& load(const QString& name);
    plugin::PluginLibrary* loaded(const QString& name);
    // Calls LibExit and unloads.
    void unload(const QString& name);
    void unloadAll();

    // The session handle the host passes to DBSync.
    void* sessionHandle() const { return session_; }
    void setSessionHandle(void* handle) { session_ = handle; }

    const HostOptions& options() const { return options_; }

private:
    void say(const QString& text) const;

    HostOptions options_;
    Log log_;
    void* session_ = nullptr;
    std::vector<std::pair<QString, std::unique_ptr<plugin::PluginLibrary>>> plugins_;
};

} // namespace talvo::host
