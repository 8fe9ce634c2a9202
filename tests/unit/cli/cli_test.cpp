/*
 * Drives the command-line tool through runTool, which yields the exit code, standard output and
 * standard error, and also calls its functions directly (findPort, ReceivedMessages, receiveFrom,
 * run). Table-driven cases check the bytes of built messages, that bad arguments give exit code 2
 * with a single line of error, port lookup by name or by number, that received SysEx is written
 * only when whole, and that output that cannot be written counts as a failure. The MIDI cases use
 * the simulated unit's port, KQ-7 Simulator, so the tests need no hardware.
 */
#include "cli/commands.h"
#include "run_tool.h"

#include <gtest/gtest.h>

#include <unistd.h>

#include <algorithm>
#include <filesystem>
#include <sstream>

#include <QTimer>

#include "cli/command_list.h"
#include "cli/midi_session.h"
#include "midi/midi_service.h"
#include "midi/simulated_unit.h"
#include "files/record_file.h"
#include "midi/midi_message.h"

namespace kq7::cli {
namespace {

using testing::Outcome;
using testing::runTool;

TEST(ToolMessage, PrintsTheMessageOfTheAddressAndValue) {
    struct Case {
        std::vector<std::string> args;
        const char* expected;
    };
    // The value fills as many bytes as --form says, one hex digit per byte: 4660 is 0x1234, giving
    // 01 02 03 04. The byte before F7 brings the sum of address and value bytes to a multiple of
    // 0x80: 0x20 + 0x05 = 0x25 and 0x80 - 0x25 = 0x5B; for 08 00 78 the sum is already 0x80, so it
    // is 00. --form may stand before the address as well as after it.
    const std::vector<Case> cases{
        {{"message", "20", "00", "00", "5", "--form", "4"}, "F0 41 00 00 23 12 20 00 00 00 00 00 05 5B F7\n"},
        {{"message", "08", "00", "00", "0", "--form", "4"}, "F0 41 00 00 23 12 08 00 00 00 00 00 00 78 F7\n"},
        {{"message", "08", "00", "78", "0", "--form", "4"}, "F0 41 00 00 23 12 08 00 78 00 00 00 00 00 F7\n"},
        {{"message", "--form", "2", "20", "01", "24", "300"}, "F0 41 00 00 23 12 20 01 24 02 0C 2D F7\n"},
        {{"message", "20", "1", "7e", "4660", "--form", "4"}, "F0 41 00 00 23 12 20 01 7E 01 02 03 04 57 F7\n"},
    };
    for (const auto& c : cases) {
        const Outcome o = runTool(c.args);
        EXPECT_EQ(o.code, kExitOk) << o.err;
        EXPECT_EQ(o.out, c.expected);
        EXPECT_EQ(o.err, "");
    }
}

TEST(ToolMessage, BadArgumentsGiveOneLineAndExitCode2) {
    const std::vector<std::vector<std::string>> cases{
        {"message", "80", "00", "00", "5", "--form", "4"},  // address byte above 7F
        {"message", "20", "00", "00", "5", "--form", "3"},  // form
        {"message", "20", "00", "00", "five", "--form", "4"},
        {"message", "20", "0g", "00", "5", "--form", "4"},
        {"message", "20", "00", "00", "-5", "--form", "4"},
        {"message", "20", "00", "00", "5"},  // no form
        {"message", "20", "00", "5", "--form", "4"},
        {"message", "20", "00", "00", "5", "--form"},
        {"frobnicate"},
    };
    for (const auto& args : cases) {
        const Outcome o = runTool(args);
        EXPECT_EQ(o.code, kExitUsage) << args[1];
        EXPECT_EQ(o.out, "");
        ASSERT_FALSE(o.err.empty());
        // The first newline being the last character means the error is exactly one line and ends
        // with its newline.
        EXPECT_EQ(o.err.find('\n'), o.err.size() - 1) << "one line: " << o.err;
    }
}

TEST(Tool, HelpAndVersion) {
    const Outcome help = runTool({"--help"});
    EXPECT_EQ(help.code, kExitOk);
    EXPECT_NE(help.out.find("message A1 A2 A3 VALUE"), std::string::npos);
    const Outcome version = runTool({"--version"});
    EXPECT_EQ(version.code, kExitOk);
    // rfind with position 0 can only match at the start, so a result of 0 means the output begins
    // with the tool's name.
    EXPECT_EQ(version.out.rfind("kq7-tool ", 0), 0u);
    EXPECT_NE(version.out.find("\nLicense GPLv3+: GNU GPL version 3 or later"), std::string::npos) << version.out;
    // No arguments at all is a usage error, not a request for help.
    EXPECT_EQ(runTool({}).code, kExitUsage);
}

TEST(ToolPorts, APortGivenByNumberIsTakenOnlyFromACompleteList) {
    const QStringList names{"Midi Through Port-0", "USB MIDI 1", "KQ-7 Simulator"};
    struct Case {
        std::string port;
        bool complete;
        std::optional<int> found;
    };
    // A number counts from 0 into names (1 is USB MIDI 1, 3 is past the end). A whole name is
    // found even in an incomplete list, while a part of a name such as USB matches nothing.
    const Case cases[] = {
        {"1", true, 1},
        {"1", false, std::nullopt},  // the list may have moved: a number could name another port
        {"KQ-7 Simulator", false, 2},
        {"USB MIDI 1", true, 1},
        {"3", true, std::nullopt},
        {"-1", true, std::nullopt},
        {"USB", true, std::nullopt},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.port + (c.complete ? " complete" : " incomplete"));
        EXPECT_EQ(findPort(names, c.port, c.complete), c.found);
    }
}

TEST(ToolReceive, AMessageLongerThanABlockIsCapturedWhole) {
    Message longMessage(250000, 0x11);
    longMessage.front() = 0xF0;
    longMessage.back() = 0xF7;
    const Message shortMessage{0xF0, 0x41, 0x10, 0xF7};
    ReceivedMessages received;
    // Each message is fed as the blocks inputBlocks cuts it into, so ReceivedMessages must join
    // the 250000-byte message from several pieces.
    for (const Message& m : {shortMessage, longMessage, shortMessage})
        for (const auto& block : midi::inputBlocks(m)) received.add(block);
    EXPECT_EQ(received.messages(), (std::vector<Message>{shortMessage, longMessage, shortMessage}));
    // A message that has not ended yet is not one of them.
    received.add(std::span(longMessage).first(102400));
    EXPECT_EQ(received.messages().size(), 3u);
}

// receive writes whole messages only: a long one joined from its blocks, up to the 1 MiB
// bound; one beyond it is discarded, which ends the capture with the reason and exit 1.
TEST(ToolReceive, OnlyWholeMessagesAreWrittenAndADiscardedOneEndsTheCapture) {
    // A SysEx of size bytes: F0, then 0x11 filler, then F7.
    const auto sysex = [](std::size_t size) {
        Message m(size, 0x11);
        m.front() = 0xF0;
        m.back() = 0xF7;
        return m;
    };
    // tooLong is 1048576 + 10 = 1048586 bytes, just over the bound named in the error checked
    // below.
    const Message shortOne{0xF0, 0x41, 0x10, 0xF7}, longOne = sysex(300000), tooLong = sysex((1u << 20) + 10);
    struct Case {
        const char* what;
        std::vector<Message> sent;
        long count;
        int code;
        std::vector<Message> written;
        const char* err;  // a part of standard error
    };
    // In the third case count is 2: the first shortOne is written, then the discarded tooLong ends
    // the capture before the second shortOne can count, hence received 1 of 2.
    const Case cases[] = {
        {"a message of three blocks", {longOne}, 1, kExitOk, {longOne}, ""},
        {"a message over 1 MiB", {tooLong}, 1, kExitFailure, {}, "received 0 of 1 messages; the next was discarded: "},
        {"one before a discarded one", {shortOne, tooLong, shortOne}, 2, kExitFailure, {shortOne},
         "received 1 of 2 messages; the next was discarded: "},
    };
    const EventLoopScope eventLoop;
    midi::MidiService service;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // What the unit sends once the capture listens.
        QTimer::singleShot(50, [&] {
            for (const Message& m : c.sent) service.simulator().sendFromUnit(m);
        });
        std::ostringstream out, err;
        const int code = receiveFrom(
            service, {.port = "KQ-7 Simulator", .count = c.count, .timeout = 10, .format = MessageFormat::Syx, .output = ""}, out,
            err);
        EXPECT_EQ(code, c.code) << err.str();
        const std::vector<std::uint8_t> expected = encodeMessages(c.written, MessageFormat::Syx);
        // Compared with == inside EXPECT_TRUE, so a failure prints only the byte count rather than
        // hundreds of kilobytes of data.
        EXPECT_TRUE(out.str() == std::string(expected.begin(), expected.end())) << out.str().size() << " bytes";
        // An empty c.err is found at position 0 of any string, so in the first case nothing about
        // standard error is checked here.
        EXPECT_NE(err.str().find(c.err), std::string::npos) << err.str();
        if (c.code != kExitOk) {
            // 1048576 is 1 << 20, the 1 MiB bound of the discarded message.
            EXPECT_NE(err.str().find("longer than 1048576 bytes"), std::string::npos) << "the reason: " << err.str();
        }
    }
}

