/*
 * Runs timers on Qt's event loop or, while a ManualTimerClock exists, on simulated time moved by
 * advance(). Every timer registers itself in a shared list, so that making or destroying the clock
 * can restart them all in the other mode. Changing a timer's interval or enabled state also starts
 * its wait afresh.
 */
#include "platform/ui/Timer.h"

#include "platform/ui/Guard.h"

#include <algorithm>
#include <vector>

namespace talvo::ui {

namespace {

ManualTimerClock* manualClock = nullptr;

std::vector<TTimer*>& timers()
{
    static std::vector<TTimer*> all;
    return all;
}

} // namespace

TTimer::TTimer(QObject* parent) : QObject(parent)
{
    timers().push_back(this);
    connect(&timer_, &QTimer::timeout, this, &TTimer::fire);
    restart();
}

TTimer::TTimer(const QString& name, int interval, QObject* parent) : TTimer(parent)
{
    setObjectName(name);
    SetInterval(interval);
}

TTimer::~TTimer()
{
    auto& all = timers();
    all.erase(std::remove(all.begin(), all.end(), this), all.end());
}

void TTimer::SetEnabled(bool on)
{
    enabled_ = on;
    restart();
}

void TTimer::SetInterval(int ms)
{
    interval_ = ms;
    restart();
}

void TTimer::restart()
{
    timer_.stop();
    if (!enabled_ || interval_ <= 0)
        return;
    if (manualClock)
        due_ = manualClock->now() + interval_;
    else
        timer_.start(interval_);
}

void TTimer::fire()
{
    if (OnTimer)
        guarded([this] { OnTimer(this); });
}

ManualTimerClock::ManualTimerClock()
{
    manualClock = this;
    for (TTimer* t : timers())
        t->restart();
}

ManualTimerClock::~ManualTimerClock()
{
    manualClock = nullptr;
    for (TTimer* t : timers())
        t->restart();
}

void ManualTimerClock::advance(int ms)
{
    const qint64 until = now_ + ms;
    // Searches anew after each firing, as the handler may change the list. A 10 ms timer started
    // now fires twice in advance(25), at 10 and 20.
    for (;;) {
        TTimer* next = nullptr;
        for (TTimer* t : timers())
            if (t->enabled_ && t->interval_ > 0 && t->due_ <= until && (!next || t->due_ < next->due_))
                next = t;
        if (!next)
            break;
        now_ = next->due_;
        // Must precede fire(), whose handler may delete the timer or restart it with another due
        // time.
        next->due_ += next->interval_;
        next->fire(); // may stop, start or delete timers
    }
    now_ = until;
}

} // namespace talvo::ui
