#pragma once
// Named parameters of a statement (":name") and the parser that finds them.

#include "platform/db/Field.h"

#include <QHash>
#include <QStringList>

#include <memory>
#include <vector>

namespace talvo::db {

enum ParamType { ptUnknown, ptInput, ptOutput, ptInputOutput, ptResult };

class Param {
public:
    explicit Param(QString name, FieldType type = ftUnknown, ParamType paramType = ptInput)
        : name_(std::move(name)), type_(type), paramType_(paramType)
    {
    }

    const QString& Name() const { return name_; }
    FieldType DataType() const { return type_; }
    // Changing the type converts a value already set.
    void SetDataType(FieldType t);
    ParamType GetParamType() const { return paramType_; }
    void SetParamType(ParamType t) { paramType_ = t; }

    bool IsNull() const { return value_.isNull(); }
    bool Bound() const { return bound_; }
    const QVariant& Value() const { return value_; }
    // Keeps the declared type; with none yet the type follows the value.
    void SetValue(const QVariant& value);
    void Clear();

    QString AsString() const;
    void SetAsString(const QString& v) { setTyped(ftString, v); }
    int AsInteger() const;
    void SetAsInteger(qint64 v) { setTyped(ftInteger, QVariant(qlonglong(v))); }
    double AsFloat() const;
    void SetAsFloat(double v) { setTyped(ftFloat, v); }
    void SetAsCurrency(double v) { setTyped(ftCurrency, v); }
    QDateTime AsDateTime() const;
    void SetAsDateTime(const QDateTime& v) { setTyped(ftDateTime, v); }
    void SetAsDate(const QDate& v) { setTyped(ftDate, QDateTime(v, QTime(0, 0))); }
    void SetAsMemo(const QString& v) { setTyped(ftMemo, v); }
    void SetAsBlob(const QByteArray& v) { setTyped(ftBlob, v); }
    void SetAsBoolean(bool v) { setTyped(ftBoolean, QVariant(qlonglong(v ? 1 : 0))); }

    // What goes to the engine: the value converted to the declared type.
    QVariant bindValue() const;

private:
    void setTyped(FieldType t, const QVariant& v);

    QString name_;
    FieldType type_;
    ParamType paramType_;
    QVariant value_;
    bool bound_ = false;
};

class ParamList {
public:
    int Count() const { return int(params_.size()); }
    Param* operator[](int index) const;
    Param* FindParam(const QString& name) const; // without case
    Param* ParamByName(const QString& name) const;
    Param* CreateParam(FieldType type, const QString& name, ParamType paramType);
    void Clear()
    {
        params_.clear();
        index_.clear();
    }
    // Values of parameters of the same name are copied from `other`.
    void AssignValues(const ParamList& other);
    void setOwnerName(const QString& name) { ownerName_ = name; }

private:
    std::vector<std::unique_ptr<Param>> params_;
    // Upper-cased name -> first parameter of that name, so look-ups stay linear in a
    // statement with thousands of parameters (a long IN list of a typed filter).
    QHash<QString, Param*> index_;
    QString ownerName_;
};

// The statement the engine takes: each ":name" rewritten as "?N", where N is the
// 1-based position of the name's first appearance; a repeated name (in any case) is
// one parameter. "::" stands for a literal colon. Names are letters, digits, "_",
// "$" and "#" (":1" is a name) or a double-quoted text (':"a b"'). Names are found
// inside comments as well, but never inside string literals or quoted identifiers.
struct ParsedSql {
    QString engineSql;
    QStringList names; // in order of first appearance, as written the first time
};
ParsedSql parseSqlParams(const QString& sql);

} // namespace talvo::db
