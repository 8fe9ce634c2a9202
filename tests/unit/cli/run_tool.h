#pragma once
// Runs kq7-tool in the test's process and keeps what it printed.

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

}  // namespace kq7::cli::testing
