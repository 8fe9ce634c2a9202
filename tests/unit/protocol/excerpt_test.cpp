#include "protocol/excerpt.h"

#include <gtest/gtest.h>

#include <string>

namespace kq7::protocol {
namespace {

TEST(Excerpt, QuotesShortAndEscapesWhatATerminalWouldActOn) {
    struct Case {
        const char* what;
        std::string text;
        std::string quoted;
    };
    const Case cases[] = {
        {"plain", "Hold ON", "'Hold ON'"},
        {"exactly 80 characters", std::string(80, 'a'), "'" + std::string(80, 'a') + "'"},
        {"81 characters are cut", std::string(81, 'a'), "'" + std::string(80, 'a') + "…'"},
        {"characters are counted, not bytes", std::string(40, 'a') + "とても長い名前" + std::string(60, 'b'),
         "'" + std::string(40, 'a') + "とても長い名前" + std::string(33, 'b') + "…'"},
        {"escape sequence", "\x1b[2Jx\x07", "'\\x1b[2Jx\\x07'"},
        {"line ends and tabs", "a\r\n\tb", "'a\\r\\n\\tb'"},
        {"DEL and a C1 control", "a\x7f" "b\xc2\x9b" "c", "'a\\x7fb\\u009bc'"},
        {"line separator", "a\xe2\x80\xa8" "b", "'a\\u2028b'"},
        {"a byte that is not UTF-8", "a\xff" "b", "'a\\xffb'"},
        {"a UTF-8 sequence cut by the limit is never split", std::string(79, 'a') + "ü" + "z",
         "'" + std::string(79, 'a') + "ü…'"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        EXPECT_EQ(quotedExcerpt(c.text), c.quoted);
    }
}

}  // namespace
}  // namespace kq7::protocol
