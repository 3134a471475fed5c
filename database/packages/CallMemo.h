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

#include <QVariantList>

#include <array>
#include <cstdint>
#include <optional>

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

} // namespace talvo::database
