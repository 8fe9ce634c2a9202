#include "model/slot_maps.h"

#include <gtest/gtest.h>

#include <set>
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
        std::set<std::string_view> controls;
        int previous = -1, maxFirst = -1, maxSecond = -1;
        for (const auto& e : map) {
            EXPECT_GT(e.slot, previous) << e.control;
            previous = e.slot;
            // ROTARY MULTI keeps its Fx Level bar in two slots (28 and 30); every other
            // control has one slot.
            const bool knownTwin = t == 5 && e.control == "RO_FL_Bar";
            EXPECT_TRUE(controls.insert(e.control).second || knownTwin) << "control twice: " << e.control;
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
    EXPECT_TRUE(slotMap(36).empty());
    EXPECT_TRUE(slotMap(-1).empty());
    ASSERT_EQ(numberUpDownSlotMap().size(), 8u);
    EXPECT_EQ(numberUpDownSlotMap()[7].control, "UDMAX_UB_Bar");
}

}  // namespace
}  // namespace kq7::model
