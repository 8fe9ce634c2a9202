/*
 * Unit tests for text files. writeTextFile stores text as Shift-JIS when that reads back as the
 * same characters, and as UTF-8 otherwise, always with CR LF line ends, and it reports the
 * encoding it chose. readTextFile detects UTF-8 or Shift-JIS, strips a byte-order mark, turns
 * every line end into LF and drops one final line end. The tests also cover the kTextFileLimit
 * size limit, refusal of binary data, a random round trip, and isValidUtf8 accepting only shortest
 * forms of real code points.
 */
#include "files/text_file.h"

#include <gtest/gtest.h>

#include "support/test_folder.h"

#include <fstream>
#include <iterator>
#include <random>

#include "protocol/utf8.h"

namespace kq7::files {
namespace {

namespace fs = std::filesystem;

class TextFileTest : public ::testing::Test {
protected:
    void SetUp() override {
        dir_ = test_support::freshTestFolder("kq7-text");
    }
    void TearDown() override { fs::remove_all(dir_); }

    static std::string readRaw(const fs::path& p) {
        std::ifstream in(p, std::ios::binary);
        return std::string(std::istreambuf_iterator<char>(in), {});
    }
    static void writeRaw(const fs::path& p, const std::string& s) { std::ofstream(p, std::ios::binary) << s; }

