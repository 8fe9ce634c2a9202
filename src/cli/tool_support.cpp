/*
 * Helpers the kq7-tool commands share: whole-string number parsing, spaced hex dumps of byte runs,
 * and two error printers that write one "kq7-tool: " line and return the exit code the command
 * passes on.
 */
#include "cli/tool_support.h"

#include <charconv>
#include <iomanip>
#include <sstream>

#include "cli/commands.h"

namespace kq7::cli {

std::optional<long> parseNumber(const std::string& text, int base) {
    long value = 0;
    const char* end = text.data() + text.size();
    auto [ptr, ec] = std::from_chars(text.data(), end, value, base);
    // Empty text, a value out of range for long and any trailing character, as in "12x", all give
    // nothing.
    if (text.empty() || ec != std::errc{} || ptr != end) return std::nullopt;
    return value;
}

std::string hexBytes(std::span<const std::uint8_t> bytes) {
    std::ostringstream s;
    s << std::uppercase << std::hex << std::setfill('0');
    for (std::size_t i = 0; i < bytes.size(); ++i) {
        if (i) s << ' ';
        s << std::setw(2) << static_cast<int>(bytes[i]);
    }
    return s.str();
}

int usageError(std::ostream& err, const std::string& reason) {
    err << "kq7-tool: " << reason << '\n';
    return kExitUsage;
}

int failure(std::ostream& err, const std::string& reason) {
    err << "kq7-tool: " << reason << '\n';
    return kExitFailure;
}

}  // namespace kq7::cli
