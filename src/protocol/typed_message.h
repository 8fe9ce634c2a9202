#pragma once
// A system-exclusive message typed as hexadecimal text: the check that runs when the
// user presses Send, and the 512-byte buffer the checked message is handed over in.

#include <array>
#include <cstdint>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "protocol/translatable.h"

namespace kq7::protocol {

inline constexpr std::size_t kTypedMessageCapacity = 512;

// Report lines of the check, in the order they appear (translatable: a window shows them
// in the user's language, piece by piece, kTranslatedPieces).
namespace typed_text {
inline constexpr std::string_view kExample = KQ7_TRANSLATABLE("TypedMessage", "入力例．F0 7E 7F 09 01 F7");
inline constexpr std::string_view kLimit = KQ7_TRANSLATABLE("TypedMessage", "最大512ﾊﾞｲﾄのデータを入力できます．");
inline constexpr std::string_view kAnalysing = KQ7_TRANSLATABLE("TypedMessage", "入力データ解析中．．．");
inline constexpr std::string_view kOddLength = KQ7_TRANSLATABLE("TypedMessage", "入力に誤りがあります．２文字でＤＡＴＡ一つ分です．");
inline constexpr std::string_view kSizePrefix = KQ7_TRANSLATABLE("TypedMessage", "送信サイズ");
inline constexpr std::string_view kSizeSuffix = KQ7_TRANSLATABLE("TypedMessage", "バイト");
inline constexpr std::string_view kFrame = KQ7_TRANSLATABLE("TypedMessage", "ｼｽﾃﾑｴｸｽｸﾙｰｼﾌﾞﾒｯｾｰｼﾞはF0 ではじまり F7で終わります．");
inline constexpr std::string_view kBadCharSuffix = KQ7_TRANSLATABLE("TypedMessage", "ﾊﾞｲﾄ目の文字NG");
// After this many bad-character lines, one line counts the rest, so that the report of
// any text stays short: "ほか" + n + "文字NG".
inline constexpr std::size_t kMaxBadCharLines = 40;
inline constexpr std::string_view kMoreBadPrefix = KQ7_TRANSLATABLE("TypedMessage", "ほか");
inline constexpr std::string_view kMoreBadSuffix = KQ7_TRANSLATABLE("TypedMessage", "文字NG");
inline constexpr std::string_view kTooLong = KQ7_TRANSLATABLE("TypedMessage", "512ﾊﾞｲﾄを超えるﾒｯｾｰｼﾞは送信できません．");
inline constexpr std::string_view kDone = KQ7_TRANSLATABLE("TypedMessage", "完了！");
inline constexpr std::string_view kFailed = KQ7_TRANSLATABLE("TypedMessage", "入力に誤りがあります．送信できません．");
// Every text above: a report line is these pieces, numbers and blanks.
inline constexpr std::string_view kTranslatedPieces[] = {kExample,    kLimit,         kAnalysing,     kOddLength,
                                                         kSizePrefix, kSizeSuffix,    kFrame,         kBadCharSuffix,
                                                         kMoreBadPrefix, kMoreBadSuffix, kTooLong,   kDone,
                                                         kFailed};
}  // namespace typed_text

struct TypedMessageCheck {
    bool ok = false;
    std::vector<std::string> report;   // every line, the three opening lines included
    std::vector<std::uint8_t> bytes;   // the message, F0 to F7, when ok
};

// Checks UTF-8 text: every character at or below U+0020 is dropped, even inside a byte
// ("F 0" reads F0); the rest must be an even number of hexadecimal digits starting with
// F0 and ending with F7, and the message may hold at most 512 bytes.
TypedMessageCheck checkTypedMessage(std::string_view utf8Text);

// The buffer a checked message is handed over in. Like the unit's editor it keeps the
// tail of a longer earlier message behind a shorter one; only count() tells where the
// message ends, and message() is exactly that many bytes.
class TypedMessageBuffer {
public:
    // Stores the bytes from the start of the buffer; refuses (returns false, changes
    // nothing) more than 512 bytes.
    bool store(std::span<const std::uint8_t> bytes);
    std::span<const std::uint8_t> message() const { return {buf_.data(), count_}; }
    // The message cut after each F7: the messages of a text that holds several, in order.
    // Every byte of message() is in one of them, so nothing typed is dropped; a piece that
    // is no complete message is refused by the output.
    std::vector<std::span<const std::uint8_t>> messages() const;
    std::size_t count() const { return count_; }
    const std::array<std::uint8_t, kTypedMessageCapacity>& bytes() const { return buf_; }

    bool sendRequested() const { return sendRequest_; }
    void requestSend() { sendRequest_ = true; }
    void clearSendRequest() { sendRequest_ = false; }

private:
    std::array<std::uint8_t, kTypedMessageCapacity> buf_{};
    std::size_t count_ = 0;
    bool sendRequest_ = false;
};

// "F0 41 ... F7 " : each byte as two upper-case hexadecimal digits followed by a blank.
std::string hexText(std::span<const std::uint8_t> bytes);
// The same, with a line break instead of the blank after every `perLine` bytes (none after
// the last; 0: no breaks): how the message window shows a received dump. The check drops
// the line breaks again, so the text sends the same bytes.
std::string hexLines(std::span<const std::uint8_t> bytes, std::size_t perLine = 16);
// The same with each F0 starting a line: one group of lines for each message of a stream
// of several (16 bytes a line, counted from the message's F0).
std::string hexMessageLines(std::span<const std::uint8_t> bytes, std::size_t perLine = 16);

// A line longer than this makes a message text hard to edit: the window lays it out anew.
inline constexpr std::size_t kLongLine = 4096;
// True when a line of the UTF-8 text has more than `characters` characters.
bool hasLineLongerThan(std::string_view utf8Text, std::size_t characters = kLongLine);
// The text laid out as hexMessageLines lays out bytes: its characters two at a time as
// HexTextReader reads them, a blank after each pair, a line break instead before a pair
// that reads F0 and after 16 pairs. Every character but the separators stays as it is
// (also one that is no digit), so the text reads as the same bytes and the check reports
// the same; only blanks and line breaks change.
std::string layOutAsMessages(std::string_view utf8Text, std::size_t perLine = 16);

}  // namespace kq7::protocol
