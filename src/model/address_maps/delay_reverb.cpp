// DELAY REVERB (AlgorithmType 34, TDelayReverbForm): EQ L, EQ R, delay L, reverb R, master.
#include "model/address_maps/address_maps.h"

namespace kq7::model::address_maps {

namespace {
using namespace conv;

// clang-format off
constexpr AddressRow kRows[] = {
    {.at = 0x0124, .control = "EQ_L_RadioGroup", .value = I(), .range = {0, 1}},
    {.at = 0x0126, .control = "EQ_L_Low_Eq_Bar", .value = minusP(20), .range = {0, 40}, .when = "on"},
    {.at = 0x0128, .control = "EQ_L_Lo_Md_F_ComBox", .value = I(), .range = {0, 20}, .when = "on"},
    {.at = 0x012A, .control = "EQ_L_Low_Mid_Q_ComBox", .value = I(), .range = {0, 5}, .when = "on"},
    {.at = 0x012C, .control = "EQ_L_Low_Mid_Eq_Bar", .value = minusP(20), .range = {0, 40}, .when = "on"},
    {.at = 0x012E, .control = "EQ_L_Hi_Md_F_ComBox", .value = I(), .range = {0, 20}, .when = "on"},
    {.at = 0x0130, .control = "EQ_L_Hi_Mid_Q_ComBox", .value = I(), .range = {0, 5}, .when = "on"},
    {.at = 0x0132, .control = "EQ_L_Hi_Mid_Eq_Bar", .value = minusP(20), .range = {0, 40}, .when = "on"},
    {.at = 0x0134, .control = "EQ_L_High_Eq_Bar", .value = minusP(20), .range = {0, 40}, .when = "on"},
    {.at = 0x0136, .control = "EQ_L_Level_Bar", .value = minusP(20), .range = {0, 40}, .when = "on"},
    kProgressStep,
    {.at = 0x0138, .control = "EQ_R_RadioGroup", .value = I(), .range = {0, 1}},
    {.at = 0x013A, .control = "EQ_R_Low_Eq_Bar", .value = minusP(20), .range = {0, 40}, .when = "on"},
    {.at = 0x013C, .control = "EQ_R_Lo_Md_F_ComBox", .value = I(), .range = {0, 20}, .when = "on"},
    {.at = 0x013E, .control = "EQ_R_Low_Mid_Q_ComBox", .value = I(), .range = {0, 5}, .when = "on"},
    {.at = 0x0140, .control = "EQ_R_Low_Mid_Eq_Bar", .value = minusP(20), .range = {0, 40}, .when = "on"},
    {.at = 0x0142, .control = "EQ_R_Hi_Md_F_ComBox", .value = I(), .range = {0, 20}, .when = "on"},
    {.at = 0x0144, .control = "EQ_R_Hi_Mid_Q_ComBox", .value = I(), .range = {0, 5}, .when = "on"},
    {.at = 0x0146, .control = "EQ_R_Hi_Mid_Eq_Bar", .value = minusP(20), .range = {0, 40}, .when = "on"},
    {.at = 0x0148, .control = "EQ_R_High_Eq_Bar", .value = minusP(20), .range = {0, 40}, .when = "on"},
    {.at = 0x014A, .control = "EQ_R_Level_Bar", .value = minusP(20), .range = {0, 40}, .when = "on"},
    kProgressStep,
    {.at = 0x014C, .control = "Delay_RadioGroup", .value = I(), .range = {0, 1}},
    {.at = 0x014E, .control = "EffectType_Select_2", .value = I(), .range = {0, 1}, .when = "on"},
    {.at = 0x0150, .control = "DS_DelayTime_Bar", .value = minusP(), .range = {0, 89}, .when = "on, DS_DelayTime_CheckBox=0, EffectType_Select_2=0", .replace = {.sent = 90, .as = 89}},
    {.at = 0x0150, .control = "DS_DelayTime_BPM", .value = I(91), .range = {91, 103}, .when = "on, DS_DelayTime_CheckBox=1, EffectType_Select_2=0"},
    {.at = 0x0152, .control = "DS_FineTime_Bar", .value = minusP(), .range = {0, 20}, .when = "on, EffectType_Select_2=0"},
    {.at = 0x015C, .control = "DS_FeedBack_Bar", .value = minusP(), .range = {0, 100}, .when = "on, EffectType_Select_2=0"},
    {.at = 0x0164, .control = "DS_FxLevel_Bar", .value = minusP(), .range = {0, 120}, .when = "on, EffectType_Select_2=0"},
    {.at = 0x0166, .control = "DS_DL_Bar", .value = minusP(), .range = {0, 100}, .when = "on, EffectType_Select_2=0"},
    {.at = 0x0168, .control = "DS_HDG_Bar", .value = minusP(50), .range = {0, 50}, .when = "on, EffectType_Select_2=0"},
    {.at = 0x016A, .control = "DS_HighCut", .value = I(), .range = {0, 9}, .when = "on, EffectType_Select_2=0"},
    {.at = 0x0150, .control = "D3_DT_Bar", .value = minusP(), .range = {0, 89}, .when = "on, D3_DT_CheckBox=0, EffectType_Select_2=1", .replace = {.sent = 90, .as = 89}},
    {.at = 0x0150, .control = "D3_DT_BPM", .value = I(91), .range = {91, 103}, .when = "on, D3_DT_CheckBox=1, EffectType_Select_2=1"},
    {.at = 0x0152, .control = "D3_FT_Bar", .value = minusP(), .range = {0, 20}, .when = "on, EffectType_Select_2=1"},
    {.at = 0x0154, .nibbles = 4, .control = "D3_TL_Bar", .value = minusP(1), .range = {1, 400}, .when = "on, EffectType_Select_2=1"},
    {.at = 0x0158, .nibbles = 4, .control = "D3_TR_Bar", .value = minusP(1), .range = {1, 400}, .when = "on, EffectType_Select_2=1"},
    {.at = 0x015C, .control = "D3_FB_Bar", .value = minusP(), .range = {0, 100}, .when = "on, EffectType_Select_2=1"},
    {.at = 0x015E, .control = "D3_LC_Bar", .value = minusP(), .range = {0, 100}, .when = "on, EffectType_Select_2=1"},
    {.at = 0x0160, .control = "D3_LL_Bar", .value = minusP(), .range = {0, 100}, .when = "on, EffectType_Select_2=1"},
    {.at = 0x0162, .control = "D3_LR_Bar", .value = minusP(), .range = {0, 100}, .when = "on, EffectType_Select_2=1"},
    {.at = 0x0164, .control = "D3_FL_Bar", .value = minusP(), .range = {0, 120}, .when = "on, EffectType_Select_2=1"},
    {.at = 0x0166, .control = "D3_DL_Bar", .value = minusP(), .range = {0, 100}, .when = "on, EffectType_Select_2=1"},
    {.at = 0x0168, .control = "D3_HDG_Bar", .value = minusP(50), .range = {0, 50}, .when = "on, EffectType_Select_2=1"},
    {.at = 0x016A, .control = "D3_HC", .value = I(), .range = {0, 9}, .when = "on, EffectType_Select_2=1"},
    kProgressStep,
    {.at = 0x0170, .control = "Reverb_R_RadioGroup", .value = I(), .range = {0, 1}},
    {.at = 0x0172, .control = "Reverb_R_Type", .value = I(), .range = {0, 4}, .when = "on"},
    {.at = 0x0174, .control = "Reverb_R_RTime_Bar", .value = minusP(), .range = {0, 100}, .when = "on"},
    {.at = 0x0176, .control = "Reverb_R_BA_Fx_Bar", .with = "Reverb_R_BA_Dir_Bar", .value = balance(), .range = {0, 200}, .when = "on"},
    {.at = 0x0178, .control = "Reverb_R_FxLevel_Bar", .value = minusP(), .range = {0, 100}, .when = "on"},
    {.at = 0x017A, .control = "Reverb_R_PreDelay_Bar", .value = minusP(), .range = {0, 100}, .when = "on"},
    {.at = 0x017C, .control = "Reverb_R_Density_Bar", .value = minusP(), .range = {0, 10}, .when = "on"},
    {.at = 0x017E, .control = "Reverb_R_LowCut", .value = I(), .range = {0, 10}, .when = "on"},
    {.at = 0x0200, .control = "Reverb_R_HighCut", .value = I(), .range = {0, 9}, .when = "on"},
    kProgressStep,
    {.at = 0x0204, .nibbles = 4, .control = "Master_Level_Bar", .value = minusP(), .range = {0, 100}},
    {.at = 0x0208, .control = "Master_BPM_Bar", .value = minusP(290), .range = {40, 250}, .when = "Master_BPM_Midi_CheckBox=0, Master_BPM_Global_CheckBox=0"},
    {.at = 0x0208, .value = fixed(251), .when = "Master_BPM_Midi_CheckBox=1"},
    {.at = 0x0208, .value = fixed(252), .when = "Master_BPM_Midi_CheckBox=0, Master_BPM_Global_CheckBox=1"},
    {.at = 0x020A, .control = "Master_FV_Bar", .value = minusP(), .range = {0, 100}},
    kProgressStep,
};
// clang-format on
static_assert(isWellFormed(kRows));
}  // namespace

// Returns a view over the whole DELAY REVERB table, which is static and checked by isWellFormed at
// compile time. Unlike delay.cpp, the delay times here use bar range 0..89 with a replace entry
// pairing 90 with 89, and the BPM rows start at 91, so the values 0..89, 90 and 91..103 stay apart
// on 0x0150. The FxLevel rows keep the full 0..120 with no replace. Addresses jump from 0x017E to
// 0x0200 for Reverb_R_HighCut, and the master block follows at 0x0204. The reverb balance row ties
// two controls through .with into one 0..200 value.
std::span<const AddressRow> delayReverbRows() { return kRows; }

}  // namespace kq7::model::address_maps
