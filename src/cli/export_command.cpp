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
    std::vector<std::string> positional;
    MessageFormat format = MessageFormat::Hex;
    std::string output;
    for (std::size_t i = 0; i < args.size(); ++i) {
        const std::string& a = args[i];
        if (a == "--format" || a == "-o") {
            if (i + 1 >= args.size())
                return usageError(err, a == "-o" ? "-o needs a file name" : "--format needs hex or syx");
            const std::string& v = args[++i];
            if (a == "-o") {
                output = v;
            } else if (v == "hex" || v == "syx") {
                format = v == "hex" ? MessageFormat::Hex : MessageFormat::Syx;
            } else {
                return usageError(err, "format must be hex or syx, not '" + v + "'");
            }
        } else if (a.size() > 1 && a.front() == '-') {
            return usageError(err, "unknown option '" + a + "' for export");
        } else {
            positional.push_back(a);
        }
    }
    if (positional.size() != 1)
        return usageError(err, "export needs one patch file: export PATCH.KQ7 [--format hex|syx] [-o OUT]");

    const files::ReadResult read = files::readRecordFile(positional.front(), files::RecordKind::Patch);
    if (!read) return failure(err, read.error);
    const int type = read.record->head;
    model::ParameterStore store = read.record->store;

    model::MessageRecorder recorder;
    recorder.send(model::algorithmTypeMessage(type));
    model::transmit(type, store, recorder);
    return writeOutput(encodeMessages(recorder.messages, format), output, out, err);
}

}  // namespace kq7::cli
