/*
 * Makes a bounded, printable copy of outside text. excerpt decodes the text one UTF-8 character at
 * a time and copies printable characters unchanged. It writes escapes for control characters and
 * for bytes that start no valid character, and quotedExcerpt wraps the result in single quotes.
 */
#include "protocol/excerpt.h"

#include <cstdio>

#include "protocol/utf8.h"

namespace kq7::protocol {

namespace {

std::string escaped(unsigned char byte) {
    switch (byte) {
        case '\n': return "\\n";
        case '\r': return "\\r";
        case '\t': return "\\t";
        default: {
            // Five bytes hold "\x", two hex digits and the terminator.
            char text[5];
            std::snprintf(text, sizeof text, "\\x%02x", byte);
            return text;
        }
    }
}

// C0 and C1 controls, DEL, and the line and paragraph separators.
bool isControl(char32_t c) {
    return c < 0x20 || (c >= 0x7F && c < 0xA0) || c == 0x2028 || c == 0x2029;
}

}  // namespace

std::string excerpt(std::string_view text, std::size_t maxChars) {
    std::string out;
    std::size_t chars = 0;
    for (std::size_t at = 0; at < text.size();) {
        // The ellipsis is added only when text remains after maxChars characters, so text of
        // exactly maxChars characters gets none; maxChars 0 on non-empty text gives "…" alone.
        if (chars == maxChars) {
            out += "…";
            break;
        }
        const Utf8Char c = decodeUtf8At(text, at);
        if (!c.valid) {
            out += escaped(static_cast<unsigned char>(text[at]));
        } else if (isControl(c.code)) {
            if (c.code < 0x80) {
                out += escaped(static_cast<unsigned char>(c.code));
            } else {
                char code[12];
                std::snprintf(code, sizeof code, "\\u%04x", static_cast<unsigned>(c.code));
                out += code;
            }
        } else {
            out.append(text.substr(at, c.length));
        }
        at += c.length;
        // An escape counts as one character, however many bytes it writes.
        ++chars;
    }
    return out;
}

std::string quotedExcerpt(std::string_view text, std::size_t maxChars) {
    std::string quoted(1, '\'');
    quoted.append(excerpt(text, maxChars)).push_back('\'');
    return quoted;
}

}  // namespace kq7::protocol
