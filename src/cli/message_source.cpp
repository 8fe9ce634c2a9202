#include "cli/message_source.h"

#include <algorithm>
#include <cctype>
#include <filesystem>
#include <iterator>
#include <optional>

#include "files/atomic_file.h"
#include "files/text_file.h"

namespace kq7::cli {

namespace {

MessageSource fromBytes(std::vector<std::uint8_t> data, const std::string& name) {
    MessageSource source;
    auto blank = [](std::uint8_t b) { return b == ' ' || b == '\t' || b == '\r' || b == '\n'; };
    std::size_t first = 0;
    while (first < data.size() && blank(data[first])) ++first;
    if (first < data.size() && data[first] == 0xF0) {
        source.bytes = std::move(data);
        return source;
    }
    // Text holds no control codes but tab and the line ends.
    const bool text = std::none_of(data.begin(), data.end(), [&](std::uint8_t b) { return b < 0x20 && !blank(b); });
    const std::string_view raw(reinterpret_cast<const char*>(data.data()), data.size());
    if (text && files::isValidUtf8(raw)) {
        source.isText = true;
        source.text.assign(raw);
    } else if (auto converted = text ? files::shiftJisToUtf8(raw) : std::nullopt) {
        source.isText = true;
        source.text = std::move(*converted);
    } else {
        // Neither: name the first byte, where a .syx file would hold F0.
        const char* hex = "0123456789ABCDEF";
        const std::uint8_t b = data[first];
        source.error = name + ": is neither a .syx file nor hexadecimal text: byte " + std::to_string(first) + " is " +
                       hex[b >> 4] + hex[b & 15] + ", where a .syx file starts with F0";
    }
    return source;
}

// The files that hold values, not messages, by their extension (in any case): what reads
// them instead.
std::optional<std::string> notMessages(const std::string& path) {
    std::string extension = std::filesystem::path(path).extension().string();
    std::transform(extension.begin(), extension.end(), extension.begin(),
                   [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    const std::string exporting = "'kq7-tool export " + path + "' gives the messages the editor sends for it";
    if (extension == ".kq7")
        return path + ": is a patch file, not messages: 'kq7-tool show " + path + "' prints it as its window shows it, " +
               exporting;
    if (extension == ".kqu") return path + ": is a user-scale file, not messages: " + exporting;
    if (extension == ".kqm") return path + ": is a MIDI map file, not messages: " + exporting;
    if (extension == ".kq7setup") return path + ": is a unit setup, not messages: " + exporting;
    return std::nullopt;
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
    if (auto error = notMessages(path)) return {.error = *error};
    return fromBytes(std::move(file.data), path);
}

}  // namespace kq7::cli
