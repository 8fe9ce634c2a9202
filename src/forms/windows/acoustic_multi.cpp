// ACOUSTIC MULTI (AlgorithmType 3): acoustic body, compressor/limiter, preamp, acoustic
// feedback suppressor, noise suppressor, 2x2 chorus, reverb. No movable blocks.

#include "forms/blocks.h"
#include "forms/windows.h"

namespace kq7::forms {

namespace {
// clang-format off
constexpr Control kAcoustic[] = {
    {.name = "AC_Body_Bar", .caption = "BODY"},
    {.name = "AC_Mic_Bar",  .caption = "MIC DISTANCE"},
};
// AMP_Bright is taken out of the shared preamp block, so this window's PREAMP box has no bright
// control.
constexpr std::string_view kNoBright[] = {"AMP_Bright"};
constexpr auto kPreamp = without(blocks::kPreamp, kNoBright);
constexpr Control kAfb[] = {
    {.name = "AFB_Depth_Bar", .caption = "DEPTH"},
    {.name = "AFB_Freq_Bar",  .caption = "FREQUENCY"},
};
// Pairs each shared 2x2 chorus name (MOD_2CE_…) with the CE2_… name this window uses; the renamed
// block below is built from these pairs.
constexpr std::pair<std::string_view, std::string_view> kCe2Names[] = {
    {"MOD_2CE_Xover", "CE2_Xover"},
    {"MOD_2CE_LowRate_Bar", "CE2_LowRate_Bar"},   {"MOD_2CE_LowRate_CheckBox", "CE2_LowRate_CheckBox"},
    {"MOD_2CE_LowRate_BPM", "CE2_LowRate_BPM"},   {"MOD_2CE_LowDepth_Bar", "CE2_LowDepth_Bar"},
    {"MOD_2CE_LowPreDelay_Bar", "CE2_LowPreDelay_Bar"}, {"MOD_2CE_LowLevel_Bar", "CE2_LowLevel_Bar"},
    {"MOD_2CE_HighRate_Bar", "CE2_HighRate_Bar"}, {"MOD_2CE_HighRate_CheckBox", "CE2_HighRate_CheckBox"},
    {"MOD_2CE_HighRate_BPM", "CE2_HighRate_BPM"}, {"MOD_2CE_HighDepth_Bar", "CE2_HighDepth_Bar"},
    {"MOD_2CE_HighPreDelay_Bar", "CE2_HighPreDelay_Bar"}, {"MOD_2CE_HighLevel_Bar", "CE2_HighLevel_Bar"},
};
constexpr auto kChorus = renamed(blocks::k2x2Chorus, kCe2Names);

constexpr GroupBox kAcousticBoxes[] = {{.name = "GroupBox3", .caption = "ACOUSTIC", .controls = kAcoustic}};
constexpr GroupBox kPreampBoxes[] = {{.name = "GroupBox1", .caption = "PREAMP", .controls = kPreamp}};
constexpr GroupBox kAfbBoxes[] = {{.name = "GroupBox2", .caption = "AFB", .controls = kAfb}};
constexpr GroupBox kNsSupBoxes[] = {{.name = "GroupBox4", .caption = "NS.SUPPRESSOR", .controls = blocks::kNsSup}};
constexpr GroupBox kChorusBoxes[] = {{.name = "MOD_GroupBox5", .caption = "2x2 CHORUS", .controls = kChorus}};

// Tabs run in this order, which is the order shownValues lists the controls in. The shared reverb
// and master tabs come last, as they are defined in blocks.
constexpr Tab kTabs[] = {
    {.caption = "ACOUSTIC", .onOff = "AC_RadioGroup", .boxes = kAcousticBoxes},
    {.caption = "COMPRESSOR/LIMITER", .onOff = "Comp_Limi_RadioGroup", .typeCombo = "EffectType_Select_2",
     .types = lists::kCompLimiTypes, .typeSwitch = TypeSwitch::CompLimit, .boxes = blocks::kCompLimiBoxes},
    {.caption = "PREAMP/SP.SIM", .onOff = "AMP_RadioGroup", .boxes = kPreampBoxes},
    {.caption = "AFB", .onOff = "AFB_RadioGroup", .boxes = kAfbBoxes},
    {.caption = "NS.SUPPRESSOR", .onOff = "NSSup_RadioGroup", .boxes = kNsSupBoxes},
    {.caption = "2x2 CHOURS", .onOff = "CE2_RadioGroup", .boxes = kChorusBoxes},
    blocks::kReverbTab,
    blocks::kMasterTab,
};

// Type 3 is the key windowTable looks up and windowTables sorts by.
constexpr WindowTable kTable = {
    .algorithmType = 3,
    .className = "TAcousticMultiForm",
    .caption = "AcousticMulti",
    .tabs = kTabs,
};
// clang-format on
}  // namespace

const WindowTable& acousticMultiTable() { return kTable; }

}  // namespace kq7::forms
