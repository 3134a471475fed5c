#include "host/Host.h"

#include "database/demo/Demo.h"
#include "database/packages/Packages.h"
#include "platform/oracle/ServerLogin.h"
#include "platform/plsql/Block.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QSettings>
#include <stdexcept>

namespace talvo::host {

namespace {

void run(oracle::Connection& c, const std::string& sql, const QVariantList& binds = {})
{
    auto st = c.prepare(sql);
    for (int i = 0; i < binds.size(); ++i)
        st->bind(i + 1, binds[i]);
    st->step();
}

} // namespace

void readDatabaseSettings(HostOptions& options)
{
    const QSettings settings(QSettings::IniFormat, QSettings::UserScope, "Talvo", "talvo");
    const QString target = settings.value("database/target").toString();
    const auto named = oracle::targetNamed(target.toStdString());
    if (!named)
        throw std::runtime_error(
            QString("unknown database target \"%1\" in the settings (embedded or postgres)").arg(target).toStdString());
    options.target = *named;
    options.connection = settings.value("database/connection").toString();
    options.master = settings.value("database/master").toString();
    QSettings& group = const_cast<QSettings&>(settings);
    group.beginGroup("links");
    for (const QString& name : group.childKeys())
        options.links[name.trimmed().toUpper()] = group.value(name).toString();
    group.endGroup();
}

Host::Host(HostOptions options, Log log)
    : options_(std::move(options))
    , log_(std::move(log))
{
    database::registerPackages();
    plsql::install();
    if (options_.target == oracle::Target::Postgres || !options_.dataDir.isEmpty())
        openDatabase();
}

QString Host::databaseFile() const
{
    if (options_.target == oracle::Target::Postgres || options_.dataDir.isEmpty())
        return {};
    return QDir(options_.dataDir).filePath("talvo.db");
}

void Host::openDatabase()
{
    oracle::Options o;
    QString where;
    if (options_.target == oracle::Target::Postgres) {
        if (options_.connection.trimmed().isEmpty())
            throw std::runtime_error("no connection string for the database server (setting database/connection)");
        bool hadPassword = false;
        o.target = oracle::Target::Postgres;
        o.connection = oracle::connectionWithoutPassword(options_.connection.toStdString(), &hadPassword);
        if (hadPassword)
            say("the connection string carries a password: it is not used (keep passwords in ~/.pgpass)");
        // From here on only the connection string without the password is kept or handed over.
        options_.connection = QString::fromStdString(o.connection);
        where = "server " + options_.connection;
        // the links' strings as the connection's: never a password
        const auto linked = [&](const QString& conninfo) {
            bool password = false;
            const std::string kept = oracle::connectionWithoutPassword(conninfo.toStdString(), &password);
            if (password)
                say("a database link's connection string carries a password: it is not used (keep passwords in ~/.pgpass)");
            return kept;
        };
        if (!options_.master.trimmed().isEmpty())
            o.masterPath = linked(options_.master);
        for (const auto& [name, conninfo] : options_.links)
            o.links[name.toStdString()] = linked(conninfo);
        connection_ = oracle::openWithLogin(o);
        // USER, the rights checks and the audit name the clerk whose login the server
        // accepted, not a name typed at start
        const QString login = QString::fromStdString(oracle::loginName(o.connection)).toUpper();
        if (!options_.user.isEmpty() && options_.user.toUpper() != login)
            say("on the database server the user is the login " + login + ", not " + options_.user.toUpper());
        options_.user = login;
        // the product's rights (the hand-over table's too) sit behind the role password
        if (const std::string problem = oracle::deployedRolePasswordProblem(); !problem.empty())
            throw std::runtime_error(problem);
        const QString rolePassword = oracle::deployedRolePassword();
        if (!rolePassword.isEmpty())
            connection_->execute(("SET ROLE TALVO_USER IDENTIFIED BY \"" + rolePassword + "\"").toStdString());
    } else {
        QDir().mkpath(options_.dataDir);
        const QString file = databaseFile();
        if (database::ensureDemoDatabase(file.toStdString()))
            say(QString("created the demo database %1").arg(file));
        o.path = file.toStdString();
        where = file;
        if (!options_.master.trimmed().isEmpty()) {
            o.masterPath = options_.master.toStdString();
        } else {
            // the demo's own master, made beside it once
            const QString master = QDir(options_.dataDir).filePath("talvo_master.db");
            if (database::ensureDemoMasterDatabase(master.toStdString()))
                say(QString("created the demo master database %1").arg(master));
            o.masterPath = master.toStdString();
        }
        for (const auto& [name, path] : options_.links)
            o.links[name.toStdString()] = path.toStdString();
        connection_ = oracle::Connection::open(o);
    }
    auto& c = *connection_;
    run(c, "BEGIN TALVO.SET_NLS_PARAMETERS; END;");
    run(c, "BEGIN TALVO.PKG_TALVO.SET_EMPRESA(?1); END;", {double(options_.company)});
    ownUser_ = c.session().user;
    if (!options_.user.isEmpty())
        c.session().user = options_.user.toUpper();
    session_ = connection_.get();
    say(QString("database %1 open, company %2").arg(where).arg(options_.company));
}

void Host::writeHandOver()
{
    if (!connection_)
        return;
    auto& c = *connection_;
    run(c, "DELETE FROM talvo.talvo_session WHERE name LIKE '*BDE*%'");
    // The password row is handed over empty: the embedded engine has none, and the
    // shared server's comes from ~/.pgpass or is typed, never from the session.
    QList<QPair<QString, QString>> rows{
        {"SERVER NAME", databaseFile()},
        {"USER NAME", options_.user.isEmpty() ? c.session().user : options_.user},
        {"PASSWORD", QString()},
        {"DEFAULT COMPANY", QString::number(options_.company)},
        {"LANGUAGE", QString::number(options_.language)},
    };
    if (options_.target == oracle::Target::Postgres)
        rows << qMakePair(QStringLiteral("TARGET"), QString::fromStdString(oracle::targetName(options_.target)))
             << qMakePair(QStringLiteral("CONNECTION"), options_.connection);
    int order = 0;
    for (const auto& [name, value] : rows)
        run(c, "INSERT INTO talvo.talvo_session (name, n_value, c_value) VALUES (?1, ?2, ?3)",
            {"*BDE*" + name, ++order, value});
}

void Host::choose(int company, const QString& user, int language)
{
    options_.company = company;
    if (!userIsTheLogin())
        options_.user = user.trimmed().toUpper();
    options_.language = language;
    if (!connection_)
        return;
    connection_->session().user = options_.user.isEmpty() ? ownUser_ : options_.user;
    run(*connection_, "BEGIN TALVO.PKG_TALVO.SET_EMPRESA(?1); END;", {double(company)});
    say(QString("company %1, user %2, language %3").arg(company).arg(connection_->session().user).arg(language));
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
    writeHandOver();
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
