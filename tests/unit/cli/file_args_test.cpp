// What the tool's commands do with awkward files and destinations.
#include <gtest/gtest.h>

#include "support/test_folder.h"
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <sstream>

#include "cli/commands.h"
#include "run_tool.h"
#include "files/record_file.h"

namespace kq7::cli {
namespace {

using testing::Outcome;
using testing::runTool;

namespace fs = std::filesystem;

// Uses its own fresh folder. TearDown removes it along with everything the tests wrote.
class ToolFiles : public ::testing::Test {
protected:
    void SetUp() override {
        dir_ = test_support::freshTestFolder("kq7-tool-files");
    }
    void TearDown() override { fs::remove_all(dir_); }

    fs::path write(const std::string& name, const std::string& bytes) {
        const fs::path p = dir_ / name;
        std::ofstream(p, std::ios::binary) << bytes;
        return p;
    }
    // Reads a whole file as bytes, and an empty string if it is missing. The function is static
    // because it uses no member.
    static std::string read(const fs::path& p) {
        std::ifstream in(p, std::ios::binary);
        return {std::istreambuf_iterator<char>(in), {}};
    }

    fs::path dir_;
};

TEST_F(ToolFiles, InputsThatAreNotFilesAreRefusedAtOnceWithWhatTheyAre) {
    const fs::path pipe = dir_ / "pipe.KQ7";
    // Makes a named pipe with no writer, readable and writable only by its owner. Opening it for
    // reading would block until a writer appears.
    ASSERT_EQ(::mkfifo(pipe.c_str(), 0600), 0);
    struct Case {
        std::vector<std::string> args;
        std::string reason;
    };
    // A named pipe, a folder and a device, each given to the commands that read files. The error
    // must begin with the path and say what kind of thing it is.
    const std::vector<Case> cases{
        {{"export", pipe.string()}, pipe.string() + ": is a named pipe"},
        {{"send", pipe.string(), "--port", "0"}, pipe.string() + ": is a named pipe"},
        {{"send-syx", pipe.string(), "--port", "0"}, pipe.string() + ": is a named pipe"},
        {{"export", dir_.string()}, dir_.string() + ": is a folder"},
        {{"send-syx", dir_.string(), "--port", "0"}, dir_.string() + ": is a folder"},
        {{"send-syx", "/dev/null", "--port", "0"}, "/dev/null: is a device"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.args[0] + " " + c.args[1]);
        const Outcome o = runTool(c.args);
        EXPECT_EQ(o.code, kExitFailure);
        // Starts-with check: the error line opens with the tool name, the path and the reason.
        EXPECT_EQ(o.err.rfind("kq7-tool: " + c.reason, 0), 0u) << o.err;
        // Exactly one newline means exactly one error line.
        EXPECT_EQ(std::count(o.err.begin(), o.err.end(), '\n'), 1) << o.err;
    }
}

// A patch, a user-scale or MIDI map file or a unit setup holds values, not messages: the
// commands that read messages say which command reads it.
TEST_F(ToolFiles, MessageCommandsPointFilesOfValuesToTheCommandsThatReadThem) {
    // A default Record with head 3, saved as a patch; writeRecordFile's result is false when there
    // is no error.
    files::Record record;
    record.head = 3;
    const fs::path patch = dir_ / "x.KQ7";
    ASSERT_FALSE(files::writeRecordFile(patch, record));
    struct Case {
        std::vector<std::string> args;
        std::string said;  // the whole error line
    };
    const std::string p = patch.string();
    // The first case checks the whole line after the prefix; the others check only the part naming
    // the kind of file and the first command suggested. The .kqu and .KQM files hold 2052 zero
    // bytes, and the .kq7setup file holds one line of text.
    const std::vector<Case> cases{
        {{"decode", p},
         p + ": is a patch file, not messages: 'kq7-tool show " + p + "' prints it as its window shows it, "
             "'kq7-tool export " + p + "' gives the messages the editor sends for it"},
        {{"send-syx", p, "--port", "0"}, "is a patch file, not messages: 'kq7-tool show "},
        {{"decode", write("scales.kqu", std::string(2052, '\0')).string()}, "is a user-scale file, not messages: 'kq7-tool export "},
        {{"decode", write("map.KQM", std::string(2052, '\0')).string()}, "is a MIDI map file, not messages: 'kq7-tool export "},
        {{"decode", write("unit.kq7setup", "[TUNER]\n").string()}, "is a unit setup, not messages: 'kq7-tool export "},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.args[0] + " " + c.args[1]);
        const Outcome o = runTool(c.args);
        EXPECT_EQ(o.code, kExitFailure);
        EXPECT_EQ(o.out, "");
        // Every error begins with the tool name and the file argument exactly as given.
        EXPECT_EQ(o.err.rfind("kq7-tool: " + c.args[1] + ": ", 0), 0u) << o.err;
        EXPECT_NE(o.err.find(c.said), std::string::npos) << o.err;
        EXPECT_EQ(std::count(o.err.begin(), o.err.end(), '\n'), 1) << o.err;
    }
}

TEST_F(ToolFiles, SendSyxSaysWhatIsWrongWithAFileInItsOwnTerms) {
    struct Case {
        const char* what;
        std::string bytes;
        int code;
        std::string message;  // the start of the error line after the file name, or the output
    };
    // The cases are: binary that does not start with F0, a control byte in front, a .syx with line
    // breaks around it, a status byte inside a message, a non-hexadecimal character in text, and
    // valid hexadecimal text. The character 受 is reported at column 7 because "F0 41 " is 6
    // characters, so columns count characters, not its three UTF-8 bytes.
    const std::vector<Case> cases{
        {"binary that does not start with F0", std::string("\x90\x41\xF7", 3), kExitFailure,
         "is neither a .syx file nor hexadecimal text: byte 0 is 90, where a .syx file starts with F0"},
        {"a control code in front", std::string("\x00\xF0\xF7", 3), kExitFailure,
         "is neither a .syx file nor hexadecimal text: byte 0 is 00"},
        {"a .syx with a leading line break", std::string("\n\xF0\x41\xF7\r\n", 6), kExitOk, "sent 1 message"},
        {"a status byte inside", std::string("\xF0\x41\x90\xF7", 4), kExitFailure,
         "a system-exclusive message from byte 1 ends without F7 (2 bytes), left out"},
        {"a Japanese character in a text", "F0 41 受 F7\r\n", kExitFailure, "'受' at line 1, column 7 is not a hexadecimal digit, left out"},
        {"hexadecimal text", "F0 41 F7\r\nF0 42 F7\r\n", kExitOk, "sent 2 messages"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const fs::path p = write("m.syx", c.bytes);
        // --interval-ms 0 removes any pause between the messages sent to the simulator port.
        const Outcome o = runTool({"send-syx", p.string(), "--port", "KQ-7 Simulator", "--interval-ms", "0"});
        EXPECT_EQ(o.code, c.code) << o.err;
        // Success is checked on standard output, and failure on standard error after "kq7-tool:
        // <path>: ".
        if (c.code == kExitOk) {
            EXPECT_EQ(o.out.rfind(c.message, 0), 0u) << o.out;
        } else {
            EXPECT_EQ(o.err.rfind("kq7-tool: " + p.string() + ": " + c.message, 0), 0u) << o.err;
        }
    }
}

TEST_F(ToolFiles, ReceiveChecksItsDestinationFirstAndKeepsAnEarlierFileWhenNothingArrives) {
    // A destination that cannot be written is refused before any port is looked at.
    for (const fs::path& bad : {dir_ / "missing" / "in.syx", dir_}) {
        // The bad destinations are a file in a missing folder and the test folder itself. Each
        // error must start with the destination's path.
        const Outcome o = runTool({"receive", "--port", "No Such Port", "-o", bad.string()});
        EXPECT_EQ(o.code, kExitFailure);
        EXPECT_EQ(o.err.rfind("kq7-tool: " + bad.string() + ": ", 0), 0u) << o.err;
    }
    // The simulated unit sends nothing by itself: the timeout passes with no message.
    const fs::path earlier = write("in.txt", "F0 41 F7\n");
    const Outcome o = runTool({"receive", "--port", "KQ-7 Simulator", "--timeout", "1", "-o", earlier.string()});
    EXPECT_EQ(o.code, kExitFailure);
    // The error must report that no message arrived.
    EXPECT_NE(o.err.find("received 0 of 1"), std::string::npos) << o.err;
    // The earlier file keeps its bytes when nothing was received.
    EXPECT_EQ(read(earlier), "F0 41 F7\n");
}

TEST_F(ToolFiles, ExportWritesToStandardOutputForADashAndThroughLinks) {
    files::Record record;
    record.head = 30;
    const fs::path patch = dir_ / "hum.KQ7";
    ASSERT_FALSE(files::writeRecordFile(patch, record));
    const Outcome toStdout = runTool({"export", patch.string()});
    ASSERT_EQ(toStdout.code, kExitOk) << toStdout.err;
    // "-o -" must give the same output as no -o at all.
    const Outcome dash = runTool({"export", patch.string(), "-o", "-"});
    EXPECT_EQ(dash.code, kExitOk) << dash.err;
    EXPECT_EQ(dash.out, toStdout.out);
    // This checks, relative to the working directory, that no file named "-" was created.
    EXPECT_FALSE(fs::exists("-"));

    const fs::path target = write("target.txt", "old");
    // The link's target is relative, so it resolves inside dir_.
    fs::create_symlink("target.txt", dir_ / "link.txt");
    EXPECT_EQ(runTool({"export", patch.string(), "-o", (dir_ / "link.txt").string()}).code, kExitOk);
    // The link stays a link, and its target gets the export: the output is written through the
    // link, not over it.
    EXPECT_TRUE(fs::is_symlink(dir_ / "link.txt"));
    EXPECT_EQ(read(target), toStdout.out);
}

}  // namespace
}  // namespace kq7::cli
