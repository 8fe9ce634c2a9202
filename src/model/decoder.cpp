#include "model/decoder.h"

#include <algorithm>
#include <array>
#include <cctype>
#include <cstdio>
#include <optional>

#include "model/map_plan.h"
#include "model/utility_decoding.h"

namespace kq7::model {

namespace {

constexpr std::uint8_t kStart = 0xF0;
constexpr std::uint8_t kEnd = 0xF7;
constexpr std::size_t kAddressAt = 6;
constexpr std::size_t kDataAt = 9;

std::string hex2(unsigned b) {
    char text[4];
    std::snprintf(text, sizeof text, "%02X", b & 0xFFu);
    return text;
}

std::string addressText(protocol::Address a) { return hex2(a.a1) + ' ' + hex2(a.a2) + ' ' + hex2(a.a3); }

bool isData(std::uint8_t b) { return b < 0x80; }

// Data bytes after the status byte of a channel or system common message.
std::size_t dataBytesAfter(std::uint8_t status) {
    switch (status & 0xF0) {
    case 0xC0:
    case 0xD0: return 1;
    case 0xF0: return status == 0xF2 ? 2 : status == 0xF1 || status == 0xF3 ? 1 : 0;
    default: return 2;
    }
}

constexpr std::string_view kBankNames[] = {"Preset A", "Preset B", "User A", "User B"};
constexpr std::uint8_t kFirstBankValue = 2;  // bank select value of Preset A

// What a channel message does, for the two the editor sends most of all.
std::string channelMeaning(std::span<const std::uint8_t> m) {
    const std::string channel = ", channel " + std::to_string((m[0] & 0x0F) + 1);
    const unsigned kind = m[0] & 0xF0;
    if (kind == 0xB0 && m.size() == 3 && m[1] == 0x00) {
        std::string bank = "bank select " + std::to_string(m[2]);
        if (m[2] >= kFirstBankValue && m[2] < kFirstBankValue + std::size(kBankNames))
            bank += " (" + std::string(kBankNames[m[2] - kFirstBankValue]) + ")";
        return bank + channel;
    }
    if (kind == 0xB0 && m.size() == 3)
        return "control change " + std::to_string(m[1]) + " = " + std::to_string(m[2]) + channel;
    if (kind == 0xC0 && m.size() == 2)
        return "program change " + std::to_string(m[1]) + " (patch " + std::to_string(m[1] + 1) + ")" + channel;
    return {};
}

DecodedMessage outsideMessage(std::span<const std::uint8_t> bytes, std::size_t first) {
    DecodedMessage m{.first = first, .length = bytes.size(), .verdict = Verdict::NotSysex};
    const std::uint8_t b = bytes.front();
    if (b >= 0xF8) {
        m.problem = "a real-time byte, not a system-exclusive message";
    } else if (b >= 0x80 && b != kEnd) {
        m.problem = bytes.size() == 1 + dataBytesAfter(b) ? "a channel message, not a system-exclusive one"
                                                           : "a channel message without all its data bytes";
        if (b < 0xF0) m.meaning = channelMeaning(bytes);
    } else {
        m.problem = "bytes outside any system-exclusive message";
    }
    return m;
}

// Why a system-exclusive message is not one of this unit's parameter-set messages.
std::string otherHeader(std::span<const std::uint8_t> m) {
    if (m.size() < 3) return "an empty system-exclusive message";
    if (m[1] == 0x7E) return "a universal non-real-time message, not for this unit";
    if (m[1] == 0x7F) return "a universal real-time message, not for this unit";
    if (m[1] != protocol::kHeader[1]) return "manufacturer " + hex2(m[1]) + ", not this unit's (41)";
    if (m.size() < protocol::kHeader.size() + 1) return "too short for this unit's header F0 41 00 00 23 12";
    if (m[3] != protocol::kHeader[3] || m[4] != protocol::kHeader[4])
        return "model " + hex2(m[3]) + ' ' + hex2(m[4]) + ", not this unit's (00 23)";
    if (m[2] != protocol::kHeader[2])
        return "device ID " + hex2(m[2]) + "; the unit listens at 00 (DEVICE ID 1)";
    return "command " + hex2(m[5]) + "; this unit's parameter-set messages carry 12";
}

// The verdict of one system-exclusive message (F0 first), and its address and value when
// it has this unit's header, length and data.
DecodedMessage checkSysex(std::span<const std::uint8_t> m, std::size_t first) {
    DecodedMessage d{.first = first, .length = m.size()};
    const auto status = std::find_if(m.begin() + 1, m.end(), [](std::uint8_t b) { return !isData(b); });
    if (status == m.end()) {
        d.verdict = Verdict::NoEnd;
        d.problem = "no F7 at the end";
        return d;
    }
    if (*status != kEnd || status + 1 != m.end()) {
        d.verdict = Verdict::StatusInside;
        d.problem = "status byte " + hex2(*status) + " at byte " + std::to_string(status - m.begin() + 1) +
                    " of the message before its F7";
        return d;
    }
    if (m.size() < protocol::kHeader.size() || !std::equal(protocol::kHeader.begin(), protocol::kHeader.end(), m.begin())) {
        d.verdict = Verdict::OtherMessage;
        d.problem = otherHeader(m);
        return d;
    }
    const std::size_t length4 = protocol::messageLength(protocol::kForm4);
    const std::size_t length2 = protocol::messageLength(protocol::kForm2);
    if (m.size() != length4 && m.size() != length2) {
        d.verdict = Verdict::BadLength;
        d.problem = std::to_string(m.size()) + " bytes, " + (m.size() < length2 ? "too short" : "too long") +
                    ": a parameter-set message has 13 or 15";
        return d;
    }
    d.nibbles = m.size() == length4 ? protocol::kForm4 : protocol::kForm2;
    const std::size_t checksumAt = kDataAt + static_cast<std::size_t>(d.nibbles);
    for (std::size_t i = kDataAt; i < checksumAt; ++i) {
        if (m[i] > 0x0F) {
            d.verdict = Verdict::BadData;
            d.problem = "data byte " + hex2(m[i]) + " carries more than one nibble (00..0F)";
            return d;
        }
        d.value = d.value << 4 | m[i];
    }
    d.hasAddress = true;
    d.address = {m[kAddressAt], m[kAddressAt + 1], m[kAddressAt + 2]};
    const std::uint8_t expected = protocol::checksumOf(m.subspan(kAddressAt, checksumAt - kAddressAt));
    if (m[checksumAt] != expected) {
        d.verdict = Verdict::BadChecksum;
        d.problem = "checksum " + hex2(m[checksumAt]) + ", should be " + hex2(expected);
    }
    return d;
}

// Cuts a stream into system-exclusive messages, channel messages and runs of stray bytes,
// one byte at a time, so that text can be read and cut in one pass.
class Splitter {
public:
    enum class State { Idle, Sysex, Channel, Stray };

