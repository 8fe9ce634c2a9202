#include "editors/guitar_multi1_form.h"

namespace kq7::editors {

namespace {
using lists::Item;
using R = DisplayRule;
using enum Kind;

constexpr Item kCompLimiTypes[] = {"COMPRESSOR", "LIMITER"};
constexpr Item kWahTypes[] = {"PEDAL WAH", "AUTO WAH"};
constexpr Item kAmpModels[] = {
    "JC-120",     "CLEAN TWIN",  "CRUNCH",       "MATCH DRIVE", "VO DRIVE",   "BULUS",
    "BG LEAD",    "MS1959(Ⅰ)",   "MS1959(Ⅱ)",    "MS1959(Ⅰ+Ⅱ)", "SLDN LEAD",  "METAL 5150",
    "METAL DRIVE", "AC.GUITAR",  "OD-1",         "OD-2 TURBO",  "DISTORTION", "FUZZ",
};
constexpr Item kModTypes[] = {
    "HARMONIST",  "FLANGER",   "PHASER",       "SUB EQ",         "2x2 CHORUS", "SHORT DELAY",
    "HUMANIZER",  "VIBRATO",   "GUITAR SYNTH", "RING MODULATOR", "SLICER",
};
constexpr Item kLpfBpf[] = {"LPF", "BPF"};
constexpr Item kDownUp[] = {"DOWN", "UP"};
constexpr Item kGain[] = {"LOW", "MID", "HIGH"};
constexpr Item kVoices[] = {"1 MONO", "2 MONO", "2 STEREO"};
constexpr Item kHarmonistModes[] = {"FAST", "MEDIUM", "SLOW", "MONO", "HARMONY"};
constexpr int kHarmony = 4;
constexpr Item kHarmonies[] = {
    "-2oct", "-14th", "-13th", "-12th", "-11th", "-10th", "-9th", "-1oct", "-7th",
    "-6th",  "-5th",  "-4th",  "-3rd",  "-2nd",  "TONIC", "+2nd", "+3rd", "+4th",
    "+5th",  "+7th",  "+1oct", "+9th",  "+10th", "+11th", "+12th", "+13th", "+14th",
    "+2oct", "Scale1", "Scale2", "Scale3", "Scale4", "Scale5",
};
constexpr Item kKeys[] = {
    "C <Am>",   "Db <Bbm>", "D <Bm>", "Eb <Cm>",  "E <C#m>",  "F <Dm>",
    "F# <Ebm>", "G <Em>",   "Ab <Fm>", "A <F#m>", "Bb <Gm>",  "B <G#m>",
};
constexpr Item kPhaserTypes[] = {"4STAGE", "8STAGE", "12STAGE", "BI-PHASE"};
constexpr Item kHumanizerModes[] = {"PICK", "AUTO", "RANDOM"};
constexpr int kRandom = 2;
constexpr Item kVowels[] = {"a", "e", "i", "o", "u"};
constexpr Item kWaves[] = {"SQR", "SAW", "BRASS", "BOW"};
constexpr Item kOctShifts[] = {"0", "-1", "-2"};
constexpr Item kRingModes[] = {"NORMAL", "INTELLINGENT"};
constexpr Item kSlicerPatterns[] = {
    "P1",  "P2",  "P3",  "P4",  "P5",  "P6",  "P7",  "P8",  "P9",  "P10",
    "P11", "P12", "P13", "P14", "P15", "P16", "P17", "P18", "P19", "P20",
};
constexpr Item kDelayTypes[] = {"SINGLE", "TAP"};
constexpr Item kChorusModes[] = {"MONO", "ST."};
constexpr Item kReverbTypes[] = {"ROOM 1", "ROOM 2", "HALL 1", "HALL 2", "PLATE"};
// 2x2 CHORUS crossover: "100 Hz" to "4000 Hz".
constexpr std::span<const Item> kXover = std::span<const Item>(lists::kEqFrequencies).first(17);

// clang-format off
constexpr Control kCompLimi[] = {
    {.name = "Sustain_Threshold_Bar", .caption = "SUSTAIN", .valueBox = "Sus_Thr_Edit", .label = "Sus_Thr_Label"},
    {.name = "Attack_Release_Bar",    .caption = "ATTACK",  .valueBox = "Att_Rel_Edit", .label = "Att_Rel_Label"},
    {.name = "Tone_Bar",              .caption = "TONE",    .min = -50, .max = 50},
    {.name = "Comp_Limi_Level_Bar",   .caption = "LEVEL"},
};

constexpr Control kPedalWah[] = {
    {.name = "WAH_Pedal_Wah_Pedal_Bar", .caption = "PEDAL"},
    {.name = "WAH_Pedal_Wah_Level_Bar", .caption = "LEVEL"},
};

constexpr Control kAutoWah[] = {
    {.name = "WAH_Auto_Wah_Mode",     .caption = "MODE",     .kind = Radio, .items = kLpfBpf},
    {.name = "WAH_Auto_Wah_Polarity", .caption = "POLARITY", .kind = Radio, .items = kDownUp},
    {.name = "WAH_Auto_Wah_Sens_Bar", .caption = "SENS"},
    {.name = "WAH_Auto_Wah_Freq_Bar", .caption = "FREQ"},
    {.name = "WAH_Auto_Wah_Peak_Bar", .caption = "PEAK"},
    {.name = "WAH_Auto_Wah_Rate_Bar", .caption = "RATE"},
    {.name = "Rate_CheckBox",         .caption = "RATE -> BPM ", .kind = Check, .behaviour = Behaviour::TempoSync,
     .bar = "WAH_Auto_Wah_Rate_Bar", .combo = "WAH_Auto_Wah_BPM"},
    {.name = "WAH_Auto_Wah_BPM",       .kind = Combo, .items = lists::kRateNotes},
    {.name = "WAH_Auto_Wah_Depth_Bar", .caption = "DEPTH"},
    {.name = "WAH_Auto_Wah_Level_Bar", .caption = "LEVEL"},
};

constexpr Control kAmpPosition[] = {
    {.name = "AMP_Position", .caption = "AMP POSITION", .kind = Radio, .def = 2, .items = lists::kChainPlaces,
     .columns = 9, .behaviour = Behaviour::Position, .partner = "MOD_Position"},
};

constexpr Control kPreamp[] = {
    {.name = "AMP_Volume_Bar",      .caption = "VOLUME"},
    {.name = "AMP_Bass_Bar",        .caption = "BASS"},
    {.name = "AMP_Middle_Bar",      .caption = "MIDDLE"},
    {.name = "AMP_Treble_Bar",      .caption = "TREBLE"},
    {.name = "AMP_Presence_Bar",    .caption = "PRESENCE"},
    {.name = "AMP_Master_Bar",      .caption = "MASTER"},
    {.name = "AMP_Bright",          .caption = "BRIGHT ON/OFF", .kind = Radio, .items = lists::kOffOn},
    {.name = "AMP_Gain",            .caption = "GAIN",          .kind = Radio, .def = 1, .items = kGain},
    {.name = "AMP_MicSetting",      .caption = "MIC SETTING :", .kind = Combo, .items = lists::kMicDistances},
    {.name = "AMP_MicLevel_Bar",    .caption = "MIC LEVEL"},
    {.name = "AMP_DirectLevel_Bar", .caption = "DIRECT LEVEL"},
};

constexpr Control kEq[] = {
    {.name = "EQ_Low_Eq_Bar",       .caption = "LOW EQ",     .min = -20, .max = 20, .unit = "dB"},
    {.name = "EQ_Low_Mid_Eq_Bar",   .caption = "LOW-MID EQ", .min = -20, .max = 20, .unit = "dB"},
    {.name = "EQ_Lo_Md_F_ComBox",   .caption = "LO-MD F",    .kind = Combo, .items = lists::kEqFrequencies,
     .bar = "EQ_Low_Mid_Eq_Bar"},
    {.name = "EQ_Low_Mid_Q_ComBox", .caption = "LOW-MID Q",  .kind = Combo, .def = 1, .items = lists::kQ,
     .bar = "EQ_Low_Mid_Eq_Bar"},
    {.name = "EQ_Hi_Mid_Eq_Bar",    .caption = "HI-MID EQ",  .min = -20, .max = 20, .unit = "dB"},
    {.name = "EQ_Hi_Md_F_ComBox",   .caption = "HI-MD F",    .kind = Combo, .items = lists::kEqFrequencies,
     .bar = "EQ_Hi_Mid_Eq_Bar"},
    {.name = "EQ_Hi_Mid_Q_ComBox",  .caption = "HI-MID Q",   .kind = Combo, .def = 1, .items = lists::kQ,
     .bar = "EQ_Hi_Mid_Eq_Bar"},
    {.name = "EQ_High_Eq_Bar",      .caption = "HIGH EQ",    .min = -20, .max = 20, .unit = "dB"},
    {.name = "EQ_Level_Bar",        .caption = "LEVEL",      .min = -20, .max = 20, .unit = "dB"},
};

constexpr Control kNsSup[] = {
    {.name = "NSSup_Threshold_Bar", .caption = "THRESHOLD"},
    {.name = "NSSup_Release_Bar",   .caption = "RELEASE"},
};

constexpr Control kModPosition[] = {
    {.name = "MOD_Position", .caption = "MOD POSITION", .kind = Radio, .def = 5, .items = lists::kChainPlaces,
     .columns = 9, .behaviour = Behaviour::Position, .partner = "AMP_Position"},
};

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

constexpr Control kFlanger[] = {
    {.name = "MOD_Flanger_Rate_Bar",      .caption = "RATE"},
    {.name = "MOD_Flanger_Rate_CheckBox", .caption = "RATE -> BPM", .kind = Check, .behaviour = Behaviour::TempoSync,
     .bar = "MOD_Flanger_Rate_Bar", .combo = "MOD_Flanger_Rate_BPM"},
    {.name = "MOD_Flanger_Rate_BPM",      .kind = Combo, .items = lists::kRateNotes},
    {.name = "MOD_Flanger_Depth_Bar",     .caption = "DEPTH"},
    {.name = "MOD_Flanger_Manual_Bar",    .caption = "MANUAL"},
    {.name = "MOD_Flanger_Resonance_Bar", .caption = "RESONANCE"},
    {.name = "MOD_Flanger_Separate_Bar",  .caption = "SEPARATE"},
    {.name = "MOD_Flanger_Level_Bar",     .caption = "LEVEL"},
};

constexpr Control kPhaser[] = {
    {.name = "MOD_Phaser_Type",          .caption = "TYPE", .kind = Radio, .items = kPhaserTypes, .columns = 2},
    {.name = "MOD_Phaser_Rate_Bar",      .caption = "RATE"},
    {.name = "MOD_Phaser_Rate_CheckBox", .caption = "RATE -> BPM", .kind = Check, .behaviour = Behaviour::TempoSync,
     .bar = "MOD_Phaser_Rate_Bar", .combo = "MOD_Phaser_Rate_BPM"},
    {.name = "MOD_Phaser_Rate_BPM",      .kind = Combo, .items = lists::kRateNotes},
    {.name = "MOD_Phaser_Depth_Bar",     .caption = "DEPTH"},
    {.name = "MOD_Phaser_Manual_Bar",    .caption = "MANUAL"},
    {.name = "MOD_Phaser_Resonance_Bar", .caption = "RESONANCE"},
    {.name = "MOD_Phaser_Step_Bar",      .caption = "STEP", .rule = R::NegOrOff},
    {.name = "MOD_Phaser_Level_Bar",     .caption = "LEVEL"},
};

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

constexpr Control k2x2Chorus[] = {
    {.name = "MOD_2CE_Xover",            .caption = "XOVER", .kind = Combo, .items = kXover},
    {.name = "MOD_2CE_LowRate_Bar",      .caption = "LOW RATE"},
    {.name = "MOD_2CE_LowRate_CheckBox", .caption = "LOW RATE -> BPM ", .kind = Check,
     .behaviour = Behaviour::TempoSync, .bar = "MOD_2CE_LowRate_Bar", .combo = "MOD_2CE_LowRate_BPM"},
    {.name = "MOD_2CE_LowRate_BPM",      .kind = Combo, .items = lists::kRateNotes},
    {.name = "MOD_2CE_LowDepth_Bar",     .caption = "LOW DEPTH"},
    {.name = "MOD_2CE_LowPreDelay_Bar",  .caption = "LOW RPE DELAY", .min = -80, .rule = R::NegHalf, .unit = "msec"},
    {.name = "MOD_2CE_LowLevel_Bar",     .caption = "LOW LEVEL"},
    {.name = "MOD_2CE_HighRate_Bar",     .caption = "HIGH RATE"},
    {.name = "MOD_2CE_HighRate_CheckBox", .caption = "HIGH RATE -> BPM ", .kind = Check,
     .behaviour = Behaviour::TempoSync, .bar = "MOD_2CE_HighRate_Bar", .combo = "MOD_2CE_HighRate_BPM"},
    {.name = "MOD_2CE_HighRate_BPM",     .kind = Combo, .items = lists::kRateNotes},
    {.name = "MOD_2CE_HighDepth_Bar",    .caption = "HIGH DEPTH"},
    {.name = "MOD_2CE_HighPreDelay_Bar", .caption = "HIGH RPE DELAY", .min = -80, .rule = R::NegHalf, .unit = "msec"},
    {.name = "MOD_2CE_HighLevel_Bar",    .caption = "HIGH LEVEL"},
};

constexpr Control kShortDelay[] = {
    {.name = "MOD_SDD_DelayTime_Bar", .caption = "DELAY TIME", .min = -20, .rule = R::NegTimes20, .unit = "msec"},
    {.name = "MOD_SDD_DelayTime_CheckBox", .caption = "DELAY TIME -> BPM", .kind = Check,
     .behaviour = Behaviour::TempoSync, .bar = "MOD_SDD_DelayTime_Bar", .combo = "MOD_SDD_DelayTime_BPM"},
    {.name = "MOD_SDD_DelayTime_BPM", .kind = Combo, .items = lists::kDelayNotes},
    {.name = "MOD_SDD_FeedBack_Bar",  .caption = "FEEDBACK"},
    {.name = "MOD_SDD_FxLevel_Bar",   .caption = "FX LEVEL", .min = -120},
};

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

constexpr Control kVibrato[] = {
    {.name = "MOD_VB_Trigger",  .caption = "TRIGGER", .kind = Radio, .items = lists::kOffOn},
    {.name = "MOD_VB_Rate_Bar", .caption = "RATE"},
    {.name = "MOD_VB_Rate_CheckBox", .caption = "RATE -> BPM ", .kind = Check, .behaviour = Behaviour::TempoSync,
     .bar = "MOD_VB_Rate_Bar", .combo = "MOD_VB_Rate_BPM"},
    {.name = "MOD_VB_Rate_BPM",      .kind = Combo, .items = lists::kRateNotes},
    {.name = "MOD_VB_Depth_Bar",     .caption = "DEPTH"},
    {.name = "MOD_VB_RiseTime_Bar",  .caption = "RISE TIME"},
};

constexpr Control kGuitarSynth[] = {
    {.name = "MOD_SYN_Wave",      .caption = "WAVE",      .kind = Radio, .items = kWaves, .columns = 2},
    {.name = "MOD_SYN_Chromatic", .caption = "CHROMATIC", .kind = Radio, .items = lists::kOffOn},
    {.name = "MOD_SYN_OctShift",  .caption = "OCT SHIFT", .kind = Radio, .items = kOctShifts},
    {.name = "MOD_SYN_Hold",      .caption = "HOLD",      .kind = Radio, .items = lists::kOffOn},
    {.name = "MOD_SYN_Sens_UpDown",      .caption = "SENS",      .kind = UpDown, .min = 0, .max = 100,
     .valueBox = "MOD_SYN_Sens",      .hint = "0 - 100"},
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
     .valueBox = "MOD_SYN_Attack",    .hint = "DECAY , 0 - 100"},
    {.name = "MOD_SYN_Attack_CheckBox",  .caption = "ATTACK -> DECAY", .kind = Check},
    {.name = "MOD_SYN_Release_UpDown",   .caption = "RELEASE",   .kind = UpDown, .min = 0, .max = 100,
     .valueBox = "MOD_SYN_Release",   .hint = "0 - 100"},
    {.name = "MOD_SYN_Velocity_UpDown",  .caption = "VELOCITY",  .kind = UpDown, .min = 0, .max = 100,
     .valueBox = "MOD_SYN_Velocity",  .hint = "0 - 100"},
    {.name = "MOD_SYN_PRate_UpDown",     .caption = "PWM RATE",  .kind = UpDown, .min = 0, .max = 100,
     .valueBox = "MOD_SYN_PRate",     .hint = "0 - 100"},
    {.name = "MOD_SYN_PDepth_UpDown",    .caption = "PWM DEPTH", .kind = UpDown, .min = 0, .max = 100,
     .valueBox = "MOD_SYN_PDepth",    .hint = "0 - 100"},
    {.name = "MOD_SYN_SynLevel_UpDown",  .caption = "SYNTH LEVEL", .kind = UpDown, .min = 0, .max = 100,
     .valueBox = "MOD_SYN_SynLevel",  .hint = "0 - 100"},
    {.name = "MOD_SYN_DirLevel_UpDown",  .caption = "DIR LEVEL", .kind = UpDown, .min = 0, .max = 100,
     .valueBox = "MOD_SYN_DirLevel",  .hint = "0 - 100"},
};

constexpr Control kRingModulator[] = {
    {.name = "MOD_RM_MOD",          .caption = "MODE", .kind = Radio, .items = kRingModes},
    {.name = "MOD_RM_Freq_Bar",     .caption = "FREQ"},
    {.name = "MOD_RM_FxLevel_Bar",  .caption = "FX LEVEL"},
    {.name = "MOD_RM_DirLevel_Bar", .caption = "DIR LEVEL"},
};

constexpr Control kSlicer[] = {
    {.name = "MOD_SL_Pattern",  .caption = "PATTERN", .kind = Combo, .items = kSlicerPatterns},
    {.name = "MOD_SL_Rate_Bar", .caption = "RATE"},
    {.name = "MOD_SL_Rate_CheckBox", .caption = "RATE -> BPM ", .kind = Check, .behaviour = Behaviour::TempoSync,
     .bar = "MOD_SL_Rate_Bar", .combo = "MOD_SL_Rate_BPM"},
    {.name = "MOD_SL_Rate_BPM",  .kind = Combo, .items = lists::kRateNotes},
    {.name = "MOD_SL_TSens_Bar", .caption = "TRIGGER SENS"},
};

constexpr Control kDelay[] = {
    {.name = "Delay_Type",          .caption = "TYPE", .kind = Radio, .items = kDelayTypes},
    {.name = "Delay_DelayTime_Bar", .caption = "DELAY TIME", .min = -90, .rule = R::NegTimes20, .unit = "msec"},
    {.name = "Delay_DelayTime_CheckBox", .caption = "DELAY TIME -> BPM ", .kind = Check,
     .behaviour = Behaviour::TempoSync, .bar = "Delay_DelayTime_Bar", .combo = "Delay_DelayTime_BPM"},
    {.name = "Delay_DelayTime_BPM", .kind = Combo, .items = lists::kDelayNotes},
    {.name = "Delay_FineTime_Bar",  .caption = "FINE TIME", .min = -20, .unit = "msec"},
    {.name = "Delay_TapTime_Bar",   .caption = "TAP TIME",  .disabled = true},
    {.name = "Delay_FeedBack_Bar",  .caption = "FEEDBACK",  .unit = "%"},
    {.name = "Delay_FxLevel_Bar",   .caption = "FX LEVEL",  .min = -120},
    {.name = "Delay_HighCut",       .caption = "HIGH CUT :", .kind = Combo, .items = lists::kHighCut},
};

constexpr Control kChorus[] = {
    {.name = "Chorus_Mode",     .caption = "MODE", .kind = Radio, .items = kChorusModes},
    {.name = "Chorus_Rate_Bar", .caption = "RATE"},
    {.name = "Chorus_Rate_CheckBox", .caption = "RATE -> BPM ", .kind = Check, .behaviour = Behaviour::TempoSync,
     .bar = "Chorus_Rate_Bar", .combo = "Chorus_Rate_BPM"},
    {.name = "Chorus_Rate_BPM",     .kind = Combo, .items = lists::kRateNotes},
    {.name = "Chorus_Depth_Bar",    .caption = "DEPTH"},
    {.name = "Chorus_PreDelay_Bar", .caption = "PRE DELAY", .min = -80, .rule = R::NegHalf, .unit = "msec"},
    {.name = "Chorus_FxLevel_Bar",  .caption = "FX LEVEL"},
    {.name = "Chorus_HighCut",      .caption = "HIGH CUT :", .kind = Combo, .items = lists::kHighCut},
};

constexpr Control kReverb[] = {
    {.name = "Reverb_Type",         .caption = "TYPE", .kind = Radio, .items = kReverbTypes, .columns = 3},
    {.name = "Reverb_RTime_Bar",    .caption = "REVERB TIME", .def = -1, .rule = R::NegTenthMin, .unit = "sec"},
    {.name = "Reverb_PreDelay_Bar", .caption = "PRE DELAY", .unit = "msec"},
    {.name = "Reverb_Density_Bar",  .caption = "DENSITY", .min = -10},
    {.name = "Reverb_FxLevel_Bar",  .caption = "FX LEVEL"},
    {.name = "Reverb_LowCut",       .caption = "LOW CUT :",  .kind = Combo, .items = lists::kLowCut},
    {.name = "Reverb_HighCut",      .caption = "HIGH CUT :", .kind = Combo, .items = lists::kHighCut},
};

constexpr Control kMaster[] = {
    {.name = "Master_Level_Bar", .caption = "LEVEL", .behaviour = Behaviour::LevelBand},
    {.name = "Master_BPM_Bar",   .caption = "BPM", .min = 40, .max = 250, .def = 250, .rule = R::Tempo},
    {.name = "Master_BPM_Midi_CheckBox",   .caption = "MIDI -> BPM",   .kind = Check,
     .behaviour = Behaviour::MasterTempo, .bar = "Master_BPM_Bar", .partner = "Master_BPM_Global_CheckBox"},
    {.name = "Master_BPM_Global_CheckBox", .caption = "GLOBAL -> BPM", .kind = Check,
     .behaviour = Behaviour::MasterTempo, .bar = "Master_BPM_Bar", .partner = "Master_BPM_Midi_CheckBox"},
};

constexpr Control kFootVolume[] = {
    {.name = "Master_FV_Bar", .caption = "LEVEL", .behaviour = Behaviour::LevelBand},
};

constexpr GroupBox kCompLimiBoxes[] = {
    {.name = "Comp_Limi_GroupBox1", .caption = "COMPRESSOR", .controls = kCompLimi},
};
constexpr GroupBox kWahBoxes[] = {
    {.name = "WAH_GroupBox1", .caption = "PEDAL WAH", .controls = kPedalWah, .variant = 0},
    {.name = "WAH_GroupBox2", .caption = "AUTO WAH",  .controls = kAutoWah,  .variant = 1},
};
constexpr GroupBox kPreampBoxes[] = {
    {.name = "GroupBox1", .caption = "PREAMP", .controls = kPreamp},
};
constexpr GroupBox kEqBoxes[] = {
    {.name = "GroupBox2", .caption = "4BAND EQ", .controls = kEq},
};
constexpr GroupBox kNsSupBoxes[] = {
    {.name = "GroupBox3", .caption = "NS.SUPPRESSOR", .controls = kNsSup},
};
constexpr GroupBox kModBoxes[] = {
    {.name = "MOD_GroupBox1",  .caption = "HARMONIST",      .controls = kHarmonist,     .variant = 0,  .width = 801},
    {.name = "MOD_GroupBox2",  .caption = "FLANGER",        .controls = kFlanger,       .variant = 1,  .width = 585},
    {.name = "MOD_GroupBox3",  .caption = "PHASER",         .controls = kPhaser,        .variant = 2,  .width = 632},
    {.name = "MOD_GroupBox4",  .caption = "SUB EQ",         .controls = kSubEq,         .variant = 3,  .width = 555},
    {.name = "MOD_GroupBox5",  .caption = "2x2 CHORUS",     .controls = k2x2Chorus,     .variant = 4,  .width = 810},
    {.name = "MOD_GroupBox6",  .caption = "SHORT DELAY",    .controls = kShortDelay,    .variant = 5,  .width = 400},
    {.name = "MOD_GroupBox7",  .caption = "HUMANIZER",      .controls = kHumanizer,     .variant = 6,  .width = 610},
    {.name = "MOD_GroupBox8",  .caption = "VIBRATO",        .controls = kVibrato,       .variant = 7,  .width = 390},
    {.name = "MOD_GroupBox9",  .caption = "GUITAR SYNTH",   .controls = kGuitarSynth,   .variant = 8,  .width = 600},
    {.name = "MOD_GroupBox10", .caption = "RING MODULATOR", .controls = kRingModulator, .variant = 9,  .width = 425},
    {.name = "MOD_GroupBox11", .caption = "SLICER",         .controls = kSlicer,        .variant = 10, .width = 425},
};
constexpr GroupBox kDelayBoxes[] = {
    {.name = "Delay_GroupBox", .caption = "DELAY", .controls = kDelay},
};
constexpr GroupBox kChorusBoxes[] = {
    {.name = "Chorus_GroupBox", .caption = "CHORUS", .controls = kChorus},
};
constexpr GroupBox kReverbBoxes[] = {
    {.name = "Reverb_GroupBox", .caption = "REVERB", .controls = kReverb},
};
constexpr GroupBox kMasterBoxes[] = {
    {.name = "Master_GroupBox",       .caption = "MASTER"},
    {.name = "Master_MasterGroupBox", .caption = "MASTER",      .controls = kMaster,     .in = "Master_GroupBox"},
    {.name = "Master_FV_GroupBox",    .caption = "FOOT VOLUME", .controls = kFootVolume, .in = "Master_GroupBox"},
};

constexpr Tab kTabs[] = {
    {.caption = "COMPRESSRO/LIMITER", .onOff = "Comp_Limi_RadioGroup", .typeCombo = "EffectType_Select_1",
     .types = kCompLimiTypes, .typeSwitch = TypeSwitch::CompLimit, .boxes = kCompLimiBoxes},
    {.caption = "WAH", .onOff = "WAH_RadioGroup", .typeCombo = "EffectType_Select_2",
     .types = kWahTypes, .typeSwitch = TypeSwitch::Variants, .boxes = kWahBoxes},
    {.caption = "PREAMP/SP.SIM", .onOff = "AMP_RadioGroup", .typeCombo = "EffectType_Select_3",
     .types = kAmpModels, .header = kAmpPosition, .boxes = kPreampBoxes},
    {.caption = "4BAND EQ", .onOff = "EQ_RadioGroup", .boxes = kEqBoxes},
    {.caption = "NS.SUPPRESSOR", .onOff = "NSSup_RadioGroup", .boxes = kNsSupBoxes},
    {.caption = "MOD", .onOff = "Mod_RadioGroup", .typeCombo = "EffectType_Select_4",
     .types = kModTypes, .typeSwitch = TypeSwitch::Variants, .header = kModPosition, .boxes = kModBoxes},
    {.caption = "DELAY", .onOff = "Delay_RadioGroup", .boxes = kDelayBoxes},
    {.caption = "CHORUS", .onOff = "Chorus_RadioGroup", .boxes = kChorusBoxes},
    {.caption = "REVERB", .onOff = "Reverb_RadioGroup", .boxes = kReverbBoxes},
    {.caption = "MASTER", .boxes = kMasterBoxes},
};

constexpr WindowTable kTable = {
    .algorithmType = 0,
    .className = "TGuitarMulti1Form",
    .caption = "GUTAR MULTI 1",
    .tabs = kTabs,
    .startupGauge = 10,
};
// clang-format on
}  // namespace

