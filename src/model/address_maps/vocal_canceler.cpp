// VOCAL CANCELER (AlgorithmType 31, TVocalCancelerForm): vocal canceler, noise suppressor, EQ,
// master.
#include "model/address_maps/address_maps.h"

namespace kq7::model::address_maps {

namespace {
using namespace conv;

// clang-format off
constexpr AddressRow kRows[] = {
    {.at = 0x0124, .control = "VC_RadioGroup", .value = I(), .range = {0, 1}},
    {.at = 0x0126, .control = "VC_BA_Bar", .value = minusP(), .range = {0, 100}, .when = "on"},
    {.at = 0x0128, .control = "VC_RL", .value = I(), .range = {0, 18}, .when = "on"},
    {.at = 0x012A, .control = "VC_RH", .value = I(), .range = {0, 19}, .when = "on"},
    kProgressStep,
    {.at = 0x012C, .control = "NSSup_RadioGroup", .value = I(), .range = {0, 1}},
    {.at = 0x012E, .control = "NSSup_Threshold_Bar", .value = minusP(), .range = {0, 100}, .when = "on"},
    {.at = 0x0130, .control = "NSSup_Release_Bar", .value = minusP(), .range = {0, 100}, .when = "on"},
    kProgressStep,
    {.at = 0x0134, .control = "EQ_RadioGroup", .value = I(), .range = {0, 1}},
    {.at = 0x0136, .control = "EQ_Low_Eq_Bar", .value = minusP(20), .range = {0, 40}, .when = "on"},
    {.at = 0x0138, .control = "EQ_Lo_Md_F_ComBox", .value = I(), .range = {0, 20}, .when = "on"},
    {.at = 0x013A, .control = "EQ_Low_Mid_Q_ComBox", .value = I(), .range = {0, 5}, .when = "on"},
    {.at = 0x013C, .control = "EQ_Low_Mid_Eq_Bar", .value = minusP(20), .range = {0, 40}, .when = "on"},
    {.at = 0x013E, .control = "EQ_Hi_Md_F_ComBox", .value = I(), .range = {0, 20}, .when = "on"},
    {.at = 0x0140, .control = "EQ_Hi_Mid_Q_ComBox", .value = I(), .range = {0, 5}, .when = "on"},
    {.at = 0x0142, .control = "EQ_Hi_Mid_Eq_Bar", .value = minusP(20), .range = {0, 40}, .when = "on"},
    {.at = 0x0144, .control = "EQ_High_Eq_Bar", .value = minusP(20), .range = {0, 40}, .when = "on"},
    {.at = 0x0146, .control = "EQ_Level_Bar", .value = minusP(20), .range = {0, 40}, .when = "on"},
    kProgressStep,
    {.at = 0x0148, .nibbles = 4, .control = "Master_Level_Bar", .value = minusP(), .range = {0, 100}},
    {.at = 0x014E, .control = "Master_FV_Bar", .value = minusP(), .range = {0, 100}},
    kProgressStep,
};
// clang-format on
static_assert(isWellFormed(kRows));
}  // namespace

// Returns a span over all 23 entries: the vocal canceler, noise suppressor, EQ and master blocks,
// each closed by kProgressStep. VC_RL ranges 0..18 while VC_RH ranges 0..19, so the two combo rows
// do not share limits. The noise-suppressor block has no DE row here, unlike the one in
// stereo_multi. The EQ block begins at 0x0134, one word past the last suppressor address. There
// are no Master_BPM rows, and Master_FV_Bar is at 0x014E, six past Master_Level_Bar.
std::span<const AddressRow> vocalCancelerRows() { return kRows; }

}  // namespace kq7::model::address_maps
