#pragma once
// The embedded target's own handle, for the few places that speak to SQLite itself
// (a benchmark's raw baseline). Not part of the common connection interface.

struct sqlite3;

namespace talvo::oracle {

class Connection;

// The SQLite handle behind a connection (or a link side) of the embedded target;
// nullptr for a connection of another target.
sqlite3* sqliteHandle(Connection& connection);

} // namespace talvo::oracle
