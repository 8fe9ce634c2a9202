// MIC SIMULATOR (AlgorithmType 22): the left and right channels each through a microphone
// converter, a bass-cut filter, a distance simulation and a limiter, every block with its
// own on/off and settings per channel; a master that can link the channels.

#include <utility>

#include "forms/blocks.h"
#include "forms/windows.h"

namespace kq7::forms {

namespace {
using lists::Item;
using R = DisplayRule;
using enum Kind;

constexpr Item kInputs[] = {"DR-20", "SML.DY", "HED.DY", "MIN.CN", "FLAT"};
constexpr Item kOutputs[] = {"SML.DY", "VOC.DY", "LRG.DY", "SML.CN", "LRG.CN", "VNT.CN", "FLAT"};
// With the MIN.CN input only two outputs are offered (items 0 and 4 of the full list).
constexpr Item kMinCnOutputs[] = {"SML.DY", "LRG.CN"};
constexpr Item kPhases[] = {"NOR", "INV"};

// clang-format off
// The left channel's blocks; the right channel's are the same under _R_ names.
constexpr auto kMicConvL = std::to_array<Control>({
    {.name = "MC_L_RadioGroup", .caption = "EFFECT ON/OFF", .kind = Radio, .items = lists::kOffOn},
    {.name = "MC_L_IN",   .caption = "INPUT",  .kind = Radio, .items = kInputs, .newRow = true},
    {.name = "MC_L_OUT1", .caption = "OUTPUT", .kind = Radio, .items = kOutputs, .columns = 4, .newRow = true},
    {.name = "MC_L_OUT2", .caption = "OUTPUT", .kind = Radio, .items = kMinCnOutputs},
    {.name = "MC_L_PH",   .caption = "PHASE",  .kind = Radio, .items = kPhases, .newRow = true},
});
constexpr auto kBcfL = std::to_array<Control>({
    {.name = "BCF_L_RadioGroup",  .caption = "EFFECT ON/OFF", .kind = Radio, .items = lists::kOffOn},
    {.name = "BCF_L_FR_Bar",      .caption = "FREQUENCY", .min = 2, .max = 200, .def = 200, .rule = R::Tens202,
     .unit = "Hz"},
    {.name = "BCF_L_FR_CheckBox", .caption = "Frequency -> THRU", .kind = Check, .bar = "BCF_L_FR_Bar"},
});
constexpr auto kDistanceL = std::to_array<Control>({
    {.name = "DIS_L_RadioGroup", .caption = "EFFECT ON/OFF", .kind = Radio, .items = lists::kOffOn},
    {.name = "DIS_L_PF_Bar",     .caption = "PROX.FX", .min = -12, .max = 12, .scaleTop = "+12", .scaleBottom = "-12"},
    {.name = "DIS_L_Time_Bar",   .caption = "TIME", .min = -3000, .unit = "cm"},
});
constexpr auto kLimiterL = std::to_array<Control>({
    {.name = "LIMI_L_RadioGroup",  .caption = "EFFECT ON/OFF", .kind = Radio, .items = lists::kOffOn},
    {.name = "LIMI_L_TH_Bar",      .caption = "THRESHOLD", .min = -60, .def = -60, .rule = R::NegMinus60, .unit = "dB"},
    {.name = "LIMI_L_AT_Bar",      .caption = "ATTACK"},
    {.name = "LIMI_L_RE_Bar",      .caption = "RELEASE"},
    {.name = "LIMI_L_LE_Bar",      .caption = "LEVEL", .min = -60, .max = 4, .def = -56, .rule = R::NegMinus56,
     .unit = "dB", .scaleTop = "+4", .scaleBottom = "-60"},
    {.name = "LIMI_L_DH_Bar",      .caption = "DETECT HPF", .min = 2, .max = 200, .def = 200, .rule = R::Tens202,
     .unit = "Hz"},
    {.name = "LIMI_L_DH_CheckBox", .caption = "Detect HPF -> THRU", .kind = Check, .bar = "LIMI_L_DH_Bar"},
});

constexpr std::pair<std::string_view, std::string_view> kMicConvR[] = {
    {"MC_L_RadioGroup", "MC_R_RadioGroup"}, {"MC_L_IN", "MC_R_IN"}, {"MC_L_OUT1", "MC_R_OUT1"},
    {"MC_L_OUT2", "MC_R_OUT2"}, {"MC_L_PH", "MC_R_PH"}};
constexpr std::pair<std::string_view, std::string_view> kBcfR[] = {
    {"BCF_L_RadioGroup", "BCF_R_RadioGroup"}, {"BCF_L_FR_Bar", "BCF_R_FR_Bar"},
    {"BCF_L_FR_CheckBox", "BCF_R_FR_CheckBox"}};
constexpr std::pair<std::string_view, std::string_view> kDistanceR[] = {
    {"DIS_L_RadioGroup", "DIS_R_RadioGroup"}, {"DIS_L_PF_Bar", "DIS_R_PF_Bar"}, {"DIS_L_Time_Bar", "DIS_R_Time_Bar"}};
constexpr std::pair<std::string_view, std::string_view> kLimiterR[] = {
    {"LIMI_L_RadioGroup", "LIMI_R_RadioGroup"}, {"LIMI_L_TH_Bar", "LIMI_R_TH_Bar"}, {"LIMI_L_AT_Bar", "LIMI_R_AT_Bar"},
    {"LIMI_L_RE_Bar", "LIMI_R_RE_Bar"}, {"LIMI_L_LE_Bar", "LIMI_R_LE_Bar"}, {"LIMI_L_DH_Bar", "LIMI_R_DH_Bar"},
    {"LIMI_L_DH_CheckBox", "LIMI_R_DH_CheckBox"}};
constexpr auto kMicConvRBlock = renamed(kMicConvL, kMicConvR);
constexpr auto kBcfRBlock = renamed(kBcfL, kBcfR);
constexpr auto kDistanceRBlock = renamed(kDistanceL, kDistanceR);
constexpr auto kLimiterRBlock = renamed(kLimiterL, kLimiterR);

constexpr GroupBox kMicConvBoxes[] = {
    {.name = "GroupBox1", .caption = "Lch : MIC CONVERTER", .controls = kMicConvL},
    {.name = "GroupBox3", .caption = "Rch : MIC CONVERTER", .controls = kMicConvRBlock},
};
constexpr GroupBox kBcfBoxes[] = {
    {.name = "GroupBox2", .caption = "Lch : BCF", .controls = kBcfL},
    {.name = "GroupBox4", .caption = "Rch : BCF", .controls = kBcfRBlock},
};
constexpr GroupBox kDistanceBoxes[] = {
    {.name = "GroupBox5", .caption = "Lch : DISTANCE", .controls = kDistanceL},
    {.name = "GroupBox6", .caption = "Rch : DISTANCE", .controls = kDistanceRBlock, .newRow = true},
};
constexpr GroupBox kLimiterBoxes[] = {
    {.name = "GroupBox7", .caption = "Lch : LIMITER", .controls = kLimiterL},
    {.name = "GroupBox8", .caption = "Rch : LIMITER", .controls = kLimiterRBlock, .newRow = true},
};

constexpr auto kLinkedMaster = joined(blocks::kMasterLevel, std::to_array<Control>({
    {.name = "Master_Link", .caption = "LINK", .kind = Radio, .items = lists::kOffOn},
}));
constexpr GroupBox kMasterBoxes[] = {
    {.name = "Master_GroupBox",       .caption = "MASTER"},
    {.name = "Master_MasterGroupBox", .caption = "MASTER",      .controls = kLinkedMaster,       .in = "Master_GroupBox"},
    {.name = "Master_FV_GroupBox",    .caption = "FOOT VOLUME", .controls = blocks::kFootVolume, .in = "Master_GroupBox"},
};

// The captions double the ampersand so that the tab shows one.
constexpr Tab kTabs[] = {
    {.caption = "Lch && Rch : MIC CONV", .boxes = kMicConvBoxes},
    {.caption = "Lch && Rch : BCF",      .boxes = kBcfBoxes},
    {.caption = "Lch && Rch : DISTANCE", .boxes = kDistanceBoxes},
    {.caption = "Lch && Rch : LIMITER",  .boxes = kLimiterBoxes},
    {.caption = "MASTER",                .boxes = kMasterBoxes},
};
constexpr WindowTable kTable = {.algorithmType = 22, .className = "TMicSimulatorForm", .caption = "MIC SIMULATOR",
                                .tabs = kTabs, .okButton = "OK"};
// clang-format on
}  // namespace

const WindowTable& micSimulatorTable() { return kTable; }

}  // namespace kq7::forms
