#pragma once
// An in-memory dataset with fields defined by the program; nothing is read from or
// written to a database.

#include "platform/db/DataSet.h"

namespace talvo::db {

class ClientDataSet : public DataSet {
    Q_OBJECT
public:
    explicit ClientDataSet(QObject* parent = nullptr);

    FieldDefs& GetFieldDefs() { return fieldDefs_; }
    // Makes the fields from the definitions and opens with no rows.
    void CreateDataSet();
    // Removes every row, keeping the fields.
    void EmptyDataSet();

protected:
    void openCursor() override;

private:
    FieldDefs fieldDefs_;
};

} // namespace talvo::db
