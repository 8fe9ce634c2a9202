#pragma once
// Which editor control each store slot mirrors, per algorithm and for the NUMBER U/D
// window. The slot map is also the layout in which patch files keep a patch.

#include <cstdint>
#include <span>
#include <string_view>

#include "model/parameter_store.h"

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

// The slot whose value `control` shows and sends, or -1: the one lookup of the program.
// A control kept in several slots (ROTARY MULTI's Fx Level, slots 28 and 30) is read from
// the last of them; a capture writes the control's value to every one.
int slotOf(std::span<const SlotEntry> map, std::string_view control);

// Whether `entry` is the slot its control is read from (not an earlier copy).
bool isReadSlot(std::span<const SlotEntry> map, const SlotEntry& entry);

// MIC SIMULATOR's output microphones: a slot with an `alternate` list keeps an index into
// the full list of `control`. The slot before it, the input microphone, picks the list the
// window shows: after the input "MIN.CN" the short list, whose two items are items 0 and 4
// of the full list.
bool showsShortList(std::int32_t inputMicrophone);
// The control that shows the slot for the store's values, and what it shows.
std::string_view shownControl(const SlotEntry& entry, const ParameterStore& store);
std::int32_t shownValue(const SlotEntry& entry, const ParameterStore& store);
// What the slot keeps when the control `shownControl` names shows `shown`.
std::int32_t storedValue(const SlotEntry& entry, const ParameterStore& store, std::int32_t shown);

}  // namespace kq7::model
