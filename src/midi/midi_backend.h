#pragma once
// What MidiService needs of a MIDI system: port lists and open ports. Implemented by the
// JACK backend, the RtMidi backend (ALSA sequencer), the simulated unit and the tests' fake.

#include <chrono>
#include <cstddef>
#include <cstdint>
#include <functional>
#include <memory>
#include <span>

#include <QString>
#include <QStringList>

#include "midi/midi_error.h"
#include "midi/midi_message.h"

namespace kq7::midi {

// An open output port. Used by one thread at a time (the delivery thread of a bracket,
// or the UI thread for the patch change); closed by destroying it.
class OutputConnection {
public:
    virtual ~OutputConnection() = default;

    // The longest message the port carries in one piece.
    virtual std::size_t maxMessageBytes() const = 0;

    // Hands one complete message to the port. A port that buffers keeps only a few
    // messages ahead of delivery and waits for room, at most until nothing was delivered
    // for `stallBound`; it never drops a message silently. A failure with portFailed set
    // ends the operation.
    virtual MidiFailure send(std::span<const std::uint8_t> message, std::chrono::milliseconds stallBound) = 0;

    // Returns once every message handed over so far has been delivered, or a failure
    // (at the latest when nothing was delivered for `stallBound`).
    virtual MidiFailure flush(std::chrono::milliseconds stallBound) = 0;

    // How many of the messages handed over have been delivered so far.
    virtual std::uint64_t deliveredCount() const = 0;

    // Waits until at least `count` of the messages handed over have been delivered, a
    // failure (nothing delivered for `stallBound`), or wake(), whichever comes first; it
    // sleeps meanwhile. A port that delivers as it takes a message has nothing to wait for.
    virtual MidiFailure waitForDelivery(std::uint64_t count, std::chrono::milliseconds stallBound) {
        return deliveredCount() >= count ? MidiFailure{} : flush(stallBound);
    }
    // Ends a waitForDelivery early; may be called from any thread.
    virtual void wake() {}

    // A port that places each message at its own time paces system-exclusive messages
    // itself: the bracket hands messages over at once and tells it the least gap between
    // the starts of consecutive ones. Other ports are paced by the bracket's clock.
    virtual bool pacesSysEx() const { return false; }
    virtual void setSysExInterval(std::chrono::milliseconds) {}
    // Such a port also places a pause: the next system-exclusive message handed over goes
    // at least `pause` after the one before it, and the messages after it keep their
    // interval from it.
    virtual void pauseBeforeNextSysEx(std::chrono::milliseconds) {}
};

// Receives the bytes that arrive on an input port, piece by piece in order of arrival, on
// the port's own thread: copy what is needed and return quickly. A piece may be a whole
// message, part of one, or several; MidiService joins them into messages. A backend that
// lost input hands over a lone F4 (an undefined status byte), so that no message is
// joined across the gap.
using InputHandler = std::function<void(std::span<const std::uint8_t> message)>;

// An open input port; delivers to its handler until destroyed.
class InputConnection {
public:
    virtual ~InputConnection() = default;
};

template <class Connection>
struct Opened {
    std::unique_ptr<Connection> connection;  // null on failure
    MidiFailure failure;
};

class MidiBackend {
public:
    virtual ~MidiBackend() = default;

    // "ALSA", "JACK", "Simulator", ...
    virtual QString apiName() const = 0;

    // Asks the MIDI system for its current ports. A system that is not there lists none.
    virtual void refresh() = 0;
    // Whether a port of this system is the user's choice: a system may keep itself ready
    // while it is (connected to `output`, the chosen output when it is one of this system's
    // ports), and let go of what it holds when not.
    virtual void setChosen(bool chosen, const QString& output) {
        (void)chosen;
        (void)output;
    }
    // Why the last refresh listed no ports although the system may be there (a server
    // that does not answer, ...); empty when there is nothing to tell.
    virtual QString problem() const { return {}; }
    virtual QStringList inputPorts() const = 0;   // as of the last refresh
    virtual QStringList outputPorts() const = 0;

    // Open a port by the name it was listed with; a port that is gone is a failure
    // (kErrorPortGone), never another port that took its place in the list.
    virtual Opened<OutputConnection> openOutput(const QString& name) = 0;
    virtual Opened<InputConnection> openInput(const QString& name, InputHandler handler) = 0;
};

}  // namespace kq7::midi
