// VOCODER (AlgorithmType 7): vocoder with ten character levels and the mic pan, stereo
// chorus, reverb.

#include "forms/blocks.h"
#include "forms/windows.h"

namespace kq7::forms {

namespace {
using lists::Item;
using R = DisplayRule;
using enum Kind;

// Three envelope shapes for the VO_EN radio.
constexpr Item kEnvelopes[] = {"SHARP", "SOFT", "LONG"};
// Four PAN MODE items for the VO_Pan radio.
constexpr Item kPanModes[] = {"MONO", "STEREO", "L->R", "R->L"};
// MIC HPF: THRU, then 1.0 to 20.0 in steps of 1, twenty-one items in all; the kHz unit sits in the
// combo's caption.
constexpr Item kMicHpf[] = {
    "THRU", "1.0",  "2.0",  "3.0",  "4.0",  "5.0",  "6.0",  "7.0",  "8.0",  "9.0",  "10.0",
    "11.0", "12.0", "13.0", "14.0", "15.0", "16.0", "17.0", "18.0", "19.0", "20.0",
};

// clang-format off
constexpr Control kVocoder[] = {
    {.name = "VO_EN",     .caption = "ENVELOPE", .kind = Radio, .items = kEnvelopes},
    {.name = "VO_Pan",    .caption = "PAN MODE", .kind = Radio, .items = kPanModes},
    {.name = "VO_Hold",   .caption = "HOLD",     .kind = Radio, .items = lists::kOffOn},
    {.name = "VO_MH",     .caption = "MIC HPF  (kHz):", .kind = Combo, .items = kMicHpf, .newRow = true},
    {.name = "VO_MS_Bar", .caption = "MIC SENS"},
    {.name = "VO_SL_Bar", .caption = "SYNTH LEVEL"},
    {.name = "VO_MM_Bar", .caption = "MIC MIX"},
    {.name = "VO_NT_Bar", .caption = "NS THRESHOLD"},
};

// One character level per page; each up-down writes its position into its edit.
constexpr Control kCharacters[] = {
    {.name = "VO_UpDown1",  .caption = "CHAR [1]",  .kind = UpDown, .min = 0, .max = 100, .valueBox = "VO_CH_Edit1",  .hint = "0 - 100"},
    {.name = "VO_UpDown2",  .caption = "CHAR [2]",  .kind = UpDown, .min = 0, .max = 100, .valueBox = "VO_CH_Edit2",  .hint = "0 - 100"},
    {.name = "VO_UpDown3",  .caption = "CHAR [3]",  .kind = UpDown, .min = 0, .max = 100, .valueBox = "VO_CH_Edit3",  .hint = "0 - 100"},
    {.name = "VO_UpDown4",  .caption = "CHAR [4]",  .kind = UpDown, .min = 0, .max = 100, .valueBox = "VO_CH_Edit4",  .hint = "0 - 100"},
    {.name = "VO_UpDown5",  .caption = "CHAR [5]",  .kind = UpDown, .min = 0, .max = 100, .valueBox = "VO_CH_Edit5",  .hint = "0 - 100"},
    {.name = "VO_UpDown6",  .caption = "CHAR [6]",  .kind = UpDown, .min = 0, .max = 100, .valueBox = "VO_CH_Edit6",  .hint = "0 - 100"},
    {.name = "VO_UpDown7",  .caption = "CHAR [7]",  .kind = UpDown, .min = 0, .max = 100, .valueBox = "VO_CH_Edit7",  .hint = "0 - 100"},
    {.name = "VO_UpDown8",  .caption = "CHAR [8]",  .kind = UpDown, .min = 0, .max = 100, .valueBox = "VO_CH_Edit8",  .hint = "0 - 100"},
    {.name = "VO_UpDown9",  .caption = "CHAR [9]",  .kind = UpDown, .min = 0, .max = 100, .valueBox = "VO_CH_Edit9",  .hint = "0 - 100"},
    {.name = "VO_UpDown10", .caption = "CHAR [10]", .kind = UpDown, .min = 0, .max = 100, .valueBox = "VO_CH_Edit10", .hint = "0 - 100"},
};
// Returns a span of one element of kCharacters at index i, so each page holds a single up-down; i
// runs from 0 to 9, and character(3), for example, gives VO_UpDown4.
constexpr std::span<const Control> character(std::size_t i) { return std::span(kCharacters).subspan(i, 1); }

// L above (100 at the top), R below: the two always add up to 100.
constexpr Control kMicPan[] = {
    {.name = "VO_MP_Bar", .caption = "L", .min = 0, .max = 100, .rule = R::HundredMinus, .valueBox = "VO_MP_L_Edit",
     .hint = "L / R", .secondBox = "VO_MP_R_Edit", .secondRule = R::Pos, .captionBelow = "R"},
};

// Ten sheets share VO_CH_PageControl inside GroupBox1, one per character; GroupBox3 (MIC PAN) has
// no .in, so it sits beside the vocoder box rather than in it.
constexpr GroupBox kVocoderBoxes[] = {
    {.name = "GroupBox1", .caption = "VOCODER", .controls = kVocoder},
    {.name = "VO_CH_Sheet1",  .caption = "CHAR [1]",  .controls = character(0), .in = "GroupBox1", .pageControl = "VO_CH_PageControl"},
    {.name = "VO_CH_Sheet2",  .caption = "CHAR [2]",  .controls = character(1), .in = "GroupBox1", .pageControl = "VO_CH_PageControl"},
    {.name = "VO_CH_Sheet3",  .caption = "CHAR [3]",  .controls = character(2), .in = "GroupBox1", .pageControl = "VO_CH_PageControl"},
    {.name = "VO_CH_Sheet4",  .caption = "CHAR [4]",  .controls = character(3), .in = "GroupBox1", .pageControl = "VO_CH_PageControl"},
    {.name = "VO_CH_Sheet5",  .caption = "CHAR [5]",  .controls = character(4), .in = "GroupBox1", .pageControl = "VO_CH_PageControl"},
    {.name = "VO_CH_Sheet6",  .caption = "CHAR [6]",  .controls = character(5), .in = "GroupBox1", .pageControl = "VO_CH_PageControl"},
    {.name = "VO_CH_Sheet7",  .caption = "CHAR [7]",  .controls = character(6), .in = "GroupBox1", .pageControl = "VO_CH_PageControl"},
    {.name = "VO_CH_Sheet8",  .caption = "CHAR [8]",  .controls = character(7), .in = "GroupBox1", .pageControl = "VO_CH_PageControl"},
    {.name = "VO_CH_Sheet9",  .caption = "CHAR [9]",  .controls = character(8), .in = "GroupBox1", .pageControl = "VO_CH_PageControl"},
    {.name = "VO_CH_Sheet10", .caption = "CHAR [10]", .controls = character(9), .in = "GroupBox1", .pageControl = "VO_CH_PageControl"},
    {.name = "GroupBox3", .caption = "MIC PAN ", .controls = kMicPan},
};
// The vocoder window uses blocks::kVoiceChorus as it stands; voice_transform swaps in a mode radio
// and its own FX LEVEL.
constexpr GroupBox kChorusBoxes[] = {
    {.name = "Chorus_GroupBox", .caption = "STEREO CHORUS", .controls = blocks::kVoiceChorus},
};

// The vocoder tab comes first, then the stereo chorus, then the shared reverb and master tabs.
constexpr Tab kTabs[] = {
    {.caption = "VOCODER", .onOff = "VO_RadioGroup", .boxes = kVocoderBoxes},
    {.caption = "ST CHORUS", .onOff = "Chorus_RadioGroup", .boxes = kChorusBoxes},
    blocks::kReverbTab,
    blocks::kMasterTab,
};

// Algorithm type 7; this table sets neither okButton nor startupGauge.
constexpr WindowTable kTable = {
    .algorithmType = 7,
    .className = "TVocoderForm",
    .caption = "Vocoder",
    .tabs = kTabs,
};
// clang-format on
}  // namespace

// Returns a reference to the file-local constexpr table.
const WindowTable& vocoderTable() { return kTable; }

}  // namespace kq7::forms
