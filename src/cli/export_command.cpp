// kq7-tool export PATCH.KQ7 [--format hex|syx] [-o OUT]
// The messages the editor sends for a patch: its algorithm type, then the whole
// transmit of that algorithm, as hexadecimal lines or as a .syx byte stream.
#include <filesystem>
#include <string>
#include <vector>

#include "cli/command_list.h"
#include "cli/commands.h"
#include "files/atomic_file.h"
#include "files/record_file.h"
#include "model/transmit.h"

namespace kq7::cli {

namespace {

enum class Format { Hex, Syx };

class Collector final : public model::MessageSink {
public:
    explicit Collector(Format format) : format_(format) {}
    void send(std::span<const std::uint8_t> message) override {
        if (format_ == Format::Syx) {
            bytes.insert(bytes.end(), message.begin(), message.end());
        } else {
            const std::string line = hexBytes(message) + '\n';
            bytes.insert(bytes.end(), line.begin(), line.end());
        }
    }
    std::vector<std::uint8_t> bytes;

private:
    Format format_;
};

}  // namespace

int exportCommand(const Args& args, std::ostream& out, std::ostream& err) {
    std::vector<std::string> positional;
    Format format = Format::Hex;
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
                format = v == "hex" ? Format::Hex : Format::Syx;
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

    Collector collector(format);
    collector.send(model::algorithmTypeMessage(type));
    model::transmit(type, store, collector);

    if (output.empty()) {
        out.write(reinterpret_cast<const char*>(collector.bytes.data()),
                  static_cast<std::streamsize>(collector.bytes.size()));
        out.flush();
        if (!out) return failure(err, "the messages could not be written to standard output");
        return kExitOk;
    }
    if (const auto error = files::writeFileAtomically(output, collector.bytes)) return failure(err, *error);
    return kExitOk;
}

}  // namespace kq7::cli
