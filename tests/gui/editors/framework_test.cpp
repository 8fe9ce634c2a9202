// The framework's rules on a small window of its own: notification rules of the control
// kinds, variant group boxes, paired balance bars and the position rule at the last place.

#include <gtest/gtest.h>

#include <QSignalSpy>
#include <stdexcept>

#include "editor_test_support.h"
#include "editors/editor_window.h"

namespace kq7::editors {
namespace {
using namespace test;
using lists::Item;

// The type names are also the items of the type combo and of the radio group T_Mode. Their order
// gives the type index, so SYNC is 0 and BALANCE is 1.
constexpr Item kTypes[] = {"SYNC", "BALANCE"};
// Three places give position values 0 to 2, so 2 is the last place, the one the position rule
// guards.
constexpr Item kPlaces[] = {"1", "2", "3"};

// clang-format off
constexpr Control kSyncBox[] = {
    {.name = "T_Rate_Bar", .caption = "RATE"},
    {.name = "T_Rate_CheckBox", .caption = "RATE -> BPM ", .kind = Kind::Check, .behaviour = Behaviour::TempoSync,
     .bar = "T_Rate_Bar", .combo = "T_Rate_BPM"},
    {.name = "T_Rate_BPM", .kind = Kind::Combo, .items = lists::kRateNotes},
    {.name = "T_Mode", .caption = "MODE", .kind = Kind::Radio, .items = kTypes},
};
// DIR starts at -100, which its value box shows as 100, and it starts disabled. FX names DIR as
// its partner and DIR names FX, so each bar can lock the other.
constexpr Control kBalanceBox[] = {
    {.name = "T_BA_Dir_Bar", .caption = "DIR", .def = -100, .behaviour = Behaviour::BalancePair,
     .partner = "T_BA_Fx_Bar", .disabled = true},
    {.name = "T_BA_Fx_Bar", .caption = "FX", .behaviour = Behaviour::BalancePair, .partner = "T_BA_Dir_Bar"},
    {.name = "T_HR_Bar", .caption = "HORN", .min = 10, .max = 90, .def = 10, .rule = DisplayRule::Pos,
     .valueBox = "T_HR_H_Edit", .hint = "HORN / ROTOR", .secondBox = "T_HR_R_Edit",
     .secondRule = DisplayRule::HundredMinus, .captionBelow = "ROTOR"},
};
// The variant numbers match the type indexes of kTypes, so type 0 shows the first box and type 1
// the second, each at its own width.
constexpr GroupBox kBoxes[] = {
    {.name = "T_GroupBox1", .caption = "SYNC",    .controls = kSyncBox,    .variant = 0, .width = 300},
    {.name = "T_GroupBox2", .caption = "BALANCE", .controls = kBalanceBox, .variant = 1, .width = 360},
};
// X starts at place 1 and Y at place 2. Each names the other as partner, so moving one onto the
// other's place pushes the other away.
constexpr Control kXPosition[] = {
    {.name = "X_Position", .caption = "X POSITION", .kind = Kind::Radio, .def = 1, .items = kPlaces,
     .behaviour = Behaviour::Position, .partner = "Y_Position"},
};
constexpr Control kYPosition[] = {
    {.name = "Y_Position", .caption = "Y POSITION", .kind = Kind::Radio, .def = 2, .items = kPlaces,
     .behaviour = Behaviour::Position, .partner = "X_Position"},
};
constexpr Tab kTabs[] = {
    {.caption = "FIXED", .onOff = "T_RadioGroup", .typeCombo = "EffectType_Select_1", .types = kTypes,
     .typeSwitch = TypeSwitch::Variants, .boxes = kBoxes},
    {.caption = "X", .header = kXPosition},
    {.caption = "Y", .header = kYPosition},
    {.caption = "END"},
};
// The tabs end with END, which the position test expects to stay last while X and Y move.
constexpr WindowTable kTable = {.algorithmType = -1, .className = "TTestForm", .caption = "TEST", .tabs = kTabs};
// clang-format on

TEST(EditorFramework, ControlsNotifyByTheirKindsRules) {
    EditorWindow w(kTable);
    auto* bar = w.find<TrackBar>("T_Rate_Bar");
    auto* radio = w.find<RadioGroup>("T_Mode");
    auto* check = w.find<CheckBox>("T_Rate_CheckBox");
    auto* combo = w.find<ComboBox>("T_Rate_BPM");
    QSignalSpy barSpy(bar, &TrackBar::behaviour), radioSpy(radio, &RadioGroup::itemChanged),
        checkSpy(check, &CheckBox::behaviour), comboSpy(combo, &ComboBox::behaviour);

    // Raw -30 shows as 30, so the default value box shows the bar's value negated.
    bar->setRawValue(-30);  // by code: runs its change
    EXPECT_EQ(barSpy.count(), 1);
    EXPECT_EQ(text(w, "T_Rate_Edit"), "30");

    radio->setRawValue(1);  // by code: runs its click
    EXPECT_EQ(radioSpy.count(), 1);
    radio->setRawValue(1);  // no change, no click
    EXPECT_EQ(radioSpy.count(), 1);
    // With only two items, 7 lands on item 1, which is already selected.
    radio->setRawValue(7);  // clamped to the last item: still 1, so no click
    EXPECT_EQ(radio->rawValue(), 1);
    EXPECT_EQ(radioSpy.count(), 1);
    // Between them these two calls add one click, and the group ends on item 1 again.
    radio->setRawValue(-1);
    radio->setRawValue(9);
    EXPECT_EQ(radio->rawValue(), 1);
    EXPECT_EQ(radioSpy.count(), 2);

    // Checking the tempo sync box disables T_Rate_Bar, the bar named by the check box's bar field.
    check->setRawValue(1);
    EXPECT_EQ(checkSpy.count(), 1);
    EXPECT_FALSE(enabled(w, "T_Rate_Bar"));  // the tempo sync ran

    combo->setRawValue(3);  // by code: no behaviour
    EXPECT_EQ(comboSpy.count(), 0);
    EXPECT_EQ(combo->rawValue(), 3);
    combo->setRawValue(40);  // outside the list: no item, as the list control does it
    EXPECT_EQ(combo->rawValue(), -1);
    pick(w, "T_Rate_BPM", 5);  // the user's pick
    EXPECT_EQ(comboSpy.count(), 1);
}

TEST(EditorFramework, TypePickShowsOnlyThatTypesBoxAtItsPlaceAndWidth) {
    EditorWindow w(kTable);
    w.show();
    auto* sync = w.widget("T_GroupBox1");
    auto* balance = w.widget("T_GroupBox2");
    EXPECT_TRUE(sync->isVisible());
    EXPECT_FALSE(balance->isVisible());
    // The first box sits at (16, 65) at its table width of 300.
    EXPECT_EQ(sync->geometry().topLeft(), QPoint(16, 65));
    EXPECT_EQ(sync->width(), 300);

    w.control("EffectType_Select_1")->setRawValue(1);  // by code: no switch
    EXPECT_TRUE(sync->isVisible());

    // The code set above left the combo on 1, so the test goes back to 0 first; the pick of 1 is
    // then a change that runs the switch.
    pick(w, "EffectType_Select_1", 0);  // back to 0, then the user picks 1
    pick(w, "EffectType_Select_1", 1);
    EXPECT_FALSE(sync->isVisible());
    EXPECT_TRUE(balance->isVisible());
    EXPECT_TRUE(balance->isEnabled());
    // The balance box takes the same top-left as the sync box but its own width of 360.
    EXPECT_EQ(balance->geometry(), QRect(16, 65, 360, balance->height()));
}

TEST(EditorFramework, BalanceBarsLeaveOnlyOneFreeAtATime) {
    EditorWindow w(kTable);
    auto* fx = w.find<TrackBar>("T_BA_Fx_Bar");
    auto* dir = w.find<TrackBar>("T_BA_Dir_Bar");
    // DIR's default of -100 reads 100 and the table disables it, so at the start only FX is free.
    EXPECT_EQ(text(w, "T_BA_Dir_Edit"), "100");
    EXPECT_FALSE(enabled(w, "T_BA_Dir_Bar"));
    EXPECT_FALSE(enabled(w, "T_BA_Dir_Edit"));
    EXPECT_TRUE(enabled(w, "T_BA_Fx_Bar"));

    // SliderToMinimum takes FX to raw -100, which reads as 100; with FX full, DIR is released.
    fx->triggerAction(QAbstractSlider::SliderToMinimum);  // FX up to 100 frees DIR
    EXPECT_TRUE(enabled(w, "T_BA_Dir_Bar"));
    EXPECT_TRUE(enabled(w, "T_BA_Dir_Edit"));
    // SingleStepAdd raises DIR from -100 to -99, which reads 99, so DIR is no longer full. FX then
    // stays at -100 and is locked, leaving at most one bar below 100.
    dir->triggerAction(QAbstractSlider::SliderSingleStepAdd);  // DIR down to 99 locks FX at 100
    EXPECT_EQ(text(w, "T_BA_Dir_Edit"), "99");
    EXPECT_FALSE(enabled(w, "T_BA_Fx_Bar"));
    EXPECT_FALSE(enabled(w, "T_BA_Fx_Edit"));
    EXPECT_EQ(fx->value(), -100);
}

TEST(EditorFramework, PositionAtTheLastPlacePushesTheOtherToTheLastButOne) {
    EditorWindow w(kTable);
    EXPECT_EQ(tabCaptions(w), QStringList({"FIXED", "X", "Y", "END"}));
    // Place 2 is Y's and also the last of three. X takes it, Y moves to 1 (the last but one), and
    // the tabs swap to follow the places.
    click(w, "X_Position", 2);  // onto Y's place, the last one
    EXPECT_EQ(w.control("X_Position")->rawValue(), 2);
    EXPECT_EQ(w.control("Y_Position")->rawValue(), 1);
    EXPECT_EQ(tabCaptions(w), QStringList({"FIXED", "Y", "X", "END"}));
    // Y at place 0 now stands before FIXED. X stays at 2 and END stays last.
    click(w, "Y_Position", 0);
    EXPECT_EQ(tabCaptions(w), QStringList({"Y", "FIXED", "X", "END"}));
}

TEST(EditorFramework, BarWithTwoValueBoxesShowsBothRulesAndLocksBoth) {
    EditorWindow w(kTable);
    auto* bar = w.find<TrackBar>("T_HR_Bar");
    EXPECT_EQ(text(w, "T_HR_H_Edit"), "10");
    EXPECT_EQ(text(w, "T_HR_R_Edit"), "90");
    // The Pos rule shows the raw value itself, 50, and HundredMinus shows 100 - 50 = 50. At the
    // default of 10 they showed 10 and 90.
    bar->setRawValue(50);
    EXPECT_EQ(text(w, "T_HR_H_Edit"), "50");
    EXPECT_EQ(text(w, "T_HR_R_Edit"), "50");
    // The maximum is 90, so the first box shows 90 and the second shows 100 - 90 = 10.
    bar->triggerAction(QAbstractSlider::SliderToMaximum);
    EXPECT_EQ(text(w, "T_HR_H_Edit"), "90");
    EXPECT_EQ(text(w, "T_HR_R_Edit"), "10");
    EXPECT_EQ(bar->toolTip(), "HORN / ROTOR");
    bar->setBarEnabled(false);
    EXPECT_FALSE(enabled(w, "T_HR_H_Edit"));
    EXPECT_FALSE(enabled(w, "T_HR_R_Edit"));
}

// A window whose own code names a control its table does not have fails as it is built.
class MisnamedForm : public EditorWindow {
public:
    // The constructor names T_Mode for a behaviour and the given name for enable. A name the
    // window does not know makes construction throw std::logic_error.
    explicit MisnamedForm(std::string_view name) : EditorWindow(kTable) {
        onBehaviour("T_Mode", [] {});
        enable({name}, false);
    }
};

TEST(EditorFramework, AControlNameMissingFromTheTableFailsTheWindow) {
    // T_Rate_Edit is not a row of the table, but the window builds it as T_Rate_Bar's value box,
    // so it counts as a known name.
    EXPECT_NO_THROW(MisnamedForm("T_Rate_Edit"));
    EXPECT_THROW(MisnamedForm("T_Rate_Edt"), std::logic_error);
    EXPECT_THROW(MisnamedForm(""), std::logic_error);
}

// clang-format off
constexpr Control kBarRows[] = {
    {.name = "R_A_Bar", .caption = "A"},
    {.name = "R_B_Bar", .caption = "B"},
    {.name = "R_C_Bar", .caption = "C", .newRow = true},
    {.name = "R_D_Bar", .caption = "D"},
};
constexpr GroupBox kBarRowsBoxes[] = {{.name = "R_Box", .caption = "ROWS", .controls = kBarRows}};
constexpr Tab kBarRowsTabs[] = {{.caption = "ROWS", .boxes = kBarRowsBoxes}};
// clang-format on

TEST(EditorFramework, ABarMarkedNewRowStartsARowOfBarsBelowTheOthers) {
    // Only C sets newRow, so A and B share a row and C starts a new one that D joins.
    EditorWindow w({.algorithmType = -1, .className = "TRowsForm", .caption = "T", .tabs = kBarRowsTabs});
    w.show();
    // Processing events lets the layout place the shown widgets before their positions are read.
    QApplication::processEvents();
    auto at = [&](const char* name) { return w.widget(name)->mapTo(&w, QPoint(0, 0)); };
    EXPECT_EQ(at("R_A_Bar").y(), at("R_B_Bar").y());
    EXPECT_EQ(at("R_C_Bar").y(), at("R_D_Bar").y());
    // C's top is below A's bottom edge, so the two rows do not overlap.
    EXPECT_GT(at("R_C_Bar").y(), at("R_A_Bar").y() + w.widget("R_A_Bar")->height());
    EXPECT_LT(at("R_A_Bar").x(), at("R_B_Bar").x());
    // C's left is left of B's, so the new row starts again at the left instead of going on after
    // B.
    EXPECT_LT(at("R_C_Bar").x(), at("R_B_Bar").x());
}

// Two widgets of one name would leave the capture reading one of them for both.
// clang-format off
constexpr Control kClashingBars[] = {
    {.name = "D_A_Bar", .caption = "A"},
    {.name = "D_B_Bar", .caption = "B", .valueBox = "D_A_Edit"},
};
constexpr Control kPageBar[] = {{.name = "D_C_Bar", .caption = "C"}};
constexpr GroupBox kTwoBoxesAlike[] = {{.name = "D_Box", .caption = "ONE"}, {.name = "D_Box", .caption = "TWO"}};
// B's value box is named D_A_Edit, the same name A's own value box gets from D_A_Bar, just as
// T_Rate_Edit comes from T_Rate_Bar.
constexpr GroupBox kValueBoxAlike[] = {{.name = "D_Box", .caption = "ONE", .controls = kClashingBars}};
constexpr GroupBox kPagesAlikeBox[] = {
    {.name = "D_Box", .caption = "OUTER"},
    {.name = "D_Page", .caption = "P", .controls = kPageBar, .in = "D_Box", .pageControl = "D_Box"},
};
// Both pages name the page control D_Pages. The test expects this window to build, so pages that
// share one page control do not count as two widgets of one name.
constexpr GroupBox kTwoPages[] = {
    {.name = "D_Box", .caption = "OUTER"},
    {.name = "D_Page1", .caption = "P1", .controls = kPageBar, .in = "D_Box", .pageControl = "D_Pages"},
    {.name = "D_Page2", .caption = "P2", .in = "D_Box", .pageControl = "D_Pages"},
};
constexpr Tab kTwoBoxesAlikeTab[] = {{.caption = "T", .boxes = kTwoBoxesAlike}};
constexpr Tab kValueBoxAlikeTab[] = {{.caption = "T", .boxes = kValueBoxAlike}};
constexpr Tab kPagesAlikeBoxTab[] = {{.caption = "T", .boxes = kPagesAlikeBox}};
constexpr Tab kTwoPagesTab[] = {{.caption = "T", .boxes = kTwoPages}};
constexpr Tab kOnOffAlikeTabs[] = {{.caption = "T1", .onOff = "D_RadioGroup"}, {.caption = "T2", .onOff = "D_RadioGroup"}};
// clang-format on

TEST(EditorFramework, TwoWidgetsOfOneNameFailTheWindow) {
    struct Case {
        const char* what;
        std::span<const Tab> tabs;
        bool fails;
    };
    // Only the last case expects the window to build; each other case gives two widgets one name.
    const Case cases[] = {
        {"two group boxes", kTwoBoxesAlikeTab, true},
        {"a value box named as another bar's", kValueBoxAlikeTab, true},
        {"a page control named as its box", kPagesAlikeBoxTab, true},
        {"two on/off groups", kOnOffAlikeTabs, true},
        {"two pages of one page control", kTwoPagesTab, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        // Every case uses the same fields apart from its tabs, so the tabs alone decide the
        // outcome.
        const WindowTable table = {.algorithmType = -1, .className = "TClashForm", .caption = "T", .tabs = c.tabs};
        if (c.fails)
            EXPECT_THROW(EditorWindow{table}, std::logic_error);
        else
            EXPECT_NO_THROW(EditorWindow{table});
    }
}

TEST(EditorFramework, OkSetsTheAcceptedFlagAndCancelLeavesIt) {
    EditorWindow w(kTable);
    w.show();
    // Cancel hides the window without setting the accepted flag.
    click(w, "Cancel_BitBtn");
    EXPECT_FALSE(w.editorAccepted());
    EXPECT_FALSE(w.isVisible());
    w.show();
    click(w, "Ok_BitBtn");
    EXPECT_TRUE(w.editorAccepted());
    // OK sets the flag and also ends the dialog with QDialog::Accepted.
    EXPECT_EQ(w.result(), QDialog::Accepted);
    // clearEditorAccepted resets the flag that OK set.
    w.clearEditorAccepted();
    EXPECT_FALSE(w.editorAccepted());
}

}  // namespace
}  // namespace kq7::editors
