/*
 * Forwards each MidiTransport call unchanged to the midi::MidiService it was given, and re-emits
 * four of the service's signals as the transport's own. This lets the shell work only through
 * MidiTransport. The service is held by reference and must outlive the transport.
 */
#include "app/midi_service_transport.h"

#include "midi/midi_service.h"

namespace kq7::app {

MidiServiceTransport::MidiServiceTransport(midi::MidiService& service, QObject* parent)
    : MidiTransport(parent), service_(service) {
    // Signal-to-signal connections re-emit with the same arguments, so each service signal must
    // keep the signature of its transport counterpart.
    connect(&service_, &midi::MidiService::messageDelivered, this, &MidiTransport::messageDelivered);
    connect(&service_, &midi::MidiService::reportLine, this, &MidiTransport::reportLine);
    connect(&service_, &midi::MidiService::errorBox, this, &MidiTransport::errorBox);
    connect(&service_, &midi::MidiService::sysexReceived, this, &MidiTransport::sysexReceived);
}

QStringList MidiServiceTransport::inputPortNames() const { return service_.inputPortNames(); }
QStringList MidiServiceTransport::outputPortNames() const { return service_.outputPortNames(); }
void MidiServiceTransport::refreshPorts() { service_.refreshPorts(); }
void MidiServiceTransport::usePorts(int inputIndex, int outputIndex) { service_.usePorts(inputIndex, outputIndex); }
bool MidiServiceTransport::openOutput(int outputIndex) { return service_.openOutput(outputIndex); }
void MidiServiceTransport::sendParameterMessage(std::span<const std::uint8_t> message) {
    service_.sendParameterMessage(message);
}
void MidiServiceTransport::closeOutput() { service_.closeOutput(); }
// The key is passed through as is; the service uses it to let a newer live message replace one
// still waiting.
void MidiServiceTransport::sendLive(int outputIndex, std::span<const std::uint8_t> key,
                                    std::span<const std::uint8_t> message) {
    service_.sendLive(outputIndex, key, message);
}
bool MidiServiceTransport::sendPatchChange(int outputIndex, int bank, int program) {
    return service_.sendPatchChange(outputIndex, bank, program);
}
bool MidiServiceTransport::openInput(int inputIndex) { return service_.openInput(inputIndex); }
void MidiServiceTransport::startInput() { service_.startInput(); }
void MidiServiceTransport::stopInput() { service_.stopInput(); }
void MidiServiceTransport::closeInput() { service_.closeInput(); }

}  // namespace kq7::app
