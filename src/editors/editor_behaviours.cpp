// EditorWindow, the shared behaviours: what the table's behaviour column, the type lists
// and the COMPRESSOR/LIMITER switch do in every window, and the helpers each window's own
// behaviours use.

#include <QGroupBox>
#include <QLabel>
#include <QTabBar>
#include <QTabWidget>
#include <stdexcept>

#include "editors/editor_window.h"
#include "editors/editor_window_parts.h"
#include "forms/blocks.h"
#include "forms/switched_captions.h"

namespace kq7::editors {

using detail::kVariantLeft;
using detail::kVariantTop;
using detail::qs;

// Every name a control refers to (its bar, note combo, partner and fixed tab) must exist in the
// table, or required() throws with the table's class name. A faulty table therefore fails while
// the window is built, not at the first click. After that check, each behaviour gets its handler,
// and the type lists and the COMPRESSOR/LIMITER switch are connected.
void EditorWindow::wireBehaviours() {
    for (const Control* c : controls_) {
        for (auto referred : {c->bar, c->combo, c->partner, c->fixedTab})
            if (!referred.empty()) required(referred);
        switch (c->behaviour) {
            case Behaviour::TempoSync:
                onBehaviour(c->name, [this, c] {
                    const bool synced = valueOf(c->name) != 0;
                    find<TrackBar>(c->bar)->setBarEnabled(!synced);
                    widget(c->combo)->setEnabled(synced);
                });
                // The note combo starts disabled, as for an unsynced value. The handler enables
                // it, and disables the bar, once the sync control's value is nonzero.
                widget(c->combo)->setEnabled(false);
                break;
            case Behaviour::MasterTempo:
                onBehaviour(c->name, [this, c] { masterTempo(*c); });
                break;
            case Behaviour::LevelBand:
                find<TrackBar>(c->name)->setLevelBand(true);
                break;
            case Behaviour::BalancePair:
                onBehaviour(c->name, [this, c] {
                    auto* bar = find<TrackBar>(c->name);
                    // The partner bar is usable only while this bar rests at its minimum. With a
                    // minimum of 0, a value of 0 enables the partner and a value of 5 disables it.
                    find<TrackBar>(c->partner)->setBarEnabled(bar->value() == bar->minimum());
                });
                break;
            case Behaviour::Position:
                onBehaviour(c->name, [this, c] { positionClick(*c); });
                break;
            case Behaviour::EnablesAtLast:
                onBehaviour(c->name, [this, c] {
                    auto* radio = find<RadioGroup>(c->name);
                    // The partner bar is usable only when the group's last item is chosen. With 3
                    // items, index 2 enables it, and index 0 or 1 disables it.
                    find<TrackBar>(c->partner)->setBarEnabled(radio->itemIndex() == radio->itemCount() - 1);
                });
                break;
            case Behaviour::PositionPastFixed:
                onBehaviour(c->name, [this, c] { positionPastFixedClick(*c); });
                break;
            case Behaviour::None:
                break;
        }
    }
    // The handler keeps the index and reads variants_[i] only when it runs, so it holds no pointer
    // into the vector.
    for (std::size_t i = 0; i < variants_.size(); ++i)
        variants_[i].combo->onBehaviour(this, [this, i] {
            showVariant(variants_[i], variants_[i].combo->currentIndex());
        });
    if (compLimitCombo_)
        compLimitCombo_->onBehaviour(this, [this] { compLimitSwitch(compLimitCombo_->currentIndex()); });
}

// The order matters. Disabled controls are switched off first. The on/off and type lists are set
// to 0 next; buildTab creates them without buildControl, so they are not in controls_. Then every
// listed control gets its default. Only then are the value boxes refreshed and variant 0 and the
// type-0 captions shown.
void EditorWindow::setDefaults() {
    for (const Control* c : controls_) {
        if (!c->disabled) continue;
        if (auto* bar = find<TrackBar>(c->name))
            bar->setBarEnabled(false);
        else
            widget(c->name)->setEnabled(false);
    }
    for (const auto& tab : table_.tabs) {
        if (!tab.onOff.empty()) control(tab.onOff)->setRawValue(0);
        if (!tab.typeCombo.empty()) control(tab.typeCombo)->setRawValue(0);
    }
    for (const Control* c : controls_) control(c->name)->setRawValue(c->def);
    for (const Control* c : controls_)
        if (auto* bar = find<TrackBar>(c->name)) bar->refreshValueBox();
    for (const auto& variants : variants_) showVariant(variants, 0);
    if (compLimitCombo_) setCompLimitCaptions(0);
}

// This never returns null. A name missing from the table throws std::logic_error naming both the
// window class and the control.
QWidget* EditorWindow::required(std::string_view name) const {
    QWidget* w = widget(name);
    if (!w)
        throw std::logic_error(std::string(table_.className) + ": no control \"" + std::string(name) +
                               "\" in its table");
    return w;
}

// This also throws when the widget exists but is not a RawControl, so callers may read and set
// values without a check.
RawControl* EditorWindow::requiredControl(std::string_view name) const {
    RawControl* c = asRawControl(required(name));
    if (!c)
        throw std::logic_error(std::string(table_.className) + ": \"" + std::string(name) +
                               "\" holds no value");
    return c;
}

void EditorWindow::onBehaviour(std::string_view name, std::function<void()> handler) {
    requiredControl(name)->onBehaviour(this, std::move(handler));
}

void EditorWindow::enable(std::initializer_list<std::string_view> names, bool on) {
    for (auto name : names) required(name)->setEnabled(on);
}

int EditorWindow::valueOf(std::string_view name) const { return requiredControl(name)->rawValue(); }

// Only the box at `type` is shown, at the fixed variant position; every other box is hidden, and
// with VariantsDisabling also disabled. Null entries are skipped, and a type outside the range
// hides them all. For example, with 3 boxes and type 1, boxes 0 and 2 are hidden.
void EditorWindow::showVariant(const Variants& variants, int type) {
    for (std::size_t i = 0; i < variants.boxes.size(); ++i) {
        QWidget* box = variants.boxes[i];
        if (!box) continue;
        if (static_cast<int>(i) != type) {
            box->hide();
            if (variants.tab->typeSwitch == TypeSwitch::VariantsDisabling) box->setEnabled(false);
            continue;
        }
        box->setEnabled(true);
        box->move(kVariantLeft, kVariantTop);  // as wide as the builder made it: its table's width, or what its texts need
        box->show();
    }
}

void EditorWindow::setCompLimitCaptions(int type) {
    for (const auto& t : forms::compLimitTexts(type)) {
        if (t.groupBox) {
            if (auto* box = find<QGroupBox>(t.widget)) box->setTitle(qs(t.text));
        } else if (auto* label = find<QLabel>(t.widget)) {
            label->setText(qs(t.text));
        }
    }
}

void EditorWindow::compLimitSwitch(int type) {
    // Any type other than 0 or 1 leaves the captions and bars untouched.
    if (type != 0 && type != 1) return;
    setCompLimitCaptions(type);
    auto& leaving = variantMemory_[static_cast<std::size_t>(1 - type)];
    const auto& entering = variantMemory_[static_cast<std::size_t>(type)];
    // The bars keep one set of values for each type. Switching to type 1 stores the current values
    // in slot 0 and loads slot 1 onto the bars.
    for (std::size_t i = 0; i < std::size(blocks::kCompLimiBars); ++i) {
        auto* bar = find<TrackBar>(blocks::kCompLimiBars[i]);
        leaving[i] = bar->value();
        bar->setValue(entering[i]);
        bar->refreshValueBox();
    }
}

void EditorWindow::masterTempo(const Control& row) {
    auto* self = find<CheckBox>(row.name);
    auto* other = find<CheckBox>(row.partner);
    const bool a = self->isChecked();
    const bool b = other->isChecked();
    // The tempo bar is usable only when neither box is checked.
    find<TrackBar>(row.bar)->setBarEnabled(!a && !b);
    // A checked box stays enabled, so a loaded patch with both checked can still be undone.
    self->setEnabled(!b || a);
    other->setEnabled(!a || b);
}

void EditorWindow::positionClick(const Control& row) {
    auto* clicked = find<RadioGroup>(row.name);
    auto* other = find<RadioGroup>(row.partner);
    const int c = clicked->itemIndex();
    // An index of -1 means no item is chosen, so there is nothing to keep apart.
    if (c < 0) return;
    // Setting the other group runs its own handler, which applies this rule from its side.
    if (other->itemIndex() == c) other->setItemIndex(c + 1);
    if (other->itemIndex() == c && c == clicked->itemCount() - 1) other->setItemIndex(c - 1);
    // Each group's tab page is then moved to the place its group now shows.
    moveTab(tabPages_.value(qs(row.name)), c);
    moveTab(tabPages_.value(qs(row.partner)), other->itemIndex());
}

void EditorWindow::moveTab(QWidget* page, int index) {
    const int from = tabs_->indexOf(page);
    // This ignores a page not in the tab widget (indexOf gives -1), a target index out of range,
    // and a move to where the page already is.
    if (from < 0 || index < 0 || index >= tabs_->count() || from == index) return;
    tabs_->tabBar()->moveTab(from, index);
}

int EditorWindow::tabIndex(std::string_view tabControl) const {
    // The result is -1 when no tab page is recorded for that control.
    return tabs_->indexOf(tabPages_.value(qs(tabControl)));
}

// Place "2" of the chain belongs to a fixed block, so the groups offer places 1, 3..9 as
// items 0..7, and the window's first tab is kept out of the way as well as the fixed one.
// Each step reads both groups afresh; setting the other group runs its handler first.
void EditorWindow::positionPastFixedClick(const Control& row) {
    auto* self = find<RadioGroup>(row.name);
    auto* other = find<RadioGroup>(row.partner);
    const QString selfTab = qs(row.name);
    const QString otherTab = qs(row.partner);
    const std::string_view firstTab = table_.tabs.front().onOff;
    auto a = [&] { return self->itemIndex(); };
    auto m = [&] { return other->itemIndex(); };
    auto index = [&](const QString& tab) { return tabs_->indexOf(tabPages_.value(tab)); };
    const int last = self->itemCount() - 1;
    if (a() < 0) return;
    // If both groups are on item 0, the other group goes to 1, and the two tabs are placed before
    // the general rules below run.
    if (a() == 0 && m() == 0) {
        other->setItemIndex(1);
        moveTab(tabPages_.value(selfTab), a());
        moveTab(tabPages_.value(otherTab), m() + 1);
    }
    if (a() == m()) other->setItemIndex(a() + 1);
    if (a() == last && m() == last) other->setItemIndex(last - 1);
    // This tab goes one place further when the fixed tab stands before it. With the fixed tab at 1
    // and item 2, it goes to tab 3.
    moveTab(tabPages_.value(selfTab), tabIndex(row.fixedTab) < a() ? a() + 1 : a());
    moveTab(tabPages_.value(otherTab), index(otherTab) > tabIndex(row.fixedTab) ? m() + 1 : m());
    for (const QString& tab : {selfTab, otherTab}) {
        const int i = index(tab);
        // A tab that has landed between the first tab and the fixed one moves one place on. With
        // the first tab at 0 and the fixed tab at 2, a tab at 1 moves to 2.
        if (i > tabIndex(firstTab) && i < tabIndex(row.fixedTab)) moveTab(tabPages_.value(tab), i + 1);
    }
}

// This is connected to OK before QDialog::accept, so the flag is already set when the dialog
// closes.
void EditorWindow::Ok_BitBtnClick() { editorAccepted_ = true; }

}  // namespace kq7::editors
