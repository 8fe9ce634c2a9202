// The text of a unit setup file: whatever opens saves to a text that opens as the same
// setup, and every message it sends is well formed.
#include <cstddef>
#include <cstdint>
#include <string_view>

#include "files/unit_setup_file.h"
#include "fuzz_check.h"
#include "model/system_settings.h"
#include "model/transmit.h"
#include "protocol/message.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    using namespace kq7;
    const files::UnitSetupRead read = files::parseUnitSetup(std::string_view(reinterpret_cast<const char*>(data), size));
    FUZZ_CHECK(read.setup.has_value() == read.error.empty());
    if (!read) return 0;
    const files::UnitSetupRead again = files::parseUnitSetup(files::unitSetupText(*read.setup));
    FUZZ_CHECK(again.setup.has_value());
    FUZZ_CHECK(*again.setup == *read.setup);
    model::MessageRecorder sent;
    model::sendUnitSetup(*read.setup, sent);
    for (const auto& m : sent.messages) FUZZ_CHECK(protocol::isValidParameterMessage(m));
    return 0;
}
