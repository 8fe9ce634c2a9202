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

int heldValue(const Control& row, int raw) {
    switch (row.kind) {
        case Kind::Bar:
            return std::clamp(acceptedPosition(row.rule, std::clamp(raw, row.min, row.max)), row.min, row.max);
        case Kind::UpDown:
            return std::clamp(raw, row.min, row.max);
        case Kind::Radio:
            return std::clamp(raw, -1, static_cast<int>(row.items.size()) - 1);
        case Kind::Combo:
            return raw >= 0 && static_cast<std::size_t>(raw) < row.items.size() ? raw : -1;
        case Kind::Check:
            return raw != 0 ? 1 : 0;
    }
    return raw;
}

std::pair<int, int> heldRange(const Control& row) {
    switch (row.kind) {
        case Kind::Bar:
        case Kind::UpDown:
            return {row.min, row.max};
        case Kind::Combo:
        case Kind::Radio:
            return {0, static_cast<int>(row.items.size()) - 1};
        case Kind::Check:
            return {0, 1};
    }
    return {0, 0};
}

std::string shownCaption(std::string_view caption) {
    std::string out;
    for (std::size_t i = 0; i < caption.size(); ++i) {
        if (caption[i] == '&' && i + 1 < caption.size()) ++i;  // "&&" is "&", "&x" is "x"
        out += caption[i];
    }
    return out;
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

std::string captionOf(std::span<const TableControl> controls, const TableControl& control) {
    const Control& row = control.row;
    std::string_view caption = row.caption;
    if (caption.empty())  // a note list: named by the check box that switches to it
        for (const auto& o : controls)
            if (o.row.combo == row.name) caption = o.row.caption;
    if (caption.empty() && control.box) caption = control.box->caption;
    std::string shown = shownCaption(caption);
    while (!shown.empty() && shown.back() == ' ') shown.pop_back();
    if (!row.secondBox.empty()) {
        if (!row.captionBelow.empty())
            shown += " / " + shownCaption(row.captionBelow);
        else if (!row.scaleTop.empty())
            shown += " (" + std::string(row.scaleTop) + " / " + std::string(row.scaleBottom) + ")";
    }
    return shown;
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
        std::string caption = captionOf(controls, c);
        if (c.tab->typeSwitch == TypeSwitch::CompLimit)  // captions by the type, as a load sets them
            caption = std::string(
                compLimitBarCaption(c.row.name, store.get(model::slotOf(map, c.tab->typeCombo)), caption));
        const int held = heldValue(c.row, store.get(slot));
        const bool noItem = held < 0 && (c.row.kind == Kind::Combo || c.row.kind == Kind::Radio);
        out.push_back({shownCaption(c.tab->caption), std::move(caption), c.row.name,
                       noItem ? std::string() : shownText(c.row, held)});
    }
    return out;
}

}  // namespace kq7::forms
