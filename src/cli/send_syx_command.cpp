// kq7-tool send-syx FILE --port NAME|INDEX [--interval-ms N]
// Sends every system-exclusive message of a .syx file (raw bytes) or of a message text
// (.KQS, hexadecimal as the message window writes it), in one paced output operation. The
// file is cut as every reader of MIDI bytes cuts it (protocol/midi_stream.h): real-time
// bytes inside a message are taken out, channel messages and stray bytes are left out, and
// a message without F7, one over 1 MiB or one with a character that is no digit is left
// out and reported where it starts; the others are still sent, and the exit code is 1.
#include <iostream>
#include <optional>

#include "cli/command_list.h"
#include "cli/commands.h"
#include "cli/midi_session.h"
#include "cli/message_source.h"
#include "midi/midi_service.h"
#include "protocol/midi_stream.h"

namespace kq7::cli {

int sendSyxCommand(const Args& args, std::ostream& out, std::ostream& err) {
    std::vector<std::string> positional;
    std::optional<std::string> port;
    long interval = midi::MidiService::kDefaultIntervalMs;
    for (std::size_t i = 0; i < args.size(); ++i) {
        const std::string& a = args[i];
        if (a == "--port" || a == "--interval-ms") {
            if (i + 1 >= args.size()) return usageError(err, a + " needs a value");
            const std::string& value = args[++i];
            int code = 0;
            if (a == "--port") port = value;
            else if (!parseInterval(value, interval, err, code)) return code;
        } else {
            positional.push_back(a);
        }
    }
    if (positional.size() != 1 || !port)
        return usageError(err, "send-syx needs FILE --port NAME|INDEX [--interval-ms N]");

    const MessageSource source = readMessageSource(positional[0], std::cin);
    if (!source.ok()) return failure(err, source.error);
    const protocol::SysexMessages split =
        source.isText ? protocol::sysexMessagesOfText(source.text) : protocol::sysexMessagesOf(source.bytes);
    const auto reportProblems = [&] {
        for (std::size_t i = 0; i + 1 < split.problems.size(); ++i)
            err << "kq7-tool: " << positional[0] << ": " << split.problems[i] << ", left out\n";
        return failure(err, positional[0] + ": " + split.problems.back() + ", left out");
    };
    if (split.messages.empty()) {
        if (!split.problems.empty()) return reportProblems();
        return failure(err, positional[0] + ": holds no system-exclusive message");
    }

    const EventLoopScope eventLoop;
    midi::MidiService service;
    service.setIntervalMs(static_cast<int>(interval));
    const auto index = findPort(service.outputPortNames(), *port, service.portProblems().isEmpty());
    if (!index) return failure(err, noPortText("output", *port, service));

    const int total = static_cast<int>(split.messages.size());
    DeliveryRun run(service, out, total);
    const bool ok = run.deliver(*index, split.messages);
    run.endProgress();
    if (!ok) return failure(err, run.reason());
    out << "sent " << total << (total == 1 ? " message" : " messages") << " to "
        << service.outputPortNames()[*index].toStdString() << '\n';
    if (!split.problems.empty()) return reportProblems();
    return kExitOk;
}

}  // namespace kq7::cli
