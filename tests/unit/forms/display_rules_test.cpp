/*
 * Checks how slider positions turn into the text of their value boxes and back again. It drives
 * displayText, generalDecimal, acceptedPosition, positionForText and displayRuleDef over
 * hand-picked cases. It then sweeps every bar of every registered window, so each rule is checked
 * across the full range it is used with. A position that shows a text must read back from that
 * text to the position the bar accepts. Typed text that falls between positions or past either end
 * lands on the nearest position or on the end.
 */
#include "forms/display_rules.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "forms/windows.h"

namespace kq7::forms {
namespace {

// One expected value-box text: the rule, the bar position and the exact string displayText must
// return for it.
struct RuleCase {
    DisplayRule rule;
    int position;
    const char* text;
};

// Each rule maps a position to a number. For example, Tempo shows 290 minus the position, so 250
// shows "40". TwoMinusTimes10 shows (2 - p) * 10, so -77 shows "790".
TEST(DisplayRules, ValueBoxTextOfEveryRule) {
    const RuleCase cases[] = {
        {DisplayRule::Neg, 0, "0"},
        {DisplayRule::Neg, -100, "100"},
        {DisplayRule::Neg, 20, "-20"},  // EQ bar at its bottom end
        {DisplayRule::Neg, -24, "24"},
        {DisplayRule::NegHalf, -1, "0.5"},
        {DisplayRule::NegHalf, -2, "1"},
        {DisplayRule::NegHalf, -80, "40"},
        {DisplayRule::NegTenthMin, -1, "0.1"},
        {DisplayRule::NegTenthMin, 0, "0.1"},  // the bottom end falls back to -1
        {DisplayRule::NegTenthMin, -3, "0.3"},
        {DisplayRule::NegTenthMin, -7, "0.7"},
        {DisplayRule::NegTenthMin, -100, "10"},
        {DisplayRule::NegTenthMin, -320, "32"},
        {DisplayRule::NegTimes20, -90, "1800"},
        {DisplayRule::NegTimes20, -1, "20"},
        {DisplayRule::Tempo, 250, "40"},
        {DisplayRule::Tempo, 40, "250"},
        {DisplayRule::OneMinus, 0, "1"},
        {DisplayRule::OneMinus, -399, "400"},
        {DisplayRule::HundredOneMinus, 0, "101"},
        {DisplayRule::HundredOneMinus, -99, "200"},
        {DisplayRule::NegMinus50, 0, "-50"},
        {DisplayRule::NegMinus50, -100, "50"},
        {DisplayRule::NegMinus60, -10, "-50"},
        {DisplayRule::Hundredth1500, 1000, "5"},
        {DisplayRule::Hundredth1500, 1499, "0.01"},
        {DisplayRule::Hundredth505, 0, "5.05"},
        {DisplayRule::Hundredth505, 500, "0.05"},
        {DisplayRule::Tenth382, 326, "5.6"},
        {DisplayRule::Tenth382, 56, "32.6"},
        {DisplayRule::NegOrOff, 0, "OFF"},
        {DisplayRule::NegOrOff, -1, "1"},
        {DisplayRule::NegOrOff, -100, "100"},
        {DisplayRule::Pos, 10, "10"},  // balance HORN box
        {DisplayRule::Pos, 0, "0"},
        {DisplayRule::HundredMinus, 10, "90"},  // and its ROTOR box
        {DisplayRule::HundredMinus, 50, "50"},
        {DisplayRule::TwoMinusTimes10, 0, "20"},  // hum frequency: bottom end
        {DisplayRule::TwoMinusTimes10, -77, "790"},
        {DisplayRule::TwoMinusTimes10, -78, "800"},
        {DisplayRule::TenMinus, 0, "10"},  // hum width
        {DisplayRule::TenMinus, -30, "40"},
        {DisplayRule::Tens202, 200, "20"},  // filter frequencies: default at the bottom
        {DisplayRule::Tens202, 3, "1990"},
        {DisplayRule::Tens202, 2, "2000"},
        {DisplayRule::NegMinus60, -60, "0"},  // limiter threshold default
        {DisplayRule::NegMinus56, -56, "0"},  // limiter level default
        {DisplayRule::NegMinus56, -60, "4"},
        {DisplayRule::NegMinus56, 4, "-60"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(displayText(c.rule, c.position), c.text)
            << "rule " << static_cast<int>(c.rule) << " at " << c.position;
}

// 0.1 * 3 is slightly above 0.3 as a double, and 1.0 / 3 prints fifteen threes. So the text is
// rounded to 15 significant digits, trailing zeros are dropped, and negative zero is printed as
// "0".
TEST(DisplayRules, GeneralDecimalIsShortestWithoutTrailingZeros) {
    EXPECT_EQ(generalDecimal(0.5), "0.5");
    EXPECT_EQ(generalDecimal(1.0), "1");
    EXPECT_EQ(generalDecimal(0.1), "0.1");
    EXPECT_EQ(generalDecimal(-0.0), "0");
    EXPECT_EQ(generalDecimal(0.1 * 3), "0.3");
    EXPECT_EQ(generalDecimal(1.0 / 3), "0.333333333333333");
    EXPECT_EQ(generalDecimal(-12.5), "-12.5");
    EXPECT_EQ(generalDecimal(1800), "1800");
}

// NegTenthMin shows position 0 and position -1 both as "0.1", and the bar moves 0 to -1. Every
// other rule keeps each position as given, including the OFF position of NegOrOff.
TEST(DisplayRules, OnlyTheReverbTimeRuleRefusesPositionZero) {
    EXPECT_EQ(acceptedPosition(DisplayRule::NegTenthMin, 0), -1);
    EXPECT_EQ(acceptedPosition(DisplayRule::NegTenthMin, -5), -5);
    EXPECT_EQ(acceptedPosition(DisplayRule::Neg, 0), 0);
    EXPECT_EQ(acceptedPosition(DisplayRule::NegOrOff, 0), 0);
}

// Every value box of every window, typed into: the text a position shows moves the bar to
// that position, and a number past either end of the range holds the bar at that end.
TEST(DisplayRules, TypedValueMovesEveryBarToThePositionShowingIt) {
    // Counts the value boxes checked, so a table list with no bars fails rather than passing with
    // nothing tested.
    int boxes = 0;
    for (const WindowTable* table : windowTables())
        for (const TableControl& c : tableControls(*table)) {
            if (c.row.kind != Kind::Bar) continue;
            std::vector<DisplayRule> rules{c.row.rule};
            // A bar with a second value box shows the same position under a second rule, and both
            // texts must read back.
            if (!c.row.secondBox.empty()) rules.push_back(c.row.secondRule);
            for (DisplayRule rule : rules) {
                SCOPED_TRACE(std::string(c.row.name) + " rule " + std::to_string(static_cast<int>(rule)));
                ++boxes;
                const int lo = c.row.min, hi = c.row.max;
                // Each position in the bar's range round-trips. For NegTenthMin, position 0 shows
                // "0.1", which reads back as -1, the same value acceptedPosition gives.
                for (int p = lo; p <= hi; ++p)
                    ASSERT_EQ(positionForText(rule, displayText(rule, p), lo, hi), acceptedPosition(rule, p))
                        << "typed " << displayText(rule, p);
                const auto& def = displayRuleDef(rule);
                // The shown number is a straight line in the position, so the two ends of the
                // range give the smallest and largest shown values.
                const auto shown = [&](int p) { return (def.offset - p) * def.scale; };
                // Goes twice the shown span beyond each end. For a rule showing -p on a bar from
                // -100 to 0, pastLo is 100 + 2 * 100 = 300 and pastHi is 0 - 200 = -200.
                const double pastLo = shown(lo) + 2 * (shown(lo) - shown(hi));
                const double pastHi = shown(hi) + 2 * (shown(hi) - shown(lo));
                EXPECT_EQ(positionForText(rule, generalDecimal(pastLo), lo, hi), acceptedPosition(rule, lo));
                EXPECT_EQ(positionForText(rule, generalDecimal(pastHi), lo, hi), acceptedPosition(rule, hi));
            }
        }
    EXPECT_GT(boxes, 0);
}

TEST(DisplayRules, TypedTextBetweenPositionsAndAroundNumbers) {
    struct Case {
        DisplayRule rule;
        int min, max;
        const char* typed;
        std::optional<int> position;
    };
    // NegTimes20 shows 20 per step, so "13" is 7 from 20 and 13 from 0, and it picks -1. Tempo
    // "120" gives 290 - 120 = 170. Tempo "300" would need position -10, so it clamps to 40.
    const Case cases[] = {
        {DisplayRule::Neg, -100, 0, "75", -75},            // SUSTAIN
        {DisplayRule::Neg, -100, 0, " 75 % ", -75},        // a unit after the number
        {DisplayRule::Neg, -100, 0, "+75", -75},
        {DisplayRule::Neg, -100, 0, "75.4", -75},          // between positions: the nearest
        {DisplayRule::Neg, -100, 0, "75.6", -76},
        {DisplayRule::Neg, -100, 0, "-3", 0},              // below the range: the bottom end
        {DisplayRule::NegTimes20, -140, 0, "13", -1},      // 20 is nearer than 0
        {DisplayRule::NegTimes20, -140, 0, "9 msec", 0},
        {DisplayRule::NegTimes20, -140, 0, "5000", -140},  // past 2800 msec: the top end
        {DisplayRule::NegHalf, -80, 0, "0,5", -1},         // a decimal comma
        {DisplayRule::NegTenthMin, -100, 0, "0", -1},      // 0.1 sec is the least the bar shows
        {DisplayRule::NegOrOff, -100, 0, "off", 0},
        {DisplayRule::NegOrOff, -100, 0, "OFF", 0},
        {DisplayRule::Tempo, 40, 250, "120", 170},
        {DisplayRule::Tempo, 40, 250, "300", 40},
        {DisplayRule::Neg, -100, 0, "", std::nullopt},
        {DisplayRule::Neg, -100, 0, "loud", std::nullopt},
        {DisplayRule::Neg, -100, 0, "OFF", std::nullopt},  // only a rule that shows OFF takes it
        {DisplayRule::Neg, -100, 0, "nan", std::nullopt},
    };
    // A result of nullopt means the text names no number the rule can show.
    for (const auto& c : cases) EXPECT_EQ(positionForText(c.rule, c.typed, c.min, c.max), c.position) << c.typed;
}

}  // namespace
}  // namespace kq7::forms
