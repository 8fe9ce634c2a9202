// Text typed or opened in the message window: the check run by Send, and the splitter
// that reads hexadecimal text with several messages.
#include <cstddef>
#include <cstdint>
#include <string_view>

#include "fuzz_check.h"
#include "protocol/sysex_stream.h"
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

    const SysexSplit split = splitSysexText(text);
    for (const auto& m : split.messages) {
        FUZZ_CHECK(m.size() >= 2 && m.front() == 0xF0 && m.back() == 0xF7);
        for (std::size_t i = 1; i + 1 < m.size(); ++i) FUZZ_CHECK(m[i] < 0x80);
    }
    return 0;
}
