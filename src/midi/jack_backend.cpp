#include "midi/jack_backend.h"

#include <jack/jack.h>
#include <jack/midiport.h>
#include <jack/ringbuffer.h>
#include <semaphore.h>
#include <time.h>

#include <algorithm>
#include <atomic>
#include <condition_variable>
#include <cstring>
#include <deque>
#include <functional>
#include <mutex>
#include <optional>
#include <string>
#include <thread>

#include <QLoggingCategory>

namespace kq7::midi {
namespace {

Q_LOGGING_CATEGORY(lcJack, "kq7.midi.jack", QtWarningMsg)

using namespace std::chrono_literals;
using Clock = std::chrono::steady_clock;

constexpr const char* kClientName = "KQ-7 Editor";
constexpr const char* kOutPortName = "out";
constexpr const char* kInPortName = "in";
constexpr std::size_t kOutputRingBytes = 256 * 1024;
constexpr std::size_t kInputRingBytes = 2 * 1024 * 1024;
// Kept free in a period's MIDI buffer beside the largest message (the buffer's own header
// and event records).
constexpr std::size_t kBufferSlack = 256;

void jackMessage(const char* text) { qCDebug(lcJack, "%s", text); }

void quietLibrary() {
    static std::once_flag once;
    std::call_once(once, [] {
        jack_set_error_function(jackMessage);
        jack_set_info_function(jackMessage);
    });
}

// Runs calls into the server on a thread of its own and waits for each at most a bound.
// A call that overruns keeps its thread; until it returns, further calls are refused at
// once. What a call touches must therefore be owned by the call (shared_ptr captures).
class BoundedCaller {
public:
    explicit BoundedCaller(std::chrono::milliseconds bound) : bound_(bound) {
        state_ = std::make_shared<State>();
        std::thread([s = state_] { work(s); }).detach();
    }
    ~BoundedCaller() {
        {
            std::lock_guard lock(state_->mutex);
            state_->quit = true;
        }
        state_->wake.notify_all();
    }

    std::chrono::milliseconds bound() const { return bound_; }

    // True when `call` ran to its end within the bound (or `wait`, when shorter). `queued`
    // tells whether it was taken at all (false: an earlier call is still stuck in the server).
    bool run(std::function<void()> call, bool* queued = nullptr,
             std::chrono::milliseconds wait = std::chrono::milliseconds::max()) {
        auto done = std::make_shared<Done>();
        if (queued) *queued = false;
        {
            std::lock_guard lock(state_->mutex);
            if (state_->busy) return false;
            if (queued) *queued = true;
            state_->busy = true;
            state_->queue.push_back({std::move(call), done});
        }
        state_->wake.notify_all();
        std::unique_lock lock(done->mutex);
        return done->wake.wait_for(lock, std::min(wait, bound_), [&] { return done->finished; });
    }

    bool stuck() const {
        std::lock_guard lock(state_->mutex);
        return state_->busy;
    }

private:
    struct Done {
        std::mutex mutex;
        std::condition_variable wake;
        bool finished = false;
    };
    struct State {
        mutable std::mutex mutex;
        std::condition_variable wake;
        std::deque<std::pair<std::function<void()>, std::shared_ptr<Done>>> queue;
        bool busy = false;
        bool quit = false;
    };

    static void work(std::shared_ptr<State> s) {
        for (;;) {
            std::pair<std::function<void()>, std::shared_ptr<Done>> job;
            {
                std::unique_lock lock(s->mutex);
                s->wake.wait(lock, [&] { return s->quit || !s->queue.empty(); });
                if (s->queue.empty()) return;
                job = std::move(s->queue.front());
                s->queue.pop_front();
            }
            job.first();
            {
                // Free for the next call before the caller hears that this one is done.
                std::lock_guard lock(s->mutex);
                s->busy = false;
            }
            std::lock_guard lock(job.second->mutex);
            job.second->finished = true;
            job.second->wake.notify_all();
        }
    }

