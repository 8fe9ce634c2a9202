// ISOLATOR (AlgorithmType 9, TIsolatorForm): 3-band isolator, mod, stereo delay (L and R
// channel), master.
#include "model/address_maps/address_maps.h"

namespace kq7::model::address_maps {

namespace {
using namespace conv;

// clang-format off
constexpr AddressRow kRows[] = {
    {.at = 0x0124, .control = "IS_RadioGroup", .value = I(), .range = {0, 1}},
    {.at = 0x0126, .control = "IS_APLL_Bar", .value = minusP(), .range = {0, 100}, .when = "on"},
    {.at = 0x0128, .control = "IS_APML_Bar", .value = minusP(), .range = {0, 100}, .when = "on"},
    {.at = 0x012A, .control = "IS_LMS", .value = I(), .range = {0, 1}, .when = "on"},
    {.at = 0x012C, .control = "IS_MMS", .value = I(), .range = {0, 1}, .when = "on"},
    {.at = 0x012E, .control = "IS_LL_Bar", .value = minusP(), .range = {0, 64}, .when = "on"},
    {.at = 0x0130, .control = "IS_ML_Bar", .value = minusP(), .range = {0, 64}, .when = "on"},
    {.at = 0x0132, .control = "IS_HL_Bar", .value = minusP(), .range = {0, 64}, .when = "on"},
    kProgressStep,
    {.at = 0x0134, .control = "Mod_RadioGroup", .value = I(), .range = {0, 1}},
    {.at = 0x0136, .control = "EffectType_Select_2", .value = I(), .range = {0, 3}, .when = "on"},
    {.at = 0x0138, .control = "MOD_Phaser_Mode", .value = I(), .range = {0, 4}, .when = "on, EffectType_Select_2=0"},
    {.at = 0x013A, .control = "MOD_Phaser_Rate_Bar", .value = minusP(), .range = {0, 100}, .when = "on, MOD_Phaser_Rate_CheckBox=0, EffectType_Select_2=0"},
    {.at = 0x013A, .control = "MOD_Phaser_Rate_BPM", .value = I(101), .range = {101, 113}, .when = "on, MOD_Phaser_Rate_CheckBox=1, EffectType_Select_2=0"},
    {.at = 0x013C, .control = "MOD_Phaser_Depth_Bar", .value = minusP(), .range = {0, 100}, .when = "on, EffectType_Select_2=0"},
    {.at = 0x013E, .control = "MOD_Phaser_Manual_Bar", .value = minusP(), .range = {0, 100}, .when = "on, EffectType_Select_2=0"},
    {.at = 0x0140, .control = "MOD_Phaser_Resonance_Bar", .value = minusP(100), .range = {0, 200}, .when = "on, EffectType_Select_2=0"},
    {.at = 0x0142, .control = "MOD_Phaser_Sepa_Bar", .value = minusP(), .range = {0, 100}, .when = "on, EffectType_Select_2=0"},
    {.at = 0x0144, .control = "MOD_Phaser_Step_Bar", .value = minusP(), .range = {0, 100}, .when = "on, EffectType_Select_2=0"},
    {.at = 0x0138, .control = "MOD_Flanger_Rate_Bar", .value = minusP(), .range = {0, 100}, .when = "on, MOD_Flanger_Rate_CheckBox=0, EffectType_Select_2=1"},
    {.at = 0x0138, .control = "MOD_Flanger_Rate_BPM", .value = I(101), .range = {101, 113}, .when = "on, MOD_Flanger_Rate_CheckBox=1, EffectType_Select_2=1"},
    {.at = 0x013A, .control = "MOD_Flanger_Depth_Bar", .value = minusP(), .range = {0, 100}, .when = "on, EffectType_Select_2=1"},
    {.at = 0x013C, .control = "MOD_Flanger_Manual_Bar", .value = minusP(), .range = {0, 100}, .when = "on, EffectType_Select_2=1"},
    {.at = 0x013E, .control = "MOD_Flanger_Resonance_Bar", .value = minusP(), .range = {0, 100}, .when = "on, EffectType_Select_2=1"},
    {.at = 0x0140, .control = "MOD_Flanger_Separate_Bar", .value = minusP(), .range = {0, 100}, .when = "on, EffectType_Select_2=1"},
    {.at = 0x0142, .control = "MOD_Flanger_Gate_Bar", .value = minusP(), .range = {0, 100}, .when = "on, EffectType_Select_2=1"},
    {.at = 0x0138, .control = "MOD_Chorus_Mode", .value = I(), .range = {0, 1}, .when = "on, EffectType_Select_2=2"},
    {.at = 0x013A, .control = "MOD_Chorus_Rate_Bar", .value = minusP(), .range = {0, 100}, .when = "on, MOD_Chorus_Rate_CheckBox=0, EffectType_Select_2=2"},
    {.at = 0x013A, .control = "MOD_Chorus_Rate_BPM", .value = I(101), .range = {101, 113}, .when = "on, MOD_Chorus_Rate_CheckBox=1, EffectType_Select_2=2"},
    {.at = 0x013C, .control = "MOD_Chorus_Depth_Bar", .value = minusP(), .range = {0, 100}, .when = "on, EffectType_Select_2=2"},
    {.at = 0x013E, .control = "MOD_Chorus_PreDelay_Bar", .value = minusP(), .range = {0, 80}, .when = "on, EffectType_Select_2=2"},
    {.at = 0x0140, .control = "MOD_Chorus_LowCut", .value = I(), .range = {0, 10}, .when = "on, EffectType_Select_2=2"},
    {.at = 0x0142, .control = "MOD_Chorus_HighCut", .value = I(), .range = {0, 9}, .when = "on, EffectType_Select_2=2"},
    {.at = 0x0144, .control = "MOD_Chorus_EFLevel_Bar", .value = minusP(), .range = {0, 100}, .when = "on, EffectType_Select_2=2"},
    {.at = 0x0138, .control = "MOD_SL_Pattern", .value = I(), .range = {0, 19}, .when = "on, EffectType_Select_2=3"},
    {.at = 0x013A, .control = "MOD_SL_Rate_Bar", .value = minusP(), .range = {0, 100}, .when = "on, MOD_SL_Rate_CheckBox=0, EffectType_Select_2=3"},
    {.at = 0x013A, .control = "MOD_SL_Rate_BPM", .value = I(101), .range = {101, 113}, .when = "on, MOD_SL_Rate_CheckBox=1, EffectType_Select_2=3"},
    {.at = 0x013C, .control = "MOD_SL_TSens_Bar", .value = minusP(), .range = {0, 100}, .when = "on, EffectType_Select_2=3"},
    kProgressStep,
    {.at = 0x0148, .control = "Delay_RadioGroup", .value = I(), .range = {0, 1}},
    {.at = 0x014A, .control = "Delay_FxLevel_Bar", .value = minusP(), .range = {0, 120}, .when = "on"},
    {.at = 0x014C, .control = "Delay_DirLevel_Bar", .value = minusP(), .range = {0, 100}, .when = "on"},
    {.at = 0x014E, .control = "Delay_HDG_Bar", .value = minusP(), .range = {0, 50}, .when = "on"},
    {.at = 0x0150, .control = "Delay_HighCut", .value = I(), .range = {0, 9}, .when = "on"},
    {.at = 0x0154, .control = "Delay_DelayTime_L_Bar", .value = minusP(), .range = {0, 70}, .when = "on, Delay_DelayTime_L_CheckBox=0"},
    {.at = 0x0154, .control = "Delay_DelayTime_L_BPM", .value = I(71), .range = {71, 83}, .when = "on, Delay_DelayTime_L_CheckBox=1"},
    {.at = 0x0156, .control = "Delay_FineTime_L_Bar", .value = minusP(), .range = {0, 20}, .when = "on"},
    {.at = 0x0158, .control = "Delay_FeedBack_L_Bar", .value = minusP(), .range = {0, 100}, .when = "on"},
    {.at = 0x015C, .control = "Delay_DelayTime_R_Bar", .value = minusP(), .range = {0, 70}, .when = "on, Delay_DelayTime_R_CheckBox=0"},
    {.at = 0x015C, .control = "Delay_DelayTime_R_BPM", .value = I(71), .range = {71, 83}, .when = "on, Delay_DelayTime_R_CheckBox=1"},
    {.at = 0x015E, .control = "Delay_FineTime_R_Bar", .value = minusP(), .range = {0, 20}, .when = "on"},
    {.at = 0x0160, .control = "Delay_FeedBack_R_Bar", .value = minusP(), .range = {0, 100}, .when = "on"},
    kProgressStep,
    {.at = 0x0164, .nibbles = 4, .control = "Master_Level_Bar", .value = minusP(), .range = {0, 100}},
    {.at = 0x0168, .control = "Master_BPM_Bar", .value = minusP(290), .range = {40, 250}, .when = "Master_BPM_Midi_CheckBox=0, Master_BPM_Global_CheckBox=0"},
    {.at = 0x0168, .value = fixed(251), .when = "Master_BPM_Midi_CheckBox=1"},
    {.at = 0x0168, .value = fixed(252), .when = "Master_BPM_Midi_CheckBox=0, Master_BPM_Global_CheckBox=1"},
    {.at = 0x016A, .control = "Master_FV_Bar", .value = minusP(), .range = {0, 100}},
    kProgressStep,
};
// clang-format on
static_assert(isWellFormed(kRows));
}  // namespace

// Returns a view over the whole ISOLATOR table, static and checked by isWellFormed at compile
// time. EffectType_Select_2 ranges over 0..3 and picks one of four row sets that reuse
// 0x0138..0x0144. Their layouts differ: the phaser puts Mode at 0x0138 and Rate at 0x013A, while
// the flanger puts Rate at 0x0138. Every rate pairs a 0..100 bar with a 101..113 BPM row on one
// address, chosen by its checkbox. The L and R delay times do the same with 0..70 and 71..83.
// Phaser resonance spans 0..200 with offset 100, while flanger resonance spans 0..100.
std::span<const AddressRow> isolatorRows() { return kRows; }

}  // namespace kq7::model::address_maps
