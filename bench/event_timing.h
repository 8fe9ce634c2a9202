#pragma once
// How long single event handlers hold the UI thread: the application the GUI benchmarks
// run in times each delivery of an event from the event loop (not the deliveries nested
// in it, which it already holds), so a benchmark can tell one long handler from a gap in
// which the loop ran several short ones, or in which the machine did not run the program.
//
// Each delivery is timed three ways: wall time; the thread's CPU clock; and its running
// time, the samples a 4 kHz sampling of the thread's own code falls on. On a virtual
// machine the first two also hold time that is not the program's: the CPU clock goes on
// while the host holds the virtual processor, and it counts the interrupts the kernel
// handles while the thread is current. The sampling timer fires once when the processor
// runs again, however long it was held, and samples only the thread's code (not the
// kernel's), so the running time is what the program itself spent, to a quarter of a
// millisecond. Without perf events (perf_event_paranoid above 2, or a sandbox), it is -1.

#include <QApplication>
#include <QEvent>
#include <QString>

#include <linux/perf_event.h>
#include <sys/mman.h>
#include <sys/syscall.h>
#include <unistd.h>

#include <algorithm>
#include <cstdint>
#include <cstring>
#include <ctime>
#include <vector>

namespace kq7::bench {

// Samples the calling thread's own code every kPeriodNs of its CPU clock.
class RunningSampler {
public:
    static constexpr std::uint64_t kPeriodNs = 250'000;

    RunningSampler() {
        perf_event_attr attr{};
        attr.size = sizeof attr;
        attr.type = PERF_TYPE_SOFTWARE;
        attr.config = PERF_COUNT_SW_CPU_CLOCK;
        attr.sample_period = kPeriodNs;
        attr.sample_type = PERF_SAMPLE_TIME;
        attr.exclude_kernel = 1;
        attr.exclude_hv = 1;
        attr.use_clockid = 1;
        attr.clockid = CLOCK_MONOTONIC;
        fd_ = static_cast<int>(syscall(SYS_perf_event_open, &attr, 0, -1, -1, PERF_FLAG_FD_CLOEXEC));
        if (fd_ < 0) return;
        mapped_ = static_cast<std::size_t>(sysconf(_SC_PAGESIZE)) * (1 + kDataPages);
        void* map = mmap(nullptr, mapped_, PROT_READ | PROT_WRITE, MAP_SHARED, fd_, 0);
        if (map == MAP_FAILED) {
            close(fd_);
            fd_ = -1;
            return;
        }
        page_ = static_cast<perf_event_mmap_page*>(map);
    }
    ~RunningSampler() {
        if (page_) munmap(page_, mapped_);
        if (fd_ >= 0) close(fd_);
    }
    RunningSampler(const RunningSampler&) = delete;
    RunningSampler& operator=(const RunningSampler&) = delete;

    bool available() const { return page_ != nullptr; }
    // Whether samples were lost (a delivery longer than the buffer holds): the running
    // times may then be short.
    bool lostSamples() const { return lost_; }
    // Drops the samples not yet taken, and what was lost with them.
    void restart() {
        takeMs(UINT64_MAX);
        lost_ = false;
    }

    // The samples taken from `fromNs` on (CLOCK_MONOTONIC) among those not yet taken, in
    // milliseconds; earlier ones are dropped.
    double takeMs(std::uint64_t fromNs) {
        if (!page_) return -1;
        const std::uint64_t head = __atomic_load_n(&page_->data_head, __ATOMIC_ACQUIRE);
        std::uint64_t tail = page_->data_tail;
        std::uint64_t samples = 0;
        while (tail < head) {
            perf_event_header header{};
            copyOut(tail, &header, sizeof header);
            if (header.size == 0) break;
            if (header.type == PERF_RECORD_SAMPLE) {
                std::uint64_t time = 0;
                copyOut(tail + sizeof header, &time, sizeof time);
                if (time >= fromNs) ++samples;
            } else if (header.type == PERF_RECORD_LOST) {
                lost_ = true;
            }
            tail += header.size;
        }
        __atomic_store_n(&page_->data_tail, head, __ATOMIC_RELEASE);
        return static_cast<double>(samples * kPeriodNs) / 1e6;
    }

private:
    static constexpr std::size_t kDataPages = 16;  // 4,096 samples: a second of running

    void copyOut(std::uint64_t at, void* to, std::size_t size) const {
        const auto* data = reinterpret_cast<const unsigned char*>(page_) + page_->data_offset;
        const std::uint64_t ring = page_->data_size;
        for (std::size_t i = 0; i < size; ++i) static_cast<unsigned char*>(to)[i] = data[(at + i) % ring];
    }

