#include "protocol/hex_text.h"

#include "protocol/utf8.h"

namespace kq7::protocol {

namespace {

int hexDigit(unsigned char c) {
    if (c >= '0' && c <= '9') return c - '0';
    if (c >= 'A' && c <= 'F') return c - 'A' + 10;
    if (c >= 'a' && c <= 'f') return c - 'a' + 10;
    return -1;
}

}  // namespace

std::string TextPlace::describe() const {
    return "line " + std::to_string(line) + ", column " + std::to_string(column);
}

std::optional<HexChar> HexTextReader::nextChar() {
    while (at_ < text_.size()) {
        const auto c = static_cast<unsigned char>(text_[at_]);
        HexChar found{.place = {at_, line_, ++column_}};
        if (c < 0x80) {
            ++at_;
            if (c == '\n') {
                ++line_;
                column_ = 0;
            }
            if (c <= 0x20) continue;
            found.digit = hexDigit(c);
            return found;
        }
        const Utf8Char u = decodeUtf8At(text_, at_);
        at_ += u.length;
        found.length = u.length;
        return found;  // no separator: every character above U+0020, and a byte of no valid form
    }
    return std::nullopt;
}

std::optional<HexByte> HexTextReader::nextByte() {
    const std::optional<HexChar> high = nextChar();
    if (!high) return std::nullopt;
    const std::optional<HexChar> low = nextChar();
    if (!low) {
        leftOver_ = high;
        return std::nullopt;
    }
    return HexByte{{*high, *low}};
}

std::string HexTextReader::describeBadByte(const HexByte& b) const {
    const HexChar& bad = b.digits[0].digit < 0 ? b.digits[0] : b.digits[1];
    return "'" + std::string(characterOf(bad)) + "' at " + bad.place.describe() + " is not a hexadecimal digit";
}

std::string HexTextReader::describeLeftOver(const HexChar& c) {
    return "one hexadecimal digit left over at " + c.place.describe() + "; two digits make one byte";
}

}  // namespace kq7::protocol
