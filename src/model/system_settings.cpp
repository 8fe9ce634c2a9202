/*
 * Turns the settings windows' raw control values into parameter-set messages for the unit, and
 * hands them to a MessageSink together with the progress and log lines of each send. Each send
 * clamps its values into the range the unit takes, so an out-of-range window value goes out as the
 * nearest end of that range. NUMBER U/D is the exception: it reuses the address-map walk in
 * transmit over a private store. The user scales and the MIDI map also move into and out of
 * ParameterStore slots for their record files. A typed patch name is checked by checkPatchName
 * first, and sendPatchName sends only an accepted check.
 */
#include "model/system_settings.h"

#include <algorithm>

#include "model/parameter_store.h"
#include "model/slot_maps.h"

namespace kq7::model {

namespace {

// Every system setting is addressed in this area; only the category and the patch name go to the
// patch area.
constexpr std::uint8_t kSystem = protocol::kUtilityArea;

// One 4-nibble message of the system area (or of the patch area for the category).
void send4(MessageSink& sink, protocol::Address address, int value) {
    sink.send(protocol::parameterMessage(address, value, protocol::kForm4));
}

}  // namespace

void sendTunerSetting(const TunerSetting& s, MessageSink& sink) {
    // Mute sends 0, so a level that is not muted is kept at 1 or above: level 0 with mute off
    // sends 1.
    send4(sink, {kSystem, 0x00, 0x00}, std::clamp(s.pitch, 0, kTunerPitchCount - 1));
    send4(sink, {kSystem, 0x00, 0x04}, s.mute ? 0 : std::clamp(s.level, 1, kTunerLevelMax));
}

void sendEffectsOffSetting(const EffectsOffSetting& s, MessageSink& sink) {
    send4(sink, {kSystem, 0x00, 0x0C}, std::clamp(s.mode, 0, 1));
}

void sendContrastSetting(const ContrastSetting& s, MessageSink& sink) {
    // The shown contrast runs 1..16 and is sent one lower, so 16 sends 15.
    send4(sink, {kSystem, 0x00, 0x08}, std::clamp(s.contrast, 1, kContrastMax) - 1);
}

void sendNumberUpDownSetting(const NumberUpDownSetting& s, MessageSink& sink) {
    // The NUMBER U/D address map, walked over a store of its own: the patch's values stay.
    ParameterStore store;
    const auto slots = numberUpDownSlotMap();
    // Raw bar positions go into slots in map order, and the loop stops at the shorter of the two;
    // any conversion is applied by the plan's rows during the walk.
    for (std::size_t i = 0; i < s.positions.size() && i < slots.size(); ++i) store.set(slots[i].slot, s.positions[i]);
    // Only the step size is set here, because the walk sets the progress maximum from the NUMBER
    // U/D plan.
    sink.setProgressStepSize(10);
    transmitNumberUpDown(store, sink);
}

void sendControlSetting(const ControlSetting& s, MessageSink& sink) {
    send4(sink, {kSystem, 0x00, 0x18}, std::clamp(s.control1, 0, kControlFunctionCount - 1));
    send4(sink, {kSystem, 0x00, 0x1C}, std::clamp(s.control2, 0, kControlFunctionCount - 1));
}

void sendAssignHoldSetting(const AssignHoldSetting& s, MessageSink& sink) {
    send4(sink, {kSystem, 0x00, 0x20}, std::clamp(s.hold, 0, 1));
}

void sendGlobalSoundSetting(const GlobalSoundSetting& s, MessageSink& sink) {
    // With a step size of 10 and a maximum of 10, the single step after the six messages fills the
    // bar.
    sink.setProgressStepSize(10);
    sink.setProgressMaximum(10);
    // The bar's position runs −100..0 and is sent negated, so position −30 sends 30.
    send4(sink, {kSystem, 0x01, 0x1C}, std::clamp(-s.outputLevel, 0, 100));
    // A threshold position of −20..20 becomes 0..40: −20 sends 40 and 20 sends 0.
    send4(sink, {kSystem, 0x01, 0x20}, std::clamp(20 - s.nsThreshold, 0, 40));
    send4(sink, {kSystem, 0x01, 0x24}, std::clamp(-s.reverbLevel, 0, 100));
    send4(sink, {kSystem, 0x01, 0x28}, std::clamp(s.outputSelect, 0, kOutputSelectCount - 1));
    // Following MIDI clock sends 251 in place of a tempo; otherwise the shown tempo, 290 −
    // position, is sent, so position 250 sends 40.
    send4(sink, {kSystem, 0x01, 0x2C}, s.bpmFromMidi ? kBpmFromMidi : std::clamp(bpmShown(s.bpm), 40, 250));
    send4(sink, {kSystem, 0x01, 0x30}, std::clamp(s.directMix, 0, 1));
    sink.progressStep();
}

void sendCategorySetting(const CategorySetting& s, MessageSink& sink) {
    send4(sink, {protocol::kPatchArea, 0x00, 0x04}, std::clamp(s.category, 0, kCategoryCount - 1));
}

// ---- user scales and the MIDI map ----------------------------------------------------

namespace {
constexpr std::string_view kNotes[12] = {"C", "C#", "D", "D#", "E", "F", "F#", "G", "G#", "A", "A#", "B"};
constexpr std::string_view kBanks[4] = {"PA", "PB", "UA", "UB"};
constexpr int kNoteFSharp = 6;

// A system-area address whose low byte carries into the middle byte at 0x80.
protocol::Address carried(int offset) {
    // Offsets of 0x80 and above carry into the middle byte: the last user-scale value, at offset
    // 0x24 + 2 × 59 = 0x9A, goes to middle byte 01 and low byte 1A.
    return {kSystem, static_cast<std::uint8_t>(offset / 0x80), static_cast<std::uint8_t>(offset % 0x80)};
}
}  // namespace

std::string_view noteName(int note) { return note >= 0 && note < 12 ? kNotes[note] : std::string_view(); }

std::string_view bankName(int bank) { return bank >= 0 && bank < 4 ? kBanks[bank] : std::string_view(); }

std::string userScaleItemText(int note, int item) {
    // A note outside 0..11 or an item outside 0..48 gives an empty string.
    if (note < 0 || note > 11 || item < 0 || item >= kUserScaleItems) return {};
    const int shift = item - kUserScaleNoShift;
    // The double modulo keeps a downward shift in 0..11, because % of a negative number is
    // negative here. Example: D (2) with item 10 has shift −14; (2 − 14) % 12 is 0, so it reaches
    // C.
    const int reached = ((note + shift) % 12 + 12) % 12;
    // The markers cover these bands: −24 is ↓↓, −23..−12 is ↓, −11..−1 is -, 0 has none, 1..11 is
    // +, 12..23 is ↑, and 24 is ↑↑.
    const std::string marker = shift == -24   ? "↓↓"
                               : shift <= -12 ? "↓"
                               : shift < 0    ? "-"
                               : shift == 0   ? ""
                               : shift < 12   ? "+"
                               : shift < 24   ? "↑"
                                              : "↑↑";
    // F# reached upwards from G to B, and two octaves up from F#, is spelled "#F".
    const bool sharpFirst = reached == kNoteFSharp && ((shift >= 12 && shift < 24 && note > kNoteFSharp) ||
                                                       (shift == 24 && note == kNoteFSharp));
    // For example, G (7) with item 47 has shift 23 and reaches (7 + 23) % 12 = 6, so the text is
    // "↑#F".
    return marker + (sharpFirst ? std::string("#F") : std::string(kNotes[reached]));
}

void sendUserScaleSetting(const UserScaleSetting& s, MessageSink& sink) {
    sink.setProgressStepSize(10);
    // The maximum is 50 because there are five steps, one per scale of 12 values, each of size 10.
    sink.setProgressMaximum(50);
    for (int k = 0; k < kUserScaleValues; ++k) {
        // Value k goes to offset 0x24 + 2k in two nibbles, with its item kept within 0..48.
        sink.send(protocol::parameterMessage(carried(0x24 + 2 * k),
                                             std::clamp(s.items[static_cast<std::size_t>(k)], 0, kUserScaleItems - 1),
                                             protocol::kForm2));
        if (k % 12 == 11) sink.progressStep();
    }
}

void sendMidiSetting(const MidiSetting& s, MessageSink& sink) {
    sink.setProgressStepSize(1);
    // The maximum is 258: one step after channel and omni, two per map entry (256 in all), and one
    // at the end.
    sink.setProgressMaximum(258);
    send4(sink, {kSystem, 0x01, 0x34}, std::clamp(s.channel, 0, 15));
    send4(sink, {kSystem, 0x01, 0x38}, std::clamp(s.omni, 0, 1));
    sink.progressStep();
    for (int n = 1; n <= kMidiMapEntries; ++n) {
        const auto i = static_cast<std::size_t>(n - 1);
        const int bank = std::clamp(s.banks[i], 0, 3);
        const int patch = std::clamp(s.patches[i], 0, kMidiMapPatches - 1);
        const int k = 2 * (n - 1);
        // Entry n's bank and patch sit four apart, at offsets 0xBC + 8(n − 1) and 4 higher. For
        // entry 1 that is 01 3C and 01 40, and for entry 2 it is 01 44 and 01 48.
        send4(sink, carried(0x80 + 0x3C + 4 * k), bank);
        sink.logLine("MIDI PC MAP #" + std::to_string(n) + "; BANK : " + std::string(kBanks[bank]));
        sink.progressStep();
        send4(sink, carried(0x80 + 0x3C + 4 * (k + 1)), patch);
        // The log shows the patch number counted from 1, so the stored 0..100 appears as 1..101.
        sink.logLine("MIDI PC MAP #" + std::to_string(n) + "; PATCH NO : " + std::to_string(patch + 1));
        sink.logLine("");
        sink.progressStep();
    }
    sink.progressStep();
}

// The tuner, effects-off, contrast, control and assign-hold sends set no progress of their own,
// and each later send sets its own. The category and the patch name are not part of the setup.
void sendUnitSetup(const UnitSetup& s, MessageSink& sink) {
    sendTunerSetting(s.tuner, sink);
    sendEffectsOffSetting(s.effectsOff, sink);
    sendContrastSetting(s.contrast, sink);
    sendNumberUpDownSetting(s.numberUpDown, sink);
    sendControlSetting(s.control, sink);
    sendAssignHoldSetting(s.assignHold, sink);
    sendUserScaleSetting(s.userScale, sink);
    sendGlobalSoundSetting(s.globalSound, sink);
    sendMidiSetting(s.midi, sink);
}

namespace {
// The MIDI record uses slot 0 for the channel and slot 1 for omni, banks of entries 1..128 in
// slots 2..129, and their patches in slots 258..385.
constexpr int kMidiChannelSlot = 0;
constexpr int kMidiOmniSlot = 1;
constexpr int kMidiBankSlot = 2;
constexpr int kMidiPatchSlot = 258;

// The value is written out even when it is refused, and the error names the slot. For example,
// slot 0 holding 16 gives "the MIDI channel (slot 0) is 16, not 0 to 15".
bool takeSlot(const ParameterStore& store, int slot, int lo, int hi, const char* what, int& value, std::string& error) {
    value = store.get(slot);
    if (value >= lo && value <= hi) return true;
    error = std::string(what) + " (slot " + std::to_string(slot) + ") is " + std::to_string(value) + ", not " +
            std::to_string(lo) + " to " + std::to_string(hi);
    return false;
}
}  // namespace

void userScaleToSlots(const UserScaleSetting& s, ParameterStore& store) {
    // User scale value k is kept in slot k (0..59) as it stands, unclamped; reading it back
    // refuses anything outside 0..48.
    for (int k = 0; k < kUserScaleValues; ++k) store.set(k, s.items[static_cast<std::size_t>(k)]);
}

std::optional<UserScaleSetting> userScaleFromSlots(const ParameterStore& store, std::string& error) {
    UserScaleSetting s;
    // The first out-of-range value stops the read, so no partial setting is returned.
    for (int k = 0; k < kUserScaleValues; ++k)
        if (!takeSlot(store, k, 0, kUserScaleItems - 1, "a user scale note", s.items[static_cast<std::size_t>(k)], error))
            return std::nullopt;
    return s;
}

void midiSettingToSlots(const MidiSetting& s, ParameterStore& store) {
    store.set(kMidiChannelSlot, s.channel);
    store.set(kMidiOmniSlot, s.omni);
    for (int i = 0; i < kMidiMapEntries; ++i) {
        store.set(kMidiBankSlot + i, s.banks[static_cast<std::size_t>(i)]);
        store.set(kMidiPatchSlot + i, s.patches[static_cast<std::size_t>(i)]);
    }
}

std::optional<MidiSetting> midiSettingFromSlots(const ParameterStore& store, std::string& error) {
    MidiSetting s;
    if (!takeSlot(store, kMidiChannelSlot, 0, 15, "the MIDI channel", s.channel, error) ||
        !takeSlot(store, kMidiOmniSlot, 0, 1, "the omni mode", s.omni, error))
        return std::nullopt;
    for (int i = 0; i < kMidiMapEntries; ++i) {
        const auto at = static_cast<std::size_t>(i);
        // Values are checked in order: channel, omni, then each entry's bank before its patch. The
        // first failure ends the read with the message for that slot.
        if (!takeSlot(store, kMidiBankSlot + i, 0, 3, "a map bank", s.banks[at], error) ||
            !takeSlot(store, kMidiPatchSlot + i, 0, kMidiMapPatches - 1, "a map patch", s.patches[at], error))
            return std::nullopt;
    }
    return s;
}

// ---- patch name ----------------------------------------------------------------------

namespace {

struct Character {
    char32_t code;      // 0xFFFD for a byte that is not valid UTF-8
    std::string bytes;  // as it stands in the text
};

// Splits UTF-8 text into characters; a stray or cut-off byte is a character of its own.
std::vector<Character> characters(std::string_view text) {
    std::vector<Character> out;
    std::size_t i = 0;
    while (i < text.size()) {
        const auto lead = static_cast<unsigned char>(text[i]);
        // Lead bytes give the length: below 0x80 is 1, 110xxxxx is 2, 1110xxxx is 3, and 11110xxx
        // is 4. A continuation byte or a higher lead gets 0 and is invalid.
        const int length = lead < 0x80 ? 1 : (lead >> 5) == 0x6 ? 2 : (lead >> 4) == 0xE ? 3 : (lead >> 3) == 0x1E ? 4 : 0;
        // A sequence cut off by the end of the text is invalid.
        bool valid = length > 0 && i + static_cast<std::size_t>(length) <= text.size();
        char32_t code = length == 1 ? lead : length == 2 ? (lead & 0x1F) : length == 3 ? (lead & 0x0F) : (lead & 0x07);
        for (int k = 1; valid && k < length; ++k) {
            const auto next = static_cast<unsigned char>(text[i + static_cast<std::size_t>(k)]);
            valid = (next & 0xC0) == 0x80;
            code = (code << 6) | (next & 0x3F);
        }
        // Only the lead byte is used up here, so the bytes after it are read again as their own
        // characters. For example, C3 followed by 'A' gives U+FFFD and then 'A'.
        if (!valid) {
            out.push_back({0xFFFD, std::string(1, text[i])});
            ++i;
            continue;
        }
        out.push_back({code, std::string(text.substr(i, static_cast<std::size_t>(length)))});
        i += static_cast<std::size_t>(length);
    }
    return out;
}

}  // namespace

PatchNameCheck checkPatchName(std::string_view text) {
    PatchNameCheck check;
    std::vector<Character> chars = characters(text);
    // The length counts characters before any padding is added.
    check.length = chars.size();
    check.padded = std::string(text);
    while (chars.size() < static_cast<std::size_t>(kPatchNameLength)) {
        chars.push_back({U' ', " "});
        check.padded += ' ';
    }
    check.accepted = true;
    for (int i = 0; i < kPatchNameLength; ++i) {
        const Character& c = chars[static_cast<std::size_t>(i)];
        const std::string position = std::to_string(i + 1);
        check.characters[static_cast<std::size_t>(i)] = c.bytes;
        // Only U+0020..U+007D pass, and each is stored as code − 0x20. For example, "Ab~" refuses
        // position 3 and accepts the padding blanks at positions 4..13.
        if (c.code >= kPatchNameFirst && c.code <= kPatchNameLast) {
            check.codes[static_cast<std::size_t>(i)] = static_cast<int>(c.code - kPatchNameFirst);
            check.report.push_back("HIT!= " + c.bytes + " :\t" + position + std::string(patch_name_text::kNameCharOk));
        } else {
            check.accepted = false;
            check.refused.push_back(i + 1);
            check.report.push_back("NO! : " + position + std::string(patch_name_text::kNameCharBad));
        }
    }
    // Characters past 13 get no line of their own; a single line at position 14 reports the
    // overflow.
    if (chars.size() > static_cast<std::size_t>(kPatchNameLength)) {
        check.accepted = false;
        check.report.push_back("NO! : " + std::to_string(kPatchNameLength + 1) +
                               std::string(patch_name_text::kNameTooLong));
    }
    return check;
}

void sendPatchName(const PatchNameCheck& name, MessageSink& sink) {
    if (!name.accepted) return;
    sink.setProgressStepSize(1);
    sink.setProgressMaximum(kPatchNameLength);
    for (int n = 1; n <= kPatchNameLength; ++n) {
        const auto i = static_cast<std::size_t>(n - 1);
        // Position n goes to 0x06 + 2n, that is 08 for position 1 up to 20 for position 13. The
        // sent value, code + 0x20, gives back the character's code.
        const auto address = static_cast<std::uint8_t>(0x06 + 2 * n);
        sink.send(protocol::parameterMessage({protocol::kPatchArea, 0x00, address}, name.codes[i] + 0x20,
                                             protocol::kForm2));
        sink.logLine("PATCH NAME #" + std::to_string(n) + " : " + name.characters[i]);
        sink.progressStep();
    }
}

}  // namespace kq7::model
