// GATE REVERB (AlgorithmType 13): 4-band EQ, the large reverb with room size, a gate,
// master without tempo. The only editor window whose border can be resized.

#include "forms/blocks.h"
#include "forms/windows.h"

namespace kq7::forms {

namespace {
using R = DisplayRule;

// clang-format off
constexpr GroupBox kReverbBoxes[] = {
    {.name = "Reverb_GroupBox", .caption = "REVERB", .controls = blocks::kRoomSizeReverb},
    blocks::kReverbBalanceBoxes[0],
};
constexpr Control kGate[] = {
    {.name = "GA_TH_Bar", .caption = "THRESHOLD"},
    {.name = "GA_HT_Bar", .caption = "Hold Time", .min = -99, .rule = R::OneMinus},
    {.name = "GA_RT_Bar", .caption = "RLS Time",  .min = -99, .rule = R::OneMinus},
};
constexpr GroupBox kGateBoxes[] = {{.name = "Gate_GroupBox", .caption = "GATE", .controls = kGate}};

constexpr Tab kTabs[] = {
    blocks::kPlainEqTab,
    {.caption = "REVERB", .onOff = "Reverb_RadioGroup", .boxes = kReverbBoxes},
    {.caption = "GATE", .onOff = "Gate_RadioGroup", .boxes = kGateBoxes},
    blocks::kMasterLevelTab,
};

constexpr WindowTable kTable = {
    .algorithmType = 13, .className = "TGateReverbForm", .caption = "GATE REVERB", .tabs = kTabs,
    .okButton = "OK", .sizeable = true,
};
// clang-format on
}  // namespace

const WindowTable& gateReverbTable() { return kTable; }

}  // namespace kq7::forms
