/*
 * Holds the untemplated parts of the MIDI reader: the data-byte count that sizes a channel
 * message, the problem sentence for a unit, the tokenizer's construction and reset, and two entry
 * points that run one collector over the units of readMidiBytes or readMidiText, so raw bytes and
 * hexadecimal text are sorted alike.
 */
#include "protocol/midi_stream.h"

namespace kq7::protocol {

// Example: C5 gives 1 (a 2-byte message), F2 gives 2, and F6 gives 0, so start() ends that unit at
// once; 80 to BF and E0 to EF give 2.
std::size_t dataBytesAfter(std::uint8_t status) {
    switch (status & 0xF0) {
    case 0xC0:
    case 0xD0: return 1;
    case 0xF0: return status == 0xF2 ? 2 : status == 0xF1 || status == 0xF3 ? 1 : 0;
    default: return 2;
    }
}

std::string describeProblem(const MidiUnit& unit, std::size_t bound) {
    if (unit.kind == UnitKind::BadText) return unit.problem;
    std::string from = "a system-exclusive message from byte " + std::to_string(unit.first + 1);
    if (unit.place) from += " (" + unit.place->describe() + ")";
    switch (unit.kind) {
    case UnitKind::Unterminated: return from + " ends without F7 (" + std::to_string(unit.arrived) + " bytes)";
    case UnitKind::TooLong:
        return from + " is longer than " + std::to_string(bound) + " bytes (" + std::to_string(unit.arrived) +
               " bytes arrived)";
    default: return {};
    }
}

// A bound below 2 is raised to 2, the length of F0 F7.
MidiTokenizer::MidiTokenizer(std::size_t bound) : bound_(std::max<std::size_t>(bound, 2)) {}

void MidiTokenizer::reset() {
    state_ = State::Idle;
    current_.clear();
    current_.shrink_to_fit();
    position_ = 0;
    skipped_ = 0;
}

namespace {

template <class Read>
SysexMessages collect(Read&& read) {
    SysexMessages out;
    read([&](const MidiUnit& unit) {
        switch (unit.kind) {
        // Copied, since unit.bytes views tokenizer storage that is cleared after emit returns.
        case UnitKind::Sysex: out.messages.emplace_back(unit.bytes.begin(), unit.bytes.end()); break;
        case UnitKind::Channel:
        case UnitKind::Stray: ++out.leftOut; break;
        case UnitKind::RealTime: break;
        default: out.problems.push_back(describeProblem(unit)); break;
        }
    });
    return out;
}

}  // namespace

SysexMessages sysexMessagesOf(std::span<const std::uint8_t> bytes) {
    return collect([&](auto&& emit) { readMidiBytes(bytes, emit); });
}

SysexMessages sysexMessagesOfText(std::string_view text) {
    return collect([&](auto&& emit) { readMidiText(text, emit); });
}

}  // namespace kq7::protocol
