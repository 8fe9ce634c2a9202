#pragma once
// A patch of one algorithm set up by control name, sent into a recorder, and the sent
// messages read back as address and value.

#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "model/slot_maps.h"
#include "model/transmit.h"

namespace kq7::model::test_support {

struct Sent {
    std::uint8_t a1 = 0, a2 = 0, a3 = 0;
    int value = 0;
    int nibbles = 0;
    std::uint16_t at() const { return static_cast<std::uint16_t>(a2 << 8 | a3); }
};

inline Sent decode(const std::vector<std::uint8_t>& m) {
    Sent s{m.at(6), m.at(7), m.at(8)};
    s.nibbles = m.size() == 15 ? 4 : 2;
    for (int i = 0; i < s.nibbles; ++i) s.value = s.value << 4 | m.at(static_cast<std::size_t>(9 + i));
    return s;
}

class Patch {
public:
    explicit Patch(int type) : type_(type), slots_(slotMap(type)) {}

    // Writes every slot that mirrors the control (a control may be listed twice).
    Patch& set(std::string_view control, std::int32_t value) {
        bool found = false;
        for (const auto& e : slots_)
            if (e.control == control || e.alternate == control) {
                store.set(e.slot, value);
                found = true;
            }
        EXPECT_TRUE(found) << "no slot for " << control;
        return *this;
    }
    // The same, for a control the algorithm may not have (the master tempo).
    Patch& setIfAny(std::string_view control, std::int32_t value) {
        if (slotOf(slots_, control) >= 0) set(control, value);
        return *this;
    }
    std::int32_t get(std::string_view control) const { return store.get(slotOf(slots_, control)); }

    MessageRecorder send() {
        MessageRecorder r;
        transmit(type_, store, r);
        return r;
    }
    std::vector<Sent> sent() {
        std::vector<Sent> out;
        for (const auto& m : send().messages) out.push_back(decode(m));
        return out;
    }
    // The values sent to one address, in order.
    std::vector<int> valuesAt(std::uint16_t at) {
        std::vector<int> out;
        for (const Sent& s : sent())
            if (s.at() == at) out.push_back(s.value);
        return out;
    }

    ParameterStore store;

private:
    int type_;
    std::span<const SlotEntry> slots_;
};

}  // namespace kq7::model::test_support
