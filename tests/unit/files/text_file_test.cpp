#include "files/text_file.h"

#include <gtest/gtest.h>

#include <fstream>
#include <iterator>

namespace kq7::files {
namespace {

namespace fs = std::filesystem;

class TextFileTest : public ::testing::Test {
protected:
    void SetUp() override {
        dir_ = fs::temp_directory_path() / ("kq7-text-" + std::to_string(::getpid()) + "-" +
                                            ::testing::UnitTest::GetInstance()->current_test_info()->name());
        fs::remove_all(dir_);
        fs::create_directories(dir_);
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
    const std::string text = "F0 7E 7F 09 01 F7\n受信データ ﾃｽﾄ";
    const fs::path p = dir_ / "m.KQS";
    const TextWrite w = writeTextFile(p, text);
    ASSERT_FALSE(w.error) << *w.error;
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
    writeRaw(big, std::string(kTextFileLimit + 1, 'A'));
    const TextRead tooBig = readTextFile(big);
    EXPECT_FALSE(tooBig);
    EXPECT_NE(tooBig.error.find("big.KQS"), std::string::npos);
    EXPECT_NE(tooBig.error.find("1 MiB"), std::string::npos);

    const fs::path binary = dir_ / "dump.syx";
    writeRaw(binary, std::string("\xF0\x41\x10\x00\x80\xA0\xFF\xFD\xF7", 9));
    const TextRead notText = readTextFile(binary);
    EXPECT_FALSE(notText);
    EXPECT_NE(notText.error.find("neither UTF-8 nor Shift-JIS"), std::string::npos) << notText.error;

    EXPECT_FALSE(readTextFile(dir_ / "missing.KQS"));
    writeRaw(dir_ / "limit.KQS", std::string(kTextFileLimit, 'A'));
    EXPECT_TRUE(readTextFile(dir_ / "limit.KQS"));
}

}  // namespace
}  // namespace kq7::files