// Output that cannot be written, as a full disk or a closed pipe behaves.
class RefusingBuffer : public std::streambuf {
protected:
    // Both refuse every character: overflow returns eof and xsputn reports 0 written, so the
    // ostream sets badbit on the first write.
    int_type overflow(int_type) override { return traits_type::eof(); }
    std::streamsize xsputn(const char*, std::streamsize) override { return 0; }
};

TEST(Tool, OutputThatCannotBeWrittenIsAFailure) {
    const auto patch = std::filesystem::temp_directory_path() / ("kq7-cli-full-" + std::to_string(::getpid()) + ".KQ7");
    // show needs an existing file; writeRecordFile reports success with a false value, which
    // ASSERT_FALSE expects, and the same holds in ToolSend below.
    ASSERT_FALSE(files::writeRecordFile(patch, {3, {}}));
    const std::vector<std::vector<std::string>> cases{
        {"--help"},
        {"--version"},
        {"ports"},
        {"message", "20", "00", "00", "5", "--form", "4"},
        {"new", "--algorithm", "3"},
        {"show", patch.string()},
    };
    for (const auto& args : cases) {
        SCOPED_TRACE(args.front());
        RefusingBuffer full;
        std::ostream out(&full);
        std::ostringstream err;
        // run gets the refusing stream directly, so every command, from --help to show, must
        // notice its own failed write and exit with kExitFailure.
        EXPECT_EQ(run(args, out, err), kExitFailure);
        const std::string said = err.str();
        EXPECT_NE(said.find("could not be written"), std::string::npos) << said;
        // A single newline: the failure is reported once, not once per line that could not be
        // written.
        EXPECT_EQ(std::count(said.begin(), said.end(), '\n'), 1) << said;
    }
    std::filesystem::remove(patch);
}

}  // namespace
}  // namespace kq7::cli

