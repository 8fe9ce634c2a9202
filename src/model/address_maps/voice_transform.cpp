// VOICE TRANSFORMER (AlgorithmType 8, TVoiceTransformForm): voice transformer, chorus, reverb,
// master.
#include "model/address_maps/address_maps.h"

namespace kq7::model::address_maps {

namespace {
using namespace conv;

// clang-format off
constexpr AddressRow kRows[] = {
    {.at = 0x0124, .control = "VT_RadioGroup", .value = I(), .range = {0, 1}},
    {.at = 0x0126, .control = "VT_RO", .value = I(), .range = {0, 1}, .when = "on"},
    {.at = 0x0128, .control = "VT_CP_Bar", .value = minusP(12), .range = {0, 24}, .when = "on"},
    {.at = 0x012A, .control = "VT_FP_Bar", .value = minusP(100), .range = {0, 200}, .when = "on"},
    {.at = 0x012C, .control = "VT_CF_Bar", .value = minusP(12), .range = {0, 24}, .when = "on"},
    {.at = 0x012E, .control = "VT_FF_Bar", .value = minusP(100), .range = {0, 200}, .when = "on"},
    {.at = 0x0130, .control = "VT_MB_Bar", .value = minusP(), .range = {0, 100}, .when = "on"},
    kProgressStep,
    {.at = 0x0134, .control = "Chorus_RadioGroup", .value = I(), .range = {0, 1}},
    {.at = 0x0136, .control = "Chorus_Mode", .value = I(), .range = {0, 1}, .when = "on"},
    {.at = 0x0138, .control = "Chorus_Rate_Bar", .value = minusP(), .range = {0, 100}, .when = "on, Chorus_Rate_CheckBox=0"},
    {.at = 0x0138, .control = "Chorus_Rate_BPM", .value = I(101), .range = {101, 113}, .when = "on, Chorus_Rate_CheckBox=1"},
    {.at = 0x013A, .control = "Chorus_Depth_Bar", .value = minusP(), .range = {0, 100}, .when = "on"},
    {.at = 0x013C, .control = "Chorus_PreDelay_Bar", .value = minusP(), .range = {0, 80}, .when = "on"},
    {.at = 0x013E, .control = "Chorus_LowCut", .value = I(), .range = {0, 10}, .when = "on"},
    {.at = 0x0140, .control = "Chorus_HighCut", .value = I(), .range = {0, 9}, .when = "on"},
    {.at = 0x0142, .control = "Chorus_EFLevel_Bar", .value = minusP(), .range = {0, 100}, .when = "on"},
    kProgressStep,
    {.at = 0x0148, .control = "Reverb_RadioGroup", .value = I(), .range = {0, 1}},
    {.at = 0x014A, .control = "Reverb_Type", .value = I(), .range = {0, 4}, .when = "on"},
    {.at = 0x014C, .control = "Reverb_RTime_Bar", .value = minusP(), .range = {0, 100}, .when = "on"},
    {.at = 0x014E, .control = "Reverb_PreDelay_Bar", .value = minusP(), .range = {0, 100}, .when = "on"},
    {.at = 0x0150, .control = "Reverb_LowCut", .value = I(), .range = {0, 9}, .when = "on"},
    {.at = 0x0152, .control = "Reverb_HighCut", .value = I(), .range = {0, 9}, .when = "on"},
    {.at = 0x0154, .control = "Reverb_Density_Bar", .value = minusP(), .range = {0, 10}, .when = "on"},
    {.at = 0x0156, .control = "Reverb_FxLevel_Bar", .value = minusP(), .range = {0, 100}, .when = "on"},
    kProgressStep,
    {.at = 0x0158, .nibbles = 4, .control = "Master_Level_Bar", .value = minusP(), .range = {0, 100}},
    {.at = 0x015C, .control = "Master_BPM_Bar", .value = minusP(290), .range = {40, 250}, .when = "Master_BPM_Midi_CheckBox=0, Master_BPM_Global_CheckBox=0"},
    {.at = 0x015C, .value = fixed(251), .when = "Master_BPM_Midi_CheckBox=1"},
    {.at = 0x015C, .value = fixed(252), .when = "Master_BPM_Midi_CheckBox=0, Master_BPM_Global_CheckBox=1"},
    {.at = 0x015E, .control = "Master_FV_Bar", .value = minusP(), .range = {0, 100}},
    kProgressStep,
};
// clang-format on
static_assert(isWellFormed(kRows));
}  // namespace

// Returns a span over the whole table. VT_CP_Bar and VT_CF_Bar use minusP(12) over 0..24, while
// VT_FP_Bar and VT_FF_Bar use minusP(100) over 0..200. The chorus and reverb rows match the
// vocoder table's in control names, conversions and ranges, but their .at values differ. For
// example, Chorus_Rate is at 0x0138 here and 0x0150 there, so rows copied between files need new
// addresses. The master block starts at 0x0158, and Master_BPM at 0x015C splits three ways on the
// two master checkboxes.
std::span<const AddressRow> voiceTransformRows() { return kRows; }

}  // namespace kq7::model::address_maps
