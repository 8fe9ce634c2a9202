#pragma once
// A stream of system-exclusive messages as it is kept in a .syx file (raw bytes back to
// back) or as hexadecimal text: splitting it into single messages.

#include <cstdint>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace kq7::protocol {

struct SysexSplit {
    std::vector<std::vector<std::uint8_t>> messages;  // each F0 ... F7
    std::string error;                                // empty when the whole stream was good
    bool ok() const { return error.empty(); }
};

// Splits raw bytes into F0..F7 messages. Bytes outside a message, a status byte inside
// one, or a message without its F7 make the stream bad (the error names the offset).
SysexSplit splitSysex(std::span<const std::uint8_t> bytes);

// As splitSysex for the bytes of a .syx file: blanks and line ends before, between and
// after the messages (a file edited by hand, or ended by a line break) are skipped.
SysexSplit splitSysexFile(std::span<const std::uint8_t> bytes);

// Reads hexadecimal text (two digits a byte; blanks and line ends anywhere are ignored,
// as in the message window) and splits it like splitSysex.
SysexSplit splitSysexText(std::string_view text);

}  // namespace kq7::protocol
