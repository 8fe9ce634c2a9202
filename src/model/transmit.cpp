/*
 * Sends a patch, or the NUMBER U/D window, by walking a MapPlan's rows over a ParameterStore and
 * reusing one message buffer for every row. Rows whose condition fails for the store's values are
 * skipped. Progress rows step or resize the sink's progress instead of sending. finalMaximum
 * predicts the maximum a walk ends with, so the progress can be sized before sending.
 */
#include "model/transmit.h"

#include <algorithm>

#include "model/algorithms.h"
#include "model/map_plan.h"
#include "protocol/message.h"

namespace kq7::model {

namespace {

void walk(const MapPlan& plan, ParameterStore& store, MessageSink& sink) {
    sink.setProgressMaximum(plan.baseMaximum);
    protocol::MessageBuffer buffer;
    // The area byte is set once; each row then sets the other two address bytes and the end byte.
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
        buffer.setEndByte(row.nibbles);
        const std::int32_t raw = store.get(planned.slot);
        // The value is taken before any replacement, so a rewrite below changes only what later
        // rows read from the store.
        const std::int32_t value = sentValue(row, raw, store.get(planned.withSlot));
        if (row.replace.active() && convert(row.value, raw) == row.replace.sent)
            store.set(planned.slot, rawFor(row.value, row.replace.as));
        // A raw value beyond its control's range (a damaged or hand-made file) goes out as
        // the nearest end of the row's range, as the control itself would hold it.
        const SentRange range = sentRange(row);
        buffer.packNibbles(std::clamp(value, range.lo, range.hi), row.nibbles);
        // The checksum is set after the value is packed, since it covers the packed nibbles.
        buffer.setChecksum(row.nibbles);
        sink.sendRow(buffer.message(row.nibbles), row);
        // Without restore, the replacement stays in the store after the walk.
        if (row.replace.restore) store.set(planned.slot, raw);
    }
}

int finalMaximum(const MapPlan& plan, const ParameterStore& store) {
    int maximum = plan.baseMaximum;
    for (const PlannedRow& r : plan.rows)
        if (r.row->kind == RowKind::ProgressMaximum && holds(plan, r, store)) maximum = r.row->value.k;
    return maximum;
}

}  // namespace

void transmit(int algorithmType, ParameterStore& store, MessageSink& sink) {
    // An invalid algorithm sends nothing, and progressMaximum gives 0 for it.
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

// The plan's conditions are checked against a default store.
int numberUpDownProgressMaximum() { return finalMaximum(numberUpDownPlan(), ParameterStore{}); }

int messageRowCount(const AddressMap& map) {
    return static_cast<int>(std::ranges::count_if(map.rows, [](const AddressRow& r) { return r.isMessage(); }));
}

int progressStepRowCount(const AddressMap& map) {
    return static_cast<int>(
        std::ranges::count_if(map.rows, [](const AddressRow& r) { return r.kind == RowKind::ProgressStep; }));
}

}  // namespace kq7::model
