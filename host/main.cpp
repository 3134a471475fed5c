// The stand-in ERP host.
//   talvo-host                       window listing the plug-ins' entry points
//   talvo-host run                   headless: load both plug-ins, hand over the session, tear down
//   talvo-host exports               list every entry point with its argument kind
//   talvo-host open <entry> [--screenshot file.png]   open a plug-in window (modeless) and capture it
// Options: --plugins DIR, --data DIR.

#include "host/HeadlessDialogs.h"
#include "host/Host.h"
#include "host/MainWindow.h"

#include "platform/ui/Guard.h"

#include <QApplication>
#include <QCommandLineParser>
#include <QDir>
#include <QStandardPaths>
#include <QTextStream>
#include <QWidget>
#include <cstdlib>
#include <exception>
#include <optional>

using namespace talvo;

namespace {

QTextStream& out()
{
    static QTextStream stream(stdout);
    return stream;
}

int runMainJob(host::Host& h)
{
    int entries = 0;
    for (const auto& name : host::Host::pluginNames()) {
        auto& lib = h.load(name);
        const auto exports = lib.exports();
        entries += int(exports.size());
        out() << name << ": " << exports.size() << " entry points\n";
    }
    h.unloadAll();
    out() << "done: both plug-ins loaded, synchronised and unloaded (" << entries << " entry points)\n";
    return 0;
}

int listExports(host::Host& h)
{
    for (const auto& name : host::Host::pluginNames()) {
        auto& lib = h.load(name);
        for (const auto& e : lib.exports())
            out() << name << '\t' << QString::fromStdString(e) << '\t'
                  << plugin::kindName(plugin::kindOfExport(e)) << '\n';
    }
    h.unloadAll();
    return 0;
}

int openWindow(host::Host& h, const QString& entry, const QString& screenshot)
{
    const auto before = QApplication::topLevelWidgets();
    plugin::PluginLibrary* owner = nullptr;
    for (const auto& name : host::Host::pluginNames()) {
        auto& lib = h.load(name);
        if (lib.symbol(entry.toStdString())) {
            owner = &lib;
            break;
        }
    }
    if (!owner) {
        out() << "no plug-in exports " << entry << '\n';
        return 2;
    }
    owner->openWindow(entry.toStdString(), false);
    QApplication::processEvents();
    QWidget* shown = nullptr;
    for (auto* w : QApplication::topLevelWidgets())
        if (w->isVisible() && !before.contains(w))
            shown = w;
    if (!shown) {
        out() << entry << " opened no window\n";
        h.unloadAll();
        return 1;
    }
    if (!screenshot.isEmpty()) {
        shown->grab().save(screenshot);
        out() << "saved " << screenshot << '\n';
    }
    h.unloadAll();
    return 0;
}

} // namespace

int main(int argc, char** argv)
{
    // Without a display (a server, CI) the window system is the offscreen one.
    if (!std::getenv("DISPLAY") && !std::getenv("WAYLAND_DISPLAY") && !std::getenv("QT_QPA_PLATFORM"))
        setenv("QT_QPA_PLATFORM", "offscreen", 1);
    QApplication app(argc, argv);
    QApplication::setApplicationName("talvo-host");

    QCommandLineParser parser;
    parser.setApplicationDescription("Stand-in ERP host for the patchmod_2 and patchmod plug-ins");
    parser.addHelpOption();
    parser.addPositionalArgument("command", "run | exports | open (none: the window)");
    QCommandLineOption pluginsOpt("plugins", "Folder of the plug-in libraries.", "dir");
    QCommandLineOption dataOpt("data", "Folder of the embedded database.", "dir");
    QCommandLineOption shotOpt("screenshot", "Save the opened window as PNG.", "file");
    parser.addOptions({pluginsOpt, dataOpt, shotOpt});
    parser.process(app);

    host::HostOptions options;
    options.pluginDir = parser.value(pluginsOpt);
    options.dataDir = parser.value(dataOpt);
    if (options.dataDir.isEmpty())
        options.dataDir = QStandardPaths::writableLocation(QStandardPaths::AppLocalDataLocation);
    QDir().mkpath(options.dataDir);

    host::Host h(options, [](const QString& line) { out() << line << '\n'; out().flush(); });

    const QStringList args = parser.positionalArguments();
    const QString command = args.value(0);
    host::HeadlessDialogs headless([](const QString& line) { out() << line << '\n'; out().flush(); });
    std::optional<ui::ScopedDialogBackend> noDialogs;
    if (!command.isEmpty())
        noDialogs.emplace(headless);
    try {
        if (command == "run")
            return runMainJob(h);
        if (command == "exports")
            return listExports(h);
        if (command == "open")
            return openWindow(h, args.value(1), parser.value(shotOpt));
        if (!command.isEmpty()) {
            out() << "unknown command " << command << '\n';
            return 2;
        }
        ui::setExceptionHandler([](std::exception_ptr e) {
            try {
                std::rethrow_exception(e);
            } catch (const std::exception& ex) {
                out() << "error: " << ex.what() << '\n';
            }
        });
        host::MainWindow window(h);
        window.show();
        const int rc = app.exec();
        h.unloadAll();
        return rc;
    } catch (const std::exception& e) {
        out() << "error: " << e.what() << '\n';
        out().flush();
        return 1;
    }
}
