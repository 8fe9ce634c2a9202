// Bytes and hexadecimal text as the decoder reads them (a capture, a .syx file, the message
// window, a .KQS file): every message is placed inside the input, in order and without
// overlap; a message called well formed is one; and after "Fix checksums" no message is
// left that is well formed but for its checksum. A stream read a piece at a time gives the
// same lines as read whole.
#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "forms/control_texts.h"
#include "fuzz_check.h"
#include "model/decoder.h"
#include "protocol/message.h"

namespace {

using kq7::model::DecodedMessage;
using kq7::model::Verdict;

void checkPlaced(const std::vector<DecodedMessage>& lines, std::size_t size) {
    std::size_t next = 0;
    for (const DecodedMessage& m : lines) {
        FUZZ_CHECK(m.first >= next && m.length <= size && m.first <= size - m.length);
        FUZZ_CHECK(m.wellFormed() == m.problem.empty());
        FUZZ_CHECK(!kq7::model::decodedLine(m).empty());
        next = m.first + m.length;
    }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    using namespace kq7;
    static const forms::WindowControlTexts texts;
    const std::span<const std::uint8_t> bytes(data, size);
    // Byte 0 picks the algorithm the stream starts under (0..35, or none).
    const int algorithm = size == 0 ? model::kNoAlgorithm : data[0] % 37 == 36 ? model::kNoAlgorithm : data[0] % 37;

    model::Decoder decoder(algorithm, &texts);
    const std::vector<DecodedMessage> stream = decoder.decodeStream(bytes);
    checkPlaced(stream, size);
    for (const DecodedMessage& m : stream)
        if (m.wellFormed()) {
            // The message is its bytes without the real-time bytes among them.
            std::vector<std::uint8_t> message;
            for (const std::uint8_t b : bytes.subspan(m.first, m.length))
                if (b < 0xF8) message.push_back(b);
            FUZZ_CHECK(protocol::isValidParameterMessage(message));
        }

    // Read a piece at a time, as the tool reads a file or standard input, the stream gives
    // the same lines wherever the pieces are cut (byte 1 picks their sizes).
    const std::size_t piece = size < 2 ? 1 : 1 + data[1] % 64;
    decoder.reset(algorithm);
    std::vector<std::string> pieced;
    const model::Decoder::LineSink keep = [&](const DecodedMessage& m) { pieced.push_back(model::decodedLine(m)); };
    for (std::size_t at = 0; at < size; at += piece)
        decoder.feedStream(bytes.subspan(at, std::min(piece, size - at)), keep);
    decoder.finishStream(keep);
    FUZZ_CHECK(pieced.size() == stream.size());
    for (std::size_t i = 0; i < stream.size() && i < pieced.size(); ++i)
        FUZZ_CHECK(pieced[i] == model::decodedLine(stream[i]));

    const std::string_view text(reinterpret_cast<const char*>(data), size);
    decoder.reset(algorithm);
    const std::vector<DecodedMessage> lines = decoder.decodeText(text);
    checkPlaced(lines, size);

    const protocol::ChecksumFixes fixed = protocol::fixChecksums(text);
    FUZZ_CHECK(fixed.text.size() == text.size());
    decoder.reset(algorithm);
    for (const DecodedMessage& m : decoder.decodeText(fixed.text)) FUZZ_CHECK(m.verdict != Verdict::BadChecksum);
    return 0;
}
