/*
 * Converts between a Record and its 2052 bytes, and reads and writes record files. Bytes are laid
 * out as the head at offset 0, then store slot s at offset 4 + 4s, each as a little-endian 32-bit
 * value. readRecordFile reads at most kRecordSize + 1 bytes, so decodeRecordFile can tell a file
 * that is too long, then prefixes the path to any refusal. writeRecordFile encodes the record and
 * hands the bytes to writeFileAtomically.
 */
#include "files/record_file.h"

#include "files/atomic_file.h"
#include "model/algorithms.h"

namespace kq7::files {

namespace {

// Byte i takes bits 8i to 8i+7 of the two's-complement pattern, lowest first: -2 (0xFFFFFFFE)
// becomes FE FF FF FF.
void putInt32(std::uint8_t* out, std::int32_t value) {
    const auto bits = static_cast<std::uint32_t>(value);
    for (int i = 0; i < 4; ++i) out[i] = static_cast<std::uint8_t>(bits >> (8 * i));
}

// The value is built as unsigned so the shifts cannot overflow a signed value. The final cast
// wraps back, so FE FF FF FF gives -2.
std::int32_t getInt32(const std::uint8_t* in) {
    std::uint32_t bits = 0;
    for (int i = 0; i < 4; ++i) bits |= static_cast<std::uint32_t>(in[i]) << (8 * i);
    return static_cast<std::int32_t>(bits);
}

}  // namespace

RecordBytes encodeRecord(const Record& record) {
    RecordBytes bytes{};
    putInt32(bytes.data(), record.head);
    // The last slot ends at 4 + 4 × kStoreSlots, which is exactly kRecordSize.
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
    // With kRecordSize as the limit, a longer file arrives as kRecordSize + 1 bytes with tooLarge
    // set.
    const FileBytes file = readFileBytes(path, kRecordSize);
    if (!file.ok()) {
        ReadResult result;
        result.error = file.error;
        return result;
    }
    ReadResult result = decodeRecordFile(file.data, kind, file.tooLarge);
    if (!result) result.error = fileError(path, result.error);
    return result;
}

ReadResult decodeRecordFile(std::span<const std::uint8_t> bytes, RecordKind kind, bool longer) {
    ReadResult result;
    // This test comes before the exact-size test, so an over-long file is named as such instead of
    // being reported as kRecordSize + 1 bytes long.
    if (longer || bytes.size() > kRecordSize) {
        result.error = "is longer than 2052 bytes; this is not a file of the editor";
        return result;
    }
    if (bytes.size() != kRecordSize) {
        const std::size_t n = bytes.size();
        // A 2000-byte file gives "is 2000 bytes long, not 2052; …", and a 1-byte file gives "is 1
        // byte long".
        result.error = "is " + std::to_string(n) + (n == 1 ? " byte" : " bytes") +
                       " long, not 2052; the file is damaged or of another kind";
        return result;
    }
    Record record = decodeRecord(bytes.first<kRecordSize>());
    if (kind == RecordKind::Patch && !model::isValidAlgorithm(record.head)) {
        result.error = "holds algorithm number " + std::to_string(record.head) +
                       ", outside 0..35; this is not a patch file";
        return result;
    }
    // The head of a non-patch file is reserved, so it is zeroed. A .KQU or .KQM file that is read
    // and saved again therefore writes 0 there, whatever it held.
    if (kind != RecordKind::Patch) record.head = 0;
    result.record = record;
    return result;
}

std::optional<std::string> writeRecordFile(const std::filesystem::path& path, const Record& record) {
    const RecordBytes bytes = encodeRecord(record);
    return writeFileAtomically(path, bytes);
}

}  // namespace kq7::files
