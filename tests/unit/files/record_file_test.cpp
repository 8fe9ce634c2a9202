/*
 * Unit tests for record files. writeRecordFile lays a Record out as 2052 bytes of little-endian
 * 32-bit fields, the head first and then the store slots, and readRecordFile reads it back for a
 * given RecordKind. The tests check an exact round trip, field offsets, refusal of wrong sizes and
 * algorithm numbers with the path and reason in the message, and that utility records ignore the
 * head. They also check that a save failing part way leaves the old file and no temporary behind.
 * Each test works in its own fresh folder.
 */
#include "files/record_file.h"

#include <gtest/gtest.h>

#include "support/test_folder.h"
#include <sys/resource.h>

#include <csignal>
#include <fstream>
#include <iterator>
#include <vector>

namespace kq7::files {
namespace {

namespace fs = std::filesystem;
using Bytes = std::vector<std::uint8_t>;

class RecordFileTest : public ::testing::Test {
protected:
    void SetUp() override {
        dir_ = test_support::freshTestFolder("kq7-records");
    }
    void TearDown() override { fs::remove_all(dir_); }

    // Reads the file's bytes exactly; a missing file yields an empty vector.
    static Bytes readBytes(const fs::path& p) {
        std::ifstream in(p, std::ios::binary);
        return Bytes(std::istreambuf_iterator<char>(in), {});
    }
    static void writeBytes(const fs::path& p, const Bytes& b) {
        std::ofstream out(p, std::ios::binary);
        out.write(reinterpret_cast<const char*>(b.data()), static_cast<std::streamsize>(b.size()));
    }
    // Counts the entries directly in dir_, so a leftover temporary file shows up as an extra one.
    std::size_t filesInDir() const {
        return static_cast<std::size_t>(std::distance(fs::directory_iterator(dir_), fs::directory_iterator()));
    }

