/*
 * Checks that quotedExcerpt wraps text in single quotes, keeps at most 80 characters counted as
 * code points, and marks a cut with an ellipsis. It must also escape tabs, line ends, other
 * controls, DEL, C1 controls, the line separator and bytes that are not UTF-8. Each case pairs one
 * input with its exact quoted output.
 */
#include "protocol/excerpt.h"

#include <gtest/gtest.h>

#include <initializer_list>
#include <string>
#include <string_view>

namespace kq7::protocol {
namespace {

// The parts one after the other (appends: GCC 12 takes chains of + on strings for
// out-of-bounds copies).
std::string cat(std::initializer_list<std::string_view> parts) {
    std::string out;
    for (std::string_view part : parts) out.append(part);
    return out;
}

TEST(Excerpt, QuotesShortAndEscapesWhatATerminalWouldActOn) {
    // Cut example: 40 a, seven Japanese characters and 60 b make 107 characters, and the excerpt
    // keeps 40 + 7 + 33 = 80. With 79 a, the two-byte ü is character 80 and stays whole; only the
    // z is dropped.
    struct Case {
        const char* what;
        std::string text;
        std::string quoted;
    };
    const Case cases[] = {
        {"plain", "Hold ON", "'Hold ON'"},
        {"exactly 80 characters", std::string(80, 'a'), cat({"'", std::string(80, 'a'), "'"})},
        {"81 characters are cut", std::string(81, 'a'), cat({"'", std::string(80, 'a'), "…'"})},
        {"characters are counted, not bytes", cat({std::string(40, 'a'), "とても長い名前", std::string(60, 'b')}),
         cat({"'", std::string(40, 'a'), "とても長い名前", std::string(33, 'b'), "…'"})},
        {"escape sequence", "\x1b[2Jx\x07", "'\\x1b[2Jx\\x07'"},
        {"line ends and tabs", "a\r\n\tb", "'a\\r\\n\\tb'"},
        {"DEL and a C1 control", "a\x7f" "b\xc2\x9b" "c", "'a\\x7fb\\u009bc'"},
        {"line separator", "a\xe2\x80\xa8" "b", "'a\\u2028b'"},
        {"a byte that is not UTF-8", "a\xff" "b", "'a\\xffb'"},
        {"a UTF-8 sequence cut by the limit is never split", cat({std::string(79, 'a'), "üz"}),
         cat({"'", std::string(79, 'a'), "ü…'"})},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        EXPECT_EQ(quotedExcerpt(c.text), c.quoted);
    }
}

}  // namespace
}  // namespace kq7::protocol
