/*
 * Routes an exception to one handler: the library's own, else the stacked one added last, else the
 * base one, else standard error. The base slot and the stack are shared by the whole process.
 * setExceptionHandler swaps the slot and leaves the stack above it alone.
 */
#include "platform/ui/Guard.h"

#include "platform/ui/Library.h"

#include <cstdio>
#include <utility>
#include <vector>

namespace talvo::ui {

namespace {

ExceptionHandler& handlerSlot()
{
    static ExceptionHandler handler;
    return handler;
}

struct LibraryHandlers {
    std::vector<std::pair<int, ExceptionHandler>> installed;
    // Only counts up, so a stale id cannot remove a newer handler: with 1 and 2 installed,
    // removing 2 and adding again gives 3.
    int lastId = 0;
};

LibraryHandlers& libraryHandlers()
{
    static LibraryHandlers handlers;
    return handlers;
}

// The reference may point into the stack, where an add or remove can leave it dangling.
const ExceptionHandler& currentHandler()
{
    const auto& installed = libraryHandlers().installed;
    return installed.empty() ? handlerSlot() : installed.back().second;
}

void writeToStderr(std::exception_ptr error) noexcept
{
    try {
        std::rethrow_exception(error);
    } catch (const std::exception& e) {
        std::fprintf(stderr, "unhandled exception: %s\n", e.what());
    } catch (...) {
        std::fprintf(stderr, "unhandled exception of unknown type\n");
    }
}

} // namespace

void silentAbort()
{
    throw SilentAbort();
}

ExceptionHandler setExceptionHandler(ExceptionHandler handler)
{
    return std::exchange(handlerSlot(), std::move(handler));
}

int addExceptionHandler(ExceptionHandler handler)
{
    auto& handlers = libraryHandlers();
    handlers.installed.emplace_back(++handlers.lastId, std::move(handler));
    return handlers.lastId;
}

void removeExceptionHandler(int id)
{
    std::erase_if(libraryHandlers().installed, [id](const auto& entry) { return entry.first == id; });
}

void handleException(const QObject* context, std::exception_ptr error) noexcept
{
    handleException(Library::of(context), error);
}

void handleException(const Library& library, std::exception_ptr error) noexcept
{
    // Rethrowing a null exception_ptr is undefined behaviour.
    if (!error)
        return;
    try {
        // The type behind an exception_ptr shows only by rethrowing it; other types fall through
        // to the handler.
        std::rethrow_exception(error);
    } catch (const SilentAbort&) {
        return;
    } catch (...) {
    }
    try {
        // A copy: the handler may install or remove handlers while it runs.
        ExceptionHandler handler = library.exceptionHandler();
        if (!handler)
            handler = currentHandler();
        if (handler)
            handler(error);
        else
            writeToStderr(error);
    } catch (...) {
        writeToStderr(std::current_exception());
    }
}

} // namespace talvo::ui