    int fd_ = -1;
    std::size_t mapped_ = 0;
    perf_event_mmap_page* page_ = nullptr;
    bool lost_ = false;
};

// The same piece of work (memory and arithmetic, about `unitMs` of running here) done over
// and over for `forMs` on the calling thread, timed by the running samples: its median and
// its longest. The longest over the median is how much longer than its own cost this machine
// makes a handler look even by that measure (slow spells of the host, shared caches), so the
// floor under worst_event_running_ms. Both -1 without perf events.
struct MachineUnit {
    double medianMs = -1;
    double worstMs = -1;
};
inline MachineUnit machineUnitRunning(int forMs, double unitMs = 3) {
    RunningSampler sampler;
    if (!sampler.available()) return {};
    static std::vector<unsigned char> memory(std::size_t{1} << 20);
    std::uint64_t x = 1;
    const auto work = [&](long steps) {
        for (long i = 0; i < steps; ++i) {
            x = x * 6364136223846793005U + 1442695040888963407U;
            ++memory[(x >> 40) % memory.size()];
        }
    };
    const auto now = [] {
        timespec t{};
        clock_gettime(CLOCK_MONOTONIC, &t);
        return static_cast<std::uint64_t>(t.tv_sec) * 1'000'000'000U + static_cast<std::uint64_t>(t.tv_nsec);
    };
    // Steps for unitMs, from the quickest of a few trial runs.
    constexpr long kTrialSteps = 200'000;
    std::uint64_t quickest = UINT64_MAX;
    for (int i = 0; i < 5; ++i) {
        const std::uint64_t t0 = now();
        work(kTrialSteps);
        quickest = std::min(quickest, now() - t0);
    }
    const long steps = std::max<long>(1, static_cast<long>(unitMs * 1e6 / static_cast<double>(quickest) * kTrialSteps));
    sampler.restart();
    std::vector<double> running;
    const std::uint64_t end = now() + static_cast<std::uint64_t>(forMs) * 1'000'000U;
    while (now() < end) {
        const std::uint64_t t0 = now();
        work(steps);
        running.push_back(sampler.takeMs(t0));
    }
    std::sort(running.begin(), running.end());
    return {running[running.size() / 2], running.back()};
}

class TimedApplication : public QApplication {
public:
    using QApplication::QApplication;

    struct Longest {
        double wallMs = 0;
        double cpuMs = 0;      // the UI thread's CPU clock in it
        double runningMs = 0;  // its running time (-1: not known here)
        QString what;          // the receiver's class and the event's type
    };

    // The running application, or null when it is no TimedApplication.
    static TimedApplication* running() { return dynamic_cast<TimedApplication*>(QCoreApplication::instance()); }

    // The longest deliveries since the last reset, by wall time and by running time; the
    // window system's expose events (a window's first paint, with its fonts) kept apart.
    void reset() {
        longest_ = {};
        longestRunning_ = {};
        longestExpose_ = {};
        sampler_.restart();
    }
    const Longest& longest() const { return longest_; }
    const Longest& longestRunning() const { return longestRunning_; }
    const Longest& longestExpose() const { return longestExpose_; }
    bool runningKnown() const { return sampler_.available(); }
    bool samplesLost() const { return sampler_.lostSamples(); }

    bool notify(QObject* receiver, QEvent* event) override {
        if (depth_ > 0) return QApplication::notify(receiver, event);
        // Read before the delivery: the handler may delete the receiver or the event.
        const QEvent::Type type = event->type();
        const char* className = receiver->metaObject()->className();
        const std::uint64_t wall0 = nowNs(CLOCK_MONOTONIC);
        const std::uint64_t cpu0 = nowNs(CLOCK_THREAD_CPUTIME_ID);
        ++depth_;
        const bool result = QApplication::notify(receiver, event);
        --depth_;
        const Longest delivery{.wallMs = ms(nowNs(CLOCK_MONOTONIC) - wall0),
                               .cpuMs = ms(nowNs(CLOCK_THREAD_CPUTIME_ID) - cpu0),
                               .runningMs = sampler_.takeMs(wall0),
                               .what = {}};
        const bool expose = type == QEvent::Expose;
        Longest& byWall = expose ? longestExpose_ : longest_;
        const bool longerRunning = !expose && delivery.runningMs > longestRunning_.runningMs;
        if (delivery.wallMs > byWall.wallMs || longerRunning) {
            const QString what = QStringLiteral("%1 event %2").arg(QLatin1String(className)).arg(static_cast<int>(type));
            if (delivery.wallMs > byWall.wallMs) byWall = {delivery.wallMs, delivery.cpuMs, delivery.runningMs, what};
            if (longerRunning) longestRunning_ = {delivery.wallMs, delivery.cpuMs, delivery.runningMs, what};
        }
        return result;
    }

private:
    static std::uint64_t nowNs(clockid_t clock) {
        timespec t{};
        clock_gettime(clock, &t);
        return static_cast<std::uint64_t>(t.tv_sec) * 1'000'000'000U + static_cast<std::uint64_t>(t.tv_nsec);
    }
    static double ms(std::uint64_t ns) { return static_cast<double>(ns) / 1e6; }

    RunningSampler sampler_;
    int depth_ = 0;
    Longest longest_;
    Longest longestRunning_;
    Longest longestExpose_;
};

}  // namespace kq7::bench
