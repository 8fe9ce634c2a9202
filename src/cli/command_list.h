#pragma once
// The commands of kq7-tool; each lives in its own file.

#include <ostream>

#include "cli/tool_support.h"

namespace kq7::cli {

int messageCommand(const Args& args, std::ostream& out, std::ostream& err);
int exportCommand(const Args& args, std::ostream& out, std::ostream& err);
int portsCommand(const Args& args, std::ostream& out, std::ostream& err);
int sendCommand(const Args& args, std::ostream& out, std::ostream& err);
int sendSyxCommand(const Args& args, std::ostream& out, std::ostream& err);
int receiveCommand(const Args& args, std::ostream& out, std::ostream& err);
int decodeCommand(const Args& args, std::ostream& out, std::ostream& err);
int nameCommand(const Args& args, std::ostream& out, std::ostream& err);
int newCommand(const Args& args, std::ostream& out, std::ostream& err);
int showCommand(const Args& args, std::ostream& out, std::ostream& err);

}  // namespace kq7::cli
