#pragma once
// Whole-file reads and writes shared by the editor's file kinds.

#include <cstdint>
#include <filesystem>
#include <optional>
#include <span>
#include <string>
#include <vector>

namespace kq7::files {

// "PATH: REASON", the form of every file error the editor shows.
std::string fileError(const std::filesystem::path& path, const std::string& reason);

// Writes `data` to a temporary file in the target's folder and renames it over the
// target once it is complete and synced, keeping an existing file's permissions. A
// failure leaves any earlier file untouched and no temporary file behind. Returns an
// error text naming the file and the reason, or nothing on success.
std::optional<std::string> writeFileAtomically(const std::filesystem::path& path,
                                               std::span<const std::uint8_t> data);

struct FileBytes {
    std::vector<std::uint8_t> data;
    bool tooLarge = false;  // the file holds more than the limit; data holds limit + 1 bytes
    std::string error;      // names the file and the reason when it could not be read
    bool ok() const { return error.empty(); }
};

// Reads at most `limit` + 1 bytes, so that a caller can tell a file that is too long.
FileBytes readFileBytes(const std::filesystem::path& path, std::size_t limit);

}  // namespace kq7::files
