// KEYBOARD MULTI (AlgorithmType 4): ring modulator, EQ, noise suppressor, pitch shifter
// with its balance, flanger or phaser, delay, stereo chorus, tremolo/pan, reverb.

#include "forms/blocks.h"
#include "forms/windows.h"

namespace kq7::forms {

namespace {
using lists::Item;
using R = DisplayRule;
using enum Kind;

constexpr Item kModTypes[] = {"FLANGER", "PHASER"};
constexpr Item kPitchModes[] = {"FAST", "MEDIUM", "SLOW"};

// clang-format off
constexpr Control kRingModulator[] = {
    {.name = "RM_Freq_Bar",     .caption = "FREQ"},
    {.name = "RM_FxLevel_Bar",  .caption = "FX LEVEL"},
    {.name = "RM_DirLevel_Bar", .caption = "DIR LEVEL"},
};
constexpr Control kPitchShifter[] = {
    {.name = "PS_Mode",      .caption = "MODE",  .kind = Radio, .items = kPitchModes},
    {.name = "PS_Pitch_Bar", .caption = "PITCH", .min = -24, .max = 24},
    {.name = "PS_Fine_Bar",  .caption = "FINE",  .min = -50, .max = 50},
    {.name = "PS_Level_Bar", .caption = "LEVEL"},
};
constexpr Control kBalance[] = {
    {.name = "PS_BA_Dir_Bar", .caption = "DIR", .def = -100, .behaviour = Behaviour::BalancePair,
     .partner = "PS_BA_Fx_Bar", .disabled = true},
    {.name = "PS_BA_Fx_Bar",  .caption = "FX", .behaviour = Behaviour::BalancePair, .partner = "PS_BA_Dir_Bar"},
};
constexpr std::string_view kNoLevel[] = {"MOD_Flanger_Level_Bar"};
constexpr auto kFlanger = without(blocks::kFlanger, kNoLevel);
// The keyboard's delay: no type, no tap time, no high cut, up to 800 msec.
constexpr std::string_view kNoTap[] = {"Delay_Type", "Delay_TapTime_Bar", "Delay_HighCut"};
constexpr auto kDelay = replaced(without(blocks::kDelay, kNoTap), {
    {.name = "Delay_DelayTime_Bar", .caption = "DELAY TIME", .min = -40, .rule = R::NegTimes20, .unit = "msec"},
    {.name = "Delay_FeedBack_Bar",  .caption = "FEEDBACK"},
});
constexpr std::string_view kNoSwitchOrLowCut[] = {"Chorus_DS", "Chorus_LowCut"};
constexpr auto kStereoChorus = without(blocks::kStereoChorus, kNoSwitchOrLowCut);

constexpr GroupBox kRingBoxes[] = {{.name = "RM_GroupBox", .caption = "RING MODULATOR", .controls = kRingModulator}};
constexpr GroupBox kNsSupBoxes[] = {{.name = "GroupBox3", .caption = "NS.SUPPRESSOR", .controls = blocks::kNsSup}};
constexpr GroupBox kPitchBoxes[] = {
    {.name = "PS_GroupBox", .caption = "PITCH SHIFTER", .controls = kPitchShifter},
    {.name = "GroupBox1",   .caption = "BALANCE",       .controls = kBalance},
};
constexpr GroupBox kModBoxes[] = {
    {.name = "MOD_GroupBox1", .caption = "FLANGER", .controls = kFlanger, .variant = 0, .width = 550},
    {.name = "MOD_GroupBox2", .caption = "PHASER",  .controls = blocks::kSeparatedPhaser, .variant = 1, .width = 550},
};
constexpr GroupBox kDelayBoxes[] = {{.name = "Delay_GroupBox", .caption = "DELAY", .controls = kDelay}};
constexpr GroupBox kChorusBoxes[] = {{.name = "Chorus_GroupBox", .caption = "STEREO CHORUS", .controls = kStereoChorus}};
constexpr GroupBox kTremoloBoxes[] = {{.name = "GroupBox4", .caption = "TREMOLO/PAN", .controls = blocks::kTremoloPan}};

constexpr Tab kTabs[] = {
    {.caption = "RING MOD...", .onOff = "RM_RadioGroup", .boxes = kRingBoxes},
    blocks::kPlainEqTab,
    {.caption = "NS.SUP...", .onOff = "NSSup_RadioGroup", .boxes = kNsSupBoxes},
    {.caption = "PITCH SHIF...", .onOff = "PS_RadioGroup", .boxes = kPitchBoxes},
    {.caption = "MOD", .onOff = "Mod_RadioGroup", .typeCombo = "EffectType_Select_5",
     .types = kModTypes, .typeSwitch = TypeSwitch::Variants, .boxes = kModBoxes},
    {.caption = "DELAY", .onOff = "Delay_RadioGroup", .boxes = kDelayBoxes},
    {.caption = "CHORUS", .onOff = "Chorus_RadioGroup", .boxes = kChorusBoxes},
    {.caption = "TREMOLO/PAN", .onOff = "TP_RadioGroup", .boxes = kTremoloBoxes},
    blocks::kReverbTab,
    blocks::kMasterTab,
};

constexpr WindowTable kTable = {
    .algorithmType = 4,
    .className = "TKeyboardMultiForm",
    .caption = "KeyboardMulti",
    .tabs = kTabs,
};
// clang-format on
}  // namespace

const WindowTable& keyboardMultiTable() { return kTable; }

}  // namespace kq7::forms
