// The address maps against the slot maps and against themselves: names, slots, the
// range of every row, alternatives, and the message and progress counts per algorithm.
#include "model/address_map.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <map>
#include <random>
#include <set>
#include <string>
#include <vector>

#include "model/algorithms.h"
#include "model/slot_maps.h"
#include "model/transmit.h"

namespace kq7::model {
namespace {

// Pairs a map with its slot map and a printable name so the tests can loop over all maps alike.
struct NamedMap {
    std::string name;
    AddressMap map;
    std::span<const SlotEntry> slots;
};

// One entry per algorithm plus the NUMBER U/D map, so every test using this covers all maps.
std::vector<NamedMap> allMaps() {
    std::vector<NamedMap> maps;
    for (int t = 0; t < kAlgorithmCount; ++t)
        maps.push_back({std::string(algorithms()[static_cast<std::size_t>(t)].listName), addressMap(t), slotMap(t)});
    maps.push_back({"NUMBER U/D", numberUpDownAddressMap(), numberUpDownSlotMap()});
    return maps;
}

// Collects the controls a row's condition compares, skipping terms whose control is empty.
std::vector<std::string_view> conditionControls(const AddressRow& row) {
    std::vector<std::string_view> names;
    forEachConditionTerm(row.when, [&](const ConditionTerm& t) {
        if (!t.control.empty()) names.push_back(t.control);
    });
    return names;
}

// The first message row of each block: the block's switch.
std::vector<const AddressRow*> blockSwitches(const AddressMap& map) {
    std::vector<const AddressRow*> switches;
    // A progress step ends a block. The first message row after it, or the first message row of
    // the map, becomes the next block's switch.
    bool starts = true;
    for (const AddressRow& r : map.rows) {
        if (r.kind == RowKind::ProgressStep) starts = true;
        if (r.isMessage() && starts) {
            switches.push_back(&r);
            starts = false;
        }
    }
    return switches;
}

TEST(AddressMaps, EveryControlNamedIsInTheSlotMapAndNoTwoShareASlot) {
    for (const auto& [name, map, slots] : allMaps()) {
        SCOPED_TRACE(name);
        ASSERT_FALSE(map.rows.empty());
        EXPECT_TRUE(isWellFormed(map.rows));
        std::map<int, std::string_view> controlOfSlot;
        for (const AddressRow& r : map.rows) {
            std::vector<std::string_view> names = conditionControls(r);
            if (!r.control.empty()) names.push_back(r.control);
            if (!r.with.empty()) names.push_back(r.with);
            for (std::string_view control : names) {
                // A negative slot means the control is missing from the slot map. That is recorded
                // as a failure and the duplicate check is skipped.
                const int slot = slotOf(slots, control);
                EXPECT_GE(slot, 0) << control << " at " << std::hex << r.at;
                if (slot < 0) continue;
                const auto [it, fresh] = controlOfSlot.emplace(slot, control);
                // The two lists of an output microphone share their slot by design.
                const bool outputMicPair = r.value.kind == Conversion::OutputMic && control == r.with;
                // A slot may be named by many rows, as long as it is always the same control.
                EXPECT_TRUE(fresh || it->second == control || outputMicPair)
                    << control << " and " << it->second << " both at slot " << slot;
            }
        }
    }
}

TEST(AddressMaps, BlocksStartWithTheirSwitchAndEndWithAProgressStep) {
    for (const auto& [name, map, slots] : allMaps()) {
        SCOPED_TRACE(name);
        // Every map ends with a progress step, which closes its last block.
        EXPECT_EQ(map.rows.back().kind, RowKind::ProgressStep);
        const auto switches = blockSwitches(map);
        bool starts = true;
        const AddressRow* currentSwitch = nullptr;
        std::size_t block = 0;
        for (const AddressRow& r : map.rows) {
            if (r.kind == RowKind::ProgressStep) starts = true;
            if (!r.isMessage()) continue;
            // switches lists block starts in the same order this loop meets them, so block indexes
            // it directly.
            if (starts) currentSwitch = switches[block++];
            starts = false;
            bool usesOn = false;
            // Only rows whose condition uses on are checked against their block's switch.
            forEachConditionTerm(r.when, [&](const ConditionTerm& t) { usesOn |= t.relation == Relation::BlockOn; });
            if (!usesOn) continue;
            // `on` refers to a real on/off group: the block's first row, an unconditional index 0..1.
            EXPECT_TRUE(currentSwitch->control.ends_with("_RadioGroup")) << currentSwitch->control;
            EXPECT_EQ(currentSwitch->value.kind, Conversion::Index);
            EXPECT_EQ(currentSwitch->range.hi, 1);
            EXPECT_TRUE(currentSwitch->when.empty());
        }
    }
}

// The raw values a row's control can hold: what its conversion turns into the row's
// range, plus the value that a replacement never lets out.
std::pair<std::int32_t, std::int32_t> rawRange(const AddressRow& r) {
    // Inverts each conversion. Negated with k = 100 and range 0..100 gives raw 0..100. The default
    // shifts by k, so range 0..127 with k = 64 gives raw -64..63. HalfUpDown maps range 0..100 to
    // raw -100..100.
    std::int32_t lo = r.range.lo, hi = r.range.hi;
    if (r.replace.active()) {
        lo = std::min(lo, r.replace.sent);
        hi = std::max(hi, r.replace.sent);
    }
    const std::int32_t k = r.value.k;
    switch (r.value.kind) {
    case Conversion::Negated: return {k - hi, k - lo};
    case Conversion::Scaled: return {hi / k, lo / k};  // k is negative
    case Conversion::HalfUpDown: return {(lo - 50) * 2, (hi - 50) * 2};
    case Conversion::Balance: return {-100, 0};
    default: return {lo - k, hi - k};
    }
}

TEST(AddressMaps, NoRowSendsANumberOutsideItsRangeOrItsNibbles) {
    for (const auto& [name, map, slots] : allMaps()) {
        SCOPED_TRACE(name);
        for (const AddressRow& r : map.rows) {
            // Fixed rows send a constant and have no raw range to walk.
            if (!r.isMessage() || r.value.kind == Conversion::Fixed) continue;
            const auto [lo, hi] = rawRange(r);
            ASSERT_LE(lo, hi) << r.control;
            // For Balance rows, sentValue also takes a partner value, so every pair from -100..0
            // is tried. Other rows run a single partner value of 0.
            const auto partner = r.value.kind == Conversion::Balance ? rawRange(r) : std::pair{0, 0};
            std::set<std::int32_t> seen;
            for (std::int32_t raw = lo; raw <= hi; ++raw)
                for (std::int32_t other = partner.first; other <= partner.second; ++other) {
                    const std::int32_t v = sentValue(r, raw, other);
                    ASSERT_GE(v, 0) << r.control << " raw " << raw;
                    // Each value must fit the row's nibbles and its range, and must never be the
                    // replaced value.
                    ASSERT_LE(v, maximumFor(r.nibbles)) << r.control << " raw " << raw;
                    ASSERT_GE(v, r.range.lo) << r.control << " raw " << raw;
                    ASSERT_LE(v, r.range.hi) << r.control << " raw " << raw;
                    if (r.replace.active()) {
                        ASSERT_NE(v, r.replace.sent) << r.control;
                    }
                    seen.insert(v);
                }
            // Both ends of the range are reached.
            EXPECT_EQ(*seen.begin(), r.range.lo) << r.control;
            EXPECT_EQ(*seen.rbegin(), r.range.hi) << r.control;
        }
    }
}

// Bars whose range in their window is not the plain −N..0 that most rows imply: the
// window's own range must send only numbers its row can carry.
TEST(AddressMaps, BarsWithOtherWindowRangesStayInsideTheirRow) {
    struct Case {
        int type;
        std::uint16_t at;
        std::string_view control;
        std::int32_t min, max;  // the control's range in its window
    };
    // Each case names a row by algorithm and address, with type -1 meaning the NUMBER U/D map, and
    // gives the control's range in its window.
    const std::vector<Case> cases{
        {1, 0x0206, "SFX_PIC_Tone_Bar", -50, 50},
        {2, 0x0142, "AMP_Bass_Bar", -100, 100},
        {2, 0x0144, "AMP_Middle_Bar", -100, 100},
        {2, 0x0146, "AMP_Treble_Bar", -100, 100},
        {2, 0x016C, "EQ_Low_Eq_Bar", -20, 20},
        {2, 0x0172, "EQ_Low_Mid_Eq_Bar", -20, 20},
        {2, 0x0178, "EQ_Hi_Mid_Eq_Bar", -20, 20},
        {2, 0x017A, "EQ_High_Eq_Bar", -20, 20},
        {2, 0x017C, "EQ_Level_Bar", -20, 20},
        {4, 0x015E, "MOD_Phaser_Resonance_Bar", -100, 100},
        {0, 0x012C, "Tone_Bar", -50, 50},
        {0, 0x0204, "MOD_SDD_DelayTime_Bar", -20, 0},
        {0, 0x0218, "MOD_SYN_FDepth_UpDown", -100, 100},
        {5, 0x013C, "OD_Drive_Bar", 1, 100},
        {5, 0x0144, "RO_HF_Bar", 500, 1000},
        {5, 0x014C, "RO_HS_Bar", 5, 500},
        {5, 0x015C, "RO_BA_Bar", 10, 90},
        {6, 0x012C, "LIMI_TO_Bar", -100, 0},
        {6, 0x0130, "COMP_TO_Bar", -50, 50},
        {20, 0x013A, "MTD_RA_Bar", -99, 0},
        {20, 0x013C, "MTD_FBD_BPM", 0, 12},
        {22, 0x012E, "BCF_L_FR_Bar", 2, 200},
        {22, 0x0132, "DIS_L_PF_Bar", -12, 12},
        {22, 0x0142, "LIMI_L_LE_Bar", -60, 4},
        {-1, 0x0014, "UDMAX_UB_Bar", -100, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.control);
        const AddressMap map = c.type < 0 ? numberUpDownAddressMap() : addressMap(c.type);
        const auto row = std::ranges::find_if(map.rows, [&](const AddressRow& r) {
            return r.at == c.at && r.control == c.control;
        });
        ASSERT_NE(row, map.rows.end());
        for (std::int32_t raw = c.min; raw <= c.max; ++raw) {
            const std::int32_t v = sentValue(*row, raw);
            // The bounds are the tighter of 0 and the row's low end, and of the nibble maximum and
            // the row's high end.
            ASSERT_GE(v, std::max(0, row->range.lo)) << raw;
            ASSERT_LE(v, std::min<std::int64_t>(maximumFor(row->nibbles), row->range.hi)) << raw;
        }
    }
}

class CountAt final : public MessageSink {
public:
    explicit CountAt(std::uint16_t at) : at_(at) {}
    // Bytes 7 and 8 hold the address, high byte first. The comparison adds 1 for each message sent
    // there.
    void send(std::span<const std::uint8_t> m) override { count += (m[7] << 8 | m[8]) == at_; }
    int count = 0;

private:
    std::uint16_t at_;
};

// Rows at one address are alternatives: whatever the selectors hold, at most one of
// them is sent. (NUMBER U/D sends its four values to one address on purpose.)
TEST(AddressMaps, RowsAtOneAddressNeverSendTogether) {
    for (int t = 0; t < kAlgorithmCount; ++t) {
        const AddressMap map = addressMap(t);
        SCOPED_TRACE(algorithms()[static_cast<std::size_t>(t)].listName);
        std::map<std::uint16_t, std::vector<const AddressRow*>> byAddress;
        for (const AddressRow& r : map.rows)
            if (r.isMessage()) byAddress[r.at].push_back(&r);
        const auto slots = slotMap(t);
        for (const auto& [at, rows] : byAddress) {
            // Addresses used by a single row cannot clash.
            if (rows.size() < 2) continue;
            // The selectors the rows depend on, each tried from 0 to one past the largest
            // number it is compared with; the block switches stand for `on`.
            std::map<int, std::int32_t> highest;  // slot -> largest number compared with
            for (const AddressRow* r : rows)
                forEachConditionTerm(r->when, [&](const ConditionTerm& term) {
                    if (term.relation == Relation::Or || term.relation == Relation::BlockOn) return;
                    // Selectors are keyed by slot, so a control used by several rows is tried
                    // once, up to its largest compared number.
                    auto& h = highest[slotOf(slots, term.control)];
                    h = std::max(h, term.value);
                });
            std::vector<std::pair<int, std::int32_t>> selectors(highest.begin(), highest.end());
            ParameterStore store;
            const auto switches = blockSwitches(map);
            // Sets each selector in turn to every value from 0 to one past its largest compared
            // number. At the leaves it tries all switches off and then all on. Two selectors
            // compared with at most 1 and 2 give 3 × 4 = 12 stores, each transmitted twice.
            std::function<void(std::size_t)> tryAll = [&](std::size_t i) {
                if (i == selectors.size()) {
                    for (std::int32_t on = 0; on <= 1; ++on) {
                        for (const AddressRow* s : switches) store.set(slotOf(slots, s->control), on);
                        CountAt counter(at);
                        // A copy is transmitted so that the store being enumerated keeps the
                        // values just set.
                        ParameterStore copy = store;
                        transmit(t, copy, counter);
                        ASSERT_LE(counter.count, 1) << std::hex << at;
                    }
                    return;
                }
                for (std::int32_t v = 0; v <= selectors[i].second + 1; ++v) {
                    store.set(selectors[i].first, v);
                    tryAll(i + 1);
                }
            };
            tryAll(0);
        }
    }
}

struct Counts {
    int type;
    int maximum, steps;  // progress with every block off
    int rows;            // message rows of the map, alternatives included
    int alwaysSent;      // messages with every block off
};

// clang-format off
const std::vector<Counts> kCounts{
    {0, 100, 10, 176, 12}, {1, 100, 10, 105, 12}, {2, 100, 10, 98, 12}, {3, 80, 8, 51, 10},
    {4, 100, 10, 70, 12},  {5, 60, 6, 45, 7},     {6, 100, 10, 87, 12}, {7, 40, 4, 42, 6},
    {8, 40, 4, 29, 6},     {9, 40, 4, 55, 6},     {10, 40, 4, 35, 5},   {11, 40, 4, 50, 6},
    {12, 40, 4, 39, 6},    {13, 40, 4, 30, 5},    {14, 30, 3, 17, 4},   {15, 30, 3, 30, 5},
    {16, 30, 3, 26, 5},    {17, 30, 3, 27, 4},    {18, 40, 4, 27, 6},   {19, 30, 3, 38, 5},
    {20, 30, 3, 125, 5},   {21, 20, 2, 16, 3},    {22, 90, 9, 37, 11},  {23, 30, 3, 17, 4},
    {24, 40, 4, 37, 6},    {25, 40, 4, 37, 6},    {26, 40, 4, 38, 6},   {27, 30, 3, 33, 5},
    {28, 60, 6, 52, 8},    {29, 60, 6, 55, 8},    {30, 30, 3, 12, 4},   {31, 40, 4, 19, 5},
    {32, 50, 5, 45, 6},    {33, 50, 5, 44, 7},    {34, 50, 5, 57, 7},   {35, 50, 5, 58, 7},
};
// clang-format on

TEST(AddressMaps, CountsOfRowsStepsAndMessagesWithEveryBlockOff) {
    ASSERT_EQ(kCounts.size(), static_cast<std::size_t>(kAlgorithmCount));
    // A fixed seed makes the random stores the same on every run.
    std::mt19937 random(7);
    for (const Counts& c : kCounts) {
        const AddressMap map = addressMap(c.type);
        SCOPED_TRACE(algorithms()[static_cast<std::size_t>(c.type)].listName);
        EXPECT_EQ(messageRowCount(map), c.rows);
        const auto slots = slotMap(c.type);
        std::set<int> switchSlots;
        for (const AddressRow* s : blockSwitches(map)) switchSlots.insert(slotOf(slots, s->control));
        // A zero store, then stores with anything but the switches, which stay off.
        for (int round = 0; round < 20; ++round) {
            ParameterStore store;
            if (round > 0)
                for (const SlotEntry& e : slots)
                    if (!switchSlots.contains(e.slot)) {
                        const unsigned values = e.control.ends_with("CheckBox") ? 2 : 3;
                        store.set(e.slot, static_cast<std::int32_t>(random() % values));
                    }
            MessageRecorder recorder;
            // None of these counts may depend on the non-switch values: each round must match the
            // table.
            EXPECT_EQ(progressMaximum(c.type, store), c.maximum);
            transmit(c.type, store, recorder);
            EXPECT_EQ(recorder.messages.size(), static_cast<std::size_t>(c.alwaysSent)) << "round " << round;
            EXPECT_EQ(recorder.progressMaximum, c.maximum);
            EXPECT_EQ(recorder.progressSteps, c.steps);
        }
    }
}

TEST(AddressMaps, NumberUpDownCounts) {
    const AddressMap map = numberUpDownAddressMap();
    EXPECT_EQ(map.area, 0x08);
    // Eight message rows in two progress steps, all at area 0x08.
    EXPECT_EQ(messageRowCount(map), 8);
    EXPECT_EQ(progressStepRowCount(map), 2);
    // Two steps give a maximum of 20, in line with the algorithm table where each step adds 10.
    EXPECT_EQ(numberUpDownProgressMaximum(), 20);
    // Every message row of NUMBER U/D carries four nibbles.
    EXPECT_TRUE(std::ranges::all_of(map.rows, [](const AddressRow& r) { return !r.isMessage() || r.nibbles == 4; }));
}

TEST(AddressMaps, OutsideTheAlgorithmRangeThereIsNoMap) {
    // -1 and kAlgorithmCount fall outside 0..kAlgorithmCount-1, giving an empty map and a progress
    // maximum of 0.
    EXPECT_TRUE(addressMap(-1).rows.empty());
    EXPECT_TRUE(addressMap(kAlgorithmCount).rows.empty());
    EXPECT_EQ(progressMaximum(kAlgorithmCount, ParameterStore{}), 0);
}

TEST(Conditions, ParseAsTheTablesWriteThem) {
    struct Case {
        std::string_view when;
        bool wellFormed;
        int terms;
    };
    // Terms are separated by commas, and an or counts as a term, so two groups of two joined by or
    // give 5. Inequalities use the ≠ and ≥ signs, and < is refused.
    const std::vector<Case> cases{
        {"", true, 0},
        {"on", true, 1},
        {"on, EffectType_Select_4=0, MOD_Harmonist_Mode1\u22604", true, 3},
        {"MOD_Harmonist_Voice\u22651", true, 1},
        {"Mod_RadioGroup=1, MOD_SYN_Wave=0 or Mod_RadioGroup=1, MOD_SYN_Wave=1", true, 5},
        {"on,", false, 1},
        {"Delay_Type=", false, 0},
        {"Delay_Type<1", false, 0},
        {"=1", false, 0},
        {"on or ", false, 0},
        {"on or Delay_Type=1 or ", false, 2},
        {"Delay_Type=x", false, 0},
    };
    for (const Case& c : cases) {
        int terms = 0;
        // The return value reports well-formedness, while the callback counts the terms reported
        // for the case.
        EXPECT_EQ(forEachConditionTerm(c.when, [&](const ConditionTerm&) { ++terms; }), c.wellFormed) << c.when;
        EXPECT_EQ(terms, c.terms) << c.when;
    }
}

}  // namespace
}  // namespace kq7::model
