#pragma once
// Where the unit keeps each patch parameter and how a raw control value becomes the
// number it receives. One table per algorithm (and one for the NUMBER U/D setting), rows
// in the order of transmission: one row per message, with its address, nibble count,
// the control whose raw value it converts, the conversion, the range of numbers it sends
// and the conditions under which it is sent; progress-step rows mark the block ends.

#include <cstdint>
#include <optional>
#include <span>
#include <string_view>

namespace kq7::model {

// How a row turns raw store values into the number it sends. P is a track bar's
// position, I an item index (combo box, radio group, check box), U an up-down's position.
enum class Conversion : std::uint8_t {
    Index,       // I + k
    UpDown,      // U + k
    Position,    // P + k
    Negated,     // k − P
    Scaled,      // k · P
    HalfUpDown,  // U/2 + 50, the division truncating toward zero
    Balance,     // effect bar `control` against direct bar `with` (0..200)
    OutputMic,   // the output microphone as the store holds it (already mapped on capture)
    Fixed,       // k, whatever the store holds
};

struct Value {
    Conversion kind = Conversion::Fixed;
    std::int32_t k = 0;
};

// Row helpers, spelled like the value column of the tables: I(101) is "I+101",
// minusP(20) is "20−P", minusP() is "−P", P(141) is "P+141", timesP(-20) is "−20·P".
namespace conv {
constexpr Value I(std::int32_t k = 0) { return {Conversion::Index, k}; }
constexpr Value U(std::int32_t k = 0) { return {Conversion::UpDown, k}; }
constexpr Value P(std::int32_t k = 0) { return {Conversion::Position, k}; }
constexpr Value minusP(std::int32_t k = 0) { return {Conversion::Negated, k}; }
constexpr Value timesP(std::int32_t k) { return {Conversion::Scaled, k}; }
constexpr Value halfUPlus50() { return {Conversion::HalfUpDown, 0}; }
constexpr Value balance() { return {Conversion::Balance, 0}; }
constexpr Value outputMic() { return {Conversion::OutputMic, 0}; }
constexpr Value fixed(std::int32_t k) { return {Conversion::Fixed, k}; }
}  // namespace conv

// The number a row sends for a raw value (and, for a balance, the direct bar's raw
// value), before any replacement. Any raw value is accepted (a damaged or hand-made file
// can hold one): the arithmetic is done in 64 bits and a result beyond 32 bits is held
// at the nearest 32-bit end, so that it still lies on the side of the range it points to.
constexpr std::int32_t convert(Value v, std::int32_t raw, std::int32_t withRaw = 0) {
    const std::int64_t r = raw, k = v.k;
    std::int64_t sent = 0;
    switch (v.kind) {
    case Conversion::Index:
    case Conversion::UpDown:
    case Conversion::Position: sent = r + k; break;
    case Conversion::Negated: sent = k - r; break;
    case Conversion::Scaled: sent = k * r; break;
    case Conversion::HalfUpDown: sent = r / 2 + 50; break;
    case Conversion::Balance: {
        const std::int64_t effect = -r, direct = -static_cast<std::int64_t>(withRaw);
        sent = effect < direct ? effect : direct < effect ? 200 - direct : 100;
        break;
    }
    case Conversion::OutputMic: sent = r; break;
    case Conversion::Fixed: sent = k; break;
    }
    constexpr std::int64_t lo = INT32_MIN, hi = INT32_MAX;
    return static_cast<std::int32_t>(sent < lo ? lo : sent > hi ? hi : sent);
}

// The conversions that a replacement can invert: one raw step per sent step.
constexpr bool isLinear(Conversion kind) {
    return kind == Conversion::Index || kind == Conversion::UpDown || kind == Conversion::Position ||
           kind == Conversion::Negated;
}

// The raw value that a linear conversion turns into `sent`.
constexpr std::int32_t rawFor(Value v, std::int32_t sent) {
    return v.kind == Conversion::Negated ? v.k - sent : sent - v.k;
}

struct SentRange {
    std::int32_t lo = 0;
    std::int32_t hi = 0;
};

// "with 120 sent as 119": when the row would send `sent` it sends `as` instead, and the
// raw value of `as` is written into the control's store slot before the message is
// packed, where it stays; with `restore` the slot gets its old value back after the
// message.
struct Replacement {
    std::int32_t sent = -1;
    std::int32_t as = -1;
    bool restore = false;
    constexpr bool active() const { return sent >= 0; }
};

enum class RowKind : std::uint8_t {
    Message,          // one parameter-set message
    ProgressStep,     // the progress bar advances one step (10)
    ProgressMaximum,  // the progress bar's maximum becomes value.k
};

// One row. `when` lists the conditions as the tables write them: terms separated by
// ", " must all hold; " or " separates alternatives. A term is `on` (the block's switch,
// the first message row after the preceding progress step, is 1), or a control's raw
// value compared with a number: `Delay_Type=1`, `MOD_HU_Mode≠2`, `MOD_Harmonist_Voice≥1`.
// An empty `when` always holds.
struct AddressRow {
    std::uint16_t at = 0;  // second and third address byte: 0x0124 is 20 01 24
    int nibbles = 2;       // 2 or 4
    std::string_view control = {};
    std::string_view with = {};  // the direct bar of a balance; the second list of an output microphone
    Value value = {};
    SentRange range = {};  // the numbers the row sends; a fixed value sends only itself
    std::string_view when = {};
    Replacement replace = {};
    RowKind kind = RowKind::Message;