    std::chrono::milliseconds bound_;
    std::shared_ptr<State> state_;
};

// A message in the output ring: this header, then `size` bytes.
struct OutHeader {
    std::uint64_t seq;
    std::uint32_t size;
    std::uint32_t gapFrames;  // least distance from the previous paced message; 0: not paced
    std::uint32_t first;      // the first paced message of an operation
    std::uint32_t pad;
};

// A piece of input in the input ring: its size, then its bytes.
using InSize = std::uint32_t;

// The client and everything its callbacks touch. Shared by the backend and its open
// connections; the callbacks run on JACK's threads.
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
    std::atomic<std::uint64_t> written{0};  // messages written into the port buffer
    std::atomic<std::uint64_t> delivered{0};  // of those, the ones whose cycle has ended
    std::atomic<std::uint64_t> nextSeq{0};     // of the next message into the ring
    std::atomic<std::uint64_t> dropBefore{0};  // messages below this seq are abandoned
    std::atomic<std::uint64_t> refused{0};    // messages no period buffer could hold
    std::atomic<bool> inputOn{false};
    std::atomic<std::uint64_t> inputLost{0};  // pieces that found the input ring full
    sem_t inputReady;

    // Process thread only.
    bool haveFrame = false;
    jack_nframes_t lastCycleFrame = 0;
    std::int64_t cycleFrame = 0;  // the cycle's first frame, counted without wrapping
    bool haveLast = false;
    std::int64_t lastFrame = 0;   // where the last message went
    std::int64_t anchor = 0;      // where the operation's first paced message went
    std::uint64_t pacedSince = 0; // paced messages since the anchor
    std::vector<std::uint8_t> scratch;

    JackClient() { sem_init(&inputReady, 0, 0); }
    ~JackClient() {
        if (outRing) jack_ringbuffer_free(outRing);
        if (inRing) jack_ringbuffer_free(inRing);
        sem_destroy(&inputReady);
    }

    static int process(jack_nframes_t nframes, void* self) {
        static_cast<JackClient*>(self)->cycle(nframes);
        return 0;
    }

    static void shutdown(jack_status_t, const char* reason, void* self) {
        qCDebug(lcJack, "the server shut the client down: %s", reason);
        auto* c = static_cast<JackClient*>(self);
        c->gone = true;
        sem_post(&c->inputReady);
    }

    void cycle(jack_nframes_t nframes) {
        // Whatever earlier cycles carried has reached its destinations.
        delivered.store(written.load(std::memory_order_relaxed), std::memory_order_release);
        cycles.fetch_add(1, std::memory_order_release);
        const jack_nframes_t now = jack_last_frame_time(client);
        cycleFrame = haveFrame ? cycleFrame + static_cast<jack_nframes_t>(now - lastCycleFrame) : 0;
        lastCycleFrame = now;
        haveFrame = true;
        writeOutput(nframes);
        readInput(nframes);
    }

    void writeOutput(jack_nframes_t nframes) {
        void* buffer = jack_port_get_buffer(out, nframes);
        jack_midi_clear_buffer(buffer);
        const std::int64_t end = cycleFrame + nframes;
        std::int64_t lastInCycle = cycleFrame;
        for (;;) {
            OutHeader h;
            if (jack_ringbuffer_peek(outRing, reinterpret_cast<char*>(&h), sizeof h) < sizeof h) return;
            if (jack_ringbuffer_read_space(outRing) < sizeof h + h.size) return;  // not yet whole
            if (h.seq < dropBefore.load(std::memory_order_acquire)) {
                jack_ringbuffer_read_advance(outRing, sizeof h + h.size);
                continue;
            }
            std::int64_t target = std::max(lastInCycle, haveLast ? lastFrame : cycleFrame);
            std::int64_t newAnchor = anchor;
            std::uint64_t newCount = pacedSince;
            if (h.gapFrames > 0) {
                const std::int64_t gap = h.gapFrames;
                if (h.first || !haveLast) {
                    target = haveLast ? std::max(cycleFrame, lastFrame + gap) : cycleFrame;
                    newAnchor = target;
                    newCount = 0;
                } else {
                    newCount = pacedSince + 1;
                    target = std::max(anchor + static_cast<std::int64_t>(newCount) * gap, lastFrame + gap);
                }
            }
            if (target >= end) return;  // a later cycle's
            const std::int64_t at = std::max({target, cycleFrame, lastInCycle});
            const auto offset = static_cast<jack_nframes_t>(at - cycleFrame);
            jack_midi_data_t* place = jack_midi_event_reserve(buffer, offset, h.size);
            if (!place) {
                // No room left in this period's buffer: the next one. A message that an
                // empty buffer cannot hold never will be sent.
                if (jack_midi_get_event_count(buffer) > 0) return;
                jack_ringbuffer_read_advance(outRing, sizeof h + h.size);
                refused.fetch_add(1, std::memory_order_release);
                written.fetch_add(1, std::memory_order_release);
                continue;
            }
            jack_ringbuffer_read_advance(outRing, sizeof h);
            jack_ringbuffer_read(outRing, reinterpret_cast<char*>(place), h.size);
            haveLast = true;
            lastFrame = at;
            lastInCycle = at;
            if (h.gapFrames > 0) {
                anchor = newAnchor;
                pacedSince = newCount;
            }
            written.fetch_add(1, std::memory_order_release);
        }
    }

