#pragma once
// The unit setup file: every system setting as the settings windows show it (item texts
// and shown numbers), one readable UTF-8 text in sections of key=value lines, so that two
// setups can be compared with diff. Reading is strict: an unknown or repeated key, a
// missing key or a value a window cannot show refuses the whole file with its line and
// the reason.

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

#include "model/system_settings.h"

namespace kq7::files {

std::string unitSetupText(const model::UnitSetup& setup);

struct UnitSetupRead {
    std::optional<model::UnitSetup> setup;
    std::string error;  // "line N: ..." or the file and the reason
    explicit operator bool() const { return setup.has_value(); }
};
UnitSetupRead parseUnitSetup(std::string_view text);

// The file: written atomically; read with the size limit of text files.
std::optional<std::string> writeUnitSetupFile(const std::filesystem::path& path, const model::UnitSetup& setup);
UnitSetupRead readUnitSetupFile(const std::filesystem::path& path);

}  // namespace kq7::files
