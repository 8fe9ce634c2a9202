#pragma once
// The program's one link to MIDI: port lists, the output bracket, the patch change and
// system-exclusive input. One per program, on the UI thread; every signal is emitted on
// that thread.
//
// Ports are indexed from 0: the ports of the ALSA sequencer, then those of JACK, then the
// built-in simulated unit "KQ-7 Simulator", always last. An index stands for the port
// listed under it at the last refreshPorts(); opening goes by that port's name, and a port
// that is gone meanwhile is reported, never another port in its place.
//
// Failures are reported, never thrown. An open failure: errorBox(text) and
// reportLine("MIDI ERROR No.n"). A send failure: reportLine("MIDI ERROR No.n<TAB>ERROR
// MESSAGE : text"). midi_error.h lists the numbers.

#include <atomic>
#include <chrono>
#include <cstdint>
#include <memory>
#include <span>
#include <vector>

#include <QByteArray>
#include <QObject>
#include <QString>
#include <QStringList>

#include "midi/midi_backend.h"
#include "midi/output_bracket.h"
#include "midi/simulated_unit.h"

namespace kq7::midi {

struct InputGate;

class MidiService : public QObject {
    Q_OBJECT
public:
    static constexpr int kDefaultIntervalMs = 20;
    static constexpr int kMaxIntervalMs = 500;

    // The ALSA backend (when RtMidi was built with it), the JACK backend and the simulated
    // unit. A machine without ALSA or JACK lists only the simulated unit.
    explicit MidiService(QObject* parent = nullptr);
    // The given backends, then the simulated unit (tests).
    explicit MidiService(std::vector<std::unique_ptr<MidiBackend>> backends, QObject* parent = nullptr);
    // Abandons an operation still running and closes the input.
    ~MidiService() override;

    // Port lists as of the last refreshPorts(); index = port index.
    QStringList inputPortNames() const;
    QStringList outputPortNames() const;
    // The MIDI system of a listed port ("ALSA", "JACK", "Simulator"), empty if none.
    QString inputPortApi(int index) const;
    QString outputPortApi(int index) const;
    // Asks every MIDI system for its current ports; reports (reportLine) why a system that
    // may be there lists none.
    void refreshPorts();
    // The ports the user chose (-1: none), as listed at the last refresh: the MIDI system of
    // each gets ready for them (JACK: its client runs in the server's graph from now on, so
    // that a send does not wait for it), the others let go of what they hold.
    void usePorts(int inputIndex, int outputIndex);
    // Those reasons as of the last refresh ("JACK: The JACK server did not answer ...").
    QStringList portProblems() const { return portProblems_; }

    // Output bracket: openOutput, sendParameterMessage for each message, closeOutput.
    // openOutput reports a failure and returns false; the later sends of that bracket are
    // then skipped silently. An openOutput while another bracket is still open or closing
    // is refused (kErrorBusy).
    bool openOutput(int index);
    // Copies exactly these bytes into the pending list; delivery runs meanwhile, in order,
    // system-exclusive messages at least intervalMs() apart.
    void sendParameterMessage(std::span<const std::uint8_t> bytes);
    // Within the open bracket: the next system-exclusive message goes at least `pause`
    // after the one before it (the unit settles on what it got), and those after it keep the
    // interval from it. Placed by the port's clock (JACK: by frame time); nothing waits here.
    void pauseBeforeNextMessage(std::chrono::milliseconds pause);
    // Returns once every pending message was delivered in order, or the port failed;
    // processes events while it waits. Releases whatever is still pending.
    void closeOutput();
    // Messages of the current bracket not yet delivered (0 when none is open).
    int pendingCount() const;

    // Live sending: one message of a change made in a window, to output `outputIndex`;
    // returns at once. It goes through a bracket that stays open between changes, paced
    // like every other send; while a message with the same `key` waits, this one takes its
    // place. An output bracket opened on the same port continues that bracket, so its
    // messages go after the live ones still waiting. A port that fails or cannot be opened
    // is told in one log line (no box) and live sending pauses until ports are chosen again
    // or an output bracket opens. Nothing happens without a port (-1) or while paused.
    void sendLive(int outputIndex, std::span<const std::uint8_t> key, std::span<const std::uint8_t> message);
    bool livePaused() const { return livePaused_; }

    // Bank select (B0 00 bank) and program change (C0 program) on channel 1, through their
    // own short open of output `outputIndex`; processes events until both are delivered.
    // bank and program are the data bytes (0..127). Reports failures like the bracket and
    // returns false.
    bool sendPatchChange(int outputIndex, int bank, int program);

    // The least gap between consecutive system-exclusive messages, clamped to 0..500 ms.
    void setIntervalMs(int ms);
    int intervalMs() const;
    // How long a port may take no data before it is reported as stalled (tests shorten it).
    void setStallBound(std::chrono::milliseconds bound);

    // Input: open (reports a failure like openOutput), start and stop listening, close.
    // While listening, each complete system-exclusive message is emitted by
    // sysexReceived, a message longer than 102400 bytes as full blocks of 102400 bytes and
    // then the rest. Real-time bytes inside a message are taken out; a message that ends
    // without F7 or grows past 1 MiB is discarded with a report line (No.10). Other
    // messages and anything arriving while not listening are dropped.
    bool openInput(int index);
    void startInput();
    void stopInput();
    void closeInput();
    bool inputOpen() const { return input_ != nullptr; }

    SimulatedUnit& simulator() { return *simulator_; }

Q_SIGNALS:
    // Progress within the current bracket: after each message handed over (total grows)
    // and after each one delivered.
    void messageDelivered(int delivered, int total);
    void reportLine(const QString& line);             // a line for the main window's log memo
    void errorBox(const QString& text);               // shown with caption "KQ-7 Editor", stop icon
    void sysexReceived(const QByteArray& bytes);      // each complete message or full block

private:
    struct Port {
        QString name;
        MidiBackend* backend;
    };

    void refreshPorts(bool report);
    const Port* port(const std::vector<Port>& ports, int index) const;
    MidiFailure noSuchPort(int index, bool output) const;
    void reportOpenFailure(const MidiFailure& f);
    // The listed output port, opened; null after reporting a failure.
    std::unique_ptr<OutputConnection> openOutputPort(int index);
    // What every bracket reports: progress, and each failure as a log line.
    OutputBracket::Hooks bracketHooks(bool counted);
    // Waits, processing events, until the live messages are delivered, and closes their port.
    void closeLive();
    void pauseLive();

    std::vector<std::unique_ptr<MidiBackend>> backends_;  // the simulated unit last
    SimulatedUnit* simulator_;
    std::vector<Port> inputs_, outputs_;
    QStringList portProblems_;

    std::atomic<int> intervalMs_{kDefaultIntervalMs};
    std::chrono::milliseconds stallBound_{5000};

    enum class Bracket { Closed, Open, Skipping };
    Bracket bracket_ = Bracket::Closed;
    std::unique_ptr<OutputBracket> output_;  // while open
    int outputIndex_ = -1;                   // its port
    int closing_ = 0;                        // closeOutput calls waiting

    std::unique_ptr<OutputBracket> live_;  // the bracket of live messages between sends
    int liveIndex_ = -1;
    bool livePaused_ = false;
    // Live messages (key, message) that came while another bracket was closing.
    std::vector<std::pair<Bytes, Bytes>> deferredLive_;

    std::unique_ptr<InputConnection> input_;
    std::shared_ptr<InputGate> gate_;
};

}  // namespace kq7::midi
