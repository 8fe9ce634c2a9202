#include "midi/jack_backend.h"

#include <jack/jack.h>
#include <time.h>

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <functional>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

#include "midi/bounded_call.h"
#include "midi/jack_client.h"

namespace kq7::midi {
namespace {

using namespace std::chrono_literals;
using Clock = std::chrono::steady_clock;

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
    JackOutput(std::shared_ptr<JackClient> c, std::string destination, std::function<void()> closed)
        : c_(std::move(c)), destination_(std::move(destination)), closed_(std::move(closed)) {
        base_ = c_->written.load(std::memory_order_acquire);
    }
    ~JackOutput() override {
        // Whatever is still in the ring is abandoned.
        c_->dropBefore.store(c_->nextSeq.load(), std::memory_order_release);
        closed_();
    }

    std::size_t maxMessageBytes() const override { return c_->maxMessage; }
    bool pacesSysEx() const override { return true; }
    void setSysExInterval(std::chrono::milliseconds interval) override { interval_ = interval; }
    void pauseBeforeNextSysEx(std::chrono::milliseconds pause) override { pause_ = std::max(pause_, pause); }

    MidiFailure send(std::span<const std::uint8_t> message, std::chrono::milliseconds stallBound) override {
        if (message.size() > maxMessageBytes())
            return failure(kErrorTooLong,
                           QStringLiteral("A message of %1 bytes is longer than the %2 bytes that the port "
                                          "\"%3\" carries in one piece.")
                               .arg(message.size())
                               .arg(maxMessageBytes())
                               .arg(QString::fromStdString(destination_)));
        const bool sysex = isSysEx(message);
        const bool paused = sysex && pause_.count() > 0;
        const bool paced = sysex && (interval_.count() > 0 || paused);
        JackOutHeader h{};
        h.seq = c_->nextSeq.load();
        h.size = static_cast<std::uint32_t>(message.size());
        // A pause is the gap before the first message of a new run, placed by frame time.
        h.gapFrames = paced ? pacingGapFrames(c_->rate, std::max(interval_, paused ? pause_ : interval_)) : 0;
        h.first = paced && (!pacedYet_ || paused);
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
        if (paused) pause_ = {};
        return {};
    }

    MidiFailure waitForDelivery(std::uint64_t count, std::chrono::milliseconds stallBound) override {
        return waitFor([&] { return deliveredCount() >= count || woken_.exchange(false); }, stallBound);
    }

