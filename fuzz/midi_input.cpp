// Bytes as a MIDI input hands them over, in pieces: whatever the pieces, only whole
// F0 ... F7 messages with data bytes below 80 come out, none longer than the bound, the
// bytes held never exceed the bound, and how the stream is cut into pieces changes nothing.
#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <span>
#include <string>
#include <tuple>
#include <vector>

#include "fuzz_check.h"
#include "protocol/sysex_assembler.h"

namespace {

using kq7::protocol::SysexAssembler;

struct Outcome {
    std::vector<std::vector<std::uint8_t>> messages;
    std::vector<std::tuple<SysexAssembler::Problem, std::size_t, std::size_t>> problems;
    bool operator==(const Outcome&) const = default;
};

// Feeds `stream` in pieces whose lengths come from `cuts` (cycled), checking as it goes.
Outcome run(std::span<const std::uint8_t> stream, std::span<const std::uint8_t> cuts, std::size_t bound) {
    Outcome out;
    SysexAssembler assembler(
        {[&](std::span<const std::uint8_t> m) {
             FUZZ_CHECK(m.size() >= 2 && m.size() <= bound);
             FUZZ_CHECK(m.front() == 0xF0 && m.back() == 0xF7);
             for (std::size_t i = 1; i + 1 < m.size(); ++i) FUZZ_CHECK(m[i] < 0x80);
             out.messages.emplace_back(m.begin(), m.end());
         },
         [&](SysexAssembler::Problem p, std::size_t bytes, std::size_t first) {
             FUZZ_CHECK(!SysexAssembler::describe(p, bytes, bound, first).empty());
             FUZZ_CHECK(first < stream.size());
             out.problems.emplace_back(p, bytes, first);
         }},
        bound);
    std::size_t at = 0;
    // Pieces of 0 to 16 bytes; an empty piece is a valid call too. The rest goes in one.
    for (std::size_t i = 0; !cuts.empty() && at < stream.size() && i < 2 * stream.size(); ++i) {
        const std::size_t piece = std::min<std::size_t>(cuts[i % cuts.size()] % 17, stream.size() - at);
        assembler.feed(stream.subspan(at, piece));
        FUZZ_CHECK(assembler.pending() <= bound);
        at += piece;
    }
    if (at < stream.size()) assembler.feed(stream.subspan(at));
    return out;
}

}  // namespace

// Layout: byte 0 the bound (2 to 257 bytes, small so that over-long messages are reached),
// byte 1 how many of the next bytes give piece lengths, then the stream.
extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    if (size < 2) return 0;
    const std::size_t bound = std::size_t{data[0]} + 2;
    const std::size_t cutCount = std::min<std::size_t>(data[1], size - 2);
    const std::span<const std::uint8_t> cuts(data + 2, cutCount);
    const std::span<const std::uint8_t> stream(data + 2 + cutCount, size - 2 - cutCount);
    const Outcome whole = run(stream, {}, bound);
    const Outcome pieces = run(stream, cuts, bound);
    FUZZ_CHECK(whole == pieces);
    return 0;
}
