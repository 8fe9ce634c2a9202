#pragma once
// What the widget tests do as the user would, and snapshots of a window's controls.

#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QApplication>
#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QLayout>
#include <QMap>
#include <QSet>
#include <QRadioButton>
#include <QStringList>
#include <QTabWidget>

#include "editors/editor_window.h"
#include "model/slot_maps.h"

#include <string>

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
// The raw values of every control whose value the store keeps.
inline QMap<QString, int> rawValues(const EditorWindow& w) {
    QSet<QString> unstored;
    // Of a slot's two lists (control and alternate) the store keeps the one the window shows.
    for (const auto& entry : model::slotMap(w.algorithmType()))
        for (auto name : {entry.control, entry.alternate})
            if (!entry.alternate.empty() && w.widget(name) && w.widget(name)->isHidden())
                unstored.insert(QString::fromUtf8(name.data(), static_cast<qsizetype>(name.size())));
    QMap<QString, int> values;
    for (auto* widget : w.findChildren<QWidget*>())
        if (auto* c = asRawControl(widget); c && !unstored.contains(widget->objectName()))
            values.insert(widget->objectName(), c->rawValue());
    return values;
}

inline QMap<QString, QString> valueBoxTexts(const EditorWindow& w) {
    QMap<QString, QString> texts;
    for (auto* bar : w.findChildren<TrackBar*>()) {
        texts.insert(bar->objectName(), bar->valueBox()->text());
        if (bar->secondBox()) texts.insert(bar->secondBox()->objectName(), bar->secondBox()->text());
    }
    return texts;
}

// Moves every control away from its default: bars, up-downs, radio groups and check boxes
// as the user would, lists by code. Values differ from control to control.
inline void scramble(EditorWindow& w) {
    int n = 0;
    for (auto* widget : w.findChildren<QWidget*>()) {
        RawControl* c = asRawControl(widget);
        if (!c) continue;
        ++n;
        if (auto* bar = qobject_cast<TrackBar*>(widget)) {
            bar->setValue(bar->minimum() + (n * 7) % (bar->maximum() - bar->minimum()));
        } else if (auto* upDown = qobject_cast<UpDown*>(widget)) {
            upDown->setValue(upDown->minimum() + (n * 11) % (upDown->maximum() - upDown->minimum()));
        } else if (auto* radio = qobject_cast<RadioGroup*>(widget)) {
            radio->setItemIndex((n * 5) % radio->itemCount());
        } else if (auto* combo = qobject_cast<ComboBox*>(widget)) {
            combo->setRawValue((n * 3) % combo->count());
        } else {
            c->setRawValue(n % 2);
        }
    }
}

}  // namespace kq7::editors::test
