// A patch read from the window tables alone: a window's defaults, and the text each kind
// of control shows; and the edits that derive a window's block from a shared one.

#include "forms/patch_values.h"

#include <gtest/gtest.h>

#include "forms/block_edit.h"
#include "forms/switched_captions.h"
#include "forms/windows.h"
#include "model/slot_maps.h"

#include <algorithm>
#include <string>

namespace kq7::forms {
namespace {

// windowDefaults(0) builds a store from window 0's table, with each control's default at the slot
// the slot map gives it; slots the window does not use read 0, and types -1 and 36 give no store
// at all.
TEST(PatchValues, DefaultsAreTheTableDefaultsAtTheirSlots) {
    const auto store = windowDefaults(0);
    ASSERT_TRUE(store.has_value());
    struct Case {
        int slot;
        int value;
    };
    // The values are raw slot contents, not shown text: slot 170 holds 250 and the window reads it
    // as BPM 40, and slot 165 holds -1 for 0.1 sec.
    const Case cases[] = {
        {21, 2},     // AMP_Position
        {48, 5},     // MOD_Position
        {31, 1},     // AMP_Gain "MID"
        {41, 1},     // EQ_Low_Mid_Q_ComBox "1"
        {165, -1},   // Reverb_RTime_Bar 0.1 sec
        {170, 250},  // Master_BPM_Bar 40
        {0, 0},      // Comp_Limi_RadioGroup OFF
        {189, 0},    // past GUITAR MULTI 1's slots
        {300, 0},
    };
    // The streamed slot number names the failing case, since all cases share one EXPECT line.
    for (const auto& c : cases) EXPECT_EQ(store->get(c.slot), c.value) << "slot " << c.slot;
    EXPECT_FALSE(windowDefaults(-1).has_value());
    EXPECT_FALSE(windowDefaults(36).has_value());
}

// shownText formats one raw value from the row alone, with no store and no clamping. Traced cases:
// A_Bar's plain rule shows -5 as "5 dB". NegOrOff shows 0 as "OFF". D_Bar's second box applies
// HundredMinus, so 30 gives "30 / 70". A radio value outside its two items is reported as "(none:
// n)". A check box shows any value other than 0 as "ON". An up-down shows the raw value as it is.
TEST(PatchValues, ShownTextOfEachKind) {
    // Two items, so only indices 0 and 1 name an item; 2 and -1 below fall outside.
    constexpr lists::Item kTwo[] = {"SINGLE", "TAP"};
    struct Case {
        Control row;
        int raw;
        const char* text;
    };
    const Case cases[] = {
        {{.name = "A_Bar", .min = -20, .max = 20, .unit = "dB"}, -5, "5 dB"},
        {{.name = "B_Bar", .rule = DisplayRule::NegTenthMin, .unit = "sec"}, 0, "0.1 sec"},
        {{.name = "C_Bar", .rule = DisplayRule::NegOrOff}, 0, "OFF"},
        {{.name = "D_Bar", .min = 10, .max = 90, .rule = DisplayRule::Pos, .secondBox = "D_R_Edit",
          .secondRule = DisplayRule::HundredMinus}, 30, "30 / 70"},
        {{.name = "E", .kind = Kind::Combo, .items = kTwo}, 1, "TAP"},
        {{.name = "F", .kind = Kind::Radio, .items = kTwo}, 2, "(none: 2)"},
        {{.name = "G", .kind = Kind::Radio, .items = kTwo}, -1, "(none: -1)"},
        {{.name = "H_CheckBox", .kind = Kind::Check}, 1, "ON"},
        {{.name = "I_CheckBox", .kind = Kind::Check}, 0, "OFF"},
        {{.name = "J_UpDown", .kind = Kind::UpDown, .min = -100, .max = 100}, -42, "-42"},
    };
    for (const auto& c : cases) EXPECT_EQ(shownText(c.row, c.raw), c.text) << c.row.name;
}

// COMPRESSOR/LIMITER's type names its box and two bars; any other value leaves them be.
TEST(PatchValues, CompressorTypeNamesItsBoxAndBars) {
    struct Case {
        std::int32_t type;
        std::string_view sustain, attack, tone, box;
    };
    // Only types 0 and 1 switch the captions; for any other type each bar keeps the fallback
    // caption passed in, and no box text is produced.
    const Case cases[] = {
        {0, "SUSTAIN", "ATTACK", "TONE", "COMPRESSOR"},
        {1, "THRESHOLD", "RELEASE", "TONE", "LIMITER"},
        {2, "table", "table", "TONE", ""},
        {-1, "table", "table", "TONE", ""},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.type);
        // The third argument is the caption returned when the type switches nothing; Tone_Bar is
        // never switched, so it always returns its fallback.
        EXPECT_EQ(compLimitBarCaption("Sustain_Threshold_Bar", c.type, "table"), c.sustain);
        EXPECT_EQ(compLimitBarCaption("Attack_Release_Bar", c.type, "table"), c.attack);
        EXPECT_EQ(compLimitBarCaption("Tone_Bar", c.type, "TONE"), c.tone);
        std::string_view box, sustainLabel;
        // compLimitTexts lists the texts a type writes into widgets; the entry flagged groupBox
        // titles the box, and the label follows the sustain bar's caption.
        for (const auto& t : compLimitTexts(c.type)) {
            if (t.groupBox) box = t.text;
            if (t.widget == "Sus_Thr_Label") sustainLabel = t.text;
        }
        EXPECT_EQ(box, c.box);
        // For types that switch nothing, no label text is written, so the label stays empty.
        EXPECT_EQ(sustainLabel, c.box.empty() ? "" : c.sustain);
    }
    // Att_Rel_Label has one caption per switching type, two in all; Tone_Label has none.
    EXPECT_EQ(switchedCaptions("Att_Rel_Label").size(), 2u);
    EXPECT_TRUE(switchedCaptions("Tone_Label").empty());
}

// shownValues walks window 0's controls tab by tab, so the first entry is the first tab's radio
// group and the last belongs to MASTER.
TEST(PatchValues, ShownValuesFollowTheTabsAndNameNoteListsByTheirCheckBox) {
    const auto store = windowDefaults(0);
    ASSERT_TRUE(store.has_value());
    const auto shown = shownValues(0, *store);
    ASSERT_FALSE(shown.empty());
    EXPECT_EQ(shown.front().tab, "COMPRESSRO/LIMITER");
    EXPECT_EQ(shown.front().name, "Comp_Limi_RadioGroup");
    EXPECT_EQ(shown.front().text, "OFF");
    EXPECT_EQ(shown.back().tab, "MASTER");
    // Returns a copy of the first entry with that name; on a miss it records a non-fatal failure
    // and returns an empty ShownValue, so the checks below fail instead of reading past the list.
    auto find = [&](std::string_view name) {
        for (const auto& s : shown)
            if (s.name == name) return s;
        ADD_FAILURE() << name;
        return ShownValue{};
    };
    // The BPM note list is captioned through its check box, as "RATE -> BPM".
    EXPECT_EQ(find("WAH_Auto_Wah_BPM").caption, "RATE -> BPM");
    EXPECT_EQ(find("Master_BPM_Bar").text, "40");
    // AMP_Position's default of 2 in slot 21 is shown as "3".
    EXPECT_EQ(find("AMP_Position").text, "3");
    EXPECT_EQ(find("EffectType_Select_3").text, "JC-120");
    // A type without a window table yields no rows.
    EXPECT_TRUE(shownValues(36, *store).empty());
}

// A patch with values its controls cannot hold shows what the window shows once it has
// restored them: held inside the ranges, and captions as the window shows them.
TEST(PatchValues, ShownValuesAreWhatTheWindowHoldsAfterARestore) {
    struct Case {
        int algorithm;
        std::string_view name;
        int raw;
        const char* tab;
        const char* caption;
        const char* text;
    };
    // Out-of-range raw values are clamped as the window would clamp them. A reverb time of 999 and
    // the refused 0 both read 0.1 sec. BPM 0 reads 250. Radio 5 checks the last item, and -4
    // checks none, shown as "" (unlike shownText's "(none: n)"). Any index into an empty list
    // shows "". A check box holding 7 reads "ON".
    const Case cases[] = {
        {0, "Reverb_RTime_Bar", 999, "REVERB", "REVERB TIME", "0.1 sec"},  // past the bottom end
        {0, "Reverb_RTime_Bar", 0, "REVERB", "REVERB TIME", "0.1 sec"},    // the rule refuses 0
        {0, "Master_BPM_Bar", 0, "MASTER", "BPM", "250"},                  // past the top end
        {0, "Comp_Limi_RadioGroup", 5, "COMPRESSRO/LIMITER", "EFFECT ON/OFF", "ON"},  // the last item
        {0, "Comp_Limi_RadioGroup", -4, "COMPRESSRO/LIMITER", "EFFECT ON/OFF", ""},   // no item checked
        {0, "EffectType_Select_3", 99, "PREAMP/SP.SIM", "EFFECT TYPE :", ""},              // an empty list
        {0, "Master_BPM_Midi_CheckBox", 7, "MASTER", "MIDI -> BPM", "ON"},
        {21, "TE201_PHS_Bar", 130, "TAPE ECHO201", "PAN HEAD S (L / R)", "0 / 100"},
        {20, "MTD_TAP3_Pan_Bar", -5, "TAP [3]", "PAN (L / R)", "100 / 0"},
        {22, "DIS_L_PF_Bar", 40, "Lch & Rch : DISTANCE", "PROX.FX", "-12"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.name) + " " + std::to_string(c.raw));
        // A fresh store for each case, so one case's set value cannot leak into the next.
        auto store = windowDefaults(c.algorithm);
        ASSERT_TRUE(store.has_value());
        // The control name is turned into its slot through the algorithm's own slot map, because
        // each window places its controls differently.
        store->set(model::slotOf(model::slotMap(c.algorithm), c.name), c.raw);
        const auto shown = shownValues(c.algorithm, *store);
        // Finds the entry by projecting each ShownValue onto its name.
        const auto it = std::ranges::find(shown, c.name, &ShownValue::name);
        ASSERT_NE(it, shown.end());
        EXPECT_EQ(it->tab, c.tab);
        EXPECT_EQ(it->caption, c.caption);
        EXPECT_EQ(it->text, c.text);
    }
}

