/*
 * Checks the MIDI system exclusive parameter message: the header F0 41 00 00 23 12, three address
 * bytes, the value as two or four nibbles (the form), a checksum and F7. The checksum brings
 * address, data and checksum to 0 modulo 128. A MessageBuffer is reused, so a shorter message must
 * end at its own F7 even though the earlier tail remains, and forms other than 2 and 4 leave the
 * buffer untouched. isValidParameterMessage must accept every built message and reject a damaged
 * byte or a missing F7.
 */
#include "protocol/message.h"

#include <gtest/gtest.h>

#include <vector>

namespace kq7::protocol {
namespace {

using Bytes = std::vector<std::uint8_t>;

// Copies the bytes message() yields into a vector, so EXPECT_EQ can compare them with a Bytes
// value.
Bytes messageOf(const MessageBuffer& buf, int form) {
    auto m = buf.message(form);
    return {m.begin(), m.end()};
}

struct MessageCase {
    const char* what;
    Address addr;
    std::int32_t value;
    int form;
    Bytes expected;
};

TEST(ParameterMessage, BuildsTheDocumentedBytes) {
    // Worked checksum for algorithm 5: address 20 00 00 plus data 0 0 0 5 sum to 37, and 128 - 37
    // = 91 = 0x5B. For 300 in form 2, 300 mod 256 = 0x2C gives nibbles 2 and C; with address bytes
    // summing to 0x47 the total is 85, so the checksum is 0x2B. For 08 00 78 the sum is already
    // 128, and the checksum is 0, not 128.
    const std::vector<MessageCase> cases{
        {"algorithm 5", {0x20, 0x00, 0x00}, 5, 4,
         {0xF0, 0x41, 0x00, 0x00, 0x23, 0x12, 0x20, 0x00, 0x00, 0x00, 0x00, 0x00, 0x05, 0x5B, 0xF7}},
        {"utility address, value 0", {0x08, 0x00, 0x00}, 0, 4,
         {0xF0, 0x41, 0x00, 0x00, 0x23, 0x12, 0x08, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x78, 0xF7}},
        {"sum of 128 gives checksum 0", {0x08, 0x00, 0x78}, 0, 4,
         {0xF0, 0x41, 0x00, 0x00, 0x23, 0x12, 0x08, 0x00, 0x78, 0x00, 0x00, 0x00, 0x00, 0x00, 0xF7}},
        {"0x1234 in form 4", {0x20, 0x01, 0x24}, 0x1234, 4,
         {0xF0, 0x41, 0x00, 0x00, 0x23, 0x12, 0x20, 0x01, 0x24, 0x01, 0x02, 0x03, 0x04, 0x31, 0xF7}},
        {"0x1234 in form 2 keeps the low byte", {0x20, 0x01, 0x24}, 0x1234, 2,
         {0xF0, 0x41, 0x00, 0x00, 0x23, 0x12, 0x20, 0x01, 0x24, 0x03, 0x04, 0x34, 0xF7}},
        {"300 in form 2 is sent modulo 256", {0x20, 0x01, 0x26}, 300, 2,
         {0xF0, 0x41, 0x00, 0x00, 0x23, 0x12, 0x20, 0x01, 0x26, 0x02, 0x0C, 0x2B, 0xF7}},
        {"65536 + 7 in form 4 is sent modulo 65536", {0x20, 0x02, 0x2C}, 65543, 4,
         {0xF0, 0x41, 0x00, 0x00, 0x23, 0x12, 0x20, 0x02, 0x2C, 0x00, 0x00, 0x00, 0x07, 0x2B, 0xF7}},
        {"all nibbles at 15 carry across the checksum sum", {0x7F, 0x7F, 0x7F}, 0xFFFF, 4,
         {0xF0, 0x41, 0x00, 0x00, 0x23, 0x12, 0x7F, 0x7F, 0x7F, 0x0F, 0x0F, 0x0F, 0x0F, 0x47, 0xF7}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        EXPECT_EQ(parameterMessage(c.addr, c.value, c.form), c.expected);
        // The validator must accept each expected message, so builder and validator agree on the
        // same bytes.
        EXPECT_TRUE(isValidParameterMessage(c.expected));
    }
}

TEST(ParameterMessage, ChecksumMakesTheSevenBitSumZero) {
    // Over the whole value range of both forms, address + data + checksum is 0 mod 128.
    for (int form : {2, 4}) {
        const int limit = form == 4 ? 0x10000 : 0x100;
        // Steps by 7 to spread values across both ranges. Bytes from index 6 up to F7 are address,
        // data and checksum.
        for (int v = 0; v < limit; v += 7) {
            const auto m = parameterMessage({0x20, 0x13, 0x5A}, v, form);
            unsigned sum = 0;
            for (std::size_t i = 6; i < m.size() - 1; ++i) sum += m[i];
            ASSERT_EQ(sum % 128, 0u) << "form " << form << " value " << v;
            // The checksum must also stay below 0x80, within seven bits.
            ASSERT_LT(m[m.size() - 2], 0x80);
        }
    }
}

TEST(MessageBuffer, ShortMessageAfterLongOneLeavesTheStaleTailOutOfTheMessage) {
    MessageBuffer buf;
    // A four-nibble message fills 15 bytes (F7 at 14); the two-nibble one after it fills 13 (F7 at
    // 12).
    buildMessage(buf, {0x20, 0x02, 0x2C}, 100, 4);
    const auto longTail = buf.bytes();
    buildMessage(buf, {0x20, 0x01, 0x24}, 1, 2);

    // The buffer still holds the earlier checksum and F7 behind the new F7 ...
    EXPECT_EQ(buf.bytes()[12], 0xF7);
    EXPECT_EQ(buf.bytes()[13], longTail[13]);
    EXPECT_EQ(buf.bytes()[14], 0xF7);
    // ... but the message that leaves the program ends at its own F7.
    const Bytes expected{0xF0, 0x41, 0x00, 0x00, 0x23, 0x12, 0x20, 0x01, 0x24, 0x00, 0x01, 0x3A, 0xF7};
    EXPECT_EQ(messageOf(buf, 2), expected);
}

TEST(MessageBuffer, OtherFormsChangeNothing) {
    MessageBuffer buf;
    buildMessage(buf, {0x20, 0x00, 0x00}, 5, 4);
    const auto before = buf.bytes();
    // Forms 0, 1, 3, 5, 8 and -4 are ignored by all three writers and give an empty message.
    for (int form : {0, 1, 3, 5, 8, -4}) {
        buf.setEndByte(form);
        buf.packNibbles(0x7777, form);
        buf.setChecksum(form);
        EXPECT_EQ(buf.bytes(), before) << "form " << form;
        EXPECT_TRUE(buf.message(form).empty());
    }
}

TEST(MessageBuffer, HeaderIsInPlaceAndTheRestZeroAtStart) {
    MessageBuffer buf;
    // Before any build, the header is already written and every byte after it is zero.
    for (std::size_t i = 0; i < kHeader.size(); ++i) EXPECT_EQ(buf.bytes()[i], kHeader[i]);
    for (std::size_t i = kHeader.size(); i < kBufferSize; ++i) ASSERT_EQ(buf.bytes()[i], 0);
}

TEST(MessageBuffer, NegativeValuesPackAsTwosComplementNibbles) {
    // -1 fills all four nibbles with F; -2 in two nibbles gives F and E, and that message still
    // validates.
    EXPECT_EQ(parameterMessage({0x20, 0x00, 0x00}, -1, 4)[9], 0x0F);
    EXPECT_EQ(parameterMessage({0x20, 0x00, 0x00}, -1, 4)[12], 0x0F);
    const auto m = parameterMessage({0x20, 0x00, 0x00}, -2, 2);
    EXPECT_EQ(m[9], 0x0F);
    EXPECT_EQ(m[10], 0x0E);
    EXPECT_TRUE(isValidParameterMessage(m));  // still a well-formed message
}

TEST(ParameterMessage, ValidationRejectsDamagedMessages) {
    // In this form 4 message, indexes 1, 7, 10, 13 and 14 are the manufacturer byte, an address
    // byte, a data nibble, the checksum and the end byte.
    const auto good = parameterMessage({0x20, 0x01, 0x24}, 0x42, 4);
    struct Damage {
        const char* what;
        std::size_t index;
        std::uint8_t value;
    };
    for (const auto& d : std::vector<Damage>{{"manufacturer", 1, 0x43},
                                              {"checksum", 13, 0x00},
                                              {"end byte", 14, 0xF6},
                                              {"data nibble above 0F", 10, 0x10},
                                              {"address byte above 7F", 7, 0x81}}) {
        auto bad = good;
        bad[d.index] = d.value;
        EXPECT_FALSE(isValidParameterMessage(bad)) << d.what;
    }
    // Cutting the message to its first 14 bytes drops the F7, which must fail too.
    EXPECT_FALSE(isValidParameterMessage(std::span(good).first(14)));
}

}  // namespace
}  // namespace kq7::protocol
