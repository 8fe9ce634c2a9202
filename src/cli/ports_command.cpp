// kq7-tool ports
#include "cli/command_list.h"
#include "cli/commands.h"
#include "midi/midi_service.h"

namespace kq7::cli {

namespace {

// apiOf maps an index to the port's API text, padded to 9 columns, giving lines such as "  0  API
// name". An empty list prints "(none)" so the title is never left bare.
void listPorts(std::ostream& out, const char* title, const QStringList& names, auto apiOf) {
    out << title << '\n';
    if (names.isEmpty()) out << "  (none)\n";
    for (int i = 0; i < names.size(); ++i)
        out << "  " << i << "  " << apiOf(i).leftJustified(9).toStdString() << "  " << names[i].toStdString() << '\n';
}

}  // namespace

int portsCommand(const Args& args, std::ostream& out, std::ostream& err) {
    // --names must come first and be followed by exactly "in" or "out"; any other argument to
    // ports is refused.
    const bool namesOnly = !args.empty() && args.front() == "--names";
    if (namesOnly && (args.size() != 2 || (args[1] != "in" && args[1] != "out")))
        return usageError(err, "--names needs 'in' or 'out': ports --names in|out");
    if (!namesOnly && !args.empty()) return usageError(err, "unknown argument '" + args.front() + "' for ports");
    midi::MidiService service;
    if (namesOnly) {
        // For scripts and the shell's completion: the names alone, one a line.
        for (const QString& name : args[1] == "in" ? service.inputPortNames() : service.outputPortNames())
            out << name.toStdString() << '\n';
    } else {
        listPorts(out, "Input ports:", service.inputPortNames(), [&](int i) { return service.inputPortApi(i); });
        listPorts(out, "Output ports:", service.outputPortNames(), [&](int i) { return service.outputPortApi(i); });
    }
    // Ports that could not be listed are reported on err, but the exit code stays 0 because what
    // was listed is still printed.
    for (const QString& problem : service.portProblems()) err << problem.toStdString() << '\n';
    return kExitOk;
}

}  // namespace kq7::cli
