// REVERB 2 (AlgorithmType 12, TReverb2Form): EQ, chorus, reverb, master.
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
    {.at = 0x013A, .control = "Reverb_Type", .value = I(), .range = {0, 1}, .when = "on"},
    {.at = 0x013C, .nibbles = 4, .control = "Reverb_Size_Bar", .value = minusP(), .range = {0, 9}, .when = "on"},
    {.at = 0x0140, .nibbles = 4, .control = "Reverb_RTime_Bar", .value = minusP(), .range = {0, 320}, .when = "on"},
    {.at = 0x0144, .control = "Reverb_BA_Fx_Bar", .with = "Reverb_BA_Dir_Bar", .value = balance(), .range = {0, 200}, .when = "on"},
    {.at = 0x0146, .control = "Reverb_EL_Bar", .value = minusP(), .range = {0, 100}, .when = "on"},
    {.at = 0x0148, .control = "Reverb_PreDelay_Bar", .value = minusP(), .range = {0, 200}, .when = "on"},
    {.at = 0x014A, .control = "Reverb_Density_Bar", .value = minusP(), .range = {0, 100}, .when = "on"},
    {.at = 0x014C, .control = "Reverb_ERL_Bar", .value = minusP(), .range = {0, 100}, .when = "on"},
    {.at = 0x0150, .control = "Reverb_LDG", .value = I(), .range = {0, 48}, .when = "on"},
    {.at = 0x0152, .control = "Reverb_LDF", .value = I(), .range = {0, 16}, .when = "on"},
    {.at = 0x0154, .control = "Reverb_HDG", .value = I(), .range = {0, 48}, .when = "on"},
    {.at = 0x0156, .control = "Reverb_HDF", .value = I(), .range = {0, 16}, .when = "on"},
    {.at = 0x0158, .control = "Reverb_HCF", .value = I(), .range = {0, 33}, .when = "on"},
    kProgressStep,
    {.at = 0x015C, .control = "Chorus_RadioGroup", .value = I(), .range = {0, 1}},
    {.at = 0x015E, .control = "Chorus_Mode", .value = I(), .range = {0, 1}, .when = "on"},
    {.at = 0x0160, .control = "Chorus_Rate_Bar", .value = minusP(), .range = {0, 100}, .when = "on, Chorus_Rate_CheckBox=0"},
    {.at = 0x0160, .control = "Chorus_Rate_BPM", .value = I(101), .range = {101, 113}, .when = "on, Chorus_Rate_CheckBox=1"},
    {.at = 0x0162, .control = "Chorus_Depth_Bar", .value = minusP(), .range = {0, 100}, .when = "on"},
    {.at = 0x0164, .control = "Chorus_PreDelay_Bar", .value = minusP(), .range = {0, 80}, .when = "on"},
    {.at = 0x0166, .control = "Chorus_LowCut", .value = I(), .range = {0, 10}, .when = "on"},
    {.at = 0x0168, .control = "Chorus_HighCut", .value = I(), .range = {0, 9}, .when = "on"},
    {.at = 0x016A, .control = "Chorus_EFLevel_Bar", .value = minusP(), .range = {0, 100}, .when = "on"},
    {.at = 0x016C, .control = "Chorus_DS", .value = I(), .range = {0, 1}, .when = "on"},
    kProgressStep,
    {.at = 0x0170, .nibbles = 4, .control = "Master_Level_Bar", .value = minusP(), .range = {0, 100}},
    {.at = 0x0174, .control = "Master_BPM_Bar", .value = minusP(290), .range = {40, 250}, .when = "Master_BPM_Midi_CheckBox=0, Master_BPM_Global_CheckBox=0"},
    {.at = 0x0174, .value = fixed(251), .when = "Master_BPM_Midi_CheckBox=1"},
    {.at = 0x0174, .value = fixed(252), .when = "Master_BPM_Midi_CheckBox=0, Master_BPM_Global_CheckBox=1"},
    {.at = 0x0176, .control = "Master_FV_Bar", .value = minusP(), .range = {0, 100}},
    kProgressStep,
};
// clang-format on
static_assert(isWellFormed(kRows));
}  // namespace

// Returns a span over all of kRows in order, kProgressStep entries included; kRows has static
// storage, so the span stays valid. Chorus rate has two rows at 0x0160, picked by
// Chorus_Rate_CheckBox. A value of 0 selects the bar over 0–100. A value of 1 selects
// Chorus_Rate_BPM over 101–113 with I(101), so the two ranges never overlap. Master BPM at 0x0174
// is split three ways as in reverb1Rows: the bar when both checkboxes are 0, fixed(251) when
// Master_BPM_Midi_CheckBox=1, and fixed(252) when only the global checkbox is set. An edit must
// still pass isWellFormed, or the build fails.
std::span<const AddressRow> reverb2Rows() { return kRows; }

}  // namespace kq7::model::address_maps
