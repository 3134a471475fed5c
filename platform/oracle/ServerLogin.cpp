/*
 * Rewrites libpq connection strings and finds out, with short-lived trial connections, whether a
 * login needs a typed password. A string is first parsed and rebuilt without its password, then
 * tried as it is; only when the server wants a password or refuses one is the process's prompt
 * asked. The string that results is lent to a callback, which makes the real connection, and is
 * overwritten once the callback returns or throws. The prompt is the only shared state and has its
 * own mutex.
 */
#include "platform/oracle/ServerLogin.h"

#include <libpq-fe.h>

#include <algorithm>
#include <cctype>
#include <initializer_list>
#include <mutex>
#include <string_view>

namespace talvo::oracle {

namespace {

std::mutex promptMutex;

PasswordPrompt& prompt()
{
    static PasswordPrompt p;
    return p;
}

// Quotes a value by libpq's keyword rules, with a backslash before each quote or backslash: it's
// becomes 'it\'s'. Blanks and empty values survive because of the outer quotes.
std::string quoted(const std::string& value)
{
    std::string out = "'";
    for (char ch : value) {
        if (ch == '\'' || ch == '\\')
            out += '\\';
        out += ch;
    }
    return out + "'";
}

// Overwrites a password before its memory is given back.
void wipe(std::string& s)
{
    std::fill(s.begin(), s.end(), '\0');
    s.clear();
}

enum class Probe { Ok, NeedsPassword, Refused, Failed };

Probe probe(const std::string& connection)
{
    PGconn* c = PQconnectdb(connection.c_str());
    Probe result = Probe::Failed;
    if (!c)
        return result;
    if (PQstatus(c) == CONNECTION_OK)
        result = Probe::Ok;
    else if (PQconnectionNeedsPassword(c))
        result = Probe::NeedsPassword;
    else if (PQconnectionUsedPassword(c))
        result = Probe::Refused;
    // A PGconn has to be finished even when the connection failed, or its memory leaks.
    PQfinish(c);
    return result;
}

} // namespace

std::string targetName(Target target)
{
    return target == Target::Postgres ? "POSTGRES" : "EMBEDDED";
}

std::optional<Target> targetNamed(const std::string& name)
{
    std::string n;
    for (char ch : name)
        if (!std::isspace(static_cast<unsigned char>(ch)))
            n += char(std::toupper(static_cast<unsigned char>(ch)));
    // Text made only of blanks is empty by now, so it also means the embedded target.
    if (n.empty() || n == "EMBEDDED")
        return Target::Embedded;
    if (n == "POSTGRES")
        return Target::Postgres;
    return std::nullopt;
}

namespace {

// The connection string as keywords without the ones in `dropped`.
std::string keywordsWithout(const std::string& connection, std::initializer_list<std::string_view> dropped,
                            bool* hadPassword)
{
    if (hadPassword)
        *hadPassword = false;
    char* error = nullptr;
    PQconninfoOption* options = PQconninfoParse(connection.c_str(), &error);
    if (!options) {
        if (error)
            PQfreemem(error);
        throw makeError(12154, "TNS:could not resolve the connect identifier specified");
    }
    std::string out;
    for (const PQconninfoOption* o = options; o->keyword; ++o) {
        // libpq lists every keyword it knows; those the string did not set have a null value.
        if (!o->val)
            continue;
        if (std::string_view(o->keyword) == "password" && hadPassword)
            *hadPassword = true;
        if (std::find(dropped.begin(), dropped.end(), std::string_view(o->keyword)) != dropped.end())
            continue;
        if (!out.empty())
            out += ' ';
        // Dropping password from "host=db password=x" leaves host='db'.
        out += std::string(o->keyword) + "=" + quoted(o->val);
    }
    PQconninfoFree(options);
    return out;
}

} // namespace

std::string connectionWithoutPassword(const std::string& connection, bool* hadPassword)
{
    return keywordsWithout(connection, {"password"}, hadPassword);
}

std::string connectionAs(const std::string& connection, const std::string& user, const std::string& password)
{
    // Both keywords are taken out first, so the ones appended below are the only ones in the
    // string.
    std::string out = keywordsWithout(connection, {"password", "user"}, nullptr);
    return out + (out.empty() ? "" : " ") + "user=" + quoted(user) + " password=" + quoted(password);
}

std::string loginName(const std::string& connection)
{
    char* error = nullptr;
    PQconninfoOption* options = PQconninfoParse(connection.c_str(), &error);
    if (!options) {
        if (error)
            PQfreemem(error);
        throw makeError(12154, "TNS:could not resolve the connect identifier specified");
    }
    std::string user;
    for (const PQconninfoOption* o = options; o->keyword; ++o)
        if (o->val && std::string_view(o->keyword) == "user")
            user = o->val;
    PQconninfoFree(options);
    if (!user.empty())
        return user;
    // as libpq fills in a user the string leaves out
    PQconninfoOption* defaults = PQconndefaults();
    for (const PQconninfoOption* o = defaults; o && o->keyword; ++o)
        if (o->val && std::string_view(o->keyword) == "user")
            user = o->val;
    if (defaults)
        PQconninfoFree(defaults);
    return user;
}

void setPasswordPrompt(PasswordPrompt p)
{
    std::lock_guard lock(promptMutex);
    prompt() = std::move(p);
}

void withLogin(const std::string& connection, const std::function<void(const std::string&)>& use)
{
    const std::string plain = connectionWithoutPassword(connection);
    const Probe first = probe(plain);
    if (first != Probe::NeedsPassword && first != Probe::Refused) {
        use(plain); // logged in by itself, or a failure the caller's login describes
        return;
    }
    // The prompt is copied under the lock and called outside it, so a dialog left open does not
    // block setPasswordPrompt.
    PasswordPrompt ask;
    {
        std::lock_guard lock(promptMutex);
        ask = prompt();
    }
    std::string withPassword;
    for (int attempt = 0; attempt < 3; ++attempt) {
        std::optional<std::string> typed;
        // On the first round the flag is already true when a stored password was refused.
        if (ask)
            typed = ask(plain, attempt > 0 || first == Probe::Refused);
        // An empty answer counts as none given and ends the tries at once.
        if (!typed || typed->empty()) {
            if (typed)
                wipe(*typed);
            wipe(withPassword);
            throw makeError(1005, "null password given; logon denied");
        }
        wipe(withPassword);
        withPassword = plain + " password=" + quoted(*typed);
        wipe(*typed);
        // Only a refusal leads to another question. After a third one the loop ends and the last
        // string still goes to the callback, whose own login then reports the error.
        if (probe(withPassword) != Probe::Refused)
            break;
    }
    try {
        use(withPassword);
    } catch (...) {
        wipe(withPassword);
        throw;
    }
    wipe(withPassword);
}

std::unique_ptr<Connection> openWithLogin(const Options& options)
{
    if (options.target != Target::Postgres)
        return Connection::open(options);
    std::unique_ptr<Connection> opened;
    withLogin(options.connection, [&](const std::string& login) {
        // The caller's options are const and stay without the typed password; only this copy holds
        // it, and it is wiped on both ways out.
        Options once = options;
        once.connection = login;
        try {
            opened = Connection::open(once);
        } catch (...) {
            wipe(once.connection);
            throw;
        }
        wipe(once.connection);
    });
    return opened;
}

} // namespace talvo::oracle
