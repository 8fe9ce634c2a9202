// VOICE TRANSFORMER (AlgorithmType 8): voice transformer, chorus, reverb.

#include "forms/blocks.h"
#include "forms/windows.h"

namespace kq7::forms {

namespace {
using enum Kind;

// clang-format off
constexpr Control kVoiceTransform[] = {
    {.name = "VT_RO",     .caption = "ROBOT", .kind = Radio, .items = lists::kOffOn},
    {.name = "VT_CP_Bar", .caption = "Crmtc Pitch", .min = -12,  .max = 12},
    {.name = "VT_FP_Bar", .caption = "Fine Pitch",  .min = -100, .max = 100},
    {.name = "VT_CF_Bar", .caption = "Crmtc Frmt",  .min = -12,  .max = 12},
    {.name = "VT_FF_Bar", .caption = "Fine Frmt",   .min = -100, .max = 100},
    {.name = "VT_MB_Bar", .caption = "MIX BAL"},
};

// The stereo chorus with a mode in place of the polarity.
constexpr auto kChorus = replaced(blocks::kVoiceChorus, {
    {.name = "Chorus_Mode", .caption = "MODE", .kind = Radio, .items = lists::kChorusModes},
    {.name = "Chorus_EFLevel_Bar", .caption = "FX LEVEL"},
});

// The transformer box holds a ROBOT switch and pitch and formant bars: coarse -12 to 12, fine -100
// to 100, then MIX BAL.
constexpr GroupBox kVoiceTransformBoxes[] = {
    {.name = "GroupBox1", .caption = "Voice TRANSFORM", .controls = kVoiceTransform},
};
// The box uses kChorus, the replaced voice chorus, so this window's chorus differs from the
// vocoder's blocks::kVoiceChorus.
constexpr GroupBox kChorusBoxes[] = {
    {.name = "Chorus_GroupBox", .caption = "CHORUS", .controls = kChorus},
};

// Four tabs: the transformer and the chorus first, then the shared reverb and master tabs.
constexpr Tab kTabs[] = {
    {.caption = "Voice TRANSFORM", .onOff = "VT_RadioGroup", .boxes = kVoiceTransformBoxes},
    {.caption = "CHORUS", .onOff = "Chorus_RadioGroup", .boxes = kChorusBoxes},
    blocks::kReverbTab,
    blocks::kMasterTab,
};

// Algorithm type 8; this table sets no okButton.
constexpr WindowTable kTable = {
    .algorithmType = 8,
    .className = "TVoiceTransformForm",
    .caption = "VoiceTRANSFORM",
    .tabs = kTabs,
};
// clang-format on
}  // namespace

// Returns a reference to the file-local constexpr table.
const WindowTable& voiceTransformTable() { return kTable; }

}  // namespace kq7::forms