    void readInput(jack_nframes_t nframes) {
        void* buffer = jack_port_get_buffer(in, nframes);
        if (!inputOn.load(std::memory_order_acquire)) return;
        const jack_nframes_t n = jack_midi_get_event_count(buffer);
        bool any = false;
        for (jack_nframes_t i = 0; i < n; ++i) {
            jack_midi_event_t e;
            if (jack_midi_event_get(&e, buffer, i) != 0 || e.size == 0) continue;
            if (jack_ringbuffer_write_space(inRing) < sizeof(InSize) + e.size) {
                inputLost.fetch_add(1, std::memory_order_release);
                continue;
            }
            const auto size = static_cast<InSize>(e.size);
            jack_ringbuffer_write(inRing, reinterpret_cast<const char*>(&size), sizeof size);
            jack_ringbuffer_write(inRing, reinterpret_cast<const char*>(e.buffer), e.size);
            any = true;
        }
        if (any) sem_post(&inputReady);
    }
};

MidiFailure notAnswering(std::chrono::milliseconds bound) {
    return failure(kErrorNotRunning,
                   QStringLiteral("The JACK server did not answer within %1 ms; it may be stopped.").arg(bound.count()),
                   true);
}

MidiFailure serverGone() {
    return failure(kErrorNotRunning, QStringLiteral("The JACK server is not running."), true);
}

// Connects `from` to `to` and leaves `port` (ours, one end) connected to nothing else.
// Runs on the caller's thread.
bool connectOnly(jack_client_t* client, jack_port_t* port, const std::string& from, const std::string& to) {
    const std::string& other = jack_port_name(port) == from ? to : from;
    if (const char** connections = jack_port_get_all_connections(client, port)) {
        for (const char** c = connections; *c; ++c)
            if (other != *c) {
                if (jack_port_name(port) == from) jack_disconnect(client, from.c_str(), *c);
                else jack_disconnect(client, *c, to.c_str());
            }
        jack_free(connections);
    }
    if (jack_port_connected_to(port, other.c_str())) return true;
    const int r = jack_connect(client, from.c_str(), to.c_str());
    if (r != 0 && r != EEXIST) return false;
    // Back once the connection is part of the graph the server runs, so that nothing sent
    // right after the open is lost (the caller's bound covers this wait too).
    while (!jack_port_connected_to(port, other.c_str())) std::this_thread::sleep_for(1ms);
    return true;
}

class JackBackend;

class JackOutput final : public OutputConnection {
public:
    JackOutput(std::shared_ptr<JackClient> c, std::string destination)
        : c_(std::move(c)), destination_(std::move(destination)) {
        base_ = c_->written.load(std::memory_order_acquire);
    }
    ~JackOutput() override {
        // Whatever is still in the ring is abandoned.
        c_->dropBefore.store(c_->nextSeq.load(), std::memory_order_release);
    }

    std::size_t maxMessageBytes() const override { return c_->maxMessage; }
    bool pacesSysEx() const override { return true; }
    void setSysExInterval(std::chrono::milliseconds interval) override { interval_ = interval; }

