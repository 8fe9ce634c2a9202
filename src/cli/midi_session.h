#pragma once
// What the MIDI commands of kq7-tool share: the Qt event loop the MIDI service needs,
// port lookup by index or name, one output bracket with progress and the reason of a
// failure, and writing messages as hexadecimal lines or .syx bytes.

#include <QString>
#include <QStringList>
#include <cstdint>
#include <chrono>
#include <memory>
#include <optional>
#include <ostream>
#include <span>
#include <string>
#include <vector>

#include "cli/tool_support.h"

class QCoreApplication;

namespace kq7::midi {
class MidiService;
}

namespace kq7::cli {

using Message = std::vector<std::uint8_t>;

// The QCoreApplication the MIDI service runs on, for the length of one command (none is
// made when the program has one already). Declare it before the service.
class EventLoopScope {
public:
    EventLoopScope();
    ~EventLoopScope();
    EventLoopScope(const EventLoopScope&) = delete;
    EventLoopScope& operator=(const EventLoopScope&) = delete;

private:
    std::unique_ptr<QCoreApplication> app_;
};

// An index into `names`, or the exact name of one of them. An index is taken only from a
// complete list (`listComplete`): when a MIDI system could not list its ports, the others
// move up and the same number would name another port.
std::optional<int> findPort(const QStringList& names, const std::string& port, bool listComplete);

// "no MIDI output port 'X' (...)": the reason to give when `port` is not listed, with why a
// MIDI system listed nothing, if it said.
std::string noPortText(const char* kind, const std::string& port, const midi::MidiService& service);

// Joins what the MIDI service hands over into whole messages: a message longer than one
// block arrives as full blocks and then the rest, the last one ending with F7.
class ReceivedMessages {
public:
    void add(std::span<const std::uint8_t> block);
    const std::vector<Message>& messages() const { return messages_; }

private:
    std::vector<Message> messages_;
    Message pending_;
};

// Everything one run of a sending command learns from the MIDI service.
class DeliveryRun {
public:
    DeliveryRun(midi::MidiService& service, std::ostream& out, int total);

    // One output bracket with these messages; true when every one was delivered.
    bool deliver(int port, const std::vector<Message>& messages);
    // One output bracket with these groups, each group's first message `pause` after the
    // last of the group before (placed by the port's clock: JACK puts it at its frame).
    bool deliver(int port, const std::vector<std::vector<Message>>& groups, std::chrono::milliseconds pause);
    int delivered() const { return done_; }
    std::string reason() const;
    void endProgress();

private:
    void fail(const QString& text);
    bool terminal() const;
    void showProgress(int delivered);

    midi::MidiService& service_;
    std::ostream& out_;
    int total_;
    int done_ = 0;
    int bracketDelivered_ = 0;
    QString reason_;
};

// "--interval-ms N": the gap between system-exclusive messages, 0..500.
bool parseInterval(const std::string& value, long& interval, std::ostream& err, int& exitCode);

enum class MessageFormat { Hex, Syx };

// Hex: one message a line, upper-case bytes separated by blanks; syx: the bytes back to back.
std::vector<std::uint8_t> encodeMessages(const std::vector<Message>& messages, MessageFormat format);

// The arguments of a command that prints messages: its positional arguments and
// "--format hex|syx", "-o OUT"; "--" ends the options. False (with the usage error's exit code) on a bad option.
struct MessageOutputArgs {
    std::vector<std::string> positional;
    MessageFormat format = MessageFormat::Hex;
    std::string output;
};
bool parseMessageOutputArgs(const Args& args, const std::string& command, MessageOutputArgs& parsed,
                            std::ostream& err, int& exitCode);

// True when `output` names standard output: no -o, or "-o -".
bool writesToStandardOutput(const std::string& output);

// A usage error (exit code 2) when `output` names the same file as one of `inputs`:
// writing it would replace what is being read. Nothing when they differ.
std::optional<int> refuseOutputOverInput(const std::vector<std::string>& inputs, const std::string& output,
                                         std::ostream& err);

// Writes to `output` (atomically) or to `out` (writesToStandardOutput); returns the exit code.
int writeOutput(const std::vector<std::uint8_t>& bytes, const std::string& output, std::ostream& out,
                std::ostream& err);

}  // namespace kq7::cli
