#pragma once
// Whether one system-exclusive message is a well-formed parameter-set message of the unit,
// and if not, why; and "Fix checksums", which rewrites the checksum of every message in a
// hexadecimal text that is well formed but for it.

#include <cstddef>
#include <cstdint>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "protocol/message.h"

namespace kq7::protocol {

enum class Verdict : std::uint8_t {
    Ok,            // a well-formed parameter-set message of this unit
    BadChecksum,   // well formed but for its checksum
    OtherMessage,  // a system-exclusive message with another header (maker, device, model, command)
    BadLength,     // this unit's header, but not 13 or 15 bytes
    BadData,       // this unit's header and length, but an address byte or a data nibble out of range
    StatusInside,  // a status byte before the F7 (only in a message handed over whole)
    NoEnd,         // a system-exclusive message without F7
    TooLong,       // a system-exclusive message longer than the bound
    NotSysex,      // a channel message, or bytes outside any message
    BadText,       // characters that do not read as hexadecimal bytes
};

struct MessageCheck {
    Verdict verdict = Verdict::Ok;
    std::string problem = {};  // what is wrong, for every verdict but Ok ("checksum 1A, should be 5B")
    bool hasAddress = false;   // this unit's header, length and data: address and value hold
    Address address = {};
    std::int32_t value = 0;
    int nibbles = 0;
};

// The check of one system-exclusive message, F0 first.
MessageCheck checkSysexMessage(std::span<const std::uint8_t> message);

// What "Fix checksums" did to one message.
struct ChecksumFix {
    std::size_t first = 0;   // position of the message's first byte, from 0
    std::size_t length = 0;  // bytes it spans
    std::uint8_t was = 0;
    std::uint8_t now = 0;
};

struct ChecksumFixes {
    std::string text;  // the text with the two digits of each wrong checksum rewritten
    std::vector<ChecksumFix> fixes;
};

// Rewrites the checksum of every parameter-set message of this unit in hexadecimal text
// that is well formed but for its checksum, keeping every other character (and the case
// of the digits) as it stands. The text is read as readMidiText reads it.
ChecksumFixes fixChecksums(std::string_view text);

}  // namespace kq7::protocol
