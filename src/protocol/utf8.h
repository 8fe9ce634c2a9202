#pragma once
// Strict UTF-8 decoding shared by the text checks: a sequence is valid only in its
// shortest form, outside the surrogates and at most U+10FFFF.

#include <cstddef>
#include <string>
#include <string_view>

namespace kq7::protocol {

struct Utf8Char {
    char32_t code = 0;       // the character, or U+FFFD when the sequence is invalid
    std::size_t length = 1;  // bytes taken: the whole sequence, or 1 when invalid
    bool valid = false;
};

// The character that starts at byte `at` of `s` (at < s.size()).
Utf8Char decodeUtf8At(std::string_view s, std::size_t at);

bool isValidUtf8(std::string_view s);

// The character as UTF-8 bytes; nothing for a code point that UTF-8 cannot carry.
std::string encodeUtf8(char32_t code);

}  // namespace kq7::protocol
