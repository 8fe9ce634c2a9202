// A control kept in more than one slot (ROTARY MULTI's Fx Level, slots 28 and 30): with its
// slots at conflicting values, the text of the patch (`kq7-tool show`), the messages sent
// (`export`), the decoding of those messages and the window after a load all name the
// same value, and a capture writes it back to every slot.

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "editors/editors.h"
#include "forms/control_texts.h"
#include "forms/patch_values.h"
#include "forms/windows.h"
#include "model/decoder.h"
#include "model/parameter_store.h"
#include "model/slot_maps.h"
#include "model/transmit.h"

namespace kq7::editors {
namespace {

struct MultiSlotControl {
    const WindowTable* table;
    Control row;
    std::vector<int> slots;
};

std::vector<MultiSlotControl> multiSlotControls() {
    std::vector<MultiSlotControl> out;
    for (const WindowTable* table : forms::windowTables()) {
        const auto map = model::slotMap(table->algorithmType);
        for (const auto& c : forms::tableControls(*table)) {
            std::vector<int> slots;
            for (const auto& e : map)
                if (e.control == c.row.name || e.alternate == c.row.name) slots.push_back(e.slot);
            if (slots.size() > 1) out.push_back({table, c.row, slots});
        }
    }
    return out;
}

std::pair<int, int> rangeOf(const Control& row) {
    switch (row.kind) {
        case Kind::Combo:
        case Kind::Radio:
            return {0, static_cast<int>(row.items.size()) - 1};
        case Kind::Check:
            return {0, 1};
        case Kind::Bar:
        case Kind::UpDown:
            break;
    }
    return {row.min, row.max};
}

// What decoding says each message about `control` sets it to ("Fx Level (RO_FL_Bar): 10" -> "10").
std::vector<std::string> decodedValues(int type, const std::vector<std::vector<std::uint8_t>>& messages,
                                       std::string_view control) {
    const forms::WindowControlTexts texts;
    model::Decoder decoder(type, &texts);
    std::string marker(1, '(');  // appended: GCC 12 misreads a chain of + on strings
    marker.append(control).append("): ");
    std::vector<std::string> values;
    for (const auto& m : messages) {
        const std::string meaning = decoder.decode(m).meaning;
        for (auto at = meaning.find(marker); at != std::string::npos; at = meaning.find(marker, at + 1)) {
            const std::size_t from = at + marker.size();
            values.push_back(meaning.substr(from, meaning.find(" | ", from) - from));
        }
    }
    return values;
}

std::vector<std::vector<std::uint8_t>> exported(int type, model::ParameterStore store) {
    model::MessageRecorder recorder;
    model::transmit(type, store, recorder);
    return recorder.messages;
}

TEST(MultiSlotControls, ShowExportDecodeAndTheWindowAgreeOnConflictingSlots) {
    const auto controls = multiSlotControls();
    ASSERT_FALSE(controls.empty()) << "ROTARY MULTI's Fx Level has two slots";
    for (const auto& c : controls) {
        const int type = c.table->algorithmType;
        const auto map = model::slotMap(type);
        SCOPED_TRACE(std::string(c.table->className) + " " + std::string(c.row.name));

        // Every block on, so that the control's message is sent; each slot its own value.
        auto defaults = forms::windowDefaults(type);
        ASSERT_TRUE(defaults.has_value());
        model::ParameterStore store = *defaults;
        for (const auto& tab : c.table->tabs)
            if (!tab.onOff.empty()) store.set(model::slotOf(map, tab.onOff), 1);
        const auto [lo, hi] = rangeOf(c.row);
        const int n = static_cast<int>(c.slots.size());
        for (int i = 0; i < n; ++i) store.set(c.slots[static_cast<std::size_t>(i)], lo + (i + 1) * (hi - lo) / (n + 1));
        for (int i = 1; i < n; ++i)
            ASSERT_NE(store.get(c.slots[static_cast<std::size_t>(i)]), store.get(c.slots.front())) << "values conflict";

        // The lookup reads the last slot, which the window has always shown.
        const int read = model::slotOf(map, c.row.name);
        EXPECT_EQ(read, c.slots.back());
        const std::int32_t value = store.get(read);
        const std::string text = forms::shownText(c.row, value);

        // show
        std::string shown = "(not shown)";
        for (const auto& s : forms::shownValues(type, store))
            if (s.name == c.row.name) shown = s.text;
        EXPECT_EQ(shown, text);

        // export: the bytes of a patch whose slots all hold the value read
        model::ParameterStore agreed = store;
        for (int slot : c.slots) agreed.set(slot, value);
        const auto messages = exported(type, store);
        EXPECT_EQ(messages, exported(type, agreed));

        // decode of what export sent
        const auto decoded = decodedValues(type, messages, c.row.name);
        ASSERT_FALSE(decoded.empty()) << "no message sets the control";
        for (const auto& d : decoded) EXPECT_EQ(d, text);

        // the window, after a load; its capture makes the slots agree
        auto w = createEditorWindow(type);
        ASSERT_NE(w, nullptr);
        model::ParameterStore loaded = store;
        w->restore(loaded);
        const RawControl* control = w->control(c.row.name);
        ASSERT_NE(control, nullptr);
        EXPECT_EQ(control->rawValue(), value);
        model::ParameterStore captured;
        w->capture(captured);
        for (int slot : c.slots) EXPECT_EQ(captured.get(slot), value) << "slot " << slot;
    }
}

}  // namespace
}  // namespace kq7::editors
