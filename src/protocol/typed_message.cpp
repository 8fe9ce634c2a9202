#include "protocol/typed_message.h"

#include <algorithm>

#include "protocol/hex_text.h"

namespace kq7::protocol {

namespace {

bool isPair(const std::vector<HexChar>& s, std::size_t at, std::string_view text, char hi, char lo) {
    const auto c = [&](std::size_t i) { return s[i].length == 1 ? text[s[i].place.offset] : '\0'; };
    return (c(at) == hi || c(at) == hi + 0x20) && c(at + 1) == lo;  // "F0" or "f0"
}

}  // namespace

TypedMessageCheck checkTypedMessage(std::string_view utf8Text) {
    using namespace typed_text;
    TypedMessageCheck result;
    auto& r = result.report;
    r.emplace_back(kExample);
    r.emplace_back(kLimit);
    r.emplace_back(kAnalysing);

    // Every character but the separators, in order.
    std::vector<HexChar> work;
    HexTextReader reader(utf8Text);
    for (HexChar c; reader.nextChar(c);) work.push_back(c);

    const bool startsF0 = work.size() >= 2 && isPair(work, 0, utf8Text, 'F', '0');
    const bool endsF7 = work.size() >= 2 && isPair(work, work.size() - 2, utf8Text, 'F', '7');

    bool ok = false;
    if (work.size() % 2 != 0) {
        r.emplace_back(kOddLength);
    } else {
        const long dataBytes = static_cast<long>(work.size() / 2) - 2;
        r.push_back(std::string(kSizePrefix) + std::to_string(dataBytes) + std::string(kSizeSuffix));
        if (!startsF0 || !endsF7) {
            r.emplace_back(kFrame);
        } else {
            ok = true;
            std::size_t bad = 0;
            for (std::size_t p = 1; p <= work.size(); ++p) {
                if (work[p - 1].digit < 0) {
                    if (++bad <= kMaxBadCharLines)
                        r.push_back(std::to_string((p + 1) / 2) + std::string(kBadCharSuffix));
                    ok = false;
                }
            }
            if (bad > kMaxBadCharLines)
                r.push_back(std::string(kMoreBadPrefix) + std::to_string(bad - kMaxBadCharLines) +
                            std::string(kMoreBadSuffix));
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
        result.bytes.push_back(static_cast<std::uint8_t>(work[i].digit * 16 + work[i + 1].digit));
    return result;
}

bool TypedMessageBuffer::store(std::span<const std::uint8_t> bytes) {
    if (bytes.size() > buf_.size()) return false;
    std::copy(bytes.begin(), bytes.end(), buf_.begin());
    count_ = bytes.size();
    return true;
}

std::string hexText(std::span<const std::uint8_t> bytes) { return hexLines(bytes, 0); }

std::string hexLines(std::span<const std::uint8_t> bytes, std::size_t perLine) {
    static constexpr char kDigits[] = "0123456789ABCDEF";
    std::string s;
    s.resize(bytes.size() * 3);
    char* out = s.data();
    for (std::size_t i = 0; i < bytes.size(); ++i) {
        const std::uint8_t b = bytes[i];
        *out++ = kDigits[b >> 4];
        *out++ = kDigits[b & 0xF];
        const bool lineEnds = perLine > 0 && (i + 1) % perLine == 0 && i + 1 < bytes.size();
        *out++ = lineEnds ? '\n' : ' ';
    }
    return s;
}

}  // namespace kq7::protocol
