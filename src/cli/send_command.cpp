// kq7-tool send PATCH.KQ7 --port NAME|INDEX [--interval-ms N] [--settle-ms N]
#include <optional>

#include "cli/command_list.h"
#include "cli/commands.h"
#include "cli/midi_session.h"
#include "files/record_file.h"
#include "midi/midi_service.h"
#include "model/transmit.h"

namespace kq7::cli {

namespace {


constexpr int kDefaultSettleMs = 200;
constexpr int kMaxSettleMs = 10000;

// A patch's messages in sending order: the algorithm-type message, a settle pause, then
// the whole patch.
struct PatchMessages {
    std::vector<Message> algorithmType;
    std::vector<Message> patch;
};

PatchMessages patchMessages(const files::Record& record) {
    model::ParameterStore store = record.store;
    model::MessageRecorder patch;
    model::transmit(record.head, store, patch);
    return {{model::algorithmTypeMessage(record.head)}, std::move(patch.messages)};
}

}  // namespace

int sendCommand(const Args& args, std::ostream& out, std::ostream& err) {
    std::vector<std::string> positional;
    std::optional<std::string> port;
    long interval = midi::MidiService::kDefaultIntervalMs;
    long settleMs = kDefaultSettleMs;
    for (std::size_t i = 0; i < args.size(); ++i) {
        const std::string& a = args[i];
        if (a == "--port" || a == "--interval-ms" || a == "--settle-ms") {
            if (i + 1 >= args.size()) return usageError(err, a + " needs a value");
            const std::string& value = args[++i];
            if (a == "--port") {
                port = value;
                continue;
            }
            const auto n = parseNumber(value, 10);
            const long max = a == "--interval-ms" ? midi::MidiService::kMaxIntervalMs : kMaxSettleMs;
            if (!n || *n < 0 || *n > max)
                return usageError(err, a + " must be a whole number from 0 to " + std::to_string(max) + ", not '" +
                                           value + "'");
            (a == "--interval-ms" ? interval : settleMs) = *n;
        } else {
            positional.push_back(a);
        }
    }
    if (positional.size() != 1 || !port)
        return usageError(err, "send needs PATCH.KQ7 --port NAME|INDEX [--interval-ms N] [--settle-ms N]");

    const files::ReadResult read = files::readRecordFile(positional[0], files::RecordKind::Patch);
    if (!read) return failure(err, read.error);
    const PatchMessages messages = patchMessages(*read.record);

    const EventLoopScope eventLoop;
    midi::MidiService service;
    service.setIntervalMs(static_cast<int>(interval));
    const auto index = findPort(service.outputPortNames(), *port);
    if (!index) return failure(err, noPortText("output", *port, service));

    const int total = static_cast<int>(messages.algorithmType.size() + messages.patch.size());
    DeliveryRun run(service, out, total);
    bool ok = run.deliver(*index, messages.algorithmType);
    if (ok) {
        pause(static_cast<int>(settleMs));
        ok = run.deliver(*index, messages.patch);
    }
    run.endProgress();
    if (!ok) return failure(err, run.reason());
    out << "sent " << total << (total == 1 ? " message" : " messages") << " to " << service.outputPortNames()[*index].toStdString() << '\n';
    return kExitOk;
}

}  // namespace kq7::cli
