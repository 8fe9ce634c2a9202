/*
 * Checks that a ParameterStore starts zeroed and ignores slots outside its range, and that a
 * DefaultsTable saves and restores whole stores by column. patterned builds stores whose slots all
 * differ from each other and from any other seed's, so one equality check shows that a load
 * replaced every slot.
 */
#include "model/parameter_store.h"

#include <gtest/gtest.h>

namespace kq7::model {
namespace {

// Slot values are seed*1000 - slot. For example, seed 2 gives 2000 at slot 0 and 1990 at slot 10,
// so stores built from different seeds differ in every slot.
ParameterStore patterned(int seed) {
    ParameterStore s;
    for (int slot = 0; slot < kStoreSlots; ++slot) s.set(slot, seed * 1000 - slot);
    return s;
}

TEST(ParameterStore, StartsAtZeroAndIgnoresSlotsOutsideItsRange) {
    ParameterStore s;
    for (int slot = 0; slot < kStoreSlots; ++slot) ASSERT_EQ(s.get(slot), 0);
    s.set(-1, 7);
    s.set(kStoreSlots, 7);
    // Writes to -1 and to kStoreSlots change nothing, so the store still equals a default one, and
    // a read past the end gives 0.
    EXPECT_EQ(s, ParameterStore{});
    EXPECT_EQ(s.get(kStoreSlots), 0);
    // 511 is the last slot in range, and negative values are kept as they are.
    s.set(511, -100);
    EXPECT_EQ(s.get(511), -100);
}

TEST(DefaultsTable, LoadingAColumnRestoresBothHalvesOfThatColumnOnly) {
    DefaultsTable table;
    const ParameterStore a = patterned(1), b = patterned(2);
    table.storeColumn(0, a);
    table.storeColumn(32, b);

    ParameterStore s = patterned(9);
    // The load overwrites every slot of s, including the ones patterned(9) filled.
    table.loadColumn(32, s);
    EXPECT_EQ(s, b);  // slots 256..511 come from the second table
    table.loadColumn(0, s);
    EXPECT_EQ(s, a);
    EXPECT_EQ(table.value(32, 300), b.get(300));
    EXPECT_EQ(table.value(5, 10), 0);  // a column never stored stays zero
}

TEST(DefaultsTable, ColumnsOutsideTheTableAreIgnored) {
    DefaultsTable table;
    table.storeColumn(40, patterned(3));
    table.storeColumn(-1, patterned(3));
    ParameterStore s = patterned(4);
    table.loadColumn(40, s);
    // Column 40 lies outside the table, so neither the store nor the load touched s.
    EXPECT_EQ(s, patterned(4));
    for (int c = 0; c < kDefaultColumns; ++c) EXPECT_EQ(table.value(c, 1), 0);
}

}  // namespace
}  // namespace kq7::model
