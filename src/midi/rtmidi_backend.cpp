#include "midi/rtmidi_backend.h"

#include <RtMidi.h>
#include <alsa/asoundlib.h>
#include <jack/jack.h>
#include <jack/midiport.h>
#include <unistd.h>

#include <algorithm>
#include <atomic>
#include <cstdarg>
#include <deque>
#include <mutex>
#include <optional>
#include <string>
#include <thread>

#include <QLoggingCategory>

namespace kq7::midi {
namespace {

// Shown with QT_LOGGING_RULES="kq7.midi.debug=true".
Q_LOGGING_CATEGORY(lcMidi, "kq7.midi", QtWarningMsg)

using namespace std::chrono_literals;
using Clock = std::chrono::steady_clock;

constexpr const char* kClientName = "KQ-7 Editor";
// RtMidi's JACK output ring; each message takes 4 bytes more in it than its length.
constexpr std::size_t kJackRingBytes = 16384;
constexpr std::size_t kJackRingOverhead = 4;
// What a JACK output hands over ahead of its delivery notices: well inside both the ring
// and one period's MIDI buffer, however short the period.
constexpr std::size_t kJackAheadBytes = 4096;
// How long a new JACK connection may take to come up.
constexpr auto kConnectBound = 3000ms;

// The libraries' own diagnostics go to the debug log instead of stderr; the program
// reports failures itself.
void jackMessage(const char* text) { qCDebug(lcMidi, "JACK: %s", text); }

void alsaMessage(const char* file, int line, const char* function, int, const char* format, ...) {
    char text[512];
    va_list args;
    va_start(args, format);
    std::vsnprintf(text, sizeof text, format, args);
    va_end(args);
    qCDebug(lcMidi, "ALSA %s:%d (%s): %s", file, line, function, text);
}

void quietLibraries() {
    static std::once_flag once;
    std::call_once(once, [] {
        jack_set_error_function(jackMessage);
        jack_set_info_function(jackMessage);
        snd_lib_error_set_handler(alsaMessage);
    });
}

bool alsaSequencerPresent() {
    quietLibraries();
    snd_seq_t* seq = nullptr;
    if (snd_seq_open(&seq, "default", SND_SEQ_OPEN_DUPLEX, 0) < 0) return false;
    snd_seq_close(seq);
    return true;
}

// A client of the JACK server with no ports: tells whether the server runs and looks
// into the current connection graph.
class JackProbe {
public:
    JackProbe() {
        quietLibraries();
        // A busy server may refuse a client for a moment; a missing one fails at once.
        for (int attempt = 0; attempt < 3; ++attempt) {
            jack_status_t status{};
            client_ = jack_client_open("KQ-7 Editor probe", JackNoStartServer, &status);
            if (client_ || (status & JackServerFailed)) break;
            qCDebug(lcMidi, "JACK refused a client (status 0x%x); trying again", static_cast<unsigned>(status));
            std::this_thread::sleep_for(50ms);
        }
    }
    ~JackProbe() {
        if (client_) jack_client_close(client_);
    }
    JackProbe(const JackProbe&) = delete;
    JackProbe& operator=(const JackProbe&) = delete;

    explicit operator bool() const { return client_ != nullptr; }

    // The full name of the MIDI port whose own name is `shortName`, or empty.
    std::string fullName(const std::string& shortName) const {
        std::string found;
        const std::string pattern = "^.*:" + shortName + "$";
        if (const char** ports = jack_get_ports(client_, pattern.c_str(), JACK_DEFAULT_MIDI_TYPE, 0)) {
            if (ports[0]) found = ports[0];
            jack_free(ports);
        }
        return found;
    }

