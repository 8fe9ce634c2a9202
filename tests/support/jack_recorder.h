#pragma once
// A JACK client with one MIDI input port that records each event that arrives, for tests
// that check the bytes on the wire and when they were played. Written on libjack itself,
// so that it sees the frame each event stands at, not only the cycle that carried it.

#include <jack/jack.h>
#include <jack/midiport.h>

#include <chrono>
#include <cstdint>
#include <mutex>
#include <stdexcept>
#include <string>
#include <thread>
#include <vector>

namespace kq7::test {

class Recorder {
    using Clock = std::chrono::steady_clock;

public:
    using TimePoint = Clock::time_point;
    explicit Recorder(const std::string& client = "KQ7 Recorder") {
        client_ = jack_client_open(client.c_str(), JackNoStartServer, nullptr);
        if (!client_) throw std::runtime_error("the recorder found no JACK server");
        port_ = jack_port_register(client_, "recorder", JACK_DEFAULT_MIDI_TYPE, JackPortIsInput, 0);
        jack_set_process_callback(client_, &Recorder::process, this);
        jack_activate(client_);
    }
    ~Recorder() { jack_client_close(client_); }
    Recorder(const Recorder&) = delete;
    Recorder& operator=(const Recorder&) = delete;

    std::vector<std::vector<std::uint8_t>> messages() const {
        std::lock_guard lock(mutex_);
        return messages_;
    }
    // When the cycle that carried each message ran.
    std::vector<TimePoint> times() const {
        std::lock_guard lock(mutex_);
        return times_;
    }
    // The frame each message was played at.
    std::vector<std::uint64_t> frames() const {
        std::lock_guard lock(mutex_);
        return frames_;
    }
    // The server's frame clock now. Under load a dummy server runs its cycles late, so its
    // frames, not the wall clock, tell how long something took on the wire's time.
    std::uint32_t frameTime() const { return jack_frame_time(client_); }
    bool waitFor(std::size_t count, int boundMs) const {
        const auto deadline = Clock::now() + std::chrono::milliseconds(boundMs);
        while (Clock::now() < deadline) {
            if (messages().size() >= count) return true;
            std::this_thread::sleep_for(std::chrono::milliseconds(2));
        }
        return messages().size() >= count;
    }

    // Whether anything is connected to the recorder's port.
    bool connected() const { return jack_port_connected(port_) > 0; }
    // Whether a client of that name is on the server (has ports registered).
    bool clientPresent(const std::string& client) const {
        const char** ports = jack_get_ports(client_, (client + ":.*").c_str(), nullptr, 0);
        const bool present = ports && ports[0];
        if (ports) jack_free(ports);
        return present;
    }

private:
    static int process(jack_nframes_t nframes, void* self) {
        auto* r = static_cast<Recorder*>(self);
        void* buffer = jack_port_get_buffer(r->port_, nframes);
        const jack_nframes_t start = jack_last_frame_time(r->client_);
        const jack_nframes_t n = jack_midi_get_event_count(buffer);
        if (n == 0) return 0;
        // A test's recorder, not a sound client: a lock here is fine.
        std::lock_guard lock(r->mutex_);
        if (!r->haveStart_) {
            r->haveStart_ = true;
            r->lastStart_ = start;
        }
        r->base_ += static_cast<jack_nframes_t>(start - r->lastStart_);
        r->lastStart_ = start;
        for (jack_nframes_t i = 0; i < n; ++i) {
            jack_midi_event_t e;
            if (jack_midi_event_get(&e, buffer, i) != 0) continue;
            r->messages_.emplace_back(e.buffer, e.buffer + e.size);
            r->times_.push_back(Clock::now());
            r->frames_.push_back(r->base_ + e.time);
        }
        return 0;
    }

    // What the callback touches is declared first; the client is closed in the
    // destructor's body, before any of it goes.
    mutable std::mutex mutex_;
    std::vector<std::vector<std::uint8_t>> messages_;
    std::vector<TimePoint> times_;
    std::vector<std::uint64_t> frames_;
    bool haveStart_ = false;
    jack_nframes_t lastStart_ = 0;
    std::uint64_t base_ = 0;
    jack_client_t* client_ = nullptr;
    jack_port_t* port_ = nullptr;
};

}  // namespace kq7::test
