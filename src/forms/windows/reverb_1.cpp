// REVERB 1 (AlgorithmType 11): 4-band EQ, the large reverb with room size, a delay of two
// types (SINGLE, 3TAP), master with tempo.

#include "forms/blocks.h"
#include "forms/windows.h"

namespace kq7::forms {

namespace {
// clang-format off
constexpr GroupBox kReverbBoxes[] = {
    {.name = "Reverb_GroupBox", .caption = "REVERB",  .controls = blocks::kRoomSizeReverb},
    blocks::kReverbBalanceBoxes[0],
};
constexpr GroupBox kDelayBoxes[] = {
    {.name = "DS_GroupBox", .caption = "SINGLE", .controls = blocks::kSingleDelay, .variant = 0, .width = 550},
    {.name = "D3_GroupBox", .caption = "3TAP",   .controls = blocks::k3TapDelay,   .variant = 1, .width = 880},
};

constexpr Tab kTabs[] = {
    blocks::kPlainEqTab,
    {.caption = "REVERB", .onOff = "Reverb_RadioGroup", .boxes = kReverbBoxes},
    {.caption = "DELAY", .onOff = "Delay_RadioGroup", .typeCombo = "EffectType_Select_3",
     .types = lists::kSingle3Tap, .typeSwitch = TypeSwitch::Variants, .boxes = kDelayBoxes},
    blocks::kMasterTab,
};

constexpr WindowTable kTable = {
    .algorithmType = 11, .className = "TReverb1Form", .caption = "REVERB 1", .tabs = kTabs, .okButton = "OK",
};
// clang-format on
}  // namespace

const WindowTable& reverb1Table() { return kTable; }

}  // namespace kq7::forms
