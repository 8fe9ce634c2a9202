/*
 * Checks the typed-message path. checkTypedMessage reads hex text into bytes, says whether they
 * may be sent and builds a report from fixed lines. TypedMessageBuffer keeps the last stored
 * message in a 512-byte area and cuts it after each F7. hexText, hexLines, hexMessageLines and
 * layOutAsMessages write bytes or text back out, and several tests feed that output back into
 * checkTypedMessage to show it reads as the same bytes. hasLineLongerThan measures lines in
 * characters.
 */
#include "protocol/typed_message.h"

#include <gtest/gtest.h>

#include <algorithm>

namespace kq7::protocol {
namespace {

using Lines = std::vector<std::string>;
using Bytes = std::vector<std::uint8_t>;

// The three lines every check starts with.
Lines opening() {
    // Every report starts with these three lines, whether or not the text is accepted.
    return {"入力例．F0 7E 7F 09 01 F7", "最大512ﾊﾞｲﾄのデータを入力できます．", "入力データ解析中．．．"};
}

Lines withOpening(Lines tail) {
    Lines all = opening();
    all.insert(all.end(), tail.begin(), tail.end());
    return all;
}

TEST(TypedMessageCheck, ReportsEachOutcomeWithTheProgramsLines) {
    const std::string ok = "完了！";
    const std::string failed = "入力に誤りがあります．送信できません．";
    const std::string frame = "ｼｽﾃﾑｴｸｽｸﾙｰｼﾌﾞﾒｯｾｰｼﾞはF0 ではじまり F7で終わります．";
    struct Case {
        const char* text;
        bool accepted;
        Lines report;
        Bytes bytes;
    };
    // The size line counts the bytes between F0 and F7, so six bytes give 4 and empty text gives
    // -2. Each bad character gets its own line, so ZZ in byte 2 gives two. On failure the done
    // line still comes, followed by the refusal line. A full-width digit counts as one character,
    // so the byte stays 2.
    const std::vector<Case> cases{
        {"F0 7E 7F 09 01 F7", true, withOpening({"送信サイズ4バイト", ok}), {0xF0, 0x7E, 0x7F, 0x09, 0x01, 0xF7}},
        {"f0 7e 7f 09 01 f7", true, withOpening({"送信サイズ4バイト", ok}), {0xF0, 0x7E, 0x7F, 0x09, 0x01, 0xF7}},
        {"F07E7F0901F7", true, withOpening({"送信サイズ4バイト", ok}), {0xF0, 0x7E, 0x7F, 0x09, 0x01, 0xF7}},
        {"F\t0 7E\r\n7F 0\n9 01\r\nF7\r\n", true, withOpening({"送信サイズ4バイト", ok}),
         {0xF0, 0x7E, 0x7F, 0x09, 0x01, 0xF7}},
        {"F0F7", true, withOpening({"送信サイズ0バイト", ok}), {0xF0, 0xF7}},
        // No check of F0/F7 inside, nor of data bytes above 7F.
        {"F0 F7 F7", true, withOpening({"送信サイズ1バイト", ok}), {0xF0, 0xF7, 0xF7}},
        {"F0 90 F7", true, withOpening({"送信サイズ1バイト", ok}), {0xF0, 0x90, 0xF7}},
        // An odd number of digits is reported alone; the missing F7 is not.
        {"F0 7E 7F 09 01 F", false, withOpening({"入力に誤りがあります．２文字でＤＡＴＡ一つ分です．", ok, failed}), {}},
        {"F1 00 F7", false, withOpening({"送信サイズ1バイト", frame, ok, failed}), {}},
        {"F0 00 F8", false, withOpening({"送信サイズ1バイト", frame, ok, failed}), {}},
        {"", false, withOpening({"送信サイズ-2バイト", frame, ok, failed}), {}},
        {"F0 7G F7", false, withOpening({"送信サイズ1バイト", "2ﾊﾞｲﾄ目の文字NG", ok, failed}), {}},
        {"F0 ZZ F7", false, withOpening({"送信サイズ1バイト", "2ﾊﾞｲﾄ目の文字NG", "2ﾊﾞｲﾄ目の文字NG", ok, failed}), {}},
        {"F0 00 X0 00 0Y F7", false,
         withOpening({"送信サイズ4バイト", "3ﾊﾞｲﾄ目の文字NG", "5ﾊﾞｲﾄ目の文字NG", ok, failed}), {}},
        // A full-width character counts as one character, so the byte number stays right.
        {"F0 ０1 F7", false, withOpening({"送信サイズ1バイト", "2ﾊﾞｲﾄ目の文字NG", ok, failed}), {}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.text);
        const TypedMessageCheck r = checkTypedMessage(c.text);
        EXPECT_EQ(r.ok, c.accepted);
        EXPECT_EQ(r.report, c.report);
        EXPECT_EQ(r.bytes, c.bytes);
    }
}

TEST(TypedMessageCheck, MessagesLongerThanTheBufferAreRefused) {
    // Builds F0, the given number of 55 bytes and F7, so the total is two more than the argument.
    auto text = [](int dataBytes) {
        std::string t = "F0";
        for (int i = 0; i < dataBytes; ++i) t += " 55";
        return t + " F7";
    };
    // 510 data bytes make exactly 512 bytes, which still fit.
    const TypedMessageCheck fits = checkTypedMessage(text(510));
    EXPECT_TRUE(fits.ok);
    EXPECT_EQ(fits.bytes.size(), 512u);

    // 513 bytes are refused, no bytes are returned, and the size line still says 511.
    const TypedMessageCheck tooLong = checkTypedMessage(text(511));
    EXPECT_FALSE(tooLong.ok);
    EXPECT_TRUE(tooLong.bytes.empty());
    EXPECT_EQ(tooLong.report, withOpening({"送信サイズ511バイト", "512ﾊﾞｲﾄを超えるﾒｯｾｰｼﾞは送信できません．", "完了！",
                                           "入力に誤りがあります．送信できません．"}));
}

TEST(TypedMessageBuffer, AShorterMessageKeepsTheOldTailButSendsOnlyItsOwnBytes) {
    TypedMessageBuffer buf;
    // Six bytes first, so a later shorter message leaves some of them behind.
    ASSERT_TRUE(buf.store(Bytes{0xF0, 0x7E, 0x7F, 0x09, 0x01, 0xF7}));
    ASSERT_TRUE(buf.store(Bytes{0xF0, 0xF7}));
    EXPECT_EQ(Bytes(buf.message().begin(), buf.message().end()), (Bytes{0xF0, 0xF7}));
    // Storing two bytes did not clear the rest of the area; only message() is limited to the
    // count.
    EXPECT_EQ(buf.bytes()[2], 0x7F);  // the earlier message's tail is still there
    // 513 bytes do not fit, and the refused store changes neither the count nor the stored bytes.
    EXPECT_FALSE(buf.store(Bytes(513, 0x11)));
    EXPECT_EQ(buf.count(), 2u);
    EXPECT_EQ(buf.bytes()[3], 0x09);
}

TEST(TypedMessageBuffer, IsCutAfterEachF7IntoTheMessagesOfTheText) {
    struct Case {
        const char* what;
        Bytes stored;
        std::vector<Bytes> messages;
    };
    const std::vector<Case> cases{
        {"one message", {0xF0, 0x7E, 0xF7}, {{0xF0, 0x7E, 0xF7}}},
        {"two messages", {0xF0, 0x41, 0xF7, 0xF0, 0x42, 0x43, 0xF7}, {{0xF0, 0x41, 0xF7}, {0xF0, 0x42, 0x43, 0xF7}}},
        // Bytes between messages stay with the next one: nothing typed is left out.
        {"bytes between", {0xF0, 0xF7, 0x12, 0xF0, 0xF7}, {{0xF0, 0xF7}, {0x12, 0xF0, 0xF7}}},
        {"a second F7", {0xF0, 0xF7, 0xF7}, {{0xF0, 0xF7}, {0xF7}}},
        {"no F7 at the end", {0xF0, 0xF7, 0xF0, 0x01}, {{0xF0, 0xF7}, {0xF0, 0x01}}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        TypedMessageBuffer buf;
        // Forty F7 bytes left behind would each start a message if the cut looked past the stored
        // count.
        ASSERT_TRUE(buf.store(Bytes(40, 0xF7)));  // an earlier tail must not show up
        ASSERT_TRUE(buf.store(c.stored));
        std::vector<Bytes> got;
        // Each message is a view into the buffer, copied here before the next case's buffer
        // replaces it.
        for (const auto m : buf.messages()) got.emplace_back(m.begin(), m.end());
        EXPECT_EQ(got, c.messages);
    }
}

TEST(HexText, EachMessageOfAStreamStartsItsOwnGroupOfLines) {
    // A 20-byte message, F0 and F7 at its ends, so it fills one line of 16 and four more bytes.
    Bytes stream(20, 0x11);
    stream.front() = 0xF0;
    stream.back() = 0xF7;
    stream.insert(stream.end(), {0xF0, 0x22, 0xF7});
    stream.insert(stream.end(), {0x33, 0xF0, 0xF7});
    const std::string ones = "F0 11 11 11 11 11 11 11 11 11 11 11 11 11 11 11\n11 11 11 F7\n";
    // A line break comes before each later F0, not after each F7, so 33 stays on the line of F0 22
    // F7. The last byte is followed by a blank, not a line break.
    EXPECT_EQ(hexMessageLines(stream), ones + "F0 22 F7 33\nF0 F7 ");
    // A group counts its 16 bytes from its own F0.
    Bytes two{0xF0, 0x44, 0x44};
    two.reserve(23);
    for (std::size_t i = 0; i < 20; ++i) two.push_back(stream[i]);
    // Three bytes and no F7, then the 20-byte message: its F0 starts a new line and its 16 are
    // counted from there.
    EXPECT_EQ(hexMessageLines(two), "F0 44 44\n" + ones.substr(0, ones.size() - 1) + " ");
    EXPECT_EQ(hexMessageLines(Bytes{}), "");
    // One message alone is laid out as hexLines lays it out.
    const Bytes one(stream.begin(), stream.begin() + 20);
    // With a single message, grouping by F0 makes no difference to the layout.
    EXPECT_EQ(hexMessageLines(one), hexLines(one));
    const TypedMessageCheck back = checkTypedMessage(hexMessageLines(stream));
    // The stream reads back byte for byte, including the 33 between messages.
    EXPECT_EQ(back.bytes, stream);
}

TEST(LongLines, AreFoundByCharactersNotBytes) {
    std::string wide;
    // 4096 characters of three UTF-8 bytes each, 12288 bytes in all.
    for (int i = 0; i < 4096; ++i) wide += "あ";
    struct Case {
        const char* what;
        std::string text;
        bool longer;
    };
    // The limit is 4096 characters per line: 4097 is too long whatever the byte count, and two
    // lines of 4096 split by a line break are not.
    const std::vector<Case> cases{
        {"4096 characters", std::string(4096, 'F'), false},
        {"4097 characters", std::string(4097, 'F'), true},
        {"4096 three-byte characters", wide, false},
        {"one more", std::string(wide).append("0"), true},
        {"two lines of 4096", std::string(4096, '1').append("\n").append(4096, '2'), false},
        {"a long second line", std::string("F0\n").append(5000, '2'), true},
        {"empty", "", false},
    };
    for (const Case& c : cases) EXPECT_EQ(hasLineLongerThan(c.text), c.longer) << c.what;
}

// Laid out as messages, a text reads as the same bytes: the check says the same of it,
// line for line, good text or bad.
TEST(LongLines, ALaidOutTextReadsAsTheSameBytes) {
    struct Case {
        const char* text;
        std::string laidOut;
    };
    // Text is cut before each F0 that follows another byte, 16 pairs go on a line, and a leftover
    // odd digit ends the text with no blank. Non-digit characters keep their pairs, so the check
    // still reports them at the same byte numbers.
    const std::vector<Case> cases{
        {"F0F7F04142F7", "F0 F7\nF0 41 42 F7 "},
        {"f0  7e\n7f\t09 01 f7   F0 F7", "f0 7e 7f 09 01 f7\nF0 F7 "},
        {"F0 11 22 33 44 55 66 77 88 99 AA BB CC DD EE FF 00 F7",
         "F0 11 22 33 44 55 66 77 88 99 AA BB CC DD EE FF\n00 F7 "},
        // Characters that are no digits stay where they are, in their pairs.
        {"F0 4G F7", "F0 4G F7 "},
        {"F0 ０1 F7", "F0 ０1 F7 "},
        {"F0 7E 7F 09 01 F", "F0 7E 7F 09 01 F"},
        {"", ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        const std::string laidOut = layOutAsMessages(c.text);
        EXPECT_EQ(laidOut, c.laidOut);
        // Both texts must give the same report line for line and the same bytes, accepted or not.
        const TypedMessageCheck before = checkTypedMessage(c.text), after = checkTypedMessage(laidOut);
        EXPECT_EQ(after.report, before.report);
        EXPECT_EQ(after.bytes, before.bytes);
    }
}

TEST(TypedMessageCheck, ListsTheFirstFortyBadCharactersAndCountsTheRest) {
    struct Case {
        std::size_t bad;
        // With 40 bad characters, bytes 2 to 21 each get two lines, so the last is byte 21; past
        // 40, the rest are counted on one line.
        std::string lastLine;  // the line before "完了！"
    };
    const std::vector<Case> cases{{40, "21ﾊﾞｲﾄ目の文字NG"}, {42, "ほか2文字NG"}, {1000000, "ほか999960文字NG"}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.bad);
        // The Z characters pair up into bytes from byte 2 onward, between a good F0 and F7.
        const TypedMessageCheck r = checkTypedMessage("F0" + std::string(c.bad, 'Z') + "F7");
        EXPECT_FALSE(r.ok);
        // At most 40 listed characters plus one line counting the rest; 1000000 bad characters
        // leave 999960 in that line.
        const std::size_t badLines = std::min<std::size_t>(c.bad, 40) + (c.bad > 40 ? 1 : 0);
        // Three opening lines, one size line, the bad-character lines, then the done and refusal
        // lines.
        ASSERT_EQ(r.report.size(), 3 + 1 + badLines + 2);  // opening, size, bad characters, done, failed
        EXPECT_EQ(r.report[4], "2ﾊﾞｲﾄ目の文字NG");
        EXPECT_EQ(r.report[r.report.size() - 3], c.lastLine);
    }
}

TEST(HexText, EachByteIsTwoUpperCaseDigitsAndABlank) {
    EXPECT_EQ(hexText(Bytes{0xF0, 0x41, 0x0A, 0xF7}), "F0 41 0A F7 ");
    EXPECT_EQ(hexText(Bytes{}), "");
    // Three characters per byte: 15 bytes give 45.
    EXPECT_EQ(hexText(Bytes(15, 0xAB)).size(), 45u);
}

TEST(HexText, LinesOfSixteenBytesReadBackAsTheSameMessage) {
    Bytes dump(40, 0x11);
    dump.front() = 0xF0;
    dump.back() = 0xF7;
    // 40 bytes come out as lines of 16, 16 and 8.
    const std::string text = hexLines(dump);
    EXPECT_EQ(text.substr(0, 48), "F0 11 11 11 11 11 11 11 11 11 11 11 11 11 11 11\n");
    // Two line breaks, each taking the place of a blank, so the length stays 3 characters per
    // byte, 120 in all.
    EXPECT_EQ(std::count(text.begin(), text.end(), '\n'), 2);
    EXPECT_EQ(text.size(), dump.size() * 3);
    // Even when the bytes fill whole lines, the last one is followed by a blank.
    EXPECT_EQ(hexLines(Bytes(32, 0x22)).back(), ' ') << "no line break after the last byte";
    const TypedMessageCheck back = checkTypedMessage(text);
    // The laid-out text is accepted and gives back the same 40 bytes.
    EXPECT_TRUE(back.ok);
    EXPECT_EQ(back.bytes, dump);
}

}  // namespace
}  // namespace kq7::protocol
