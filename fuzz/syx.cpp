// The bytes of a .syx file: split into messages, as a stream and as a file.
#include <cstddef>
#include <cstdint>
#include <span>

#include "fuzz_check.h"
#include "protocol/sysex_stream.h"

namespace {

void checkSplit(const kq7::protocol::SysexSplit& split, std::size_t size) {
    std::size_t total = 0;
    for (const auto& m : split.messages) {
        FUZZ_CHECK(m.size() >= 2 && m.front() == 0xF0 && m.back() == 0xF7);
        for (std::size_t i = 1; i + 1 < m.size(); ++i) FUZZ_CHECK(m[i] < 0x80);
        total += m.size();
    }
    FUZZ_CHECK(total <= size);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    using namespace kq7::protocol;
    const std::span<const std::uint8_t> bytes(data, size);
    const SysexSplit stream = splitSysex(bytes);
    const SysexSplit file = splitSysexFile(bytes);
    checkSplit(stream, size);
    checkSplit(file, size);
    // Blanks around messages are all a file may have more than a stream.
    if (stream.ok()) {
        FUZZ_CHECK(file.ok());
        FUZZ_CHECK(file.messages == stream.messages);
    }
    return 0;
}
