// The windows of ROTARY MULTI, VOCAL MULTI, VOCODER, VOICE TRANSFORMER, ISOLATOR and LOFI
// PROCESSOR: their stated defaults, the display rules at the bars' ends, the bars with two
// value boxes, the type switches, the delay type, the vocoder's character levels and the
// stereo delay's channels.

#include <gtest/gtest.h>

#include <QTabWidget>
#include <memory>
#include <string>
#include <vector>

#include "editor_test_support.h"
#include "editors/editors.h"
#include "model/parameter_store.h"
#include "model/slot_maps.h"

namespace kq7::editors {
namespace {
using namespace test;

// The algorithm numbers of the six windows under test, passed both to createEditorWindow and to
// model::slotMap.
constexpr int kRotary = 5;
constexpr int kVocal = 6;
constexpr int kVocoder = 7;
constexpr int kVoiceTransform = 8;
constexpr int kIsolator = 9;
constexpr int kLofi = 10;

// EXPECT_NE records the failure without stopping the test, and the streamed algorithm number shows
// which window the factory did not build.
std::unique_ptr<EditorWindow> window(int algorithm) {
    auto w = createEditorWindow(algorithm);
    EXPECT_NE(w, nullptr) << algorithm;
    return w;
}

// A slot below zero means the algorithm's map has no such control name. The check reports the name
// and the slot is still returned.
int slotOf(int algorithm, std::string_view control) {
    const int slot = model::slotOf(model::slotMap(algorithm), control);
    EXPECT_GE(slot, 0) << control;
    return slot;
}

// Each case opens a fresh window, applies one slider action to the named bar and compares the
// value box text. The texts are display values, not positions, and some bars read backwards.
// COMP_TO_Bar shows 50 at its minimum and -50 at its maximum. OD_Drive_Bar shows 1 at its default
// and 100 at its minimum.
TEST(VoiceWindows, ValueBoxesShowTheirRulesAtDefaultsAndAtTheEnds) {
    using A = QAbstractSlider;
    struct Case {
        int algorithm;
        const char* bar;
        A::SliderAction action;  // SliderNoAction: the default position
        const char* text;
    };
    const Case cases[] = {
        {kRotary, "OD_Drive_Bar", A::SliderNoAction, "1"},
        {kRotary, "OD_Drive_Bar", A::SliderToMinimum, "100"},
        {kRotary, "RO_RS_Bar", A::SliderNoAction, "0.05"},
        {kRotary, "RO_RS_Bar", A::SliderToMinimum, "5"},
        {kRotary, "RO_HS_Bar", A::SliderSingleStepSub, "0.06"},
        {kRotary, "RO_RF_Bar", A::SliderNoAction, "5"},
        {kRotary, "RO_HF_Bar", A::SliderToMinimum, "10"},
        {kRotary, "RO_FTH_Bar", A::SliderNoAction, "1"},
        {kRotary, "Reverb_RTime_Bar", A::SliderNoAction, "0.1"},
        {kVocal, "COMP_TO_Bar", A::SliderToMinimum, "50"},
        {kVocal, "COMP_TO_Bar", A::SliderToMaximum, "-50"},
        {kVocal, "LIMI_TO_Bar", A::SliderToMinimum, "100"},
        {kVocal, "LIMI_TO_Bar", A::SliderToMaximum, "0"},
        {kVocal, "Delay_DelayTime_Bar", A::SliderToMinimum, "1200"},
        {kVocal, "MOD_Phaser_Step_Bar", A::SliderNoAction, "OFF"},
        {kVocal, "MOD_PS_Pitch_Bar", A::SliderToMaximum, "-24"},
        {kVocal, "MOD_PS_BA_Dir_Bar", A::SliderNoAction, "100"},
        {kVocal, "Master_BPM_Bar", A::SliderNoAction, "40"},
        {kVoiceTransform, "VT_CP_Bar", A::SliderToMinimum, "12"},
        {kVoiceTransform, "VT_FF_Bar", A::SliderToMaximum, "-100"},
        {kVoiceTransform, "Chorus_PreDelay_Bar", A::SliderToMinimum, "40"},
        {kIsolator, "IS_LL_Bar", A::SliderNoAction, "0"},
        {kIsolator, "IS_ML_Bar", A::SliderToMinimum, "4"},
        {kIsolator, "IS_HL_Bar", A::SliderToMaximum, "-60"},
        {kIsolator, "Delay_HDG_Bar", A::SliderNoAction, "0"},
        {kIsolator, "Delay_HDG_Bar", A::SliderToMaximum, "-50"},
        {kIsolator, "MOD_Flanger_Gate_Bar", A::SliderNoAction, "OFF"},
        {kIsolator, "MOD_Flanger_Gate_Bar", A::SliderToMinimum, "100"},
        {kIsolator, "MOD_Phaser_Step_Bar", A::SliderToMaximum, "OFF"},
        {kIsolator, "MOD_Phaser_Resonance_Bar", A::SliderToMaximum, "-100"},
        {kIsolator, "Delay_DelayTime_R_Bar", A::SliderToMinimum, "1400"},
        {kLofi, "BOX_PR_GA_Bar", A::SliderToMinimum, "24"},
    };
    for (const auto& c : cases) {
        // The same bar name appears in more than one window, for example MOD_Phaser_Step_Bar in
        // the vocal and isolator windows. The trace therefore names both the bar and the
        // algorithm.
        SCOPED_TRACE(std::string(c.bar) + " of " + std::to_string(c.algorithm));
        // A new window for every case, so an earlier action cannot change where this bar starts.
        auto w = window(c.algorithm);
        auto* bar = w->find<TrackBar>(c.bar);
        ASSERT_NE(bar, nullptr);
        // QAbstractSlider actions move the position as the user would. SliderToMinimum goes to the
        // minimum, SliderToMaximum to the maximum, and SliderSingleStepSub goes one step down.
        // RO_HS_Bar one step below its default reads 0.06.
        bar->triggerAction(c.action);
        EXPECT_EQ(bar->valueBox()->text(), c.text);
    }
}

// Two boxes beside one bar share 100 between them, whether the bar is moved or loaded.
TEST(VoiceWindows, BarsWithTwoBoxesShareAHundred) {
    // raw is both the bar position set by setValue and the value written into the bar's slot
    // before a restore.
    struct Case {
        int algorithm;
        const char* bar;
        int raw;
        const char* first;
        const char* firstText;
        const char* second;
        const char* secondText;
    };
    // The two bars split 100 in opposite directions. RO_BA puts raw in the H box and 100 minus raw
    // in the R box, so 10 gives 10 and 90. VO_MP puts 100 minus raw in the L box and raw in the R
    // box, so 30 gives 70 and 30.
    const Case cases[] = {
        {kRotary, "RO_BA_Bar", 10, "RO_BA_H_Edit", "10", "RO_BA_R_Edit", "90"},
        {kRotary, "RO_BA_Bar", 50, "RO_BA_H_Edit", "50", "RO_BA_R_Edit", "50"},
        {kRotary, "RO_BA_Bar", 90, "RO_BA_H_Edit", "90", "RO_BA_R_Edit", "10"},
        {kVocoder, "VO_MP_Bar", 0, "VO_MP_L_Edit", "100", "VO_MP_R_Edit", "0"},
        {kVocoder, "VO_MP_Bar", 30, "VO_MP_L_Edit", "70", "VO_MP_R_Edit", "30"},
        {kVocoder, "VO_MP_Bar", 100, "VO_MP_L_Edit", "0", "VO_MP_R_Edit", "100"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.bar) + " at " + std::to_string(c.raw));
        auto moved = window(c.algorithm);
        auto* bar = moved->find<TrackBar>(c.bar);
        bar->setValue(bar->maximum());  // away first, so that every case moves the bar
        bar->setValue(c.raw);
        EXPECT_EQ(text(*moved, c.first), c.firstText);
        EXPECT_EQ(text(*moved, c.second), c.secondText);

        // The second window is filled only by loading. Its own values are captured first, so every
        // other slot keeps the window's defaults and only the bar's slot differs. This proves the
        // restore path updates both boxes without any slider move.
        auto loaded = window(c.algorithm);
        model::ParameterStore store;
        loaded->capture(store);
        store.set(slotOf(c.algorithm, c.bar), c.raw);
        loaded->restore(store);
        EXPECT_EQ(text(*loaded, c.first), c.firstText);
        EXPECT_EQ(text(*loaded, c.second), c.secondText);
    }
}

// Picking a type must leave that type's group box visible and enabled at x 16, y 65 with its own
// width, for example LIMI_GroupBox at 300 and COMP_GroupBox at 500. Every other type's box must be
// hidden.
TEST(VoiceWindows, ATypeShowsItsOwnBoxAtItsWidth) {
    struct Case {
        int algorithm;
        const char* combo;
        int type;
        const char* shown;
        int width;
        std::vector<const char*> hidden;
        // Only the vocal compressor/limiter switch also requires the hidden boxes to be disabled.
        // In the other cases only hidden is checked.
        bool hiddenDisabled;
    };
    const Case cases[] = {
        {kVocal, "EffectType_Select_1", 1, "LIMI_GroupBox", 300, {"COMP_GroupBox"}, true},
        {kVocal, "EffectType_Select_1", 0, "COMP_GroupBox", 500, {"LIMI_GroupBox"}, true},
        {kVocal, "EffectType_Select_6", 2, "MOD_GroupBox3", 630, {"MOD_GroupBox1", "MOD_GroupBox2"}, false},
        {kVocal, "EffectType_Select_6", 1, "MOD_GroupBox2", 630, {"MOD_GroupBox1", "MOD_GroupBox3"}, false},
        {kVocal, "EffectType_Select_6", 0, "MOD_GroupBox1", 600, {"MOD_GroupBox2", "MOD_GroupBox3"}, false},
        {kIsolator, "EffectType_Select_2", 3, "MOD_GroupBox4", 345,
         {"MOD_GroupBox1", "MOD_GroupBox2", "MOD_GroupBox3"}, false},
        {kIsolator, "EffectType_Select_2", 2, "MOD_GroupBox3", 500,
         {"MOD_GroupBox1", "MOD_GroupBox2", "MOD_GroupBox4"}, false},
        {kIsolator, "EffectType_Select_2", 1, "MOD_GroupBox2", 600,
         {"MOD_GroupBox1", "MOD_GroupBox3", "MOD_GroupBox4"}, false},
        {kLofi, "EffectType_Select_2", 2, "BOX_GroupBox3", 550, {"BOX_GroupBox1", "BOX_GroupBox2"}, false},
        {kLofi, "EffectType_Select_2", 1, "BOX_GroupBox2", 320, {"BOX_GroupBox1", "BOX_GroupBox3"}, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.combo) + " type " + std::to_string(c.type) + " of " +
                     std::to_string(c.algorithm));
        auto w = window(c.algorithm);
        // From a different type each time, so the switch has something to hide.
        const int other = c.type == 0 ? 1 : 0;
        pick(*w, c.combo, other);
        pick(*w, c.combo, c.type);
        // widget() is looked up by object name. A null result stops this case before the geometry
        // check dereferences it.
        QWidget* shown = w->widget(c.shown);
        ASSERT_NE(shown, nullptr);
        EXPECT_FALSE(shown->isHidden());  // its tab need not be the current one
        EXPECT_TRUE(shown->isEnabled());
        // The height comes from the widget itself, so only position and width are pinned by the
        // case.
        EXPECT_EQ(shown->geometry(), QRect(16, 65, c.width, shown->height()));
        for (const char* name : c.hidden) {
            EXPECT_TRUE(w->widget(name)->isHidden()) << name;
            if (c.hiddenDisabled) {
                EXPECT_FALSE(w->widget(name)->isEnabled()) << name;
            }
        }
    }
}