const WindowTable& guitarMulti1Table() { return kTable; }

TGuitarMulti1Form::TGuitarMulti1Form(QWidget* parent) : EditorWindow(kTable, parent) {
    onBehaviour("MOD_Harmonist_Voice", [this] { MOD_Harmonist_VoiceClick(); });
    onBehaviour("MOD_Harmonist_Mode1", [this] { MOD_Harmonist_Mode1Change(); });
    onBehaviour("MOD_Harmonist_Mode2", [this] { MOD_Harmonist_Mode2Change(); });
    // After the check box's own tempo sync, so that a single voice keeps voice 2 locked.
    onBehaviour("MOD_Harmonist_PreDelay2_CheckBox", [this] { harmonistRules(); });
    onBehaviour("MOD_HU_Mode", [this] { MOD_HU_ModeClick(); });
    onBehaviour("MOD_SYN_Wave", [this] { MOD_SYN_WaveClick(); });
    onBehaviour("MOD_SYN_Attack_CheckBox", [this] { MOD_SYN_Attack_CheckBoxClick(); });
    onBehaviour("Delay_Type", [this] { Delay_TypeClick(); });
    // The defaults were set before these handlers existed; bring the enabling in line.
    harmonistRules();
    MOD_HU_ModeClick();
    MOD_SYN_WaveClick();
    MOD_SYN_Attack_CheckBoxClick();
    Delay_TypeClick();
}

