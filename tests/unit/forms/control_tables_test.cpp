// The control tables of the editor windows against the slot maps: every slot's control is
// in its window's table with the kind its name promises, and every parameter control of a
// table has a slot.

#include <gtest/gtest.h>

#include <optional>
#include <set>
#include <string>

#include "forms/windows.h"
#include "model/algorithms.h"
#include "model/slot_maps.h"

namespace kq7::forms {
namespace {

std::optional<Kind> kindByName(std::string_view name) {
    auto ends = [&](std::string_view s) { return name.ends_with(s); };
    if (ends("_Bar")) return Kind::Bar;
    // Up-downs of a numbered row ("VO_UpDown1" .. "VO_UpDown10") carry the number last.
    if (name.substr(0, name.find_last_not_of("0123456789") + 1).ends_with("_UpDown"))
        return Kind::UpDown;
    if (ends("_CheckBox")) return Kind::Check;
    if (ends("_RadioGroup") || ends("_Position")) return Kind::Radio;
    if (ends("_ComBox") || ends("_ComboBox") || ends("_BPM") || name.starts_with("EffectType_Select_"))
        return Kind::Combo;
    return std::nullopt;  // a list or a radio group
}

TEST(ControlTables, AgreeWithTheSlotMaps) {
    for (int type = 0; type < model::kAlgorithmCount; ++type) {
        const WindowTable* table = windowTable(type);
        ASSERT_NE(table, nullptr) << "algorithm " << type << " has no window";  // every algorithm is editable
        SCOPED_TRACE(std::string(table->className));
        EXPECT_EQ(table->algorithmType, type);
        EXPECT_EQ(table->className, model::algorithms()[static_cast<std::size_t>(type)].window);
        const auto kinds = parameterKinds(*table);
        std::set<std::string_view> mapped;
        for (const auto& entry : model::slotMap(type)) {
            mapped.insert(entry.control);
            if (!entry.alternate.empty()) {
                mapped.insert(entry.alternate);
                const auto alt = kinds.find(entry.alternate);
                ASSERT_NE(alt, kinds.end()) << "slot " << entry.slot << " " << entry.alternate << " has no control";
                EXPECT_EQ(alt->second, kinds.at(entry.control)) << entry.alternate;
            }
            const auto it = kinds.find(entry.control);
            ASSERT_NE(it, kinds.end()) << "slot " << entry.slot << " " << entry.control << " has no control";
            if (const auto byName = kindByName(entry.control))
                EXPECT_EQ(it->second, *byName) << entry.control;
            else
                EXPECT_TRUE(it->second == Kind::Combo || it->second == Kind::Radio) << entry.control;
        }
        for (const auto& [name, kind] : kinds) EXPECT_TRUE(mapped.count(name)) << name << " has no slot";
    }
}

// Ranges and defaults a control can hold: the default within the range or the items.
TEST(ControlTables, DefaultsLieWithinTheirControls) {
    for (int type = 0; type < model::kAlgorithmCount; ++type) {
        const WindowTable* table = windowTable(type);
        if (!table) continue;
        for (const auto& tab : table->tabs) {
            auto check = [&](const Control& c) {
                SCOPED_TRACE(std::string(c.name));
                switch (c.kind) {
                    case Kind::Bar:
                    case Kind::UpDown:
                        EXPECT_LT(c.min, c.max);
                        EXPECT_GE(c.def, c.min);
                        EXPECT_LE(c.def, c.max);
                        EXPECT_EQ(acceptedPosition(c.rule, c.def), c.def);
                        break;
                    case Kind::Combo:
                    case Kind::Radio:
                        EXPECT_FALSE(c.items.empty());
                        EXPECT_GE(c.def, 0);
                        EXPECT_LT(c.def, static_cast<int>(c.items.size()));
                        break;
                    case Kind::Check:
                        EXPECT_TRUE(c.def == 0 || c.def == 1);
                        break;
                }
            };
            for (const auto& c : tab.header) check(c);
            for (const auto& box : tab.boxes)
                for (const auto& c : box.controls) check(c);
        }
    }
}

}  // namespace
}  // namespace kq7::forms
