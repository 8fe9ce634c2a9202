/*
 * Unit tests for the file layer's readers and its atomic writer. The tests check that
 * readRecordFile, readTextFile, readFileBytes and readFilePieces turn away any path that is not a
 * regular file, that readFileBytes keeps at most one byte past its limit, and that readFilePieces
 * hands out the file in order and stops when asked. They also check how writeFileAtomically and
 * checkWritable handle symbolic links, sticky shared folders, pipes, devices, folders and
 * temporary files left by an interrupted save. Each test works in a fresh folder made in SetUp and
 * removed in TearDown. Outcomes are judged from error strings: an empty optional or empty error
 * means success, and a failure must carry the path and a reason phrase.
 */
#include "files/atomic_file.h"

#include <gtest/gtest.h>

#include "support/test_folder.h"
#include <fcntl.h>
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/un.h>
#include <unistd.h>

#include <chrono>
#include <fstream>
#include <future>
#include <iterator>

#include "files/record_file.h"
#include "files/text_file.h"

namespace kq7::files {
namespace {

namespace fs = std::filesystem;
using Bytes = std::vector<std::uint8_t>;

// Fixture holding one fresh folder per test and at most one bound Unix socket; socket_ stays -1
// until makeSocket runs, so TearDown closes only a real descriptor.
class FileKindsTest : public ::testing::Test {
protected:
    void SetUp() override {
        // Each test gets its own folder, so files left by one test never reach another.
        dir_ = test_support::freshTestFolder("kq7-kinds");
    }
    void TearDown() override {
        // The socket file lives inside dir_, so remove_all deletes it after the descriptor is
        // closed.
        if (socket_ >= 0) ::close(socket_);
        fs::remove_all(dir_);
    }

    // Reads the whole file as raw bytes with no newline translation; a missing file gives an empty
    // string because the stream fails at once.
    static std::string readRaw(const fs::path& p) {
        std::ifstream in(p, std::ios::binary);
        return std::string(std::istreambuf_iterator<char>(in), {});
    }
    // The temporary stream is flushed and closed at the end of the statement, so the file is
    // complete before the next line reads it.
    static void writeRaw(const fs::path& p, const std::string& s) { std::ofstream(p, std::ios::binary) << s; }
    // Views the string's own characters as bytes without copying, so the span is valid only while
    // s lives.
    static std::span<const std::uint8_t> bytesOf(const std::string& s) {
        return {reinterpret_cast<const std::uint8_t*>(s.data()), s.size()};
    }
    fs::path makeFifo(const std::string& name) {
        const fs::path p = dir_ / name;
        // Mode 0600 keeps the pipe to the current user; EXPECT rather than ASSERT still returns
        // the path, so the caller fails on it later if mkfifo failed.
        EXPECT_EQ(::mkfifo(p.c_str(), 0600), 0);
        return p;
    }
    fs::path makeSocket(const std::string& name) {
        const fs::path p = dir_ / name;
        // socket_ keeps the bound descriptor so that TearDown can close it.
        socket_ = ::socket(AF_UNIX, SOCK_STREAM, 0);
        sockaddr_un addr{};
        addr.sun_family = AF_UNIX;
        // snprintf cuts the path to the size of sun_path, so dir_ must be short enough for bind to
        // name the intended file.
        std::snprintf(addr.sun_path, sizeof addr.sun_path, "%s", p.c_str());
        EXPECT_EQ(::bind(socket_, reinterpret_cast<const sockaddr*>(&addr), sizeof addr), 0);
        return p;
    }

