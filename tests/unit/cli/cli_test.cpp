#include "cli/commands.h"

#include <gtest/gtest.h>

#include <sstream>

namespace kq7::cli {
namespace {

struct Outcome {
    int code;
    std::string out, err;
};

Outcome runTool(std::vector<std::string> args) {
    std::ostringstream out, err;
    const int code = run(args, out, err);
    return {code, out.str(), err.str()};
}

TEST(ToolMessage, PrintsTheMessageOfTheAddressAndValue) {
    struct Case {
        std::vector<std::string> args;
        const char* expected;
    };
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
        EXPECT_EQ(o.err.find('\n'), o.err.size() - 1) << "one line: " << o.err;
    }
}

TEST(Tool, HelpAndVersion) {
    const Outcome help = runTool({"--help"});
    EXPECT_EQ(help.code, kExitOk);
    EXPECT_NE(help.out.find("message A1 A2 A3 VALUE"), std::string::npos);
    const Outcome version = runTool({"--version"});
    EXPECT_EQ(version.code, kExitOk);
    EXPECT_EQ(version.out.rfind("kq7-tool ", 0), 0u);
    EXPECT_EQ(runTool({}).code, kExitUsage);
}

}  // namespace
}  // namespace kq7::cli
