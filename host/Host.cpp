#include "host/Host.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <stdexcept>

namespace talvo::host {

Host::Host(HostOptions options, Log log)
    : options_(std::move(options))
    , log_(std::move(log))
{
}

Host::~Host()
{
    unloadAll();
}

void Host::say(const QString& text) const
{
    if (log_)
        log_(text);
}

QString Host::pluginPath(const QString& name) const
{
    const QString file = "lib" + name + ".so";
    QStringList dirs;
    if (!options_.pluginDir.isEmpty())
        dirs << options_.pluginDir;
    else {
        const QString appDir = QCoreApplication::applicationDirPath();
        dirs << appDir << appDir + "/../plugins" << QStringLiteral(TALVO_PLUGIN_BUILD_DIR);
    }
    for (const auto& dir : dirs) {
        QFileInfo info(QDir(dir).filePath(file));
        if (info.exists())
            return info.canonicalFilePath();
    }
    throw std::runtime_error(("plug-in " + file + " not found in " + dirs.join(", ")).toStdString());
}

plugin::PluginLibrary& Host::load(const QString& name)
{
    if (auto* p = loaded(name))
        return *p;
    const QString path = pluginPath(name);
    auto lib = std::make_unique<plugin::PluginLibrary>(path.toStdString());
    say(QString("loaded %1").arg(path));
    lib->dbSync(session_);
    say(QString("%1: DBSync done").arg(name));
    plugins_.emplace_back(name, std::move(lib));
    return *plugins_.back().second;
}

plugin::PluginLibrary* Host::loaded(const QString& name)
{
    for (auto& [n, lib] : plugins_)
        if (n == name)
            return lib.get();
    return nullptr;
}

void Host::unload(const QString& name)
{
    for (auto it = plugins_.begin(); it != plugins_.end(); ++it) {
        if (it->first != name)
            continue;
        it->second->libExit();
        say(QString("%1: LibExit done").arg(name));
        it->second->unload();
        say(QString("%1: unloaded").arg(name));
        plugins_.erase(it);
        return;
    }
}

void Host::unloadAll()
{
    while (!plugins_.empty())
        unload(plugins_.back().first);
}

} // namespace talvo::host