    void wake() override {
        woken_ = true;
        sem_post(&c_->deliveryReady);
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
    // Waits until `ready`, or fails when no cycle ran for the stall bound. Sleeps until a
    // cycle delivers something (or the bound passes), so a wait costs no polling.
    template <class Ready>
    MidiFailure waitFor(Ready ready, std::chrono::milliseconds stallBound) {
        const auto since = Clock::now();
        for (;;) {
            if (ready()) return {};
            // The bound runs from the last cycle the server ran (or the wait's start).
            const auto lastProgress =
                std::max(since, Clock::time_point(Clock::duration(c_->lastCycle.load(std::memory_order_acquire))));
            if (Clock::now() - lastProgress >= stallBound) {
                return failure(kErrorStalled,
                               QStringLiteral("The MIDI port \"%1\" took no data for %2 ms; the JACK server "
                                              "may have stopped.")
                                   .arg(QString::fromStdString(destination_))
                                   .arg(stallBound.count()),
                               true);
            }
            sleepUntilDelivery(lastProgress + stallBound);
        }
    }

    void sleepUntilDelivery(Clock::time_point until) {
        const auto left = std::max(std::chrono::duration_cast<std::chrono::nanoseconds>(until - Clock::now()),
                                   std::chrono::nanoseconds(1ms));
        timespec at{};
        clock_gettime(CLOCK_MONOTONIC, &at);
        const long long ns = at.tv_nsec + left.count();
        at.tv_sec += static_cast<time_t>(ns / 1'000'000'000);
        at.tv_nsec = static_cast<long>(ns % 1'000'000'000);
        while (sem_clockwait(&c_->deliveryReady, CLOCK_MONOTONIC, &at) != 0 && errno == EINTR) {
        }
    }

    std::shared_ptr<JackClient> c_;
    std::string destination_;
    std::function<void()> closed_;
    std::atomic<bool> woken_{false};
    std::chrono::milliseconds interval_{0};
    std::chrono::milliseconds pause_{0};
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
            // Posted by each cycle that brought input, by the server's shutdown and by quit.
            while (sem_wait(&c_->inputReady) != 0 && errno == EINTR) {
            }
            for (;;) {
                JackInSize size = 0;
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
    explicit JackBackend(std::chrono::milliseconds bound) : caller_(bound) { quietJackLibrary(); }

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
        // Listing is all it was wanted for: a client that no chosen or open port uses maps
        // the server's memory for nothing. The next open makes a new one.
        if (users_ == 0 && !chosen_) closeClient();
    }

    QString problem() const override { return problem_; }
    QStringList inputPorts() const override { return inputs_; }
    QStringList outputPorts() const override { return outputs_; }

    Opened<OutputConnection> openOutput(const QString& name) override {
        if (auto f = connect(name, true)) return {nullptr, f};
        ++users_;
        return {std::make_unique<JackOutput>(client_, name.toStdString(), [this] { release(); }), {}};
    }

    Opened<InputConnection> openInput(const QString& name, InputHandler handler) override {
        if (auto f = connect(name, false)) return {nullptr, f};
        ++users_;
        if (!pump_) pump_ = std::make_unique<InputPump>(client_);
        pump_->setHandler(std::move(handler));
        client_->inputOn = true;
        auto c = client_;
        return {std::make_unique<JackInput>([this, c] {
                    c->inputOn = false;
                    if (client_ == c && pump_) pump_->setHandler({});
                    release();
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
        const bool answered = caller_.run([c, status] { c->open(*status); });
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

    void setChosen(bool chosen, const QString& output) override {
        chosen_ = chosen;
        if (chosen) {
            // Ready before the first send, connected to the chosen output: a send then waits
            // for no change of the server's graph. What fails here (a server that is not
            // there, a port that went) is told at the open, as before.
            if (ensureClient() && !activate() && !output.isEmpty()) (void)connect(output, true);
            return;
        }
        leaveGraphIfUnused();
        if (users_ == 0) closeClient();
    }

    // An open port was closed: with none left and none chosen the client leaves the server's
    // graph, so that its process callback no longer runs each period. (Leaving it also
    // disconnects its ports; the next open connects again.)
    void release() {
        --users_;
        leaveGraphIfUnused();
    }

    void leaveGraphIfUnused() {
        if (users_ > 0 || chosen_ || !client_ || !client_->active || client_->gone) return;
        auto c = client_;
        if (frozen(*c)) return;  // a frozen server would not answer; the client stays as it is
        c->active = false;
        caller_.run([c] { jack_deactivate(c->client); });
    }

    // Puts the client into the server's graph; false after telling why not.
    MidiFailure activate() {
        auto c = client_;
        if (c->active) return {};
        auto result = std::make_shared<int>(-1);
        if (!caller_.run([c, result] { *result = jack_activate(c->client); })) return notAnswering(caller_.bound());
        if (*result != 0)
            return failure(kErrorMidiSystem, QStringLiteral("The JACK server did not run the client (%1).").arg(*result),
                           true);
        c->active = true;
        return {};
    }

    void closeClient() {
        pump_.reset();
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
    // quarter second. (A server that shut the client down answers its close at once; a
    // client out of the graph runs no cycles and is asked nothing of the kind.)
    static bool frozen(const JackClient& c) {
        if (c.gone || !c.active) return false;
        if (Clock::now() - Clock::time_point(Clock::duration(c.lastCycle.load(std::memory_order_acquire))) < 250ms)
            return false;  // a cycle ran just now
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
        if (auto f = activate()) return f;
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
        if (*result != 0) leaveGraphIfUnused();
        if (*result == 1) return portGoneFailure(name);
        if (*result == 2)
            return failure(kErrorMidiSystem,
                           QStringLiteral("JACK refused to connect to \"%1\".").arg(name), true);
        return {};
    }

    BoundedCaller caller_;
    std::shared_ptr<JackClient> client_;
    int users_ = 0;        // open outputs and inputs
    bool chosen_ = false;  // a JACK port is the user's choice
    std::unique_ptr<InputPump> pump_;
    QStringList inputs_, outputs_;
    QString problem_;
};

}  // namespace

std::unique_ptr<MidiBackend> makeJackBackend(std::chrono::milliseconds callBound) {
    return std::make_unique<JackBackend>(callBound);
}

}  // namespace kq7::midi