    constexpr bool isMessage() const { return kind == RowKind::Message; }
    constexpr std::uint8_t address2() const { return static_cast<std::uint8_t>(at >> 8); }
    constexpr std::uint8_t address3() const { return static_cast<std::uint8_t>(at & 0xFF); }
};

// The number a message row sends for raw values of its control (and of `with`), with the
// replacement applied.
constexpr std::int32_t sentValue(const AddressRow& row, std::int32_t raw, std::int32_t withRaw = 0) {
    const std::int32_t v = convert(row.value, raw, withRaw);
    return row.replace.active() && v == row.replace.sent ? row.replace.as : v;
}

// The raw value that a row turns into `sent`, where one can be told: the value the store
// holds after the send. A replacement that is set back after its message (REVERB 1's
// delay type, 1 sent as 2) leaves the window's own value there. Nothing for a balance, a
// fixed value, and a number no raw value becomes.
constexpr std::optional<std::int32_t> rawOfSent(const AddressRow& row, std::int32_t sent) {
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

// The levels behind a balance number: the lower of the two is sent, the other stands at
// its top (100); raw values are the bars' positions, the negated levels.
struct BalanceRaws {
    std::int32_t effect = 0;
    std::int32_t direct = 0;
};
constexpr BalanceRaws balanceRaws(std::int32_t sent) {
    return sent < 100 ? BalanceRaws{-sent, -100} : sent > 100 ? BalanceRaws{-100, sent - 200} : BalanceRaws{-100, -100};
}

// The range of numbers a message row sends.
constexpr SentRange sentRange(const AddressRow& row) {
    return row.value.kind == Conversion::Fixed ? SentRange{row.value.k, row.value.k} : row.range;
}

inline constexpr AddressRow kProgressStep{.kind = RowKind::ProgressStep};
constexpr AddressRow progressStep(std::string_view when) { return {.when = when, .kind = RowKind::ProgressStep}; }
constexpr AddressRow progressMaximum(std::int32_t maximum, std::string_view when) {
    return {.value = conv::fixed(maximum), .when = when, .kind = RowKind::ProgressMaximum};
}

struct AddressMap {
    std::uint8_t area = 0x20;  // first address byte: 20 for the patch, 08 for system settings
    std::span<const AddressRow> rows;
};

// The map of algorithm 0..35; no rows outside that range.
AddressMap addressMap(int algorithmType);
// The map of the NUMBER U/D setting (first address byte 08).
AddressMap numberUpDownAddressMap();

// ---- conditions -------------------------------------------------------------------

enum class Relation : std::uint8_t { Equal, NotEqual, AtLeast, BlockOn, Or };

struct ConditionTerm {
    std::string_view control;  // empty for BlockOn and Or
    Relation relation = Relation::Equal;
    std::int32_t value = 0;
};

namespace detail {
constexpr std::string_view trim(std::string_view s) {
    while (!s.empty() && s.front() == ' ') s.remove_prefix(1);
    while (!s.empty() && s.back() == ' ') s.remove_suffix(1);
    return s;
}
constexpr bool isNameChar(char c) {
    return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9') || c == '_';
}
constexpr bool parseTerm(std::string_view text, ConditionTerm& term) {
    text = trim(text);
    if (text == "on") {
        term = {{}, Relation::BlockOn, 1};
        return true;
    }
    std::size_t nameEnd = 0;
    while (nameEnd < text.size() && isNameChar(text[nameEnd])) ++nameEnd;
    if (nameEnd == 0) return false;
    std::string_view rest = text.substr(nameEnd);
    Relation relation{};
    if (rest.starts_with("=")) {
        relation = Relation::Equal;
        rest.remove_prefix(1);
    } else if (rest.starts_with("\u2260")) {  // ≠
        relation = Relation::NotEqual;
        rest.remove_prefix(std::string_view("\u2260").size());
    } else if (rest.starts_with("\u2265")) {  // ≥
        relation = Relation::AtLeast;
        rest.remove_prefix(std::string_view("\u2265").size());
    } else {
        return false;
    }
    if (rest.empty() || rest.size() > 6) return false;
    std::int32_t value = 0;
    for (char c : rest) {
        if (c < '0' || c > '9') return false;
        value = value * 10 + (c - '0');
    }
    term = {text.substr(0, nameEnd), relation, value};
    return true;
}
}  // namespace detail

// Calls f(term) for every term of `when` in order, with a term of Relation::Or between
// alternatives. Returns false (having called f for the terms before) when the text is
// not a well-formed condition.
template <class F>
constexpr bool forEachConditionTerm(std::string_view when, F&& f) {
    when = detail::trim(when);
    if (when.empty()) return true;
    constexpr std::string_view kOr = " or ";
    bool first = true;
    while (true) {
        const std::size_t orAt = when.find(kOr);
        std::string_view alternative = when.substr(0, orAt);
        if (!first) f(ConditionTerm{{}, Relation::Or, 0});
        first = false;
        if (detail::trim(alternative).empty()) return false;
        while (true) {
            const std::size_t comma = alternative.find(',');
            ConditionTerm term;
            if (!detail::parseTerm(alternative.substr(0, comma), term)) return false;
            f(term);
            if (comma == std::string_view::npos) break;
            alternative.remove_prefix(comma + 1);
        }
        if (orAt == std::string_view::npos) return true;
        when.remove_prefix(orAt + kOr.size());
    }
}

constexpr bool isWellFormedCondition(std::string_view when) {
    return forEachConditionTerm(when, [](const ConditionTerm&) {});
}

constexpr std::int64_t maximumFor(int nibbles) { return nibbles == 4 ? 0xFFFF : 0xFF; }

// What every table must satisfy, checked where each table is defined: message rows
// have 2 or 4 nibbles, a range of non-negative numbers that fits them, a control where
// the conversion reads one, and a replacement only on a linear conversion, inside the
// range; every condition is well formed.
constexpr bool isWellFormed(std::span<const AddressRow> rows) {
    for (const AddressRow& r : rows) {
        if (!isWellFormedCondition(r.when)) return false;
        if (!r.isMessage()) continue;
        if (r.nibbles != 2 && r.nibbles != 4) return false;
        if (r.address2() > 0x7F || r.address3() > 0x7F) return false;
        const bool fixed = r.value.kind == Conversion::Fixed;
        if (fixed ? !r.control.empty() : r.control.empty()) return false;
        const bool pair = r.value.kind == Conversion::Balance || r.value.kind == Conversion::OutputMic;
        if (pair == r.with.empty()) return false;
        const SentRange range = sentRange(r);
        if (range.lo < 0 || range.lo > range.hi || range.hi > maximumFor(r.nibbles)) return false;
        if (r.replace.active()) {
            if (!isLinear(r.value.kind)) return false;
            if (r.replace.as < range.lo || r.replace.as > range.hi) return false;
        }
    }
    return true;
}

}  // namespace kq7::model
