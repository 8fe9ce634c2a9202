// The bytes of a .syx file (or a capture), cut into units: the units cover the bytes in
// order without gaps or overlaps (real-time bytes apart, which stand where they arrived),
// every system-exclusive message is F0, data bytes below 80, F7, and the messages the tool
// sends are exactly those. The import of the bytes either refuses them with a line for
// each problem or gives patches whose transmits import back into patches that send the
// same bytes.
#include <cstddef>
#include <cstdint>
#include <span>
#include <vector>

#include "forms/patch_import.h"
#include "fuzz_check.h"
#include "model/transmit.h"
#include "protocol/midi_stream.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    using namespace kq7::protocol;
    const std::span<const std::uint8_t> bytes(data, size);
    std::size_t next = 0;  // where the next unit that is no real-time byte starts
    std::vector<std::vector<std::uint8_t>> messages;
    std::size_t problems = 0;
    readMidiBytes(bytes, [&](const MidiUnit& unit) {
        FUZZ_CHECK(unit.first < unit.end && unit.end <= size);
        if (unit.kind == UnitKind::RealTime) {
            FUZZ_CHECK(unit.bytes.size() == 1 && unit.bytes[0] >= 0xF8 && bytes[unit.first] == unit.bytes[0]);
            if (unit.first == next) next = unit.end;  // between two units
            return;
        }
        FUZZ_CHECK(unit.first == next);
        next = unit.end;
        // Stray bytes past the bound are counted, not kept.
        if (unit.kind == UnitKind::Stray)
            FUZZ_CHECK(unit.bytes.size() <= unit.arrived);
        else
            FUZZ_CHECK(unit.kind == UnitKind::TooLong || unit.bytes.size() == unit.arrived);
        FUZZ_CHECK(unit.arrived <= unit.end - unit.first);
        if (unit.kind == UnitKind::Sysex) {
            const auto m = unit.bytes;
            FUZZ_CHECK(m.size() >= 2 && m.front() == 0xF0 && m.back() == 0xF7);
            for (std::size_t i = 1; i + 1 < m.size(); ++i) FUZZ_CHECK(m[i] < 0x80);
            messages.emplace_back(m.begin(), m.end());
        }
        if (isProblem(unit.kind)) {
            FUZZ_CHECK(unit.kind != UnitKind::BadText);
            FUZZ_CHECK(!describeProblem(unit).empty());
            ++problems;
        }
    });
    // Only real-time bytes may follow the last unit.
    for (std::size_t i = next; i < size; ++i) FUZZ_CHECK(bytes[i] >= 0xF8);
    const SysexMessages sent = sysexMessagesOf(bytes);
    FUZZ_CHECK(sent.messages == messages);
    FUZZ_CHECK(sent.problems.size() == problems);

    // What the editor sends for each patch, one after the other.
    const auto sentBytes = [](const kq7::forms::ImportResult& r) {
        std::vector<std::uint8_t> out;
        for (const auto& patch : r.patches) {
            const auto type = kq7::model::algorithmTypeMessage(patch.algorithmType);
            out.insert(out.end(), type.begin(), type.end());
            auto store = patch.store;
            kq7::model::MessageRecorder recorder;
            kq7::model::transmit(patch.algorithmType, store, recorder);
            for (const auto& m : recorder.messages) out.insert(out.end(), m.begin(), m.end());
        }
        return out;
    };
    const kq7::forms::ImportResult imported = kq7::forms::importPatches(bytes);
    FUZZ_CHECK(imported.ok() || imported.patches.empty());  // a refusal imports nothing
    for (const std::string& p : imported.problems) FUZZ_CHECK(!p.empty());
    if (!imported.patches.empty()) {
        const std::vector<std::uint8_t> again = sentBytes(imported);
        const kq7::forms::ImportResult back = kq7::forms::importPatches(again);
        FUZZ_CHECK(back.ok() && back.patches.size() == imported.patches.size());
        FUZZ_CHECK(sentBytes(back) == again);
    }
    return 0;
}
