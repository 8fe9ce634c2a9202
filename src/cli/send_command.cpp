// kq7-tool send PATCH.KQ7|SCALE.KQU|MAP.KQM --port NAME|INDEX [--interval-ms N] [--settle-ms N]
#include <optional>

#include "cli/command_list.h"
#include "cli/commands.h"
#include "cli/midi_session.h"
#include "files/file_messages.h"
#include "midi/midi_service.h"

namespace kq7::cli {

namespace {

// The default pause between message groups, so the unit can settle on a patch's algorithm type
// before the rest follows.
constexpr int kDefaultSettleMs = 200;
constexpr int kMaxSettleMs = 10000;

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
            // Both values must lie in 0..max, so "--settle-ms 10001" is refused.
            if (!n || *n < 0 || *n > max)
                return usageError(err, a + " must be a whole number from 0 to " + std::to_string(max) + ", not '" +
                                           value + "'");
            (a == "--interval-ms" ? interval : settleMs) = *n;
        } else {
            // Any other argument, even one starting with "-", counts as positional; more than one
            // is refused below.
            positional.push_back(a);
        }
    }
    if (positional.size() != 1 || !port)
        return usageError(err,
                          "send needs PATCH.KQ7|SCALE.KQU|MAP.KQM --port NAME|INDEX [--interval-ms N] [--settle-ms N]");

    std::string error;
    // The file is read before any MIDI setup, so an unreadable file fails without opening the
    // event loop or the service.
    const auto messages = files::fileMessages(positional[0], error);
    if (!messages) return failure(err, error);

    // Declared before the service, as EventLoopScope requires.
    const EventLoopScope eventLoop;
    midi::MidiService service;
    service.setIntervalMs(static_cast<int>(interval));
    // An index is trusted only when every MIDI system listed its ports.
    const auto index = findPort(service.outputPortNames(), *port, service.portProblems().isEmpty());
    if (!index) return failure(err, noPortText("output", *port, service));

    // Counts the messages of every group, so the progress total covers the whole send.
    const int total = static_cast<int>(messages->all().size());
    DeliveryRun run(service, out, total);
    // A patch's algorithm type goes first; the unit settles on it before the patch follows.
    const bool ok = run.deliver(*index, messages->groups, std::chrono::milliseconds(settleMs));
    // Ends the progress line before any error, so the reason starts on a line of its own.
    run.endProgress();
    if (!ok) return failure(err, run.reason());
    // Names the port by its listed name, even when it was given as an index.
    out << "sent " << total << (total == 1 ? " message" : " messages") << " to " << service.outputPortNames()[*index].toStdString() << '\n';
    return kExitOk;
}

}  // namespace kq7::cli
