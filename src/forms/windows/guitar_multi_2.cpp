// GUITAR MULTI 2 (AlgorithmType 1): GUITAR MULTI 1's chain with a special-effects block
// (SFX) of six types in place of the modulation block, and the wah behind the preamp; the
// SFX block and the preamp move in the chain.

#include "forms/blocks.h"
#include "forms/windows.h"

namespace kq7::forms {

namespace {
using lists::Item;
using enum Kind;

// The six SFX types run in the same order as kSfxBoxes variants 0 to 5. A change in one needs the
// same change in the other.
constexpr Item kSfxTypes[] = {"ACOUSTIC GtSIM", "BASS GTR SIM", "SLOW GEAR", "FEEDBACKER", "PICKUP SIM", "TREMOLO/PAN"};
constexpr Item kCharacters[] = {"LOOSE", "TIGHT"};
constexpr Item kFeedbackerModes[] = {"OSC", "BOOST"};
constexpr Item kFeedbackTones[] = {"NORMAL", "+1OCT"};
// There are three pickup conversions for the TYPE radio of PICKUP SIM.
constexpr Item kPickups[] = {"'S' to 'H'", "'H' to 'S'", "'H' to 'HF'"};

// clang-format off
constexpr Control kSfxPosition[] = {
    {.name = "SFX_Position", .caption = "MOD POSITION", .kind = Radio, .def = 1, .items = lists::kChainPlaces,
     .columns = 9, .behaviour = Behaviour::Position, .partner = "AMP_Position"},
};
// SFX_Position and AMP_Position name each other as partner under Behaviour::Position, with
// defaults 1 and 2 among the nine chain places. The SFX radio keeps the caption MOD POSITION as
// written.
constexpr Control kAmpPosition[] = {
    {.name = "AMP_Position", .caption = "AMP POSITION", .kind = Radio, .def = 2, .items = lists::kChainPlaces,
     .columns = 9, .behaviour = Behaviour::Position, .partner = "SFX_Position"},
};

constexpr Control kAcousticSim[] = {
    {.name = "SFX_AC_Top_Bar",   .caption = "TOP"},
    {.name = "SFX_AC_Body_Bar",  .caption = "BODY"},
    {.name = "SFX_AC_Level_Bar", .caption = "LEVEL"},
};
// The bass simulator has a two-item CHARACTER radio, then its effect and direct levels.
constexpr Control kBassSim[] = {
    {.name = "SFX_BS_Character",    .caption = "CHARACTER", .kind = Radio, .items = kCharacters},
    {.name = "SFX_BS_FxLevel_Bar",  .caption = "FX Level"},
    {.name = "SFX_BS_DirLevel_Bar", .caption = "DIR Level"},
};
constexpr Control kSlowGear[] = {
    {.name = "SFX_SG_Sens_Bar",     .caption = "SENS"},
    {.name = "SFX_SG_RiseTime_Bar", .caption = "RISE TIME"},
};
// OSC uses the bars from RISE TIME Δ to VIB DEPTH, BOOST the F.B DEPTH and the tone.
constexpr Control kFeedbacker[] = {
    {.name = "SFX_FB_Mode",          .caption = "MODE", .kind = Radio, .items = kFeedbackerModes},
    {.name = "SFX_FB_FBTone",        .caption = "FEEDBACK TONE", .kind = Radio, .items = kFeedbackTones, .disabled = true},
    {.name = "SFX_FB_RiseTime_Bar",  .caption = "RISE TIME"},
    {.name = "SFX_FB_RiseTimeD_Bar", .caption = "RISE TIME Δ"},
    {.name = "SFX_FB_FBLevel_Bar",   .caption = "F.B LEVEL"},
    {.name = "SFX_FB_FBLevelD_Bar",  .caption = "F.B Δ LEVEL"},
    {.name = "SFX_FB_VibRate_Bar",   .caption = "VIB RATE"},
    {.name = "SFX_FB_VibDepth_Bar",  .caption = "VIB DEPTH"},
    {.name = "SFX_FB_FBDepth_Bar",   .caption = "F.B DEPTH", .disabled = true},
};
// The pickup tone bar is centred, running -50 to 50.
constexpr Control kPickupSim[] = {
    {.name = "SFX_PIC_Type",      .caption = "TYPE", .kind = Radio, .items = kPickups},
    {.name = "SFX_PIC_Tone_Bar",  .caption = "TONE", .min = -50, .max = 50},
    {.name = "SFX_PIC_Level_Bar", .caption = "LEVEL"},
};
// Each pair gives a tremolo/pan name from blocks::kTremoloPan and its SFX_TR_ name here. The rate
// checkbox and its BPM combo are renamed along with the bars. Under the new names they still pair
// with each other.
constexpr std::pair<std::string_view, std::string_view> kSfxTremoloNames[] = {
    {"TP_Mode", "SFX_TR_Mode"}, {"TP_WS_Bar", "SFX_TR_WS_Bar"}, {"TP_Rate_Bar", "SFX_TR_Rate_Bar"},
    {"TP_Rate_CheckBox", "SFX_TR_Rate_CheckBox"}, {"TP_Rate_BPM", "SFX_TR_Rate_BPM"}, {"TP_Depth_Bar", "SFX_TR_Depth_Bar"},
};
constexpr auto kSfxTremoloPan = renamed(blocks::kTremoloPan, kSfxTremoloNames);

// Box widths run from 170 for SLOW GEAR to 657 for FEEDBACKER. Each box is shown for the type
// whose index equals its variant.
constexpr GroupBox kSfxBoxes[] = {
    {.name = "SFX_AC",  .caption = "ACOUSTIC GtSIM", .controls = kAcousticSim,   .variant = 0, .width = 240},
    {.name = "SFX_BS",  .caption = "BASS GTR SIM",   .controls = kBassSim,       .variant = 1, .width = 280},
    {.name = "SFX_SG",  .caption = "SLOW GEAR",      .controls = kSlowGear,      .variant = 2, .width = 170},
    {.name = "SFX_FB",  .caption = "FEEDBACKER",     .controls = kFeedbacker,    .variant = 3, .width = 657},
    {.name = "SFX_PIC", .caption = "PICKUP SIM",     .controls = kPickupSim,     .variant = 4, .width = 280},
    {.name = "SFX_TR",  .caption = "TREMOLO/PAN",    .controls = kSfxTremoloPan, .variant = 5, .width = 400},
};
constexpr GroupBox kNsSupBoxes[] = {
    {.name = "GroupBox3", .caption = "NS.SUPPRESSOR", .controls = blocks::kNsSup},
};

// Here the wah's type combo is EffectType_Select_4 because it is the fourth tab with a type combo,
// where GUITAR MULTI 1 gives it _2. The SFX tab carries the SFX position radio as its header, and
// the preamp tab carries the amp position radio.
constexpr Tab kTabs[] = {
    {.caption = "COMPRESSOR/LIMITER", .onOff = "Comp_Limi_RadioGroup", .typeCombo = "EffectType_Select_1",
     .types = lists::kCompLimiTypes, .typeSwitch = TypeSwitch::CompLimit, .boxes = blocks::kCompLimiBoxes},
    {.caption = "SFX", .onOff = "SFX_RadioGroup", .typeCombo = "EffectType_Select_2",
     .types = kSfxTypes, .typeSwitch = TypeSwitch::Variants, .header = kSfxPosition, .boxes = kSfxBoxes},
    {.caption = "PREAMP/SP.SIM", .onOff = "AMP_RadioGroup", .typeCombo = "EffectType_Select_3",
     .types = lists::kAmpModels, .header = kAmpPosition, .boxes = blocks::kPreampBoxes},
    {.caption = "WAH", .onOff = "WAH_RadioGroup", .typeCombo = "EffectType_Select_4",
     .types = lists::kWahTypes, .typeSwitch = TypeSwitch::VariantsDisabling, .boxes = blocks::kWahBoxes},
    blocks::kEqTab,
    {.caption = "NS.SUPPRESSOR", .onOff = "NSSup_RadioGroup", .boxes = kNsSupBoxes},
    blocks::kDelayTab,
    blocks::kChorusTab,
    blocks::kReverbTab,
    blocks::kMasterTab,
};

// There is no okButton and no startupGauge, unlike the GUITAR MULTI 1 table.
constexpr WindowTable kTable = {
    .algorithmType = 1,
    .className = "TGuitarMulti2Form",
    .caption = "GuitarMulti2",
    .tabs = kTabs,
};
// clang-format on
}  // namespace

const WindowTable& guitarMulti2Table() { return kTable; }

}  // namespace kq7::forms
