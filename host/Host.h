#pragma once
// What the ERP host does with the plug-ins: loads them, hands over the session,
// calls entry points by name and tears them down.

#include "platform/oracle/Engine.h"
#include "platform/plugin/PluginLibrary.h"

#include <QString>
#include <QStringList>
#include <functional>
#include <map>
#include <memory>
#include <vector>

namespace talvo::host {

struct HostOptions {
    QString pluginDir;  // empty: beside the program, then the build tree
    QString dataDir;    // where the embedded database lives (the demo database, made on first run); empty: none
    // The shared server instead of the embedded database: the libpq connection string,
    // never with a password (~/.pgpass, or typed when the server asks).
    oracle::Target target = oracle::Target::Embedded;
    QString connection;
    // The database links: the master (@MASTER) and any other by name, each the linked
    // database as the target names one (a connection string without a password, or a
    // file). No master on the embedded demo: the demo's own master file beside it.
    QString master;
    std::map<QString, QString> links;  // upper-case name -> database
    int language = 1;   // hand-over "LANGUAGE": 1 Portuguese, 2 Spanish, 3 English
    int company = 1;    // the session's current company, handed over as "DEFAULT COMPANY"
    // The user handed over as "USER NAME"; empty: the session's own. On the shared server
    // the user is always the clerk's own login, whatever is given here.
    QString user;
};

// The database the host works on, from the settings (Talvo/talvo.ini): "database/target"
// ("embedded", the default, or "postgres"), "database/connection" (the libpq connection
// string), "database/master" and the group "links" (a link's name -> its database).
// Throws std::runtime_error on a target it does not know.
void readDatabaseSettings(HostOptions& options);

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

    // The session handle the host passes to DBSync: its open database connection.
    void* sessionHandle() const { return session_; }
    void setSessionHandle(void* handle) { session_ = handle; }
    oracle::Connection* connection() const { return connection_.get(); }
    QString databaseFile() const;

    // Writes the "*BDE*" hand-over rows into the session, replacing any left over;
    // load() does it before each DBSync. On the shared server "TARGET" and "CONNECTION"
    // follow the five rows; no row ever carries a password.
    void writeHandOver();

    const HostOptions& options() const { return options_; }
    // The user is the shared server's login and cannot be chosen.
    bool userIsTheLogin() const { return options_.target == oracle::Target::Postgres && connection_ != nullptr; }
    // The language handed over to the plug-ins loaded from now on.
    void setLanguage(int language) { options_.language = language; }
    // Company, user and language chosen at start: the session takes the company and
    // the user, and the hand-over rows carry all three to the plug-ins loaded next. On
    // the shared server the user stays the login's.
    void choose(int company, const QString& user, int language);

private:
    void say(const QString& text) const;
    void openDatabase();

    std::unique_ptr<oracle::Connection> connection_;
    HostOptions options_;
    // The session's user as the database opened it: the user again when none is chosen.
    QString ownUser_;
    Log log_;
    void* session_ = nullptr;
    std::vector<std::pair<QString, std::unique_ptr<plugin::PluginLibrary>>> plugins_;
};

} // namespace talvo::host
