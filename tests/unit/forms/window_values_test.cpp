// What the controls of the editor windows show at the ends of their ranges, and what a
// freshly created window shows, read from the window tables.

#include <gtest/gtest.h>

#include <optional>
#include <string>

#include "forms/patch_values.h"
#include "forms/windows.h"

namespace kq7::forms {
namespace {

// Searches the algorithm's table for the named control and returns a copy of its row. It gives
// nullopt when there is no table or no such control, and the ASSERT in the test then stops that
// case.
std::optional<Control> findRow(int algorithmType, std::string_view name) {
    const WindowTable* table = windowTable(algorithmType);
    if (!table) return std::nullopt;
    for (const auto& c : tableControls(*table))
        if (c.row.name == name) return c.row;
    return std::nullopt;
}

// Many bars store their value inverted, so the more negative raw value is the larger shown one.
// Reverb_RS_Bar shows (382 - raw) / 10 m: 326 gives 5.6 m and 56 gives 32.6 m. DS_DelayTime_Bar
// moves 20 msec per step, so -139 gives 2780 msec and -140 gives 2800 msec. Some lists, such as
// the damp gain list, show an item exactly as the table spells it.
TEST(WindowValues, ControlsShowTheEndsOfTheirRanges) {
    struct Case {
        int algorithm;
        std::string_view control;
        int raw;
        std::string shown;
    };
    const Case cases[] = {
        {11, "Reverb_RS_Bar", 326, "5.6 m"},        // bottom of the bar
        {11, "Reverb_RS_Bar", 56, "32.6 m"},        // top
        {11, "Reverb_RTime_Bar", -320, "32 sec"},   // 32 sec here, against 10 in the guitar windows
        {13, "Reverb_RTime_Bar", 0, "0.1 sec"},     // the bottom end still reads 0.1
        {11, "Reverb_LDG", 12, ".-24.0"},           // the damp gain list's odd item
        {17, "Reverb_HDG", 12, ".-24.0"},
        {11, "Reverb_LDG", 48, "0.0"},
        {11, "Reverb_LDF", 16, "4000"},
        {11, "Reverb_HDF", 16, "20000"},
        {11, "Reverb_HCF", 33, "20000"},
        {11, "Reverb_HCF", 19, "3000"},
        {11, "DS_HDG_Bar", 0, "0 dB"},              // 0 at the top ...
        {11, "DS_HDG_Bar", 50, "-50 dB"},           // ... down to -50 at the bottom
        {11, "D3_TL_Bar", -399, "400 %"},
        {11, "D3_DT_Bar", -90, "1800 msec"},
        {15, "D3_DT_Bar", -140, "2800 msec"},       // DELAY RSS reaches further
        {12, "Reverb_Size_Bar", -9, "10"},
        {12, "Chorus_PreDelay_Bar", -80, "40 msec"},
        {13, "GA_HT_Bar", -99, "100"},
        {14, "R2P_AZ_L", 0, "L 180"},
        {14, "R2P_AZ_R", 60, "R 180"},
        {14, "R2P_AZ_L", 29, "L 6"},
        {14, "R2P_EL_R", 6, "+54"},
        {19, "DS_DelayTime_Bar", -140, "2800 msec"},
        {19, "DS_DelayTime_Bar", -139, "2780 msec"},
        {19, "D3_TL_Bar", -399, "400 %"},
        {19, "DS_HDG_Bar", 50, "-50 dB"},
        {20, "MTD_TAP7_Pan_Bar", 30, "70 / 30"},     // L box 100 - p, R box p
        {20, "MTD_TAP20_Pan_Bar", 100, "0 / 100"},
        {20, "MTD_TAP12_DT_Bar", -140, "2800 msec"},
        {20, "MTD_RA_Bar", -99, "100 %"},
        {21, "TE201_TB_Bar", -100, "100"},
        {21, "TE201_TT_Bar", 100, "-100"},
        {21, "TE201_PHM_Bar", 0, "100 / 0"},
        {24, "MOD_Flanger_Gate_Bar", 0, "OFF"},      // the bottom end reads OFF ...
        {24, "MOD_Flanger_Gate_Bar", -1, "1"},       // ... one step up 1
        {25, "MOD_Phaser_Step_Bar", 0, "OFF"},
        {25, "MOD_Phaser_Resonance_Bar", -100, "100"},
        {26, "Delay_HDG_Bar", -50, "0 dB"},          // top
        {26, "Delay_HDG_Bar", 0, "-50 dB"},          // bottom
        {26, "Delay_DelayTime_R_Bar", -70, "1400 msec"},
        {27, "Delay_DelayTime_R_Bar", -60, "1200 msec"},  // the pitch-shift delay stops at 1200
        {27, "PS_Pitch_L_Bar", -24, "24"},
        {27, "PS_Pitch_R_Bar", 24, "-24"},
        {27, "Delay_PD_R_Bar", -100, "50 msec"},
        {32, "Reverb_L_RTime_Bar", -320, "32 sec"},  // the left reverb reaches 32 sec ...
        {32, "Reverb_R_RTime_Bar", -100, "10 sec"},  // ... the right only 10
        {33, "Reverb_R_RTime_Bar", 0, "0.1 sec"},
        {34, "DS_DelayTime_Bar", -90, "1800 msec"},
        {35, "D3_DT_Bar", -90, "1800 msec"},
        {35, "Chorus_Mode", 1, "ST."},
    };
    // Each control is formatted from its table row alone, so these are the row's own ends rather
    // than clamped patch values.
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.control) + " of " + std::to_string(c.algorithm));
        const auto row = findRow(c.algorithm, c.control);
        ASSERT_TRUE(row.has_value());
        EXPECT_EQ(shownText(*row, c.raw), c.shown);
    }
}

