/*
 * Checks how guarded() runs a piece of work, says by its result whether the work reached its end,
 * and hands an error to a handler instead of letting it out. The handler is that of the library
 * owning the given object, found through its parents, or else the process's. Process handlers are
 * global state, so the tests put back or remove what they install.
 */
#include "platform/ui/Guard.h"
#include "platform/ui/Library.h"

#include <QPushButton>
#include <QWidget>

#include <gtest/gtest.h>

#include <algorithm>
#include <stdexcept>
#include <string>
#include <vector>

using namespace talvo::ui;

namespace {

// Installs a process handler for one block and puts the previous one back at its end. Declare it
// after the variables its handler captures by reference, so that it goes away before they do.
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
                // Marks what is not a std::exception, such as the thrown 42, which has no text to
                // report.
                handled = "?";
            }
        });
        EXPECT_EQ(guarded(c.work), c.ranToEnd);
        // The two aborts return false like an error but leave this empty: the work was cut short
        // and nobody is told.
        EXPECT_EQ(handled, c.handled);
    }
}

TEST(Guard, AFailingHandlerDoesNotLetTheErrorOut)
{
    // The handler itself throws here; guarded() must swallow that too and still return false.
    HandlerScope scope([](std::exception_ptr) { throw std::logic_error("handler failed"); });
    EXPECT_FALSE(guarded([] { throw std::runtime_error("x"); }));
}

TEST(Guard, StackedProcessHandlersLeaveInAnyOrder)
{
    std::vector<std::string> seen;
    auto base = setExceptionHandler([&](std::exception_ptr) { seen.push_back("host"); });
    const int first = addExceptionHandler([&](std::exception_ptr) { seen.push_back("first"); });
    const int second = addExceptionHandler([&](std::exception_ptr) { seen.push_back("second"); });
    auto raise = [] { throw std::runtime_error("x"); };
    // Only the handler added last is called. Removing the first from under it changes nothing, so
    // "second" is seen twice; once that is removed as well, the call goes to "host" and not back
    // to "first".
    guarded(raise);
    removeExceptionHandler(first); // the first library leaves before the second
    guarded(raise);
    removeExceptionHandler(second);
    guarded(raise);
    setExceptionHandler(base);
    EXPECT_EQ(seen, (std::vector<std::string> {"second", "second", "host"}));
}

TEST(Guard, EachLibrarysExceptionsReachItsOwnHandler)
{
    // Two plug-ins side by side: a control's error goes to the error window of the
    // library its window belongs to; what has no library goes to the process's.
    std::vector<std::string> seen;
    HandlerScope processo([&](std::exception_ptr) { seen.push_back("host"); });
    Library primeira("primeira");
    Library segunda("segunda");
    primeira.setExceptionHandler([&](std::exception_ptr) { seen.push_back("primeira"); });
    segunda.setExceptionHandler([&](std::exception_ptr) { seen.push_back("segunda"); });
    QWidget janelaPrimeira;
    QWidget janelaSegunda;
    primeira.bind(&janelaPrimeira);
    segunda.bind(&janelaSegunda);
    // The button sits two levels below the bound window, so its library is found by climbing the
    // parents.
    auto* botao = new QPushButton(new QWidget(&janelaSegunda));
    auto raise = [] { throw std::runtime_error("x"); };

    guarded(botao, raise);
    guarded(&janelaPrimeira, raise);
    guarded(primeira, raise);
    guarded(raise);
    QObject solto;
    guarded(&solto, raise);
    guarded(segunda, [] { silentAbort(); });
    segunda.setExceptionHandler({}); // after its LibExit: the process's handler
    guarded(botao, raise);
    // Seven calls leave six entries, because the silent abort reaches no handler. The object
    // without a parent and the button whose library gave up its handler both end at "host".
    EXPECT_EQ(seen, (std::vector<std::string> {"segunda", "primeira", "primeira", "host", "host", "host"}));
}

TEST(Guard, AnObjectFollowsItsNearestBoundOwnerWhileTheLibraryLives)
{
    // On the heap, so that it can be deleted while the window bound to it is still alive.
    auto* primeira = new Library("primeira");
    Library segunda("segunda");
    QWidget janela;
    primeira->bind(&janela);
    QWidget interna(&janela);
    // The inner widget has a binding of its own, which wins over that of the window around it.
    segunda.bind(&interna);
    QObject filho(&interna);
    EXPECT_EQ(&Library::of(&filho), &segunda);
    EXPECT_EQ(&Library::of(&janela), primeira);
    EXPECT_EQ(&Library::of(nullptr), &processLibrary());
    const auto todas = Library::all();
    EXPECT_EQ(todas.front(), &processLibrary());
    EXPECT_NE(std::find(todas.begin(), todas.end(), primeira), todas.end());
    delete primeira; // unloaded: its windows fall back to the process
    EXPECT_EQ(&Library::of(&janela), &processLibrary());
    const auto restantes = Library::all();
    EXPECT_EQ(std::find(restantes.begin(), restantes.end(), primeira), restantes.end());
}
