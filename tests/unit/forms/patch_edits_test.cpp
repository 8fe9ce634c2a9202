// Block edits read from the window tables: a block's `show` lines and their paste, reset
// and randomize, over every registered window.

#include "forms/patch_edits.h"

#include <gtest/gtest.h>

#include <map>
#include <set>
#include <string>

#include "forms/patch_values.h"
#include "forms/windows.h"
#include "model/slot_maps.h"

namespace kq7::forms {
namespace {

// The slots whose controls a block holds.
std::set<int> slotsOf(int type, std::span<const TableControl> block) {
    // A slot belongs to the block when its control, or its alternate control, is a row of the
    // block. Each slot is counted once even if both are in the block.
    std::set<int> slots;
    for (const auto& entry : model::slotMap(type))
        for (const auto& c : block)
            if (entry.control == c.row.name || entry.alternate == c.row.name) slots.insert(entry.slot);
    return slots;
}

// Gives the lowest and highest raw value a control stores. Lists and radio groups store an item
// index, so three items give {0, 2}, and check boxes store 0 or 1.
std::pair<int, int> rangeOf(const Control& row) {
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
    // Reached only for a Kind value outside the cases handled above.
    return {0, 0};
}

// Every value a control holds shows a text that reads back as that value: a pasted line
// means one value only.
TEST(PatchEdits, EveryHeldValueReadsBackFromItsShownText) {
    // Covers every control of every registered window, whatever its kind, through rangeOf.
    for (const WindowTable* table : windowTables())
        for (const auto& c : tableControls(*table)) {
            const auto [low, high] = rangeOf(c.row);
            std::map<std::string, int> shown;
            for (int raw = low; raw <= high; ++raw) {
                // Skips raw values the control would move to another value, such as the
                // reverb-time bar's 0. They are never stored, so they need no text of their own.
                if (heldValue(c.row, raw) != raw) continue;
                // emplace keeps the first raw value for a text. A second raw value showing the
                // same text makes fresh false, and the message names both values.
                const auto [at, fresh] = shown.emplace(shownText(c.row, raw), raw);
                EXPECT_TRUE(fresh) << table->className << " " << c.row.name << " shows " << at->first << " for "
                                   << at->second << " and " << raw;
            }
            // Samples the two ends and the middle, where the middle is truncated toward zero: a
            // range of -1 to 0 samples 0 twice. Each sample first goes through heldValue, so a
            // value the control refuses is replaced by the one it keeps.
            for (int raw : {low, (low + high) / 2, high}) {
                const int held = heldValue(c.row, raw);
                EXPECT_EQ(valueOfShownText(c.row, shownText(c.row, held)), held)
                    << table->className << " " << c.row.name;
            }
        }
}

// Randomizing never leaves a control's range nor sets a value the window would not hold,
// moves no control further than the amount, and the same seed gives the same patch.
TEST(PatchEdits, RandomizeStaysInRangeWithinTheAmountAndRepeatsBySeed) {
    // Four amounts times 40 seeds gives 160 randomized patches per window, each starting from that
    // window's defaults.
    for (const WindowTable* table : windowTables()) {
        const int type = table->algorithmType;
        const auto map = model::slotMap(type);
        const auto block = windowBlock(*table);
        const auto defaults = *windowDefaults(type);
        bool changed = false;
        // Each seed is run twice on separate copies of the defaults, and the two results must
        // match exactly.
        for (int amount : {10, 25, 50, 100})
            for (std::uint32_t seed = 0; seed < 40; ++seed) {
                model::ParameterStore store = defaults;
                randomizeBlock(type, block, seed, amount, store);
                model::ParameterStore again = defaults;
                randomizeBlock(type, block, seed, amount, again);
                ASSERT_EQ(store, again) << table->className << " seed " << seed;
                // Over all 160 runs at least one patch must differ from the defaults. Otherwise a
                // randomize that does nothing would pass every bound below.
                changed = changed || store != defaults;
                for (const auto& c : tableControls(*table)) {
                    // Controls without a slot hold nothing in the store and are skipped.
                    const int slot = model::slotOf(map, c.row.name);
                    if (slot < 0) continue;
                    const int value = store.get(slot);
                    const auto [low, high] = rangeOf(c.row);
                    SCOPED_TRACE(std::string(table->className) + " " + std::string(c.row.name));
                    if (std::ranges::any_of(map, [&](const auto& e) { return e.alternate == c.row.name; }))
                        continue;  // kept as the full list's index
                    EXPECT_GE(value, low);
                    EXPECT_LE(value, high);
                    EXPECT_EQ(heldValue(c.row, value), value);
                    // The reach is the amount's share of the range, rounded half up. A range of
                    // 100 at amount 25 gives (2500 + 50) / 100 = 25. A range of 7 at amount 10
                    // gives (70 + 50) / 100 = 1.
                    const int reach = ((high - low) * amount + 50) / 100;
                    EXPECT_LE(std::abs(value - defaults.get(slot)), reach + 1);  // +1: a bar's accepted step
                    if (c.row.name == c.tab->onOff || c.row.behaviour == Behaviour::Position ||
                        c.row.behaviour == Behaviour::PositionPastFixed) {
                        EXPECT_EQ(value, defaults.get(slot)) << "on/off and chain places stay";
                    }
                }
            }
        EXPECT_TRUE(changed) << table->className;
    }
}

TEST(PatchEdits, RandomizeABlockChangesNothingOutsideIt) {
    // Uses algorithm 0's window, which the control-table tests require to exist.
    const WindowTable& table = *windowTable(0);
    const auto block = boxBlock(table, "GroupBox2");  // 4BAND EQ
    ASSERT_FALSE(block.empty());
    const auto inside = slotsOf(0, block);
    const auto defaults = *windowDefaults(0);
    model::ParameterStore store = defaults;
    randomizeBlock(0, block, 7, 100, store);
    // Every slot outside the box must keep its default, and at least one inside it must move, with
    // seed 7 at the full amount.
    bool changed = false;
    for (int slot = 0; slot < model::kStoreSlots; ++slot) {
        if (!inside.contains(slot)) {
            EXPECT_EQ(store.get(slot), defaults.get(slot)) << "slot " << slot;
        } else {
            changed = changed || store.get(slot) != defaults.get(slot);
        }
    }
    EXPECT_TRUE(changed);
}

// A box's block holds the boxes inside it; a tab's holds its on/off group and type list
// but not its place in the chain.
TEST(PatchEdits, BlocksHoldTheirControls) {
    // names turns a block into the set of its control names, so membership can be checked without
    // caring about order.
    const WindowTable& table = *windowTable(0);
    auto names = [](const std::vector<TableControl>& block) {
        std::set<std::string_view> out;
        for (const auto& c : block) out.insert(c.row.name);
        return out;
    };
    const auto master = names(boxBlock(table, "Master_GroupBox"));
    EXPECT_TRUE(master.contains("Master_BPM_Bar"));
    const auto footVolume = names(boxBlock(table, "Master_FV_GroupBox"));
    EXPECT_FALSE(footVolume.empty());
    // The foot-volume box lies inside the master box, so the master block holds all of its
    // controls but not the tempo bar beside it.
    for (auto n : footVolume) EXPECT_TRUE(master.contains(n)) << n;
    EXPECT_FALSE(footVolume.contains("Master_BPM_Bar"));
    EXPECT_TRUE(boxBlock(table, "NoSuchBox").empty());
    // An unknown box and a tab index one past the last both give an empty block instead of
    // failing.
    EXPECT_TRUE(tabBlock(table, table.tabs.size()).empty());

    for (std::size_t i = 0; i < table.tabs.size(); ++i) {
        const auto tab = names(tabBlock(table, i));
        if (!table.tabs[i].onOff.empty()) {
            EXPECT_TRUE(tab.contains(table.tabs[i].onOff));
        }
        for (const auto& c : table.tabs[i].header) {
            // Chain-place controls stay out of a tab's block, so pasting or resetting a tab never
            // reorders the effect chain.
            if (c.behaviour == Behaviour::Position || c.behaviour == Behaviour::PositionPastFixed) {
                EXPECT_FALSE(tab.contains(c.name)) << c.name;
            }
        }
    }
}

// A block copied from one patch and pasted into another leaves the block's slots as the
// source's and every other slot as it was.
TEST(PatchEdits, CopiedBlockPastesIntoAnotherPatch) {
    for (const WindowTable* table : windowTables()) {
        const int type = table->algorithmType;
        const auto defaults = *windowDefaults(type);
        model::ParameterStore source = defaults;
        // The source is randomized over the whole window with seed 11 at the full amount, so the
        // copied values differ from the target's defaults.
        randomizeBlock(type, windowBlock(*table), 11, 100, source);
        for (std::size_t i = 0; i < table->tabs.size(); ++i) {
            const auto block = tabBlock(*table, i);
            const std::string text = blockText(type, source, block);
            // A tab whose block gives no text has nothing to paste, so it is skipped.
            if (text.empty()) continue;
            model::ParameterStore target = defaults;
            const auto error = pasteBlockText(type, block, text, target);
            // The message after the assertion is built only when the assertion fails, which is
            // when error holds a value, so error-> is read only then.
            ASSERT_FALSE(error.has_value()) << table->className << " tab " << i << " line " << error->line << " "
                                            << error->name << " '" << error->text << "'";
            // Only the slots of this tab's block take the source's values; every other slot keeps
            // the target's defaults.
            const auto inside = slotsOf(type, block);
            for (int slot = 0; slot < model::kStoreSlots; ++slot)
                EXPECT_EQ(target.get(slot), (inside.contains(slot) ? source : defaults).get(slot))
                    << table->className << " tab " << i << " slot " << slot;
        }
    }
}

TEST(PatchEdits, PasteThatDoesNotFitIsRefusedWithItsReasonAndChangesNothing) {
    using Reason = PasteError::Reason;
    const WindowTable& table = *windowTable(0);
    const auto eq = boxBlock(table, "GroupBox2");
    struct Case {
        const char* what;
        std::string text;
        Reason reason;
        int line;
        std::string name;
        std::string value;
    };
    const Case cases[] = {
        {"empty", "", Reason::NoLines, 0, "", ""},
        {"only a heading", "0 GUITAR MULTI 1\n", Reason::NoLines, 0, "", ""},
        {"three fields", "4BAND EQ | LOW EQ | -3 dB\n", Reason::NotALine, 1, "", "4BAND EQ | LOW EQ | -3 dB"},
        {"another block's control", "4BAND EQ | LOW EQ | EQ_Low_Eq_Bar | 3 dB\nMASTER | BPM | Master_BPM_Bar | 120\n",
         Reason::NotInBlock, 2, "Master_BPM_Bar", "120"},
        {"unknown name", "EQ | X | No_Such_Bar | 1\n", Reason::NotInBlock, 1, "No_Such_Bar", "1"},
        {"out of range", "heading\n4BAND EQ | LOW EQ | EQ_Low_Eq_Bar | 21 dB\n", Reason::NotAValue, 2, "EQ_Low_Eq_Bar",
         "21 dB"},
        {"no such item", "4BAND EQ | LOW-MID Q | EQ_Low_Mid_Q_ComBox | 99\n", Reason::NotAValue, 1,
         "EQ_Low_Mid_Q_ComBox", "99"},
        {"unit missing", "4BAND EQ | LOW EQ | EQ_Low_Eq_Bar | 3\n", Reason::NotAValue, 1, "EQ_Low_Eq_Bar", "3"},
        {"named twice", "4BAND EQ | LOW EQ | EQ_Low_Eq_Bar | 3 dB\n4BAND EQ | LOW EQ | EQ_Low_Eq_Bar | 4 dB\n",
         Reason::Repeated, 2, "EQ_Low_Eq_Bar", "4 dB"},
    };
    const auto defaults = *windowDefaults(0);
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        model::ParameterStore store = defaults;
        const auto error = pasteBlockText(0, eq, c.text, store);
        ASSERT_TRUE(error.has_value());
        EXPECT_EQ(error->reason, c.reason);
        EXPECT_EQ(error->line, c.line);
        EXPECT_EQ(error->name, c.name);
        EXPECT_EQ(error->text, c.value);
        // A refused paste must leave the store exactly as it was, even when earlier lines of the
        // text were valid.
        EXPECT_EQ(store, defaults);
    }