void TGuitarMulti1Form::MOD_Harmonist_VoiceClick() { harmonistRules(); }
void TGuitarMulti1Form::MOD_Harmonist_Mode1Change() { harmonistRules(); }
void TGuitarMulti1Form::MOD_Harmonist_Mode2Change() { harmonistRules(); }

// The harmonist's enabling as a function of voice, modes and the voice-2 tempo sync: a
// voice's pitch and fine follow its mode unless it is "HARMONY", when its harmony list is
// used instead; the key list is enabled while any active voice is in "HARMONY".
void TGuitarMulti1Form::harmonistRules() {
    const bool twoVoices = valueOf("MOD_Harmonist_Voice") > 0;
    const bool harmony1 = valueOf("MOD_Harmonist_Mode1") == kHarmony;
    const bool harmony2 = twoVoices && valueOf("MOD_Harmonist_Mode2") == kHarmony;
    const bool synced2 = valueOf("MOD_Harmonist_PreDelay2_CheckBox") != 0;

    enable({"MOD_Harmonist_Pitch1_Bar", "MOD_Harmonist_Pitch1_Edit", "MOD_Harmonist_Fine1_Bar",
            "MOD_Harmonist_Fine1_Edit"},
           !harmony1);
    enable({"MOD_Harmonist_Harmony1"}, harmony1);
    enable({"MOD_Harmonist_Mode2", "MOD_Harmonist_Level2_Bar", "MOD_Harmonist_Level2_Edit",
            "MOD_Harmonist_PreDelay2_CheckBox"},
           twoVoices);
    enable({"MOD_Harmonist_Pitch2_Bar", "MOD_Harmonist_Pitch2_Edit", "MOD_Harmonist_Fine2_Bar",
            "MOD_Harmonist_Fine2_Edit"},
           twoVoices && !harmony2);
    enable({"MOD_Harmonist_PreDelay2_Bar", "MOD_Harmonist_PreDelay2_Edit"}, twoVoices && !synced2);
    enable({"MOD_Harmonist_PreDelay2_ComboBox"}, twoVoices && synced2);
    enable({"MOD_Harmonist_Harmony2"}, harmony2);
    enable({"MOD_Harmonist_Key"}, harmony1 || harmony2);
}

