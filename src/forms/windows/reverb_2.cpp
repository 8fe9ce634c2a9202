// REVERB 2 (AlgorithmType 12): 4-band EQ, stereo chorus, the large reverb with type and
// size, master with tempo.

#include "forms/blocks.h"
#include "forms/windows.h"

namespace kq7::forms {

namespace {
// clang-format off
constexpr GroupBox kReverbBoxes[] = {
    {.name = "Reverb_GroupBox", .caption = "REVERB", .controls = blocks::kTypeSizeReverb},
    blocks::kReverbBalanceBoxes[0],
};

constexpr Tab kTabs[] = {
    blocks::kPlainEqTab,
    {.caption = "CHORUS", .onOff = "Chorus_RadioGroup", .boxes = blocks::kStereoChorusBoxes},
    {.caption = "REVERB", .onOff = "Reverb_RadioGroup", .boxes = kReverbBoxes},
    blocks::kMasterTab,
};

constexpr WindowTable kTable = {
    .algorithmType = 12, .className = "TReverb2Form", .caption = "REVERB 2", .tabs = kTabs, .okButton = "OK",
};
// clang-format on
}  // namespace

const WindowTable& reverb2Table() { return kTable; }

}  // namespace kq7::forms
