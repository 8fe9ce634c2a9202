#include "cli/message_source.h"

#include <iterator>

#include "files/atomic_file.h"
#include "files/text_file.h"

namespace kq7::cli {

namespace {

MessageSource fromBytes(std::vector<std::uint8_t> data, const std::string& name) {
    MessageSource source;
    std::size_t first = 0;
    while (first < data.size() && data[first] <= 0x20) ++first;
    if (first < data.size() && data[first] == 0xF0) {
        source.bytes = std::move(data);
        return source;
    }
    source.isText = true;
    const std::string_view raw(reinterpret_cast<const char*>(data.data()), data.size());
    if (files::isValidUtf8(raw)) {
        source.text.assign(raw);
    } else if (auto converted = files::shiftJisToUtf8(raw)) {
        source.text = std::move(*converted);
    } else {
        source.error = name + ": is neither a .syx file nor a text in UTF-8 or Shift-JIS";
    }
    return source;
}

}  // namespace

MessageSource readMessageSource(const std::string& path, std::istream& in) {
    const std::string tooLarge = " is larger than 16 MiB";
    if (path == "-") {
        std::vector<std::uint8_t> data;
        for (std::istreambuf_iterator<char> it(in), end; it != end && data.size() <= kMessageFileLimit; ++it)
            data.push_back(static_cast<std::uint8_t>(*it));
        if (data.size() > kMessageFileLimit) return {.error = "standard input" + tooLarge};
        return fromBytes(std::move(data), "standard input");
    }
    files::FileBytes file = files::readFileBytes(path, kMessageFileLimit);
    if (!file.ok()) return {.error = file.error};
    if (file.tooLarge) return {.error = files::fileError(path, tooLarge.substr(1))};
    return fromBytes(std::move(file.data), path);
}

}  // namespace kq7::cli
