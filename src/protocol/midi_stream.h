#pragma once
// The one reader of MIDI bytes: the live input, .syx files, message texts, the tool's
// decode and send-syx, and the message window all cut what they are given into units
// here, by one rule:
// - F0 starts a system-exclusive message and F7 ends it;
// - a real-time byte (F8 to FF) is taken out wherever it stands, also inside a message;
// - any other status byte (80 to EF, F1 to F6), a new F0, or the end of the stream ends a
//   message that has no F7 yet: it is unterminated, and reported where it starts;
// - a message longer than the bound (1 MiB) is skipped up to its end and reported;
// - a channel or system common message is its status byte and its data bytes;
// - data bytes and F7 outside any message are stray bytes.
// Hexadecimal text is read into bytes by HexTextReader first; a unit in which a character
// is no hexadecimal digit is reported at that character.

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "protocol/hex_text.h"

namespace kq7::protocol {

inline constexpr std::size_t kSysexBound = std::size_t{1} << 20;  // 1 MiB

enum class UnitKind : std::uint8_t {
    Sysex,         // F0 ... F7, real-time bytes taken out
    Unterminated,  // F0 ... without F7: a status byte or the end of the stream came first
    TooLong,       // F0 ... longer than the bound
    Channel,       // a channel or system common message (fewer data bytes when cut short)
    RealTime,      // one real-time byte, F8 to FF
    Stray,         // data bytes and F7 outside any message
    BadText,       // text: a unit with a character that is no hexadecimal digit, or a digit left over
};

struct MidiUnit {
    UnitKind kind = UnitKind::Stray;
    std::size_t first = 0;  // position of its first byte in the stream, from 0
    std::size_t end = 0;    // one past its last byte (real-time bytes inside counted)
    // Its bytes without real-time bytes; empty for TooLong (not kept) and BadText.
    std::span<const std::uint8_t> bytes = {};
    std::size_t arrived = 0;   // bytes of the unit without real-time bytes (TooLong: all that came)
    std::optional<TextPlace> place = {};  // text: where its first digit stands (BadText: the bad character)
    std::string problem = {};  // BadText: which character, and where
};

// Data bytes after the status byte of a channel or system common message.
std::size_t dataBytesAfter(std::uint8_t status);

// What is wrong with an Unterminated, TooLong or BadText unit, in the program's words,
// with where it starts ("a system-exclusive message from byte 17 ends without F7 (4 bytes)",
// from a text "... from byte 17 (line 2, column 1) ..."); empty for the other kinds.
std::string describeProblem(const MidiUnit& unit, std::size_t bound = kSysexBound);
inline bool isProblem(UnitKind kind) {
    return kind == UnitKind::Unterminated || kind == UnitKind::TooLong || kind == UnitKind::BadText;
}

// Cuts bytes that arrive in pieces of any size into units; the state carries over from
// one piece to the next. Memory never exceeds the bound.
class MidiTokenizer {
public:
    explicit MidiTokenizer(std::size_t bound = kSysexBound);

    // The next piece, in order of arrival; emit(MidiUnit&) for every unit it ends (a
    // temporary, which the callee may change).
    template <class Emit>
    void feed(std::span<const std::uint8_t> bytes, Emit&& emit);
    // One byte: the same as feed() of a piece of one byte.
    template <class Emit>
    void feedByte(std::uint8_t b, Emit&& emit) {
        if (b < 0x80 && state_ == State::Sysex && current_.size() + 2 <= bound_) {
            current_.push_back(b);
            ++position_;
            return;
        }
        feed(std::span<const std::uint8_t>(&b, 1), emit);
    }
    // The end of the stream: the unit in progress ends (a message without F7 is Unterminated).
    template <class Emit>
    void finish(Emit&& emit);
    // Forgets the unit in progress without a report, and counts positions from 0 again.
    void reset();

    std::size_t bound() const { return bound_; }
    std::size_t position() const { return position_; }  // bytes fed so far
    std::size_t pending() const { return current_.size(); }  // bytes held of the unit in progress
    bool inside() const { return state_ != State::Idle; }
    std::size_t unitFirst() const { return first_; }  // of the unit in progress

private:
    enum class State : std::uint8_t { Idle, Sysex, Skipping, Channel, Stray };

    template <class Emit>
    void end(UnitKind kind, Emit&& emit);
    template <class Emit>
    void start(std::uint8_t b, Emit&& emit);

