/*
 * Keeps one connection per database object, opened from "NAME=value" parameters or adopted from a
 * caller, and wraps it in transactions and error translation. Every instance enters a process-wide
 * registry, which lets datasets reach their database by name through DatabaseRef. The connection
 * opens on first use, and closing it first closes the attached datasets. Starting a transaction,
 * setting a savepoint or executing a statement first reads on-demand results to their end.
 * Transaction scopes nest: the outermost one owns the real transaction, inner ones work on
 * savepoints.
 */
#include "platform/db/Database.h"
#include "platform/plsql/Block.h"

#include "platform/db/DataSet.h"
#include "platform/ui/Library.h"
#include "platform/oracle/ServerLogin.h"

#include <algorithm>
#include <atomic>

namespace talvo::db {

namespace {

// Holds plain pointers in order of construction and owns none of them. Being a function-local
// static, the list exists by the time the first Database registers.
std::vector<Database*>& registry()
{
    static std::vector<Database*> all;
    return all;
}

} // namespace

Database::Database(QObject* parent) : QObject(parent), databaseName_(QStringLiteral("Data_Base"))
{
    // Anonymous blocks sent through any session run on the interpreter.
    static const bool blocksInstalled = (plsql::install(), true);
    (void)blocksInstalled;
    registry().push_back(this);
}

Database::~Database()
{
    // Leaves the registry before closing, so a lookup made while datasets close no longer finds
    // this object.
    auto& all = registry();
    all.erase(std::remove(all.begin(), all.end(), this), all.end());
    try {
        Close();
    } catch (...) {
        // Closing datasets cannot fail in a way a destructor could report.
    }
}

// Searches the given library first, then the process library. Names compare without case, and a
// database with no library counts as belonging to the process library. The registry is walked
// backwards, so among equal names the one constructed last wins.
Database* Database::find(const QString& name, const ui::Library& library)
{
    const ui::Library* process = &ui::processLibrary();
    const auto procura = [&](const ui::Library* dona) -> Database* {
        const auto& all = registry();
        for (auto it = all.rbegin(); it != all.rend(); ++it) {
            const ui::Library* propria = (*it)->library_ ? (*it)->library_ : process;
            if (propria == dona && (*it)->databaseName_.compare(name, Qt::CaseInsensitive) == 0)
                return *it;
        }
        return nullptr;
    };
    if (&library != process)
        if (Database* db = procura(&library))
            return db;
    return procura(process);
}

Database* Database::find(const QString& name)
{
    return find(name, ui::processLibrary());
}

// The first matching line wins, and only its first '=' separates: "CONNECTION=host=a" yields
// "host=a". The value comes back untrimmed, and a missing name gives an empty string just as an
// empty value does.
QString Database::paramValue(const QString& name) const
{
    for (const QString& line : params_) {
        const int eq = line.indexOf('=');
        if (eq > 0 && line.left(eq).trimmed().compare(name, Qt::CaseInsensitive) == 0)
            return line.mid(eq + 1);
    }
    return {};
}

void Database::Open()
{
    if (conn_)
        return;
    oracle::Options options;
    const QString target = paramValue(QStringLiteral("TARGET"));
    const auto named = oracle::targetNamed(target.toStdString());
    if (!named)
        throw DatabaseError(QStringLiteral("%1: unknown target \"%2\" in the parameter \"TARGET\" (EMBEDDED or POSTGRES)")
                                .arg(databaseName_, target.trimmed()));
    options.target = *named;
    if (options.target == oracle::Target::Postgres) {
        options.connection = paramValue(QStringLiteral("CONNECTION")).trimmed().toStdString();
        if (options.connection.empty())
            throw DatabaseError(
                QStringLiteral("%1: no connection string in the parameter \"CONNECTION\"").arg(databaseName_));
    } else {
        options.path = paramValue(QStringLiteral("SERVER NAME")).trimmed().toStdString();
        if (options.path.empty())
            throw DatabaseError(
                QStringLiteral("%1: no database file in the parameter \"SERVER NAME\"").arg(databaseName_));
    }
    const QString user = paramValue(QStringLiteral("USER NAME")).trimmed();
    if (!user.isEmpty())
        options.user = user.toUpper();
    bool ok = false;
    const int busy = paramValue(QStringLiteral("BUSY TIMEOUT")).trimmed().toInt(&ok);
    // A missing, non-numeric or negative value, such as "abc" or "-1", keeps the default of the
    // options; "0" is accepted.
    if (ok && busy >= 0)
        options.busyTimeoutMs = busy;
    try {
        owned_ = oracle::openWithLogin(options);
    } catch (const oracle::OracleError& e) {
        throw DatabaseError(QString::fromUtf8(e.what()), {}, e.code());
    } catch (const std::exception& e) {
        throw DatabaseError(QString::fromUtf8(e.what()));
    }
    // Set before the handler runs, so AfterConnect can use connection() without entering Open
    // again.
    conn_ = owned_.get();
    if (AfterConnect) {
        try {
            AfterConnect(*this);
        } catch (...) {
            // A failing after-connect step fails the login itself.
            conn_ = nullptr;
            owned_.reset();
            throw;
        }
    }
}

// The order matters: datasets close and drop what they prepared while the connection still exists,
// and only then is it destroyed. An adopted connection is merely forgotten, since owned_ is empty
// for it.
void Database::Close()
{
    CloseDataSets();
    releaseStatements();
    conn_ = nullptr;
    owned_.reset();
}

void Database::SetHandle(void* handle)
{
    adopt(static_cast<oracle::Connection*>(handle));
}

// The caller keeps ownership of the connection. Passing null closes the current one, and the next
// connection() call then opens from the parameters.
void Database::adopt(oracle::Connection* connection)
{
    if (connection == conn_)
        return;
    Close();
    conn_ = connection;
}

oracle::Connection& Database::connection()
{
    if (!conn_)
        Open();
    return *conn_;
}

// Asks the connection itself rather than keeping a flag, and never opens one just to answer.
bool Database::InTransaction() const
{
    return conn_ && conn_->inTransaction();
}

namespace {

// Turns an engine error into a DatabaseError, keeping its code. The caller's statement text takes
// precedence over the one carried by the error; other exceptions pass through unchanged.
template <typename Work>
void engine(Work&& work, const QString& statement = {})
{
    try {
        work();
    } catch (const oracle::OracleError& e) {
        throw DatabaseError(QString::fromUtf8(e.what()), statement.isEmpty() ? QString::fromStdString(e.statement()) : statement,
                            e.code());
    }
}

} // namespace

void Database::StartTransaction()
{
    oracle::Connection& c = connection();
    if (c.inTransaction())
        throw DatabaseError(QStringLiteral("%1: a transaction is already in progress").arg(databaseName_));
    finishReads();
    engine([&] { c.startTransaction(); });
}

void Database::Commit()
{
    if (!InTransaction())
        return;
    engine([&] { conn_->commit(); });
}

void Database::Rollback()
{
    if (!InTransaction())
        return;
    engine([&] { conn_->rollback(); });
}

std::int64_t Database::Execute(const QString& sql)
{
    std::int64_t n = 0;
    oracle::Connection& c = connection();
    finishReads();
    engine([&] { n = c.execute(sql.toStdString()); }, sql);
    return n;
}

void Database::CloseDataSets()
{
    // Walks a copy, so a dataset that attaches or detaches during the loop cannot invalidate the
    // iteration.
    const auto copy = dataSets_;
    for (DataSet* ds : copy)
        ds->Close();
}

void Database::releaseStatements()
{
    const auto copy = dataSets_;
    for (DataSet* ds : copy)
        ds->connectionClosing();
}

void Database::attach(DataSet* ds)
{
    if (std::find(dataSets_.begin(), dataSets_.end(), ds) == dataSets_.end())
        dataSets_.push_back(ds);
}

void Database::detach(DataSet* ds)
{
    dataSets_.erase(std::remove(dataSets_.begin(), dataSets_.end(), ds), dataSets_.end());
}

void Database::finishReads()
{
    const std::vector<DataSet*> open = dataSets_;
    // Reading one dataset may detach another, so each pointer from the copy is looked up in the
    // live list before it is dereferenced.
    for (DataSet* ds : open)
        if (std::find(dataSets_.begin(), dataSets_.end(), ds) != dataSets_.end() && ds->Active() && ds->MoreRows())
            ds->FetchAll();
}

// A directly assigned database wins. Otherwise the name is looked up on each call, in the owner's
// library, or in namedBy_ when the owner belongs to the process library.
Database* DatabaseRef::get(const QObject* owner) const
{
    if (db_)
        return db_.data();
    const ui::Library& bound = ui::Library::of(owner);
    const bool unbound = &bound == &ui::processLibrary();
    return Database::find(name_, unbound && namedBy_ ? *namedBy_ : bound);
}

Database& DatabaseRef::resolve(const QObject* owner, const QString& ownerName) const
{
    if (Database* db = get(owner))
        return *db;
    databaseError(name_.isEmpty() ? QStringLiteral("No database") : QStringLiteral("Database '%1' not found").arg(name_),
                  ownerName);
}

Transaction::Transaction(Database& db) : db_(db)
{
    if (!db_.InTransaction()) {
        db_.StartTransaction();
        startedHere_ = true;
        return;
    }
    // a name of its own, so nested scopes stand apart
    static std::atomic<unsigned> numero{0};
    const std::string nome = "TALVO_TX_" + std::to_string(++numero);
    oracle::Connection& c = db_.connection();
    db_.finishReads();
    engine([&] { c.savepoint(nome); });
    // Stored only once the savepoint exists; commit and undo address it by this name.
    savepoint_ = nome;
}

// A scope left without commit or rollback, for instance by an exception, is undone here.
Transaction::~Transaction()
{
    if (done_)
        return;
    try {
        undo();
    } catch (...) {
        // Already failing: the rollback's own error would hide the first one.
    }
}

void Transaction::commit()
{
    done_ = true;
    if (startedHere_) {
        db_.Commit();
        return;
    }
    // the caller's transaction already ended: nothing of this scope is left to keep
    if (!db_.InTransaction())
        return;
    // Releasing the savepoint keeps this scope's work inside the outer transaction, which can
    // still roll it back.
    engine([&] { db_.connection().release(savepoint_); });
}

void Transaction::rollback()
{
    done_ = true;
    undo();
}

void Transaction::undo()
{
    if (startedHere_) {
        db_.Rollback();
        return;
    }
    if (!db_.InTransaction())
        return;
    oracle::Connection& c = db_.connection();
    engine([&] {
        // Rolling back to a savepoint leaves it defined, so it is released as well.
        c.rollbackTo(savepoint_);
        c.release(savepoint_);
    });
}

} // namespace talvo::db
