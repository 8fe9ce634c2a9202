// What a transmit sends for particular patches: order, conditions, conversions,
// replaced values and progress.
#include "model/transmit.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio>
#include <string>
#include <tuple>
#include <vector>

#include "model/algorithms.h"
#include "patch_helpers.h"
#include "protocol/message.h"

namespace kq7::model {
namespace {

using test_support::Patch;
using test_support::Sent;

// Collects each sent message's at() in the order sent, so a test can compare the sequence of
// positions a transmit walks through without looking at the values.
std::vector<std::uint16_t> addresses(const std::vector<Sent>& sent) {
    std::vector<std::uint16_t> out;
    for (const Sent& s : sent) out.push_back(s.at());
    return out;
}

// Everything a transmit reports, in order: "max 30", "step", "20 01 24 = 1".
class EventLog final : public MessageSink {
public:
    // Decodes each message and records its three address bytes in hex and its value in decimal.
    // The 32-character buffer holds the eleven fixed characters, any int and the terminator.
    // Messages and progress calls land in one list, so tests can see where steps and a raised
    // maximum fall between messages.
    void send(std::span<const std::uint8_t> m) override {
        const Sent s = test_support::decode({m.begin(), m.end()});
        char text[32];
        std::snprintf(text, sizeof text, "%02X %02X %02X = %d", s.a1, s.a2, s.a3, s.value);
        events.emplace_back(text);
    }
    // Each call adds its own "max N" entry, so a maximum raised during a transmit shows up as a
    // second entry.
    void setProgressMaximum(int maximum) override { events.push_back("max " + std::to_string(maximum)); }
    void progressStep() override { events.emplace_back("step"); }
    std::vector<std::string> events;
};

// Algorithm 0 with only level, tempo and foot volume set: every block switch goes out as 0 in two
// nibbles. Level -80 goes out as 80 in four nibbles and foot volume -100 as 100. The tempo bar is
// sent reversed (40 gives 250 and 250 gives 40), so 120 becomes 170.
TEST(Transmit, GuitarMulti1WithEveryBlockOffSendsTheTwelveListedMessages) {
    Patch p(0);
    p.set("Master_Level_Bar", -80).set("Master_BPM_Bar", 120).set("Master_FV_Bar", -100);
    const MessageRecorder r = p.send();
    const std::vector<std::tuple<std::uint16_t, int, int>> expected{
        {0x0124, 0, 2}, {0x0130, 0, 2}, {0x0144, 0, 2},  {0x0160, 0, 2},   {0x0174, 0, 2},  {0x017C, 0, 2},
        {0x022C, 0, 2}, {0x023C, 0, 2}, {0x024C, 0, 2}, {0x025C, 80, 4}, {0x0260, 170, 2}, {0x0262, 100, 2},
    };
    // ASSERT rather than EXPECT: the loop below indexes r.messages by the expected positions, so a
    // list of the wrong length must stop the test here.
    ASSERT_EQ(r.messages.size(), expected.size());
    for (std::size_t i = 0; i < expected.size(); ++i) {
        const auto [at, value, nibbles] = expected[i];
        // Each expected message is rebuilt from its two-byte position with 0x20 as the first
        // address byte, so the comparison covers header, nibble count and checksum as well as the
        // value.
        EXPECT_EQ(r.messages[i],
                  protocol::parameterMessage({0x20, static_cast<std::uint8_t>(at >> 8), static_cast<std::uint8_t>(at)},
                                             value, nibbles))
            << i;
    }
    // A maximum of 100 with 10 steps: ten per step, the ratio the well-formedness test checks for
    // every algorithm.
    EXPECT_EQ(r.progressMaximum, 100);
    EXPECT_EQ(r.progressSteps, 10);
}

// With the mod block on, its messages come as one run: switch 1, type 7, then the type's five
// parameters, and the delay block's switch follows directly after them.
TEST(Transmit, ASwitchedOnBlockSendsSwitchThenTypeThenTheTypesParameters) {
    Patch p(0);
    p.set("Master_BPM_Bar", 120).set("Mod_RadioGroup", 1).set("EffectType_Select_4", 7).set("MOD_Position", 4);
    p.set("MOD_VB_Rate_Bar", -33).set("MOD_VB_Depth_Bar", -44).set("MOD_VB_Trigger", 1).set("MOD_VB_RiseTime_Bar", -55);
    const auto sent = p.sent();
    const auto all = addresses(sent);
    // Index of the block's switch message; the test relies on 0x017C being present and followed by
    // at least seven more messages.
    const auto first = std::ranges::find(all, 0x017C) - all.begin();
    const std::vector<std::uint16_t> block(all.begin() + first, all.begin() + first + 8);
    // The parameter after 20 01 7E is at 20 02 00; the delay block follows the mod block.
    EXPECT_EQ(block, (std::vector<std::uint16_t>{0x017C, 0x017E, 0x0200, 0x0204, 0x0206, 0x0208, 0x020A, 0x022C}));
    std::vector<int> values;
    // Only the first seven values belong to the mod block. Bars go out negated, so -33, -44 and
    // -55 become 33, 44 and 55, while position and trigger pass unchanged.
    for (std::size_t i = 0; i < 7; ++i) values.push_back(sent[static_cast<std::size_t>(first) + i].value);
    EXPECT_EQ(values, (std::vector<int>{1, 7, 4, 33, 44, 1, 55}));
}

// Each case sets a few controls on one algorithm and names the single value that must go out at
// one position. Worked pairs: balance with both bars at -100 gives 100, effect -30 against direct
// -100 gives 30, and direct -30 against effect -100 gives 170. A synced rate sends 101 plus the
// note index (0 gives 101, 12 gives 113). EQ gain -20, 0 and 20 go out as 40, 20 and 0, and the
// mic filter bar 2 and 200 as 200 and 2.
TEST(Transmit, EachConversionSendsItsNumber) {
    // what labels a failing case, type picks the algorithm, controls are applied in order, and at
    // is the two-byte position after the 0x20 address byte.
    struct Case {
        const char* what;
        int type;
        std::vector<std::pair<const char*, int>> controls;
        std::uint16_t at;
        int expected;
    };
    // clang-format off
    const std::vector<Case> cases{
        {"tempo at its top", 0, {{"Master_BPM_Bar", 40}}, 0x0260, 250},
        {"tempo at its bottom", 0, {{"Master_BPM_Bar", 250}}, 0x0260, 40},
        {"both tempo boxes", 0, {{"Master_BPM_Bar", 120}, {"Master_BPM_Midi_CheckBox", 1}, {"Master_BPM_Global_CheckBox", 1}}, 0x0260, 251},
        {"MIDI tempo", 19, {{"Master_BPM_Bar", 120}, {"Master_BPM_Midi_CheckBox", 1}}, 0x0160, 251},
        {"global tempo", 19, {{"Master_BPM_Bar", 120}, {"Master_BPM_Global_CheckBox", 1}}, 0x0160, 252},
        {"balance equal", 4, {{"PS_RadioGroup", 1}, {"PS_BA_Fx_Bar", -100}, {"PS_BA_Dir_Bar", -100}}, 0x0150, 100},
        {"balance effect lower", 4, {{"PS_RadioGroup", 1}, {"PS_BA_Fx_Bar", -30}, {"PS_BA_Dir_Bar", -100}}, 0x0150, 30},
        {"balance direct lower", 4, {{"PS_RadioGroup", 1}, {"PS_BA_Fx_Bar", -100}, {"PS_BA_Dir_Bar", -30}}, 0x0150, 170},
        {"rate bar", 0, {{"Chorus_RadioGroup", 1}, {"Chorus_Rate_Bar", -37}, {"Chorus_Rate_BPM", 5}}, 0x0240, 37},
        {"first rate note", 0, {{"Chorus_RadioGroup", 1}, {"Chorus_Rate_CheckBox", 1}, {"Chorus_Rate_BPM", 0}}, 0x0240, 101},
        {"last rate note", 0, {{"Chorus_RadioGroup", 1}, {"Chorus_Rate_CheckBox", 1}, {"Chorus_Rate_BPM", 12}}, 0x0240, 113},
        {"delay note", 6, {{"Delay_RadioGroup", 1}, {"Delay_DelayTime_CheckBox", 1}, {"Delay_DelayTime_BPM", 2}}, 0x017C, 63},
        {"pre-delay note", 0, {{"Mod_RadioGroup", 1}, {"MOD_Harmonist_PreDelay1_CheckBox", 1}, {"MOD_Harmonist_PreDelay1_ComboBox", 12}}, 0x0218, 313},
        {"EQ gain at its top", 0, {{"EQ_RadioGroup", 1}, {"EQ_Low_Eq_Bar", -20}}, 0x0162, 40},
        {"EQ gain at its bottom", 0, {{"EQ_RadioGroup", 1}, {"EQ_Low_Eq_Bar", 20}}, 0x0162, 0},
        {"EQ gain in the middle", 0, {{"EQ_RadioGroup", 1}, {"EQ_Low_Eq_Bar", 0}}, 0x0162, 20},
        {"symmetric bass bar at its bottom", 2, {{"AMP_RadioGroup", 1}, {"AMP_Bass_Bar", 100}}, 0x0142, 0},
        {"symmetric bass bar at its top", 2, {{"AMP_RadioGroup", 1}, {"AMP_Bass_Bar", -100}}, 0x0142, 200},
        {"symmetric bass EQ", 2, {{"EQ_WAH_RadioGroup", 1}, {"EQ_Level_Bar", 5}}, 0x017C, 15},
        {"symmetric pickup tone", 1, {{"SFX_RadioGroup", 1}, {"EffectType_Select_2", 4}, {"SFX_PIC_Tone_Bar", 50}}, 0x0206, 0},
        {"symmetric phaser resonance", 4, {{"Mod_RadioGroup", 1}, {"EffectType_Select_5", 1}, {"MOD_Phaser_Resonance_Bar", 60}}, 0x015E, 40},
        {"synth filter depth low", 0, {{"Mod_RadioGroup", 1}, {"EffectType_Select_4", 8}, {"MOD_SYN_FDepth_UpDown", -100}}, 0x0218, 0},
        {"synth filter depth odd", 0, {{"Mod_RadioGroup", 1}, {"EffectType_Select_4", 8}, {"MOD_SYN_FDepth_UpDown", -99}}, 0x0218, 1},
        {"synth filter depth high", 0, {{"Mod_RadioGroup", 1}, {"EffectType_Select_4", 8}, {"MOD_SYN_FDepth_UpDown", 100}}, 0x0218, 100},
        {"synth attack", 0, {{"Mod_RadioGroup", 1}, {"EffectType_Select_4", 8}, {"MOD_SYN_Attack_UpDown", 0}}, 0x021A, 1},
        {"synth attack off", 0, {{"Mod_RadioGroup", 1}, {"EffectType_Select_4", 8}, {"MOD_SYN_Attack_UpDown", 30}, {"MOD_SYN_Attack_CheckBox", 1}}, 0x021A, 0},
        {"short delay time", 0, {{"Mod_RadioGroup", 1}, {"EffectType_Select_4", 5}, {"MOD_SDD_DelayTime_Bar", -20}}, 0x0204, 400},
        {"short delay note", 0, {{"Mod_RadioGroup", 1}, {"EffectType_Select_4", 5}, {"MOD_SDD_DelayTime_CheckBox", 1}, {"MOD_SDD_DelayTime_BPM", 3}}, 0x0204, 404},
        {"mic through", 22, {{"BCF_L_RadioGroup", 1}, {"BCF_L_FR_Bar", 50}, {"BCF_L_FR_CheckBox", 1}}, 0x012E, 1},
        {"mic filter top", 22, {{"BCF_L_RadioGroup", 1}, {"BCF_L_FR_Bar", 2}}, 0x012E, 200},
        {"mic filter bottom", 22, {{"BCF_L_RadioGroup", 1}, {"BCF_L_FR_Bar", 200}}, 0x012E, 2},
        {"mic limiter through", 22, {{"LIMI_R_RadioGroup", 1}, {"LIMI_R_DH_CheckBox", 1}}, 0x0160, 1},
        {"output microphone as stored", 22, {{"MC_R_RadioGroup", 1}, {"MC_R_IN", 3}, {"MC_R_OUT1", 4}}, 0x0148, 4},
        {"rotary speed", 5, {{"RO_RadioGroup", 1}, {"RO_HF_Bar", 500}}, 0x0144, 1000},
        {"tape echo mode", 21, {{"TE201_RadioGroup", 1}, {"TE201_Mode", 6}}, 0x0126, 7},
        {"chorus of DELAY CHORUS from slot 127", 35, {{"Chorus_RadioGroup", 1}, {"Chorus_Rate_CheckBox", 1}, {"Chorus_Rate_BPM", 3}}, 0x0174, 104},
        {"right EQ from the second half", 32, {{"EQ_R_RadioGroup", 1}, {"EQ_R_Low_Eq_Bar", -5}}, 0x013A, 25},
        {"right reverb from the second half", 34, {{"Reverb_R_RadioGroup", 1}, {"Reverb_R_HighCut", 9}}, 0x0200, 9},
        {"tap pan", 20, {{"MultiTapDelay_RadioGroup", 1}, {"MTD_TAP20_Pan_Bar", 70}}, 0x0268, 70},
    };
    // clang-format on
    for (const Case& c : cases) {
        // A fresh patch for each case, so no control set by an earlier case carries over.
        Patch p(c.type);
        // Tempo 120 goes in first; tempo cases overwrite it, because their own controls are
        // applied afterwards.
        p.setIfAny("Master_BPM_Bar", 120);
        for (const auto& [control, value] : c.controls) p.set(control, value);
        // Exactly one value must come back. A second message at the same position, or none at all,
        // fails the case just as a wrong number does.
        EXPECT_EQ(p.valuesAt(c.at), std::vector<int>{c.expected}) << c.what;
    }
}

// In these eight cases the key at 0x0206 goes out only with the mod block on, and then either with
// mode 1 at 4 or with a voice other than 0 and mode 2 at 4; 9 is the key value looked for.
TEST(Transmit, HarmonistKeyAndSynthRowsWithAlternativeConditions) {
    struct Case {
        int voice, mode1, mode2, modOn;
        bool keySent;
    };
    const std::vector<Case> cases{
        {1, 0, 4, 1, true}, {1, 4, 0, 1, true}, {0, 4, 4, 1, true}, {0, 0, 4, 1, false},
        {1, 0, 0, 1, false}, {2, 4, 4, 1, true}, {1, 0, 4, 0, false}, {0, 4, 0, 0, false},
    };
    for (const Case& c : cases) {
        Patch p(0);
        p.set("Mod_RadioGroup", c.modOn).set("EffectType_Select_4", 0).set("MOD_Harmonist_Voice", c.voice);
        p.set("MOD_Harmonist_Mode1", c.mode1).set("MOD_Harmonist_Mode2", c.mode2).set("MOD_Harmonist_Key", 9);
        EXPECT_EQ(p.valuesAt(0x0206), c.keySent ? std::vector<int>{9} : std::vector<int>{})
            << c.voice << c.mode1 << c.mode2 << c.modOn;
    }
    // For the synth type, waves 0 and 1 send the row at 0x0208 and only wave 0 sends the pitch
    // rate at 0x020C; waves 2 and 3 send neither row.
    for (int wave = 0; wave < 4; ++wave) {
        Patch p(0);
        p.set("Mod_RadioGroup", 1).set("EffectType_Select_4", 8).set("MOD_SYN_Wave", wave).set("MOD_SYN_Chromatic", 1);
        EXPECT_EQ(p.valuesAt(0x0208).size(), wave <= 1 ? 1u : 0u) << wave;
        EXPECT_EQ(p.valuesAt(0x020C).size(), wave == 0 ? 1u : 0u) << wave;  // pitch rate
    }
}

TEST(Transmit, VocoderSendsItsTenLevelsOnlyWhenOn) {
    // With the block off none of the ten positions gets a message; with it on, each carries its
    // level unchanged.
    for (int on = 0; on <= 1; ++on) {
        Patch p(7);
        p.set("Master_BPM_Bar", 120).set("VO_RadioGroup", on);
        for (int n = 1; n <= 10; ++n) p.set("VO_UpDown" + std::to_string(n), 10 * n - 5);
        for (int n = 1; n <= 10; ++n) {
            // Levels sit two bytes apart from 0x0138, so level 10 is at 0x014A; they hold 5, 15,
            // ..., 95.
            const auto at = static_cast<std::uint16_t>(0x0138 + 2 * (n - 1));
            EXPECT_EQ(p.valuesAt(at), on ? std::vector<int>{10 * n - 5} : std::vector<int>{}) << n;
        }
    }
}

TEST(Transmit, Reverb1SendsFourNibbleRowsAndSetsItsDelayTypeBack) {
    Patch p(11);
    p.set("Master_BPM_Bar", 120).set("Reverb_RadioGroup", 1).set("Reverb_RS_Bar", 56).set("Reverb_RTime_Bar", -320);
    p.set("Delay_RadioGroup", 1).set("EffectType_Select_3", 1).set("D3_TL_Bar", -399);
    const auto sent = p.sent();
    // Returns the first message at a position. It dereferences the search result, so every
    // position asked for must have been sent.
    auto at = [&](std::uint16_t a) { return *std::ranges::find_if(sent, [&](const Sent& s) { return s.at() == a; }); };
    // Reverb rows in four nibbles: 56 goes out as 326 at 0x013C and -320 as 320 at 0x0140.
    EXPECT_EQ(at(0x013C).value, 326);
    EXPECT_EQ(at(0x013C).nibbles, 4);
    EXPECT_EQ(at(0x0140).value, 320);
    EXPECT_EQ(at(0x0140).nibbles, 4);
    EXPECT_EQ(at(0x015E).value, 2);   // type 1 goes out as 2 ...
    EXPECT_EQ(at(0x0164).value, 400);  // ... and the type's own rows follow
    // The substitution happens only in the message: after the transmit the store holds type 1
    // again.
    EXPECT_EQ(p.get("EffectType_Select_3"), 1);
    EXPECT_EQ(at(0x0226).value, 0);  // its foot volume is at 02 26
    // With type 0 the type row goes out unchanged as 0, and that type's DS_HDG_Bar at 0 sends 50
    // at 0x0178.
    p.set("EffectType_Select_3", 0).set("DS_HDG_Bar", 0);
    EXPECT_EQ(p.valuesAt(0x015E), std::vector<int>{0});
    EXPECT_EQ(p.valuesAt(0x0178), std::vector<int>{50});
}

// A transmit can write a replaced raw value back into the store: heldRaw is what the store holds
// afterwards, sent is what goes out. For example, DS_FxLevel_Bar at -120 is held as -119 and sent
// as 119, EQ_Level_Bar at 0 is held as -1 and sent as 21, and EQ_312_Bar at -12 is held as -11 and
// sent as 23.
TEST(Transmit, ReplacedValuesStayInTheStoreAndASecondTransmitSendsTheSame) {
    struct Case {
        int type;
        std::vector<std::pair<const char*, int>> controls;
        const char* replaced;
        std::uint16_t at;
        int sent, heldRaw;
    };
    const std::vector<Case> cases{
        {19, {{"Delay_RadioGroup", 1}, {"DS_FxLevel_Bar", -120}}, "DS_FxLevel_Bar", 0x0150, 119, -119},
        {15, {{"Delay_RadioGroup", 1}, {"D3_FL_Bar", -120}}, "D3_FL_Bar", 0x0150, 119, -119},
        {34, {{"Delay_RadioGroup", 1}, {"DS_DelayTime_Bar", -90}}, "DS_DelayTime_Bar", 0x0150, 89, -89},
        {5, {{"RO_RadioGroup", 1}, {"RO_MIC", 1}}, "RO_MIC", 0x015E, 2, 2},
        {28, {{"EQ_RadioGroup", 1}, {"EQ_Hi_Md_F_ComBox", 20}}, "EQ_Hi_Md_F_ComBox", 0x015A, 19, 19},
        {27, {{"EQ_RadioGroup", 1}, {"EQ_Level_Bar", 0}}, "EQ_Level_Bar", 0x015A, 21, -1},
        {29, {{"EQ_RadioGroup", 1}, {"EQ_312_Bar", -12}}, "EQ_312_Bar", 0x0156, 23, -11},
        {20, {{"MultiTapDelay_RadioGroup", 1}, {"MTD_TAP19_FT_Bar", 0}}, "MTD_TAP19_FT_Bar", 0x025E, 1, -1},
    };
    for (const Case& c : cases) {
        Patch p(c.type);
        p.setIfAny("Master_BPM_Bar", 120);
        for (const auto& [control, value] : c.controls) p.set(control, value);
        const MessageRecorder first = p.send();
        // Checked after the first send, once the replacement has been written back.
        EXPECT_EQ(p.get(c.replaced), c.heldRaw) << c.replaced;
        // Sending again from the updated store must give the same messages, so a replacement does
        // not shift again on a later transmit.
        EXPECT_EQ(p.send().messages, first.messages) << c.replaced;
        // The replaced position still carries exactly one message, with the sent value.
        EXPECT_EQ(p.valuesAt(c.at), std::vector<int>{c.sent}) << c.replaced;
    }
}

// With the multi-tap block off, the log opens at a maximum of 30, has three steps and no second
// maximum.
TEST(Transmit, MultiTapDelayRaisesItsMaximumAndStepsThroughTheTapsOnlyWhenOn) {
    Patch off(20);
    off.set("Master_BPM_Bar", 120);
    EventLog offLog;
    // Called directly, so the EventLog sees progress calls and messages interleaved.
    transmit(20, off.store, offLog);
    EXPECT_EQ(offLog.events.front(), "max 30");
    EXPECT_EQ(std::ranges::count(offLog.events, "step"), 3);
    EXPECT_EQ(std::ranges::count_if(offLog.events, [](const std::string& e) { return e.starts_with("max"); }), 1);

    Patch on(20);
    // Block on, tap 3 synced to note 4, and tap n's delay bar at -n, so each sent time shows which
    // tap it came from.
    on.set("Master_BPM_Bar", 120).set("MultiTapDelay_RadioGroup", 1).set("MTD_TAP3_CheckBox", 1).set("MTD_TAP3_BPM", 4);
    for (int n = 1; n <= 20; ++n) on.set("MTD_TAP" + std::to_string(n) + "_DT_Bar", -n);
    EventLog log;
    transmit(20, on.store, log);
    const std::vector<std::string> head(log.events.begin(), log.events.begin() + 14);
    // The first switch message and one step come before the maximum is raised from 30 to 70; the
    // block's run then starts with 1 at 0x0138.
    EXPECT_EQ(head, (std::vector<std::string>{"max 30", "20 01 24 = 0", "step", "max 70", "20 01 38 = 1",
                                              "20 01 3A = 1", "20 01 3C = 0", "20 01 3E = 0", "20 01 40 = 0",
                                              "20 01 42 = 0", "20 01 44 = 0", "20 01 46 = 0", "20 01 48 = 0", "step"}));
    // Seven steps in all, again ten per step against the raised maximum of 70.
    EXPECT_EQ(std::ranges::count(log.events, "step"), 7);
    // progressMaximum gives the raised value for this store without sending anything.
    EXPECT_EQ(progressMaximum(20, on.store), 70);
    // The taps' delay times, in order, tap 3 by its note; tap 7 ends the 01 page, tap 8 starts 02.
    std::vector<int> times;
    for (int n = 1; n <= 20; ++n) {
        // Each tap takes eight address bytes from 0x4C, and a third byte at or above 0x80
        // continues on the next page. Tap 7 is at 0x7C (0x017C); tap 8 at 0x84 becomes 0x0204.
        const int a3 = 0x4C + 8 * (n - 1);
        const auto at = static_cast<std::uint16_t>(a3 < 0x80 ? 0x0100 + a3 : 0x0200 + a3 - 0x80);
        const auto v = on.valuesAt(at);
        times.insert(times.end(), v.begin(), v.end());
    }
    // Bars at -n give n; tap 3 sends 145 for its note instead of 3.
    EXPECT_EQ(times, (std::vector<int>{1, 2, 145, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15, 16, 17, 18, 19, 20}));
    // Five taps, then a step, four times.
    const auto firstTap = std::ranges::find(log.events, "20 01 4C = 1") - log.events.begin();
    // Each tap sends four messages, so five taps fill 20 log entries. The step after group g is at
    // firstTap + 20*(g+1) + g, where g counts the steps already passed; for group 1 that is
    // firstTap + 41.
    for (int group = 0; group < 4; ++group)
        EXPECT_EQ(log.events[static_cast<std::size_t>(firstTap + 20 * group + 20 + group)], "step") << group;
}

TEST(Transmit, MultiTapDelaySendsZeroAt0140ForEveryLowCut) {
    // For every low-cut item from 0 to 10, 0x0140 gets 0 and the item itself goes to 0x0142.
    for (int item = 0; item <= 10; ++item) {
        Patch p(20);
        p.set("Master_BPM_Bar", 120).set("MultiTapDelay_RadioGroup", 1).set("MTD_LowCut", item);
        EXPECT_EQ(p.valuesAt(0x0140), std::vector<int>{0}) << item;
        EXPECT_EQ(p.valuesAt(0x0142), std::vector<int>{item}) << item;
    }
}

TEST(Transmit, VocalMultiSendsTheFlangerRateAtThe0168OfItsBlock) {
    // Algorithm 6: flanger rate bar -42 goes out as 42, or with the check box on as 103 for note
    // 2, matching the 101-plus-index pattern of the chorus rate; nothing goes to 0x0268.
    for (int sync = 0; sync <= 1; ++sync) {
        Patch p(6);
        p.set("Master_BPM_Bar", 120).set("MOD_RadioGroup", 1).set("EffectType_Select_6", 0);
        p.set("MOD_Flanger_Rate_Bar", -42).set("MOD_Flanger_Rate_CheckBox", sync).set("MOD_Flanger_Rate_BPM", 2);
        EXPECT_EQ(p.valuesAt(0x0168), std::vector<int>{sync ? 103 : 42});
        EXPECT_TRUE(p.valuesAt(0x0268).empty());
    }
}

TEST(Transmit, RotaryFxLevelIsReadFromItsLaterSlot) {
    Patch p(5);
    p.set("RO_RadioGroup", 1);
    // Raw slots are written directly: 0x016A carries 40, from slot 30's -40, not 10 from slot 28.
    p.store.set(28, -10);
    p.store.set(30, -40);
    EXPECT_EQ(p.valuesAt(0x016A), std::vector<int>{40});
}

TEST(Transmit, RawValuesBeyondTheirControlGoOutAsTheNearestEndOfTheRange) {
    Patch p(0);  // a zero store: the tempo bar below its range of 40..250
    p.set("EQ_RadioGroup", 1).set("EQ_Low_Eq_Bar", -35).set("Master_Level_Bar", 7);
    // Tempo at raw 0, below 40, goes out as 250, the value bar 40 gives. EQ gain -35, past its -20
    // end, goes out as 40, and master level 7, past its 0 end, goes out as 0.
    EXPECT_EQ(p.valuesAt(0x0260), std::vector<int>{250});
    EXPECT_EQ(p.valuesAt(0x0162), std::vector<int>{40});
    EXPECT_EQ(p.valuesAt(0x025C), std::vector<int>{0});
}

TEST(Transmit, EveryMessageOfEveryAlgorithmIsWellFormed) {
    // For every algorithm, each message must validate and start its address with 0x20, and the
    // progress maximum must equal ten times the steps.
    for (int t = 0; t < kAlgorithmCount; ++t) {
        // Every switch and check box on: the largest patch of each algorithm.
        Patch p(t);
        // Through the algorithm's slot map, every slot behind a control whose name ends in
        // RadioGroup or CheckBox is set to 1.
        for (const SlotEntry& e : slotMap(t))
            if (e.control.ends_with("RadioGroup") || e.control.ends_with("CheckBox")) p.store.set(e.slot, 1);
        // The two tempo check boxes go back to 0 where present, so tempo is not sent as its MIDI
        // or global value.
        p.setIfAny("Master_BPM_Midi_CheckBox", 0).setIfAny("Master_BPM_Global_CheckBox", 0);
        const MessageRecorder r = p.send();
        EXPECT_GT(r.messages.size(), 0u);
        for (const auto& m : r.messages) {
            EXPECT_TRUE(protocol::isValidParameterMessage(m)) << t;
            // Index 6 is the first address byte, right after the six header bytes.
            EXPECT_EQ(m[6], 0x20);
        }
        EXPECT_EQ(r.progressSteps * 10, r.progressMaximum) << t;
    }
}

// A damaged or hand-made file can hold any 32-bit value in any slot. The extremes must
// go out exactly as values far beyond the range on the same side do (no wrap-around).
TEST(Transmit, ExtremeRawValuesGoOutAtTheEndOfTheRangeTheyPointTo) {
    // Each extreme is paired with a far but ordinary value on the same side; both must give the
    // same clamped result.
    struct Extreme {
        std::int32_t value;
        std::int32_t sameSide;  // beyond every range, in the same order, without any risk of overflow
    };
    const std::vector<Extreme> extremes{{INT32_MIN, -1000001}, {INT32_MIN + 1, -1000000},
                                        {INT32_MAX - 1, 1000000}, {INT32_MAX, 1000001}};
    // The number up-down map is checked along with every algorithm's map.
    std::vector<AddressMap> maps{numberUpDownAddressMap()};
    for (int t = 0; t < kAlgorithmCount; ++t) maps.push_back(addressMap(t));
    int rows = 0;
    for (const AddressMap& map : maps) {
        for (const AddressRow& row : map.rows) {
            // Rows that send no message are skipped and not counted.
            if (!row.isMessage()) continue;
            ++rows;
            const SentRange range = sentRange(row);
            for (const Extreme& raw : extremes) {
                for (const Extreme& with : extremes) {
                    // sentValue also takes a second raw value (with), so all sixteen pairings of
                    // the four extremes are tried on both arguments.
                    const std::int32_t sent = std::clamp(sentValue(row, raw.value, with.value), range.lo, range.hi);
                    EXPECT_EQ(sent, std::clamp(sentValue(row, raw.sameSide, with.sameSide), range.lo, range.hi))
                        << row.control << " at " << row.at << " raw " << raw.value << " with " << with.value;
                }
            }
        }
    }
    // Makes sure the walk reached a large number of message rows, so the checks above ran for more
    // than a handful of rows.
    EXPECT_GT(rows, 1000);

    // The whole walk: every message of a store full of one extreme equals that of the
    // store full of its same-side value, and is well formed.
    for (int t = 0; t < kAlgorithmCount; ++t) {
        for (const Extreme& e : extremes) {
            // Every slot holds the same value, so controls read together all sit at that extreme
            // at once.
            ParameterStore extreme, sameSide;
            for (int slot = 0; slot < kStoreSlots; ++slot) {
                extreme.set(slot, e.value);
                sameSide.set(slot, e.sameSide);
            }
            MessageRecorder a, b;
            transmit(t, extreme, a);
            transmit(t, sameSide, b);
            // The whole transmit must match, not only each row on its own.
            EXPECT_EQ(a.messages, b.messages) << t << " " << e.value;
            for (const auto& m : a.messages) EXPECT_TRUE(protocol::isValidParameterMessage(m)) << t;
        }
    }
}

// Each of eight slots holds the same position. The first four values go to 0x0010 and the next
// four to 0x0014, in four nibbles under address byte 0x08. Position 0 gives 0, 101, 201, 301;
// position -100 gives 100, 201, 301, 401.
TEST(Transmit, NumberUpDownSendsFourValuesToEachOfItsTwoAddresses) {
    struct Case {
        int position;
        std::vector<int> values;
    };
    for (const Case& c : std::vector<Case>{{0, {0, 101, 201, 301}}, {-100, {100, 201, 301, 401}}}) {
        ParameterStore store;
        for (int slot = 0; slot < 8; ++slot) store.set(slot, c.position);
        MessageRecorder r;
        transmitNumberUpDown(store, r);
        ASSERT_EQ(r.messages.size(), 8u);
        for (std::size_t i = 0; i < 8; ++i) {
            const Sent s = test_support::decode(r.messages[i]);
            EXPECT_EQ(s.a1, 0x08);
            EXPECT_EQ(s.at(), i < 4 ? 0x0010 : 0x0014);
            EXPECT_EQ(s.nibbles, 4);
            EXPECT_EQ(s.value, c.values[i % 4]);
        }
        // A maximum of 20 with one step per address.
        EXPECT_EQ(r.progressMaximum, 20);
        EXPECT_EQ(r.progressSteps, 2);
    }
}

TEST(Transmit, AlgorithmTypeMessageAndTypesOutsideTheRange) {
    // The same bytes the message test builds for value 5 at 20 00 00 in four nibbles, checksum
    // 0x5B.
    EXPECT_EQ(algorithmTypeMessage(5),
              (std::vector<std::uint8_t>{0xF0, 0x41, 0x00, 0x00, 0x23, 0x12, 0x20, 0x00, 0x00, 0x00, 0x00, 0x00, 0x05,
                                         0x5B, 0xF7}));
    // Types -1 and kAlgorithmCount lie just outside 0..kAlgorithmCount-1; they produce no event at
    // all, not even a progress maximum.
    for (int type : {-1, kAlgorithmCount}) {
        ParameterStore store;
        EventLog log;
        transmit(type, store, log);
        EXPECT_TRUE(log.events.empty()) << type;
    }
}

}  // namespace
}  // namespace kq7::model
