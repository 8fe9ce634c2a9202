// 2CH RSS (AlgorithmType 14, TRss2chForm): EQ, RSS 2-channel processor, master.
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
    {.at = 0x0138, .control = "RSS2ch_RadioGroup", .value = I(), .range = {0, 1}},
    {.at = 0x013A, .control = "R2P_AZ_L", .value = I(), .range = {0, 60}, .when = "on"},
    {.at = 0x013C, .control = "R2P_EL_L", .value = I(), .range = {0, 6}, .when = "on"},
    {.at = 0x013E, .control = "R2P_AZ_R", .value = I(), .range = {0, 60}, .when = "on"},
    {.at = 0x0140, .control = "R2P_EL_R", .value = I(), .range = {0, 6}, .when = "on"},
    kProgressStep,
    {.at = 0x0144, .nibbles = 4, .control = "Master_Level_Bar", .value = minusP(), .range = {0, 100}},
    {.at = 0x014A, .control = "Master_FV_Bar", .value = minusP(), .range = {0, 100}},
    kProgressStep,
};
// clang-format on
static_assert(isWellFormed(kRows));
}  // namespace

// Returns a span over the whole constant table of 20 entries, in file order, including the
// kProgressStep markers after the EQ block, the RSS block and the master block. kRows is a
// namespace-scope constexpr array, so the span never dangles, and the static_assert makes the
// build fail if isWellFormed rejects an edit. No address appears twice here, so no row depends on
// a checkbox. There are also no Master_BPM rows. Master_Level_Bar is the only row with .nibbles =
// 4, and the next row, Master_FV_Bar, starts six past it at 0x014A.
std::span<const AddressRow> rss2chRows() { return kRows; }

}  // namespace kq7::model::address_maps
