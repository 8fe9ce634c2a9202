#pragma once
// An address map with its control names resolved to store slots, built once per map:
// what the transmit walker evaluates when it sends and what the decoder reads back when
// it explains a message. The index lists the rows at each address, so that a received
// address leads to its rows without a second table.

#include <cstdint>
#include <optional>
#include <span>
#include <utility>
#include <vector>

#include "model/address_map.h"
#include "model/parameter_store.h"

namespace kq7::model {

struct PlanTerm {
    int slot = -1;
    Relation relation = Relation::Equal;  // Or separates alternatives
    std::int32_t value = 0;
};

struct PlannedRow {
    const AddressRow* row = nullptr;
    int slot = -1;      // the slot of row->control
    int withSlot = -1;  // the slot of row->with
    std::size_t firstTerm = 0;
    std::size_t termCount = 0;
};

struct MapPlan {
    std::uint8_t area = 0;
    std::vector<PlannedRow> rows;
    std::vector<PlanTerm> terms;  // `on` is the block switch's slot compared with 1
    int baseMaximum = 0;          // ten per unconditional progress step
    // (address, index into rows) of every message row, by address then map order.
    std::vector<std::pair<std::uint16_t, std::uint32_t>> byAddress;

    // The message rows at an address (second and third byte), in map order.
    std::vector<const PlannedRow*> rowsAt(std::uint16_t at) const;
};

// The plan of algorithm 0..35 (callers check the type) and of the NUMBER U/D setting.
const MapPlan& algorithmPlan(int algorithmType);
const MapPlan& numberUpDownPlan();

// A condition read against values that may be unknown (the decoder knows only what the
// stream has shown it so far).
enum class Truth : std::uint8_t { False, True, Unknown };

// `valueOf(slot)` gives std::optional<std::int32_t>: the raw value, or nothing when unknown.
template <class ValueOf>
Truth evaluate(const MapPlan& plan, const PlannedRow& row, ValueOf&& valueOf) {
    const auto both = [](Truth a, Truth b) {
        return a == Truth::False || b == Truth::False     ? Truth::False
               : a == Truth::Unknown || b == Truth::Unknown ? Truth::Unknown
                                                          : Truth::True;
    };
    const auto either = [](Truth a, Truth b) {
        return a == Truth::True || b == Truth::True         ? Truth::True
               : a == Truth::Unknown || b == Truth::Unknown ? Truth::Unknown
                                                          : Truth::False;
    };
    Truth result = Truth::False;
    Truth alternative = Truth::True;
    for (const PlanTerm& t : std::span(plan.terms).subspan(row.firstTerm, row.termCount)) {
        if (t.relation == Relation::Or) {
            result = either(result, alternative);
            alternative = Truth::True;
            continue;
        }
        if (alternative == Truth::False) continue;
        const std::optional<std::int32_t> v = valueOf(t.slot);
        const Truth term = !v                                 ? Truth::Unknown
                           : t.relation == Relation::Equal    ? (*v == t.value ? Truth::True : Truth::False)
                           : t.relation == Relation::NotEqual ? (*v != t.value ? Truth::True : Truth::False)
                                                              : (*v >= t.value ? Truth::True : Truth::False);
        alternative = both(alternative, term);
    }
    return either(result, alternative);
}

// Whether the row is sent for this store.
inline bool holds(const MapPlan& plan, const PlannedRow& row, const ParameterStore& store) {
    return evaluate(plan, row, [&](int slot) { return std::optional<std::int32_t>(store.get(slot)); }) == Truth::True;
}

}  // namespace kq7::model
