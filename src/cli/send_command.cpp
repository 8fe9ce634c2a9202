// kq7-tool send PATCH.KQ7 --port NAME|INDEX [--interval-ms N] [--settle-ms N]
#include <unistd.h>

#include <cstdio>
#include <iostream>
#include <optional>

#include <QCoreApplication>
#include <QEventLoop>
#include <QTimer>

#include "cli/command_list.h"
#include "cli/commands.h"
#include "files/record_file.h"
#include "midi/midi_service.h"
#include "model/transmit.h"

namespace kq7::cli {

namespace {

using midi::Bytes;

constexpr int kDefaultSettleMs = 200;
constexpr int kMaxSettleMs = 10000;

// A patch's messages in sending order: the algorithm-type message, a settle pause, then
// the whole patch.
struct PatchMessages {
    std::vector<Bytes> algorithmType;
    std::vector<Bytes> patch;
};

PatchMessages patchMessages(const files::Record& record) {
    model::ParameterStore store = record.store;
    model::MessageRecorder patch;
    model::transmit(record.head, store, patch);
    return {{model::algorithmTypeMessage(record.head)}, std::move(patch.messages)};
}

// Everything one run of the command learns from the MIDI service.
class SendRun {
public:
    SendRun(midi::MidiService& service, std::ostream& out, int total) : service_(service), out_(out), total_(total) {
        QObject::connect(&service, &midi::MidiService::errorBox, [this](const QString& text) { fail(text); });
        QObject::connect(&service, &midi::MidiService::reportLine, [this](const QString& line) {
            // An open failure's line only repeats the number of the text already kept.
            if (line.contains('\t')) fail(QString(line).replace('\t', ' '));
        });
        QObject::connect(&service, &midi::MidiService::messageDelivered, [this](int delivered, int) {
            bracketDelivered_ = delivered;
            showProgress(done_ + delivered);
        });
    }

    // One output bracket with these messages; true when every one was delivered.
    bool deliver(int port, const std::vector<Bytes>& messages) {
        if (messages.empty()) return true;
        bracketDelivered_ = 0;
        if (service_.OpenOutput(port)) {
            for (const Bytes& m : messages) service_.SendParameterMessage(m);
            service_.CloseOutput();
        }
        done_ += bracketDelivered_;
        return reason_.isEmpty() && bracketDelivered_ == static_cast<int>(messages.size());
    }

    int delivered() const { return done_; }
    std::string reason() const {
        return reason_.isEmpty() ? std::string("not every message was delivered") : reason_.toStdString();
    }
    void endProgress() {
        if (terminal()) out_ << '\n';
    }

private:
    void fail(const QString& text) {
        if (reason_.isEmpty()) reason_ = text;
    }
    bool terminal() const { return &out_ == &std::cout && ::isatty(STDOUT_FILENO); }
    void showProgress(int delivered) {
        if (terminal()) out_ << "\rsent " << delivered << '/' << total_ << std::flush;
    }

    midi::MidiService& service_;
    std::ostream& out_;
    int total_;
    int done_ = 0;
    int bracketDelivered_ = 0;
    QString reason_;
};

// An index into the output list, or the exact name of a listed output port.
std::optional<int> findOutput(const midi::MidiService& service, const std::string& port) {
    const QStringList names = service.outputPortNames();
    if (const auto index = parseNumber(port, 10)) {
        if (*index >= 0 && *index < names.size()) return static_cast<int>(*index);
        return std::nullopt;
    }
    const int at = static_cast<int>(names.indexOf(QString::fromStdString(port)));
    if (at >= 0) return at;
    return std::nullopt;
}

void settle(int ms) {
    QEventLoop loop;
    QTimer::singleShot(ms, &loop, &QEventLoop::quit);
    loop.exec();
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

    static int argc = 1;
    static char name[] = "kq7-tool";
    static char* argv[] = {name, nullptr};
    std::optional<QCoreApplication> app;
    if (!QCoreApplication::instance()) app.emplace(argc, argv);

    midi::MidiService service;
    service.setIntervalMs(static_cast<int>(interval));
    const auto index = findOutput(service, *port);
    if (!index) return failure(err, "no MIDI output port '" + *port + "' (kq7-tool ports lists them)");

    const int total = static_cast<int>(messages.algorithmType.size() + messages.patch.size());
    SendRun run(service, out, total);
    bool ok = run.deliver(*index, messages.algorithmType);
    if (ok) {
        settle(static_cast<int>(settleMs));
        ok = run.deliver(*index, messages.patch);
    }
    run.endProgress();
    if (!ok) return failure(err, run.reason());
    out << "sent " << total << (total == 1 ? " message" : " messages") << " to " << service.outputPortNames()[*index].toStdString() << '\n';
    return kExitOk;
}

}  // namespace kq7::cli
