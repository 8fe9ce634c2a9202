// kq7-tool export PATCH.KQ7 [--format hex|syx] [-o OUT]
// The messages the editor sends for a patch: its algorithm type, then the whole
// transmit of that algorithm, as hexadecimal lines or as a .syx byte stream.
#include <filesystem>
#include <string>
#include <vector>

#include "cli/command_list.h"
#include "cli/commands.h"
#include "cli/midi_session.h"
#include "files/record_file.h"
#include "model/transmit.h"

namespace kq7::cli {

int exportCommand(const Args& args, std::ostream& out, std::ostream& err) {
    MessageOutputArgs parsed;
    int code = kExitOk;
    if (!parseMessageOutputArgs(args, "export", parsed, err, code)) return code;
    const auto& positional = parsed.positional;
    if (positional.size() != 1)
        return usageError(err, "export needs one patch file: export PATCH.KQ7 [--format hex|syx] [-o OUT]");

    const files::ReadResult read = files::readRecordFile(positional.front(), files::RecordKind::Patch);
    if (!read) return failure(err, read.error);
    const int type = read.record->head;
    model::ParameterStore store = read.record->store;

    model::MessageRecorder recorder;
    recorder.send(model::algorithmTypeMessage(type));
    model::transmit(type, store, recorder);
    return writeOutput(encodeMessages(recorder.messages, parsed.format), parsed.output, out, err);
}

}  // namespace kq7::cli
