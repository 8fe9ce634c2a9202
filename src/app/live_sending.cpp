/*
 * Implements LiveSending, which sends a window's changes to the unit as they are made. begin
 * stores the window's planner and takes its current plan as both the opening plan and the last one
 * sent. changed, and end(true), hand a target plan to sendTowards. sendTowards sends only the
 * messages that planDifference finds between sent_ and the target, then records the target as
 * sent.
 */
#include "app/live_sending.h"

#include "app/midi_transport.h"
#include "app/output_progress.h"

namespace kq7::app {

LiveSending::LiveSending(MidiTransport& midi, const OutputProgress& output, QObject* parent)
    : QObject(parent), midi_(midi), output_(output) {}

// Switching the mode on during a run sends at once whatever changed while it was off.
void LiveSending::setOn(bool on) {
    if (on == on_) return;
    on_ = on;
    Q_EMIT switched(on_);
    if (on_) changed();
}

void LiveSending::begin(Planner planner) {
    planner_ = std::move(planner);
    rebase();
}

void LiveSending::rebase() {
    if (!planner_) return;
    opening_ = planner_();
    sent_ = opening_;
}

void LiveSending::changed() {
    if (on_ && planner_) sendTowards(planner_());
}

void LiveSending::end(bool putBack) {
    if (putBack && planner_) sendTowards(opening_);
    planner_ = {};
    opening_.clear();
    sent_.clear();
}

void LiveSending::sendTowards(const Plan& plan) {
    const int port = output_.port();
    if (port < 0) return;  // without an output nothing is sent, and nothing is reported
    for (const model::PlannedMessage& m : model::planDifference(sent_, plan)) midi_.sendLive(port, model::messageKey(m), m);
    // Reached only with an output port. Without one, sent_ keeps the older plan, so the next send
    // through a port also carries the differences that were skipped.
    sent_ = plan;
}

}  // namespace kq7::app
