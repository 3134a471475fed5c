#include "platform/db/Query.h"

#include "platform/db/UpdateSQL.h"

#include <QRegularExpression>

#include <limits>

namespace talvo::db {

void runEngine(const std::function<void()>& work, const QString& sql)
{
    try {
        work();
    } catch (const oracle::OracleError& e) {
        throw DatabaseError(QString::fromUtf8(e.what()), sql, e.code());
    } catch (const DatabaseError&) {
        throw;
    } catch (const std::exception& e) {
        throw DatabaseError(QString::fromUtf8(e.what()), sql);
    }
}

Query::Query(QObject* parent) : DataSet(parent), sql_([this] { sqlChanged(); }) {}

Query::~Query()
{
    stmt_.reset();
    if (attachedTo_)
        attachedTo_->detach(this);
}

void Query::sqlChanged()
{
    Close();
    stmt_.reset();
    parsed_ = false;
    liveTable_.clear();
    liveFields_.clear();
}

void Query::ensureParsed()
{
    if (parsed_)
        return;
    parsedSql_ = parseSqlParams(sql_.Text());
    ParamList fresh;
    fresh.setOwnerName(componentName());
    for (const QString& name : parsedSql_.names)
        fresh.CreateParam(ftUnknown, name, ptInput);
    fresh.AssignValues(params_);
    params_ = std::move(fresh);
    parsed_ = true;
}

ParamList& Query::Params()
{
    ensureParsed();
    return params_;
}

QString Query::engineSql()
{
    ensureParsed();
    return parsedSql_.engineSql;
}

void Query::setDatabaseName(const QString& name, const ui::Library& namedBy)
{
    Close();
    stmt_.reset();
    db_.setName(name, &namedBy);
}

void Query::SetDatabase(Database* db)
{
    if (db == db_.get(this) && db)
        return;
    Close();
    stmt_.reset();
    db_.set(db);
}

Database& Query::database()
{
    Database& db = db_.resolve(this, componentName());
    if (attachedTo_ != &db) {
        if (attachedTo_)
            attachedTo_->detach(this);
        stmt_.reset();
        db.attach(this);
        attachedTo_ = &db;
    }
    return db;
}

void Query::connectionClosing()
{
    Close();
    stmt_.reset();
}

oracle::Statement& Query::prepared()
{
    Database& db = database();
    if (!stmt_) {
        ensureParsed();
        if (isBlankSql(parsedSql_.engineSql))
            error(QStringLiteral("No SQL statement available"));
        oracle::Connection& conn = db.connection();
        runEngine([&] { stmt_ = conn.prepare(parsedSql_.engineSql.toStdString()); }, sql_.Text());
    }
    return *stmt_;
}

void Query::Prepare()
{
    prepared();
}

void Query::UnPrepare()
{
    if (Active())
        FetchAll();
    stmt_.reset();
}

void Query::bindParams(oracle::Statement& stmt)
{
    stmt.clearBindings();
    const int used = stmt.parameterCount();
    for (int i = 0; i < params_.Count(); ++i) {
        if (i + 1 > used)
            break; // only inside a trailing comment
        const Param* p = params_[i];
        if (!p->Bound() && p->DataType() == ftUnknown)
            error(QStringLiteral("No value for parameter '%1'").arg(p->Name()));
        stmt.bind(i + 1, p->bindValue());
    }
}

namespace {

// Rows go from the statement into the dataset's store without a QVariant per value.
struct StoreSink final : oracle::ValueSink {
    RowStore& store;
    explicit StoreSink(RowStore& s) : store(s) {}
    void null() override { store.appendNull(); }
    void integer(qlonglong v) override { store.appendInt(v); }
    void real(double v) override { store.appendReal(v); }
    void text(QString&& v) override { store.appendText(std::move(v)); }
    void utf8(const char* s, qsizetype n) override { store.appendUtf8(s, n); }
    void date(const QDateTime& v) override { store.appendDate(v); }
    void bytes(QByteArray&& v) override { store.appendBytes(std::move(v)); }
};

// Rows read when the query opens: more than a grid shows at once; the rest follows on demand.
constexpr int kFirstRows = 100;

FieldType fieldTypeOf(const oracle::ColumnInfo& c)
{
    switch (c.kind) {
    case oracle::ColumnKind::Integer:
        return ftInteger;
    case oracle::ColumnKind::Number:
        return ftFloat;
    case oracle::ColumnKind::Text:
        return ftString;
    case oracle::ColumnKind::Date:
        return ftDateTime;
    case oracle::ColumnKind::Clob:
        return ftMemo;
    case oracle::ColumnKind::Blob:
        return ftBlob;
    case oracle::ColumnKind::Unknown:
        break;
    }
    return ftUnknown;
}

} // namespace

void Query::openCursor()
{
    oracle::Statement& st = prepared();
    runEngine(
        [&] {
            st.reset();
            st.setFetchSize(fetchOnDemand_ ? kFirstRows : 0);
            bindParams(st);
            const int n = st.columnCount();
            if (n == 0)
                error(QStringLiteral("The statement returns no rows to open; run it with ExecSQL"));
            std::vector<ColumnDef> cols;
            cols.resize(std::size_t(n));
            for (int c = 0; c < n; ++c) {
                const oracle::ColumnInfo& info = st.column(c);
                cols[c].name = info.name;
                cols[c].type = fieldTypeOf(info);
                cols[c].size = info.size;
                cols[c].precision = info.precision;
            }
            setFields(cols);
            StoreSink sink(loadingStore());
            const int first = fetchOnDemand_ ? kFirstRows : std::numeric_limits<int>::max();
            int read = 0;
            for (; read < first && st.step(); ++read) {
                st.readRow(sink);
                endLoadedRow();
            }
            // The rest is read as it is needed; a short result is done with at once.
            if (read == first)
                setMoreRows(true);
            else
                st.reset();
        },
        sql_.Text());

    // Expressions carry no declared type: take it from the values.
    for (int c = 0; c < FieldCount(); ++c) {
        if (Fields()[c]->DataType() != ftUnknown)
            continue;
        FieldType t = ftString;
        switch (loadedType(c)) {
        case QMetaType::LongLong:
        case QMetaType::Int:
        case QMetaType::Double:
            t = ftFloat;
            break;
        case QMetaType::QDateTime:
            t = ftDateTime;
            break;
        case QMetaType::QByteArray:
            t = ftBlob;
            break;
        default:
            break;
        }
        setFieldType(c, t);
    }
    liveTable_.clear();
    liveFields_.clear();
    if (requestLive_)
        findLiveTable(database().connection());
}

bool Query::fetchRow()
{
    if (!stmt_)
        return false;
    // The text is joined for an error only: this runs once a row.
    try {
        if (!stmt_->step()) {
            stmt_->reset();
            return false;
        }
        StoreSink sink(loadingStore());
        stmt_->readRow(sink);
        endLoadedRow();
        return true;
    } catch (const oracle::OracleError& e) {
        stmt_->reset();
        throw DatabaseError(QString::fromUtf8(e.what()), sql_.Text(), e.code());
    } catch (const DatabaseError&) {
        stmt_->reset();
        throw;
    } catch (const std::exception& e) {
        stmt_->reset();
        throw DatabaseError(QString::fromUtf8(e.what()), sql_.Text());
    }
}

void Query::closeCursor()
{
    if (stmt_)
        stmt_->reset();
}

void Query::ExecSQL()
{
    // The statement may be this query's own open result, and a write next to an open
    // result could not see past the result's snapshot: every open result is read out.
    if (Active())
        FetchAll();
    database().finishReads();
    oracle::Statement& st = prepared();
    runEngine(
        [&] {
            st.reset();
            bindParams(st);
            while (st.step()) {
            }
            rowsAffected_ = st.rowsAffected();
            st.reset();
        },
        sql_.Text());
}

void Query::SetRequestLive(bool on)
{
    requestLive_ = on;
}

void Query::SetUpdateObject(UpdateSQL* updateObject)
{
    updateObject_ = updateObject;
    if (updateObject)
        updateObject->SetDataSet(this);
}

bool Query::CanModify() const
{
    return !ReadOnly() && (updateObject_ || !liveTable_.isEmpty());
}

bool Query::writesThrough() const
{
    return updateObject_ || !liveTable_.isEmpty();
}

void Query::runApply(const std::function<void()>& apply)
{
    // Outside a transaction the whole apply is one: a failure halfway leaves nothing
    // written, so the cached rows can be applied again.
    Database& db = database();
    if (db.InTransaction()) {
        apply();
        return;
    }
    Transaction t(db);
    apply();
    t.commit();
}

void Query::applyRecord(UpdateKind kind)
{
    if (updateObject_) {
        updateObject_->SetDataSet(this);
        updateObject_->Apply(kind);
    } else if (!liveTable_.isEmpty()) {
        applyLive(kind);
    } else {
        error(QStringLiteral("Cannot modify a read-only dataset"));
    }
}

namespace {

// The text with comments removed and literals emptied, for finding keywords.
QString skeleton(const QString& sql)
{
    QString out;
    const int n = sql.size();
    for (int i = 0; i < n;) {
        if (sql.mid(i, 2) == QLatin1String("/*")) {
            const int e = sql.indexOf(QLatin1String("*/"), i + 2);
            i = e < 0 ? n : e + 2;
            out += ' ';
        } else if (sql.mid(i, 2) == QLatin1String("--")) {
            const int e = sql.indexOf('\n', i);
            i = e < 0 ? n : e;
            out += ' ';
        } else if (sql[i] == '\'') {
            int j = i + 1;
            while (j < n && !(sql[j] == '\'' && (j + 1 >= n || sql[j + 1] != '\'')))
                j += sql[j] == '\'' ? 2 : 1;
            out += QLatin1String("''");
            i = j + 1;
        } else {
            out += sql[i++];
        }
    }
    return out;
}

} // namespace

bool isBlankSql(const QString& sql)
{
    return skeleton(sql).trimmed().isEmpty();
}

void Query::findLiveTable(oracle::Connection& conn)
{
    const QString s = skeleton(sql_.Text()).simplified();
    static const QRegularExpression notSingle(
        QStringLiteral("\\b(join|union|minus|intersect|group\\s+by|distinct|connect\\s+by|having)\\b"),
        QRegularExpression::CaseInsensitiveOption);
    if (notSingle.match(s).hasMatch())
        return;
    // The FROM of the outer select, at parenthesis depth 0.
    int depth = 0, from = -1;
    static const QRegularExpression fromWord(QStringLiteral("^from\\b"), QRegularExpression::CaseInsensitiveOption);
    for (int i = 0; i < s.size(); ++i) {
        if (s[i] == '(')
            ++depth;
        else if (s[i] == ')')
            --depth;
        else if (depth == 0 && (i == 0 || !s[i - 1].isLetterOrNumber())
                 && fromWord.match(QStringView(s).mid(i)).hasMatch()) {
            from = i + 4;
            break;
        }
    }
    if (from < 0 || !s.left(from).trimmed().startsWith(QLatin1String("select"), Qt::CaseInsensitive))
        return;
    static const QRegularExpression tableClause(
        QStringLiteral("^\\s*([A-Za-z_][\\w$#]*(?:\\.[A-Za-z_][\\w$#]*)?)(?:\\s+([A-Za-z_][\\w$#]*))?\\s*(?:$|\\b(where|order|for)\\b)"),
        QRegularExpression::CaseInsensitiveOption);
    const auto m = tableClause.match(QStringView(s).mid(from));
    if (!m.hasMatch())
        return;
    const QString alias = m.captured(2);
    if (!alias.isEmpty() && QRegularExpression(QStringLiteral("^(where|order|for)$"), QRegularExpression::CaseInsensitiveOption)
                                .match(alias)
                                .hasMatch())
        return;
    const QString table = m.captured(1);
    QStringList columns;
    try {
        auto st = conn.prepare(("select * from " + table + " where 1 = 0").toStdString());
        for (int c = 0; c < st->columnCount(); ++c)
            columns << st->column(c).name;
    } catch (const std::exception&) {
        return; // not a table the query can write
    }
    for (int i = 0; i < FieldCount(); ++i)
        if (columns.contains(Fields()[i]->FieldName(), Qt::CaseInsensitive))
            liveFields_.push_back(i);
    if (!liveFields_.empty())
        liveTable_ = table;
}

namespace {

bool sameValue(const QVariant& a, const QVariant& b)
{
    if (a.isNull() || b.isNull())
        return a.isNull() == b.isNull();
    return a == b;
}

} // namespace

void Query::applyLive(UpdateKind kind)
{
    std::vector<QVariant> binds;
    const auto mark = [&](const QVariant& v) {
        binds.push_back(v);
        return QStringLiteral("?%1").arg(binds.size());
    };
    const auto where = [&] {
        QStringList conds;
        for (int idx : liveFields_) {
            const Field* f = Fields()[idx];
            if (isBlobType(f->DataType()))
                continue;
            const ProviderFlags flags = f->GetProviderFlags();
            bool use = false;
            switch (updateMode_) {
            case upWhereAll:
                use = flags & pfInWhere;
                break;
            case upWhereKeyOnly:
                use = flags & pfInKey;
                break;
            case upWhereChanged:
                use = (flags & pfInKey) || !sameValue(f->Value(), f->OldValue());
                break;
            }
            if (!use)
                continue;
            const QVariant old = f->OldValue();
            conds << (old.isNull() ? f->FieldName() + QLatin1String(" IS NULL") : f->FieldName() + " = " + mark(old));
        }
        if (conds.isEmpty())
            error(QStringLiteral("Unable to find the record: no key fields (pfInKey) to look it up by"));
        return conds.join(QLatin1String(" AND "));
    };

    QString sql;
    if (kind == ukModify) {
        QStringList sets;
        for (int idx : liveFields_) {
            const Field* f = Fields()[idx];
            if ((f->GetProviderFlags() & pfInUpdate) && !sameValue(f->Value(), f->OldValue()))
                sets << f->FieldName() + " = " + mark(f->Value());
        }
        if (sets.isEmpty())
            return;
        sql = "UPDATE " + liveTable_ + " SET " + sets.join(QLatin1String(", "));
        sql += " WHERE " + where();
    } else if (kind == ukInsert) {
        QStringList cols, marks;
        for (int idx : liveFields_) {
            const Field* f = Fields()[idx];
            if ((f->GetProviderFlags() & pfInUpdate) && !f->IsNull()) {
                cols << f->FieldName();
                marks << mark(f->Value());
            }
        }
        if (cols.isEmpty())
            error(QStringLiteral("The new record has no values to insert"));
        sql = "INSERT INTO " + liveTable_ + " (" + cols.join(QLatin1String(", ")) + ") VALUES ("
            + marks.join(QLatin1String(", ")) + ")";
    } else {
        sql = "DELETE FROM " + liveTable_ + " WHERE " + where();
    }
    oracle::Connection& conn = database().connection();
    std::int64_t changed = 0;
    runEngine(
        [&] {
            auto st = conn.prepare(sql.toStdString());
            for (std::size_t i = 0; i < binds.size(); ++i)
                st->bind(int(i) + 1, binds[i]);
            while (st->step()) {
            }
            changed = st->rowsAffected();
        },
        sql);
    if (changed != 1)
        throw DatabaseError(QStringLiteral("Update failed: the record was changed or removed by another user"), sql);
}

} // namespace talvo::db
