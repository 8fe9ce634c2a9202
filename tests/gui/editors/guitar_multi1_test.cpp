// The GUITAR MULTI 1 window: its defaults, its numbered behaviours and the shared ones it
// shows (what every window must do is checked over the registry in every_window_test).

#include <gtest/gtest.h>

#include <QApplication>
#include <QComboBox>
#include <QGroupBox>
#include <QLayout>
#include <QLabel>
#include <string>

#include "editor_test_support.h"
#include "editors/editors.h"
#include "editors/guitar_multi1_form.h"
#include "forms/windows.h"
#include "model/parameter_store.h"
#include "model/slot_maps.h"

namespace kq7::editors {
namespace {
using namespace test;

TEST(GuitarMulti1, RestoreSetsTheCompressorCaptionsFromItsType) {
    struct Case {
        int type;
        const char* sustain;
        const char* attack;
        const char* box;
    };
    // The cases run in order in one window. Type 5 comes after type 0, and since it changes
    // nothing, its expected captions are the ones type 0 left.
    const Case cases[] = {
        {1, "THRESHOLD", "RELEASE", "LIMITER"},
        {0, "SUSTAIN", "ATTACK", "COMPRESSOR"},
        {5, "SUSTAIN", "ATTACK", "COMPRESSOR"},  // no such type: left as they were
    };
    TGuitarMulti1Form w;
    model::ParameterStore store;
    // Capturing first fills the store with the window's values, so each case changes only slot 1,
    // which restore reads as the compressor type.
    w.capture(store);
    for (const auto& c : cases) {
        SCOPED_TRACE(c.type);
        store.set(1, c.type);
        w.restore(store);
        EXPECT_EQ(w.find<QLabel>("Sus_Thr_Label")->text(), c.sustain);
        EXPECT_EQ(w.find<QLabel>("Att_Rel_Label")->text(), c.attack);
        EXPECT_EQ(w.find<QGroupBox>("Comp_Limi_GroupBox1")->title(), c.box);
    }
}

TEST(GuitarMulti1, ValueBoxesShowEachBarsRuleWhetherMovedOrSet) {
    struct Case {
        const char* bar;
        QAbstractSlider::SliderAction action;
        int steps;
        const char* text;
    };
    using A = QAbstractSlider;
    // Each case runs a slider action some number of times. The Sub actions move the thumb up and
    // lower the raw value, which the box shows by the bar's own rule.
    const Case cases[] = {
        {"Delay_FeedBack_Bar", A::SliderSingleStepSub, 3, "3"},      // up raises the value
        {"Delay_DelayTime_Bar", A::SliderToMinimum, 1, "1800"},      // -p x 20
        {"Chorus_PreDelay_Bar", A::SliderSingleStepSub, 3, "1.5"},   // -p x 0.5
        {"Tone_Bar", A::SliderSingleStepAdd, 2, "-2"},               // below the middle
        {"EQ_Low_Eq_Bar", A::SliderToMaximum, 1, "-20"},
        {"Master_BPM_Bar", A::SliderToMinimum, 1, "250"},            // tempo: 250 at the top
        {"Master_BPM_Bar", A::SliderToMaximum, 1, "40"},
        {"MOD_Phaser_Step_Bar", A::SliderToMinimum, 1, "100"},
        {"MOD_Phaser_Step_Bar", A::SliderToMaximum, 1, "OFF"},
        {"Reverb_RTime_Bar", A::SliderToMinimum, 1, "10"},
        {"Reverb_RTime_Bar", A::SliderToMaximum, 1, "0.1"},          // bottom end jumps back to -1
        {"MOD_SDD_DelayTime_Bar", A::SliderToMinimum, 1, "400"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.bar);
        // One window is driven by slider actions and the other gets only setRawValue with the same
        // value, so both paths must reach the same text.
        TGuitarMulti1Form moved, set;
        auto* bar = moved.find<TrackBar>(c.bar);
        for (int i = 0; i < c.steps; ++i) bar->triggerAction(c.action);
        const QString box = bar->valueBox()->text();
        EXPECT_EQ(box, c.text);
        set.find<TrackBar>(c.bar)->setRawValue(bar->value());
        EXPECT_EQ(set.find<TrackBar>(c.bar)->valueBox()->text(), box);
    }
    TGuitarMulti1Form w;
    auto* reverbTime = w.find<TrackBar>("Reverb_RTime_Bar");
    // Setting 0 leaves the bar at -1, which reads 0.1, as in the maximum case above.
    reverbTime->setRawValue(0);
    EXPECT_EQ(reverbTime->value(), -1);
}

TEST(GuitarMulti1, StartsWithItsStatedDefaults) {
    TGuitarMulti1Form w;
    w.show();
    EXPECT_EQ(w.windowTitle(), "GUTAR MULTI 1");
    EXPECT_EQ(w.startupGauge(), 10);
    EXPECT_EQ(tabCaptions(w), QStringList({"COMPRESSRO/LIMITER", "WAH", "PREAMP/SP.SIM", "4BAND EQ", "NS.SUPPRESSOR",
                                           "MOD", "DELAY", "CHORUS", "REVERB", "MASTER"}));
    EXPECT_EQ(text(w, "MOD_Phaser_Step_Edit"), "OFF");
    EXPECT_EQ(text(w, "Reverb_RTime_Edit"), "0.1");
    EXPECT_EQ(text(w, "Master_BPM_Edit"), "40");
    EXPECT_EQ(text(w, "Sus_Thr_Edit"), "0");
    EXPECT_EQ(text(w, "MOD_SYN_Sens"), "0");
    EXPECT_EQ(w.find<QLabel>("Sus_Thr_Label")->text(), "SUSTAIN");
    // The four Q lists start on the item reading 1.
    for (auto q : {"EQ_Low_Mid_Q_ComBox", "EQ_Hi_Mid_Q_ComBox", "MOD_SubEq_LowMidQ", "MOD_SubEq_HiMidQ"})
        EXPECT_EQ(w.find<ComboBox>(q)->currentText(), "1") << q;
    // AMP starts at place index 2 and MOD at 5, the values the defaults capture writes to slots 21
    // and 48.
    EXPECT_EQ(w.control("AMP_Position")->rawValue(), 2);
    EXPECT_EQ(w.control("MOD_Position")->rawValue(), 5);
    EXPECT_EQ(w.control("AMP_Gain")->rawValue(), 1);
    EXPECT_EQ(w.find<ComboBox>("EffectType_Select_3")->itemText(9), "MS1959(Ⅰ+Ⅱ)");

    // Voice 2's controls, the key and harmony lists, the humanizer manual pair, the tap time pair
    // and the tempo-sync note lists all start disabled. This matches the mode and sync tests below
    // for the starting values.
    for (auto name : {"MOD_Harmonist_Mode2", "MOD_Harmonist_Pitch2_Bar", "MOD_Harmonist_Pitch2_Edit",
                      "MOD_Harmonist_Fine2_Bar", "MOD_Harmonist_Harmony1", "MOD_Harmonist_Harmony2",
                      "MOD_Harmonist_Key", "MOD_Harmonist_PreDelay2_Bar", "MOD_Harmonist_PreDelay2_CheckBox",
                      "MOD_Harmonist_Level2_Bar", "MOD_HU_Manual_Bar", "MOD_HU_Manual_Edit", "Delay_TapTime_Bar",
                      "Delay_TapTime_Edit", "WAH_Auto_Wah_BPM", "MOD_Harmonist_PreDelay1_ComboBox",
                      "MOD_Harmonist_PreDelay2_ComboBox", "Delay_DelayTime_BPM", "Chorus_Rate_BPM"})
        EXPECT_FALSE(enabled(w, name)) << name;
    for (auto name : {"MOD_Harmonist_Pitch1_Bar", "MOD_Harmonist_PreDelay1_Bar", "MOD_HU_Sens_Bar",
                      "MOD_SYN_PRate_UpDown", "Master_BPM_Bar", "Master_BPM_Global_CheckBox"})
        EXPECT_TRUE(enabled(w, name)) << name;

    // At the start only the first MOD box is shown, at (16, 65) and 801 wide, the first width in
    // the mod type test.
    auto* harmonist = w.widget("MOD_GroupBox1");
    EXPECT_EQ(harmonist->geometry(), QRect(16, 65, 801, harmonist->height()));
    EXPECT_FALSE(harmonist->isHidden());
    EXPECT_FALSE(w.widget("WAH_GroupBox1")->isHidden());
    EXPECT_TRUE(w.widget("WAH_GroupBox2")->isHidden());
    // Boxes 2 to 11 belong to the other ten mod types and start hidden.
    for (int i = 2; i <= 11; ++i) EXPECT_TRUE(w.widget("MOD_GroupBox" + std::to_string(i))->isHidden()) << i;
}

TEST(GuitarMulti1, DefaultsCaptureFillsColumnZero) {
    // The registry builds a window for algorithm 0, has none for 36, and returns null for -1.
    auto window = createEditorWindow(0);
    ASSERT_NE(window, nullptr);
    EXPECT_TRUE(hasEditorWindow(0));
    EXPECT_FALSE(hasEditorWindow(36));
    EXPECT_EQ(createEditorWindow(-1), nullptr);

    model::ParameterStore store;
    model::DefaultsTable defaults;
    EditorWindow* windows[] = {window.get()};
    // captureDefaults writes each listed window's raw values into its algorithm's column, here
    // column 0.
    captureDefaults(windows, store, defaults);
    struct Slot {
        int slot;
        int value;
    };
    // Slot 21 holds 2 and slot 48 holds 5, the starting AMP and MOD places; slot 1, the compressor
    // type, starts at 0.
    const Slot slots[] = {{0, 0},  {1, 0},   {170, 250}, {41, 1},  {42, 1},  {87, 1},
                          {89, 1}, {165, -1}, {21, 2},    {48, 5},  {31, 1},  {188, 0}};
    for (const auto& s : slots) EXPECT_EQ(defaults.value(0, s.slot), s.value) << "slot " << s.slot;

    // Loading the column back into a changed window brings back its defaults.
    const auto fresh = rawValues(*window);
    // scramble changes the raw values, so the restore below has to bring them back.
    scramble(*window);
    model::ParameterStore loaded;
    // loadColumn copies column 0 into a fresh store, which restore reads like any other store.
    defaults.loadColumn(0, loaded);
    window->restore(loaded);
    EXPECT_EQ(rawValues(*window), fresh);
}

TEST(GuitarMulti1, CompressorLimiterSwitchKeepsEachTypesBars) {
    TGuitarMulti1Form w;
    w.show();
    const char* bars[] = {"Sustain_Threshold_Bar", "Attack_Release_Bar", "Tone_Bar", "Comp_Limi_Level_Bar"};
    auto setBars = [&](std::array<int, 4> v) {
        for (int i = 0; i < 4; ++i) w.find<TrackBar>(bars[i])->setValue(v[static_cast<std::size_t>(i)]);
    };
    auto barValues = [&] {
        std::array<int, 4> v{};
        for (int i = 0; i < 4; ++i) v[static_cast<std::size_t>(i)] = w.find<TrackBar>(bars[i])->value();
        return v;
    };
    const std::array<int, 4> comp{-80, -20, 10, -60}, limiter{-30, -40, -5, -90}, zeros{};
    model::ParameterStore snapshot;
    // The snapshot holds the starting zeros and type 0, taken before any bar is set.
    w.capture(snapshot);  // as the dispatcher does on opening

    setBars(comp);
    pick(w, "EffectType_Select_1", 1);
    // Each type keeps its own four bar values. The limiter has none stored yet, so the first
    // switch shows zeros.
    EXPECT_EQ(barValues(), zeros);  // the first switch shows zeros
    EXPECT_EQ(text(w, "Tone_Edit"), "0");
    EXPECT_EQ(w.find<QGroupBox>("Comp_Limi_GroupBox1")->title(), "LIMITER");
    EXPECT_EQ(w.find<QLabel>("Att_Rel_Label")->text(), "RELEASE");
    // Each label is at least as wide as its size hint, so THRESHOLD and RELEASE fit in full.
    for (auto name : {"Sus_Thr_Label", "Att_Rel_Label"}) {  // the longer captions are not clipped
        auto* label = w.find<QLabel>(name);
        EXPECT_GE(label->width(), label->sizeHint().width()) << name;
    }
    setBars(limiter);
    pick(w, "EffectType_Select_1", 0);
    // Back on type 0, the compressor values set before the switch return, with -80 reading as 80.
    EXPECT_EQ(barValues(), comp);
    EXPECT_EQ(text(w, "Sus_Thr_Edit"), "80");
    EXPECT_EQ(w.find<QLabel>("Sus_Thr_Label")->text(), "SUSTAIN");

    // Cancel: the snapshot comes back, the memory stays.
    w.restore(snapshot);
    // restore brings back type 0 and the zeros from the snapshot but keeps the stored limiter
    // values. Picking 1 again therefore shows -30, -40, -5 and -90, with -40 reading as 40.
    EXPECT_EQ(barValues(), zeros);
    pick(w, "EffectType_Select_1", 1);
    EXPECT_EQ(barValues(), limiter);
    EXPECT_EQ(text(w, "Att_Rel_Edit"), "40");
}

TEST(GuitarMulti1, MasterTempoCheckBoxesLockTheTempoBarAndEachOther) {
    TGuitarMulti1Form w;
    // Checking MIDI locks the global check box, the tempo bar and its value box; clearing it frees
    // all three.
    click(w, "Master_BPM_Midi_CheckBox");
    EXPECT_FALSE(enabled(w, "Master_BPM_Global_CheckBox"));
    EXPECT_FALSE(enabled(w, "Master_BPM_Bar"));
    EXPECT_FALSE(enabled(w, "Master_BPM_Edit"));
    click(w, "Master_BPM_Midi_CheckBox");
    EXPECT_TRUE(enabled(w, "Master_BPM_Global_CheckBox"));
    EXPECT_TRUE(enabled(w, "Master_BPM_Bar"));
    EXPECT_TRUE(enabled(w, "Master_BPM_Edit"));

    // A patch with both checked leaves both free to be cleared, the bar locked.
    model::ParameterStore store;
    w.capture(store);
    // Setting both slots gives a state that clicks cannot reach, since checking MIDI disables the
    // other box.
    store.set(186, 1);
    store.set(187, 1);
    w.restore(store);
    EXPECT_TRUE(enabled(w, "Master_BPM_Midi_CheckBox"));
    EXPECT_TRUE(enabled(w, "Master_BPM_Global_CheckBox"));
    EXPECT_FALSE(enabled(w, "Master_BPM_Bar"));
    // Clearing GLOBAL leaves MIDI checked, which locks GLOBAL again and keeps the bar locked.
    click(w, "Master_BPM_Global_CheckBox");
    EXPECT_FALSE(enabled(w, "Master_BPM_Global_CheckBox"));
    EXPECT_FALSE(enabled(w, "Master_BPM_Bar"));
}

TEST(GuitarMulti1, TempoSyncSwapsTheBarForItsNoteList) {
    const struct {
        const char* check;
        const char* bar;
        const char* edit;
        const char* combo;
    } pairs[] = {
        {"Rate_CheckBox", "WAH_Auto_Wah_Rate_Bar", "WAH_Auto_Wah_Rate_Edit", "WAH_Auto_Wah_BPM"},
        {"MOD_SDD_DelayTime_CheckBox", "MOD_SDD_DelayTime_Bar", "MOD_SDD_DelayTime_Edit", "MOD_SDD_DelayTime_BPM"},
        {"Delay_DelayTime_CheckBox", "Delay_DelayTime_Bar", "Delay_DelayTime_Edit", "Delay_DelayTime_BPM"},
        {"MOD_2CE_HighRate_CheckBox", "MOD_2CE_HighRate_Bar", "MOD_2CE_HighRate_Edit", "MOD_2CE_HighRate_BPM"},
    };
    TGuitarMulti1Form w;
    // Picking WAH type 1 enables WAH_GroupBox2 and disables WAH_GroupBox1 before any check box is
    // clicked.
    EXPECT_FALSE(enabled(w, "WAH_GroupBox2"));  // AUTO WAH hidden and disabled until picked
    pick(w, "EffectType_Select_2", 1);
    EXPECT_TRUE(enabled(w, "WAH_GroupBox2"));
    EXPECT_FALSE(enabled(w, "WAH_GroupBox1"));
    for (const auto& p : pairs) {
        SCOPED_TRACE(p.check);
        // Checking disables the bar and its value box and enables the note list; a second click
        // turns this back.
        click(w, p.check);
        EXPECT_FALSE(enabled(w, p.bar));
        EXPECT_FALSE(enabled(w, p.edit));
        EXPECT_TRUE(enabled(w, p.combo));
        click(w, p.check);
        EXPECT_TRUE(enabled(w, p.bar));
        EXPECT_TRUE(enabled(w, p.edit));
        EXPECT_FALSE(enabled(w, p.combo));
    }
    // Delay times and rates use different note lists, told apart here by their first items.
    EXPECT_EQ(w.find<ComboBox>("Delay_DelayTime_BPM")->itemText(0), "BPM 1/4");  // delay note list
    EXPECT_EQ(w.find<ComboBox>("Chorus_Rate_BPM")->itemText(0), "BPM 4.0");      // rate note list
}

TEST(GuitarMulti1, LevelBandsRunFromTheThumbToTheBottom) {
    TGuitarMulti1Form w;
    for (auto name : {"Master_Level_Bar", "Master_FV_Bar"}) {
        auto* bar = w.find<TrackBar>(name);
        // One page step up moves the raw value from 0 to -5, and the selection then runs from the
        // thumb at -5 to 0.
        bar->triggerAction(QAbstractSlider::SliderPageStepSub);
        EXPECT_EQ(bar->selectionStart(), bar->value()) << name;
        EXPECT_EQ(bar->selectionStart(), -5) << name;
        EXPECT_EQ(bar->selectionEnd(), 0) << name;
    }
}

TEST(GuitarMulti1, PositionGroupsMoveTheirTabsAndNeverShareAPlace) {
    {
        TGuitarMulti1Form w;
        // Item 2 is "3", AMP's starting place, so AMP is pushed on to 3 ("4") and MOD's tab goes
        // in before PREAMP/SP.SIM.
        click(w, "MOD_Position", 2);  // "3", where AMP stands
        EXPECT_EQ(w.control("AMP_Position")->rawValue(), 3);
        EXPECT_EQ(tabCaptions(w).mid(0, 5),
                  QStringList({"COMPRESSRO/LIMITER", "WAH", "MOD", "PREAMP/SP.SIM", "4BAND EQ"}));
        EXPECT_EQ(tabCaptions(w).last(), "MASTER");
    }
    {
        TGuitarMulti1Form w;
        click(w, "MOD_Position", 8);
        // Index 8 is the last of the nine places. By the framework rule MOD moves to 7, the last
        // but one, and its tab stands just before PREAMP.
        click(w, "AMP_Position", 8);  // "9" onto MOD: MOD goes to "8"
        EXPECT_EQ(w.control("MOD_Position")->rawValue(), 7);
        const auto tabs = tabCaptions(w);
        EXPECT_EQ(tabs[7], "MOD");
        EXPECT_EQ(tabs[8], "PREAMP/SP.SIM");
        EXPECT_EQ(tabs[9], "MASTER");
    }
    {
        // A loaded patch puts the tabs in its chain order.
        TGuitarMulti1Form w;
        model::ParameterStore store;
        w.capture(store);
        // Restore reorders the tabs by the loaded places: MOD at 0 comes first, PREAMP at 5 comes
        // sixth, and MASTER stays last.
        store.set(21, 5);  // AMP "6"
        store.set(48, 0);  // MOD "1"
        w.restore(store);
        EXPECT_EQ(tabCaptions(w), QStringList({"MOD", "COMPRESSRO/LIMITER", "WAH", "4BAND EQ", "NS.SUPPRESSOR",
                                               "PREAMP/SP.SIM", "DELAY", "CHORUS", "REVERB", "MASTER"}));
    }
}

TEST(GuitarMulti1, ModTypeShowsExactlyItsOwnBox) {
    // There is one width per mod type, indexed by type, and each shown box sits at (16, 65).
    const int widths[] = {801, 585, 632, 555, 810, 400, 610, 390, 600, 425, 425};
    TGuitarMulti1Form w;
    auto check = [&](int type) {
        for (int i = 0; i < 11; ++i) {
            QWidget* box = w.widget("MOD_GroupBox" + std::to_string(i + 1));
            EXPECT_EQ(!box->isHidden(), i == type) << "type " << type << " box " << i + 1;
            if (i == type) {
                EXPECT_EQ(box->geometry(), QRect(16, 65, widths[i], box->height()));
            }
        }
    };
    // The types are picked out of order, so each pick must also hide the box shown by the one
    // before.
    for (int type : {4, 9, 0, 10, 3}) {
        pick(w, "EffectType_Select_4", type);
        check(type);
    }
    // A loaded type shows its own box too.
    model::ParameterStore store;
    w.capture(store);
    // Slot 47 holds the mod type, so restoring 6 shows box 7.
    store.set(47, 6);
    w.restore(store);
    check(6);
    // The WAH type switch works the same way, hiding box 1 and showing box 2.
    pick(w, "EffectType_Select_2", 1);
    EXPECT_TRUE(w.widget("WAH_GroupBox1")->isHidden());
    EXPECT_FALSE(w.widget("WAH_GroupBox2")->isHidden());
}

TEST(GuitarMulti1, HarmonistKeyFollowsTheActiveVoicesInHarmonyMode) {
    struct Step {
        const char* control;
        int item;
        bool key, harmony1, harmony2, pitch1, pitch2, mode2;
    };
    // Each step gives a control and item, then the expected enabled state of the key, harmony 1,
    // harmony 2, pitch 1, pitch 2, and voice 2's mode and level. Voice item 0 is 1 MONO, 1 is 2
    // MONO and 2 is 2 STEREO; mode item 4 is HARMONY. The key is enabled while any active voice is
    // in HARMONY. At step five, voice 2 is still in HARMONY but no longer active, so the key turns
    // off.
    const Step steps[] = {
        {"MOD_Harmonist_Mode1", 4, true, true, false, false, false, false},   // voice 1 HARMONY
        {"MOD_Harmonist_Voice", 1, true, true, false, false, true, true},     // 2 MONO
        {"MOD_Harmonist_Mode2", 4, true, true, true, false, false, true},
        {"MOD_Harmonist_Mode1", 0, true, false, true, true, false, true},     // voice 2 still HARMONY
        {"MOD_Harmonist_Voice", 0, false, false, false, true, false, false},  // 1 MONO
        {"MOD_Harmonist_Mode1", 4, true, true, false, false, false, false},   // 1 MONO, both HARMONY
        {"MOD_Harmonist_Mode1", 0, false, false, false, true, false, false},
        {"MOD_Harmonist_Voice", 2, true, false, true, true, false, true},     // 2 STEREO, mode 2 HARMONY
        {"MOD_Harmonist_Mode2", 1, false, false, false, true, true, true},
    };
    TGuitarMulti1Form w;
    for (const auto& s : steps) {
        SCOPED_TRACE(std::string(s.control) + " " + std::to_string(s.item));
        // The voice is a radio group and the modes are lists, so each is driven by its matching
        // helper.
        if (std::string_view(s.control) == "MOD_Harmonist_Voice")
            click(w, s.control, s.item);
        else
            pick(w, s.control, s.item);
        EXPECT_EQ(enabled(w, "MOD_Harmonist_Key"), s.key);
        EXPECT_EQ(enabled(w, "MOD_Harmonist_Harmony1"), s.harmony1);
        EXPECT_EQ(enabled(w, "MOD_Harmonist_Harmony2"), s.harmony2);
        EXPECT_EQ(enabled(w, "MOD_Harmonist_Pitch1_Bar"), s.pitch1);
        EXPECT_EQ(enabled(w, "MOD_Harmonist_Fine1_Edit"), s.pitch1);
        EXPECT_EQ(enabled(w, "MOD_Harmonist_Pitch2_Bar"), s.pitch2);
        EXPECT_EQ(enabled(w, "MOD_Harmonist_Fine2_Edit"), s.pitch2);
        EXPECT_EQ(enabled(w, "MOD_Harmonist_Mode2"), s.mode2);
        EXPECT_EQ(enabled(w, "MOD_Harmonist_Level2_Bar"), s.mode2);
    }

    // Voice 2's delay follows its tempo sync only while voice 2 is active.
    click(w, "MOD_Harmonist_PreDelay2_CheckBox");
    EXPECT_TRUE(enabled(w, "MOD_Harmonist_PreDelay2_ComboBox"));
    EXPECT_FALSE(enabled(w, "MOD_Harmonist_PreDelay2_Bar"));
    // Going back to one voice disables both the voice 2 delay list and its check box.
    click(w, "MOD_Harmonist_Voice", 0);
    EXPECT_FALSE(enabled(w, "MOD_Harmonist_PreDelay2_ComboBox"));
    EXPECT_FALSE(enabled(w, "MOD_Harmonist_PreDelay2_CheckBox"));

    // A load sets the modes as lists; the enabling still follows them.
    model::ParameterStore store;
    w.capture(store);
    // Slot 49 holds the voice and slots 50 and 51 the two modes; the loaded window enables its
    // controls from these values as the picks above did.
    store.set(49, 1);  // 2 MONO
    store.set(50, 0);
    store.set(51, 4);  // mode 2 HARMONY
    TGuitarMulti1Form loaded;
    loaded.restore(store);
    EXPECT_TRUE(enabled(loaded, "MOD_Harmonist_Key"));
    EXPECT_TRUE(enabled(loaded, "MOD_Harmonist_Harmony2"));
    EXPECT_FALSE(enabled(loaded, "MOD_Harmonist_Pitch2_Bar"));
    EXPECT_FALSE(enabled(loaded, "MOD_Harmonist_Harmony1"));
}

TEST(GuitarMulti1, HumanizerModeEnablesItsControls) {
    struct Case {
        int mode;
        bool vowels, sens, manual;
    };
    // Mode 2 disables everything, mode 1 enables the vowels and manual, and mode 0 enables the
    // vowels and sensitivity.
    const Case cases[] = {{2, false, false, false}, {1, true, false, true}, {0, true, true, false}};
    TGuitarMulti1Form w;
    for (const auto& c : cases) {
        SCOPED_TRACE(c.mode);
        click(w, "MOD_HU_Mode", c.mode);
        EXPECT_EQ(enabled(w, "MOD_HU_Vowel1"), c.vowels);
        EXPECT_EQ(enabled(w, "MOD_HU_Vowel2"), c.vowels);
        EXPECT_EQ(enabled(w, "MOD_HU_Sens_Bar"), c.sens);
        EXPECT_EQ(enabled(w, "MOD_HU_Sens_Edit"), c.sens);
        EXPECT_EQ(enabled(w, "MOD_HU_Manual_Bar"), c.manual);
        EXPECT_EQ(enabled(w, "MOD_HU_Manual_Edit"), c.manual);
    }
}

TEST(GuitarMulti1, GuitarSynthWaveAndAttackEnabling) {
    struct Case {
        int wave;
        bool chromatic, pwm;
    };
    // Waves 0 and 1 enable the chromatic, octave shift and hold controls; only wave 0 also enables
    // the PWM rate and depth.
    const Case cases[] = {{2, false, false}, {1, true, false}, {3, false, false}, {0, true, true}};
    TGuitarMulti1Form w;
    for (const auto& c : cases) {
        SCOPED_TRACE(c.wave);
        click(w, "MOD_SYN_Wave", c.wave);
        for (auto name : {"MOD_SYN_Chromatic", "MOD_SYN_OctShift", "MOD_SYN_Hold"})
            EXPECT_EQ(enabled(w, name), c.chromatic) << name;
        for (auto name : {"MOD_SYN_PRate", "MOD_SYN_PRate_UpDown", "MOD_SYN_PDepth", "MOD_SYN_PDepth_UpDown"})
            EXPECT_EQ(enabled(w, name), c.pwm) << name;
    }
    // Checking the attack box disables the attack value and its up-down; clearing it enables them
    // again.
    click(w, "MOD_SYN_Attack_CheckBox");
    EXPECT_FALSE(enabled(w, "MOD_SYN_Attack"));
    EXPECT_FALSE(enabled(w, "MOD_SYN_Attack_UpDown"));
    click(w, "MOD_SYN_Attack_CheckBox");
    EXPECT_TRUE(enabled(w, "MOD_SYN_Attack_UpDown"));
    // The FDepth box's tooltip states the up-down's range, whose minimum is -100.
    EXPECT_EQ(w.find<QLineEdit>("MOD_SYN_FDepth")->toolTip(), "-100 - +100");
    EXPECT_EQ(w.find<UpDown>("MOD_SYN_FDepth_UpDown")->minimum(), -100);
}

TEST(GuitarMulti1, OnlyTheDelayTypeEnablesTheTapTime) {
    TGuitarMulti1Form w;
    // Delay type 1 enables the tap time. The chorus and reverb picks below leave it as it is, and
    // only Delay_Type 0 disables it again.
    click(w, "Delay_Type", 1);
    EXPECT_TRUE(enabled(w, "Delay_TapTime_Bar"));
    EXPECT_TRUE(enabled(w, "Delay_TapTime_Edit"));
    click(w, "Chorus_Mode", 1);
    click(w, "Reverb_Type", 4);
    EXPECT_TRUE(enabled(w, "Delay_TapTime_Bar"));
    click(w, "Delay_Type", 0);
    EXPECT_FALSE(enabled(w, "Delay_TapTime_Bar"));
    click(w, "Chorus_Mode", 0);
    EXPECT_FALSE(enabled(w, "Delay_TapTime_Edit"));
}

// The synth's grid: the four switches in one row, then the up-downs in rows that keep the
// filter, the envelope and the PWM pair together.
TEST(GuitarMulti1, GuitarSynthRowsKeepRelatedValuesTogether) {
    TGuitarMulti1Form w;
    w.show();
    // Mod type 8 shows the synth box.
    pick(w, "EffectType_Select_4", 8);
    // Events are processed so the layout places the box's widgets before their tops are read.
    QApplication::processEvents();
    auto top = [&](const char* name) { return w.widget(name)->mapTo(&w, QPoint(0, 0)).y(); };
    const char* rows[][4] = {
        {"MOD_SYN_Wave", "MOD_SYN_Chromatic", "MOD_SYN_OctShift", "MOD_SYN_Hold"},
        {"MOD_SYN_Sens_UpDown", "MOD_SYN_Cutoff_UpDown", "MOD_SYN_FDecay_UpDown", "MOD_SYN_FDepth_UpDown"},
        {"MOD_SYN_Attack_UpDown", "MOD_SYN_Release_UpDown", "MOD_SYN_Velocity_UpDown", "MOD_SYN_Velocity_UpDown"},
        {"MOD_SYN_PRate_UpDown", "MOD_SYN_PDepth_UpDown", "MOD_SYN_SynLevel_UpDown", "MOD_SYN_DirLevel_UpDown"},
    };
    // Starting at -1 lets the first row pass at any top of 0 or more; each later row must lie
    // below the row before it.
    int above = -1;
    for (const auto& row : rows) {
        for (const char* name : row) EXPECT_EQ(top(name), top(row[0])) << name;
        EXPECT_GT(top(row[0]), above) << row[0];
        above = top(row[0]);
    }
}

}  // namespace
}  // namespace kq7::editors
