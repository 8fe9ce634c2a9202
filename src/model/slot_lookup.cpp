// The lookups over a slot map that slot_maps.h declares: the one control-to-slot lookup
// and MIC SIMULATOR's short output lists.

#include "model/slot_maps.h"

namespace kq7::model {

int slotOf(std::span<const SlotEntry> map, std::string_view control) {
    if (control.empty()) return -1;
    for (auto e = map.rbegin(); e != map.rend(); ++e)
        if (e->control == control || (!e->alternate.empty() && e->alternate == control)) return e->slot;
    return -1;
}

bool isReadSlot(std::span<const SlotEntry> map, const SlotEntry& entry) {
    return slotOf(map, entry.control) == entry.slot;
}

namespace {
constexpr std::int32_t kShortListInput = 3;              // "MIN.CN"
constexpr std::int32_t kShortListInFullList[] = {0, 4};  // the full list's items of the short list

bool alternateShown(const SlotEntry& entry, const ParameterStore& store) {
    return !entry.alternate.empty() && showsShortList(store.get(entry.slot - 1));
}
}  // namespace

bool showsShortList(std::int32_t inputMicrophone) { return inputMicrophone == kShortListInput; }

std::string_view shownControl(const SlotEntry& entry, const ParameterStore& store) {
    return alternateShown(entry, store) ? entry.alternate : entry.control;
}

std::int32_t shownValue(const SlotEntry& entry, const ParameterStore& store) {
    const std::int32_t kept = store.get(entry.slot);
    if (!alternateShown(entry, store)) return kept;
    // The store keeps the full list's index: a load must not change what is sent.
    return kept == kShortListInFullList[1] ? 1 : kept;
}

std::int32_t storedValue(const SlotEntry& entry, const ParameterStore& store, std::int32_t shown) {
    if (!alternateShown(entry, store)) return shown;
    return shown == 1 ? kShortListInFullList[1] : shown;
}

}  // namespace kq7::model
