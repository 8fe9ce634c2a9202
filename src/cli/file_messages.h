#pragma once
// The messages the editor sends for a file, told by its extension (case-insensitive):
// a user-scale file (.KQU) is the user scale window confirmed with its values (60
// messages), a MIDI map file (.KQM) the MIDI window (258), a unit setup (.kq7setup) every
// settings window in address order, anything else a patch (its algorithm type, then the
// whole patch).

#include <optional>
#include <string>
#include <vector>

#include "cli/midi_session.h"

namespace kq7::cli {

struct FileMessages {
    // Sent in order; a patch has two groups (the unit settles on the algorithm between them).
    std::vector<std::vector<Message>> groups;
    std::vector<Message> all() const;
};

// Nothing, with the reason in `error`, when the file cannot be read or holds values the
// editor's windows cannot show.
std::optional<FileMessages> fileMessages(const std::string& path, std::string& error);

}  // namespace kq7::cli
