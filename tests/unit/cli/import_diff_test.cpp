// kq7-tool import, bank export and diff: patches exported one after the other come back as
// the same patches; a refused stream or a name taken writes nothing; diff answers as
// diff(1) does.

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <random>
#include <string>
#include <vector>

#include "cli/commands.h"
#include "cli/tool_support.h"
#include "files/record_file.h"
#include "forms/patch_values.h"
#include "model/slot_maps.h"
#include "protocol/message.h"
#include "run_tool.h"
#include "support/random_patch.h"

namespace kq7::cli {
namespace {

using testing::runTool;
namespace fs = std::filesystem;

// Algorithm type 19 is DELAY, as the diff case against type 0 below shows.
constexpr int kDelay = 19;

// Reads a whole file as bytes. A missing file gives an empty string.
std::string fileText(const fs::path& path) {
    std::ifstream in(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), {}};
}

// Writes the bytes exactly as given.
void writeBytes(const fs::path& path, const std::vector<std::uint8_t>& bytes) {
    std::ofstream(path, std::ios::binary).write(reinterpret_cast<const char*>(bytes.data()),
                                                static_cast<std::streamsize>(bytes.size()));
}

class ImportTest : public testing::ToolFolderTest {
protected:
    // Uses EXPECT because ASSERT cannot be used in a function that returns a value.
    std::string patchFile(const std::string& name, int type, const model::ParameterStore& store) {
        const fs::path path = dir_ / name;
        EXPECT_FALSE(files::writeRecordFile(path, {.head = type, .store = store}).has_value());
        return path.string();
    }
    // Every call draws from the one generator, so successive patches differ while the seed keeps
    // each run the same.
    std::string randomPatchFile(const std::string& name, int type) {
        return patchFile(name, type, test_support::randomPatch(type, random_));
    }
    // The patch's .syx export taken from standard output. Two patches count as the same when these
    // exports match.
    std::string exported(const std::string& patch) { return runTool({"export", patch, "--format", "syx"}).out; }

