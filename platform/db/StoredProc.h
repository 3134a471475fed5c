#pragma once
// A call of a stored procedure or function by name (BDE's TStoredProc). The program
// defines the parameters in the order the routine takes them; a parameter of type
// ptResult makes the call a function call whose value lands in that parameter.

#include "platform/db/Database.h"
#include "platform/db/Param.h"

namespace talvo::db {

class StoredProc : public QObject {
    Q_OBJECT
public:
    explicit StoredProc(QObject* parent = nullptr);

    const QString& StoredProcName() const { return name_; }
    void SetStoredProcName(const QString& name) { name_ = name; }
    const QString& DatabaseName() const { return db_.name(); }
    void SetDatabaseName(const QString& name) { db_.setName(name, &ui::ownLibrary()); }
    void SetDatabase(Database* db) { db_.set(db); }

    ParamList& Params() { return params_; }
    Param* ParamByName(const QString& name) { return params_.ParamByName(name); }
    void Prepare() {}

    // Runs the call; output, input-output and result parameters take the values the
    // routine gave back.
    void ExecProc();
    // The statement ExecProc runs, with ?N for the parameters in the order they are
    // bound: a function's result first, then the others in definition order.
    QString callText() const;

private:
    QString name_;
    DatabaseRef db_;
    ParamList params_;
};

} // namespace talvo::db
