/*
 * Assembles and checks parameter-set messages in a fixed buffer. buildMessage writes the address,
 * the end byte and the nibbles, then the checksum over the address and data. message(form) then
 * cuts the finished 13 or 15 bytes from the front. isValidParameterMessage checks received bytes
 * against the same layout.
 */
#include "protocol/message.h"

#include <algorithm>

namespace kq7::protocol {

namespace {
constexpr std::array<std::uint8_t, 16> kNibbleTable{0x0, 0x1, 0x2, 0x3, 0x4, 0x5, 0x6, 0x7,
                                                    0x8, 0x9, 0xA, 0xB, 0xC, 0xD, 0xE, 0xF};
constexpr std::size_t kAddressStart = 6;
constexpr std::size_t kDataStart = 9;

bool validForm(int form) { return form == kForm2 || form == kForm4; }
// The checksum follows the data: byte 11 for form 2 and byte 13 for form 4, with F7 one byte after
// it.
std::size_t checksumIndex(int form) { return kDataStart + static_cast<std::size_t>(form); }
}  // namespace

MessageBuffer::MessageBuffer() { std::copy(kHeader.begin(), kHeader.end(), buf_.begin()); }

void MessageBuffer::setAddress(Address a) {
    buf_[kAddressStart] = a.a1;
    buf_[kAddressStart + 1] = a.a2;
    buf_[kAddressStart + 2] = a.a3;
}

void MessageBuffer::setAddressByte(int index, std::uint8_t value) {
    if (index >= 0 && index < 3) buf_[kAddressStart + static_cast<std::size_t>(index)] = value;
}

void MessageBuffer::setEndByte(int form) {
    // Any form other than 2 or 4 leaves the buffer untouched, here and in packNibbles and
    // setChecksum.
    if (!validForm(form)) return;
    buf_[checksumIndex(form) + 1] = 0xF7;
}

void MessageBuffer::packNibbles(std::int32_t value, int form) {
    if (!validForm(form)) return;
    const auto bits = static_cast<std::uint32_t>(value);
    for (int i = 0; i < form; ++i) {
        // Nibbles go most significant first: form 4 with 300 (0x12C) writes 00 01 02 0C.
        const int shift = 4 * (form - 1 - i);
        buf_[kDataStart + static_cast<std::size_t>(i)] = kNibbleTable[(bits >> shift) & 0xF];
    }
}

void MessageBuffer::setChecksum(int form) {
    if (!validForm(form)) return;
    buf_[checksumIndex(form)] =
        checksumOf(std::span(buf_).subspan(kAddressStart, checksumIndex(form) - kAddressStart));
}

std::uint8_t checksumOf(std::span<const std::uint8_t> addressAndData) {
    unsigned sum = 0;
    for (const std::uint8_t b : addressAndData) sum += b;
    // The outer % 128 turns a sum that is already a multiple of 128 into 0 rather than 128.
    // Example: 20 00 04 with 00 00 00 0D sums to 49, giving 79 (4F).
    return static_cast<std::uint8_t>((128 - sum % 128) % 128);
}

std::span<const std::uint8_t> MessageBuffer::message(int form) const {
    return {buf_.data(), messageLength(form)};
}

void buildMessage(MessageBuffer& buf, Address addr, std::int32_t value, int form) {
    buf.setAddress(addr);
    buf.setEndByte(form);
    buf.packNibbles(value, form);
    // The checksum goes last because it sums the address and data bytes written before it.
    buf.setChecksum(form);
}

std::vector<std::uint8_t> parameterMessage(Address addr, std::int32_t value, int form) {
    MessageBuffer buf;
    buildMessage(buf, addr, value, form);
    auto m = buf.message(form);
    return {m.begin(), m.end()};
}

bool isValidParameterMessage(std::span<const std::uint8_t> bytes) {
    // The form follows from the length alone; any length other than 13 or 15 is rejected before a
    // byte is read.
    const int form = bytes.size() == 15 ? kForm4 : bytes.size() == 13 ? kForm2 : 0;
    if (form == 0) return false;
    if (!std::equal(kHeader.begin(), kHeader.end(), bytes.begin())) return false;
    for (std::size_t i = kAddressStart; i < kDataStart; ++i)
        if (bytes[i] > 0x7F) return false;
    for (std::size_t i = kDataStart; i < checksumIndex(form); ++i)
        if (bytes[i] > 0x0F) return false;
    unsigned sum = 0;
    // Adding the checksum to the address and data brings a correct message's total to a multiple
    // of 128, so the checksum need not be computed again.
    for (std::size_t i = kAddressStart; i <= checksumIndex(form); ++i) sum += bytes[i];
    return sum % 128 == 0 && bytes[checksumIndex(form)] < 0x80 && bytes.back() == 0xF7;
}

}  // namespace kq7::protocol
