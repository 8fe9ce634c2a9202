/*
 * Checks that SysexAssembler, fed raw MIDI in pieces, calls its message callback only with
 * complete F0…F7 messages and its problem callback with a kind, a byte count and a start offset
 * for each message it drops. Real-time bytes are removed wherever they fall, other traffic is
 * passed over without a report, and a bound caps how many bytes it holds while a message is open.
 */
#include "protocol/sysex_assembler.h"

#include <gtest/gtest.h>

#include <string>
#include <tuple>

namespace kq7::protocol {
namespace {

using Bytes = std::vector<std::uint8_t>;
using Problem = SysexAssembler::Problem;

struct Outcome {
    std::vector<Bytes> messages;
    // Problems in the order reported, as kind, number of bytes dropped and offset of the F0 in all
    // input fed so far.
    std::vector<std::tuple<Problem, std::size_t, std::size_t>> problems;  // what, bytes, first
};

// Feeds each piece in turn to an assembler with the given bound.
Outcome assemble(const std::vector<Bytes>& pieces, std::size_t bound = SysexAssembler::kDefaultBound) {
    Outcome out;
    // Each delivered span is copied into an owned vector so it can be compared after the assembler
    // is gone.
    SysexAssembler assembler({.message = [&](std::span<const std::uint8_t> m) { out.messages.emplace_back(m.begin(), m.end()); },
                              .problem = [&](Problem p, std::size_t n, std::size_t first) { out.problems.emplace_back(p, n, first); }},
                             bound);
    // Pieces are fed in order to one assembler, so a message may start in one piece and end in
    // another.
    for (const Bytes& piece : pieces) assembler.feed(piece);
    return out;
}

TEST(SysexAssembler, DeliversOnlyCompleteMessagesAndReportsWhatItDiscards) {
    struct Case {
        const char* what;
        std::vector<Bytes> pieces;
        std::vector<Bytes> messages;
        std::vector<std::tuple<Problem, std::size_t, std::size_t>> problems;  // what, bytes, first
        std::size_t bound = SysexAssembler::kDefaultBound;
    };
    // In the fourth-from-last problem case the F0 sits at offset 4 because the clock and note
    // bytes before it are counted too. In the last case, F0 and ten data bytes plus the 11 after
    // the clock byte give 12, so real-time bytes are not in the dropped count. A stray F7 or data
    // outside a message gives neither a message nor a problem.
    const std::vector<Case> cases{
        {"one message in one piece", {{0xF0, 0x41, 0x10, 0xF7}}, {{0xF0, 0x41, 0x10, 0xF7}}, {}},
        {"one message in three pieces", {{0xF0, 0x41}, {0x10}, {0x11, 0xF7}}, {{0xF0, 0x41, 0x10, 0x11, 0xF7}}, {}},
        {"real-time bytes inside and between pieces",
         {{0xF8, 0xF0, 0x41, 0xFE}, {0xF8, 0x10, 0xFA, 0xFF}, {0xF7, 0xF8}},
         {{0xF0, 0x41, 0x10, 0xF7}},
         {}},
        {"channel messages around are ignored",
         {{0x90, 0x40, 0x7F, 0xF0, 0x01, 0xF7, 0xB0, 0x07, 0x40}},
         {{0xF0, 0x01, 0xF7}},
         {}},
        {"F0 without F7 before a new message",
         {{0xF0, 0x41, 0x10}, {0xF0, 0x7E, 0xF7}},
         {{0xF0, 0x7E, 0xF7}},
         {{Problem::Unterminated, 3, 0}}},
        {"a note byte inside ends the message; its data is not a message",
         {{0xF0, 0x41, 0x90, 0x40, 0x7F, 0xF7, 0xF0, 0x02, 0xF7}},
         {{0xF0, 0x02, 0xF7}},
         {{Problem::Unterminated, 2, 0}}},
        {"timecode quarter frame (F1) inside ends it too",
         {{0xF0, 0x41, 0xF1, 0x20, 0xF7}},
         {},
         {{Problem::Unterminated, 2, 0}}},
        {"where an unterminated message started counts every byte of the input",
         {{0xF8, 0x90, 0x40, 0x7F, 0xF0, 0x41}, {0xF0, 0xF7}},
         {{0xF0, 0xF7}},
         {{Problem::Unterminated, 2, 4}}},
        {"stray F7 and data outside a message", {{0xF7, 0x10, 0x20, 0xF7}}, {}, {}},
        {"shortest message", {{0xF0, 0xF7}}, {{0xF0, 0xF7}}, {}},
        {"exactly the bound", {{0xF0, 1, 2, 3}, {4, 5, 6, 0xF7}}, {{0xF0, 1, 2, 3, 4, 5, 6, 0xF7}}, {}, 8},
        {"one over the bound, the next one kept",
         {{0xF0, 1, 2, 3}, {4, 5, 6, 7, 0xF7}, {0xF0, 9, 0xF7}},
         {{0xF0, 9, 0xF7}},
         {{Problem::TooLong, 9, 0}},
         8},
        {"over the bound and ended by a new F0",
         {{0xF0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10}, {0xF8, 11, 0xF0, 0x33, 0xF7}},
         {{0xF0, 0x33, 0xF7}},
         {{Problem::TooLong, 12, 0}},
         8},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        const Outcome out = assemble(c.pieces, c.bound);
        EXPECT_EQ(out.messages, c.messages);
        EXPECT_EQ(out.problems, c.problems);
    }
}

TEST(SysexAssembler, AnEndlessMessageKeepsMemoryAtTheBound) {
    std::size_t reported = 0;
    int messages = 0;
    // Default bound; only the last reported count and the number of messages are kept.
    SysexAssembler assembler({.message = [&](auto) { ++messages; }, .problem = [&](Problem, std::size_t n, std::size_t) { reported = n; }});
    const Bytes data(64 * 1024, 0x55);
    assembler.feed(Bytes{0xF0});
    std::size_t most = 0;
    // 64 pieces of 64 KiB after a lone F0, with no F7 anywhere.
    for (int i = 0; i < 64; ++i) {  // 4 MiB with no end
        assembler.feed(data);
        // The largest amount held at any point, sampled after each piece.
        most = std::max(most, assembler.pending());
    }
    EXPECT_LE(most, SysexAssembler::kDefaultBound);
    // Once the bound is passed, nothing of the message is held at all, not even the first bound's
    // worth.
    EXPECT_EQ(assembler.pending(), 0u) << "nothing kept once the bound is passed";
    assembler.feed(Bytes{0xF7, 0xF0, 0x01, 0xF7});
    // The count covers F0, every data byte and the closing F7, so it keeps growing after bytes
    // stop being held. It is reported only when that F7 arrives.
    EXPECT_EQ(reported, 1 + 64 * data.size() + 1);
    // The short message right after the dropped one is still delivered.
    EXPECT_EQ(messages, 1);
}

}  // namespace
}  // namespace kq7::protocol
