/*
 * Writes one changed record through a statement chosen by kind, with parameters filled from the
 * attached dataset. Apply runs SetParams and then ExecSQL; calling ExecSQL alone runs with
 * whatever the parameters last held.
 */
#include "platform/db/UpdateSQL.h"

#include <QRegularExpression>

namespace talvo::db {

UpdateSQL::UpdateSQL(QObject* parent) : QObject(parent)
{
    // The order must follow the values of UpdateKind, which index queries_ everywhere else.
    static const char* const names[] = {"ModifySQL", "InsertSQL", "DeleteSQL"};
    for (int k = 0; k < 3; ++k) {
        queries_[k] = std::make_unique<Query>();
        queries_[k]->setObjectName(QString::fromLatin1(names[k]));
    }
}

UpdateSQL::~UpdateSQL()
{
    // The dataset may have been given another update object meanwhile, and that link must stay.
    if (dataSet_ && dataSet_->UpdateObject() == this)
        dataSet_->SetUpdateObject(nullptr);
}

void UpdateSQL::SetParams(UpdateKind kind)
{
    if (!dataSet_)
        databaseError(QStringLiteral("No dataset to take the values from"), objectName());
    ParamList& params = queries_[kind]->Params();
    for (int i = 0; i < params.Count(); ++i) {
        Param* p = params[i];
        QString name = p->Name();
        // OLD_PRICE looks up the field PRICE and takes its value as read; PRICE takes the current
        // one.
        const bool old = name.startsWith(QLatin1String("OLD_"), Qt::CaseInsensitive);
        if (old)
            name = name.mid(4);
        // Parameters that name no field keep what the program gave them.
        const Field* f = dataSet_->FindField(name);
        if (!f)
            continue;
        const QVariant v = old ? f->OldValue() : f->Value();
        // Clearing and typing come first, so a null field leaves a null parameter of the field's
        // type and not the previous record's value.
        p->Clear();
        p->SetDataType(f->DataType());
        if (!v.isNull())
            p->SetValue(v);
    }
}

void UpdateSQL::ExecSQL(UpdateKind kind)
{
    Query* q = queries_[kind].get();
    const QString text = q->SQL().Text();
    if (isBlankSql(text))
        return;
    if (!dataSet_)
        databaseError(QStringLiteral("No dataset to take the database from"), objectName());
    q->SetDatabase(&dataSet_->database());
    q->ExecSQL();
    // A block reports no row count; a plain statement must hit exactly its row.
    static const QRegularExpression block(QStringLiteral("^\\s*(begin|declare)\\b"), QRegularExpression::CaseInsensitiveOption);
    if (!block.match(text).hasMatch() && q->RowsAffected() != 1)
        throw DatabaseError(QStringLiteral("Update failed: %1 rows changed instead of one").arg(q->RowsAffected()), text);
}

} // namespace talvo::db
