#pragma once
// Runs kq7-tool in the test's process and keeps what it printed; a folder of its own for each test.

#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <sstream>
#include <string>
#include <vector>

#include "cli/commands.h"

namespace kq7::cli::testing {

struct Outcome {
    int code;
    std::string out, err;
};

inline Outcome runTool(const std::vector<std::string>& args) {
    std::ostringstream out, err;
    const int code = run(args, out, err);
    return {code, out.str(), err.str()};
}

// A refusal: the exit code, nothing on standard output, one line on standard error.
inline void expectRefusal(const std::vector<std::string>& args, int code) {
    const Outcome o = runTool(args);
    EXPECT_EQ(o.code, code) << args.back();
    EXPECT_EQ(o.out, "");
    ASSERT_FALSE(o.err.empty());
    EXPECT_EQ(o.err.find('\n'), o.err.size() - 1) << "one line: " << o.err;
}

class ToolFolderTest : public ::testing::Test {
protected:
    void SetUp() override {
        dir_ = std::filesystem::path(::testing::TempDir()) /
               ("kq7_tool_" + std::to_string(::getpid()) + "_" +
                ::testing::UnitTest::GetInstance()->current_test_info()->name());
        std::filesystem::create_directories(dir_);
    }
    void TearDown() override { std::filesystem::remove_all(dir_); }

    std::filesystem::path dir_;
};

}  // namespace kq7::cli::testing
