/*
 * Builds the layer's one exception and raises it; the text is held as UTF-8, which message() reads
 * back.
 */
#include "platform/db/DbError.h"

namespace talvo::db {

DatabaseError::DatabaseError(const QString& message, QString statement, int code)
    : std::runtime_error(message.toStdString()), statement_(std::move(statement)), code_(code)
{
}

void databaseError(const QString& message, const QString& component)
{
    throw DatabaseError(component.isEmpty() ? message : component + ": " + message);
}

} // namespace talvo::db
