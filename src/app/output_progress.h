#pragma once
// The chosen MIDI output and ProgressBar1: one output bracket around a walk that hands
// messages and progress steps to a sink, with the bar following the deliveries.

#include <QObject>
#include <functional>

#include "model/transmit.h"

class QProgressBar;

namespace kq7::app {

class MidiTransport;
class StatusLog;

class OutputProgress : public QObject {
    Q_OBJECT
public:
    OutputProgress(MidiTransport& midi, QProgressBar& bar, StatusLog& log, QObject* parent = nullptr);

    int port() const { return port_; }
    void setPort(int outputIndex) { port_ = outputIndex; }

    // A whole-patch transmit starts on an empty bar of 100 in steps of 10.
    void startPatch();
    void clear();

    struct Delivery {
        bool opened;
        int handed;     // messages handed to the output
        int delivered;  // of them, delivered when the output closed
        bool complete() const { return opened && delivered >= handed; }
    };
    // One output bracket around `walk`. A send that did not deliver every message (the
    // port did not open, or the delivery stopped) leaves the bar at how far it got and
    // ends the log with stoppedLine(`what`, ...).
    Delivery send(const std::function<void(model::MessageSink&)>& walk, const QString& what);

    // "<what>の送信は途中で止まりました（k / N メッセージ）。": the last log line of a send
    // that did not deliver all of its N messages.
    static QString stoppedLine(const QString& what, int delivered, int total);

private:
    class Sink;

    void onMessageDelivered(int delivered, int total);
    void show();

    MidiTransport& midi_;
    QProgressBar& bar_;
    StatusLog& log_;
    int port_ = -1;
    int step_ = 10;
    int queued_ = 0;
    bool transmitting_ = false;
    int delivered_ = 0;
    int deliveryTotal_ = 0;
};

}  // namespace kq7::app
