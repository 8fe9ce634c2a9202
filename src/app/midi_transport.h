#pragma once
// What the shell needs of the MIDI service: port names, the output bracket for
// parameter messages, the two channel messages of a patch change, and system-exclusive
// input. Failures are
// reported by the service through its signals; the shell shows them.

#include <QByteArray>
#include <QObject>
#include <QString>
#include <QStringList>
#include <cstdint>
#include <span>

namespace kq7::app {

class MidiTransport : public QObject {
    Q_OBJECT
public:
    using QObject::QObject;

    // Port names indexed from 0; the built-in simulated unit comes last.
    virtual QStringList inputPortNames() const = 0;
    virtual QStringList outputPortNames() const = 0;
    // Asks the MIDI systems again for their ports (the lists above change).
    virtual void refreshPorts() {}
    // The ports the user chose (-1: none), by the indexes of the lists above.
    virtual void usePorts(int /*inputIndex*/, int /*outputIndex*/) {}

    // One output operation: open, any number of messages, close. When the open fails
    // the service reports it (errorBox, reportLine) and the sends find no port.
    virtual bool openOutput(int outputIndex) = 0;
    virtual void sendParameterMessage(std::span<const std::uint8_t> message) = 0;
    // Returns once every message of the operation is delivered (events keep running).
    virtual void closeOutput() = 0;

    // One message of a live change (see midi::MidiService::sendLive): returns at once; a
    // newer message with the same key replaces one still waiting.
    virtual void sendLive(int /*outputIndex*/, std::span<const std::uint8_t> /*key*/,
                          std::span<const std::uint8_t> /*message*/) {}

    // Bank select B0 00 `bank`, then program change C0 `program`, on channel 1.
    virtual bool sendPatchChange(int outputIndex, int bank, int program) = 0;

    // System-exclusive input. openInput reports a failure like openOutput. While started,
    // each complete message (or full block of a long one) arrives by sysexReceived;
    // nothing arrives after stopInput or closeInput.
    virtual bool openInput(int inputIndex) = 0;
    virtual void startInput() = 0;
    virtual void stopInput() = 0;
    virtual void closeInput() = 0;

Q_SIGNALS:
    void messageDelivered(int delivered, int total);
    void reportLine(const QString& line);  // a line for the status memo
    void errorBox(const QString& text);    // a failure to show in a stop box
    void sysexReceived(const QByteArray& bytes);
};

}  // namespace kq7::app
