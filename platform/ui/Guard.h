#pragma once
// Every event handler and entry point runs under a guard: an exception it lets
// out goes to the installed handler (the error window), never further.

#include <exception>
#include <functional>

namespace talvo::ui {

// The silent abort: a refused action that has already told the user. Guards drop it.
class SilentAbort : public std::exception {
public:
    const char* what() const noexcept override { return "Operation aborted"; }
};

[[noreturn]] void silentAbort();

// The business code's name for the silent abort.
[[noreturn]] inline void Abort()
{
    silentAbort();
}

using ExceptionHandler = std::function<void(std::exception_ptr)>;

// Installs the handler of unhandled exceptions; returns the previous one. With no
// handler installed the text goes to standard error.
ExceptionHandler setExceptionHandler(ExceptionHandler handler);

// A loaded library's handler (its error window) over the one above. Libraries add
// theirs when they take the session and remove it before they are unloaded, in any
// order; the one added last and still present handles the exceptions.
int addExceptionHandler(ExceptionHandler handler);
void removeExceptionHandler(int id);

// Routes an exception to the handler; a silent abort is dropped. Never throws:
// an exception of the handler itself is written to standard error.
void handleException(std::exception_ptr error) noexcept;

// Runs work; an exception it lets out is handled here. Returns whether it ran to the end.
template <typename Work>
bool guarded(Work&& work) noexcept
{
    try {
        std::forward<Work>(work)();
        return true;
    } catch (...) {
        handleException(std::current_exception());
        return false;
    }
}

} // namespace talvo::ui
