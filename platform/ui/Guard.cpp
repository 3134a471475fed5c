#include "platform/ui/Guard.h"

#include <cstdio>
#include <utility>

namespace talvo::ui {

namespace {

ExceptionHandler& handlerSlot()
{
    static ExceptionHandler handler;
    return handler;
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

void handleException(std::exception_ptr error) noexcept
{
    if (!error)
        return;
    try {
        std::rethrow_exception(error);
    } catch (const SilentAbort&) {
        return;
    } catch (...) {
    }
    try {
        if (auto& handler = handlerSlot())
            handler(error);
        else
            writeToStderr(error);
    } catch (...) {
        writeToStderr(std::current_exception());
    }
}

} // namespace talvo::ui
