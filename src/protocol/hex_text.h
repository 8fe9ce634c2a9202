#pragma once
// Hexadecimal text as the message window, .KQS files and the tool read it: characters at
// or below U+0020 (blanks, tabs, line ends, other control codes) are separators that may
// stand anywhere, even between the two digits of a byte; every other character is one
// digit position, two positions a byte. A character that is no hexadecimal digit spoils
// the byte it stands in and is reported with its line and column.

#include <array>
#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace kq7::protocol {

// A byte as two upper-case hexadecimal digits: "0E".
std::string hex2(unsigned byte);

// Where something stands in a text.
struct TextPlace {
    std::size_t offset = 0;  // byte of the text, from 0
    std::size_t line = 1;    // from 1
    std::size_t column = 1;  // characters from the start of the line, from 1
    std::string describe() const;  // "line 2, column 5"
    friend bool operator==(const TextPlace&, const TextPlace&) = default;
};

// A character that is no separator.
struct HexChar {
    TextPlace place;
    std::size_t length = 1;  // bytes of its UTF-8 form (1 for a byte that starts no valid form)
    int digit = -1;          // 0..15, or -1 for a character that is no hexadecimal digit
};

// Two digit positions.
struct HexByte {
    std::array<HexChar, 2> digits;
    bool good() const { return digits[0].digit >= 0 && digits[1].digit >= 0; }
    std::uint8_t value() const { return static_cast<std::uint8_t>(digits[0].digit << 4 | digits[1].digit); }
};

class HexTextReader {
public:
    explicit HexTextReader(std::string_view text) : text_(text) {}

    // Reads the next character that is no separator into `c`; false at the end of the text.
    bool nextChar(HexChar& c) {
        while (at_ < text_.size()) {
            const auto b = static_cast<unsigned char>(text_[at_]);
            if (b >= 0x80) {
                c = wideChar();
                return true;
            }
            ++at_;
            ++column_;
            if (b <= 0x20) {
                if (b == '\n') {
                    ++line_;
                    column_ = 0;
                }
                continue;
            }
            c.place = {at_ - 1, line_, column_};
            c.length = 1;
            c.digit = kDigitOf[b];
            return true;
        }
        return false;
    }
    // Reads the next two characters into `b`; false at the end of the text. A lone last
    // character is kept for leftOver().
    bool nextByte(HexByte& b) {
        if (!nextChar(b.digits[0])) return false;
        if (nextChar(b.digits[1])) return true;
        leftOver_ = b.digits[0];
        return false;
    }
    // The single character left when the text ends after an odd number of positions.
    const std::optional<HexChar>& leftOver() const { return leftOver_; }

    std::size_t offset() const { return at_; }  // bytes of the text read so far
    std::string_view text() const { return text_; }
    std::string_view characterOf(const HexChar& c) const { return text_.substr(c.place.offset, c.length); }

    // "'G' at line 1, column 5 is not a hexadecimal digit" for the first bad digit of `b`.
    std::string describeBadByte(const HexByte& b) const;
    // "one hexadecimal digit left over at line 3, column 2; two digits make one byte"
    static std::string describeLeftOver(const HexChar& c);

private:
    // The value of each ASCII character as a hexadecimal digit, -1 for the others.
    static constexpr auto kDigitOf = [] {
        std::array<signed char, 128> t{};
        for (int c = 0; c < 128; ++c)
            t[static_cast<std::size_t>(c)] = static_cast<signed char>(
                c >= '0' && c <= '9' ? c - '0' : c >= 'A' && c <= 'F' ? c - 'A' + 10 : c >= 'a' && c <= 'f' ? c - 'a' + 10 : -1);
        return t;
    }();

    HexChar wideChar();  // a character beyond ASCII (or a byte of no valid UTF-8 form) at at_

    std::string_view text_;
    std::size_t at_ = 0;
    std::size_t line_ = 1;
    std::size_t column_ = 0;  // of the character read last
    std::optional<HexChar> leftOver_;
};

}  // namespace kq7::protocol