// Unlike the previous test, the text goes through windowDefaults and shownValues, which is the
// path a new window's patch takes.
TEST(WindowValues, FreshWindowsShowTheirStartingValues) {
    struct Case {
        int algorithm;
        std::string_view control;
        std::string shown;
    };
    // List controls show the item at their default index. Fields that read "1", "1 %" or "OFF" are
    // the bottom ends of their ranges.
    const Case cases[] = {
        {11, "Reverb_RS_Bar", "5.6 m"},     {11, "Reverb_RTime_Bar", "0.1 sec"}, {11, "Reverb_BA_Dir_Bar", "100"},
        {11, "Reverb_LDF", "55"},           {11, "Reverb_LDG", "-36.0"},        {11, "Reverb_HDF", "4000"},
        {11, "Reverb_HCF", "200"},          {11, "EffectType_Select_3", "SINGLE"}, {11, "D3_TR_Bar", "1 %"},
        {11, "Master_BPM_Bar", "40"},       {12, "Reverb_Size_Bar", "1"},       {12, "Reverb_Type", "ROOM"},
        {12, "Chorus_LowCut", "FLAT"},      {13, "GA_HT_Bar", "1"},             {13, "GA_RT_Bar", "1"},
        // 2CH RSS starts straight ahead: the middle items, not the first.
        {14, "R2P_AZ_L", "0"},              {14, "R2P_AZ_R", "0"},              {14, "R2P_EL_L", "0"},
        {14, "R2P_EL_R", "0"},              {15, "D3_RS", "OFF"},               {16, "Chorus_RS", "OFF"},
        {17, "Reverb_RS", "OFF"},           {17, "Reverb_Size_Bar", "1"},
        {19, "D3_TL_Bar", "1 %"},           {19, "EffectType_Select_2", "SINGLE"},
        {20, "MTD_TAP1_Pan_Bar", "100 / 0"}, {20, "MTD_TAP20_BPM", "BPM 1/4"},
        {21, "TE201_Mode", "1"},
        {24, "MOD_Flanger_Gate_Bar", "OFF"}, {25, "MOD_Phaser_Step_Bar", "OFF"}, {26, "Delay_HDG_Bar", "0 dB"},
        {27, "PS_BA_Dir_Bar", "100"},        {32, "Reverb_L_Size_Bar", "1"},     {32, "Reverb_R_RTime_Bar", "0.1 sec"},
        {32, "EQ_R_Low_Mid_Q_ComBox", "1"},  {34, "D3_TR_Bar", "1 %"},         
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.control) + " of " + std::to_string(c.algorithm));
        const auto store = windowDefaults(c.algorithm);
        ASSERT_TRUE(store.has_value());
        // The placeholder fails the check when the control is absent from the shown values. If a
        // name appears twice, the later entry wins.
        std::string shown = "(missing)";
        for (const auto& v : shownValues(c.algorithm, *store))
            if (v.name == c.control) shown = v.text;
        EXPECT_EQ(shown, c.shown);
    }
}

}  // namespace
}  // namespace kq7::forms
