#include "forms/patch_values.h"

#include <algorithm>

#include "forms/switched_captions.h"
#include "forms/windows.h"
#include "model/slot_maps.h"

namespace kq7::forms {

std::optional<model::ParameterStore> windowDefaults(int algorithmType) {
    const WindowTable* table = windowTable(algorithmType);
    if (!table) return std::nullopt;
    const auto controls = tableControls(*table);
    model::ParameterStore store;
    for (const auto& entry : model::slotMap(algorithmType))
        for (const auto& c : controls)
            if (c.row.name == entry.control) store.set(entry.slot, c.row.def);
    return store;
}

std::string shownText(const Control& row, int raw) {
    switch (row.kind) {
        case Kind::Bar: {
            std::string text = displayText(row.rule, raw);
            if (!row.unit.empty()) text.append(" ").append(row.unit);
            if (!row.secondBox.empty()) text.append(" / ").append(displayText(row.secondRule, raw));
            return text;
        }
        case Kind::Combo:
        case Kind::Radio:
            if (raw >= 0 && static_cast<std::size_t>(raw) < row.items.size())
                return std::string(row.items[static_cast<std::size_t>(raw)]);
            return "(none: " + std::to_string(raw) + ")";
        case Kind::Check:
            return raw != 0 ? "ON" : "OFF";
        case Kind::UpDown:
            return std::to_string(raw);
    }
    return {};
}

std::string_view captionOf(std::span<const TableControl> controls, const TableControl& control) {
    std::string_view caption = control.row.caption;
    if (caption.empty())  // a note list: named by the check box that switches to it
        for (const auto& o : controls)
            if (o.row.combo == control.row.name) caption = o.row.caption;
    return caption;
}

std::vector<ShownValue> shownValues(int algorithmType, const model::ParameterStore& store) {
    std::vector<ShownValue> out;
    const WindowTable* table = windowTable(algorithmType);
    if (!table) return out;
    const auto map = model::slotMap(algorithmType);
    const auto controls = tableControls(*table);
    for (const auto& c : controls) {
        const int slot = model::slotOf(map, c.row.name);
        if (slot < 0) continue;
        // A slot with two lists holds the full list's index: the full list names it.
        if (std::any_of(map.begin(), map.end(), [&](const auto& e) { return e.alternate == c.row.name; })) continue;
        std::string_view caption = captionOf(controls, c);
        if (c.tab->typeSwitch == TypeSwitch::CompLimit)  // captions by the type, as a load sets them
            caption = compLimitBarCaption(c.row.name, store.get(model::slotOf(map, c.tab->typeCombo)), caption);
        out.push_back({c.tab->caption, caption, c.row.name, shownText(c.row, store.get(slot))});
    }
    return out;
}

}  // namespace kq7::forms
