// MIC SIMULATOR (AlgorithmType 22, TMicSimulatorForm): mic converter, bass cut filter, distance,
// limiter (each for L and R), master.
#include "model/address_maps/address_maps.h"

namespace kq7::model::address_maps {

namespace {
using namespace conv;

// clang-format off
constexpr AddressRow kRows[] = {
    {.at = 0x0124, .control = "MC_L_RadioGroup", .value = I(), .range = {0, 1}},
    {.at = 0x0126, .control = "MC_L_IN", .value = I(), .range = {0, 4}, .when = "on"},
    {.at = 0x0128, .control = "MC_L_OUT1", .with = "MC_L_OUT2", .value = outputMic(), .range = {0, 6}, .when = "on"},
    {.at = 0x012A, .control = "MC_L_PH", .value = I(), .range = {0, 1}, .when = "on"},
    kProgressStep,
    {.at = 0x012C, .control = "BCF_L_RadioGroup", .value = I(), .range = {0, 1}},
    {.at = 0x012E, .control = "BCF_L_FR_Bar", .value = minusP(202), .range = {2, 200}, .when = "on, BCF_L_FR_CheckBox=0"},
    {.at = 0x012E, .value = fixed(1), .when = "on, BCF_L_FR_CheckBox=1"},
    kProgressStep,
    {.at = 0x0130, .control = "DIS_L_RadioGroup", .value = I(), .range = {0, 1}},
    {.at = 0x0132, .control = "DIS_L_PF_Bar", .value = minusP(12), .range = {0, 24}, .when = "on"},
    {.at = 0x0134, .nibbles = 4, .control = "DIS_L_Time_Bar", .value = minusP(), .range = {0, 3000}, .when = "on"},
    kProgressStep,
    {.at = 0x0138, .control = "LIMI_L_RadioGroup", .value = I(), .range = {0, 1}},
    {.at = 0x013A, .control = "LIMI_L_TH_Bar", .value = minusP(), .range = {0, 60}, .when = "on"},
    {.at = 0x013C, .control = "LIMI_L_AT_Bar", .value = minusP(), .range = {0, 100}, .when = "on"},
    {.at = 0x013E, .control = "LIMI_L_RE_Bar", .value = minusP(), .range = {0, 100}, .when = "on"},
    {.at = 0x0140, .control = "LIMI_L_DH_Bar", .value = minusP(202), .range = {2, 200}, .when = "on, LIMI_L_DH_CheckBox=0"},
    {.at = 0x0140, .value = fixed(1), .when = "on, LIMI_L_DH_CheckBox=1"},
    {.at = 0x0142, .control = "LIMI_L_LE_Bar", .value = minusP(4), .range = {0, 64}, .when = "on"},
    kProgressStep,
    {.at = 0x0144, .control = "MC_R_RadioGroup", .value = I(), .range = {0, 1}},
    {.at = 0x0146, .control = "MC_R_IN", .value = I(), .range = {0, 4}, .when = "on"},
    {.at = 0x0148, .control = "MC_R_OUT1", .with = "MC_R_OUT2", .value = outputMic(), .range = {0, 6}, .when = "on"},
    {.at = 0x014A, .control = "MC_R_PH", .value = I(), .range = {0, 1}, .when = "on"},
    kProgressStep,
    {.at = 0x014C, .control = "BCF_R_RadioGroup", .value = I(), .range = {0, 1}},
    {.at = 0x014E, .control = "BCF_R_FR_Bar", .value = minusP(202), .range = {2, 200}, .when = "on, BCF_R_FR_CheckBox=0"},
    {.at = 0x014E, .value = fixed(1), .when = "on, BCF_R_FR_CheckBox=1"},
    kProgressStep,
    {.at = 0x0150, .control = "DIS_R_RadioGroup", .value = I(), .range = {0, 1}},
    {.at = 0x0152, .control = "DIS_R_PF_Bar", .value = minusP(12), .range = {0, 24}, .when = "on"},
    {.at = 0x0154, .nibbles = 4, .control = "DIS_R_Time_Bar", .value = minusP(), .range = {0, 3000}, .when = "on"},
    kProgressStep,
    {.at = 0x0158, .control = "LIMI_R_RadioGroup", .value = I(), .range = {0, 1}},
    {.at = 0x015A, .control = "LIMI_R_TH_Bar", .value = minusP(), .range = {0, 60}, .when = "on"},
    {.at = 0x015C, .control = "LIMI_R_AT_Bar", .value = minusP(), .range = {0, 100}, .when = "on"},
    {.at = 0x015E, .control = "LIMI_R_RE_Bar", .value = minusP(), .range = {0, 100}, .when = "on"},
    {.at = 0x0160, .control = "LIMI_R_DH_Bar", .value = minusP(202), .range = {2, 200}, .when = "on, LIMI_R_DH_CheckBox=0"},
    {.at = 0x0160, .value = fixed(1), .when = "on, LIMI_R_DH_CheckBox=1"},
    {.at = 0x0162, .control = "LIMI_R_LE_Bar", .value = minusP(4), .range = {0, 64}, .when = "on"},
    kProgressStep,
    {.at = 0x0166, .control = "Master_Link", .value = I(), .range = {0, 1}},
    {.at = 0x0168, .control = "Master_Level_Bar", .value = minusP(), .range = {0, 100}},
    {.at = 0x016C, .control = "Master_FV_Bar", .value = minusP(), .range = {0, 100}},
    kProgressStep,
};
// clang-format on
static_assert(isWellFormed(kRows));
}  // namespace

// Returns a span over every row of kRows in order, kProgressStep entries included; kRows has
// static storage, so the span never dangles. The R channel repeats the L layout 0x20 higher:
// MC_L_RadioGroup 0x0124 becomes MC_R_RadioGroup 0x0144, and LIMI_L_LE_Bar 0x0142 becomes
// LIMI_R_LE_Bar 0x0162. A change to one side keeps that symmetry only if it is mirrored on the
// other. Addresses 0x012E, 0x0140, 0x014E and 0x0160 each hold two rows that differ only in a
// checkbox being 0 or 1 in .when: the bar row, or a control-less fixed(1) row.
std::span<const AddressRow> micSimulatorRows() { return kRows; }

}  // namespace kq7::model::address_maps
