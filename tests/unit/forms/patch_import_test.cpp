// Patches read back from the messages the editor sends: a whole transmit comes back as a
// patch that sends the same bytes, the controls that only choose rows are told by the rows
// the stream holds, a bad stream is refused with a line for each bad message; and two
// patches compared as their windows show them.

#include "forms/patch_import.h"

#include <gtest/gtest.h>

#include <random>
#include <string>
#include <vector>

#include "forms/patch_values.h"
#include "model/algorithms.h"
#include "model/slot_maps.h"
#include "model/transmit.h"
#include "protocol/message.h"
#include "support/random_patch.h"

namespace kq7::forms {
namespace {

using Bytes = std::vector<std::uint8_t>;

// What the editor sends for a patch: the algorithm type, then the whole transmit.
Bytes sentBytes(int type, model::ParameterStore store) {
    // The algorithm message comes first, so the importer knows which slot map the transmit
    // messages that follow belong to.
    Bytes bytes = model::algorithmTypeMessage(type);
    model::MessageRecorder recorder;
    model::transmit(type, store, recorder);
    for (const auto& m : recorder.messages) bytes.insert(bytes.end(), m.begin(), m.end());
    return bytes;
}

// Form 2 is the default. Passing kForm4 sends the value with 4 nibbles, which the importer refuses
// where the map expects two.
Bytes message(std::uint8_t a1, std::uint8_t a2, std::uint8_t a3, std::int32_t value, int form = protocol::kForm2) {
    return protocol::parameterMessage({a1, a2, a3}, value, form);
}

Bytes joined(std::initializer_list<Bytes> parts) {
    Bytes out;
    for (const Bytes& p : parts) out.insert(out.end(), p.begin(), p.end());
    return out;
}

// Two uppercase hex digits per byte, separated by spaces. Each 0xF7 ends its line with CR LF, so
// the text holds one message per line.
std::string hexText(const Bytes& bytes) {
    static constexpr char kDigits[] = "0123456789ABCDEF";
    std::string text;
    for (std::uint8_t b : bytes) {
        text += kDigits[b >> 4];
        text += kDigits[b & 15];
        // The two-digit text is chosen here as the text form that importPatchText must read back
        // as the bytes do.
        text += b == 0xF7 ? "\r\n" : " ";
    }
    return text;
}

// Looks the control up in the slot map of the given algorithm; the result is negative when the map
// has no slot for it.
int slotOf(int type, std::string_view control) { return model::slotOf(model::slotMap(type), control); }

// Algorithm index 19 is the one the problem texts below name as DELAY.
constexpr int kDelay = 19;

TEST(PatchImport, EveryAlgorithmsRandomPatchesSendTheBytesTheyWereReadFrom) {
    // The fixed seed makes the random patches the same on every run, so a failure can be
    // reproduced.
    std::mt19937 random(20261213);
    Bytes bank;
    std::vector<Bytes> sent;
    for (int type = 0; type < model::kAlgorithmCount; ++type) {
        for (int n = 0; n < 12; ++n) {
            const Bytes bytes = sentBytes(type, test_support::randomPatch(type, random));
            const ImportResult one = importPatches(bytes);
            ASSERT_TRUE(one.ok()) << "algorithm " << type << ": " << one.problems.front();
            ASSERT_EQ(one.patches.size(), 1u);
            EXPECT_EQ(one.patches[0].algorithmType, type);
            // Sending the imported patch again must give back every byte it was read from, not
            // just equal parameter values.
            EXPECT_EQ(sentBytes(type, one.patches[0].store), bytes) << "algorithm " << type << ", patch " << n;
            bank.insert(bank.end(), bytes.begin(), bytes.end());
            sent.push_back(bytes);
        }
    }
    // The same patches one after the other: one patch for each algorithm message.
    const ImportResult all = importPatches(bank);
    ASSERT_TRUE(all.ok());
    ASSERT_EQ(all.patches.size(), sent.size());
    for (std::size_t i = 0; i < sent.size(); ++i)
        EXPECT_EQ(sentBytes(all.patches[i].algorithmType, all.patches[i].store), sent[i]) << "patch " << i;
}

TEST(PatchImport, MessageTextReadsAsTheBytesDo) {
    std::mt19937 random(7);
    const Bytes bytes = joined({sentBytes(3, test_support::randomPatch(3, random)),
                                sentBytes(kDelay, test_support::randomPatch(kDelay, random))});
    // The same two patches are read from hex text and from raw bytes, and both the stores and the
    // lists of defaulted controls must match.
    const ImportResult fromText = importPatchText(hexText(bytes));
    const ImportResult fromBytes = importPatches(bytes);
    ASSERT_TRUE(fromText.ok());
    ASSERT_EQ(fromText.patches.size(), 2u);
    for (std::size_t i = 0; i < 2; ++i) {
        EXPECT_EQ(fromText.patches[i].store, fromBytes.patches[i].store);
        EXPECT_EQ(fromText.patches[i].defaulted, fromBytes.patches[i].defaulted);
    }
}

// The controls that no message carries, told by which rows the stream holds.
TEST(PatchImport, ControlsThatChooseRowsAreToldByTheRowsSent) {
    struct Setting {
        const char* control;
        int value;
    };
    struct Case {
        const char* what;
        std::vector<Setting> patch;
    };
    const Case cases[] = {
        {"delay time as a note (tempo sync on)",
         {{"EffectType_Select_2", 0}, {"DS_DelayTime_CheckBox", 1}, {"DS_DelayTime_BPM", 5}}},
        {"delay time in ms (tempo sync off)",
         {{"EffectType_Select_2", 0}, {"DS_DelayTime_CheckBox", 0}, {"DS_DelayTime_Bar", -100}}},
        {"tempo from MIDI", {{"Master_BPM_Midi_CheckBox", 1}, {"Master_BPM_Global_CheckBox", 0}}},
        {"global tempo", {{"Master_BPM_Midi_CheckBox", 0}, {"Master_BPM_Global_CheckBox", 1}}},
        {"tempo of the patch", {{"Master_BPM_Midi_CheckBox", 0}, {"Master_BPM_Global_CheckBox", 0}, {"Master_BPM_Bar", 170}}},
    };
    for (const Case& c : cases) {
        // Delay_RadioGroup is set to 1 before every case, along with the settings that differ from
        // each case's answer.
        model::ParameterStore store = *windowDefaults(kDelay);
        store.set(slotOf(kDelay, "Delay_RadioGroup"), 1);
        // The opposite of what the case sets, so that a default cannot pass for the answer.
        store.set(slotOf(kDelay, "DS_DelayTime_CheckBox"), 1);
        store.set(slotOf(kDelay, "Master_BPM_Midi_CheckBox"), 1);
        for (const Setting& s : c.patch) store.set(slotOf(kDelay, s.control), s.value);
        const ImportResult r = importPatches(sentBytes(kDelay, store));
        ASSERT_TRUE(r.ok()) << c.what;
        for (const Setting& s : c.patch) {
            // A control told by the rows the stream holds is neither left at its default nor
            // listed as defaulted.
            EXPECT_EQ(r.patches[0].store.get(slotOf(kDelay, s.control)), s.value) << c.what << ": " << s.control;
            for (const std::string& d : r.patches[0].defaulted)
                EXPECT_EQ(d.find(s.control), std::string::npos) << c.what << ": " << s.control << " named as defaulted";
        }
    }
}

TEST(PatchImport, ControlsNoMessageSetsKeepTheirDefaultAndAreNamed) {
    // A capture of one change: the algorithm and the master level.
    const Bytes bytes = joined({model::algorithmTypeMessage(kDelay), message(0x20, 0x01, 0x5C, 42, protocol::kForm4)});
    const ImportResult r = importPatches(bytes);
    ASSERT_TRUE(r.ok()) << r.problems.front();
    const ImportedPatch& p = r.patches.at(0);
    model::ParameterStore expected = *windowDefaults(kDelay);
    expected.set(slotOf(kDelay, "Master_Level_Bar"), -42);
    EXPECT_EQ(p.store, expected);
    const auto named = [&](std::string_view control) {
        return std::ranges::any_of(p.defaulted, [&](const std::string& d) { return d.ends_with(" | " + std::string(control)); });
    };
    EXPECT_FALSE(named("Master_Level_Bar"));
    EXPECT_TRUE(named("EQ_Low_Eq_Bar"));
    EXPECT_TRUE(named("Master_FV_Bar"));
    // Named as `show` names them: tab, caption, name.
    const auto shown = shownValues(kDelay, p.store);
    // Every shown control except the one the stream set is listed as defaulted, in the order
    // shownValues gives.
    EXPECT_EQ(p.defaulted.size(), shown.size() - 1);
    EXPECT_EQ(p.defaulted.front(), shown.front().tab + " | " + shown.front().caption + " | " + std::string(shown.front().name));
}

TEST(PatchImport, ABadStreamIsRefusedWithALineForEachBadMessage) {
    std::mt19937 random(3);
    const Bytes good = sentBytes(kDelay, test_support::randomPatch(kDelay, random));
    Bytes badChecksum = good;
    // The byte before the last, which is the 0xF7 that ends the last message, is that message's
    // checksum. Flipping its low bit breaks the checksum only.
    badChecksum[good.size() - 2] ^= 0x01;  // the last message's checksum
    const Bytes algorithm = model::algorithmTypeMessage(kDelay);
    struct Case {
        const char* what;
        Bytes stream;
        std::vector<std::string> lines;  // a part of each line, in order
    };
    // The foreign message is 9 bytes long and is reported as bytes 16-24, the bytes right after
    // the algorithm message. In the last multi-message case each parameter message is 13 bytes:
    // the good middle message is not named, and the third starts at 16 + 13 + 13 = 42.
    const Case cases[] = {
        {"checksum", badChecksum, {"checksum"}},
        {"another maker's message", joined({algorithm, {0xF0, 0x43, 0x10, 0x4C, 0x00, 0x00, 0x7E, 0x00, 0xF7}}),
         {"bytes 16-24"}},
        {"an address the algorithm does not have", joined({algorithm, message(0x20, 0x7F, 0x00, 1)}),
         {"no parameter of DELAY at 20 7F 00"}},
        {"a number outside what the row sends", joined({algorithm, message(0x20, 0x01, 0x26, 41)}),
         {"outside the range the editor sends"}},
        // GUITAR MULTI 1's REVERB TIME: the bar never stands at 0, so 0 is never sent.
        {"a number only a position the window cannot hold sends",
         joined({model::algorithmTypeMessage(0), message(0x20, 0x02, 0x50, 0)}), {"no value its control holds sends this"}},
        {"four nibbles where the map has two", joined({algorithm, message(0x20, 0x01, 0x26, 10, protocol::kForm4)}),
         {"sent with 4 nibbles"}},
        {"a parameter before any algorithm", message(0x20, 0x01, 0x26, 10), {"algorithm is not known"}},
        {"no algorithm 36", message(0x20, 0x00, 0x00, 36, protocol::kForm4), {"36 is no algorithm"}},
        {"a setting of the unit", joined({algorithm, message(0x08, 0x00, 0x01, 0)}), {"not part of a patch file"}},
        {"a channel message", joined({algorithm, {0xC0, 0x05}}), {"program change"}},
        {"two bad messages, each named",
         joined({algorithm, message(0x20, 0x7F, 0x00, 1), message(0x20, 0x01, 0x26, 10), message(0x20, 0x7F, 0x02, 1)}),
         {"bytes 16-28", "bytes 42-54"}},
        {"nothing at all", {}, {"no message"}},
    };
    for (const Case& c : cases) {
        const ImportResult r = importPatches(c.stream);
        EXPECT_FALSE(r.ok()) << c.what;
        // A stream with any bad message gives no patches at all, and the problems list one line
        // per bad message, in stream order.
        EXPECT_TRUE(r.patches.empty()) << c.what;
        ASSERT_EQ(r.problems.size(), c.lines.size()) << c.what;
        for (std::size_t i = 0; i < c.lines.size(); ++i)
            EXPECT_NE(r.problems[i].find(c.lines[i]), std::string::npos) << c.what << ": " << r.problems[i];
    }
}

TEST(PatchImport, DifferencesAreTheShownValuesThatDiffer) {
    const model::ParameterStore delay = *windowDefaults(kDelay);
    model::ParameterStore louder = delay;
    louder.set(slotOf(kDelay, "Master_Level_Bar"), -42);
    model::ParameterStore sameShown = delay;
    sameShown.set(300, 7);  // a slot the window does not show
    // Builds the expected difference line as "tab | caption | name | old -> new". The index pairs
    // entries of the two lists, which holds because both stores belong to the same algorithm. It
    // returns an empty string when the control is not shown.
    const auto shownLine = [&](std::string_view control, const model::ParameterStore& a, const model::ParameterStore& b) {
        for (std::size_t i = 0; const ShownValue& v : shownValues(kDelay, a)) {
            if (v.name == control)
                return v.tab + " | " + v.caption + " | " + std::string(v.name) + " | " + v.text + " -> " +
                       shownValues(kDelay, b)[i].text;
            ++i;
        }
        return std::string();
    };
    struct Case {
        const char* what;
        int typeA;
        model::ParameterStore a;
        int typeB;
        model::ParameterStore b;
        std::vector<std::string> lines;
    };
    const Case cases[] = {
        {"the same patch", kDelay, delay, kDelay, delay, {}},
        {"a slot no control shows", kDelay, delay, kDelay, sameShown, {}},
        {"one bar moved", kDelay, delay, kDelay, louder, {shownLine("Master_Level_Bar", delay, louder)}},
        {"other algorithms", kDelay, delay, 0, *windowDefaults(0), {"AlgorithmType : DELAY -> GUITAR MULTI 1"}},
    };
    for (const Case& c : cases) EXPECT_EQ(patchDifferences(c.typeA, c.a, c.typeB, c.b), c.lines) << c.what;
    // The bar stored at -42 reads as 42 in the window, and the difference line shows the window's
    // text.
    EXPECT_NE(shownLine("Master_Level_Bar", delay, louder).find(" -> 42"), std::string::npos);
}

}  // namespace
}  // namespace kq7::forms
