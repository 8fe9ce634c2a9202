// BASS MULTI (AlgorithmType 2): compressor or defretter, octave, preamp, distortion, 4-band
// EQ or touch wah, noise suppressor, delay, a modulation block of three types, reverb. The
// preamp and the modulation block move in the chain; place 2 belongs to the octave.

#include "forms/blocks.h"
#include "forms/windows.h"

namespace kq7::forms {

namespace {
using lists::Item;
using enum Kind;

// Each list's index is the value its type combo holds. The variant numbers of the boxes below
// follow the same order: COMPRESSOR 0, DEFRETTER 1.
constexpr Item kCompTypes[] = {"COMPRESSOR", "DEFRETTER"};
constexpr Item kAmpTypes[] = {"AC", "AMG"};
constexpr Item kDistortionTypes[] = {"TURBO OD", "BASS OD", "HARD DS", "FUSS 1", "FUSS 2"};
constexpr Item kEqWahTypes[] = {"4BAND EQ", "T-WAH"};
constexpr Item kModTypes[] = {"FLANGER", "PHASER", "CHORUS"};
// Places of a movable block: place 2 is the octave's.
constexpr Item kPlaces[] = {"1", "3", "4", "5", "6", "7", "8", "9"};
// 32 entries: steps of 2 up to 36, then steps of 5 from 40. Index 19 is "40".
constexpr Item kDrive[] = {
    "0",  "2",  "4",  "6",  "8",  "10", "12", "14", "16", "18", "20", "22", "24", "26", "28", "30",
    "32", "34", "36", "40", "45", "50", "55", "60", "65", "70", "75", "80", "85", "90", "95", "100",
};
// The seven cuts from -50 to -5 take indexes 0–6, so index 7 is the flat "0".
constexpr Item kTones[] = {"-50", "-40", "-30", "-20", "-15", "-10", "-5", "0",
                           "+5",  "+10", "+15", "+20", "+30", "+40", "+50"};
// Used as the default for the distortion's BASS and TREBLE lists, so both start flat.
constexpr int kToneZero = 7;
// 16 entries: steps of 5 up to 50, then steps of 10 up to 100.
constexpr Item kSteps[] = {"0", "5", "10", "15", "20", "25", "30", "35", "40", "45", "50", "60", "70", "80", "90", "100"};

// clang-format off
constexpr Control kAmpPosition[] = {
    {.name = "AMP_Position", .caption = "AMP POSITION", .kind = Radio, .def = 1, .items = kPlaces,
     .columns = 8, .behaviour = Behaviour::PositionPastFixed, .partner = "MOD_Position", .fixedTab = "OCT_RadioGroup"},
};
// Both position radios index kPlaces and name each other as partner and OCT_RadioGroup as the
// fixed tab. AMP's default 1 selects "3", and MOD's default 6 selects "8".
constexpr Control kModPosition[] = {
    {.name = "MOD_Position", .caption = "MOD POSITION", .kind = Radio, .def = 6, .items = kPlaces,
     .columns = 8, .behaviour = Behaviour::PositionPastFixed, .partner = "AMP_Position", .fixedTab = "OCT_RadioGroup"},
};

// Only EHN FREQ sets its own min; the other bars keep the Control defaults.
constexpr Control kCompressor[] = {
    {.name = "COMP_Sustain_Bar", .caption = "SUSTAIN"},
    {.name = "COMP_Attack_Bar",  .caption = "ATTACK"},
    {.name = "COMP_EF_Bar",      .caption = "EHN FREQ", .min = -3},
    {.name = "COMP_EL_Bar",      .caption = "EHN LEVEL"},
    {.name = "COMP_Level_Bar",   .caption = "LEVEL"},
};
constexpr Control kDefretter[] = {
    {.name = "DEF_Sens_Bar",   .caption = "SENS"},
    {.name = "DEF_Attack_Bar", .caption = "ATTACK"},
    {.name = "DEF_Depth_Bar",  .caption = "DEPTH"},
    {.name = "DEF_Level_Bar",  .caption = "LEVEL"},
};
constexpr Control kOctave[] = {
    {.name = "OCT_OL_Bar", .caption = "OCT LEVEL"},
    {.name = "OCT_DL_Bar", .caption = "DIR LEVEL"},
};
constexpr std::string_view kNoPresence[] = {"AMP_Presence_Bar"};
// Presence is dropped from the shared preamp, and BASS, MIDDLE and TREBLE are given here with max
// 100.
constexpr auto kBassPreamp = replaced(without(blocks::kPreamp, kNoPresence), {
    {.name = "AMP_Bass_Bar",   .caption = "BASS",   .max = 100},
    {.name = "AMP_Middle_Bar", .caption = "MIDDLE", .max = 100},
    {.name = "AMP_Treble_Bar", .caption = "TREBLE", .max = 100},
});
// All three tone settings are drop-down lists, not bars. Their captions keep " :", because
// captionOf trims only trailing spaces.
constexpr Control kDistortion[] = {
    {.name = "DIS_Drive",  .caption = "DRIVE :",  .kind = Combo, .items = kDrive},
    {.name = "DIS_Bass",   .caption = "BASS :",   .kind = Combo, .def = kToneZero, .items = kTones},
    {.name = "DIS_Treble", .caption = "TREBLE :", .kind = Combo, .def = kToneZero, .items = kTones},
    {.name = "DIS_FL_Bar", .caption = "FX LEVEL"},
    {.name = "DIS_DL_Bar", .caption = "DIR LEVEL"},
};
// START is a two-item radio group. SENS begins a new row, with STOP and RESONANCE beside it on the
// same list of steps.
constexpr Control kTouchWah[] = {
    {.name = "WAH_Start",  .caption = "START",       .kind = Radio, .items = lists::kDownUp},
    {.name = "WAH_Sens",   .caption = "SENS :",      .kind = Combo, .items = kSteps, .newRow = true},
    {.name = "WAH_Stop",   .caption = "STOP :",      .kind = Combo, .items = kSteps},
    {.name = "WAH_Re",     .caption = "RESONANCE :", .kind = Combo, .items = kSteps},
    {.name = "WAH_FL_Bar", .caption = "FX LEVEL"},
    {.name = "WAH_DL_Bar", .caption = "DIR LEVEL"},
};
// The chorus block as a modulation type, with a low cut in place of its high cut.
constexpr std::pair<std::string_view, std::string_view> kModChorusNames[] = {
    {"Chorus_Mode", "MOD_Chorus_Mode"}, {"Chorus_Rate_Bar", "MOD_Chorus_Rate_Bar"},
    {"Chorus_Rate_CheckBox", "MOD_Chorus_Rate_CheckBox"}, {"Chorus_Rate_BPM", "MOD_Chorus_Rate_BPM"},
    {"Chorus_Depth_Bar", "MOD_Chorus_Depth_Bar"}, {"Chorus_PreDelay_Bar", "MOD_Chorus_PreDelay_Bar"},
    {"Chorus_FxLevel_Bar", "MOD_Chorus_FxLevel_Bar"}, {"Chorus_HighCut", "MOD_Chorus_LowCut"},
};
// Chorus_HighCut is renamed to MOD_Chorus_LowCut, and the entry given here makes that name a list
// over kLowCutWithFlat.
constexpr auto kChorus = replaced(renamed(blocks::kChorus, kModChorusNames), {
    {.name = "MOD_Chorus_LowCut", .caption = "LOW CUT :", .kind = Combo, .items = lists::kLowCutWithFlat},
});

// Both boxes sit on one tab, and their variants match kCompTypes' order. Each box has its own
// width.
constexpr GroupBox kCompBoxes[] = {
    {.name = "COMP_GroupBox", .caption = "COMPRESSOR", .controls = kCompressor, .variant = 0, .width = 400},
    {.name = "DEF_GroupBox",  .caption = "DEFRETTER",  .controls = kDefretter,  .variant = 1, .width = 310},
};
constexpr GroupBox kOctaveBoxes[] = {
    {.name = "WAH_GroupBox1", .caption = "OCTAVE", .controls = kOctave},
};
constexpr GroupBox kPreampBoxes[] = {
    {.name = "GroupBox1", .caption = "PREAMP", .controls = kBassPreamp},
};
constexpr GroupBox kDistortionBoxes[] = {
    {.name = "GroupBox4", .caption = "DISTORTION", .controls = kDistortion},
};
// Variant 0 is 4BAND EQ and variant 1 is T-WAH, in kEqWahTypes' order.
constexpr GroupBox kEqWahBoxes[] = {
    {.name = "EQ_GroupBox",  .caption = "4BAND EQ", .controls = blocks::kEq, .variant = 0, .width = 700},
    {.name = "WAH_GroupBox", .caption = "T-WAH",    .controls = kTouchWah,   .variant = 1, .width = 500},
};
constexpr GroupBox kNsSupBoxes[] = {
    {.name = "GroupBox3", .caption = "NS.SUPPRESSOR", .controls = blocks::kNsSup},
};
// Variants 0–2 follow kModTypes: FLANGER, PHASER, CHORUS. PHASER uses the shared phaser core and
// CHORUS uses the renamed block above.
constexpr GroupBox kModBoxes[] = {
    {.name = "MOD_GroupBox1", .caption = "FLANGER", .controls = blocks::kFlanger, .variant = 0, .width = 600},
    {.name = "MOD_GroupBox2", .caption = "PHASER",  .controls = blocks::kPhaserCore, .variant = 1, .width = 500},
    {.name = "MOD_GroupBox3", .caption = "CHORUS",  .controls = kChorus,          .variant = 2, .width = 500},
};

// The first tab switches box variants rather than captions. planOf gives a type slot only for
// CompLimit, so shownValues keeps these captions fixed.
constexpr Tab kTabs[] = {
    {.caption = "COMPRESSRO/LIMITER", .onOff = "COMP_DEF_RadioGroup", .typeCombo = "EffectType_Select_1",
     .types = kCompTypes, .typeSwitch = TypeSwitch::Variants, .boxes = kCompBoxes},
    {.caption = "OCTAVE", .onOff = "OCT_RadioGroup", .boxes = kOctaveBoxes},
    {.caption = "PREAMP/SP.SIM", .onOff = "AMP_RadioGroup", .typeCombo = "EffectType_Select_3",
     .types = kAmpTypes, .header = kAmpPosition, .boxes = kPreampBoxes},
    {.caption = "DISTORTION", .onOff = "DIS_RadioGroup", .typeCombo = "EffectType_Select_4",
     .types = kDistortionTypes, .boxes = kDistortionBoxes},
    {.caption = "4BAND EQ/T-WAH", .onOff = "EQ_WAH_RadioGroup", .typeCombo = "EffectType_Select_5",
     .types = kEqWahTypes, .typeSwitch = TypeSwitch::Variants, .boxes = kEqWahBoxes},
    {.caption = "NS.SUPPRESSOR", .onOff = "NSSup_RadioGroup", .boxes = kNsSupBoxes},
    blocks::kDelayTab,
    {.caption = "MOD", .onOff = "Mod_RadioGroup", .typeCombo = "EffectType_Select_8",
     .types = kModTypes, .typeSwitch = TypeSwitch::Variants, .header = kModPosition, .boxes = kModBoxes},
    blocks::kReverbTab,
    blocks::kMasterTab,
};

// Type 2 is the key windowTable looks up and windowTables sorts by.
constexpr WindowTable kTable = {
    .algorithmType = 2,
    .className = "TBassMultiForm",
    .caption = "BassMulti",
    .tabs = kTabs,
};
// clang-format on
}  // namespace

const WindowTable& bassMultiTable() { return kTable; }

}  // namespace kq7::forms
