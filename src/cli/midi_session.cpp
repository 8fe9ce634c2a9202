/*
 * Gives the MIDI commands their shared plumbing: EventLoopScope makes a QCoreApplication only when
 * none exists, and findPort and noPortText turn a port argument into an index or a reason.
 * DeliveryRun listens to the service's errorBox, reportLine and messageDelivered signals, while
 * deliver opens one output, sends the groups and closes it. It keeps a running total across calls
 * to deliver, so progress and delivered() cover every bracket of the run, and only the first
 * failure text is kept as the reason. The output side parses --format and -o, encodes messages as
 * hex lines or .syx bytes, and writes them to standard output or atomically to a file.
 */
#include "cli/midi_session.h"

#include <unistd.h>

#include <QCoreApplication>
#include <iostream>

#include "cli/commands.h"
#include "files/atomic_file.h"
#include "files/file_messages.h"
#include "midi/midi_service.h"

namespace kq7::cli {

EventLoopScope::EventLoopScope() {
    // QCoreApplication keeps references to argc and argv, so they are static and outlive the
    // application made below.
    static int argc = 1;
    static char name[] = "kq7-tool";
    static char* argv[] = {name, nullptr};
    // app_ stays null when an application already exists, so the scope destroys only one it made
    // itself.
    if (!QCoreApplication::instance()) app_ = std::make_unique<QCoreApplication>(argc, argv);
}

// Defaulted here, where QCoreApplication is a complete type, so the unique_ptr can delete it.
EventLoopScope::~EventLoopScope() = default;

std::optional<int> findPort(const QStringList& names, const std::string& port, bool listComplete) {
    // Anything that parses as a decimal number is only ever an index: "2" gives 2 from a complete
    // list of three names, and nothing from an incomplete list, so a port named only with digits
    // is never matched by name.
    if (const auto index = parseNumber(port, 10)) {
        if (listComplete && *index >= 0 && *index < names.size()) return static_cast<int>(*index);
        return std::nullopt;
    }
    // An exact, case-sensitive match; with duplicate names the first one wins.
    const int at = static_cast<int>(names.indexOf(QString::fromStdString(port)));
    if (at >= 0) return at;
    return std::nullopt;
}

std::string noPortText(const char* kind, const std::string& port, const midi::MidiService& service) {
    const QStringList problems = service.portProblems();
    const std::string why = problems.isEmpty() ? std::string("kq7-tool ports lists them") : problems.join(' ').toStdString();
    // A number given while some MIDI system failed to list its ports gets its own reason, pointing
    // the user to the port's name.
    if (parseNumber(port, 10) && !problems.isEmpty())
        return std::string("MIDI ") + kind + " port " + port + " is not used while the list of ports is incomplete (" +
               why + "); give the port's name";
    return std::string("no MIDI ") + kind + " port '" + port + "' (" + why + ")";
}

void ReceivedMessages::add(std::span<const std::uint8_t> block) {
    pending_.insert(pending_.end(), block.begin(), block.end());
    // A message is finished only when the last byte gathered so far is F7. For example, a block
    // ending in 43 stays pending until a later block ends in F7. An empty block with nothing
    // pending adds nothing.
    if (pending_.empty() || pending_.back() != 0xF7) return;
    messages_.push_back(std::move(pending_));
    // A moved-from vector is valid but unspecified; clear() makes the next message start empty.
    pending_.clear();
}

DeliveryRun::DeliveryRun(midi::MidiService& service, std::ostream& out, int total)
    : service_(service), out_(out), total_(total) {
    // Every error box goes through fail, so only the first text is kept as the reason.
    QObject::connect(&service, &midi::MidiService::errorBox, [this](const QString& text) { fail(text); });
    QObject::connect(&service, &midi::MidiService::reportLine, [this](const QString& line) {
        // An open failure's line only repeats the number of the text already kept.
        if (line.contains('\t')) fail(QString(line).replace('\t', ' '));
    });
    QObject::connect(&service, &midi::MidiService::messageDelivered, [this](int delivered, int) {
        // `delivered` counts within the current bracket; done_ adds the earlier brackets, so 3
        // delivered before plus 2 now shows "sent 5/total".
        bracketDelivered_ = delivered;
        showProgress(done_ + delivered);
    });
}

bool DeliveryRun::deliver(int port, const std::vector<Message>& messages) {
    return deliver(port, std::vector<std::vector<Message>>{messages}, {});
}

bool DeliveryRun::deliver(int port, const std::vector<std::vector<Message>>& groups, std::chrono::milliseconds pause) {
    std::size_t count = 0;
    for (const auto& g : groups) count += g.size();
    // With nothing to send, the port is never opened and the bracket counts as a success.
    if (count == 0) return true;
    bracketDelivered_ = 0;
    // If the port fails to open, nothing is sent and bracketDelivered_ stays 0, so the result
    // below is false.
    if (service_.openOutput(port)) {
        bool first = true;
        for (const auto& g : groups) {
            if (g.empty()) continue;
            // The pause goes only between non-empty groups, never before the first one.
            if (!first) service_.pauseBeforeNextMessage(pause);
            first = false;
            for (const Message& m : g) service_.sendParameterMessage(m);
        }
        service_.closeOutput();
    }
    // Added even when the bracket failed, so delivered() counts what really arrived.
    done_ += bracketDelivered_;
    return reason_.isEmpty() && bracketDelivered_ == static_cast<int>(count);
}

std::string DeliveryRun::reason() const {
    // The fallback when delivery fell short and the service gave no text.
    return reason_.isEmpty() ? std::string("not every message was delivered") : reason_.toStdString();
}

void DeliveryRun::endProgress() {
    // Closes the line that the "\r" progress kept rewriting; nothing is written when progress was
    // never shown.
    if (terminal()) out_ << '\n';
}

void DeliveryRun::fail(const QString& text) {
    if (reason_.isEmpty()) reason_ = text;
}

// Progress appears only when writing to the process's own std::cout while standard output is a
// terminal; redirected or other streams get none.
bool DeliveryRun::terminal() const { return &out_ == &std::cout && ::isatty(STDOUT_FILENO); }

void DeliveryRun::showProgress(int delivered) {
    if (terminal()) out_ << "\rsent " << delivered << '/' << total_ << std::flush;
}

bool parseInterval(const std::string& value, long& interval, std::ostream& err, int& exitCode) {
    const auto n = parseNumber(value, 10);
    // On failure exitCode is set and `interval` is left as it was.
    if (!n || *n < 0 || *n > midi::MidiService::kMaxIntervalMs) {
        exitCode = usageError(err, "--interval-ms must be a whole number from 0 to " +
                                       std::to_string(midi::MidiService::kMaxIntervalMs) + ", not '" + value + "'");
        return false;
    }
    interval = *n;
    return true;
}

std::vector<std::uint8_t> encodeMessages(const std::vector<Message>& messages, MessageFormat format) {
    if (format == MessageFormat::Syx) return files::syxStream(messages);
    std::vector<std::uint8_t> bytes;
    for (const Message& m : messages) {
        const std::string line = hexBytes(m) + '\n';
        bytes.insert(bytes.end(), line.begin(), line.end());
    }
    return bytes;
}

bool parseMessageOutputArgs(const Args& args, const std::string& command, MessageOutputArgs& parsed,
                            std::ostream& err, int& exitCode) {
    bool optionsEnded = false;  // after "--" every argument is positional ("-Lead-" as a name)
    for (std::size_t i = 0; i < args.size(); ++i) {
        const std::string& a = args[i];
        if (optionsEnded) {
            parsed.positional.push_back(a);
        } else if (a == "--") {
            optionsEnded = true;
        } else if (a == "--format" || a == "-o") {
            if (i + 1 >= args.size()) {
                exitCode = usageError(err, a == "-o" ? "-o needs a file name" : "--format needs hex or syx");
                return false;
            }
            const std::string& v = args[++i];
            if (a == "-o") {
                parsed.output = v;
            } else if (v == "hex" || v == "syx") {
                parsed.format = v == "hex" ? MessageFormat::Hex : MessageFormat::Syx;
            } else {
                exitCode = usageError(err, "format must be hex or syx, not '" + v + "'");
                return false;
            }
        } else if (a.size() > 1 && a.front() == '-') {
            exitCode = usageError(err, "unknown option '" + a + "' for " + command);
            return false;
        } else {
            parsed.positional.push_back(a);
        }
    }
    return true;
}

bool writesToStandardOutput(const std::string& output) { return output.empty() || output == "-"; }

std::optional<int> refuseOutputOverInput(const std::vector<std::string>& inputs, const std::string& output,
                                         std::ostream& err) {
    // Standard output can never be one of the inputs.
    if (writesToStandardOutput(output)) return std::nullopt;
    for (const std::string& input : inputs)
        if (files::isSameFile(input, output))
            return usageError(err, "-o " + output + " is the input file " + input + "; nothing was written");
    return std::nullopt;
}

int writeOutput(const std::vector<std::uint8_t>& bytes, const std::string& output, std::ostream& out,
                std::ostream& err) {
    if (writesToStandardOutput(output)) {
        out.write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
        out.flush();
        // The stream state is checked after the flush, so a write error is caught here.
        if (!out) return failure(err, "the messages could not be written to standard output");
        return kExitOk;
    }
    if (const auto error = files::writeFileAtomically(output, bytes)) return failure(err, *error);
    return kExitOk;
}

}  // namespace kq7::cli
