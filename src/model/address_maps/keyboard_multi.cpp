// KEYBOARD MULTI (AlgorithmType 4, TKeyboardMultiForm): ring mod, EQ, noise suppressor, pitch
// shifter, mod, delay, chorus, tremolo/pan, reverb, master.
#include "model/address_maps/address_maps.h"

namespace kq7::model::address_maps {

namespace {
using namespace conv;

// clang-format off
constexpr AddressRow kRows[] = {
    {.at = 0x0124, .control = "RM_RadioGroup", .value = I(), .range = {0, 1}},
    {.at = 0x0126, .control = "RM_Freq_Bar", .value = minusP(), .range = {0, 100}, .when = "on"},
    {.at = 0x0128, .control = "RM_FxLevel_Bar", .value = minusP(), .range = {0, 100}, .when = "on"},
    {.at = 0x012A, .control = "RM_DirLevel_Bar", .value = minusP(), .range = {0, 100}, .when = "on"},
    kProgressStep,
    {.at = 0x012C, .control = "EQ_RadioGroup", .value = I(), .range = {0, 1}},
    {.at = 0x012E, .control = "EQ_Low_Eq_Bar", .value = minusP(20), .range = {0, 40}, .when = "on"},
    {.at = 0x0130, .control = "EQ_Lo_Md_F_ComBox", .value = I(), .range = {0, 20}, .when = "on"},
    {.at = 0x0132, .control = "EQ_Low_Mid_Q_ComBox", .value = I(), .range = {0, 5}, .when = "on"},
    {.at = 0x0134, .control = "EQ_Low_Mid_Eq_Bar", .value = minusP(20), .range = {0, 40}, .when = "on"},
    {.at = 0x0136, .control = "EQ_Hi_Md_F_ComBox", .value = I(), .range = {0, 20}, .when = "on"},
    {.at = 0x0138, .control = "EQ_Hi_Mid_Q_ComBox", .value = I(), .range = {0, 5}, .when = "on"},
    {.at = 0x013A, .control = "EQ_Hi_Mid_Eq_Bar", .value = minusP(20), .range = {0, 40}, .when = "on"},
    {.at = 0x013C, .control = "EQ_High_Eq_Bar", .value = minusP(20), .range = {0, 40}, .when = "on"},
    {.at = 0x013E, .control = "EQ_Level_Bar", .value = minusP(20), .range = {0, 40}, .when = "on"},
    kProgressStep,
    {.at = 0x0140, .control = "NSSup_RadioGroup", .value = I(), .range = {0, 1}},
    {.at = 0x0142, .control = "NSSup_Threshold_Bar", .value = minusP(), .range = {0, 100}, .when = "on"},
    {.at = 0x0144, .control = "NSSup_Release_Bar", .value = minusP(), .range = {0, 100}, .when = "on"},
    kProgressStep,
    {.at = 0x0148, .control = "PS_RadioGroup", .value = I(), .range = {0, 1}},
    {.at = 0x014A, .control = "PS_Mode", .value = I(), .range = {0, 2}, .when = "on"},
    {.at = 0x014C, .control = "PS_Pitch_Bar", .value = minusP(24), .range = {0, 48}, .when = "on"},
    {.at = 0x014E, .control = "PS_Fine_Bar", .value = minusP(50), .range = {0, 100}, .when = "on"},
    {.at = 0x0150, .control = "PS_BA_Fx_Bar", .with = "PS_BA_Dir_Bar", .value = balance(), .range = {0, 200}, .when = "on"},
    {.at = 0x0152, .control = "PS_Level_Bar", .value = minusP(), .range = {0, 100}, .when = "on"},
    kProgressStep,
    {.at = 0x0154, .control = "Mod_RadioGroup", .value = I(), .range = {0, 1}},
    {.at = 0x0156, .control = "EffectType_Select_5", .value = I(), .range = {0, 1}, .when = "on"},
    {.at = 0x0158, .control = "MOD_Flanger_Rate_Bar", .value = minusP(), .range = {0, 100}, .when = "on, EffectType_Select_5=0, MOD_Flanger_Rate_CheckBox=0"},
    {.at = 0x0158, .control = "MOD_Flanger_Rate_BPM", .value = I(101), .range = {101, 113}, .when = "on, EffectType_Select_5=0, MOD_Flanger_Rate_CheckBox=1"},
    {.at = 0x015A, .control = "MOD_Flanger_Depth_Bar", .value = minusP(), .range = {0, 100}, .when = "on, EffectType_Select_5=0"},
    {.at = 0x015C, .control = "MOD_Flanger_Manual_Bar", .value = minusP(), .range = {0, 100}, .when = "on, EffectType_Select_5=0"},
    {.at = 0x015E, .control = "MOD_Flanger_Resonance_Bar", .value = minusP(), .range = {0, 100}, .when = "on, EffectType_Select_5=0"},
    {.at = 0x0160, .control = "MOD_Flanger_Separate_Bar", .value = minusP(), .range = {0, 100}, .when = "on, EffectType_Select_5=0"},
    {.at = 0x0158, .control = "MOD_Phaser_Rate_Bar", .value = minusP(), .range = {0, 100}, .when = "on, EffectType_Select_5=1, MOD_Phaser_Rate_CheckBox=0"},
    {.at = 0x0158, .control = "MOD_Phaser_Rate_BPM", .value = I(101), .range = {101, 113}, .when = "on, EffectType_Select_5=1, MOD_Phaser_Rate_CheckBox=1"},
    {.at = 0x015A, .control = "MOD_Phaser_Depth_Bar", .value = minusP(), .range = {0, 100}, .when = "on, EffectType_Select_5=1"},
    {.at = 0x015C, .control = "MOD_Phaser_Manual_Bar", .value = minusP(), .range = {0, 100}, .when = "on, EffectType_Select_5=1"},
    // Bars symmetric about 0 (−100..100) send k−P like every other such bar: the shown value plus k,
    // never a negative number.
    {.at = 0x015E, .control = "MOD_Phaser_Resonance_Bar", .value = minusP(100), .range = {0, 200}, .when = "on, EffectType_Select_5=1"},
    {.at = 0x0160, .control = "MOD_Phaser_Sepa_Bar", .value = minusP(), .range = {0, 100}, .when = "on, EffectType_Select_5=1"},
    kProgressStep,
    {.at = 0x0164, .control = "Delay_RadioGroup", .value = I(), .range = {0, 1}},
    {.at = 0x0166, .control = "Delay_DelayTime_Bar", .value = minusP(), .range = {0, 40}, .when = "on, Delay_DelayTime_CheckBox=0"},
    {.at = 0x0166, .control = "Delay_DelayTime_BPM", .value = I(41), .range = {41, 53}, .when = "on, Delay_DelayTime_CheckBox=1"},
    {.at = 0x0168, .control = "Delay_FineTime_Bar", .value = minusP(), .range = {0, 20}, .when = "on"},
    {.at = 0x016A, .control = "Delay_FeedBack_Bar", .value = minusP(), .range = {0, 100}, .when = "on"},
    {.at = 0x016C, .control = "Delay_FxLevel_Bar", .value = minusP(), .range = {0, 120}, .when = "on"},
    kProgressStep,
    {.at = 0x0170, .control = "Chorus_RadioGroup", .value = I(), .range = {0, 1}},
    {.at = 0x0172, .control = "Chorus_Mode", .value = I(), .range = {0, 1}, .when = "on"},
    {.at = 0x0174, .control = "Chorus_Rate_Bar", .value = minusP(), .range = {0, 100}, .when = "on, Chorus_Rate_CheckBox=0"},
    {.at = 0x0174, .control = "Chorus_Rate_BPM", .value = I(101), .range = {101, 113}, .when = "on, Chorus_Rate_CheckBox=1"},
    {.at = 0x0176, .control = "Chorus_Depth_Bar", .value = minusP(), .range = {0, 100}, .when = "on"},
    {.at = 0x0178, .control = "Chorus_PreDelay_Bar", .value = minusP(), .range = {0, 80}, .when = "on"},
    {.at = 0x017C, .control = "Chorus_HighCut", .value = I(), .range = {0, 9}, .when = "on"},
    {.at = 0x017E, .control = "Chorus_EFLevel_Bar", .value = minusP(), .range = {0, 100}, .when = "on"},
    kProgressStep,
    {.at = 0x0204, .control = "TP_RadioGroup", .value = I(), .range = {0, 1}},
    {.at = 0x0206, .control = "TP_Mode", .value = I(), .range = {0, 1}, .when = "on"},
    {.at = 0x0208, .control = "TP_WS_Bar", .value = minusP(), .range = {0, 100}, .when = "on"},
    {.at = 0x020A, .control = "TP_Rate_Bar", .value = minusP(), .range = {0, 100}, .when = "on, TP_Rate_CheckBox=0"},
    {.at = 0x020A, .control = "TP_Rate_BPM", .value = I(101), .range = {101, 113}, .when = "on, TP_Rate_CheckBox=1"},
    {.at = 0x020C, .control = "TP_Depth_Bar", .value = minusP(), .range = {0, 100}, .when = "on"},
    kProgressStep,
    {.at = 0x0210, .control = "Reverb_RadioGroup", .value = I(), .range = {0, 1}},
    {.at = 0x0212, .control = "Reverb_Type", .value = I(), .range = {0, 4}, .when = "on"},
    {.at = 0x0214, .control = "Reverb_RTime_Bar", .value = minusP(), .range = {0, 100}, .when = "on"},
    {.at = 0x0216, .control = "Reverb_PreDelay_Bar", .value = minusP(), .range = {0, 100}, .when = "on"},
    {.at = 0x0218, .control = "Reverb_LowCut", .value = I(), .range = {0, 9}, .when = "on"},
    {.at = 0x021A, .control = "Reverb_HighCut", .value = I(), .range = {0, 9}, .when = "on"},
    {.at = 0x021C, .control = "Reverb_Density_Bar", .value = minusP(), .range = {0, 10}, .when = "on"},
    {.at = 0x021E, .control = "Reverb_FxLevel_Bar", .value = minusP(), .range = {0, 100}, .when = "on"},
    kProgressStep,
    {.at = 0x0220, .nibbles = 4, .control = "Master_Level_Bar", .value = minusP(), .range = {0, 100}},
    {.at = 0x0224, .control = "Master_BPM_Bar", .value = minusP(290), .range = {40, 250}, .when = "Master_BPM_Midi_CheckBox=0, Master_BPM_Global_CheckBox=0"},
    {.at = 0x0224, .value = fixed(251), .when = "Master_BPM_Midi_CheckBox=1"},
    {.at = 0x0224, .value = fixed(252), .when = "Master_BPM_Midi_CheckBox=0, Master_BPM_Global_CheckBox=1"},
    {.at = 0x0226, .control = "Master_FV_Bar", .value = minusP(), .range = {0, 100}},
    kProgressStep,
};
// clang-format on
static_assert(isWellFormed(kRows));
}  // namespace

// Returns a view over the whole KEYBOARD MULTI table, static and checked by isWellFormed at
// compile time. Its ten blocks each end with kProgressStep, and each effect block opens with a
// 0..1 radio-group row with no condition. EffectType_Select_5 chooses flanger (0) or phaser (1)
// for 0x0158..0x0160, and inside each choice the rate checkbox picks the bar (0..100) or BPM
// (101..113) row. The delay time uses 0..40 and 41..53 instead. Chorus skips 0x017A, and addresses
// jump from 0x017E to 0x0204 before the tremolo/pan block.
std::span<const AddressRow> keyboardMultiRows() { return kRows; }

}  // namespace kq7::model::address_maps
