// Text typed or opened in the message window: the check run by Send, and the reader of
// hexadecimal text with several messages, which reads the bytes the text spells exactly
// as they are read as a .syx file.
#include <cstddef>
#include <cstdint>
#include <string_view>
#include <vector>

#include "fuzz_check.h"
#include "protocol/midi_stream.h"
#include "protocol/typed_message.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    using namespace kq7::protocol;
    const std::string_view text(reinterpret_cast<const char*>(data), size);

    const TypedMessageCheck check = checkTypedMessage(text);
    FUZZ_CHECK(check.report.size() >= 5);
    if (check.ok) {
        FUZZ_CHECK(check.bytes.size() >= 2 && check.bytes.size() <= kTypedMessageCapacity);
        FUZZ_CHECK(check.bytes.front() == 0xF0 && check.bytes.back() == 0xF7);
        TypedMessageBuffer buffer;
        FUZZ_CHECK(buffer.store(check.bytes));
        FUZZ_CHECK(buffer.count() == check.bytes.size());
        // The text the message window shows for the bytes checks to the same bytes.
        FUZZ_CHECK(checkTypedMessage(hexText(check.bytes)).bytes == check.bytes);
    } else {
        FUZZ_CHECK(check.bytes.empty());
    }

    // A text in which every character is a digit or a separator reads to the same messages
    // as its bytes; the units' places stand inside the text.
    std::vector<std::uint8_t> bytes;
    bool clean = true;
    HexTextReader reader(text);
    for (HexByte b; reader.nextByte(b);) {
        clean = clean && b.good();
        bytes.push_back(b.value());
    }
    clean = clean && !reader.leftOver();
    std::size_t problems = 0;
    readMidiText(text, [&](const MidiUnit& unit) {
        FUZZ_CHECK(unit.place && unit.place->offset < size);
        if (isProblem(unit.kind)) ++problems;
        if (unit.kind == UnitKind::BadText) FUZZ_CHECK(!clean && !unit.problem.empty());
    });
    const SysexMessages fromText = sysexMessagesOfText(text);
    FUZZ_CHECK(fromText.problems.size() == problems);
    if (clean) {
        const SysexMessages fromBytes = sysexMessagesOf(bytes);
        FUZZ_CHECK(fromText.messages == fromBytes.messages);
        FUZZ_CHECK(fromText.problems.size() == fromBytes.problems.size());
    }
    return 0;
}
