// Every tab of every registered window, every type of a block with variant group boxes and
// every page of a page control inside a tab, gives each text and control the room it needs;
// and every window fits the screen it opens on. Registered three times: on a 1366x768
// screen, on a 1920x1080 screen with QT_SCALE_FACTOR=2, and on the 1366x768 screen with a
// font configuration without the Japanese gothic fonts, so that the texts fall back to
// another family.

#include <gtest/gtest.h>

#include <QApplication>
#include <QFontInfo>
#include <QKeyEvent>
#include <QPushButton>
#include <QScreen>
#include <QScrollArea>
#include <QScrollBar>
#include <string>

#include "editor_test_support.h"
#include "editors/editors.h"
#include "every_window_support.h"
#include "support/layout_checks.h"

namespace kq7::editors {
namespace {
using namespace test;
using kq7::testing::widgetName;

class EveryWindowLayout : public ::testing::TestWithParam<int> {};

// The current tab, once per page of each page control inside it (as the user turns them).
void expectRoomOnEveryPage(EditorWindow& w, const std::string& where) {
    QApplication::processEvents();
    QWidget* page = w.tabWidget()->currentWidget();
    kq7::testing::expectRoomForEverything(page, where);
    for (auto* pages : page->findChildren<QTabWidget*>()) {
        if (!pages->isVisible()) continue;
        const int current = pages->currentIndex();
        for (int p = 0; p < pages->count(); ++p) {
            if (p == current) continue;
            pages->setCurrentIndex(p);
            QApplication::processEvents();
            kq7::testing::expectRoomForEverything(page, where + " page " + pages->tabText(p).toStdString());
        }
        pages->setCurrentIndex(current);
    }
}

TEST_P(EveryWindowLayout, GivesEveryControlItsRoomOnEveryTabAndType) {
    auto w = createEditorWindow(GetParam());
    ASSERT_NE(w, nullptr);
    if (qEnvironmentVariable("FONTCONFIG_FILE").endsWith(QLatin1String("no-gothic-fonts.conf"))) {
        const QString family = QFontInfo(w->font()).family();
        ASSERT_NE(family, "IPAPGothic") << "the gothic fonts are still there";
        ASSERT_NE(family, "MS PGothic") << "the gothic fonts are still there";
    }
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

// The window with its frame stays on the screen; what does not fit scrolls, OK and Cancel
// stay in sight. On the common 1366x768 screen nothing needs to scroll.
TEST_P(EveryWindowLayout, FitsTheScreenWithOkAndCancelAlwaysInSight) {
    auto w = createEditorWindow(GetParam());
    ASSERT_NE(w, nullptr);
    w->show();
    QApplication::processEvents();
    const QRect screen = w->screen()->availableGeometry();
    ASSERT_LE(screen.width(), 1366) << "a screen at least as small as the common ones";
    ASSERT_LE(screen.height(), 768) << "a screen at least as small as the common ones";
    EXPECT_TRUE(screen.contains(w->frameGeometry()))
        << w->frameGeometry().width() << "x" << w->frameGeometry().height() << " on " << screen.width() << "x"
        << screen.height();

    auto* area = w->findChild<QScrollArea*>();
    ASSERT_NE(area, nullptr);
    for (auto name : {w->table().okButton, std::string_view("Cancel_BitBtn")}) {
        auto* button = w->find<QPushButton>(name);
        ASSERT_NE(button, nullptr) << name;
        EXPECT_TRUE(button->isVisible()) << name;
        EXPECT_FALSE(area->isAncestorOf(button)) << name << " scrolls out of sight";
        EXPECT_TRUE(w->rect().contains(QRect(button->mapTo(w.get(), QPoint(0, 0)), button->size()))) << name;
    }

    QWidget* tabs = w->tabWidget();
    const QSize whole = tabs->minimumSizeHint().expandedTo(tabs->minimumSize());
    EXPECT_GE(tabs->width(), whole.width()) << "the tabs squeezed";
    EXPECT_GE(tabs->height(), whole.height()) << "the tabs squeezed";
    const bool wider = tabs->width() > area->viewport()->width();
    const bool taller = tabs->height() > area->viewport()->height();
    EXPECT_EQ(area->horizontalScrollBar()->isVisible(), wider);
    EXPECT_EQ(area->verticalScrollBar()->isVisible(), taller);
    EXPECT_EQ(area->horizontalScrollBar()->value(), 0) << "opens at the tabs' row, left";
    EXPECT_EQ(area->verticalScrollBar()->value(), 0) << "opens at the tabs' row, top";
    // Tab, control by control through every tab, shows each control it reaches.
    QApplication::setActiveWindow(w.get());
    auto inSight = [&](QWidget* c) {
        return area->viewport()->rect().contains(QRect(c->mapTo(area->viewport(), QPoint(0, 0)), c->size()));
    };
    QWidget* ok = w->widget(w->table().okButton);
    for (int i = 0; i < w->tabWidget()->count(); ++i) {
        w->tabWidget()->setCurrentIndex(i);
        w->tabWidget()->setFocus(Qt::TabFocusReason);
        QApplication::processEvents();
        for (int presses = 0; presses < 1000; ++presses) {
            QWidget* from = QApplication::focusWidget();
            ASSERT_NE(from, nullptr);
            QKeyEvent tab(QEvent::KeyPress, Qt::Key_Tab, Qt::NoModifier);
            QApplication::sendEvent(from, &tab);
            QWidget* reached = QApplication::focusWidget();
            if (reached == ok) break;
            EXPECT_TRUE(inSight(reached)) << widgetName(reached) << " reached by Tab out of sight";
        }
    }
    if (screen.size() == QSize(1366, 768)) {
        EXPECT_FALSE(wider || taller) << tabs->width() << "x" << tabs->height() << " scrolls";
    }
}

INSTANTIATE_TEST_SUITE_P(Registry, EveryWindowLayout, ::testing::ValuesIn(registeredAlgorithms()), windowClassName);

}  // namespace
}  // namespace kq7::editors
