#pragma once
// Helpers shared by the commands of kq7-tool.

#include <cstdint>
#include <optional>
#include <ostream>
#include <span>
#include <string>
#include <vector>

namespace kq7::cli {

using Args = std::vector<std::string>;

// A whole-string number in the given base, or nothing.
std::optional<long> parseNumber(const std::string& text, int base);

// "F0 41 ... F7": upper-case hexadecimal bytes separated by single blanks.
std::string hexBytes(std::span<const std::uint8_t> bytes);

// Prints "kq7-tool: REASON" as one line and returns the usage exit code (2).
int usageError(std::ostream& err, const std::string& reason);

// Prints "kq7-tool: REASON" as one line and returns the failure exit code (1).
int failure(std::ostream& err, const std::string& reason);

}  // namespace kq7::cli