// MIC SIMULATOR's output slot holds the full list's index whichever list the input shows,
// so the full list names it and the short list shows no row of its own.
TEST(PatchValues, OutputMicrophoneIsNamedByTheFullList) {
    // In window 22, slot 101 holds the input microphone and slot 102 the stored output.
    auto store = windowDefaults(22);
    ASSERT_TRUE(store.has_value());
    struct Case {
        int input, stored;
        const char* shown;
    };
    // One store serves every case; each iteration overwrites both slots before reading.
    for (const auto& c : {Case{3, 4, "LRG.CN"}, Case{3, 0, "SML.DY"}, Case{0, 5, "VNT.CN"}}) {
        store->set(101, c.input);
        store->set(102, c.stored);
        // The placeholder stays only if MC_R_OUT1 is never shown, and then fails the check below.
        std::string right = "(missing)";
        for (const auto& v : shownValues(22, *store)) {
            // No row may come from the short list's box, and no text may fall outside a list.
            EXPECT_NE(v.name, "MC_R_OUT2");
            EXPECT_NE(v.text.substr(0, 5), "(none");
            if (v.name == "MC_R_OUT1") right = v.text;
        }
        EXPECT_EQ(right, c.shown) << c.input << " " << c.stored;
    }
}

// A tempo-sync check box refers to its bar and its note list by name, which is what renamed must
// keep consistent.
constexpr auto kBase = std::to_array<Control>({
    {.name = "X_Rate_Bar", .caption = "RATE"},
    {.name = "X_Rate_CheckBox", .kind = Kind::Check, .behaviour = Behaviour::TempoSync, .bar = "X_Rate_Bar",
     .combo = "X_Rate_BPM"},
    {.name = "X_Rate_BPM", .kind = Kind::Combo, .items = lists::kRateNotes},
    {.name = "X_Level_Bar", .caption = "LEVEL"},
});

