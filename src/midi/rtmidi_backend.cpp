#include "midi/rtmidi_backend.h"

#include <RtMidi.h>
#include <alsa/asoundlib.h>

#include <algorithm>
#include <cstdarg>
#include <mutex>
#include <optional>
#include <string>

#include <QLoggingCategory>

namespace kq7::midi {
namespace {

// Shown with QT_LOGGING_RULES="kq7.midi.debug=true".
Q_LOGGING_CATEGORY(lcMidi, "kq7.midi", QtWarningMsg)

constexpr const char* kClientName = "KQ-7 Editor";

// The library's own diagnostics go to the debug log instead of stderr; the program
// reports failures itself.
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
        snd_lib_error_set_handler(alsaMessage);
    });
}

bool alsaSequencerPresent() {
    quietLibraries();
    snd_seq_t* seq = nullptr;
    if (snd_seq_open(&seq, "default", SND_SEQ_OPEN_DUPLEX, SND_SEQ_NONBLOCK) < 0) return false;
    snd_seq_close(seq);
    return true;
}

MidiFailure notRunning() {
    return failure(kErrorNotRunning, QStringLiteral("The ALSA sequencer is not available (no /dev/snd/seq)."), true);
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

// Our own ports, made once on the run's client and reused by every open.
constexpr const char* kOwnOutput = "output";
constexpr const char* kOwnInput = "input";

std::optional<unsigned> findPort(RtMidi& midi, const std::string& name) {
    const unsigned n = midi.getPortCount();
    for (unsigned i = 0; i < n; ++i)
        if (midi.getPortName(i) == name) return i;
    return std::nullopt;
}

// Connects our port of `midi` to port `name`.
MidiFailure openByName(RtMidi& midi, ErrorTrap& trap, const std::string& name, const char* ownName) {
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

QStringList portNames(RtMidi& midi) {
    QStringList list;
    const unsigned n = midi.getPortCount();
    for (unsigned i = 0; i < n; ++i) list << QString::fromStdString(midi.getPortName(i));
    return list;
}

// The sequencer clients of the run: one for output, one for input, made at the first
// look at the ports and kept until the program ends. Opening a port connects our port
// of the client to it; closing disconnects it. RtMidi opens the sequencer without
// blocking, so no call waits on another program.
//
// The output client is used by the UI thread (port lists) and by the delivery thread of
// an output (sends), one at a time under `outMutex`.
struct AlsaClients {
    std::mutex outMutex;
    std::unique_ptr<RtMidiOut> out;
    ErrorTrap outTrap;
    bool outputOpen = false;

    std::unique_ptr<RtMidiIn> in;
    ErrorTrap inTrap;
    InputHandler inputHandler;  // of the open input; set before the open starts RtMidi's thread

    // Makes the clients if they are not there yet; false when the sequencer is not.
    bool ready() {
        if (out && in) return true;
        if (!alsaSequencerPresent()) return false;
        try {
            std::lock_guard lock(outMutex);
            if (!out) {
                out = std::make_unique<RtMidiOut>(RtMidi::LINUX_ALSA, kClientName);
                outTrap.attach(*out);
            }
            if (!in) {
                in = std::make_unique<RtMidiIn>(RtMidi::LINUX_ALSA, kClientName, 16);
                inTrap.attach(*in);
                // Nothing is filtered here: the service takes out what does not belong to
                // a message. The callback stays for the run; each open sets the handler.
                in->ignoreTypes(false, false, false);
                in->setCallback(&AlsaClients::received, this);
            }
        } catch (const RtMidiError& e) {
            qCDebug(lcMidi, "ALSA clients: %s", e.what());
            return out && in;
        }
        return true;
    }

    ~AlsaClients() {
        if (in) {
            in->closePort();
            in.reset();  // stops RtMidi's thread before the handler goes
        }
    }

    // Runs on RtMidi's thread, only while an input is open.
    static void received(double, std::vector<unsigned char>* message, void* self) {
        auto* clients = static_cast<AlsaClients*>(self);
        if (message && !message->empty() && clients->inputHandler) clients->inputHandler(*message);
    }
};

class RtOutput final : public OutputConnection {
public:
    RtOutput(AlsaClients& clients, std::string destination) : clients_(clients), destination_(std::move(destination)) {}

    ~RtOutput() override {
        std::lock_guard lock(clients_.outMutex);
        clients_.out->closePort();
        clients_.outputOpen = false;
    }

    std::size_t maxMessageBytes() const override { return SIZE_MAX; }

    MidiFailure send(std::span<const std::uint8_t> message, std::chrono::milliseconds) override {
        std::lock_guard lock(clients_.outMutex);
        clients_.outTrap.clear();
        try {
            clients_.out->sendMessage(message.data(), message.size());
        } catch (const RtMidiError& e) {
            return fromException(e, kErrorRefused);
        }
        if (clients_.outTrap.raised) return clients_.outTrap.take(kErrorRefused, false);
        ++handed_;
        return {};
    }

    MidiFailure flush(std::chrono::milliseconds) override {
        std::lock_guard lock(clients_.outMutex);
        try {
            // Messages sent to a port that vanished meanwhile went nowhere.
            if (!findPort(*clients_.out, destination_)) return portGoneFailure(QString::fromStdString(destination_));
        } catch (const RtMidiError& e) {
            return fromException(e, kErrorMidiSystem);
        }
        return {};
    }

    // The sequencer takes each message whole when it is sent.
    std::uint64_t deliveredCount() const override { return handed_; }

private:
    AlsaClients& clients_;
    std::string destination_;
    std::uint64_t handed_ = 0;
};

class RtInput final : public InputConnection {
public:
    explicit RtInput(AlsaClients& clients) : clients_(clients) {}

    ~RtInput() override {
        clients_.in->closePort();  // joins RtMidi's thread: no call comes after this
        clients_.inputHandler = nullptr;
    }

private:
    AlsaClients& clients_;
};

class RtMidiBackend final : public MidiBackend {
public:
    QString apiName() const override { return QStringLiteral("ALSA"); }

    void refresh() override {
        inputs_.clear();
        outputs_.clear();
        if (!clients_.ready()) return;
        try {
            inputs_ = portNames(*clients_.in);
            std::lock_guard lock(clients_.outMutex);
            outputs_ = portNames(*clients_.out);
        } catch (const RtMidiError& e) {
            qCDebug(lcMidi, "ALSA ports: %s", e.what());
        }
    }

    QStringList inputPorts() const override { return inputs_; }
    QStringList outputPorts() const override { return outputs_; }

    Opened<OutputConnection> openOutput(const QString& name) override {
        if (!clients_.ready()) return {nullptr, notRunning()};
        std::unique_lock lock(clients_.outMutex);
        if (clients_.outputOpen)
            return {nullptr, failure(kErrorBusy, QStringLiteral("Another transfer to the MIDI output is still open."))};
        try {
            if (auto f = openByName(*clients_.out, clients_.outTrap, name.toStdString(), kOwnOutput)) return {nullptr, f};
        } catch (const RtMidiError& e) {
            return {nullptr, fromException(e, kErrorMidiSystem)};
        }
        clients_.outputOpen = true;
        lock.unlock();
        return {std::make_unique<RtOutput>(clients_, name.toStdString()), {}};
    }

    Opened<InputConnection> openInput(const QString& name, InputHandler handler) override {
        if (!clients_.ready()) return {nullptr, notRunning()};
        if (clients_.inputHandler)
            return {nullptr, failure(kErrorBusy, QStringLiteral("Another MIDI input is still open."))};
        clients_.inputHandler = std::move(handler);
        try {
            if (auto f = openByName(*clients_.in, clients_.inTrap, name.toStdString(), kOwnInput)) {
                clients_.inputHandler = nullptr;
                return {nullptr, f};
            }
        } catch (const RtMidiError& e) {
            clients_.inputHandler = nullptr;
            return {nullptr, fromException(e, kErrorMidiSystem)};
        }
        return {std::make_unique<RtInput>(clients_), {}};
    }

private:
    AlsaClients clients_;
    QStringList inputs_, outputs_;
};

}  // namespace

std::vector<std::unique_ptr<MidiBackend>> makeRtMidiBackends() {
    std::vector<RtMidi::Api> compiled;
    RtMidi::getCompiledApi(compiled);
    std::vector<std::unique_ptr<MidiBackend>> backends;
    if (std::find(compiled.begin(), compiled.end(), RtMidi::LINUX_ALSA) != compiled.end())
        backends.push_back(std::make_unique<RtMidiBackend>());
    return backends;
}

}  // namespace kq7::midi
