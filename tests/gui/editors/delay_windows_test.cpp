// The delay windows: the DELAY type switch, and the tempo sync of MULTI TAP DELAY's taps,
// whose twenty blocks are made from one.

#include <gtest/gtest.h>

#include <QCheckBox>
#include <QGroupBox>

#include "editor_test_support.h"
#include "editors/editors.h"

namespace kq7::editors {
namespace {
using namespace test;

// Only named widgets go in the map, so a comparison of two maps covers named widgets alone.
QMap<QString, bool> enabledStates(const EditorWindow& w) {
    QMap<QString, bool> states;
    for (auto* widget : w.findChildren<QWidget*>())
        if (!widget->objectName().isEmpty()) states.insert(widget->objectName(), widget->isEnabled());
    return states;
}

TEST(DelayWindows, DelayShowsSingleAtStartAnd3TapAt880PixelsWhenChosen) {
    auto w = createEditorWindow(19);
    w->show();
    auto* single = w->findChild<QGroupBox*>("DS_GroupBox");
    auto* threeTap = w->findChild<QGroupBox*>("D3_GroupBox");
    ASSERT_TRUE(single && threeTap);
    EXPECT_FALSE(single->isHidden());
    EXPECT_TRUE(threeTap->isHidden());
    // Choosing item 1 of the type selector hides the single group and shows the 3-tap group, 880
    // pixels wide at 16, 65.
    pick(*w, "EffectType_Select_2", 1);
    EXPECT_TRUE(single->isHidden());
    EXPECT_FALSE(threeTap->isHidden());
    EXPECT_EQ(threeTap->width(), 880);
    EXPECT_EQ(threeTap->pos(), QPoint(16, 65));
}

TEST(DelayWindows, ATapsTempoCheckBoxSwitchesThatTapAlone) {
    auto w = createEditorWindow(20);
    // The first tap, one in the middle, and the last of the twenty.
    for (int tap : {1, 7, 20}) {
        SCOPED_TRACE(tap);
        const QString n = QString::number(tap);
        const auto before = enabledStates(*w);
        auto* check = w->findChild<QCheckBox*>("MTD_TAP" + n + "_CheckBox");
        ASSERT_NE(check, nullptr);
        check->click();
        const auto after = enabledStates(*w);
        QStringList changed;
        // Collects every named widget whose enabled state the click changed.
        for (auto it = after.begin(); it != after.end(); ++it)
            if (before.value(it.key()) != it.value()) changed << it.key();
        changed.sort();
        // Only that tap's three widgets change: the bar goes off and the BPM control comes on.
        EXPECT_EQ(changed, QStringList({"MTD_TAP" + n + "_BPM", "MTD_TAP" + n + "_DT_Bar", "MTD_TAP" + n + "_DT_Edit"}));
        EXPECT_FALSE(after.value("MTD_TAP" + n + "_DT_Bar"));
        EXPECT_TRUE(after.value("MTD_TAP" + n + "_BPM"));
        check->click();
        // A second click puts every widget back as it was.
        EXPECT_EQ(enabledStates(*w), before);
    }
}

TEST(DelayWindows, EachStereoChannelsTempoCheckBoxLeavesTheOtherChannelAlone) {
    for (int type : {24, 25, 26, 27}) {
        SCOPED_TRACE(type);
        auto w = createEditorWindow(type);
        // Each side in turn: its click switches only its own bar and BPM control, and a second
        // click undoes it before the other side is tried.
        for (const auto& [mine, other] : {std::pair{"L", "R"}, std::pair{"R", "L"}}) {
            auto* check = w->findChild<QCheckBox*>(QString("Delay_DelayTime_%1_CheckBox").arg(mine));
            ASSERT_NE(check, nullptr);
            check->click();
            EXPECT_FALSE(w->findChild<QWidget*>(QString("Delay_DelayTime_%1_Bar").arg(mine))->isEnabled());
            EXPECT_TRUE(w->findChild<QWidget*>(QString("Delay_DelayTime_%1_BPM").arg(mine))->isEnabled());
            EXPECT_TRUE(w->findChild<QWidget*>(QString("Delay_DelayTime_%1_Bar").arg(other))->isEnabled());
            EXPECT_FALSE(w->findChild<QWidget*>(QString("Delay_DelayTime_%1_BPM").arg(other))->isEnabled());
            check->click();
        }
    }
}

}  // namespace
}  // namespace kq7::editors
