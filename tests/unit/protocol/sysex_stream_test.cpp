#include "protocol/sysex_stream.h"

#include <gtest/gtest.h>

namespace kq7::protocol {
namespace {

using Bytes = std::vector<std::uint8_t>;

TEST(SysexStream, SplitsGoodStreamsAndNamesWhereABadOneBreaks) {
    struct Case {
        const char* what;
        Bytes stream;
        std::vector<Bytes> messages;
        const char* errorPart;  // nullptr when the stream is good
    };
    const std::vector<Case> cases{
        {"two messages", {0xF0, 0x41, 0xF7, 0xF0, 0x7E, 0x7F, 0xF7}, {{0xF0, 0x41, 0xF7}, {0xF0, 0x7E, 0x7F, 0xF7}}, nullptr},
        {"empty stream", {}, {}, nullptr},
        {"shortest message", {0xF0, 0xF7}, {{0xF0, 0xF7}}, nullptr},
        {"garbage before", {0x90, 0xF0, 0xF7}, {}, "byte 0"},
        {"status byte inside", {0xF0, 0x41, 0x90, 0xF7}, {}, "byte 2"},
        {"no end", {0xF0, 0x41, 0xF7, 0xF0, 0x01}, {{0xF0, 0x41, 0xF7}}, "no end"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        const SysexSplit s = splitSysex(c.stream);
        EXPECT_EQ(s.ok(), c.errorPart == nullptr) << s.error;
        if (c.errorPart) {
            EXPECT_NE(s.error.find(c.errorPart), std::string::npos) << s.error;
        } else {
            EXPECT_EQ(s.messages, c.messages);
        }
    }
}

TEST(SysexStream, ReadsHexTextAsTheMessageWindowWritesIt) {
    const SysexSplit s = splitSysexText("F0 41 10 00 23 12 F7 \r\nf0 7e\n7F F7 ");
    ASSERT_TRUE(s.ok()) << s.error;
    EXPECT_EQ(s.messages, (std::vector<Bytes>{{0xF0, 0x41, 0x10, 0x00, 0x23, 0x12, 0xF7}, {0xF0, 0x7E, 0x7F, 0xF7}}));
    EXPECT_NE(splitSysexText("F0 4 F7").error.find("odd number"), std::string::npos);
    EXPECT_NE(splitSysexText("F0 4G F7").error.find("byte 2"), std::string::npos);
}

}  // namespace
}  // namespace kq7::protocol