void TGuitarMulti1Form::MOD_HU_ModeClick() {
    const int mode = valueOf("MOD_HU_Mode");
    enable({"MOD_HU_Vowel1", "MOD_HU_Vowel2"}, mode != kRandom);
    enable({"MOD_HU_Sens_Bar", "MOD_HU_Sens_Edit"}, mode == 0);
    enable({"MOD_HU_Manual_Bar", "MOD_HU_Manual_Edit"}, mode == 1);
}

void TGuitarMulti1Form::MOD_SYN_WaveClick() {
    const int wave = valueOf("MOD_SYN_Wave");
    enable({"MOD_SYN_Chromatic", "MOD_SYN_OctShift", "MOD_SYN_Hold"}, wave == 0 || wave == 1);
    enable({"MOD_SYN_PRate", "MOD_SYN_PRate_UpDown", "MOD_SYN_PDepth", "MOD_SYN_PDepth_UpDown"}, wave == 0);
}

void TGuitarMulti1Form::MOD_SYN_Attack_CheckBoxClick() {
    enable({"MOD_SYN_Attack", "MOD_SYN_Attack_UpDown"}, valueOf("MOD_SYN_Attack_CheckBox") == 0);
}

void TGuitarMulti1Form::Delay_TypeClick() {
    enable({"Delay_TapTime_Bar", "Delay_TapTime_Edit"}, valueOf("Delay_Type") == 1);
}

void TGuitarMulti1Form::afterRestore() {
    EditorWindow::afterRestore();
    harmonistRules();  // the modes are lists, which a load sets without their handlers
}

}  // namespace kq7::editors
