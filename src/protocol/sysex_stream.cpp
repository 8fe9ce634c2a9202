#include "protocol/sysex_stream.h"

namespace kq7::protocol {

namespace {

int hexDigit(char c) {
    if (c >= '0' && c <= '9') return c - '0';
    if (c >= 'A' && c <= 'F') return c - 'A' + 10;
    if (c >= 'a' && c <= 'f') return c - 'a' + 10;
    return -1;
}

}  // namespace

SysexSplit splitSysex(std::span<const std::uint8_t> bytes) {
    SysexSplit result;
    std::vector<std::uint8_t> current;
    bool inside = false;
    for (std::size_t i = 0; i < bytes.size(); ++i) {
        const std::uint8_t b = bytes[i];
        if (!inside) {
            if (b != 0xF0) {
                result.error = "byte " + std::to_string(i) + " is not the start of a system-exclusive message (F0)";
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
            result.error = "byte " + std::to_string(i) + " is a status byte inside a system-exclusive message";
            return result;
        } else {
            current.push_back(b);
        }
    }
    if (inside) result.error = "the last message has no end (F7)";
    return result;
}

SysexSplit splitSysexText(std::string_view text) {
    std::vector<std::uint8_t> bytes;
    int high = -1;
    std::size_t digits = 0;
    for (char c : text) {
        if (static_cast<unsigned char>(c) <= 0x20) continue;
        const int d = hexDigit(c);
        if (d < 0) {
            SysexSplit bad;
            bad.error = "'" + std::string(1, c) + "' in byte " + std::to_string(digits / 2 + 1) +
                        " is not a hexadecimal digit";
            return bad;
        }
        ++digits;
        if (high < 0) {
            high = d;
        } else {
            bytes.push_back(static_cast<std::uint8_t>(high * 16 + d));
            high = -1;
        }
    }
    if (high >= 0) {
        SysexSplit bad;
        bad.error = "odd number of hexadecimal digits; two digits make one byte";
        return bad;
    }
    return splitSysex(bytes);
}

}  // namespace kq7::protocol
