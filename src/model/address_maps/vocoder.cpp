// VOCODER (AlgorithmType 7, TVocoderForm): vocoder (with 10 character levels), stereo chorus,
// reverb, master.
#include "model/address_maps/address_maps.h"

namespace kq7::model::address_maps {

namespace {
using namespace conv;

// clang-format off
constexpr AddressRow kRows[] = {
    {.at = 0x0124, .control = "VO_RadioGroup", .value = I(), .range = {0, 1}},
    {.at = 0x0126, .control = "VO_EN", .value = I(), .range = {0, 2}, .when = "on"},
    {.at = 0x0128, .control = "VO_Pan", .value = I(), .range = {0, 3}, .when = "on"},
    {.at = 0x012A, .control = "VO_Hold", .value = I(), .range = {0, 1}, .when = "on"},
    {.at = 0x012C, .control = "VO_MS_Bar", .value = minusP(), .range = {0, 100}, .when = "on"},
    {.at = 0x012E, .control = "VO_SL_Bar", .value = minusP(), .range = {0, 100}, .when = "on"},
    {.at = 0x0130, .control = "VO_MM_Bar", .value = minusP(), .range = {0, 100}, .when = "on"},
    {.at = 0x0132, .control = "VO_MH", .value = I(), .range = {0, 20}, .when = "on"},
    {.at = 0x0134, .control = "VO_MP_Bar", .value = P(), .range = {0, 100}, .when = "on"},
    {.at = 0x0136, .control = "VO_NT_Bar", .value = minusP(), .range = {0, 100}, .when = "on"},
    {.at = 0x0138, .control = "VO_UpDown1", .value = U(), .range = {0, 100}, .when = "on"},
    {.at = 0x013A, .control = "VO_UpDown2", .value = U(), .range = {0, 100}, .when = "on"},
    {.at = 0x013C, .control = "VO_UpDown3", .value = U(), .range = {0, 100}, .when = "on"},
    {.at = 0x013E, .control = "VO_UpDown4", .value = U(), .range = {0, 100}, .when = "on"},
    {.at = 0x0140, .control = "VO_UpDown5", .value = U(), .range = {0, 100}, .when = "on"},
    {.at = 0x0142, .control = "VO_UpDown6", .value = U(), .range = {0, 100}, .when = "on"},
    {.at = 0x0144, .control = "VO_UpDown7", .value = U(), .range = {0, 100}, .when = "on"},
    {.at = 0x0146, .control = "VO_UpDown8", .value = U(), .range = {0, 100}, .when = "on"},
    {.at = 0x0148, .control = "VO_UpDown9", .value = U(), .range = {0, 100}, .when = "on"},
    {.at = 0x014A, .control = "VO_UpDown10", .value = U(), .range = {0, 100}, .when = "on"},
    kProgressStep,
    {.at = 0x014C, .control = "Chorus_RadioGroup", .value = I(), .range = {0, 1}},
    {.at = 0x014E, .control = "Chorus_Mode", .value = I(), .range = {0, 1}, .when = "on"},
    {.at = 0x0150, .control = "Chorus_Rate_Bar", .value = minusP(), .range = {0, 100}, .when = "on, Chorus_Rate_CheckBox=0"},
    {.at = 0x0150, .control = "Chorus_Rate_BPM", .value = I(101), .range = {101, 113}, .when = "on, Chorus_Rate_CheckBox=1"},
    {.at = 0x0152, .control = "Chorus_Depth_Bar", .value = minusP(), .range = {0, 100}, .when = "on"},
    {.at = 0x0154, .control = "Chorus_PreDelay_Bar", .value = minusP(), .range = {0, 80}, .when = "on"},
    {.at = 0x0156, .control = "Chorus_LowCut", .value = I(), .range = {0, 10}, .when = "on"},
    {.at = 0x0158, .control = "Chorus_HighCut", .value = I(), .range = {0, 9}, .when = "on"},
    {.at = 0x015A, .control = "Chorus_EFLevel_Bar", .value = minusP(), .range = {0, 100}, .when = "on"},
    kProgressStep,
    {.at = 0x0160, .control = "Reverb_RadioGroup", .value = I(), .range = {0, 1}},
    {.at = 0x0162, .control = "Reverb_Type", .value = I(), .range = {0, 4}, .when = "on"},
    {.at = 0x0164, .control = "Reverb_RTime_Bar", .value = minusP(), .range = {0, 100}, .when = "on"},
    {.at = 0x0166, .control = "Reverb_PreDelay_Bar", .value = minusP(), .range = {0, 100}, .when = "on"},
    {.at = 0x0168, .control = "Reverb_LowCut", .value = I(), .range = {0, 9}, .when = "on"},
    {.at = 0x016A, .control = "Reverb_HighCut", .value = I(), .range = {0, 9}, .when = "on"},
    {.at = 0x016C, .control = "Reverb_Density_Bar", .value = minusP(), .range = {0, 10}, .when = "on"},
    {.at = 0x016E, .control = "Reverb_FxLevel_Bar", .value = minusP(), .range = {0, 100}, .when = "on"},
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

// Returns a span over the whole table. The ten VO_UpDown rows take consecutive word addresses from
// 0x0138 to 0x014A, all read with U() over 0..100. VO_MP_Bar uses P(), while the other vocoder
// bars use minusP(). Chorus_Rate at 0x0150 has a bar row (0..100) and a BPM row (101..113), chosen
// by Chorus_Rate_CheckBox. Reverb_Density_Bar uses minusP() over only 0..10. The reverb block
// starts at 0x0160 and the master block at 0x0170, where Master_BPM at 0x0174 has the usual three
// rows.
std::span<const AddressRow> vocoderRows() { return kRows; }

}  // namespace kq7::model::address_maps