    MidiFailure send(std::span<const std::uint8_t> message, std::chrono::milliseconds stallBound) override {
        if (message.size() > maxMessageBytes())
            return failure(kErrorTooLong,
                           QStringLiteral("A message of %1 bytes is longer than the %2 bytes that the port "
                                          "\"%3\" carries in one piece.")
                               .arg(message.size())
                               .arg(maxMessageBytes())
                               .arg(QString::fromStdString(destination_)));
        const bool paced = isSysEx(message) && interval_.count() > 0;
        OutHeader h{};
        h.seq = c_->nextSeq.load();
        h.size = static_cast<std::uint32_t>(message.size());
        h.gapFrames = paced ? std::max<std::uint32_t>(
                                  1, static_cast<std::uint32_t>(c_->rate * static_cast<double>(interval_.count()) / 1000.0 + 0.5))
                            : 0;
        h.first = paced && !pacedYet_;
        const std::size_t need = sizeof h + message.size();
        if (auto f = waitFor([&] { return jack_ringbuffer_write_space(c_->outRing) >= need; }, stallBound)) return f;
        // Header and bytes become readable together.
        jack_ringbuffer_data_t parts[2];
        jack_ringbuffer_get_write_vector(c_->outRing, parts);
        std::vector<std::uint8_t> whole(sizeof h);
        std::memcpy(whole.data(), &h, sizeof h);
        whole.insert(whole.end(), message.begin(), message.end());
        const std::size_t first = std::min(need, parts[0].len);
        std::memcpy(parts[0].buf, whole.data(), first);
        if (first < need) std::memcpy(parts[1].buf, whole.data() + first, need - first);
        jack_ringbuffer_write_advance(c_->outRing, need);
        c_->nextSeq.fetch_add(1);
        ++handed_;
        if (paced) pacedYet_ = true;
        return {};
    }

    MidiFailure flush(std::chrono::milliseconds stallBound) override {
        if (auto f = waitFor([&] { return deliveredCount() >= handed_; }, stallBound)) return f;
        if (const auto refused = c_->refused.load() - refusedBase_; refused > 0) {
            refusedBase_ += refused;
            return failure(kErrorTooLong, QStringLiteral("%1 messages did not fit into a JACK period and were not sent.")
                                              .arg(refused));
        }
        // Messages sent to a port that went away meanwhile went nowhere.
        if (!jack_port_connected_to(c_->out, destination_.c_str()))
            return portGoneFailure(QString::fromStdString(destination_));
        return {};
    }

    std::uint64_t deliveredCount() const override {
        return std::min<std::uint64_t>(c_->delivered.load(std::memory_order_acquire) - base_, handed_);
    }

private:
    // Waits until `ready`, or fails when no cycle ran for the stall bound.
    template <class Ready>
    MidiFailure waitFor(Ready ready, std::chrono::milliseconds stallBound) {
        std::uint64_t seen = c_->cycles.load(std::memory_order_acquire);
        auto lastProgress = Clock::now();
        for (;;) {
            if (ready()) return {};
            const std::uint64_t now = c_->cycles.load(std::memory_order_acquire);
            if (now != seen) {
                seen = now;
                lastProgress = Clock::now();
            } else if (Clock::now() - lastProgress > stallBound) {
                return failure(kErrorStalled,
                               QStringLiteral("The MIDI port \"%1\" took no data for %2 ms; the JACK server "
                                              "may have stopped.")
                                   .arg(QString::fromStdString(destination_))
                                   .arg(stallBound.count()),
                               true);
            }
            std::this_thread::sleep_for(200us);
        }
    }

    std::shared_ptr<JackClient> c_;
    std::string destination_;
    std::chrono::milliseconds interval_{0};
    std::uint64_t base_ = 0;
    std::uint64_t handed_ = 0;
    std::uint64_t refusedBase_ = 0;
    bool pacedYet_ = false;
    friend class JackBackend;
};

// Hands the input ring's pieces to the open input's handler, on a thread of its own.
class InputPump {
public:
    explicit InputPump(std::shared_ptr<JackClient> c) : c_(std::move(c)) {
        thread_ = std::thread([this] { run(); });
    }
    ~InputPump() {
        quit_ = true;
        sem_post(&c_->inputReady);
        thread_.join();
    }
    void setHandler(InputHandler handler) {
        std::lock_guard lock(mutex_);
        handler_ = std::move(handler);
        lostSeen_ = c_->inputLost.load();
    }

private:
    void run() {
        std::vector<std::uint8_t> piece;
        while (!quit_) {
            timespec until{};
            clock_gettime(CLOCK_REALTIME, &until);
            until.tv_nsec += 100'000'000;
            if (until.tv_nsec >= 1'000'000'000) {
                until.tv_nsec -= 1'000'000'000;
                ++until.tv_sec;
            }
            sem_timedwait(&c_->inputReady, &until);
            for (;;) {
                InSize size = 0;
                if (jack_ringbuffer_read_space(c_->inRing) < sizeof size) break;
                jack_ringbuffer_read(c_->inRing, reinterpret_cast<char*>(&size), sizeof size);
                piece.resize(size);
                jack_ringbuffer_read(c_->inRing, reinterpret_cast<char*>(piece.data()), size);
                std::lock_guard lock(mutex_);
                const std::uint64_t lost = c_->inputLost.load(std::memory_order_acquire);
                if (lost != lostSeen_) {
                    lostSeen_ = lost;
                    // A gap in the input: no message may be joined across it.
                    static constexpr std::uint8_t kBreak[] = {0xF4};
                    if (handler_) handler_(kBreak);
                }
                if (handler_) handler_(piece);
            }
        }
    }

