#pragma once
// kq7-tool's manual page and bash completion, made from its command table.

#include <string>
#include <string_view>

namespace kq7::cli {

// The manual page: `page` is troff text with the lines @COMMANDS@, @OPTIONS@ and
// @EXIT_STATUS@, each replaced by the table's rows, and @VERSION@ replaced anywhere.
std::string manualPage(std::string_view page, std::string_view version);

// The bash completion script for kq7-tool: commands, each command's options, the choices
// an option offers (`--format hex|syx`) and file names where a command takes a file.
std::string bashCompletion();

// Text as troff prints it literally: backslashes and hyphens escaped, a leading dot or
// apostrophe kept from being read as a request.
std::string troffText(std::string_view text);

// A synopsis in manual-page style: the command, options and literal choices in bold,
// the values the user gives in italics, brackets and bars in roman.
std::string troffSynopsis(std::string_view synopsis);

}  // namespace kq7::cli
