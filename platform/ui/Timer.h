#pragma once
// The timer component (TTimer): OnTimer every Interval milliseconds while Enabled.
// Tests install a ManualTimerClock and move time on themselves instead of waiting.

#include <QObject>
#include <QTimer>

#include <functional>

namespace talvo::ui {

class TTimer : public QObject {
    Q_OBJECT
public:
    explicit TTimer(QObject* parent = nullptr);
    TTimer(const QString& name, int interval, QObject* parent);
    ~TTimer() override;

    // Enabled by default, as the component is; an interval of 0 never fires.
    bool Enabled() const { return enabled_; }
    void SetEnabled(bool on);
    int Interval() const { return interval_; }
    // Starts the count again.
    void SetInterval(int ms);

    std::function<void(QObject* Sender)> OnTimer;

private:
    friend class ManualTimerClock;
    void restart();
    void fire();

    QTimer timer_;
    bool enabled_ = true;
    int interval_ = 1000;
    qint64 due_ = 0; // on the manual clock
};

// While one exists, timers run on its time only: advance() fires those that fall
// due, in time order, each as often as it falls due.
class ManualTimerClock {
public:
    ManualTimerClock();
    ~ManualTimerClock();
    ManualTimerClock(const ManualTimerClock&) = delete;
    ManualTimerClock& operator=(const ManualTimerClock&) = delete;

    qint64 now() const { return now_; }
    void advance(int ms);

private:
    qint64 now_ = 0;
};

} // namespace talvo::ui
