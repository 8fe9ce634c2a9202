// CHORUS RSS (AlgorithmType 16, TChorusRssForm): EQ, chorus, master.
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
    {.at = 0x0138, .control = "Chorus_RadioGroup", .value = I(), .range = {0, 1}},
    {.at = 0x013A, .control = "Chorus_Mode", .value = I(), .range = {0, 1}, .when = "on"},
    {.at = 0x013C, .control = "Chorus_Rate_Bar", .value = minusP(), .range = {0, 100}, .when = "on, Chorus_Rate_CheckBox=0"},
    {.at = 0x013C, .control = "Chorus_Rate_BPM", .value = I(101), .range = {101, 113}, .when = "on, Chorus_Rate_CheckBox=1"},
    {.at = 0x013E, .control = "Chorus_Depth_Bar", .value = minusP(), .range = {0, 100}, .when = "on"},
    {.at = 0x0140, .control = "Chorus_PreDelay_Bar", .value = minusP(), .range = {0, 80}, .when = "on"},
    {.at = 0x0142, .control = "Chorus_LowCut", .value = I(), .range = {0, 10}, .when = "on"},
    {.at = 0x0144, .control = "Chorus_HighCut", .value = I(), .range = {0, 9}, .when = "on"},
    {.at = 0x0146, .control = "Chorus_EFLevel_Bar", .value = minusP(), .range = {0, 100}, .when = "on"},
    {.at = 0x0148, .control = "Chorus_DS", .value = I(), .range = {0, 1}, .when = "on"},
    {.at = 0x014A, .control = "Chorus_RS", .value = I(), .range = {0, 1}, .when = "on"},
    kProgressStep,
    {.at = 0x014C, .nibbles = 4, .control = "Master_Level_Bar", .value = minusP(), .range = {0, 100}},
    {.at = 0x0150, .control = "Master_BPM_Bar", .value = minusP(290), .range = {40, 250}, .when = "Master_BPM_Midi_CheckBox=0, Master_BPM_Global_CheckBox=0"},
    {.at = 0x0150, .value = fixed(251), .when = "Master_BPM_Midi_CheckBox=1"},
    {.at = 0x0150, .value = fixed(252), .when = "Master_BPM_Midi_CheckBox=0, Master_BPM_Global_CheckBox=1"},
    {.at = 0x0152, .control = "Master_FV_Bar", .value = minusP(), .range = {0, 100}},
    kProgressStep,
};
// clang-format on
static_assert(isWellFormed(kRows));
}  // namespace

// Returns the CHORUS RSS table, which the static_assert above has checked. The EQ bars send 20 − P
// within 0..40, so position 0 sends the middle value 20 and position −20 sends 40. At 0x013C the
// chorus rate comes either from its bar (0..100) or from the BPM item plus 101 (101..113),
// depending on Chorus_Rate_CheckBox. The four-nibble master level at 0x014C is followed by the BPM
// row four addresses on, where each two-nibble row is followed two on. The BPM row sends 290 − P
// unless a check box selects the fixed 251 or 252.
std::span<const AddressRow> chorusRssRows() { return kRows; }

}  // namespace kq7::model::address_maps