    fs::path dir_;
};

TEST_F(TextFileTest, WritesShiftJisWithCrLfAndReadsItBack) {
    // The text mixes ASCII hex, kanji, full-width katakana and half-width katakana, so both
    // one-byte and two-byte Shift-JIS codes occur.
    const std::string text = "F0 7E 7F 09 01 F7\n受信データ ﾃｽﾄ";
    const fs::path p = dir_ / "m.KQS";
    const TextWrite w = writeTextFile(p, text);
    ASSERT_FALSE(w.error) << *w.error;
    // Shift-JIS is chosen because every character here has a Shift-JIS code.
    EXPECT_EQ(w.encoding, TextEncoding::ShiftJis);
    // 受 is 8E F3 in Shift-JIS, the half-width ﾃ is the single byte C3.
    EXPECT_EQ(readRaw(p), "F0 7E 7F 09 01 F7\r\n\x8E\xF3\x90\x4D\x83\x66\x81\x5B\x83\x5E\x20\xC3\xBD\xC4\r\n");
    const TextRead r = readTextFile(p);
    ASSERT_TRUE(r) << r.error;
    EXPECT_EQ(*r.text, text);
    EXPECT_EQ(r.encoding, TextEncoding::ShiftJis);
}

TEST_F(TextFileTest, ReadsUtf8AndEveryLineEnd) {
    struct Case {
        const char* what;
        std::string raw;
        std::string text;
    };
    // The final line end is removed, a byte-order mark is stripped and a lone CR becomes LF; two
    // CR LF pairs at the end become one LF because only the last line end is dropped.
    const std::vector<Case> cases{
        {"utf-8 with LF", "F0 41\nF7\n", "F0 41\nF7"},
        {"utf-8 with a byte-order mark", "\xEF\xBB\xBF受信\r\n", "受信"},
        {"lone CR", "F0\rF7", "F0\nF7"},
        {"empty", "", ""},
        {"ascii with CR LF", "F0 F7\r\n\r\n", "F0 F7\n"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        const fs::path p = dir_ / "in.txt";
        writeRaw(p, c.raw);
        const TextRead r = readTextFile(p);
        ASSERT_TRUE(r) << r.error;
        EXPECT_EQ(*r.text, c.text);
    }
}

TEST_F(TextFileTest, TextThatShiftJisCannotHoldIsWrittenAsUtf8) {
    // é and ♫ have no Shift-JIS code, so the whole file is written as UTF-8, still with CR LF
    // added at the end.
    const std::string text = "café F0 F7 ♫";
    const fs::path p = dir_ / "u.KQS";
    const TextWrite w = writeTextFile(p, text);
    ASSERT_FALSE(w.error);
    EXPECT_EQ(w.encoding, TextEncoding::Utf8);
    EXPECT_EQ(readRaw(p), text + "\r\n");
    EXPECT_EQ(*readTextFile(p).text, text);
}

TEST_F(TextFileTest, RefusesFilesThatAreNotMessageTexts) {
    const fs::path big = dir_ / "big.KQS";
    // One byte over kTextFileLimit must be refused, with "1 MiB" in the message.
    writeRaw(big, std::string(kTextFileLimit + 1, 'A'));
    const TextRead tooBig = readTextFile(big);
    EXPECT_FALSE(tooBig);
    EXPECT_NE(tooBig.error.find("big.KQS"), std::string::npos);
    EXPECT_NE(tooBig.error.find("1 MiB"), std::string::npos);

    const fs::path binary = dir_ / "dump.syx";
    // The length 9 is passed because the literal holds a zero byte that would otherwise end the
    // string.
    writeRaw(binary, std::string("\xF0\x41\x10\x00\x80\xA0\xFF\xFD\xF7", 9));
    const TextRead notText = readTextFile(binary);
    EXPECT_FALSE(notText);
    EXPECT_NE(notText.error.find("neither UTF-8 nor Shift-JIS"), std::string::npos) << notText.error;

    EXPECT_FALSE(readTextFile(dir_ / "missing.KQS"));
    // Exactly kTextFileLimit bytes is still read, so the limit is inclusive.
    writeRaw(dir_ / "limit.KQS", std::string(kTextFileLimit, 'A'));
    EXPECT_TRUE(readTextFile(dir_ / "limit.KQS"));
}

TEST_F(TextFileTest, TextsThatShiftJisWouldChangeAreSavedSoThatTheyOpenUnchanged) {
    struct Case {
        const char* what;
        std::string text;
        TextEncoding written;
    };
    // Each case gives the encoding the writer must pick; 〜 and its full-width look-alike ～ lead to
    // different choices.
    const std::vector<Case> cases{
        // C3 A5 in Shift-JIS is also UTF-8 for å.
        {"half-width katakana whose bytes are UTF-8", "ﾃ･", TextEncoding::Utf8},
        {"characters Shift-JIS turns into their full-width look-alikes", "〜 − ‖ ¢ £ ¬", TextEncoding::Utf8},
        {"the full-width look-alikes themselves", "～ － ∥ ￠ ￡ ￢", TextEncoding::ShiftJis},
        {"a leading U+FEFF", "\uFEFFF0 F7", TextEncoding::Utf8},
        {"plain hexadecimal", "F0 41 10\nF7", TextEncoding::ShiftJis},
        {"half-width katakana that is not UTF-8", "ﾃｽﾄ ｼｽﾃﾑ", TextEncoding::ShiftJis},
        {"empty lines kept", "\n\nF0\n\n", TextEncoding::ShiftJis},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const fs::path p = dir_ / "t.KQS";
        const TextWrite w = writeTextFile(p, c.text);
        ASSERT_FALSE(w.error) << *w.error;
        EXPECT_EQ(w.encoding, c.written);
        const TextRead r = readTextFile(p);
        ASSERT_TRUE(r) << r.error;
        // The characters must come back unchanged whichever encoding was picked.
        EXPECT_EQ(*r.text, c.text);
    }
    // Hexadecimal text stays plain ASCII that any tool reads.
    ASSERT_FALSE(writeTextFile(dir_ / "hex.KQS", "F0 7E 7F 09 01 F7").error);
    EXPECT_EQ(readRaw(dir_ / "hex.KQS"), "F0 7E 7F 09 01 F7\r\n");
}

// Whatever the program saves opens back as the same characters.
TEST_F(TextFileTest, RandomTextsRoundTrip) {
    // The pool mixes ASCII, half-width katakana, characters with and without Shift-JIS codes, an
    // emoji outside the Basic Multilingual Plane, a no-break space, U+FEFF and a control
    // character.
    const std::u32string pool =
        U"F07Eabcz 09\t\n~\\｡｢｣､･ｦｧｱｲﾃﾄﾅﾝﾞﾟ〜−‖¢£¬～－∥￠￡￢あア受信送漢字ＡＢ①ⅰ"
        U"åéü€™♫😀\u00A0\uFEFF\u0001";
    // A fixed seed gives the same 400 texts on every run, so a failure can be repeated.
    std::mt19937 random(20261213);
    std::uniform_int_distribution<std::size_t> pick(0, pool.size() - 1);
    std::uniform_int_distribution<int> length(0, 40);
    for (int round = 0; round < 400; ++round) {
        std::string text;
        // Some texts draw from a narrow part of the pool, so that pure Shift-JIS ones occur.
        const std::size_t span = round % 2 ? pool.size() : 30;
        // Each text has 0 to 40 characters, each appended as its UTF-8 bytes.
        for (int n = length(random); n > 0; --n) text += protocol::encodeUtf8(pool[pick(random) % span]);
        SCOPED_TRACE(text);
        const fs::path p = dir_ / "r.KQS";
        ASSERT_FALSE(writeTextFile(p, text).error);
        const TextRead r = readTextFile(p);
        ASSERT_TRUE(r) << r.error;
        ASSERT_EQ(*r.text, text);
    }
}

TEST(Utf8Check, AcceptsOnlyShortestFormsOfRealCharacters) {
    struct Case {
        std::string bytes;
        bool valid;
    };
    // Accepted forms end at U+10FFFF; anything beyond it, surrogates, overlong encodings, cut-off
    // sequences and a lone continuation byte are rejected.
    const std::vector<Case> cases{
        {"plain", true},
        {"\xC3\xA5", true},               // å
        {"\xEF\xBD\xA5", true},          // ･
        {"\xF4\x8F\xBF\xBF", true},     // U+10FFFF, the last character
        {"\xF4\x90\x80\x80", false},    // U+110000
        {"\xF7\xBF\xBF\xBF", false},    // U+1FFFFF
        {"\xF8\x88\x80\x80\x80", false},
        {"\xED\xA0\x80", false},         // a surrogate
        {"\xC0\x80", false},              // overlong NUL
        {"\xE0\x80\xAF", false},         // overlong /
        {"\xF0\x80\x80\xAF", false},     // overlong /
        {"\xC3", false},                   // cut off
        {"\xE3\x81", false},
        {"\x80", false},
    };
    // PrintToString shows the bytes of a failing case readably.
    for (const Case& c : cases) EXPECT_EQ(isValidUtf8(c.bytes), c.valid) << ::testing::PrintToString(c.bytes);
}

}  // namespace
}  // namespace kq7::files