// Before any pick, each window shows the box of type 0 and hides at least one other type's box.
TEST(VoiceWindows, StartWithTheFirstTypesBoxShown) {
    struct Case {
        int algorithm;
        const char* shown;
        const char* hidden;
    };
    const Case cases[] = {
        {kVocal, "COMP_GroupBox", "LIMI_GroupBox"},
        {kVocal, "MOD_GroupBox1", "MOD_GroupBox3"},
        {kIsolator, "MOD_GroupBox1", "MOD_GroupBox2"},
        {kLofi, "BOX_GroupBox1", "BOX_GroupBox3"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.shown);
        auto w = window(c.algorithm);
        EXPECT_FALSE(w->widget(c.shown)->isHidden());
        EXPECT_TRUE(w->widget(c.hidden)->isHidden());
    }
}

// TAP frees the tap time; the chorus mode and the reverb type leave it as it is.
TEST(VoiceWindows, VocalDelayTypeFreesTheTapTime) {
    // One click on the named radio group, followed by the state the tap time bar and its edit must
    // then have.
    struct Step {
        const char* radio;
        int item;
        bool tapEnabled;
    };
    // The steps share one window and run in order. Each Chorus_Mode or Reverb_Type click is
    // therefore checked against whatever the last Delay_Type click left.
    const Step steps[] = {
        {"Delay_Type", 1, true},  {"Chorus_Mode", 1, true}, {"Reverb_Type", 2, true},
        {"Delay_Type", 0, false}, {"Chorus_Mode", 0, false}, {"Reverb_Type", 4, false},
    };
    auto w = window(kVocal);
    // On a new vocal window the tap time starts disabled.
    EXPECT_FALSE(enabled(*w, "Delay_TapTime_Bar"));
    for (const auto& s : steps) {
        SCOPED_TRACE(std::string(s.radio) + " " + std::to_string(s.item));
        click(*w, s.radio, s.item);
        EXPECT_EQ(enabled(*w, "Delay_TapTime_Bar"), s.tapEnabled);
        EXPECT_EQ(enabled(*w, "Delay_TapTime_Edit"), s.tapEnabled);
    }
    // A loaded TAP frees it as well.
    model::ParameterStore store;
    // The last step left Delay_Type at 0, so after capture only Delay_Type changes to 1. The check
    // shows that loading, not just clicking, updates the tap time's enabling.
    w->capture(store);
    store.set(slotOf(kVocal, "Delay_Type"), 1);
    w->restore(store);
    EXPECT_TRUE(enabled(*w, "Delay_TapTime_Bar"));
}

