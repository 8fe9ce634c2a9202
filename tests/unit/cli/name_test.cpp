// kq7-tool name: the patch-name messages of a name, or the check's report and nothing.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <sstream>
#include <unistd.h>

#include "cli/commands.h"
#include "run_tool.h"
#include "protocol/message.h"

namespace kq7::cli {
namespace {

using testing::Outcome;
using testing::runTool;

// The 13 messages as the unit expects them, built here byte by byte.
std::vector<std::uint8_t> nameBytes(const std::string& thirteen) {
    // Builds one 13-byte message per character; the name must hold at least 13 characters. The
    // address byte a3 is 0x06 + 2n, so character 1 goes to 0x08 and character 13 to 0x20. Each
    // character is sent as its high and low nibble. The checksum makes 0x20 + 0x00 + a3 + hi + lo
    // + checksum a multiple of 128. For 'L' (0x4C) at n = 1: 0x20 + 8 + 4 + 12 = 56, so the
    // checksum is 72 (0x48).
    std::vector<std::uint8_t> bytes;
    for (int n = 1; n <= 13; ++n) {
        const auto c = static_cast<std::uint8_t>(thirteen[static_cast<std::size_t>(n - 1)]);
        const auto a3 = static_cast<std::uint8_t>(0x06 + 2 * n);
        const std::uint8_t hi = c >> 4, lo = c & 0x0F;
        const auto sum = static_cast<std::uint8_t>(0x20 + a3 + hi + lo);
        const std::uint8_t m[] = {0xF0, 0x41, 0x00, 0x00, 0x23, 0x12, 0x20, 0x00, a3, hi, lo,
                                  static_cast<std::uint8_t>((128 - sum % 128) % 128), 0xF7};
        bytes.insert(bytes.end(), std::begin(m), std::end(m));
    }
    return bytes;
}

// Since each message is 13 bytes, breaking the output after every 13th byte puts one message on
// each line. The first byte of a line has no leading blank.
std::string hexLines(const std::vector<std::uint8_t>& bytes) {
    std::string text;
    for (std::size_t i = 0; i < bytes.size(); ++i) {
        char b[4];
        // Four chars fit " XX" plus the terminating null.
        std::snprintf(b, sizeof b, i % 13 ? " %02X" : "%02X", bytes[i]);
        text += b;
        if (i % 13 == 12) text += '\n';
    }
    return text;
}

TEST(ToolName, PrintsTheThirteenMessagesOfANameTheUnitCanShow) {
    struct Case {
        const char* what;
        std::vector<std::string> args;
        std::string padded;
        bool syx;
    };
    // Names are padded with blanks to 13 characters. The "--" ends the options, so "-Solo-" is
    // taken as the name and not as an unknown option.
    const Case cases[] = {
        {"short name padded with blanks", {"name", "Lead 1"}, "Lead 1       ", false},
        {"thirteen characters with backslash and brace", {"name", "A\\B}{|zZ 09!\""}, "A\\B}{|zZ 09!\"", false},
        {"empty name is thirteen blanks", {"name", ""}, std::string(13, ' '), false},
        {"a name that starts with a dash after --", {"name", "--", "-Solo-"}, "-Solo-       ", false},
        {"as .syx bytes", {"name", "Clean", "--format", "syx"}, "Clean        ", true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const Outcome o = runTool(c.args);
        EXPECT_EQ(o.code, 0) << o.err;
        EXPECT_EQ(o.err, "");
        const auto bytes = nameBytes(c.padded);
        // With --format syx the raw bytes are written; otherwise the same bytes are printed as hex
        // lines.
        EXPECT_EQ(o.out, c.syx ? std::string(bytes.begin(), bytes.end()) : hexLines(bytes));
    }
}

TEST(ToolName, WritesTheMessagesToAFile) {
    const std::filesystem::path file =
        std::filesystem::path(::testing::TempDir()) / ("kq7_name_" + std::to_string(::getpid()) + ".syx");
    // With -o the messages go only to the file, so standard output stays empty.
    const Outcome o = runTool({"name", "Crunch", "--format", "syx", "-o", file.string()});
    EXPECT_EQ(o.code, 0) << o.err;
    EXPECT_EQ(o.out, "");
    std::ifstream in(file, std::ios::binary);
    const std::string written{std::istreambuf_iterator<char>(in), {}};
    const auto bytes = nameBytes("Crunch       ");
    EXPECT_EQ(written, std::string(bytes.begin(), bytes.end()));
    std::filesystem::remove(file);
}

TEST(ToolName, RefusesANameTheUnitCannotShowInEnglishAndWithNoOutput) {
    // This closing line follows the per-character and length reports of every refusal.
    const std::string summary =
        "kq7-tool: the unit cannot show this name: 13 characters at most, each from blank to '}'\n";
    struct Case {
        const char* what;
        std::string name;
        std::string err;  // all of standard error
    };
    // Positions count characters, not bytes: "Ü" is two UTF-8 bytes but is reported as character
    // 1, and "ï" as character 3. Character reports come first and the length report last. The
    // length is counted the same way, so fifteen characters give "has 15".
    const Case cases[] = {
        {"tilde at position 3", "AB~D", "character 3 '~' is not one the unit can show\n"},
        {"accented letters", "\u00DCn\u00EFcode",
         "character 1 '\u00DC' is not one the unit can show\ncharacter 3 '\u00EF' is not one the unit can show\n"},
        {"a Japanese word", "\u30AE\u30BF\u30FC",
         "character 1 '\u30AE' is not one the unit can show\ncharacter 2 '\u30BF' is not one the unit can show\n"
         "character 3 '\u30FC' is not one the unit can show\n"},
        {"fourteen characters", "ABCDEFGHIJKLMN", "the name has 14 characters; the unit takes 13\n"},
        {"fifteen, one of them refused", "ABCDEFGHIJKL~NO",
         "character 13 '~' is not one the unit can show\nthe name has 15 characters; the unit takes 13\n"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const Outcome o = runTool({"name", c.name});
        // A name the unit cannot show exits with 1, which keeps it apart from usage errors at 2.
        EXPECT_EQ(o.code, 1);
        EXPECT_EQ(o.out, "");
        EXPECT_EQ(o.err, c.err + summary);
    }
}

TEST(ToolName, BadArgumentsAreUsageErrors) {
    // The four cases are a missing name, an extra argument, an unknown format and an unknown
    // option.
    for (const std::vector<std::string>& args : {std::vector<std::string>{"name"},
                                                 {"name", "a", "b"},
                                                 {"name", "a", "--format", "txt"},
                                                 {"name", "-x"}}) {
        const Outcome o = runTool(args);
        EXPECT_EQ(o.code, 2) << args.back();
        EXPECT_EQ(o.out, "");
    }
}

}  // namespace
}  // namespace kq7::cli
