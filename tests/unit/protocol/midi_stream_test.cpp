/*
 * Checks that the MIDI tokenizer and the readers built on it cut input into units, each with a
 * kind, a half-open range of stream offsets and the bytes it keeps. Every byte stream is read
 * twice: whole through readMidiBytes, then one byte at a time through MidiTokenizer::feed followed
 * by finish. Both readings must give the same units in the same order. Real-time bytes come out as
 * units of their own before the message around them, and an over-long message keeps no bytes. Hex
 * text is checked for the same units plus line, column and problem wording, and the sysex-list and
 * checksum-fixing helpers are checked on top of that.
 */
#include "protocol/midi_stream.h"

#include <gtest/gtest.h>

#include <string>

#include "protocol/message_check.h"

namespace kq7::protocol {
namespace {

using Bytes = std::vector<std::uint8_t>;

// A unit as a test writes it down: kind, first, end, bytes.
struct Unit {
    // The kind is compared as a value and printed as its underlying number.
    UnitKind kind;
    // Offsets into the whole stream, end exclusive, counting every byte that arrived; a Sysex at
    // 0..5 spans a clock byte it does not keep.
    std::size_t first, end;
    // The bytes the unit keeps, so real-time bytes inside a message are absent here, and a TooLong
    // unit keeps none.
    Bytes bytes;
    // Defaulted equality lets EXPECT_EQ compare whole vectors of units, field by field.
    bool operator==(const Unit&) const = default;
};

// Lets gtest print a failing unit readably: the kind as a number, the range, then each byte in
// hex.
std::ostream& operator<<(std::ostream& out, const Unit& u) {
    out << "{kind " << static_cast<int>(u.kind) << ", " << u.first << ".." << u.end << ",";
    // Switching back to decimal after each byte keeps the next unit's offsets from printing in
    // hex.
    for (const auto b : u.bytes) out << ' ' << std::hex << static_cast<int>(b) << std::dec;
    return out << '}';
}

// Copies the unit's bytes into an owned vector, so the unit can be compared after the callback
// returns.
Unit unitOf(const MidiUnit& u) { return {u.kind, u.first, u.end, Bytes(u.bytes.begin(), u.bytes.end())}; }

TEST(MidiTokenizer, CutsAStreamByOneRuleWhateverThePieces) {
    using enum UnitKind;
    struct Case {
        const char* what;
        Bytes stream;
        std::vector<Unit> units;
        // Every case uses the library bound except the last two, which set 8 so that a short
        // message can exceed it.
        std::size_t bound = kSysexBound;
    };
    // In "over the bound", F0 through F7 is 9 bytes against a bound of 8, so the unit is TooLong
    // 0..9 with no bytes and the next F0 is read normally. In the system-common case, F2 takes two
    // data bytes and ends at 6, so 03 04 become a Stray unit; a Channel unit cut by a status byte
    // keeps only what it had.
    const std::vector<Case> cases{
        {"two messages", {0xF0, 0x41, 0xF7, 0xF0, 0xF7}, {{Sysex, 0, 3, {0xF0, 0x41, 0xF7}}, {Sysex, 3, 5, {0xF0, 0xF7}}}},
        {"a clock byte inside is taken out; the message spans it",
         {0xF0, 0x41, 0xF8, 0x10, 0xF7},
         {{RealTime, 2, 3, {0xF8}}, {Sysex, 0, 5, {0xF0, 0x41, 0x10, 0xF7}}}},
        {"a status byte ends a message without F7, which is reported where it starts",
         {0xF0, 0x41, 0x90, 0x40, 0x7F, 0xF7},
         {{Unterminated, 0, 2, {0xF0, 0x41}}, {Channel, 2, 5, {0x90, 0x40, 0x7F}}, {Stray, 5, 6, {0xF7}}}},
        {"a new F0 ends one too", {0xF0, 0x01, 0xF0, 0x02, 0xF7},
         {{Unterminated, 0, 2, {0xF0, 0x01}}, {Sysex, 2, 5, {0xF0, 0x02, 0xF7}}}},
        {"so does the end of the stream", {0xF0, 0x41, 0x10}, {{Unterminated, 0, 3, {0xF0, 0x41, 0x10}}}},
        {"a channel message between two messages",
         {0xF0, 0x01, 0xF7, 0xC0, 0x05, 0xF0, 0x02, 0xF7},
         {{Sysex, 0, 3, {0xF0, 0x01, 0xF7}}, {Channel, 3, 5, {0xC0, 0x05}}, {Sysex, 5, 8, {0xF0, 0x02, 0xF7}}}},
        {"a channel message cut short, system common messages, data after a whole one",
         {0xB0, 0x00, 0xF6, 0xF2, 0x01, 0x02, 0x03, 0x04},
         {{Channel, 0, 2, {0xB0, 0x00}}, {Channel, 2, 3, {0xF6}}, {Channel, 3, 6, {0xF2, 0x01, 0x02}},
          {Stray, 6, 8, {0x03, 0x04}}}},
        {"stray bytes and a line break before a message", {0x0A, 0x12, 0xF7, 0xF0, 0xF7},
         {{Stray, 0, 3, {0x0A, 0x12, 0xF7}}, {Sysex, 3, 5, {0xF0, 0xF7}}}},
        {"real-time bytes alone", {0xFE, 0xF8}, {{RealTime, 0, 1, {0xFE}}, {RealTime, 1, 2, {0xF8}}}},
        {"exactly the bound", {0xF0, 1, 2, 3, 4, 5, 6, 0xF7}, {{Sysex, 0, 8, {0xF0, 1, 2, 3, 4, 5, 6, 0xF7}}}, 8},
        {"over the bound: skipped to its end, the next one kept",
         {0xF0, 1, 2, 3, 4, 5, 6, 7, 0xF7, 0xF0, 9, 0xF7},
         {{TooLong, 0, 9, {}}, {Sysex, 9, 12, {0xF0, 9, 0xF7}}},
         8},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        std::vector<Unit> whole;
        // One call over the whole stream; the units must already include any message left open at
        // its end.
        readMidiBytes(c.stream, [&](const MidiUnit& u) { whole.push_back(unitOf(u)); }, c.bound);
        EXPECT_EQ(whole, c.units);
        // A byte at a time, as a MIDI input may hand it over.
        std::vector<Unit> pieces;
        // A fresh tokenizer for each case, because it carries an open message from one feed to the
        // next.
        MidiTokenizer tokenizer(c.bound);
        const auto keep = [&](const MidiUnit& u) { pieces.push_back(unitOf(u)); };
        // Each byte goes in as its own one-element vector, so every message is split across calls.
        for (const std::uint8_t b : c.stream) tokenizer.feed(Bytes{b}, keep);
        // A unit still open when input stops is only reported here; without finish, "so does the
        // end of the stream" would give no Unterminated 0..3.
        tokenizer.finish(keep);
        // Equal to the whole-stream result, so where units start and end does not depend on how
        // the input was chunked.
        EXPECT_EQ(pieces, c.units);
    }
}

// Whatever arrives, the bytes held stay within the bound: an over-long message is skipped,
// and a long run of data bytes outside any message is counted, not kept.
TEST(MidiTokenizer, HoldsNoMoreThanTheBoundWhateverArrives) {
    // Small enough that both runs below pass it many times over, while the good message of 4 bytes
    // still fits.
    constexpr std::size_t kBound = 6;
    // 1000 data bytes and an F7 with no F0 before them, so the tokenizer only ever counts them as
    // stray bytes and never holds them.
    Bytes stray(1000, 0x01);
    stray.push_back(0xF7);
    // F0, 20 data bytes and F7 make 22 bytes, over the bound of 6, so this run comes out as one
    // unit with nothing kept.
    Bytes longMessage{0xF0};
    longMessage.insert(longMessage.end(), 20, 0x11);
    longMessage.push_back(0xF7);
    const Bytes good{0xF0, 0x41, 0x10, 0xF7};
    for (const Bytes& run : {stray, longMessage}) {
        Bytes stream = run;
        stream.insert(stream.end(), good.begin(), good.end());
        MidiTokenizer tokenizer(kBound);
        std::vector<MidiUnit> units;
        std::vector<Bytes> kept;
        for (std::uint8_t b : stream) {
            // feedByte hands over a non-const unit; the bytes are copied at once, inside the
            // callback.
            tokenizer.feedByte(b, [&](MidiUnit& u) {
                units.push_back(u);
                kept.emplace_back(u.bytes.begin(), u.bytes.end());
            });
            // Checked after every byte, including in the middle of the 1000-byte run, not only at
            // the end.
            ASSERT_LE(tokenizer.pending(), kBound);
        }
        // The good message ends in F7, so nothing is left for finish to add and exactly two units
        // are expected.
        tokenizer.finish([&](MidiUnit& u) { units.push_back(u); });
        ASSERT_EQ(units.size(), 2u);
        EXPECT_EQ(units[0].first, 0u);
        EXPECT_EQ(units[0].end, run.size());
        // Like end, arrived reaches the run's full length, 1001 or 22, although none of those
        // bytes were kept.
        EXPECT_EQ(units[0].arrived, run.size());
        EXPECT_EQ(units[1].kind, UnitKind::Sysex);
        // The message after the bad run comes through whole, so skipping did not swallow its F0.
        EXPECT_EQ(kept[1], good);
    }
}

TEST(MidiTextReader, ReadsTextIntoTheSameUnitsAndPlacesEachAtItsFirstDigit) {
    struct Case {
        const char* what;
        std::string text;
        // kind as a number, byte range, 1-based line:column when the unit has a place, then the
        // problem text if there is one.
        std::vector<std::string> units;  // "kind first-end line:column problem"
    };
    // Ranges count bytes, not characters. In "F0 41 受 F7", 受 at column 7 is paired with the
    // following F into byte 3, giving 0-3. The 7 at column 10 is then left over as an empty 3-3
    // unit, and 受 counts as one column although it is several UTF-8 bytes. "1 0" on the second
    // line of the first case still makes one byte, and the next message's place is 3:1.
    const std::vector<Case> cases{
        {"blanks and line ends anywhere, even inside a byte", "F0 41\r\n 1 0 F7\nf0 f7",
         {"0 0-4 1:1", "0 4-6 3:1"}},
        {"a clock byte inside", "F0 41 F8 F7", {"4 2-3 1:7", "0 0-4 1:1"}},
        {"F0 without F7, then a message", "F0 41\nF0 F7", {"1 0-2 1:1 a system-exclusive message from byte 1 (line 1, column 1) ends without F7 (2 bytes)", "0 2-4 2:1"}},
        {"a bad character spoils the unit it stands in", "F0 4G F7 F0 F7",
         {"6 0-3 1:5 'G' at line 1, column 5 is not a hexadecimal digit", "0 3-5 1:10"}},
        {"outside any message it is a unit of its own", "F0 F7 zz",
         {"0 0-2 1:1", "6 2-3 1:7 'z' at line 1, column 7 is not a hexadecimal digit"}},
        {"a whole character is shown, its column counted in characters; it takes one digit position", "F0 41 受 F7",
         {"6 0-3 1:7 '受' at line 1, column 7 is not a hexadecimal digit",
          "6 3-3 1:10 one hexadecimal digit left over at line 1, column 10; two digits make one byte"}},
        {"half-width kana", "F0 ｱ0 F7", {"6 0-3 1:4 'ｱ' at line 1, column 4 is not a hexadecimal digit"}},
        {"a character outside the BMP", "F0 4😀 F7", {"6 0-3 1:5 '😀' at line 1, column 5 is not a hexadecimal digit"}},
        {"a full-width letter on the next line", "F0 F7\nＦ0",
         {"0 0-2 1:1", "6 2-3 2:1 'Ｆ' at line 2, column 1 is not a hexadecimal digit"}},
        {"one digit left over at the end", "F0 F7 0",
         {"0 0-2 1:1", "6 2-2 1:7 one hexadecimal digit left over at line 1, column 7; two digits make one byte"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        std::vector<std::string> units;
        readMidiText(c.text, [&](const MidiUnit& u) {
            std::string s = std::to_string(static_cast<int>(u.kind)) + ' ' + std::to_string(u.first) + '-' +
                            std::to_string(u.end);
            // Units without a place print no position.
            if (u.place) s += ' ' + std::to_string(u.place->line) + ':' + std::to_string(u.place->column);
            // An empty problem string means the unit is clean, so nothing is appended.
            if (const std::string problem = describeProblem(u); !problem.empty()) s += ' ' + problem;
            units.push_back(s);
        });
        EXPECT_EQ(units, c.units);
    }
}

TEST(SysexMessages, TextAndBytesKeepTheSameMessagesAndReportTheSameProblems) {
    // The same stream written as hex text; the line break before the second F0 is a blank to the
    // reader.
    const SysexMessages text = sysexMessagesOfText("F0 41 F8 F7 B0 00 03 F0 01\nF0 02 F7 12");
    const Bytes bytes{0xF0, 0x41, 0xF8, 0xF7, 0xB0, 0x00, 0x03, 0xF0, 0x01, 0xF0, 0x02, 0xF7, 0x12};
    const SysexMessages raw = sysexMessagesOf(bytes);
    // Only complete messages are kept, and the clock byte inside the first is dropped from it.
    const std::vector<Bytes> kept{{0xF0, 0x41, 0xF7}, {0xF0, 0x02, 0xF7}};
    EXPECT_EQ(text.messages, kept);
    EXPECT_EQ(raw.messages, kept);
    // The message is numbered from 1 here: the F0 at offset 7 is reported as byte 8.
    EXPECT_EQ(raw.problems, std::vector<std::string>{"a system-exclusive message from byte 8 ends without F7 (2 bytes)"});
    EXPECT_EQ(text.problems,
              std::vector<std::string>{"a system-exclusive message from byte 8 (line 1, column 22) ends without F7 (2 bytes)"});
    // Counts units, not bytes: B0 00 03 is one complete control change and 12 is one stray byte.
    // The clock byte and the unterminated message, which is reported under problems, are not
    // counted.
    EXPECT_EQ(raw.leftOut, 2u);  // the control change and the stray byte
}

TEST(FixChecksums, RewritesOnlyWrongChecksumsOfWellFormedMessagesInPlace) {
    struct Case {
        const char* name;
        std::string text, fixed;
        // Stream offsets where each rewritten message starts; the second message of the third case
        // starts at 15.
        std::vector<std::size_t> firsts;  // of the messages changed
    };
    // A message is rewritten only when it is well formed, so the other-maker, too-long,
    // high-data-byte and stray-character cases come back unchanged. The new digits take the places
    // of the old ones, even across a line break, and follow the letter case of the message.
    const std::vector<Case> cases{
        {"right already", "F0 41 00 00 23 12 20 00 00 00 00 00 05 5B F7", "F0 41 00 00 23 12 20 00 00 00 00 00 05 5B F7",
         {}},
        {"upper case", "F0 41 00 00 23 12 20 00 00 00 00 00 05 1A F7", "F0 41 00 00 23 12 20 00 00 00 00 00 05 5B F7",
         {0}},
        {"lower case, split digits, second message",
         "f0 41 00 00 23 12 08 00 00 00 00 00 00 78 f7\nf0 41 00 00 23 12 20 00 00 00 00 00 05 1\n a f7",
         "f0 41 00 00 23 12 08 00 00 00 00 00 00 78 f7\nf0 41 00 00 23 12 20 00 00 00 00 00 05 5\n b f7", {15}},
        {"digits only, the case of the message's letters", "f0 41 00 00 23 12 20 00 00 00 00 00 05 00 f7",
         "f0 41 00 00 23 12 20 00 00 00 00 00 05 5b f7", {0}},
        {"2-nibble form", "F0 41 00 00 23 12 20 01 24 00 01 00 F7", "F0 41 00 00 23 12 20 01 24 00 01 3A F7", {0}},
        {"a clock byte between the checksum and F7", "F0 41 00 00 23 12 20 01 24 00 01 00 F8 F7",
         "F0 41 00 00 23 12 20 01 24 00 01 3A F8 F7", {0}},
        {"another maker's message", "F0 43 00 00 23 12 20 00 00 00 00 00 05 1A F7",
         "F0 43 00 00 23 12 20 00 00 00 00 00 05 1A F7", {}},
        {"too long", "F0 41 00 00 23 12 20 00 00 00 00 00 00 05 1A F7",
         "F0 41 00 00 23 12 20 00 00 00 00 00 00 05 1A F7", {}},
        {"a data byte above 0F", "F0 41 00 00 23 12 20 00 00 00 00 00 15 1A F7",
         "F0 41 00 00 23 12 20 00 00 00 00 00 15 1A F7", {}},
        {"a stray character inside", "F0 41 00 00 23 12 20 00 00 00 00 00 05 1A xF7",
         "F0 41 00 00 23 12 20 00 00 00 00 00 05 1A xF7", {}},
        {"after stray bytes and a channel message", "00 C0 05 F0 41 00 00 23 12 20 00 00 00 00 00 05 00 F7",
         "00 C0 05 F0 41 00 00 23 12 20 00 00 00 00 00 05 5B F7", {3}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Returns the rewritten text together with one entry per message it changed.
        const ChecksumFixes f = fixChecksums(c.text);
        EXPECT_EQ(f.text, c.fixed);
        std::vector<std::size_t> firsts;
        for (const ChecksumFix& fix : f.fixes) firsts.push_back(fix.first);
        EXPECT_EQ(firsts, c.firsts);
        // What was fixed now checks as well formed.
        readMidiText(f.text, [&](const MidiUnit& u) {
            if (u.kind == UnitKind::Sysex && !c.firsts.empty() && u.first == c.firsts.front()) {
                EXPECT_EQ(checkSysexMessage(u.bytes).verdict, Verdict::Ok);
            }
        });
    }
}

}  // namespace
}  // namespace kq7::protocol