    std::mt19937 random_{11};
};

TEST_F(ImportTest, ABankExportedAsSyxImportsBackIntoTheSamePatches) {
    const std::vector<std::string> patches = {randomPatchFile("a.KQ7", 0), randomPatchFile("b.KQ7", kDelay),
                                              randomPatchFile("c.KQ7", 35)};
    const std::string bank = (dir_ / "bank.syx").string();
    std::vector<std::string> args = {"export"};
    args.insert(args.end(), patches.begin(), patches.end());
    args.insert(args.end(), {"--format", "syx", "-o", bank});
    ASSERT_EQ(runTool(args).code, kExitOk);
    // The bank must be the single exports joined in argument order.
    EXPECT_EQ(fileText(bank), exported(patches[0]) + exported(patches[1]) + exported(patches[2]));

    const fs::path folder = dir_ / "imported";
    const testing::Outcome o = runTool({"import", bank, "-o", folder.string()});
    ASSERT_EQ(o.code, kExitOk) << o.err;
    for (std::size_t i = 0; i < patches.size(); ++i) {
        // Imported patches are numbered from 1 in stream order.
        const fs::path file = folder / ("bank-" + std::to_string(i + 1) + ".KQ7");
        EXPECT_EQ(exported(file.string()), exported(patches[i])) << file;
        // The import prints a listing for each file, starting with the file's path.
        EXPECT_NE(o.out.find(file.string() + ": AlgorithmType : "), std::string::npos) << o.out;
    }

    // Imported again into the same folder: the tool's names are taken, nothing is replaced.
    const auto before = fs::last_write_time(folder / "bank-1.KQ7");
    const testing::Outcome again = runTool({"import", bank, "-o", folder.string()});
    EXPECT_EQ(again.code, kExitFailure);
    EXPECT_NE(again.err.find("is there already; nothing was written"), std::string::npos) << again.err;
    EXPECT_EQ(fs::last_write_time(folder / "bank-1.KQ7"), before);
}

TEST_F(ImportTest, OnePatchGoesToTheFileNamedOrToStandardOutputWithItsDefaultsListed) {
    model::ParameterStore store = *forms::windowDefaults(kDelay);
    // The store holds -42 for the master level, where the message below and the shown value carry
    // 42.
    store.set(model::slotOf(model::slotMap(kDelay), "Master_Level_Bar"), -42);
    const std::string patch = patchFile("p.KQ7", kDelay, store);
    // Only the master level: every other control keeps its default.
    const std::string capture = (dir_ / "capture.syx").string();
    // An algorithm message at 20 00 00 carrying kDelay, followed by the master level at 20 01 5C.
    auto bytes = protocol::parameterMessage({0x20, 0x00, 0x00}, kDelay, protocol::kForm4);
    const auto level = protocol::parameterMessage({0x20, 0x01, 0x5C}, 42, protocol::kForm4);
    bytes.insert(bytes.end(), level.begin(), level.end());
    writeBytes(capture, bytes);
    const std::string out = (dir_ / "out.KQ7").string();
    const testing::Outcome o = runTool({"import", capture, "-o", out});
    ASSERT_EQ(o.code, kExitOk) << o.err;
    // The imported file must be byte-identical to the patch written from defaults plus the level.
    EXPECT_EQ(fileText(out), fileText(patch));
    // The listing names the controls that took their defaults. Master_Level_Bar came from the
    // capture, so it must not be listed.
    EXPECT_NE(o.out.find("  default: "), std::string::npos);
    EXPECT_NE(o.out.find(" | EQ_Low_Eq_Bar\n"), std::string::npos) << o.out;
    EXPECT_EQ(o.out.find("Master_Level_Bar"), std::string::npos) << o.out;

    // Without -o the patch file's bytes are the output, the list goes to standard error.
    const testing::Outcome toStdout = runTool({"import", capture});
    ASSERT_EQ(toStdout.code, kExitOk);
    EXPECT_EQ(toStdout.out, fileText(patch));
    EXPECT_NE(toStdout.err.find(" | EQ_Low_Eq_Bar\n"), std::string::npos);
}

TEST_F(ImportTest, RefusedStreamsWriteNothing) {
    const std::string good = randomPatchFile("good.KQ7", kDelay);
    std::string bad = exported(good);
    // The last byte is F7, so the byte before it is the last message's checksum. Flipping its low
    // bit makes that checksum wrong.
    bad[bad.size() - 2] = static_cast<char>(bad[bad.size() - 2] ^ 1);  // the last checksum
    const std::string badSyx = (dir_ / "bad.syx").string();
    std::ofstream(badSyx, std::ios::binary) << bad;
    const std::string two = (dir_ / "two.syx").string();
    std::ofstream(two, std::ios::binary) << exported(good) << exported(good);
    const std::string kqs = (dir_ / "bad.KQS").string();
    // The algorithm message for DELAY, then a message at 20 7F 00, an address that DELAY has no
    // parameter at.
    std::ofstream(kqs) << hexBytes(protocol::parameterMessage({0x20, 0x00, 0x00}, kDelay, protocol::kForm4)) << "\r\n"
                       << hexBytes(protocol::parameterMessage({0x20, 0x7F, 0x00}, 1, protocol::kForm2)) << "\r\n";
    const std::string out = (dir_ / "out.KQ7").string();
    struct Case {
        std::vector<std::string> args;
        int code;
        const char* says;
    };
    // Every case must fail with its code, print nothing on standard output, name its reason on
    // standard error and leave out uncreated.
    const Case cases[] = {
        {{"import", badSyx, "-o", out}, kExitFailure, "checksum"},
        {{"import", kqs, "-o", out}, kExitFailure, "no parameter of DELAY at 20 7F 00"},
        {{"import", two}, kExitUsage, "holds 2 patches: name a folder"},
        {{"import", badSyx, "-o", badSyx}, kExitUsage, "is the input file"},
        {{"import", (dir_ / "missing.syx").string(), "-o", out}, kExitFailure, "missing.syx"},
        {{"import"}, kExitUsage, "import needs one file"},
        {{"import", badSyx, two}, kExitUsage, "import needs one file"},
        {{"import", badSyx, "--format", "syx"}, kExitUsage, "unknown option '--format'"},
    };
    for (const Case& c : cases) {
        const testing::Outcome o = runTool(c.args);
        EXPECT_EQ(o.code, c.code) << c.says;
        EXPECT_EQ(o.out, "") << c.says;
        EXPECT_NE(o.err.find(c.says), std::string::npos) << o.err;
        EXPECT_FALSE(fs::exists(out)) << c.says;
    }
    EXPECT_EQ(fileText(badSyx), bad);  // the refused input is left as it was
}

TEST_F(ImportTest, DiffPrintsTheShownValuesThatDifferAndExitsAsDiffDoes) {
    const model::ParameterStore delay = *forms::windowDefaults(kDelay);
    model::ParameterStore louder = delay;
    louder.set(model::slotOf(model::slotMap(kDelay), "Master_Level_Bar"), -42);
    const std::string a = patchFile("a.KQ7", kDelay, delay);
    const std::string same = patchFile("same.KQ7", kDelay, delay);
    const std::string b = patchFile("b.KQ7", kDelay, louder);
    const std::string other = patchFile("other.KQ7", 0, *forms::windowDefaults(0));
    const std::string shortFile = (dir_ / "short.KQ7").string();
    std::ofstream(shortFile) << "not a patch";
    std::string levelLine;
    // The expected line is "tab | caption | name | old shown text -> 42", taken from the values
    // DELAY's window shows for the default store.
    for (const forms::ShownValue& v : forms::shownValues(kDelay, delay))
        if (v.name == "Master_Level_Bar") levelLine = v.tab + " | " + v.caption + " | Master_Level_Bar | " + v.text + " -> 42\n";
    struct Case {
        std::vector<std::string> args;
        int code;
        std::string out;
    };
    // As with diff(1): same contents give kExitOk with no output, differing contents give
    // kExitFailure with one line per shown difference, and unreadable files or bad arguments give
    // kExitUsage.
    const Case cases[] = {
        {{"diff", a, same}, kExitOk, ""},
        {{"diff", a, b}, kExitFailure, levelLine},
        {{"diff", a, other}, kExitFailure, "AlgorithmType : DELAY -> GUITAR MULTI 1\n"},
        {{"diff", a, shortFile}, kExitUsage, ""},
        {{"diff", a, (dir_ / "missing.KQ7").string()}, kExitUsage, ""},
        {{"diff", a}, kExitUsage, ""},
        {{"diff", a, b, same}, kExitUsage, ""},
        {{"diff", "--brief", a, b}, kExitUsage, ""},
    };
    for (const Case& c : cases) {
        const testing::Outcome o = runTool(c.args);
        EXPECT_EQ(o.code, c.code) << c.args.back();
        EXPECT_EQ(o.out, c.out) << c.args.back();
        // Standard error must be empty exactly when the case is not a usage failure.
        EXPECT_EQ(o.err.empty(), c.code != kExitUsage) << o.err;
    }
}

}  // namespace
}  // namespace kq7::cli
