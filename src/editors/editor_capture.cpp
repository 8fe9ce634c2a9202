// EditorWindow, capture and restore: controls to store slots and back, by the algorithm's
// slot map and the one control-to-slot lookup of the model.

#include <QTimer>

#include "editors/editor_window.h"
#include "model/parameter_store.h"
#include "model/slot_maps.h"

namespace kq7::editors {

// Every slot of a control gets its value, so a control kept in several slots leaves them
// all alike.
void EditorWindow::capture(model::ParameterStore& store) const {
    // The input microphone's slot comes before the output's, whose list it picks.
    for (const auto& entry : model::slotMap(algorithmType()))
        if (const RawControl* c = control(model::shownControl(entry, store)))
            store.set(entry.slot, model::storedValue(entry, store, c->rawValue()));
}

// Each control shows the slot it is read from.
void EditorWindow::restore(model::ParameterStore& store) {
    const auto map = model::slotMap(algorithmType());
    for (const auto& entry : map)
        if (model::isReadSlot(map, entry))
            if (RawControl* c = control(model::shownControl(entry, store))) c->setRawValue(model::shownValue(entry, store));
    for (const Control* c : controls_)
        if (auto* bar = find<TrackBar>(c->name)) bar->refreshValueBox();
    if (compLimitCombo_)
        setCompLimitCaptions(store.get(model::slotOf(map, compLimitCombo_->objectName().toStdString())));
    afterRestore();
}

void EditorWindow::afterRestore() {
    // A loaded type shows its own parameters (the type switch itself only runs on a pick).
    for (const auto& variants : variants_) showVariant(variants, variants.combo->currentIndex());
}

// Every parameter control's change, by the user or by code, ends in one edited() when the
// event loop next turns.
void EditorWindow::wireEdited() {
    editedTimer_ = new QTimer(this);
    editedTimer_->setSingleShot(true);
    editedTimer_->setInterval(0);
    connect(editedTimer_, &QTimer::timeout, this, &EditorWindow::edited);
    for (QWidget* w : std::as_const(widgets_)) {
        if (auto* bar = qobject_cast<TrackBar*>(w))
            connect(bar, &QSlider::valueChanged, this, &EditorWindow::scheduleEdited);
        else if (auto* combo = qobject_cast<ComboBox*>(w))
            connect(combo, &QComboBox::currentIndexChanged, this, &EditorWindow::scheduleEdited);
        else if (auto* radio = qobject_cast<RadioGroup*>(w))
            connect(radio, &RadioGroup::itemChanged, this, &EditorWindow::scheduleEdited);
        else if (auto* check = qobject_cast<CheckBox*>(w))
            connect(check, &QCheckBox::toggled, this, &EditorWindow::scheduleEdited);
        else if (auto* upDown = qobject_cast<UpDown*>(w))
            connect(upDown, &QSpinBox::valueChanged, this, &EditorWindow::scheduleEdited);
    }
}

void EditorWindow::scheduleEdited() { editedTimer_->start(); }

}  // namespace kq7::editors
