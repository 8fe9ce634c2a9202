#pragma once
// The send of the message window's text: each message of the typed-message buffer in turn,
// in one output bracket, paced and shown on the progress bar like every other send.

#include "protocol/typed_message.h"

namespace kq7::app {

class OutputProgress;
class StatusLog;

// Logs the start and then "完了！" only when every message was delivered; otherwise a line
// that says the send failed and how many of the messages were delivered. True when all were.
bool sendTypedMessages(const protocol::TypedMessageBuffer& typed, OutputProgress& output, StatusLog& log);

}  // namespace kq7::app
