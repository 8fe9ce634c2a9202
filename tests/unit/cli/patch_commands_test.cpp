// kq7-tool new and show: a patch of a window's defaults, and a patch as its window shows it.

#include <gtest/gtest.h>

#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <sstream>

#include "cli/commands.h"
#include "run_tool.h"
#include "files/record_file.h"
#include "forms/patch_edits.h"
#include "forms/patch_values.h"
#include "forms/windows.h"
#include "run_tool.h"

namespace kq7::cli {
namespace {

namespace fs = std::filesystem;

using testing::Outcome;
using testing::runTool;

// Counts newline characters; the tests use it to require that a refusal is exactly one line.
int lines(const std::string& text) { return static_cast<int>(std::count(text.begin(), text.end(), '\n')); }

using ToolPatch = testing::ToolFolderTest;

TEST_F(ToolPatch, NewWritesTheWindowsDefaultsAsAPatchFile) {
    const std::string path = (dir_ / "fresh.KQ7").string();
    // The record's head must hold the algorithm number, and its store must equal the window's
    // defaults.
    const Outcome o = runTool({"new", "--algorithm", "0", "-o", path});
    ASSERT_EQ(o.code, 0) << o.err;
    EXPECT_EQ(fs::file_size(path), files::kRecordSize);
    const auto read = files::readRecordFile(path, files::RecordKind::Patch);
    ASSERT_TRUE(read) << read.error;
    EXPECT_EQ(read.record->head, 0);
    EXPECT_EQ(read.record->store, *forms::windowDefaults(0));
    EXPECT_EQ(read.record->store.get(170), 250);  // the tempo bar's default

    // Without -o the same bytes go to standard output.
    const Outcome piped = runTool({"new", "--algorithm", "0"});
    ASSERT_EQ(piped.code, 0);
    // Re-encoding the record read from the file must give the bytes printed to standard output, so
    // the file and the pipe carry the same encoding.
    const auto bytes = files::encodeRecord(*read.record);
    EXPECT_EQ(piped.out, std::string(bytes.begin(), bytes.end()));
}

// A random patch is the window's defaults randomized by the seed, made again by the same
// seed; the amount bounds how far it strays from the defaults.
TEST_F(ToolPatch, NewRandomIsReproducibleBySeedAndAmount) {
    // Decodes standard output as a patch record. If decoding fails it returns an empty store, so
    // the comparisons after it fail rather than dereference a missing record.
    auto patch = [](const std::vector<std::string>& args) {
        const Outcome o = runTool(args);
        EXPECT_EQ(o.code, 0) << o.err;
        const auto read = files::decodeRecordFile(
            std::span(reinterpret_cast<const std::uint8_t*>(o.out.data()), o.out.size()), files::RecordKind::Patch);
        EXPECT_TRUE(read) << read.error;
        return read ? read.record->store : model::ParameterStore{};
    };
    for (int type : {0, 13, 35}) {
        const std::string algorithm = std::to_string(type);
        const auto defaults = *forms::windowDefaults(type);
        const auto first = patch({"new", "--algorithm", algorithm, "--random", "12345"});
        EXPECT_EQ(patch({"new", "--algorithm", algorithm, "--random", "12345"}), first);
        // Option order does not matter, and omitting --amount gives the same patch as --amount
        // 100.
        EXPECT_EQ(patch({"new", "--random", "12345", "--amount", "100", "--algorithm", algorithm}), first);
        EXPECT_NE(first, defaults);
        EXPECT_NE(patch({"new", "--algorithm", algorithm, "--random", "12346"}), first);

        // The expected patch comes from calling randomizeBlock directly with seed 99 and amount 25
        // on the window's block of the defaults. The tool must therefore randomize in exactly that
        // way.
        model::ParameterStore expected = defaults;
        forms::randomizeBlock(type, forms::windowBlock(*forms::windowTable(type)), 99, 25, expected);
        EXPECT_EQ(patch({"new", "--algorithm", algorithm, "--random", "99", "--amount", "25"}), expected);
    }
}

// An algorithm whose window is not built yet, or -1 once every algorithm has one.
int algorithmWithoutWindow() {
    // Scans algorithms 0 to 35 and returns the first one whose windowTable is null.
    for (int type = 0; type < 36; ++type)
        if (!forms::windowTable(type)) return type;
    return -1;
}

TEST_F(ToolPatch, NewRefusesAlgorithmsWithoutAWindowAndBadArguments) {
    struct Case {
        std::vector<std::string> args;
        int code;
        const char* says;
    };
    // The accepted ranges are: algorithm 0..35; seed a 32-bit unsigned value, so 4294967296 (2^32)
    // is refused; amount 1..100. --amount without --random is also refused. All of these are usage
    // errors, code 2.
    std::vector<Case> cases = {
        {{"new", "--algorithm", "36"}, 2, "0..35"},
        {{"new", "--algorithm", "-1"}, 2, "0..35"},
        {{"new", "--algorithm", "two"}, 2, "0..35"},
        {{"new", "--algorithm"}, 2, "needs a number"},
        {{"new"}, 2, "needs an algorithm"},
        {{"new", "--algorithm", "0", "extra"}, 2, "unknown argument"},
        {{"new", "--algorithm", "0", "--random"}, 2, "needs a number"},
        {{"new", "--algorithm", "0", "--random", "-1"}, 2, "0..4294967295"},
        {{"new", "--algorithm", "0", "--random", "4294967296"}, 2, "0..4294967295"},
        {{"new", "--algorithm", "0", "--random", "1", "--amount", "0"}, 2, "1..100"},
        {{"new", "--algorithm", "0", "--random", "1", "--amount", "101"}, 2, "1..100"},
        {{"new", "--algorithm", "0", "--amount", "50"}, 2, "goes with --random"},
    };
    // This case is added only while some algorithm still has no window. It exits with 1 because
    // the arguments themselves are well formed.
    if (const int missing = algorithmWithoutWindow(); missing >= 0)
        cases.push_back({{"new", "--algorithm", std::to_string(missing)}, 1, "has no editor window"});
    for (const auto& c : cases) {
        const Outcome o = runTool(c.args);
        SCOPED_TRACE(c.args.back());
        EXPECT_EQ(o.code, c.code);
        EXPECT_EQ(lines(o.err), 1) << o.err;
        EXPECT_NE(o.err.find(c.says), std::string::npos) << o.err;
        EXPECT_TRUE(o.out.empty());
    }
}

TEST_F(ToolPatch, ShowPrintsEachControlAsTheWindowShowsIt) {
    files::Record record{.head = 0, .store = *forms::windowDefaults(0)};
    record.store.set(165, -35);  // REVERB TIME 3.5 sec
    record.store.set(1, 1);      // LIMITER
    record.store.set(34, -6);    // LOW EQ +6 dB
    record.store.set(186, 1);    // MIDI -> BPM
    const fs::path path = dir_ / "edited.KQ7";
    // writeRecordFile returns an error only on failure, so an empty result means the file was
    // written.
    ASSERT_FALSE(files::writeRecordFile(path, record).has_value());

    const Outcome o = runTool({"show", path.string()});
    ASSERT_EQ(o.code, 0) << o.err;
    EXPECT_EQ(o.out.substr(0, o.out.find('\n')), "AlgorithmType : GUITAR MULTI 1");
    // Each line reads section | caption | control name | shown value. The newlines around it make
    // it match a whole output line.
    for (const char* line : {
             "\nCOMPRESSRO/LIMITER | EFFECT ON/OFF | Comp_Limi_RadioGroup | OFF\n",
             "\nCOMPRESSRO/LIMITER | EFFECT TYPE : | EffectType_Select_1 | LIMITER\n",
             "\nCOMPRESSRO/LIMITER | THRESHOLD | Sustain_Threshold_Bar | 0\n",  // the limiter's captions
             "\nCOMPRESSRO/LIMITER | RELEASE | Attack_Release_Bar | 0\n",
             "\nREVERB | REVERB TIME | Reverb_RTime_Bar | 3.5 sec\n",
             "\n4BAND EQ | LOW EQ | EQ_Low_Eq_Bar | 6 dB\n",
             "\nMASTER | MIDI -> BPM | Master_BPM_Midi_CheckBox | ON\n",
             "\nMASTER | BPM | Master_BPM_Bar | 40\n",
             "\nWAH | RATE -> BPM | WAH_Auto_Wah_BPM | BPM 4.0\n",
             "\nMOD | PWM RATE | MOD_SYN_PRate_UpDown | 0\n",
         })
        EXPECT_NE(o.out.find(line), std::string::npos) << line;
}

TEST_F(ToolPatch, ShowRefusesWhatExportRefusesAndAlgorithmsWithoutAWindow) {
    const fs::path shortFile = dir_ / "short.KQ7";
    // 100 zero bytes is shorter than a record, so show must refuse it with exactly the message
    // export gives.
    std::ofstream(shortFile, std::ios::binary) << std::string(100, '\0');
    const Outcome shown = runTool({"show", shortFile.string()});
    const Outcome exported = runTool({"export", shortFile.string()});
    EXPECT_EQ(shown.code, 1);
    EXPECT_EQ(shown.err, exported.err);
    EXPECT_TRUE(shown.out.empty());

    if (const int missing = algorithmWithoutWindow(); missing >= 0) {
        const fs::path other = dir_ / "no_window.KQ7";
        // A record whose head is an algorithm without a window, with an empty store.
        ASSERT_FALSE(files::writeRecordFile(other, {.head = missing, .store = {}}).has_value());
        const Outcome none = runTool({"show", other.string()});
        EXPECT_EQ(none.code, 1);
        EXPECT_NE(none.err.find("has no editor window"), std::string::npos);
    }

    // A missing file and an extra file are both usage errors.
    EXPECT_EQ(runTool({"show"}).code, 2);
    EXPECT_EQ(runTool({"show", "a.KQ7", "b.KQ7"}).code, 2);
}

}  // namespace
}  // namespace kq7::cli
