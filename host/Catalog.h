#pragma once
// Everything a person can open from the host's main window, by area: the plug-ins'
// entry points, the business windows the host opens itself and the host's own
// context windows. Built from what is there, so a window appears once it exists.

#include <QString>
#include <QStringList>

#include <vector>

namespace talvo::host {

class Host;

enum class EntryKind {
    HostWindow,    // a business window the host opens in its own process
    ContextWindow, // a host window that gives the plug-ins their context
    PluginWindow,  // a window entry point of a plug-in
    PrintA,        // print entry points, by argument kind
    PrintB,
    PrintC,
};

struct CatalogEntry {
    QString area;
    QString name;   // window class or entry point
    QString server; // "talvo-host" or the plug-in that exports it
    EntryKind kind = EntryKind::HostWindow;
};

// The areas in menu order.
QStringList catalogAreas();

// The area a window or entry point belongs to, from the rules by name.
QString areaOf(const QString& name);

// The host's context windows ("F_Faturamento" and its kin).
QStringList contextWindowNames();

// Every entry: the host's context and business windows and, for each plug-in the
// host can load, its window and print entry points (a name both export once).
std::vector<CatalogEntry> buildCatalog(Host& host);

QString kindText(EntryKind kind);

// Of a print entry point both plug-ins export, the one the host lists and calls.
QString printServer(const QString& name);

// Where a print entry point sits in the menus: under the plant whose forms it prints (the
// bank, for the slips by bank), named by the document it prints. Both empty for a name of
// no known family.
struct PrintPlace {
    QString plant;
    QString caption;
};
PrintPlace printPlace(const QString& name);

} // namespace talvo::host
