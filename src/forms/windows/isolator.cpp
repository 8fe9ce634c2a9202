// ISOLATOR (AlgorithmType 9): 3-band isolator, a modulation block of four types, stereo
// delay with a page per channel.

#include "forms/blocks.h"
#include "forms/windows.h"

namespace kq7::forms {

namespace {
using lists::Item;
using R = DisplayRule;
using enum Kind;

// The four types run in the order of kModBoxes variants 0 to 3.
constexpr Item kModTypes[] = {"STEREO PHASER", "STEREO FLANGER", "STEREO CHORUS", "STEREO SLICER"};
// The five stage counts fill the phaser's MODE combo, which is used here in place of the shared
// phaser's type control.
constexpr Item kPhaserModes[] = {"4 STAGE", "6 STAGE", "8 STAGE", "10 STAGE", "12 STAGE"};

// clang-format off
// The band levels run from +4 (top) down to -60, standing at 0; a tick every 4 marks 0.
constexpr Control kIsolator[] = {
    {.name = "IS_LMS",      .caption = "LOW MIX SWITCH", .kind = Radio, .items = lists::kOffOn},
    {.name = "IS_MMS",      .caption = "MID MIX SWITCH", .kind = Radio, .items = lists::kOffOn},
    {.name = "IS_LL_Bar",   .caption = "Low Level",  .min = -64, .def = -60, .rule = R::NegMinus60, .tick = 4},
    {.name = "IS_ML_Bar",   .caption = "Mid Level",  .min = -64, .def = -60, .rule = R::NegMinus60, .tick = 4},
    {.name = "IS_HL_Bar",   .caption = "High Level", .min = -64, .def = -60, .rule = R::NegMinus60, .tick = 4},
    {.name = "IS_APLL_Bar", .caption = "A.P LowLevel"},
    {.name = "IS_APML_Bar", .caption = "A.P MidLevel"},
};

// The stereo phaser: stages by a list, a resonance both ways, a separation, no level.
constexpr std::string_view kNoTypeNoLevel[] = {"MOD_Phaser_Type", "MOD_Phaser_Level_Bar"};
// The phaser is assembled in display order. First comes the new MODE combo. Next come the shared
// phaser's controls, minus its type and level, with the resonance bar swapped for one whose max is
// 100. Last comes the SEPARATE bar.
constexpr auto kPhaser = joined(
    std::to_array<Control>({{.name = "MOD_Phaser_Mode", .caption = "MODE :", .kind = Combo, .items = kPhaserModes}}),
    joined(replaced(without(blocks::kPhaser, kNoTypeNoLevel), {
               {.name = "MOD_Phaser_Resonance_Bar", .caption = "RESONANCE", .max = 100},
           }),
           std::to_array<Control>({{.name = "MOD_Phaser_Sepa_Bar", .caption = "SEPARATE"}})));

// Only the flanger's level bar is dropped from the shared block.
constexpr std::string_view kNoLevel[] = {"MOD_Flanger_Level_Bar"};
// The GATE bar, using rule NegOrOff, is appended after the remaining shared flanger controls.
constexpr auto kFlanger = joined(without(blocks::kFlanger, kNoLevel), std::to_array<Control>({
    {.name = "MOD_Flanger_Gate_Bar", .caption = "GATE", .rule = R::NegOrOff},
}));

constexpr GroupBox kIsolatorBoxes[] = {
    {.name = "GroupBox1", .caption = "3 BAND ISOLATOR", .controls = kIsolator},
};
constexpr GroupBox kModBoxes[] = {
    {.name = "MOD_GroupBox1", .caption = "PHASER",        .controls = kPhaser,               .variant = 0, .width = 600},
    {.name = "MOD_GroupBox2", .caption = "FLANGER",       .controls = kFlanger,              .variant = 1, .width = 600},
    {.name = "MOD_GroupBox3", .caption = "STEREO CHORUS", .controls = blocks::kModStereoChorus, .variant = 2, .width = 500},
    {.name = "MOD_GroupBox4", .caption = "SLICER",        .controls = blocks::kSlicer,       .variant = 3, .width = 345},
};
// The two channel pages both name Delay_GroupBox as their container and PageControl2 as their page
// control. This puts the L ch and R ch pages inside the delay box, under its shared level
// controls.
constexpr GroupBox kDelayBoxes[] = {
    {.name = "Delay_GroupBox", .caption = "DELAY", .controls = blocks::kStereoDelayLevels},
    {.name = "TabSheet5", .caption = "L ch", .controls = blocks::kDelayChannelL, .in = "Delay_GroupBox",
     .pageControl = "PageControl2"},
    {.name = "TabSheet6", .caption = "R ch", .controls = blocks::kDelayChannelR, .in = "Delay_GroupBox",
     .pageControl = "PageControl2"},
};

// Of the four tabs, only MOD has a type combo. It is named EffectType_Select_2 here even though no
// _1 appears in this window.
constexpr Tab kTabs[] = {
    {.caption = "3 BAND ISOLATOR", .onOff = "IS_RadioGroup", .boxes = kIsolatorBoxes},
    {.caption = "MOD", .onOff = "Mod_RadioGroup", .typeCombo = "EffectType_Select_2",
     .types = kModTypes, .typeSwitch = TypeSwitch::Variants, .boxes = kModBoxes},
    {.caption = "STEREO DELAY", .onOff = "Delay_RadioGroup", .boxes = kDelayBoxes},
    blocks::kMasterTab,
};

// Like the GUITAR MULTI windows, this table sets no okButton.
constexpr WindowTable kTable = {
    .algorithmType = 9,
    .className = "TIsolatorForm",
    .caption = "ISOLATOR",
    .tabs = kTabs,
};
// clang-format on
}  // namespace

// This returns a reference to the static table, which stays valid for the whole run.
const WindowTable& isolatorTable() { return kTable; }

}  // namespace kq7::forms
