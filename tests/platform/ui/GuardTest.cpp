#include "platform/ui/Guard.h"

#include <gtest/gtest.h>

#include <stdexcept>
#include <string>
#include <vector>

using namespace talvo::ui;

namespace {

class HandlerScope {
public:
    explicit HandlerScope(ExceptionHandler handler) : previous_(setExceptionHandler(std::move(handler))) {}
    ~HandlerScope() { setExceptionHandler(std::move(previous_)); }

private:
    ExceptionHandler previous_;
};

} // namespace

TEST(Guard, RoutesErrorsToTheHandlerAndDropsTheSilentAbort)
{
    struct Case {
        const char* name;
        std::function<void()> work;
        bool ranToEnd;
        std::string handled; // empty: the handler is not called
    };
    const Case cases[] = {
        {"normal end", [] {}, true, ""},
        {"error", [] { throw std::runtime_error("ORA-00001: unique constraint violated"); }, false,
         "ORA-00001: unique constraint violated"},
        {"unknown exception", [] { throw 42; }, false, "?"},
        {"silent abort", [] { silentAbort(); }, false, ""},
        {"Abort", [] { Abort(); }, false, ""},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        std::string handled;
        HandlerScope scope([&](std::exception_ptr e) {
            try {
                std::rethrow_exception(e);
            } catch (const std::exception& x) {
                handled = x.what();
            } catch (...) {
                handled = "?";
            }
        });
        EXPECT_EQ(guarded(c.work), c.ranToEnd);
        EXPECT_EQ(handled, c.handled);
    }
}

TEST(Guard, AFailingHandlerDoesNotLetTheErrorOut)
{
    HandlerScope scope([](std::exception_ptr) { throw std::logic_error("handler failed"); });
    EXPECT_FALSE(guarded([] { throw std::runtime_error("x"); }));
}

TEST(Guard, LibraryHandlersLeaveInAnyOrder)
{
    std::vector<std::string> seen;
    auto base = setExceptionHandler([&](std::exception_ptr) { seen.push_back("host"); });
    const int first = addExceptionHandler([&](std::exception_ptr) { seen.push_back("first"); });
    const int second = addExceptionHandler([&](std::exception_ptr) { seen.push_back("second"); });
    auto raise = [] { throw std::runtime_error("x"); };
    guarded(raise);
    removeExceptionHandler(first); // the first library leaves before the second
    guarded(raise);
    removeExceptionHandler(second);
    guarded(raise);
    setExceptionHandler(base);
    EXPECT_EQ(seen, (std::vector<std::string> {"second", "second", "host"}));
}
