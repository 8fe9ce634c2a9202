// kq7-tool name TEXT [--format hex|syx] [-o OUT]
// The 13 messages that rename the patch in the unit, as the editor's PATCH NAME window
// sends them. A name the unit cannot show is refused with the check's report.
#include "cli/command_list.h"
#include "cli/commands.h"
#include "cli/midi_session.h"
#include "model/system_settings.h"

namespace kq7::cli {

int nameCommand(const Args& args, std::ostream& out, std::ostream& err) {
    MessageOutputArgs parsed;
    int code = kExitOk;
    if (!parseMessageOutputArgs(args, "name", parsed, err, code)) return code;
    if (parsed.positional.size() != 1)
        return usageError(err, "name needs one name: name TEXT [--format hex|syx] [-o OUT]");

    const model::PatchNameCheck check = model::checkPatchName(parsed.positional.front());
    if (!check.accepted) {
        // The tool's own lines: the window's check report is written for the window.
        for (const int position : check.refused)
            err << "character " << position << " '" << check.characters[static_cast<std::size_t>(position - 1)]
                << "' is not one the unit can show\n";
        if (check.length > static_cast<std::size_t>(model::kPatchNameLength))
            err << "the name has " << check.length << " characters; the unit takes " << model::kPatchNameLength << '\n';
        return failure(err, "the unit cannot show this name: 13 characters at most, each from blank to '}'");
    }
    model::MessageRecorder recorder;
    model::sendPatchName(check, recorder);
    return writeOutput(encodeMessages(recorder.messages, parsed.format), parsed.output, out, err);
}

}  // namespace kq7::cli
