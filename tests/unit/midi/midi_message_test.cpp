/*
 * Checks the MIDI message helpers. A patch change must come out as a bank select and a program
 * change on channel 1. The completeness check must accept whole system exclusive, channel and
 * single-byte messages and reject truncated, overlong or mixed ones. Long input must be split into
 * fixed-size blocks that join back into the input unchanged.
 */
#include "midi/midi_message.h"

#include <gtest/gtest.h>

namespace kq7::midi {
namespace {

TEST(MidiMessage, PatchChangeSendsBankSelectAndProgramChangeOnChannel1) {
    // Preset A (bank 2), patch 1 and User B (bank 5), patch 100.
    EXPECT_EQ(bankSelect(2), (std::array<std::uint8_t, 3>{0xB0, 0x00, 0x02}));
    // Program numbers are zero-based on the wire, so patch 1 goes out as 0 and patch 100 as 99,
    // which is 0x63.
    EXPECT_EQ(programChange(0), (std::array<std::uint8_t, 2>{0xC0, 0x00}));
    EXPECT_EQ(bankSelect(5), (std::array<std::uint8_t, 3>{0xB0, 0x00, 0x05}));
    EXPECT_EQ(programChange(99), (std::array<std::uint8_t, 2>{0xC0, 0x63}));
}

TEST(MidiMessage, OnlyCompleteMessagesAreHandedToAPort) {
    struct Case {
        Bytes bytes;
        bool complete;
    };
    const std::vector<Case> cases{
        {{0xF0, 0x41, 0x00, 0x00, 0x23, 0x12, 0x20, 0x00, 0x00, 0x00, 0x00, 0x00, 0x05, 0x5B, 0xF7}, true},
        {{0xF0, 0xF7}, true},
        {{0xB0, 0x00, 0x02}, true},
        {{0xC0, 0x63}, true},
        {{0xF8}, true},
        {{}, false},
        {{0xF0, 0x41, 0x00}, false},              // no F7
        {{0xF0, 0x41, 0x90, 0xF7}, false},        // a status byte inside
        {{0xF7}, false},
        {{0x41, 0x00}, false},                    // no status byte
        {{0xB0, 0x00}, false},                    // a data byte short
        {{0xC0, 0x01, 0x02}, false},              // a data byte too many
        {{0xB0, 0x00, 0x80}, false},              // data byte with the top bit
    };
    // The cases have no names, so the bytes are printed on failure to show which case broke.
    for (const auto& c : cases) EXPECT_EQ(isCompleteMessage(c.bytes), c.complete) << ::testing::PrintToString(c.bytes);
}

TEST(MidiMessage, LongInputIsCutIntoFullBlocksThenTheRest) {
    struct Case {
        std::size_t length;
        std::vector<std::size_t> blocks;
    };
    // Blocks hold at most 102400 bytes. Empty input gives no block, and 250000 bytes gives two
    // full blocks plus 250000 - 204800 = 45200 left over.
    const std::vector<Case> cases{
        {0, {}},
        {15, {15}},
        {102400, {102400}},
        {102401, {102400, 1}},
        {250000, {102400, 102400, 45200}},
    };
    for (const auto& c : cases) {
        Bytes message(c.length);
        // Multiplying by 7 makes the bytes vary, so a block that was dropped, repeated or
        // reordered would change the joined result.
        for (std::size_t i = 0; i < c.length; ++i) message[i] = static_cast<std::uint8_t>(i * 7);
        const auto blocks = inputBlocks(message);
        std::vector<std::size_t> sizes;
        Bytes joined;
        for (const auto& b : blocks) {
            sizes.push_back(b.size());
            joined.insert(joined.end(), b.begin(), b.end());
        }
        EXPECT_EQ(sizes, c.blocks) << c.length;
        EXPECT_EQ(joined, message) << c.length;
    }
}

}  // namespace
}  // namespace kq7::midi
