// DELAY (AlgorithmType 19, TDelayForm): EQ, delay, master.
#include "model/address_maps/address_maps.h"

namespace kq7::model::address_maps {

namespace {
using namespace conv;

// clang-format off
constexpr AddressRow kRows[] = {
    {.at = 0x0124, .control = "EQ_RadioGroup", .value = I(), .range = {0, 1}},
    {.at = 0x0126, .control = "EQ_Low_Eq_Bar", .value = minusP(20), .range = {0, 40}, .when = "on"},
    {.at = 0x0128, .control = "EQ_Lo_Md_F_ComBox", .value = I(), .range = {0, 20}, .when = "on"},
    {.at = 0x012A, .control = "EQ_Low_Mid_Q_ComBox", .value = I(), .range = {0, 5}, .when = "on"},
    {.at = 0x012C, .control = "EQ_Low_Mid_Eq_Bar", .value = minusP(20), .range = {0, 40}, .when = "on"},
    {.at = 0x012E, .control = "EQ_Hi_Md_F_ComBox", .value = I(), .range = {0, 20}, .when = "on"},
    {.at = 0x0130, .control = "EQ_Hi_Mid_Q_ComBox", .value = I(), .range = {0, 5}, .when = "on"},
    {.at = 0x0132, .control = "EQ_Hi_Mid_Eq_Bar", .value = minusP(20), .range = {0, 40}, .when = "on"},
    {.at = 0x0134, .control = "EQ_High_Eq_Bar", .value = minusP(20), .range = {0, 40}, .when = "on"},
    {.at = 0x0136, .control = "EQ_Level_Bar", .value = minusP(20), .range = {0, 40}, .when = "on"},
    kProgressStep,
    {.at = 0x0138, .control = "Delay_RadioGroup", .value = I(), .range = {0, 1}},
    {.at = 0x013A, .control = "EffectType_Select_2", .value = I(), .range = {0, 1}, .when = "on"},
    {.at = 0x013C, .control = "DS_DelayTime_Bar", .value = minusP(), .range = {0, 140}, .when = "on, EffectType_Select_2=0, DS_DelayTime_CheckBox=0"},
    {.at = 0x013C, .control = "DS_DelayTime_BPM", .value = I(141), .range = {141, 153}, .when = "on, EffectType_Select_2=0, DS_DelayTime_CheckBox=1"},
    {.at = 0x013E, .control = "DS_FineTime_Bar", .value = minusP(), .range = {0, 20}, .when = "on, EffectType_Select_2=0"},
    {.at = 0x0148, .control = "DS_FeedBack_Bar", .value = minusP(), .range = {0, 100}, .when = "on, EffectType_Select_2=0"},
    {.at = 0x0150, .control = "DS_FxLevel_Bar", .value = minusP(), .range = {0, 119}, .when = "on, EffectType_Select_2=0", .replace = {.sent = 120, .as = 119}},
    {.at = 0x0152, .control = "DS_DL_Bar", .value = minusP(), .range = {0, 100}, .when = "on, EffectType_Select_2=0"},
    {.at = 0x0154, .control = "DS_HDG_Bar", .value = minusP(50), .range = {0, 50}, .when = "on, EffectType_Select_2=0"},
    {.at = 0x0156, .control = "DS_HighCut", .value = I(), .range = {0, 9}, .when = "on, EffectType_Select_2=0"},
    {.at = 0x013C, .control = "D3_DT_Bar", .value = minusP(), .range = {0, 140}, .when = "on, EffectType_Select_2=1, D3_DT_CheckBox=0"},
    {.at = 0x013C, .control = "D3_DT_BPM", .value = I(141), .range = {141, 153}, .when = "on, EffectType_Select_2=1, D3_DT_CheckBox=1"},
    {.at = 0x013E, .control = "D3_FT_Bar", .value = minusP(), .range = {0, 20}, .when = "on, EffectType_Select_2=1"},
    {.at = 0x0140, .nibbles = 4, .control = "D3_TL_Bar", .value = minusP(1), .range = {1, 400}, .when = "on, EffectType_Select_2=1"},
    {.at = 0x0144, .nibbles = 4, .control = "D3_TR_Bar", .value = minusP(1), .range = {1, 400}, .when = "on, EffectType_Select_2=1"},
    {.at = 0x0148, .control = "D3_FB_Bar", .value = minusP(), .range = {0, 100}, .when = "on, EffectType_Select_2=1"},
    {.at = 0x014A, .control = "D3_LC_Bar", .value = minusP(), .range = {0, 100}, .when = "on, EffectType_Select_2=1"},
    {.at = 0x014C, .control = "D3_LL_Bar", .value = minusP(), .range = {0, 100}, .when = "on, EffectType_Select_2=1"},
    {.at = 0x014E, .control = "D3_LR_Bar", .value = minusP(), .range = {0, 100}, .when = "on, EffectType_Select_2=1"},
    {.at = 0x0150, .control = "D3_FL_Bar", .value = minusP(), .range = {0, 119}, .when = "on, EffectType_Select_2=1", .replace = {.sent = 120, .as = 119}},
    {.at = 0x0152, .control = "D3_DL_Bar", .value = minusP(), .range = {0, 100}, .when = "on, EffectType_Select_2=1"},
    {.at = 0x0154, .control = "D3_HDG_Bar", .value = minusP(50), .range = {0, 50}, .when = "on, EffectType_Select_2=1"},
    {.at = 0x0156, .control = "D3_HC", .value = I(), .range = {0, 9}, .when = "on, EffectType_Select_2=1"},
    kProgressStep,
    {.at = 0x015C, .nibbles = 4, .control = "Master_Level_Bar", .value = minusP(), .range = {0, 100}},
    {.at = 0x0160, .control = "Master_BPM_Bar", .value = minusP(290), .range = {40, 250}, .when = "Master_BPM_Midi_CheckBox=0, Master_BPM_Global_CheckBox=0"},
    {.at = 0x0160, .value = fixed(251), .when = "Master_BPM_Midi_CheckBox=1"},
    {.at = 0x0160, .value = fixed(252), .when = "Master_BPM_Midi_CheckBox=0, Master_BPM_Global_CheckBox=1"},
    {.at = 0x0162, .control = "Master_FV_Bar", .value = minusP(), .range = {0, 100}},
    kProgressStep,
};
// clang-format on
static_assert(isWellFormed(kRows));
}  // namespace

// Returns a view over the whole delay table; kRows is a namespace-scope constexpr array, so the
// span stays valid for the program's life, and isWellFormed has already been checked at compile
// time. Address 0x013C carries four rows whose conditions split on EffectType_Select_2 and the
// matching time checkbox, so with "on" and 0/1 values exactly one applies. Each BPM range starts
// one past its bar's range (0..140, then 141..153), so the two never overlap. The three 0x0160
// rows work the same way: the bar for both checkboxes 0, otherwise fixed 251 or 252, just above
// 40..250.
std::span<const AddressRow> delayRows() { return kRows; }

}  // namespace kq7::model::address_maps
