/*
 * Delivers complete system-exclusive messages from live input that arrives in pieces. Each feed
 * goes through one MidiTokenizer whose state carries over between calls, and the units it emits
 * are sorted into the message or the problem handler; describe turns a reported problem into a log
 * sentence.
 */
#include "protocol/sysex_assembler.h"

namespace kq7::protocol {

SysexAssembler::SysexAssembler(Handlers handlers, std::size_t bound)
    : handlers_(std::move(handlers)), tokenizer_(bound) {}

void SysexAssembler::feed(std::span<const std::uint8_t> bytes) {
    tokenizer_.feed(bytes, [this](const MidiUnit& unit) {
        switch (unit.kind) {
        case UnitKind::Sysex:
            // The span views tokenizer storage that is cleared once this callback returns, so a
            // handler copies what it keeps.
            if (handlers_.message) handlers_.message(unit.bytes);
            break;
        case UnitKind::Unterminated:
        case UnitKind::TooLong:
            if (handlers_.problem)
                handlers_.problem(unit.kind == UnitKind::TooLong ? Problem::TooLong : Problem::Unterminated,
                                  unit.arrived, unit.first);
            break;
        default: break;  // channel messages, real-time and stray bytes
        }
    });
}

std::string SysexAssembler::describe(Problem problem, std::size_t bytes, std::size_t bound, std::size_t first) {
    // first counts from 0, so it is shown plus one.
    const std::string from = " from byte " + std::to_string(first + 1) + " of the input";
    switch (problem) {
    case Problem::Unterminated:
        return "A system-exclusive message of " + std::to_string(bytes) + " bytes" + from +
               " ended without F7 and was discarded.";
    case Problem::TooLong:
        return "A system-exclusive message" + from + " longer than " + std::to_string(bound) +
               " bytes was discarded (" + std::to_string(bytes) + " bytes arrived).";
    }
    return {};
}

}  // namespace kq7::protocol
