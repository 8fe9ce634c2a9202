#include "files/record_file.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <vector>

#include "model/algorithms.h"

namespace kq7::files {

namespace {

void putInt32(std::uint8_t* out, std::int32_t value) {
    const auto bits = static_cast<std::uint32_t>(value);
    for (int i = 0; i < 4; ++i) out[i] = static_cast<std::uint8_t>(bits >> (8 * i));
}

std::int32_t getInt32(const std::uint8_t* in) {
    std::uint32_t bits = 0;
    for (int i = 0; i < 4; ++i) bits |= static_cast<std::uint32_t>(in[i]) << (8 * i);
    return static_cast<std::int32_t>(bits);
}

std::string describe(const std::filesystem::path& path, const std::string& reason) {
    return path.string() + ": " + reason;
}

std::string systemError(int err) { return std::strerror(err); }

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

RecordBytes encodeRecord(const Record& record) {
    RecordBytes bytes{};
    putInt32(bytes.data(), record.head);
    for (int slot = 0; slot < model::kStoreSlots; ++slot)
        putInt32(bytes.data() + 4 + 4 * slot, record.store.get(slot));
    return bytes;
}

Record decodeRecord(std::span<const std::uint8_t, kRecordSize> bytes) {
    Record record;
    record.head = getInt32(bytes.data());
    for (int slot = 0; slot < model::kStoreSlots; ++slot)
        record.store.set(slot, getInt32(bytes.data() + 4 + 4 * slot));
    return record;
}

ReadResult readRecordFile(const std::filesystem::path& path, RecordKind kind) {
    ReadResult result;
    std::FILE* f = std::fopen(path.c_str(), "rb");
    if (!f) {
        result.error = describe(path, "cannot be opened: " + systemError(errno));
        return result;
    }
    // Read one byte more than a record, so that a longer file is recognised.
    std::vector<std::uint8_t> data(kRecordSize + 1);
    const std::size_t got = std::fread(data.data(), 1, data.size(), f);
    const bool readFailed = std::ferror(f) != 0;
    std::fclose(f);
    if (readFailed) {
        result.error = describe(path, "cannot be read");
        return result;
    }
    if (got != kRecordSize) {
        result.error = describe(path, got > kRecordSize
                                          ? "is longer than 2052 bytes; this is not a file of the editor"
                                          : "is " + std::to_string(got) +
                                                " bytes long, not 2052; the file is damaged or of another kind");
        return result;
    }
    Record record = decodeRecord(std::span<const std::uint8_t, kRecordSize>(data.data(), kRecordSize));
    if (kind == RecordKind::Patch && !model::isValidAlgorithm(record.head)) {
        result.error = describe(path, "holds algorithm number " + std::to_string(record.head) +
                                          ", outside 0..35; this is not a patch file");
        return result;
    }
    if (kind != RecordKind::Patch) record.head = 0;
    result.record = record;
    return result;
}

std::optional<std::string> writeRecordFile(const std::filesystem::path& path, const Record& record) {
    const RecordBytes bytes = encodeRecord(record);
    return writeFileReplacing(path, bytes);
}

std::optional<std::string> writeFileReplacing(const std::filesystem::path& path, std::span<const std::uint8_t> bytes) {
    const std::filesystem::path dir = path.has_parent_path() ? path.parent_path() : std::filesystem::path(".");
    std::string tmpl = (dir / ("." + path.filename().string() + ".XXXXXX")).string();
    const int fd = ::mkstemp(tmpl.data());
    if (fd < 0) return describe(path, "cannot be written: " + systemError(errno));

    int err = writeAll(fd, bytes.data(), bytes.size());
    if (err == 0 && ::fsync(fd) != 0) err = errno;
    // Keep the permissions an existing file had; a new file gets 0666 less the umask.
    struct stat st {};
    if (err == 0) {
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
        return describe(path, "cannot be written: " + systemError(err));
    }
    return std::nullopt;
}

}  // namespace kq7::files
