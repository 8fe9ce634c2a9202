// The bytes of a message text file (.KQS, .TXT): whatever text they open as is saved and
// opened again unchanged.
#include <cstddef>
#include <cstdint>
#include <string_view>

#include "files/text_file.h"
#include "fuzz_check.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    using namespace kq7::files;
    const TextRead read = decodeText(std::string_view(reinterpret_cast<const char*>(data), size));
    FUZZ_CHECK(read.text.has_value() == read.error.empty());
    if (!read) return 0;
    FUZZ_CHECK(isValidUtf8(*read.text));
    FUZZ_CHECK(read.text->find('\r') == std::string::npos);
    const EncodedText saved = encodeText(*read.text);
    const TextRead again = decodeText(saved.bytes);
    FUZZ_CHECK(again.text.has_value());
    FUZZ_CHECK(*again.text == *read.text);
    return 0;
}
