// Every settings window of the registry, at the desktop font it gets, at 13 px and at 15 px
// (a desktop font of 110 % and 125 % of 12 px), gives each text and control its room on
// every page, all inside the window. Registered again with QT_SCALE_FACTOR=2.

#include <gtest/gtest.h>

#include <QApplication>
#include <QFontInfo>
#include <QTabWidget>
#include <memory>
#include <string>
#include <tuple>

#include "settings/settings_registry.h"
#include "support/layout_checks.h"
#include "support/scripted_prompts.h"

namespace kq7::settings {
namespace {

using Case = std::tuple<std::size_t, int>;  // registry entry, desktop font in pixels (0: as it is)

class SettingsLayout : public ::testing::TestWithParam<Case> {};

TEST_P(SettingsLayout, GivesEveryTextItsRoomOnEveryPage) {
    const auto [index, pixels] = GetParam();
    kq7::testing::DesktopFont desktopFont(pixels);
    if (pixels > 0) {
        ASSERT_EQ(QFontInfo(QApplication::font()).pixelSize(), pixels);
    }
    kq7::testing::ScriptedPrompts prompts;
    const SettingsWindowEntry& entry = settingsWindowEntries()[index];
    std::unique_ptr<SettingsForm> w(entry.create(prompts, nullptr));
    w->show();
    QApplication::processEvents();
    EXPECT_EQ(w->minimumSize(), w->maximumSize()) << "fixed size";

    kq7::testing::expectRoomForEverything(w.get(), entry.window);
    for (auto* pages : w->findChildren<QTabWidget*>()) {
        for (int p = 1; p < pages->count(); ++p) {
            pages->setCurrentIndex(p);
            QApplication::processEvents();
            kq7::testing::expectRoomForEverything(w.get(), std::string(entry.window) + " page " +
                                                               pages->tabText(p).toStdString());
        }
    }
}

std::string caseName(const ::testing::TestParamInfo<Case>& info) {
    const auto [index, pixels] = info.param;
    return std::string(settingsWindowEntries()[index].window) +
           (pixels > 0 ? "_font" + std::to_string(pixels) + "px" : "_desktopFont");
}

INSTANTIATE_TEST_SUITE_P(Registry, SettingsLayout,
                         ::testing::Combine(::testing::Range<std::size_t>(0, settingsWindowEntries().size()),
                                            ::testing::Values(0, 13, 15)),
                         caseName);

}  // namespace
}  // namespace kq7::settings
