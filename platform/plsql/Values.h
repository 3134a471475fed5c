#pragma once
// PL/SQL values: what a declared type keeps, Oracle's implicit conversions with the
// session's NLS settings, and the operators the interpreter evaluates itself.
// Numbers are qlonglong when whole, else double; dates QDateTime; text QString;
// BOOLEAN bool; NULL a null QVariant (the empty string is NULL).

#include "platform/oracle/Engine.h"

#include <QString>
#include <QVariant>

#include <optional>

namespace talvo::plsql {

struct VarType {
    enum Base { Any, Number, Text, Date, Boolean };
    Base base = Any;
    int size = 0;        // Text: maximum length (0: none)
    int precision = 0;   // Number: 0 when not declared
    int scale = -1;      // Number: -1 when not declared
    bool padded = false; // CHAR(n)
};

[[noreturn]] void valueError(const QString& what);  // ORA-06502
[[noreturn]] void oraError(int code, const QString& message);

// '' to NULL; integers to qlonglong, floats to double, QDate to QDateTime.
QVariant normalize(const QVariant& v);

// The value as the declared type keeps it; ORA-06502 when it does not fit.
QVariant convert(const QVariant& v, const VarType& type, const oracle::SessionState& s);

// Oracle's implicit conversions; a null QVariant stays null.
QVariant toNumber(const QVariant& v, const oracle::SessionState& s);
QVariant toText(const QVariant& v, const oracle::SessionState& s);
QVariant toDate(const QVariant& v, const oracle::SessionState& s);

// + - * / || on two values; NULL propagates except for ||.
QVariant binary(const QString& op, const QVariant& a, const QVariant& b, const oracle::SessionState& s);
QVariant negate(const QVariant& v, const oracle::SessionState& s);
// <0, 0, >0; nullopt when either side is NULL.
std::optional<int> compare(const QVariant& a, const QVariant& b, const oracle::SessionState& s);

} // namespace talvo::plsql
