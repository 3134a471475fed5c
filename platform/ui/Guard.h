#pragma once
// Every event handler and entry point runs under a guard: an exception it lets
// out goes to the installed handler (the error window), never further.

#include <exception>
#include <functional>

class QObject;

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

// Handlers stacked over the one above for the process's own exceptions, added and
// removed in any order; the one added last and still present handles them. A
// plug-in's error window is its library's handler instead (Library.h).
int addExceptionHandler(ExceptionHandler handler);
void removeExceptionHandler(int id);

class Library;

// Routes an exception to the handler; a silent abort is dropped. Never throws:
// an exception of the handler itself is written to standard error. With a library:
// that library's handler (its error window), else the process's.
void handleException(const Library& library, std::exception_ptr error) noexcept;
// The library of the object's owners (Library::of): a control's handler reaches the
// error window of the library its window belongs to.
void handleException(const QObject* context, std::exception_ptr error) noexcept;

Library& processLibrary();
// The library of the object's owners (Library::of).
Library& libraryOf(const QObject* object);
// The library the calling code is linked into. Each copy of the frame (each plug-in,
// the host's own) defines its own, hidden in that copy; the platform's answers the
// process's library. The inline helpers below (and in Language.h and the database's
// names) call it from the caller's code, so the caller passes its token without
// naming it and the platform never guesses.
Library& ownLibrary();

// The library of the object's nearest bound owner; without one, the calling code's.
inline Library& libraryFor(const QObject* object)
{
    Library& bound = libraryOf(object);
    return &bound == &processLibrary() ? ownLibrary() : bound;
}

// The calling code's library handles it.
inline void handleException(std::exception_ptr error) noexcept
{
    handleException(ownLibrary(), error);
}

// Runs work; an exception it lets out goes to the library's handler (the calling
// code's own, the given library's, or that of the object's library). Returns whether
// it ran to the end.
template <typename Work>
bool guarded(const Library& library, Work&& work) noexcept
{
    try {
        std::forward<Work>(work)();
        return true;
    } catch (...) {
        handleException(library, std::current_exception());
        return false;
    }
}

template <typename Work>
bool guarded(Work&& work) noexcept
{
    return guarded(ownLibrary(), std::forward<Work>(work));
}

template <typename Work>
bool guarded(const QObject* context, Work&& work) noexcept
{
    return guarded(libraryFor(context), std::forward<Work>(work));
}

} // namespace talvo::ui
