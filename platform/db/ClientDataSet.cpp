/*
 * Builds the fields from definitions kept in memory and opens with no rows, so creating and
 * emptying are both a Close followed by an Open, which keeps fieldDefs_.
 */
#include "platform/db/ClientDataSet.h"

namespace talvo::db {

ClientDataSet::ClientDataSet(QObject* parent) : DataSet(parent) {}

void ClientDataSet::CreateDataSet()
{
    Close();
    Open();
}

void ClientDataSet::openCursor()
{
    if (fieldDefs_.Count() == 0)
        error(QStringLiteral("Missing data provider or data packet"));
    std::vector<ColumnDef> cols;
    for (const FieldDef& d : fieldDefs_)
        cols.push_back({d.name, d.type, d.size, 0, d.required});
    setFields(cols);
}

void ClientDataSet::EmptyDataSet()
{
    checkActive();
    Close();
    Open();
}

} // namespace talvo::db
