/*
 * Checks a message typed as hexadecimal text, holds typed messages for sending, and lays bytes or
 * text out as hexadecimal lines. checkTypedMessage wraps its findings in fixed report lines from
 * typed_text. It returns bytes only for an even number of digits framed by F0 and F7, with no bad
 * character and within kTypedMessageCapacity. TypedMessageBuffer keeps one stored run in a fixed
 * buffer, which messages() cuts at each F7. The line writers end a line by turning the blank after
 * its last byte into a line break.
 */
#include "protocol/typed_message.h"

#include <algorithm>

#include "protocol/hex_text.h"

namespace kq7::protocol {

namespace {

// "F0" or "f0" (and "F7" or "f7"): only F and f read as 15, only 0 and 7 as 0 and 7.
bool isPair(const std::vector<signed char>& digits, std::size_t at, int hi, int lo) {
    return digits[at] == hi && digits[at + 1] == lo;
}

}  // namespace

TypedMessageCheck checkTypedMessage(std::string_view utf8Text) {
    using namespace typed_text;
    TypedMessageCheck result;
    auto& r = result.report;
    r.emplace_back(kExample);
    r.emplace_back(kLimit);
    r.emplace_back(kAnalysing);

    // The digit of every character but the separators, in order (-1: no digit).
    std::vector<signed char> work;
    work.reserve(utf8Text.size());
    HexTextReader reader(utf8Text);
    for (HexChar c; reader.nextChar(c);) work.push_back(static_cast<signed char>(c.digit));

    const bool startsF0 = work.size() >= 2 && isPair(work, 0, 0xF, 0x0);
    const bool endsF7 = work.size() >= 2 && isPair(work, work.size() - 2, 0xF, 0x7);

    bool ok = false;
    if (work.size() % 2 != 0) {
        r.emplace_back(kOddLength);
    } else {
        // Signed, since fewer than two bytes give a negative count; for example, 14 digits make 7
        // bytes and 5 data bytes.
        const long dataBytes = static_cast<long>(work.size() / 2) - 2;
        r.push_back(std::string(kSizePrefix) + std::to_string(dataBytes) + std::string(kSizeSuffix));
        if (!startsF0 || !endsF7) {
            r.emplace_back(kFrame);
        } else {
            ok = true;
            std::size_t bad = 0;
            for (std::size_t p = 1; p <= work.size(); ++p) {
                if (work[p - 1] < 0) {
                    if (++bad <= kMaxBadCharLines)
                        r.push_back(std::to_string((p + 1) / 2) + std::string(kBadCharSuffix));
                    ok = false;
                }
            }
            if (bad > kMaxBadCharLines)
                r.push_back(std::string(kMoreBadPrefix) + std::to_string(bad - kMaxBadCharLines) +
                            std::string(kMoreBadSuffix));
            // Capacity is tested only when nothing else failed.
            if (ok && work.size() / 2 > kTypedMessageCapacity) {
                r.emplace_back(kTooLong);
                ok = false;
            }
        }
    }
    r.emplace_back(kDone);
    if (!ok) {
        r.emplace_back(kFailed);
        return result;
    }
    result.ok = true;
    result.bytes.reserve(work.size() / 2);
    for (std::size_t i = 0; i < work.size(); i += 2)
        result.bytes.push_back(static_cast<std::uint8_t>(work[i] * 16 + work[i + 1]));
    return result;
}

bool TypedMessageBuffer::store(std::span<const std::uint8_t> bytes) {
    // When the input is too long, the stored message and its count stay as they were.
    if (bytes.size() > buf_.size()) return false;
    std::copy(bytes.begin(), bytes.end(), buf_.begin());
    count_ = bytes.size();
    return true;
}

std::vector<std::span<const std::uint8_t>> TypedMessageBuffer::messages() const {
    std::vector<std::span<const std::uint8_t>> out;
    const std::span<const std::uint8_t> all = message();
    std::size_t from = 0;
    for (std::size_t i = 0; i < all.size(); ++i) {
        // Each message ends at its F7; F0 01 F7 F0 02 gives spans of 3 and 2 bytes, the last
        // without F7.
        if (all[i] != 0xF7) continue;
        out.push_back(all.subspan(from, i + 1 - from));
        from = i + 1;
    }
    if (from < all.size()) out.push_back(all.subspan(from));
    return out;
}

namespace {

template <bool breakBeforeF0>
std::string hexLinesFrom(std::span<const std::uint8_t> bytes, std::size_t perLine) {
    static constexpr char kDigits[] = "0123456789ABCDEF";
    std::string s;
    // Each byte takes three characters, two digits and a blank; breaks replace blanks, so the size
    // never changes and the text ends in a blank.
    s.resize(bytes.size() * 3);
    char* out = s.data();
    std::size_t inLine = 0;  // bytes of the line so far
    for (std::size_t i = 0; i < bytes.size(); ++i) {
        const std::uint8_t b = bytes[i];
        // out[-1] is the blank after the previous byte, which i > 0 ensures exists.
        if (breakBeforeF0 && b == 0xF0 && i > 0) {
            out[-1] = '\n';
            inLine = 0;
        } else if (perLine > 0 && inLine == perLine) {
            out[-1] = '\n';
            inLine = 0;
        }
        *out++ = kDigits[b >> 4];
        *out++ = kDigits[b & 0xF];
        *out++ = ' ';
        ++inLine;
    }
    return s;
}

}  // namespace

std::string hexText(std::span<const std::uint8_t> bytes) { return hexLines(bytes, 0); }

std::string hexLines(std::span<const std::uint8_t> bytes, std::size_t perLine) {
    return hexLinesFrom<false>(bytes, perLine);
}

std::string hexMessageLines(std::span<const std::uint8_t> bytes, std::size_t perLine) {
    return hexLinesFrom<true>(bytes, perLine);
}

bool hasLineLongerThan(std::string_view text, std::size_t characters) {
    std::size_t inLine = 0;
    for (const char c : text) {
        if (c == '\n') {
            inLine = 0;
        } else if ((static_cast<unsigned char>(c) & 0xC0) != 0x80 && ++inLine > characters) {
            return true;  // a byte that starts a character (continuation bytes not counted)
        }
    }
    return false;
}

// Copies each digit as typed, case kept, with one blank after each byte, bad bytes included, and a
// digit left over at the end; separators are dropped.
std::string layOutAsMessages(std::string_view text, std::size_t perLine) {
    std::string out;
    out.reserve(text.size() + text.size() / 2);
    HexTextReader reader(text);
    const auto copy = [&](const HexChar& c) { out.append(text.substr(c.place.offset, c.length)); };
    std::size_t inLine = 0;
    for (HexByte b; reader.nextByte(b);) {
        const bool f0 = b.good() && b.value() == 0xF0;
        // A break replaces the blank after the line's last byte, and none comes before the very
        // first byte.
        if (!out.empty() && ((f0 || (perLine > 0 && inLine == perLine)))) {
            out.back() = '\n';
            inLine = 0;
        }
        copy(b.digits[0]);
        copy(b.digits[1]);
        out.push_back(' ');
        ++inLine;
    }
    if (const auto& left = reader.leftOver()) copy(*left);
    return out;
}

}  // namespace kq7::protocol
