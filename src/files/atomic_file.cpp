#include "files/atomic_file.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <ctime>
#include <string_view>

namespace kq7::files {

namespace fs = std::filesystem;

namespace {

// A temporary file is ".NAME.kq7-save-XXXXXX" in the target's folder.
constexpr std::string_view kTemporaryMarker = ".kq7-save-";
constexpr std::size_t kTemporaryUnique = 6;  // the XXXXXX of mkstemp
// A temporary file this much older than now belongs to a save that was interrupted.
constexpr std::time_t kStaleTemporarySeconds = 60;
// As the kernel: more links in a row than this make a loop.
constexpr int kMaxLinks = 40;

std::string reasonOf(int err) { return std::strerror(err); }

// Writes all of `data` to `fd`, retrying short writes; returns 0 or an errno value.
int writeAll(int fd, const std::uint8_t* data, std::size_t size) {
    while (size > 0) {
        const ssize_t n = ::write(fd, data, size);
        if (n < 0) {
            if (errno == EINTR) continue;
            return errno;
        }
        if (n == 0) return EIO;
        data += n;
        size -= static_cast<std::size_t>(n);
    }
    return 0;
}

// What a file that is not a regular one is, in the user's words.
std::string kindOf(mode_t mode) {
    if (S_ISDIR(mode)) return "is a folder, not a file";
    if (S_ISFIFO(mode)) return "is a named pipe, not a file";
    if (S_ISCHR(mode) || S_ISBLK(mode)) return "is a device, not a file";
    if (S_ISSOCK(mode)) return "is a socket, not a file";
    return "is not a regular file";
}

fs::path folderOf(const fs::path& path) { return path.has_parent_path() ? path.parent_path() : fs::path("."); }

// The kernel's rule for links in shared folders (protected symlinks): in a folder that
// everyone may write to and that has the sticky bit, a link is followed only when the user
// or the folder's owner owns it. Checked here because the links are followed by hand.
bool isPlantedLink(const fs::path& link, const struct stat& linkStat) {
    struct stat folder {};
    if (::stat(folderOf(link).c_str(), &folder) != 0) return false;
    const bool shared = (folder.st_mode & S_ISVTX) && (folder.st_mode & S_IWOTH);
    return shared && linkStat.st_uid != ::geteuid() && linkStat.st_uid != folder.st_uid;
}

struct Followed {
    fs::path path;
    std::string error;  // why the links are not followed; empty when they are
};

// The file that `path` names once symbolic links are followed; a link to nothing names
// the file that writing would create. Refused when the links go round in a loop, or when
// one of them was placed in a shared folder by another user.
Followed followLinks(const fs::path& start) {
    fs::path path = start;
    for (int i = 0; i < kMaxLinks; ++i) {
        struct stat st {};
        if (::lstat(path.c_str(), &st) != 0 || !S_ISLNK(st.st_mode)) return {path, {}};
        if (isPlantedLink(path, st))
            return {path, fileError(start, "cannot be written: " + path.string() +
                                               " is a link that another user placed in a shared folder")};
        std::error_code ec;
        const fs::path target = fs::read_symlink(path, ec);
        if (ec) return {path, {}};
        path = target.is_absolute() ? target : folderOf(path) / target;
    }
    return {path, fileError(start, "cannot be written: " + reasonOf(ELOOP))};
}

// Removes the temporary files that interrupted saves left in `folder`: ours, regular,
// and not touched for a while (a save running at this moment keeps its own).
void removeStaleTemporaries(const fs::path& folder) {
    std::error_code ec;
    fs::directory_iterator it(folder, fs::directory_options::skip_permission_denied, ec);
    const std::time_t now = std::time(nullptr);
    for (; !ec && it != fs::directory_iterator(); it.increment(ec)) {
        const fs::path& p = it->path();
        if (!isTemporaryFileName(p.filename().string())) continue;
        struct stat st {};
        if (::lstat(p.c_str(), &st) != 0 || !S_ISREG(st.st_mode) || st.st_uid != ::geteuid()) continue;
        if (now - st.st_mtime > kStaleTemporarySeconds) ::unlink(p.c_str());
    }
}

// A named pipe or device is written as it is. Opening does not wait for a reader.
std::optional<std::string> writeDirectly(const fs::path& shown, const fs::path& target,
                                         std::span<const std::uint8_t> data) {
    const int fd = ::open(target.c_str(), O_WRONLY | O_NONBLOCK | O_NOCTTY | O_CLOEXEC);
    if (fd < 0) {
        if (errno == ENXIO) return fileError(shown, "is a named pipe that nothing reads");
        return fileError(shown, "cannot be written: " + reasonOf(errno));
    }
    const int flags = ::fcntl(fd, F_GETFL);
    if (flags >= 0) ::fcntl(fd, F_SETFL, flags & ~O_NONBLOCK);
    int err = writeAll(fd, data.data(), data.size());
    if (::close(fd) != 0 && err == 0) err = errno;
    if (err != 0) return fileError(shown, "cannot be written: " + reasonOf(err));
    return std::nullopt;
}

std::optional<std::string> checkTarget(const fs::path& shown, const fs::path& target) {
    struct stat st {};
    if (::stat(target.c_str(), &st) == 0) {
        if (S_ISDIR(st.st_mode) || S_ISSOCK(st.st_mode)) return fileError(shown, kindOf(st.st_mode));
        if (::access(target.c_str(), W_OK) != 0) {
            if (errno == EACCES || errno == EROFS) return fileError(shown, "is read-only");
            return fileError(shown, "cannot be written: " + reasonOf(errno));
        }
        if (!S_ISREG(st.st_mode)) return std::nullopt;  // written directly
    } else if (errno != ENOENT && errno != ENOTDIR) {
        return fileError(shown, "cannot be written: " + reasonOf(errno));
    }
    // A regular file is replaced, a new one created: both need the folder.
    const fs::path folder = folderOf(target);
    if (::stat(folder.c_str(), &st) != 0)
        return fileError(shown, "cannot be written: the folder " + folder.string() + " does not exist");
    if (!S_ISDIR(st.st_mode)) return fileError(shown, "cannot be written: " + folder.string() + " is not a folder");
    if (::access(folder.c_str(), W_OK | X_OK) != 0)
        return fileError(shown, "cannot be written: the folder " + folder.string() + " is read-only");
    return std::nullopt;
}

}  // namespace

std::string fileError(const std::filesystem::path& path, const std::string& reason) {
    return path.string() + ": " + reason;
}

bool isSameFile(const std::filesystem::path& a, const std::filesystem::path& b) {
    struct stat sa {}, sb {};
    return ::stat(a.c_str(), &sa) == 0 && ::stat(b.c_str(), &sb) == 0 && sa.st_dev == sb.st_dev &&
           sa.st_ino == sb.st_ino;
}

bool isTemporaryFileName(const std::string& name) {
    const std::size_t tail = kTemporaryMarker.size() + kTemporaryUnique;
    return name.size() > tail + 1 && name.front() == '.' &&
           std::string_view(name).substr(name.size() - tail, kTemporaryMarker.size()) == kTemporaryMarker;
}

std::optional<std::string> checkWritable(const std::filesystem::path& path) {
    const Followed target = followLinks(path);
    if (!target.error.empty()) return target.error;
    return checkTarget(path, target.path);
}

std::optional<std::string> writeFileAtomically(const std::filesystem::path& path,
                                               std::span<const std::uint8_t> data) {
    const Followed followed = followLinks(path);
    if (!followed.error.empty()) return followed.error;
    const fs::path& target = followed.path;
    if (auto error = checkTarget(path, target)) return error;
    struct stat existing {};
    const bool exists = ::stat(target.c_str(), &existing) == 0;
    if (exists && !S_ISREG(existing.st_mode)) return writeDirectly(path, target, data);

    const fs::path folder = folderOf(target);
    removeStaleTemporaries(folder);
    std::string name(1, '.');
    name.append(target.filename().string()).append(kTemporaryMarker).append("XXXXXX");
    std::string tmpl = (folder / name).string();
    const int fd = ::mkostemp(tmpl.data(), O_CLOEXEC);
    if (fd < 0) return fileError(path, "cannot be written: " + reasonOf(errno));

    int err = writeAll(fd, data.data(), data.size());
    if (err == 0 && ::fsync(fd) != 0) err = errno;
    if (err == 0) {
        // An existing file keeps its permissions; a new one gets 0666 less the umask.
        mode_t mode = 0666;
        if (exists) {
            mode = existing.st_mode & 07777;
        } else {
            const mode_t mask = ::umask(0);
            ::umask(mask);
            mode &= ~mask;
        }
        ::fchmod(fd, mode);
    }
    if (::close(fd) != 0 && err == 0) err = errno;
    if (err == 0 && ::rename(tmpl.c_str(), target.c_str()) != 0) err = errno;
    if (err != 0) {
        ::unlink(tmpl.c_str());
        return fileError(path, "cannot be written: " + reasonOf(err));
    }
    // The new name lasts only once the folder is synced too.
    const int dirFd = ::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (dirFd >= 0) {
        ::fsync(dirFd);
        ::close(dirFd);
    }
    return std::nullopt;
}

namespace {

// Opens a regular file for reading, or gives the reason naming the file (-1).
int openRegularFile(const std::filesystem::path& path, std::string& error) {
    // Looked at before opening: opening a named pipe would wait for a writer.
    struct stat st {};
    if (::stat(path.c_str(), &st) != 0) {
        error = fileError(path, "cannot be opened: " + reasonOf(errno));
        return -1;
    }
    if (!S_ISREG(st.st_mode)) {
        error = fileError(path, kindOf(st.st_mode));
        return -1;
    }
    const int fd = ::open(path.c_str(), O_RDONLY | O_NONBLOCK | O_NOCTTY | O_CLOEXEC);
    if (fd < 0) {
        error = fileError(path, "cannot be opened: " + reasonOf(errno));
        return -1;
    }
    // Whatever took the name's place in between is refused the same way.
    if (::fstat(fd, &st) != 0 || !S_ISREG(st.st_mode)) {
        error = fileError(path, kindOf(st.st_mode));
        ::close(fd);
        return -1;
    }
    return fd;
}

// read() into `buffer` until it is full or the file ends; the bytes read, or -1 (errno).
ssize_t readSome(int fd, std::uint8_t* buffer, std::size_t size) {
    std::size_t got = 0;
    while (got < size) {
        const ssize_t n = ::read(fd, buffer + got, size - got);
        if (n < 0) {
            if (errno == EINTR) continue;
            return -1;
        }
        if (n == 0) break;
        got += static_cast<std::size_t>(n);
    }
    return static_cast<ssize_t>(got);
}

}  // namespace

FileBytes readFileBytes(const std::filesystem::path& path, std::size_t limit) {
    FileBytes result;
    const int fd = openRegularFile(path, result.error);
    if (fd < 0) return result;
    struct stat st {};
    ::fstat(fd, &st);
    // Room for the file as it is now and one byte more, so that a file that grew is seen.
    const std::size_t wanted = limit + 1;
    result.data.resize(std::min(wanted, static_cast<std::size_t>(std::max<off_t>(st.st_size, 0)) + 1));
    std::size_t got = 0;
    int err = 0;
    while (true) {
        if (got == result.data.size()) {
            if (got >= wanted) break;
            result.data.resize(std::min(wanted, got * 2));
        }
        const ssize_t n = readSome(fd, result.data.data() + got, result.data.size() - got);
        if (n < 0) {
            err = errno;
            break;
        }
        got += static_cast<std::size_t>(n);
        if (got < result.data.size()) break;  // the end of the file
    }
    ::close(fd);
    if (err != 0) {
        result.error = fileError(path, "cannot be read: " + reasonOf(err));
        result.data.clear();
        return result;
    }
    result.data.resize(got);
    result.tooLarge = got > limit;
    return result;
}

std::optional<std::string> readFilePieces(const std::filesystem::path& path, std::size_t pieceBytes,
                                          const std::function<bool(std::span<const std::uint8_t>)>& piece) {
    std::string error;
    const int fd = openRegularFile(path, error);
    if (fd < 0) return error;
    std::vector<std::uint8_t> buffer(std::max<std::size_t>(pieceBytes, 1));
    int err = 0;
    for (;;) {
        const ssize_t n = readSome(fd, buffer.data(), buffer.size());
        if (n < 0) {
            err = errno;
            break;
        }
        if (n > 0 && !piece(std::span(buffer).first(static_cast<std::size_t>(n)))) break;
        if (static_cast<std::size_t>(n) < buffer.size()) break;  // the end of the file
    }
    ::close(fd);
    if (err != 0) return fileError(path, "cannot be read: " + reasonOf(err));
    return std::nullopt;
}

}  // namespace kq7::files