namespace kq7::cli {
namespace {

TEST(ToolPorts, ListsTheSimulatedUnitAmongInputsAndOutputs) {
    const Outcome o = runTool({"ports"});
    EXPECT_EQ(o.code, kExitOk) << o.err;
    EXPECT_NE(o.out.find("Input ports:"), std::string::npos);
    EXPECT_NE(o.out.find("Output ports:"), std::string::npos);
    EXPECT_NE(o.out.find("Simulator  KQ-7 Simulator\n"), std::string::npos) << o.out;

    // The names alone, one a line, for scripts and the shell's completion.
    for (const char* direction : {"in", "out"}) {
        const Outcome names = runTool({"ports", "--names", direction});
        EXPECT_EQ(names.code, kExitOk) << names.err;
        EXPECT_EQ(names.out.find("ports:"), std::string::npos) << names.out;
        const std::string last = "KQ-7 Simulator\n";
        // Guards substr below against a size smaller than the expected last line.
        ASSERT_GE(names.out.size(), last.size());
        EXPECT_EQ(names.out.substr(names.out.size() - last.size()), last) << names.out;
    }
    // Refused: --names without a direction, an unknown direction, two directions, and a direction
    // without --names.
    for (const std::vector<std::string>& args : {std::vector<std::string>{"ports", "--names"},
                                                 {"ports", "--names", "both"},
                                                 {"ports", "--names", "in", "out"},
                                                 {"ports", "in"}})
        testing::expectRefusal(args, kExitUsage);
}

TEST(ToolSend, DeliversToTheSimulatedUnitAndRefusesWhatItCannotDo) {
    const auto dir = std::filesystem::temp_directory_path() / ("kq7-cli-send-" + std::to_string(::getpid()));
    std::filesystem::create_directories(dir);
    const auto patch = dir / "p.KQ7";
    files::Record record;
    record.head = 3;
    // A record holding only head 3, written so that the first case has a real file to send.
    ASSERT_FALSE(files::writeRecordFile(patch, record));

    struct Case {
        std::vector<std::string> args;
        int code;
        const char* err;  // start of the one-line reason
    };
    // The failing cases fail before any port matters: the file is missing, or an option is out of
    // range or not a number. 99 is read as a port number that the list does not reach.
    const std::vector<Case> cases{
        {{"send", patch.string(), "--port", "KQ-7 Simulator", "--interval-ms", "0", "--settle-ms", "0"}, kExitOk, ""},
        {{"send", patch.string(), "--port", "No Such Port"}, kExitFailure, "kq7-tool: no MIDI output port 'No Such Port'"},
        {{"send", patch.string(), "--port", "99"}, kExitFailure, "kq7-tool: no MIDI output port '99'"},
        {{"send", (dir / "missing.KQ7").string(), "--port", "0"}, kExitFailure, "kq7-tool: "},
        {{"send", patch.string()}, kExitUsage, "kq7-tool: send needs"},
        {{"send", patch.string(), "--port", "0", "--interval-ms", "501"}, kExitUsage,
         "kq7-tool: --interval-ms must be a whole number from 0 to 500"},
        {{"send", patch.string(), "--port", "0", "--settle-ms", "x"}, kExitUsage, "kq7-tool: --settle-ms must be"},
    };
    for (const auto& c : cases) {
        const Outcome o = runTool(c.args);
        EXPECT_EQ(o.code, c.code) << o.err;
        // rfind with position 0 tests that the error starts with c.err; the empty c.err of the
        // first case matches any output.
        EXPECT_EQ(o.err.rfind(c.err, 0), 0u) << o.err;
        if (c.code != kExitOk) {
            EXPECT_EQ(std::count(o.err.begin(), o.err.end(), '\n'), 1) << o.err;
        }
    }
    // The algorithm type, then ACOUSTIC MULTI with every block off: ten messages.
    EXPECT_EQ(runTool(cases[0].args).out, "sent 11 messages to KQ-7 Simulator\n");
    std::filesystem::remove_all(dir);
}

}  // namespace
}  // namespace kq7::cli
