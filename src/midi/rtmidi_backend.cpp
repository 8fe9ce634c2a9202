#include "midi/rtmidi_backend.h"

#include <RtMidi.h>
#include <alsa/asoundlib.h>
#include <unistd.h>

#include <algorithm>
#include <atomic>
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
    if (snd_seq_open(&seq, "default", SND_SEQ_OPEN_DUPLEX, 0) < 0) return false;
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
    explicit RtOutput(std::string destination) : destination_(std::move(destination)) {}

    ~RtOutput() override {
        if (out_) out_->closePort();
    }

    MidiFailure open() {
        if (!alsaSequencerPresent()) return notRunning();
        try {
            out_ = std::make_unique<RtMidiOut>(RtMidi::LINUX_ALSA, kClientName);
            trap_.attach(*out_);
            return openByName(*out_, trap_, destination_, uniquePortName("out"));
        } catch (const RtMidiError& e) {
            return fromException(e, kErrorMidiSystem);
        }
    }

    std::size_t maxMessageBytes() const override { return SIZE_MAX; }

    MidiFailure send(std::span<const std::uint8_t> message, std::chrono::milliseconds) override {
        trap_.clear();
        try {
            out_->sendMessage(message.data(), message.size());
        } catch (const RtMidiError& e) {
            return fromException(e, kErrorRefused);
        }
        if (trap_.raised) return trap_.take(kErrorRefused, false);
        ++handed_;
        return {};
    }

    MidiFailure flush(std::chrono::milliseconds) override {
        try {
            // Messages sent to a port that vanished meanwhile went nowhere.
            if (!findPort(*out_, destination_)) return portGoneFailure(QString::fromStdString(destination_));
        } catch (const RtMidiError& e) {
            return fromException(e, kErrorMidiSystem);
        }
        return {};
    }

    // The sequencer takes each message whole when it is sent.
    std::uint64_t deliveredCount() const override { return handed_; }

private:
    std::string destination_;
    ErrorTrap trap_;
    std::unique_ptr<RtMidiOut> out_;
    std::uint64_t handed_ = 0;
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

    MidiFailure open(const std::string& source) {
        if (!alsaSequencerPresent()) return notRunning();
        try {
            in_ = std::make_unique<RtMidiIn>(RtMidi::LINUX_ALSA, kClientName, 16);
            trap_.attach(*in_);
            // The callback must be in place before the port opens; nothing is filtered
            // here: the service takes out what does not belong to a message.
            in_->setCallback(&RtInput::received, this);
            in_->ignoreTypes(false, false, false);
            return openByName(*in_, trap_, source, uniquePortName("in"));
        } catch (const RtMidiError& e) {
            return fromException(e, kErrorMidiSystem);
        }
    }

private:
    // Runs on RtMidi's thread.
    static void received(double, std::vector<unsigned char>* message, void* self) {
        if (message && !message->empty()) static_cast<RtInput*>(self)->handler_(*message);
    }

    InputHandler handler_;
    ErrorTrap trap_;
    std::unique_ptr<RtMidiIn> in_;
};

class RtMidiBackend final : public MidiBackend {
public:
    QString apiName() const override { return QStringLiteral("ALSA"); }

    void refresh() override {
        inputs_.clear();
        outputs_.clear();
        if (!alsaSequencerPresent()) return;
        try {
            ErrorTrap trap;
            RtMidiIn in(RtMidi::LINUX_ALSA, kClientName, 1);
            trap.attach(in);
            inputs_ = names(in);
            RtMidiOut out(RtMidi::LINUX_ALSA, kClientName);
            trap.attach(out);
            outputs_ = names(out);
        } catch (const RtMidiError& e) {
            qCDebug(lcMidi, "ALSA ports: %s", e.what());
        }
    }

    QStringList inputPorts() const override { return inputs_; }
    QStringList outputPorts() const override { return outputs_; }

    Opened<OutputConnection> openOutput(const QString& name) override {
        auto connection = std::make_unique<RtOutput>(name.toStdString());
        if (auto f = connection->open()) return {nullptr, f};
        return {std::move(connection), {}};
    }

    Opened<InputConnection> openInput(const QString& name, InputHandler handler) override {
        auto connection = std::make_unique<RtInput>(std::move(handler));
        if (auto f = connection->open(name.toStdString())) return {nullptr, f};
        return {std::move(connection), {}};
    }

private:
    static QStringList names(RtMidi& midi) {
        QStringList list;
        const unsigned n = midi.getPortCount();
        for (unsigned i = 0; i < n; ++i) list << QString::fromStdString(midi.getPortName(i));
        return list;
    }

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
