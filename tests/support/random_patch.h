#pragma once
// A patch of random values that the algorithm's window can hold: every control of its
// slot map at a value drawn from its range (a bar at a position its rule accepts, a list
// or radio group at one of its items, a check box off or on).

#include <map>
#include <random>
#include <string_view>

#include "forms/patch_values.h"
#include "forms/windows.h"
#include "model/parameter_store.h"
#include "model/slot_maps.h"

namespace kq7::test_support {

inline model::ParameterStore randomPatch(int algorithmType, std::mt19937& random) {
    model::ParameterStore store = forms::windowDefaults(algorithmType).value_or(model::ParameterStore{});
    const forms::WindowTable* table = forms::windowTable(algorithmType);
    if (!table) return store;
    std::map<std::string_view, int> drawn;  // a control kept in several slots holds one value
    for (const forms::TableControl& c : forms::tableControls(*table)) {
        const forms::Control& row = c.row;
        const int items = static_cast<int>(row.items.size());
        int lo = row.min, hi = row.max;
        if (row.kind == forms::Kind::Combo || row.kind == forms::Kind::Radio) lo = 0, hi = items - 1;
        if (row.kind == forms::Kind::Check) lo = 0, hi = 1;
        if (hi < lo) continue;
        drawn[row.name] = forms::heldValue(row, std::uniform_int_distribution<int>(lo, hi)(random));
    }
    for (const model::SlotEntry& e : model::slotMap(algorithmType))
        if (const auto it = drawn.find(e.control); it != drawn.end()) store.set(e.slot, it->second);
    return store;
}

}  // namespace kq7::test_support
