#pragma once
// The session object the queries run through (BDE's database component). It either
// logs in by itself, from its parameter list, or adopts a connection that someone
// else (the host) opened and keeps: an adopted connection is never closed here.
//
// Outside an explicit transaction every statement commits on its own. Each Database
// that logs in has its own connection and its own transaction, also on the same file;
// when two connections write at once, the second waits up to the busy time-out and
// then fails with an error: it never hangs.

#include "platform/db/DbError.h"
#include "platform/oracle/Engine.h"
#include "platform/ui/Guard.h"

#include <QObject>
#include <QPointer>
#include <QStringList>

#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace talvo::ui {
class Library;
}

namespace talvo::db {

class DataSet;

class Database : public QObject {
    Q_OBJECT
public:
    explicit Database(QObject* parent = nullptr);
    ~Database() override;

    // Queries find their database by this name, compared without case, among those of
    // their own library (see ui::Library) and then the process's.
    const QString& DatabaseName() const { return databaseName_; }
    void SetDatabaseName(const QString& name) { databaseName_ = name; }
    // The library whose queries find this database by name; nullptr: the process's.
    void SetLibrary(const ui::Library* library) { library_ = library; }
    const ui::Library* Library() const { return library_; }
    // The most recent live database of that name of the library, else of the process;
    // nullptr when none. Another library's databases are never found.
    static Database* find(const QString& name, const ui::Library& library);
    // The same for the process's own databases.
    static Database* find(const QString& name);

    // "NAME=value" lines. Keys read when logging in: "TARGET" ("EMBEDDED", the default,
    // or "POSTGRES"); for the embedded target "SERVER NAME" (the database file), for the
    // shared server "CONNECTION" (the libpq connection string, without a password: it
    // comes from ~/.pgpass or is typed, see oracle::openWithLogin); "USER NAME";
    // "BUSY TIMEOUT" (milliseconds) when present. The password is never read back, shown
    // or logged by this layer.
    QStringList& Params() { return params_; }
    const QStringList& Params() const { return params_; }
    void SetParams(const QStringList& params) { params_ = params; }
    QString paramValue(const QString& name) const; // key without case; empty when missing

    // Runs after the database has logged in with its own parameters (never on adopt).
    std::function<void(Database&)> AfterConnect;

    void Open();  // logs in; nothing when already connected
    void Close(); // closes the datasets, then its own connection (an adopted one is let go)
    bool Connected() const { return conn_ != nullptr; }
    void SetConnected(bool on) { on ? Open() : Close(); }

    // The host's connection (an oracle::Connection*, passed around as a pointer-sized handle).
    void SetHandle(void* handle);
    void* Handle() const { return conn_; }
    void adopt(oracle::Connection* connection);
    bool ownsConnection() const { return owned_ != nullptr; }

    // The connection, logging in first when needed.
    oracle::Connection& connection();

    bool InTransaction() const;
    void StartTransaction(); // raises when one is already in progress
    void Commit();           // nothing when no transaction is in progress
    void Rollback();

    // Runs one statement without a dataset (DDL, PL/SQL blocks); returns rows affected.
    std::int64_t Execute(const QString& sql);

    // Datasets that run through this database; Close() closes them all.
    void CloseDataSets();
    int DataSetCount() const { return int(dataSets_.size()); }
    DataSet* DataSets(int i) const { return dataSets_.at(i); }
    void attach(DataSet* ds);
    void detach(DataSet* ds);
    // Reads out every result its datasets still hold open. Before a write: an open
    // result keeps the connection on its snapshot, which another session's commit
    // would leave behind, and a table being read cannot be dropped.
    void finishReads();

private:
    void releaseStatements();

    QString databaseName_;
    const ui::Library* library_ = nullptr;
    QStringList params_;
    std::unique_ptr<oracle::Connection> owned_;
    oracle::Connection* conn_ = nullptr;
    std::vector<DataSet*> dataSets_;
};

// How a dataset names its database: by name ("Data_Base", without case) or directly.
// A name is looked up in the library of the dataset's nearest bound owner, else in
// the library of the code that named it.
class DatabaseRef {
public:
    const QString& name() const { return name_; }
    void setName(const QString& name, const ui::Library* namedBy = nullptr)
    {
        name_ = name;
        namedBy_ = namedBy;
        db_ = nullptr;
    }
    void set(Database* db)
    {
        db_ = db;
        if (db)
            name_ = db->DatabaseName();
    }
    // By name, in the library of `owner`'s owners (ui::Library::of).
    Database* get(const QObject* owner = nullptr) const;
    // Raises "<owner>: Database '<name>' not found" when there is none.
    Database& resolve(const QObject* owner, const QString& ownerName) const;

private:
    QString name_;
    const ui::Library* namedBy_ = nullptr;
    QPointer<Database> db_;
};

// A unit of work that is kept whole or not at all; rolled back unless committed.
// Starts a transaction when none is in progress, and commit() commits it. Inside a
// caller's open transaction it is a savepoint of it: commit() releases the savepoint
// (the work stays pending, for the caller to commit or roll back), a rollback or a
// scope left without commit() undoes only the work done since the savepoint.
class Transaction {
public:
    explicit Transaction(Database& db);
    ~Transaction();
    Transaction(const Transaction&) = delete;
    Transaction& operator=(const Transaction&) = delete;

    void commit();
    void rollback();
    bool startedHere() const { return startedHere_; }

private:
    void undo();

    Database& db_;
    bool done_ = false;
    bool startedHere_ = false;
    std::string savepoint_; // inside a caller's transaction
};

} // namespace talvo::db
