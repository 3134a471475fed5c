#include "platform/oracle/Watch.h"

#include "platform/oracle/Engine.h"

#include <sqlite3.h>

namespace talvo::oracle {

namespace {

// Engine steps between two questions: often enough to stop within milliseconds, rare
// enough to cost nothing measurable.
constexpr int kStepsBetweenChecks = 4000;

int askInterrupt(void* watch)
{
    const auto* interrupt = static_cast<const std::function<bool()>*>(watch);
    return (*interrupt)() ? 1 : 0;
}

} // namespace

StatementWatch::StatementWatch(Connection& connection, std::function<bool()> interrupt)
    : connection_(connection), interrupt_(std::move(interrupt))
{
    sqlite3_progress_handler(connection_.handle(), kStepsBetweenChecks, askInterrupt, &interrupt_);
}

StatementWatch::~StatementWatch()
{
    sqlite3_progress_handler(connection_.handle(), 0, nullptr, nullptr);
}

} // namespace talvo::oracle
