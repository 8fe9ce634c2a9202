#pragma once
// Outside text quoted in a report: short, and with nothing that a terminal or a window
// would act on.

#include <cstddef>
#include <string>
#include <string_view>

namespace kq7::protocol {

// At most `maxChars` characters of `text`, cut with "…"; control characters and bytes
// that are not UTF-8 shown escaped (\x1b, \n, \t, \u2028).
std::string excerpt(std::string_view text, std::size_t maxChars = 80);

// The excerpt between single quotes.
std::string quotedExcerpt(std::string_view text, std::size_t maxChars = 80);

}  // namespace kq7::protocol
