#pragma once
// The unit's system settings and the patch's name and category as the settings windows
// hold them, and the messages each of them sends. Every value is the raw value of its
// control (a list's item index, a bar's position, an up-down's number); the functions
// here convert, build the parameter-set messages in order and hand them to a sink with
// the progress and log lines of the send.

#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "model/parameter_store.h"
#include "model/transmit.h"
#include "protocol/message.h"
#include "protocol/translatable.h"

namespace kq7::model {

// ---- addresses ----------------------------------------------------------------------

struct SystemSettingAddress {
    protocol::Address address;
    int form;               // data nibbles, 2 or 4
    std::string_view name;  // what the unit keeps there
};

// Every single-address setting the settings windows send (user scales, the MIDI map and
// the patch name span address ranges and are not listed).
// clang-format off
inline constexpr SystemSettingAddress kSystemSettingAddresses[] = {
    {.address = {0x08, 0x00, 0x00}, .form = 4, .name = "tuner reference pitch"},
    {.address = {0x08, 0x00, 0x04}, .form = 4, .name = "tuner level"},
    {.address = {0x08, 0x00, 0x08}, .form = 4, .name = "display contrast"},
    {.address = {0x08, 0x00, 0x0C}, .form = 4, .name = "effects-off mode"},
    {.address = {0x08, 0x00, 0x10}, .form = 4, .name = "number up/down minimum"},
    {.address = {0x08, 0x00, 0x14}, .form = 4, .name = "number up/down maximum"},
    {.address = {0x08, 0x00, 0x18}, .form = 4, .name = "function of CONTROL 1"},
    {.address = {0x08, 0x00, 0x1C}, .form = 4, .name = "function of CONTROL 2"},
    {.address = {0x08, 0x00, 0x20}, .form = 4, .name = "assign hold"},
    {.address = {0x08, 0x01, 0x1C}, .form = 4, .name = "output level"},
    {.address = {0x08, 0x01, 0x20}, .form = 4, .name = "noise suppressor threshold"},
    {.address = {0x08, 0x01, 0x24}, .form = 4, .name = "reverb level"},
    {.address = {0x08, 0x01, 0x28}, .form = 4, .name = "output select"},
    {.address = {0x08, 0x01, 0x2C}, .form = 4, .name = "tempo"},
    {.address = {0x08, 0x01, 0x30}, .form = 4, .name = "direct mix"},
    {.address = {0x20, 0x00, 0x04}, .form = 4, .name = "category type"},
};
// clang-format on

// ---- the settings --------------------------------------------------------------------

inline constexpr int kTunerPitchCount = 11;    // 435Hz .. 445Hz
inline constexpr int kTunerPitch440 = 5;
inline constexpr int kTunerLevelMax = 100;
inline constexpr int kContrastMax = 16;
inline constexpr int kControlFunctionCount = 5;
inline constexpr int kOutputSelectCount = 5;
inline constexpr int kCategoryCount = 14;
inline constexpr int kBpmFromMidi = 251;      // the tempo value that follows MIDI clock

struct TunerSetting {
    int pitch = kTunerPitch440;  // Pitch_Select item, 0..10 for 435..445 Hz
    bool mute = true;            // TunerLevel "Mute"; otherwise `level` is sent
    int level = 1;               // 1..100
    friend bool operator==(const TunerSetting&, const TunerSetting&) = default;
};

struct EffectsOffSetting {
    int mode = 1;  // 0 MUTE, 1 DIRECT
    friend bool operator==(const EffectsOffSetting&, const EffectsOffSetting&) = default;
};

struct ContrastSetting {
    int contrast = 1;  // as shown, 1..16
    friend bool operator==(const ContrastSetting&, const ContrastSetting&) = default;
};

// Bar positions −100..0, shown as 1 − position: MIN PA, PB, UA, UB, then MAX PA, PB, UA, UB.
struct NumberUpDownSetting {
    std::array<int, 8> positions{};
    friend bool operator==(const NumberUpDownSetting&, const NumberUpDownSetting&) = default;
};
constexpr int numberUpDownShown(int position) { return 1 - position; }

struct ControlSetting {
    int control1 = 0;  // item of "EFFECTS ON/OFF", "TUNER", "NUMBER DOWN", "NUMBER UP", "ASSIGNABLE"
    int control2 = 0;
    friend bool operator==(const ControlSetting&, const ControlSetting&) = default;
};

struct AssignHoldSetting {
    int hold = 0;  // 0 OFF, 1 ON
    friend bool operator==(const AssignHoldSetting&, const AssignHoldSetting&) = default;
};

struct GlobalSoundSetting {
    int outputLevel = 0;     // GSS_OL_Bar position −100..0
    int nsThreshold = 0;     // GSS_NS_Bar position −20..20
    int reverbLevel = 0;     // GSS_RL_Bar position −100..0
    int outputSelect = 0;    // GSS_OS item 0..4
    int bpm = 250;           // GSS_BPM_Bar position 40..250, shown as 290 − position
    bool bpmFromMidi = false;
    int directMix = 0;       // 0 OFF, 1 Patch
    friend bool operator==(const GlobalSoundSetting&, const GlobalSoundSetting&) = default;
};
// What the value boxes of the global sound bars show.
constexpr int globalLevelShown(int position) { return -2 * position; }  // output and reverb level, 0..200
constexpr int nsThresholdShown(int position) { return -position; }      // −20..20
constexpr int bpmShown(int position) { return 290 - position; }         // 40..250

struct CategorySetting {
    int category = 0;  // CT item 0..13, "E.GUITAR" .. "ALL"
    friend bool operator==(const CategorySetting&, const CategorySetting&) = default;
};

// The five user scales: for scale 1..5 and note C..B, the item of its list, 0..48, where 24
// is no shift and item i shifts by i − 24 semitones. Value k = 12 × (scale − 1) + note.
inline constexpr int kUserScaleValues = 60;
inline constexpr int kUserScaleItems = 49;
inline constexpr int kUserScaleNoShift = 24;
struct UserScaleSetting {
    std::array<int, kUserScaleValues> items;
    UserScaleSetting() { items.fill(kUserScaleNoShift); }
    friend bool operator==(const UserScaleSetting&, const UserScaleSetting&) = default;
};
// "C", "C#", ... "B".
std::string_view noteName(int note);
// The text of item 0..48 of the list of note 0..11 ("↓↓C" .. "C" .. "↑↑C", with the
// "↑#F" spellings of F# in the lists of G to B and of F#).
std::string userScaleItemText(int note, int item);

// The MIDI window: channel 0..15, omni 0/1, and the program-change map, entry n (1..128)
// at index n − 1: its bank (0 PA, 1 PB, 2 UA, 3 UB) and patch number − 1 (0..100).
inline constexpr int kMidiMapEntries = 128;
inline constexpr int kMidiMapPatches = 101;
struct MidiSetting {
    int channel = 0;
    int omni = 0;
    std::array<int, kMidiMapEntries> banks{};
    std::array<int, kMidiMapEntries> patches{};
    friend bool operator==(const MidiSetting&, const MidiSetting&) = default;
};
// "PA", "PB", "UA", "UB".
std::string_view bankName(int bank);

// The item texts of the settings windows' lists and radio groups.
inline constexpr std::string_view kEffectsOffModeNames[] = {"MUTE", "DIRECT"};
inline constexpr std::string_view kControlFunctionNames[] = {"EFFECTS ON/OFF", "TUNER", "NUMBER DOWN", "NUMBER UP",
                                                             "ASSIGNABLE"};
inline constexpr std::string_view kOffOnNames[] = {"OFF", "ON"};  // assign hold, MIDI omni mode
inline constexpr std::string_view kOutputSelectNames[] = {"GUITAR AMP(COMBO)", "GUITAR AMP(STACK)", "POWER AMP(COMBO)",
                                                          "POWER AMP(STACK)", "LINE"};
inline constexpr std::string_view kDirectMixNames[] = {"OFF", "Patch"};

// Every system setting the program sends, as one unit setup.
struct UnitSetup {
    TunerSetting tuner;
    EffectsOffSetting effectsOff;
    ContrastSetting contrast;
    NumberUpDownSetting numberUpDown;
    ControlSetting control;
    AssignHoldSetting assignHold;
    UserScaleSetting userScale;
    GlobalSoundSetting globalSound;
    MidiSetting midi;
    friend bool operator==(const UnitSetup&, const UnitSetup&) = default;
};

// ---- the sends -----------------------------------------------------------------------
// Each hands its messages to the sink in the order the unit expects them, with the
// progress maximum, step size, steps and log lines of that send (none where it has none).

void sendTunerSetting(const TunerSetting& s, MessageSink& sink);
void sendEffectsOffSetting(const EffectsOffSetting& s, MessageSink& sink);
void sendContrastSetting(const ContrastSetting& s, MessageSink& sink);
void sendNumberUpDownSetting(const NumberUpDownSetting& s, MessageSink& sink);
void sendControlSetting(const ControlSetting& s, MessageSink& sink);
void sendAssignHoldSetting(const AssignHoldSetting& s, MessageSink& sink);
void sendGlobalSoundSetting(const GlobalSoundSetting& s, MessageSink& sink);
void sendCategorySetting(const CategorySetting& s, MessageSink& sink);
// 60 two-nibble messages from 08 00 24 (the address's low byte carries into the middle
// one at 0x80), a progress step after each scale (maximum 50).
void sendUserScaleSetting(const UserScaleSetting& s, MessageSink& sink);
// 258 messages: channel (08 01 34), omni (08 01 38), then bank and patch of each map
// entry from 08 01 3C on, four apart with the same carry; a step and log lines each.
void sendMidiSetting(const MidiSetting& s, MessageSink& sink);

// The whole setup in address order: tuner, effects-off mode, contrast, NUMBER U/D,
// CONTROL 1/2, assign hold, user scales, global sound, MIDI (each as its window sends it).
void sendUnitSetup(const UnitSetup& s, MessageSink& sink);

// ---- the record files of the user scales (.KQU) and the MIDI map (.KQM) ---------------
// Which store slots each file uses; the other slots of a written record are 0 and are not
// read. Reading refuses a value its window cannot show (nothing is taken then).
void userScaleToSlots(const UserScaleSetting& s, ParameterStore& store);
std::optional<UserScaleSetting> userScaleFromSlots(const ParameterStore& store, std::string& error);
void midiSettingToSlots(const MidiSetting& s, ParameterStore& store);
std::optional<MidiSetting> midiSettingFromSlots(const ParameterStore& store, std::string& error);

// ---- patch name ----------------------------------------------------------------------

inline constexpr int kPatchNameLength = 13;
inline constexpr char32_t kPatchNameFirst = U' ';
inline constexpr char32_t kPatchNameLast = U'}';

// The check of a typed name. The text is UTF-8; each character is one position, and a
// byte that is not valid UTF-8 counts as one character the unit cannot show.
struct PatchNameCheck {
    bool accepted = false;
    std::string padded;                    // the text with blanks up to 13 characters (UTF-8)
    std::vector<std::string> report;       // one line per position, then any line about the length
    std::array<int, kPatchNameLength> codes{};  // table index of each character, 0..93 (code − 0x20)
    std::array<std::string, kPatchNameLength> characters;  // each position's character (UTF-8)
    std::vector<int> refused;              // the positions (1..13) whose character the unit cannot show
    std::size_t length = 0;                // characters in the text
};
PatchNameCheck checkPatchName(std::string_view text);

// The report's own texts (translatable): "HIT!= c :\t" n kNameCharOk, "NO! : " n
// kNameCharBad, "NO! : 14" kNameTooLong.
namespace patch_name_text {
inline constexpr std::string_view kNameCharOk = KQ7_TRANSLATABLE("PatchNameCheck", "文字目OK!");
inline constexpr std::string_view kNameCharBad = KQ7_TRANSLATABLE("PatchNameCheck", "文字目の文字が不正です．");
inline constexpr std::string_view kNameTooLong =
    KQ7_TRANSLATABLE("PatchNameCheck", "文字目から後は入力できません．１３文字までです．");
inline constexpr std::string_view kTranslatedPieces[] = {kNameCharOk, kNameCharBad, kNameTooLong};
}  // namespace patch_name_text

// The 13 messages to 20 00 08 .. 20 00 20 (2 nibbles, the character's code), with the
// log line "PATCH NAME #n : c" after each and a progress step of 1 (maximum 13). Only
// for an accepted check; nothing otherwise.
void sendPatchName(const PatchNameCheck& name, MessageSink& sink);

}  // namespace kq7::model
