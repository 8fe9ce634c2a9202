/*
 * Reads a message input from a file or standard input and classifies it: raw bytes when the first
 * non-blank byte is F0, otherwise UTF-8 or Shift JIS text, otherwise an error. readMessageSource
 * reads 64 KiB pieces through take. Once the input is known to be raw and a byte callback is
 * given, the pieces go to that callback instead of being kept. Everything else is kept up to
 * kMessageFileLimit and judged by fromBytes. Paths whose extension marks a patch, user-scale, MIDI
 * map or setup file are refused with a hint.
 */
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

bool isBlank(std::uint8_t b) { return b == ' ' || b == '\t' || b == '\r' || b == '\n'; }

MessageSource fromBytes(std::vector<std::uint8_t> data, const std::string& name) {
    MessageSource source;
    const auto blank = isBlank;
    std::size_t first = 0;
    while (first < data.size() && blank(data[first])) ++first;
    // Leading blanks are skipped only for this test; the stored bytes keep them.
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
        // For example, an input starting with two spaces and then byte 0x01 fails the text test
        // and gives "byte 2 is 01".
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

MessageSource readMessageSource(const std::string& path, std::istream& in,
                                const std::function<void(std::span<const std::uint8_t>)>& bytes) {
    const std::string name = path == "-" ? "standard input" : path;
    constexpr std::size_t kPieceBytes = 64 * 1024;
    std::error_code missing;
    // Only an existing regular file is checked by extension. A missing path falls through to
    // readFilePieces, and the error_code keeps is_regular_file from throwing.
    if (path != "-" && std::filesystem::is_regular_file(path, missing))
        if (auto error = notMessages(path)) return {.error = *error};
    // What is kept: the blanks before the first byte, then all of a text or of raw bytes
    // that no `bytes` takes.
    std::vector<std::uint8_t> kept;
    std::optional<bool> raw;  // known once a byte other than a blank came
    bool tooLarge = false;
    const auto take = [&](std::span<const std::uint8_t> piece) {
        // Once the input is known to be raw, each further piece goes straight to the callback and
        // nothing is kept.
        if (raw && *raw && bytes) {
            bytes(piece);
            return true;
        }
        kept.insert(kept.end(), piece.begin(), piece.end());
        if (!raw) {
            const auto first = std::ranges::find_if_not(kept, isBlank);
            // The first non-blank byte decides. While the kept bytes are all blanks, raw stays
            // unknown and the next piece is appended.
            if (first != kept.end()) raw = *first == 0xF0;
            if (raw && *raw && bytes) {
                // The kept prefix, leading blanks included, is handed over once and then cleared,
                // so the callback sees every byte in order.
                bytes(kept);
                kept.clear();
                return true;
            }
        }
        // Returning false stops the reading. Bytes handed to the callback are never kept, so the
        // limit covers only kept bytes.
        tooLarge = kept.size() > kMessageFileLimit;
        return !tooLarge;
    };
    if (path == "-") {
        std::vector<char> buffer(kPieceBytes);
        // A short last read fails in.read, but gcount() is still above zero, so that last piece is
        // passed on too.
        while (in.read(buffer.data(), static_cast<std::streamsize>(buffer.size())) || in.gcount() > 0)
            if (!take({reinterpret_cast<const std::uint8_t*>(buffer.data()), static_cast<std::size_t>(in.gcount())}))
                break;
    } else if (auto error = files::readFilePieces(path, kPieceBytes, take)) {
        return {.error = *error};
    }
    if (tooLarge)
        return {.error = path == "-" ? name + " is larger than 16 MiB" : files::fileError(path, "is larger than 16 MiB")};
    // A streamed source returns empty, with no error, text or bytes; its content has already gone
    // to the callback.
    if (raw && *raw && bytes) return {};
    return fromBytes(std::move(kept), name);
}

// Without a byte callback, nothing is streamed: every byte is kept and classified by fromBytes.
MessageSource readMessageSource(const std::string& path, std::istream& in) { return readMessageSource(path, in, {}); }

}  // namespace kq7::cli
