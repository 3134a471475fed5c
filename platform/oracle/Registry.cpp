/*
 * Keeps the process-wide maps of routines and parameter names, keyed by upper-case name and
 * guarded by one mutex. Each write also raises a generation number, so a cached lookup can be
 * recognised as out of date. The lookups match the full key only, so a partly qualified name goes
 * through resolve first.
 */
#include "platform/oracle/Registry.h"

#include <cctype>

namespace talvo::oracle {

namespace {

std::string upper(std::string s)
{
    for (char& c : s)
        c = char(std::toupper(static_cast<unsigned char>(c)));
    return s;
}

} // namespace

Registry& Registry::instance()
{
    static Registry r;
    return r;
}

void Registry::addFunction(const std::string& name, DbFunction f)
{
    std::lock_guard lock(mutex_);
    // Raised while the lock is held: a thread that sees the new number and then looks a name up
    // waits for the lock, and so finds the new entry.
    generation_.fetch_add(1, std::memory_order_acq_rel);
    functions_[upper(name)] = std::move(f);
}

void Registry::addProcedure(const std::string& name, DbProcedure p)
{
    std::lock_guard lock(mutex_);
    generation_.fetch_add(1, std::memory_order_acq_rel);
    procedures_[upper(name)] = std::move(p);
}

void Registry::addTableFunction(const std::string& name, DbTableFunction t)
{
    std::lock_guard lock(mutex_);
    generation_.fetch_add(1, std::memory_order_acq_rel);
    tables_[upper(name)] = std::move(t);
}

const DbFunction* Registry::function(const std::string& name) const
{
    std::lock_guard lock(mutex_);
    auto it = functions_.find(upper(name));
    // The pointer stays good after the lock is released because unordered_map does not move its
    // elements when it grows.
    return it == functions_.end() ? nullptr : &it->second;
}

const DbProcedure* Registry::procedure(const std::string& name) const
{
    std::lock_guard lock(mutex_);
    auto it = procedures_.find(upper(name));
    return it == procedures_.end() ? nullptr : &it->second;
}

const DbTableFunction* Registry::tableFunction(const std::string& name) const
{
    std::lock_guard lock(mutex_);
    auto it = tables_.find(upper(name));
    return it == tables_.end() ? nullptr : &it->second;
}

void Registry::setParameterNames(const std::string& name, const QStringList& names)
{
    QStringList upperNames;
    for (const QString& n : names)
        upperNames << n.toUpper();
    std::lock_guard lock(mutex_);
    generation_.fetch_add(1, std::memory_order_acq_rel);
    parameters_[upper(name)] = upperNames;
}

QStringList Registry::parameterNames(const std::string& name) const
{
    std::lock_guard lock(mutex_);
    auto it = parameters_.find(upper(name));
    return it == parameters_.end() ? QStringList() : it->second;
}

// Takes no lock, as the mutex is not recursive: the caller holds it and passes a name already in
// upper case.
bool Registry::known(const std::string& n) const
{
    return functions_.count(n) || procedures_.count(n) || tables_.count(n);
}

std::string Registry::resolve(const std::string& name, const std::string& user) const
{
    const std::string n = upper(name);
    std::lock_guard lock(mutex_);
    if (known(n))
        return n;
    // For get_x and user ana the keys tried are GET_X, ANA.GET_X, then TALVO.GET_X, so the user's
    // own routine hides TALVO's.
    for (const std::string& schema : {upper(user), std::string("TALVO")}) {
        const std::string q = schema + "." + n;
        if (known(q))
            return q;
    }
    return {};
}

} // namespace talvo::oracle