    std::size_t bound_;
    State state_ = State::Idle;
    std::vector<std::uint8_t> current_;
    std::size_t first_ = 0;
    std::size_t position_ = 0;
    std::size_t expected_ = 0;  // Channel: bytes the whole message has
    std::size_t skipped_ = 0;   // Skipping: bytes of the over-long message so far; Stray: bytes not kept
};

// Every unit of a whole stream of bytes (a .syx file, a capture).
template <class Emit>
void readMidiBytes(std::span<const std::uint8_t> bytes, Emit&& emit, std::size_t bound = kSysexBound);

// Hexadecimal text (the message window, a .KQS file) read into units, a byte at a time;
// positions count bytes as the text gives them (two digit positions a byte), and every
// unit carries the place of its first digit. A byte with a character that is no digit
// goes on as a data byte, so that it stays inside its unit, and that unit is BadText.
class MidiTextReader {
public:
    explicit MidiTextReader(std::string_view text, std::size_t bound = kSysexBound)
        : reader_(text), tokenizer_(bound) {}

    // Reads the next byte: onByte(const HexByte&, position) first, then emit(const MidiUnit&)
    // for every unit the byte ends. At the end of the text the last units are emitted (with
    // a BadText unit for a digit left over) and false is returned.
    template <class Emit, class OnByte>
    bool step(Emit&& emit, OnByte&& onByte);
    template <class Emit>
    bool step(Emit&& emit) {
        return step(emit, [](const HexByte&, std::size_t) {});
    }
    std::size_t offset() const { return reader_.offset(); }  // bytes of the text read

private:
    template <class Emit>
    void forward(MidiUnit& unit, Emit&& emit);

