#pragma once
// A JACK client with one MIDI input port that records what arrives, for tests that check
// the bytes on the wire.

#include <RtMidi.h>

#include <chrono>
#include <cstdint>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

namespace kq7::test {

// A JACK client with one MIDI input port that records each message and when it came.
class Recorder {
    using Clock = std::chrono::steady_clock;

public:
    using TimePoint = Clock::time_point;
    explicit Recorder(const std::string& client = "KQ7 Recorder") : in_(RtMidi::UNIX_JACK, client, 100) {
        in_.setCallback(&Recorder::received, this);
        in_.ignoreTypes(false, false, false);
        in_.openVirtualPort("recorder");
    }
    ~Recorder() {
        in_.closePort();
        in_.cancelCallback();
    }

    std::vector<std::vector<std::uint8_t>> messages() const {
        std::lock_guard lock(mutex_);
        return messages_;
    }
    std::vector<TimePoint> times() const {
        std::lock_guard lock(mutex_);
        return times_;
    }
    bool waitFor(std::size_t count, int boundMs) const {
        const auto deadline = Clock::now() + std::chrono::milliseconds(boundMs);
        while (Clock::now() < deadline) {
            if (messages().size() >= count) return true;
            std::this_thread::sleep_for(std::chrono::milliseconds(2));
        }
        return messages().size() >= count;
    }

private:
    static void received(double, std::vector<unsigned char>* m, void* self) {
        auto* r = static_cast<Recorder*>(self);
        std::lock_guard lock(r->mutex_);
        r->messages_.emplace_back(m->begin(), m->end());
        r->times_.push_back(Clock::now());
    }

    // What the callback touches is declared first, so that it outlives the JACK client
    // (members are destroyed in reverse order).
    mutable std::mutex mutex_;
    std::vector<std::vector<std::uint8_t>> messages_;
    std::vector<TimePoint> times_;
    RtMidiIn in_;
};

}  // namespace kq7::test
