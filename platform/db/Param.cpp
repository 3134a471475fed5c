#include "platform/db/Param.h"

#include "platform/db/ValueText.h"

namespace talvo::db {

void Param::SetDataType(FieldType t)
{
    type_ = t;
    if (!value_.isNull() && t != ftUnknown)
        value_ = convertValue(t, value_);
}

namespace {

FieldType typeOfValue(const QVariant& value)
{
    switch (value.typeId()) {
    case QMetaType::Int:
    case QMetaType::UInt:
    case QMetaType::LongLong:
    case QMetaType::ULongLong:
    case QMetaType::Short:
    case QMetaType::Long:
        return ftInteger;
    case QMetaType::Double:
    case QMetaType::Float:
        return ftFloat;
    case QMetaType::QDateTime:
    case QMetaType::QDate:
        return ftDateTime;
    case QMetaType::QByteArray:
        return ftBlob;
    case QMetaType::Bool:
        return ftBoolean;
    default:
        return ftString;
    }
}

} // namespace

void Param::SetValue(const QVariant& value)
{
    if (value.isNull()) {
        // a NULL of a known kind (an empty date) keeps its kind
        if (type_ == ftUnknown && value.isValid())
            type_ = typeOfValue(value);
        value_ = QVariant();
    } else if (type_ == ftUnknown) {
        type_ = typeOfValue(value);
        value_ = convertValue(type_, value);
    } else {
        value_ = convertValue(type_, value);
    }
    bound_ = true;
}

void Param::Clear()
{
    value_ = QVariant();
    bound_ = true;
}

void Param::setTyped(FieldType t, const QVariant& v)
{
    type_ = t;
    value_ = convertValue(t, v);
    bound_ = true;
}

QString Param::AsString() const
{
    return text::variantToText(value_);
}

int Param::AsInteger() const
{
    return value_.isNull() ? 0 : int(convertValue(ftInteger, value_).toLongLong());
}

double Param::AsFloat() const
{
    return value_.isNull() ? 0.0 : convertValue(ftFloat, value_).toDouble();
}

QDateTime Param::AsDateTime() const
{
    return value_.isNull() ? QDateTime() : convertValue(ftDateTime, value_).toDateTime();
}

QVariant Param::bindValue() const
{
    // an empty date goes as a NULL date, so the server reads TRUNC(:d) as the date one
    if (value_.isNull() && isDateType(type_))
        return QVariant(QMetaType::fromType<QDateTime>());
    return value_; // converted when set
}

Param* ParamList::operator[](int index) const
{
    if (index < 0 || index >= Count())
        databaseError(QStringLiteral("Parameter index %1 out of bounds").arg(index), ownerName_);
    return params_[index].get();
}

Param* ParamList::FindParam(const QString& name) const
{
    return index_.value(name.toUpper(), nullptr);
}

Param* ParamList::ParamByName(const QString& name) const
{
    if (Param* p = FindParam(name))
        return p;
    databaseError(QStringLiteral("Parameter '%1' not found").arg(name), ownerName_);
}

Param* ParamList::CreateParam(FieldType type, const QString& name, ParamType paramType)
{
    params_.push_back(std::make_unique<Param>(name, type, paramType));
    const QString key = name.toUpper();
    if (!index_.contains(key)) // a repeated name keeps its first
        index_.insert(key, params_.back().get());
    return params_.back().get();
}

void ParamList::AssignValues(const ParamList& other)
{
    for (const auto& p : params_) {
        if (const Param* src = other.FindParam(p->Name())) {
            *p = Param(p->Name(), src->DataType(), src->GetParamType());
            if (src->Bound()) {
                if (src->IsNull())
                    p->Clear();
                else
                    p->SetValue(src->Value());
            }
        }
    }
}

namespace {

bool isNameChar(QChar c)
{
    return c.isLetterOrNumber() || c == '_' || c == '$' || c == '#';
}

} // namespace

ParsedSql parseSqlParams(const QString& sql)
{
    ParsedSql out;
    QHash<QString, int> positions; // upper-cased name -> its index in out.names
    out.engineSql.reserve(sql.size());
    const int n = sql.size();
    int i = 0;
    while (i < n) {
        const QChar c = sql[i];
        if (c == '\'' || c == '"') {
            // A literal or quoted identifier runs to its closing quote; a doubled quote
            // inside stays part of it.
            int j = i + 1;
            while (j < n) {
                if (sql[j] == c) {
                    if (j + 1 < n && sql[j + 1] == c) {
                        j += 2;
                        continue;
                    }
                    break;
                }
                ++j;
            }
            const int end = j < n ? j + 1 : n;
            out.engineSql += QStringView(sql).mid(i, end - i);
            i = end;
            continue;
        }
        if (c == ':') {
            if (i + 1 < n && sql[i + 1] == ':') {
                out.engineSql += ':';
                i += 2;
                continue;
            }
            QString name;
            int j = i + 1;
            if (j < n && sql[j] == '"') {
                const int close = sql.indexOf('"', j + 1);
                if (close > j + 1) {
                    name = sql.mid(j + 1, close - j - 1);
                    j = close + 1;
                }
            } else {
                while (j < n && isNameChar(sql[j]))
                    ++j;
                name = sql.mid(i + 1, j - i - 1);
            }
            if (name.isEmpty()) {
                out.engineSql += c; // ":=" of PL/SQL and lone colons stay
                ++i;
                continue;
            }
            const auto seen = positions.constFind(name.toUpper());
            int index;
            if (seen != positions.constEnd()) {
                index = *seen;
            } else {
                out.names << name;
                index = int(out.names.size()) - 1;
                positions.insert(name.toUpper(), index);
            }
            out.engineSql += '?' + QString::number(index + 1);
            i = j;
            continue;
        }
        out.engineSql += c;
        ++i;
    }
    return out;
}

} // namespace talvo::db
