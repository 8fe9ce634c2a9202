/*
 * Builds, as compile-time constant tables, the control rows, group boxes and whole tabs that many
 * settings windows share, so that each window can take them instead of repeating them. Each block
 * is a std::array of Control, either written out with to_array or derived from another block
 * through the edits of block_edit.h (replaced, without, joined, renamed). Because every edit runs
 * in a constant expression, a wrong control name stops the build rather than showing up at run
 * time. Rows refer to each other only by name: a tempo-sync check box names its bar and its note
 * combo, a combo can name the bar it stands below, and paired controls name their partner. Blocks
 * become the controls of GroupBox entries, and group boxes become the boxes of Tab entries, so a
 * window can take any of these three levels whole.
 */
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

// COMPRESSOR/LIMITER: the captions that follow the type, COMPRESSOR (0) or LIMITER (1), and
// the four bars whose positions the window keeps per type (its variant memory).
struct SwitchedCaption {
    // Name of the bar whose caption switches with the type; each entry's bar is also a row of
    // kCompLimi.
    std::string_view bar;
    // Name of the label control that shows the switched caption; kCompLimi gives the matching bar
    // row the same name in its label field.
    std::string_view label;
    // Indexed by the type, [0] for COMPRESSOR and [1] for LIMITER; for example, type 1 turns the
    // Sustain_Threshold_Bar caption into THRESHOLD.
    std::array<std::string_view, 2> captions;
};
// Only the first two bars change caption; Tone_Bar and Comp_Limi_Level_Bar read TONE and LEVEL
// under both types, so they appear in kCompLimiBars but not here.
inline constexpr SwitchedCaption kCompLimiLabels[] = {
    {"Sustain_Threshold_Bar", "Sus_Thr_Label", {"SUSTAIN", "THRESHOLD"}},
    {"Attack_Release_Bar",    "Att_Rel_Label", {"ATTACK", "RELEASE"}},
};
// Must equal the name of the group box in kCompLimiBoxes, since that box's title is the one that
// follows the type.
inline constexpr std::string_view kCompLimiBox = "Comp_Limi_GroupBox1";
// Indexed like the captions: type 0 titles the box COMPRESSOR and type 1 LIMITER. The static
// caption in kCompLimiBoxes is the type-0 title.
inline constexpr std::array<std::string_view, 2> kCompLimiBoxTitles = {"COMPRESSOR", "LIMITER"};
// All four bars of kCompLimi, in its row order; per the comment above, the window keeps each one's
// position separately for each type.
inline constexpr std::string_view kCompLimiBars[] = {"Sustain_Threshold_Bar", "Attack_Release_Bar", "Tone_Bar",
                                                     "Comp_Limi_Level_Bar"};

// clang-format off
inline constexpr auto kCompLimi = std::to_array<Control>({
    {.name = "Sustain_Threshold_Bar", .caption = "SUSTAIN", .valueBox = "Sus_Thr_Edit", .label = "Sus_Thr_Label"},
    {.name = "Attack_Release_Bar",    .caption = "ATTACK",  .valueBox = "Att_Rel_Edit", .label = "Att_Rel_Label"},
    {.name = "Tone_Bar",              .caption = "TONE",    .min = -50, .max = 50},
    {.name = "Comp_Limi_Level_Bar",   .caption = "LEVEL"},
});

// Only two bars, and neither sets min, max or rule, so both take whatever defaults Control
// declares for those fields.
inline constexpr auto kPedalWah = std::to_array<Control>({
    {.name = "WAH_Pedal_Wah_Pedal_Bar", .caption = "PEDAL"},
    {.name = "WAH_Pedal_Wah_Level_Bar", .caption = "LEVEL"},
});

// The tempo-sync check box names both the rate bar and the note combo it works with, so both names
// must stay rows of this block. The combo row has no caption of its own.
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

// AMP_Gain is the only row here with a non-zero def; every other row keeps the default that
// Control declares.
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

// Edits and references find controls by name alone, and replaced changes the first row with a
// matching name, so the names here must stay distinct from those of any block a window joins with
// this one.
inline constexpr auto kNsSup = std::to_array<Control>({
    {.name = "NSSup_Threshold_Bar", .caption = "THRESHOLD"},
    {.name = "NSSup_Release_Bar",   .caption = "RELEASE"},
});

