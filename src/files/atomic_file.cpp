#include "files/atomic_file.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <cstring>

namespace kq7::files {

namespace {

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

}  // namespace

std::string fileError(const std::filesystem::path& path, const std::string& reason) {
    return path.string() + ": " + reason;
}

std::optional<std::string> writeFileAtomically(const std::filesystem::path& path,
                                               std::span<const std::uint8_t> data) {
    const std::filesystem::path dir = path.has_parent_path() ? path.parent_path() : std::filesystem::path(".");
    std::string tmpl = (dir / ("." + path.filename().string() + ".XXXXXX")).string();
    const int fd = ::mkstemp(tmpl.data());
    if (fd < 0) return fileError(path, "cannot be written: " + std::string(std::strerror(errno)));

    int err = writeAll(fd, data.data(), data.size());
    if (err == 0 && ::fsync(fd) != 0) err = errno;
    if (err == 0) {
        // An existing file keeps its permissions; a new one gets 0666 less the umask.
        struct stat st {};
        mode_t mode = 0666;
        if (::stat(path.c_str(), &st) == 0) {
            mode = st.st_mode & 07777;
        } else {
            const mode_t mask = ::umask(0);
            ::umask(mask);
            mode &= ~mask;
        }
        ::fchmod(fd, mode);
    }
    if (::close(fd) != 0 && err == 0) err = errno;
    if (err == 0 && std::rename(tmpl.c_str(), path.c_str()) != 0) err = errno;
    if (err != 0) {
        ::unlink(tmpl.c_str());
        return fileError(path, "cannot be written: " + std::string(std::strerror(err)));
    }
    return std::nullopt;
}

FileBytes readFileBytes(const std::filesystem::path& path, std::size_t limit) {
    FileBytes result;
    std::FILE* f = std::fopen(path.c_str(), "rb");
    if (!f) {
        result.error = fileError(path, "cannot be opened: " + std::string(std::strerror(errno)));
        return result;
    }
    result.data.resize(limit + 1);
    const std::size_t got = std::fread(result.data.data(), 1, result.data.size(), f);
    const bool failed = std::ferror(f) != 0;
    std::fclose(f);
    if (failed) {
        result.error = fileError(path, "cannot be read");
        result.data.clear();
        return result;
    }
    result.data.resize(got);
    result.tooLarge = got > limit;
    return result;
}

}  // namespace kq7::files
