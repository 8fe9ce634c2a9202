/*
 * Turns an address and a value into the words a settings window shows. utilitySettingText splits
 * the address into its area byte and an offset built from the second and third bytes. rowAt finds
 * the table row whose single address or evenly spaced run holds that offset, and also gives the
 * setting's index within the run. settingName and valueText then turn the row, index and value
 * into the two halves of the text. kRows is the only table, so an address it does not cover gives
 * no text.
 */
#include "model/utility_decoding.h"

#include <array>
#include <span>
#include <string_view>

#include "model/map_plan.h"
#include "model/system_settings.h"

namespace kq7::model {

namespace {

using Items = std::span<const std::string_view>;

// How a setting's value reads.
enum class Shown : std::uint8_t {
    Item,          // items[value]
    Plus,          // value + k
    Times,         // value · k
    Minus,         // value − k
    MuteOrLevel,   // 0 is "Mute"
    Tempo,         // 40..250 BPM; 251 is tempo from MIDI
    UserScale,     // one note of one of the five scales
    MidiMap,       // the bank or the patch of one program-change map entry
    NumberUpDown,  // a bank and its shown number, through the NUMBER U/D map
    NameCharacter, // one character of the patch name
};

// One row per setting, or per run of settings at evenly spaced addresses. Addresses are
// offsets of the second and third byte (second · 128 + third), so that a run carries
// over from 7F to the next second byte as the unit counts.
struct UtilityRow {
    // Area byte the row belongs to; rowAt skips rows of any other area, so the two patch rows at
    // the end never match an address starting 08.
    std::uint8_t area = protocol::kUtilityArea;
    // Offset of the first or only address. An offset belongs to the row when it lies in
    // first..last and differs from first by a whole number of steps.
    int first = 0;
    int last = -1;  // -1: one address
    int step = 1;
    // Data nibbles the setting is sent with; utilitySettingText notes any other count it is given.
    int nibbles = 4;
    std::string_view name;
    Shown shown = Shown::Item;
    std::int32_t lo = 0, hi = 0;  // the values the window sends
    Items items = {};
    // The constant that Plus adds, Times multiplies by and Minus subtracts; unused by the other
    // kinds.
    std::int32_t k = 0;
};

// Example: 01 3C gives 1 · 128 + 60 = 188, so the MIDI PC map run starts at offset 188.
constexpr int offsetOf(int second, int third) { return second * 0x80 + third; }

constexpr std::string_view kPitches[] = {"435Hz", "436Hz", "437Hz", "438Hz", "439Hz", "440Hz",
                                         "441Hz", "442Hz", "443Hz", "444Hz", "445Hz"};
constexpr std::string_view kCategories[] = {"E.GUITAR", "A.GUITAR", "BASS",    "KEYBOARD", "VOCAL",
                                            "GROOVE",   "REVERB",   "RSS",     "STUDIO",   "MASTER",
                                            "OTHERS1",  "OTHERS2",  "OTHERS3", "ALL"};

// The user-scale run has 60 settings two offsets apart, from 00 24 (36) to 36 + 118 = 154 (01 1A).
// settingName reads index / 12 as the scale and index % 12 as the note, so 00 3C (offset 60, index
// 12) is scale 2, note 0.
constexpr int kScaleFirst = offsetOf(0x00, 0x24);
// The map run has 256 settings four offsets apart, from 188 to 1208 (09 38). Even indices are
// banks and odd ones are patches, giving 128 entries. Example: 01 40 is offset 192, index 1, the
// patch of entry 1.
constexpr int kMapFirst = offsetOf(0x01, 0x3C);

// clang-format off
constexpr UtilityRow kRows[] = {
    {.first = offsetOf(0x00, 0x00), .name = "tuner pitch", .shown = Shown::Item, .lo = 0, .hi = 10, .items = kPitches},
    {.first = offsetOf(0x00, 0x04), .name = "tuner level", .shown = Shown::MuteOrLevel, .lo = 0, .hi = 100},
    {.first = offsetOf(0x00, 0x08), .name = "contrast", .shown = Shown::Plus, .lo = 0, .hi = 15, .k = 1},
    {.first = offsetOf(0x00, 0x0C), .name = "EFFECTS OFF MD", .shown = Shown::Item, .lo = 0, .hi = 1, .items = kEffectsOffModeNames},
    {.first = offsetOf(0x00, 0x10), .name = "NUMBER U/D MIN", .shown = Shown::NumberUpDown, .lo = 0, .hi = 401},
    {.first = offsetOf(0x00, 0x14), .name = "NUMBER U/D MAX", .shown = Shown::NumberUpDown, .lo = 0, .hi = 401},
    {.first = offsetOf(0x00, 0x18), .name = "CONTROL 1", .shown = Shown::Item, .lo = 0, .hi = 4, .items = kControlFunctionNames},
    {.first = offsetOf(0x00, 0x1C), .name = "CONTROL 2", .shown = Shown::Item, .lo = 0, .hi = 4, .items = kControlFunctionNames},
    {.first = offsetOf(0x00, 0x20), .name = "ASSIGN HOLD", .shown = Shown::Item, .lo = 0, .hi = 1, .items = kOffOnNames},
    {.first = kScaleFirst, .last = kScaleFirst + 2 * 59, .step = 2, .nibbles = 2, .name = "user scale", .shown = Shown::UserScale, .lo = 0, .hi = 48},
    {.first = offsetOf(0x01, 0x1C), .name = "OUT LEVEL", .shown = Shown::Times, .lo = 0, .hi = 100, .k = 2},
    {.first = offsetOf(0x01, 0x20), .name = "NS THRESHOLD", .shown = Shown::Minus, .lo = 0, .hi = 40, .k = 20},
    {.first = offsetOf(0x01, 0x24), .name = "REVERB LEVEL", .shown = Shown::Times, .lo = 0, .hi = 100, .k = 2},
    {.first = offsetOf(0x01, 0x28), .name = "OUTPUT SELECT", .shown = Shown::Item, .lo = 0, .hi = 4, .items = kOutputSelectNames},
    {.first = offsetOf(0x01, 0x2C), .name = "BPM", .shown = Shown::Tempo, .lo = 40, .hi = 251},
    {.first = offsetOf(0x01, 0x30), .name = "DIRECT MIX", .shown = Shown::Item, .lo = 0, .hi = 1, .items = kDirectMixNames},
    {.first = offsetOf(0x01, 0x34), .name = "MIDI CH", .shown = Shown::Plus, .lo = 0, .hi = 15, .k = 1},
    {.first = offsetOf(0x01, 0x38), .name = "MIDI OMNI MODE", .shown = Shown::Item, .lo = 0, .hi = 1, .items = kOffOnNames},
    {.first = kMapFirst, .last = kMapFirst + 4 * 255, .step = 4, .name = "MIDI PC map", .shown = Shown::MidiMap, .lo = 0, .hi = 100},
    {.area = protocol::kPatchArea, .first = offsetOf(0x00, 0x04), .name = "CATEGORY TYPE", .shown = Shown::Item, .lo = 0, .hi = 13, .items = kCategories},
    {.area = protocol::kPatchArea, .first = offsetOf(0x00, 0x08), .last = offsetOf(0x00, 0x20), .step = 2, .nibbles = 2, .name = "patch name", .shown = Shown::NameCharacter, .lo = 0x20, .hi = 0x7D},
};
// clang-format on

const UtilityRow* rowAt(std::uint8_t area, int offset, int& index) {
    // The first row of the area whose run holds the offset wins. An offset between two steps of a
    // run matches nothing, so 00 25 (offset 37) lies in the user-scale span yet gives nullptr.
    // index is written only on a match.
    for (const UtilityRow& r : kRows) {
        if (r.area != area) continue;
        const int last = r.last < 0 ? r.first : r.last;
        if (offset < r.first || offset > last || (offset - r.first) % r.step != 0) continue;
        index = (offset - r.first) / r.step;
        return &r;
    }
    return nullptr;
}

// The raw value with the range the window sends, e.g. "45 (outside 0..40)".
std::string outside(std::int32_t value, std::int32_t lo, std::int32_t hi) {
    return std::to_string(value) + " (outside " + std::to_string(lo) + ".." + std::to_string(hi) + ")";
}

// "PA 1" ... "UB 101" for a value of 08 00 10 or 08 00 14: the rows of the NUMBER U/D map
// at that address are the banks in order, each sending the bar's position in its own range.
std::string numberUpDownText(std::uint16_t at, std::int32_t value) {
    // A row's position in rowsAt is the bank number handed to bankName. When several banks' ranges
    // hold the value, each reading is joined with " or ". A value that no bank's range holds
    // leaves the text empty, which valueText turns into the outside form.
    std::string text;
    const auto rows = numberUpDownPlan().rowsAt(at);
    for (std::size_t bank = 0; bank < rows.size(); ++bank) {
        const AddressRow& row = *rows[bank]->row;
        const SentRange range = sentRange(row);
        if (value < range.lo || value > range.hi) continue;
        if (!text.empty()) text += " or ";
        text += std::string(bankName(static_cast<int>(bank))) + ' ' + std::to_string(1 - rawFor(row.value, value));
    }
    return text;
}

std::string valueText(const UtilityRow& r, int index, std::int32_t v, std::uint16_t at) {
    // NUMBER U/D values are judged by the banks' own ranges rather than lo..hi, so this case comes
    // before the range check.
    if (r.shown == Shown::NumberUpDown) {
        const std::string text = numberUpDownText(at, v);
        return text.empty() ? outside(v, r.lo, r.hi) : text;
    }
    // Even map indices are banks and are checked against 0..3 through bankName instead of the
    // row's 0..100. Odd indices fall through to the shared check and are shown one higher, so 0
    // reads "1".
    if (r.shown == Shown::MidiMap && index % 2 == 0) {
        if (v < 0 || v > 3) return outside(v, 0, 3);
        return std::string(bankName(v));
    }
    // 251 lies inside lo..hi but means tempo from MIDI, so it is caught before the numeric cases.
    if (r.shown == Shown::Tempo && v == 251) return "MIDI -> BPM";
    // Past this line v is within lo..hi, which bounds the index that Item uses. Examples: NS
    // THRESHOLD 0 reads "-20" and 40 reads "20"; OUT LEVEL 50 reads "100"; MIDI CH 0 reads "1".
    if (v < r.lo || v > r.hi) return outside(v, r.lo, r.hi);
    switch (r.shown) {
    case Shown::Item: return std::string(r.items[static_cast<std::size_t>(v)]);
    case Shown::Plus: return std::to_string(v + r.k);
    case Shown::Times: return std::to_string(v * r.k);
    case Shown::Minus: return std::to_string(v - r.k);
    case Shown::MuteOrLevel: return v == 0 ? "Mute" : std::to_string(v);
    case Shown::Tempo: return std::to_string(v);
    case Shown::UserScale: return userScaleItemText(index % 12, v);
    case Shown::MidiMap: return std::to_string(v + 1);
    // The raw value is the character code itself, shown between double quotes; lo..hi limits it to
    // 0x20..0x7D.
    case Shown::NameCharacter: return std::string("\"") + static_cast<char>(v) + '"';
    case Shown::NumberUpDown: break;
    }
    // NumberUpDown has already returned at the top, so no shown kind reaches this line; it keeps
    // every path returning text.
    return std::to_string(v);
}

std::string settingName(const UtilityRow& r, int index) {
    switch (r.shown) {
    case Shown::UserScale:
        return "user scale " + std::to_string(index / 12 + 1) + ", " + std::string(noteName(index % 12));
    case Shown::MidiMap:
        return "MIDI PC map entry " + std::to_string(index / 2 + 1) + (index % 2 == 0 ? " bank" : " patch");
    // Characters are counted from 1: offsets 00 08..00 20 in steps of 2 give characters 1..13.
    case Shown::NameCharacter: return "patch name character " + std::to_string(index + 1);
    default: return std::string(r.name);
    }
}

}  // namespace

std::optional<std::string> utilitySettingText(protocol::Address a, std::int32_t value, int nibbles) {
    int index = 0;
    const UtilityRow* r = rowAt(a.a1, offsetOf(a.a2, a.a3), index);
    if (!r) return std::nullopt;
    std::string text = settingName(*r, index) + ": " +
                       valueText(*r, index, value, static_cast<std::uint16_t>(a.a2 << 8 | a.a3));
    // A count of 0 means the sender's count is not known and adds no note.
    if (nibbles != 0 && nibbles != r->nibbles)
        text += " (sent with " + std::to_string(nibbles) + " nibbles; this setting takes " +
                std::to_string(r->nibbles) + ")";
    return text;
}

}  // namespace kq7::model
