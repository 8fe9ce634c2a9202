/*
 * Declares the transport that implements every MidiTransport operation, both the pure and the
 * defaulted ones, by calling the midi::MidiService passed to its constructor.
 */
#pragma once
// The shell's MIDI transport over the program's MIDI service.

#include "app/midi_transport.h"

namespace kq7::midi {
class MidiService;
}

namespace kq7::app {

class MidiServiceTransport final : public MidiTransport {
public:
    explicit MidiServiceTransport(midi::MidiService& service, QObject* parent = nullptr);

    QStringList inputPortNames() const override;
    QStringList outputPortNames() const override;
    void refreshPorts() override;
    void usePorts(int inputIndex, int outputIndex) override;
    bool openOutput(int outputIndex) override;
    void sendParameterMessage(std::span<const std::uint8_t> message) override;
    void closeOutput() override;
    void sendLive(int outputIndex, std::span<const std::uint8_t> key, std::span<const std::uint8_t> message) override;
    bool sendPatchChange(int outputIndex, int bank, int program) override;
    bool openInput(int inputIndex) override;
    void startInput() override;
    void stopInput() override;
    void closeInput() override;

private:
    // Not owned: the service must stay alive for as long as this transport does.
    midi::MidiService& service_;
};

}  // namespace kq7::app
