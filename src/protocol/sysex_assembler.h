#pragma once
// Joins the bytes that arrive on a MIDI input into complete system-exclusive messages.
//
// A MIDI system hands input over in pieces of any size: a long message may come in many
// pieces, and real-time bytes (clock, active sensing, ...) may stand between or inside them.
// The assembler keeps only what makes a well-formed F0 ... F7 message:
// - real-time bytes (F8 to FF) are taken out wherever they stand;
// - F0 starts a message; F7 ends it, and the message is delivered;
// - any other status byte (80 to EF, F1 to F6), or a new F0, ends an unterminated message,
//   which is discarded and reported;
// - a message that grows past the bound is discarded and reported; what follows up to
//   its end is skipped, so memory never exceeds the bound;
// - bytes outside a message (channel messages, a stray F7) are ignored.
// So every delivered message is F0, data bytes below 80, F7.

#include <cstddef>
#include <cstdint>
#include <functional>
#include <span>
#include <string>
#include <vector>

namespace kq7::protocol {

class SysexAssembler {
public:
    static constexpr std::size_t kDefaultBound = std::size_t{1} << 20;  // 1 MiB

    enum class Problem {
        Unterminated,  // a message ended by a status byte instead of F7
        TooLong,       // a message longer than the bound
    };

    struct Handlers {
        std::function<void(std::span<const std::uint8_t> message)> message;
        // `bytes`: how many bytes of the message had arrived (for TooLong: more than the bound).
        std::function<void(Problem problem, std::size_t bytes)> problem;
    };

    explicit SysexAssembler(Handlers handlers, std::size_t bound = kDefaultBound);

    // The next piece of input, in order of arrival.
    void feed(std::span<const std::uint8_t> bytes);
    // Forgets a message in progress, without a report (the input was closed or restarted).
    void reset();

    std::size_t bound() const { return bound_; }
    // Bytes of the message in progress (0 when none).
    std::size_t pending() const { return message_.size(); }

    // A sentence for the log, in the program's words.
    static std::string describe(Problem problem, std::size_t bytes, std::size_t bound);

private:
    enum class State { Idle, InMessage, Skipping };
    void end(Problem problem);

    Handlers handlers_;
    std::size_t bound_;
    State state_ = State::Idle;
    std::vector<std::uint8_t> message_;
    std::size_t skipped_ = 0;  // bytes of an over-long message, counted while skipping
};

}  // namespace kq7::protocol
