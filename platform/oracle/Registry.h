#pragma once
// Database functions, procedures and table functions written in C++ and registered
// by their qualified Oracle name ("TALVO.PKG_TALVO.GET_EMPRESA"). Functions are
// callable from SQL (select list, WHERE); table functions are selectable in FROM;
// procedures are for PL/SQL blocks. Names are matched without case; an unqualified
// name is looked up in the session user's schema, then in TALVO's.

#include "platform/oracle/Engine.h"

#include <QStringList>
#include <QVariant>

#include <atomic>
#include <cstdint>
#include <functional>
#include <mutex>
#include <optional>
#include <string>
#include <unordered_map>

namespace talvo::oracle {

// What a routine sees of the session that calls it. It may run statements on the
// connection (they join the caller's transaction).
struct CallContext {
    Connection& connection;
    SessionState& session;
};

// Arguments arrive as qlonglong, double, QString, QDateTime (DATE values), QByteArray
// or a null QVariant. A routine fails by throwing OracleError (e.g. ORA-20001).
using DbFunction = std::function<QVariant(CallContext&, const QVariantList& args)>;
// Procedures get their arguments by position; OUT and IN OUT ones are written back.
using DbProcedure = std::function<void(CallContext&, QVariantList& args)>;

struct DbTableFunction {
    QStringList columns;   // result columns, upper case
    int argumentCount = 0;
    std::function<QList<QVariantList>(CallContext&, const QVariantList& args)> rows;
};

class Registry {
public:
    static Registry& instance();

    void addFunction(const std::string& qualifiedName, DbFunction f);
    void addProcedure(const std::string& qualifiedName, DbProcedure p);
    void addTableFunction(const std::string& qualifiedName, DbTableFunction t);

    // nullptr when not registered. The returned object lives as long as the registry.
    const DbFunction* function(const std::string& qualifiedName) const;
    const DbProcedure* procedure(const std::string& qualifiedName) const;
    const DbTableFunction* tableFunction(const std::string& qualifiedName) const;

    // Parameter names of a routine, in order, so that calls may name their arguments
    // (p_nota => :nota). Names are matched without case; an empty list: positional only.
    void setParameterNames(const std::string& qualifiedName, const QStringList& names);
    QStringList parameterNames(const std::string& qualifiedName) const;

    // The qualified name an unqualified or partly qualified name stands for in
    // `user`'s session ("PKG_TALVO.GET_EMPRESA" -> "TALVO.PKG_TALVO.GET_EMPRESA"); "" if none.
    std::string resolve(const std::string& name, const std::string& user) const;

    // Changes whenever a routine or its parameter names are added: what was compiled
    // against the registry before may resolve differently now.
    std::uint64_t generation() const { return generation_.load(std::memory_order_acquire); }

private:
    bool known(const std::string& upperName) const;

    mutable std::mutex mutex_;
    std::unordered_map<std::string, DbFunction> functions_;
    std::unordered_map<std::string, DbProcedure> procedures_;
    std::unordered_map<std::string, DbTableFunction> tables_;
    std::unordered_map<std::string, QStringList> parameters_;
    std::atomic<std::uint64_t> generation_{1};
};

} // namespace talvo::oracle
