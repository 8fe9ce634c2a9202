// ACOUSTIC MULTI (AlgorithmType 3, TAcousticMultiForm): acoustic, compressor/limiter,
// preamp/speaker simulator, AFB, noise suppressor, 2x2 chorus, reverb, master.
#include "model/address_maps/address_maps.h"

namespace kq7::model::address_maps {

namespace {
using namespace conv;

// clang-format off
constexpr AddressRow kRows[] = {
    {.at = 0x0124, .control = "Comp_Limi_RadioGroup", .value = I(), .range = {0, 1}},
    {.at = 0x0126, .control = "EffectType_Select_2", .value = I(), .range = {0, 1}, .when = "on"},
    {.at = 0x0128, .control = "Sustain_Threshold_Bar", .value = minusP(), .range = {0, 100}, .when = "on"},
    {.at = 0x012A, .control = "Attack_Release_Bar", .value = minusP(), .range = {0, 100}, .when = "on"},
    {.at = 0x012C, .control = "Tone_Bar", .value = minusP(50), .range = {0, 100}, .when = "on"},
    {.at = 0x012E, .control = "Comp_Limi_Level_Bar", .value = minusP(), .range = {0, 100}, .when = "on"},
    kProgressStep,
    {.at = 0x0130, .control = "AMP_RadioGroup", .value = I(), .range = {0, 1}},
    {.at = 0x0132, .control = "AMP_Volume_Bar", .value = minusP(), .range = {0, 100}, .when = "on"},
    {.at = 0x0134, .control = "AMP_Bass_Bar", .value = minusP(), .range = {0, 100}, .when = "on"},
    {.at = 0x0136, .control = "AMP_Middle_Bar", .value = minusP(), .range = {0, 100}, .when = "on"},
    {.at = 0x0138, .control = "AMP_Treble_Bar", .value = minusP(), .range = {0, 100}, .when = "on"},
    {.at = 0x013A, .control = "AMP_Presence_Bar", .value = minusP(), .range = {0, 100}, .when = "on"},
    {.at = 0x013C, .control = "AMP_Master_Bar", .value = minusP(), .range = {0, 100}, .when = "on"},
    {.at = 0x013E, .control = "AMP_Gain", .value = I(), .range = {0, 2}, .when = "on"},
    {.at = 0x0140, .control = "AMP_MicSetting", .value = I(), .range = {0, 10}, .when = "on"},
    {.at = 0x0142, .control = "AMP_MicLevel_Bar", .value = minusP(), .range = {0, 100}, .when = "on"},
    {.at = 0x0144, .control = "AMP_DirectLevel_Bar", .value = minusP(), .range = {0, 100}, .when = "on"},
    kProgressStep,
    {.at = 0x0148, .control = "AC_RadioGroup", .value = I(), .range = {0, 1}},
    {.at = 0x014A, .control = "AC_Body_Bar", .value = minusP(), .range = {0, 100}, .when = "on"},
    {.at = 0x014C, .control = "AC_Mic_Bar", .value = minusP(), .range = {0, 100}, .when = "on"},
    kProgressStep,
    {.at = 0x0150, .control = "AFB_RadioGroup", .value = I(), .range = {0, 1}},
    {.at = 0x0152, .control = "AFB_Depth_Bar", .value = minusP(), .range = {0, 100}, .when = "on"},
    {.at = 0x0154, .control = "AFB_Freq_Bar", .value = minusP(), .range = {0, 100}, .when = "on"},
    kProgressStep,
    {.at = 0x0158, .control = "NSSup_RadioGroup", .value = I(), .range = {0, 1}},
    {.at = 0x015A, .control = "NSSup_Threshold_Bar", .value = minusP(), .range = {0, 100}, .when = "on"},
    {.at = 0x015C, .control = "NSSup_Release_Bar", .value = minusP(), .range = {0, 100}, .when = "on"},
    kProgressStep,
    {.at = 0x0160, .control = "CE2_RadioGroup", .value = I(), .range = {0, 1}},
    {.at = 0x0162, .control = "CE2_Xover", .value = I(), .range = {0, 16}, .when = "on"},
    {.at = 0x0164, .control = "CE2_LowRate_Bar", .value = minusP(), .range = {0, 100}, .when = "on, CE2_LowRate_CheckBox=0"},
    {.at = 0x0164, .control = "CE2_LowRate_BPM", .value = I(101), .range = {101, 113}, .when = "on, CE2_LowRate_CheckBox=1"},
    {.at = 0x0166, .control = "CE2_LowDepth_Bar", .value = minusP(), .range = {0, 100}, .when = "on"},
    {.at = 0x0168, .control = "CE2_LowPreDelay_Bar", .value = minusP(), .range = {0, 80}, .when = "on"},
    {.at = 0x016A, .control = "CE2_LowLevel_Bar", .value = minusP(), .range = {0, 100}, .when = "on"},
    {.at = 0x016C, .control = "CE2_HighRate_Bar", .value = minusP(), .range = {0, 100}, .when = "on, CE2_HighRate_CheckBox=0"},
    {.at = 0x016C, .control = "CE2_HighRate_BPM", .value = I(101), .range = {101, 113}, .when = "on, CE2_HighRate_CheckBox=1"},
    {.at = 0x016E, .control = "CE2_HighDepth_Bar", .value = minusP(), .range = {0, 100}, .when = "on"},
    {.at = 0x0170, .control = "CE2_HighPreDelay_Bar", .value = minusP(), .range = {0, 80}, .when = "on"},
    {.at = 0x0172, .control = "CE2_HighLevel_Bar", .value = minusP(), .range = {0, 100}, .when = "on"},
    kProgressStep,
    {.at = 0x0174, .control = "Reverb_RadioGroup", .value = I(), .range = {0, 1}},
    {.at = 0x0176, .control = "Reverb_Type", .value = I(), .range = {0, 4}, .when = "on"},
    {.at = 0x0178, .control = "Reverb_RTime_Bar", .value = minusP(), .range = {0, 100}, .when = "on"},
    {.at = 0x017A, .control = "Reverb_PreDelay_Bar", .value = minusP(), .range = {0, 100}, .when = "on"},
    {.at = 0x017C, .control = "Reverb_LowCut", .value = I(), .range = {0, 9}, .when = "on"},
    {.at = 0x017E, .control = "Reverb_HighCut", .value = I(), .range = {0, 9}, .when = "on"},
    {.at = 0x0200, .control = "Reverb_Density_Bar", .value = minusP(), .range = {0, 10}, .when = "on"},
    {.at = 0x0202, .control = "Reverb_FxLevel_Bar", .value = minusP(), .range = {0, 100}, .when = "on"},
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

// Returns the ACOUSTIC MULTI table, which the static_assert above has checked. Each effect block
// opens with its radio-group switch row, sent with no condition, and its other rows carry "on";
// eight progress steps close the blocks. Rows that share an address have exclusive conditions, so
// one message goes out for each. At 0x0164 the rate bar sends 0 − P (position −30 sends 30), while
// the BPM item sends I + 101 (item 4 sends 105). The master BPM at 0x0208 sends 290 − P, so
// position 250 gives 40 and position 40 gives 250; otherwise it sends the fixed 251 or 252, chosen
// by the check boxes.
std::span<const AddressRow> acousticMultiRows() { return kRows; }

}  // namespace kq7::model::address_maps
