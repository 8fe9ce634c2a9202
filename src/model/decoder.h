#pragma once
// Messages in words: for each message of a stream, whether it is a well-formed
// parameter-set message of this unit and what it sets: the algorithm, the patch
// category, a character of the patch name, a system setting, or a parameter of the
// current algorithm, found through the address map's index of rows by address.
//
// The current algorithm is the last algorithm message seen, or the one the caller
// gives. Where a map has several rows at one address, the decoder keeps the rows whose
// nibble count, range and condition fit what the stream has shown so far; when more than
// one fits it names them all as alternatives.

#include <bitset>
#include <cstddef>
#include <cstdint>
#include <functional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "model/algorithms.h"
#include "model/control_texts.h"
#include "model/parameter_store.h"
#include "protocol/message.h"
#include "protocol/message_check.h"
#include "protocol/midi_stream.h"

namespace kq7::model {

using protocol::Verdict;

struct DecodedMessage {
    std::size_t first = 0;   // position of the first byte in the stream, from 0
    std::size_t length = 0;  // bytes
    Verdict verdict = Verdict::Ok;
    std::string problem = {};  // what is wrong, for every verdict but Ok ("checksum 1A, should be 5B")
    bool hasAddress = false;
    protocol::Address address = {};
    std::int32_t value = 0;
    int nibbles = 0;
    std::string meaning = {};  // what the message sets; empty when nothing is known

    bool wellFormed() const { return verdict == Verdict::Ok; }
};

// The one line every view shows:
// "bytes 1-15  ok  20 00 00 = 0  algorithm: GUITAR MULTI 1",
// and the same without the position, for views that number messages themselves.
std::string decodedLine(const DecodedMessage& m);
std::string decodedText(const DecodedMessage& m);

class Decoder {
public:
    // Where the lines of a stream go, one at a time.
    using LineSink = std::function<void(const DecodedMessage&)>;

    // `texts` (not owned, may be null) gives captions and shown values.
    explicit Decoder(int algorithmType = kNoAlgorithm, const ControlTexts* texts = nullptr);

    // One message as a port delivers it; `first` is where it starts in the caller's stream.
    DecodedMessage decode(std::span<const std::uint8_t> message, std::size_t first = 0);
    // A stream of bytes (a .syx file, a capture): every message, channel message and run of
    // stray bytes in order, cut as protocol::readMidiBytes cuts it (real-time bytes are
    // taken out and get no line).
    std::vector<DecodedMessage> decodeStream(std::span<const std::uint8_t> bytes);
    // The same for a stream that arrives in pieces (a file read a piece at a time, standard
    // input): `line` gets each message as soon as a piece ends it, and finishStream() ends
    // the stream. Memory stays within the largest message, whatever the stream's length.
    void feedStream(std::span<const std::uint8_t> piece, const LineSink& line);
    void finishStream(const LineSink& line);
    // Hexadecimal text as the message window and .KQS files hold it, read by
    // protocol::readMidiText: characters that are no digits are reported where they stand
    // (as BadText, in the message around them if there is one). At most `maxLines` lines
    // are decoded; `stoppedAt` (if given) tells how many text characters were read.
    std::vector<DecodedMessage> decodeText(std::string_view text, std::size_t maxLines = SIZE_MAX,
                                           std::size_t* stoppedAt = nullptr);
    // The same, each line handed to `line` as soon as it is decoded.
    void decodeText(std::string_view text, const LineSink& line);

    // What a value at an address sets, its nibble count not known (the unit's memory);
    // an algorithm value sets the algorithm for what follows, as a message does.
    std::string meaningAt(protocol::Address address, std::int32_t value);

    int algorithmType() const { return algorithm_; }
    // Forgets what the stream has shown and starts over with this algorithm (an algorithm
    // message does so too, in the middle of a stream).
    void reset(int algorithmType = kNoAlgorithm);

private:
    DecodedMessage decodeUnit(const protocol::MidiUnit& unit);
    // A line for every unit but a real-time byte.
    auto unitLines(const LineSink& line) {
        return [this, &line](const protocol::MidiUnit& unit) {
            if (unit.kind != protocol::UnitKind::RealTime) line(decodeUnit(unit));
        };
    }
    std::string patchParameter(const DecodedMessage& m);
    std::string utilitySetting(const DecodedMessage& m) const;
    void meaningOf(DecodedMessage& m);

    int algorithm_ = kNoAlgorithm;
    const ControlTexts* texts_ = nullptr;
    ParameterStore seen_;            // raw values the stream has shown, by slot
    std::bitset<kStoreSlots> known_;  // which of them
    protocol::MidiTokenizer stream_;  // the stream fed in pieces
};

}  // namespace kq7::model
