#pragma once
// How long single event handlers hold the UI thread: the application the GUI benchmarks
// run in times each delivery of an event from the event loop (not the deliveries nested
// in it, which it already holds), so a benchmark can tell one long handler from a gap in
// which the loop ran several short ones, or in which the machine did not run the program.

#include <QApplication>
#include <QEvent>
#include <QString>

#include <ctime>

namespace kq7::bench {

class TimedApplication : public QApplication {
public:
    using QApplication::QApplication;

    struct Longest {
        double wallMs = 0;
        double cpuMs = 0;  // the UI thread's own CPU time in it
        QString what;      // the receiver's class and the event's type
    };

    // The running application, or null when it is no TimedApplication.
    static TimedApplication* running() { return dynamic_cast<TimedApplication*>(QCoreApplication::instance()); }

    // The longest delivery since the last reset, the window system's expose events (a
    // window's first paint, with its fonts) kept apart.
    void reset() {
        longest_ = {};
        longestExpose_ = {};
    }
    const Longest& longest() const { return longest_; }
    const Longest& longestExpose() const { return longestExpose_; }

    bool notify(QObject* receiver, QEvent* event) override {
        if (depth_ > 0) return QApplication::notify(receiver, event);
        // Read before the delivery: the handler may delete the receiver or the event.
        const QEvent::Type type = event->type();
        const char* className = receiver->metaObject()->className();
        const double wall0 = now(CLOCK_MONOTONIC);
        const double cpu0 = now(CLOCK_THREAD_CPUTIME_ID);
        ++depth_;
        const bool result = QApplication::notify(receiver, event);
        --depth_;
        const double wall = now(CLOCK_MONOTONIC) - wall0;
        Longest& longest = type == QEvent::Expose ? longestExpose_ : longest_;
        if (wall > longest.wallMs)
            longest = {wall, now(CLOCK_THREAD_CPUTIME_ID) - cpu0,
                       QStringLiteral("%1 event %2").arg(QLatin1String(className)).arg(static_cast<int>(type))};
        return result;
    }

private:
    static double now(clockid_t clock) {
        timespec t{};
        clock_gettime(clock, &t);
        return static_cast<double>(t.tv_sec) * 1e3 + static_cast<double>(t.tv_nsec) / 1e6;
    }

    int depth_ = 0;
    Longest longest_;
    Longest longestExpose_;
};

}  // namespace kq7::bench
