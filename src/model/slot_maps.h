#pragma once
// Which editor control each store slot mirrors, per algorithm and for the NUMBER U/D
// window. The slot map is also the layout in which patch files keep a patch.

#include <span>
#include <string_view>

namespace kq7::model {

struct SlotEntry {
    int slot;
    std::string_view control;
    // The output-microphone slots of MIC SIMULATOR mirror a pair of lists: `control`
    // (the full list) or, when the input microphone is "MIN.CN", `alternate`.
    std::string_view alternate = {};
};

// The slot map of algorithm 0..35, in ascending slot order; empty outside that range.
std::span<const SlotEntry> slotMap(int algorithmType);

// The slot map of the NUMBER U/D window (slots 0..7).
std::span<const SlotEntry> numberUpDownSlotMap();

// The slot that mirrors `control` in the given map, or -1.
int slotOf(std::span<const SlotEntry> map, std::string_view control);

}  // namespace kq7::model
