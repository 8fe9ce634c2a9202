#pragma once
// What the widget tests do as the user would, and snapshots of a window's controls.

#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QMap>
#include <QRadioButton>
#include <QStringList>
#include <QTabWidget>

#include "editors/editor_window.h"

namespace kq7::editors::test {

// Picks item `index` of a list as the user does (a code path other than the restore's).
inline void pick(EditorWindow& w, std::string_view combo, int index) {
    auto* c = w.find<ComboBox>(combo);
    ASSERT_NE(c, nullptr) << combo;
    c->setCurrentIndex(index);
}

// Clicks item `index` of a radio group.
inline void click(EditorWindow& w, std::string_view radio, int index) {
    auto* g = w.find<RadioGroup>(radio);
    ASSERT_NE(g, nullptr) << radio;
    const auto buttons = g->findChildren<QRadioButton*>();
    ASSERT_LT(index, buttons.size());
    buttons[index]->click();
}

// Clicks a check box or a button.
inline void click(EditorWindow& w, std::string_view button) {
    auto* b = w.find<QAbstractButton>(button);
    ASSERT_NE(b, nullptr) << button;
    b->click();
}

inline bool enabled(const EditorWindow& w, std::string_view name) {
    const QWidget* widget = w.widget(name);
    EXPECT_NE(widget, nullptr) << name;
    return widget && widget->isEnabled();
}

inline QString text(const EditorWindow& w, std::string_view name) {
    auto* edit = w.find<QLineEdit>(name);
    EXPECT_NE(edit, nullptr) << name;
    return edit ? edit->text() : QString();
}

inline QStringList tabCaptions(const EditorWindow& w) {
    QStringList captions;
    for (int i = 0; i < w.tabWidget()->count(); ++i) captions << w.tabWidget()->tabText(i);
    return captions;
}

// Every parameter control's raw value, and every value box's text, by name.
inline QMap<QString, int> rawValues(const EditorWindow& w) {
    QMap<QString, int> values;
    for (auto* widget : w.findChildren<QWidget*>())
        if (auto* c = asRawControl(widget)) values.insert(widget->objectName(), c->rawValue());
    return values;
}

inline QMap<QString, QString> valueBoxTexts(const EditorWindow& w) {
    QMap<QString, QString> texts;
    for (auto* bar : w.findChildren<TrackBar*>()) texts.insert(bar->objectName(), bar->valueBox()->text());
    return texts;
}

}  // namespace kq7::editors::test
