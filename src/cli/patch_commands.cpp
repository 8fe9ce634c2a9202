// kq7-tool new --algorithm N [--random SEED [--amount P]] [-o FILE.KQ7]
//   A patch file holding algorithm N's defaults as its editor window holds them when it
//   has just been created (slots the algorithm does not use hold 0); with --random, those
//   defaults randomized as the window's Randomize does with that seed (amount 100 % unless
//   told), so a random patch can be made again.
// kq7-tool show PATCH.KQ7
//   The patch as its editor window shows it: the algorithm, then one line per parameter
//   control in tab order: "TAB | CAPTION | Name | shown value".
// kq7-tool diff A.KQ7 B.KQ7
//   The controls whose shown values differ, "TAB | CAPTION | Name | value in A -> value in
//   B", or one line naming both algorithms; exits 0 when the patches show the same, 1 when
//   they differ, 2 for a bad argument or a file that cannot be read (as diff does).
#include <algorithm>
#include <string>
#include <vector>

#include "cli/command_list.h"
#include "cli/commands.h"
#include "cli/midi_session.h"
#include "files/record_file.h"
#include "forms/patch_edits.h"
#include "forms/patch_import.h"
#include "forms/patch_values.h"
#include "forms/windows.h"
#include "model/algorithms.h"

namespace kq7::cli {

namespace {
std::string noWindow(int type) {
    return "algorithm " + std::to_string(type) + " (" +
           std::string(model::algorithms()[static_cast<std::size_t>(type)].nameText) +
           ") has no editor window yet";
}
}  // namespace

int newCommand(const Args& args, std::ostream& out, std::ostream& err) {
    std::optional<long> type;
    std::optional<long> seed;
    std::optional<long> amount;
    std::string output;
    for (std::size_t i = 0; i < args.size(); ++i) {
        const std::string& a = args[i];
        if (a == "--algorithm" || a == "-o" || a == "--random" || a == "--amount") {
            if (i + 1 >= args.size()) {
                std::string message = a;
                message += a == "-o" ? " needs a file name" : " needs a number";
                return usageError(err, message);
            }
            const std::string& v = args[++i];
            if (a == "-o") {
                output = v;
            } else if (a == "--random") {
                seed = parseNumber(v, 10);
                if (!seed || *seed < 0 || *seed > 0xFFFFFFFFL)
                    return usageError(err, "the seed must be a number 0..4294967295, not '" + v + "'");
            } else if (a == "--amount") {
                amount = parseNumber(v, 10);
                if (!amount || *amount < 1 || *amount > 100)
                    return usageError(err, "the amount must be a percentage 1..100, not '" + v + "'");
            } else {
                type = parseNumber(v, 10);
                if (!type || !model::isValidAlgorithm(static_cast<int>(*type)))
                    return usageError(err, "the algorithm must be a number 0..35, not '" + v + "'");
            }
        } else {
            return usageError(err, "unknown argument '" + a + "' for new");
        }
    }
    if (!type) return usageError(err, "new needs an algorithm: new --algorithm N [-o FILE.KQ7]");
    if (amount && !seed) return usageError(err, "--amount goes with --random SEED");
    const int algorithm = static_cast<int>(*type);
    auto store = forms::windowDefaults(algorithm);
    if (!store) return failure(err, noWindow(algorithm));
    if (seed)
        forms::randomizeBlock(algorithm, forms::windowBlock(*forms::windowTable(algorithm)),
                              static_cast<std::uint32_t>(*seed), amount ? static_cast<int>(*amount) : 100, *store);

    const files::Record record{.head = algorithm, .store = *store};
    if (writesToStandardOutput(output)) {
        const auto bytes = files::encodeRecord(record);
        return writeOutput(std::vector<std::uint8_t>(bytes.begin(), bytes.end()), output, out, err);
    }
    if (const auto error = files::writeRecordFile(output, record)) return failure(err, *error);
    return kExitOk;
}

int showCommand(const Args& args, std::ostream& out, std::ostream& err) {
    if (args.size() != 1 || (args.front().size() > 1 && args.front().front() == '-'))
        return usageError(err, "show needs one patch file: show PATCH.KQ7");
    const files::ReadResult read = files::readRecordFile(args.front(), files::RecordKind::Patch);
    if (!read) return failure(err, read.error);
    const int type = read.record->head;
    const auto shown = forms::shownValues(type, read.record->store);
    if (shown.empty()) return failure(err, noWindow(type));
    out << model::algorithmLabel(type) << '\n';
    for (const auto& s : shown) out << forms::shownLine(s) << '\n';
    out.flush();
    return out ? kExitOk : failure(err, "the patch could not be written to standard output");
}

int diffCommand(const Args& args, std::ostream& out, std::ostream& err) {
    if (args.size() != 2 || std::ranges::any_of(args, [](const std::string& a) { return a.size() > 1 && a.front() == '-'; }))
        return usageError(err, "diff needs two patch files: diff A.KQ7 B.KQ7");
    std::vector<files::Record> patches;
    for (const std::string& path : args) {
        files::ReadResult read = files::readRecordFile(path, files::RecordKind::Patch);
        if (!read) return usageError(err, read.error);
        patches.push_back(*read.record);
    }
    const std::vector<std::string> lines =
        forms::patchDifferences(patches[0].head, patches[0].store, patches[1].head, patches[1].store);
    for (const std::string& line : lines) out << line << '\n';
    out.flush();
    if (!out) return failure(err, "the differences could not be written to standard output");
    return lines.empty() ? kExitOk : kExitFailure;
}

}  // namespace kq7::cli
