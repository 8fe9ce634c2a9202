// REVERB 1 (AlgorithmType 11, TReverb1Form): EQ, reverb, delay, master.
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
    {.at = 0x0138, .control = "Reverb_RadioGroup", .value = I(), .range = {0, 1}},
    {.at = 0x013C, .nibbles = 4, .control = "Reverb_RS_Bar", .value = minusP(382), .range = {56, 326}, .when = "on"},
    {.at = 0x0140, .nibbles = 4, .control = "Reverb_RTime_Bar", .value = minusP(), .range = {0, 320}, .when = "on"},
    {.at = 0x0144, .control = "Reverb_BA_Fx_Bar", .with = "Reverb_BA_Dir_Bar", .value = balance(), .range = {0, 200}, .when = "on"},
    {.at = 0x0146, .control = "Reverb_EL_Bar", .value = minusP(), .range = {0, 100}, .when = "on"},
    {.at = 0x0148, .control = "Reverb_PreDelay_Bar", .value = minusP(), .range = {0, 200}, .when = "on"},
    {.at = 0x014A, .control = "Reverb_Density_Bar", .value = minusP(), .range = {0, 100}, .when = "on"},
    {.at = 0x014C, .control = "Reverb_ERL_Bar", .value = minusP(), .range = {0, 100}, .when = "on"},
    {.at = 0x014E, .control = "Reverb_RD_Bar", .value = minusP(), .range = {0, 100}, .when = "on"},
    {.at = 0x0150, .control = "Reverb_LDG", .value = I(), .range = {0, 48}, .when = "on"},
    {.at = 0x0152, .control = "Reverb_LDF", .value = I(), .range = {0, 16}, .when = "on"},
    {.at = 0x0154, .control = "Reverb_HDG", .value = I(), .range = {0, 48}, .when = "on"},
    {.at = 0x0156, .control = "Reverb_HDF", .value = I(), .range = {0, 16}, .when = "on"},
    {.at = 0x0158, .control = "Reverb_HCF", .value = I(), .range = {0, 33}, .when = "on"},
    kProgressStep,
    {.at = 0x015C, .control = "Delay_RadioGroup", .value = I(), .range = {0, 1}},
    {.at = 0x015E, .control = "EffectType_Select_3", .value = I(), .range = {0, 2}, .when = "on", .replace = {.sent = 1, .as = 2, .restore = true}},
    {.at = 0x0160, .control = "DS_DelayTime_Bar", .value = minusP(), .range = {0, 90}, .when = "on, EffectType_Select_3=0, DS_DelayTime_CheckBox=0"},
    {.at = 0x0160, .control = "DS_DelayTime_BPM", .value = I(91), .range = {91, 103}, .when = "on, EffectType_Select_3=0, DS_DelayTime_CheckBox=1"},
    {.at = 0x0162, .control = "DS_FineTime_Bar", .value = minusP(), .range = {0, 20}, .when = "on, EffectType_Select_3=0"},
    {.at = 0x016C, .control = "DS_FeedBack_Bar", .value = minusP(), .range = {0, 100}, .when = "on, EffectType_Select_3=0"},
    {.at = 0x0174, .control = "DS_FxLevel_Bar", .value = minusP(), .range = {0, 120}, .when = "on, EffectType_Select_3=0"},
    {.at = 0x0178, .control = "DS_HDG_Bar", .value = minusP(50), .range = {0, 50}, .when = "on, EffectType_Select_3=0"},
    {.at = 0x017A, .control = "DS_HighCut", .value = I(), .range = {0, 9}, .when = "on, EffectType_Select_3=0"},
    {.at = 0x0160, .control = "D3_DT_Bar", .value = minusP(), .range = {0, 90}, .when = "on, EffectType_Select_3=1, D3_DT_CheckBox=0"},
    {.at = 0x0160, .control = "D3_DT_BPM", .value = I(91), .range = {91, 103}, .when = "on, EffectType_Select_3=1, D3_DT_CheckBox=1"},
    {.at = 0x0162, .control = "D3_FT_Bar", .value = minusP(), .range = {0, 20}, .when = "on, EffectType_Select_3=1"},
    {.at = 0x0164, .nibbles = 4, .control = "D3_TL_Bar", .value = minusP(1), .range = {1, 400}, .when = "on, EffectType_Select_3=1"},
    {.at = 0x0168, .nibbles = 4, .control = "D3_TR_Bar", .value = minusP(1), .range = {1, 400}, .when = "on, EffectType_Select_3=1"},
    {.at = 0x016C, .control = "D3_FB_Bar", .value = minusP(), .range = {0, 100}, .when = "on, EffectType_Select_3=1"},
    {.at = 0x016E, .control = "D3_LC_Bar", .value = minusP(), .range = {0, 100}, .when = "on, EffectType_Select_3=1"},
    {.at = 0x0170, .control = "D3_LL_Bar", .value = minusP(), .range = {0, 100}, .when = "on, EffectType_Select_3=1"},
    {.at = 0x0172, .control = "D3_LR_Bar", .value = minusP(), .range = {0, 100}, .when = "on, EffectType_Select_3=1"},
    {.at = 0x0174, .control = "D3_FL_Bar", .value = minusP(), .range = {0, 120}, .when = "on, EffectType_Select_3=1"},
    {.at = 0x0178, .control = "D3_HDG_Bar", .value = minusP(50), .range = {0, 50}, .when = "on, EffectType_Select_3=1"},
    {.at = 0x017A, .control = "D3_HC", .value = I(), .range = {0, 9}, .when = "on, EffectType_Select_3=1"},
    kProgressStep,
    {.at = 0x0200, .nibbles = 4, .control = "Master_Level_Bar", .value = minusP(), .range = {0, 100}},
    {.at = 0x0204, .control = "Master_BPM_Bar", .value = minusP(290), .range = {40, 250}, .when = "Master_BPM_Midi_CheckBox=0, Master_BPM_Global_CheckBox=0"},
    {.at = 0x0204, .value = fixed(251), .when = "Master_BPM_Midi_CheckBox=1"},
    {.at = 0x0204, .value = fixed(252), .when = "Master_BPM_Midi_CheckBox=0, Master_BPM_Global_CheckBox=1"},
    {.at = 0x0226, .control = "Master_FV_Bar", .value = minusP(), .range = {0, 100}},
    kProgressStep,
};
// clang-format on
static_assert(isWellFormed(kRows));
}  // namespace

std::span<const AddressRow> reverb1Rows() { return kRows; }

}  // namespace kq7::model::address_maps