    // Waits until the connection from -> to is part of the graph the server runs.
    bool waitConnected(const std::string& from, const std::string& to) const {
        const auto deadline = Clock::now() + kConnectBound;
        while (Clock::now() < deadline) {
            jack_port_t* port = jack_port_by_name(client_, from.c_str());
            if (port && jack_port_connected_to(port, to.c_str())) return true;
            std::this_thread::sleep_for(1ms);
        }
        return false;
    }

private:
    jack_client_t* client_ = nullptr;
};

bool systemRunning(RtMidi::Api api) {
    if (api == RtMidi::UNIX_JACK) return static_cast<bool>(JackProbe());
    return alsaSequencerPresent();
}

QString systemName(RtMidi::Api api) {
    return api == RtMidi::UNIX_JACK ? QStringLiteral("JACK") : QStringLiteral("ALSA");
}

MidiFailure notRunning(RtMidi::Api api) {
    return failure(kErrorNotRunning, api == RtMidi::UNIX_JACK
                                         ? QStringLiteral("The JACK server is not running.")
                                         : QStringLiteral("The ALSA sequencer is not available (no /dev/snd/seq)."),
                   true);
}

// Before RtMidi opens anything: is the system there? A JACK probe is kept for the open.
MidiFailure checkSystem(RtMidi::Api api, std::optional<JackProbe>& probe) {
    if (api == RtMidi::UNIX_JACK) {
        probe.emplace();
        if (!*probe) return notRunning(api);
    } else if (!alsaSequencerPresent()) {
        return notRunning(api);
    }
    return {};
}

int errorNumber(RtMidiError::Type type, int warningNumber) {
    switch (type) {
    case RtMidiError::WARNING:
    case RtMidiError::DEBUG_WARNING:
        return warningNumber;
    case RtMidiError::NO_DEVICES_FOUND:
        return kErrorNotRunning;
    case RtMidiError::INVALID_DEVICE:
    case RtMidiError::INVALID_PARAMETER:
        return kErrorNoSuchPort;
    case RtMidiError::INVALID_USE:
        return kErrorRefused;
    default:
        return kErrorMidiSystem;
    }
}

// Catches what RtMidi reports through its error callback, so it neither prints nor throws.
struct ErrorTrap {
    bool raised = false;
    RtMidiError::Type type = RtMidiError::UNSPECIFIED;
    std::string text;

    static void callback(RtMidiError::Type type, const std::string& text, void* self) {
        if (type == RtMidiError::DEBUG_WARNING) return;
        auto* trap = static_cast<ErrorTrap*>(self);
        trap->raised = true;
        trap->type = type;
        trap->text = text;
    }
    void attach(RtMidi& midi) { midi.setErrorCallback(&ErrorTrap::callback, this); }
    void clear() { raised = false; }
    MidiFailure take(int warningNumber, bool portFailed) {
        raised = false;
        return failure(errorNumber(type, warningNumber), QString::fromStdString(text), portFailed);
    }
};

MidiFailure fromException(const RtMidiError& e, int warningNumber) {
    return failure(errorNumber(e.getType(), warningNumber), QString::fromStdString(e.getMessage()), true);
}

std::string uniquePortName(const char* kind) {
    static std::atomic<unsigned> counter{0};
    return std::string("kq7-") + kind + "-" + std::to_string(::getpid()) + "-" + std::to_string(++counter);
}

std::optional<unsigned> findPort(RtMidi& midi, const std::string& name) {
    const unsigned n = midi.getPortCount();
    for (unsigned i = 0; i < n; ++i)
        if (midi.getPortName(i) == name) return i;
    return std::nullopt;
}

// Opens port `name` of `midi` under our own port name `ownName`.
MidiFailure openByName(RtMidi& midi, ErrorTrap& trap, const std::string& name, const std::string& ownName) {
    const QString shown = QString::fromStdString(name);
    const auto index = findPort(midi, name);
    if (!index) return portGoneFailure(shown);
    trap.clear();
    midi.openPort(*index, ownName);
    if (trap.raised) return trap.take(kErrorMidiSystem, true);
    // The list may have changed between the look-up and the open.
    if (midi.getPortName(*index) != name) {
        midi.closePort();
        return portGoneFailure(shown);
    }
    return {};
}

class RtOutput final : public OutputConnection {
public:
    RtOutput(RtMidi::Api api, std::string destination) : api_(api), destination_(std::move(destination)) {}

    ~RtOutput() override {
        // RtMidi's JACK closePort waits for one cycle, so the ring is drained first. Both
        // go before the traps and counters their callbacks write to.
        if (out_) out_->closePort();
        out_.reset();
        echo_.reset();
    }

