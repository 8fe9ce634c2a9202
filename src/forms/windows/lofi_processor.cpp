// LOFI PROCESSOR (AlgorithmType 10): EQ, a lo-fi box of three types, noise suppressor.

#include "forms/blocks.h"
#include "forms/windows.h"

namespace kq7::forms {

namespace {
using lists::Item;
using enum Kind;

constexpr Item kBoxTypes[] = {"RADIO", "PLAYER", "PROCESSOR"};
constexpr Item kSampleRates[] = {
    "OFF",  "1/2",  "1/3",  "1/4",  "1/5",  "1/6",  "1/7",  "1/8",  "1/9",  "1/10", "1/11",
    "1/12", "1/13", "1/14", "1/15", "1/16", "1/17", "1/18", "1/19", "1/20", "1/21", "1/22",
    "1/23", "1/24", "1/25", "1/26", "1/27", "1/28", "1/29", "1/30", "1/31", "1/32",
};
constexpr Item kBits[] = {"OFF", "15", "14", "13", "12", "11", "10", "9", "8", "7", "6", "5", "4", "3", "2", "1"};
constexpr Item kFilterModes[] = {"OFF", "LPF", "BPF", "HPF"};

// clang-format off
constexpr Control kRadio[] = {
    {.name = "BOX_RA_TU_Bar", .caption = "TUNING"},
    {.name = "BOX_RA_NO_Bar", .caption = "NOISE"},
    {.name = "BOX_RA_FI_Bar", .caption = "FILTER"},
    {.name = "BOX_RA_SO_Bar", .caption = "SOUND"},
};
constexpr Control kPlayer[] = {
    {.name = "BOX_PL_WF_Bar", .caption = "Wow Flutter"},
    {.name = "BOX_PL_NO_Bar", .caption = "NOISE"},
    {.name = "BOX_PL_FI_Bar", .caption = "FILTER"},
    {.name = "BOX_PL_SO_Bar", .caption = "SOUND"},
};
constexpr Control kProcessor[] = {
    {.name = "BOX_PR_SR",     .caption = "SAMPLE RATE :", .kind = Combo, .items = kSampleRates},
    {.name = "BOX_PR_BIT",    .caption = "BIT :",         .kind = Combo, .items = kBits},
    {.name = "BOX_PR_PF",     .caption = "PRE FILTER :",  .kind = Combo, .items = lists::kOffOn, .newRow = true},
    {.name = "BOX_PR_POF",    .caption = "POST FILTER :", .kind = Combo, .items = lists::kOffOn},
    {.name = "BOX_PR_RTMF",   .caption = "Real Time Modify Filter :", .kind = Combo, .items = kFilterModes, .newRow = true},
    {.name = "BOX_PR_CO_Bar", .caption = "CutOff"},
    {.name = "BOX_PR_RE_Bar", .caption = "Resonance"},
    {.name = "BOX_PR_GA_Bar", .caption = "Gain", .min = -24, .unit = "dB"},
    {.name = "BOX_PR_FL_Bar", .caption = "Fx Level"},
    {.name = "BOX_PR_DL_Bar", .caption = "Dir Level"},
};

constexpr GroupBox kBoxBoxes[] = {
    {.name = "BOX_GroupBox1", .caption = "RADIO",     .controls = kRadio,     .variant = 0, .width = 320},
    {.name = "BOX_GroupBox2", .caption = "PLAYER",    .controls = kPlayer,    .variant = 1, .width = 320},
    {.name = "BOX_GroupBox3", .caption = "PROCESSOR", .controls = kProcessor, .variant = 2, .width = 550},
};
constexpr GroupBox kNsSupBoxes[] = {
    {.name = "GroupBox3", .caption = "NS.SUPPRESSOR", .controls = blocks::kNsSup},
};

constexpr Tab kTabs[] = {
    blocks::kPlainEqTab,
    {.caption = "LOFI BOX", .onOff = "BOX_RadioGroup", .typeCombo = "EffectType_Select_2",
     .types = kBoxTypes, .typeSwitch = TypeSwitch::Variants, .boxes = kBoxBoxes},
    {.caption = "NS.SUP...", .onOff = "NSSup_RadioGroup", .boxes = kNsSupBoxes},
    blocks::kMasterLevelTab,
};

constexpr WindowTable kTable = {
    .algorithmType = 10,
    .className = "TLofiProcessorForm",
    .caption = "LOFI PROCESSOR",
    .tabs = kTabs,
};
// clang-format on
}  // namespace

const WindowTable& lofiProcessorTable() { return kTable; }

}  // namespace kq7::forms
