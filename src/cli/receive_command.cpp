// kq7-tool receive --port NAME|INDEX [--count N] [--timeout S] [--format hex|syx] [-o OUT]
// Captures system-exclusive messages from a MIDI input: the first N complete messages
// (a long one joined from its blocks, up to the 1 MiB bound), or what arrived until the
// timeout or until a message was discarded; only complete messages are written.
#include <QElapsedTimer>
#include <QEventLoop>
#include <QTimer>
#include <optional>

#include "cli/command_list.h"
#include "cli/commands.h"
#include "cli/midi_session.h"
#include "files/atomic_file.h"
#include "midi/midi_error.h"
#include "midi/midi_service.h"

namespace kq7::cli {

namespace {

constexpr long kDefaultTimeoutSeconds = 30;
constexpr long kMaxTimeoutSeconds = 24 * 3600;

}  // namespace

int receiveCommand(const Args& args, std::ostream& out, std::ostream& err) {
    std::optional<std::string> port;
    long count = 1;
    long timeout = kDefaultTimeoutSeconds;
    MessageFormat format = MessageFormat::Hex;
    std::string output;
    for (std::size_t i = 0; i < args.size(); ++i) {
        const std::string& a = args[i];
        if (a != "--port" && a != "--count" && a != "--timeout" && a != "--format" && a != "-o")
            return usageError(err, "unknown argument '" + a + "' for receive");
        if (i + 1 >= args.size()) return usageError(err, a + " needs a value");
        const std::string& value = args[++i];
        if (a == "--port") {
            port = value;
        } else if (a == "-o") {
            output = value;
        } else if (a == "--format") {
            if (value != "hex" && value != "syx") return usageError(err, "format must be hex or syx, not '" + value + "'");
            format = value == "hex" ? MessageFormat::Hex : MessageFormat::Syx;
        } else {
            const auto n = parseNumber(value, 10);
            const long max = a == "--count" ? 100000 : kMaxTimeoutSeconds;
            if (!n || *n < 1 || *n > max)
                return usageError(err, a + " must be a whole number from 1 to " + std::to_string(max) + ", not '" +
                                           value + "'");
            (a == "--count" ? count : timeout) = *n;
        }
    }
    if (!port)
        return usageError(err, "receive needs --port NAME|INDEX [--count N] [--timeout S] [--format hex|syx] [-o OUT]");

    // A destination that cannot be written is found before a message is waited for.
    if (!writesToStandardOutput(output))
        if (const auto error = files::checkWritable(output)) return failure(err, *error);

    const EventLoopScope eventLoop;
    midi::MidiService service;
    return receiveFrom(service, {.port = *port, .count = count, .timeout = timeout, .format = format, .output = output},
                       out, err);
}

int receiveFrom(midi::MidiService& service, const ReceiveOptions& options, std::ostream& out, std::ostream& err) {
    const std::string& port = options.port;
    const long count = options.count;
    const std::string& output = options.output;
    // The connections below end with this capture.
    const QObject capture;
    const auto index = findPort(service.inputPortNames(), port, service.portProblems().isEmpty());
    if (!index) return failure(err, noPortText("input", port, service));

    QString openError;
    QObject::connect(&service, &midi::MidiService::errorBox, &capture, [&](const QString& text) { openError = text; });
    ReceivedMessages received;
    QEventLoop loop;
    // What was discarded on the way in, said as it happens. A discarded message (one
    // without F7, or one longer than the 1 MiB bound) is one of those asked for that will
    // never come whole: the capture ends there.
    const QString discarded = midi::openErrorLine(midi::failure(midi::kErrorInputDiscarded, {})) + '\t';
    std::string lost;
    QObject::connect(&service, &midi::MidiService::reportLine, &capture, [&](const QString& line) {
        if (!line.contains('\t')) return;
        err << QString(line).replace('\t', ' ').toStdString() << '\n';
        if (line.startsWith(discarded) && lost.empty() && static_cast<long>(received.messages().size()) < count) {
            lost = line.mid(discarded.size()).toStdString();
            loop.quit();
        }
    });
    QObject::connect(&service, &midi::MidiService::sysexReceived, &capture, [&](const QByteArray& bytes) {
        if (!lost.empty() || static_cast<long>(received.messages().size()) >= count) return;
        received.add({reinterpret_cast<const std::uint8_t*>(bytes.data()), static_cast<std::size_t>(bytes.size())});
        if (static_cast<long>(received.messages().size()) >= count) loop.quit();
    });
    if (!service.openInput(*index)) return failure(err, "cannot open '" + port + "': " + openError.toStdString());
    service.startInput();
    QTimer::singleShot(static_cast<int>(options.timeout * 1000), &loop, &QEventLoop::quit);
    loop.exec();
    service.stopInput();
    service.closeInput();

    const std::vector<Message>& messages = received.messages();
    // Only what was captured is written: a timeout with nothing leaves an earlier file as it was.
    if (!messages.empty() || writesToStandardOutput(output)) {
        const int code = writeOutput(encodeMessages(messages, options.format), output, out, err);
        if (code != kExitOk) return code;
    }
    if (!lost.empty())
        return failure(err, "received " + std::to_string(messages.size()) + " of " + std::to_string(count) +
                                " messages; the next was discarded: " + lost);
    if (static_cast<long>(messages.size()) < count)
        return failure(err, "received " + std::to_string(messages.size()) + " of " + std::to_string(count) +
                                " messages before the timeout of " + std::to_string(options.timeout) + " s");
    return kExitOk;
}

}  // namespace kq7::cli