    fs::path dir_;
};

Record sampleRecord() {
    Record r;
    r.head = 13;
    // Every slot gets (slot % 7) × 37 − 150, so slot 3 gives −39; the sets that follow overwrite
    // four slots with edge values such as INT32_MIN.
    for (int slot = 0; slot < model::kStoreSlots; ++slot) r.store.set(slot, (slot % 7) * 37 - 150);
    r.store.set(0, 1);
    r.store.set(1, -2);
    r.store.set(256, 0x12345678);
    r.store.set(511, INT32_MIN);
    return r;
}

TEST_F(RecordFileTest, RoundTripKeepsEveryField) {
    const fs::path p = dir_ / "patch.KQ7";
    const Record r = sampleRecord();
    // An empty optional means the write succeeded.
    ASSERT_FALSE(writeRecordFile(p, r).has_value());
    EXPECT_EQ(fs::file_size(p), kRecordSize);
    const ReadResult back = readRecordFile(p, RecordKind::Patch);
    ASSERT_TRUE(back) << back.error;
    EXPECT_EQ(back.record->head, 13);
    EXPECT_EQ(back.record->store, r.store);
    // Rewriting what was read gives the same bytes.
    ASSERT_FALSE(writeRecordFile(dir_ / "again.KQ7", *back.record).has_value());
    EXPECT_EQ(readBytes(dir_ / "again.KQ7"), readBytes(p));
}

TEST_F(RecordFileTest, FieldsAreLittleEndianAtTheirOffsets) {
    const fs::path p = dir_ / "layout.KQ7";
    ASSERT_FALSE(writeRecordFile(p, sampleRecord()).has_value());
    const Bytes b = readBytes(p);
    // 2052 bytes is a 4-byte head plus 512 four-byte slots.
    ASSERT_EQ(b.size(), 2052u);
    struct Field {
        std::size_t offset;
        Bytes bytes;
    };
    // Slot n starts at 4 + 4n, so slot 256 is at 1028 and slot 511 at 2048; −2 in two's
    // complement, least significant byte first, is FE FF FF FF.
    for (const auto& f : std::vector<Field>{{0, {13, 0, 0, 0}},                   // AlgorithmType
                                            {4, {1, 0, 0, 0}},                    // slot 0
                                            {8, {0xFE, 0xFF, 0xFF, 0xFF}},        // slot 1 = -2
                                            {1028, {0x78, 0x56, 0x34, 0x12}},     // slot 256
                                            {2048, {0x00, 0x00, 0x00, 0x80}}}) {  // slot 511
        EXPECT_EQ(Bytes(b.begin() + static_cast<long>(f.offset), b.begin() + static_cast<long>(f.offset) + 4),
                  f.bytes)
            << "offset " << f.offset;
    }
}

TEST_F(RecordFileTest, ABareGuitarMulti1PatchStartsWithFourZeroBytes) {
    Record r;
    // The head is written in the first four bytes.
    r.head = 0;
    const fs::path p = dir_ / "gm1.KQ7";
    ASSERT_FALSE(writeRecordFile(p, r).has_value());
    const Bytes b = readBytes(p);
    ASSERT_EQ(b.size(), 2052u);
    EXPECT_EQ(Bytes(b.begin(), b.begin() + 4), (Bytes{0, 0, 0, 0}));
}

TEST_F(RecordFileTest, RefusesBadFilesWithTheNameAndTheReason) {
    // A zero-filled buffer of the right size is the baseline, and each variant changes one thing
    // in it.
    Bytes valid(kRecordSize, 0);
    Bytes badAlgorithm = valid;
    // Only the lowest byte is set, so the head reads as 36; four 0xFF bytes read as −1 signed.
    badAlgorithm[0] = 36;
    Bytes negativeAlgorithm = valid;
    negativeAlgorithm[0] = negativeAlgorithm[1] = negativeAlgorithm[2] = negativeAlgorithm[3] = 0xFF;
    Bytes longer = valid;
    longer.push_back(0);
    struct Case {
        const char* file;
        Bytes content;
        RecordKind kind;
        const char* reasonPart;
    };
    // Size checks are shown for all three kinds and the algorithm check for patches; a file one
    // byte too long is reported as "longer than 2052", not by its size.
    const std::vector<Case> cases{
        {"empty.KQ7", {}, RecordKind::Patch, "0 bytes"},
        {"short.KQ7", Bytes(2051, 0), RecordKind::Patch, "2051 bytes"},
        {"long.KQ7", longer, RecordKind::Patch, "longer than 2052"},
        {"algo36.KQ7", badAlgorithm, RecordKind::Patch, "algorithm number 36"},
        {"algo-1.KQ7", negativeAlgorithm, RecordKind::Patch, "algorithm number -1"},
        {"short.KQU", Bytes(100, 0), RecordKind::UserScale, "100 bytes"},
        {"long.KQM", longer, RecordKind::MidiMap, "longer than 2052"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.file);
        const fs::path p = dir_ / c.file;
        writeBytes(p, c.content);
        const ReadResult r = readRecordFile(p, c.kind);
        EXPECT_FALSE(r);
        EXPECT_NE(r.error.find(p.string()), std::string::npos) << r.error;
        EXPECT_NE(r.error.find(c.reasonPart), std::string::npos) << r.error;
    }
    // A missing file is also refused with its name.
    const ReadResult missing = readRecordFile(dir_ / "missing.KQ7", RecordKind::Patch);
    EXPECT_FALSE(missing);
    EXPECT_NE(missing.error.find("missing.KQ7"), std::string::npos);
}

TEST_F(RecordFileTest, UtilityRecordsIgnoreTheReservedField) {
    Bytes b(kRecordSize, 0);
    b[0] = 0x99;  // whatever another writer left there
    b[4] = 7;     // slot 0
    const fs::path p = dir_ / "scale.KQU";
    writeBytes(p, b);
    const ReadResult r = readRecordFile(p, RecordKind::UserScale);
    ASSERT_TRUE(r) << r.error;
    // For a UserScale record the head reads as 0 whatever its four bytes hold, while the slots are
    // still read from offset 4.
    EXPECT_EQ(r.record->head, 0);
    EXPECT_EQ(r.record->store.get(0), 7);
}

TEST_F(RecordFileTest, ASaveThatFailsHalfWayLeavesThePreviousFileIntact) {
    const fs::path p = dir_ / "keep.KQ7";
    const Bytes old(kRecordSize, 0x11);
    writeBytes(p, old);

    // Let the file system refuse everything past 1000 bytes of a file, as a full disk would.
    struct rlimit saved {};
    // The current limit is saved so that it can be restored whatever the write does.
    ASSERT_EQ(::getrlimit(RLIMIT_FSIZE, &saved), 0);
    // Exceeding RLIMIT_FSIZE raises SIGXFSZ, which ends the process by default; ignoring it makes
    // the write fail with an error instead.
    const auto previousHandler = std::signal(SIGXFSZ, SIG_IGN);
    struct rlimit small = saved;
    // 1000 bytes is below the 2052-byte record, so writing the temporary file fails part way.
    small.rlim_cur = 1000;
    ASSERT_EQ(::setrlimit(RLIMIT_FSIZE, &small), 0);
    const auto error = writeRecordFile(p, sampleRecord());
    ::setrlimit(RLIMIT_FSIZE, &saved);
    std::signal(SIGXFSZ, previousHandler);

    ASSERT_TRUE(error.has_value());
    EXPECT_NE(error->find(p.string()), std::string::npos) << *error;
    EXPECT_EQ(readBytes(p), old);
    // Only keep.KQ7 may remain in the folder.
    EXPECT_EQ(filesInDir(), 1u) << "the temporary file must not be left behind";
}

TEST_F(RecordFileTest, SavingIntoAMissingFolderFailsWithAReason) {
    const fs::path p = dir_ / "no-such-folder" / "x.KQ7";
    // The error must name the file, and no file may appear at the path.
    const auto error = writeRecordFile(p, sampleRecord());
    ASSERT_TRUE(error.has_value());
    EXPECT_NE(error->find("x.KQ7"), std::string::npos);
    EXPECT_FALSE(fs::exists(p));
}

}  // namespace
}  // namespace kq7::files