    // Feeds one byte; calls emit(bytes, first) for every unit that it completes.
    template <class Emit>
    void feed(std::uint8_t b, std::size_t at, Emit&& emit) {
        switch (state_) {
        case State::Sysex:
            if (isData(b) || b == kEnd) {
                current_.push_back(b);
                if (b == kEnd) finish(emit);
                return;
            }
            finish(emit);  // a status byte ends it without F7
            break;
        case State::Channel:
            if (isData(b)) {
                current_.push_back(b);
                if (current_.size() == expected_) finish(emit);
                return;
            }
            finish(emit);
            break;
        case State::Stray:
            if (isData(b) || b == kEnd) {
                current_.push_back(b);
                return;
            }
            finish(emit);
            break;
        case State::Idle: break;
        }
        start(b, at, emit);
    }

    template <class Emit>
    void finish(Emit&& emit) {
        if (state_ != State::Idle) emit(std::span<const std::uint8_t>(current_), first_);
        state_ = State::Idle;
        current_.clear();
    }

    bool inside() const { return state_ != State::Idle; }

private:
    template <class Emit>
    void start(std::uint8_t b, std::size_t at, Emit&& emit) {
        first_ = at;
        current_.assign(1, b);
        if (b == kStart) {
            state_ = State::Sysex;
        } else if (isData(b) || b == kEnd) {
            state_ = State::Stray;
        } else {
            expected_ = 1 + dataBytesAfter(b);
            state_ = State::Channel;
            if (expected_ == 1) finish(emit);
        }
    }

