// HUM CANCELER (AlgorithmType 30) and VOCAL CANCELER (31): a canceler over a frequency
// range, the noise suppressor, and a master without tempo; VOCAL CANCELER adds an EQ.

#include "forms/blocks.h"
#include "forms/windows.h"

namespace kq7::forms {

namespace {
using lists::Item;
using R = DisplayRule;
using enum Kind;

// Low limits run in Hz (19 entries) and high limits in kHz (20 entries). Both canceler windows use
// the same two lists for their range combos.
constexpr Item kRangeLow[] = {"20",  "40",  "60",  "80",  "100", "200",  "300",  "400",  "500", "600",
                              "700", "800", "900", "1000", "1200", "1400", "1600", "1800", "2000"};
constexpr Item kRangeHigh[] = {"1.0", "1.2", "1.4", "1.6",  "1.8",  "2.0",  "3.0",  "4.0",  "5.0",  "6.0",
                               "7.0", "8.0", "9.0", "10.0", "11.0", "12.0", "13.0", "14.0", "16.0", "18.0"};

// clang-format off
constexpr GroupBox kNsSupBoxes[] = {{.name = "GroupBox1", .caption = "NS.SUPPRESSOR", .controls = blocks::kNsSup}};
// Shared by both tab lists, so each window has the same noise suppressor box and NSSup_RadioGroup
// on/off.
constexpr Tab kNsSupTab = {.caption = "NS.SUP...", .onOff = "NSSup_RadioGroup", .boxes = kNsSupBoxes};

// The hum frequency climbs in 10 Hz steps from 20 Hz, the width in 1 % steps from 10 %.
constexpr Control kHum[] = {
    {.name = "HC_RL",     .caption = "RANGE LOW (Hz) :",   .kind = Combo, .items = kRangeLow},
    {.name = "HC_RH",     .caption = "RANGE HIGH (kHz) :", .kind = Combo, .items = kRangeHigh},
    {.name = "HC_FR_Bar", .caption = "FREQUENCY", .min = -78, .rule = R::TwoMinusTimes10, .unit = "Hz"},
    {.name = "HC_WI_Bar", .caption = "WIDTH",     .min = -30, .rule = R::TenMinus, .unit = "%"},
    {.name = "HC_DE_Bar", .caption = "DEPTH"},
    {.name = "HC_TH_Bar", .caption = "THRESHOLD"},
};
// The FREQUENCY and WIDTH bars read their values through their own display rules and units. DEPTH
// and THRESHOLD keep the Control defaults.
constexpr GroupBox kHumBoxes[] = {{.name = "GroupBox2", .caption = "HUM CANCELER", .controls = kHum}};
constexpr Tab kHumTabs[] = {
    {.caption = "HUM CANCELER", .onOff = "HC_RadioGroup", .boxes = kHumBoxes},
    kNsSupTab,
    blocks::kMasterLevelTab,
};

// VOCAL CANCELER has the same range lists as HUM CANCELER but only a BALANCE bar after them.
constexpr Control kVocal[] = {
    {.name = "VC_RL",     .caption = "RANGE LOW (Hz) :",   .kind = Combo, .items = kRangeLow},
    {.name = "VC_RH",     .caption = "RANGE HIGH (kHz) :", .kind = Combo, .items = kRangeHigh},
    {.name = "VC_BA_Bar", .caption = "BALANCE"},
};
constexpr GroupBox kVocalBoxes[] = {{.name = "GroupBox3", .caption = "VOCAL CANCELER", .controls = kVocal}};
// The one extra tab is the shared kPlainEqTab, placed between the noise suppressor and the master.
constexpr Tab kVocalTabs[] = {
    {.caption = "VOCAL CANCELER", .onOff = "VC_RadioGroup", .boxes = kVocalBoxes},
    kNsSupTab,
    blocks::kPlainEqTab,
    blocks::kMasterLevelTab,
};

// Two tables live in one file. Each has its own algorithm type and is returned by its own registry
// function below.
constexpr WindowTable kHumTable = {
    .algorithmType = 30, .className = "THumCancelerForm", .caption = "HUM CANCELER", .tabs = kHumTabs};
constexpr WindowTable kVocalTable = {
    .algorithmType = 31, .className = "TVocalCancelerForm", .caption = "VOCAL CANCELER", .tabs = kVocalTabs};
// clang-format on
}  // namespace

// Returns the static table, so the reference stays valid for the whole program.
const WindowTable& humCancelerTable() { return kHumTable; }
const WindowTable& vocalCancelerTable() { return kVocalTable; }

}  // namespace kq7::forms
