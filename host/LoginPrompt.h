#pragma once
// Where the host asks for the shared server's password when ~/.pgpass does not give it:
// a small dialog in the window, the terminal (without echo) on the command line. What is
// typed goes to that one login and is kept nowhere.

#include <optional>
#include <string>

namespace talvo::host {

// The terminal's line, typed without echo; std::nullopt without a terminal.
std::optional<std::string> terminalPassword(const std::string& connection, bool again);
// A password dialog; std::nullopt when cancelled.
std::optional<std::string> dialogPassword(const std::string& connection, bool again);

} // namespace talvo::host
