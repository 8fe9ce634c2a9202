// DELAY (AlgorithmType 19): 4-band EQ, a delay of two types (SINGLE, 3TAP) reaching 2800
// msec with a direct level, master with tempo.

#include "forms/blocks.h"
#include "forms/windows.h"

namespace kq7::forms {

namespace {
using R = DisplayRule;

// clang-format off
constexpr auto kSingle = joined(
    replaced(blocks::kSingleDelay, {
        {.name = "DS_DelayTime_Bar", .caption = "DELAY TIME", .min = -140, .rule = R::NegTimes20, .unit = "msec"},
        {.name = "DS_HDG_Bar", .caption = "H.D GAIN", .min = 0, .max = 50, .unit = "dB", .hint = "HIGH DAMP GAIN"},
    }),
    std::to_array<Control>({{.name = "DS_DL_Bar", .caption = "DIR LEVEL"}}));
constexpr auto k3Tap = joined(
    replaced(blocks::k3TapDelay, {
        {.name = "D3_DT_Bar", .caption = "DELAY TIME", .min = -140, .rule = R::NegTimes20, .unit = "msec"},
        {.name = "D3_HDG_Bar", .caption = "H.D GAIN", .min = 0, .max = 50, .unit = "dB", .hint = "HIGH DAMP GAIN"},
    }),
    std::to_array<Control>({{.name = "D3_DL_Bar", .caption = "DIR LEVEL"}}));

constexpr GroupBox kDelayBoxes[] = {
    {.name = "DS_GroupBox", .caption = "SINGLE", .controls = kSingle, .variant = 0, .width = 610},
    {.name = "D3_GroupBox", .caption = "3TAP",   .controls = k3Tap,   .variant = 1, .width = 880},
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
