/*
 * Tests of the export command. Patch files written with writeRecordFile are exported as
 * hexadecimal lines or raw .syx bytes and compared either with fixed text or with messages built
 * from algorithmTypeMessage and transmit. The fixture writes patches into the test folder and
 * reads files back whole, and hexLines renders expected messages in the hexadecimal output's
 * layout. Further tests cover an -o file replacing a longer earlier one, a failed write giving one
 * error line, an output that names the input through any path being refused, and bad files and
 * arguments being refused with the expected exit codes.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <random>
#include <sstream>

#include "cli/commands.h"
#include "run_tool.h"
#include "files/record_file.h"
#include "model/algorithms.h"
#include "model/slot_maps.h"
#include "model/transmit.h"
#include "protocol/message.h"

namespace kq7::cli {
namespace {

namespace fs = std::filesystem;

using testing::Outcome;
using testing::runTool;

class ToolExport : public testing::ToolFolderTest {
protected:
    // This uses EXPECT rather than ASSERT because gtest's ASSERT macros only work in functions
    // returning void. A failed write marks the test failed and still returns the path.
    std::string writePatch(const std::string& name, const files::Record& record) {
        const fs::path path = dir_ / name;
        EXPECT_FALSE(files::writeRecordFile(path, record).has_value());
        return path.string();
    }
    // Reads the whole file as bytes. A missing file gives an empty string.
    std::string readFile(const fs::path& path) {
        std::ifstream in(path, std::ios::binary);
        return {std::istreambuf_iterator<char>(in), {}};
    }
};

// Writes each message as uppercase two-digit hexadecimal bytes separated by single spaces, one
// message per line ending in '\n'; for example {F0, 41, F7} gives "F0 41 F7\n". The 4-char buffer
// fits a space, two digits and the terminator.
std::string hexLines(const std::vector<std::vector<std::uint8_t>>& messages) {
    std::string text;
    for (const auto& m : messages) {
        for (std::size_t i = 0; i < m.size(); ++i) {
            char b[4];
            std::snprintf(b, sizeof b, i ? " %02X" : "%02X", m[i]);
            text += b;
        }
        text += '\n';
    }
    return text;
}

// With only the two master bars set, the output must be the algorithm message followed by four
// parameter messages. The whole standard output is compared, so any change in order, spacing or
// checksum fails.
TEST_F(ToolExport, HumCancelerWithEveryBlockOff) {
    files::Record record{30, {}};
    record.store.set(10, -70);  // Master_Level_Bar
    record.store.set(11, -5);   // Master_FV_Bar
    const std::string patch = writePatch("hum.KQ7", record);
    const Outcome o = runTool({"export", patch});
    EXPECT_EQ(o.code, kExitOk) << o.err;
    EXPECT_EQ(o.err, "");
    EXPECT_EQ(o.out,
              "F0 41 00 00 23 12 20 00 00 00 00 01 0E 51 F7\n"
              "F0 41 00 00 23 12 20 01 24 00 00 3B F7\n"
              "F0 41 00 00 23 12 20 01 34 00 00 2B F7\n"
              "F0 41 00 00 23 12 20 01 3C 00 00 04 06 19 F7\n"
              "F0 41 00 00 23 12 20 01 42 00 05 18 F7\n");
}

// Every algorithm, with a store as a saved patch may hold it: the hexadecimal lines and
// the .syx stream carry exactly the algorithm-type message and the transmit of the store.
TEST_F(ToolExport, EveryAlgorithmInBothFormats) {
    // A fixed seed makes each run export the same stores.
    std::mt19937 random(11);
    for (int type = 0; type < model::kAlgorithmCount; ++type) {
        files::Record record{type, {}};
        for (const auto& e : model::slotMap(type)) record.store.set(e.slot, static_cast<std::int32_t>(random() % 2));
        const std::string patch = writePatch("p" + std::to_string(type) + ".KQ7", record);

        // The expected messages are the algorithm-type message first, then what transmit sends for
        // a copy of the store.
        std::vector<std::vector<std::uint8_t>> expected{model::algorithmTypeMessage(type)};
        model::MessageRecorder recorder;
        model::ParameterStore store = record.store;
        model::transmit(type, store, recorder);
        expected.insert(expected.end(), recorder.messages.begin(), recorder.messages.end());

        const Outcome hex = runTool({"export", patch, "--format", "hex"});
        EXPECT_EQ(hex.code, kExitOk) << hex.err;
        EXPECT_EQ(hex.out, hexLines(expected)) << type;

        const fs::path syx = dir_ / ("p" + std::to_string(type) + ".syx");
        // The options come before the patch path here, so this also checks that the argument order
        // is free. With -o set, standard output stays empty.
        const Outcome raw = runTool({"export", "--format", "syx", "-o", syx.string(), patch});
        EXPECT_EQ(raw.code, kExitOk) << raw.err;
        EXPECT_EQ(raw.out, "");
        std::string joined;
        // The .syx file must be exactly the expected messages' bytes, joined with nothing between
        // them.
        for (const auto& m : expected) joined.append(m.begin(), m.end());
        EXPECT_EQ(readFile(syx), joined) << type;
        // The stream is back-to-back messages, each one well formed.
        std::size_t at = 0, count = 0;
        const std::string bytes = readFile(syx);
        while (at < bytes.size()) {
            // Each message is taken to end at the first F7 after at. This holds because MIDI
            // system-exclusive data bytes stay below 0x80.
            const std::size_t end = bytes.find('\xF7', at);
            ASSERT_NE(end, std::string::npos);
            const std::vector<std::uint8_t> m(bytes.begin() + static_cast<long>(at),
                                              bytes.begin() + static_cast<long>(end) + 1);
            EXPECT_TRUE(protocol::isValidParameterMessage(m)) << type << " message " << count;
            at = end + 1;
            ++count;
        }
        // Splitting at F7 must give exactly as many messages as were expected.
        EXPECT_EQ(count, expected.size());
    }
}

TEST_F(ToolExport, OutputFileReplacesAnEarlierOneAndAFailedWriteReports) {
    const std::string patch = writePatch("hum.KQ7", {30, {}});
    const fs::path out = dir_ / "hum.txt";
    // The earlier content is longer than the new export, so any leftover tail would show up in the
    // checks below.
    std::ofstream(out) << "an earlier export that is much longer than the new one\n";
    Outcome o = runTool({"export", patch, "-o", out.string()});
    EXPECT_EQ(o.code, kExitOk) << o.err;
    const std::string text = readFile(out);
    // An rfind at position 0 is a starts-with check.
    EXPECT_EQ(text.rfind("F0 41 00 00 23 12 20 00 00 00 00 01 0E 51 F7\n", 0), 0u);
    // Exactly five newlines, the five messages of the hum patch, show that the file was cut to the
    // new length.
    EXPECT_EQ(std::count(text.begin(), text.end(), '\n'), 5);

    // The parent folder does not exist, so the write fails. Nothing must reach standard output.
    o = runTool({"export", patch, "-o", (dir_ / "no such folder" / "x.syx").string()});
    EXPECT_EQ(o.code, kExitFailure);
    EXPECT_EQ(o.out, "");
    EXPECT_NE(o.err.find("x.syx"), std::string::npos) << o.err;
    // The only '\n' is the last character, so the error is exactly one line.
    EXPECT_EQ(o.err.find('\n'), o.err.size() - 1);
}

TEST_F(ToolExport, AnOutputThatIsTheInputFileIsRefusedAndTheInputKept) {
    const std::string patch = writePatch("p.KQ7", {30, {}});
    const std::string before = readFile(patch);
    // Four paths name the same file: the path itself, a symbolic link, a hard link, and a path
    // through sub/.. (which needs sub to exist).
    fs::create_symlink(patch, dir_ / "link.KQ7");
    fs::create_hard_link(patch, dir_ / "hard.KQ7");
    fs::create_directory(dir_ / "sub");
    const std::vector<std::string> sameFile{
        patch,
        (dir_ / "link.KQ7").string(),
        (dir_ / "hard.KQ7").string(),
        (dir_ / "sub" / ".." / "p.KQ7").string(),
    };
    for (const std::string& output : sameFile) {
        SCOPED_TRACE(output);
        // Each path must be refused in both formats with kExitUsage, and the patch must be
        // unchanged afterwards.
        for (const char* format : {"hex", "syx"}) testing::expectRefusal({"export", patch, "--format", format, "-o", output}, kExitUsage);
        EXPECT_EQ(readFile(patch), before);
    }
    // A different file beside it is written as usual.
    EXPECT_EQ(runTool({"export", patch, "-o", (dir_ / "p.txt").string()}).code, kExitOk);
}

TEST_F(ToolExport, RefusedFilesAndBadArgumentsGiveOneLine) {
    // A 3-byte file, a patch with head 36, and missing files give kExitFailure. A missing -o or
    // --format value, an unknown format or option, and no file at all give kExitUsage. A missing
    // second file fails even though the first one is good.
    const fs::path shortFile = dir_ / "short.KQ7";
    std::ofstream(shortFile, std::ios::binary) << "KQ7";
    const std::string badType = writePatch("bad.KQ7", {36, {}});
    const std::string good = writePatch("good.KQ7", {0, {}});
    struct Case {
        std::vector<std::string> args;
        int code;
    };
    const std::vector<Case> cases{
        {{"export", shortFile.string()}, kExitFailure},
        {{"export", badType}, kExitFailure},
        {{"export", (dir_ / "missing.KQ7").string()}, kExitFailure},
        {{"export"}, kExitUsage},
        {{"export", good, (dir_ / "missing.KQ7").string()}, kExitFailure},
        {{"export", good, "--format", "midi"}, kExitUsage},
        {{"export", good, "--format"}, kExitUsage},
        {{"export", good, "-o"}, kExitUsage},
        {{"export", good, "--verbose"}, kExitUsage},
    };
    for (const Case& c : cases) testing::expectRefusal(c.args, c.code);
}

}  // namespace
}  // namespace kq7::cli
