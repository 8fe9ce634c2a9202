#pragma once
// The messages the editor sends for a file, told by its extension (case-insensitive):
// a user-scale file (.KQU) is the user scale window confirmed with its values (60
// messages), a MIDI map file (.KQM) the MIDI window (258), a unit setup (.kq7setup) every
// settings window in address order, anything else a patch (its algorithm type, then the
// whole patch).

#include <cstdint>
#include <optional>
#include <string>
#include <vector>


namespace kq7::files {

using FileMessage = std::vector<std::uint8_t>;

struct FileMessages {
    // Sent in order; a patch has two groups (the unit settles on the algorithm between them).
    std::vector<std::vector<FileMessage>> groups;
    std::vector<FileMessage> all() const;
};

// Nothing, with the reason in `error`, when the file cannot be read or holds values the
// editor's windows cannot show.
std::optional<FileMessages> fileMessages(const std::string& path, std::string& error);

// The messages of several files, one file after the other (a bank of patches when they are
// patches). Every file is read before anything is returned: nothing, with the first
// file's reason, when one cannot be used.
std::optional<std::vector<FileMessage>> filesMessages(const std::vector<std::string>& paths, std::string& error);

// The messages one after the other, as a .syx file holds them.
std::vector<std::uint8_t> syxStream(const std::vector<FileMessage>& messages);

}  // namespace kq7::files