    State state_ = State::Idle;
    std::vector<std::uint8_t> current_;
    std::size_t first_ = 0;
    std::size_t expected_ = 0;
};

int hexDigit(char c) {
    if (c >= '0' && c <= '9') return c - '0';
    if (c >= 'A' && c <= 'F') return c - 'A' + 10;
    if (c >= 'a' && c <= 'f') return c - 'a' + 10;
    return -1;
}

bool isSeparator(char c) { return static_cast<unsigned char>(c) <= 0x20; }

// Reads hexadecimal text a character at a time: blanks and control characters anywhere,
// two digits a byte. Calls byte(value, positions of its two digits) and problem(text).
class HexReader {
public:
    template <class Byte, class Problem>
    void read(std::string_view text, std::size_t at, Byte&& byte, Problem&& problem) {
        const char c = text[at];
        const auto u = static_cast<unsigned char>(c);
        const bool lead = (u & 0xC0) != 0x80;  // the first byte of a UTF-8 character
        if (c == '\n') {
            ++line_;
            column_ = 0;
        } else if (lead) {
            ++column_;
        }
        if (isSeparator(c)) return;
        const int d = hexDigit(c);
        if (d < 0) {
            if (!lead) return;  // reported with the character's first byte
            high_ = -1;
            const std::size_t length = u < 0x80 ? 1 : u >= 0xF0 ? 4 : u >= 0xE0 ? 3 : 2;
            std::string what = "'";
            what.append(text.substr(at, length)).append("' at line ").append(std::to_string(line_));
            what.append(", column ").append(std::to_string(column_)).append(" is not a hexadecimal digit");
            problem(std::move(what));
            return;
        }
        if (high_ < 0) {
            high_ = d;
            highAt_ = at;
            return;
        }
        byte(static_cast<std::uint8_t>(high_ * 16 + d), std::array<std::size_t, 2>{highAt_, at});
        high_ = -1;
    }

