#include "forms/display_rules.h"

#include <array>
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
static_assert(rowsInEnumOrder(), "one row per DisplayRule, in enum order");
}  // namespace

const DisplayRuleDef& displayRuleDef(DisplayRule rule) {
    return kRules[static_cast<std::size_t>(rule)];
}

std::string generalDecimal(double value) {
    if (value == 0) value = 0;  // no "-0"
    std::array<char, 32> text{};
    std::snprintf(text.data(), text.size(), "%.15g", value);
    return text.data();
}

int acceptedPosition(DisplayRule rule, int position) {
    const auto& def = displayRuleDef(rule);
    return position == 0 && def.zeroFallback != 0 ? def.zeroFallback : position;
}

std::string displayText(DisplayRule rule, int position) {
    const auto& def = displayRuleDef(rule);
    if (position == 0 && def.zeroText) return def.zeroText;
    const int p = acceptedPosition(rule, position);
    return generalDecimal((def.offset - p) * def.scale);
}

}  // namespace kq7::forms
