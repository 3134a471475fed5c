#pragma once
// A query (BDE's TQuery): SQL text held as lines with :name parameters, opened into
// a dataset (its first rows read at once, the rest as they are needed) or executed. Written back through an UpdateSQL object, or, when asked to
// be live and selecting from one table, by statements the query makes itself.

#include "platform/db/DataSet.h"
#include "platform/db/Database.h"
#include "platform/db/Param.h"
#include "platform/db/SqlLines.h"

#include <QPointer>

namespace talvo::db {

class UpdateSQL;

// Which old values a live query's UPDATE and DELETE look the row up by.
enum UpdateMode { upWhereAll, upWhereChanged, upWhereKeyOnly };

class Query : public DataSet {
    Q_OBJECT
public:
    explicit Query(QObject* parent = nullptr);
    ~Query() override;

    SqlLines& SQL() { return sql_; }
    const SqlLines& SQL() const { return sql_; }
    // Parameters of the current text, in order of first appearance. A change of the
    // text keeps the values of parameters whose names stay.
    ParamList& Params();
    Param* ParamByName(const QString& name) { return Params().ParamByName(name); }
    int ParamCount() { return Params().Count(); }
    // The text the engine runs: each :name as ?N.
    QString engineSql();

    const QString& DatabaseName() const { return db_.name(); }
    // Named by the calling code: found in its library when no owner of the query is
    // bound to one (DatabaseRef).
    void SetDatabaseName(const QString& name) { setDatabaseName(name, ui::ownLibrary()); }
    void setDatabaseName(const QString& name, const ui::Library& namedBy);
    void SetDatabase(Database* db);
    Database* GetDatabase() const { return db_.get(this); }
    // The database, raising when the name finds none; attaches this query to it.
    Database& database();

    // Runs a statement that returns no rows (DML, DDL, PL/SQL blocks).
    void ExecSQL();
    std::int64_t RowsAffected() const { return rowsAffected_; }
    void Prepare();
    void UnPrepare();
    bool Prepared() const { return stmt_ != nullptr; }

    bool RequestLive() const { return requestLive_; }
    void SetRequestLive(bool on);
    // Off (the default), opening reads the whole result. On, it reads the first rows and
    // keeps the result open for the rest, read as navigation or a grid needs them. On the
    // embedded file an open result pins the connection to its snapshot until it is read
    // out, so only lists that are read far more than they write turn it on.
    bool FetchOnDemand() const { return fetchOnDemand_; }
    void SetFetchOnDemand(bool on) { fetchOnDemand_ = on; }
    UpdateMode GetUpdateMode() const { return updateMode_; }
    void SetUpdateMode(UpdateMode m) { updateMode_ = m; }
    UpdateSQL* UpdateObject() const { return updateObject_; }
    void SetUpdateObject(UpdateSQL* updateObject);

    // With an update object, or live over one table.
    bool CanModify() const override;
    // The table a live query writes; empty when the query is not live.
    const QString& liveTable() const { return liveTable_; }

    void connectionClosing() override;

protected:
    void openCursor() override;
    void closeCursor() override;
    bool fetchRow() override;
    void applyRecord(UpdateKind kind) override;
    bool writesThrough() const override;
    void runApply(const std::function<void()>& apply) override;

private:
    void sqlChanged();
    void ensureParsed();
    oracle::Statement& prepared();
    void bindParams(oracle::Statement& stmt);
    void findLiveTable(oracle::Connection& conn);
    void applyLive(UpdateKind kind);

    SqlLines sql_;
    bool parsed_ = false;
    ParsedSql parsedSql_;
    ParamList params_;
    DatabaseRef db_;
    QPointer<Database> attachedTo_;
    std::unique_ptr<oracle::Statement> stmt_;
    std::int64_t rowsAffected_ = 0;
    bool requestLive_ = false;
    bool fetchOnDemand_ = false;
    UpdateMode updateMode_ = upWhereAll;
    UpdateSQL* updateObject_ = nullptr; // cleared by the update object when it goes
    QString liveTable_;
    std::vector<int> liveFields_; // fields that are columns of the live table
};

// Runs `work`, turning an engine error into a DatabaseError that carries `sql`.
void runEngine(const std::function<void()>& work, const QString& sql);

} // namespace talvo::db
