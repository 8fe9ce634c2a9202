/*
 * Splits back-to-back system-exclusive messages strictly: the first byte out of place ends the
 * split with an error, and split keeps the messages found before it. splitSysex and splitSysexFile
 * differ only in skipping blanks between messages; splitSysexText turns hexadecimal text into
 * bytes and hands them to splitSysex.
 */
#include "protocol/sysex_stream.h"

#include "protocol/utf8.h"

namespace kq7::protocol {

namespace {

int hexDigit(char c) {
    if (c >= '0' && c <= '9') return c - '0';
    if (c >= 'A' && c <= 'F') return c - 'A' + 10;
    if (c >= 'a' && c <= 'f') return c - 'a' + 10;
    return -1;
}

std::string hexByte(std::uint8_t b) {
    static constexpr char kDigits[] = "0123456789ABCDEF";
    return {kDigits[b >> 4], kDigits[b & 0xF]};
}

bool isBlank(std::uint8_t b) { return b == ' ' || b == '\t' || b == '\r' || b == '\n'; }

SysexSplit split(std::span<const std::uint8_t> bytes, bool blanksBetween) {
    SysexSplit result;
    std::vector<std::uint8_t> current;
    bool inside = false;
    for (std::size_t i = 0; i < bytes.size(); ++i) {
        const std::uint8_t b = bytes[i];
        if (!inside) {
            // Blanks are skipped only between messages; inside one, a space (20) is a data byte.
            if (blanksBetween && isBlank(b)) continue;
            if (b != 0xF0) {
                result.error = "byte " + std::to_string(i) + " is " + hexByte(b) +
                               ", not F0, the start of a system-exclusive message";
                return result;
            }
            inside = true;
            current.assign(1, b);
        } else if (b == 0xF7) {
            current.push_back(b);
            result.messages.push_back(std::move(current));
            current.clear();
            inside = false;
        } else if (b >= 0x80) {
            result.error = "byte " + std::to_string(i) + " is the status byte " + hexByte(b) +
                           " inside a system-exclusive message";
            return result;
        } else {
            current.push_back(b);
        }
    }
    // The bytes ran out inside a message; the completed messages stay in the result.
    if (inside) result.error = "the last message has no end (F7)";
    return result;
}

}  // namespace

SysexSplit splitSysex(std::span<const std::uint8_t> bytes) { return split(bytes, false); }

SysexSplit splitSysexFile(std::span<const std::uint8_t> bytes) { return split(bytes, true); }

SysexSplit splitSysexText(std::string_view text) {
    std::vector<std::uint8_t> bytes;
    int high = -1;
    std::size_t digits = 0;
    for (std::size_t i = 0; i < text.size();) {
        const char c = text[i];
        // Every character up to 20, control characters and space alike, is a separator.
        if (static_cast<unsigned char>(c) <= 0x20) {
            ++i;
            continue;
        }
        const int d = hexDigit(c);
        if (d < 0) {
            // The whole character, not the first byte of its UTF-8 form.
            const Utf8Char ch = decodeUtf8At(text, i);
            SysexSplit bad;
            bad.error.assign(1, '\'').append(text.substr(i, ch.length));
            // digits counts only the digits read, so after four digits (two bytes) a bad character
            // is reported in byte 3.
            bad.error += "' in byte " + std::to_string(digits / 2 + 1) + " is not a hexadecimal digit";
            return bad;
        }
        ++i;
        ++digits;
        if (high < 0) {
            high = d;
        } else {
            bytes.push_back(static_cast<std::uint8_t>(high * 16 + d));
            high = -1;
        }
    }
    // A lone digit at the end, as in F0 7, is rejected rather than padded.
    if (high >= 0) {
        SysexSplit bad;
        bad.error = "odd number of hexadecimal digits; two digits make one byte";
        return bad;
    }
    // Separators never reach these bytes, so the strict split applies.
    return splitSysex(bytes);
}

}  // namespace kq7::protocol