    std::shared_ptr<JackClient> c_;
    std::atomic<bool> quit_{false};
    std::mutex mutex_;
    InputHandler handler_;
    std::uint64_t lostSeen_ = 0;
    std::thread thread_;
};

class JackInput final : public InputConnection {
public:
    JackInput(std::function<void()> close) : close_(std::move(close)) {}
    ~JackInput() override { close_(); }

private:
    std::function<void()> close_;
};

class JackBackend final : public MidiBackend {
public:
    explicit JackBackend(std::chrono::milliseconds bound) : caller_(bound) { quietLibrary(); }

    ~JackBackend() override {
        pump_.reset();
        closeClient();
    }

    QString apiName() const override { return QStringLiteral("JACK"); }

    void refresh() override {
        problem_.clear();
        inputs_.clear();
        outputs_.clear();
        if (!ensureClient()) return;
        auto c = client_;
        auto lists = std::make_shared<std::pair<QStringList, QStringList>>();
        const bool answered = caller_.run([c, lists] {
            lists->first = portNames(c, JackPortIsOutput);
            lists->second = portNames(c, JackPortIsInput);
        });
        if (!answered) {
            problem_ = notAnswering(caller_.bound()).text + QStringLiteral(" Its ports are not listed.");
            return;
        }
        inputs_ = lists->first;
        outputs_ = lists->second;
    }

    QString problem() const override { return problem_; }
    QStringList inputPorts() const override { return inputs_; }
    QStringList outputPorts() const override { return outputs_; }

    Opened<OutputConnection> openOutput(const QString& name) override {
        if (auto f = connect(name, true)) return {nullptr, f};
        return {std::make_unique<JackOutput>(client_, name.toStdString()), {}};
    }

    Opened<InputConnection> openInput(const QString& name, InputHandler handler) override {
        if (auto f = connect(name, false)) return {nullptr, f};
        if (!pump_) pump_ = std::make_unique<InputPump>(client_);
        pump_->setHandler(std::move(handler));
        client_->inputOn = true;
        auto c = client_;
        return {std::make_unique<JackInput>([this, c] {
                    c->inputOn = false;
                    if (client_ == c && pump_) pump_->setHandler({});
                    // The source stays connected, as the output's destination does: the
                    // next reception from it needs no call into the server.
                }),
                {}};
    }

private:
    // Our client, opened when there is none (or the server shut the last one down).
    bool ensureClient() {
        if (client_ && !client_->gone) return true;
        if (caller_.stuck()) {
            problem_ = notAnswering(caller_.bound()).text + QStringLiteral(" Its ports are not listed.");
            return false;
        }
        pump_.reset();
        closeClient();
        auto c = std::make_shared<JackClient>();
        auto status = std::make_shared<jack_status_t>();
        const bool answered = caller_.run([c, status] { open(*c, *status); });
        if (!answered) {
            std::lock_guard lock(c->openMutex);
            if (!c->openDone) {
                c->abandoned = true;
                problem_ = notAnswering(caller_.bound()).text + QStringLiteral(" Its ports are not listed.");
                return false;
            }
        }
        if (!c->client) {
            if (!(*status & JackServerFailed))
                problem_ = QStringLiteral("The JACK server refused a client (status 0x%1).").arg(*status, 0, 16);
            return false;
        }
        client_ = std::move(c);
        return true;
    }

    static void open(JackClient& c, jack_status_t& status) {
        openClient(c, status);
        std::lock_guard lock(c.openMutex);
        c.openDone = true;
        if (c.abandoned && c.client) {
            jack_client_close(c.client);
            c.client = nullptr;
        }
    }