    HexTextReader reader_;
    MidiTokenizer tokenizer_;
    HexByte byte_;  // the byte read last
    bool ended_ = false;
    std::size_t feeding_ = SIZE_MAX;  // position of the byte being fed
    TextPlace unitPlace_, bytePlace_;  // first digit of the unit in progress and of the last byte
    // The first bad character not yet given to a unit: the position of its byte, the report.
    std::optional<std::size_t> badAt_;
    TextPlace badPlace_;
    std::string badText_;
};

// Every unit of hexadecimal text; stops early when stop() returns true after a unit that
// is no real-time byte. Returns how many bytes of the text were read.
template <class Emit, class Stop>
std::size_t readMidiText(std::string_view text, Emit&& emit, Stop&& stop, std::size_t bound = kSysexBound);
template <class Emit>
std::size_t readMidiText(std::string_view text, Emit&& emit) {
    return readMidiText(text, emit, [] { return false; });
}

// The system-exclusive messages of a stream and its problems, as the tool sends them.
struct SysexMessages {
    std::vector<std::vector<std::uint8_t>> messages;  // each F0 ... F7
    std::vector<std::string> problems;                 // describeProblem of each problem unit
    std::size_t leftOut = 0;                           // channel messages and stray bytes, in units
};
SysexMessages sysexMessagesOf(std::span<const std::uint8_t> bytes);
SysexMessages sysexMessagesOfText(std::string_view text);

// ---------------------------------------------------------------------------------------

template <class Emit>
void MidiTokenizer::end(UnitKind kind, Emit&& emit) {
    // Stray bytes beyond the bound are counted, not kept (skipped_).
    MidiUnit unit{.kind = kind, .first = first_, .end = position_, .arrived = current_.size() + skipped_};
    if (kind == UnitKind::TooLong)
        unit.arrived = skipped_;
    else
        unit.bytes = current_;
    state_ = State::Idle;
    emit(unit);
    current_.clear();
    if (kind == UnitKind::TooLong) current_.shrink_to_fit();
    skipped_ = 0;
}

template <class Emit>
void MidiTokenizer::start(std::uint8_t b, Emit&& emit) {
    first_ = position_ - 1;
    current_.assign(1, b);
    if (b == 0xF0) {
        state_ = State::Sysex;
    } else if (b < 0x80 || b == 0xF7) {
        state_ = State::Stray;
    } else {
        state_ = State::Channel;
        expected_ = 1 + dataBytesAfter(b);
        if (expected_ == 1) end(UnitKind::Channel, emit);
    }
}

template <class Emit>
void MidiTokenizer::feed(std::span<const std::uint8_t> bytes, Emit&& emit) {
    const auto isStatus = [](std::uint8_t b) { return b >= 0x80; };
    std::size_t at = 0;
    while (at < bytes.size()) {
        const std::uint8_t b = bytes[at];
        if (!isStatus(b) && (state_ == State::Sysex || state_ == State::Skipping)) {
            // The run of data bytes up to the next status byte, in one step.
            const auto from = bytes.begin() + static_cast<std::ptrdiff_t>(at);
            const auto run = static_cast<std::size_t>(std::find_if(from, bytes.end(), isStatus) - from);
            if (state_ == State::Sysex && current_.size() + run + 1 > bound_) {
                skipped_ = current_.size();
                current_.clear();
                current_.shrink_to_fit();
                state_ = State::Skipping;
            }
            if (state_ == State::Skipping)
                skipped_ += run;
            else
                current_.insert(current_.end(), from, from + static_cast<std::ptrdiff_t>(run));
            at += run;
            position_ += run;
            continue;
        }
        ++at;
        ++position_;
        if (b >= 0xF8) {
            const std::uint8_t one[1] = {b};
            MidiUnit unit{.kind = UnitKind::RealTime, .first = position_ - 1, .end = position_, .bytes = one, .arrived = 1};
            emit(unit);
            continue;
        }
        switch (state_) {
        case State::Sysex:
        case State::Skipping:
            if (b == 0xF7) {
                if (state_ == State::Skipping) {
                    ++skipped_;
                    end(UnitKind::TooLong, emit);
                } else {
                    current_.push_back(b);
                    end(UnitKind::Sysex, emit);
                }
                continue;
            }
            --position_;  // the unit ends before this byte
            end(state_ == State::Skipping ? UnitKind::TooLong : UnitKind::Unterminated, emit);
            ++position_;
            break;
        case State::Channel:
            if (!isStatus(b)) {
                current_.push_back(b);
                if (current_.size() == expected_) end(UnitKind::Channel, emit);
                continue;
            }
            --position_;
            end(UnitKind::Channel, emit);
            ++position_;
            break;
        case State::Stray:
            if (!isStatus(b) || b == 0xF7) {
                if (current_.size() < bound_)
                    current_.push_back(b);
                else
                    ++skipped_;  // memory stays within the bound however long the run
                continue;
            }
            --position_;
            end(UnitKind::Stray, emit);
            ++position_;
            break;
        case State::Idle: break;
        }
        start(b, emit);
    }
}

template <class Emit>
void MidiTokenizer::finish(Emit&& emit) {
    switch (state_) {
    case State::Idle: return;
    case State::Sysex: end(UnitKind::Unterminated, emit); return;
    case State::Skipping: end(UnitKind::TooLong, emit); return;
    case State::Channel: end(UnitKind::Channel, emit); return;
    case State::Stray: end(UnitKind::Stray, emit); return;
    }
}

template <class Emit>
void readMidiBytes(std::span<const std::uint8_t> bytes, Emit&& emit, std::size_t bound) {
    MidiTokenizer tokenizer(bound);
    tokenizer.feed(bytes, emit);
    tokenizer.finish(emit);
}

template <class Emit>
void MidiTextReader::forward(MidiUnit& unit, Emit&& emit) {
    unit.place = unit.first == feeding_ ? bytePlace_ : unitPlace_;
    if (unit.kind != UnitKind::RealTime && badAt_ && *badAt_ >= unit.first && *badAt_ < unit.end) {
        unit.kind = UnitKind::BadText;
        unit.bytes = {};
        unit.place = badPlace_;
        unit.problem = std::move(badText_);
        badAt_.reset();
        badText_.clear();
    }
    emit(static_cast<const MidiUnit&>(unit));
}

template <class Emit, class OnByte>
bool MidiTextReader::step(Emit&& emit, OnByte&& onByte) {
    if (ended_) return false;
    const auto pass = [&](MidiUnit& unit) { forward(unit, emit); };
    if (!reader_.nextByte(byte_)) {
        ended_ = true;
        feeding_ = SIZE_MAX;
        tokenizer_.finish(pass);
        if (const auto& left = reader_.leftOver())
            emit(static_cast<const MidiUnit&>(
                MidiUnit{.kind = UnitKind::BadText, .first = tokenizer_.position(), .end = tokenizer_.position(),
                         .place = left->place, .problem = HexTextReader::describeLeftOver(*left)}));
        return false;
    }
    feeding_ = tokenizer_.position();
    bytePlace_ = byte_.digits[0].place;
    onByte(static_cast<const HexByte&>(byte_), feeding_);
    const bool good = byte_.good();
    const std::uint8_t value = good ? byte_.value() : 0x00;
    if (!good && !badAt_) {
        badAt_ = feeding_;
        badText_ = reader_.describeBadByte(byte_);
        badPlace_ = byte_.digits[byte_.digits[0].digit < 0 ? 0 : 1].place;
    }
    tokenizer_.feedByte(value, pass);
    if (tokenizer_.inside() && tokenizer_.unitFirst() == feeding_) unitPlace_ = bytePlace_;
    return true;
}

template <class Emit, class Stop>
std::size_t readMidiText(std::string_view text, Emit&& emit, Stop&& stop, std::size_t bound) {
    MidiTextReader reader(text, bound);
    bool stopped = false;
    const auto pass = [&](const MidiUnit& unit) {
        emit(unit);
        if (unit.kind != UnitKind::RealTime) stopped = stopped || stop();
    };
    while (!stopped && reader.step(pass)) {
    }
    return reader.offset();
}

}  // namespace kq7::protocol
