#include "database/demo/Demo.h"

#include "database/packages/Packages.h"
#include "platform/oracle/Engine.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

#include <stdexcept>

namespace talvo::database {

namespace {

// Where the build puts the scripts (see CMakeLists.txt).
const char* const kSchemaFolder = ":/talvo/database/schema";
const char* const kDemoFolder = ":/talvo/database/demo";
const char* const kDemoMain = "demo.sql";
const char* const kMasterFolder = ":/talvo/database/demo/master";

void removeDatabaseFiles(const QString& file)
{
    for (const char* suffix : {"", "-journal", "-wal", "-shm"})
        QFile::remove(file + QLatin1String(suffix));
}

} // namespace

void applySchema(oracle::Connection& connection)
{
    oracle::applySchemaFiles(connection, kSchemaFolder);
}

namespace {

// The scripts of one folder in the given order, in one transaction: they load whole or
// not at all, and fast.
void loadScripts(oracle::Connection& connection, const char* folder, const QStringList& scripts)
{
    // The scripts call the database's own routines (a note's access key).
    registerPackages();
    connection.startTransaction();
    for (const QString& name : scripts) {
        QFile f(QString(folder) + '/' + name);
        if (!f.open(QIODevice::ReadOnly)) {
            connection.rollback();
            throw oracle::makeError(20000, "cannot read the demo data script " + name.toStdString());
        }
        try {
            connection.executeScript(f.readAll().toStdString());
        } catch (const oracle::OracleError& e) {
            connection.rollback();
            throw oracle::OracleError(e.code(), std::string(e.what()) + " [" + name.toStdString() + "]",
                                      e.statement());
        }
    }
    connection.commit();
}

void loadDemoScripts(oracle::Connection& connection)
{
    // demo.sql first (companies, customers, products), then each area's own
    // script in name order.
    QStringList scripts = QDir(kDemoFolder).entryList({"*.sql"}, QDir::Files, QDir::Name);
    scripts.removeAll(kDemoMain);
    scripts.prepend(kDemoMain);
    loadScripts(connection, kDemoFolder, scripts);
}

} // namespace

void applyDemoData(oracle::Connection& connection)
{
    // Over the schema just built, the embedded file copies the demo this process loaded
    // first (its dates are the day's, like a fresh load's).
    const std::string schema = connection.untouchedCopy();
    if (!schema.empty() &&
        connection.copySchema(
            schema + "\ndemo", [](oracle::Connection& blank) {
                applySchema(blank);
                loadDemoScripts(blank);
            },
            schema))
        return;
    loadDemoScripts(connection);
}

void applyDemoMasterData(oracle::Connection& connection)
{
    loadScripts(connection, kMasterFolder, QDir(kMasterFolder).entryList({"*.sql"}, QDir::Files, QDir::Name));
}

namespace {

void createDatabase(const std::string& path, bool master)
{
    const QString target = QString::fromStdString(path);
    if (QFileInfo::exists(target))
        throw std::runtime_error("the database file already exists: " + path);
    const QFileInfo info(target);
    if (!QDir().mkpath(info.absolutePath()))
        throw std::runtime_error("cannot create the folder of " + path);

    const QString partial = target + ".part";
    removeDatabaseFiles(partial);  // left over by a run that was killed
    try {
        oracle::Options options;
        options.path = partial.toStdString();
        auto connection = oracle::Connection::open(options);
        applySchema(*connection);
        applyDemoData(*connection);
        if (master)
            applyDemoMasterData(*connection);
    } catch (...) {
        removeDatabaseFiles(partial);
        throw;
    }
    if (!QFile::rename(partial, target)) {
        removeDatabaseFiles(partial);
        throw std::runtime_error("cannot move the new database into place: " + path);
    }
}

bool ensureDatabase(const std::string& path, bool master)
{
    if (QFileInfo::exists(QString::fromStdString(path)))
        return false;
    createDatabase(path, master);
    return true;
}

} // namespace

void createDemoDatabase(const std::string& path)
{
    createDatabase(path, false);
}

bool ensureDemoDatabase(const std::string& path)
{
    return ensureDatabase(path, false);
}

void createDemoMasterDatabase(const std::string& path)
{
    createDatabase(path, true);
}

bool ensureDemoMasterDatabase(const std::string& path)
{
    return ensureDatabase(path, true);
}

} // namespace talvo::database
