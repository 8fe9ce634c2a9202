#pragma once
// The table of kq7-tool's commands. --help, the manual page and the bash completion are
// all made from it, so a command added here is documented everywhere at once.

#include <functional>
#include <ostream>
#include <vector>

#include "cli/tool_support.h"

namespace kq7::cli {

struct Command {
    const char* name;
    // The command with its arguments: options start with '-', choices are separated by
    // '|', optional parts stand in [ ], words in capitals are the values the user gives.
    const char* synopsis;
    const char* description;  // what it does, in a few words
    std::function<int(const Args&, std::ostream&, std::ostream&)> run;
};

// One row per command, in the order --help lists them.
const std::vector<Command>& commands();

// The options that stand instead of a command, and the exit statuses of every command.
struct Entry {
    const char* name;
    const char* description;
};
const std::vector<Entry>& toolOptions();
const std::vector<Entry>& exitStatuses();

}  // namespace kq7::cli
