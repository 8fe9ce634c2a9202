// NUMBER U/D setting (TNumberUDForm), first address byte 08: the four values of the minimum,
// then the four of the maximum, each at one address; the number itself tells which bar it is.
#include "model/address_maps/address_maps.h"

namespace kq7::model::address_maps {

namespace {
using namespace conv;

// clang-format off
constexpr AddressRow kRows[] = {
    {.at = 0x0010, .nibbles = 4, .control = "UDMIN_PA_Bar", .value = minusP(), .range = {0, 100}},
    {.at = 0x0010, .nibbles = 4, .control = "UDMIN_PB_Bar", .value = minusP(101), .range = {101, 201}},
    {.at = 0x0010, .nibbles = 4, .control = "UDMIN_UA_Bar", .value = minusP(201), .range = {201, 301}},
    {.at = 0x0010, .nibbles = 4, .control = "UDMIN_UB_Bar", .value = minusP(301), .range = {301, 401}},
    kProgressStep,
    {.at = 0x0014, .nibbles = 4, .control = "UDMAX_PA_Bar", .value = minusP(), .range = {0, 100}},
    {.at = 0x0014, .nibbles = 4, .control = "UDMAX_PB_Bar", .value = minusP(101), .range = {101, 201}},
    {.at = 0x0014, .nibbles = 4, .control = "UDMAX_UA_Bar", .value = minusP(201), .range = {201, 301}},
    {.at = 0x0014, .nibbles = 4, .control = "UDMAX_UB_Bar", .value = minusP(301), .range = {301, 401}},
    kProgressStep,
};
// clang-format on
static_assert(isWellFormed(kRows));
}  // namespace

std::span<const AddressRow> numberUDRows() { return kRows; }

}  // namespace kq7::model::address_maps