// kGateFlanger removes MOD_Flanger_Level_Bar from this block by name, so renaming or dropping that
// row here stops the build there.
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

// The flanger of the stereo delay windows and RSS PANNER: a gate and a direct switch in
// place of its level.
inline constexpr std::string_view kFlangerLevel[] = {"MOD_Flanger_Level_Bar"};
// without removes the single level row (8 − 1 = 7 rows), keeping the order of the rest, and joined
// then appends the gate bar and the direct switch, for 9 rows. The level was the last row, so the
// two new rows come after SEPARATE, where the level used to be.
inline constexpr auto kGateFlanger = joined(without(kFlanger, kFlangerLevel), std::to_array<Control>({
    {.name = "MOD_Flanger_Gate_Bar", .caption = "GATE", .rule = R::NegOrOff},
    {.name = "MOD_Flanger_DS",       .caption = "DIRECT SWITCH", .kind = Radio, .items = lists::kOffOn},
}));

// Nine rows. kPhaserCore removes three of them by name, so MOD_Phaser_Type, MOD_Phaser_Step_Bar
// and MOD_Phaser_Level_Bar must keep those exact names.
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
// The phaser without type, step and level (BASS MULTI's).
inline constexpr std::string_view kPhaserTypeStepLevel[] = {"MOD_Phaser_Type", "MOD_Phaser_Step_Bar",
                                                            "MOD_Phaser_Level_Bar"};
// 9 − 3 = 6 rows, in their original order: the rate bar, its check box and combo, then depth,
// manual and resonance. kSeparatedPhaser builds on these rows.
inline constexpr auto kPhaserCore = without(kPhaser, kPhaserTypeStepLevel);
// That phaser with a separation and a resonance of -100..100 (keyboard and stereo delays).
inline constexpr auto kSeparatedPhaser = replaced(
    joined(kPhaserCore, std::to_array<Control>({
        {.name = "MOD_Phaser_Sepa_Bar", .caption = "SEPARATE"},
    })), {
    {.name = "MOD_Phaser_Resonance_Bar", .caption = "RESONANCE", .max = 100},
});

// Holds two tempo-sync groups in one block. Each check box names its own bar and combo, so the low
// and high names must stay distinct, or both check boxes would drive the same controls.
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

// Keeps the order used by every tempo-synced block here: first the bar, then its check box, then
// its note combo.
inline constexpr auto kSlicer = std::to_array<Control>({
    {.name = "MOD_SL_Pattern",  .caption = "PATTERN", .kind = Combo, .items = lists::kSlicerPatterns},
    {.name = "MOD_SL_Rate_Bar", .caption = "RATE"},
    {.name = "MOD_SL_Rate_CheckBox", .caption = "RATE -> BPM ", .kind = Check, .behaviour = Behaviour::TempoSync,
     .bar = "MOD_SL_Rate_Bar", .combo = "MOD_SL_Rate_BPM"},
    {.name = "MOD_SL_Rate_BPM",  .kind = Combo, .items = lists::kRateNotes},
    {.name = "MOD_SL_TSens_Bar", .caption = "TRIGGER SENS"},
});

// A mode radio followed by four bars, of which only RATE carries the tempo-sync check box and note
// combo.
inline constexpr auto kTremoloPan = std::to_array<Control>({
    {.name = "TP_Mode",     .caption = "MODE", .kind = Radio, .items = lists::kTremoloPan},
    {.name = "TP_WS_Bar",   .caption = "WAVE SHAPE"},
    {.name = "TP_Rate_Bar", .caption = "RATE"},
    {.name = "TP_Rate_CheckBox", .caption = "RATE -> BPM ", .kind = Check, .behaviour = Behaviour::TempoSync,
     .bar = "TP_Rate_Bar", .combo = "TP_Rate_BPM"},
    {.name = "TP_Rate_BPM",  .kind = Combo, .items = lists::kRateNotes},
    {.name = "TP_Depth_Bar", .caption = "DEPTH"},
});