// Each character level lives on its own page, in its own edit and its own slot.
TEST(VoiceWindows, VocoderCharacterLevelsKeepToTheirOwnPageEditAndSlot) {
    auto w = window(kVocoder);
    auto* pages = w->find<QTabWidget>("VO_CH_PageControl");
    ASSERT_NE(pages, nullptr);
    // Ten pages, one per character level. Page k-1 is titled "CHAR [k]" and holds VO_UpDownk.
    ASSERT_EQ(pages->count(), 10);
    for (int k = 1; k <= 10; ++k) {
        SCOPED_TRACE(k);
        const std::string upDown = "VO_UpDown" + std::to_string(k);
        const std::string edit = "VO_CH_Edit" + std::to_string(k);
        EXPECT_EQ(pages->tabText(k - 1), QString("CHAR [%1]").arg(k));
        EXPECT_TRUE(pages->widget(k - 1)->isAncestorOf(w->widget(upDown)));
        EXPECT_EQ(text(*w, edit), "0");
        // Each up-down starts at 0 and steps by k*3, so every edit ends on a different number
        // (CHAR 4 reads 12). A page that drove another page's edit would show the wrong number.
        w->find<UpDown>(upDown)->stepBy(k * 3);  // as the arrows do
        EXPECT_EQ(text(*w, edit), QString::number(k * 3));
    }
    model::ParameterStore store;
    w->capture(store);
    // The ten levels are in raw store slots 10 to 19, in order: CHAR 1 in slot 10 and CHAR 10 in
    // slot 19.
    for (int k = 1; k <= 10; ++k) EXPECT_EQ(store.get(9 + k), k * 3) << k;

    // Loaded values land in their own edits; a value past the end stops at 100.
    for (int k = 1; k <= 10; ++k) store.set(9 + k, 100 - k);
    // Slot 19 belongs to CHAR 10. Loading 150 there leaves both the edit text and the up-down's
    // raw value at 100.
    store.set(19, 150);
    auto loaded = window(kVocoder);
    loaded->restore(store);
    for (int k = 1; k <= 9; ++k) EXPECT_EQ(text(*loaded, "VO_CH_Edit" + std::to_string(k)), QString::number(100 - k));
    EXPECT_EQ(text(*loaded, "VO_CH_Edit10"), "100");
    EXPECT_EQ(loaded->control("VO_UpDown10")->rawValue(), 100);
}

