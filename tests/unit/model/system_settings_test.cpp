// What each settings window sends, from its values alone: addresses, forms, values,
// order, progress and log lines.
#include <gtest/gtest.h>

#include <functional>

#include "model/system_settings.h"
#include "protocol/message.h"

namespace kq7::model {
namespace {

using Bytes = std::vector<std::uint8_t>;

// One expected parameter message. The form defaults to 4, the form most of these windows use.
struct Expected {
    protocol::Address address;
    int value;
    int form = 4;
};

// Turns a list of expectations into the exact bytes protocol::parameterMessage builds, so each
// case compares whole messages and not decoded values.
std::vector<Bytes> messages(std::initializer_list<Expected> list) {
    std::vector<Bytes> out;
    for (const Expected& e : list) out.push_back(protocol::parameterMessage(e.address, e.value, e.form));
    return out;
}

// One window's send: a lambda that calls the send function with fixed settings, the messages it
// must produce and the progress bar figures it must set.
struct SendCase {
    const char* what;
    std::function<void(MessageSink&)> send;
    std::vector<Bytes> expected;
    int progressMaximum = 0;  // 0: the send leaves the bar alone
    // Checked after each case: progressSteps times progressStepSize must equal progressMaximum.
    int progressSteps = 0;
    int progressStepSize = 0;
};

// As the case names give, tuner pitch 0, 5 and 10 stand for 435, 440 and 445 Hz, and Mute sends 0
// to the level address. Contrast is sent as the shown number minus one. Each NUMBER U/D address
// gets four messages, one per bar. The k-th message carries 100*k, plus the negated bar position,
// plus 1 when k is above 0. For example, the third minimum bar at -50 gives 200 + 50 + 1 = 251.
TEST(SystemSettingsSend, EachWindowSendsItsValuesToItsAddressesInOrder) {
    const SendCase cases[] = {
        {"tuner at 440 Hz and Mute (how the window opens)", [](MessageSink& s) { sendTunerSetting({}, s); },
         messages({{{0x08, 0x00, 0x00}, 5}, {{0x08, 0x00, 0x04}, 0}})},
        {"tuner 435 Hz with level 1", [](MessageSink& s) { sendTunerSetting({.pitch = 0, .mute = false, .level = 1}, s); },
         messages({{{0x08, 0x00, 0x00}, 0}, {{0x08, 0x00, 0x04}, 1}})},
        {"tuner 445 Hz with level 100",
         [](MessageSink& s) { sendTunerSetting({.pitch = 10, .mute = false, .level = 100}, s); },
         messages({{{0x08, 0x00, 0x00}, 10}, {{0x08, 0x00, 0x04}, 100}})},
        {"tuner Mute sends 0 whatever the level box holds",
         [](MessageSink& s) { sendTunerSetting({.pitch = 5, .mute = true, .level = 77}, s); },
         messages({{{0x08, 0x00, 0x00}, 5}, {{0x08, 0x00, 0x04}, 0}})},
        {"effects off DIRECT", [](MessageSink& s) { sendEffectsOffSetting({}, s); },
         messages({{{0x08, 0x00, 0x0C}, 1}})},
        {"effects off MUTE", [](MessageSink& s) { sendEffectsOffSetting({.mode = 0}, s); },
         messages({{{0x08, 0x00, 0x0C}, 0}})},
        {"contrast 1", [](MessageSink& s) { sendContrastSetting({}, s); }, messages({{{0x08, 0x00, 0x08}, 0}})},
        {"contrast 16", [](MessageSink& s) { sendContrastSetting({.contrast = 16}, s); },
         messages({{{0x08, 0x00, 0x08}, 15}})},
        {"NUMBER U/D with every bar at 0 (shown 1)", [](MessageSink& s) { sendNumberUpDownSetting({}, s); },
         messages({{{0x08, 0x00, 0x10}, 0},
                   {{0x08, 0x00, 0x10}, 101},
                   {{0x08, 0x00, 0x10}, 201},
                   {{0x08, 0x00, 0x10}, 301},
                   {{0x08, 0x00, 0x14}, 0},
                   {{0x08, 0x00, 0x14}, 101},
                   {{0x08, 0x00, 0x14}, 201},
                   {{0x08, 0x00, 0x14}, 301}}),
         20, 2, 10},
        {"NUMBER U/D with every bar at -100 (shown 101)",
         [](MessageSink& s) {
             // Every bar at its far end, -100, which raises each NUMBER U/D value by 100 over the
             // all-zero case.
             NumberUpDownSetting n;
             n.positions.fill(-100);
             sendNumberUpDownSetting(n, s);
         },
         messages({{{0x08, 0x00, 0x10}, 100},
                   {{0x08, 0x00, 0x10}, 201},
                   {{0x08, 0x00, 0x10}, 301},
                   {{0x08, 0x00, 0x10}, 401},
                   {{0x08, 0x00, 0x14}, 100},
                   {{0x08, 0x00, 0x14}, 201},
                   {{0x08, 0x00, 0x14}, 301},
                   {{0x08, 0x00, 0x14}, 401}}),
         20, 2, 10},
        {"NUMBER U/D minimum and maximum each from their own bars",
         [](MessageSink& s) { sendNumberUpDownSetting({.positions = {-4, 0, -50, 0, 0, -9, 0, -100}}, s); },
         messages({{{0x08, 0x00, 0x10}, 4},
                   {{0x08, 0x00, 0x10}, 101},
                   {{0x08, 0x00, 0x10}, 251},
                   {{0x08, 0x00, 0x10}, 301},
                   {{0x08, 0x00, 0x14}, 0},
                   {{0x08, 0x00, 0x14}, 110},
                   {{0x08, 0x00, 0x14}, 201},
                   {{0x08, 0x00, 0x14}, 401}}),
         20, 2, 10},
        {"CONTROL 1 and 2", [](MessageSink& s) { sendControlSetting({.control1 = 4, .control2 = 1}, s); },
         messages({{{0x08, 0x00, 0x18}, 4}, {{0x08, 0x00, 0x1C}, 1}})},
        {"assign hold ON", [](MessageSink& s) { sendAssignHoldSetting({.hold = 1}, s); },
         messages({{{0x08, 0x00, 0x20}, 1}})},
        {"global sound untouched", [](MessageSink& s) { sendGlobalSoundSetting({}, s); },
         messages({{{0x08, 0x01, 0x1C}, 0},
                   {{0x08, 0x01, 0x20}, 20},
                   {{0x08, 0x01, 0x24}, 0},
                   {{0x08, 0x01, 0x28}, 0},
                   {{0x08, 0x01, 0x2C}, 40},
                   {{0x08, 0x01, 0x30}, 0}}),
         10, 1, 10},
        {"global sound with MIDI -> BPM sends 251 whatever the bar shows",
         [](MessageSink& s) { sendGlobalSoundSetting({.bpm = 100, .bpmFromMidi = true}, s); },
         messages({{{0x08, 0x01, 0x1C}, 0},
                   {{0x08, 0x01, 0x20}, 20},
                   {{0x08, 0x01, 0x24}, 0},
                   {{0x08, 0x01, 0x28}, 0},
                   {{0x08, 0x01, 0x2C}, 251},
                   {{0x08, 0x01, 0x30}, 0}}),
         10, 1, 10},
        {"global sound at the other ends",
         [](MessageSink& s) {
             // Every global sound field is set away from its default, and the default case above
             // covers the other end. The BPM address gets 250 here, 40 by default and 251 when
             // MIDI drives the tempo.
             sendGlobalSoundSetting({.outputLevel = -100, .nsThreshold = -20, .reverbLevel = -50, .outputSelect = 4,
                                     .bpm = 40, .bpmFromMidi = false, .directMix = 1},
                                    s);
         },
         messages({{{0x08, 0x01, 0x1C}, 100},
                   {{0x08, 0x01, 0x20}, 40},
                   {{0x08, 0x01, 0x24}, 50},
                   {{0x08, 0x01, 0x28}, 4},
                   {{0x08, 0x01, 0x2C}, 250},
                   {{0x08, 0x01, 0x30}, 1}}),
         10, 1, 10},
        {"category E.GUITAR", [](MessageSink& s) { sendCategorySetting({}, s); },
         messages({{{0x20, 0x00, 0x04}, 0}})},
        {"category ALL", [](MessageSink& s) { sendCategorySetting({.category = 13}, s); },
         messages({{{0x20, 0x00, 0x04}, 13}})},
    };
    // Each case sends into a fresh recorder, so its messages, progress figures and log come from
    // that send alone.
    for (const SendCase& c : cases) {
        SCOPED_TRACE(c.what);
        MessageRecorder recorder;
        c.send(recorder);
        EXPECT_EQ(recorder.messages, c.expected);
        EXPECT_EQ(recorder.progressMaximum, c.progressMaximum);
        EXPECT_EQ(recorder.progressSteps, c.progressSteps);
        EXPECT_EQ(recorder.progressStepSize, c.progressStepSize);
        // None of these windows writes log lines, unlike the patch name and MIDI sends tested
        // below.
        EXPECT_TRUE(recorder.log.empty());
        // The bar ends exactly full when the send has one.
        EXPECT_EQ(recorder.progressSteps * recorder.progressStepSize, recorder.progressMaximum);
    }
}

// All eight default sends go into one recorder. Then every address in kSystemSettingAddresses must
// be present, with the length of its listed form, as a valid parameter message.
TEST(SystemSettingsSend, EveryListedAddressIsSentByExactlyOneSettingWithItsForm) {
    MessageRecorder all;
    sendTunerSetting({}, all);
    sendContrastSetting({}, all);
    sendEffectsOffSetting({}, all);
    sendNumberUpDownSetting({}, all);
    sendControlSetting({}, all);
    sendAssignHoldSetting({}, all);
    sendGlobalSoundSetting({}, all);
    sendCategorySetting({}, all);
    for (const SystemSettingAddress& a : kSystemSettingAddresses) {
        SCOPED_TRACE(std::string(a.name));
        int found = 0;
        for (const Bytes& m : all.messages) {
            if (protocol::Address{m[6], m[7], m[8]} != a.address) continue;
            ++found;
            EXPECT_EQ(m.size(), protocol::messageLength(a.form));
            EXPECT_TRUE(protocol::isValidParameterMessage(m));
        }
        // The two NUMBER U/D addresses each receive four messages, one per bar, so they are the
        // only addresses expected more than once.
        const bool numberUpDown = a.address.a1 == 0x08 && a.address.a2 == 0 && (a.address.a3 == 0x10 || a.address.a3 == 0x14);
        EXPECT_EQ(found, numberUpDown ? 4 : 1);
    }
}

// One patch name case: the typed text, whether it passes, the 1-based positions that fail, the
// text padded with blanks to 13, and the character codes sent when it passes.
struct NameCase {
    const char* what;
    std::string text;
    bool accepted;
    std::vector<int> failing;  // positions 1..13 reported as wrong
    std::string padded;
    std::vector<int> values;   // what the 13 messages carry, when accepted
};

// Reads each char as unsigned, so byte values above 127 stay positive.
std::vector<int> codesOf(const std::string& thirteen) {
    std::vector<int> v;
    for (char c : thirteen) v.push_back(static_cast<unsigned char>(c));
    return v;
}

TEST(PatchNameCheck, CharactersFromBlankToBraceAreAcceptedAndPadded) {
    const NameCase cases[] = {
        {"the window's first name", "Untitle1", true, {}, "Untitle1     ", codesOf("Untitle1     ")},
        {"empty becomes 13 blanks", "", true, {}, std::string(13, ' '), codesOf(std::string(13, ' '))},
        {"13 characters, both ends of the table", " !\"#}|{zZ\\09A", true, {}, " !\"#}|{zZ\\09A",
         codesOf(" !\"#}|{zZ\\09A")},
        {"backslash is allowed", "A\\B", true, {}, "A\\B          ", codesOf("A\\B          ")},
        {"tilde at position 3", "AB~DEFGHIJKLM", false, {3}, "AB~DEFGHIJKLM", {}},
        {"DEL and a control character", "\x7F" "A\tB", false, {1, 3}, "\x7F" "A\tB         ", {}},
        {"a Japanese character is one position and is refused", "ギター", false, {1, 2, 3}, "ギター          ", {}},
        {"a byte that is not UTF-8", "A\xFF" "B", false, {2}, "A\xFF" "B          ", {}},
        {"fourteen characters", "ABCDEFGHIJKLMN", false, {}, "ABCDEFGHIJKLMN", {}},
    };
    // For each case the test compares the check result and its 13 per-position report lines. When
    // the name is accepted, it also compares the 13 messages sent and their log lines.
    for (const NameCase& c : cases) {
        SCOPED_TRACE(c.what);
        const PatchNameCheck check = checkPatchName(c.text);
        EXPECT_EQ(check.accepted, c.accepted);
        EXPECT_EQ(check.padded, c.padded);
        // The report has at least one line per position. Text that is too long adds a fourteenth
        // line after them.
        ASSERT_GE(check.report.size(), 13u);
        for (int i = 1; i <= 13; ++i) {
            const std::string& line = check.report[static_cast<std::size_t>(i - 1)];
            // A position listed in failing must carry the refusal line. Every other position must
            // carry the line that quotes the character the check read there.
            const bool wrong = std::find(c.failing.begin(), c.failing.end(), i) != c.failing.end();
            if (wrong) {
                EXPECT_EQ(line, "NO! : " + std::to_string(i) + "文字目の文字が不正です．");
            } else {
                EXPECT_EQ(line, "HIT!= " + check.characters[static_cast<std::size_t>(i - 1)] + " :\t" +
                                    std::to_string(i) + "文字目OK!");
            }
        }
        // Length is counted in bytes, so text with a 0xE3 byte is left out of this rule. Here only
        // the fourteen-letter case expects a fourteenth line.
        const bool tooLong = c.text.size() > 13 && c.text.find('\xE3') == std::string::npos;
        EXPECT_EQ(check.report.size(), tooLong ? 14u : 13u);

        MessageRecorder recorder;
        sendPatchName(check, recorder);
        // A refused name sends nothing at all.
        if (!c.accepted) {
            EXPECT_TRUE(recorder.messages.empty());
            continue;
        }
        ASSERT_EQ(recorder.messages.size(), 13u);
        // Position n goes to 20 00 (0x06 + 2n) in form 2. So position 1 lands at 0x08 and position
        // 13 at 0x20, each logged with its number and character.
        for (int n = 1; n <= 13; ++n) {
            const auto i = static_cast<std::size_t>(n - 1);
            EXPECT_EQ(recorder.messages[i],
                      protocol::parameterMessage({0x20, 0x00, static_cast<std::uint8_t>(0x06 + 2 * n)}, c.values[i], 2));
            EXPECT_EQ(recorder.log[i], "PATCH NAME #" + std::to_string(n) + " : " + std::string(1, static_cast<char>(c.values[i])));
        }
        EXPECT_EQ(recorder.progressMaximum, 13);
        EXPECT_EQ(recorder.progressStepSize, 1);
        EXPECT_EQ(recorder.progressSteps, 13);
    }
}

TEST(PatchNameCheck, TheLastNameMessageGoesTo20_00_20) {
    MessageRecorder recorder;
    // "}" is padded with twelve blanks. The first and last messages are checked against complete
    // byte strings, which fixes their exact framing.
    sendPatchName(checkPatchName("}"), recorder);
    ASSERT_EQ(recorder.messages.size(), 13u);
    EXPECT_EQ(recorder.messages.front(), (Bytes{0xF0, 0x41, 0x00, 0x00, 0x23, 0x12, 0x20, 0x00, 0x08, 0x07, 0x0D,
                                                0x44, 0xF7}));
    EXPECT_EQ(recorder.messages.back(), (Bytes{0xF0, 0x41, 0x00, 0x00, 0x23, 0x12, 0x20, 0x00, 0x20, 0x02, 0x00,
                                               0x3E, 0xF7}));
}

TEST(UserScaleSend, SixtyValuesFrom08_00_24WithTheAddressCarryAndAStepPerScale) {
    struct Case {
        const char* what;
        int k;  // the value changed (−1: none)
        int item;
    };
    // Each case changes at most one of the sixty values. k is the value's index, and item is the
    // value written there.
    const Case cases[] = {{"untouched", -1, 0}, {"scale 1 C two octaves up", 0, 48}, {"scale 1 C two octaves down", 0, 0},
                          {"scale 4 A#", 46, 30}, {"scale 5 B", 59, 1}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        UserScaleSetting setting;
        if (c.k >= 0) setting.items[static_cast<std::size_t>(c.k)] = c.item;
        MessageRecorder recorder;
        sendUserScaleSetting(setting, recorder);
        ASSERT_EQ(recorder.messages.size(), 60u);
        // The addresses as the unit's table lists them, low byte 24, 26, ... 7E, then 00 with 01.
        const std::pair<int, Bytes> spots[] = {{0, {0x08, 0x00, 0x24}},  {11, {0x08, 0x00, 0x3A}},
                                               {12, {0x08, 0x00, 0x3C}}, {45, {0x08, 0x00, 0x7E}},
                                               {46, {0x08, 0x01, 0x00}}, {59, {0x08, 0x01, 0x1A}}};
        // Each address low byte is 0x24 + 2k, and it carries into a2 once it passes 0x7E. For
        // example, k = 45 gives 0x7E, k = 46 wraps to 01 00 and k = 59 gives 01 1A.
        for (const auto& [k, address] : spots)
            EXPECT_EQ(Bytes(recorder.messages[static_cast<std::size_t>(k)].begin() + 6,
                            recorder.messages[static_cast<std::size_t>(k)].begin() + 9),
                      address)
                << k;
        for (int k = 0; k < 60; ++k) {
            const Bytes& m = recorder.messages[static_cast<std::size_t>(k)];
            // Every value left unchanged goes out as 24, the item that the item-text test names as
            // the note itself.
            const int expected = k == c.k ? c.item : 24;
            EXPECT_EQ(m, protocol::parameterMessage({m[6], m[7], m[8]}, expected, 2)) << k;
        }
        // Value 24 in form 2 is sent as two nibbles, high first: 0x01 and 0x08, since 0x18 is 24.
        EXPECT_EQ(Bytes(recorder.messages[3].begin() + 9, recorder.messages[3].begin() + 11), (Bytes{0x01, 0x08}));
        // The maximum of 50 is reached in five steps, one per scale of twelve values.
        EXPECT_EQ(recorder.progressMaximum, 50);
        EXPECT_EQ(recorder.progressSteps * recorder.progressStepSize, 50);
        EXPECT_EQ(recorder.progressSteps, 5);
    }
}

TEST(MidiSend, ChannelOmniThenBankAndPatchOfEachEntryWithTheirLogLines) {
    MidiSetting setting;
    setting.channel = 15;
    setting.omni = 1;
    setting.banks[8] = 3;     // entry 9
    setting.patches[8] = 100; // patch 101
    setting.banks[127] = 2;
    setting.patches[127] = 49;
    MessageRecorder recorder;
    sendMidiSetting(setting, recorder);
    // That makes 2 + 128*2 = 258 messages. Addresses step by 4 from 08 01 34, with a3 carrying
    // into a2 at 0x80. So entry 9's patch lands at 08 02 00. Entry 128's bank is 188 + 8*127 =
    // 1204 = 9*128 + 0x34 in 7-bit terms.
    ASSERT_EQ(recorder.messages.size(), 258u);
    EXPECT_EQ(recorder.messages[0], protocol::parameterMessage({0x08, 0x01, 0x34}, 15, 4));
    EXPECT_EQ(recorder.messages[1], protocol::parameterMessage({0x08, 0x01, 0x38}, 1, 4));
    EXPECT_EQ(recorder.messages[2], protocol::parameterMessage({0x08, 0x01, 0x3C}, 0, 4)) << "entry 1 bank";
    EXPECT_EQ(recorder.messages[3], protocol::parameterMessage({0x08, 0x01, 0x40}, 0, 4)) << "entry 1 patch";
    EXPECT_EQ(recorder.messages[18], protocol::parameterMessage({0x08, 0x01, 0x7C}, 3, 4)) << "entry 9 bank";
    EXPECT_EQ(recorder.messages[19], protocol::parameterMessage({0x08, 0x02, 0x00}, 100, 4)) << "entry 9 patch 101";
    EXPECT_EQ(recorder.messages[256], protocol::parameterMessage({0x08, 0x09, 0x34}, 2, 4)) << "entry 128 bank";
    EXPECT_EQ(recorder.messages[257], protocol::parameterMessage({0x08, 0x09, 0x38}, 49, 4)) << "entry 128 patch";
    for (const Bytes& m : recorder.messages) EXPECT_TRUE(protocol::isValidParameterMessage(m));
    ASSERT_EQ(recorder.log.size(), 3u * 128);
    EXPECT_EQ(recorder.log[0], "MIDI PC MAP #1; BANK : PA");
    EXPECT_EQ(recorder.log[1], "MIDI PC MAP #1; PATCH NO : 1");
    EXPECT_EQ(recorder.log[2], "");
    EXPECT_EQ(recorder.log[24], "MIDI PC MAP #9; BANK : UB");
    EXPECT_EQ(recorder.log[25], "MIDI PC MAP #9; PATCH NO : 101");
    EXPECT_EQ(recorder.log[381], "MIDI PC MAP #128; BANK : UA");
    EXPECT_EQ(recorder.progressMaximum, 258);
    EXPECT_EQ(recorder.progressSteps, 258);
    EXPECT_EQ(recorder.progressStepSize, 1);

    MessageRecorder untouched;
    sendMidiSetting({}, untouched);
    // The default setting sends 0 in every message. Bytes 9 to 12 are the four value nibbles of a
    // form-4 message.
    for (const Bytes& m : untouched.messages) EXPECT_EQ(Bytes(m.begin() + 9, m.begin() + 13), (Bytes{0, 0, 0, 0}));
}

TEST(UserScaleItems, NameTheNoteReachedWithTheRangeMarkerAndTheSharpFSpellings) {
    struct Case {
        int note, item;
        const char* text;
    };
    // The cases show the rule. The marker depends on the item: 0 gives ↓↓, 1 to 12 give ↓, 13 to
    // 23 give -, 24 gives none, 25 to 35 give +, 36 to 47 give ↑, and 48 gives ↑↑. The name is the
    // pitch class of note + item - 24. An F# reached 30 or more semitones above C is spelled "#F".
    const Case cases[] = {
        {0, 0, "↓↓C"},   {0, 1, "↓C#"},   {0, 12, "↓C"},   {0, 13, "-C#"},  {0, 23, "-B"},   {0, 24, "C"},
        {0, 25, "+C#"},  {0, 35, "+B"},   {0, 36, "↑C"},   {0, 47, "↑B"},   {0, 48, "↑↑C"},  {7, 47, "↑#F"},
        {8, 46, "↑#F"},  {9, 45, "↑#F"},  {10, 44, "↑#F"}, {11, 43, "↑#F"}, {6, 48, "↑↑#F"}, {6, 36, "↑F#"},
        {7, 23, "-F#"},  {7, 11, "↓F#"},  {5, 37, "↑F#"},  {1, 48, "↑↑C#"}, {11, 0, "↓↓B"},  {11, 25, "+C"},
    };
    for (const Case& c : cases) EXPECT_EQ(userScaleItemText(c.note, c.item), c.text) << c.note << " " << c.item;
}

TEST(SettingsFiles, UserScaleAndMidiValuesGoToTheirSlotsAndValuesAWindowCannotShowAreRefused) {
    UserScaleSetting scale;
    scale.items[0] = 0;
    scale.items[59] = 48;
    ParameterStore store;
    // Items go to slots 0 to 59 in order, and nothing is written beyond them.
    userScaleToSlots(scale, store);
    EXPECT_EQ(store.get(0), 0);
    EXPECT_EQ(store.get(59), 48);
    EXPECT_EQ(store.get(60), 0) << "nothing beyond the 60 values";
    std::string error;
    // Reading the slots back gives the same setting. The result also tests false when a value is
    // refused, as used below.
    EXPECT_EQ(userScaleFromSlots(store, error), scale);

    MidiSetting midi;
    midi.channel = 9;
    midi.omni = 1;
    midi.banks[0] = 1;
    midi.patches[0] = 7;
    midi.banks[127] = 3;
    midi.patches[127] = 100;
    ParameterStore midiStore;
    midiSettingToSlots(midi, midiStore);
    // The channel is at slot 0 and omni at slot 1. banks[i] is at slot 2 + i and patches[i] at
    // slot 258 + i, so entry 128 uses slots 129 and 385.
    const std::pair<int, int> slots[] = {{0, 9}, {1, 1}, {2, 1}, {129, 3}, {258, 7}, {385, 100}};
    for (const auto& [slot, value] : slots) EXPECT_EQ(midiStore.get(slot), value) << slot;
    EXPECT_EQ(midiSettingFromSlots(midiStore, error), midi);

    struct Bad {
        const char* what;
        bool userScale;
        int slot, value;
    };
    // Each value lies one step past the range a window can show. Items run from 0 to 48, the
    // channel from 0 to 15, omni from 0 to 1, banks from 0 to 3 and patches from 0 to 100. Slot 70
    // is bank entry 69, and slot 300 is patch entry 43.
    const Bad bad[] = {{"a note item above 48", true, 30, 49},   {"a negative note item", true, 0, -1},
                       {"channel 17", false, 0, 16},             {"omni 2", false, 1, 2},
                       {"bank 4", false, 70, 4},                 {"patch 102", false, 300, 101}};
    for (const Bad& b : bad) {
        SCOPED_TRACE(b.what);
        // Each case damages a copy of a good store, so the one bad slot is the only fault. The
        // error text must name that slot.
        ParameterStore damaged = b.userScale ? store : midiStore;
        damaged.set(b.slot, b.value);
        error.clear();
        const bool refused = b.userScale ? !userScaleFromSlots(damaged, error) : !midiSettingFromSlots(damaged, error);
        EXPECT_TRUE(refused);
        EXPECT_NE(error.find("slot " + std::to_string(b.slot)), std::string::npos) << error;
    }
}

}  // namespace
}  // namespace kq7::model
