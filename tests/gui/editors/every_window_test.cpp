// What every registered editor window must do, checked window by window over the registry:
// its defaults are the tool's, capture and restore round-trip, and its controls are the
// slot map's with the table's kinds and ranges.

#include <gtest/gtest.h>

#include <QRadioButton>
#include <QSignalSpy>
#include <QTest>
#include <set>
#include <string>

#include "editor_test_support.h"
#include "editors/editors.h"
#include "every_window_support.h"
#include "forms/patch_values.h"
#include <QCheckBox>
#include <QSpinBox>
#include "forms/windows.h"
#include "model/algorithms.h"
#include "model/parameter_store.h"
#include "model/slot_maps.h"

namespace kq7::editors {
namespace {
using namespace test;

class EveryWindow : public ::testing::TestWithParam<int> {
protected:
    int type() const { return GetParam(); }
    const WindowTable& table() const { return *forms::windowTable(type()); }
};

TEST_P(EveryWindow, CapturedRightAfterCreationHoldsTheToolsDefaults) {
    auto w = createEditorWindow(type());
    ASSERT_NE(w, nullptr);
    EXPECT_EQ(w->objectName().toStdString(), model::algorithms()[static_cast<std::size_t>(type())].window);
    EXPECT_EQ(w->windowTitle().toStdString(), table().caption);
    model::ParameterStore captured;
    w->capture(captured);
    const auto defaults = forms::windowDefaults(type());
    ASSERT_TRUE(defaults.has_value());
    for (int slot = 0; slot < model::kStoreSlots; ++slot)
        EXPECT_EQ(captured.get(slot), defaults->get(slot)) << "slot " << slot;
}

TEST_P(EveryWindow, CaptureThenRestoreLeavesEveryControlAsItWas) {
    auto w = createEditorWindow(type());
    scramble(*w);
    const auto values = rawValues(*w);
    const auto texts = valueBoxTexts(*w);

    model::ParameterStore store;
    const int unused = model::algorithms()[static_cast<std::size_t>(type())].second.empty() ? 300 : 511;
    store.set(unused, 77);  // a slot no control of this window mirrors: untouched
    w->capture(store);
    EXPECT_EQ(store.get(unused), 77);
    w->restore(store);
    EXPECT_EQ(rawValues(*w), values);
    EXPECT_EQ(valueBoxTexts(*w), texts);

    // The same store brings a fresh window to the same state and captures the same.
    auto other = createEditorWindow(type());
    other->restore(store);
    EXPECT_EQ(rawValues(*other), values);
    EXPECT_EQ(valueBoxTexts(*other), texts);
    model::ParameterStore again;
    again.set(unused, 77);
    other->capture(again);
    EXPECT_EQ(again, store);
}

TEST_P(EveryWindow, ControlsAreTheSlotMapsWithTheTablesKindsAndRanges) {
    auto w = createEditorWindow(type());
    const auto map = model::slotMap(type());
    std::set<std::string> mapped;
    for (const auto& c : forms::tableControls(table())) {
        const int slot = model::slotOf(map, c.row.name);
        SCOPED_TRACE(std::string(c.row.name));
        EXPECT_GE(slot, 0) << "holds a value but has no slot";
        QWidget* widget = w->widget(c.row.name);
        ASSERT_NE(widget, nullptr);
        const RawControl* raw = asRawControl(widget);
        ASSERT_NE(raw, nullptr);
        EXPECT_EQ(raw->kind(), c.row.kind);
        switch (c.row.kind) {
            case Kind::Bar:
            case Kind::UpDown: {
                const auto* range = qobject_cast<const QAbstractSlider*>(widget);
                const auto* spin = qobject_cast<const QSpinBox*>(widget);
                EXPECT_EQ(range ? range->minimum() : spin->minimum(), c.row.min);
                EXPECT_EQ(range ? range->maximum() : spin->maximum(), c.row.max);
                break;
            }
            case Kind::Combo:
                EXPECT_EQ(static_cast<std::size_t>(qobject_cast<const QComboBox*>(widget)->count()), c.row.items.size());
                break;
            case Kind::Radio:
                EXPECT_EQ(static_cast<std::size_t>(qobject_cast<const RadioGroup*>(widget)->itemCount()),
                          c.row.items.size());
                break;
            case Kind::Check:
                break;
        }
    }
    for (const auto& entry : map) {
        mapped.insert(std::string(entry.control));
        EXPECT_NE(w->control(entry.control), nullptr) << "slot " << entry.slot << " " << entry.control;
    }
    // No control of the window holds a value that no slot keeps.
    for (const auto& name : rawValues(*w).keys()) EXPECT_TRUE(mapped.count(name.toStdString())) << name.toStdString();
}

// Where `w` stands in `ancestor`'s coordinates.
QRect rectIn(const QWidget* w, const QWidget* ancestor) {
    return QRect(w->mapTo(ancestor, QPoint(0, 0)), w->size());
}

// The child of `ancestor` that holds `w` (or is it).
const QWidget* childHolding(const QWidget* ancestor, const QWidget* w) {
    while (w->parentWidget() != ancestor) w = w->parentWidget();
    return w;
}

// Whether `next` comes after `cell` in reading order: in a row further down, or to the
// right in the same row.
bool readsAfter(const QRect& cell, const QRect& next) {
    const bool sameRow = next.top() <= cell.bottom() && cell.top() <= next.bottom();
    return sameRow ? next.left() >= cell.right() : next.top() > cell.bottom();
}

// The Tab key on each tab walks its controls in reading order: from each control to the
// next, the two parts of the window that hold them (the closest parts that differ) read
// one after the other; a control below its bar counts as below it.
TEST_P(EveryWindow, TabKeyGoesThroughEachTabInReadingOrder) {
    auto w = createEditorWindow(type());
    w->show();
    QTabWidget* tabs = w->tabWidget();
    for (int t = 0; t < tabs->count(); ++t) {
        tabs->setCurrentIndex(t);
        QWidget* page = tabs->widget(t);
        SCOPED_TRACE(tabs->tabText(t).toStdString());
        std::vector<QWidget*> chain;
        for (QWidget* f = w->nextInFocusChain(); f != w.get(); f = f->nextInFocusChain()) {
            if (!page->isAncestorOf(f) || !f->isVisible() || !f->isEnabled() || !(f->focusPolicy() & Qt::TabFocus))
                continue;
            if (auto* radio = qobject_cast<QRadioButton*>(f); radio && !radio->isChecked()) continue;
            chain.push_back(f);
        }
        for (std::size_t i = 1; i < chain.size(); ++i) {
            const QWidget *from = chain[i - 1], *to = chain[i];
            if (from->isAncestorOf(to) || to->isAncestorOf(from)) continue;
            const QWidget* common = from->parentWidget();
            while (!common->isAncestorOf(to)) common = common->parentWidget();
            const QWidget *a = childHolding(common, from), *b = childHolding(common, to);
            EXPECT_TRUE(readsAfter(rectIn(a, page), rectIn(b, page)))
                << from->objectName().toStdString() << " -> " << to->objectName().toStdString() << " ("
                << a->metaObject()->className() << " " << b->metaObject()->className() << ")";
        }
    }
}

// Types `text` into a value box as the user does and presses Enter.
void typeInto(QLineEdit* box, const QString& text) {
    box->selectAll();
    QTest::keyClicks(box, text);
    QTest::keyClick(box, Qt::Key_Return);
}

TEST_P(EveryWindow, TypingIntoAValueBoxMovesItsBarAsADragDoes) {
    auto w = createEditorWindow(type());
    w->show();
    int typed = 0;
    for (const auto& c : forms::tableControls(table())) {
        if (c.row.kind != Kind::Bar) continue;
        auto* bar = w->find<TrackBar>(c.row.name);
        ASSERT_NE(bar, nullptr);
        const std::pair<QLineEdit*, DisplayRule> boxes[] = {{bar->valueBox(), c.row.rule},
                                                            {bar->secondBox(), c.row.secondRule}};
        for (const auto& [box, rule] : boxes) {
            if (!box || !box->isEnabled()) continue;
            SCOPED_TRACE(box->objectName().toStdString());
            ++typed;
            int target = acceptedPosition(rule, (c.row.min + c.row.max) / 2);
            if (target == bar->value()) target = acceptedPosition(rule, c.row.min);
            const QString shown = QString::fromStdString(displayText(rule, target));
            QSignalSpy moved(bar, &TrackBar::behaviour);
            typeInto(box, shown);
            EXPECT_EQ(bar->value(), target) << "typed " << shown.toStdString();
            EXPECT_EQ(box->text(), shown);
            EXPECT_EQ(moved.count(), 1);
            // Numbers far past either end hold the bar at that end, and the box shows it.
            typeInto(box, QStringLiteral("99999"));
            const int oneEnd = bar->value();
            typeInto(box, QStringLiteral("-99999"));
            const int otherEnd = bar->value();
            EXPECT_EQ(std::minmax(oneEnd, otherEnd), std::minmax(acceptedPosition(rule, c.row.min),
                                                                  acceptedPosition(rule, c.row.max)));
            EXPECT_EQ(box->text().toStdString(), displayText(rule, otherEnd));
            // Text that is no number is put back.
            typeInto(box, QStringLiteral("loud"));
            EXPECT_EQ(bar->value(), otherEnd);
            EXPECT_EQ(box->text().toStdString(), displayText(rule, otherEnd));
        }
    }
    EXPECT_GT(typed, 0);
    EXPECT_TRUE(w->isVisible()) << "Enter in a value box closed the window";
}

// What a control of the window shows, spelled as the tool spells it.
QString shownByWindow(const EditorWindow& w, const Control& row) {
    QWidget* widget = w.widget(row.name);
    if (auto* bar = qobject_cast<TrackBar*>(widget)) {
        QString text = bar->valueBox()->text();
        if (!row.unit.empty()) text += QStringLiteral(" ") + QString::fromUtf8(row.unit.data(), static_cast<qsizetype>(row.unit.size()));
        if (bar->secondBox()) text += QStringLiteral(" / ") + bar->secondBox()->text();
        return text;
    }
    if (auto* combo = qobject_cast<QComboBox*>(widget)) return combo->currentText();
    if (auto* check = qobject_cast<QCheckBox*>(widget)) return check->isChecked() ? QStringLiteral("ON") : QStringLiteral("OFF");
    if (auto* upDown = qobject_cast<QSpinBox*>(widget)) return upDown->text();
    for (auto* button : widget->findChildren<QRadioButton*>())
        if (button->isChecked()) return button->text();
    return {};
}

// A patch whose slots hold values past every control's range shows in the tool exactly
// as in the window that restored it.
TEST_P(EveryWindow, ToolShowsWhatTheWindowShowsAfterRestoringValuesPastTheRanges) {
    for (const int past : {9999, -9999, 101}) {
        SCOPED_TRACE(past);
        auto w = createEditorWindow(type());
        model::ParameterStore store = *forms::windowDefaults(type());
        for (const auto& entry : model::slotMap(type()))
            if (entry.alternate.empty()) store.set(entry.slot, entry.slot % 2 ? past : -past);
        model::ParameterStore restored = store;
        w->restore(restored);
        const auto controls = forms::tableControls(table());
        for (const auto& shown : forms::shownValues(type(), store)) {
            const auto c = std::ranges::find(controls, shown.name, [](const TableControl& t) { return t.row.name; });
            ASSERT_NE(c, controls.end());
            // A position group takes a place no other holds: the window moves the others.
            if (c->row.behaviour == Behaviour::Position || c->row.behaviour == Behaviour::PositionPastFixed) continue;
            EXPECT_EQ(shownByWindow(*w, c->row).toStdString(), shown.text) << shown.name;
        }
    }
}

INSTANTIATE_TEST_SUITE_P(Registry, EveryWindow, ::testing::ValuesIn(registeredAlgorithms()), windowClassName);

}  // namespace
}  // namespace kq7::editors
