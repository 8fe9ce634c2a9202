// RSS PANNER (AlgorithmType 18, TRssPannerForm): EQ, flanger, RSS panner, master.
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
    {.at = 0x0138, .control = "Flanger_RadioGroup", .value = I(), .range = {0, 1}},
    {.at = 0x013A, .control = "MOD_Flanger_Rate_Bar", .value = minusP(), .range = {0, 100}, .when = "on, MOD_Flanger_Rate_CheckBox=0"},
    {.at = 0x013A, .control = "MOD_Flanger_Rate_BPM", .value = I(101), .range = {101, 113}, .when = "on, MOD_Flanger_Rate_CheckBox=1"},
    {.at = 0x013C, .control = "MOD_Flanger_Depth_Bar", .value = minusP(), .range = {0, 100}, .when = "on"},
    {.at = 0x013E, .control = "MOD_Flanger_Manual_Bar", .value = minusP(), .range = {0, 100}, .when = "on"},
    {.at = 0x0140, .control = "MOD_Flanger_Resonance_Bar", .value = minusP(), .range = {0, 100}, .when = "on"},
    {.at = 0x0144, .control = "MOD_Flanger_Gate_Bar", .value = minusP(), .range = {0, 100}, .when = "on"},
    {.at = 0x0146, .control = "MOD_Flanger_DS", .value = I(), .range = {0, 1}, .when = "on"},
    kProgressStep,
    {.at = 0x0148, .control = "RssPanner_RadioGroup", .value = I(), .range = {0, 1}},
    {.at = 0x014A, .control = "RP_SP_Bar", .value = minusP(), .range = {0, 100}, .when = "on, RP_CheckBox=0"},
    {.at = 0x014A, .control = "RP_SP_BPM", .value = I(101), .range = {101, 113}, .when = "on, RP_CheckBox=1"},
    {.at = 0x014C, .control = "RP_DI", .value = I(), .range = {0, 1}, .when = "on"},
    kProgressStep,
    {.at = 0x0150, .nibbles = 4, .control = "Master_Level_Bar", .value = minusP(), .range = {0, 100}},
    {.at = 0x0154, .control = "Master_BPM_Bar", .value = minusP(290), .range = {40, 250}, .when = "Master_BPM_Midi_CheckBox=0, Master_BPM_Global_CheckBox=0"},
    {.at = 0x0154, .value = fixed(251), .when = "Master_BPM_Midi_CheckBox=1"},
    {.at = 0x0154, .value = fixed(252), .when = "Master_BPM_Midi_CheckBox=0, Master_BPM_Global_CheckBox=1"},
    {.at = 0x0156, .control = "Master_FV_Bar", .value = minusP(), .range = {0, 100}},
    kProgressStep,
};
// clang-format on
static_assert(isWellFormed(kRows));
}  // namespace

std::span<const AddressRow> rssPannerRows() { return kRows; }

}  // namespace kq7::model::address_maps
