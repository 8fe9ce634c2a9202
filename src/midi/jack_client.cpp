/*
 * Runs the real-time side of the JACK client. open() runs on the backend's caller thread. The
 * server then calls process() each period, and process() drives cycle(). cycle() first settles
 * what the previous cycle delivered, then drains the output ring through the pacer into the port
 * buffer, then copies input events into the input ring. The atomics and the two semaphores are the
 * only link to our threads, which sleep on the semaphores instead of polling.
 */
#include "midi/jack_client.h"

#include <jack/midiport.h>

#include <algorithm>

namespace kq7::midi {

Q_LOGGING_CATEGORY(lcJack, "kq7.midi.jack", QtWarningMsg)

namespace {

// Kept free in a period's MIDI buffer beside the largest message (the buffer's own header
// and event records).
constexpr std::size_t kBufferSlack = 256;

void jackMessage(const char* text) { qCDebug(lcJack, "%s", text); }

}  // namespace

void quietJackLibrary() {
    // call_once sets the handlers a single time even when several backends are made.
    static std::once_flag once;
    std::call_once(once, [] {
        jack_set_error_function(jackMessage);
        jack_set_info_function(jackMessage);
    });
}

JackClient::JackClient() {
    sem_init(&inputReady, 0, 0);
    sem_init(&deliveryReady, 0, 0);
}

JackClient::~JackClient() {
    if (outRing) jack_ringbuffer_free(outRing);
    if (inRing) jack_ringbuffer_free(inRing);
    sem_destroy(&inputReady);
    sem_destroy(&deliveryReady);
}

void JackClient::open(jack_status_t& status) {
    openClient(status);
    std::lock_guard lock(openMutex);
    openDone = true;
    // Under the same mutex that ensureClient takes when it gives up waiting. Whichever side comes
    // second sees the other's flag, so a late client is closed here and never leaks.
    if (abandoned && client) {
        jack_client_close(client);
        client = nullptr;
    }
}

void JackClient::openClient(jack_status_t& status) {
    jack_client_t* opened = jack_client_open(kJackClientName, JackNoStartServer, &status);
    if (!opened) return;
    client = opened;
    rate = jack_get_sample_rate(opened);
    outRing = jack_ringbuffer_create(kJackOutputRingBytes);
    inRing = jack_ringbuffer_create(kJackInputRingBytes);
    out = jack_port_register(opened, kJackOutPortName, JACK_DEFAULT_MIDI_TYPE, JackPortIsOutput, 0);
    in = jack_port_register(opened, kJackInPortName, JACK_DEFAULT_MIDI_TYPE, JackPortIsInput, 0);
    const std::size_t buffer = jack_port_type_get_buffer_size(opened, JACK_DEFAULT_MIDI_TYPE);
    // For example, the 256 KiB ring gives 131072 − 24 = 131048 bytes. A period buffer of 256 bytes
    // or less gives 0, which refuses every message. Half the ring lets a whole message always fit
    // beside another.
    maxMessage = std::min(buffer > kBufferSlack ? buffer - kBufferSlack : 0,
                          kJackOutputRingBytes / 2 - sizeof(JackOutHeader));
    // Only registered here. They start running once the backend activates the client.
    jack_set_process_callback(opened, &JackClient::process, this);
    jack_on_info_shutdown(opened, &JackClient::shutdown, this);
    // The rings are not freed here; the destructor frees whichever were created.
    if (!out || !in || !outRing || !inRing) {
        jack_client_close(opened);
        client = nullptr;
    }
}

int JackClient::process(jack_nframes_t nframes, void* self) {
    static_cast<JackClient*>(self)->cycle(nframes);
    return 0;
}

void JackClient::shutdown(jack_status_t, const char* reason, void* self) {
    qCDebug(lcJack, "the server shut the client down: %s", reason);
    auto* c = static_cast<JackClient*>(self);
    c->gone = true;
    sem_post(&c->inputReady);
    sem_post(&c->deliveryReady);
}

void JackClient::cycle(jack_nframes_t nframes) {
    // Whatever earlier cycles carried has reached its destinations.
    if (const auto w = written.load(std::memory_order_relaxed); w != delivered.load(std::memory_order_relaxed)) {
        delivered.store(w, std::memory_order_release);
        sem_post(&deliveryReady);
    }
    cycles.fetch_add(1, std::memory_order_release);
    lastCycle.store(std::chrono::steady_clock::now().time_since_epoch().count(), std::memory_order_release);
    pacer.beginCycle(jack_last_frame_time(client), nframes);
    writeOutput(nframes);
    readInput(nframes);
}

void JackClient::writeOutput(jack_nframes_t nframes) {
    void* buffer = jack_port_get_buffer(out, nframes);
    jack_midi_clear_buffer(buffer);
    for (;;) {
        JackOutHeader h;
        // Peeks without consuming, so a message not yet whole stays for a later cycle.
        if (jack_ringbuffer_peek(outRing, reinterpret_cast<char*>(&h), sizeof h) < sizeof h) return;
        if (jack_ringbuffer_read_space(outRing) < sizeof h + h.size) return;  // not yet whole
        // Abandoned messages are skipped without placement and without counting in written.
        if (h.seq < dropBefore.load(std::memory_order_acquire)) {
            jack_ringbuffer_read_advance(outRing, sizeof h + h.size);
            continue;
        }
        const auto placement = pacer.place({.gapFrames = h.gapFrames, .first = h.first != 0});
        // Stops at the first message due later. Messages behind it wait too, even unpaced ones, so
        // ring order holds.
        if (!placement) return;  // a later cycle's
        jack_midi_data_t* place = jack_midi_event_reserve(buffer, placement->offset, h.size);
        if (!place) {
            // No room left in this period's buffer: the next one. A message that an
            // empty buffer cannot hold never will be sent.
            if (jack_midi_get_event_count(buffer) > 0) return;
            jack_ringbuffer_read_advance(outRing, sizeof h + h.size);
            refused.fetch_add(1, std::memory_order_release);
            written.fetch_add(1, std::memory_order_release);
            continue;
        }
        // Copies the bytes straight into the reserved event, skipping the header.
        jack_ringbuffer_read_advance(outRing, sizeof h);
        jack_ringbuffer_read(outRing, reinterpret_cast<char*>(place), h.size);
        pacer.commit(*placement);
        written.fetch_add(1, std::memory_order_release);
    }
}

void JackClient::readInput(jack_nframes_t nframes) {
    void* buffer = jack_port_get_buffer(in, nframes);
    // The input buffer is fetched every period, but with input off its events are dropped, not
    // queued.
    if (!inputOn.load(std::memory_order_acquire)) return;
    const jack_nframes_t n = jack_midi_get_event_count(buffer);
    bool any = false;
    for (jack_nframes_t i = 0; i < n; ++i) {
        jack_midi_event_t e;
        if (jack_midi_event_get(&e, buffer, i) != 0 || e.size == 0) continue;
        // A piece goes in only whole, with its size prefix. A full ring counts it lost, and the
        // pump later marks the gap with a break byte.
        if (jack_ringbuffer_write_space(inRing) < sizeof(JackInSize) + e.size) {
            inputLost.fetch_add(1, std::memory_order_release);
            continue;
        }
        const auto size = static_cast<JackInSize>(e.size);
        jack_ringbuffer_write(inRing, reinterpret_cast<const char*>(&size), sizeof size);
        jack_ringbuffer_write(inRing, reinterpret_cast<const char*>(e.buffer), e.size);
        any = true;
    }
    // One post per cycle. The pump drains every queued piece on each wake.
    if (any) sem_post(&inputReady);
}

}  // namespace kq7::midi
