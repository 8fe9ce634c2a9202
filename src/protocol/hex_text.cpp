/*
 * Builds the texts that the hex reader reports: a byte as two digits, a place as line and column,
 * and the sentences for a bad digit and a left-over digit. It also holds the reader's step over a
 * character beyond ASCII.
 */
#include "protocol/hex_text.h"

#include <cstdio>

#include "protocol/utf8.h"

namespace kq7::protocol {

std::string hex2(unsigned byte) {
    char text[4];
    std::snprintf(text, sizeof text, "%02X", byte & 0xFFu);
    return text;
}

std::string TextPlace::describe() const {
    return "line " + std::to_string(line) + ", column " + std::to_string(column);
}

HexChar HexTextReader::wideChar() {
    const Utf8Char u = decodeUtf8At(text_, at_);
    // The column counts characters, not bytes, so a multi-byte character advances it once. digit
    // stays -1 because no character beyond ASCII is a hexadecimal digit.
    const HexChar found{.place = {at_, line_, ++column_}, .length = u.length, .digit = -1};
    at_ += u.length;
    return found;
}

std::string HexTextReader::describeBadByte(const HexByte& b) const {
    // The first digit is reported when it is bad; otherwise the second is.
    const HexChar& bad = b.digits[0].digit < 0 ? b.digits[0] : b.digits[1];
    // Appends: GCC 12 takes a chain of + on strings for overlapping copies (-Wrestrict).
    std::string text(1, '\'');
    text.append(characterOf(bad)).append("' at ").append(bad.place.describe()).append(" is not a hexadecimal digit");
    return text;
}

std::string HexTextReader::describeLeftOver(const HexChar& c) {
    return "one hexadecimal digit left over at " + c.place.describe() + "; two digits make one byte";
}

}  // namespace kq7::protocol
