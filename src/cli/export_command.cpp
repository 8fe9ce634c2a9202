// kq7-tool export PATCH.KQ7|SCALE.KQU|MAP.KQM|SETUP.kq7setup [FILE ...] [--format hex|syx] [-o OUT]
// The messages the editor sends for a file (a patch: its algorithm type, then the whole
// transmit of that algorithm), as hexadecimal lines or as a .syx byte stream; for several
// files their messages one file after the other (a bank of patches).
#include <string>
#include <vector>

#include "cli/command_list.h"
#include "cli/commands.h"
#include "cli/midi_session.h"
#include "files/file_messages.h"

namespace kq7::cli {

int exportCommand(const Args& args, std::ostream& out, std::ostream& err) {
    MessageOutputArgs parsed;
    int code = kExitOk;
    if (!parseMessageOutputArgs(args, "export", parsed, err, code)) return code;
    const auto& positional = parsed.positional;
    if (positional.empty())
        return usageError(err, "export needs a file: export PATCH.KQ7|SCALE.KQU|MAP.KQM [FILE ...] [--format hex|syx] [-o OUT]");

    if (const auto refused = refuseOutputOverInput(positional, parsed.output, err)) return *refused;
    // Every file is read before anything is written: one refused file leaves no output.
    std::string error;
    const auto all = files::filesMessages(positional, error);
    if (!all) return failure(err, error);
    return writeOutput(encodeMessages(*all, parsed.format), parsed.output, out, err);
}

}  // namespace kq7::cli
