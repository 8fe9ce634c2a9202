/*
 * Encodes the two channel messages of a patch change and checks that a byte sequence is exactly
 * one complete MIDI message. It also cuts a received system-exclusive message into blocks of at
 * most kInputBlockBytes.
 */
#include "midi/midi_message.h"

#include <algorithm>

namespace kq7::midi {

std::array<std::uint8_t, 3> bankSelect(std::uint8_t bank) { return {0xB0, 0x00, bank}; }

std::array<std::uint8_t, 2> programChange(std::uint8_t program) { return {0xC0, program}; }

bool isSysEx(std::span<const std::uint8_t> bytes) {
    return !bytes.empty() && bytes.front() == kSysExStart;
}

namespace {

// Data bytes that follow a status byte of a channel or system common message.
int dataBytesAfter(std::uint8_t status) {
    // The upper nibble picks the channel message kind. C0 (program change) and D0 (channel
    // pressure) take one data byte, and the other channel kinds take two. F0 to FF are decided by
    // the whole status byte.
    switch (status & 0xF0) {
    case 0xC0:
    case 0xD0:
        return 1;
    case 0xF0:
        switch (status) {
        case 0xF1:
        case 0xF3:
            return 1;
        case 0xF2:
            return 2;
        default:
            return 0;  // tune request and real-time messages
        }
    default:
        return 2;
    }
}

bool isData(std::uint8_t b) { return b < 0x80; }

}  // namespace

bool isCompleteMessage(std::span<const std::uint8_t> bytes) {
    // A data byte or a lone F7 cannot start a message. For example, C0 05 passes with its one data
    // byte, while B0 00 with no value byte fails the size check below.
    if (bytes.empty() || isData(bytes.front()) || bytes.front() == kSysExEnd) return false;
    if (bytes.front() == kSysExStart)
        return bytes.size() >= 2 && bytes.back() == kSysExEnd &&
               std::all_of(bytes.begin() + 1, bytes.end() - 1, isData);
    if (bytes.size() != static_cast<std::size_t>(1 + dataBytesAfter(bytes.front()))) return false;
    return std::all_of(bytes.begin() + 1, bytes.end(), isData);
}

std::vector<Bytes> inputBlocks(std::span<const std::uint8_t> message) {
    std::vector<Bytes> blocks;
    // For example, a 250000-byte message gives blocks of 102400, 102400 and 45200 bytes.
    for (std::size_t at = 0; at < message.size(); at += kInputBlockBytes) {
        const std::size_t n = std::min(kInputBlockBytes, message.size() - at);
        blocks.emplace_back(message.begin() + static_cast<std::ptrdiff_t>(at),
                            message.begin() + static_cast<std::ptrdiff_t>(at + n));
    }
    return blocks;
}

}  // namespace kq7::midi
