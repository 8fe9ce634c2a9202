// kq7-tool decode [FILE|-] [--algorithm N]
// Explains every message of a .syx file, a message text (.KQS) or standard input, one
// line a message: where its bytes stand, whether it is a well-formed parameter-set
// message of the unit, and what it sets.
#include <iostream>

#include "cli/command_list.h"
#include "cli/commands.h"
#include "cli/message_source.h"
#include "forms/control_texts.h"
#include "model/algorithms.h"
#include "model/decoder.h"

namespace kq7::cli {

int decodeCommand(const Args& args, std::ostream& out, std::ostream& err) {
    std::vector<std::string> positional;
    int algorithm = model::kNoAlgorithm;
    for (std::size_t i = 0; i < args.size(); ++i) {
        const std::string& a = args[i];
        if (a == "--algorithm") {
            if (i + 1 >= args.size()) return usageError(err, "--algorithm needs a number from 0 to 35");
            const auto n = parseNumber(args[++i], 10);
            if (!n || !model::isValidAlgorithm(static_cast<int>(*n)))
                return usageError(err, "algorithm must be a number from 0 to 35, not '" + args[i] + "'");
            algorithm = static_cast<int>(*n);
        } else if (a.size() > 1 && a.front() == '-') {
            return usageError(err, "unknown option '" + a + "' for decode");
        } else {
            positional.push_back(a);
        }
    }
    if (positional.size() > 1) return usageError(err, "decode reads one file: decode [FILE|-] [--algorithm N]");
    const std::string path = positional.empty() ? "-" : positional.front();

    const forms::WindowControlTexts texts;
    model::Decoder decoder(algorithm, &texts);
    // Each line is written as soon as its message is read: nothing but the message being
    // read is held, however long the input.
    std::size_t lines = 0;
    std::size_t bad = 0;
    const model::Decoder::LineSink print = [&](const model::DecodedMessage& m) {
        out << model::decodedLine(m) << '\n';
        ++lines;
        bad += !m.wellFormed();
    };
    const MessageSource source =
        readMessageSource(path, std::cin, [&](std::span<const std::uint8_t> piece) { decoder.feedStream(piece, print); });
    if (!source.ok()) return failure(err, source.error);
    if (source.isText)
        decoder.decodeText(source.text, print);
    else
        decoder.finishStream(print);
    if (lines == 0) return failure(err, (path == "-" ? "standard input" : path) + ": holds no message");

    if (bad == 0) return kExitOk;
    return failure(err, std::to_string(bad) + " of " + std::to_string(lines) +
                            (lines == 1 ? " message is" : " messages are") +
                            " not a well-formed parameter-set message of the unit");
}

}  // namespace kq7::cli