    MidiFailure open() {
        std::optional<JackProbe> probe;
        if (auto f = checkSystem(api_, probe)) return f;
        try {
            out_ = std::make_unique<RtMidiOut>(api_, kClientName);
            outTrap_.attach(*out_);
            const std::string ownName = uniquePortName("out");
            if (auto f = openByName(*out_, outTrap_, destination_, ownName)) return f;
            if (probe) return openEcho(ownName, *probe);
            return {};
        } catch (const RtMidiError& e) {
            return fromException(e, kErrorMidiSystem);
        }
    }

    std::size_t maxMessageBytes() const override {
        // RtMidi drops a JACK message that does not fit its ring, without a word.
        return jack() ? kJackRingBytes - 1 - kJackRingOverhead : SIZE_MAX;
    }

    MidiFailure send(std::span<const std::uint8_t> message, std::chrono::milliseconds stallBound) override {
        if (message.size() > maxMessageBytes())
            return failure(kErrorTooLong,
                           QStringLiteral("A message of %1 bytes is longer than the %2 bytes that the port "
                                          "\"%3\" carries in one piece.")
                               .arg(message.size())
                               .arg(maxMessageBytes())
                               .arg(QString::fromStdString(destination_)));
        if (jack())
            if (auto f = waitAhead(message.size() + kJackRingOverhead, stallBound)) return f;
        outTrap_.clear();
        try {
            out_->sendMessage(message.data(), message.size());
        } catch (const RtMidiError& e) {
            return fromException(e, kErrorRefused);
        }
        if (outTrap_.raised) return outTrap_.take(kErrorRefused, false);
        ++handed_;
        if (jack()) {
            ahead_.push_back(message.size() + kJackRingOverhead);
            aheadBytes_ += ahead_.back();
        }
        return {};
    }

    MidiFailure flush(std::chrono::milliseconds stallBound) override {
        if (jack())
            if (auto f = waitAhead(0, stallBound)) return f;
        try {
            // Messages sent to a port that vanished meanwhile went nowhere.
            if (!findPort(*out_, destination_)) return portGoneFailure(QString::fromStdString(destination_));
        } catch (const RtMidiError& e) {
            return fromException(e, kErrorMidiSystem);
        }
        return {};
    }

    std::uint64_t deliveredCount() const override {
        return jack() ? std::min<std::uint64_t>(echoed_.load(), handed_) : handed_;
    }

private:
    bool jack() const { return api_ == RtMidi::UNIX_JACK; }

    MidiFailure openEcho(const std::string& ownName, const JackProbe& probe) {
        echo_ = std::make_unique<RtMidiIn>(api_, kClientName, 16);
        echoTrap_.attach(*echo_);
        echo_->setCallback(&RtOutput::echoed, this);
        echo_->ignoreTypes(false, false, false);
        const std::string ownFull = probe.fullName(ownName);
        const std::string echoName = uniquePortName("echo");
        if (auto f = openByName(*echo_, echoTrap_, ownFull, echoName)) return f;
        const std::string echoFull = probe.fullName(echoName);
        if (!probe.waitConnected(ownFull, destination_) || !probe.waitConnected(ownFull, echoFull))
            return failure(kErrorMidiSystem,
                           QStringLiteral("The JACK connection to \"%1\" did not come up.")
                               .arg(QString::fromStdString(destination_)),
                           true);
        return {};
    }

    static void echoed(double, std::vector<unsigned char>*, void* self) {
        static_cast<RtOutput*>(self)->echoed_.fetch_add(1, std::memory_order_release);
    }

