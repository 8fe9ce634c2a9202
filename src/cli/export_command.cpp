// kq7-tool export PATCH.KQ7|SCALE.KQU|MAP.KQM [--format hex|syx] [-o OUT]
// The messages the editor sends for a file (a patch: its algorithm type, then the whole
// transmit of that algorithm), as hexadecimal lines or as a .syx byte stream.
#include <filesystem>
#include <string>
#include <vector>

#include "cli/command_list.h"
#include "cli/commands.h"
#include "cli/midi_session.h"
#include "cli/file_messages.h"

namespace kq7::cli {

int exportCommand(const Args& args, std::ostream& out, std::ostream& err) {
    MessageOutputArgs parsed;
    int code = kExitOk;
    if (!parseMessageOutputArgs(args, "export", parsed, err, code)) return code;
    const auto& positional = parsed.positional;
    if (positional.size() != 1)
        return usageError(err, "export needs one file: export PATCH.KQ7|SCALE.KQU|MAP.KQM [--format hex|syx] [-o OUT]");

    if (const auto refused = refuseOutputOverInput(positional, parsed.output, err)) return *refused;
    std::string error;
    const auto messages = fileMessages(positional.front(), error);
    if (!messages) return failure(err, error);
    return writeOutput(encodeMessages(messages->all(), parsed.format), parsed.output, out, err);
}

}  // namespace kq7::cli
