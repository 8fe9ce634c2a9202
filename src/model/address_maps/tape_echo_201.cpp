// TAPE ECHO 201 (AlgorithmType 21, TTapeEcho201Form): tape echo, master.
#include "model/address_maps/address_maps.h"

namespace kq7::model::address_maps {

namespace {
using namespace conv;

// clang-format off
constexpr AddressRow kRows[] = {
    {.at = 0x0124, .control = "TE201_RadioGroup", .value = I(), .range = {0, 1}},
    {.at = 0x0126, .control = "TE201_Mode", .value = I(1), .range = {1, 7}, .when = "on"},
    {.at = 0x0128, .control = "TE201_RR_Bar", .value = minusP(), .range = {0, 100}, .when = "on"},
    {.at = 0x012A, .control = "TE201_In_Bar", .value = minusP(), .range = {0, 100}, .when = "on"},
    {.at = 0x012C, .control = "TE201_TB_Bar", .value = minusP(100), .range = {0, 200}, .when = "on"},
    {.at = 0x012E, .control = "TE201_TT_Bar", .value = minusP(100), .range = {0, 200}, .when = "on"},
    {.at = 0x0130, .control = "TE201_PHS_Bar", .value = P(), .range = {0, 100}, .when = "on"},
    {.at = 0x0132, .control = "TE201_PHM_Bar", .value = P(), .range = {0, 100}, .when = "on"},
    {.at = 0x0134, .control = "TE201_PHL_Bar", .value = P(), .range = {0, 100}, .when = "on"},
    {.at = 0x0136, .control = "TE201_TD_Bar", .value = minusP(), .range = {0, 100}, .when = "on"},
    {.at = 0x0138, .control = "TE201_WR_Bar", .value = minusP(), .range = {0, 100}, .when = "on"},
    {.at = 0x013A, .control = "TE201_WD_Bar", .value = minusP(), .range = {0, 100}, .when = "on"},
    {.at = 0x013C, .control = "TE201_FL_Bar", .value = minusP(), .range = {0, 100}, .when = "on"},
    {.at = 0x013E, .control = "TE201_DL_Bar", .value = minusP(), .range = {0, 100}, .when = "on"},
    kProgressStep,
    {.at = 0x0140, .nibbles = 4, .control = "Master_Level_Bar", .value = minusP(), .range = {0, 100}},
    {.at = 0x0146, .control = "Master_FV_Bar", .value = minusP(), .range = {0, 100}},
    kProgressStep,
};
// clang-format on
static_assert(isWellFormed(kRows));
}  // namespace

// Returns a span over all 18 entries: fourteen TE201 rows, a kProgressStep, two master rows and a
// final kProgressStep. TE201_Mode is built with I(1) and ranges 1..7, so unlike the other mode
// rows shown it does not start at 0. The three PH rows use P() rather than minusP(). TB and TT use
// minusP(100) over 0..200. There are no Master_BPM rows, and Master_FV_Bar sits at 0x0146, six
// past the four-nibble Master_Level_Bar at 0x0140.
std::span<const AddressRow> tapeEcho201Rows() { return kRows; }

}  // namespace kq7::model::address_maps
