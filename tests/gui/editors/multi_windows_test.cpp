// GUITAR MULTI 2, BASS MULTI, ACOUSTIC MULTI and KEYBOARD MULTI: their stated defaults and
// their own rules (feedbacker mode, the bass chain around the octave, the acoustic
// compressor/limiter, the keyboard's balance and delay).

#include <gtest/gtest.h>

#include <QLabel>
#include <string>

#include "editor_test_support.h"
#include "editors/editors.h"
#include "editors/guitar_multi2_form.h"

namespace kq7::editors {
namespace {
using namespace test;

// Creates the editor window for an algorithm type through the factory and records a non-fatal
// failure if there is none; each test below then works on its own window.
std::unique_ptr<EditorWindow> window(int type) {
    auto w = createEditorWindow(type);
    EXPECT_NE(w, nullptr);
    return w;
}

// Checks GuitarMulti2's opening state. Radio raw values are zero-based item indices: SFX_Position
// 1 is the second place and AMP_Position 2 the third, which matches SFX and PREAMP/SP.SIM being
// the second and third tabs.
TEST(GuitarMulti2, StartsWithSfxSecondAndTheAcousticSimulatorShown) {
    TGuitarMulti2Form w;
    w.show();
    EXPECT_EQ(w.windowTitle(), "GuitarMulti2");
    EXPECT_EQ(tabCaptions(w), QStringList({"COMPRESSOR/LIMITER", "SFX", "PREAMP/SP.SIM", "WAH", "4BAND EQ",
                                           "NS.SUPPRESSOR", "DELAY", "CHORUS", "REVERB", "MASTER"}));
    EXPECT_EQ(w.control("SFX_Position")->rawValue(), 1);
    EXPECT_EQ(w.control("AMP_Position")->rawValue(), 2);
    EXPECT_EQ(w.find<RadioGroup>("SFX_Position")->title(), "MOD POSITION");
    // The acoustic simulator box is the one shown at start. It sits at x 16, y 65 and is 240 wide;
    // the test leaves only its height to the form.
    EXPECT_EQ(w.widget("SFX_AC")->geometry(), QRect(16, 65, 240, w.widget("SFX_AC")->height()));
    // Every other SFX variant box and the second wah box must start hidden, so only one variant is
    // visible.
    for (auto box : {"SFX_BS", "SFX_SG", "SFX_FB", "SFX_PIC", "SFX_TR", "WAH_GroupBox2"})
        EXPECT_TRUE(w.widget(box)->isHidden()) << box;
    EXPECT_EQ(text(w, "Reverb_RTime_Edit"), "0.1");
    EXPECT_EQ(text(w, "Master_BPM_Edit"), "40");
    EXPECT_FALSE(enabled(w, "SFX_TR_Rate_BPM"));

    // Item 3 of the second type list replaces the acoustic box with the feedbacker box. That box
    // takes the same top-left corner but is 657 wide.
    pick(w, "EffectType_Select_2", 3);
    EXPECT_TRUE(w.widget("SFX_AC")->isHidden());
    EXPECT_EQ(w.widget("SFX_FB")->geometry(), QRect(16, 65, 657, w.widget("SFX_FB")->height()));
    // The fourth type list works the same way for the wah, swapping its first group box for its
    // second.
    pick(w, "EffectType_Select_4", 1);  // the wah's type list
    EXPECT_FALSE(w.widget("WAH_GroupBox2")->isHidden());
    EXPECT_TRUE(w.widget("WAH_GroupBox1")->isHidden());
}

// Mode 0 enables only the oscillator controls and mode 1 only the boost controls. The order 1, 0,
// 1 checks the swap in both directions and again after coming back. SFX_FB_RiseTime_Bar must stay
// enabled in every mode.
TEST(GuitarMulti2, FeedbackerModeSwapsTheOscillatorAndBoostControls) {
    TGuitarMulti2Form w;
    const char* osc[] = {"SFX_FB_RiseTimeD_Bar", "SFX_FB_RiseTimeD_Edit", "SFX_FB_FBLevel_Bar", "SFX_FB_FBLevelD_Edit",
                         "SFX_FB_VibRate_Bar", "SFX_FB_VibDepth_Edit"};
    const char* boost[] = {"SFX_FB_FBDepth_Bar", "SFX_FB_FBDepth_Edit", "SFX_FB_FBTone"};
    for (int mode : {1, 0, 1}) {
        SCOPED_TRACE(mode);
        click(w, "SFX_FB_Mode", mode);
        for (auto name : osc) EXPECT_EQ(enabled(w, name), mode == 0) << name;
        for (auto name : boost) EXPECT_EQ(enabled(w, name), mode == 1) << name;
        EXPECT_TRUE(enabled(w, "SFX_FB_RiseTime_Bar"));
    }
}

// Moving AMP to place 1, which SFX holds, pushes SFX to raw 2, and the tab order follows. Delay
// type 1 enables the tap time. Clicking Chorus_Mode, which has no handler of its own, must leave
// that tap-time state alone.
TEST(GuitarMulti2, AmpOntoTheSfxPlaceMovesSfxOneUp) {
    TGuitarMulti2Form w;
    click(w, "AMP_Position", 1);
    EXPECT_EQ(w.control("SFX_Position")->rawValue(), 2);
    EXPECT_EQ(tabCaptions(w).mid(0, 4), QStringList({"COMPRESSOR/LIMITER", "PREAMP/SP.SIM", "SFX", "WAH"}));
    click(w, "Delay_Type", 1);
    EXPECT_TRUE(enabled(w, "Delay_TapTime_Bar"));
    click(w, "Chorus_Mode", 1);  // no handler of its own
    EXPECT_TRUE(enabled(w, "Delay_TapTime_Edit"));
}

// Type 2 is BassMulti, and its window is checked by object name, title and tab captions spelled
// exactly as the form has them.
TEST(BassMulti, StartsWithItsStatedDefaults) {
    auto w = window(2);
    EXPECT_EQ(w->objectName(), "TBassMultiForm");
    EXPECT_EQ(w->windowTitle(), "BassMulti");
    EXPECT_EQ(tabCaptions(*w), QStringList({"COMPRESSRO/LIMITER", "OCTAVE", "PREAMP/SP.SIM", "DISTORTION",
                                            "4BAND EQ/T-WAH", "NS.SUPPRESSOR", "DELAY", "MOD", "REVERB", "MASTER"}));
    for (auto combo : {"DIS_Bass", "DIS_Treble"}) EXPECT_EQ(w->find<ComboBox>(combo)->currentText(), "0") << combo;
    // DIS_Drive offers 32 items, with item 19 reading "40". WAH_Re's item 15 reads "100".
    EXPECT_EQ(w->find<ComboBox>("DIS_Drive")->count(), 32);
    EXPECT_EQ(w->find<ComboBox>("DIS_Drive")->itemText(19), "40");
    EXPECT_EQ(w->find<ComboBox>("WAH_Re")->itemText(15), "100");
    // The position groups leave out place 2 (see below), so a raw index counts offered places:
    // AMP's 1 is place 3 and MOD's 6 is place 8. These agree with PREAMP/SP.SIM as the third tab
    // and MOD as the eighth.
    EXPECT_EQ(w->control("AMP_Position")->rawValue(), 1);
    EXPECT_EQ(w->control("MOD_Position")->rawValue(), 6);
    // The position groups never offer place 2, the octave's.
    for (auto group : {"AMP_Position", "MOD_Position"}) {
        QStringList places;
        for (auto* b : w->find<RadioGroup>(group)->findChildren<QRadioButton*>()) places << b->text();
        EXPECT_EQ(places, QStringList({"1", "3", "4", "5", "6", "7", "8", "9"})) << group;
    }
    // The bass preamp's bass bar runs from -100 to 100, and this preamp has no presence bar at
    // all.
    EXPECT_EQ(w->find<TrackBar>("AMP_Bass_Bar")->minimum(), -100);
    EXPECT_EQ(w->find<TrackBar>("AMP_Bass_Bar")->maximum(), 100);
    EXPECT_EQ(w->widget("AMP_Presence_Bar"), nullptr);
}

TEST(BassMulti, PositionsMoveTheirTabsAroundTheOctave) {
    struct Click {
        const char* group;
        int item;
    };
    struct Case {
        const char* what;
        std::vector<Click> clicks;
        int amp, mod;
        QStringList tabs;
    };
    const QStringList start = {"COMPRESSRO/LIMITER", "OCTAVE", "PREAMP/SP.SIM", "DISTORTION", "4BAND EQ/T-WAH",
                               "NS.SUPPRESSOR", "DELAY", "MOD", "REVERB", "MASTER"};
    // Each case lists clicks, given as group and item index, then the final raw values of both
    // groups and the tab order they produce. When AMP is clicked onto MOD at place 9, AMP keeps
    // place 9 and MOD drops to index 6 (place 8). When MOD is clicked onto AMP at place 3, MOD
    // keeps place 3 and AMP goes to index 2 (place 4). Moving MOD to an empty place only moves its
    // own tab.
    const Case cases[] = {
        {"AMP 9 onto MOD at 9", {{"MOD_Position", 7}, {"AMP_Position", 7}}, 7, 6,
         {"COMPRESSRO/LIMITER", "OCTAVE", "DISTORTION", "4BAND EQ/T-WAH", "NS.SUPPRESSOR", "DELAY", "REVERB", "MOD",
          "PREAMP/SP.SIM", "MASTER"}},
        {"AMP first", {{"AMP_Position", 0}}, 0, 6,
         {"PREAMP/SP.SIM", "COMPRESSRO/LIMITER", "OCTAVE", "DISTORTION", "4BAND EQ/T-WAH", "NS.SUPPRESSOR", "DELAY",
          "MOD", "REVERB", "MASTER"}},
        {"AMP first, then back to 3", {{"AMP_Position", 0}, {"AMP_Position", 1}}, 1, 6, start},
        {"MOD to 4 pushes nothing", {{"MOD_Position", 2}}, 1, 2,
         {"COMPRESSRO/LIMITER", "OCTAVE", "PREAMP/SP.SIM", "MOD", "DISTORTION", "4BAND EQ/T-WAH", "NS.SUPPRESSOR",
          "DELAY", "REVERB", "MASTER"}},
        {"MOD onto AMP at 3", {{"MOD_Position", 1}}, 2, 1,
         {"COMPRESSRO/LIMITER", "OCTAVE", "MOD", "PREAMP/SP.SIM", "DISTORTION", "4BAND EQ/T-WAH", "NS.SUPPRESSOR",
          "DELAY", "REVERB", "MASTER"}},
    };
    // A fresh window for each case keeps clicks from carrying over. The start order is asserted
    // first so that any later difference comes from the clicks.
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        auto w = window(2);
        ASSERT_EQ(tabCaptions(*w), start);
        for (const auto& k : c.clicks) click(*w, k.group, k.item);
        EXPECT_EQ(w->control("AMP_Position")->rawValue(), c.amp);
        EXPECT_EQ(w->control("MOD_Position")->rawValue(), c.mod);
        EXPECT_EQ(tabCaptions(*w), c.tabs);
    }
}

// Values set on both variants before switching must survive a switch away and back. Each value box
// shows its bar negated: -40 shows "40" and -60 shows "60". Once the compressor box is back it is
// 400 wide again.
TEST(BassMulti, CompressorDefretterSwitchKeepsBothBoxesAndTheirCaptions) {
    auto w = window(2);
    w->show();
    w->find<TrackBar>("COMP_Sustain_Bar")->setValue(-40);
    w->find<TrackBar>("DEF_Sens_Bar")->setValue(-60);
    pick(*w, "EffectType_Select_1", 1);
    EXPECT_TRUE(w->widget("COMP_GroupBox")->isHidden());
    EXPECT_EQ(w->widget("DEF_GroupBox")->geometry(), QRect(16, 65, 310, w->widget("DEF_GroupBox")->height()));
    pick(*w, "EffectType_Select_1", 0);
    EXPECT_EQ(w->widget("COMP_GroupBox")->width(), 400);
    EXPECT_EQ(text(*w, "COMP_Sustain_Edit"), "40");
    EXPECT_EQ(text(*w, "DEF_Sens_Edit"), "60");
    EXPECT_EQ(w->find<QGroupBox>("COMP_GroupBox")->title(), "COMPRESSOR");
    // COMP_EF's box reads "0" at the default position and "3" when the bar is driven to its
    // minimum.
    EXPECT_EQ(text(*w, "COMP_EF_Edit"), "0");
    w->find<TrackBar>("COMP_EF_Bar")->triggerAction(QAbstractSlider::SliderToMinimum);
    EXPECT_EQ(text(*w, "COMP_EF_Edit"), "3");
    click(*w, "Delay_Type", 1);
    EXPECT_TRUE(enabled(*w, "Delay_TapTime_Edit"));
}

// Type 3 is AcousticMulti. Unlike the bass window it has a presence bar but no bright control.
TEST(AcousticMulti, ItsSecondTypeListSwitchesCompressorAndLimiterWithTheirMemory) {
    auto w = window(3);
    w->show();
    EXPECT_EQ(tabCaptions(*w), QStringList({"ACOUSTIC", "COMPRESSOR/LIMITER", "PREAMP/SP.SIM", "AFB",
                                            "NS.SUPPRESSOR", "2x2 CHOURS", "REVERB", "MASTER"}));
    EXPECT_EQ(w->widget("AMP_Bright"), nullptr);
    EXPECT_NE(w->widget("AMP_Presence_Bar"), nullptr);
    EXPECT_EQ(w->find<QLabel>("Sus_Thr_Label")->text(), "SUSTAIN");
    // The compressor's sustain is set to -30 before switching. The limiter relabels the shared
    // controls and shows its own stored value (0), and going back to the compressor shows "30"
    // again, so each variant keeps its own value.
    w->find<TrackBar>("Sustain_Threshold_Bar")->setValue(-30);
    pick(*w, "EffectType_Select_2", 1);
    EXPECT_EQ(w->find<QLabel>("Sus_Thr_Label")->text(), "THRESHOLD");
    EXPECT_EQ(w->find<QLabel>("Att_Rel_Label")->text(), "RELEASE");
    EXPECT_EQ(w->find<QGroupBox>("Comp_Limi_GroupBox1")->title(), "LIMITER");
    EXPECT_EQ(text(*w, "Sus_Thr_Edit"), "0");  // the limiter's first showing
    pick(*w, "EffectType_Select_2", 0);
    EXPECT_EQ(text(*w, "Sus_Thr_Edit"), "30");
    // Ticking the low-rate check box disables the bar and enables the BPM control in its place.
    click(*w, "CE2_LowRate_CheckBox");
    EXPECT_FALSE(enabled(*w, "CE2_LowRate_Bar"));
    EXPECT_TRUE(enabled(*w, "CE2_LowRate_BPM"));
}

// Type 4 is KeyboardMulti. At start, DIR reads 100 and its bar is locked.
TEST(KeyboardMulti, BalanceLeavesOneBarFreeAndTheDelayStopsAt800) {
    auto w = window(4);
    EXPECT_EQ(tabCaptions(*w), QStringList({"RING MOD...", "EQ", "NS.SUP...", "PITCH SHIF...", "MOD", "DELAY",
                                            "CHORUS", "TREMOLO/PAN", "REVERB", "MASTER"}));
    EXPECT_EQ(text(*w, "PS_BA_Dir_Edit"), "100");
    EXPECT_FALSE(enabled(*w, "PS_BA_Dir_Bar"));
    auto* fx = w->find<TrackBar>("PS_BA_Fx_Bar");
    // The FX bar's minimum position is FX at 100. That unlocks DIR, and a single step off it locks
    // DIR (bar and edit) again.
    fx->triggerAction(QAbstractSlider::SliderToMinimum);  // FX at 100 frees DIR
    EXPECT_TRUE(enabled(*w, "PS_BA_Dir_Bar"));
    fx->triggerAction(QAbstractSlider::SliderSingleStepAdd);  // FX below 100 locks DIR again
    EXPECT_FALSE(enabled(*w, "PS_BA_Dir_Edit"));

    // The delay bar's minimum position shows 800. This delay has no type, tap time or high-cut
    // controls.
    w->find<TrackBar>("Delay_DelayTime_Bar")->triggerAction(QAbstractSlider::SliderToMinimum);
    EXPECT_EQ(text(*w, "Delay_DelayTime_Edit"), "800");
    for (auto absent : {"Delay_Type", "Delay_TapTime_Bar", "Delay_HighCut"}) EXPECT_EQ(w->widget(absent), nullptr);
    EXPECT_EQ(w->find<RadioGroup>("Chorus_Mode")->title(), "POLARITY");
    EXPECT_EQ(w->find<TrackBar>("MOD_Phaser_Resonance_Bar")->maximum(), 100);
    click(*w, "TP_Rate_CheckBox");
    EXPECT_TRUE(enabled(*w, "TP_Rate_BPM"));
}

}  // namespace
}  // namespace kq7::editors
