// kq7-tool decode: what export writes reads back as well-formed messages of the unit in
// both formats; anything else gives exit code 1 and a line per message saying why.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <iostream>
#include <fstream>
#include <random>
#include <sstream>

#include "cli/commands.h"
#include "run_tool.h"
#include "files/record_file.h"
#include "model/algorithms.h"
#include "model/slot_maps.h"
#include "model/transmit.h"

namespace kq7::cli {
namespace {

namespace fs = std::filesystem;

using testing::Outcome;
using testing::runTool;

// Splits text at each '\n' and drops the separators. A last line with no '\n' still counts, and an
// empty text gives no lines, so a line count can be compared directly with a message count.
std::vector<std::string> linesOf(const std::string& text) {
    std::vector<std::string> lines;
    std::istringstream in(text);
    for (std::string line; std::getline(in, line);) lines.push_back(line);
    return lines;
}

// Adds one helper to ToolFolderTest, whose dir_ folder holds every file these tests write.
class ToolDecode : public testing::ToolFolderTest {
protected:
    // Binary mode writes content byte for byte, with no line-end translation. The temporary stream
    // is closed, and the file flushed, at the end of the statement, before the returned path is
    // passed to the tool.
    std::string write(const std::string& name, const std::string& content) {
        const fs::path path = dir_ / name;
        std::ofstream(path, std::ios::binary) << content;
        return path.string();
    }
};

// For each algorithm type a patch is saved, exported in both formats and decoded. Decode must
// print one line for the algorithm message plus one line per message that transmit records for the
// same store. Each line must be ok and contain neither "one of" nor "not known".
TEST_F(ToolDecode, ExplainsEveryMessageThatExportWritesForEveryAlgorithm) {
    std::mt19937 random(36);
    for (int type = 0; type < model::kAlgorithmCount; ++type) {
        SCOPED_TRACE(model::algorithms()[static_cast<std::size_t>(type)].listName);
        files::Record record{type, {}};
        // Every slot in the algorithm's slot map gets 0 or 1. The fixed seed makes every run use
        // the same values.
        for (const auto& e : model::slotMap(type)) record.store.set(e.slot, static_cast<std::int32_t>(random() % 2));
        const fs::path patch = dir_ / "p.KQ7";
        ASSERT_FALSE(files::writeRecordFile(patch, record).has_value());
        model::MessageRecorder sent;
        // transmit works on a copy, so record.store stays as it was written to the file. sent
        // collects what export should write after the algorithm message.
        model::ParameterStore store = record.store;
        model::transmit(type, store, sent);

        for (const char* format : {"hex", "syx"}) {
            const std::string exported = (dir_ / (std::string("p.") + format)).string();
            // ASSERT ends the test here, because decoding a file that export did not write would
            // only give misleading failures.
            ASSERT_EQ(runTool({"export", patch.string(), "--format", format, "-o", exported}).code, kExitOk);
            const Outcome o = runTool({"decode", exported});
            EXPECT_EQ(o.code, kExitOk) << o.err;
            EXPECT_EQ(o.err, "");
            const auto lines = linesOf(o.out);
            // The +1 is the algorithm-type message that export puts before the transmitted ones.
            // Since the count is at least 1, lines.front() below is safe to read.
            ASSERT_EQ(lines.size(), sent.messages.size() + 1) << format;
            // The first message is 15 bytes long, sets address 20 00 00 to the type number and
            // names the algorithm by its list name. For example, type 30 gives "= 30  algorithm: "
            // followed by entry 30's listName.
            EXPECT_EQ(lines.front(), "bytes 1-15  ok  20 00 00 = " + std::to_string(type) + "  algorithm: " +
                                         std::string(model::algorithms()[static_cast<std::size_t>(type)].listName));
            // The first line is included in this check: every line must show an ok checksum and an
            // address beginning with 20.
            for (const std::string& line : lines) {
                EXPECT_NE(line.find("  ok  20 "), std::string::npos) << line;
                EXPECT_EQ(line.find("one of"), std::string::npos) << line;
                EXPECT_EQ(line.find("not known"), std::string::npos) << line;
            }
        }
    }
}

TEST_F(ToolDecode, AnythingButWellFormedMessagesOfTheUnitExitsWithOne) {
    // The expected lines below show this 13-byte message decoding as address 20 01 24 with value 1
    // and checksum 3A.
    const std::string good = "F0 41 00 00 23 12 20 01 24 00 01 3A F7\n";
    struct Case {
        std::vector<std::string> args;
        int code;
        std::vector<std::string> lines;
        std::string err;
    };
    // Case 1: a lone parameter message is ok, but it cannot be named without an algorithm message.
    // Case 2: the good message, then the same message with checksum 00, then a 6-byte universal
    // message; each gets a line, 2 of 3 are counted as bad, and the exit code is kExitFailure.
    // Case 3: raw bytes rather than hexadecimal text, built with an explicit length of 15 because
    // the \x00 bytes would otherwise end the literal.
    const std::vector<Case> cases{
        {{"decode", write("nocontext.kqs", good)}, kExitOk,
         {"bytes 1-13  ok  20 01 24 = 1  a patch parameter; the algorithm is not known (no algorithm message before "
          "it)"},
         ""},
        {{"decode", write("bad.kqs", good + "F0 41 00 00 23 12 20 01 24 00 01 00 F7\nF0 7E 7F 09 01 F7")},
         kExitFailure,
         {"bytes 1-13  ok  20 01 24 = 1  a patch parameter; the algorithm is not known (no algorithm message before "
          "it)",
          "bytes 14-26  checksum 00, should be 3A  20 01 24 = 1  a patch parameter; the algorithm is not known (no "
          "algorithm message before it)",
          "bytes 27-32  a universal non-real-time message, not for this unit"},
         "kq7-tool: 2 of 3 messages are not a well-formed parameter-set message of the unit\n"},
        {{"decode", write("raw.syx", std::string("\xF0\x41\x00\x00\x23\x12\x08\x00\x00\x00\x00\x00\x05\x73\xF7", 15))},
         kExitOk,
         {"bytes 1-15  ok  08 00 00 = 5  tuner pitch: 440Hz"},
         ""},
    };
    for (const Case& c : cases) {
        const Outcome o = runTool(c.args);
        // Failures are labelled with the file argument, so the failing case can be identified.
        EXPECT_EQ(o.code, c.code) << c.args[1];
        EXPECT_EQ(linesOf(o.out), c.lines);
        EXPECT_EQ(o.err, c.err);
    }
    // --algorithm stands for an algorithm message before the first one: HUM CANCELER's switch.
    const Outcome o = runTool({"decode", write("good.kqs", good), "--algorithm", "30"});
    EXPECT_EQ(o.code, kExitOk);
    // The same message must now decode as ok with the same value.
    EXPECT_TRUE(o.out.starts_with("bytes 1-13  ok  20 01 24 = 1  ")) << o.out;
    // With algorithm 30 given, the line must name the control, and the expected name contains
    // HC_RadioGroup.
    EXPECT_NE(o.out.find("HC_RadioGroup"), std::string::npos) << o.out;
}

// Input problems give kExitFailure: a blank file, a non-text binary file, a missing file. Argument
// problems give kExitUsage: two files, --algorithm with no value, with 36 or with a non-number,
// and an unknown option.
TEST_F(ToolDecode, RefusedInputAndBadArgumentsGiveOneLine) {
    const std::string good = write("good.kqs", "F0 41 00 00 23 12 20 01 24 00 01 3A F7");
    struct Case {
        std::vector<std::string> args;
        int code;
    };
    const std::vector<Case> cases{
        {{"decode", write("empty.kqs", "  \r\n")}, kExitFailure},
        {{"decode", write("binary.txt", std::string("\xFF\xFE\xFF", 3))}, kExitFailure},
        {{"decode", (dir_ / "missing.syx").string()}, kExitFailure},
        {{"decode", good, good}, kExitUsage},
        {{"decode", good, "--algorithm"}, kExitUsage},
        {{"decode", good, "--algorithm", "36"}, kExitUsage},
        {{"decode", good, "--algorithm", "x"}, kExitUsage},
        {{"decode", good, "--verbose"}, kExitUsage},
    };
    for (const Case& c : cases) testing::expectRefusal(c.args, c.code);
    // The help text must list decode's usage line.
    EXPECT_NE(runTool({"--help"}).out.find("decode [FILE|-] [--algorithm N]"), std::string::npos);
}

// Standard input is decoded as it is read: the lines of what has come are written before
// the rest is read, so a long input is never held whole.
TEST_F(ToolDecode, LinesAreWrittenAsTheInputIsRead) {
    // This is the same 13-byte message the other tests use, built with an explicit length because
    // of its \x00 bytes.
    const std::string message("\xF0\x41\x00\x00\x23\x12\x20\x01\x24\x00\x01\x3A\xF7", 13);
    std::string input;
    while (input.size() < 4 * 64 * 1024) input += message;
    // The loop stops at the first size of at least 262144 bytes, which is 20165 messages (262145
    // bytes). That count is taken before the input is trimmed.
    const std::size_t messages = input.size() / message.size();

    // out is written by run and read by pieces while the run is still going.
    std::ostringstream out, err;
    // Input handed over 4 KiB at a time; how many lines were out when 128 KiB had been read.
    class Pieces : public std::streambuf {
    public:
        // input is held by reference, so the trimming done after construction is what underflow
        // sees.
        Pieces(std::string& input, std::ostringstream& out) : input_(input), out_(out) {}
        // This records the newline count in out at the moment served_ reaches exactly half of the
        // input.
        std::size_t linesAtHalf = 0;

    protected:
        // Called when the get area is used up. It exposes the next 4096 bytes at most, in place
        // and without copying, and returns the first of them without consuming it, as the
        // streambuf contract requires. Half of 262144 is 131072, which is 32 chunks of 4096, so
        // one call lands exactly on the half.
        int_type underflow() override {
            if (served_ >= input_.size()) return traits_type::eof();
            if (served_ == input_.size() / 2) {
                const std::string written = out_.str();
                linesAtHalf = static_cast<std::size_t>(std::count(written.begin(), written.end(), '\n'));
            }
            const std::size_t n = std::min<std::size_t>(4096, input_.size() - served_);
            setg(input_.data() + served_, input_.data() + served_, input_.data() + served_ + n);
            served_ += n;
            return traits_type::to_int_type(*gptr());
        }

    private:
        std::string& input_;
        std::ostringstream& out_;
        std::size_t served_ = 0;
    } pieces(input, out);
    // Trims the input to 262144 bytes, which is 64 whole chunks. Since 262144 = 13 × 20164 + 12,
    // the last message loses its final F7.
    input.resize(input.size() / 4096 * 4096);
    // "-" makes run read standard input, so cin is pointed at pieces for the call. clear() drops
    // the end-of-file state the read left on cin, so later tests find cin usable.
    std::streambuf* const saved = std::cin.rdbuf(&pieces);
    // run is called directly, rather than through runTool, so that out is the very stream pieces
    // inspects.
    const int code = run({"decode", "-"}, out, err);
    std::cin.rdbuf(saved);
    std::cin.clear();

    EXPECT_EQ(code, kExitFailure) << "the last message is cut short";
    const std::vector<std::string> lines = linesOf(out.str());
    // There are 20164 whole messages, plus one line for the cut-short one.
    ASSERT_EQ(lines.size(), input.size() / message.size() + 1);
    EXPECT_TRUE(lines.front().starts_with("bytes 1-13  ok  20 01 24 = 1")) << lines.front();
    EXPECT_NE(lines.back().find("without F7"), std::string::npos) << lines.back();
    // The first half holds 10082 messages, and at least 20165 / 4 = 5041 of their lines must
    // already be out.
    EXPECT_GE(pieces.linesAtHalf, messages / 4) << "lines are written while the input is still being read";
}

}  // namespace
}  // namespace kq7::cli
