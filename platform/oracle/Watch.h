#pragma once
// A watch over the statements a connection runs while the watch lives: `interrupt` is
// asked every few thousand steps of the engine and, when it answers true, the running
// statement stops with ORA-01013 ("user requested cancel of current operation"). Used
// where a person shaped the statement (a typed filter), so a runaway query can be
// stopped by a time limit or by the person. One watch per connection at a time.

#include <functional>

namespace talvo::oracle {

class Connection;

class StatementWatch {
public:
    StatementWatch(Connection& connection, std::function<bool()> interrupt);
    ~StatementWatch();
    StatementWatch(const StatementWatch&) = delete;
    StatementWatch& operator=(const StatementWatch&) = delete;

private:
    Connection& connection_;
    std::function<bool()> interrupt_;
};

} // namespace talvo::oracle
