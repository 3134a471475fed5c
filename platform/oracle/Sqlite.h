#pragma once
// The embedded target's own handle, for the few places that speak to SQLite itself
// (a benchmark's raw baseline). Not part of the common connection interface.

#include <cstdint>
#include <memory>

struct sqlite3;

namespace talvo::oracle {

class Connection;

// The SQLite handle behind a connection (or a link side) of the embedded target;
// nullptr for a connection of another target.
sqlite3* sqliteHandle(Connection& connection);

// The read of the statement whose step is running on the connection now (each run of a
// statement a number of its own), 0 when none is: a routine it calls may keep what it
// read for that read alone.
std::uint64_t sqliteRead(Connection& connection);

// What `owner` (a routine) keeps for the read running now, null when none runs: dropped
// when that read ends (its statement done, reset or gone).
std::shared_ptr<void>* sqliteReadKept(Connection& connection, const void* owner);

} // namespace talvo::oracle
