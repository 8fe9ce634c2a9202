#pragma once
// Whole-file reads and writes shared by the editor's file kinds.

#include <cstdint>
#include <filesystem>
#include <functional>
#include <optional>
#include <span>
#include <string>
#include <vector>

namespace kq7::files {

// "PATH: REASON", the form of every file error the editor shows.
std::string fileError(const std::filesystem::path& path, const std::string& reason);

// Writes `data` to `path`, which is followed through symbolic links to the file they
// name. A regular (or new) file is written to a temporary file in its folder that
// replaces it only once it is complete and synced, keeping an existing file's
// permissions; a failure leaves an earlier file untouched and no temporary file behind.
// Temporary files that an interrupted save left in that folder are removed. A named
// pipe or device in the target's place is written directly, never replaced. Returns an
// error text naming the file and the reason, or nothing on success.
std::optional<std::string> writeFileAtomically(const std::filesystem::path& path,
                                               std::span<const std::uint8_t> data);

// What writeFileAtomically would refuse at once (a folder in the way, a missing or
// read-only folder, a read-only file), checked before anything is produced for it.
std::optional<std::string> checkWritable(const std::filesystem::path& path);

// True when both names reach the same existing file (the same device and inode, links
// followed), so that writing one would overwrite the other.
bool isSameFile(const std::filesystem::path& a, const std::filesystem::path& b);

// True for the name of a temporary file of writeFileAtomically.
bool isTemporaryFileName(const std::string& fileName);

struct FileBytes {
    std::vector<std::uint8_t> data;
    bool tooLarge = false;  // the file holds more than the limit; data holds limit + 1 bytes
    std::string error;      // names the file and the reason when it could not be read
    bool ok() const { return error.empty(); }
};

// Reads at most `limit` + 1 bytes, so that a caller can tell a file that is too long.
// Anything but a regular file (a folder, a named pipe, a device, a socket) is refused at
// once with what it is; opening never waits.
FileBytes readFileBytes(const std::filesystem::path& path, std::size_t limit);

// Reads a file a piece at a time (`pieceBytes` each, the last one shorter), handing each
// piece to `piece` until the file ends or `piece` returns false; memory stays within one
// piece. Refuses what readFileBytes refuses. An error text naming the file, or nothing.
std::optional<std::string> readFilePieces(const std::filesystem::path& path, std::size_t pieceBytes,
                                          const std::function<bool(std::span<const std::uint8_t>)>& piece);

}  // namespace kq7::files
