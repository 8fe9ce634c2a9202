#pragma once
// The MIDI messages the transport itself knows: the patch-change command's two channel
// messages, the check that a message is complete before it is handed to a port, and the
// cutting of received system-exclusive data into delivery blocks.

#include <array>
#include <cstddef>
#include <cstdint>
#include <span>
#include <vector>

namespace kq7::midi {

using Bytes = std::vector<std::uint8_t>;

inline constexpr std::uint8_t kSysExStart = 0xF0;
inline constexpr std::uint8_t kSysExEnd = 0xF7;
// Received system-exclusive data reaches the program in blocks of at most this many bytes.
inline constexpr std::size_t kInputBlockBytes = 102400;

// Bank select on channel 1: control change 0 with the bank's value (B0 00 bank).
std::array<std::uint8_t, 3> bankSelect(std::uint8_t bank);
// Program change on channel 1 (C0 program); program is the data byte, patch number - 1.
std::array<std::uint8_t, 2> programChange(std::uint8_t program);

bool isSysEx(std::span<const std::uint8_t> bytes);

// True for exactly one complete message: F0, data bytes, F7; or one channel or system
// message with its data bytes. Anything else would leave a port mid-message.
bool isCompleteMessage(std::span<const std::uint8_t> bytes);

// A received system-exclusive message in delivery order: full blocks of kInputBlockBytes,
// then the rest. An empty message gives no block.
std::vector<Bytes> inputBlocks(std::span<const std::uint8_t> message);

}  // namespace kq7::midi
