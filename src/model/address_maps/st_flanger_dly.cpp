// STEREO FLANGER DELAY (AlgorithmType 24, TStFlangerDlyForm): stereo delay (L and R), stereo
// flanger, EQ, master.
#include "model/address_maps/address_maps.h"

namespace kq7::model::address_maps {

namespace {
using namespace conv;

// clang-format off
constexpr AddressRow kRows[] = {
    {.at = 0x0124, .control = "Delay_RadioGroup", .value = I(), .range = {0, 1}},
    {.at = 0x0126, .control = "Delay_FxLevel_Bar", .value = minusP(), .range = {0, 120}, .when = "on"},
    {.at = 0x0128, .control = "Delay_DirLevel_Bar", .value = minusP(), .range = {0, 100}, .when = "on"},
    {.at = 0x012A, .control = "Delay_HDG_Bar", .value = minusP(), .range = {0, 50}, .when = "on"},
    {.at = 0x012C, .control = "Delay_HighCut", .value = I(), .range = {0, 9}, .when = "on"},
    {.at = 0x0130, .control = "Delay_DelayTime_L_Bar", .value = minusP(), .range = {0, 70}, .when = "on, Delay_DelayTime_L_CheckBox=0"},
    {.at = 0x0130, .control = "Delay_DelayTime_L_BPM", .value = I(71), .range = {71, 83}, .when = "on, Delay_DelayTime_L_CheckBox=1"},
    {.at = 0x0132, .control = "Delay_FineTime_L_Bar", .value = minusP(), .range = {0, 20}, .when = "on"},
    {.at = 0x0134, .control = "Delay_FeedBack_L_Bar", .value = minusP(), .range = {0, 100}, .when = "on"},
    {.at = 0x0138, .control = "Delay_DelayTime_R_Bar", .value = minusP(), .range = {0, 70}, .when = "on, Delay_DelayTime_R_CheckBox=0"},
    {.at = 0x0138, .control = "Delay_DelayTime_R_BPM", .value = I(71), .range = {71, 83}, .when = "on, Delay_DelayTime_R_CheckBox=1"},
    {.at = 0x013A, .control = "Delay_FineTime_R_Bar", .value = minusP(), .range = {0, 20}, .when = "on"},
    {.at = 0x013C, .control = "Delay_FeedBack_R_Bar", .value = minusP(), .range = {0, 100}, .when = "on"},
    kProgressStep,
    {.at = 0x0140, .control = "FL_RadioGroup", .value = I(), .range = {0, 1}},
    {.at = 0x0142, .control = "MOD_Flanger_Rate_Bar", .value = minusP(), .range = {0, 100}, .when = "on, MOD_Flanger_Rate_CheckBox=0"},
    {.at = 0x0142, .control = "MOD_Flanger_Rate_BPM", .value = I(101), .range = {101, 113}, .when = "on, MOD_Flanger_Rate_CheckBox=1"},
    {.at = 0x0144, .control = "MOD_Flanger_Depth_Bar", .value = minusP(), .range = {0, 100}, .when = "on"},
    {.at = 0x0146, .control = "MOD_Flanger_Manual_Bar", .value = minusP(), .range = {0, 100}, .when = "on"},
    {.at = 0x0148, .control = "MOD_Flanger_Resonance_Bar", .value = minusP(), .range = {0, 100}, .when = "on"},
    {.at = 0x014A, .control = "MOD_Flanger_Separate_Bar", .value = minusP(), .range = {0, 100}, .when = "on"},
    {.at = 0x014C, .control = "MOD_Flanger_Gate_Bar", .value = minusP(), .range = {0, 100}, .when = "on"},
    {.at = 0x014E, .control = "MOD_Flanger_DS", .value = I(), .range = {0, 1}, .when = "on"},
    kProgressStep,
    {.at = 0x0150, .control = "EQ_RadioGroup", .value = I(), .range = {0, 1}},
    {.at = 0x0152, .control = "EQ_Low_Eq_Bar", .value = minusP(20), .range = {0, 40}, .when = "on"},
    {.at = 0x0154, .control = "EQ_Lo_Md_F_ComBox", .value = I(), .range = {0, 20}, .when = "on"},
    {.at = 0x0156, .control = "EQ_Low_Mid_Q_ComBox", .value = I(), .range = {0, 5}, .when = "on"},
    {.at = 0x0158, .control = "EQ_Low_Mid_Eq_Bar", .value = minusP(20), .range = {0, 40}, .when = "on"},
    {.at = 0x015A, .control = "EQ_Hi_Md_F_ComBox", .value = I(), .range = {0, 20}, .when = "on"},
    {.at = 0x015C, .control = "EQ_Hi_Mid_Q_ComBox", .value = I(), .range = {0, 5}, .when = "on"},
    {.at = 0x015E, .control = "EQ_Hi_Mid_Eq_Bar", .value = minusP(20), .range = {0, 40}, .when = "on"},
    {.at = 0x0160, .control = "EQ_High_Eq_Bar", .value = minusP(20), .range = {0, 40}, .when = "on"},
    {.at = 0x0162, .control = "EQ_Level_Bar", .value = minusP(20), .range = {0, 40}, .when = "on"},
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

// Returns a span over all 41 entries: the delay block, the flanger block, the EQ block and the
// master block, each followed by kProgressStep. The left and right delay times, at 0x0130 and
// 0x0138, each have two rows chosen by their own checkbox: a 0..70 bar when it is 0, or a BPM row
// over 71..83 when it is 1. The flanger rate does the same at 0x0142 with 0..100 against 101..113.
// The Master BPM address 0x0168 takes one of three rows from the master checkboxes.
// Delay_FxLevel_Bar runs to 120, not 100.
std::span<const AddressRow> stFlangerDlyRows() { return kRows; }

}  // namespace kq7::model::address_maps
