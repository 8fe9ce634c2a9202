#pragma once
// A patch as the editor windows hold and show it, read from the window tables alone: the
// defaults a window holds right after it is created, and the text each control shows.

#include <array>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "forms/control_table.h"
#include "model/parameter_store.h"

namespace kq7::forms {

// The parameter controls of the algorithm's window (tableControls of its table), made once
// and kept. Empty without a registered window.
std::span<const TableControl> windowControls(int algorithmType);

// The control each slot of the algorithm's store mirrors (null: none), kept like the
// controls. All null without a registered window.
using ControlsBySlot = std::array<const Control*, model::kStoreSlots>;
const ControlsBySlot& windowSlotControls(int algorithmType);

// The store a freshly created window of `algorithmType` captures: every slot of its slot
// map at its control's default, every other slot 0. Nothing without a registered window.
std::optional<model::ParameterStore> windowDefaults(int algorithmType);

// The value a control holds once a restore sets it to `raw`, as the window's controls
// hold it: a bar or up-down inside its range (a bar at the position its rule accepts), a
// radio group between -1 (no item) and its last item, a list -1 for a value that is none
// of its items, a check box 0 or 1.
int heldValue(const Control& row, int raw);

// The lowest and highest value a control holds: a bar's or up-down's range, a list's or radio
// group's item indexes (either may also hold -1, no item), a check box 0 and 1.
std::pair<int, int> heldRange(const Control& row);

// A caption as the window shows it: "&&" is an ampersand, a single "&" marks the key of
// a shortcut and is not shown.
std::string shownCaption(std::string_view caption);

// What a control shows for a raw value: a bar its value box text with the unit (and its
// second box after " / "), a list or radio group its item, a check box "ON" or "OFF", an
// up-down its number. A value outside the items shows as "(none: N)".
std::string shownText(const Control& row, int raw);

// The caption a control is shown with among the controls of its window, as shown. A note
// list has none of its own and is named by the tempo check box that switches to it, any
// other control without one by its group box ("PAN HEAD S"); a bar with two value boxes
// names both ("HORN / ROTOR", "PAN HEAD S (L / R)").
std::string captionOf(std::span<const TableControl> controls, const TableControl& control);

struct ShownValue {
    std::string tab;      // tab caption, as shown
    std::string caption;  // control caption (captionOf)
    std::string_view name;  // control name
    std::string text;
    int slot;  // the store slot it shows
};

// Every parameter control of the algorithm's window in tab order with what it shows once
// the window has restored the store's values (heldValue; a list or radio group with no
// item shows nothing). Empty without a registered window.
std::vector<ShownValue> shownValues(int algorithmType, const model::ParameterStore& store);

}  // namespace kq7::forms
