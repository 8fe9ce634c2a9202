#pragma once
// Joins the bytes that arrive on a MIDI input into complete system-exclusive messages.
//
// A MIDI system hands input over in pieces of any size: a long message may come in many
// pieces, and real-time bytes (clock, active sensing, ...) may stand between or inside them.
// The pieces are cut by MidiTokenizer (midi_stream.h), the rule every reader of MIDI bytes
// follows; the assembler keeps what makes a well-formed F0 ... F7 message:
// - real-time bytes (F8 to FF) are taken out wherever they stand;
// - an unterminated message (a status byte or a new F0 before its F7) is discarded and
//   reported with where it started;
// - a message that grows past the bound is discarded and reported; what follows up to
//   its end is skipped, so memory never exceeds the bound;
// - channel messages and bytes outside a message (a stray F7) are ignored.
// So every delivered message is F0, data bytes below 80, F7.

#include <cstddef>
#include <cstdint>
#include <functional>
#include <span>
#include <string>

#include "protocol/midi_stream.h"

namespace kq7::protocol {

class SysexAssembler {
public:
    static constexpr std::size_t kDefaultBound = kSysexBound;  // 1 MiB

    enum class Problem {
        Unterminated,  // a message ended by a status byte instead of F7
        TooLong,       // a message longer than the bound
    };

    struct Handlers {
        std::function<void(std::span<const std::uint8_t> message)> message;
        // `bytes`: how many bytes of the message had arrived (for TooLong: more than the
        // bound); `first`: where it started, counted in bytes of the input from 0 (real-time
        // bytes included), since the input was opened or reset.
        std::function<void(Problem problem, std::size_t bytes, std::size_t first)> problem;
    };

    explicit SysexAssembler(Handlers handlers, std::size_t bound = kDefaultBound);

    // The next piece of input, in order of arrival.
    void feed(std::span<const std::uint8_t> bytes);
    // Forgets a message in progress, without a report (the input was closed or restarted).
    void reset() { tokenizer_.reset(); }

    std::size_t bound() const { return tokenizer_.bound(); }
    // Bytes of the message in progress (0 when none).
    std::size_t pending() const { return tokenizer_.pending(); }

    // A sentence for the log, in the program's words.
    static std::string describe(Problem problem, std::size_t bytes, std::size_t bound, std::size_t first);

private:
    Handlers handlers_;
    MidiTokenizer tokenizer_;
};

}  // namespace kq7::protocol