TEST(BlockEdit, DerivedBlocksKeepTheRestOfTheRows) {
    // The replacement row takes the place of the row with the same name; the other rows are left
    // as they are.
    constexpr auto shorter = replaced(kBase, {{.name = "X_Level_Bar", .caption = "FX LEVEL", .min = -120}});
    static_assert(shorter[3].min == -120 && shorter[3].caption == "FX LEVEL" && shorter[0].caption == "RATE");

    constexpr std::string_view kDrop[] = {"X_Rate_CheckBox", "X_Rate_BPM"};
    // Listed names are dropped and the survivors keep their order.
    constexpr auto plain = without(kBase, kDrop);
    static_assert(plain.size() == 2 && plain[0].name == "X_Rate_Bar" && plain[1].name == "X_Level_Bar");

    // Appended rows follow the existing ones.
    constexpr auto more = joined(plain, std::to_array<Control>({{.name = "X_Mode", .kind = Kind::Radio}}));
    static_assert(more.size() == 3 && more[2].name == "X_Mode");

    constexpr std::pair<std::string_view, std::string_view> kNames[] = {
        {"X_Rate_Bar", "Y_Rate_Bar"}, {"X_Rate_BPM", "Y_Rate_BPM"}, {"X_Rate_CheckBox", "Y_Rate_CheckBox"}};
    // Names listed in kNames are renamed. The bar and combo references inside the check box are
    // renamed with them. Rows not listed keep their names.
    constexpr auto y = renamed(kBase, kNames);
    EXPECT_EQ(y[0].name, "Y_Rate_Bar");
    EXPECT_EQ(y[1].name, "Y_Rate_CheckBox");
    EXPECT_EQ(y[1].bar, "Y_Rate_Bar");   // the tempo sync follows its bar
    EXPECT_EQ(y[1].combo, "Y_Rate_BPM");
    EXPECT_EQ(y[3].name, "X_Level_Bar");  // not renamed
}

}  // namespace
}  // namespace kq7::forms
