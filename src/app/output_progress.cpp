#include "app/output_progress.h"

#include <QCoreApplication>
#include <QProgressBar>
#include <algorithm>

#include "app/midi_transport.h"
#include "app/status_log.h"
#include "ui/qt_text.h"

namespace kq7::app {

// Hands each message to the output and moves the bar a step at a time.
class OutputProgress::Sink : public model::MessageSink {
public:
    explicit Sink(OutputProgress& output) : output_(output) {}
    void send(std::span<const std::uint8_t> message) override {
        ++handed_;
        output_.midi_.sendParameterMessage(message);
    }
    int handed() const { return handed_; }
    void setProgressMaximum(int maximum) override { output_.bar_.setMaximum(maximum); }
    void progressStep() override {
        output_.queued_ = std::min(output_.queued_ + output_.step_, output_.bar_.maximum());
        output_.show();
    }
    void setProgressStepSize(int size) override { output_.step_ = size; }
    void logLine(std::string_view line) override { output_.log_.append(ui::qs(line)); }

private:
    OutputProgress& output_;
    int handed_ = 0;
};

OutputProgress::OutputProgress(MidiTransport& midi, QProgressBar& bar, StatusLog& log, QObject* parent)
    : QObject(parent), midi_(midi), bar_(bar), log_(log) {
    connect(&midi_, &MidiTransport::messageDelivered, this, &OutputProgress::onMessageDelivered);
}

void OutputProgress::startPatch() {
    bar_.setMaximum(100);
    step_ = 10;
    bar_.setValue(0);
}

void OutputProgress::clear() { bar_.setValue(0); }

QString OutputProgress::stoppedLine(const QString& what, int delivered, int total) {
    return QCoreApplication::translate("OutputProgress", "%1の送信は途中で止まりました（%2 / %3 メッセージ）。")
        .arg(what)
        .arg(delivered)
        .arg(total);
}

OutputProgress::Delivery OutputProgress::send(const std::function<void(model::MessageSink&)>& walk,
                                              const QString& what) {
    Sink sink(*this);
    queued_ = 0;
    delivered_ = 0;
    deliveryTotal_ = 0;
    transmitting_ = true;
    const bool opened = midi_.openOutput(port_);
    walk(sink);
    midi_.closeOutput();
    transmitting_ = false;
    const Delivery delivery{.opened = opened, .handed = sink.handed(), .delivered = opened ? delivered_ : 0};
    if (delivery.complete()) {
        bar_.setValue(queued_);
    } else {
        // The steps the walk reached, in the share of its messages that arrived.
        const qint64 reached = delivery.handed > 0 ? qint64(queued_) * delivery.delivered / delivery.handed : 0;
        bar_.setValue(static_cast<int>(reached));
        log_.append(stoppedLine(what, delivery.delivered, delivery.handed));
    }
    return delivery;
}

void OutputProgress::onMessageDelivered(int delivered, int total) {
    if (!transmitting_) return;
    delivered_ = delivered;
    deliveryTotal_ = total;
    show();
}

void OutputProgress::show() {
    // The steps reached so far, scaled by how much of what was queued has been delivered:
    // paced messages move the bar while they are on their way.
    const qint64 shown = deliveryTotal_ > 0 ? qint64(queued_) * delivered_ / deliveryTotal_ : queued_;
    bar_.setValue(static_cast<int>(shown));
}

}  // namespace kq7::app
