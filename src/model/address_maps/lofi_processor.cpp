// LOFI PROCESSOR (AlgorithmType 10, TLofiProcessorForm): EQ, lo-fi box, noise suppressor,
// master.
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
    {.at = 0x0138, .control = "BOX_RadioGroup", .value = I(), .range = {0, 1}},
    {.at = 0x013A, .control = "EffectType_Select_2", .value = I(), .range = {0, 2}, .when = "on"},
    {.at = 0x013C, .control = "BOX_RA_TU_Bar", .value = minusP(), .range = {0, 100}, .when = "on, EffectType_Select_2=0"},
    {.at = 0x013E, .control = "BOX_RA_NO_Bar", .value = minusP(), .range = {0, 100}, .when = "on, EffectType_Select_2=0"},
    {.at = 0x0140, .control = "BOX_RA_FI_Bar", .value = minusP(), .range = {0, 100}, .when = "on, EffectType_Select_2=0"},
    {.at = 0x0142, .control = "BOX_RA_SO_Bar", .value = minusP(), .range = {0, 100}, .when = "on, EffectType_Select_2=0"},
    {.at = 0x013C, .control = "BOX_PL_WF_Bar", .value = minusP(), .range = {0, 100}, .when = "on, EffectType_Select_2=1"},
    {.at = 0x013E, .control = "BOX_PL_NO_Bar", .value = minusP(), .range = {0, 100}, .when = "on, EffectType_Select_2=1"},
    {.at = 0x0140, .control = "BOX_PL_FI_Bar", .value = minusP(), .range = {0, 100}, .when = "on, EffectType_Select_2=1"},
    {.at = 0x0142, .control = "BOX_PL_SO_Bar", .value = minusP(), .range = {0, 100}, .when = "on, EffectType_Select_2=1"},
    {.at = 0x013C, .control = "BOX_PR_PF", .value = I(), .range = {0, 1}, .when = "on, EffectType_Select_2=2"},
    {.at = 0x013E, .control = "BOX_PR_SR", .value = I(), .range = {0, 31}, .when = "on, EffectType_Select_2=2"},
    {.at = 0x0140, .control = "BOX_PR_BIT", .value = I(), .range = {0, 15}, .when = "on, EffectType_Select_2=2"},
    {.at = 0x0142, .control = "BOX_PR_POF", .value = I(), .range = {0, 1}, .when = "on, EffectType_Select_2=2"},
    {.at = 0x0144, .control = "BOX_PR_FL_Bar", .value = minusP(), .range = {0, 100}, .when = "on, EffectType_Select_2=2"},
    {.at = 0x0146, .control = "BOX_PR_DL_Bar", .value = minusP(), .range = {0, 100}, .when = "on, EffectType_Select_2=2"},
    {.at = 0x0148, .control = "BOX_PR_RTMF", .value = I(), .range = {0, 3}, .when = "on, EffectType_Select_2=2"},
    {.at = 0x014A, .control = "BOX_PR_CO_Bar", .value = minusP(), .range = {0, 100}, .when = "on, EffectType_Select_2=2"},
    {.at = 0x014C, .control = "BOX_PR_RE_Bar", .value = minusP(), .range = {0, 100}, .when = "on, EffectType_Select_2=2"},
    {.at = 0x014E, .control = "BOX_PR_GA_Bar", .value = minusP(), .range = {0, 24}, .when = "on, EffectType_Select_2=2"},
    kProgressStep,
    {.at = 0x0150, .control = "NSSup_RadioGroup", .value = I(), .range = {0, 1}},
    {.at = 0x0152, .control = "NSSup_Threshold_Bar", .value = minusP(), .range = {0, 100}, .when = "on"},
    {.at = 0x0154, .control = "NSSup_Release_Bar", .value = minusP(), .range = {0, 100}, .when = "on"},
    kProgressStep,
    {.at = 0x0158, .nibbles = 4, .control = "Master_Level_Bar", .value = minusP(), .range = {0, 100}},
    {.at = 0x015E, .control = "Master_FV_Bar", .value = minusP(), .range = {0, 100}},
    kProgressStep,
};
// clang-format on
static_assert(isWellFormed(kRows));
}  // namespace

// Returns a view of the whole of kRows, in table order and with the kProgressStep entries that
// close each group. kRows has static storage, so the span stays valid for the life of the program.
// Addresses 0x013C–0x0142 each hold three rows, one for each value of EffectType_Select_2. With
// EffectType_Select_2=1, only the BOX_PL rows match there. Only value 2 adds further rows, from
// 0x0144 to 0x014E. Master rows have no .when clause, while every EQ, BOX and NSSup parameter row
// needs "on". An edit must keep isWellFormed(kRows) true, or the static_assert stops the build.
std::span<const AddressRow> lofiProcessorRows() { return kRows; }

}  // namespace kq7::model::address_maps
