// STEREO PITCH SHIFT DELAY (AlgorithmType 27, TStereoPsDlyForm): stereo pitch shift delay (L and
// R), EQ, master.
#include "model/address_maps/address_maps.h"

namespace kq7::model::address_maps {

namespace {
using namespace conv;

// clang-format off
constexpr AddressRow kRows[] = {
    {.at = 0x0124, .control = "SPD_RadioGroup", .value = I(), .range = {0, 1}},
    {.at = 0x0126, .control = "PS_Mode", .value = I(), .range = {0, 2}, .when = "on"},
    {.at = 0x0128, .control = "PS_BA_Fx_Bar", .with = "PS_BA_Dir_Bar", .value = balance(), .range = {0, 200}, .when = "on"},
    {.at = 0x012A, .control = "Delay_Level_Bar", .value = minusP(), .range = {0, 100}, .when = "on"},
    {.at = 0x0130, .control = "PS_Pitch_L_Bar", .value = minusP(24), .range = {0, 48}, .when = "on"},
    {.at = 0x0132, .control = "PS_Fine_L_Bar", .value = minusP(50), .range = {0, 100}, .when = "on"},
    {.at = 0x0134, .control = "Delay_PD_L_Bar", .value = minusP(), .range = {0, 100}, .when = "on"},
    {.at = 0x0136, .control = "Delay_DelayTime_L_Bar", .value = minusP(), .range = {0, 60}, .when = "on, Delay_DelayTime_L_CheckBox=0"},
    {.at = 0x0136, .control = "Delay_DelayTime_L_BPM", .value = I(61), .range = {61, 73}, .when = "on, Delay_DelayTime_L_CheckBox=1"},
    {.at = 0x0138, .control = "Delay_FineTime_L_Bar", .value = minusP(), .range = {0, 20}, .when = "on"},
    {.at = 0x013A, .control = "Delay_FeedBack_L_Bar", .value = minusP(), .range = {0, 100}, .when = "on"},
    {.at = 0x013C, .control = "PS_Pitch_R_Bar", .value = minusP(24), .range = {0, 48}, .when = "on"},
    {.at = 0x013E, .control = "PS_Fine_R_Bar", .value = minusP(50), .range = {0, 100}, .when = "on"},
    {.at = 0x0140, .control = "Delay_PD_R_Bar", .value = minusP(), .range = {0, 100}, .when = "on"},
    {.at = 0x0142, .control = "Delay_DelayTime_R_Bar", .value = minusP(), .range = {0, 60}, .when = "on, Delay_DelayTime_R_CheckBox=0"},
    {.at = 0x0142, .control = "Delay_DelayTime_R_BPM", .value = I(61), .range = {61, 73}, .when = "on, Delay_DelayTime_R_CheckBox=1"},
    {.at = 0x0144, .control = "Delay_FineTime_R_Bar", .value = minusP(), .range = {0, 20}, .when = "on"},
    {.at = 0x0146, .control = "Delay_FeedBack_R_Bar", .value = minusP(), .range = {0, 100}, .when = "on"},
    kProgressStep,
    {.at = 0x0148, .control = "EQ_RadioGroup", .value = I(), .range = {0, 1}},
    {.at = 0x014A, .control = "EQ_Low_Eq_Bar", .value = minusP(20), .range = {0, 40}, .when = "on"},
    {.at = 0x014C, .control = "EQ_Lo_Md_F_ComBox", .value = I(), .range = {0, 20}, .when = "on"},
    {.at = 0x014E, .control = "EQ_Low_Mid_Q_ComBox", .value = I(), .range = {0, 5}, .when = "on"},
    {.at = 0x0150, .control = "EQ_Low_Mid_Eq_Bar", .value = minusP(20), .range = {0, 40}, .when = "on"},
    {.at = 0x0152, .control = "EQ_Hi_Md_F_ComBox", .value = I(), .range = {0, 20}, .when = "on"},
    {.at = 0x0154, .control = "EQ_Hi_Mid_Q_ComBox", .value = I(), .range = {0, 5}, .when = "on"},
    {.at = 0x0156, .control = "EQ_Hi_Mid_Eq_Bar", .value = minusP(20), .range = {0, 40}, .when = "on"},
    {.at = 0x0158, .control = "EQ_High_Eq_Bar", .value = minusP(20), .range = {0, 40}, .when = "on"},
    {.at = 0x015A, .control = "EQ_Level_Bar", .value = minusP(20), .range = {0, 40}, .when = "on", .replace = {.sent = 20, .as = 21}},
    kProgressStep,
    {.at = 0x015E, .control = "Master_Level_Bar", .value = minusP(), .range = {0, 100}},
    {.at = 0x0160, .control = "Master_BPM_Bar", .value = minusP(290), .range = {40, 250}, .when = "Master_BPM_Midi_CheckBox=0, Master_BPM_Global_CheckBox=0"},
    {.at = 0x0160, .value = fixed(251), .when = "Master_BPM_Midi_CheckBox=1"},
    {.at = 0x0160, .value = fixed(252), .when = "Master_BPM_Midi_CheckBox=0, Master_BPM_Global_CheckBox=1"},
    {.at = 0x0162, .control = "Master_FV_Bar", .value = minusP(), .range = {0, 100}},
    kProgressStep,
};
// clang-format on
static_assert(isWellFormed(kRows));
}  // namespace

std::span<const AddressRow> stereoPsDlyRows() { return kRows; }

}  // namespace kq7::model::address_maps
