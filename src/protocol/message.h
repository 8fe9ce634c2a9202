#pragma once
// The parameter-set message: F0 41 00 00 23 12, three address bytes, 2 or 4 data
// nibbles, checksum, F7. Every message is built in one MessageBuffer; what leaves
// the program is message(form), exactly 13 or 15 bytes, never the buffer's tail.

#include <array>
#include <cstddef>
#include <cstdint>
#include <span>
#include <vector>

namespace kq7::protocol {

inline constexpr int kForm2 = 2;  // two data nibbles, 13-byte message
inline constexpr int kForm4 = 4;  // four data nibbles, 15-byte message
inline constexpr std::size_t kBufferSize = 256;
inline constexpr std::array<std::uint8_t, 6> kHeader{0xF0, 0x41, 0x00, 0x00, 0x23, 0x12};
inline constexpr std::uint8_t kPatchArea = 0x20;    // first address byte of patch parameters
inline constexpr std::uint8_t kUtilityArea = 0x08;  // first address byte of system settings

// Messages (or their keys) in order, byte by byte, for the keys of ordered maps. The standard
// order of byte vectors compiles to a memcmp that GCC 12 at -O3 misreads as reading past the
// end (-Wstringop-overread).
struct BytesLess {
    bool operator()(std::span<const std::uint8_t> a, std::span<const std::uint8_t> b) const {
        for (std::size_t i = 0; i < a.size() && i < b.size(); ++i)
            if (a[i] != b[i]) return a[i] < b[i];
        return a.size() < b.size();
    }
};

// Length in bytes of a finished message of the given form, 0 for any other form.
constexpr std::size_t messageLength(int form) {
    return form == kForm4 ? 15 : form == kForm2 ? 13 : 0;
}

struct Address {
    std::uint8_t a1 = 0, a2 = 0, a3 = 0;
    friend bool operator==(const Address&, const Address&) = default;
};

class MessageBuffer {
public:
    MessageBuffer();  // zero-filled, header in bytes 0..5

    void setAddress(Address a);
    void setAddressByte(int index, std::uint8_t value);  // index 0..2 -> bytes 6..8

    // F7 at byte 14 (form 4) or 12 (form 2).
    void setEndByte(int form);
    // Form 4: bits 12-15, 8-11, 4-7, 0-3 into bytes 9..12; form 2: bits 4-7, 0-3 into
    // bytes 9..10. Higher bits are dropped. A negative value is packed as its two's
    // complement low bits (-1 gives 0F 0F 0F 0F); no sender of the program produces one.
    void packNibbles(std::int32_t value, int form);
    // (128 - sum of bytes 6..12 (form 4) or 6..10 (form 2) mod 128) mod 128 at byte 13 / 11.
    void setChecksum(int form);

    // The finished message of the given form, F0 to F7; empty for any other form.
    std::span<const std::uint8_t> message(int form) const;
    const std::array<std::uint8_t, kBufferSize>& bytes() const { return buf_; }

private:
    std::array<std::uint8_t, kBufferSize> buf_{};
};

// The checksum of the address and data bytes (bytes 6 up to the checksum):
// (128 - sum mod 128) mod 128.
std::uint8_t checksumOf(std::span<const std::uint8_t> addressAndData);

// Builds one complete message (address, end byte, nibbles, checksum) in a buffer.
void buildMessage(MessageBuffer& buf, Address addr, std::int32_t value, int form);

// Convenience: the exact bytes of one parameter-set message.
std::vector<std::uint8_t> parameterMessage(Address addr, std::int32_t value, int form);

// True when the bytes are one well-formed parameter-set message (header, length,
// 7-bit address and nibble data, checksum, F7).
bool isValidParameterMessage(std::span<const std::uint8_t> bytes);

}  // namespace kq7::protocol
