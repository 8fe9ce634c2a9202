/*
 * Copies whole patches between a ParameterStore and one column of the defaults table, mapping slot
 * s to table_[s / 256][s % 256][column]. For example, slot 300 lands in half 1, row 44.
 */
#include "model/parameter_store.h"

namespace kq7::model {

namespace {
// Guards each method below, so no column outside 0..39 ever indexes table_.
bool validColumn(int column) { return column >= 0 && column < kDefaultColumns; }
}  // namespace

void DefaultsTable::storeColumn(int column, const ParameterStore& store) {
    if (!validColumn(column)) return;
    const auto c = static_cast<std::size_t>(column);
    for (int slot = 0; slot < kStoreSlots; ++slot)
        table_[static_cast<std::size_t>(slot / kHalfSlots)][static_cast<std::size_t>(slot % kHalfSlots)][c] =
            store.get(slot);
}

void DefaultsTable::loadColumn(int column, ParameterStore& store) const {
    if (!validColumn(column)) return;
    // Goes through value(), so a column that was never stored loads as all zeros.
    for (int slot = 0; slot < kStoreSlots; ++slot) store.set(slot, value(column, slot));
}

std::int32_t DefaultsTable::value(int column, int slot) const {
    // A bad column or slot reads as 0, as ParameterStore::get does.
    if (!validColumn(column) || !ParameterStore::isValidSlot(slot)) return 0;
    return table_[static_cast<std::size_t>(slot / kHalfSlots)][static_cast<std::size_t>(slot % kHalfSlots)]
                 [static_cast<std::size_t>(column)];
}

}  // namespace kq7::model
