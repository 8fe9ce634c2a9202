// kq7-tool send-syx FILE --port NAME|INDEX [--interval-ms N]
// Sends every message of a .syx file (raw bytes) or of a message text (.KQS, hexadecimal
// as the message window writes it), in one paced output operation.
#include <iostream>
#include <optional>

#include "cli/command_list.h"
#include "cli/commands.h"
#include "cli/midi_session.h"
#include "cli/message_source.h"
#include "midi/midi_service.h"
#include "protocol/sysex_stream.h"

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
    const protocol::SysexSplit split =
        source.isText ? protocol::splitSysexText(source.text) : protocol::splitSysexFile(source.bytes);
    if (!split.ok()) return failure(err, positional[0] + ": " + split.error);
    if (split.messages.empty()) return failure(err, positional[0] + ": holds no system-exclusive message");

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
    return kExitOk;
}

}  // namespace kq7::cli