// DELAY: the TAP type enables the tap time.
inline constexpr auto kDelay = std::to_array<Control>({
    {.name = "Delay_Type",          .caption = "TYPE", .kind = Radio, .items = lists::kDelayTypes,
     .behaviour = Behaviour::EnablesAtLast, .partner = "Delay_TapTime_Bar"},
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

// What every chorus shares: its rate (with tempo sync), depth and pre-delay.
inline constexpr auto kChorusSweep = std::to_array<Control>({
    {.name = "Chorus_Rate_Bar", .caption = "RATE"},
    {.name = "Chorus_Rate_CheckBox", .caption = "RATE -> BPM ", .kind = Check, .behaviour = Behaviour::TempoSync,
     .bar = "Chorus_Rate_Bar", .combo = "Chorus_Rate_BPM"},
    {.name = "Chorus_Rate_BPM",     .kind = Combo, .items = lists::kRateNotes},
    {.name = "Chorus_Depth_Bar",    .caption = "DEPTH"},
    {.name = "Chorus_PreDelay_Bar", .caption = "PRE DELAY", .min = -80, .rule = R::NegHalf, .unit = "msec"},
});
// Built as the mode radio, then kChorusSweep, then FX level and high cut, for 1 + 5 + 2 = 8 rows.
// This way the sweep rows are shared with kStereoChorus rather than copied.
inline constexpr auto kChorus = joined(
    joined(std::to_array<Control>({{.name = "Chorus_Mode", .caption = "MODE", .kind = Radio, .items = lists::kChorusModes}}),
           kChorusSweep),
    std::to_array<Control>({
        {.name = "Chorus_FxLevel_Bar", .caption = "FX LEVEL"},
        {.name = "Chorus_HighCut",     .caption = "HIGH CUT :", .kind = Combo, .items = lists::kHighCut},
    }));

// CHORUS with a low cut beside its high cut.
inline constexpr auto kChorusLowCut = joined(replaced(kChorus, {
    {.name = "Chorus_HighCut", .caption = "HIGH CUT :", .kind = Combo, .items = lists::kHighCut, .newRow = true},
}), std::to_array<Control>({
    {.name = "Chorus_LowCut", .caption = "LOW CUT :", .kind = Combo, .items = lists::kLowCutWithFlat},
}));

// Of these rows, only REVERB TIME sets a def, at -1. DENSITY sets only min = -10, and newRow is
// set only on the low-cut combo.
inline constexpr auto kReverb = std::to_array<Control>({
    {.name = "Reverb_Type",         .caption = "TYPE", .kind = Radio, .items = lists::kReverbTypes, .columns = 3},
    {.name = "Reverb_RTime_Bar",    .caption = "REVERB TIME", .def = -1, .rule = R::NegTenthMin, .unit = "sec"},
    {.name = "Reverb_PreDelay_Bar", .caption = "PRE DELAY", .unit = "msec"},
    {.name = "Reverb_Density_Bar",  .caption = "DENSITY", .min = -10},
    {.name = "Reverb_FxLevel_Bar",  .caption = "FX LEVEL"},
    {.name = "Reverb_LowCut",       .caption = "LOW CUT :",  .kind = Combo, .items = lists::kLowCut, .newRow = true},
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
// Used unchanged by both kMasterBoxes and kMasterLevelBoxes. Like the master level bar, it has the
// LevelBand behaviour.
inline constexpr auto kFootVolume = std::to_array<Control>({
    {.name = "Master_FV_Bar", .caption = "LEVEL", .behaviour = Behaviour::LevelBand},
});

// The large reverb block of the reverb, RSS and dual windows, with every row any of them
// has: the REVERB 1 form drops TYPE and SIZE, the REVERB 2 form ROOM SIZE and Re. DENSITY.
inline constexpr auto kLargeReverb = std::to_array<Control>({
    {.name = "Reverb_Type",         .caption = "TYPE", .kind = Radio, .items = lists::kRoomHall},
    {.name = "Reverb_Size_Bar",     .caption = "SIZE", .min = -9, .rule = R::OneMinus},
    {.name = "Reverb_RS_Bar",       .caption = "ROOM SIZE", .min = 56, .max = 326, .def = 326, .rule = R::Tenth382,
     .unit = "m"},
    {.name = "Reverb_RTime_Bar",    .caption = "REVERB TIME", .min = -320, .def = -1, .rule = R::NegTenthMin,
     .unit = "sec"},
    {.name = "Reverb_PreDelay_Bar", .caption = "PRE DELAY", .min = -200, .unit = "msec"},
    {.name = "Reverb_Density_Bar",  .caption = "DENSITY"},
    {.name = "Reverb_RD_Bar",       .caption = "Re. DENSITY"},
    {.name = "Reverb_ERL_Bar",      .caption = "E.R LEVEL"},
    {.name = "Reverb_EL_Bar",       .caption = "EFFECT LEVEL"},
    {.name = "Reverb_LDF", .caption = "L.D Frequency (Hz) :",   .kind = Combo, .items = lists::kLowDampFrequencies, .newRow = true},
    {.name = "Reverb_LDG", .caption = "LOW DAMP GAIN (dB) :",   .kind = Combo, .items = lists::kDampGains},
    {.name = "Reverb_HDF", .caption = "H.D Frequency (Hz) :",   .kind = Combo, .items = lists::kHighDampFrequencies, .newRow = true},
    {.name = "Reverb_HDG", .caption = "HIGH DAMP GAIN (dB) :",  .kind = Combo, .items = lists::kDampGains},
    {.name = "Reverb_HCF", .caption = "HIGH CUT FILTER (Hz) :", .kind = Combo, .items = lists::kHighCutFilter, .newRow = true},
});
// The names that without removes for the REVERB 1 form. Each must be a row of kLargeReverb,
// otherwise the count check in without stops the build.
inline constexpr std::string_view kTypeAndSize[] = {"Reverb_Type", "Reverb_Size_Bar"};
// The names removed for the REVERB 2 form; the same rule holds, so both must be rows of
// kLargeReverb.
inline constexpr std::string_view kRoomSizeAndReDensity[] = {"Reverb_RS_Bar", "Reverb_RD_Bar"};
// kLargeReverb has 14 rows, so this form has 14 − 2 = 12. It keeps ROOM SIZE and Re. DENSITY in
// their places.
inline constexpr auto kRoomSizeReverb = without(kLargeReverb, kTypeAndSize);           // REVERB 1, GATE REVERB
// Also 12 rows, this time keeping TYPE and SIZE. Both forms share the damping and high-cut combos,
// so a change to those rows in kLargeReverb reaches both forms.
inline constexpr auto kTypeSizeReverb = without(kLargeReverb, kRoomSizeAndReDensity);  // REVERB 2 and the rest
// DIR and FX name each other as partners under the BalancePair behaviour. DIR starts with def =
// -100 and disabled, while FX sets neither.
inline constexpr auto kReverbBalance = std::to_array<Control>({
    {.name = "Reverb_BA_Dir_Bar", .caption = "DIR", .def = -100, .behaviour = Behaviour::BalancePair,
     .partner = "Reverb_BA_Fx_Bar", .disabled = true},
    {.name = "Reverb_BA_Fx_Bar",  .caption = "FX", .behaviour = Behaviour::BalancePair, .partner = "Reverb_BA_Dir_Bar"},
});

// The SINGLE and 3TAP delays of REVERB 1, DELAY and the delay windows.
inline constexpr auto kSingleDelay = std::to_array<Control>({
    {.name = "DS_DelayTime_Bar", .caption = "DELAY TIME", .min = -90, .rule = R::NegTimes20, .unit = "msec"},
    {.name = "DS_DelayTime_CheckBox", .caption = "DELAY TIME -> BPM ", .kind = Check,
     .behaviour = Behaviour::TempoSync, .bar = "DS_DelayTime_Bar", .combo = "DS_DelayTime_BPM"},
    {.name = "DS_DelayTime_BPM", .kind = Combo, .items = lists::kDelayNotes},
    {.name = "DS_FineTime_Bar",  .caption = "FINE TIME", .min = -20, .unit = "msec"},
    {.name = "DS_FeedBack_Bar",  .caption = "FEEDBACK"},
    {.name = "DS_FxLevel_Bar",   .caption = "FX LEVEL", .min = -120},
    {.name = "DS_HDG_Bar",       .caption = "H.D GAIN", .min = 0, .max = 50, .unit = "dB"},
    {.name = "DS_HighCut",       .caption = "HIGH CUT FILTER :", .kind = Combo, .items = lists::kHighCut},
});
// Has the eight rows of the single delay under D3_ names, then two time bars and three level bars,
// for 13 rows. Its delay time has min = -90; kDirect3TapDelay lowers that to -140.
inline constexpr auto k3TapDelay = std::to_array<Control>({
    {.name = "D3_DT_Bar",      .caption = "DELAY TIME", .min = -90, .rule = R::NegTimes20, .unit = "msec"},
    {.name = "D3_DT_CheckBox", .caption = "DELAY TIME -> BPM ", .kind = Check, .behaviour = Behaviour::TempoSync,
     .bar = "D3_DT_Bar", .combo = "D3_DT_BPM"},
    {.name = "D3_DT_BPM",  .kind = Combo, .items = lists::kDelayNotes},
    {.name = "D3_FT_Bar",  .caption = "FINE TIME", .min = -20, .unit = "msec"},
    {.name = "D3_FB_Bar",  .caption = "FEEDBACK"},
    {.name = "D3_FL_Bar",  .caption = "FX LEVEL", .min = -120},
    {.name = "D3_HDG_Bar", .caption = "H.D GAIN", .min = 0, .max = 50, .unit = "dB"},
    {.name = "D3_HC",      .caption = "HIGH CUT FILTER :", .kind = Combo, .items = lists::kHighCut},
    {.name = "D3_TL_Bar",  .caption = "TIME [L]", .min = -399, .rule = R::OneMinus, .unit = "%"},
    {.name = "D3_TR_Bar",  .caption = "TIME [R]", .min = -399, .rule = R::OneMinus, .unit = "%"},
    {.name = "D3_LC_Bar",  .caption = "LEVEL [C]"},
    {.name = "D3_LL_Bar",  .caption = "LEVEL [L]"},
    {.name = "D3_LR_Bar",  .caption = "LEVEL [R]"},
});

// The delays of the DELAY window, reaching 2800 msec, with a direct level; the dual windows
// derive theirs.
inline constexpr auto kDirectSingleDelay = joined(
    replaced(kSingleDelay, {
        {.name = "DS_DelayTime_Bar", .caption = "DELAY TIME", .min = -140, .rule = R::NegTimes20, .unit = "msec"},
        {.name = "DS_HDG_Bar", .caption = "H.D GAIN", .min = 0, .max = 50, .unit = "dB", .hint = "HIGH DAMP GAIN"},
    }),
    std::to_array<Control>({{.name = "DS_DL_Bar", .caption = "DIR LEVEL"}}));
// The same edit as kDirectSingleDelay, applied to the three-tap rows. replaced swaps a whole row,
// so each new row restates caption, rule and unit, and any field it leaves out falls back to its
// default. The only changes are the lower time min and the hint. One DIR LEVEL row is then
// appended, for 13 + 1 = 14 rows.
inline constexpr auto kDirect3TapDelay = joined(
    replaced(k3TapDelay, {
        {.name = "D3_DT_Bar", .caption = "DELAY TIME", .min = -140, .rule = R::NegTimes20, .unit = "msec"},
        {.name = "D3_HDG_Bar", .caption = "H.D GAIN", .min = 0, .max = 50, .unit = "dB", .hint = "HIGH DAMP GAIN"},
    }),
    std::to_array<Control>({{.name = "D3_DL_Bar", .caption = "DIR LEVEL"}}));

// STEREO CHORUS of REVERB 2, CHORUS RSS and the dual windows.
inline constexpr auto kStereoChorus = joined(
    joined(std::to_array<Control>({
               {.name = "Chorus_Mode", .caption = "POLARITY", .kind = Radio, .items = lists::kSyncInvert},
               {.name = "Chorus_DS",   .caption = "Direct Switch", .kind = Radio, .items = lists::kOffOn},
           }),
           kChorusSweep),
    std::to_array<Control>({
        {.name = "Chorus_EFLevel_Bar", .caption = "EFFECT LEVEL"},
        {.name = "Chorus_HighCut",     .caption = "HIGH CUT :", .kind = Combo, .items = lists::kHighCut},
        {.name = "Chorus_LowCut",      .caption = "LOW CUT :",  .kind = Combo, .items = lists::kLowCutWithFlat},
    }));

// COMPRESSOR and LIMITER as two types with their own bars (no variant memory).
inline constexpr auto kComp = std::to_array<Control>({
    {.name = "COMP_TH_Bar",    .caption = "THRESHOLD"},
    {.name = "COMP_AT_Bar",    .caption = "ATTACK"},
    {.name = "COMP_RE_Bar",    .caption = "RELEASE"},
    {.name = "COMP_RA",        .caption = "RATIO :", .kind = Combo, .items = lists::kCompRatios},
    {.name = "COMP_TO_Bar",    .caption = "TONE", .min = -50, .max = 50},
    {.name = "COMP_Level_Bar", .caption = "LEVEL"},
});
inline constexpr auto kLimi = std::to_array<Control>({
    {.name = "LIMI_TH_Bar",    .caption = "THRESHOLD"},
    {.name = "LIMI_RE_Bar",    .caption = "RELEASE"},
    {.name = "LIMI_TO_Bar",    .caption = "TONE"},
    {.name = "LIMI_Level_Bar", .caption = "LEVEL"},
});

// Its group box in kEnhancerBoxes has the name WAH_GroupBox2, which is also the name of the AUTO
// WAH box in kWahBoxes.
inline constexpr auto kEnhancer = std::to_array<Control>({
    {.name = "EN_Sens_Bar",  .caption = "SENS"},
    {.name = "EN_Freq",      .caption = "FREQUENCY :", .kind = Combo, .items = lists::kKhzFrequencies},
    {.name = "EN_ML_Bar",    .caption = "MIX LEVEL"},
    {.name = "EN_LML_Bar",   .caption = "LoMIX LEVEL"},
    {.name = "EN_Level_Bar", .caption = "LEVEL"},
});

// STEREO CHORUS without its direct switch, the cuts side by side (VOCODER, VOICE TRANSFORMER).
inline constexpr std::string_view kDirectSwitch[] = {"Chorus_DS"};
// without first drops Chorus_DS, turning kStereoChorus's 10 rows into 9. replaced then restates
// the high-cut row with newRow set, placing it beside the low cut. The high-cut row survives the
// removal, so replaced finds it and the build goes on.
inline constexpr auto kVoiceChorus = replaced(without(kStereoChorus, kDirectSwitch), {
    {.name = "Chorus_HighCut", .caption = "HIGH CUT :", .kind = Combo, .items = lists::kHighCut, .newRow = true},
});

// STEREO CHORUS of the modulation blocks.
inline constexpr std::pair<std::string_view, std::string_view> kModChorusNames[] = {
    {"Chorus_Mode", "MOD_Chorus_Mode"},           {"Chorus_Rate_Bar", "MOD_Chorus_Rate_Bar"},
    {"Chorus_Rate_CheckBox", "MOD_Chorus_Rate_CheckBox"}, {"Chorus_Rate_BPM", "MOD_Chorus_Rate_BPM"},
    {"Chorus_Depth_Bar", "MOD_Chorus_Depth_Bar"}, {"Chorus_PreDelay_Bar", "MOD_Chorus_PreDelay_Bar"},
    {"Chorus_EFLevel_Bar", "MOD_Chorus_EFLevel_Bar"}, {"Chorus_HighCut", "MOD_Chorus_HighCut"},
    {"Chorus_LowCut", "MOD_Chorus_LowCut"},
};
// renamed gives all nine rows a MOD_ prefix and also rewrites the bar, combo and partner fields.
// For example, Chorus_Rate_CheckBox's bar and combo become MOD_Chorus_Rate_Bar and
// MOD_Chorus_Rate_BPM. Each old name in kModChorusNames is a row of kVoiceChorus, which renamed
// checks at build time.
inline constexpr auto kModStereoChorus = renamed(kVoiceChorus, kModChorusNames);

// Stereo delay: the levels of both channels, and each channel's times (its own page).
inline constexpr auto kStereoDelayLevels = std::to_array<Control>({
    {.name = "Delay_FxLevel_Bar",  .caption = "FX LEVEL", .min = -120},
    {.name = "Delay_DirLevel_Bar", .caption = "DIR LEVEL"},
    {.name = "Delay_HDG_Bar",      .caption = "H.D GAIN", .min = -50, .def = -50, .rule = R::NegMinus50, .unit = "dB"},
    {.name = "Delay_HighCut",      .caption = "HIGH CUT FILTER :", .kind = Combo, .items = lists::kHighCut},
});
// Each channel's delay time has min = -70, against -90 for the mono delays. The check box names
// the L bar and combo, and kLToR later renames these for the right channel.
inline constexpr auto kDelayChannelL = std::to_array<Control>({
    {.name = "Delay_DelayTime_L_Bar", .caption = "DELAY TIME", .min = -70, .rule = R::NegTimes20, .unit = "msec"},
    {.name = "Delay_DelayTime_L_CheckBox", .caption = "DELAY TIME -> BPM ", .kind = Check,
     .behaviour = Behaviour::TempoSync, .bar = "Delay_DelayTime_L_Bar", .combo = "Delay_DelayTime_L_BPM"},
    {.name = "Delay_DelayTime_L_BPM", .kind = Combo, .items = lists::kDelayNotes},
    {.name = "Delay_FineTime_L_Bar",  .caption = "FINE TIME", .min = -20, .unit = "msec"},
    {.name = "Delay_FeedBack_L_Bar",  .caption = "FEEDBACK"},
});
// One pair for each row of kDelayChannelL. renamed only checks that each old name exists, so a row
// left out of this table would keep its L name in kDelayChannelR and appear on both pages.
inline constexpr std::pair<std::string_view, std::string_view> kLToR[] = {
    {"Delay_DelayTime_L_Bar", "Delay_DelayTime_R_Bar"}, {"Delay_DelayTime_L_CheckBox", "Delay_DelayTime_R_CheckBox"},
    {"Delay_DelayTime_L_BPM", "Delay_DelayTime_R_BPM"}, {"Delay_FineTime_L_Bar", "Delay_FineTime_R_Bar"},
    {"Delay_FeedBack_L_Bar", "Delay_FeedBack_R_Bar"},
};
// The same five rows under R names. Because renamed also rewrites the check box's bar and combo
// fields, the right page's tempo sync points at the right channel's own bar and combo.
inline constexpr auto kDelayChannelR = renamed(kDelayChannelL, kLToR);

// Group boxes under the names every window gives them.
inline constexpr GroupBox kCompLimiBoxes[] = {
    {.name = "Comp_Limi_GroupBox1", .caption = "COMPRESSOR", .controls = kCompLimi},
};
// The two wah boxes carry variant 0 for PEDAL WAH and variant 1 for AUTO WAH.
inline constexpr GroupBox kWahBoxes[] = {
    {.name = "WAH_GroupBox1", .caption = "PEDAL WAH", .controls = kPedalWah, .variant = 0},
    {.name = "WAH_GroupBox2", .caption = "AUTO WAH",  .controls = kAutoWah,  .variant = 1},
};
// A generic box name; kReverbBalanceBoxes also uses the name GroupBox1, for its BALANCE box.
inline constexpr GroupBox kPreampBoxes[] = {
    {.name = "GroupBox1", .caption = "PREAMP", .controls = kPreamp},
};
// Also a generic name, GroupBox2, while the caption 4BAND EQ is the one the tab shows.
inline constexpr GroupBox kEqBoxes[] = {
    {.name = "GroupBox2", .caption = "4BAND EQ", .controls = kEq},
};
// kDelay contains the TAP type, which enables the tap-time bar through its partner field.
inline constexpr GroupBox kDelayBoxes[] = {
    {.name = "Delay_GroupBox", .caption = "DELAY", .controls = kDelay},
};
// The plain CHORUS block, under the same box name Chorus_GroupBox that kStereoChorusBoxes uses.
inline constexpr GroupBox kChorusBoxes[] = {
    {.name = "Chorus_GroupBox", .caption = "CHORUS", .controls = kChorus},
};
// The small reverb block; the reverb, RSS and dual windows use the kLargeReverb forms instead.
inline constexpr GroupBox kReverbBoxes[] = {
    {.name = "Reverb_GroupBox", .caption = "REVERB", .controls = kReverb},
};
// Two boxes carrying variants 0 and 1, with explicit widths of 500 and 300. All the other boxes in
// this file leave width at its default.
inline constexpr GroupBox kCompBoxes[] = {
    {.name = "COMP_GroupBox", .caption = "COMPRESSOR", .controls = kComp, .variant = 0, .width = 500},
    {.name = "LIMI_GroupBox", .caption = "LIMITER",    .controls = kLimi, .variant = 1, .width = 300},
};
// A single box whose name matches the AUTO WAH box, as noted at kEnhancer.
inline constexpr GroupBox kEnhancerBoxes[] = {
    {.name = "WAH_GroupBox2", .caption = "ENHANCER", .controls = kEnhancer},
};
// The outer MASTER box has no controls and holds the two inner boxes, which point to it through
// .in and are listed after it.
inline constexpr GroupBox kMasterBoxes[] = {
    {.name = "Master_GroupBox",       .caption = "MASTER"},
    {.name = "Master_MasterGroupBox", .caption = "MASTER",      .controls = kMaster,      .in = "Master_GroupBox"},
    {.name = "Master_FV_GroupBox",    .caption = "FOOT VOLUME", .controls = kFootVolume,  .in = "Master_GroupBox"},
};
// The same three boxes as kMasterBoxes, except that the inner MASTER box takes the one-row
// kMasterLevel, which has no tempo bar.
inline constexpr GroupBox kMasterLevelBoxes[] = {
    {.name = "Master_GroupBox",       .caption = "MASTER"},
    {.name = "Master_MasterGroupBox", .caption = "MASTER",      .controls = kMasterLevel, .in = "Master_GroupBox"},
    {.name = "Master_FV_GroupBox",    .caption = "FOOT VOLUME", .controls = kFootVolume,  .in = "Master_GroupBox"},
};

// A single box named GroupBox1 that holds the DIR/FX pair of kReverbBalance.
inline constexpr GroupBox kReverbBalanceBoxes[] = {
    {.name = "GroupBox1", .caption = "BALANCE", .controls = kReverbBalance},
};
// The stereo delay with its channels on the pages "L ch" and "R ch".
inline constexpr GroupBox kStereoDelayBoxes[] = {
    {.name = "Delay_GroupBox", .caption = "DELAY", .controls = kStereoDelayLevels},
    {.name = "TabSheet5", .caption = "L ch", .controls = kDelayChannelL, .in = "Delay_GroupBox",
     .pageControl = "PageControl2"},
    {.name = "TabSheet6", .caption = "R ch", .controls = kDelayChannelR, .in = "Delay_GroupBox",
     .pageControl = "PageControl2"},
};
// kStereoChorus under the same box name as the plain chorus, captioned STEREO CHORUS.
inline constexpr GroupBox kStereoChorusBoxes[] = {
    {.name = "Chorus_GroupBox", .caption = "STEREO CHORUS", .controls = kStereoChorus},
};

// Whole tabs. The type combo's name differs from window to window, so tabs with types are
// written out by each window.
inline constexpr Tab kEqTab = {.caption = "4BAND EQ", .onOff = "EQ_RadioGroup", .boxes = kEqBoxes};
// The same block on a tab captioned "EQ" (the reverb, RSS, delay and dual windows).
inline constexpr Tab kPlainEqTab = {.caption = "EQ", .onOff = "EQ_RadioGroup", .boxes = kEqBoxes};
// Each effect tab names its own radio group in onOff. This one shows kDelayBoxes, whose TAP type
// enables the tap-time bar.
inline constexpr Tab kDelayTab = {.caption = "DELAY", .onOff = "Delay_RadioGroup", .boxes = kDelayBoxes};
// Shows the eight-row kChorus through kChorusBoxes, with Chorus_RadioGroup as its onOff group.
inline constexpr Tab kChorusTab = {.caption = "CHORUS", .onOff = "Chorus_RadioGroup", .boxes = kChorusBoxes};
// Shows the small kReverb block, with Reverb_RadioGroup as its onOff group.
inline constexpr Tab kReverbTab = {.caption = "REVERB", .onOff = "Reverb_RadioGroup", .boxes = kReverbBoxes};
// The MASTER tabs set no onOff radio group, unlike the effect tabs above.
inline constexpr Tab kMasterTab = {.caption = "MASTER", .boxes = kMasterBoxes};
// Has the same caption, MASTER, as kMasterTab; only its boxes differ, since they carry no tempo
// bar.
inline constexpr Tab kMasterLevelTab = {.caption = "MASTER", .boxes = kMasterLevelBoxes};
// clang-format on

}  // namespace kq7::forms::blocks
