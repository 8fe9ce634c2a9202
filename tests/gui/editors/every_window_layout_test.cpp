// Every tab of every registered window, every type of a block with variant group boxes and
// every page of a page control inside a tab, gives each text and control the room it needs.
// Registered twice: at the normal scale and with QT_SCALE_FACTOR=2.

#include <gtest/gtest.h>

#include <QApplication>
#include <string>

#include "editor_test_support.h"
#include "editors/editors.h"
#include "every_window_support.h"

namespace kq7::editors {
namespace {
using namespace test;

class EveryWindowLayout : public ::testing::TestWithParam<int> {};

// The current tab, once per page of each page control inside it (as the user turns them).
void expectRoomOnEveryPage(EditorWindow& w, const std::string& where) {
    QApplication::processEvents();
    expectRoomForEverything(w, where);
    for (auto* pages : w.tabWidget()->currentWidget()->findChildren<QTabWidget*>()) {
        if (!pages->isVisible()) continue;
        const int current = pages->currentIndex();
        for (int p = 0; p < pages->count(); ++p) {
            if (p == current) continue;
            pages->setCurrentIndex(p);
            QApplication::processEvents();
            expectRoomForEverything(w, where + " page " + pages->tabText(p).toStdString());
        }
        pages->setCurrentIndex(current);
    }
}

TEST_P(EveryWindowLayout, GivesEveryControlItsRoomOnEveryTabAndType) {
    auto w = createEditorWindow(GetParam());
    ASSERT_NE(w, nullptr);
    w->show();
    const WindowTable& table = w->table();
    if (!table.sizeable) {
        EXPECT_EQ(w->minimumSize(), w->maximumSize());  // fixed size
    }
    for (int i = 0; i < w->tabWidget()->count(); ++i) {
        w->tabWidget()->setCurrentIndex(i);
        const std::string caption = w->tabWidget()->tabText(i).toStdString();
        const Tab* tab = nullptr;
        for (const auto& t : table.tabs)
            if (t.caption == caption) tab = &t;
        ASSERT_NE(tab, nullptr) << caption;
        const bool variants = tab->typeSwitch != TypeSwitch::None && tab->typeSwitch != TypeSwitch::CompLimit;
        if (!variants) {
            expectRoomOnEveryPage(*w, caption);
            continue;
        }
        for (int t = static_cast<int>(tab->types.size()) - 1; t >= 0; --t) {
            pick(*w, tab->typeCombo, t);
            expectRoomOnEveryPage(*w, caption + " type " + std::to_string(t));
        }
    }
}

INSTANTIATE_TEST_SUITE_P(Registry, EveryWindowLayout, ::testing::ValuesIn(registeredAlgorithms()), windowClassName);

}  // namespace
}  // namespace kq7::editors
