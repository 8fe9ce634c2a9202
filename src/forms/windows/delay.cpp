// DELAY (AlgorithmType 19): 4-band EQ, a delay of two types (SINGLE, 3TAP) reaching 2800
// msec with a direct level, master with tempo.

#include "forms/blocks.h"
#include "forms/windows.h"

namespace kq7::forms {

namespace {
// clang-format off
constexpr GroupBox kDelayBoxes[] = {
    {.name = "DS_GroupBox", .caption = "SINGLE", .controls = blocks::kDirectSingleDelay, .variant = 0, .width = 610},
    {.name = "D3_GroupBox", .caption = "3TAP",   .controls = blocks::kDirect3TapDelay, .variant = 1, .width = 880},
};

constexpr Tab kTabs[] = {
    blocks::kPlainEqTab,
    {.caption = "DELAY", .onOff = "Delay_RadioGroup", .typeCombo = "EffectType_Select_2",
     .types = lists::kSingle3Tap, .typeSwitch = TypeSwitch::Variants, .boxes = kDelayBoxes},
    blocks::kMasterTab,
};

constexpr WindowTable kTable = {
    .algorithmType = 19, .className = "TDelayForm", .caption = "DELAY", .tabs = kTabs, .okButton = "OK",
};
// clang-format on
}  // namespace

const WindowTable& delayTable() { return kTable; }

}  // namespace kq7::forms
