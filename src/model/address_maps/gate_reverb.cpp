// GATE REVERB (AlgorithmType 13, TGateReverbForm): EQ, reverb, gate, master.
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
    {.at = 0x013C, .nibbles = 4, .control = "Reverb_RS_Bar", .value = minusP(382), .range = {56, 326}, .when = "on"},
    {.at = 0x0140, .nibbles = 4, .control = "Reverb_RTime_Bar", .value = minusP(), .range = {0, 320}, .when = "on"},
    {.at = 0x0144, .control = "Reverb_BA_Fx_Bar", .with = "Reverb_BA_Dir_Bar", .value = balance(), .range = {0, 200}, .when = "on"},
    {.at = 0x0146, .control = "Reverb_EL_Bar", .value = minusP(), .range = {0, 100}, .when = "on"},
    {.at = 0x0148, .control = "Reverb_PreDelay_Bar", .value = minusP(), .range = {0, 200}, .when = "on"},
    {.at = 0x014A, .control = "Reverb_Density_Bar", .value = minusP(), .range = {0, 100}, .when = "on"},
    {.at = 0x014C, .control = "Reverb_ERL_Bar", .value = minusP(), .range = {0, 100}, .when = "on"},
    {.at = 0x014E, .control = "Reverb_RD_Bar", .value = minusP(), .range = {0, 100}, .when = "on"},
    {.at = 0x0150, .control = "Reverb_LDG", .value = I(), .range = {0, 48}, .when = "on"},
    {.at = 0x0152, .control = "Reverb_LDF", .value = I(), .range = {0, 16}, .when = "on"},
    {.at = 0x0154, .control = "Reverb_HDG", .value = I(), .range = {0, 48}, .when = "on"},
    {.at = 0x0156, .control = "Reverb_HDF", .value = I(), .range = {0, 16}, .when = "on"},
    {.at = 0x0158, .control = "Reverb_HCF", .value = I(), .range = {0, 33}, .when = "on"},
    kProgressStep,
    {.at = 0x015C, .control = "Gate_RadioGroup", .value = I(), .range = {0, 1}},
    {.at = 0x015E, .control = "GA_TH_Bar", .value = minusP(), .range = {0, 100}, .when = "on"},
    {.at = 0x0160, .control = "GA_HT_Bar", .value = minusP(1), .range = {1, 100}, .when = "on"},
    {.at = 0x0162, .control = "GA_RT_Bar", .value = minusP(1), .range = {1, 100}, .when = "on"},
    kProgressStep,
    {.at = 0x0164, .nibbles = 4, .control = "Master_Level_Bar", .value = minusP(), .range = {0, 100}},
    {.at = 0x016A, .control = "Master_FV_Bar", .value = minusP(), .range = {0, 100}},
    kProgressStep,
};
// clang-format on
static_assert(isWellFormed(kRows));
}  // namespace

// Returns a view over the whole GATE REVERB table, static and checked by isWellFormed at compile
// time. It has no BPM or effect-type rows, so each address maps to one row and no two conditions
// compete. Both reverb time rows are four-nibble values at 0x013C and 0x0140. The master block has
// no BPM rows: Master_FV_Bar sits at 0x016A, skipping 0x0168, which the other tables use for their
// BPM rows.
std::span<const AddressRow> gateReverbRows() { return kRows; }

}  // namespace kq7::model::address_maps
