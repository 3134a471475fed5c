#pragma once
// Anonymous PL/SQL blocks on the emulated server: the subset the product writes
// (calls, assignments, DML, SELECT ... INTO, FOR r IN (SELECT ...) LOOP, IF,
// COMMIT/ROLLBACK, LOCK TABLE, DECLARE with scalar variables, EXCEPTION handlers,
// RAISE and RAISE_APPLICATION_ERROR), with calls through a database link
// (pkg.routine@MASTER(...)) running on the link's side. Anything else fails with
// ORA-06550 naming the construct before a single statement of the block has run.
//
// Transactions: COMMIT and ROLLBACK end the session's transaction, also one the
// client opened (the client's transaction then goes on as a new one, as on the real
// server). An error leaving the block undoes the block's own work since its start,
// or since its last COMMIT/ROLLBACK; outside a client transaction a block that ends
// normally is committed like any other statement.

#include "platform/oracle/Engine.h"

#include <QString>
#include <QStringList>
#include <QVariant>

#include <cstdint>
#include <string>
#include <vector>

namespace talvo::plsql {

// The block's bind variables by name (":empresa" and "empresa" are the same name;
// case does not matter). Positional binds "?3" are named "3".
class Binds {
public:
    void set(const QString& name, const QVariant& value);
    bool contains(const QString& name) const;
    QVariant value(const QString& name) const;
    // True when the block assigned the variable (an OUT or IN OUT value).
    bool assigned(const QString& name) const;
    QStringList names() const;

    // Used by the interpreter.
    void assign(const QString& name, const QVariant& value);

private:
    friend std::int64_t runPositional(oracle::Connection&, const std::string&, std::vector<QVariant>&);
    struct Entry {
        QString name;
        QVariant value;
        bool assigned = false;
    };
    Entry* find(const QString& name);
    const Entry* find(const QString& name) const;
    std::vector<Entry> entries_;
};

// True when the statement text is an anonymous block (starts with BEGIN or DECLARE
// after blanks and comments).
bool isBlock(const QString& text);

// Runs the block on the connection. Throws oracle::OracleError in Oracle's form:
// ORA-06550 for a block that does not compile, the error's own code for one raised
// while running (ORA-20001 for RAISE_APPLICATION_ERROR(-20001, ...), ORA-01403, ...).
// Returns 1, the count Oracle's clients report for a block.
std::int64_t runBlock(oracle::Connection& connection, const QString& blockText, Binds& binds);

// Positional form for the engine: `binds[i]` is "?<i+1>"; a block written with
// ":name" binds takes them by position in the order the names first appear.
std::int64_t runPositional(oracle::Connection& connection, const std::string& blockText,
                           std::vector<QVariant>& binds);

// Parameter names of a registered routine, in order, so that blocks may call it with
// named arguments (p_nota => :nota); kept by oracle::Registry::setParameterNames, which
// this forwards to. Without them a named call does not compile.
void setParameterNames(const std::string& qualifiedName, const QStringList& names);

// Makes oracle::Connection run blocks through this interpreter (oracle::setBlockRunner).
// Called when the library is loaded; calling it again is harmless.
void install();

} // namespace talvo::plsql
