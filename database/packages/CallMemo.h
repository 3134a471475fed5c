#pragma once
// The last few results of a read-only routine, for the same arguments, while nothing
// can have changed what it read. A list calls the same amount functions several times
// per row with the same title and date; each call otherwise reads the title again.
//
// Only on the embedded file, while a statement reads outside an explicit transaction
// or savepoint: there every write (this session's rows changed, another session's
// commit, a schema change) moves the stamp, and no rollback can undo a write unseen.
// Elsewhere nothing is kept.

#include "platform/oracle/Engine.h"
#include "platform/oracle/Sqlite.h"

#include <QVariantList>

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <unordered_map>

namespace talvo::database {

struct DataStamp {
    const void* handle = nullptr; // null: nothing may be kept
    std::uint64_t schema = 0;
    std::int64_t changes = 0;
    unsigned version = 0;
    bool operator==(const DataStamp&) const = default;
};

// The connection's stamp now.
DataStamp dataStamp(oracle::Connection& connection);

// Arguments compare by type and value, so a date never matches a text.
inline bool sameArguments(const QVariantList& a, const QVariantList& b)
{
    if (a.size() != b.size())
        return false;
    for (qsizetype i = 0; i < a.size(); ++i)
        if (a[i].typeId() != b[i].typeId() || a[i].isNull() != b[i].isNull() || a[i] != b[i])
            return false;
    return true;
}

// One per routine and thread (a connection is used from one thread at a time).
template <typename Value>
class CallMemo {
public:
    template <typename Compute>
    Value get(oracle::Connection& connection, const QVariantList& args, Compute compute)
    {
        const DataStamp stamp = dataStamp(connection);
        if (!stamp.handle)
            return compute();
        for (const Entry& e : entries_)
            if (e.value && e.stamp == stamp && sameArguments(e.args, args))
                return *e.value;
        Value v = compute();
        // Read again: the routine itself may have written.
        if (dataStamp(connection) == stamp) {
            Entry& e = entries_[next_++ % entries_.size()];
            e.stamp = stamp;
            e.args = args;
            e.value = v;
        }
        return v;
    }

    // A kept value whose arguments `match` accepts, if any is still good.
    template <typename Match>
    std::optional<Value> find(oracle::Connection& connection, Match match) const
    {
        const DataStamp stamp = dataStamp(connection);
        if (!stamp.handle)
            return std::nullopt;
        for (const Entry& e : entries_)
            if (e.value && e.stamp == stamp && match(e.args))
                return e.value;
        return std::nullopt;
    }

private:
    struct Entry {
        DataStamp stamp;
        QVariantList args;
        std::optional<Value> value;
    };
    std::array<Entry, 4> entries_;
    std::size_t next_ = 0;
};

// A title's key as the sets hold it: a whole number, else none.
inline std::optional<qlonglong> keyOf(const QVariant& v)
{
    if (v.isNull())
        return std::nullopt;
    switch (v.typeId()) {
    case QMetaType::Int:
    case QMetaType::LongLong:
        return v.toLongLong();
    case QMetaType::Double: {
        const double d = v.toDouble();
        if (std::isfinite(d) && d == std::trunc(d) && std::fabs(d) < 9e15)
            return qlonglong(d);
        return std::nullopt;
    }
    default:
        return std::nullopt;
    }
}

// What a routine reads of every title at once, for the statement read that calls it title
// after title (a list): one grouped read instead of one a title. Kept for that read alone
// (the engine drops it when the read ends) and while nothing was written (the stamp); a
// write or another argument starts again. The set is read only once the read has asked
// for so many titles that one read of all of them costs less than those asked alone;
// until then, and for a key it cannot hold, the caller reads the title alone. Both forms
// build `Value` from rows of the same statements' text, so they give the same amounts.
template <typename Value>
class ReadSet {
public:
    using Values = std::unordered_map<qlonglong, Value>;
    // Until the set is read, the titles asked alone: at least kFirst, and one in kShare of
    // the titles stored (what reading one title costs against its share of the set).
    static constexpr std::size_t kFirst = 64;
    static constexpr std::size_t kShare = 32;

    enum class Answer { NoSet, Found, NotStored };

    // `stored()`: how many titles the table holds; `read(values)`: every title's value.
    Answer find(oracle::Connection& connection, const QVariant& key, const QVariant& argument,
                const std::function<std::size_t()>& stored, const std::function<void(Values&)>& read, Value& out)
    {
        const std::optional<qlonglong> k = keyOf(key);
        if (!k)
            return Answer::NoSet;
        std::shared_ptr<void>* kept = oracle::sqliteReadKept(connection, this);
        if (!kept)
            return Answer::NoSet;
        const DataStamp stamp = dataStamp(connection);
        if (!stamp.handle)
            return Answer::NoSet;
        std::shared_ptr<State> state = std::static_pointer_cast<State>(*kept);
        if (!state || !(stamp == state->stamp) || !sameArguments({argument}, {state->argument})) {
            state = std::make_shared<State>();
            state->stamp = stamp;
            state->argument = argument;
            *kept = state;
        }
        if (!state->ready) {
            if (++state->asked < kFirst)
                return Answer::NoSet;
            if (!state->needed)
                state->needed = std::max(kFirst, stored() / kShare);
            if (state->asked < state->needed)
                return Answer::NoSet;
            read(state->values);
            state->ready = true;
            // a routine reads; should the read have written, nothing read is kept
            if (!(dataStamp(connection) == stamp)) {
                if (std::shared_ptr<void>* again = oracle::sqliteReadKept(connection, this))
                    again->reset();
                return Answer::NoSet;
            }
        }
        const auto it = state->values.find(*k);
        if (it == state->values.end())
            return Answer::NotStored;
        out = it->second;
        return Answer::Found;
    }

    // The title's value from the set; `alone()` reads it by itself while there is no set.
    template <typename Alone>
    Value get(oracle::Connection& connection, const QVariant& key, const QVariant& argument,
              const std::function<std::size_t()>& stored, const std::function<void(Values&)>& read, Alone alone)
    {
        Value v;
        switch (find(connection, key, argument, stored, read, v)) {
        case Answer::Found:
            return v;
        case Answer::NotStored:
            return Value();
        case Answer::NoSet:
            break;
        }
        return alone();
    }

private:
    struct State {
        DataStamp stamp;
        QVariant argument;
        std::size_t asked = 0, needed = 0;
        bool ready = false;
        Values values;
    };
};

} // namespace talvo::database
