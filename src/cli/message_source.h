#pragma once
// Reading the messages a command is given: a .syx file (raw bytes back to back) or a
// message text (.KQS: hexadecimal as the message window writes it, UTF-8 or Shift-JIS).

#include <cstdint>
#include <functional>
#include <span>
#include <istream>
#include <string>
#include <vector>

namespace kq7::cli {

inline constexpr std::size_t kMessageFileLimit = 16 * 1024 * 1024;

struct MessageSource {
    bool isText = false;
    std::vector<std::uint8_t> bytes = {};  // the raw bytes of a .syx file
    std::string text = {};                 // the UTF-8 text of a message text
    std::string error;                // names the file and the reason when it could not be read
    bool ok() const { return error.empty(); }
};

// Raw bytes when the first byte after any blanks is F0, otherwise text. "-" reads `in`.
MessageSource readMessageSource(const std::string& path, std::istream& in);

// The same, read a piece at a time: raw bytes go to `bytes` piece by piece as they are read,
// with no limit and none of them kept (the source's `bytes` stay empty); a text is read
// whole, as above.
MessageSource readMessageSource(const std::string& path, std::istream& in,
                                const std::function<void(std::span<const std::uint8_t>)>& bytes);

}  // namespace kq7::cli
