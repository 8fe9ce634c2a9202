#pragma once
// The JACK backend's real-time side: the one client of the program's run, its two MIDI
// ports, the rings between it and our threads, and the process callback that places
// output messages at their frames and copies input events into the input ring.
//
// Shared (shared_ptr) by the backend and its open connections; the callbacks run on
// JACK's threads and touch only the atomics and the rings.

#include <jack/jack.h>
#include <jack/ringbuffer.h>
#include <semaphore.h>

#include <atomic>
#include <chrono>
#include <cstddef>
#include <cstdint>
#include <mutex>

#include <QLoggingCategory>

#include "midi/frame_pacing.h"

namespace kq7::midi {

Q_DECLARE_LOGGING_CATEGORY(lcJack)

inline constexpr const char* kJackClientName = "KQ-7 Editor";
inline constexpr const char* kJackOutPortName = "out";
inline constexpr const char* kJackInPortName = "in";
inline constexpr std::size_t kJackOutputRingBytes = 256 * 1024;
inline constexpr std::size_t kJackInputRingBytes = 2 * 1024 * 1024;

// A message in the output ring: this header, then `size` bytes.
struct JackOutHeader {
    std::uint64_t seq;
    std::uint32_t size;
    std::uint32_t gapFrames;  // least distance from the previous paced message; 0: not paced
    std::uint32_t first;      // the first paced message of an operation, or the first after a pause
    std::uint32_t pad;
};

// A piece of input in the input ring: its size, then its bytes.
using JackInSize = std::uint32_t;

// Sends libjack's own messages to the debug log (once per program).
void quietJackLibrary();

struct JackClient {
    jack_client_t* client = nullptr;
    jack_port_t* out = nullptr;
    jack_port_t* in = nullptr;
    jack_ringbuffer_t* outRing = nullptr;
    jack_ringbuffer_t* inRing = nullptr;
    double rate = 48000;
    std::size_t maxMessage = 0;

    std::atomic<bool> gone{false};          // the server shut the client down
    // Whether the open came back, and whether the caller stopped waiting for it first; a
    // client that comes up after nobody waits any more is closed at once.
    std::mutex openMutex;
    bool openDone = false;
    bool abandoned = false;
    std::atomic<std::uint64_t> cycles{0};   // process cycles run
    // When the last cycle began (steady clock, since its epoch): how long the server ran none.
    std::atomic<std::chrono::steady_clock::rep> lastCycle{0};
    std::atomic<std::uint64_t> written{0};  // messages written into the port buffer
    std::atomic<std::uint64_t> delivered{0};  // of those, the ones whose cycle has ended
    std::atomic<std::uint64_t> nextSeq{0};     // of the next message into the ring
    std::atomic<std::uint64_t> dropBefore{0};  // messages below this seq are abandoned
    std::atomic<std::uint64_t> refused{0};    // messages no period buffer could hold
    std::atomic<bool> inputOn{false};
    std::atomic<std::uint64_t> inputLost{0};  // pieces that found the input ring full
    sem_t inputReady;
    // Posted by each cycle that delivered output (and so freed room in the ring), and when
    // the server shuts the client down: what an output waits on, instead of polling.
    sem_t deliveryReady;
    // Whether the client is in the server's graph (its process callback runs each period).
    // Only while a port of ours is open: an idle client costs the program no wakeups.
    bool active = false;  // the backend's thread

    FramePacer pacer;  // process thread only

    JackClient();
    ~JackClient();
    JackClient(const JackClient&) = delete;
    JackClient& operator=(const JackClient&) = delete;

    // Opens the client on the server (`status` tells why not) and registers its ports,
    // without activating it; `client` stays null on failure. Then, under openMutex, marks
    // the open done and closes a client that nobody waits for any more.
    void open(jack_status_t& status);

private:
    void openClient(jack_status_t& status);
    static int process(jack_nframes_t nframes, void* self);
    static void shutdown(jack_status_t, const char* reason, void* self);
    void cycle(jack_nframes_t nframes);
    void writeOutput(jack_nframes_t nframes);
    void readInput(jack_nframes_t nframes);
};

}  // namespace kq7::midi
