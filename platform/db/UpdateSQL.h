#pragma once
// The statements that write a query's cached rows back (BDE's TUpdateSQL): a modify,
// an insert and a delete statement with :NAME parameters (the field's new value) and
// :OLD_NAME parameters (the value as read). Fields the statements do not name (joined
// or computed columns) are simply not written. The texts may be changed at run time.

#include "platform/db/Query.h"

#include <array>

namespace talvo::db {

class UpdateSQL : public QObject {
    Q_OBJECT
public:
    explicit UpdateSQL(QObject* parent = nullptr);
    ~UpdateSQL() override;

    SqlLines& ModifySQL() { return SQL(ukModify); }
    SqlLines& InsertSQL() { return SQL(ukInsert); }
    SqlLines& DeleteSQL() { return SQL(ukDelete); }
    SqlLines& SQL(UpdateKind kind) { return queries_[kind]->SQL(); }

    Query* GetDataSet() const { return dataSet_; }
    void SetDataSet(Query* dataSet) { dataSet_ = dataSet; }
    // The statement of one kind, with its parameters.
    Query* GetQuery(UpdateKind kind) { return queries_[kind].get(); }

    // Fills the parameters from the dataset's record being written.
    void SetParams(UpdateKind kind);
    // Runs the statement; anything but one row changed is an error ("Update failed").
    // A statement that is empty or only a comment does nothing.
    void ExecSQL(UpdateKind kind);
    void Apply(UpdateKind kind)
    {
        SetParams(kind);
        ExecSQL(kind);
    }

private:
    std::array<std::unique_ptr<Query>, 3> queries_;
    QPointer<Query> dataSet_;
};

// True when the text holds nothing but blanks and comments.
bool isBlankSql(const QString& sql);

} // namespace talvo::db
