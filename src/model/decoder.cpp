/*
 * Turns MIDI bytes into DecodedMessage lines, each with a verdict, a problem text and, where
 * known, what the message sets. A single message goes through protocol::checkSysexMessage and then
 * meaningOf. Streams and hexadecimal text are first cut into units by the tokenizer or by
 * readMidiText, then each unit passes through decodeUnit. meaningOf splits messages by address:
 * the algorithm address resets the decoder, then utility settings are tried, and other patch-area
 * addresses go to patchParameter. That method looks the address up in the algorithm's MapPlan and
 * narrows the candidate rows. The decoder keeps state across calls (algorithm_, seen_, known_), so
 * the same message can be named differently depending on the messages decoded before it.
 */
#include "model/decoder.h"

#include <algorithm>
#include <optional>

#include "model/map_plan.h"
#include "model/utility_decoding.h"
#include "protocol/hex_text.h"
#include "protocol/midi_stream.h"

namespace kq7::model {

namespace {

// These are the system-exclusive start and end status bytes. A message is treated as
// system-exclusive only if its first byte is kStart.
constexpr std::uint8_t kStart = 0xF0;
constexpr std::uint8_t kEnd = 0xF7;

using protocol::hex2;

// Prints the three address bytes with hex2, separated by spaces, as in "20 00 00".
std::string addressText(protocol::Address a) { return hex2(a.a1) + ' ' + hex2(a.a2) + ' ' + hex2(a.a3); }

// Bank select values 2 to 5 map onto these four names in order; value 4, for example, gives "User
// A".
constexpr std::string_view kBankNames[] = {"Preset A", "Preset B", "User A", "User B"};
constexpr std::uint8_t kFirstBankValue = 2;  // bank select value of Preset A

// What a channel message does, for the two the editor sends most of all.
std::string channelMeaning(std::span<const std::uint8_t> m) {
    // The low nibble of the status byte is channel 0..15, shown as 1..16.
    const std::string channel = ", channel " + std::to_string((m[0] & 0x0F) + 1);
    const unsigned kind = m[0] & 0xF0;
    // A control change on controller 0 is a bank select. It is recognised only when all three
    // bytes are present.
    if (kind == 0xB0 && m.size() == 3 && m[1] == 0x00) {
        std::string bank = "bank select " + std::to_string(m[2]);
        // Values outside 2..5 are shown as a number only, without a bank name.
        if (m[2] >= kFirstBankValue && m[2] < kFirstBankValue + std::size(kBankNames))
            bank += " (" + std::string(kBankNames[m[2] - kFirstBankValue]) + ")";
        return bank + channel;
    }
    if (kind == 0xB0 && m.size() == 3)
        return "control change " + std::to_string(m[1]) + " = " + std::to_string(m[2]) + channel;
    // A program change shows the raw program number and the patch number, which counts from 1:
    // program 5 is "patch 6".
    if (kind == 0xC0 && m.size() == 2)
        return "program change " + std::to_string(m[1]) + " (patch " + std::to_string(m[1] + 1) + ")" + channel;
    // Every other kind of channel message, and any message of the wrong length, gets no meaning.
    return {};
}

// Names a unit that does not start with F0. The verdict is always NotSysex; only the problem text
// and meaning vary.
DecodedMessage outsideMessage(std::span<const std::uint8_t> bytes, std::size_t first) {
    DecodedMessage m{.first = first, .length = bytes.size(), .verdict = Verdict::NotSysex};
    const std::uint8_t b = bytes.front();
    // Bytes F8 to FF are MIDI real-time bytes.
    if (b >= 0xF8) {
        m.problem = "a real-time byte, not a system-exclusive message";
    } else if (b >= 0x80 && b != kEnd) {
        m.problem = bytes.size() == 1 + protocol::dataBytesAfter(b) ? "a channel message, not a system-exclusive one"
                                                           : "a channel message without all its data bytes";
        // Only true channel statuses (below F0) get a meaning; the system-common statuses F1 to F6
        // get a problem text only.
        if (b < 0xF0) m.meaning = channelMeaning(bytes);
    } else {
        // This covers a unit that starts with a data byte below 80 or with a lone F7.
        m.problem = "bytes outside any system-exclusive message";
    }
    return m;
}

// Used when no ControlTexts entry shows the value. Index and OutputMic rows count items; every
// other conversion reads as a position.
std::string fallbackValue(const AddressRow& row, std::int32_t raw) {
    switch (row.value.kind) {
    case Conversion::Index:
    case Conversion::OutputMic: return "item " + std::to_string(raw);
    default: return "position " + std::to_string(raw);
    }
}

// The selectors of a fixed row ("Master_BPM_Midi_CheckBox=1"), without the block switch.
std::string selectorsOf(std::string_view when) {
    // Walks the condition terms and joins them into text such as "A=1, B≠2 or C≥3". A comma goes
    // between terms, but none right after " or ".
    std::string out;
    forEachConditionTerm(when, [&](const ConditionTerm& t) {
        // The block-switch term is left out, because only the selectors tell the reader which
        // fixed value applies.
        if (t.relation == Relation::BlockOn) return;
        if (t.relation == Relation::Or) {
            out += " or ";
            return;
        }
        if (!out.empty() && !out.ends_with(" or ")) out += ", ";
        out += std::string(t.control);
        // Equal is shown as "=", NotEqual as "≠", and any other relation that reaches here as "≥".
        out += t.relation == Relation::Equal ? "=" : t.relation == Relation::NotEqual ? "\u2260" : "\u2265";
        out += std::to_string(t.value);
    });
    return out;
}

}  // namespace

std::string decodedText(const DecodedMessage& m) {
    // A well-formed message reads "ok"; any other verdict shows its problem text. The address with
    // its value, then the meaning, follow when present, each set off by two spaces.
    std::string text = m.wellFormed() ? std::string("ok") : m.problem;
    if (m.hasAddress) text += "  " + addressText(m.address) + " = " + std::to_string(m.value);
    if (!m.meaning.empty()) text += "  " + m.meaning;
    return text;
}

std::string decodedLine(const DecodedMessage& m) {
    // Positions are shown counting from 1 and are inclusive. A unit with first 0 and length 15
    // reads "bytes 1-15"; a length of 0 or 1 reads "byte n".
    const std::string position = m.length <= 1 ? "byte " + std::to_string(m.first + 1)
                                                : "bytes " + std::to_string(m.first + 1) + '-' +
                                                      std::to_string(m.first + m.length);
    return position + "  " + decodedText(m);
}

// The constructor goes through reset, so an invalid type is stored as kNoAlgorithm, just as a
// later reset would store it.
Decoder::Decoder(int algorithmType, const ControlTexts* texts) : texts_(texts) { reset(algorithmType); }

void Decoder::reset(int algorithmType) {
    // Any type outside 0..35 becomes kNoAlgorithm, and patch parameters then cannot be named until
    // an algorithm message arrives.
    algorithm_ = isValidAlgorithm(algorithmType) ? algorithmType : kNoAlgorithm;
    // Clears both the stored values and the known bits. Without this, values from an earlier
    // algorithm would feed the conditions of the new map.
    seen_ = {};
    known_.reset();
}

DecodedMessage Decoder::decode(std::span<const std::uint8_t> message, std::size_t first) {
    // An empty span still gives a line: NotSysex, length 0, with the problem "no bytes".
    if (message.empty()) return {.first = first, .verdict = Verdict::NotSysex, .problem = "no bytes"};
    if (message.front() != kStart) return outsideMessage(message, first);
    // The meaning is sought whenever the check found an address, whatever the verdict. A message
    // with a bad checksum can therefore still be named.
    protocol::MessageCheck check = protocol::checkSysexMessage(message);
    DecodedMessage m{.first = first, .length = message.size(), .verdict = check.verdict, .problem = std::move(check.problem),
                     .hasAddress = check.hasAddress, .address = check.address, .value = check.value,
                     .nibbles = check.nibbles};
    if (m.hasAddress) meaningOf(m);
    return m;
}

DecodedMessage Decoder::decodeUnit(const protocol::MidiUnit& unit) {
    using protocol::UnitKind;
    // The unit's length runs from its first to its end position in the stream, which can be longer
    // than its bytes because real-time bytes are taken out.
    const std::size_t length = unit.end - unit.first;
    switch (unit.kind) {
    case UnitKind::Sysex: {
        DecodedMessage m = decode(unit.bytes, unit.first);
        m.length = length;  // with the real-time bytes inside
        return m;
    }
    case UnitKind::Unterminated:
    case UnitKind::TooLong:
    case UnitKind::BadText:
        // These three verdicts carry only the tokenizer's problem text; no address is read, so
        // they get no meaning.
        return {.first = unit.first, .length = length,
                .verdict = unit.kind == UnitKind::Unterminated ? Verdict::NoEnd
                           : unit.kind == UnitKind::TooLong    ? Verdict::TooLong
                                                               : Verdict::BadText,
                .problem = protocol::describeProblem(unit)};
    // Channel messages and stray bytes land here. Real-time units never reach decodeUnit, because
    // unitLines filters them out.
    default: {
        DecodedMessage m = outsideMessage(unit.bytes, unit.first);
        m.length = length;
        return m;
    }
    }
}

std::vector<DecodedMessage> Decoder::decodeStream(std::span<const std::uint8_t> bytes) {
    std::vector<DecodedMessage> out;
    const LineSink keep = [&out](const DecodedMessage& m) { out.push_back(m); };
    // The tokenizer is reset first, so a partial message left over from an earlier feedStream is
    // dropped. The algorithm and the stored values carry over.
    stream_.reset();
    feedStream(bytes, keep);
    // finishStream flushes whatever the tokenizer still holds, such as a message with no end byte,
    // as a final line.
    finishStream(keep);
    return out;
}

void Decoder::feedStream(std::span<const std::uint8_t> piece, const LineSink& line) {
    // Units this piece completes go to `line` at once; an unfinished message stays in stream_
    // until a later piece or finishStream completes it.
    stream_.feed(piece, unitLines(line));
}

void Decoder::finishStream(const LineSink& line) {
    // Whatever is still buffered is reported first, then the tokenizer is cleared for the next
    // stream.
    stream_.finish(unitLines(line));
    stream_.reset();
}

std::vector<DecodedMessage> Decoder::decodeText(std::string_view text, std::size_t maxLines, std::size_t* stoppedAt) {
    std::vector<DecodedMessage> out;
    const std::size_t read = protocol::readMidiText(
        text, unitLines([&out](const DecodedMessage& m) { out.push_back(m); }), [&] { return out.size() >= maxLines; });
    if (stoppedAt) *stoppedAt = read;
    return out;
}

// This overload has no line limit and discards the count of characters read.
void Decoder::decodeText(std::string_view text, const LineSink& line) { protocol::readMidiText(text, unitLines(line)); }

std::string Decoder::meaningAt(protocol::Address address, std::int32_t value) {
    // The nibble count stays 0, meaning unknown, so the nibble test in patchParameter accepts
    // every row.
    DecodedMessage m{.hasAddress = true, .address = address, .value = value};
    meaningOf(m);
    return m.meaning;
}

void Decoder::meaningOf(DecodedMessage& m) {
    const protocol::Address a = m.address;
    // Patch address 00 00 holds the algorithm. Decoding it resets the decoder, so every value seen
    // before it is forgotten, and a value outside 0..35 leaves the algorithm unknown.
    if (a == protocol::Address{protocol::kPatchArea, 0x00, 0x00}) {
        reset(m.value);
        const auto algo = algorithm(m.value);
        m.meaning = algo ? "algorithm: " + std::string(algo->listName)
                         : "algorithm: " + std::to_string(m.value) + " is no algorithm (0..35)";
        // The algorithm is noted as taking 4 nibbles, so a 2-nibble form is flagged but still
        // named.
        if (m.nibbles == protocol::kForm2) m.meaning += " (sent with 2 nibbles; the algorithm takes 4)";
        return;
    }
    // Utility settings are tried before the patch area; the first answer found is used.
    if (auto setting = utilitySettingText(a, m.value, m.nibbles)) {
        m.meaning = std::move(*setting);
        return;
    }
    // Any other patch-area address can only be named through the current algorithm's map.
    if (a.a1 == protocol::kPatchArea) {
        m.meaning = patchParameter(m);
        return;
    }
    m.meaning = "nothing the editor writes lives at " + addressText(a);
}

std::string Decoder::patchParameter(const DecodedMessage& m) {
    // Without a valid algorithm there is no map in which to look the address up.
    if (!isValidAlgorithm(algorithm_))
        return "a patch parameter; the algorithm is not known (no algorithm message before it)";
    const Algorithm& algo = algorithms()[static_cast<std::size_t>(algorithm_)];
    const MapPlan& plan = algorithmPlan(algorithm_);
    // The middle and low address bytes form the map address: 01 05 gives 0x0105, which is 261.
    const auto at = static_cast<std::uint16_t>(m.address.a2 << 8 | m.address.a3);
    // Returns every message row at that address, in map order.
    std::vector<const PlannedRow*> rows = plan.rowsAt(at);
    if (rows.empty()) return "no parameter of " + std::string(algo.listName) + " at " + addressText(m.address);

    // Narrow the rows down, one test at a time; a test that would leave none is noted
    // and skipped, so that even a message the editor never sends is named.
    std::string notes;
    // Keeps the rows that pass the test. If none pass, the rows stay as they were and the note, if
    // it is not empty, is appended, so every message still gets a name.
    const auto narrow = [&](auto&& keep, const std::string& note) {
        std::vector<const PlannedRow*> kept;
        std::ranges::copy_if(rows, std::back_inserter(kept), keep);
        if (!kept.empty())
            rows = std::move(kept);
        else if (!note.empty())
            notes += " (" + note + ")";
    };
    // A nibble count of 0 (unknown) passes every row. The note is built before narrowing, from the
    // first candidate row, which exists because the empty case has already returned.
    narrow([&](const PlannedRow* r) { return m.nibbles == 0 || r->row->nibbles == m.nibbles; },
           "sent with " + std::to_string(m.nibbles) + " nibbles; the map has " + std::to_string(rows[0]->row->nibbles));
    narrow(
        [&](const PlannedRow* r) {
            // Keeps only rows whose range of sent values holds this value.
            const SentRange range = sentRange(*r->row);
            return m.value >= range.lo && m.value <= range.hi;
        },
        "outside the range the editor sends");
    // A row's condition may name its own control (a mode that selects its own row): that
    // one reads the value of this message.
    const auto truth = [&](const PlannedRow* r) {
        // rawOfSent turns the sent value back into the control's raw value; it is empty when no
        // position of the control sends that value.
        const std::optional<std::int32_t> own = rawOfSent(*r->row, m.value);
        return evaluate(plan, *r, [&](int slot) -> std::optional<std::int32_t> {
            // The row's own control is read from this message's value, when that value converts to
            // a raw value.
            if (slot == r->slot && own) return own;
            // Any other slot counts only once a single-row message has set it; slots never seen
            // give no value to evaluate.
            if (!ParameterStore::isValidSlot(slot) || !known_.test(static_cast<std::size_t>(slot))) return std::nullopt;
            return seen_.get(slot);
        });
    };
    // Drops only rows whose condition is definitely false; rows whose outcome the stream cannot
    // yet decide stay.
    narrow([&](const PlannedRow* r) { return truth(r) != Truth::False; },
           "the messages before it say the editor would not send this");
    // When several rows remain, rows that are definitely true are preferred. If none are, all
    // remain and nothing is noted.
    if (rows.size() > 1) narrow([&](const PlannedRow* r) { return truth(r) == Truth::True; }, std::string());

    const auto rowText = [&](const PlannedRow& pr) {
        const AddressRow& row = *pr.row;
        // A fixed row always sends its constant k, and the selectors show which settings make the
        // editor send it.
        if (row.value.kind == Conversion::Fixed) {
            const std::string selectors = selectorsOf(row.when);
            return "fixed value " + std::to_string(row.value.k) + (selectors.empty() ? "" : " (" + selectors + ")");
        }
        std::string value;
        std::string name(row.control);
        const std::optional<std::int32_t> raw = rawOfSent(row, m.value);
        if (row.value.kind == Conversion::Balance) {
            // The lower of the two levels is sent; the other stands at the top.
            const std::int32_t v = m.value;
            value = "balance " + std::to_string(v) + " (effect " + std::to_string(std::min(v, 100)) + ", direct " +
                    std::to_string(v <= 100 ? 100 : 200 - v) + ")";
        } else if (!raw) {
            value = "sent " + std::to_string(m.value) + ", which no position of the control sends";
        } else if (auto shown = texts_ ? texts_->text(algo.window, row.control, *raw) : std::nullopt) {
            value = shown->value;
            if (!shown->caption.empty()) name = shown->caption + " (" + name + ")";
        } else {
            value = fallbackValue(row, *raw);
        }
        return name + ": " + value;
    };

    if (rows.size() == 1) {
        const PlannedRow& pr = *rows.front();
        // Only an unambiguous message updates the stored values, and only when its raw value and
        // slot are valid. Later conditions therefore rely only on values the stream has clearly
        // shown.
        if (const auto raw = rawOfSent(*pr.row, m.value); raw && ParameterStore::isValidSlot(pr.slot)) {
            seen_.set(pr.slot, *raw);
            known_.set(static_cast<std::size_t>(pr.slot));
        }
        return rowText(pr) + notes;
    }
    // With several rows left, all of them are listed as alternatives, separated by " | ", followed
    // by any notes.
    std::string text = "one of ";
    for (std::size_t i = 0; i < rows.size(); ++i) text += (i ? " | " : "") + rowText(*rows[i]);
    return text + notes;
}

}  // namespace kq7::model
