#pragma once
// Send while editing: while a window runs, each change of its values sends the messages
// that differ between what its values would send now and what was sent last for it,
// through the MIDI output's live path (paced, a waiting message per address replaced by a
// newer one). The window's plan at its opening is what the unit holds then; Cancel sends
// the unit back to it.

#include <QObject>
#include <functional>
#include <vector>

#include "model/plan_difference.h"

namespace kq7::app {

class MidiTransport;
class OutputProgress;

class LiveSending : public QObject {
    Q_OBJECT
public:
    using Plan = std::vector<model::PlannedMessage>;
    // The messages the window's values send now, in the order a whole send has them.
    using Planner = std::function<Plan()>;

    // Sends to the output `output` has chosen; nothing without one.
    LiveSending(MidiTransport& midi, const OutputProgress& output, QObject* parent = nullptr);

    bool isOn() const { return on_; }
    // Switched on during a window's run, the changes made meanwhile go at once.
    void setOn(bool on);

    // A window opens: its plan now is what the unit holds.
    void begin(Planner planner);
    // A window that sets its own values as it appears: its plan now is the opening one.
    void rebase();
    // The window's values changed: the differing messages go out, while the mode is on.
    void changed();
    // The window closed. After Cancel (`putBack`) the unit gets what differs between the
    // last messages sent and the opening plan, on or off.
    void end(bool putBack);
    bool running() const { return static_cast<bool>(planner_); }

Q_SIGNALS:
    void switched(bool on);

private:
    void sendTowards(const Plan& plan);

    MidiTransport& midi_;
    const OutputProgress& output_;
    bool on_ = true;
    Planner planner_;
    Plan opening_;
    Plan sent_;
};

}  // namespace kq7::app
