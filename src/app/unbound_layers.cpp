/*
 * Offers one port name as both input and output and writes messages to standard error in
 * hexadecimal instead of sending them. Only index 0 opens the output, and parameter messages are
 * written only while it is open.
 */
#include "app/unbound_layers.h"

#include <cstdio>

namespace kq7::app {

namespace {

const QString kPortName = QStringLiteral("KQ-7 Simulator");

void trace(std::span<const std::uint8_t> bytes) {
    std::fputs("kq7-editor: MIDI out:", stderr);
    for (std::uint8_t b : bytes) std::fprintf(stderr, " %02X", b);
    std::fputc('\n', stderr);
}

}  // namespace

QStringList UnboundTransport::inputPortNames() const { return {kPortName}; }
QStringList UnboundTransport::outputPortNames() const { return {kPortName}; }

bool UnboundTransport::openOutput(int outputIndex) {
    // Any other index leaves the output closed, so later parameter messages are dropped.
    open_ = outputIndex == 0;
    return open_;
}

void UnboundTransport::sendParameterMessage(std::span<const std::uint8_t> message) {
    if (open_) trace(message);
}

void UnboundTransport::closeOutput() { open_ = false; }

bool UnboundTransport::sendPatchChange(int outputIndex, int bank, int program) {
    if (outputIndex != 0) return false;
    // Bank select on controller 0, then a program change, both on channel 1 and masked to 7 bits:
    // bank 130 and program 5 give "B0 00 02 C0 05". This is written whether or not the output is
    // open.
    const std::uint8_t bytes[] = {0xB0, 0x00, static_cast<std::uint8_t>(bank & 0x7F), 0xC0,
                                  static_cast<std::uint8_t>(program & 0x7F)};
    trace(bytes);
    return true;
}

}  // namespace kq7::app
