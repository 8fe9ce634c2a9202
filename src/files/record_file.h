#pragma once
// The 2052-byte record shared by patch (.KQ7), user scale (.KQU) and program-change
// map (.KQM) files: one signed 32-bit little-endian field, then the 512 store slots
// in the same encoding.

#include <array>
#include <cstdint>
#include <filesystem>
#include <optional>
#include <span>
#include <string>

#include "model/parameter_store.h"

namespace kq7::files {

inline constexpr std::size_t kRecordSize = 4 + 4 * model::kStoreSlots;  // 2052

enum class RecordKind {
    Patch,      // .KQ7: the first field is AlgorithmType and must be 0..35
    UserScale,  // .KQU: the first field is reserved (written as 0, skipped on reading)
    MidiMap,    // .KQM: as .KQU
};

struct Record {
    std::int32_t head = 0;  // AlgorithmType of a patch; reserved otherwise
    model::ParameterStore store;
};

using RecordBytes = std::array<std::uint8_t, kRecordSize>;

RecordBytes encodeRecord(const Record& record);
Record decodeRecord(std::span<const std::uint8_t, kRecordSize> bytes);

struct ReadResult {
    std::optional<Record> record;  // set on success
    std::string error;             // names the file and the reason otherwise
    explicit operator bool() const { return record.has_value(); }
};

// Reads and checks a record file. A file that cannot be read, is not exactly 2052
// bytes long, or (for a patch) holds an algorithm outside 0..35 is refused.
ReadResult readRecordFile(const std::filesystem::path& path, RecordKind kind);

// The checks and decoding of readRecordFile on a file's bytes; the error holds only the
// reason. `longer` tells that the file holds more than these bytes.
ReadResult decodeRecordFile(std::span<const std::uint8_t> bytes, RecordKind kind, bool longer = false);

// Writes the record through a temporary file in the same folder that replaces the
// target only once it is complete; a failure leaves any earlier file untouched.
// Returns an error text naming the file and the reason, or nothing on success.
std::optional<std::string> writeRecordFile(const std::filesystem::path& path, const Record& record);

}  // namespace kq7::files