    static void openClient(JackClient& c, jack_status_t& status) {
        jack_client_t* client = jack_client_open(kClientName, JackNoStartServer, &status);
        if (!client) return;
        c.client = client;
        c.rate = jack_get_sample_rate(client);
        c.outRing = jack_ringbuffer_create(kOutputRingBytes);
        c.inRing = jack_ringbuffer_create(kInputRingBytes);
        c.out = jack_port_register(client, kOutPortName, JACK_DEFAULT_MIDI_TYPE, JackPortIsOutput, 0);
        c.in = jack_port_register(client, kInPortName, JACK_DEFAULT_MIDI_TYPE, JackPortIsInput, 0);
        const std::size_t buffer = jack_port_type_get_buffer_size(client, JACK_DEFAULT_MIDI_TYPE);
        c.maxMessage = std::min(buffer > kBufferSlack ? buffer - kBufferSlack : 0,
                                kOutputRingBytes / 2 - sizeof(OutHeader));
        jack_set_process_callback(client, &JackClient::process, &c);
        jack_on_info_shutdown(client, &JackClient::shutdown, &c);
        if (!c.out || !c.in || !c.outRing || !c.inRing || jack_activate(client) != 0) {
            jack_client_close(client);
            c.client = nullptr;
        }
    }

    void closeClient() {
        if (!client_) return;
        auto c = std::move(client_);
        client_.reset();
        // Not waited for beyond the bound, nor at all when the server runs no cycles any
        // more (frozen); `c` lives as long as the call. A client that could not even be
        // handed to the close (an earlier call is stuck) is kept: its callbacks may still run.
        const auto wait = frozen(*c) ? 0ms : caller_.bound();
        bool queued = false;
        if (!caller_.run([c] { jack_client_close(c->client); }, &queued, wait) && !queued)
            new std::shared_ptr<JackClient>(std::move(c));  // NOLINT: kept on purpose
    }

    // Whether the server, still there, ran none of the client's process cycles within a
    // quarter second. (A server that shut the client down answers its close at once.)
    static bool frozen(const JackClient& c) {
        if (c.gone) return false;
        const auto before = c.cycles.load(std::memory_order_acquire);
        for (const auto until = Clock::now() + 250ms; Clock::now() < until; std::this_thread::sleep_for(2ms))
            if (c.cycles.load(std::memory_order_acquire) != before) return false;
        return true;
    }

    static QStringList portNames(const std::shared_ptr<JackClient>& c, unsigned long flags) {
        QStringList names;
        const std::string own = jack_get_client_name(c->client) + std::string(":");
        if (const char** ports = jack_get_ports(c->client, nullptr, JACK_DEFAULT_MIDI_TYPE, flags)) {
            for (const char** p = ports; *p; ++p)
                if (std::string(*p).rfind(own, 0) != 0) names << QString::fromUtf8(*p);
            jack_free(ports);
        }
        return names;
    }

    // Makes `name` the one port our output (or input) is connected to.
    MidiFailure connect(const QString& name, bool output) {
        if (!ensureClient()) return problem_.isEmpty() ? serverGone() : failure(kErrorNotRunning, problem_, true);
        auto c = client_;
        auto result = std::make_shared<int>(0);  // 0 connected, 1 port gone, 2 refused
        const std::string port = name.toStdString();
        const bool answered = caller_.run([c, port, output, result] {
            jack_port_t* other = jack_port_by_name(c->client, port.c_str());
            if (!other || !(jack_port_flags(other) & (output ? JackPortIsInput : JackPortIsOutput))) {
                *result = 1;
                return;
            }
            jack_port_t* ours = output ? c->out : c->in;
            const std::string own = jack_port_name(ours);
            const bool ok = output ? connectOnly(c->client, ours, own, port) : connectOnly(c->client, ours, port, own);
            *result = ok ? 0 : 2;
        });
        if (!answered) return notAnswering(caller_.bound());
        if (*result == 1) return portGoneFailure(name);
        if (*result == 2)
            return failure(kErrorMidiSystem,
                           QStringLiteral("JACK refused to connect to \"%1\".").arg(name), true);
        return {};
    }

    BoundedCaller caller_;
    std::shared_ptr<JackClient> client_;
    std::unique_ptr<InputPump> pump_;
    QStringList inputs_, outputs_;
    QString problem_;
};

}  // namespace

std::unique_ptr<MidiBackend> makeJackBackend(std::chrono::milliseconds callBound) {
    return std::make_unique<JackBackend>(callBound);
}

}  // namespace kq7::midi
