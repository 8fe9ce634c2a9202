#pragma once
// Stand-in used by kq7-editor until the MIDI service is bound to the shell: one output
// and one input port that take every message and write it to standard error as
// hexadecimal.

#include "app/midi_transport.h"

namespace kq7::app {

class UnboundTransport : public MidiTransport {
public:
    QStringList inputPortNames() const override;
    QStringList outputPortNames() const override;
    bool openOutput(int outputIndex) override;
    void sendParameterMessage(std::span<const std::uint8_t> message) override;
    void closeOutput() override;
    bool sendPatchChange(int outputIndex, int bank, int program) override;

private:
    bool open_ = false;
};



}  // namespace kq7::app
