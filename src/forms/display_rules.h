#pragma once
// How a track bar's value box shows the bar's position. Vertical bars have their minimum
// at the top, so most rules negate the position.

#include <optional>
#include <string>
#include <string_view>

namespace kq7::forms {

enum class DisplayRule {
    Neg,              // -p
    NegHalf,          // -p x 0.5
    NegTenthMin,      // -p x 0.1, never below 0.1: position 0 falls back to -1
    NegTimes20,       // -p x 20
    Tempo,            // 290 - p (tempo bars, raw 40..250)
    OneMinus,         // 1 - p
    HundredOneMinus,  // 101 - p
    NegMinus50,       // -p - 50
    NegMinus60,       // -p - 60
    Hundredth1500,    // (1500 - p) x 0.01
    Hundredth505,     // (505 - p) x 0.01
    Tenth382,         // (382 - p) x 0.1
    NegOrOff,         // "OFF" at 0, else -p
    Pos,              // p
    HundredMinus,     // 100 - p
    TwoMinusTimes10,  // (2 - p) x 10
    TenMinus,         // 10 - p
    Tens202,          // (202 - p) x 10
    NegMinus56,       // -p - 56
};

// One row per rule: the value shown is (offset - p) x scale.
struct DisplayRuleDef {
    DisplayRule rule;
    double offset = 0;
    double scale = 1;
    // A bar with this rule that reaches position 0 is moved to this position instead.
    int zeroFallback = 0;
    const char* zeroText = nullptr;  // text shown at position 0 instead of the number
};

const DisplayRuleDef& displayRuleDef(DisplayRule rule);

// The shortest text of `value` with at most 15 significant digits: "0.5", "1", "0.1".
std::string generalDecimal(double value);

// The value box text of a bar at `position`.
std::string displayText(DisplayRule rule, int position);

// The position a bar with this rule takes when set to `position` (0 -> -1 for NegTenthMin).
int acceptedPosition(DisplayRule rule, int position);

// The rule inverted: the position of a bar of range min..max whose value box shows the
// number nearest to `value`; a value beyond the range gives the nearer end.
int positionShowing(DisplayRule rule, double value, int min, int max);

// The same for a text typed into a value box: a number, a unit or other text after it
// ignored ("12 msec", "0,5"), or the text the rule shows at position 0 ("OFF"). Nothing
// for a text that does not start with a number.
std::optional<int> positionForText(DisplayRule rule, std::string_view text, int min, int max);

}  // namespace kq7::forms
