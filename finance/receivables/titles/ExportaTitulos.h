#pragma once
// The titles list written as a CSV file: the header line, then one line per title
// of the list dataset from its first row to its last, in Windows-1252. Fields that
// hold a comma, a double quote or a line break are quoted as CSV does, so that a
// description with a comma keeps its column.

#include "platform/db/DataSet.h"

#include <QByteArray>
#include <QString>

namespace talvo::finance {

QString CabecalhoCsvTitulos();
// A field as written: quoted (inner quotes doubled) when it needs it.
QString CampoCsv(const QString& valor);
// The text of the whole file; the dataset ends after its last row.
QString TextoCsvTitulos(db::DataSet& titulos);
// Creates or overwrites the file; raises when it cannot be written.
void GravaCsvTitulos(const QString& arquivo, db::DataSet& titulos);

} // namespace talvo::finance
