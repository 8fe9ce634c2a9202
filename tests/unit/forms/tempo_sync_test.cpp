// Tempo sync: a check box swaps a time or rate bar for a note list. The patch keeps the
// list's index, and while the box is checked the unit gets the note at the bar's address,
// numbered past the bar's values.

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <utility>
#include <vector>

#include "forms/patch_values.h"
#include "forms/windows.h"
#include "model/address_map.h"
#include "model/slot_maps.h"
#include "model/transmit.h"

namespace kq7::forms {
namespace {

using model::AddressRow;

std::string replaced(std::string_view text, const std::string& from, const std::string& to) {
    std::string out(text);
    if (const auto at = out.find(from); at != std::string::npos) out.replace(at, from.size(), to);
    return out;
}

// The messages of a transmit with the control each one comes from.
struct RowRecorder final : model::MessageSink {
    void send(std::span<const std::uint8_t>) override {}
    void sendRow(std::span<const std::uint8_t> m, const AddressRow& row) override {
        int value = 0;
        for (std::size_t i = 9; i + 2 < m.size(); ++i) value = value << 4 | m[i];
        sent.emplace_back(row.control, value);
    }
    std::vector<std::pair<std::string_view, int>> sent;
};

// A store in which `row` is sent: the window's defaults with each term of its condition
// made true ("on" turns on the switch that opens the row's block).
model::ParameterStore storeSending(int type, std::span<const AddressRow> rows, const AddressRow& row) {
    model::ParameterStore store = *windowDefaults(type);
    const auto slots = model::slotMap(type);
    const auto set = [&](std::string_view control, int value) { store.set(model::slotOf(slots, control), value); };
    model::forEachConditionTerm(row.when, [&](const model::ConditionTerm& t) {
        if (t.relation == model::Relation::Equal || t.relation == model::Relation::AtLeast) set(t.control, t.value);
        if (t.relation != model::Relation::BlockOn) return;
        std::string_view blockSwitch;
        for (const AddressRow& r : rows) {
            if (&r == &row) break;
            if (r.kind == model::RowKind::ProgressStep) blockSwitch = {};
            else if (r.isMessage() && blockSwitch.empty()) blockSwitch = r.control;
        }
        set(blockSwitch, 1);
    });
    return store;
}

TEST(TempoSync, EveryNoteListIsKeptAndSentAtItsBarsAddressWhileChecked) {
    int checked = 0;
    for (const WindowTable* table : windowTables()) {
        const int type = table->algorithmType;
        const auto rows = model::addressMap(type).rows;
        const auto slots = model::slotMap(type);
        for (const TableControl& c : tableControls(*table)) {
            if (c.row.behaviour != Behaviour::TempoSync) continue;
            SCOPED_TRACE(std::string(c.row.name));
            EXPECT_GE(model::slotOf(slots, c.row.combo), 0) << "no slot keeps " << c.row.combo;
            const std::string off = std::string(c.row.name) + "=0", on = std::string(c.row.name) + "=1";
            int barRows = 0;
            for (const AddressRow& bar : rows) {
                if (!bar.isMessage() || bar.control != c.row.bar || bar.when.find(off) == std::string_view::npos)
                    continue;
                ++barRows;
                const std::string when = replaced(bar.when, off, on);
                const auto note = std::ranges::find_if(rows, [&](const AddressRow& r) {
                    return r.isMessage() && r.at == bar.at && r.when == when;
                });
                ASSERT_NE(note, rows.end()) << "nothing sent at " << bar.at << " when " << when;
                EXPECT_EQ(note->control, c.row.combo);
                // Thirteen notes, numbered past every time the bar sends.
                const int first = model::sentRange(*note).lo;
                EXPECT_EQ(model::sentRange(*note).hi, first + 12);
                EXPECT_GT(first, model::sentRange(bar).hi);

                model::ParameterStore store = storeSending(type, rows, *note);
                store.set(model::slotOf(slots, c.row.combo), 5);
                RowRecorder recorder;
                model::transmit(type, store, recorder);
                const std::pair<std::string_view, int> expected{c.row.combo, first + 5};
                EXPECT_NE(std::ranges::find(recorder.sent, expected), recorder.sent.end())
                    << "note 5 is not sent as " << first + 5;
                ++checked;
            }
            EXPECT_GT(barRows, 0) << "the bar is never sent unsynced";
        }
    }
    EXPECT_GT(checked, 40);
}

}  // namespace
}  // namespace kq7::forms
