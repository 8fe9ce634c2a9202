// ROTARY MULTI (AlgorithmType 5, TRotaryMultiForm): EQ, overdrive, rotary, noise suppressor,
// reverb, master.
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
    {.at = 0x0138, .control = "OD_RadioGroup", .value = I(), .range = {0, 1}},
    {.at = 0x013A, .control = "OD_Gain_Bar", .value = minusP(), .range = {0, 100}, .when = "on"},
    {.at = 0x013C, .control = "OD_Drive_Bar", .value = minusP(101), .range = {1, 100}, .when = "on"},
    {.at = 0x013E, .control = "OD_Level_Bar", .value = minusP(), .range = {0, 100}, .when = "on"},
    kProgressStep,
    {.at = 0x0140, .control = "RO_RadioGroup", .value = I(), .range = {0, 1}},
    {.at = 0x0142, .control = "RO_SS", .value = I(), .range = {0, 1}, .when = "on"},
    {.at = 0x0144, .nibbles = 4, .control = "RO_HF_Bar", .value = minusP(1500), .range = {500, 1000}, .when = "on"},
    {.at = 0x0148, .nibbles = 4, .control = "RO_RF_Bar", .value = minusP(1500), .range = {500, 1000}, .when = "on"},
    {.at = 0x014C, .nibbles = 4, .control = "RO_HS_Bar", .value = minusP(505), .range = {5, 500}, .when = "on"},
    {.at = 0x0150, .nibbles = 4, .control = "RO_RS_Bar", .value = minusP(505), .range = {5, 500}, .when = "on"},
    {.at = 0x0154, .control = "RO_RTH_Bar", .value = minusP(101), .range = {1, 100}, .when = "on"},
    {.at = 0x0156, .control = "RO_RTR_Bar", .value = minusP(101), .range = {1, 100}, .when = "on"},
    {.at = 0x0158, .control = "RO_FTH_Bar", .value = minusP(101), .range = {1, 100}, .when = "on"},
    {.at = 0x015A, .control = "RO_FTR_Bar", .value = minusP(101), .range = {1, 100}, .when = "on"},
    {.at = 0x015C, .control = "RO_BA_Bar", .value = P(), .range = {10, 90}, .when = "on"},
    {.at = 0x015E, .control = "RO_MIC", .value = I(), .range = {0, 2}, .when = "on", .replace = {.sent = 1, .as = 2}},
    {.at = 0x0160, .control = "RO_HD_Bar", .value = minusP(), .range = {0, 100}, .when = "on"},
    {.at = 0x0162, .control = "RO_RD_Bar", .value = minusP(), .range = {0, 100}, .when = "on"},
    {.at = 0x0164, .control = "RO_HT_Bar", .value = minusP(), .range = {0, 100}, .when = "on"},
    {.at = 0x0166, .control = "RO_RT_Bar", .value = minusP(), .range = {0, 100}, .when = "on"},
    {.at = 0x0168, .control = "RO_DI_Bar", .value = minusP(), .range = {0, 100}, .when = "on"},
    {.at = 0x016A, .control = "RO_FL_Bar", .value = minusP(), .range = {0, 100}, .when = "on"},
    kProgressStep,
    {.at = 0x016C, .control = "NSSup_RadioGroup", .value = I(), .range = {0, 1}},
    {.at = 0x016E, .control = "NSSup_Threshold_Bar", .value = minusP(), .range = {0, 100}, .when = "on"},
    {.at = 0x0170, .control = "NSSup_Release_Bar", .value = minusP(), .range = {0, 100}, .when = "on"},
    kProgressStep,
    {.at = 0x0174, .control = "Reverb_RadioGroup", .value = I(), .range = {0, 1}},
    {.at = 0x0176, .control = "Reverb_Type", .value = I(), .range = {0, 4}, .when = "on"},
    {.at = 0x0178, .control = "Reverb_RTime_Bar", .value = minusP(), .range = {0, 100}, .when = "on"},
    {.at = 0x017A, .control = "Reverb_PreDelay_Bar", .value = minusP(), .range = {0, 100}, .when = "on"},
    {.at = 0x017C, .control = "Reverb_LowCut", .value = I(), .range = {0, 9}, .when = "on"},
    {.at = 0x017E, .control = "Reverb_HighCut", .value = I(), .range = {0, 9}, .when = "on"},
    {.at = 0x0200, .control = "Reverb_Density_Bar", .value = minusP(), .range = {0, 10}, .when = "on"},
    {.at = 0x0202, .control = "Reverb_FxLevel_Bar", .value = minusP(), .range = {0, 100}, .when = "on"},
    kProgressStep,
    {.at = 0x0204, .nibbles = 4, .control = "Master_Level_Bar", .value = minusP(), .range = {0, 100}},
    {.at = 0x020A, .control = "Master_FV_Bar", .value = minusP(), .range = {0, 100}},
    kProgressStep,
};
// clang-format on
static_assert(isWellFormed(kRows));
}  // namespace

// Returns a span over every row of kRows in order, kProgressStep entries included; kRows has
// static storage, so the span stays valid. RO_BA_Bar is the only row here converted with P(), over
// 10–90. RO_MIC carries a .replace of sent 1 as 2 with no restore flag, whereas
// EffectType_Select_3 in reverb1Rows sets restore. RO_HF_Bar and RO_RF_Bar share minusP(1500) over
// 500–1000 at four nibbles each, and RO_HS_Bar and RO_RS_Bar share minusP(505) over 5–500. The
// reverb block runs from 0x017E straight to 0x0200 and 0x0202, so the low address byte stays below
// 0x80. Edits must keep isWellFormed true.
std::span<const AddressRow> rotaryMultiRows() { return kRows; }

}  // namespace kq7::model::address_maps
