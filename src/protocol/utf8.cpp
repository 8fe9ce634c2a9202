/*
 * Decodes and encodes UTF-8 one character at a time. decodeUtf8At reads the sequence at a byte
 * offset and refuses overlong forms, surrogates, values above U+10FFFF, stray continuation bytes
 * and cut-off tails, each as a one-byte U+FFFD. isValidUtf8 walks a whole string with it, and
 * encodeUtf8 goes the other way, returning an empty string for a code point it refuses.
 */
#include "protocol/utf8.h"

namespace kq7::protocol {

Utf8Char decodeUtf8At(std::string_view s, std::size_t at) {
    const auto b = static_cast<unsigned char>(s[at]);
    if (b < 0x80) return {b, 1, true};
    std::size_t extra = 0;
    char32_t code = 0;
    char32_t minimum = 0;
    if ((b & 0xE0) == 0xC0) {
        extra = 1, code = b & 0x1F, minimum = 0x80;
    } else if ((b & 0xF0) == 0xE0) {
        extra = 2, code = b & 0x0F, minimum = 0x800;
    } else if ((b & 0xF8) == 0xF0) {
        extra = 3, code = b & 0x07, minimum = 0x10000;
    } else {
        return {U'\uFFFD', 1, false};
    }
    // At least `extra` bytes must follow the lead byte. For example, E3 two bytes before the end
    // gives size − at = 2, which is not above 2, so the sequence counts as cut off.
    if (s.size() - at <= extra) return {U'\uFFFD', 1, false};
    for (std::size_t k = 1; k <= extra; ++k) {
        const auto c = static_cast<unsigned char>(s[at + k]);
        if ((c & 0xC0) != 0x80) return {U'\uFFFD', 1, false};
        code = (code << 6) | (c & 0x3F);
    }
    // The minimum catches overlong forms: C0 80 decodes to 0, below 0x80, and is refused. F4 90 80
    // 80 gives 0x110000, above the limit.
    if (code < minimum || code > 0x10FFFF || (code >= 0xD800 && code <= 0xDFFF)) return {U'\uFFFD', 1, false};
    return {code, extra + 1, true};
}

bool isValidUtf8(std::string_view s) {
    for (std::size_t i = 0; i < s.size();) {
        const Utf8Char c = decodeUtf8At(s, i);
        if (!c.valid) return false;
        // i moves on only past valid characters, so the one-byte length of an invalid result is
        // never used here.
        i += c.length;
    }
    return true;
}

std::string encodeUtf8(char32_t code) {
    std::string out;
    if (code > 0x10FFFF || (code >= 0xD800 && code <= 0xDFFF)) return out;
    if (code < 0x80) {
        out.push_back(static_cast<char>(code));
    } else if (code < 0x800) {
        out.push_back(static_cast<char>(0xC0 | (code >> 6)));
        out.push_back(static_cast<char>(0x80 | (code & 0x3F)));
    } else if (code < 0x10000) {
        out.push_back(static_cast<char>(0xE0 | (code >> 12)));
        out.push_back(static_cast<char>(0x80 | ((code >> 6) & 0x3F)));
        out.push_back(static_cast<char>(0x80 | (code & 0x3F)));
    } else {
        // Four bytes cover U+10000..U+10FFFF. code >> 18 is at most 4 there, so the lead byte
        // stays within F0..F4.
        out.push_back(static_cast<char>(0xF0 | (code >> 18)));
        out.push_back(static_cast<char>(0x80 | ((code >> 12) & 0x3F)));
        out.push_back(static_cast<char>(0x80 | ((code >> 6) & 0x3F)));
        out.push_back(static_cast<char>(0x80 | (code & 0x3F)));
    }
    return out;
}

}  // namespace kq7::protocol
