// STEREO MULTI (AlgorithmType 28, TStereoMultiForm): compressor/limiter, noise suppressor,
// enhancer, EQ, delay (L and R), master.
#include "model/address_maps/address_maps.h"

namespace kq7::model::address_maps {

namespace {
using namespace conv;

// clang-format off
constexpr AddressRow kRows[] = {
    {.at = 0x0124, .control = "COMP_LIMI_RadioGroup", .value = I(), .range = {0, 1}},
    {.at = 0x0126, .control = "EffectType_Select_1", .value = I(), .range = {0, 1}, .when = "on"},
    {.at = 0x0128, .control = "COMP_LIMI_DE", .value = I(), .range = {0, 2}, .when = "on"},
    {.at = 0x012C, .control = "COMP_TH_Bar", .value = minusP(), .range = {0, 100}, .when = "on, EffectType_Select_1=0"},
    {.at = 0x012E, .control = "COMP_RA", .value = I(), .range = {0, 3}, .when = "on, EffectType_Select_1=0"},
    {.at = 0x0130, .control = "COMP_AT_Bar", .value = minusP(), .range = {0, 100}, .when = "on, EffectType_Select_1=0"},
    {.at = 0x0132, .control = "COMP_RE_Bar", .value = minusP(), .range = {0, 100}, .when = "on, EffectType_Select_1=0"},
    {.at = 0x0134, .control = "COMP_TO_Bar", .value = minusP(50), .range = {0, 100}, .when = "on, EffectType_Select_1=0"},
    {.at = 0x0136, .control = "COMP_Level_Bar", .value = minusP(), .range = {0, 100}, .when = "on, EffectType_Select_1=0"},
    {.at = 0x012C, .control = "LIMI_TH_Bar", .value = minusP(), .range = {0, 100}, .when = "on, EffectType_Select_1=1"},
    {.at = 0x012E, .control = "LIMI_RE_Bar", .value = minusP(), .range = {0, 100}, .when = "on, EffectType_Select_1=1"},
    {.at = 0x0130, .control = "LIMI_TO_Bar", .value = minusP(50), .range = {50, 150}, .when = "on, EffectType_Select_1=1"},
    {.at = 0x0132, .control = "LIMI_Level_Bar", .value = minusP(), .range = {0, 100}, .when = "on, EffectType_Select_1=1"},
    kProgressStep,
    {.at = 0x0138, .control = "NSSup_RadioGroup", .value = I(), .range = {0, 1}},
    {.at = 0x013A, .control = "NSSup_DE", .value = I(), .range = {0, 2}, .when = "on"},
    {.at = 0x013C, .control = "NSSup_Threshold_Bar", .value = minusP(), .range = {0, 100}, .when = "on"},
    {.at = 0x013E, .control = "NSSup_Release_Bar", .value = minusP(), .range = {0, 100}, .when = "on"},
    kProgressStep,
    {.at = 0x0140, .control = "EN_RadioGroup", .value = I(), .range = {0, 1}},
    {.at = 0x0142, .control = "EN_DE", .value = I(), .range = {0, 2}, .when = "on"},
    {.at = 0x0144, .control = "EN_Sens_Bar", .value = minusP(), .range = {0, 100}, .when = "on"},
    {.at = 0x0146, .control = "EN_Freq", .value = I(), .range = {0, 10}, .when = "on"},
    {.at = 0x0148, .control = "EN_ML_Bar", .value = minusP(), .range = {0, 100}, .when = "on"},
    {.at = 0x014A, .control = "EN_LML_Bar", .value = minusP(), .range = {0, 100}, .when = "on"},
    {.at = 0x014C, .control = "EN_Level_Bar", .value = minusP(), .range = {0, 100}, .when = "on"},
    kProgressStep,
    {.at = 0x0150, .control = "EQ_RadioGroup", .value = I(), .range = {0, 1}},
    {.at = 0x0152, .control = "EQ_Low_Eq_Bar", .value = minusP(20), .range = {0, 40}, .when = "on"},
    {.at = 0x0154, .control = "EQ_Lo_Md_F_ComBox", .value = I(), .range = {0, 20}, .when = "on"},
    {.at = 0x0156, .control = "EQ_Low_Mid_Q_ComBox", .value = I(), .range = {0, 5}, .when = "on"},
    {.at = 0x0158, .control = "EQ_Low_Mid_Eq_Bar", .value = minusP(20), .range = {0, 40}, .when = "on"},
    {.at = 0x015A, .control = "EQ_Hi_Md_F_ComBox", .value = I(), .range = {0, 19}, .when = "on", .replace = {.sent = 20, .as = 19}},
    {.at = 0x015C, .control = "EQ_Hi_Mid_Q_ComBox", .value = I(), .range = {0, 5}, .when = "on"},
    {.at = 0x015E, .control = "EQ_Hi_Mid_Eq_Bar", .value = minusP(20), .range = {0, 40}, .when = "on"},
    {.at = 0x0160, .control = "EQ_High_Eq_Bar", .value = minusP(20), .range = {0, 40}, .when = "on"},
    {.at = 0x0162, .control = "EQ_Level_Bar", .value = minusP(20), .range = {0, 40}, .when = "on"},
    kProgressStep,
    {.at = 0x0164, .control = "Delay_RadioGroup", .value = I(), .range = {0, 1}},
    {.at = 0x0166, .control = "Delay_FxLevel_Bar", .value = minusP(), .range = {0, 120}, .when = "on"},
    {.at = 0x0168, .control = "Delay_DirLevel_Bar", .value = minusP(), .range = {0, 100}, .when = "on"},
    {.at = 0x016A, .control = "Delay_HDG_Bar", .value = minusP(), .range = {0, 50}, .when = "on"},
    {.at = 0x016C, .control = "Delay_HighCut", .value = I(), .range = {0, 9}, .when = "on"},
    {.at = 0x0170, .control = "Delay_DelayTime_L_Bar", .value = minusP(), .range = {0, 70}, .when = "on, Delay_DelayTime_L_CheckBox=0"},
    {.at = 0x0170, .control = "Delay_DelayTime_L_BPM", .value = I(71), .range = {71, 83}, .when = "on, Delay_DelayTime_L_CheckBox=1"},
    {.at = 0x0172, .control = "Delay_FineTime_L_Bar", .value = minusP(), .range = {0, 20}, .when = "on"},
    {.at = 0x0174, .control = "Delay_FeedBack_L_Bar", .value = minusP(), .range = {0, 100}, .when = "on"},
    {.at = 0x0178, .control = "Delay_DelayTime_R_Bar", .value = minusP(), .range = {0, 70}, .when = "on, Delay_DelayTime_R_CheckBox=0"},
    {.at = 0x0178, .control = "Delay_DelayTime_R_BPM", .value = I(71), .range = {71, 83}, .when = "on, Delay_DelayTime_R_CheckBox=1"},
    {.at = 0x017A, .control = "Delay_FineTime_R_Bar", .value = minusP(), .range = {0, 20}, .when = "on"},
    {.at = 0x017C, .control = "Delay_FeedBack_R_Bar", .value = minusP(), .range = {0, 100}, .when = "on"},
    kProgressStep,
    {.at = 0x0200, .nibbles = 4, .control = "Master_Level_Bar", .value = minusP(), .range = {0, 100}},
    {.at = 0x0204, .control = "Master_BPM_Bar", .value = minusP(290), .range = {40, 250}, .when = "Master_BPM_Midi_CheckBox=0, Master_BPM_Global_CheckBox=0"},
    {.at = 0x0204, .value = fixed(251), .when = "Master_BPM_Midi_CheckBox=1"},
    {.at = 0x0204, .value = fixed(252), .when = "Master_BPM_Midi_CheckBox=0, Master_BPM_Global_CheckBox=1"},
    {.at = 0x0206, .control = "Master_FV_Bar", .value = minusP(), .range = {0, 100}},
    kProgressStep,
};
// clang-format on
static_assert(isWellFormed(kRows));
}  // namespace

// Returns a span over the whole table. The COMP_ and LIMI_ rows reuse addresses 0x012C through
// 0x0132, and EffectType_Select_1 picks one set: 0 gives threshold, ratio, attack and release,
// plus 0x0134 and 0x0136, while 1 gives threshold, release, TO and level at the same four
// addresses. LIMI_TO_Bar's range is 50..150 where COMP_TO_Bar's is 0..100. In this table
// EQ_Hi_Md_F_ComBox tops out at 19 and carries a replace pairing 20 with 19. The other EQ tables
// shown use 0..20 with no replace. The master block starts at 0x0200.
std::span<const AddressRow> stereoMultiRows() { return kRows; }

}  // namespace kq7::model::address_maps
