// VOCAL MULTI (AlgorithmType 6): compressor or limiter, de-esser, EQ, enhancer, noise
// suppressor, a modulation block of three types, delay, chorus, reverb.

#include "forms/blocks.h"
#include "forms/windows.h"

namespace kq7::forms {

namespace {
using lists::Item;
using R = DisplayRule;
using enum Kind;

// The order matters: index 0 FLANGER, 1 PHASER and 2 PITCH SHIFTER match the .variant values of
// the boxes in kModBoxes.
constexpr Item kModTypes[] = {"FLANGER", "PHASER", "PITCH SHIFTER"};
// Five modes, the two INV entries added to the three that STEREO PS DLY offers.
constexpr Item kPitchShiftModes[] = {"FAST", "MEDIUM", "SLOW", "INV 1", "INV 2"};

// clang-format off
constexpr Control kDeEsser[] = {
    {.name = "DE_Sens_Bar", .caption = "SENS"},
    {.name = "DE_Freq",     .caption = "FREQUENCY :", .kind = Combo, .items = lists::kKhzFrequencies},
};

// PITCH -24 to 24 and FINE -50 to 50, the same ranges as the shifter bars of STEREO PS DLY.
constexpr Control kPitchShifter[] = {
    {.name = "MOD_PS_Mode",      .caption = "MODE", .kind = Radio, .items = kPitchShiftModes},
    {.name = "MOD_PS_Pitch_Bar", .caption = "PITCH", .min = -24, .max = 24},
    {.name = "MOD_PS_Fine_Bar",  .caption = "FINE",  .min = -50, .max = 50},
    {.name = "MOD_PS_Level_Bar", .caption = "LEVEL"},
};
// The same BalancePair as in STEREO PS DLY under MOD_ names: DIR starts at -100 and is disabled,
// and FX is the bar left to move.
constexpr Control kPitchShiftBalance[] = {
    {.name = "MOD_PS_BA_Dir_Bar", .caption = "DIR", .def = -100, .behaviour = Behaviour::BalancePair,
     .partner = "MOD_PS_BA_Fx_Bar", .disabled = true},
    {.name = "MOD_PS_BA_Fx_Bar",  .caption = "FX", .behaviour = Behaviour::BalancePair, .partner = "MOD_PS_BA_Dir_Bar"},
};

// The delay of up to 1200 msec.
constexpr auto kDelay = replaced(blocks::kDelay, {
    {.name = "Delay_DelayTime_Bar", .caption = "DELAY TIME", .min = -60, .rule = R::NegTimes20, .unit = "msec"},
});

constexpr GroupBox kDeEsserBoxes[] = {
    {.name = "GroupBox3", .caption = "DE-ESSER", .controls = kDeEsser},
};
constexpr GroupBox kNsSupBoxes[] = {
    {.name = "GroupBox5", .caption = "NS.SUPPRESSOR", .controls = blocks::kNsSup},
};
// Boxes with variants 0 to 2 follow kModTypes; BALANCE has no variant and names MOD_GroupBox3 in
// .in, so it sits inside the pitch shifter box.
constexpr GroupBox kModBoxes[] = {
    {.name = "MOD_GroupBox1", .caption = "FLANGER",       .controls = blocks::kFlanger, .variant = 0, .width = 600},
    {.name = "MOD_GroupBox2", .caption = "PHASER",        .controls = blocks::kPhaser,  .variant = 1, .width = 630},
    {.name = "MOD_GroupBox3", .caption = "PITCH SHIFTER", .controls = kPitchShifter,    .variant = 2, .width = 630},
    {.name = "GroupBox4",     .caption = "BALANCE",       .controls = kPitchShiftBalance, .in = "MOD_GroupBox3"},
};
constexpr GroupBox kDelayBoxes[] = {
    {.name = "Delay_GroupBox", .caption = "DELAY", .controls = kDelay},
};
constexpr GroupBox kChorusBoxes[] = {
    {.name = "Chorus_GroupBox", .caption = "CHORUS", .controls = blocks::kChorusLowCut},
};

// Unlike STEREO MULTI, the COMP/LIMI tab uses blocks::kCompBoxes and no header; the MOD tab uses
// TypeSwitch::Variants, not VariantsDisabling.
constexpr Tab kTabs[] = {
    {.caption = "COMP/LIMI", .onOff = "COMP_LIMI_RadioGroup", .typeCombo = "EffectType_Select_1",
     .types = lists::kCompLimiTypes, .typeSwitch = TypeSwitch::VariantsDisabling, .boxes = blocks::kCompBoxes},
    {.caption = "DE-ESSER", .onOff = "DE_RadioGroup", .boxes = kDeEsserBoxes},
    blocks::kPlainEqTab,
    {.caption = "ENHANCER", .onOff = "EN_RadioGroup", .boxes = blocks::kEnhancerBoxes},
    {.caption = "NS.SUP...", .onOff = "NSSup_RadioGroup", .boxes = kNsSupBoxes},
    {.caption = "MOD", .onOff = "MOD_RadioGroup", .typeCombo = "EffectType_Select_6",
     .types = kModTypes, .typeSwitch = TypeSwitch::Variants, .boxes = kModBoxes},
    {.caption = "DELAY", .onOff = "Delay_RadioGroup", .boxes = kDelayBoxes},
    {.caption = "CHORUS", .onOff = "Chorus_RadioGroup", .boxes = kChorusBoxes},
    blocks::kReverbTab,
    blocks::kMasterTab,
};

constexpr WindowTable kTable = {
    .algorithmType = 6,
    .className = "TVocalMultiForm",
    .caption = "VocalMultiForm",
    .tabs = kTabs,
};
// clang-format on
}  // namespace

// Returns a reference to the file-local constexpr table.
const WindowTable& vocalMultiTable() { return kTable; }

}  // namespace kq7::forms
