// GUITAR MULTI 1 (AlgorithmType 0): compressor/limiter, wah, preamp, 4-band EQ, noise
// suppressor, a modulation block of eleven types, delay, chorus, reverb; the preamp and
// the modulation block move in the chain.

#include "forms/blocks.h"
#include "forms/windows.h"

namespace kq7::forms {

namespace {
using lists::Item;
using R = DisplayRule;
using enum Kind;

// The order of kModTypes is the order of kModBoxes variants 0 to 10: HARMONIST is 0 and SLICER is
// 10. A type inserted here shifts every later variant number, and those numbers must change with
// it.
constexpr Item kModTypes[] = {
    "HARMONIST",  "FLANGER",   "PHASER",       "SUB EQ",         "2x2 CHORUS", "SHORT DELAY",
    "HUMANIZER",  "VIBRATO",   "GUITAR SYNTH", "RING MODULATOR", "SLICER",
};
// There are three voice choices, and .columns = 3 puts them on one row of the VOICE radio.
constexpr Item kVoices[] = {"1 MONO", "2 MONO", "2 STEREO"};
// A single mode list feeds both the MODE [1] and MODE [2] combos.
constexpr Item kHarmonistModes[] = {"FAST", "MEDIUM", "SLOW", "MONO", "HARMONY"};
// This list has 33 entries: intervals from -2oct through TONIC to +2oct, then five Scale entries.
// It feeds both Harmony combos.
constexpr Item kHarmonies[] = {
    "-2oct", "-14th", "-13th", "-12th", "-11th", "-10th", "-9th", "-1oct", "-7th",
    "-6th",  "-5th",  "-4th",  "-3rd",  "-2nd",  "TONIC", "+2nd", "+3rd", "+4th",
    "+5th",  "+7th",  "+1oct", "+9th",  "+10th", "+11th", "+12th", "+13th", "+14th",
    "+2oct", "Scale1", "Scale2", "Scale3", "Scale4", "Scale5",
};
// There are twelve keys, rising a semitone at a time from C. Each shows its relative minor in
// angle brackets.
constexpr Item kKeys[] = {
    "C <Am>",   "Db <Bbm>", "D <Bm>", "Eb <Cm>",  "E <C#m>",  "F <Dm>",
    "F# <Ebm>", "G <Em>",   "Ab <Fm>", "A <F#m>", "Bb <Gm>",  "B <G#m>",
};
// Three humanizer modes fill the three-column MODE radio.
constexpr Item kHumanizerModes[] = {"PICK", "AUTO", "RANDOM"};
// The same five vowels feed both the VOWEL [1] and VOWEL [2] radios, each laid out in five
// columns.
constexpr Item kVowels[] = {"a", "e", "i", "o", "u"};
// The four synth waves are shown in two columns, making two rows of two.
constexpr Item kWaves[] = {"SQR", "SAW", "BRASS", "BOW"};
constexpr Item kOctShifts[] = {"0", "-1", "-2"};
constexpr Item kRingModes[] = {"NORMAL", "INTELLINGENT"};

// clang-format off
constexpr Control kAmpPosition[] = {
    {.name = "AMP_Position", .caption = "AMP POSITION", .kind = Radio, .def = 2, .items = lists::kChainPlaces,
     .columns = 9, .behaviour = Behaviour::Position, .partner = "MOD_Position"},
};
// AMP_Position and MOD_Position name each other as partner under Behaviour::Position, and both use
// the nine-place lists::kChainPlaces. Their defaults, 2 for the preamp and 5 for the modulation
// block, start them on different places. Renaming either radio means changing the partner of the
// other.
constexpr Control kModPosition[] = {
    {.name = "MOD_Position", .caption = "MOD POSITION", .kind = Radio, .def = 5, .items = lists::kChainPlaces,
     .columns = 9, .behaviour = Behaviour::Position, .partner = "AMP_Position"},
};

// In the harmonist, the [2] pitch, fine, delay bar, delay checkbox and level controls start
// disabled. So do both Harmony combos and Key, while the [1] controls start enabled. Each DELAY ->
// BPM checkbox names its bar and its note combo under Behaviour::TempoSync. Both delay bars have
// min -300.
constexpr Control kHarmonist[] = {
    {.name = "MOD_Harmonist_Voice",    .caption = "VOICE",      .kind = Radio, .items = kVoices, .columns = 3},
    {.name = "MOD_Harmonist_Mode1",    .caption = "MODE [1] :", .kind = Combo, .items = kHarmonistModes},
    {.name = "MOD_Harmonist_Mode2",    .caption = "MODE [2] :", .kind = Combo, .items = kHarmonistModes, .disabled = true},
    {.name = "MOD_Harmonist_Pitch1_Bar", .caption = "PITCH [1]", .min = -24, .max = 24},
    {.name = "MOD_Harmonist_Pitch2_Bar", .caption = "PITCH [2]", .min = -24, .max = 24, .disabled = true},
    {.name = "MOD_Harmonist_Fine1_Bar",  .caption = "FINE [1]",  .min = -50, .max = 50},
    {.name = "MOD_Harmonist_Fine2_Bar",  .caption = "FINE [2]",  .min = -50, .max = 50, .disabled = true},
    {.name = "MOD_Harmonist_Harmony1", .caption = "Harmony [1] :", .kind = Combo, .items = kHarmonies, .disabled = true},
    {.name = "MOD_Harmonist_Harmony2", .caption = "Harmony [2] :", .kind = Combo, .items = kHarmonies, .disabled = true},
    {.name = "MOD_Harmonist_Key",      .caption = "Key :",         .kind = Combo, .items = kKeys, .disabled = true},
    {.name = "MOD_Harmonist_PreDelay1_Bar", .caption = "DELAY [1]", .min = -300},
    {.name = "MOD_Harmonist_PreDelay1_CheckBox", .caption = "DELAY [1] -> BPM", .kind = Check,
     .behaviour = Behaviour::TempoSync, .bar = "MOD_Harmonist_PreDelay1_Bar", .combo = "MOD_Harmonist_PreDelay1_ComboBox"},
    {.name = "MOD_Harmonist_PreDelay1_ComboBox", .kind = Combo, .items = lists::kDelayNotes},
    {.name = "MOD_Harmonist_PreDelay2_Bar", .caption = "DELAY [2]", .min = -300, .disabled = true},
    {.name = "MOD_Harmonist_PreDelay2_CheckBox", .caption = "DELAY [2] -> BPM", .kind = Check,
     .behaviour = Behaviour::TempoSync, .bar = "MOD_Harmonist_PreDelay2_Bar", .combo = "MOD_Harmonist_PreDelay2_ComboBox",
     .disabled = true},
    {.name = "MOD_Harmonist_PreDelay2_ComboBox", .kind = Combo, .items = lists::kDelayNotes},
    {.name = "MOD_Harmonist_Level1_Bar",   .caption = "LEVEL [1]"},
    {.name = "MOD_Harmonist_Level2_Bar",   .caption = "LEVEL [2]", .disabled = true},
    {.name = "MOD_Harmonist_FeedBack_Bar", .caption = "FEEDBACK"},
    {.name = "MOD_Harmonist_DirLevel_Bar", .caption = "DIR LEVEL"},
};

// Each frequency or Q combo of the Sub EQ names, through .bar, the mid gain bar it belongs to. For
// example, MOD_SubEq_LowMidQ points at MOD_SubEq_LowMidEq_Bar. Both Q combos start at index 1 of
// lists::kQ. Every gain and the level run -20 to 20 dB.
constexpr Control kSubEq[] = {
    {.name = "MOD_SubEq_LowEq_Bar",    .caption = "LOW EQ",     .min = -20, .max = 20, .unit = "dB"},
    {.name = "MOD_SubEq_LowMidEq_Bar", .caption = "LOW-MID EQ", .min = -20, .max = 20, .unit = "dB"},
    {.name = "MOD_SubEq_LoMdF",        .caption = "LO-MD F",    .kind = Combo, .items = lists::kEqFrequencies,
     .bar = "MOD_SubEq_LowMidEq_Bar"},
    {.name = "MOD_SubEq_LowMidQ",      .caption = "LOW-MID Q",  .kind = Combo, .def = 1, .items = lists::kQ,
     .bar = "MOD_SubEq_LowMidEq_Bar"},
    {.name = "MOD_SubEq_HiMidEq_Bar",  .caption = "HI-MID EQ",  .min = -20, .max = 20, .unit = "dB"},
    {.name = "MOD_SubEq_HiMdF",        .caption = "HI-MD F",    .kind = Combo, .items = lists::kEqFrequencies,
     .bar = "MOD_SubEq_HiMidEq_Bar"},
    {.name = "MOD_SubEq_HiMidQ",       .caption = "HI-MID Q",   .kind = Combo, .def = 1, .items = lists::kQ,
     .bar = "MOD_SubEq_HiMidEq_Bar"},
    {.name = "MOD_SubEq_HighEq_Bar",   .caption = "HIGH EQ",    .min = -20, .max = 20, .unit = "dB"},
    {.name = "MOD_SubEq_Level_Bar",    .caption = "LEVEL",      .min = -20, .max = 20, .unit = "dB"},
};

// The delay-time bar's min is -20 under rule NegTimes20. Its tempo checkbox ties that bar to
// MOD_SDD_DelayTime_BPM, which draws on kDelayNotes. The FX LEVEL bar alone goes down to -120.
constexpr Control kShortDelay[] = {
    {.name = "MOD_SDD_DelayTime_Bar", .caption = "DELAY TIME", .min = -20, .rule = R::NegTimes20, .unit = "msec"},
    {.name = "MOD_SDD_DelayTime_CheckBox", .caption = "DELAY TIME -> BPM", .kind = Check,
     .behaviour = Behaviour::TempoSync, .bar = "MOD_SDD_DelayTime_Bar", .combo = "MOD_SDD_DelayTime_BPM"},
    {.name = "MOD_SDD_DelayTime_BPM", .kind = Combo, .items = lists::kDelayNotes},
    {.name = "MOD_SDD_FeedBack_Bar",  .caption = "FEEDBACK"},
    {.name = "MOD_SDD_FxLevel_Bar",   .caption = "FX LEVEL", .min = -120},
};

// The humanizer's rate syncs to tempo through kRateNotes, not the kDelayNotes that the delay-time
// checkboxes use. MANUAL starts disabled.
constexpr Control kHumanizer[] = {
    {.name = "MOD_HU_Mode",     .caption = "MODE",      .kind = Radio, .items = kHumanizerModes, .columns = 3},
    {.name = "MOD_HU_Vowel1",   .caption = "VOWEL [1]", .kind = Radio, .items = kVowels, .columns = 5},
    {.name = "MOD_HU_Vowel2",   .caption = "VOWEL [2]", .kind = Radio, .items = kVowels, .columns = 5},
    {.name = "MOD_HU_Sens_Bar", .caption = "SENS"},
    {.name = "MOD_HU_Rate_Bar", .caption = "RATE"},
    {.name = "MOD_HU_Rate_CheckBox", .caption = "RATE -> BPM ", .kind = Check, .behaviour = Behaviour::TempoSync,
     .bar = "MOD_HU_Rate_Bar", .combo = "MOD_HU_Rate_BPM"},
    {.name = "MOD_HU_Rate_BPM",   .kind = Combo, .items = lists::kRateNotes},
    {.name = "MOD_HU_Depth_Bar",  .caption = "DEPTH"},
    {.name = "MOD_HU_Manual_Bar", .caption = "MANUAL", .disabled = true},
    {.name = "MOD_HU_Level_Bar",  .caption = "LEVEL"},
};

// The vibrato's rate checkbox follows the same TempoSync pattern as the humanizer's: it names a
// bar and a kRateNotes combo.
constexpr Control kVibrato[] = {
    {.name = "MOD_VB_Trigger",  .caption = "TRIGGER", .kind = Radio, .items = lists::kOffOn},
    {.name = "MOD_VB_Rate_Bar", .caption = "RATE"},
    {.name = "MOD_VB_Rate_CheckBox", .caption = "RATE -> BPM ", .kind = Check, .behaviour = Behaviour::TempoSync,
     .bar = "MOD_VB_Rate_Bar", .combo = "MOD_VB_Rate_BPM"},
    {.name = "MOD_VB_Rate_BPM",      .kind = Combo, .items = lists::kRateNotes},
    {.name = "MOD_VB_Depth_Bar",     .caption = "DEPTH"},
    {.name = "MOD_VB_RiseTime_Bar",  .caption = "RISE TIME"},
};

// Every synth number is an UpDown with its own value box. Its hint text repeats the min and max by
// hand, so a range change must also change the hint. FLT DEPTH is the only one reaching -100. The
// three newRow flags split the controls below the radios into three rows, starting at SENS, ATTACK
// and PWM RATE. The ATTACK hint names DECAY, matching the ATTACK -> DECAY checkbox after it.
constexpr Control kGuitarSynth[] = {
    {.name = "MOD_SYN_Wave",      .caption = "WAVE",      .kind = Radio, .items = kWaves, .columns = 2},
    {.name = "MOD_SYN_Chromatic", .caption = "CHROMATIC", .kind = Radio, .items = lists::kOffOn},
    {.name = "MOD_SYN_OctShift",  .caption = "OCT SHIFT", .kind = Radio, .items = kOctShifts},
    {.name = "MOD_SYN_Hold",      .caption = "HOLD",      .kind = Radio, .items = lists::kOffOn},
    {.name = "MOD_SYN_Sens_UpDown",      .caption = "SENS",      .kind = UpDown, .min = 0, .max = 100,
     .valueBox = "MOD_SYN_Sens",      .hint = "0 - 100", .newRow = true},
    {.name = "MOD_SYN_Cutoff_UpDown",    .caption = "CUTOFF F",  .kind = UpDown, .min = 0, .max = 100,
     .valueBox = "MOD_SYN_Cutoff",    .hint = "0 - 100"},
    {.name = "MOD_SYN_Resonance_UpDown", .caption = "RESONANCE", .kind = UpDown, .min = 0, .max = 100,
     .valueBox = "MOD_SYN_Resonance", .hint = "0 - 100"},
    {.name = "MOD_SYN_FSens_UpDown",     .caption = "FLT SENS",  .kind = UpDown, .min = 0, .max = 100,
     .valueBox = "MOD_SYN_FSens",     .hint = "0 - 100"},
    {.name = "MOD_SYN_FDecay_UpDown",    .caption = "FLT DECAY", .kind = UpDown, .min = 0, .max = 100,
     .valueBox = "MOD_SYN_FDecay",    .hint = "0 - 100"},
    {.name = "MOD_SYN_FDepth_UpDown",    .caption = "FLT DEPTH", .kind = UpDown, .min = -100, .max = 100,
     .valueBox = "MOD_SYN_FDepth",    .hint = "-100 - +100"},
    {.name = "MOD_SYN_Attack_UpDown",    .caption = "ATTACK",    .kind = UpDown, .min = 0, .max = 100,
     .valueBox = "MOD_SYN_Attack",    .hint = "DECAY , 0 - 100", .newRow = true},
    {.name = "MOD_SYN_Attack_CheckBox",  .caption = "ATTACK -> DECAY", .kind = Check},
    {.name = "MOD_SYN_Release_UpDown",   .caption = "RELEASE",   .kind = UpDown, .min = 0, .max = 100,
     .valueBox = "MOD_SYN_Release",   .hint = "0 - 100"},
    {.name = "MOD_SYN_Velocity_UpDown",  .caption = "VELOCITY",  .kind = UpDown, .min = 0, .max = 100,
     .valueBox = "MOD_SYN_Velocity",  .hint = "0 - 100"},
    {.name = "MOD_SYN_PRate_UpDown",     .caption = "PWM RATE",  .kind = UpDown, .min = 0, .max = 100,
     .valueBox = "MOD_SYN_PRate",     .hint = "0 - 100", .newRow = true},
    {.name = "MOD_SYN_PDepth_UpDown",    .caption = "PWM DEPTH", .kind = UpDown, .min = 0, .max = 100,
     .valueBox = "MOD_SYN_PDepth",    .hint = "0 - 100"},
    {.name = "MOD_SYN_SynLevel_UpDown",  .caption = "SYNTH LEVEL", .kind = UpDown, .min = 0, .max = 100,
     .valueBox = "MOD_SYN_SynLevel",  .hint = "0 - 100"},
    {.name = "MOD_SYN_DirLevel_UpDown",  .caption = "DIR LEVEL", .kind = UpDown, .min = 0, .max = 100,
     .valueBox = "MOD_SYN_DirLevel",  .hint = "0 - 100"},
};

// The ring modulator has a two-item mode radio and three plain bars.
constexpr Control kRingModulator[] = {
    {.name = "MOD_RM_MOD",          .caption = "MODE", .kind = Radio, .items = kRingModes},
    {.name = "MOD_RM_Freq_Bar",     .caption = "FREQ"},
    {.name = "MOD_RM_FxLevel_Bar",  .caption = "FX LEVEL"},
    {.name = "MOD_RM_DirLevel_Bar", .caption = "DIR LEVEL"},
};

// The noise suppressor's shared block is placed in a box named GroupBox3.
constexpr GroupBox kNsSupBoxes[] = {
    {.name = "GroupBox3", .caption = "NS.SUPPRESSOR", .controls = blocks::kNsSup},
};
// The variants run 0 to 10 in kModTypes order, one box per type. Each box has its own width, from
// 390 for VIBRATO to 810 for 2x2 CHORUS. Four boxes use shared blocks; the other seven use the
// lists above.
constexpr GroupBox kModBoxes[] = {
    {.name = "MOD_GroupBox1",  .caption = "HARMONIST",      .controls = kHarmonist,        .variant = 0,  .width = 801},
    {.name = "MOD_GroupBox2",  .caption = "FLANGER",        .controls = blocks::kFlanger,    .variant = 1,  .width = 585},
    {.name = "MOD_GroupBox3",  .caption = "PHASER",         .controls = blocks::kPhaser,     .variant = 2,  .width = 632},
    {.name = "MOD_GroupBox4",  .caption = "SUB EQ",         .controls = kSubEq,            .variant = 3,  .width = 555},
    {.name = "MOD_GroupBox5",  .caption = "2x2 CHORUS",     .controls = blocks::k2x2Chorus,  .variant = 4,  .width = 810},
    {.name = "MOD_GroupBox6",  .caption = "SHORT DELAY",    .controls = kShortDelay,       .variant = 5,  .width = 400},
    {.name = "MOD_GroupBox7",  .caption = "HUMANIZER",      .controls = kHumanizer,        .variant = 6,  .width = 610},
    {.name = "MOD_GroupBox8",  .caption = "VIBRATO",        .controls = kVibrato,          .variant = 7,  .width = 390},
    {.name = "MOD_GroupBox9",  .caption = "GUITAR SYNTH",   .controls = kGuitarSynth,      .variant = 8,  .width = 600},
    {.name = "MOD_GroupBox10", .caption = "RING MODULATOR", .controls = kRingModulator,    .variant = 9,  .width = 425},
    {.name = "MOD_GroupBox11", .caption = "SLICER",         .controls = blocks::kSlicer,     .variant = 10, .width = 425},
};

// The four type combos are numbered EffectType_Select_1 to _4 by their order among the tabs that
// have one. Only the preamp and MOD tabs carry a header, which holds their position radios. The
// preamp tab names no typeSwitch. The compressor/limiter uses CompLimit, the wah
// VariantsDisabling, and MOD Variants.
constexpr Tab kTabs[] = {
    {.caption = "COMPRESSRO/LIMITER", .onOff = "Comp_Limi_RadioGroup", .typeCombo = "EffectType_Select_1",
     .types = lists::kCompLimiTypes, .typeSwitch = TypeSwitch::CompLimit, .boxes = blocks::kCompLimiBoxes},
    {.caption = "WAH", .onOff = "WAH_RadioGroup", .typeCombo = "EffectType_Select_2",
     .types = lists::kWahTypes, .typeSwitch = TypeSwitch::VariantsDisabling, .boxes = blocks::kWahBoxes},
    {.caption = "PREAMP/SP.SIM", .onOff = "AMP_RadioGroup", .typeCombo = "EffectType_Select_3",
     .types = lists::kAmpModels, .header = kAmpPosition, .boxes = blocks::kPreampBoxes},
    blocks::kEqTab,
    {.caption = "NS.SUPPRESSOR", .onOff = "NSSup_RadioGroup", .boxes = kNsSupBoxes},
    {.caption = "MOD", .onOff = "Mod_RadioGroup", .typeCombo = "EffectType_Select_4",
     .types = kModTypes, .typeSwitch = TypeSwitch::Variants, .header = kModPosition, .boxes = kModBoxes},
    blocks::kDelayTab,
    blocks::kChorusTab,
    blocks::kReverbTab,
    blocks::kMasterTab,
};

// Unlike the smaller windows, this table sets no okButton, and it is the only one here that sets a
// startupGauge value.
constexpr WindowTable kTable = {
    .algorithmType = 0,
    .className = "TGuitarMulti1Form",
    .caption = "GUTAR MULTI 1",
    .tabs = kTabs,
    .startupGauge = 10,
};
// clang-format on
}  // namespace

// This returns a reference to the static table, which stays valid for the whole run.
const WindowTable& guitarMulti1Table() { return kTable; }

}  // namespace kq7::forms
