/*
 * Builds, for each address map, a plan that later lookups query instead of the raw rows. Each
 * planned row records its control's slot, its partner slot and a span of condition terms in one
 * shared terms vector. Block-on terms become "switch slot equals 1". Message rows are indexed by
 * address, sorted for binary search. The 36 algorithm plans and the number up-down plan are each
 * built once, on first use.
 */
#include "model/map_plan.h"

#include <algorithm>
#include <array>

#include "model/algorithms.h"
#include "model/slot_maps.h"

namespace kq7::model {

namespace {

MapPlan makePlan(const AddressMap& map, std::span<const SlotEntry> slots) {
    MapPlan plan;
    plan.area = map.area;
    plan.rows.reserve(map.rows.size());
    // Tracks the block switch: the slot of the first message row at the start of the map and after
    // each progress step.
    int blockSwitch = -1;
    bool blockStarts = true;
    for (const AddressRow& row : map.rows) {
        PlannedRow planned{&row, slotOf(slots, row.control), slotOf(slots, row.with), plan.terms.size(), 0};
        if (row.isMessage() && blockStarts) {
            blockSwitch = planned.slot;
            blockStarts = false;
        }
        forEachConditionTerm(row.when, [&](const ConditionTerm& t) {
            if (t.relation == Relation::BlockOn)
                plan.terms.push_back({blockSwitch, Relation::Equal, 1});
            else
                plan.terms.push_back({slotOf(slots, t.control), t.relation, t.value});
        });
        // A row's terms are the span that starts at firstTerm and holds termCount entries.
        planned.termCount = plan.terms.size() - planned.firstTerm;
        if (row.kind == RowKind::ProgressStep) {
            blockStarts = true;
            // Each unconditional progress step adds 10 to baseMaximum.
            if (row.when.empty()) plan.baseMaximum += 10;
        }
        if (row.isMessage()) plan.byAddress.emplace_back(row.at, static_cast<std::uint32_t>(plan.rows.size()));
        plan.rows.push_back(planned);
    }
    // The stable sort keeps rows that share an address in map order, which rowsAt relies on.
    std::ranges::stable_sort(plan.byAddress, {}, &std::pair<std::uint16_t, std::uint32_t>::first);
    return plan;
}

}  // namespace

std::vector<const PlannedRow*> MapPlan::rowsAt(std::uint16_t at) const {
    std::vector<const PlannedRow*> out;
    // The binary search depends on the address sort made in makePlan; it then collects all rows
    // with an equal address.
    auto it = std::ranges::lower_bound(byAddress, at, {}, &std::pair<std::uint16_t, std::uint32_t>::first);
    for (; it != byAddress.end() && it->first == at; ++it) out.push_back(&rows[it->second]);
    return out;
}

const MapPlan& algorithmPlan(int algorithmType) {
    // The plans are built once, on the first call; the language makes that initialisation happen
    // only once, even across threads.
    static const std::array<MapPlan, kAlgorithmCount> plans = [] {
        std::array<MapPlan, kAlgorithmCount> p;
        for (int t = 0; t < kAlgorithmCount; ++t) p[static_cast<std::size_t>(t)] = makePlan(addressMap(t), slotMap(t));
        return p;
    }();
    // The caller must pass a type in 0..35.
    return plans[static_cast<std::size_t>(algorithmType)];
}

const MapPlan& numberUpDownPlan() {
    static const MapPlan plan = makePlan(numberUpDownAddressMap(), numberUpDownSlotMap());
    return plan;
}

}  // namespace kq7::model
