#include "platform/oracle/Watch.h"

#include "platform/oracle/Engine.h"

namespace talvo::oracle {

StatementWatch::StatementWatch(Connection& connection, std::function<bool()> interrupt)
    : connection_(connection), interrupt_(std::move(interrupt))
{
    connection_.setInterruptCheck(&interrupt_);
}

StatementWatch::~StatementWatch()
{
    connection_.setInterruptCheck(nullptr);
}

} // namespace talvo::oracle
