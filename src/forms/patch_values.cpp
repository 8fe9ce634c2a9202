/*
 * Works out, from the window tables alone, what each algorithm's window holds and shows: its
 * controls, the control behind each store slot, its defaults, and the text a restored value
 * produces. Each per-algorithm result is built on first use by keptPerAlgorithm and kept in a
 * function-local static. windowSlotControls and the shown plan both point into the control vectors
 * that windowControls keeps. heldValue limits a raw value the way the control would take it, and
 * shownText turns that value into text. shownValues runs a stored per-algorithm plan (slot, tab,
 * caption, type-list slot) through both for a given store.
 */
#include "forms/patch_values.h"

#include <algorithm>
#include <array>

#include "forms/switched_captions.h"
#include "forms/windows.h"
#include "model/algorithms.h"
#include "model/slot_maps.h"

namespace kq7::forms {

namespace {

// What `make` gives for each algorithm, made once (on first use) and kept. Each caller
// passes its own lambda, a type of its own, and so has a table of its own.
template <typename T, typename Make>
const std::array<T, model::kAlgorithmCount>& keptPerAlgorithm(Make make) {
    // The static is initialised once, on the first call for this Make type; later calls return the
    // same array. Pointers into its elements therefore stay valid for the rest of the program.
    static const std::array<T, model::kAlgorithmCount> kept = [&] {
        std::array<T, model::kAlgorithmCount> all;
        for (int t = 0; t < model::kAlgorithmCount; ++t) all[static_cast<std::size_t>(t)] = make(t);
        return all;
    }();
    return kept;
}

// Checked before indexing any kept table, so an out-of-range type yields an empty span or the
// all-null table instead of reading past the array.
bool isAlgorithm(int algorithmType) { return algorithmType >= 0 && algorithmType < model::kAlgorithmCount; }

}  // namespace

std::span<const TableControl> windowControls(int algorithmType) {
    // A type with no registered window gets an empty vector here, so its span is empty.
    const auto& all = keptPerAlgorithm<std::vector<TableControl>>([](int t) {
        const WindowTable* table = windowTable(t);
        return table ? tableControls(*table) : std::vector<TableControl>{};
    });
    if (!isAlgorithm(algorithmType)) return {};
    return all[static_cast<std::size_t>(algorithmType)];
}

const ControlsBySlot& windowSlotControls(int algorithmType) {
    // Returned for an out-of-range type so the caller still gets a reference; every pointer in it
    // is null.
    static const ControlsBySlot none{};
    // Slot-map entries are matched to controls by name, and the stored pointers point into the
    // vectors windowControls keeps. If two entries give the same slot, the later match wins. A
    // slot whose entry names no control of the window stays null.
    const auto& all = keptPerAlgorithm<ControlsBySlot>([](int t) {
        ControlsBySlot bySlot{};
        const auto controls = windowControls(t);
        for (const auto& entry : model::slotMap(t))
            for (const auto& c : controls)
                if (c.row.name == entry.control) bySlot[static_cast<std::size_t>(entry.slot)] = &c.row;
        return bySlot;
    });
    return isAlgorithm(algorithmType) ? all[static_cast<std::size_t>(algorithmType)] : none;
}

std::optional<model::ParameterStore> windowDefaults(int algorithmType) {
    // Checked here because an algorithm type without a window still gets an all-null slot table,
    // which would otherwise yield a store with no control defaults instead of nothing.
    if (!windowTable(algorithmType)) return std::nullopt;
    model::ParameterStore store;
    const ControlsBySlot& bySlot = windowSlotControls(algorithmType);
    for (int slot = 0; slot < model::kStoreSlots; ++slot)
        if (const Control* c = bySlot[static_cast<std::size_t>(slot)]) store.set(slot, c->def);
    return store;
}

int heldValue(const Control& row, int raw) {
    switch (row.kind) {
        case Kind::Bar:
            // The raw value is clamped before the rule sees it, and the accepted position is
            // clamped again, so the bar stays inside min..max whatever position the rule picks.
            return std::clamp(acceptedPosition(row.rule, std::clamp(raw, row.min, row.max)), row.min, row.max);
        case Kind::UpDown:
            return std::clamp(raw, row.min, row.max);
        case Kind::Radio:
            // -1 stays as the no-selection value. With three items, raw 7 gives 2 and raw -5 gives
            // -1.
            return std::clamp(raw, -1, static_cast<int>(row.items.size()) - 1);
        case Kind::Combo:
            // A list is not clamped: with four items, raw 4 becomes -1, not 3.
            return raw >= 0 && static_cast<std::size_t>(raw) < row.items.size() ? raw : -1;
        case Kind::Check:
            return raw != 0 ? 1 : 0;
    }
    // Reached only for a Kind value none of the cases names; the raw value passes through
    // unchanged.
    return raw;
}

std::pair<int, int> heldRange(const Control& row) {
    switch (row.kind) {
        case Kind::Bar:
        case Kind::UpDown:
            return {row.min, row.max};
        case Kind::Combo:
        case Kind::Radio:
            // A list or radio group with no items gives {0, -1}.
            return {0, static_cast<int>(row.items.size()) - 1};
        case Kind::Check:
            return {0, 1};
    }
    return {0, 0};
}

std::string shownCaption(std::string_view caption) {
    std::string out;
    for (std::size_t i = 0; i < caption.size(); ++i) {
        // "&Level" becomes "Level" and "A&&B" becomes "A&B". A lone "&" at the very end is kept,
        // because no character follows it.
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
            // The second box reads the same raw value through its own rule, and the unit is
            // attached only to the first text.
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
    // If more than one control names this list as its combo, the caption of the last one wins.
    if (caption.empty())  // a note list: named by the check box that switches to it
        for (const auto& o : controls)
            if (o.row.combo == row.name) caption = o.row.caption;
    // The group box is used only when neither the control nor a switching check box gave a
    // caption.
    if (caption.empty() && control.box) caption = control.box->caption;
    std::string shown = shownCaption(caption);
    while (!shown.empty() && shown.back() == ' ') shown.pop_back();
    if (!row.secondBox.empty()) {
        // A caption below the bar takes precedence over the scale labels. The scale labels are
        // used only when there is no caption below.
        if (!row.captionBelow.empty())
            shown += " / " + shownCaption(row.captionBelow);
        else if (!row.scaleTop.empty())
            shown += " (" + std::string(row.scaleTop) + " / " + std::string(row.scaleBottom) + ")";
    }
    return shown;
}

namespace {

// What shownValues reads of each control that shows a slot, worked out once per algorithm:
// the slot, the tab and caption as shown, and for a caption a type list switches, that
// list's slot.
struct ShownControl {
    // Points into the vector windowControls keeps, so it stays valid as long as the kept plan
    // does.
    const TableControl* control;
    int slot;
    std::optional<int> typeSlot;  // none: the caption is fixed
    std::string tab;
    std::string caption;
};

// Only controls the slot map names are planned, in the order windowControls lists them.
std::vector<ShownControl> planOf(int algorithmType) {
    std::vector<ShownControl> plan;
    const auto map = model::slotMap(algorithmType);
    const auto controls = windowControls(algorithmType);
    for (const auto& c : controls) {
        const int slot = model::slotOf(map, c.row.name);
        if (slot < 0) continue;
        // A slot with two lists holds the full list's index: the full list names it.
        if (std::any_of(map.begin(), map.end(), [&](const auto& e) { return e.alternate == c.row.name; })) continue;
        std::optional<int> typeSlot;
        // Only a tab with the CompLimit switch gets a type slot, looked up through its typeCombo's
        // name. Tabs that switch box variants keep fixed captions.
        if (c.tab->typeSwitch == TypeSwitch::CompLimit) typeSlot = model::slotOf(map, c.tab->typeCombo);
        // The tab and caption are worked out once here, so each shownValues call only redoes the
        // captions a type switches.
        plan.push_back({&c, slot, typeSlot, shownCaption(c.tab->caption), captionOf(controls, c)});
    }
    return plan;
}

std::span<const ShownControl> shownPlan(int algorithmType) {
    const auto& plans = keptPerAlgorithm<std::vector<ShownControl>>([](int t) { return planOf(t); });
    if (!isAlgorithm(algorithmType)) return {};
    return plans[static_cast<std::size_t>(algorithmType)];
}

}  // namespace

std::vector<ShownValue> shownValues(int algorithmType, const model::ParameterStore& store) {
    std::vector<ShownValue> out;
    const auto plan = shownPlan(algorithmType);
    out.reserve(plan.size());
    for (const ShownControl& s : plan) {
        const Control& row = s.control->row;
        // compLimitBarCaption returns the planned caption for any bar it does not switch, and for
        // a type value other than 0 or 1.
        std::string caption = s.typeSlot  // captions by the type, as a load sets them
                                  ? std::string(compLimitBarCaption(row.name, store.get(*s.typeSlot), s.caption))
                                  : s.caption;
        const int held = heldValue(row, store.get(s.slot));
        // A list or radio group with no item gets empty text. Without this check, shownText would
        // return "(none: -1)".
        const bool noItem = held < 0 && (row.kind == Kind::Combo || row.kind == Kind::Radio);
        out.push_back({s.tab, std::move(caption), row.name, noItem ? std::string() : shownText(row, held), s.slot});
    }
    return out;
}

}  // namespace kq7::forms
