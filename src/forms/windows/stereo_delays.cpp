// The stereo delays (AlgorithmType 24 to 27): a delay with its left and right channels on
// the pages "L ch" and "R ch" of a page control inside the delay box, beside a flanger,
// phaser or stereo chorus, or (STEREO PS DLY) a pitch shifter; 4-band EQ, master with
// tempo. The right channel is the left channel's block renamed.

#include "forms/blocks.h"
#include "forms/windows.h"

namespace kq7::forms {

namespace {
using lists::Item;
using R = DisplayRule;
using enum Kind;
using Renames = std::pair<std::string_view, std::string_view>;

// The phaser MODE combo's items, in the order the combo shows them; joined places that combo ahead
// of blocks::kSeparatedPhaser.
constexpr Item kPhaserModes[] = {"4 STAGE", "6 STAGE", "8 STAGE", "10 STAGE", "12 STAGE"};
// Three speeds for the PS_Mode radio of STEREO PS DLY; vocal_multi keeps its own longer list with
// two INV entries.
constexpr Item kPitchModes[] = {"FAST", "MEDIUM", "SLOW"};

// clang-format off
constexpr Tab kStereoDelayTab = {.caption = "ST DELAY", .onOff = "Delay_RadioGroup", .boxes = blocks::kStereoDelayBoxes};

// The flanger takes blocks::kGateFlanger whole, whereas the RSS PANNER window drops
// MOD_Flanger_Separate_Bar from it with without().
constexpr GroupBox kFlangerBoxes[] = {{.name = "MOD_GroupBox2", .caption = "FLANGER", .controls = blocks::kGateFlanger}};

// The keyboard's phaser with a mode list before it and the step after it.
constexpr auto kPhaser = joined(
    joined(std::to_array<Control>({
        {.name = "MOD_Phaser_Mode", .caption = "MODE :", .kind = Combo, .items = kPhaserModes},
    }), blocks::kSeparatedPhaser), std::to_array<Control>({
    {.name = "MOD_Phaser_Step_Bar", .caption = "STEP", .rule = R::NegOrOff},
}));
constexpr GroupBox kPhaserBoxes[] = {{.name = "MOD_GroupBox1", .caption = "PHASER", .controls = kPhaser}};

// The shared stereo chorus block gets a DIRECT SWITCH radio appended after it.
constexpr auto kChorus = joined(blocks::kModStereoChorus, std::to_array<Control>({
    {.name = "MOD_Chorus_DS", .caption = "DIRECT SWITCH", .kind = Radio, .items = lists::kOffOn},
}));
constexpr GroupBox kChorusBoxes[] = {{.name = "MOD_GroupBox3", .caption = "STEREO CHORUS", .controls = kChorus}};

// STEREO PITCH SHIFT DELAY: a pitch shifter before each channel's delay, reaching 1200 msec.
constexpr auto kShifterL = joined(
    std::to_array<Control>({
        {.name = "PS_Pitch_L_Bar", .caption = "PITCH", .min = -24, .max = 24},
        {.name = "PS_Fine_L_Bar",  .caption = "FINE",  .min = -50, .max = 50},
        {.name = "Delay_PD_L_Bar", .caption = "PRE DELAY", .rule = R::NegHalf, .unit = "msec"},
    }),
    replaced(blocks::kDelayChannelL, {
        {.name = "Delay_DelayTime_L_Bar", .caption = "DELAY TIME", .min = -60, .rule = R::NegTimes20, .unit = "msec",
         .hint = "FB DELAY TIME"},
        {.name = "Delay_FineTime_L_Bar", .caption = "FINE TIME", .min = -20, .unit = "msec", .hint = "FB FINE TIME"},
        {.name = "Delay_FeedBack_L_Bar", .caption = "FEEDBACK", .hint = "FB LEVEL"},
    }));
// Each pair maps one of the three shifter bars placed ahead of the left delay channel to its
// right-channel name.
constexpr Renames kShifterToRight[] = {
    {"PS_Pitch_L_Bar", "PS_Pitch_R_Bar"}, {"PS_Fine_L_Bar", "PS_Fine_R_Bar"}, {"Delay_PD_L_Bar", "Delay_PD_R_Bar"},
};
// kShifterL is renamed twice: first by the shared blocks::kLToR map, then by kShifterToRight;
// together they give the controls of the R ch page.
constexpr auto kShifterR = renamed(renamed(kShifterL, blocks::kLToR), kShifterToRight);
// LEVEL and MODE sit in the STEREO PS DLY box itself, once, above the two channel pages rather
// than on each page.
constexpr Control kShifterDelay[] = {
    {.name = "Delay_Level_Bar", .caption = "LEVEL"},
    {.name = "PS_Mode",         .caption = "MODE", .kind = Radio, .items = kPitchModes},
};
// DIR and FX are tied through BalancePair, each naming the other as partner; DIR starts at -100
// and is disabled, so FX is the bar the user moves.
constexpr Control kShifterBalance[] = {
    {.name = "PS_BA_Dir_Bar", .caption = "DIR", .def = -100, .behaviour = Behaviour::BalancePair,
     .partner = "PS_BA_Fx_Bar", .disabled = true},
    {.name = "PS_BA_Fx_Bar",  .caption = "FX", .behaviour = Behaviour::BalancePair, .partner = "PS_BA_Dir_Bar"},
};
// Delay_GroupBox comes before the three boxes that name it in .in; the two sheets with the same
// pageControl, PageControl2, become the L ch and R ch pages of one page control.
constexpr GroupBox kShifterBoxes[] = {
    {.name = "Delay_GroupBox", .caption = "STEREO PS DLY", .controls = kShifterDelay},
    {.name = "GroupBox1", .caption = "BALANCE", .controls = kShifterBalance, .in = "Delay_GroupBox"},
    {.name = "TabSheet5", .caption = "L ch", .controls = kShifterL, .in = "Delay_GroupBox", .pageControl = "PageControl2"},
    {.name = "TabSheet6", .caption = "R ch", .controls = kShifterR, .in = "Delay_GroupBox", .pageControl = "PageControl2"},
};

// The flanger, phaser and chorus windows differ only in their second tab; each starts with the
// same kStereoDelayTab and ends with the plain EQ and master tabs.
constexpr Tab kFlangerTabs[] = {
    kStereoDelayTab, {.caption = "ST FLANGER", .onOff = "FL_RadioGroup", .boxes = kFlangerBoxes},
    blocks::kPlainEqTab, blocks::kMasterTab,
};
constexpr Tab kPhaserTabs[] = {
    kStereoDelayTab, {.caption = "ST PHASER", .onOff = "PH_RadioGroup", .boxes = kPhaserBoxes},
    blocks::kPlainEqTab, blocks::kMasterTab,
};
constexpr Tab kChorusTabs[] = {
    kStereoDelayTab, {.caption = "ST CHORUS", .onOff = "CH_RadioGroup", .boxes = kChorusBoxes},
    blocks::kPlainEqTab, blocks::kMasterTab,
};
// This window has no kStereoDelayTab: its delay is inside the STEREO PS DLY tab, so it has three
// tabs, not four.
constexpr Tab kShifterTabs[] = {
    {.caption = "STEREO PS DLY", .onOff = "SPD_RadioGroup", .boxes = kShifterBoxes},
    blocks::kPlainEqTab, blocks::kMasterTab,
};

// Types 24 to 27 each tie one table to one algorithm; none of the four sets okButton.
constexpr WindowTable kFlangerTable = {
    .algorithmType = 24, .className = "TStFlangerDlyForm", .caption = "StFLANGER DLY", .tabs = kFlangerTabs};
constexpr WindowTable kPhaserTable = {
    .algorithmType = 25, .className = "TStPhaserDlyForm", .caption = "StPHASER DLY", .tabs = kPhaserTabs};
constexpr WindowTable kChorusTable = {
    .algorithmType = 26, .className = "TStChorusDlyForm", .caption = "StCHORUS DLY", .tabs = kChorusTabs};
constexpr WindowTable kShifterTable = {
    .algorithmType = 27, .className = "TStereoPsDlyForm", .caption = "STEREO PS DLY", .tabs = kShifterTabs};
// clang-format on
}  // namespace

// Each accessor returns a reference to a file-local constexpr table.
const WindowTable& stFlangerDlyTable() { return kFlangerTable; }
const WindowTable& stPhaserDlyTable() { return kPhaserTable; }
const WindowTable& stChorusDlyTable() { return kChorusTable; }
const WindowTable& stereoPsDlyTable() { return kShifterTable; }

}  // namespace kq7::forms
