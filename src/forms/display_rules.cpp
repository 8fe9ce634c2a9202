/*
 * Keeps one DisplayRuleDef per DisplayRule and converts between bar positions and value-box text.
 * displayText shows zeroText at position 0 if the rule has one, applies zeroFallback, and prints
 * (offset - p) x scale. positionShowing inverts that formula, clamps to the bar's range and
 * rounds. positionForText trims and parses typed text, then hands the number to positionShowing.
 */
#include "forms/display_rules.h"

#include <algorithm>
#include <array>
#include <cctype>
#include <charconv>
#include <cmath>
#include <cstdio>

namespace kq7::forms {

namespace {
// clang-format off
constexpr DisplayRuleDef kRules[] = {
    {.rule = DisplayRule::Neg},
    {.rule = DisplayRule::NegHalf,         .scale = 0.5},
    {.rule = DisplayRule::NegTenthMin,     .scale = 0.1, .zeroFallback = -1},
    {.rule = DisplayRule::NegTimes20,      .scale = 20},
    {.rule = DisplayRule::Tempo,           .offset = 290},
    {.rule = DisplayRule::OneMinus,        .offset = 1},
    {.rule = DisplayRule::HundredOneMinus, .offset = 101},
    {.rule = DisplayRule::NegMinus50,      .offset = -50},
    {.rule = DisplayRule::NegMinus60,      .offset = -60},
    {.rule = DisplayRule::Hundredth1500,   .offset = 1500, .scale = 0.01},
    {.rule = DisplayRule::Hundredth505,    .offset = 505,  .scale = 0.01},
    {.rule = DisplayRule::Tenth382,        .offset = 382,  .scale = 0.1},
    {.rule = DisplayRule::NegOrOff,        .zeroText = "OFF"},
    {.rule = DisplayRule::Pos,             .scale = -1},
    {.rule = DisplayRule::HundredMinus,    .offset = 100},
    {.rule = DisplayRule::TwoMinusTimes10, .offset = 2,   .scale = 10},
    {.rule = DisplayRule::TenMinus,        .offset = 10},
    {.rule = DisplayRule::Tens202,         .offset = 202, .scale = 10},
    {.rule = DisplayRule::NegMinus56,      .offset = -56},
};
// clang-format on

constexpr bool rowsInEnumOrder() {
    for (std::size_t i = 0; i < std::size(kRules); ++i)
        if (static_cast<std::size_t>(kRules[i].rule) != i) return false;
    return true;
}
// displayRuleDef indexes the table by the enum value, so each row must sit at its rule's index; a
// row out of order stops compilation.
static_assert(rowsInEnumOrder(), "one row per DisplayRule, in enum order");
}  // namespace

const DisplayRuleDef& displayRuleDef(DisplayRule rule) {
    return kRules[static_cast<std::size_t>(rule)];
}

std::string generalDecimal(double value) {
    // -0.0 compares equal to 0, so it is replaced by +0; for example, Pos at position 0 computes
    // (0 - 0) x -1 = -0, which would otherwise print "-0".
    if (value == 0) value = 0;  // no "-0"
    std::array<char, 32> text{};
    // %.15g drops trailing zeros, so Hundredth1500 at position 1450 gives (1500 - 1450) x 0.01 and
    // prints "0.5".
    std::snprintf(text.data(), text.size(), "%.15g", value);
    return text.data();
}

int acceptedPosition(DisplayRule rule, int position) {
    const auto& def = displayRuleDef(rule);
    // Only rules with a nonzero zeroFallback change position 0; NegTenthMin moves it to -1, which
    // shows (0 - -1) x 0.1 = "0.1".
    return position == 0 && def.zeroFallback != 0 ? def.zeroFallback : position;
}

std::string displayText(DisplayRule rule, int position) {
    const auto& def = displayRuleDef(rule);
    // zeroText is tested on the raw position before any fallback, so NegOrOff shows "OFF" at 0.
    if (position == 0 && def.zeroText) return def.zeroText;
    const int p = acceptedPosition(rule, position);
    // Tempo at position 170 shows 290 - 170 = "120".
    return generalDecimal((def.offset - p) * def.scale);
}

int positionShowing(DisplayRule rule, double value, int min, int max) {
    const auto& def = displayRuleDef(rule);
    // shown = (offset - p) x scale, so p = offset - shown / scale; the shown value moves
    // by the same step for every position, so the nearest position is the rounded one.
    const double exact = def.offset - value / def.scale;
    // Clamping before lround keeps the rounded number inside min..max, so the int conversion
    // cannot overflow on huge input.
    const double held = std::clamp(exact, static_cast<double>(min), static_cast<double>(max));
    // The fallback can leave the range, so the position is clamped again; NegTenthMin value 0
    // becomes -1 and is then pulled to min if min is above -1.
    return std::clamp(acceptedPosition(rule, static_cast<int>(std::lround(held))), min, max);
}

std::optional<int> positionForText(DisplayRule rule, std::string_view text, int min, int max) {
    while (!text.empty() && text.front() == ' ') text.remove_prefix(1);
    while (!text.empty() && text.back() == ' ') text.remove_suffix(1);
    const auto& def = displayRuleDef(rule);
    const auto sameLetters = [](std::string_view a, std::string_view b) {
        return std::ranges::equal(a, b, [](char x, char y) { return std::toupper(static_cast<unsigned char>(x)) == std::toupper(static_cast<unsigned char>(y)); });
    };
    // The zero text matches regardless of letter case, so "off" gives position 0, clamped into the
    // range.
    if (def.zeroText && sameLetters(text, def.zeroText)) return std::clamp(0, min, max);
    std::string number(text);
    // A comma is accepted as decimal separator: "0,5" parses as 0.5.
    std::ranges::replace(number, ',', '.');
    const char* first = number.data();
    // from_chars rejects a leading '+', so it is skipped here; it stops at the first character
    // that is not part of the number, so "12 msec" reads 12.
    if (!number.empty() && number.front() == '+') ++first;
    double value = 0;
    // Infinity and NaN parse without error, so they are rejected separately.
    if (std::from_chars(first, number.data() + number.size(), value).ec != std::errc{} || !std::isfinite(value))
        return std::nullopt;
    return positionShowing(rule, value, min, max);
}

}  // namespace kq7::forms
