// DELAY RSS (AlgorithmType 15, TDelayRssForm): EQ, delay, master.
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
    {.at = 0x0138, .control = "Delay_RadioGroup", .value = I(), .range = {0, 1}},
    {.at = 0x013C, .control = "D3_DT_Bar", .value = minusP(), .range = {0, 140}, .when = "on, D3_DT_CheckBox=0"},
    {.at = 0x013C, .control = "D3_DT_BPM", .value = I(141), .range = {141, 153}, .when = "on, D3_DT_CheckBox=1"},
    {.at = 0x013E, .control = "D3_FT_Bar", .value = minusP(), .range = {0, 20}, .when = "on"},
    {.at = 0x0140, .nibbles = 4, .control = "D3_TL_Bar", .value = minusP(1), .range = {1, 400}, .when = "on"},
    {.at = 0x0144, .nibbles = 4, .control = "D3_TR_Bar", .value = minusP(1), .range = {1, 400}, .when = "on"},
    {.at = 0x0148, .control = "D3_FB_Bar", .value = minusP(), .range = {0, 100}, .when = "on"},
    {.at = 0x014A, .control = "D3_LC_Bar", .value = minusP(), .range = {0, 100}, .when = "on"},
    {.at = 0x014C, .control = "D3_LL_Bar", .value = minusP(), .range = {0, 100}, .when = "on"},
    {.at = 0x014E, .control = "D3_LR_Bar", .value = minusP(), .range = {0, 100}, .when = "on"},
    {.at = 0x0150, .control = "D3_FL_Bar", .value = minusP(), .range = {0, 119}, .when = "on", .replace = {.sent = 120, .as = 119}},
    {.at = 0x0152, .control = "D3_DL_Bar", .value = minusP(), .range = {0, 100}, .when = "on"},
    {.at = 0x0154, .control = "D3_HDG_Bar", .value = minusP(50), .range = {0, 50}, .when = "on"},
    {.at = 0x0156, .control = "D3_HC", .value = I(), .range = {0, 9}, .when = "on"},
    {.at = 0x015A, .control = "D3_RS", .value = I(), .range = {0, 1}, .when = "on"},
    kProgressStep,
    {.at = 0x015C, .nibbles = 4, .control = "Master_Level_Bar", .value = minusP(), .range = {0, 100}},
    {.at = 0x0160, .control = "Master_BPM_Bar", .value = minusP(290), .range = {40, 250}, .when = "Master_BPM_Midi_CheckBox=0, Master_BPM_Global_CheckBox=0"},
    {.at = 0x0160, .value = fixed(251), .when = "Master_BPM_Midi_CheckBox=1"},
    {.at = 0x0160, .value = fixed(252), .when = "Master_BPM_Midi_CheckBox=0, Master_BPM_Global_CheckBox=1"},
    {.at = 0x0162, .control = "Master_FV_Bar", .value = minusP(), .range = {0, 100}},
    kProgressStep,
};
// clang-format on
static_assert(isWellFormed(kRows));
}  // namespace

std::span<const AddressRow> delayRssRows() { return kRows; }

}  // namespace kq7::model::address_maps
