#pragma once
// The current patch as raw control values (512 slots in two halves of 256), and the
// table of every editor window's initial values.

#include <array>
#include <cstdint>

namespace kq7::model {

inline constexpr int kHalfSlots = 256;
inline constexpr int kStoreSlots = 2 * kHalfSlots;
inline constexpr int kDefaultColumns = 40;  // columns 36..39 are never written

class ParameterStore {
public:
    using Slots = std::array<std::int32_t, kStoreSlots>;

    static constexpr bool isValidSlot(int slot) { return slot >= 0 && slot < kStoreSlots; }

    // Out-of-range slots read as 0 and ignore writes.
    std::int32_t get(int slot) const { return isValidSlot(slot) ? slots_[index(slot)] : 0; }
    void set(int slot, std::int32_t value) {
        if (isValidSlot(slot)) slots_[index(slot)] = value;
    }

    const Slots& slots() const { return slots_; }
    Slots& slots() { return slots_; }

    friend bool operator==(const ParameterStore&, const ParameterStore&) = default;

private:
    static constexpr std::size_t index(int slot) { return static_cast<std::size_t>(slot); }
    Slots slots_{};
};

class DefaultsTable {
public:
    // Copies both store halves into column `column` (0..39); other columns ignore it.
    void storeColumn(int column, const ParameterStore& store);
    // Loads column `column` of both tables into both store halves (all 512 slots).
    // Does nothing for a column outside 0..39.
    void loadColumn(int column, ParameterStore& store) const;
    std::int32_t value(int column, int slot) const;

private:
    // [half][slot][column], as the two 256 x 40 tables of the unit's editor.
    std::array<std::array<std::array<std::int32_t, kDefaultColumns>, kHalfSlots>, 2> table_{};
};

}  // namespace kq7::model
