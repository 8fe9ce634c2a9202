#include "model/transmit.h"

#include <algorithm>
#include <array>
#include <string_view>

#include "model/algorithms.h"
#include "model/slot_maps.h"
#include "protocol/message.h"

namespace kq7::model {

namespace {

// A map with its control names resolved to store slots, built once per map.
struct Term {
    int slot = -1;
    Relation relation = Relation::Equal;
    std::int32_t value = 0;
};

struct PlannedRow {
    const AddressRow* row = nullptr;
    int slot = -1;
    int withSlot = -1;
    std::size_t firstTerm = 0;
    std::size_t termCount = 0;
};

struct Plan {
    std::uint8_t area = 0;
    std::vector<PlannedRow> rows;
    std::vector<Term> terms;
    int baseMaximum = 0;  // ten per unconditional progress step
};

// A control listed at two slots (ROTARY MULTI's Fx level) shows the later one after a
// restore, so that is the slot whose value the editor would send.
int slotFor(std::span<const SlotEntry> slots, std::string_view control) {
    int found = -1;
    if (control.empty()) return found;
    for (const SlotEntry& e : slots)
        if (e.control == control || (!e.alternate.empty() && e.alternate == control)) found = e.slot;
    return found;
}

Plan makePlan(const AddressMap& map, std::span<const SlotEntry> slots) {
    Plan plan;
    plan.area = map.area;
    plan.rows.reserve(map.rows.size());
    int blockSwitch = -1;
    bool blockStarts = true;
    for (const AddressRow& row : map.rows) {
        PlannedRow planned{&row, slotFor(slots, row.control), slotFor(slots, row.with), plan.terms.size(), 0};
        if (row.isMessage() && blockStarts) {
            blockSwitch = planned.slot;
            blockStarts = false;
        }
        forEachConditionTerm(row.when, [&](const ConditionTerm& t) {
            if (t.relation == Relation::BlockOn)
                plan.terms.push_back({blockSwitch, Relation::Equal, 1});
            else
                plan.terms.push_back({slotFor(slots, t.control), t.relation, t.value});
        });
        planned.termCount = plan.terms.size() - planned.firstTerm;
        if (row.kind == RowKind::ProgressStep) {
            blockStarts = true;
            if (row.when.empty()) plan.baseMaximum += 10;
        }
        plan.rows.push_back(planned);
    }
    return plan;
}

const Plan& algorithmPlan(int algorithmType) {
    static const std::array<Plan, kAlgorithmCount> plans = [] {
        std::array<Plan, kAlgorithmCount> p;
        for (int t = 0; t < kAlgorithmCount; ++t) p[static_cast<std::size_t>(t)] = makePlan(addressMap(t), slotMap(t));
        return p;
    }();
    return plans[static_cast<std::size_t>(algorithmType)];
}

const Plan& numberUpDownPlan() {
    static const Plan plan = makePlan(numberUpDownAddressMap(), numberUpDownSlotMap());
    return plan;
}

bool holds(const Plan& plan, const PlannedRow& row, const ParameterStore& store) {
    bool alternative = true;
    for (std::size_t i = row.firstTerm; i < row.firstTerm + row.termCount; ++i) {
        const Term& t = plan.terms[i];
        if (t.relation == Relation::Or) {
            if (alternative) return true;
            alternative = true;
            continue;
        }
        if (!alternative) continue;
        const std::int32_t v = store.get(t.slot);
        alternative = t.relation == Relation::Equal      ? v == t.value
                      : t.relation == Relation::NotEqual ? v != t.value
                                                         : v >= t.value;
    }
    return alternative;
}

void walk(const Plan& plan, ParameterStore& store, MessageSink& sink) {
    sink.setProgressMaximum(plan.baseMaximum);
    protocol::MessageBuffer buffer;
    buffer.setAddressByte(0, plan.area);
    for (const PlannedRow& planned : plan.rows) {
        if (!holds(plan, planned, store)) continue;
        const AddressRow& row = *planned.row;
        if (row.kind == RowKind::ProgressStep) {
            sink.progressStep();
            continue;
        }
        if (row.kind == RowKind::ProgressMaximum) {
            sink.setProgressMaximum(row.value.k);
            continue;
        }
        buffer.setAddressByte(1, row.address2());
        buffer.setAddressByte(2, row.address3());
        buffer.SetEndByte(row.nibbles);
        const std::int32_t raw = store.get(planned.slot);
        const std::int32_t value = sentValue(row, raw, store.get(planned.withSlot));
        if (row.replace.active() && convert(row.value, raw) == row.replace.sent)
            store.set(planned.slot, rawFor(row.value, row.replace.as));
        // A raw value beyond its control's range (a damaged or hand-made file) goes out as
        // the nearest end of the row's range, as the control itself would hold it.
        const SentRange range = sentRange(row);
        buffer.PackNibbles(std::clamp(value, range.lo, range.hi), row.nibbles);
        buffer.SetChecksum(row.nibbles);
        sink.send(buffer.message(row.nibbles));
        if (row.replace.restore) store.set(planned.slot, raw);
    }
}

int finalMaximum(const Plan& plan, const ParameterStore& store) {
    int maximum = plan.baseMaximum;
    for (const PlannedRow& r : plan.rows)
        if (r.row->kind == RowKind::ProgressMaximum && holds(plan, r, store)) maximum = r.row->value.k;
    return maximum;
}

}  // namespace

void transmit(int algorithmType, ParameterStore& store, MessageSink& sink) {
    if (!isValidAlgorithm(algorithmType)) return;
    walk(algorithmPlan(algorithmType), store, sink);
}

void transmitNumberUpDown(ParameterStore& store, MessageSink& sink) { walk(numberUpDownPlan(), store, sink); }

std::vector<std::uint8_t> algorithmTypeMessage(int algorithmType) {
    return protocol::parameterMessage({protocol::kPatchArea, 0x00, 0x00}, algorithmType, protocol::kForm4);
}

int progressMaximum(int algorithmType, const ParameterStore& store) {
    if (!isValidAlgorithm(algorithmType)) return 0;
    return finalMaximum(algorithmPlan(algorithmType), store);
}

int numberUpDownProgressMaximum() { return finalMaximum(numberUpDownPlan(), ParameterStore{}); }

int messageRowCount(const AddressMap& map) {
    return static_cast<int>(std::ranges::count_if(map.rows, [](const AddressRow& r) { return r.isMessage(); }));
}

int progressStepRowCount(const AddressMap& map) {
    return static_cast<int>(
        std::ranges::count_if(map.rows, [](const AddressRow& r) { return r.kind == RowKind::ProgressStep; }));
}

}  // namespace kq7::model
