#pragma once
// The commands of kq7-tool; each lives in its own file.

#include <ostream>

#include "cli/midi_session.h"
#include "cli/tool_support.h"

namespace kq7::midi {
class MidiService;
}

namespace kq7::cli {

int messageCommand(const Args& args, std::ostream& out, std::ostream& err);
int exportCommand(const Args& args, std::ostream& out, std::ostream& err);
int portsCommand(const Args& args, std::ostream& out, std::ostream& err);
int sendCommand(const Args& args, std::ostream& out, std::ostream& err);
int sendSyxCommand(const Args& args, std::ostream& out, std::ostream& err);
int receiveCommand(const Args& args, std::ostream& out, std::ostream& err);
// What receive does once its arguments are read, with the service's input `port`.
struct ReceiveOptions {
    std::string port;
    long count = 1;
    long timeout = 30;  // seconds
    MessageFormat format = MessageFormat::Hex;
    std::string output;  // "-" or empty: standard output
};
int receiveFrom(midi::MidiService& service, const ReceiveOptions& options, std::ostream& out, std::ostream& err);
int decodeCommand(const Args& args, std::ostream& out, std::ostream& err);
int nameCommand(const Args& args, std::ostream& out, std::ostream& err);
int newCommand(const Args& args, std::ostream& out, std::ostream& err);
int showCommand(const Args& args, std::ostream& out, std::ostream& err);
int diffCommand(const Args& args, std::ostream& out, std::ostream& err);
int importCommand(const Args& args, std::ostream& out, std::ostream& err);

}  // namespace kq7::cli
