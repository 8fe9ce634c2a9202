#pragma once
// kq7-tool: the headless companion of the editor. Each command is one entry of the
// command table; run() dispatches and returns the process exit code.

#include <ostream>
#include <string>
#include <vector>

namespace kq7::cli {

inline constexpr int kExitOk = 0;
inline constexpr int kExitFailure = 1;  // the command ran and failed (file refused, send failed)
inline constexpr int kExitUsage = 2;    // bad arguments

int run(const std::vector<std::string>& args, std::ostream& out, std::ostream& err);

}  // namespace kq7::cli