    // Lines as a text editor may leave them: CR LF, blanks around the fields, a heading.
    model::ParameterStore store = defaults;
    ASSERT_FALSE(pasteBlockText(0, eq, "0 GUITAR MULTI 1\r\n  EQ|LOW EQ|EQ_Low_Eq_Bar|  3 dB \r\n", store));
    // "3 dB" is stored as position -3, matching the Neg rule, where a position shows its negation.
    EXPECT_EQ(store.get(model::slotOf(model::slotMap(0), "EQ_Low_Eq_Bar")), -3);
}

TEST(PatchEdits, ResetBlockSetsOnlyItsControlsToTheirDefaults) {
    const WindowTable& table = *windowTable(0);
    const auto defaults = *windowDefaults(0);
    model::ParameterStore random = defaults;
    // The whole window is randomized with seed 3 first, so that resetting the box has values to
    // change both inside and outside it.
    randomizeBlock(0, windowBlock(table), 3, 100, random);
    const auto block = boxBlock(table, "GroupBox2");
    const auto inside = slotsOf(0, block);
    model::ParameterStore store = random;
    // After the reset, slots in the box hold their defaults again, and every other slot keeps its
    // random value.
    resetBlock(0, block, store);
    for (int slot = 0; slot < model::kStoreSlots; ++slot)
        EXPECT_EQ(store.get(slot), (inside.contains(slot) ? defaults : random).get(slot)) << "slot " << slot;
}

}  // namespace
}  // namespace kq7::forms
