/*
 * Collects a window's controls into blocks (a group box and the boxes inside it, one tab, or the
 * whole window), always leaving out the tab's places in the chain, and edits the store through
 * those blocks. blockText writes the block's shown values as "tab | caption | name | value" lines.
 * pasteBlockText reads such lines back into a copy of the store and commits the copy only once
 * every line has passed. resetBlock writes the defaults. randomizeBlock walks the slot map with a
 * seeded generator, so the same inputs give the same patch.
 */
#include "forms/patch_edits.h"

#include <algorithm>
#include <random>
#include <set>

#include "model/slot_maps.h"

namespace kq7::forms {

namespace {
bool isChainPlace(const Control& row) {
    return row.behaviour == Behaviour::Position || row.behaviour == Behaviour::PositionPastFixed;
}

// Chain-place rows are dropped before `belongs` is asked, and the output keeps the order of
// tableControls.
std::vector<TableControl> blockOf(const WindowTable& table, auto&& belongs) {
    std::vector<TableControl> out;
    for (auto& c : tableControls(table))
        if (!isChainPlace(c.row) && belongs(c)) out.push_back(c);
    return out;
}

// Whether `box` is the box named `name` or stands inside it.
bool within(const Tab& tab, const GroupBox* box, std::string_view name) {
    // Climbs outward through each box's `in` name; when no box of the tab carries that name,
    // `outer` stays null and the climb ends with false.
    while (box) {
        if (box->name == name) return true;
        const GroupBox* outer = nullptr;
        for (const auto& b : tab.boxes)
            if (!box->in.empty() && b.name == box->in) outer = &b;
        box = outer;
    }
    return false;
}

// The values a control holds, lowest and highest (a list or radio group may also hold -1,
// no item).
std::pair<int, int> rangeOf(const Control& row) {
    switch (row.kind) {
        case Kind::Bar:
        case Kind::UpDown:
            return {row.min, row.max};
        case Kind::Combo:
        case Kind::Radio:
            // Three items give {0, 2}; a list with no items gives {0, -1}, so loops over its range
            // run zero times.
            return {0, static_cast<int>(row.items.size()) - 1};
        case Kind::Check:
            return {0, 1};
    }
    return {0, 0};
}

bool contains(std::span<const TableControl> block, std::string_view name) {
    return std::ranges::any_of(block, [&](const TableControl& c) { return c.row.name == name; });
}

// A list that a slot holds only while the other list of the slot is not shown: its values
// are kept (and shown) as the other list's.
bool isAlternate(std::span<const model::SlotEntry> map, std::string_view name) {
    return std::ranges::any_of(map, [&](const model::SlotEntry& e) { return e.alternate == name; });
}

// Every map entry of the control is written, so a control kept in several slots gets every copy
// set.
void setControl(std::span<const model::SlotEntry> map, std::string_view name, int value, model::ParameterStore& store) {
    for (const auto& entry : map)
        if (entry.control == name) store.set(entry.slot, value);
}

std::string_view trimmed(std::string_view s) {
    while (!s.empty() && (s.front() == ' ' || s.front() == '\t')) s.remove_prefix(1);
    while (!s.empty() && (s.back() == ' ' || s.back() == '\t' || s.back() == '\r')) s.remove_suffix(1);
    return s;
}

// A uniform draw of 0..n-1 from the generator's 32 bits, the same with every standard library.
int draw(std::mt19937& generator, int n) {
    // Multiplies and shifts instead of using a library distribution, whose results differ between
    // libraries. For n = 3 and a draw of 2^31: (2^31 * 3) >> 32 = 1.
    return static_cast<int>((static_cast<std::uint64_t>(generator()) * static_cast<std::uint64_t>(n)) >> 32);
}
}  // namespace

std::vector<TableControl> boxBlock(const WindowTable& table, std::string_view boxName) {
    return blockOf(table, [&](const TableControl& c) { return within(*c.tab, c.box, boxName); });
}

std::vector<TableControl> tabBlock(const WindowTable& table, std::size_t tabIndex) {
    if (tabIndex >= table.tabs.size()) return {};
    const Tab* tab = &table.tabs[tabIndex];
    // Matches the tab by address, not by caption.
    return blockOf(table, [&](const TableControl& c) { return c.tab == tab; });
}

std::vector<TableControl> windowBlock(const WindowTable& table) {
    return blockOf(table, [](const TableControl&) { return true; });
}

std::string shownLine(const ShownValue& value) {
    std::string line = value.tab;
    line.append(" | ").append(value.caption).append(" | ").append(value.name).append(" | ").append(value.text);
    return line;
}

std::string blockText(int algorithmType, const model::ParameterStore& store, std::span<const TableControl> block) {
    std::string text;
    // Lines follow the order of shownValues, not the order of the block.
    for (const auto& shown : shownValues(algorithmType, store))
        if (contains(block, shown.name)) text.append(shownLine(shown)).append("\n");
    return text;
}

std::optional<int> valueOfShownText(const Control& row, std::string_view text) {
    text = trimmed(text);
    // An empty value on a list or radio group means no item (-1).
    if (text.empty() && (row.kind == Kind::Combo || row.kind == Kind::Radio)) return -1;
    const auto [low, high] = rangeOf(row);
    for (int raw = low; raw <= high; ++raw)
        if (heldValue(row, raw) == raw && shownText(row, raw) == text) return raw;
    return std::nullopt;
}

std::optional<PasteError> pasteBlockText(int algorithmType, std::span<const TableControl> block, std::string_view text,
                                         model::ParameterStore& store) {
    const auto map = model::slotMap(algorithmType);
    // All edits go to this copy, so any early error return leaves `store` untouched.
    model::ParameterStore pasted = store;
    std::set<std::string_view> seen;
    int lineNumber = 0;
    while (!text.empty()) {
        const std::size_t end = text.find('\n');
        const std::string_view line = text.substr(0, end);
        // A final line without '\n' is still read, and a trailing '\n' ends the loop without an
        // empty extra line.
        text = end == std::string_view::npos ? std::string_view() : text.substr(end + 1);
        ++lineNumber;
        if (line.find('|') == std::string_view::npos) continue;  // a heading, as `show` prints first
        std::string_view fields[4];
        std::string_view rest = line;
        std::size_t n = 0;
        // Only the first three bars split, so the value field keeps any further '|'; "A | B | C"
        // has two bars and fails as NotALine.
        for (; n < 3; ++n) {
            const std::size_t bar = rest.find('|');
            if (bar == std::string_view::npos) break;
            fields[n] = trimmed(rest.substr(0, bar));
            rest = rest.substr(bar + 1);
        }
        fields[n] = trimmed(rest);
        if (n < 3) return PasteError{PasteError::Reason::NotALine, lineNumber, {}, {}, std::string(trimmed(line))};
        const std::string_view name = fields[2];
        const auto it = std::ranges::find_if(block, [&](const TableControl& c) {
            // Alternate lists and controls without a slot count as not in the block, so naming
            // them gives NotInBlock.
            return c.row.name == name && !isAlternate(map, name) && model::slotOf(map, name) >= 0;
        });
        if (it == block.end())
            return PasteError{PasteError::Reason::NotInBlock, lineNumber, std::string(name), std::string(fields[1]),
                              std::string(fields[3])};
        const std::string caption = captionOf(block, *it);
        if (!seen.insert(it->row.name).second)
            return PasteError{PasteError::Reason::Repeated, lineNumber, std::string(name), caption,
                              std::string(fields[3])};
        const auto value = valueOfShownText(it->row, fields[3]);
        if (!value)
            return PasteError{PasteError::Reason::NotAValue, lineNumber, std::string(name), caption,
                              std::string(fields[3])};
        setControl(map, it->row.name, *value, pasted);
    }
    if (seen.empty()) return PasteError{PasteError::Reason::NoLines, 0, {}, {}, {}};
    store = pasted;
    return std::nullopt;
}

void resetBlock(int algorithmType, std::span<const TableControl> block, model::ParameterStore& store) {
    const auto map = model::slotMap(algorithmType);
    // Copies of a control in several slots all receive the default through setControl.
    for (const auto& c : block) setControl(map, c.row.name, c.row.def, store);
}

void randomizeBlock(int algorithmType, std::span<const TableControl> block, std::uint32_t seed, int amountPercent,
                    model::ParameterStore& store) {
    const auto map = model::slotMap(algorithmType);
    const int amount = std::clamp(amountPercent, 0, 100);
    std::mt19937 generator(seed);
    // Slot by slot, as a window captures: a list that an earlier slot picks is drawn after it.
    for (const auto& entry : map) {
        // Only read slots are visited, so each control is drawn at most once and its copies follow
        // through setControl.
        if (!model::isReadSlot(map, entry)) continue;
        const auto owner =
            std::ranges::find_if(block, [&](const TableControl& c) { return c.row.name == entry.control; });
        // Controls missing from the block, and the tab's on/off control, keep their values and use
        // no draw.
        if (owner == block.end() || owner->row.name == owner->tab->onOff) continue;
        const std::string_view shown = model::shownControl(entry, store);
        const Control* row = &owner->row;
        if (shown != entry.control)
            for (const auto& c : block)
                if (c.row.name == shown) row = &c.row;
        if (shown != row->name) continue;  // the shown list is not among the block's rows
        const auto [low, high] = rangeOf(*row);
        // Rounds to the nearest step: a 0..127 range at 25 percent gives (127 * 25 + 50) / 100 =
        // 32.
        const int reach = ((high - low) * amount + 50) / 100;
        const int from = std::clamp(heldValue(*row, model::shownValue(entry, store)), low, high);
        // Draws one of 2 * reach + 1 offsets centred on `from`, clamps to the range, then snaps to
        // a held value. At amount 0, reach is 0, so draw(generator, 1) returns 0 and the control
        // stays where it is while the generator still advances.
        const int to = heldValue(*row, std::clamp(from - reach + draw(generator, 2 * reach + 1), low, high));
        // Writes straight into `store`, so a later slot's shownControl sees the list this slot
        // just picked.
        setControl(map, entry.control, model::storedValue(entry, store, to), store);
    }
}

}  // namespace kq7::forms