    // Waits until `room` more bytes fit ahead of delivery (0: until everything handed
    // over is delivered), or until no echo came for the stall bound.
    MidiFailure waitAhead(std::size_t room, std::chrono::milliseconds stallBound) {
        std::uint64_t seen = echoed_.load(std::memory_order_acquire);
        auto lastProgress = Clock::now();
        for (;;) {
            const std::uint64_t now = std::min<std::uint64_t>(echoed_.load(std::memory_order_acquire), handed_);
            for (; retired_ < now; ++retired_) {
                aheadBytes_ -= ahead_.front();
                ahead_.pop_front();
            }
            if (ahead_.empty() || (room != 0 && aheadBytes_ + room <= kJackAheadBytes)) return {};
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

    RtMidi::Api api_;
    std::string destination_;
    ErrorTrap outTrap_, echoTrap_;
    std::unique_ptr<RtMidiOut> out_;
    std::unique_ptr<RtMidiIn> echo_;
    std::atomic<std::uint64_t> echoed_{0};
    std::uint64_t handed_ = 0;
    std::uint64_t retired_ = 0;           // echoed messages whose sizes left ahead_
    std::deque<std::size_t> ahead_;       // ring bytes of each message not yet echoed
    std::size_t aheadBytes_ = 0;
};

class RtInput final : public InputConnection {
public:
    explicit RtInput(InputHandler handler) : handler_(std::move(handler)) {}

    ~RtInput() override {
        if (in_) {
            in_->closePort();
            in_.reset();  // stops RtMidi's thread before the handler goes
        }
    }

    MidiFailure open(RtMidi::Api api, const std::string& source) {
        std::optional<JackProbe> probe;
        if (auto f = checkSystem(api, probe)) return f;
        try {
            in_ = std::make_unique<RtMidiIn>(api, kClientName, 16);
            trap_.attach(*in_);
            // The callback must be in place before the port opens; system-exclusive is
            // ignored unless asked for.
            in_->setCallback(&RtInput::received, this);
            in_->ignoreTypes(false, true, true);
            const std::string ownName = uniquePortName("in");
            if (auto f = openByName(*in_, trap_, source, ownName)) return f;
            if (probe) {
                if (!probe->waitConnected(source, probe->fullName(ownName)))
                    return failure(kErrorMidiSystem,
                                   QStringLiteral("The JACK connection from \"%1\" did not come up.")
                                       .arg(QString::fromStdString(source)),
                                   true);
            }
            return {};
        } catch (const RtMidiError& e) {
            return fromException(e, kErrorMidiSystem);
        }
    }

private:
    // Runs on RtMidi's (ALSA) or JACK's thread.
    static void received(double, std::vector<unsigned char>* message, void* self) {
        if (message && !message->empty()) static_cast<RtInput*>(self)->handler_(*message);
    }

    InputHandler handler_;
    ErrorTrap trap_;
    std::unique_ptr<RtMidiIn> in_;
};

class RtMidiBackend final : public MidiBackend {
public:
    explicit RtMidiBackend(RtMidi::Api api) : api_(api) {}

    QString apiName() const override { return systemName(api_); }

    void refresh() override {
        inputs_.clear();
        outputs_.clear();
        if (!systemRunning(api_)) return;
        try {
            ErrorTrap trap;
            RtMidiIn in(api_, kClientName, 1);
            trap.attach(in);
            inputs_ = names(in);
            RtMidiOut out(api_, kClientName);
            trap.attach(out);
            outputs_ = names(out);
        } catch (const RtMidiError& e) {
            qCDebug(lcMidi, "%s ports: %s", qPrintable(systemName(api_)), e.what());
        }
    }

    QStringList inputPorts() const override { return inputs_; }
    QStringList outputPorts() const override { return outputs_; }

    Opened<OutputConnection> openOutput(const QString& name) override {
        auto connection = std::make_unique<RtOutput>(api_, name.toStdString());
        if (auto f = connection->open()) return {nullptr, f};
        return {std::move(connection), {}};
    }

    Opened<InputConnection> openInput(const QString& name, InputHandler handler) override {
        auto connection = std::make_unique<RtInput>(std::move(handler));
        if (auto f = connection->open(api_, name.toStdString())) return {nullptr, f};
        return {std::move(connection), {}};
    }

private:
    static QStringList names(RtMidi& midi) {
        QStringList list;
        const unsigned n = midi.getPortCount();
        for (unsigned i = 0; i < n; ++i) list << QString::fromStdString(midi.getPortName(i));
        return list;
    }

    RtMidi::Api api_;
    QStringList inputs_, outputs_;
};

}  // namespace

std::vector<std::unique_ptr<MidiBackend>> makeRtMidiBackends() {
    std::vector<RtMidi::Api> compiled;
    RtMidi::getCompiledApi(compiled);
    std::vector<std::unique_ptr<MidiBackend>> backends;
    for (const RtMidi::Api api : {RtMidi::LINUX_ALSA, RtMidi::UNIX_JACK})
        if (std::find(compiled.begin(), compiled.end(), api) != compiled.end())
            backends.push_back(std::make_unique<RtMidiBackend>(api));
    return backends;
}

}  // namespace kq7::midi
