#include "model/slot_maps.h"

#include <gtest/gtest.h>

#include <string>

#include "model/algorithms.h"

namespace kq7::model {
namespace {

TEST(SlotMaps, AscendingUniqueAndWithinTheAlgorithmsSlotRanges) {
    for (int t = 0; t < kAlgorithmCount; ++t) {
        const auto& a = algorithms()[static_cast<std::size_t>(t)];
        SCOPED_TRACE(std::string(a.listName));
        const auto map = slotMap(t);
        ASSERT_FALSE(map.empty());
        int previous = -1, maxFirst = -1, maxSecond = -1;
        for (const auto& e : map) {
            EXPECT_GT(e.slot, previous) << e.control;
            previous = e.slot;
            EXPECT_TRUE(a.first.contains(e.slot) || a.second.contains(e.slot)) << e.slot;
            (e.slot < 256 ? maxFirst : maxSecond) = e.slot;
        }
        // The ranges of the algorithm table end exactly at the last slot used.
        EXPECT_EQ(map.front().slot, 0);
        EXPECT_EQ(maxFirst, a.first.last);
        EXPECT_EQ(maxSecond, a.second.last);
    }
}

TEST(SlotMaps, Lookups) {
    EXPECT_EQ(slotMap(0).size(), 189u);
    EXPECT_EQ(slotOf(slotMap(0), "Comp_Limi_RadioGroup"), 0);
    EXPECT_EQ(slotOf(slotMap(0), "MOD_Phaser_Resonance_Bar"), 188);
    EXPECT_EQ(slotOf(slotMap(35), "Chorus_Rate_CheckBox"), 127);
    EXPECT_EQ(slotOf(slotMap(32), "Reverb_R_HighCut"), 275);
    EXPECT_EQ(slotOf(slotMap(22), "MC_L_OUT2"), 2);
    EXPECT_EQ(slotOf(slotMap(22), "MC_R_OUT1"), 102);
    EXPECT_EQ(slotOf(slotMap(0), "NoSuchControl"), -1);
    EXPECT_EQ(slotOf(slotMap(0), ""), -1);
    // A control kept in two slots is read from the later one.
    EXPECT_EQ(slotOf(slotMap(5), "RO_FL_Bar"), 30);
    const auto rotary = slotMap(5);
    EXPECT_FALSE(isReadSlot(rotary, rotary[28]));
    EXPECT_TRUE(isReadSlot(rotary, rotary[30]));
    EXPECT_TRUE(isReadSlot(rotary, rotary[29]));
    EXPECT_TRUE(slotMap(36).empty());
    EXPECT_TRUE(slotMap(-1).empty());
    ASSERT_EQ(numberUpDownSlotMap().size(), 8u);
    EXPECT_EQ(numberUpDownSlotMap()[7].control, "UDMAX_UB_Bar");
}

// MIC SIMULATOR's output microphone slots: after the input "MIN.CN" (3) the short list
// shows the slot, its second item standing for the full list's item 4.
TEST(SlotMaps, OutputMicrophoneSlotsAndTheirShortList) {
    const auto map = slotMap(22);
    struct Case {
        int slot;
        std::int32_t input, kept;
        std::string_view control;
        std::int32_t shown;
    };
    const Case cases[] = {
        {2, 3, 4, "MC_L_OUT2", 1},   {2, 3, 0, "MC_L_OUT2", 0}, {2, 2, 4, "MC_L_OUT1", 4},
        {2, 4, 1, "MC_L_OUT1", 1},   {102, 3, 4, "MC_R_OUT2", 1}, {102, 0, 5, "MC_R_OUT1", 5},
        {3, 3, 4, "MC_L_PH", 4},  // a slot with one list, after an input of 3 all the same
    };
    for (const auto& c : cases) {
        SCOPED_TRACE("slot " + std::to_string(c.slot) + " input " + std::to_string(c.input));
        const SlotEntry* entry = nullptr;
        for (const auto& e : map)
            if (e.slot == c.slot) entry = &e;
        ASSERT_NE(entry, nullptr);
        ParameterStore store;
        store.set(c.slot - 1, c.input);
        store.set(c.slot, c.kept);
        EXPECT_EQ(shownControl(*entry, store), c.control);
        EXPECT_EQ(shownValue(*entry, store), c.shown);
        EXPECT_EQ(storedValue(*entry, store, c.shown), c.kept);  // what is shown keeps what was loaded
    }
    EXPECT_TRUE(showsShortList(3));
    EXPECT_FALSE(showsShortList(0));
}

}  // namespace
}  // namespace kq7::model
