// kq7-tool import FILE.syx|FILE.KQS [-o OUT.KQ7|-o FOLDER]
// The patches in a stream of the unit's parameter-set messages, as patch files: each
// algorithm-type message starts one. The controls no message sets keep their window's
// default and are named. A stream with a message that cannot be part of a patch is
// refused with the decoder's line for each, and nothing is written.
#include <filesystem>
#include <iostream>
#include <string>
#include <system_error>
#include <vector>

#include "cli/command_list.h"
#include "cli/commands.h"
#include "cli/message_source.h"
#include "files/record_file.h"
#include "forms/patch_import.h"
#include "model/algorithms.h"

namespace kq7::cli {

namespace {

namespace fs = std::filesystem;

// "bank-07.KQ7": the input's name, numbered when the stream holds several patches.
std::string patchFileName(const std::string& input, std::size_t index, std::size_t count) {
    // The input path's stem becomes the base name. Standard input, given as "-", has no name and
    // gives "patch" instead.
    std::string name = input == "-" ? std::string("patch") : fs::path(input).stem().string();
    if (count > 1) {
        const std::string number = std::to_string(index + 1);
        name += '-';
        // Pads the number with zeros to as many digits as the count has. For example, count 12 and
        // index 6 give "7", which becomes "07", so "bank.syx" gives "bank-07.KQ7". A single patch
        // gets no number at all.
        name.append(std::to_string(count).size() - number.size(), '0');
        name += number;
    }
    name += ".KQ7";
    return name;
}

// Writes one line per patch: where it went and its algorithm label. Then it writes one indented
// line for each control that no message set, which kept its window's default.
void report(std::ostream& to, const std::string& where, const forms::ImportedPatch& patch) {
    to << where << ": " << model::algorithmLabel(patch.algorithmType) << '\n';
    for (const std::string& control : patch.defaulted) to << "  default: " << control << '\n';
}

}  // namespace

// Parses the arguments, reads the whole source, imports every patch, and checks every target
// before it writes anything. A refused stream or a name clash therefore leaves no file behind.
int importCommand(const Args& args, std::ostream& out, std::ostream& err) {
    constexpr const char* kUsage = "import needs one file: import FILE.syx|FILE.KQS [-o OUT.KQ7|FOLDER]";
    std::vector<std::string> positional;
    std::string output;
    bool optionsEnded = false;
    for (std::size_t i = 0; i < args.size(); ++i) {
        const std::string& a = args[i];
        // A lone "-", an empty argument and anything after "--" are positional, so a file whose
        // name begins with a hyphen can be given after "--".
        if (optionsEnded || a == "-" || a.empty() || a.front() != '-') {
            positional.push_back(a);
        } else if (a == "--") {
            optionsEnded = true;
        } else if (a == "-o") {
            if (i + 1 >= args.size()) return usageError(err, "-o needs a file or folder name");
            output = args[++i];
        } else {
            return usageError(err, "unknown option '" + a + "' for import");
        }
    }
    if (positional.size() != 1) return usageError(err, kUsage);
    const std::string& input = positional.front();
    // A returned code ends the command before the input is read.
    if (const auto refused = refuseOutputOverInput(positional, output, err)) return *refused;

    // No byte callback is passed, so the whole input is kept and classified as text or raw bytes
    // before import starts.
    const MessageSource source = readMessageSource(input, std::cin);
    if (!source.ok()) return failure(err, source.error);
    const forms::ImportResult imported =
        source.isText ? forms::importPatchText(source.text) : forms::importPatches(source.bytes);
    const std::string inputName = input == "-" ? std::string("standard input") : input;
    // One problem refuses the whole stream. The summary counts the problems, each problem's line
    // follows it indented, and the exit code is kExitFailure.
    if (!imported.ok()) {
        err << "kq7-tool: " << inputName << ": refused, nothing was written: "
            << (imported.problems.size() == 1 ? std::string("1 message cannot")
                                              : std::to_string(imported.problems.size()) + " messages cannot")
            << " be part of a patch\n";
        for (const std::string& p : imported.problems) err << "  " << p << '\n';
        return kExitFailure;
    }
    const auto& patches = imported.patches;
    const auto recordOf = [](const forms::ImportedPatch& p) { return files::Record{.head = p.algorithmType, .store = p.store}; };

    // Standard output can hold only one patch, because the record bytes are written raw. Several
    // patches need a folder and are reported as a usage error.
    if (writesToStandardOutput(output)) {
        if (patches.size() != 1) {
            std::string reason = inputName;
            reason += " holds ";
            reason += std::to_string(patches.size());
            reason += " patches: name a folder for them with -o FOLDER";
            return usageError(err, reason);
        }
        // The report goes to err so that it does not mix with the record bytes written to out.
        report(err, "standard output", patches.front());
        const auto bytes = files::encodeRecord(recordOf(patches.front()));
        return writeOutput(std::vector<std::uint8_t>(bytes.begin(), bytes.end()), output, out, err);
    }

    std::error_code ec;
    // An existing directory, or more than one patch, means the files go into a folder under
    // generated names. Otherwise the output name is the patch file itself.
    const bool intoFolder = fs::is_directory(output, ec) || patches.size() > 1;
    if (!intoFolder) {
        if (const auto error = files::writeRecordFile(output, recordOf(patches.front()))) return failure(err, *error);
        report(out, output, patches.front());
        return kExitOk;
    }
    // Files the tool names itself never replace a file that is there already.
    std::vector<fs::path> targets;
    for (std::size_t i = 0; i < patches.size(); ++i) {
        targets.push_back(fs::path(output) / patchFileName(input, i, patches.size()));
        // Uses symlink_status, so a dangling symbolic link also counts as already there. Every
        // target is checked before the folder is made or any file is written.
        if (fs::exists(fs::symlink_status(targets.back(), ec))) {
            std::string reason = targets.back().string();
            reason += " is there already; nothing was written (import does not replace the files it names in a folder)";
            return failure(err, reason);
        }
    }
    // The folder is made only after every name has passed. create_directories also makes any
    // missing parents.
    if (!fs::is_directory(output, ec) && !fs::create_directories(output, ec)) {
        std::string reason = "the folder ";
        reason += output;
        reason += " could not be made: ";
        reason += ec.message();
        reason += "; nothing was written";
        return failure(err, reason);
    }
    // A failure partway leaves the earlier files in place, and the message counts them: failing at
    // index 2 of 5 adds "(2 of 5 patches were written)".
    for (std::size_t i = 0; i < patches.size(); ++i) {
        if (const auto error = files::writeRecordFile(targets[i], recordOf(patches[i]))) {
            std::string reason = *error;
            if (i > 0) {
                reason += " (";
                reason += std::to_string(i);
                reason += " of ";
                reason += std::to_string(patches.size());
                reason += " patches were written)";
            }
            return failure(err, reason);
        }
        report(out, targets[i].string(), patches[i]);
    }
    return kExitOk;
}

}  // namespace kq7::cli
