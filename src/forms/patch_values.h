#pragma once
// A patch as the editor windows hold and show it, read from the window tables alone: the
// defaults a window holds right after it is created, and the text each control shows.

#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "forms/control_table.h"
#include "model/parameter_store.h"

namespace kq7::forms {

// The store a freshly created window of `algorithmType` captures: every slot of its slot
// map at its control's default, every other slot 0. Nothing without a registered window.
std::optional<model::ParameterStore> windowDefaults(int algorithmType);

// What a control shows for a raw value: a bar its value box text with the unit (and its
// second box after " / "), a list or radio group its item, a check box "ON" or "OFF", an
// up-down its number. A value outside the items shows as "(none: N)".
std::string shownText(const Control& row, int raw);

// The caption a control is shown with among the controls of its window; a note list
// has none of its own and is named by the tempo check box that switches to it.
std::string_view captionOf(std::span<const TableControl> controls, const TableControl& control);

struct ShownValue {
    std::string_view tab;      // tab caption
    std::string_view caption;  // control caption; for a note list, its tempo check box's
    std::string_view name;     // control name
    std::string text;
};

// Every parameter control of the algorithm's window in tab order with what it shows for
// the store's values. Empty without a registered window.
std::vector<ShownValue> shownValues(int algorithmType, const model::ParameterStore& store);

}  // namespace kq7::forms
