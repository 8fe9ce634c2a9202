/*
 * Lists ports by asking each backend in turn and sends all output through OutputBrackets. There is
 * the counted bracket of openOutput, sendParameterMessage and closeOutput, a live bracket kept
 * between window changes, and a private bracket for each patch change. bracket_, closing_, live_
 * and deferredLive_ tie these together: a live message joins an open bracket on the same port, or
 * waits in deferredLive_ while another bracket is open or closing. closing_ counts close() calls
 * in progress, so that calls arriving from the events they process are refused or deferred. Input
 * pieces are joined on the port's thread and posted to the UI thread behind a shared gate.
 */
#include "midi/midi_service.h"

#include <algorithm>
#include <utility>

#include <QTimer>

#include "midi/jack_backend.h"
#include "midi/output_bracket.h"
#include "midi/rtmidi_backend.h"
#include "protocol/sysex_assembler.h"

namespace kq7::midi {

// Shared with the input port's thread: whether its messages are wanted.
struct InputGate {
    // Read on the port's thread before anything is posted. startInput and stopInput set it, and
    // closeInput clears it before the connection is destroyed.
    std::atomic<bool> listening{false};
};

namespace {

// Gives the listing order: the RtMidi backends, then JACK. The constructor appends the simulated
// unit last.
std::vector<std::unique_ptr<MidiBackend>> systemBackends() {
    auto backends = makeRtMidiBackends();
    backends.push_back(makeJackBackend());
    return backends;
}

}  // namespace

MidiService::MidiService(QObject* parent) : MidiService(systemBackends(), parent) {}

MidiService::MidiService(std::vector<std::unique_ptr<MidiBackend>> backends, QObject* parent)
    : QObject(parent), backends_(std::move(backends)) {
    // backends_ owns the unit and is never shrunk afterwards, so the raw simulator_ pointer that
    // simulator() returns stays usable for the service's lifetime.
    auto simulator = std::make_unique<SimulatedUnit>();
    simulator_ = simulator.get();
    backends_.push_back(std::move(simulator));
    // No report here, because nothing can be connected to reportLine while the object is still
    // being built. The problems are emitted from the event loop below instead.
    refreshPorts(false);
    // Told once the event loop runs, when the program's log is there to show them.
    if (!portProblems_.isEmpty())
        QTimer::singleShot(0, this, [this] {
            for (const QString& p : portProblems_) Q_EMIT reportLine(p);
        });
}

MidiService::~MidiService() {
    output_.reset();
    live_.reset();
    closeInput();
}

void MidiService::refreshPorts() { refreshPorts(true); }

// Rebuilds both lists from scratch, so an index refers to positions after this call. Each
// backend's ports follow those of the backends before it.
void MidiService::refreshPorts(bool report) {
    inputs_.clear();
    outputs_.clear();
    portProblems_.clear();
    for (const auto& backend : backends_) {
        backend->refresh();
        for (const QString& name : backend->inputPorts()) inputs_.push_back({name, backend.get()});
        for (const QString& name : backend->outputPorts()) outputs_.push_back({name, backend.get()});
        if (const QString p = backend->problem(); !p.isEmpty())
            portProblems_ << QStringLiteral("%1: %2").arg(backend->apiName(), p);
    }
    if (report)
        for (const QString& p : portProblems_) Q_EMIT reportLine(p);
}

void MidiService::usePorts(int inputIndex, int outputIndex) {
    const Port* in = port(inputs_, inputIndex);
    const Port* out = port(outputs_, outputIndex);
    for (const auto& backend : backends_) {
        const bool outHere = out && out->backend == backend.get();
        // Only the backend owning the output gets its name. For example, with the input on ALSA
        // and the output on JACK, both get chosen=true, and ALSA gets an empty output name.
        backend->setChosen((in && in->backend == backend.get()) || outHere, outHere ? out->name : QString());
    }
    // A new choice: live sending starts afresh on it.
    live_.reset();
    livePaused_ = false;
}

namespace {

QStringList namesOf(const auto& ports) {
    QStringList names;
    for (const auto& p : ports) names << p.name;
    return names;
}

}  // namespace

QStringList MidiService::inputPortNames() const { return namesOf(inputs_); }

QStringList MidiService::outputPortNames() const { return namesOf(outputs_); }

QString MidiService::inputPortApi(int index) const {
    const Port* p = port(inputs_, index);
    return p ? p->backend->apiName() : QString();
}

QString MidiService::outputPortApi(int index) const {
    const Port* p = port(outputs_, index);
    return p ? p->backend->apiName() : QString();
}

const MidiService::Port* MidiService::port(const std::vector<Port>& ports, int index) const {
    // Guards every caller-supplied index: -1 (nothing chosen) and indices past the current list
    // both give null.
    if (index < 0 || static_cast<std::size_t>(index) >= ports.size()) return nullptr;
    return &ports[static_cast<std::size_t>(index)];
}

MidiFailure MidiService::noSuchPort(int index, bool output) const {
    const QString kind = output ? QStringLiteral("output") : QStringLiteral("input");
    // portFailed is set so that the failure ends the operation. A negative index means nothing was
    // chosen; any other index lies past the list.
    if (index < 0) return failure(kErrorNoSuchPort, QStringLiteral("No MIDI %1 port is chosen.").arg(kind), true);
    return failure(kErrorNoSuchPort, QStringLiteral("There is no MIDI %1 port number %2.").arg(kind).arg(index), true);
}

void MidiService::reportOpenFailure(const MidiFailure& f) {
    Q_EMIT errorBox(f.text);
    Q_EMIT reportLine(openErrorLine(f));
}

std::unique_ptr<OutputConnection> MidiService::openOutputPort(int index) {
    const Port* p = port(outputs_, index);
    if (!p) {
        reportOpenFailure(noSuchPort(index, true));
        return nullptr;
    }
    auto opened = p->backend->openOutput(p->name);
    // The backend's own failure is reported as it is, for instance kErrorPortGone when the listed
    // name vanished after the refresh.
    if (!opened.connection) reportOpenFailure(opened.failure);
    return std::move(opened.connection);
}

// counted is true only for openOutput's bracket. A port failure in any bracket built with these
// hooks pauses live sending until usePorts or openOutput lifts the pause.
OutputBracket::Hooks MidiService::bracketHooks(bool counted) {
    return {
        .progress = [this](int delivered, int total) { Q_EMIT messageDelivered(delivered, total); },
        .failed =
            [this](const MidiFailure& f) {
                Q_EMIT reportLine(sendErrorLine(f));
                if (f.portFailed) livePaused_ = true;
            },
        .counted = counted,
    };
}

void MidiService::closeLive() {
    if (!live_) return;
    // live_ is emptied before close() runs, and closing_ is raised during it. As a result, a
    // sendLive reached from events processed while waiting defers its message instead of reusing
    // or reopening this port.
    std::unique_ptr<OutputBracket> closing = std::move(live_);
    ++closing_;
    closing->close();
    --closing_;
}

void MidiService::pauseLive() {
    livePaused_ = true;
    // Messages already deferred are dropped too, so closeOutput does not send them afterwards.
    deferredLive_.clear();
}

void MidiService::sendLive(int outputIndex, std::span<const std::uint8_t> key, std::span<const std::uint8_t> message) {
    // -1 means no output is chosen.
    if (outputIndex < 0 || livePaused_) return;
    // The same port's open bracket takes the message keyed, so it replaces a waiting message with
    // the same key and keeps the bracket's order.
    if (bracket_ == Bracket::Open && output_ && outputIndex_ == outputIndex) {
        output_->addKeyed(key, message);
        return;
    }
    // Only the latest message per key is kept. For example, two changes with key K leave one entry
    // holding the second message.
    if (bracket_ == Bracket::Open || closing_ > 0) {
        // After that bracket is done (closeOutput sends these).
        const auto same = std::ranges::find_if(deferredLive_, [&](const auto& d) { return std::ranges::equal(d.first, key); });
        if (same != deferredLive_.end()) same->second.assign(message.begin(), message.end());
        else deferredLive_.emplace_back(Bytes(key.begin(), key.end()), Bytes(message.begin(), message.end()));
        return;
    }
    // A bracket on another port, or one that reports finished, is dropped so that a fresh one is
    // opened below.
    if (live_ && (liveIndex_ != outputIndex || live_->finished())) live_.reset();
    if (!live_) {
        const Port* p = port(outputs_, outputIndex);
        // An index no longer listed becomes the same kErrorNoSuchPort failure openOutput would
        // give, but it is told only as a log line.
        auto opened = p ? p->backend->openOutput(p->name) : Opened<OutputConnection>{{}, noSuchPort(outputIndex, true)};
        if (!opened.connection) {
            Q_EMIT reportLine(openErrorLine(opened.failure));
            pauseLive();
            return;
        }
        live_ = std::make_unique<OutputBracket>(std::move(opened.connection), intervalMs_, stallBound_,
                                                bracketHooks(false));
        liveIndex_ = outputIndex;
    }
    live_->addKeyed(key, message);
}

bool MidiService::openOutput(int index) {
    // A live bracket on another port, or a finished one, is closed first, which waits for its
    // messages.
    if (live_ && (liveIndex_ != index || live_->finished())) closeLive();
    if (live_ && bracket_ != Bracket::Open && closing_ == 0) {
        // The live bracket goes on as this one: its waiting messages first, one pace.
        output_ = std::move(live_);
        output_->countFromHere();
        outputIndex_ = index;
        bracket_ = Bracket::Open;
        livePaused_ = false;
        return true;
    }
    if (bracket_ == Bracket::Open) {
        // The open bracket keeps its sends; this one is refused.
        reportOpenFailure(failure(kErrorBusy, QStringLiteral("Another transfer to the MIDI output is still open.")));
        return false;
    }
    // Set before the checks below, so that after a refused or failed open, the bracket's later
    // sends and its closeOutput do nothing.
    bracket_ = Bracket::Skipping;
    // closing_ above zero means this call came from events processed inside another close().
    if (closing_ > 0) {
        reportOpenFailure(failure(kErrorBusy, QStringLiteral("The previous transfer to the MIDI output is still "
                                                             "being delivered. Try again when it has finished.")));
        return false;
    }
    auto connection = openOutputPort(index);
    if (!connection) return false;
    output_ = std::make_unique<OutputBracket>(std::move(connection), intervalMs_, stallBound_, bracketHooks(true));
    outputIndex_ = index;
    bracket_ = Bracket::Open;
    livePaused_ = false;
    return true;
}

void MidiService::sendParameterMessage(std::span<const std::uint8_t> bytes) {
    // Closed and Skipping drop the message silently; openOutput has already reported why.
    if (bracket_ != Bracket::Open || !output_) return;
    output_->add(bytes);
    // From now on the bracket's progress counts this message too.
    Q_EMIT messageDelivered(output_->delivered(), output_->total());
}

void MidiService::pauseBeforeNextMessage(std::chrono::milliseconds pause) {
    if (bracket_ == Bracket::Open && output_) output_->pauseBeforeNext(pause);
}

void MidiService::closeOutput() {
    const Bracket was = bracket_;
    // Returns to Closed whatever the state was, so a Skipping bracket also ends here, and calls
    // nested inside close() see no open bracket.
    bracket_ = Bracket::Closed;
    if (was != Bracket::Open || !output_) return;
    // output_ is emptied before close(), so events processed while waiting cannot add to the
    // bracket being closed.
    std::unique_ptr<OutputBracket> closing = std::move(output_);
    ++closing_;
    closing->close();
    --closing_;
    // Reports the shortfall once, under the port failure's number. For example, 40 handed over and
    // 25 delivered gives "15 of 40 messages were not delivered."
    if (closing->portFailure() && closing->delivered() < closing->total())
        Q_EMIT reportLine(sendErrorLine(failure(
            closing->portFailure().number, QStringLiteral("%1 of %2 messages were not delivered.")
                               .arg(closing->total() - closing->delivered())
                               .arg(closing->total()))));
    // Live changes made meanwhile go now.
    for (auto& [key, message] : std::exchange(deferredLive_, {})) sendLive(outputIndex_, key, message);
}

int MidiService::pendingCount() const { return output_ ? output_->pendingCount() : 0; }

bool MidiService::sendPatchChange(int outputIndex, int bank, int program) {
    // Checked before the values are narrowed to one data byte each.
    if (bank < 0 || bank > 127 || program < 0 || program > 127) {
        reportOpenFailure(failure(kErrorBadValue, QStringLiteral("Bank %1 or program %2 is outside 0 to 127.")
                                                      .arg(bank)
                                                      .arg(program)));
        return false;
    }
    closeLive();  // the live messages first, and one open port at a time
    if (bracket_ == Bracket::Open || closing_ > 0) {
        reportOpenFailure(failure(kErrorBusy, QStringLiteral("Another transfer to the MIDI output is still open.")));
        return false;
    }
    auto connection = openOutputPort(outputIndex);
    if (!connection) return false;
    // Through a bracket of its own, so that the window keeps running while it waits.
    bool failed = false;
    OutputBracket::Hooks hooks{.progress = {}, .failed = [&](const MidiFailure& f) {
                                   failed = true;
                                   Q_EMIT reportLine(sendErrorLine(f));
                               }};
    OutputBracket change(std::move(connection), intervalMs_, stallBound_, std::move(hooks));
    change.add(bankSelect(static_cast<std::uint8_t>(bank)));
    change.add(programChange(static_cast<std::uint8_t>(program)));
    // Raised so that a sendLive or openOutput reached from events during close() is deferred or
    // refused.
    ++closing_;
    change.close();
    --closing_;
    // Success needs no failure and both messages delivered; for example, 1 of 2 delivered returns
    // false.
    return !failed && change.delivered() == change.total();
}

// For example, 800 becomes 500 and -5 becomes 0.
void MidiService::setIntervalMs(int ms) { intervalMs_ = std::clamp(ms, 0, kMaxIntervalMs); }

int MidiService::intervalMs() const { return intervalMs_; }

void MidiService::setStallBound(std::chrono::milliseconds bound) { stallBound_ = bound; }

bool MidiService::openInput(int index) {
    // Closing first means at most one input connection and one gate exist at a time.
    closeInput();
    const Port* p = port(inputs_, index);
    if (!p) {
        reportOpenFailure(noSuchPort(index, false));
        return false;
    }
    // The handlers and every queued call hold this gate. A queued call compares it with gate_ when
    // it runs, so blocks posted before a close or a reopen are dropped on arrival.
    auto gate = std::make_shared<InputGate>();
    // Runs on the port's thread: join the pieces into messages, cut each into blocks and
    // post them to the UI thread.
    protocol::SysexAssembler::Handlers handlers{
        .message =
            [this, gate](std::span<const std::uint8_t> message) {
                if (!gate->listening.load()) return;
                // A message longer than kInputBlockBytes is emitted as several signals in order.
                // Each queued call carries its own QByteArray copy of its block.
                for (Bytes& block : inputBlocks(message)) {
                    QByteArray bytes(reinterpret_cast<const char*>(block.data()),
                                     static_cast<qsizetype>(block.size()));
                    QMetaObject::invokeMethod(
                        this,
                        [this, gate, bytes] {
                            if (gate == gate_) Q_EMIT sysexReceived(bytes);
                        },
                        Qt::QueuedConnection);
                }
            },
        .problem =
            [this, gate](protocol::SysexAssembler::Problem problem, std::size_t bytes, std::size_t first) {
                if (!gate->listening.load()) return;
                const QString text = QString::fromStdString(
                    protocol::SysexAssembler::describe(problem, bytes, protocol::SysexAssembler::kDefaultBound, first));
                QMetaObject::invokeMethod(
                    this,
                    [this, gate, text] {
                        if (gate == gate_) Q_EMIT reportLine(sendErrorLine(failure(kErrorInputDiscarded, text)));
                    },
                    Qt::QueuedConnection);
            },
    };
    // Held through a shared_ptr, so every copy of the handler feeds one assembler and its partly
    // joined message.
    auto assembler = std::make_shared<protocol::SysexAssembler>(std::move(handlers));
    InputHandler handler = [assembler](std::span<const std::uint8_t> piece) { assembler->feed(piece); };
    auto opened = p->backend->openInput(p->name, std::move(handler));
    // On failure, input_ stays null after the closeInput above, so inputOpen() is false.
    if (!opened.connection) {
        reportOpenFailure(opened.failure);
        return false;
    }
    input_ = std::move(opened.connection);
    // Stored only after a successful open, so posted calls match only an input that is open.
    gate_ = std::move(gate);
    return true;
}

void MidiService::startInput() {
    // Does nothing without an open input.
    if (gate_) gate_->listening = true;
}

void MidiService::stopInput() {
    if (gate_) gate_->listening = false;
}

void MidiService::closeInput() {
    // Listening is cleared before the connection goes, so the port's thread posts nothing further.
    // Resetting gate_ makes calls already posted fail their gate == gate_ check.
    if (gate_) gate_->listening = false;
    input_.reset();
    gate_.reset();
}

}  // namespace kq7::midi
