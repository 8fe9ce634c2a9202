#pragma once
// The typed-message text files (.KQS, also any .TXT): plain text, every line ended by
// CR LF. Written in Shift-JIS as the unit's other editors expect; read as UTF-8 (what
// Linux text files are) or Shift-JIS.

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

namespace kq7::files {

inline constexpr std::size_t kTextFileLimit = 1024 * 1024;

enum class TextEncoding { ShiftJis, Utf8 };

struct TextRead {
    std::optional<std::string> text;  // UTF-8, lines separated by '\n', no final line end
    TextEncoding encoding = TextEncoding::Utf8;
    std::string error;                // names the file and the reason otherwise
    explicit operator bool() const { return text.has_value(); }
};

// Refuses a file larger than 1 MiB or one that is neither valid UTF-8 nor Shift-JIS.
// `kind` names what the file was taken for in the refusal of a file too large.
TextRead readTextFile(const std::filesystem::path& path, std::string_view kind = "a message text");

// The text of a file's bytes as readTextFile takes them; the error holds only the reason.
TextRead decodeText(std::string_view bytes);

struct TextWrite {
    std::optional<std::string> error;
    TextEncoding encoding = TextEncoding::ShiftJis;  // what was written
};

// Writes each line of the UTF-8 text ended by CR LF, in Shift-JIS when that reads back
// as the same text; otherwise in UTF-8 (no byte-order mark), so that what is saved
// always opens as it was: Shift-JIS cannot hold the character, gives two characters the
// same code (〜 − ‖ ¢ £ ¬ and their full-width look-alikes), or gives bytes that are
// also valid UTF-8 (ﾃ･). Plain ASCII text, hexadecimal messages among it, is the same
// in both. The write is atomic: a failure leaves an earlier file untouched.
TextWrite writeTextFile(const std::filesystem::path& path, std::string_view utf8Text);

struct EncodedText {
    std::string bytes;
    TextEncoding encoding = TextEncoding::ShiftJis;
};

// The bytes writeTextFile writes for the text.
EncodedText encodeText(std::string_view utf8Text);

// Conversions used above; nothing when the input cannot be converted completely.
std::optional<std::string> shiftJisToUtf8(std::string_view bytes);
bool isValidUtf8(std::string_view bytes);

}  // namespace kq7::files
