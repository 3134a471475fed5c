#pragma once
// Logging in to the shared server (PostgreSQL) from a desktop. The connection string
// comes from the settings or the host's hand-over and never carries a password: libpq
// takes it from the user's ~/.pgpass, or the person types it when the server asks for
// one. A typed password goes to libpq for that one open and is kept nowhere.

#include "platform/oracle/Engine.h"

#include <functional>
#include <memory>
#include <optional>
#include <string>

namespace talvo::oracle {

// "EMBEDDED" or "POSTGRES", as the settings and the hand-over write a target.
std::string targetName(Target target);
// The target of a name (without case, blanks around ignored; empty: the embedded
// one); std::nullopt for any other name.
std::optional<Target> targetNamed(const std::string& name);

// The libpq connection string (keywords or a URI) as keywords, without any password;
// `hadPassword` tells whether one was taken out. ORA-12154 when libpq cannot read it
// (its own message is not passed on: it may quote the password).
std::string connectionWithoutPassword(const std::string& connection, bool* hadPassword = nullptr);

// The connection string logging in as `user` with `password` instead of whoever it named
// (as keywords). ORA-12154 when libpq cannot read it.
std::string connectionAs(const std::string& connection, const std::string& user, const std::string& password);

// The login a connection string logs in as: its user, else libpq's default (PGUSER, else
// the system's user name). ORA-12154 when libpq cannot read the string.
std::string loginName(const std::string& connection);

// Asks the person for the password of a login to `connection` (shown without password);
// `again` when the server refused the last one typed. std::nullopt: none given.
using PasswordPrompt = std::function<std::optional<std::string>(const std::string& connection, bool again)>;
// The process's prompt (the host's dialog, or the terminal); empty: nobody to ask.
void setPasswordPrompt(PasswordPrompt prompt);

// Logs in to the shared server with `connection` (a password in it is ignored): when the
// server asks for a password that ~/.pgpass does not give, the prompt is asked (three
// tries). Runs `use` with the connection string to open (the typed password in it, wiped
// afterwards: never keep, show or log it). ORA-01005 when the server asks and none is
// given.
void withLogin(const std::string& connection, const std::function<void(const std::string&)>& use);

// Connection::open, logging in to the shared server first: a password in the connection
// string is ignored; when the server asks for one that ~/.pgpass does not give, the
// prompt is asked (three tries). ORA-01005 when the server asks and none is given.
std::unique_ptr<Connection> openWithLogin(const Options& options);

} // namespace talvo::oracle