    fs::path dir_;
    int socket_ = -1;
};

// Opening a named pipe for reading waits for a writer: each reader must refuse it before.
TEST_F(FileKindsTest, EveryReaderRefusesWhatIsNotARegularFileAtOnceWithWhatItIs) {
    // Each case pairs a path that is not a regular file with the phrase that every reader's error
    // must contain.
    struct Case {
        const char* what;
        fs::path path;
        const char* reason;
    };
    const std::vector<Case> cases{
        {"folder", dir_, "is a folder"},
        {"named pipe", makeFifo("pipe.KQ7"), "is a named pipe"},
        {"device", "/dev/null", "is a device"},
        {"socket", makeSocket("sock.KQ7"), "is a socket"},
        {"missing", dir_ / "missing.KQ7", "No such file or directory"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // Three readers return a result whose error field is set, while readFilePieces returns an
        // optional error; value_or turns an unexpected success into an empty string, which then
        // fails the prefix check.
        const std::string record = readRecordFile(c.path, RecordKind::Patch).error;
        const std::string text = readTextFile(c.path).error;
        const std::string bytes = readFileBytes(c.path, 16).error;
        const std::string pieces = readFilePieces(c.path, 16, [](auto) { return true; }).value_or("");
        for (const std::string& error : {record, text, bytes, pieces}) {
            // rfind from position 0 matches only at the start, so the message must begin with the
            // path followed by ": ".
            EXPECT_EQ(error.rfind(c.path.string() + ": ", 0), 0u) << error;
            EXPECT_NE(error.find(c.reason), std::string::npos) << error;
        }
    }
}

TEST_F(FileKindsTest, ReadsOnlyWhatTheFileHoldsUpToTheLimit) {
    struct Case {
        std::size_t size, limit;
        bool tooLarge;
    };
    // The cases straddle the limit: 10 bytes with limit 10 is not too large but 11 is, and the
    // 70000-byte case is a large file still under its limit.
    for (const Case& c : std::vector<Case>{{0, 10, false}, {10, 10, false}, {11, 10, true}, {5000, 10, true},
                                           {70000, 100000, false}}) {
        const fs::path p = dir_ / "f.bin";
        std::string content(c.size, '\0');
        // i * 7 wraps within a char, so neighbouring bytes differ and a dropped or repeated byte
        // changes the comparison.
        for (std::size_t i = 0; i < c.size; ++i) content[i] = static_cast<char>(i * 7);
        writeRaw(p, content);
        const FileBytes f = readFileBytes(p, c.limit);
        ASSERT_TRUE(f.ok()) << f.error;
        EXPECT_EQ(f.tooLarge, c.tooLarge) << c.size;
        // Past the limit the reader keeps limit + 1 bytes, just enough to show the file is too
        // large: 5000 bytes with limit 10 keeps 11, and an empty file keeps 0.
        const std::size_t kept = std::min(c.size, c.limit + 1);
        EXPECT_EQ(std::string(f.data.begin(), f.data.end()), content.substr(0, kept));
        // The buffer is sized by the file, not by the limit.
        EXPECT_LE(f.data.capacity(), kept + 1);
    }
}

// A file read a piece at a time: the pieces are the file, none longer than asked, and the
// reader stops when told.
TEST_F(FileKindsTest, PiecesAreTheFileInOrderAndStopWhenTold) {
    struct Case {
        std::size_t size, piece;
        std::size_t stopAfter;  // pieces taken before the reader is told to stop
    };
    // {9, 8, 9} gives pieces of 8 and 1 bytes; {70000, 4096, 3} stops after 3 pieces, so 12288
    // bytes are expected.
    for (const Case& c : std::vector<Case>{{0, 8, 9}, {8, 8, 9}, {9, 8, 9}, {70000, 4096, 100}, {70000, 4096, 3}}) {
        SCOPED_TRACE(std::to_string(c.size) + " bytes by " + std::to_string(c.piece));
        const fs::path p = dir_ / "f.bin";
        std::string content(c.size, '\0');
        for (std::size_t i = 0; i < c.size; ++i) content[i] = static_cast<char>(i * 7);
        writeRaw(p, content);
        std::string read;
        std::size_t taken = 0;
        const auto error = readFilePieces(p, c.piece, [&](std::span<const std::uint8_t> piece) {
            EXPECT_LE(piece.size(), c.piece);
            EXPECT_FALSE(piece.empty());
            read.append(piece.begin(), piece.end());
            // Returning false asks the reader to stop; the callback returns false on its
            // stopAfter-th call, so at most stopAfter pieces are taken.
            return ++taken < c.stopAfter;
        });
        ASSERT_FALSE(error) << *error;
        // The expected length is min(size, stopAfter × piece): 70000 bytes by 4096 with stopAfter
        // 100 is the whole file, since it has only 18 pieces.
        EXPECT_EQ(read, content.substr(0, std::min(c.size, c.stopAfter * c.piece)));
    }
}

TEST_F(FileKindsTest, WritingThroughASymbolicLinkWritesTheFileItNames) {
    fs::create_directories(dir_ / "real");
    writeRaw(dir_ / "real" / "p.KQ7", "old");
    struct Case {
        const char* what;
        fs::path link;
        fs::path linkTarget;  // as stored in the link
        fs::path written;     // the file that gets the bytes
    };
    // Targets are stored as written, so relative ones resolve against dir_, where the links live;
    // the third case goes through rel.KQ7, made by the first case, so the order of the cases
    // matters.
    const std::vector<Case> cases{
        {"relative link to an existing file", dir_ / "rel.KQ7", "real/p.KQ7", dir_ / "real" / "p.KQ7"},
        {"absolute link", dir_ / "abs.KQ7", dir_ / "real" / "p.KQ7", dir_ / "real" / "p.KQ7"},
        {"link to a link", dir_ / "twice.KQ7", "rel.KQ7", dir_ / "real" / "p.KQ7"},
        {"link to a file not made yet", dir_ / "new.KQ7", "real/new.KQ7", dir_ / "real" / "new.KQ7"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        fs::create_symlink(c.linkTarget, c.link);
        const std::string data = std::string("written via ") + c.what;
        // An empty optional from writeFileAtomically means the save succeeded.
        ASSERT_FALSE(writeFileAtomically(c.link, bytesOf(data)));
        // The link must still exist with its stored target unchanged, which shows the bytes went
        // to the file it names and the link was not replaced.
        EXPECT_TRUE(fs::is_symlink(c.link));
        EXPECT_EQ(fs::read_symlink(c.link), c.linkTarget);
        EXPECT_EQ(readRaw(c.written), data);
    }
    // A loop of links is refused, not replaced.
    fs::create_symlink("loop-b", dir_ / "loop-a");
    // Following loop-a leads to loop-b and back again, so resolving it never reaches a file.
    fs::create_symlink("loop-a", dir_ / "loop-b");
    const auto loop = writeFileAtomically(dir_ / "loop-a", bytesOf("x"));
    ASSERT_TRUE(loop);
    EXPECT_TRUE(fs::is_symlink(dir_ / "loop-a"));
}

// In a shared folder with the sticky bit (as /tmp), a link is written through only when
// the user or the folder's owner owns it, as the kernel follows links there. The owners
// are arranged with lchown, which needs root.
TEST_F(FileKindsTest, ALinkThatAnotherUserPlacedInASharedFolderIsNotFollowed) {
    // chown and lchown to other user ids need root, so an ordinary user skips the test rather than
    // failing it.
    if (::geteuid() != 0) GTEST_SKIP() << "arranging another user's link needs root";
    const uid_t me = ::geteuid();
    constexpr uid_t kFolderOwner = 1;  // daemon
    // When run as root, me is 0, so uids 1 and 2 differ from me and kStranger owns neither the
    // folder nor the process.
    constexpr uid_t kStranger = 2;
    struct Case {
        const char* what;
        mode_t folderMode;
        uid_t folderOwner;
        uid_t linkOwner;
        bool followed;
    };
    // Only the first case combines the sticky bit, a folder everyone may write and a link owned by
    // neither me nor the folder owner; each other case changes one of these and expects the link
    // to be followed.
    const std::vector<Case> cases{
        {"a stranger's link in a sticky shared folder", 01777, kFolderOwner, kStranger, false},
        {"my own link in a sticky shared folder", 01777, kFolderOwner, me, true},
        {"the folder owner's link in a sticky shared folder", 01777, kFolderOwner, kFolderOwner, true},
        {"a stranger's link in a shared folder without the sticky bit", 0777, kFolderOwner, kStranger, true},
        {"a stranger's link in a sticky folder only its owner writes", 01755, kFolderOwner, kStranger, true},
    };
    // n gives each case its own folder and target file, so links from earlier cases cannot
    // collide.
    int n = 0;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const fs::path shared = dir_ / ("shared" + std::to_string(n));
        const fs::path precious = dir_ / ("precious" + std::to_string(n++) + ".txt");
        writeRaw(precious, "precious");
        fs::create_directory(shared);
        // create_directory applies default permissions, so the exact mode, sticky bit included, is
        // set afterwards with chmod.
        ASSERT_EQ(::chmod(shared.c_str(), c.folderMode), 0);
        ASSERT_EQ(::chown(shared.c_str(), c.folderOwner, c.folderOwner), 0);
        const fs::path link = shared / "song.KQ7";
        fs::create_symlink(precious, link);
        // lchown changes the owner of the link itself, not of the precious file it points to.
        ASSERT_EQ(::lchown(link.c_str(), c.linkOwner, c.linkOwner), 0);

        // Running both the check and a real save shows that they agree on every case.
        const auto checked = checkWritable(link);
        const auto written = writeFileAtomically(link, bytesOf("patch"));
        if (c.followed) {
            EXPECT_FALSE(checked) << *checked;
            ASSERT_FALSE(written) << *written;
            EXPECT_EQ(readRaw(precious), "patch");
        } else {
            ASSERT_TRUE(checked);
            ASSERT_TRUE(written);
            // A refusal names "another user", and the target keeps its old contents.
            EXPECT_NE(written->find("another user"), std::string::npos) << *written;
            EXPECT_EQ(readRaw(precious), "precious");
        }
        // In no case is the link itself replaced by a regular file.
        EXPECT_TRUE(fs::is_symlink(link));
    }
}

TEST_F(FileKindsTest, ANamedPipeOrDeviceInTheWayIsWrittenDirectlyNeverReplaced) {
    // A pipe with a reader gets the bytes and stays a pipe.
    const fs::path pipe = makeFifo("out.syx");
    // On its own thread, readRaw blocks in open until a writer arrives, then reads until the
    // writer closes the pipe.
    auto reader = std::async(std::launch::async, [&] { return readRaw(pipe); });
    // Wait until the reader has the pipe open, so that the writer finds one.
    const std::string data = "F0 41 F7\n";
    std::optional<std::string> error;
    // Up to 500 tries 10 ms apart, about five seconds, because the write fails while the reader
    // thread has not yet opened the pipe.
    for (int i = 0; i < 500; ++i) {
        error = writeFileAtomically(pipe, bytesOf(data));
        if (!error) break;
        std::this_thread::sleep_for(std::chrono::milliseconds(10));
    }
    ASSERT_FALSE(error) << *error;
    EXPECT_EQ(reader.get(), data);
    EXPECT_TRUE(fs::is_fifo(pipe));

    // A pipe that nothing reads is reported at once instead of waiting for a reader.
    const auto noReader = writeFileAtomically(pipe, bytesOf(data));
    ASSERT_TRUE(noReader);
    EXPECT_NE(noReader->find("nothing reads"), std::string::npos) << *noReader;

    // /dev/null takes the bytes directly and stays a character device.
    ASSERT_FALSE(writeFileAtomically("/dev/null", bytesOf(data)));
    EXPECT_TRUE(fs::is_character_file("/dev/null"));

    // A folder is refused, never removed or replaced.
    const auto folder = writeFileAtomically(dir_, bytesOf(data));
    ASSERT_TRUE(folder);
    EXPECT_NE(folder->find("is a folder"), std::string::npos) << *folder;
    EXPECT_TRUE(fs::is_directory(dir_));
}

TEST_F(FileKindsTest, TemporaryFilesOfAnInterruptedSaveAreRemovedByTheNextSave) {
    // Writes a file and sets its modification time age minutes in the past, so cleanup can judge
    // it by age.
    const auto aged = [&](const std::string& name, std::chrono::minutes age) {
        const fs::path p = dir_ / name;
        writeRaw(p, "half a record");
        fs::last_write_time(p, fs::file_time_type::clock::now() - age);
        return p;
    };
    // A stale name is a dot, the saved file's name, ".kq7-save-" and six characters; files 30 and
    // 5 minutes old are removed, while the one just made counts as a save still running.
    const fs::path stale = aged(".p.KQ7.kq7-save-Ab12Cd", std::chrono::minutes(30));
    const fs::path otherStale = aged(".scale.KQU.kq7-save-zz99YY", std::chrono::minutes(5));
    const fs::path running = aged(".q.KQ7.kq7-save-Xy34Zw", std::chrono::minutes(0));  // a save in progress
    const fs::path userDotFile = aged(".p.KQ7.bak", std::chrono::minutes(30));
    // A suffix longer than six characters does not match, so this old file stays.
    const fs::path lookAlike = aged(".p.KQ7.kq7-save-toolong", std::chrono::minutes(30));

    // Saving one new file in the folder clears stale temporaries of other names there too.
    ASSERT_FALSE(writeFileAtomically(dir_ / "new.KQ7", bytesOf("record")));
    EXPECT_FALSE(fs::exists(stale));
    EXPECT_FALSE(fs::exists(otherStale));
    EXPECT_TRUE(fs::exists(running));
    EXPECT_TRUE(fs::exists(userDotFile));
    EXPECT_TRUE(fs::exists(lookAlike));

    // What a save makes itself is recognised as such.
    EXPECT_TRUE(isTemporaryFileName(".new.KQ7.kq7-save-a1B2c3"));
    // The leading dot and a file name before the marker are both required.
    EXPECT_FALSE(isTemporaryFileName("new.KQ7.kq7-save-a1B2c3"));
    EXPECT_FALSE(isTemporaryFileName(".kq7-save-a1B2c3"));
}

TEST_F(FileKindsTest, CheckWritableFindsWhatASaveWouldFailOn) {
    writeRaw(dir_ / "file", "x");
    struct Case {
        const char* what;
        fs::path path;
        const char* reason;  // nullptr when writable
    };
    // A nullptr reason marks a path a save could write; the device counts as writable because
    // writes go straight to it.
    const std::vector<Case> cases{
        {"new file", dir_ / "new.syx", nullptr},
        {"existing file", dir_ / "file", nullptr},
        {"device", "/dev/null", nullptr},
        {"folder", dir_, "is a folder"},
        {"missing folder", dir_ / "missing" / "x.syx", "does not exist"},
        {"file as a folder", dir_ / "file" / "x.syx", "is not a folder"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const auto error = checkWritable(c.path);
        // value_or prints the message when a path that should be writable is refused.
        EXPECT_EQ(error.has_value(), c.reason != nullptr) << error.value_or("");
        if (error && c.reason) {
            EXPECT_NE(error->find(c.reason), std::string::npos) << *error;
            // A path that checkWritable refuses must also fail a real save.
            EXPECT_TRUE(writeFileAtomically(c.path, bytesOf("x")));
        }
    }
}

}  // namespace
}  // namespace kq7::files
