// ROTARY MULTI (AlgorithmType 5): EQ, overdrive, rotary speaker, noise suppressor, reverb.

#include "forms/blocks.h"
#include "forms/windows.h"

namespace kq7::forms {

namespace {
using R = DisplayRule;
using enum Kind;

constexpr lists::Item kSpeeds[] = {"SLOW", "FAST"};
constexpr lists::Item kMicSettings[] = {"OFF MIC", "ON MIC"};

// clang-format off
constexpr Control kOverDrive[] = {
    {.name = "OD_Gain_Bar",  .caption = "GAIN"},
    {.name = "OD_Drive_Bar", .caption = "DRIVE", .min = 1, .max = 100, .def = 100, .rule = R::HundredOneMinus},
    {.name = "OD_Level_Bar", .caption = "LEVEL"},
};

// Slow speeds 5 Hz (top) down to 0.05 Hz, fast speeds 10 Hz down to 5 Hz. Speeds and
// transition times in one row, depths and levels in the next.
constexpr Control kRotary[] = {
    {.name = "RO_SS",  .caption = "SPEED SELECT", .kind = Radio, .items = kSpeeds},
    {.name = "RO_MIC", .caption = "MIC SETTING",  .kind = Radio, .items = kMicSettings},
    {.name = "RO_RS_Bar",  .caption = "Rotor Slow", .min = 5,   .max = 500,  .def = 500,  .rule = R::Hundredth505,  .unit = "Hz"},
    {.name = "RO_RF_Bar",  .caption = "Rotor Fast", .min = 500, .max = 1000, .def = 1000, .rule = R::Hundredth1500, .unit = "Hz"},
    {.name = "RO_HS_Bar",  .caption = "Horn Slow",  .min = 5,   .max = 500,  .def = 500,  .rule = R::Hundredth505,  .unit = "Hz"},
    {.name = "RO_HF_Bar",  .caption = "Horn Fast",  .min = 500, .max = 1000, .def = 1000, .rule = R::Hundredth1500, .unit = "Hz"},
    {.name = "RO_RTR_Bar", .caption = "R.T Rotor",  .min = 1, .max = 100, .def = 100, .rule = R::HundredOneMinus},
    {.name = "RO_RTH_Bar", .caption = "R.T Horn",   .min = 1, .max = 100, .def = 100, .rule = R::HundredOneMinus},
    {.name = "RO_FTR_Bar", .caption = "F.T Rotor",  .min = 1, .max = 100, .def = 100, .rule = R::HundredOneMinus},
    {.name = "RO_FTH_Bar", .caption = "F.T Horn",   .min = 1, .max = 100, .def = 100, .rule = R::HundredOneMinus},
    {.name = "RO_RD_Bar",  .caption = "R Depth", .newRow = true},
    {.name = "RO_HD_Bar",  .caption = "H Depth"},
    {.name = "RO_RT_Bar",  .caption = "R Trmlo"},
    {.name = "RO_HT_Bar",  .caption = "H Trmlo"},
    {.name = "RO_DI_Bar",  .caption = "Diffusion"},
    {.name = "RO_FL_Bar",  .caption = "Fx Level"},
};

// HORN above, ROTOR below: the two shares always add up to 100.
constexpr Control kBalance[] = {
    {.name = "RO_BA_Bar", .caption = "HORN", .min = 10, .max = 90, .def = 10, .rule = R::Pos,
     .valueBox = "RO_BA_H_Edit", .hint = "HORN / ROTOR", .secondBox = "RO_BA_R_Edit",
     .secondRule = R::HundredMinus, .captionBelow = "ROTOR"},
};

constexpr GroupBox kOverDriveBoxes[] = {
    {.name = "RM_GroupBox", .caption = "OVER DRIVE", .controls = kOverDrive},
};
constexpr GroupBox kRotaryBoxes[] = {
    {.name = "GroupBox1", .caption = "ROTARY",  .controls = kRotary},
    {.name = "GroupBox3", .caption = "BALANCE", .controls = kBalance},
};
constexpr GroupBox kNsSupBoxes[] = {
    {.name = "GroupBox4", .caption = "NS.SUPPRESSOR", .controls = blocks::kNsSup},
};

constexpr Tab kTabs[] = {
    blocks::kPlainEqTab,
    {.caption = "OVER DRIVE", .onOff = "OD_RadioGroup", .boxes = kOverDriveBoxes},
    {.caption = "ROTARY", .onOff = "RO_RadioGroup", .boxes = kRotaryBoxes},
    {.caption = "NS.SUP...", .onOff = "NSSup_RadioGroup", .boxes = kNsSupBoxes},
    blocks::kReverbTab,
    blocks::kMasterLevelTab,
};

constexpr WindowTable kTable = {
    .algorithmType = 5,
    .className = "TRotaryMultiForm",
    .caption = "RotaryMulti",
    .tabs = kTabs,
};
// clang-format on
}  // namespace

const WindowTable& rotaryMultiTable() { return kTable; }

}  // namespace kq7::forms
