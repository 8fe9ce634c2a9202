/*
 * Judges system-exclusive messages and repairs checksums in hex text. checkSysexMessage stops at
 * the first fault, in this order: the end, stray status bytes, the header, the length, the data
 * nibbles, then the checksum. It reports that fault as a verdict with a sentence. fixChecksums
 * reads text through MidiTextReader and records where each byte's two digits stand. For each
 * message that fails only on its checksum, it rewrites those two digits in place and keeps the
 * letter case.
 */
#include "protocol/message_check.h"

#include <algorithm>
#include <cctype>

#include "protocol/hex_text.h"
#include "protocol/midi_stream.h"

namespace kq7::protocol {

namespace {

constexpr std::size_t kAddressAt = 6;
constexpr std::size_t kDataAt = 9;

// Why a system-exclusive message is not one of this unit's parameter-set messages.
std::string otherHeader(std::span<const std::uint8_t> m) {
    // Checks run from the general to the particular, so the sentence names the first field that
    // differs. The device ID is looked at only once the manufacturer and model match. F0 F7 alone
    // counts as empty.
    if (m.size() < 3) return "an empty system-exclusive message";
    if (m[1] == 0x7E) return "a universal non-real-time message, not for this unit";
    if (m[1] == 0x7F) return "a universal real-time message, not for this unit";
    if (m[1] != kHeader[1]) return "manufacturer " + hex2(m[1]) + ", not this unit's (41)";
    if (m.size() < kHeader.size() + 1) return "too short for this unit's header F0 41 00 00 23 12";
    if (m[3] != kHeader[3] || m[4] != kHeader[4])
        return "model " + hex2(m[3]) + ' ' + hex2(m[4]) + ", not this unit's (00 23)";
    if (m[2] != kHeader[2]) return "device ID " + hex2(m[2]) + "; the unit listens at 00 (DEVICE ID 1)";
    return "command " + hex2(m[5]) + "; this unit's parameter-set messages carry 12";
}

}  // namespace

MessageCheck checkSysexMessage(std::span<const std::uint8_t> m) {
    MessageCheck d;
    // The search starts after byte 0, and the first byte with the high bit set must be the last
    // one and must be F7. Its position is reported counting from 1: in F0 41 90 F7, the 90 is byte
    // 3.
    const auto status = std::find_if(m.begin() + 1, m.end(), [](std::uint8_t b) { return b >= 0x80; });
    if (status == m.end()) {
        d.verdict = Verdict::NoEnd;
        d.problem = "no F7 at the end";
        return d;
    }
    if (*status != 0xF7 || status + 1 != m.end()) {
        d.verdict = Verdict::StatusInside;
        d.problem = "status byte " + hex2(*status) + " at byte " + std::to_string(status - m.begin() + 1) +
                    " of the message before its F7";
        return d;
    }
    // When the message is shorter than the header or any header byte differs, otherHeader says
    // which field is at fault.
    if (m.size() < kHeader.size() || !std::equal(kHeader.begin(), kHeader.end(), m.begin())) {
        d.verdict = Verdict::OtherMessage;
        d.problem = otherHeader(m);
        return d;
    }
    const std::size_t length4 = messageLength(kForm4);
    const std::size_t length2 = messageLength(kForm2);
    if (m.size() != length4 && m.size() != length2) {
        d.verdict = Verdict::BadLength;
        d.problem = std::to_string(m.size()) + " bytes, " + (m.size() < length2 ? "too short" : "too long") +
                    ": a parameter-set message has 13 or 15";
        return d;
    }
    // Nibbles are gathered most significant first: 00 01 02 0C gives 300.
    d.nibbles = m.size() == length4 ? kForm4 : kForm2;
    const std::size_t checksumAt = kDataAt + static_cast<std::size_t>(d.nibbles);
    for (std::size_t i = kDataAt; i < checksumAt; ++i) {
        if (m[i] > 0x0F) {
            d.verdict = Verdict::BadData;
            d.problem = "data byte " + hex2(m[i]) + " carries more than one nibble (00..0F)";
            return d;
        }
        d.value = d.value << 4 | m[i];
    }
    // The address and value are set before the checksum test, so a BadChecksum result still
    // carries them.
    d.hasAddress = true;
    d.address = {m[kAddressAt], m[kAddressAt + 1], m[kAddressAt + 2]};
    const std::uint8_t expected = checksumOf(m.subspan(kAddressAt, checksumAt - kAddressAt));
    if (m[checksumAt] != expected) {
        d.verdict = Verdict::BadChecksum;
        d.problem = "checksum " + hex2(m[checksumAt]) + ", should be " + hex2(expected);
    }
    return d;
}

ChecksumFixes fixChecksums(std::string_view text) {
    ChecksumFixes result{std::string(text), {}};
    // Where the two digits of the bytes of the unit in progress stand, from byte `digitsFirst`
    // on, and whether each is a real-time byte (not part of the message).
    struct Digits {
        // Text offsets of the byte's high and low digit.
        std::size_t high, low;
        bool realTime;
    };
    std::vector<Digits> digits;
    // Stream index of the byte that digits[0] describes; earlier entries were dropped once their
    // unit was handled.
    std::size_t digitsFirst = 0;
    // Tells whether the character at textAt is a letter and, when it is, sets lower to its case.
    const auto letterCase = [&](std::size_t textAt, bool& lower) {
        const auto c = static_cast<unsigned char>(result.text[textAt]);
        if (std::isalpha(c)) lower = std::islower(c);
        return std::isalpha(c) != 0;
    };
    const auto onUnit = [&](const MidiUnit& unit) {
        // A real-time unit returns before any fix or trimming, so its digits stay in the vector.
        if (unit.kind == UnitKind::RealTime) return;
        if (unit.kind == UnitKind::Sysex && checkSysexMessage(unit.bytes).verdict == Verdict::BadChecksum) {
            // checkSysexMessage has already confirmed the header, a length of 13 or 15 and F7
            // last, so the checksum is the byte just before the end.
            const std::size_t checksumAt = unit.bytes.size() - 2;
            const std::uint8_t now = checksumOf(unit.bytes.subspan(kAddressAt, checksumAt - kAddressAt));
            // The checksum is the last byte before the F7 that is no real-time byte.
            std::size_t at = unit.end - 1 - digitsFirst;
            do --at;
            while (digits[at].realTime);
            const Digits& where = digits[at];
            // New digits in the case of the old ones, or else of the message's other letters.
            bool lower = false;
            // Example: an old checksum "3c" keeps lower case. An old "10" takes the case of the
            // first letter in the message, such as the f in "f0". A message with no letters gets
            // upper case.
            if (!letterCase(where.high, lower) && !letterCase(where.low, lower))
                for (std::size_t i = unit.first - digitsFirst; i < unit.end - digitsFirst; ++i)
                    if (letterCase(digits[i].high, lower) || letterCase(digits[i].low, lower)) break;
            const char* hex = lower ? "0123456789abcdef" : "0123456789ABCDEF";
            result.text[where.high] = hex[now >> 4];
            result.text[where.low] = hex[now & 0xF];
            // Each fix records the message's start and length in the stream, with the old and the
            // new checksum.
            result.fixes.push_back({unit.first, unit.end - unit.first, unit.bytes[checksumAt], now});
        }
        // Drops the digits of every byte up to the unit's end; min keeps the erase inside the
        // vector.
        const std::size_t done = std::min(unit.end - digitsFirst, digits.size());
        if (done == digits.size())
            digits.clear();
        else
            digits.erase(digits.begin(), digits.begin() + static_cast<std::ptrdiff_t>(done));
        digitsFirst += done;
    };
    // A unit with a character that is no digit is BadText, and left as it stands.
    const auto onByte = [&](const HexByte& b, std::size_t) {
        // A byte counts as real-time only when both digits are good and its value is F8 or above.
        digits.push_back({b.digits[0].place.offset, b.digits[1].place.offset, b.good() && b.value() >= 0xF8});
    };
    MidiTextReader reader(text);
    while (reader.step(onUnit, onByte)) {
    }
    return result;
}

}  // namespace kq7::protocol
