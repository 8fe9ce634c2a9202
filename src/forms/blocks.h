#pragma once
// Blocks that many windows repeat control for control, defined once: the controls of a
// block, the group boxes that hold them, and whole tabs where every window has the same.
// A window that differs in a few rows derives its own from these (forms/block_edit.h).

#include <array>

#include "forms/block_edit.h"
#include "forms/control_table.h"

namespace kq7::forms::blocks {

using R = DisplayRule;
using enum Kind;

// clang-format off
// COMPRESSOR/LIMITER: captions and bar positions follow the type (the window's variant memory).
inline constexpr auto kCompLimi = std::to_array<Control>({
    {.name = "Sustain_Threshold_Bar", .caption = "SUSTAIN", .valueBox = "Sus_Thr_Edit", .label = "Sus_Thr_Label"},
    {.name = "Attack_Release_Bar",    .caption = "ATTACK",  .valueBox = "Att_Rel_Edit", .label = "Att_Rel_Label"},
    {.name = "Tone_Bar",              .caption = "TONE",    .min = -50, .max = 50},
    {.name = "Comp_Limi_Level_Bar",   .caption = "LEVEL"},
});

inline constexpr auto kPedalWah = std::to_array<Control>({
    {.name = "WAH_Pedal_Wah_Pedal_Bar", .caption = "PEDAL"},
    {.name = "WAH_Pedal_Wah_Level_Bar", .caption = "LEVEL"},
});

inline constexpr auto kAutoWah = std::to_array<Control>({
    {.name = "WAH_Auto_Wah_Mode",     .caption = "MODE",     .kind = Radio, .items = lists::kLpfBpf},
    {.name = "WAH_Auto_Wah_Polarity", .caption = "POLARITY", .kind = Radio, .items = lists::kDownUp},
    {.name = "WAH_Auto_Wah_Sens_Bar", .caption = "SENS"},
    {.name = "WAH_Auto_Wah_Freq_Bar", .caption = "FREQ"},
    {.name = "WAH_Auto_Wah_Peak_Bar", .caption = "PEAK"},
    {.name = "WAH_Auto_Wah_Rate_Bar", .caption = "RATE"},
    {.name = "Rate_CheckBox",         .caption = "RATE -> BPM ", .kind = Check, .behaviour = Behaviour::TempoSync,
     .bar = "WAH_Auto_Wah_Rate_Bar", .combo = "WAH_Auto_Wah_BPM"},
    {.name = "WAH_Auto_Wah_BPM",       .kind = Combo, .items = lists::kRateNotes},
    {.name = "WAH_Auto_Wah_Depth_Bar", .caption = "DEPTH"},
    {.name = "WAH_Auto_Wah_Level_Bar", .caption = "LEVEL"},
});

inline constexpr auto kPreamp = std::to_array<Control>({
    {.name = "AMP_Volume_Bar",      .caption = "VOLUME"},
    {.name = "AMP_Bass_Bar",        .caption = "BASS"},
    {.name = "AMP_Middle_Bar",      .caption = "MIDDLE"},
    {.name = "AMP_Treble_Bar",      .caption = "TREBLE"},
    {.name = "AMP_Presence_Bar",    .caption = "PRESENCE"},
    {.name = "AMP_Master_Bar",      .caption = "MASTER"},
    {.name = "AMP_Bright",          .caption = "BRIGHT ON/OFF", .kind = Radio, .items = lists::kOffOn},
    {.name = "AMP_Gain",            .caption = "GAIN",          .kind = Radio, .def = 1, .items = lists::kGain},
    {.name = "AMP_MicSetting",      .caption = "MIC SETTING :", .kind = Combo, .items = lists::kMicDistances},
    {.name = "AMP_MicLevel_Bar",    .caption = "MIC LEVEL"},
    {.name = "AMP_DirectLevel_Bar", .caption = "DIRECT LEVEL"},
});

// 4BAND EQ: each mid band's frequency and Q lists stand below its bar.
inline constexpr auto kEq = std::to_array<Control>({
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
});

inline constexpr auto kNsSup = std::to_array<Control>({
    {.name = "NSSup_Threshold_Bar", .caption = "THRESHOLD"},
    {.name = "NSSup_Release_Bar",   .caption = "RELEASE"},
});

inline constexpr auto kFlanger = std::to_array<Control>({
    {.name = "MOD_Flanger_Rate_Bar",      .caption = "RATE"},
    {.name = "MOD_Flanger_Rate_CheckBox", .caption = "RATE -> BPM", .kind = Check, .behaviour = Behaviour::TempoSync,
     .bar = "MOD_Flanger_Rate_Bar", .combo = "MOD_Flanger_Rate_BPM"},
    {.name = "MOD_Flanger_Rate_BPM",      .kind = Combo, .items = lists::kRateNotes},
    {.name = "MOD_Flanger_Depth_Bar",     .caption = "DEPTH"},
    {.name = "MOD_Flanger_Manual_Bar",    .caption = "MANUAL"},
    {.name = "MOD_Flanger_Resonance_Bar", .caption = "RESONANCE"},
    {.name = "MOD_Flanger_Separate_Bar",  .caption = "SEPARATE"},
    {.name = "MOD_Flanger_Level_Bar",     .caption = "LEVEL"},
});

inline constexpr auto kPhaser = std::to_array<Control>({
    {.name = "MOD_Phaser_Type",          .caption = "TYPE", .kind = Radio, .items = lists::kPhaserTypes, .columns = 2},
    {.name = "MOD_Phaser_Rate_Bar",      .caption = "RATE"},
    {.name = "MOD_Phaser_Rate_CheckBox", .caption = "RATE -> BPM", .kind = Check, .behaviour = Behaviour::TempoSync,
     .bar = "MOD_Phaser_Rate_Bar", .combo = "MOD_Phaser_Rate_BPM"},
    {.name = "MOD_Phaser_Rate_BPM",      .kind = Combo, .items = lists::kRateNotes},
    {.name = "MOD_Phaser_Depth_Bar",     .caption = "DEPTH"},
    {.name = "MOD_Phaser_Manual_Bar",    .caption = "MANUAL"},
    {.name = "MOD_Phaser_Resonance_Bar", .caption = "RESONANCE"},
    {.name = "MOD_Phaser_Step_Bar",      .caption = "STEP", .rule = R::NegOrOff},
    {.name = "MOD_Phaser_Level_Bar",     .caption = "LEVEL"},
});

inline constexpr auto k2x2Chorus = std::to_array<Control>({
    {.name = "MOD_2CE_Xover",            .caption = "XOVER", .kind = Combo, .items = lists::kXover},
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
});

inline constexpr auto kSlicer = std::to_array<Control>({
    {.name = "MOD_SL_Pattern",  .caption = "PATTERN", .kind = Combo, .items = lists::kSlicerPatterns},
    {.name = "MOD_SL_Rate_Bar", .caption = "RATE"},
    {.name = "MOD_SL_Rate_CheckBox", .caption = "RATE -> BPM ", .kind = Check, .behaviour = Behaviour::TempoSync,
     .bar = "MOD_SL_Rate_Bar", .combo = "MOD_SL_Rate_BPM"},
    {.name = "MOD_SL_Rate_BPM",  .kind = Combo, .items = lists::kRateNotes},
    {.name = "MOD_SL_TSens_Bar", .caption = "TRIGGER SENS"},
});

// DELAY: the TAP type enables the tap time (the window's own behaviour).
inline constexpr auto kDelay = std::to_array<Control>({
    {.name = "Delay_Type",          .caption = "TYPE", .kind = Radio, .items = lists::kDelayTypes},
    {.name = "Delay_DelayTime_Bar", .caption = "DELAY TIME", .min = -90, .rule = R::NegTimes20, .unit = "msec"},
    {.name = "Delay_DelayTime_CheckBox", .caption = "DELAY TIME -> BPM ", .kind = Check,
     .behaviour = Behaviour::TempoSync, .bar = "Delay_DelayTime_Bar", .combo = "Delay_DelayTime_BPM"},
    {.name = "Delay_DelayTime_BPM", .kind = Combo, .items = lists::kDelayNotes},
    {.name = "Delay_FineTime_Bar",  .caption = "FINE TIME", .min = -20, .unit = "msec"},
    {.name = "Delay_TapTime_Bar",   .caption = "TAP TIME",  .disabled = true},
    {.name = "Delay_FeedBack_Bar",  .caption = "FEEDBACK",  .unit = "%"},
    {.name = "Delay_FxLevel_Bar",   .caption = "FX LEVEL",  .min = -120},
    {.name = "Delay_HighCut",       .caption = "HIGH CUT :", .kind = Combo, .items = lists::kHighCut},
});

inline constexpr auto kChorus = std::to_array<Control>({
    {.name = "Chorus_Mode",     .caption = "MODE", .kind = Radio, .items = lists::kChorusModes},
    {.name = "Chorus_Rate_Bar", .caption = "RATE"},
    {.name = "Chorus_Rate_CheckBox", .caption = "RATE -> BPM ", .kind = Check, .behaviour = Behaviour::TempoSync,
     .bar = "Chorus_Rate_Bar", .combo = "Chorus_Rate_BPM"},
    {.name = "Chorus_Rate_BPM",     .kind = Combo, .items = lists::kRateNotes},
    {.name = "Chorus_Depth_Bar",    .caption = "DEPTH"},
    {.name = "Chorus_PreDelay_Bar", .caption = "PRE DELAY", .min = -80, .rule = R::NegHalf, .unit = "msec"},
    {.name = "Chorus_FxLevel_Bar",  .caption = "FX LEVEL"},
    {.name = "Chorus_HighCut",      .caption = "HIGH CUT :", .kind = Combo, .items = lists::kHighCut},
});

inline constexpr auto kReverb = std::to_array<Control>({
    {.name = "Reverb_Type",         .caption = "TYPE", .kind = Radio, .items = lists::kReverbTypes, .columns = 3},
    {.name = "Reverb_RTime_Bar",    .caption = "REVERB TIME", .def = -1, .rule = R::NegTenthMin, .unit = "sec"},
    {.name = "Reverb_PreDelay_Bar", .caption = "PRE DELAY", .unit = "msec"},
    {.name = "Reverb_Density_Bar",  .caption = "DENSITY", .min = -10},
    {.name = "Reverb_FxLevel_Bar",  .caption = "FX LEVEL"},
    {.name = "Reverb_LowCut",       .caption = "LOW CUT :",  .kind = Combo, .items = lists::kLowCut},
    {.name = "Reverb_HighCut",      .caption = "HIGH CUT :", .kind = Combo, .items = lists::kHighCut},
});

// MASTER with the tempo bar and its two check boxes.
inline constexpr auto kMaster = std::to_array<Control>({
    {.name = "Master_Level_Bar", .caption = "LEVEL", .behaviour = Behaviour::LevelBand},
    {.name = "Master_BPM_Bar",   .caption = "BPM", .min = 40, .max = 250, .def = 250, .rule = R::Tempo},
    {.name = "Master_BPM_Midi_CheckBox",   .caption = "MIDI -> BPM",   .kind = Check,
     .behaviour = Behaviour::MasterTempo, .bar = "Master_BPM_Bar", .partner = "Master_BPM_Global_CheckBox"},
    {.name = "Master_BPM_Global_CheckBox", .caption = "GLOBAL -> BPM", .kind = Check,
     .behaviour = Behaviour::MasterTempo, .bar = "Master_BPM_Bar", .partner = "Master_BPM_Midi_CheckBox"},
});
// MASTER of the windows without a tempo.
inline constexpr auto kMasterLevel = std::to_array<Control>({
    {.name = "Master_Level_Bar", .caption = "LEVEL", .behaviour = Behaviour::LevelBand},
});
inline constexpr auto kFootVolume = std::to_array<Control>({
    {.name = "Master_FV_Bar", .caption = "LEVEL", .behaviour = Behaviour::LevelBand},
});

// Group boxes under the names every window gives them.
inline constexpr GroupBox kCompLimiBoxes[] = {
    {.name = "Comp_Limi_GroupBox1", .caption = "COMPRESSOR", .controls = kCompLimi},
};
inline constexpr GroupBox kWahBoxes[] = {
    {.name = "WAH_GroupBox1", .caption = "PEDAL WAH", .controls = kPedalWah, .variant = 0},
    {.name = "WAH_GroupBox2", .caption = "AUTO WAH",  .controls = kAutoWah,  .variant = 1},
};
inline constexpr GroupBox kPreampBoxes[] = {
    {.name = "GroupBox1", .caption = "PREAMP", .controls = kPreamp},
};
inline constexpr GroupBox kEqBoxes[] = {
    {.name = "GroupBox2", .caption = "4BAND EQ", .controls = kEq},
};
inline constexpr GroupBox kDelayBoxes[] = {
    {.name = "Delay_GroupBox", .caption = "DELAY", .controls = kDelay},
};
inline constexpr GroupBox kChorusBoxes[] = {
    {.name = "Chorus_GroupBox", .caption = "CHORUS", .controls = kChorus},
};
inline constexpr GroupBox kReverbBoxes[] = {
    {.name = "Reverb_GroupBox", .caption = "REVERB", .controls = kReverb},
};
inline constexpr GroupBox kMasterBoxes[] = {
    {.name = "Master_GroupBox",       .caption = "MASTER"},
    {.name = "Master_MasterGroupBox", .caption = "MASTER",      .controls = kMaster,      .in = "Master_GroupBox"},
    {.name = "Master_FV_GroupBox",    .caption = "FOOT VOLUME", .controls = kFootVolume,  .in = "Master_GroupBox"},
};
inline constexpr GroupBox kMasterLevelBoxes[] = {
    {.name = "Master_GroupBox",       .caption = "MASTER"},
    {.name = "Master_MasterGroupBox", .caption = "MASTER",      .controls = kMasterLevel, .in = "Master_GroupBox"},
    {.name = "Master_FV_GroupBox",    .caption = "FOOT VOLUME", .controls = kFootVolume,  .in = "Master_GroupBox"},
};

// Whole tabs. The type combo's name differs from window to window, so tabs with types are
// written out by each window.
inline constexpr Tab kEqTab = {.caption = "4BAND EQ", .onOff = "EQ_RadioGroup", .boxes = kEqBoxes};
inline constexpr Tab kDelayTab = {.caption = "DELAY", .onOff = "Delay_RadioGroup", .boxes = kDelayBoxes};
inline constexpr Tab kChorusTab = {.caption = "CHORUS", .onOff = "Chorus_RadioGroup", .boxes = kChorusBoxes};
inline constexpr Tab kReverbTab = {.caption = "REVERB", .onOff = "Reverb_RadioGroup", .boxes = kReverbBoxes};
inline constexpr Tab kMasterTab = {.caption = "MASTER", .boxes = kMasterBoxes};
inline constexpr Tab kMasterLevelTab = {.caption = "MASTER", .boxes = kMasterLevelBoxes};
// clang-format on

}  // namespace kq7::forms::blocks
