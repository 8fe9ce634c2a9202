// Decoding messages back into words: every message a transmit sends is named by the map
// row it came from; system settings at the edges of their address runs; what is wrong
// with a message that is not the unit's; checksums fixed in text.
#include "model/decoder.h"

#include <gtest/gtest.h>

#include <random>
#include <string>
#include <vector>

#include "model/algorithms.h"
#include "model/map_plan.h"
#include "model/slot_maps.h"
#include "model/system_settings.h"
#include "model/transmit.h"
#include "protocol/message.h"

namespace kq7::model {
namespace {

using Bytes = std::vector<std::uint8_t>;

// Builds a parameter-set message for address a1 a2 a3. The other tests show nibbles 2 giving 13
// bytes and nibbles 4 giving 15 bytes.
Bytes message(std::uint8_t a1, std::uint8_t a2, std::uint8_t a3, std::int32_t value, int nibbles) {
    return protocol::parameterMessage({a1, a2, a3}, value, nibbles);
}

// Every message with the map row that sent it.
class RowRecorder final : public MessageSink {
public:
    // Copies the bytes, as a span owns nothing and the data need not outlive the call.
    void send(std::span<const std::uint8_t> m) override { messages.emplace_back(m.begin(), m.end()); }
    // Records the message and its row at the same index. The transmit test pairs rows[i] with
    // messages[i], so it relies on each message of a transmit arriving through this call.
    void sendRow(std::span<const std::uint8_t> m, const AddressRow& row) override {
        send(m);
        rows.push_back(&row);
    }
    std::vector<Bytes> messages;
    std::vector<const AddressRow*> rows;
};

// A patch the window could hold: each control at a random value of its own range (taken
// from the row that sends it), check boxes at random, most block switches on.
ParameterStore randomPatch(int type, std::mt19937& random) {
    ParameterStore store;
    const auto slots = slotMap(type);
    const auto pick = [&](std::int32_t lo, std::int32_t hi) {
        return std::uniform_int_distribution<std::int32_t>(lo, hi)(random);
    };
    // Check boxes are set from the slot map rather than from address rows, as no row sends them.
    for (const SlotEntry& e : slots)
        if (e.control.ends_with("CheckBox")) store.set(e.slot, pick(0, 1));
    for (const AddressRow& row : addressMap(type).rows) {
        // Rows that send no message, or belong to no control, have nothing to store.
        if (!row.isMessage() || row.control.empty()) continue;
        const int slot = slotOf(slots, row.control);
        // The store holds what the control shows, so a value drawn from the sent range goes back
        // through rawFor or a division before it is stored.
        const SentRange range = sentRange(row);
        switch (row.value.kind) {
        case Conversion::Index:
        case Conversion::UpDown:
        case Conversion::Position:
        case Conversion::Negated: {
            // A radio group with range 0..1 counts as a block switch. pick(0, 4) > 0 turns it on
            // four times in five, so most blocks keep their parameters in play.
            const bool blockSwitch = row.control.ends_with("_RadioGroup") && range.hi == 1;
            store.set(slot, rawFor(row.value, blockSwitch ? (pick(0, 4) > 0 ? 1 : 0) : pick(range.lo, range.hi)));
            break;
        }
        // Scaled rows divide the drawn sent value by k to get a position: with k 20, a draw of 150
        // stores 7, as integer division truncates.
        case Conversion::Scaled: store.set(slot, pick(range.lo, range.hi) / row.value.k); break;
        // HalfUpDown and Balance draw positions directly, in -100..100 and -100..0, instead of
        // from the sent range.
        case Conversion::HalfUpDown: store.set(slot, pick(-100, 100)); break;
        case Conversion::Balance:
            store.set(slot, pick(-100, 0));
            // A balance row covers two controls; row.with names the second, which gets its own
            // position.
            store.set(slotOf(slots, row.with), pick(-100, 0));
            break;
        case Conversion::OutputMic: store.set(slot, pick(range.lo, range.hi)); break;
        // A fixed row sends its constant k whatever the store holds.
        case Conversion::Fixed: break;
        }
    }
    return store;
}

// Builds the decoder's plain reading of a linear row: "item" for Index and OutputMic rows,
// "position" for the rest, then the raw store value, e.g. "HC_RadioGroup: item 1".
std::string fallbackText(const AddressRow& row, std::int32_t raw) {
    const bool item = row.value.kind == Conversion::Index || row.value.kind == Conversion::OutputMic;
    return std::string(row.control) + ": " + (item ? "item " : "position ") + std::to_string(raw);
}

TEST(Decoder, NamesTheMapRowOfEveryMessageOfEveryAlgorithmsTransmit) {
    // A fixed seed keeps the 40 random patches per algorithm the same on every run, so a failing
    // round can be replayed.
    std::mt19937 random(20);
    for (int t = 0; t < kAlgorithmCount; ++t) {
        SCOPED_TRACE(algorithms()[static_cast<std::size_t>(t)].listName);
        const auto slots = slotMap(t);
        for (int round = 0; round < 40; ++round) {
            ParameterStore store = randomPatch(t, random);
            // A fresh recorder and decoder each round keep one patch's messages and state out of
            // the next.
            RowRecorder sent;
            transmit(t, store, sent);
            Decoder decoder;
            // The algorithm message goes first because the decoder needs the type to find the map
            // rows of the messages after it.
            const DecodedMessage algo = decoder.decode(algorithmTypeMessage(t));
            ASSERT_EQ(algo.meaning, "algorithm: " + std::string(algorithms()[static_cast<std::size_t>(t)].listName));
            for (std::size_t i = 0; i < sent.messages.size(); ++i) {
                const AddressRow& row = *sent.rows[i];
                const DecodedMessage d = decoder.decode(sent.messages[i]);
                ASSERT_TRUE(d.wellFormed()) << decodedLine(d);
                // A fixed row reads as "fixed value k", possibly followed by the condition that
                // picked it, as in the fixed-tempo case further down.
                if (row.value.kind == Conversion::Fixed) {
                    ASSERT_TRUE(d.meaning.starts_with("fixed value " + std::to_string(row.value.k))) << d.meaning;
                    continue;
                }
                const std::string named = std::string(row.control) + ": ";
                // When rows at one address cannot be told apart, the decoder lists them as "one of
                // a | b | …". The sending row must appear among them, after a space.
                if (d.meaning.starts_with("one of ")) {
                    // Only a check box, which is never sent, can leave rows at one address
                    // apart (MULTI TAP DELAY's feedback: 0..140 by the bar, 121..141 by the fine bar).
                    EXPECT_NE(row.when.find("CheckBox"), std::string_view::npos) << decodedLine(d);
                    EXPECT_NE(d.meaning.find(" " + named), std::string::npos) << decodedLine(d);
                    continue;
                }
                ASSERT_TRUE(d.meaning.starts_with(named)) << "round " << round << ": " << decodedLine(d);
                // The raw value read back is the window's, unless the send cut or replaced it.
                const std::int32_t raw = store.get(slotOf(slots, row.control));
                // Only a linear conversion with no replacement, whose converted raw value is what
                // went out, is compared word for word. For example, 80 at 20 02 5C reads back as
                // "Master_Level_Bar: position -80".
                const bool readable = isLinear(row.value.kind) && !row.replace.active() &&
                                      convert(row.value, raw) == d.value;
                if (readable) {
                    EXPECT_EQ(d.meaning, fallbackText(row, raw));
                }
            }
        }
    }
}

// Several rows can share one address. Each case primes the decoder with earlier messages, or none,
// and checks which row it settles on; the algorithm is GUITAR MULTI 1 unless the case names
// another.
TEST(Decoder, AlternativesAtOneAddressFollowWhatTheStreamHasShown) {
    struct Case {
        const char* name;
        std::vector<Bytes> before;  // messages sent first
        Bytes message;
        std::string meaning;
        int algorithm = 0;  // GUITAR MULTI 1
    };
    // These set 20 01 7C and 20 01 7E to 1, the state under which the first two cases read 20 02
    // 04 as a flanger row.
    const Bytes modOn = message(0x20, 0x01, 0x7C, 1, 2);
    const Bytes flanger = message(0x20, 0x01, 0x7E, 1, 2);
    const std::vector<Case> cases{
        {"the type tells the rows apart", {modOn, flanger}, message(0x20, 0x02, 0x04, 40, 2),
         "MOD_Flanger_Rate_Bar: position -40"},
        {"the range tells a tempo-synchronised rate from the bar", {modOn, flanger}, message(0x20, 0x02, 0x04, 103, 2),
         "MOD_Flanger_Rate_BPM: item 2"},
        {"the nibble count picks the 4-nibble row", {}, message(0x20, 0x02, 0x04, 60, 4),
         "MOD_SDD_DelayTime_Bar: position -3"},
        {"with the type unknown every fitting row is named", {}, message(0x20, 0x02, 0x04, 2, 2),
         "one of MOD_Harmonist_Voice: item 2 | MOD_Flanger_Rate_Bar: position -2 | MOD_Phaser_Type: item 2 | "
         "MOD_SubEq_LowEq_Bar: position 18 | MOD_2CE_Xover: item 2 | MOD_HU_Mode: item 2 | "
         "MOD_VB_Rate_Bar: position -2 | MOD_SYN_Sens_UpDown: position 2 | MOD_SL_Pattern: item 2"},
        {"a block switched off", {message(0x20, 0x02, 0x2C, 0, 2)}, message(0x20, 0x02, 0x30, 50, 2),
         "Delay_DelayTime_Bar: position -50 (the messages before it say the editor would not send this)"},
        {"a fixed tempo value", {}, message(0x20, 0x02, 0x60, 251, 2),
         "fixed value 251 (Master_BPM_Midi_CheckBox=1)"},
        {"a tempo from the bar", {}, message(0x20, 0x02, 0x60, 120, 2), "Master_BPM_Bar: position 170"},
        {"an address between parameters", {}, message(0x20, 0x01, 0x7A, 0, 2),
         "no parameter of GUITAR MULTI 1 at 20 01 7A"},
        {"a delay time off the bar's steps of 20", {}, message(0x20, 0x02, 0x04, 30, 4),
         "MOD_SDD_DelayTime_Bar: sent 30, which no position of the control sends"},
        {"a balance with the direct level lower", {}, message(0x20, 0x01, 0x44, 150, 2),
         "Reverb_BA_Fx_Bar: balance 150 (effect 100, direct 50)", 11},
        {"a balance with the effect level lower", {}, message(0x20, 0x01, 0x44, 30, 2),
         "Reverb_BA_Fx_Bar: balance 30 (effect 30, direct 100)", 11},
        {"a mode that selects its own row", {message(0x20, 0x01, 0x7C, 1, 2), message(0x20, 0x01, 0x7E, 3, 2)},
         message(0x20, 0x02, 0x04, 1, 2), "SFX_FB_Mode: item 1", 1},
    };
    for (const Case& c : cases) {
        // The constructor argument makes the algorithm known without a type message. A fresh
        // decoder per case keeps one case's messages from steering the next.
        Decoder decoder(c.algorithm);
        // The earlier messages must decode cleanly, since they build the state the last message is
        // read against.
        for (const Bytes& b : c.before) ASSERT_TRUE(decoder.decode(b).wellFormed());
        EXPECT_EQ(decoder.decode(c.message).meaning, c.meaning) << c.name;
    }
}

TEST(Decoder, TheAlgorithmMessageSetsTheMapForWhatFollows) {
    // A fresh decoder has no algorithm, so a patch address cannot be tied to a row until a type
    // message arrives.
    Decoder decoder;
    EXPECT_EQ(decoder.decode(message(0x20, 0x01, 0x24, 1, 2)).meaning,
              "a patch parameter; the algorithm is not known (no algorithm message before it)");
    EXPECT_EQ(decoder.decode(algorithmTypeMessage(30)).meaning, "algorithm: HUM CANCELER");
    EXPECT_EQ(decoder.algorithmType(), 30);
    EXPECT_EQ(decoder.decode(message(0x20, 0x01, 0x24, 1, 2)).meaning, "HC_RadioGroup: item 1");
    // A type outside 0..35 clears the known algorithm instead of keeping the last one, and a type
    // sent with 2 nibbles is still read but flagged.
    EXPECT_EQ(decoder.decode(algorithmTypeMessage(36)).meaning, "algorithm: 36 is no algorithm (0..35)");
    EXPECT_EQ(decoder.algorithmType(), kNoAlgorithm);
    EXPECT_EQ(decoder.decode(message(0x20, 0x00, 0x00, 3, 2)).meaning,
              "algorithm: ACOUSTIC MULTI (sent with 2 nibbles; the algorithm takes 4)");
}

// Every message the settings windows send reads back as its setting, in the words of
// the settings' own item texts.
TEST(Decoder, ExplainsEveryMessageTheSettingsWindowsSend) {
    // Round 0 sends the default setup. Rounds 1 to 4 draw every setting inside the range its
    // window allows, from a fixed seed.
    std::mt19937 random(74);
    const auto pick = [&](int lo, int hi) { return std::uniform_int_distribution<int>(lo, hi)(random); };
    for (int round = 0; round < 5; ++round) {
        UnitSetup setup;
        if (round > 0) {
            setup.tuner = {.pitch = pick(0, 10), .mute = pick(0, 1) == 1, .level = pick(1, 100)};
            setup.effectsOff.mode = pick(0, 1);
            setup.contrast.contrast = pick(1, 16);
            for (int& p : setup.numberUpDown.positions) p = pick(-100, 0);
            setup.control = {.control1 = pick(0, 4), .control2 = pick(0, 4)};
            setup.assignHold.hold = pick(0, 1);
            for (int& i : setup.userScale.items) i = pick(0, 48);
            setup.globalSound = {.outputLevel = pick(-100, 0), .nsThreshold = pick(-20, 20), .reverbLevel = pick(-100, 0),
                                 .outputSelect = pick(0, 4), .bpm = pick(40, 250), .bpmFromMidi = pick(0, 1) == 1,
                                 .directMix = pick(0, 1)};
            setup.midi.channel = pick(0, 15);
            setup.midi.omni = pick(0, 1);
            for (int& b : setup.midi.banks) b = pick(0, 3);
            for (int& p : setup.midi.patches) p = pick(0, 100);
        }
        MessageRecorder sent;
        sendUnitSetup(setup, sent);
        sendCategorySetting({.category = pick(0, 13)}, sent);
        // The category and patch name messages go out after the setup, so the decoder must read
        // them in the same stream.
        sendPatchName(checkPatchName("Untitle1}"), sent);
        ASSERT_GT(sent.messages.size(), 300u);
        Decoder decoder;
        std::vector<std::string> scale, map;
        for (const Bytes& m : sent.messages) {
            const DecodedMessage d = decoder.decode(m);
            ASSERT_TRUE(d.wellFormed()) << decodedLine(d);
            // None of the decoder's complaints may appear. These phrases mark its texts for an
            // unused address, an out-of-range value, a wrong nibble count and an unknown
            // algorithm.
            for (const char* wrong : {"nothing the editor", "outside", "nibbles", "not known"})
                EXPECT_EQ(d.meaning.find(wrong), std::string::npos) << decodedLine(d);
            if (d.meaning.starts_with("user scale")) scale.push_back(d.meaning);
            if (d.meaning.starts_with("MIDI PC map")) map.push_back(d.meaning);
        }
        // Five scales of twelve notes give 60 messages in order, so message k is scale k / 12 + 1,
        // note k % 12.
        ASSERT_EQ(scale.size(), 60u);
        for (std::size_t k = 0; k < scale.size(); ++k) {
            const int note = static_cast<int>(k % 12);
            EXPECT_EQ(scale[k], "user scale " + std::to_string(k / 12 + 1) + ", " + std::string(noteName(note)) + ": " +
                                    userScaleItemText(note, setup.userScale.items[k]));
        }
        // The 128 map entries each send a bank and then a patch, giving 256 messages. The patch
        // text is one more than the stored number.
        ASSERT_EQ(map.size(), 256u);
        for (std::size_t n = 0; n < 128; ++n) {
            const std::string entry = "MIDI PC map entry " + std::to_string(n + 1);
            EXPECT_EQ(map[2 * n], entry + " bank: " + std::string(bankName(setup.midi.banks[n])));
            EXPECT_EQ(map[2 * n + 1], entry + " patch: " + std::to_string(setup.midi.patches[n] + 1));
        }
    }
}

// What the unit's memory holds: a value at an address, its nibble count not known.
TEST(Decoder, MeaningAtAnAddressNeedsNoNibbleCount) {
    // meaningAt reads a stored value by address alone. Tuner pitch 5 reads 440Hz, the middle of
    // 0..10 stepping 1Hz up from 435Hz.
    Decoder decoder;
    EXPECT_EQ(decoder.meaningAt({0x08, 0x00, 0x00}, 5), "tuner pitch: 440Hz");
    EXPECT_EQ(decoder.meaningAt({0x08, 0x00, 0x24}, 24), "user scale 1, C: C");
    EXPECT_EQ(decoder.meaningAt({0x20, 0x00, 0x00}, 0), "algorithm: GUITAR MULTI 1");
    EXPECT_EQ(decoder.meaningAt({0x20, 0x02, 0x5C}, 80), "Master_Level_Bar: position -80");
    EXPECT_EQ(decoder.meaningAt({0x20, 0x02, 0x2C}, 1), "Delay_RadioGroup: item 1");
    EXPECT_EQ(decoder.meaningAt({0x20, 0x02, 0x2E}, 1), "Delay_Type: item 1");
}

// Address bytes are 7-bit, so a run that passes 7F carries into the middle byte. User scale slots
// are 2 apart from 08 00 24 and a scale takes 24, so scale 4's A# lands at 0x24 + 3·24 + 2·10 =
// 0x80, i.e. 08 01 00.
TEST(Decoder, SystemSettingsCategoryAndNameAtTheEdgesOfTheirAddresses) {
    struct Case {
        // MIDI PC map entries are 8 apart from 08 01 3C, bank first and patch 4 later. Entry 9's
        // bank is at 0x3C + 64 = 0x7C, its patch passes 7F to 08 02 00, and entry 128 ends at 08
        // 09 38. So 08 09 3C lies past the run and 08 01 3E inside a slot.
        std::uint8_t a1, a2, a3;
        int nibbles;
        // NUMBER U/D 201 is both the end of one bank and the start of the next, so both names are
        // shown. OUT LEVEL and REVERB LEVEL read twice the value, and NS THRESHOLD reads the value
        // less 20.
        std::int32_t value;
        std::string meaning;
    };
    // clang-format off
    const std::vector<Case> cases{
        {0x08, 0x00, 0x00, 4, 5, "tuner pitch: 440Hz"},
        {0x08, 0x00, 0x00, 4, 0, "tuner pitch: 435Hz"},
        {0x08, 0x00, 0x00, 4, 10, "tuner pitch: 445Hz"},
        {0x08, 0x00, 0x00, 4, 11, "tuner pitch: 11 (outside 0..10)"},
        {0x08, 0x00, 0x04, 4, 0, "tuner level: Mute"},
        {0x08, 0x00, 0x04, 4, 100, "tuner level: 100"},
        {0x08, 0x00, 0x08, 4, 15, "contrast: 16"},
        {0x08, 0x00, 0x0C, 4, 1, "EFFECTS OFF MD: DIRECT"},
        {0x08, 0x00, 0x10, 4, 0, "NUMBER U/D MIN: PA 1"},
        {0x08, 0x00, 0x10, 4, 100, "NUMBER U/D MIN: PA 101"},
        {0x08, 0x00, 0x10, 4, 101, "NUMBER U/D MIN: PB 1"},
        {0x08, 0x00, 0x10, 4, 201, "NUMBER U/D MIN: PB 101 or UA 1"},
        {0x08, 0x00, 0x14, 4, 401, "NUMBER U/D MAX: UB 101"},
        {0x08, 0x00, 0x14, 4, 402, "NUMBER U/D MAX: 402 (outside 0..401)"},
        {0x08, 0x00, 0x18, 4, 2, "CONTROL 1: NUMBER DOWN"},
        {0x08, 0x00, 0x1C, 4, 4, "CONTROL 2: ASSIGNABLE"},
        {0x08, 0x00, 0x20, 4, 1, "ASSIGN HOLD: ON"},
        {0x08, 0x00, 0x24, 2, 48, "user scale 1, C: ↑↑C"},
        {0x08, 0x00, 0x3A, 2, 24, "user scale 1, B: B"},
        {0x08, 0x00, 0x40, 2, 25, "user scale 2, D: +D#"},
        {0x08, 0x00, 0x7E, 2, 0, "user scale 4, A: ↓↓A"},
        {0x08, 0x01, 0x00, 2, 23, "user scale 4, A#: -A"},
        {0x08, 0x01, 0x1A, 2, 24, "user scale 5, B: B"},
        {0x08, 0x00, 0x24, 4, 24, "user scale 1, C: C (sent with 4 nibbles; this setting takes 2)"},
        {0x08, 0x01, 0x1C, 4, 70, "OUT LEVEL: 140"},
        {0x08, 0x01, 0x20, 4, 16, "NS THRESHOLD: -4"},
        {0x08, 0x01, 0x24, 4, 100, "REVERB LEVEL: 200"},
        {0x08, 0x01, 0x28, 4, 4, "OUTPUT SELECT: LINE"},
        {0x08, 0x01, 0x2C, 4, 40, "BPM: 40"},
        {0x08, 0x01, 0x2C, 4, 251, "BPM: MIDI -> BPM"},
        {0x08, 0x01, 0x30, 4, 1, "DIRECT MIX: Patch"},
        {0x08, 0x01, 0x34, 4, 15, "MIDI CH: 16"},
        {0x08, 0x01, 0x38, 4, 0, "MIDI OMNI MODE: OFF"},
        {0x08, 0x01, 0x3C, 4, 0, "MIDI PC map entry 1 bank: PA"},
        {0x08, 0x01, 0x40, 4, 0, "MIDI PC map entry 1 patch: 1"},
        {0x08, 0x01, 0x7C, 4, 2, "MIDI PC map entry 9 bank: UA"},
        {0x08, 0x02, 0x00, 4, 100, "MIDI PC map entry 9 patch: 101"},
        {0x08, 0x09, 0x34, 4, 3, "MIDI PC map entry 128 bank: UB"},
        {0x08, 0x09, 0x38, 4, 4, "MIDI PC map entry 128 patch: 5"},
        {0x08, 0x09, 0x3C, 4, 0, "nothing the editor writes lives at 08 09 3C"},
        {0x08, 0x01, 0x3E, 4, 0, "nothing the editor writes lives at 08 01 3E"},
        {0x08, 0x00, 0x25, 2, 0, "nothing the editor writes lives at 08 00 25"},
        {0x20, 0x00, 0x04, 4, 13, "CATEGORY TYPE: ALL"},
        {0x20, 0x00, 0x08, 2, 0x55, "patch name character 1: \"U\""},
        {0x20, 0x00, 0x20, 2, 0x20, "patch name character 13: \" \""},
        {0x20, 0x00, 0x0A, 2, 0x7E, "patch name character 2: 126 (outside 32..125)"},
        {0x10, 0x00, 0x00, 4, 0, "nothing the editor writes lives at 10 00 00"},
    };
    // clang-format on
    for (const Case& c : cases) {
        // A fresh decoder for each case, with GUITAR MULTI 1 known, keeps earlier cases from
        // steering the reading.
        Decoder decoder(0);
        const DecodedMessage d = decoder.decode(message(c.a1, c.a2, c.a3, c.value, c.nibbles));
        EXPECT_TRUE(d.wellFormed());
        EXPECT_EQ(d.meaning, c.meaning);
    }
}

// The item picks a pitch from two octaves below the scale's note (item 0) to two above (item 48),
// with item 24 the note itself. The prefix marks how far it moved. A pitch 30 semitones above C is
// spelled #F: note 7 item 47 and note 6 item 48 both give it, while note 5 item 37, 18 above C,
// reads F#.
TEST(Decoder, UserScaleItemsSpellTheirShiftAndTheSharpFExceptions) {
    struct Case {
        int note, item;
        const char* text;
    };
    const std::vector<Case> cases{
        {0, 0, "↓↓C"},  {0, 1, "↓C#"},  {0, 12, "↓C"},  {0, 13, "-C#"}, {0, 23, "-B"},    {0, 24, "C"},
        {0, 25, "+C#"}, {0, 36, "↑C"},  {0, 47, "↑B"},  {0, 48, "↑↑C"}, {6, 36, "↑F#"},   {6, 48, "↑↑#F"},
        {7, 47, "↑#F"}, {8, 46, "↑#F"}, {11, 43, "↑#F"}, {5, 37, "↑F#"}, {7, 35, "+F#"},  {11, 31, "+F#"},
    };
    static constexpr const char* kNotes[] = {"C", "C#", "D", "D#", "E", "F", "F#", "G", "G#", "A", "A#", "B"};
    for (const Case& c : cases) {
        // The list of note x of scale 1 is sent to 08 00 24 + 2x.
        Decoder decoder;
        const auto at = static_cast<std::uint8_t>(0x24 + 2 * c.note);
        EXPECT_EQ(decoder.decode(message(0x08, 0x00, at, c.item, 2)).meaning,
                  std::string("user scale 1, ") + kNotes[c.note] + ": " + c.text);
    }
}

// Each damaged copy carries one fault, so the line shows which check fires. Counted from 0, bytes
// 0..5 are F0, 41, device, two model bytes and command, then come three address bytes, the data
// nibbles, the checksum and F7.
TEST(Decoder, TellsWhatIsWrongWithAMessage) {
    Bytes badSum = message(0x20, 0x00, 0x00, 5, 4);
    badSum[13] = 0x1A;
    Bytes badNibble = message(0x08, 0x00, 0x00, 5, 4);
    badNibble[11] = 0x10;
    // The checksum is recomputed over address and data (bytes 6 to 12), so only the oversized
    // nibble is wrong.
    badNibble[13] = protocol::checksumOf(std::span(badNibble).subspan(6, 7));
    Bytes otherDevice = message(0x20, 0x00, 0x00, 5, 4);
    otherDevice[2] = 0x10;
    Bytes otherCommand = message(0x20, 0x00, 0x00, 5, 4);
    otherCommand[5] = 0x11;
    Bytes otherModel = message(0x20, 0x00, 0x00, 5, 4);
    otherModel[4] = 0x42;
    Bytes overLong = message(0x20, 0x00, 0x00, 5, 4);
    // An extra byte inside the data makes 16 bytes, one more than the longest parameter-set
    // message.
    overLong.insert(overLong.begin() + 9, 0x00);
    struct Case {
        Bytes bytes;
        Verdict verdict;
        std::string line;
    };
    const std::vector<Case> cases{
        {message(0x20, 0x00, 0x00, 5, 4), Verdict::Ok, "bytes 1-15  ok  20 00 00 = 5  algorithm: ROTARY MULTI"},
        {badSum, Verdict::BadChecksum,
         "bytes 1-15  checksum 1A, should be 5B  20 00 00 = 5  algorithm: ROTARY MULTI"},
        {badNibble, Verdict::BadData, "bytes 1-15  data byte 10 carries more than one nibble (00..0F)"},
        {otherDevice, Verdict::OtherMessage, "bytes 1-15  device ID 10; the unit listens at 00 (DEVICE ID 1)"},
        {otherCommand, Verdict::OtherMessage, "bytes 1-15  command 11; this unit's parameter-set messages carry 12"},
        {otherModel, Verdict::OtherMessage, "bytes 1-15  model 00 42, not this unit's (00 23)"},
        {{0xF0, 0x7E, 0x7F, 0x09, 0x01, 0xF7}, Verdict::OtherMessage,
         "bytes 1-6  a universal non-real-time message, not for this unit"},
        {{0xF0, 0x43, 0x10, 0xF7}, Verdict::OtherMessage, "bytes 1-4  manufacturer 43, not this unit's (41)"},
        {{0xF0, 0x41, 0x00, 0xF7}, Verdict::OtherMessage,
         "bytes 1-4  too short for this unit's header F0 41 00 00 23 12"},
        {{0xF0, 0xF7}, Verdict::OtherMessage, "bytes 1-2  an empty system-exclusive message"},
        {{0xF0, 0x41, 0x00, 0x00, 0x23, 0x12, 0x20, 0x00, 0x00, 0x00, 0x00, 0xF7}, Verdict::BadLength,
         "bytes 1-12  12 bytes, too short: a parameter-set message has 13 or 15"},
        {overLong, Verdict::BadLength, "bytes 1-16  16 bytes, too long: a parameter-set message has 13 or 15"},
        {{0xF0, 0x41, 0x00, 0x90, 0x23, 0xF7}, Verdict::StatusInside,
         "bytes 1-6  status byte 90 at byte 4 of the message before its F7"},
        {{0xF0, 0x41, 0x00, 0x00}, Verdict::NoEnd, "bytes 1-4  no F7 at the end"},
        {{0xB0, 0x00, 0x03}, Verdict::NotSysex,
         "bytes 1-3  a channel message, not a system-exclusive one  bank select 3 (Preset B), channel 1"},
        {{0xC0, 0x63}, Verdict::NotSysex,
         "bytes 1-2  a channel message, not a system-exclusive one  program change 99 (patch 100), channel 1"},
        {{0x12, 0x34}, Verdict::NotSysex, "bytes 1-2  bytes outside any system-exclusive message"},
    };
    for (const Case& c : cases) {
        // A fresh decoder per case stops the ok case's algorithm from carrying into the ones after
        // it.
        Decoder decoder;
        const DecodedMessage d = decoder.decode(c.bytes);
        EXPECT_EQ(d.verdict, c.verdict) << c.line;
        EXPECT_EQ(decodedLine(d), c.line);
    }
}

// The decoder's verdict and the check the simulated unit and the file readers use agree on
// every message, however it was damaged.
TEST(Decoder, CallsWellFormedExactlyWhatTheProtocolCheckAccepts) {
    // Each random message is left as is, given one random 7-bit byte, cut by one inner byte, or
    // given one extra nibble-sized byte inside.
    std::mt19937 random(3);
    int wellFormed = 0;
    for (int i = 0; i < 20000; ++i) {
        const int nibbles = random() % 2 ? 4 : 2;
        Bytes m = message(static_cast<std::uint8_t>(random() % 2 ? 0x20 : 0x08), static_cast<std::uint8_t>(random() % 0x80),
                          static_cast<std::uint8_t>(random() % 0x80), static_cast<std::int32_t>(random() % 0x10000), nibbles);
        switch (random() % 4) {
        case 0: break;
        case 1: m[random() % m.size()] = static_cast<std::uint8_t>(random() % 0x80); break;
        // 1 + r % (size - 2) lies in 1..size - 2, so erasing never removes the leading byte or the
        // final F7.
        case 2: m.erase(m.begin() + 1 + static_cast<long>(random() % (m.size() - 2))); break;
        // Insert positions lie in 1..size - 2, so the inserted byte always lands before the final
        // F7.
        case 3: m.insert(m.begin() + 1 + static_cast<long>(random() % (m.size() - 2)), static_cast<std::uint8_t>(random() % 0x10)); break;
        }
        Decoder decoder;
        const DecodedMessage d = decoder.decode(m);
        // ASSERT stops at the first disagreement and prints the decoded line for it.
        ASSERT_EQ(d.wellFormed(), protocol::isValidParameterMessage(m)) << decodedLine(d);
        wellFormed += d.wellFormed();
    }
    // The bounds keep both outcomes common, so the agreement is tested on accepted and rejected
    // messages alike.
    EXPECT_GT(wellFormed, 5000);
    EXPECT_LT(wellFormed, 15000);
}

// One decoder reads the whole stream, so the first message's algorithm (30, HUM CANCELER) names 20
// 01 24 later. A status byte such as C0, or a new F0, ends an unfinished system-exclusive message,
// and an F7 with no F0 before it counts among stray bytes.
TEST(Decoder, AStreamIsCutIntoMessagesChannelMessagesAndStrayBytes) {
    Bytes stream = message(0x20, 0x00, 0x00, 30, 4);                  // 1-15
    stream.insert(stream.end(), {0xB0, 0x00, 0x02, 0xC0, 0x05});       // 16-18, 19-20
    stream.insert(stream.end(), {0x01, 0x02, 0xF7});                   // 21-23
    const Bytes param = message(0x20, 0x01, 0x24, 1, 2);               // 24-36
    stream.insert(stream.end(), param.begin(), param.end());
    stream.insert(stream.end(), {0xF0, 0x41, 0x00, 0xC0, 0x01, 0xF0, 0x41});  // 37-39, 40-41, 42-43
    std::vector<std::string> lines;
    Decoder decoder;
    for (const DecodedMessage& d : decoder.decodeStream(stream)) lines.push_back(decodedLine(d));
    const std::vector<std::string> expected{
        "bytes 1-15  ok  20 00 00 = 30  algorithm: HUM CANCELER",
        "bytes 16-18  a channel message, not a system-exclusive one  bank select 2 (Preset A), channel 1",
        "bytes 19-20  a channel message, not a system-exclusive one  program change 5 (patch 6), channel 1",
        "bytes 21-23  bytes outside any system-exclusive message",
        "bytes 24-36  ok  20 01 24 = 1  HC_RadioGroup: item 1",
        "bytes 37-39  a system-exclusive message from byte 37 ends without F7 (3 bytes)",
        "bytes 40-41  a channel message, not a system-exclusive one  program change 1 (patch 2), channel 1",
        "bytes 42-43  a system-exclusive message from byte 42 ends without F7 (2 bytes)",
    };
    EXPECT_EQ(lines, expected);
}

// Whitespace and line breaks may fall anywhere, even between the two digits of a byte, and case
// does not matter. A bad character is reported with its 1-based line and column, and the
// full-width letter counts as one column.
TEST(Decoder, TextIsReadLikeTheMessageWindowReadsIt) {
    struct Case {
        const char* text;
        std::vector<std::string> lines;
    };
    // A single digit left at the end is reported as such, and empty text yields no lines.
    const std::vector<Case> cases{
        {"f0 41 00 00 23 12 20 00 00 00 00 00 05 5b f7", {"bytes 1-15  ok  20 00 00 = 5  algorithm: ROTARY MULTI"}},
        {"F 0 4 1 0000231220\n000000000005\r\n5BF7", {"bytes 1-15  ok  20 00 00 = 5  algorithm: ROTARY MULTI"}},
        {"F0 7G F7", {"bytes 1-3  'G' at line 1, column 5 is not a hexadecimal digit"}},
        {"F0 F7 zz", {"bytes 1-2  an empty system-exclusive message",
                      "byte 3  'z' at line 1, column 7 is not a hexadecimal digit"}},
        {"F0 F7\nＦ0", {"bytes 1-2  an empty system-exclusive message",
                        "byte 3  'Ｆ' at line 2, column 1 is not a hexadecimal digit"}},
        {"F0 F7 0", {"bytes 1-2  an empty system-exclusive message",
                     "byte 3  one hexadecimal digit left over at line 1, column 7; two digits make one byte"}},
        {"", {}},
    };
    for (const Case& c : cases) {
        Decoder decoder;
        std::vector<std::string> lines;
        for (const DecodedMessage& d : decoder.decodeText(c.text)) lines.push_back(decodedLine(d));
        EXPECT_EQ(lines, c.lines) << c.text;
    }
}

// decodeText stops after the asked number of results and sets read to the characters it consumed.
// Each line holds one 15-byte message, so the tenth result starts at byte offset 9 · 15 = 135.
TEST(Decoder, ALongTextIsDecodedOnlyUpToTheLinesAskedFor) {
    std::string text;
    for (int i = 0; i < 100; ++i) text += "F0 41 00 00 23 12 20 00 00 00 00 00 05 5B F7\n";
    Decoder decoder;
    std::size_t read = 0;
    const auto lines = decoder.decodeText(text, 10, &read);
    ASSERT_EQ(lines.size(), 10u);
    EXPECT_EQ(lines.back().first, 9u * 15);
    // Reading stops well before the end of the text rather than decoding all 100 lines.
    EXPECT_LT(read, text.size() / 5);
    // SIZE_MAX lifts the limit, so read reaches the end of the text.
    decoder.decodeText(text, SIZE_MAX, &read);
    EXPECT_EQ(read, text.size());
}

}  // namespace
}  // namespace kq7::model
