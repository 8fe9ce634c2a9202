#include "cli/commands.h"

#include <algorithm>
#include <functional>
#include <iomanip>
#include <string_view>

#include "cli/command_list.h"

#ifndef KQ7_VERSION
#define KQ7_VERSION "0"
#endif

namespace kq7::cli {

namespace {

struct Command {
    const char* name;
    const char* synopsis;     // the command with its arguments
    const char* description;  // what it does, in a few words
    std::function<int(const Args&, std::ostream&, std::ostream&)> run;
};

// One row per command, in the order --help lists them.
const std::vector<Command>& commands() {
    static const std::vector<Command> table{
        {"message", "message A1 A2 A3 VALUE --form 2|4", "print one parameter-set message", messageCommand},
        {"export", "export PATCH.KQ7 [--format hex|syx] [-o OUT]", "the messages the editor sends for a patch",
         exportCommand},
        {"ports", "ports", "list the MIDI input and output ports with their index and MIDI system", portsCommand},
        {"send", "send PATCH.KQ7 --port NAME|INDEX [--interval-ms N] [--settle-ms N]",
         "send a patch to a MIDI output (default gap 20 ms between messages, 200 ms after the algorithm type)",
         sendCommand},
    };
    return table;
}

void printHelp(std::ostream& out) {
    out << "Usage: kq7-tool COMMAND [ARGS]\n"
           "The command-line companion of the KQ-7 Editor.\n\n"
           "Commands:\n";
    std::size_t width = 0;
    for (const auto& c : commands()) width = std::max(width, std::string_view(c.synopsis).size());
    for (const auto& c : commands())
        out << "  " << std::left << std::setw(static_cast<int>(width) + 3) << c.synopsis << c.description << '\n';
    out << "\nOptions:\n"
           "  --help       show this help\n"
           "  --version    show the version\n";
}

}  // namespace

int run(const Args& args, std::ostream& out, std::ostream& err) {
    if (args.empty()) {
        printHelp(err);
        return kExitUsage;
    }
    const std::string& first = args.front();
    if (first == "--help" || first == "-h" || first == "help") {
        printHelp(out);
        return kExitOk;
    }
    if (first == "--version") {
        out << "kq7-tool " KQ7_VERSION "\n";
        return kExitOk;
    }
    for (const auto& c : commands())
        if (first == c.name) return c.run(Args(args.begin() + 1, args.end()), out, err);
    return usageError(err, "unknown command '" + first + "' (see kq7-tool --help)");
}

}  // namespace kq7::cli
