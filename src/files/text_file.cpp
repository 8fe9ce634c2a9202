#include "files/text_file.h"

#include <iconv.h>

#include <cerrno>
#include <vector>

#include "files/atomic_file.h"

namespace kq7::files {

namespace {

// Windows' Japanese code page: Shift-JIS with the vendor extensions that text files
// written on such systems carry.
constexpr const char* kShiftJis = "CP932";

std::optional<std::string> convert(std::string_view in, const char* to, const char* from) {
    iconv_t cd = ::iconv_open(to, from);
    if (cd == reinterpret_cast<iconv_t>(-1)) return std::nullopt;
    std::string out(in.size() * 2 + 16, '\0');
    char* src = const_cast<char*>(in.data());
    std::size_t srcLeft = in.size();
    std::size_t used = 0;
    bool ok = true;
    while (srcLeft > 0) {
        char* dst = out.data() + used;
        std::size_t dstLeft = out.size() - used;
        const std::size_t r = ::iconv(cd, &src, &srcLeft, &dst, &dstLeft);
        used = out.size() - dstLeft;
        if (r != static_cast<std::size_t>(-1)) continue;
        if (errno == E2BIG) {
            out.resize(out.size() * 2);
            continue;
        }
        ok = false;  // EILSEQ or EINVAL: not convertible, or cut off
        break;
    }
    ::iconv_close(cd);
    if (!ok) return std::nullopt;
    out.resize(used);
    return out;
}

// CR LF and lone CR become '\n'; one final line end is dropped.
std::string normaliseLineEnds(std::string_view text) {
    std::string out;
    out.reserve(text.size());
    for (std::size_t i = 0; i < text.size(); ++i) {
        if (text[i] == '\r') {
            out.push_back('\n');
            if (i + 1 < text.size() && text[i + 1] == '\n') ++i;
        } else {
            out.push_back(text[i]);
        }
    }
    if (!out.empty() && out.back() == '\n') out.pop_back();
    return out;
}

}  // namespace

bool isValidUtf8(std::string_view s) {
    for (std::size_t i = 0; i < s.size();) {
        const auto b = static_cast<unsigned char>(s[i]);
        std::size_t extra = b < 0x80 ? 0 : (b & 0xE0) == 0xC0 ? 1 : (b & 0xF0) == 0xE0 ? 2 : (b & 0xF8) == 0xF0 ? 3 : 9;
        if (extra == 9 || i + extra >= s.size()) return false;
        if (extra == 1 && b < 0xC2) return false;  // overlong
        for (std::size_t k = 1; k <= extra; ++k)
            if ((static_cast<unsigned char>(s[i + k]) & 0xC0) != 0x80) return false;
        i += extra + 1;
    }
    return true;
}

std::optional<std::string> shiftJisToUtf8(std::string_view bytes) { return convert(bytes, "UTF-8", kShiftJis); }

std::optional<std::string> utf8ToShiftJis(std::string_view utf8) { return convert(utf8, kShiftJis, "UTF-8"); }

TextRead readTextFile(const std::filesystem::path& path) {
    TextRead result;
    const FileBytes file = readFileBytes(path, kTextFileLimit);
    if (!file.ok()) {
        result.error = file.error;
        return result;
    }
    if (file.tooLarge) {
        result.error = fileError(path, "is larger than 1 MiB; this is not a message text");
        return result;
    }
    std::string_view raw(reinterpret_cast<const char*>(file.data.data()), file.data.size());
    if (raw.starts_with("\xEF\xBB\xBF")) raw.remove_prefix(3);
    if (isValidUtf8(raw)) {
        result.text = normaliseLineEnds(raw);
        result.encoding = TextEncoding::Utf8;
    } else if (auto converted = shiftJisToUtf8(raw)) {
        result.text = normaliseLineEnds(*converted);
        result.encoding = TextEncoding::ShiftJis;
    } else {
        result.error = fileError(path, "is neither UTF-8 nor Shift-JIS text");
    }
    return result;
}

TextWrite writeTextFile(const std::filesystem::path& path, std::string_view utf8Text) {
    std::string withCrLf;
    withCrLf.reserve(utf8Text.size() + utf8Text.size() / 8 + 2);
    for (char c : utf8Text) {
        if (c == '\n') withCrLf += "\r\n";
        else withCrLf.push_back(c);
    }
    if (!utf8Text.empty()) withCrLf += "\r\n";

    TextWrite result;
    std::string bytes;
    if (auto sjis = utf8ToShiftJis(withCrLf)) {
        bytes = std::move(*sjis);
        result.encoding = TextEncoding::ShiftJis;
    } else {
        bytes = std::move(withCrLf);
        result.encoding = TextEncoding::Utf8;
    }
    result.error = writeFileAtomically(
        path, std::span(reinterpret_cast<const std::uint8_t*>(bytes.data()), bytes.size()));
    return result;
}

}  // namespace kq7::files
