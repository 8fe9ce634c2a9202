/*
 * Holds kq7-tool's command table, its own options and its exit statuses, together with the
 * dispatcher. runCommand answers help or version itself, or else runs the first row whose name
 * matches the first argument. It hands that row the remaining arguments. run then flushes the
 * output and turns a success whose output failed into a failure. printHelp builds the help text
 * from the same three tables.
 */
#include "cli/commands.h"

#include <algorithm>
#include <cerrno>
#include <cstring>

#include "cli/command_list.h"
#include "cli/command_table.h"
#include "kq7_version.h"
#include "model/algorithms.h"

namespace kq7::cli {

namespace {

// The 36 algorithms by number, as the sound-create wizard lists them.
std::vector<Choice> algorithmChoices() {
    // One choice per algorithm, in the order model::algorithms gives them, with its type number as
    // the value and its list name as the meaning.
    std::vector<Choice> choices;
    for (const model::Algorithm& a : model::algorithms())
        choices.push_back({std::to_string(a.type), std::string(a.listName)});
    return choices;
}

// These list no choices, so printHelp prints nothing more for them; the port names come from
// running the tool with the `listedBy` arguments.
const OptionValues kOutputPort{.option = "--port", .value = "NAME", .listedBy = "ports --names out"};
const OptionValues kInputPort{.option = "--port", .value = "NAME", .listedBy = "ports --names in"};

}  // namespace

std::string choiceLine(const Choice& choice) {
    // Values are right-aligned in two columns: "3" gets one leading space, and a value of two or
    // more characters gets none, because the min keeps the subtraction from wrapping.
    const std::size_t width = 2;
    return std::string(width - std::min(width, choice.value.size()), ' ') + choice.value + "  " + choice.meaning;
}

const std::vector<Command>& commands() {
    // Built once, on the first call; the rows' order is the order --help lists. Only `new` lists
    // fixed choices, while send, send-syx and receive point to a port list.
    static const std::vector<Command> table{
        {"message", "message A1 A2 A3 VALUE --form 2|4", "print one parameter-set message", messageCommand},
        {"export", "export PATCH.KQ7|SCALE.KQU|MAP.KQM|SETUP.kq7setup [FILE ...] [--format hex|syx] [-o OUT]",
         "the messages the editor sends for a patch, a user-scale or MIDI map file, or a unit setup; for several "
         "files one after the other (several patches exported as syx make a bank that import reads back)",
         exportCommand},
        {"import", "import FILE.syx|FILE.KQS [-o OUT.KQ7|FOLDER]",
         "the patches in a .syx file or a message text (.KQS), one for each algorithm-type message, as patch files "
         "(standard output for one patch without -o; numbered files in FOLDER for several); lists the controls no "
         "message sets, which keep their window's default; a stream with a message that cannot be part of a patch "
         "is refused and nothing is written",
         importCommand},
        {"new", "new --algorithm N [--random SEED [--amount P]] [-o FILE.KQ7]",
         "a patch file with the defaults of algorithm N's editor window (to standard output without -o); "
         "--random: those defaults randomized as the window's Randomize does, each control moved up to P % "
         "of its range (default 100), the same patch for the same seed",
         newCommand,
         {{.option = "--algorithm", .value = "N", .choices = algorithmChoices()}}},
        {"show", "show PATCH.KQ7", "the patch as its editor window shows it, one control a line", showCommand},
        {"diff", "diff A.KQ7 B.KQ7",
         "the controls whose shown values differ, one a line: TAB | CAPTION | Name | value in A -> value in B "
         "(exit status 0 when the patches show the same, 1 when they differ)",
         diffCommand},
        {"ports", "ports [--names in|out]",
         "list the MIDI input and output ports with their index and MIDI system (--names: only the names of the "
         "inputs or the outputs, one a line)",
         portsCommand},
        {"send", "send PATCH.KQ7|SCALE.KQU|MAP.KQM|SETUP.kq7setup --port NAME|INDEX [--interval-ms N] [--settle-ms N]",
         "send a patch (or a user-scale or MIDI map file, or a unit setup) to a MIDI output (default gap 20 ms between messages, 200 ms after the algorithm type)",
         sendCommand, {kOutputPort}},
        {"send-syx", "send-syx FILE --port NAME|INDEX [--interval-ms N]",
         "send every message of a .syx file or of a hexadecimal message text (.KQS)", sendSyxCommand, {kOutputPort}},
        {"receive", "receive --port NAME|INDEX [--count N] [--timeout S] [--format hex|syx] [-o OUT]",
         "capture system-exclusive messages from a MIDI input (default: 1 message, 30 s)", receiveCommand,
         {kInputPort}},
        {"decode", "decode [FILE|-] [--algorithm N]",
         "explain every message of a .syx file, a message text (.KQS) or standard input, one line a message",
         decodeCommand},
        {"name", "name TEXT [--format hex|syx] [-o OUT]",
         "the 13 messages that rename the patch in the unit (13 characters from blank to '}')", nameCommand},
    };
    return table;
}

const std::vector<Entry>& toolOptions() {
    static const std::vector<Entry> table{
        {"--help", "show this help"},
        {"--version", "show the version"},
    };
    return table;
}

const std::vector<Entry>& exitStatuses() {
    static const std::vector<Entry> table{
        {"0", "the command did its job"},
        {"1", "the command ran and failed, for example a file was refused or a message was not delivered; diff: the "
              "patches differ"},
        {"2", "bad arguments"},
    };
    return table;
}

namespace {

void printHelp(std::ostream& out) {
    out << "Usage: kq7-tool COMMAND [ARGS]\n"
           "The command-line companion of the KQ-7 Editor.\n\n"
           "Commands:\n";
    // Each command gives its synopsis, then its description indented further, and then a "N is one
    // of:" block for each option value that has fixed choices.
    for (const auto& c : commands()) {
        out << "  " << c.synopsis << "\n      " << c.description << '\n';
        for (const OptionValues& v : c.values) {
            if (v.choices.empty()) continue;
            out << "      " << v.value << " is one of:\n";
            for (const Choice& choice : v.choices) out << "      " << choiceLine(choice) << '\n';
        }
    }
    out << "\nOptions:\n";
    for (const auto& o : toolOptions()) out << "  " << o.name << "\n      " << o.description << '\n';
    out << "\nExit status:\n";
    for (const auto& e : exitStatuses()) out << "  " << e.name << "   " << e.description << '\n';
}

}  // namespace

namespace {

int runCommand(const Args& args, std::ostream& out, std::ostream& err) {
    // With no arguments at all, the help goes to the error stream and the exit status is the usage
    // error.
    if (args.empty()) {
        printHelp(err);
        return kExitUsage;
    }
    const std::string& first = args.front();
    // Only the first argument is examined, so "kq7-tool send --help" goes to send rather than
    // showing this help.
    if (first == "--help" || first == "-h" || first == "help") {
        printHelp(out);
        return kExitOk;
    }
    if (first == "--version") {
        // KQ7_VERSION_NOTICE joins the literal straight after the version line's newline.
        out << "kq7-tool " KQ7_VERSION "\n" KQ7_VERSION_NOTICE;
        return kExitOk;
    }
    // The first row whose name matches wins; the command gets the arguments without its own name.
    for (const auto& c : commands())
        if (first == c.name) return c.run(Args(args.begin() + 1, args.end()), out, err);
    return usageError(err, "unknown command '" + first + "' (see kq7-tool --help)");
}

}  // namespace

int run(const Args& args, std::ostream& out, std::ostream& err) {
    const int code = runCommand(args, out, err);
    // Output that could not be written (a full disk, a closed pipe) makes a success a
    // failure: nothing that reads the output may take it as complete. A command that
    // failed has said why already.
    errno = 0;
    out.flush();
    // A failed command keeps its own code even if the output also failed. A success whose stream
    // went bad becomes a failure, with the system's reason added when errno was set.
    if (out || code != kExitOk) return code;
    const int reason = errno;
    return failure(err, std::string("the output could not be written") +
                            (reason ? ": " + std::string(std::strerror(reason)) : ""));
}

}  // namespace kq7::cli
