// STEREO MULTI, 10BAND GRAPHIC EQ, the cancelers and MIC SIMULATOR: their own value-box
// rules at the ends of their bars, stated defaults, the compressor/limiter switch without
// variant memory, MIC SIMULATOR's output lists, through switches and output-microphone slot.

#include <gtest/gtest.h>

#include <string>

#include "editor_test_support.h"
#include "editors/editors.h"
#include "editors/mic_simulator_form.h"
#include "model/parameter_store.h"

namespace kq7::editors {
namespace {
using namespace test;

// Algorithm type numbers passed to the window factory for each studio window tested here.
constexpr int kRssPanner = 18, kMicSimulator = 22, kStereoMulti = 28, kGraphicEq = 29, kHumCanceler = 30,
              kVocalCanceler = 31;

// Creates the editor window for a type and records a non-fatal failure if the factory returns
// none.
std::unique_ptr<EditorWindow> window(int type) {
    auto w = createEditorWindow(type);
    EXPECT_NE(w, nullptr);
    return w;
}

// Each case drives one bar to a position and expects the text its value box shows there. The
// mappings differ per bar. Some negate, as in EQ -12 shown as "12". Some offset and reverse, as in
// Delay_HDG -50 shown as "0" and 0 shown as "-50". HC_FR is linear with steps of 10: -77 gives 20
// + 77 × 10 = 790.
TEST(StudioWindows, BarsShowTheirOwnRulesAtTheirEnds) {
    struct Case {
        int type;
        const char* bar;
        int position;
        const char* shown;
    };
    const Case cases[] = {
        {kGraphicEq, "EQ_312_Bar", -12, "12"},      {kGraphicEq, "EQ_16_Bar", 12, "-12"},
        {kGraphicEq, "EQ_IN_Bar", 0, "0"},          {kStereoMulti, "COMP_TO_Bar", -50, "50"},
        {kStereoMulti, "LIMI_TO_Bar", -100, "100"}, {kStereoMulti, "Delay_HDG_Bar", -50, "0"},
        {kStereoMulti, "Delay_HDG_Bar", 0, "-50"},  {kHumCanceler, "HC_FR_Bar", -78, "800"},
        {kHumCanceler, "HC_FR_Bar", -77, "790"},    {kHumCanceler, "HC_FR_Bar", 0, "20"},
        {kHumCanceler, "HC_WI_Bar", -30, "40"},     {kHumCanceler, "HC_WI_Bar", 0, "10"},
        {kMicSimulator, "BCF_L_FR_Bar", 2, "2000"}, {kMicSimulator, "BCF_R_FR_Bar", 3, "1990"},
        {kMicSimulator, "LIMI_L_DH_Bar", 200, "20"}, {kMicSimulator, "LIMI_L_LE_Bar", -60, "4"},
        {kMicSimulator, "LIMI_R_LE_Bar", 4, "-60"}, {kMicSimulator, "LIMI_L_TH_Bar", 0, "-60"},
        {kRssPanner, "MOD_Flanger_Gate_Bar", 0, "OFF"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.bar) + " at " + std::to_string(c.position));
        auto w = window(c.type);
        auto* bar = w->find<TrackBar>(c.bar);
        ASSERT_NE(bar, nullptr);
        // The bar is first set to a different value, so the second setValue is a real change that
        // updates the value box even when the bar already sits at the position.
        bar->setValue(bar->value() == c.position ? c.position + 1 : c.position);  // a real move either way
        bar->setValue(c.position);
        EXPECT_EQ(bar->valueBox()->text(), c.shown);
    }
}

// Each name is either a combo box, checked by its current item text, or a control whose value box
// is read through the text helper.
TEST(StudioWindows, StartWithTheirStatedDefaults) {
    struct Case {
        int type;
        const char* name;
        const char* shown;  // value box text or selected item
    };
    const Case cases[] = {
        {kHumCanceler, "HC_FR_Edit", "20"},       {kHumCanceler, "HC_WI_Edit", "10"},
        {kHumCanceler, "HC_RL", "20"},            {kHumCanceler, "HC_RH", "1.0"},
        {kVocalCanceler, "VC_RL", "20"},          {kVocalCanceler, "VC_RH", "1.0"},
        {kMicSimulator, "BCF_L_FR_Edit", "20"},   {kMicSimulator, "LIMI_R_DH_Edit", "20"},
        {kMicSimulator, "LIMI_L_TH_Edit", "0"},   {kMicSimulator, "LIMI_R_LE_Edit", "0"},
        {kStereoMulti, "EQ_Low_Mid_Q_ComBox", "1"}, {kStereoMulti, "EQ_Hi_Mid_Q_ComBox", "1"},
        {kStereoMulti, "COMP_RA", "1.5 : 1"},     {kStereoMulti, "EN_Freq", "1.00 kHz"},
        {kStereoMulti, "Delay_HDG_Edit", "0"},    {kGraphicEq, "Delay_DelayTime_R_Edit", "0"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        auto w = window(c.type);
        // find<ComboBox> gives null for a name that is not a combo, which selects the text check
        // instead.
        if (auto* combo = w->find<ComboBox>(c.name))
            EXPECT_EQ(combo->currentText(), c.shown);
        else
            EXPECT_EQ(text(*w, c.name), c.shown);
    }
    auto w = window(kMicSimulator);
    // "&&" in a caption is Qt's escape for a literal ampersand, so each tab reads "Lch & Rch :
    // ...".
    EXPECT_EQ(tabCaptions(*w), QStringList({"Lch && Rch : MIC CONV", "Lch && Rch : BCF", "Lch && Rch : DISTANCE",
                                            "Lch && Rch : LIMITER", "MASTER"}));
}

// This runs for both STEREO MULTI and 10BAND GRAPHIC EQ. Switching to the limiter hides and
// disables the compressor, and the limiter's threshold starts at 0 instead of taking the
// compressor's -30. After switching back, each box still holds its own value, and the box widths
// are 500 and 300.
TEST(StudioWindows, LimiterSwitchHidesAndDisablesTheCompressorWithoutCopyingValues) {
    for (int type : {kStereoMulti, kGraphicEq}) {
        SCOPED_TRACE(type);
        auto w = window(type);
        w->show();
        QWidget* comp = w->widget("COMP_GroupBox");
        QWidget* limi = w->widget("LIMI_GroupBox");
        EXPECT_TRUE(limi->isHidden());
        EXPECT_EQ(comp->width(), 500);
        w->find<TrackBar>("COMP_TH_Bar")->setValue(-30);

        pick(*w, "EffectType_Select_1", 1);
        EXPECT_FALSE(limi->isHidden());
        EXPECT_EQ(limi->width(), 300);
        EXPECT_TRUE(comp->isHidden());
        EXPECT_FALSE(comp->isEnabled());
        EXPECT_EQ(w->control("LIMI_TH_Bar")->rawValue(), 0);
        w->find<TrackBar>("LIMI_TH_Bar")->setValue(-70);

        pick(*w, "EffectType_Select_1", 0);
        EXPECT_TRUE(comp->isEnabled());
        EXPECT_FALSE(comp->isHidden());
        EXPECT_EQ(comp->width(), 500);
        EXPECT_FALSE(limi->isEnabled());
        EXPECT_EQ(w->control("COMP_TH_Bar")->rawValue(), -30);
        EXPECT_EQ(w->control("LIMI_TH_Bar")->rawValue(), -70);
    }
}

TEST(MicSimulator, MinCnInputSwapsOnlyItsOwnChannelsOutputList) {
    TMicSimulatorForm w;
    w.show();
    EXPECT_TRUE(w.widget("MC_L_OUT2")->isHidden());
    EXPECT_TRUE(w.widget("MC_R_OUT2")->isHidden());
    // Output item 5 is chosen on the full list before any input change, to show that it is kept
    // while that list is hidden.
    click(w, "MC_L_OUT1", 5);
    // Input item 3 is MIN.CN, which swaps the left channel's full output list for the short one.
    // The order 3, 1, 3, 4 enters and leaves MIN.CN twice, and the right channel must never
    // change.
    for (int input : {3, 1, 3, 4}) {
        SCOPED_TRACE(input);
        click(w, "MC_L_IN", input);
        const bool minCn = input == 3;
        EXPECT_EQ(w.widget("MC_L_OUT1")->isHidden(), minCn);
        EXPECT_EQ(w.widget("MC_L_OUT2")->isHidden(), !minCn);
        EXPECT_FALSE(w.widget("MC_R_OUT1")->isHidden());
        EXPECT_TRUE(w.widget("MC_R_OUT2")->isHidden());
        EXPECT_EQ(w.control("MC_L_OUT1")->rawValue(), 5);  // kept while hidden
    }
    // Setting the right input by code swaps the right lists too, just as a click on the left input
    // did.
    w.control("MC_R_IN")->setRawValue(3);  // by code, as a restore does
    EXPECT_FALSE(w.widget("MC_R_OUT2")->isHidden());
    EXPECT_TRUE(w.widget("MC_R_OUT1")->isHidden());
}

// Each through check box must disable exactly its own bar and edit. Comparing row addresses makes
// only the clicked row expected disabled, and a second click re-enables it.
TEST(MicSimulator, ThroughSwitchDisablesOnlyItsOwnFrequency) {
    const char* bars[][3] = {{"BCF_L_FR_CheckBox", "BCF_L_FR_Bar", "BCF_L_FR_Edit"},
                             {"BCF_R_FR_CheckBox", "BCF_R_FR_Bar", "BCF_R_FR_Edit"},
                             {"LIMI_L_DH_CheckBox", "LIMI_L_DH_Bar", "LIMI_L_DH_Edit"},
                             {"LIMI_R_DH_CheckBox", "LIMI_R_DH_Bar", "LIMI_R_DH_Edit"}};
    for (const auto& own : bars) {
        SCOPED_TRACE(own[0]);
        TMicSimulatorForm w;
        click(w, own[0]);
        for (const auto& any : bars)
            for (int i : {1, 2}) EXPECT_EQ(enabled(w, any[i]), &any[0] != &own[0]) << any[i];
        click(w, own[0]);
        EXPECT_TRUE(enabled(w, own[1]));
        EXPECT_TRUE(enabled(w, own[2]));
    }
}

// The output-microphone slot holds an index into the full output list whichever list the
// input shows; with MIN.CN, the short list's second item is the full list's item 4.
TEST(MicSimulator, OutputMicrophoneSlotHoldsTheFullListsIndex) {
    // Fields are the input index, the full-list index, the short-list index and the value expected
    // in the slot. Without MIN.CN the slot holds the full index (5, 6). With MIN.CN it holds the
    // mapped short index: 0 gives 0 and 1 gives 4.
    struct Case {
        int input, full, shortList, stored;
    };
    const Case cases[] = {
        {0, 5, 1, 5}, {4, 6, 0, 6}, {3, 5, 0, 0}, {3, 2, 1, 4},
    };
    for (const char* ch : {"L", "R"}) {
        const std::string in = std::string("MC_") + ch + "_IN", full = std::string("MC_") + ch + "_OUT1",
                          shortList = std::string("MC_") + ch + "_OUT2";
        // The output microphone sits in slot 2 for L and slot 102 for R. The input is the slot
        // just below it.
        const int slot = ch[0] == 'L' ? 2 : 102;
        for (const auto& c : cases) {
            SCOPED_TRACE(std::string(ch) + " input " + std::to_string(c.input) + " short " +
                         std::to_string(c.shortList));
            TMicSimulatorForm w;
            w.control(full)->setRawValue(c.full);
            w.control(shortList)->setRawValue(c.shortList);
            w.control(in)->setRawValue(c.input);
            model::ParameterStore store;
            w.capture(store);
            EXPECT_EQ(store.get(slot), c.stored);
            EXPECT_EQ(store.get(slot - 1), c.input);

            TMicSimulatorForm fresh;
            const model::ParameterStore loaded = store;
            // The store is passed to restore directly and then compared with a copy, which shows
            // that restore leaves the stored values unchanged.
            fresh.restore(store);
            EXPECT_EQ(store, loaded);  // the store keeps what is sent
            EXPECT_EQ(fresh.control(in)->rawValue(), c.input);
            // With MIN.CN only the short list's selection is checked after the load; otherwise
            // only the full list's.
            if (c.input == 3)
                EXPECT_EQ(fresh.control(shortList)->rawValue(), c.shortList);
            else
                EXPECT_EQ(fresh.control(full)->rawValue(), c.full);
            // Capturing the restored window must write the same slot value, which closes the round
            // trip.
            model::ParameterStore again;
            fresh.capture(again);
            EXPECT_EQ(again.get(slot), c.stored);
        }
    }
}

}  // namespace
}  // namespace kq7::editors
