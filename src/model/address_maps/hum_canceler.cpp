// HUM CANCELER (AlgorithmType 30, THumCancelerForm): hum canceler, noise suppressor, master.
#include "model/address_maps/address_maps.h"

namespace kq7::model::address_maps {

namespace {
using namespace conv;

// clang-format off
constexpr AddressRow kRows[] = {
    {.at = 0x0124, .control = "HC_RadioGroup", .value = I(), .range = {0, 1}},
    {.at = 0x0126, .control = "HC_FR_Bar", .value = minusP(), .range = {0, 78}, .when = "on"},
    {.at = 0x0128, .control = "HC_WI_Bar", .value = minusP(10), .range = {10, 40}, .when = "on"},
    {.at = 0x012A, .control = "HC_DE_Bar", .value = minusP(), .range = {0, 100}, .when = "on"},
    {.at = 0x012C, .control = "HC_TH_Bar", .value = minusP(), .range = {0, 100}, .when = "on"},
    {.at = 0x012E, .control = "HC_RL", .value = I(), .range = {0, 18}, .when = "on"},
    {.at = 0x0130, .control = "HC_RH", .value = I(), .range = {0, 19}, .when = "on"},
    kProgressStep,
    {.at = 0x0134, .control = "NSSup_RadioGroup", .value = I(), .range = {0, 1}},
    {.at = 0x0136, .control = "NSSup_Threshold_Bar", .value = minusP(), .range = {0, 100}, .when = "on"},
    {.at = 0x0138, .control = "NSSup_Release_Bar", .value = minusP(), .range = {0, 100}, .when = "on"},
    kProgressStep,
    {.at = 0x013C, .nibbles = 4, .control = "Master_Level_Bar", .value = minusP(), .range = {0, 100}},
    {.at = 0x0142, .control = "Master_FV_Bar", .value = minusP(), .range = {0, 100}},
    kProgressStep,
};
// clang-format on
static_assert(isWellFormed(kRows));
}  // namespace

// Returns a view over the whole HUM CANCELER table, static and checked by isWellFormed at compile
// time. It holds three blocks, each closed by kProgressStep, with no shared addresses.
// Master_FV_Bar sits at 0x0142, leaving 0x0140 free after the four-nibble master level.
std::span<const AddressRow> humCancelerRows() { return kRows; }

}  // namespace kq7::model::address_maps
