#include "files/text_file.h"

#include <iconv.h>

#include <algorithm>
#include <cerrno>
#include <vector>

#include "files/atomic_file.h"
#include "protocol/utf8.h"

namespace kq7::files {

namespace {

// Windows' Japanese code page: Shift-JIS with the vendor extensions that text files
// written on such systems carry.
constexpr const char* kShiftJis = "CP932";
constexpr std::string_view kByteOrderMark = "\xEF\xBB\xBF";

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

// The Shift-JIS form of the text when it reads back as exactly this text: every
// character converts back to itself (CP932 maps several characters to the same code,
// 〜 and its full-width look-alike for one), and the bytes cannot be taken for UTF-8,
// as the reader tries that first (ﾃ･ is C3 A5 in Shift-JIS, which is å in UTF-8).
// Plain ASCII is the same in both.
std::optional<std::string> shiftJisFor(std::string_view utf8) {
    std::optional<std::string> sjis = convert(utf8, kShiftJis, "UTF-8");
    if (!sjis) return std::nullopt;
    const bool ascii = std::ranges::all_of(*sjis, [](char c) { return static_cast<unsigned char>(c) < 0x80; });
    if (!ascii && protocol::isValidUtf8(*sjis)) return std::nullopt;
    if (convert(*sjis, "UTF-8", kShiftJis) != utf8) return std::nullopt;
    return sjis;
}

}  // namespace

bool isValidUtf8(std::string_view s) { return protocol::isValidUtf8(s); }

std::optional<std::string> shiftJisToUtf8(std::string_view bytes) { return convert(bytes, "UTF-8", kShiftJis); }


TextRead readTextFile(const std::filesystem::path& path, std::string_view kind) {
    TextRead result;
    const FileBytes file = readFileBytes(path, kTextFileLimit);
    if (!file.ok()) {
        result.error = file.error;
        return result;
    }
    if (file.tooLarge) {
        result.error = fileError(path, "is larger than 1 MiB; this is not " + std::string(kind));
        return result;
    }
    result = decodeText(std::string_view(reinterpret_cast<const char*>(file.data.data()), file.data.size()));
    if (!result) result.error = fileError(path, result.error);
    return result;
}

TextRead decodeText(std::string_view raw) {
    TextRead result;
    if (raw.starts_with(kByteOrderMark)) raw.remove_prefix(kByteOrderMark.size());
    if (isValidUtf8(raw)) {
        result.text = normaliseLineEnds(raw);
        result.encoding = TextEncoding::Utf8;
    } else if (auto converted = shiftJisToUtf8(raw)) {
        result.text = normaliseLineEnds(*converted);
        result.encoding = TextEncoding::ShiftJis;
    } else {
        result.error = "is neither UTF-8 nor Shift-JIS text";
    }
    return result;
}

EncodedText encodeText(std::string_view utf8Text) {
    std::string withCrLf;
    withCrLf.reserve(utf8Text.size() + utf8Text.size() / 8 + 2);
    for (char c : utf8Text) {
        if (c == '\n') withCrLf += "\r\n";
        else withCrLf.push_back(c);
    }
    if (!utf8Text.empty()) withCrLf += "\r\n";

    EncodedText result;
    if (auto sjis = shiftJisFor(withCrLf)) {
        result.bytes = std::move(*sjis);
        result.encoding = TextEncoding::ShiftJis;
    } else {
        // A reader takes a leading U+FEFF for a byte-order mark; one more keeps it.
        if (withCrLf.starts_with(kByteOrderMark)) result.bytes = kByteOrderMark;
        result.bytes += withCrLf;
        result.encoding = TextEncoding::Utf8;
    }
    return result;
}

TextWrite writeTextFile(const std::filesystem::path& path, std::string_view utf8Text) {
    const EncodedText encoded = encodeText(utf8Text);
    TextWrite result;
    result.encoding = encoded.encoding;
    result.error = writeFileAtomically(
        path, std::span(reinterpret_cast<const std::uint8_t*>(encoded.bytes.data()), encoded.bytes.size()));
    return result;
}

}  // namespace kq7::files