// Each channel's check box swaps that channel's delay time for its note list, and only that.
TEST(VoiceWindows, IsolatorChannelsSyncTheirOwnDelayTime) {
    // The check box and controls of one channel, with the opposite channel's bar and note list.
    // These show that a click on one channel leaves the other channel alone.
    struct Case {
        const char* check;
        const char* bar;
        const char* edit;
        const char* combo;
        const char* otherBar;
        const char* otherCombo;
    };
    const Case cases[] = {
        {"Delay_DelayTime_L_CheckBox", "Delay_DelayTime_L_Bar", "Delay_DelayTime_L_Edit", "Delay_DelayTime_L_BPM",
         "Delay_DelayTime_R_Bar", "Delay_DelayTime_R_BPM"},
        {"Delay_DelayTime_R_CheckBox", "Delay_DelayTime_R_Bar", "Delay_DelayTime_R_Edit", "Delay_DelayTime_R_BPM",
         "Delay_DelayTime_L_Bar", "Delay_DelayTime_L_BPM"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.check);
        // A fresh isolator window per channel, so the other channel is still in its starting
        // state.
        auto w = window(kIsolator);
        // At first the delay time is set by the bar, so the note list starts disabled.
        EXPECT_FALSE(enabled(*w, c.combo));
        click(*w, c.check);
        EXPECT_FALSE(enabled(*w, c.bar));
        EXPECT_FALSE(enabled(*w, c.edit));
        EXPECT_TRUE(enabled(*w, c.combo));
        EXPECT_TRUE(enabled(*w, c.otherBar));
        EXPECT_FALSE(enabled(*w, c.otherCombo));
        // A second click undoes the first: the bar is enabled again and the note list disabled.
        click(*w, c.check);
        EXPECT_TRUE(enabled(*w, c.bar));
        EXPECT_FALSE(enabled(*w, c.combo));
    }
    // The stereo delay keeps each channel on its own tab. Page 0 is "L ch" with the L feedback bar
    // under TabSheet5, and page 1 is "R ch" with the R feedback bar under TabSheet6.
    auto w = window(kIsolator);
    auto* pages = w->find<QTabWidget>("PageControl2");
    ASSERT_NE(pages, nullptr);
    EXPECT_EQ(pages->tabText(0), "L ch");
    EXPECT_EQ(pages->tabText(1), "R ch");
    EXPECT_TRUE(w->widget("TabSheet5")->isAncestorOf(w->widget("Delay_FeedBack_L_Bar")));
    EXPECT_TRUE(w->widget("TabSheet6")->isAncestorOf(w->widget("Delay_FeedBack_R_Bar")));
}

// The windows without a tempo have no tempo controls on their MASTER tab.
TEST(VoiceWindows, OnlyWindowsWithATempoHaveTempoControls) {
    // tempo says whether the three MASTER tempo widgets must exist. The level and FV bars must
    // exist in all six windows.
    struct Case {
        int algorithm;
        bool tempo;
    };
    const Case cases[] = {
        {kRotary, false}, {kVocal, true}, {kVocoder, true}, {kVoiceTransform, true}, {kIsolator, true}, {kLofi, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.algorithm);
        auto w = window(c.algorithm);
        // The widget must be absent, not merely hidden, when tempo is false, because existence is
        // what is compared.
        for (const char* name : {"Master_BPM_Bar", "Master_BPM_Midi_CheckBox", "Master_BPM_Global_CheckBox"})
            EXPECT_EQ(w->widget(name) != nullptr, c.tempo) << name;
        EXPECT_NE(w->widget("Master_Level_Bar"), nullptr);
        EXPECT_NE(w->widget("Master_FV_Bar"), nullptr);
    }
}

}  // namespace
}  // namespace kq7::editors
