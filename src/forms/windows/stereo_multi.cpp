// STEREO MULTI (AlgorithmType 28) and 10BAND GRAPHIC EQ (29): compressor or limiter, noise
// suppressor, enhancer, an equaliser (4-band or 10-band graphic), a stereo delay with its
// own times per channel, master with tempo. Several blocks detect on L, R or both linked.

#include "forms/blocks.h"
#include "forms/windows.h"

namespace kq7::forms {

namespace {
using lists::Item;
using R = DisplayRule;
using enum Kind;

// Shared by the three DETECT radios: the COMP/LIMI header, the noise suppressor and the enhancer.
constexpr Item kDetect[] = {"L", "R", "LINK"};
// Only the compressor has a RATIO combo; the limiter box has none.
constexpr Item kRatios[] = {"1.5 : 1", "2 : 1", "4 : 1", "100 : 1"};
constexpr Item kEnhancerFrequencies[] = {"1.00 kHz", "1.25 kHz", "1.60 kHz", "2.00 kHz", "2.50 kHz", "3.15 kHz",
                                         "4.00 kHz", "5.00 kHz", "6.30 kHz", "8.00 kHz", "10.00 kHz"};

// clang-format off
// No variant memory here: the two boxes keep their own bars and nothing is copied.
constexpr Control kCompDetect[] = {
    {.name = "COMP_LIMI_DE", .caption = "DETECT", .kind = Radio, .items = kDetect},
};
// Every bar here keeps the Control defaults for its range except TONE, set to -50 to 50; the
// limiter's TONE keeps the defaults.
constexpr Control kCompressor[] = {
    {.name = "COMP_RA",        .caption = "RATIO :", .kind = Combo, .items = kRatios},
    {.name = "COMP_TH_Bar",    .caption = "THRESHOLD"},
    {.name = "COMP_AT_Bar",    .caption = "ATTACK"},
    {.name = "COMP_RE_Bar",    .caption = "RELEASE"},
    {.name = "COMP_TO_Bar",    .caption = "TONE", .min = -50, .max = 50},
    {.name = "COMP_Level_Bar", .caption = "LEVEL"},
};
constexpr Control kLimiter[] = {
    {.name = "LIMI_TH_Bar",    .caption = "THRESHOLD"},
    {.name = "LIMI_RE_Bar",    .caption = "RELEASE"},
    {.name = "LIMI_TO_Bar",    .caption = "TONE"},
    {.name = "LIMI_Level_Bar", .caption = "LEVEL"},
};
// COMPRESSOR carries variant 0 and LIMITER variant 1, each with its own width; these are the
// indices over which the COMP/LIMI tab's type switch is set.
constexpr GroupBox kCompLimiBoxes[] = {
    {.name = "COMP_GroupBox", .caption = "COMPRESSOR", .controls = kCompressor, .variant = 0, .width = 500},
    {.name = "LIMI_GroupBox", .caption = "LIMITER",    .controls = kLimiter,    .variant = 1, .width = 300},
};

// The shared noise suppressor gets a DETECT radio appended; vocal_multi uses blocks::kNsSup
// without it.
constexpr auto kDetectingNsSup = joined(blocks::kNsSup, std::to_array<Control>({
    {.name = "NSSup_DE", .caption = "DETECT", .kind = Radio, .items = kDetect},
}));
constexpr GroupBox kNsSupBoxes[] = {{.name = "GroupBox1", .caption = "NS.SUPPRESSOR", .controls = kDetectingNsSup}};

constexpr Control kEnhancer[] = {
    {.name = "EN_DE",        .caption = "DETECT", .kind = Radio, .items = kDetect},
    {.name = "EN_Freq",      .caption = "FREQUENCY :", .kind = Combo, .items = kEnhancerFrequencies},
    {.name = "EN_Sens_Bar",  .caption = "SENS"},
    {.name = "EN_ML_Bar",    .caption = "MIX LEVEL"},
    {.name = "EN_LML_Bar",   .caption = "LoMIX LEVEL"},
    {.name = "EN_Level_Bar", .caption = "LEVEL"},
};
constexpr GroupBox kEnhancerBoxes[] = {{.name = "WAH_GroupBox2", .caption = "ENHANCER", .controls = kEnhancer}};

// Twelve bars, all -12 to 12: input gain, ten bands from 31.2Hz to 16kHz, and the output level;
// only the first and the last carry the dB unit.
constexpr Control kGraphicEq[] = {
    {.name = "EQ_IN_Bar",    .caption = "Input GAIN", .min = -12, .max = 12, .unit = "dB"},
    {.name = "EQ_312_Bar",   .caption = "31.2Hz",     .min = -12, .max = 12},
    {.name = "EQ_625_Bar",   .caption = "62.5Hz",     .min = -12, .max = 12},
    {.name = "EQ_125_Bar",   .caption = "125Hz",      .min = -12, .max = 12},
    {.name = "EQ_250_Bar",   .caption = "250Hz",      .min = -12, .max = 12},
    {.name = "EQ_500_Bar",   .caption = "500Hz",      .min = -12, .max = 12},
    {.name = "EQ_10_Bar",    .caption = "1.0kHz",     .min = -12, .max = 12},
    {.name = "EQ_20_Bar",    .caption = "2.0kHz",     .min = -12, .max = 12},
    {.name = "EQ_40_Bar",    .caption = "4.0kHz",     .min = -12, .max = 12},
    {.name = "EQ_80_Bar",    .caption = "8.0kHz",     .min = -12, .max = 12},
    {.name = "EQ_16_Bar",    .caption = "16kHz",      .min = -12, .max = 12},
    {.name = "EQ_Level_Bar", .caption = "LEVEL",      .min = -12, .max = 12, .unit = "dB"},
};
constexpr GroupBox kGraphicEqBoxes[] = {{.name = "GroupBox2", .caption = "10BAND GRAPHIC EQ", .controls = kGraphicEq}};

// kCompDetect goes in .header, outside both variant boxes, so a single DETECT radio is shown for
// compressor and limiter alike.
constexpr Tab kCompLimiTab = {.caption = "COMP/LIMI", .onOff = "COMP_LIMI_RadioGroup",
    .typeCombo = "EffectType_Select_1", .types = lists::kCompLimiTypes, .typeSwitch = TypeSwitch::VariantsDisabling,
    .header = kCompDetect, .boxes = kCompLimiBoxes};
constexpr Tab kNsSupTab = {.caption = "NS.SUP...", .onOff = "NSSup_RadioGroup", .boxes = kNsSupBoxes};
constexpr Tab kEnhancerTab = {.caption = "ENHANCER", .onOff = "EN_RadioGroup", .boxes = kEnhancerBoxes};
// The DELAY tab reuses blocks::kStereoDelayBoxes, the same boxes as the ST DELAY tab of the stereo
// delay windows.
constexpr Tab kDelayTab = {.caption = "DELAY", .onOff = "Delay_RadioGroup", .boxes = blocks::kStereoDelayBoxes};

// The two windows share every tab except the fourth: blocks::kPlainEqTab here, the 10-band EQ tab
// in kGraphicEqTabs.
constexpr Tab kStereoMultiTabs[] = {
    kCompLimiTab, kNsSupTab, kEnhancerTab, blocks::kPlainEqTab, kDelayTab, blocks::kMasterTab,
};
constexpr Tab kGraphicEqTabs[] = {
    kCompLimiTab, kNsSupTab, kEnhancerTab,
    {.caption = "EQ", .onOff = "EQ_RadioGroup", .boxes = kGraphicEqBoxes},
    kDelayTab, blocks::kMasterTab,
};

// The two tables differ only in algorithm type, class name, caption and tab array.
constexpr WindowTable kStereoMultiTable = {
    .algorithmType = 28, .className = "TStereoMultiForm", .caption = "STEREO MULTI", .tabs = kStereoMultiTabs};
constexpr WindowTable kGraphicEqTable = {
    .algorithmType = 29, .className = "TGraphicEqForm", .caption = "10 GRAPHIC EQ", .tabs = kGraphicEqTabs};
// clang-format on
}  // namespace

// Both accessors return references to the file-local constexpr tables.
const WindowTable& stereoMultiTable() { return kStereoMultiTable; }
const WindowTable& graphicEqTable() { return kGraphicEqTable; }

}  // namespace kq7::forms
