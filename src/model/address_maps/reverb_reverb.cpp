// REVERB REVERB (AlgorithmType 32, TReverbReverbForm): EQ L, EQ R, reverb L, reverb R, master.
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
    {.at = 0x014C, .control = "Reverb_L_RadioGroup", .value = I(), .range = {0, 1}},
    {.at = 0x014E, .control = "Reverb_L_Type", .value = I(), .range = {0, 1}, .when = "on"},
    {.at = 0x0150, .nibbles = 4, .control = "Reverb_L_Size_Bar", .value = minusP(), .range = {0, 9}, .when = "on"},
    {.at = 0x0154, .nibbles = 4, .control = "Reverb_L_RTime_Bar", .value = minusP(), .range = {0, 320}, .when = "on"},
    {.at = 0x0158, .control = "Reverb_L_BA_Fx_Bar", .with = "Reverb_L_BA_Dir_Bar", .value = balance(), .range = {0, 200}, .when = "on"},
    {.at = 0x015A, .control = "Reverb_L_EL_Bar", .value = minusP(), .range = {0, 100}, .when = "on"},
    {.at = 0x015C, .control = "Reverb_L_PreDelay_Bar", .value = minusP(), .range = {0, 200}, .when = "on"},
    {.at = 0x015E, .control = "Reverb_L_Density_Bar", .value = minusP(), .range = {0, 100}, .when = "on"},
    {.at = 0x0160, .control = "Reverb_L_ERL_Bar", .value = minusP(), .range = {0, 100}, .when = "on"},
    {.at = 0x0164, .control = "Reverb_L_LDG", .value = I(), .range = {0, 48}, .when = "on"},
    {.at = 0x0166, .control = "Reverb_L_LDF", .value = I(), .range = {0, 16}, .when = "on"},
    {.at = 0x0168, .control = "Reverb_L_HDG", .value = I(), .range = {0, 48}, .when = "on"},
    {.at = 0x016A, .control = "Reverb_L_HDF", .value = I(), .range = {0, 16}, .when = "on"},
    {.at = 0x016C, .control = "Reverb_L_HCF", .value = I(), .range = {0, 33}, .when = "on"},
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
    {.at = 0x020A, .control = "Master_FV_Bar", .value = minusP(), .range = {0, 100}},
    kProgressStep,
};
// clang-format on
static_assert(isWellFormed(kRows));
}  // namespace

// Returns a span over every row of kRows in order, kProgressStep entries included; kRows has
// static storage, so the span stays valid. The right EQ block repeats the left one 0x14 higher:
// EQ_L_RadioGroup is at 0x0124 and EQ_R_RadioGroup at 0x0138. The Reverb_L block uses the offsets
// of the reverb block in reverb2Rows shifted by 0x14; for example, Reverb_Type is at 0x013A there
// and Reverb_L_Type at 0x014E here. Reverb_R has a different layout: five types (0–4), no size
// row, and cut filters as I() indexes ending at 0x0200. Each Reverb BA row pairs an Fx bar and a
// Dir bar through balance().
std::span<const AddressRow> reverbReverbRows() { return kRows; }

}  // namespace kq7::model::address_maps
