/*
 * Checks the strict splitters: splitSysex takes bytes that must be only back-to-back F0…F7
 * messages, splitSysexText reads hex text into such bytes first, and splitSysexFile lets line-end
 * bytes stand between messages. Errors are checked by a fragment that must appear in the message,
 * and messages are compared only when the split succeeds.
 */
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
        // A fragment of the expected error, or nullptr when the split must succeed.
        const char* errorPart;  // nullptr when the stream is good
    };
    // Offsets in these errors count from 0: the stray 90 before the message is byte 0.
    const std::vector<Case> cases{
        {"two messages", {0xF0, 0x41, 0xF7, 0xF0, 0x7E, 0x7F, 0xF7}, {{0xF0, 0x41, 0xF7}, {0xF0, 0x7E, 0x7F, 0xF7}}, nullptr},
        {"empty stream", {}, {}, nullptr},
        {"shortest message", {0xF0, 0xF7}, {{0xF0, 0xF7}}, nullptr},
        {"garbage before", {0x90, 0xF0, 0xF7}, {}, "byte 0 is 90, not F0"},
        {"status byte inside", {0xF0, 0x41, 0x90, 0xF7}, {}, "byte 2 is the status byte 90"},
        {"no end", {0xF0, 0x41, 0xF7, 0xF0, 0x01}, {{0xF0, 0x41, 0xF7}}, "no end"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        const SysexSplit s = splitSysex(c.stream);
        // ok() must agree with whether an error was expected; the error text is printed to help
        // when it does not.
        EXPECT_EQ(s.ok(), c.errorPart == nullptr) << s.error;
        if (c.errorPart) {
            EXPECT_NE(s.error.find(c.errorPart), std::string::npos) << s.error;
        } else {
            EXPECT_EQ(s.messages, c.messages);
        }
    }
}

TEST(SysexStream, ReadsHexTextAsTheMessageWindowWritesIt) {
    // Lower-case digits, CR LF, a line break inside the second message and a trailing blank all
    // read the same as tidy text.
    const SysexSplit s = splitSysexText("F0 41 10 00 23 12 F7 \r\nf0 7e\n7F F7 ");
    ASSERT_TRUE(s.ok()) << s.error;
    EXPECT_EQ(s.messages, (std::vector<Bytes>{{0xF0, 0x41, 0x10, 0x00, 0x23, 0x12, 0xF7}, {0xF0, 0x7E, 0x7F, 0xF7}}));
    // "F0 4 F7" has five digits, so no byte count can be made.
    EXPECT_NE(splitSysexText("F0 4 F7").error.find("odd number"), std::string::npos);
    // Byte positions in text errors count from 1 here: the pair 4G is byte 2.
    EXPECT_NE(splitSysexText("F0 4G F7").error.find("byte 2"), std::string::npos);
}

TEST(SysexStream, AFileMayHaveBlanksAndLineEndsAroundItsMessagesButNotInsideAStream) {
    struct Case {
        const char* what;
        Bytes bytes;
        // Compared only when the file split succeeds.
        std::vector<Bytes> file;  // what splitSysexFile finds
        const char* fileError;
        const char* streamError;  // what splitSysex says of the same bytes
    };
    // In the last case the 20 byte is passed over by the file reader, so its error falls on the 41
    // at byte 1, while splitSysex already stops at byte 0.
    const std::vector<Case> cases{
        {"leading line break", {0x0A, 0xF0, 0x41, 0xF7}, {{0xF0, 0x41, 0xF7}}, nullptr, "byte 0 is 0A"},
        {"CR LF after each message", {0xF0, 0xF7, 0x0D, 0x0A, 0xF0, 0x01, 0xF7, 0x0D, 0x0A},
         {{0xF0, 0xF7}, {0xF0, 0x01, 0xF7}}, nullptr, "byte 2 is 0D"},
        {"a line end inside a message is data", {0xF0, 0x0A, 0xF7}, {{0xF0, 0x0A, 0xF7}}, nullptr, nullptr},
        {"other bytes outside are still wrong", {0x20, 0x41, 0xF0, 0xF7}, {}, "byte 1 is 41", "byte 0 is 20"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const SysexSplit file = splitSysexFile(c.bytes);
        EXPECT_EQ(file.ok(), c.fileError == nullptr) << file.error;
        if (c.fileError) {
            EXPECT_NE(file.error.find(c.fileError), std::string::npos) << file.error;
        } else {
            EXPECT_EQ(file.messages, c.file);
        }
        // The same bytes as a stream; only its success and error are checked, not its messages.
        const SysexSplit stream = splitSysex(c.bytes);
        EXPECT_EQ(stream.ok(), c.streamError == nullptr) << stream.error;
        if (c.streamError) {
            EXPECT_NE(stream.error.find(c.streamError), std::string::npos) << stream.error;
        }
    }
}

TEST(SysexStream, AWrongCharacterInHexTextIsShownWhole) {
    struct Case {
        std::string text;
        std::string error;
    };
    // A character of several UTF-8 bytes is quoted whole, and the byte number counts 受 and the F7
    // after it as one pair.
    const std::vector<Case> cases{
        {"F0 41 受 F7", "'受' in byte 3 is not a hexadecimal digit"},
        {"F0 ｱ0 F7", "'ｱ' in byte 2 is not a hexadecimal digit"},
        {"F0 4😀 F7", "'😀' in byte 2 is not a hexadecimal digit"},
        {"F0 G1 F7", "'G' in byte 2 is not a hexadecimal digit"},
    };
    for (const Case& c : cases) EXPECT_EQ(splitSysexText(c.text).error, c.error);
}

}  // namespace
}  // namespace kq7::protocol