    template <class Problem>
    void end(Problem&& problem) {
        if (high_ >= 0) problem("one hexadecimal digit left over at the end; two digits make one byte");
        high_ = -1;
    }

private:
    int high_ = -1;
    std::size_t highAt_ = 0;
    std::size_t line_ = 1;
    std::size_t column_ = 0;
};

std::string fallbackValue(const AddressRow& row, std::int32_t raw) {
    switch (row.value.kind) {
    case Conversion::Index:
    case Conversion::OutputMic: return "item " + std::to_string(raw);
    default: return "position " + std::to_string(raw);
    }
}

// The raw value that a row turns into `sent`, where one can be told: the value the store
// holds after the send. A replacement that is set back after its message (REVERB 1's
// delay type, 1 sent as 2) leaves the window's own value there.
std::optional<std::int32_t> rawOf(const AddressRow& row, std::int32_t sent) {
    switch (row.value.kind) {
    case Conversion::Index:
    case Conversion::UpDown:
    case Conversion::Position:
    case Conversion::Negated:
        if (row.replace.active() && row.replace.restore && sent == row.replace.as)
            return rawFor(row.value, row.replace.sent);
        return rawFor(row.value, sent);
    case Conversion::Scaled:
        if (row.value.k != 0 && sent % row.value.k == 0) return sent / row.value.k;
        return std::nullopt;
    case Conversion::HalfUpDown: return (sent - 50) * 2;
    case Conversion::OutputMic: return sent;
    case Conversion::Balance:
    case Conversion::Fixed: return std::nullopt;
    }
    return std::nullopt;
}

// The selectors of a fixed row ("Master_BPM_Midi_CheckBox=1"), without the block switch.
std::string selectorsOf(std::string_view when) {
    std::string out;
    forEachConditionTerm(when, [&](const ConditionTerm& t) {
        if (t.relation == Relation::BlockOn) return;
        if (t.relation == Relation::Or) {
            out += " or ";
            return;
        }
        if (!out.empty() && !out.ends_with(" or ")) out += ", ";
        out += std::string(t.control);
        out += t.relation == Relation::Equal ? "=" : t.relation == Relation::NotEqual ? "\u2260" : "\u2265";
        out += std::to_string(t.value);
    });
    return out;
}

}  // namespace

std::string decodedText(const DecodedMessage& m) {
    std::string text = m.wellFormed() ? std::string("ok") : m.problem;
    if (m.hasAddress) text += "  " + addressText(m.address) + " = " + std::to_string(m.value);
    if (!m.meaning.empty()) text += "  " + m.meaning;
    return text;
}

std::string decodedLine(const DecodedMessage& m) {
    const std::string position = m.length <= 1 ? "byte " + std::to_string(m.first + 1)
                                                : "bytes " + std::to_string(m.first + 1) + '-' +
                                                      std::to_string(m.first + m.length);
    return position + "  " + decodedText(m);
}

Decoder::Decoder(int algorithmType, const ControlTexts* texts) : texts_(texts) { reset(algorithmType); }

void Decoder::reset(int algorithmType) {
    algorithm_ = isValidAlgorithm(algorithmType) ? algorithmType : kNoAlgorithm;
    seen_ = {};
    known_.reset();
}

DecodedMessage Decoder::decode(std::span<const std::uint8_t> message, std::size_t first) {
    if (message.empty()) return {.first = first, .verdict = Verdict::NotSysex, .problem = "no bytes"};
    if (message.front() != kStart) return outsideMessage(message, first);
    DecodedMessage m = checkSysex(message, first);
    if (m.hasAddress) meaningOf(m);
    return m;
}

std::vector<DecodedMessage> Decoder::decodeStream(std::span<const std::uint8_t> bytes) {
    std::vector<DecodedMessage> out;
    Splitter splitter;
    const auto emit = [&](std::span<const std::uint8_t> unit, std::size_t first) {
        out.push_back(decode(unit, first));
    };
    for (std::size_t i = 0; i < bytes.size(); ++i) splitter.feed(bytes[i], i, emit);
    splitter.finish(emit);
    return out;
}

std::vector<DecodedMessage> Decoder::decodeText(std::string_view text, std::size_t maxLines, std::size_t* stoppedAt) {
    std::vector<DecodedMessage> out;
    Splitter splitter;
    HexReader reader;
    std::size_t bytes = 0;
    std::string pendingProblem;  // a text problem inside the unit being read
    const auto emit = [&](std::span<const std::uint8_t> unit, std::size_t first) {
        if (pendingProblem.empty()) {
            out.push_back(decode(unit, first));
            return;
        }
        out.push_back({.first = first, .length = unit.size(), .verdict = Verdict::BadText,
                       .problem = std::move(pendingProblem)});
        pendingProblem.clear();
    };
    const auto onByte = [&](std::uint8_t b, std::array<std::size_t, 2>) { splitter.feed(b, bytes++, emit); };
    const auto onProblem = [&](std::string problem) {
        if (splitter.inside()) {
            if (pendingProblem.empty()) pendingProblem = std::move(problem);
            return;
        }
        out.push_back({.first = bytes, .verdict = Verdict::BadText, .problem = std::move(problem)});
    };
    std::size_t i = 0;
    for (; i < text.size() && out.size() < maxLines; ++i) reader.read(text, i, onByte, onProblem);
    if (i == text.size()) {
        reader.end(onProblem);
        splitter.finish(emit);
    }
    if (out.size() > maxLines) out.resize(maxLines);
    if (stoppedAt) *stoppedAt = i;
    return out;
}

std::string Decoder::meaningAt(protocol::Address address, std::int32_t value) {
    DecodedMessage m{.hasAddress = true, .address = address, .value = value};
    meaningOf(m);
    return m.meaning;
}

void Decoder::meaningOf(DecodedMessage& m) {
    const protocol::Address a = m.address;
    if (a == protocol::Address{protocol::kPatchArea, 0x00, 0x00}) {
        reset(m.value);
        const auto algo = algorithm(m.value);
        m.meaning = algo ? "algorithm: " + std::string(algo->listName)
                         : "algorithm: " + std::to_string(m.value) + " is no algorithm (0..35)";
        if (m.nibbles == protocol::kForm2) m.meaning += " (sent with 2 nibbles; the algorithm takes 4)";
        return;
    }
    if (auto setting = utilitySettingText(a, m.value, m.nibbles)) {
        m.meaning = std::move(*setting);
        return;
    }
    if (a.a1 == protocol::kPatchArea) {
        m.meaning = patchParameter(m);
        return;
    }
    m.meaning = "nothing the editor writes lives at " + addressText(a);
}

std::string Decoder::patchParameter(const DecodedMessage& m) {
    if (!isValidAlgorithm(algorithm_))
        return "a patch parameter; the algorithm is not known (no algorithm message before it)";
    const Algorithm& algo = algorithms()[static_cast<std::size_t>(algorithm_)];
    const MapPlan& plan = algorithmPlan(algorithm_);
    const auto at = static_cast<std::uint16_t>(m.address.a2 << 8 | m.address.a3);
    std::vector<const PlannedRow*> rows = plan.rowsAt(at);
    if (rows.empty()) return "no parameter of " + std::string(algo.listName) + " at " + addressText(m.address);

    // Narrow the rows down, one test at a time; a test that would leave none is noted
    // and skipped, so that even a message the editor never sends is named.
    std::string notes;
    const auto narrow = [&](auto&& keep, const std::string& note) {
        std::vector<const PlannedRow*> kept;
        std::ranges::copy_if(rows, std::back_inserter(kept), keep);
        if (!kept.empty())
            rows = std::move(kept);
        else if (!note.empty())
            notes += " (" + note + ")";
    };
    narrow([&](const PlannedRow* r) { return m.nibbles == 0 || r->row->nibbles == m.nibbles; },
           "sent with " + std::to_string(m.nibbles) + " nibbles; the map has " + std::to_string(rows[0]->row->nibbles));
    narrow(
        [&](const PlannedRow* r) {
            const SentRange range = sentRange(*r->row);
            return m.value >= range.lo && m.value <= range.hi;
        },
        "outside the range the editor sends");
    // A row's condition may name its own control (a mode that selects its own row): that
    // one reads the value of this message.
    const auto truth = [&](const PlannedRow* r) {
        const std::optional<std::int32_t> own = rawOf(*r->row, m.value);
        return evaluate(plan, *r, [&](int slot) -> std::optional<std::int32_t> {
            if (slot == r->slot && own) return own;
            if (!ParameterStore::isValidSlot(slot) || !known_.test(static_cast<std::size_t>(slot))) return std::nullopt;
            return seen_.get(slot);
        });
    };
    narrow([&](const PlannedRow* r) { return truth(r) != Truth::False; },
           "the messages before it say the editor would not send this");
    if (rows.size() > 1) narrow([&](const PlannedRow* r) { return truth(r) == Truth::True; }, std::string());

    const auto rowText = [&](const PlannedRow& pr) {
        const AddressRow& row = *pr.row;
        if (row.value.kind == Conversion::Fixed) {
            const std::string selectors = selectorsOf(row.when);
            return "fixed value " + std::to_string(row.value.k) + (selectors.empty() ? "" : " (" + selectors + ")");
        }
        std::string value;
        std::string name(row.control);
        const std::optional<std::int32_t> raw = rawOf(row, m.value);
        if (row.value.kind == Conversion::Balance) {
            // The lower of the two levels is sent; the other stands at the top.
            const std::int32_t v = m.value;
            value = "balance " + std::to_string(v) + " (effect " + std::to_string(std::min(v, 100)) + ", direct " +
                    std::to_string(v <= 100 ? 100 : 200 - v) + ")";
        } else if (!raw) {
            value = "sent " + std::to_string(m.value) + ", which no position of the control sends";
        } else if (auto shown = texts_ ? texts_->text(algo.window, row.control, *raw) : std::nullopt) {
            value = shown->value;
            if (!shown->caption.empty()) name = shown->caption + " (" + name + ")";
        } else {
            value = fallbackValue(row, *raw);
        }
        return name + ": " + value;
    };

    if (rows.size() == 1) {
        const PlannedRow& pr = *rows.front();
        if (const auto raw = rawOf(*pr.row, m.value); raw && ParameterStore::isValidSlot(pr.slot)) {
            seen_.set(pr.slot, *raw);
            known_.set(static_cast<std::size_t>(pr.slot));
        }
        return rowText(pr) + notes;
    }
    std::string text = "one of ";
    for (std::size_t i = 0; i < rows.size(); ++i) text += (i ? " | " : "") + rowText(*rows[i]);
    return text + notes;
}

ChecksumFixes fixChecksums(std::string_view text) {
    ChecksumFixes result{std::string(text), {}};
    Splitter splitter;
    HexReader reader;
    std::size_t bytes = 0;
    bool clean = true;  // no text problem inside the unit being read
    // Where the two digits of each byte of the unit being read stand, from byte `digitsFirst`.
    std::vector<std::array<std::size_t, 2>> digits;
    std::size_t digitsFirst = 0;
    const auto emit = [&](std::span<const std::uint8_t> unit, std::size_t first) {
        const bool wrongChecksum = unit.front() == kStart && checkSysex(unit, first).verdict == Verdict::BadChecksum;
        if (clean && wrongChecksum) {
            const std::size_t at = unit.size() - 2;
            const std::uint8_t now = protocol::checksumOf(unit.subspan(kAddressAt, at - kAddressAt));
            const auto& where = digits[first + at - digitsFirst];
            // New digits in the case of the old ones, or else of the message's other letters.
            bool lower = false;
            const auto letterCase = [&](std::size_t textAt) {
                const auto c = static_cast<unsigned char>(result.text[textAt]);
                if (std::isalpha(c)) lower = std::islower(c);
                return std::isalpha(c) != 0;
            };
            if (!letterCase(where[0]) && !letterCase(where[1]))
                for (std::size_t i = first - digitsFirst; i < first - digitsFirst + unit.size(); ++i)
                    if (letterCase(digits[i][0]) || letterCase(digits[i][1])) break;
            const char* hex = lower ? "0123456789abcdef" : "0123456789ABCDEF";
            result.text[where[0]] = hex[now >> 4];
            result.text[where[1]] = hex[now & 0xF];
            result.fixes.push_back({first, unit.size(), unit[at], now});
        }
        clean = true;
        const std::size_t done = first + unit.size() - digitsFirst;
        digits.erase(digits.begin(), digits.begin() + static_cast<std::ptrdiff_t>(done));
        digitsFirst = first + unit.size();
    };
    const auto onByte = [&](std::uint8_t b, std::array<std::size_t, 2> where) {
        digits.push_back(where);
        splitter.feed(b, bytes++, emit);
    };
    const auto onProblem = [&](const std::string&) {
        if (splitter.inside()) clean = false;
    };
    for (std::size_t i = 0; i < text.size(); ++i) reader.read(text, i, onByte, onProblem);
    reader.end(onProblem);
    splitter.finish(emit);
    return result;
}

}  // namespace kq7::model
