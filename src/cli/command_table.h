#pragma once
// The table of kq7-tool's commands. --help, the manual page and the bash completion are
// all made from it, so a command added here is documented everywhere at once.

#include <functional>
#include <ostream>
#include <string>
#include <vector>

#include "cli/tool_support.h"

namespace kq7::cli {

// A value an option takes, with what it means: `new --algorithm 3` is ACOUSTIC MULTI.
struct Choice {
    std::string value;
    std::string meaning;
};

// What an option's value can be where its word in the synopsis (N, NAME) says no more:
// a fixed list of choices (listed by --help and the manual page, offered by the bash
// completion), or the lines that kq7-tool itself prints when asked (`listedBy`, the
// arguments of that run; offered by the completion, read when it runs).
struct OptionValues {
    const char* option;
    const char* value;  // the option's word in the synopsis
    std::vector<Choice> choices = {};
    const char* listedBy = nullptr;
};

struct Command {
    const char* name;
    // The command with its arguments: options start with '-', choices are separated by
    // '|', optional parts stand in [ ], words in capitals are the values the user gives.
    const char* synopsis;
    const char* description;  // what it does, in a few words
    std::function<int(const Args&, std::ostream&, std::ostream&)> run;
    std::vector<OptionValues> values = {};
};

// A choice as --help and the manual page list it: " 3  ACOUSTIC MULTI".
std::string choiceLine(const Choice& choice);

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
